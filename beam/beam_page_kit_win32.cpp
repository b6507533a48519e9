// What the beam modes' input pages share on the platform side.
#include "beam/beam_messages.h"
#include "beam/beam_page_kit.h"

#include <cstdio>
#include <string>

#include "beam/beam_general_rules.h"
#include "beam/beam_ids.h"
#include "beam/beam_input_ids.h"
#include "beam/psbeam_ids.h"
#include "section/section_data.h"
#include "frame/app.h"
#include "frame/bad_value_box.h"
#include "frame/bitmaps.h"
#include "frame/grid_tools.h"
#include "frame/sheet_kit.h"
#include "grid/spread.h"
#include "frame/controls.h"
#include "frame/messages.h"
#include "frame/number_format.h"
#include "frame/units.h"
#include "output/report_helpers.h"
#include "output/factor_indicator.h"
#include "output/rtf_message_box.h"

// Carries values between the beam pages' controls and the record in a BeamInputBinding, whose
// pointer stays in the window's DWLP_USER slot. The record holds values in internal units and the
// controls show them divided by a unit factor, so field reads and range boxes take that factor,
// while grid reads take a range already converted. A page calls TakeBeamBinding first, because
// BeamBindingOf and BeamRecordOf dereference the slot's pointer. Reads check the range before
// storing and report a refusal by a message box and their result, so a caller can stop at the
// first bad field.
void TakeBeamBinding(HWND page, LPARAM lparam) {
  const auto* sheetPage = reinterpret_cast<const PROPSHEETPAGEA*>(lparam);
  SetWindowLongPtrA(page, DWLP_USER, sheetPage ? sheetPage->lParam : 0);
}

const BeamInputBinding* FindBeamBinding(HWND page) {
  return reinterpret_cast<const BeamInputBinding*>(GetWindowLongPtrA(page, DWLP_USER));
}

const BeamInputBinding& BeamBindingOf(HWND page) { return *FindBeamBinding(page); }
BeamState& BeamRecordOf(HWND page) { return *BeamBindingOf(page).record; }

void ShowBeamItem(HWND page, int id, bool on) {
  ShowWindow(GetDlgItem(page, id), on ? SW_SHOW : SW_HIDE);
}

void EnableBeamItem(HWND page, int id, bool on) {
  EnableWindow(GetDlgItem(page, id), on ? TRUE : FALSE);
}

void FillBeamMessages(HWND page, int id, int first, int count, int selected) {
  SendDlgItemMessageA(page, id, CB_RESETCONTENT, 0, 0);
  // Entry i shows message first + i, so the messages must be numbered consecutively and in the
  // order of the values that selected indexes.
  for (int i = 0; i < count; ++i) AddListString(page, id, GetMsg(first + i), 1, 0);
  SendDlgItemMessageA(page, id, CB_SETCURSEL, selected, 0);
}

void FillBeamPartCombo(HWND page, int id, const BeamGeometry& geometry) {
  SendDlgItemMessageA(page, id, CB_RESETCONTENT, 0, 0);
  int parts[kBeamPartCount];
  int count = ListedBeamParts(geometry, parts);
  char text[128];
  for (int n = 0; n < count; ++n) {
    int p = parts[n];
    // The part number, not the list position, decides the name: when the first listed part is 1,
    // entry 0 reads as span 1.
    if (p == 0 || p == kBeamPartCount - 1)
      std::snprintf(text, sizeof text, "%s",
                    GetMsg(p == 0 ? kMsgLeftCantilever : kMsgRightCantilever));
    else
      FormatMsg(text, sizeof text, kMsgSpanNumber, p);
    AddListString(page, id, text, 1, 0);
  }
  SendDlgItemMessageA(page, id, CB_SETCURSEL, 0, 0);
}

const char* BeamQuantityUnit(int quantity) {
  switch (quantity) {
    case QuantityLength: return UnitSettings.length.name;
    case QuantityForce: return UnitSettings.force.name;
    case QuantitySection: return UnitSettings.section.name;
    case QuantityMoment: return UnitSettings.moment.name;
    default: return nullptr;
  }
}

std::string BeamLoadValueUnit(int loadType) {
  if (loadType == kConcentratedForce) return UnitSettings.force.name;
  if (loadType == kConcentratedMoment) return UnitSettings.moment.name;
  // Types other than the two concentrated ones are shown as force per length, the self weight
  // included.
  return std::string(UnitSettings.force.name) + "/" + UnitSettings.length.name;
}

void ShowBeamRangeMessage(HWND page, int id, ValueRange range, double factor, int quantity,
                          const char* unit) {
  ShowFieldRangeMessage(page, id, nullptr,
                        FieldRange{range.low, range.high, factor, quantity,
                                   unit ? unit : BeamQuantityUnit(quantity)});
}

bool ReadBeamField(HWND page, int id, ValueRange range, double factor, int quantity,
                   double* stored, const char* unit) {
  return ReadFieldInRange(page, id, nullptr,
                          FieldRange{range.low, range.high, factor, quantity,
                                     unit ? unit : BeamQuantityUnit(quantity)},
                          stored);
}

