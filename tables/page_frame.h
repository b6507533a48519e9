// What the reference sheets add to the sheet kit: sheets whose page titles are messages.
// Win32 code.
#pragma once

#include <windows.h>

#include "frame/sheet_kit.h"

// Runs the mode's sheet as RunModeSheet does (these modes keep no record), page k titled
// by message titles[k].
void RunTitledModeSheet(const ModeSheet& mode, const int* titles);

// Hides and disables the Calculate button: the reference pages calculate nothing.
void HideCalcButton();
