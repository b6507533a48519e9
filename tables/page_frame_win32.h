// What the reference sheets add to the sheet kit. Win32 code.
#pragma once

#include <windows.h>

#include "frame/sheet_kit.h"

// Hides and disables the Calculate button: the reference pages calculate nothing.
void HideCalcButton();