bool FindBeamItemRange(int item, bool concretePage, ValueRange* range) {
  if (concretePage) {
    switch (item) {
      case IDC_BEAMBET_WORK_FACTOR:
      case IDC_BEAMBET_RB_FACTOR: *range = kConcreteFactorRange; return true;
      case IDC_BEAMBET_BETA: *range = kLongTermBetaRange; return true;
      case IDC_BEAMBET_DENSITY: *range = kDensityRange; return true;
      default: return false;
    }
  }
  switch (item) {
    case IDC_GEN_LONG_FACTOR:
    case IDC_GEN_TRANS_FACTOR:
    case IDC_PSBEAM_FACTOR105: *range = kSteelFactorRange; return true;
    default: return false;
  }
}

void ShowBeamItemProblem(HWND page, int item, bool concretePage) {
  ValueRange range = {};
  if (!FindBeamItemRange(item, concretePage, &range)) {
    ShowRtfMessage(page, item, -1);
    return;
  }
  // The concrete page's labels carry their units.
  ShowBeamRangeMessage(page, item, range, 1.0, QuantityCoefficient, concretePage ? "" : nullptr);
}

void ShowNewLoadRange(HWND page, int control, const FieldProblem& problem, int loadType) {
  const LoadUnitFactors units = BeamLoadUnits();
  // The value's unit depends on the load type, and BeamQuantityUnit has none for QuantityOther, so
  // the unit is passed as text. A refused field other than the value is taken as a length.
  if (problem.field == kNewLoadValueField)
    ShowBeamRangeMessage(page, control, NewLoadRange(problem), LoadValueFactor(loadType, units),
                         QuantityOther, BeamLoadValueUnit(loadType).c_str());
  else
    ShowBeamRangeMessage(page, control, NewLoadRange(problem), units.length, QuantityLength);
}

