// The general page of the continuous-beam modes: spans, cantilevers, fixed ends, part
// lengths, the section with its covers, the steel classes and their factors; in beam
// reinforcement ("BeamGen") also the division of every part into zones. One body for the
// templates "BeamGen" and "DefGen", bound to the mode's record; the rules live in
// beam/beam_general_rules.
#include <cstdio>
#include <initializer_list>

#include "beam/beam_general_rules.h"
#include "beam/beam_input_ids.h"
#include "beam/beam_input_pages.h"
#include "beam/beam_material_pages.h"
#include "beam/beam_messages.h"
#include "beam/beam_page_kit.h"
#include "frame/app.h"
#include "frame/bad_value_box.h"
#include "frame/controls.h"
#include "frame/grid_tools.h"
#include "frame/messages.h"
#include "frame/number_format.h"
#include "frame/units.h"
#include "grid/spread.h"
#include "output/factor_indicator.h"
#include "output/report_helpers.h"
#include "section/member_ranges.h"
#include "section/section_page.h"
#include "section/section_preview.h"

namespace {

// Runs one dialog page that edits a beam record, with a zone grid only when the record's mode is
// beam reinforcement. Clicks and list choices go into the record at once, while typed numbers wait
// for ReadGeneralPage, which gathers them in copies and stores them once they are accepted. The
// grid shows one part at a time, so its cells are read back before a command changes the part, the
// zone count, the unit or the beam's layout, and are filled again afterwards. The file-level state
// remembers what the grid holds between those two steps.
constexpr int kZoneGridRows = 1 + kBeamMaxZones;
// The beam pictures of the two templates (beam/pictures.py).
constexpr int kBeamPictureWithZones = 25000;
constexpr int kBeamPictureWithoutZones = 25004;
// Section types 0..3 of the two templates (section/pictures.py).
constexpr int kZoneTypePictures[] = {23001, 23002, 23003, 23005};
constexpr int kPlainTypePictures[] = {23301, 23302, 23303, 23305};
constexpr int kSectionTypeIcons = 2100;
constexpr int kPreviewIcon = 70;
// The hidden division count of the deflection mode's template.
constexpr int kFirstDivision = 3;
constexpr int kLastDivision = 30;

// The page's own state: one general page is open at a time (the sheets are modal).
struct GeneralPageState {
  // Owned by the page: freed before another picture is loaded and again when the dialog is
  // destroyed.
  HBITMAP beamPicture = nullptr;
  HWND zoneGrid = nullptr;
  // When the part list changes, its selection already names the new part; this is how the cells
  // still in the grid find the part they belong to.
  int shownPart = 0;            // the part whose zones the grid shows
  // Percent cells are relative to a part length, so the one in force at filling is kept with them.
  double shownPartLength = 0;   // its length when the grid was filled
};
// Reset when a page starts and when it is destroyed, so no handle or part number carries over to
// the next opening.
GeneralPageState shown;

bool Zoned(HWND page) { return BeamBindingOf(page).kind == kBeamReinforcementMode; }

// Metres in one shown length unit: ShownZoneValue divides by it and StoredZoneLength multiplies by
// it.
double LengthFactor() { return UnitFactor(UnitSettings.length.factor); }
double SectionFactor() { return UnitFactor(UnitSettings.section.factor); }

// ---- The zone block of "BeamGen" ---------------------------------------------------

HWND CreateABeamZoneGrid(HWND page) {
  // Row 1 holds the unit and the zones start in row 2, so the zone with 0-based index z sits in
  // row z + 2. Column 1 is fixed text; column 2 can be typed in from row 2 down.
  HWND grid = CreateBeamPageGrid(page, IDC_GEN_ZONE_PLACE, IDC_GEN_ZONE_GRID);
  if (!grid) return nullptr;
  RECT bounds;
  GetWindowRect(grid, &bounds);
  int width = bounds.right - bounds.left;
  SSSetUserResize(grid, 0);
  SSSetMaxCols(grid, 2);
  SSSetMaxRows(grid, kZoneGridRows);
  SSSetColorRange(grid, 1, SS_HEADER, 2, SS_HEADER, GetSysColor(COLOR_BTNFACE), SS_COLOR_UNCHANGED);
  SSSetColorRange(grid, 1, 1, 2, 1, GetSysColor(COLOR_BTNFACE), SS_COLOR_UNCHANGED);
  SS_CELLTYPE type;
  SSSetCellTypeRange(grid, 1, 1, 1, kZoneGridRows, SSSetTypeStaticText(grid, &type, 0));
  SSSetCellTypeRange(grid, 2, 1, 2, 1, SSSetTypeStaticText(grid, &type, 0));
  SSSetCellTypeRange(grid, 2, 2, 2, kZoneGridRows, SSSetTypeEdit(grid, &type, 0, 20));
  SSSetValue(grid, 1, SS_HEADER, GetMsg(kMsgZoneGridFirstHeading));
  SSSetValue(grid, 2, SS_HEADER, GetMsg(kMsgZoneGridFirstHeading + 1));
  char text[8];
  for (int zone = 1; zone <= kBeamMaxZones; ++zone) {
    std::snprintf(text, sizeof text, "%d", zone);
    SSSetValue(grid, 1, zone + 1, text);
  }
  int header = 0;
  SSGetColWidthInPixels(grid, 0, &header);
  SSSetColWidthInPixels(grid, 1, (width - header) / 2);
  // The product is formed before the division, so integer rounding stays below a pixel. With 160
  // pixels beside the row header, the columns get 80 and 72, and 8 stay free.
  SSSetColWidthInPixels(grid, 2, (width - header) * 9 / 20);
  return grid;
}

void FillABeamPartList(HWND page) {
  FillBeamPartCombo(page, IDC_GEN_ZONE_PART, BeamRecordOf(page).geometry);
}

int GetABeamZonePart(HWND page) {
  // List entries skip absent parts, so an entry is not a part index: without a left cantilever,
  // entry 0 is part 1.
  return BeamPartOfEntry(BeamRecordOf(page).geometry, GetComboSelection(page, IDC_GEN_ZONE_PART));
}

void ShowABeamZones(HWND page) {
  // Refreshes the whole zone block from the record and ends by noting which part is on show. It
  // also writes to the record, because a single zone is set to the part's length here.
  BeamState& s = BeamRecordOf(page);
  HWND grid = shown.zoneGrid;
  int p = GetABeamZonePart(page);
  double length = s.geometry.partLength[p];
  int count = s.zoneCount[p];
  bool percent = s.zonePercent[p] != 0;
  if (grid) {
    // A single zone has no length of its own to type, so its column is locked.
    SSSetLock(grid, 2, 2, count == 1 ? TRUE : FALSE);
    SSSetValue(grid, 2, 1, percent ? "%" : UnitSettings.length.name);
  }
  if (count == 1) s.zoneLength[p][0] = length;
  CheckRadioButton(page, IDC_GEN_ZONES_IN_LENGTH, IDC_GEN_ZONES_IN_PERCENT,
                   percent ? IDC_GEN_ZONES_IN_PERCENT : IDC_GEN_ZONES_IN_LENGTH);
  // All rows are visited, not just the used ones, so that rows left from a part with more zones
  // get hidden. Without a grid the loop is skipped, but the other controls are still updated.
  for (int z = 0; z < kBeamMaxZones && grid; ++z) {
    bool used = z < count;
    SSShowRow(grid, z + 2, used ? TRUE : FALSE);
    if (!used) continue;
    double value = 0;
    bool shownValue =
        ShownZoneValue(s.zoneLength[p][z], length, percent, LengthFactor(), &value);
    // ShownZoneValue fails only for a percentage of a part without a positive length; the cell
    // then shows a plain 0.
    SSSetValue(grid, 2, z + 2,
               shownValue ? FormatQuantity(value, percent ? QuantityCoefficient : QuantityLength)
                          : "0");
  }
  // The list starts at 1, so a count of 3 is entry 2.
  SendDlgItemMessageA(page, IDC_GEN_ZONE_COUNT, CB_SETCURSEL, count - 1, 0);
  // With one zone there is nothing to divide, so the caption, the unit buttons and the grid
  // disappear, while the count list stays to allow more zones.
  for (int id : {IDC_GEN_ZONE_CAPTION, IDC_GEN_ZONES_IN_LENGTH, IDC_GEN_ZONES_IN_PERCENT,
                 IDC_GEN_ZONE_GRID})
    ShowBeamItem(page, id, count != 1);
  // This must follow the filling: a later read for the part being left relies on both values
  // matching the cells.
  shown.shownPart = p;
  shown.shownPartLength = length;
}

// The grid into the zones of `part` (-1: the part chosen, with its length; else the part
// shown, with the length it had then). 0, or 1 after a message on the bad cell.
int ReadABeamZones(HWND page, int part) {
  BeamState& s = BeamRecordOf(page);
  // This comes before the count is tested below, since it turns a count of 0 into 1 and gives
  // one-zone parts their length.
  SyncOneZoneParts(&s);
  double length = shown.shownPartLength;
  if (part < 0) {
    part = GetABeamZonePart(page);
    // For the chosen part the length comes from the record, so a length just stored by
    // ReadGeneralPage is the one that percentages refer to.
    length = s.geometry.partLength[part];
  }
  HWND grid = shown.zoneGrid;
  if (!grid) return 0;
  SetFocus(grid);
  // The single zone already has its length from SyncOneZoneParts, so its locked cell is not read.
  if (s.zoneCount[part] == 1) return 0;
  return ReadBeamZoneLengths(page, grid, &s, part, length);
}

// ---- Showing, enabling, reading ----------------------------------------------------

void EnableGeneralControls(HWND page) {
  BeamState& s = BeamRecordOf(page);
  // The cantilever flags must be cleared first, because the control states below are derived from
  // them.
  ApplyFixedEnds(&s.geometry);
  GeneralControlStates on = GeneralControlsFor(s);
  EnableBeamItem(page, IDC_GEN_LEFT_CANTILEVER, on.leftCantileverBox);
  EnableBeamItem(page, IDC_GEN_RIGHT_CANTILEVER, on.rightCantileverBox);
  // The record's flag is already cleared at this point; the box only has to follow it.
  if (!on.leftCantileverBox) CheckDlgButton(page, IDC_GEN_LEFT_CANTILEVER, BST_UNCHECKED);
  if (!on.rightCantileverBox) CheckDlgButton(page, IDC_GEN_RIGHT_CANTILEVER, BST_UNCHECKED);
  // The length edits have consecutive ids in part order, with the left cantilever first and the
  // right one last.
  for (int p = 0; p < kBeamPartCount; ++p)
    EnableBeamItem(page, IDC_GEN_LENGTH_FIRST + p, on.partLength[p]);
  for (int id : {IDC_GEN_BF, IDC_GEN_BF_LABEL, IDC_GEN_HF, IDC_GEN_HF_LABEL})
    ShowBeamItem(page, id, on.flanges);
  for (int id : {IDC_GEN_BF2, IDC_GEN_BF2_LABEL, IDC_GEN_HF2, IDC_GEN_HF2_LABEL})
    ShowBeamItem(page, id, on.secondFlanges);
  if (Zoned(page)) SetResultFlagsForSection(&s);
}

void ShowGeneralPage(HWND page) {
  const BeamState& s = BeamRecordOf(page);
  for (int p = 0; p < kBeamPartCount; ++p) {
    SetDlgItemTextA(page, IDC_GEN_LENGTH_UNIT_FIRST + p, UnitSettings.length.name);
    SetItemQuantity(page, IDC_GEN_LENGTH_FIRST + p, s.geometry.partLength[p] / LengthFactor(),
                    QuantityLength);
  }
  SetDlgItemTextA(page, IDC_GEN_SECTION_UNIT, UnitSettings.section.name);
  // The section sizes are held in cm, unlike the lengths in m, hence the 0.01. With a section
  // factor of 0.001, b = 20 cm is shown as 20 * 0.01 / 0.001 = 200.
  const struct {
    int id;
    double cm;
  } sizes[] = {{IDC_GEN_B, s.section.b},     {IDC_GEN_H, s.section.h},
               {IDC_GEN_BF, s.section.bf},   {IDC_GEN_HF, s.section.hf},
               {IDC_GEN_BF2, s.section.bf2}, {IDC_GEN_HF2, s.section.hf2},
               {IDC_GEN_COVER, s.section.a}, {IDC_GEN_COVER2, s.section.a2}};
  for (const auto& size : sizes)
    SetItemQuantity(page, size.id, size.cm * 0.01 / SectionFactor(), QuantitySection);
  SetItemQuantity(page, IDC_GEN_LONG_FACTOR, s.steel.longFactor, QuantityCoefficient);
  SetItemQuantity(page, IDC_GEN_TRANS_FACTOR, s.steel.transFactor, QuantityCoefficient);
  if (Zoned(page)) ShowABeamZones(page);
}

int ReadGeneralPage(HWND page) {
  // The section, the factors and the lengths are read into locals first, so a refused value
  // returns 1 with those fields of the record unchanged.
  BeamState& s = BeamRecordOf(page);
  // Covers first: the section is checked against the covers being read, not the old ones.
  SectionData section = s.section;
  if (ReadSectionCovers(page, &section) || ReadSection(page, &section)) return 1;
  // Only the mode without zones checks the section as a whole here.
  if (!Zoned(page) && CheckSection(&section, 0)) return 1;
  SteelChoice steel = s.steel;
  if (!ReadBeamField(page, IDC_GEN_LONG_FACTOR, kSteelFactorRange, 1.0, QuantityCoefficient,
                     &steel.longFactor) ||
      !ReadBeamField(page, IDC_GEN_TRANS_FACTOR, kSteelFactorRange, 1.0, QuantityCoefficient,
                     &steel.transFactor))
    return 1;
  double lengths[kBeamPartCount];
  for (int p = 0; p < kBeamPartCount; ++p) {
    // Starting from the stored length lets the copy back below run over all parts, including those
    // that are skipped.
    lengths[p] = s.geometry.partLength[p];
    if (!IsBeamPartPresent(s.geometry, p)) continue;  // absent parts keep what they held
    if (!ReadBeamField(page, IDC_GEN_LENGTH_FIRST + p, kMemberLengthRange, LengthFactor(),
                       QuantityLength, &lengths[p]))
      return 1;
  }
  // From here on the values are accepted and stored. The zones come last because they need the new
  // part lengths; a bad zone cell still makes the result 1, with the values above already stored.
  s.section = section;
  s.steel = steel;
  for (int p = 0; p < kBeamPartCount; ++p) s.geometry.partLength[p] = lengths[p];
  SyncOneZoneParts(&s);
  return Zoned(page) ? ReadABeamZones(page, -1) : 0;
}

// ---- Commands -----------------------------------------------------------------------

// A change of the beam's parts: the zones shown are stored first, the part list follows.
void PartsChanged(HWND page) {
  // The order matters: this may clear a cantilever flag, the part list is built from those flags,
  // and the zones shown depend on the entry selected in that list.
  EnableGeneralControls(page);
  if (!Zoned(page)) return;
  FillABeamPartList(page);
  ShowABeamZones(page);
}

void PreviewSection(HWND page) {
  BeamState& s = BeamRecordOf(page);
  // Reading and checking work on a copy, so a refused section ends the preview without touching
  // the record. An accepted one is stored, not just displayed.
  SectionData section = s.section;
  if (ReadSectionCovers(page, &section) || ReadSection(page, &section) ||
      CheckSection(&section, 0))
    return;
  s.section = section;
  // A local is enough here, as DialogBoxParamA returns only after the dialog has closed.
  SecPreviewParam param = {&s.section, nullptr};
  DialogBoxParamA(ResourceModule, "SecPreview", page, DlgSecPreview,
                  reinterpret_cast<LPARAM>(&param));
}

bool HandleGeneralCommand(HWND page, int id, int code) {
  // Returns true when the command is dealt with; on false the dialog procedure passes the message
  // on to the shared sheet handling.
  BeamState& s = BeamRecordOf(page);
  BeamGeometry& g = s.geometry;
  // Gives exactly 1 or 0, which suits the rules' comparisons of the flags with 1.
  auto boxState = [page, id] { return IsDlgButtonChecked(page, id) == BST_CHECKED ? 1 : 0; };
  switch (id) {
    case IDC_GEN_SPANS:
      if (code != CBN_SELCHANGE) return false;
      // The grid is read while the old geometry still holds, because the selected entry is
      // translated to a part through it.
      if (Zoned(page)) ReadABeamZones(page, -1);
      // The selected index is stored as it is: entry 0 means one span and lastSpan 0.
      g.lastSpan = GetComboSelection(page, id);
      PartsChanged(page);
      return true;
    case IDC_GEN_LEFT_CANTILEVER:
    case IDC_GEN_RIGHT_CANTILEVER:
    case IDC_GEN_LEFT_FIXED:
    case IDC_GEN_RIGHT_FIXED:
      // Switching the left cantilever moves the list entries by one against the parts, so reading
      // after the change would put the cells into the wrong part.
      if (Zoned(page)) ReadABeamZones(page, -1);
      if (id == IDC_GEN_LEFT_CANTILEVER) g.leftCantilever = boxState();
      if (id == IDC_GEN_RIGHT_CANTILEVER) g.rightCantilever = boxState();
      if (id == IDC_GEN_LEFT_FIXED) g.leftFixed = boxState();
      if (id == IDC_GEN_RIGHT_FIXED) g.rightFixed = boxState();
      PartsChanged(page);
      return true;
    case IDC_GEN_LONG_CLASS:
      if (code != CBN_SELCHANGE) return false;
      s.steel.longClass = GetComboSelection(page, id);
      SetDefaultCrackWidthsOf(&s, nullptr);
      return true;
    case IDC_GEN_TRANS_CLASS:
      if (code != CBN_SELCHANGE) return false;
      s.steel.transClass = GetComboSelection(page, id);
      return true;
    case IDC_GEN_ZONE_COUNT:
      if (code != CBN_SELCHANGE) return false;
      if (Zoned(page)) {
        // The read goes by the old count, so the cells are stored before the new count replaces
        // it.
        ReadABeamZones(page, -1);
        int p = GetABeamZonePart(page);
        s.zoneCount[p] = GetComboSelection(page, id) + 1;
        ShowABeamZones(page);
      } else {
        // Without zones the same list holds division counts from 3 on, so entry 2 stands for 5.
        g.divisionCount = kFirstDivision + GetComboSelection(page, id);
      }
      return true;
    case IDC_GEN_ZONE_PART:
      if (code != CBN_SELCHANGE || !Zoned(page)) return false;
      // The selection has already moved on, so the part being left is named explicitly and read
      // with the length it was shown with.
      ReadABeamZones(page, shown.shownPart);
      ShowABeamZones(page);
      return true;
    case IDC_GEN_ZONES_IN_LENGTH:
    case IDC_GEN_ZONES_IN_PERCENT:
      if (!Zoned(page)) return false;
      // The cells are still in the old unit and must be read before the percent flag changes. The
      // zone lengths themselves stay in metres; only their display changes.
      ReadABeamZones(page, -1);
      // Works for either button: percent checked gives 1, length checked gives 0, and a button
      // found unchecked yields the opposite of its own unit.
      s.zonePercent[GetABeamZonePart(page)] =
          (id == IDC_GEN_ZONES_IN_PERCENT) == (boxState() == 1) ? 1 : 0;
      ShowABeamZones(page);
      return true;
    case IDC_GEN_PREVIEW:
      PreviewSection(page);
      return true;
  }
  if (id >= IDC_GEN_TYPE_FIRST && id <= IDC_GEN_TYPE_FIRST + 3) {
    int type = id - IDC_GEN_TYPE_FIRST;
    // Acts only on the button that has become checked and only on a real change, so the controls
    // are not rebuilt for nothing.
    if (type != s.section.type && boxState() == 1) {
      s.section.type = type;
      EnableGeneralControls(page);
      // The picture is drawn by the page in WM_DRAWITEM, so it has to be invalidated to show the
      // new type.
      InvalidateRect(GetDlgItem(page, IDC_GEN_TYPE_PICTURE), nullptr, TRUE);
    }
    return true;
  }
  return false;
}

void DrawTypePicture(HWND page, const DRAWITEMSTRUCT* item) {
  int type = BeamRecordOf(page).section.type;
  // Both picture tables have four entries, and the record may hold a type outside them.
  if (type < 0 || type > 3) return;
  const int* pictures = Zoned(page) ? kZoneTypePictures : kPlainTypePictures;
  DrawBeamPagePicture(item, pictures[type]);
}

void FillNumbers(HWND page, int id, int first, int last, int selected) {
  // Emptying the list first allows refilling. The last argument is a list index, not a number from
  // the range: for 3 to 30, index 2 selects 5.
  SendDlgItemMessageA(page, id, CB_RESETCONTENT, 0, 0);
  char text[8];
  for (int n = first; n <= last; ++n) {
    std::snprintf(text, sizeof text, "%d", n);
    SendDlgItemMessageA(page, id, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
  }
  SendDlgItemMessageA(page, id, CB_SETCURSEL, selected, 0);
}

void LoadBeamPicture(HWND page) {
  if (!ResourceModule) return;
  if (shown.beamPicture) DeleteObject(shown.beamPicture);
  int number = Zoned(page) ? kBeamPictureWithZones : kBeamPictureWithoutZones;
  shown.beamPicture = LoadBitmapA(ResourceModule, MAKEINTRESOURCEA(number));
  if (!shown.beamPicture) return;
  BITMAP info;
  GetObjectA(shown.beamPicture, sizeof info, &info);
  HWND picture = GetDlgItem(page, IDC_GEN_BEAM_PICTURE);
  // The control takes the bitmap's size. SWP_NOMOVE keeps its position, so the two zeros are
  // ignored.
  SetWindowPos(picture, nullptr, 0, 0, info.bmWidth, info.bmHeight,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  SendMessageA(picture, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(shown.beamPicture));
}

void InitGeneralPage(HWND page, const SheetPage& info) {
  BeamState& s = BeamRecordOf(page);
  // Cleared before the grid is created, since the grid's handle is kept in here.
  shown = GeneralPageState{};
  InitFirstSheetPage(page, info, 1, 1, 0, 0);
  const int tipControls[] = {IDC_GEN_LONG_CLASS, IDC_GEN_TRANS_CLASS, IDC_GEN_LONG_FACTOR,
                             IDC_GEN_TRANS_FACTOR, IDC_GEN_COVER, IDC_GEN_COVER2};
  // The checking and deflection pages (the only ones with cover tips) take clear covers.
  const int tipMessages[] = {48005, 48005, 48006, 48006, 5846, 5846};
  // The two cover tips stand last in the arrays, so a count of 4 leaves them out on the page with
  // zones.
  AddControlTips(page, Zoned(page) ? 4 : 6, tipControls, tipMessages);
  if (Zoned(page)) {
    FillNumbers(page, IDC_GEN_ZONE_COUNT, 1, kBeamMaxZones, 0);
    shown.zoneGrid = CreateABeamZoneGrid(page);
  } else {
    ShowBeamItem(page, IDC_GEN_ZONE_COUNT_LABEL, false);
    ShowBeamItem(page, IDC_GEN_ZONE_COUNT, false);
    EnableBeamItem(page, IDC_GEN_ZONE_COUNT, false);
    int division = s.geometry.divisionCount;
    // A division outside 3 to 30 selects the first entry; the record keeps its value until the
    // list is used.
    if (division < kFirstDivision || division > kLastDivision) division = kFirstDivision;
    FillNumbers(page, IDC_GEN_ZONE_COUNT, kFirstDivision, kLastDivision, division - kFirstDivision);
  }
  FillNumbers(page, IDC_GEN_SPANS, 1, kBeamMaxSpans, s.geometry.lastSpan);
  for (int t = 0; t < 4; ++t) SetButtonIcon(page, IDC_GEN_TYPE_FIRST + t, kSectionTypeIcons + t);
  SetButtonIcon(page, IDC_GEN_PREVIEW, kPreviewIcon);
  // An unknown type checks the first button without changing the record.
  int type = s.section.type >= 0 && s.section.type <= 3 ? s.section.type : 0;
  CheckRadioButton(page, IDC_GEN_TYPE_FIRST, IDC_GEN_TYPE_FIRST + 3, IDC_GEN_TYPE_FIRST + type);
  const struct {
    int id;
    int32_t value;
  } boxes[] = {{IDC_GEN_LEFT_CANTILEVER, s.geometry.leftCantilever},
               {IDC_GEN_RIGHT_CANTILEVER, s.geometry.rightCantilever},
               {IDC_GEN_LEFT_FIXED, s.geometry.leftFixed},
               {IDC_GEN_RIGHT_FIXED, s.geometry.rightFixed}};
  for (const auto& box : boxes)
    CheckDlgButton(page, box.id, box.value == 1 ? BST_CHECKED : BST_UNCHECKED);
  // Follows the setting of the boxes, because it may uncheck a cantilever beside a fixed end.
  EnableGeneralControls(page);
  FillBeamMessages(page, IDC_GEN_LONG_CLASS, 1100, 9, s.steel.longClass);
  FillBeamMessages(page, IDC_GEN_TRANS_CLASS, 1100, 9, s.steel.transClass);
  // The part list has to exist before ShowGeneralPage, which shows the zones of its selected
  // entry.
  if (Zoned(page)) FillABeamPartList(page);
  ShowGeneralPage(page);
  LoadBeamPicture(page);
  HideFactorIndicator();
}

}  // namespace

INT_PTR CALLBACK DlgBeamGen(HWND page, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_INITDIALOG) {
    // The binding has to be in place first, as the helpers called from here on find the record
    // through the page.
    TakeBeamBinding(page, lparam);
    const BeamInputBinding* b = FindBeamBinding(page);
    if (b) InitGeneralPage(page, {b->mode, kBeamGeneralPageIndex, b->helpContext, ReadGeneralPage, ShowGeneralPage});
    return TRUE;
  }
  const BeamInputBinding* b = FindBeamBinding(page);
  // Windows sends some messages, such as WM_SETFONT, before WM_INITDIALOG, when the page has no
  // binding yet.
  if (!b) return FALSE;
  const SheetPage info = {b->mode, kBeamGeneralPageIndex, b->helpContext, ReadGeneralPage,
                          ShowGeneralPage};
  switch (message) {
    case WM_DRAWITEM:
      if (wparam == IDC_GEN_TYPE_PICTURE) {
        DrawTypePicture(page, reinterpret_cast<const DRAWITEMSTRUCT*>(lparam));
        return TRUE;
      }
      break;
    case WM_DESTROY:
      // Leaving the switch afterwards lets the shared sheet handling see the message too.
      if (shown.beamPicture) DeleteObject(shown.beamPicture);
      shown = GeneralPageState{};
      break;
    case WM_NOTIFY:
      if (reinterpret_cast<const NMHDR*>(lparam)->code == PSN_SETACTIVE) DressBeamInputPage();
      break;
    case WM_COMMAND: {
      int id = LOWORD(wparam);
      // Tested apart from the page's own commands; the calculation runs only if the read returned
      // 0, but the click counts as handled either way.
      if (id == CalcButtonId) {
        if (ReadGeneralPage(page) == 0 && b->calculate) b->calculate(page);
        return TRUE;
      }
      if (HandleGeneralCommand(page, id, HIWORD(wparam))) return TRUE;
      break;
    }
  }
  INT_PTR result = FALSE;
  if (HandleSheetPageMessage(page, message, wparam, lparam, info, &result)) return result;
  return FALSE;
}
