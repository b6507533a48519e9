// What the beam modes' input pages share on the platform side: the binding a page takes
// from its template's parameter, items shown and enabled, message lists, the part list,
// the range message of a refused field and the pictures drawn into owner-drawn items.
#pragma once

#include <windows.h>

#include <string>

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

// The unit name a quantity's fields are shown in; null for coefficients and plain numbers.
const char* BeamQuantityUnit(int quantity);
// The unit of a load's value for its type: force, moment, or force per length.
std::string BeamLoadValueUnit(int loadType);
// A refused number: the box names the field by its label and its range in the field's unit
// (stored value = shown x factor; `unit` null: the quantity's unit, "": none, the label
// naming it), the field focused.
void ShowBeamRangeMessage(HWND page, int id, ValueRange range, double factor, int quantity,
                          const char* unit = nullptr);
// The field's number as stored (shown x factor) when it lies in the range; else the range
// box above and false.
bool ReadBeamField(HWND page, int id, ValueRange range, double factor, int quantity,
                   double* stored, const char* unit = nullptr);

// The range of a number field that a calculation checks again on the record, by its item:
// the concrete page's factors, beta and density, or the general pages' steel factors.
bool FindBeamItemRange(int item, bool concretePage, ValueRange* range);
// A calculation's refusal of such a field: the range box on it; any other item gets
// message 1.
void ShowBeamItemProblem(HWND page, int item, bool concretePage);

// The box of a new load's field that MakeNewLoad refused for its number (messages 1 and
// kMsgLoadValueOutsideRange) on the page's item `control`: the range in the user's units.
void ShowNewLoadRange(HWND page, int control, const FieldProblem& problem, int loadType);

// A bitmap of the language library drawn into an owner-drawn item resized to it; with a
// key colour given, that colour shows the 3-D face behind it.
void DrawBeamPagePicture(const DRAWITEMSTRUCT* item, int bitmap, COLORREF key = CLR_INVALID);

// The grid of a page over its placeholder item (5 pixels wider at each side), with the
// pages' grey area, tips, black lines, font and blank row headers; null when it cannot be
// made. A placeholder with the grid's own id gives way to it.
HWND CreateBeamPageGrid(HWND page, int placeholderId, int gridId);
// The rows of a grid that name a column: its heading and its unit.
struct BeamGridNames {
  int headingRow;
  int unitRow;
};
// A grid cell's number within `range` (in the shown unit); else the box names the column by
// its heading and the range in the column's unit, the cell is made active and the result is
// false.
bool ReadBeamGridNumber(HWND page, HWND grid, int column, int row, ValueRange range,
                        int quantity, BeamGridNames names, double* value);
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
