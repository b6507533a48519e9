// What the beam modes' input pages share on the platform side: the binding a page takes
// from its template's parameter, items shown and enabled, message lists, the part list,
// the range message of a refused field and the pictures drawn into owner-drawn items.
#pragma once

#include <windows.h>

#include "beam/beam_input_pages.h"
#include "beam/beam_load_page_rules.h"
#include "section/member_ranges.h"

// WM_INITDIALOG: keeps the template's parameter as the page's binding.
void TakeBeamBinding(HWND page, LPARAM lparam);
// The page's binding; null for a template opened without one.
const BeamInputBinding* FindBeamBinding(HWND page);
const BeamInputBinding& BeamBindingOf(HWND page);
BeamState& BeamRecordOf(HWND page);

void ShowBeamItem(HWND page, int id, bool on);
void EnableBeamItem(HWND page, int id, bool on);
// A combo of `count` messages from `first`, entry `selected` chosen.
void FillBeamMessages(HWND page, int id, int first, int count, int selected);
// A combo of the present parts (left cantilever, spans, right cantilever), the first chosen.
void FillBeamPartCombo(HWND page, int id, const BeamGeometry& geometry);

// "The value lies outside ..." with the range in the field's unit (stored value = shown x
// factor), the field focused.
void ShowBeamRangeMessage(HWND page, int id, ValueRange range, double factor, int quantity);

// A bitmap of the language library drawn into an owner-drawn item resized to it; with a
// key colour given, that colour shows the 3-D face behind it.
void DrawBeamPagePicture(const DRAWITEMSTRUCT* item, int bitmap, COLORREF key = CLR_INVALID);

// The grid of a page over its placeholder item (5 pixels wider at each side), with the
// pages' grey area, tips, black lines, font and blank row headers; null when it cannot be
// made. A placeholder with the grid's own id gives way to it.
HWND CreateBeamPageGrid(HWND page, int placeholderId, int gridId);
// A grid cell's number of at least 0; false after message 1 with the cell made active.
bool ReadBeamGridNumber(HWND page, HWND grid, int column, int row, double* value);
// The zone lengths of `part` from column 2, rows 2 on, in length units or in percent of
// `partLength` as the part shows them; 0, or 1 after the message (the zones before the bad
// cell are stored).
int ReadBeamZoneLengths(HWND page, HWND grid, BeamState* state, int part, double partLength);

// PSN_SETACTIVE of an input page: Calculate on, Report off, no factor shown.
void DressBeamInputPage();

// The loads pages' load types (radios IDC_LOADS_TYPE_FIRST + type, the last the self weight).
constexpr int kBeamLoadTypeCount = 5;
constexpr int kBeamSelfWeightType = 4;
// The units the loads pages show their loads in.
LoadUnitFactors BeamLoadUnits();
// The load type whose radio is on.
int CheckedBeamLoadType(HWND page);
// The value fields of that type: position and length shown as it has them, the value's
// unit, and for the self weight the value of `beam`'s section and concrete.
void ShowBeamLoadFields(HWND page, const BeamState& beam);