void DrawBeamPagePicture(const DRAWITEMSTRUCT* item, int bitmap, COLORREF key) {
  if (!ResourceModule) return;
  HBITMAP picture = LoadBitmapA(ResourceModule, MAKEINTRESOURCEA(bitmap));
  if (!picture) return;
  BITMAP info;
  GetObjectA(picture, sizeof info, &info);
  SetWindowPos(item->hwndItem, nullptr, 0, 0, info.bmWidth, info.bmHeight,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  RECT r = {0, 0, info.bmWidth, info.bmHeight};
  if (key == CLR_INVALID)
    DrawBitmap(item->hDC, &r, picture);
  else
    DrawTransparentBitmap(item->hDC, &r, picture, key, GetSysColor(COLOR_3DFACE));
  DeleteObject(picture);
}

HWND CreateBeamPageGrid(HWND page, int placeholderId, int gridId) {
  HWND placeholder = GetDlgItem(page, placeholderId);
  if (!placeholder) return nullptr;
  RECT place;
  GetWindowRect(placeholder, &place);
  // CreateWindowExA places a child in its parent's client coordinates, while GetWindowRect gives
  // screen ones.
  ScreenToClientRect(page, &place);
  // When both share an id the placeholder goes before the grid is made, so that GetDlgItem finds
  // the grid under it; its rectangle has been taken already.
  if (placeholderId == gridId)
    DestroyWindow(placeholder);
  else
    ShowWindow(placeholder, SW_HIDE);
  // For a child window the menu argument carries the control id. A placeholder from x 20 to 320
  // gives a grid starting at 15 and 310 wide.
  HWND grid = CreateWindowExA(0, SS_CLASSNAME, "", WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP,
                              place.left - 5, place.top, place.right - place.left + 10,
                              place.bottom - place.top, page, reinterpret_cast<HMENU>(gridId),
                              AppInstance, nullptr);
  if (!grid) return nullptr;
  SSSetGrayAreaColor(grid, GetSysColor(COLOR_BTNFACE), SS_COLOR_UNCHANGED);
  SetGridStandardTextTip(grid);
  SSSetGridColor(grid, RGB(0, 0, 0));
  HFONT font = reinterpret_cast<HFONT>(SendMessageA(page, WM_GETFONT, 0, 0));
  // The Calculate button's font wins over the page's when that button exists.
  if (CalcButton) font = reinterpret_cast<HFONT>(SendMessageA(CalcButton, WM_GETFONT, 0, 0));
  if (font) SSSetFontRange(grid, SS_ALLCOLS, SS_ALLROWS, SS_ALLCOLS, SS_ALLROWS, font, FALSE);
  SSSetRowHeaderDisplay(grid, SS_HEADERDISPLAY_BLANK);
  return grid;
}

std::string BeamGridCellText(HWND grid, int column, int row) {
  char text[128] = "";
  SSGetValue(grid, column, row, text, sizeof text);
  std::string trimmed = text;
  // For a text of blanks alone, find_first_not_of gives npos and the first erase empties the
  // string; npos + 1 then wraps to 0 in the second, which is valid on an empty string.
  trimmed.erase(0, trimmed.find_first_not_of(' '));
  trimmed.erase(trimmed.find_last_not_of(' ') + 1);
  return trimmed;
}

bool ReadBeamGridNumber(HWND page, HWND grid, int column, int row, ValueRange range,
                        int quantity, BeamGridNames names, double* value) {
  char text[64] = "";
  SSGetValue(grid, column, row, text, sizeof text);
  int error = 0;
  double read = ParseDouble(text, &error);
  // Written as a negated test so that a NaN is refused too; both ends of the range are accepted.
  if (error || !(read >= range.low && read <= range.high)) {
    const std::string heading = BeamGridCellText(grid, column, names.headingRow);
    const std::string unit = BeamGridCellText(grid, column, names.unitRow);
    // The factor is 1.0 because the range came in already in the shown unit.
    ShowFieldRangeMessage(page, -1, heading.c_str(),
                          FieldRange{range.low, range.high, 1.0, quantity, unit.c_str()});
    SSSetActiveCell(grid, column, row);
    return false;
  }
  *value = read;
  return true;
}

void DressBeamInputPage() {
  if (CalcButton) EnableWindow(CalcButton, TRUE);
  if (ReportButton) EnableWindow(ReportButton, FALSE);
  HideFactorIndicator();
}

int ReadBeamZoneLengths(HWND page, HWND grid, BeamState* s, int part, double partLength) {
  bool percent = s->zonePercent[part] != 0;
  // A zone count outside 1 to kBeamMaxZones is read as one zone; the record's own count is left as
  // it is.
  int count = s->zoneCount[part] >= 1 && s->zoneCount[part] <= kBeamMaxZones ? s->zoneCount[part] : 1;
  // Each zone within the longest part; the zones' sum against their part is a rule of its own.
  const ValueRange cellRange = {
      0.0, percent ? 100.0 : kMemberLengthRange.high / UnitFactor(UnitSettings.length.factor)};
  for (int z = 0; z < count; ++z) {
    double value = 0;
    // Row 1 holds the units, so zone z sits in row z + 2: the third zone (z = 2) is read from row
    // 4.
    if (!ReadBeamGridNumber(page, grid, 2, z + 2, cellRange, QuantityLength,
                            {SS_HEADER, 1}, &value)) return 1;
    // partLength is the base of the percentages: 25 percent of a part 600 long is stored as 150.
    s->zoneLength[part][z] =
        StoredZoneLength(value, partLength, percent, UnitFactor(UnitSettings.length.factor));
  }
  return 0;
}

LoadUnitFactors BeamLoadUnits() {
  return {UnitFactor(UnitSettings.force.factor), UnitFactor(UnitSettings.length.factor),
          UnitFactor(UnitSettings.moment.factor)};
}

int CheckedBeamLoadType(HWND page) {
  for (int t = 0; t < kBeamLoadTypeCount; ++t)
    if (IsDlgButtonChecked(page, IDC_LOADS_TYPE_FIRST + t) == BST_CHECKED) return t;
  // With no radio on, type 0 is taken, so callers still get a valid type index.
  return 0;
}

void ShowBeamLoadFields(HWND page, const BeamState& beam) {
  const int type = CheckedBeamLoadType(page);
  // This test relies on the types from kConcentratedForce to kPartialLoad being consecutive; a
  // type outside them has its position items hidden.
  const bool positioned = type >= kConcentratedForce && type <= kPartialLoad;
  for (int id : {IDC_LOADS_POSITION_LABEL, IDC_LOADS_POSITION, IDC_LOADS_POSITION_UNIT})
    ShowBeamItem(page, id, positioned);
  for (int id : {IDC_LOADS_LENGTH_LABEL, IDC_LOADS_LENGTH, IDC_LOADS_LENGTH_UNIT})
    ShowBeamItem(page, id, type == kPartialLoad);
  // The self weight is computed below from the section and concrete, so its field takes no typing.
  EnableBeamItem(page, IDC_LOADS_VALUE, type != kBeamSelfWeightType);
  SetDlgItemTextA(page, IDC_LOADS_VALUE_UNIT, BeamLoadValueUnit(type).c_str());
  if (type == kBeamSelfWeightType) {
    const ConcreteAndCracks& c = beam.concrete;
    // Area times unit weight gives force per length in internal units. Its factor is u.force /
    // u.length, so showing it divides by that: 25 with a length factor of 100 and a force factor
    // of 1000 gives 25 x 100 / 1000 = 2.5.
    const double perLength = GetSectionArea(&beam.section) *
                             GetConcreteUnitWeight(c.concreteKind, c.densityGrade, c.density);
    const LoadUnitFactors u = BeamLoadUnits();
    SetItemQuantity(page, IDC_LOADS_VALUE, perLength * u.length / u.force, QuantityOther);
  }
}
