// The section page's edit items as the portable readers of section_input.h see them.
#pragma once

#include <windows.h>

#include "section/section_input.h"

// Items of `page`: an item counts as shown while its window is visible; its number is read
// as the user typed it, with the locale's decimal separator.
SectionItemSource SectionPageItems(HWND page);

struct BarSet;

// Reads the section page's dimensions (and its covers) into the record, in cm; a bad number
// is reported on its item (message 1) and gives 1, else 0.
int ReadSection(HWND page, SectionData* section);
int ReadSectionCovers(HWND page, SectionData* section);

// The section rules with their messages: errors on the sheet's first page, the cover
// warnings asked over the current page. 0 when the section is accepted.
int CheckSection(const SectionData* section, int skipCovers);

// The layout rules with their warnings over the active window; `quiet` shows nothing.
int CheckBarSetLayout(const SectionData* section, const BarSet* bars, int part, int zone,
                      int quiet);

struct LayoutCheckSink;

// The sinks these two use, for calculations that take the sinks themselves.
const SectionCheckSink* GetSectionSheetSink();
const LayoutCheckSink* GetLayoutSheetSink();
