// The section page's edit items as the portable readers of section_check.h see them.
#pragma once

#include <windows.h>

#include "section/section_check.h"

// Items of `page`: an item counts as shown while its window is visible; its number is read
// as the user typed it, with the locale's decimal separator.
SectionItemSource SectionPageItems(HWND page);
