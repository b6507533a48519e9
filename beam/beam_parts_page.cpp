// The zone page "BeamParts" of beam checking and deflections, bound to the mode's record:
// one part at a time, its zone count, the zone lengths in length units or in percent, the
// switches of the part's optional bar groups, a grid row of bars per zone, the row gaps and
// a picture of every zone's section; the beam preview, the area table, the limit moments
// and the interchange file open from here. The rules live in beam/beam_zone_rules and
// beam/beam_general_rules.
#include <cstdio>
#include <cstdlib>
#include <initializer_list>

#include "beam/beam_general_rules.h"
#include "beam/beam_input_ids.h"
#include "beam/beam_input_pages.h"
#include "beam/beam_messages.h"
#include "beam/beam_page_kit.h"
#include "beam/beam_preview.h"
#include "beam/beam_sqtable.h"
#include "beam/beam_zone_rules.h"
#include "frame/help.h"
#include "frame/app.h"
#include "frame/bad_value_box.h"
#include "frame/config.h"
#include "frame/controls.h"
#include "frame/grid_tools.h"
#include "frame/messages.h"
#include "frame/number_format.h"
#include "frame/prefs.h"
#include "frame/units.h"
#include "grid/spread.h"
#include "output/gdi_canvas.h"
#include "output/report_context.h"
#include "output/report_helpers.h"
#include "section/grid_combo_win32.h"
#include "section/section_drawing.h"
#include "section/sortarm.h"
#include "section/stored_records.h"

namespace {

// Edits the reinforcement of one beam part at a time in a grid with a row per zone, with the
// record as the common source for grid, switches and pictures. FillZoneGrid copies the record into
// the grid and notes which part is shown; ReadZoneGrid copies it back and is called before the
// part, the zone count or the length unit changes and before a calculation. Zone 0 carries the
// switches and row gaps that stand for the whole part. Pictures are drawn from the record, so a
// change is stored first and the picture items are invalidated afterwards.
constexpr int kRows = 1 + kBeamMaxZones;
constexpr int kTypePictures = 23400;
constexpr int kBarHelpContext = 300;
constexpr int kMaxBarCount = 40;
constexpr int kMaxLegs = 9;

// A bar pair of the grid: its diameter column (the count stands right of it), the fields
// and the switch it hangs on (-1: always read).
struct BarColumn {
  int column;
  double BarSet::*diameter;
  int32_t BarSet::*count;
  int group;
};
// FillZoneGrid and ReadZoneGrid both walk this table, so a pair's column and fields stay matched
// in both directions. The two side bar pairs hang on one switch.
const BarColumn kBarColumns[] = {
    {3, &BarSet::dBottom, &BarSet::nBottom, -1},
    {5, &BarSet::dAddBottom, &BarSet::nAddBottom, kZoneAddBottom},
    {7, &BarSet::dTop, &BarSet::nTop, -1},
    {9, &BarSet::dAddTop, &BarSet::nAddTop, kZoneAddTop},
    {11, &BarSet::dSide1, &BarSet::nSide1, kZoneSideBars},
    {13, &BarSet::dSide2, &BarSet::nSide2, kZoneSideBars},
    {15, &BarSet::dRow2Bottom, &BarSet::nRow2Bottom, kZoneRow2Bottom},
    {17, &BarSet::dRow2Top, &BarSet::nRow2Top, kZoneRow2Top},
};
constexpr int kTransDiameterColumn = 19;
constexpr int kSpacingColumn = 20;
constexpr int kLegsColumn = 21;

// The page's own state: one zone page is open at a time (the sheets are modal).
struct PartsPageState {
  HWND grid = nullptr;
  // The part the grid holds, which differs from the combo's choice between a new selection and the
  // next fill.
  int shownPart = 1;
  double shownPartLength = 0;
  bool fillingGaps = true;  // the gap edits' changes are the page's own
};
PartsPageState partsPage;

double LengthFactor() { return UnitFactor(UnitSettings.length.factor); }

// Combo entries are positions among the listed parts, so they are mapped to part numbers through
// the geometry.
int ChosenPart(HWND page) {
  return BeamPartOfEntry(BeamRecordOf(page).geometry, GetComboSelection(page, IDC_PARTS_PART));
}

BarSet* PartBars(HWND page, int part) { return BeamRecordOf(page).zoneBars[part]; }

HWND CreateZoneGrid(HWND page) {
  HWND grid = CreateBeamPageGrid(page, IDC_PARTS_GRID, IDC_PARTS_GRID);
  if (!grid) return nullptr;
  SSSetMaxCols(grid, kZoneGridColumns);
  SSSetColWidthInPixels(grid, 1, 45);
  for (int c = 2; c <= kZoneGridColumns; ++c) SSSetColWidthInPixels(grid, c, 50);
  return grid;
}

void AddNumberEntry(HWND grid, int column, int row, int number) {
  char text[16];
  std::snprintf(text, sizeof text, "%d", number);
  SSComboBoxSendMessage(grid, column, row, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
}

// A combo cell of `base` with the stored number added where it is missing, the stored
// number chosen: a value the lists lack is shown and kept rather than replaced.
void FillNumberCell(HWND grid, int column, int row, const int* base, int baseCount, int stored) {
  // Large enough for either base list, the diameters or the 41 counts from 0 to 40, plus a stored
  // number the list lacks.
  int entries[kSortarmDiameterCount + kMaxBarCount + 2];
  int count = EntriesWithStored(base, baseCount, stored, entries);
  SSComboBoxSendMessage(grid, column, row, CB_RESETCONTENT, 0, 0);
  for (int i = 0; i < count; ++i) AddNumberEntry(grid, column, row, entries[i]);
  SSComboBoxSendMessage(grid, column, row, CB_SETCURSEL, 0, 0);
  SelectComboNumber(grid, column, row, stored);
}

// The number a combo cell shows; false when it shows none.
bool CellNumber(HWND grid, int column, int row, int* number) {
  char text[SS_ITEMBUFFER] = "";
  if (SSGetValue(grid, column, row, text, sizeof text) <= 0) return false;
  char* end = nullptr;
  long value = std::strtol(text, &end, 10);
  // An end equal to text means no digit was found. Text after the digits is ignored, so "12 x"
  // gives 12; a negative number is refused.
  if (end == text || value < 0) return false;
  *number = static_cast<int>(value);
  return true;
}

void ShowZoneLengths(HWND page) {
  const BeamState& s = BeamRecordOf(page);
  int p = partsPage.shownPart;
  bool percent = s.zonePercent[p] != 0;
  CheckRadioButton(page, IDC_PARTS_IN_LENGTH, IDC_PARTS_IN_PERCENT,
                   percent ? IDC_PARTS_IN_PERCENT : IDC_PARTS_IN_LENGTH);
  HWND grid = partsPage.grid;
  if (!grid) return;
  SSSetValue(grid, 2, 1, percent ? "%" : UnitSettings.length.name);
  for (int z = 0; z < s.zoneCount[p]; ++z) {
    double shown = 0;
    // The record keeps lengths even when percent is shown: a zone of 150 in a part of 600 appears
    // as 25. When ShownZoneValue reports that it has no value to show, the cell gets 0.
    bool ok = ShownZoneValue(s.zoneLength[p][z], s.geometry.partLength[p], percent, LengthFactor(),
                             &shown);
    SSSetValue(grid, 2, z + 2,
               ok ? FormatQuantity(shown, percent ? QuantityCoefficient : QuantityLength) : "0");
  }
}

void ShowZoneSwitches(HWND page) {
  const BarSet& zone0 = PartBars(page, partsPage.shownPart)[0];
  for (int k = 0; k < kZoneSwitchCount; ++k)
    CheckDlgButton(page, IDC_PARTS_SWITCH_FIRST + k,
                   ZoneSwitchOn(zone0, static_cast<ZoneSwitch>(k)) ? BST_CHECKED : BST_UNCHECKED);
}

void InvalidateZonePictures(HWND page) {
  for (int z = 0; z < kBeamMaxZones; ++z)
    InvalidateRect(GetDlgItem(page, IDC_PARTS_ZONE_PICTURE_FIRST + z), nullptr, TRUE);
}

void FillZoneGrid(HWND page) {
  BeamState& s = BeamRecordOf(page);
  int p = ChosenPart(page);
  // Repairs the record's own count, since it sizes the grid and the loops below.
  if (s.zoneCount[p] < 1 || s.zoneCount[p] > kBeamMaxZones) s.zoneCount[p] = 1;
  int zones = s.zoneCount[p];
  // From here the page's helpers work on this part; ShowZoneLengths below already needs shownPart.
  partsPage.shownPart = p;
  partsPage.shownPartLength = s.geometry.partLength[p];
  SendDlgItemMessageA(page, IDC_PARTS_ZONE_COUNT, CB_SETCURSEL, zones - 1, 0);
  // A single zone is the whole part, which is why its length cell is locked below.
  if (zones == 1) s.zoneLength[p][0] = s.geometry.partLength[p];
  HWND grid = partsPage.grid;
  if (grid) {
    // Hidden and with redraw off, the grid doesn't repaint for each cell while it is refilled.
    ShowWindow(grid, SW_HIDE);
    SSSetBool(grid, SSB_REDRAW, FALSE);
    SSSetMaxCols(grid, kZoneGridColumns);
    // One unit row and a row per zone: 3 zones make 4 rows.
    SSSetMaxRows(grid, zones + 1);
    SS_CELLTYPE type;
    SSSetCellTypeRange(grid, 1, 1, kZoneGridColumns, 1, SSSetTypeStaticText(grid, &type, 0));
    SSSetCellTypeRange(grid, 1, 2, 1, zones + 1, SSSetTypeStaticText(grid, &type, 0));
    // The combo range also covers kSpacingColumn, so the edit type for that column has to be set
    // after it.
    SSSetCellTypeRange(grid, 3, 2, kZoneGridColumns - 1, zones + 1,
                       SSSetTypeComboBox(grid, &type, 0));
    SSSetCellTypeRange(grid, 2, 2, 2, zones + 1, SSSetTypeEdit(grid, &type, 0, 20));
    SSSetCellTypeRange(grid, kSpacingColumn, 2, kSpacingColumn, zones + 1,
                       SSSetTypeEdit(grid, &type, 0, 20));
    SSSetColorRange(grid, 1, SS_HEADER, kZoneGridColumns, SS_HEADER, GetSysColor(COLOR_BTNFACE),
                    SS_COLOR_UNCHANGED);
    SSSetColorRange(grid, 1, 1, kZoneGridColumns, 1, GetSysColor(COLOR_BTNFACE), SS_COLOR_UNCHANGED);
    char text[16];
    for (int c = 1; c <= kZoneGridColumns; ++c) {
      SSSetValue(grid, c, SS_HEADER, GetMsg(kMsgZoneGridFirstHeading + c - 1));
      SSSetValue(grid, c, 1, GetMsg(kMsgZoneGridFirstUnit + c - 1));
    }
    FitGridRowHeights(grid);
    SSSetLock(grid, 2, 2, zones == 1 ? TRUE : FALSE);
    ShowZoneLengths(page);
    int longDiameters[kSortarmDiameterCount], transDiameters[kSortarmDiameterCount];
    int longCount = ReadAllowedDiameters(kBarListShortCantilever, s.steel.longClass, IniPath(),
                                         longDiameters);
    int transCount = ReadAllowedDiameters(kBarListShortCantilever, s.steel.transClass, IniPath(),
                                          transDiameters);
    int counts[kMaxBarCount + 1], legs[kMaxLegs + 1];
    // Index and value agree, so the lists run from 0, meaning none, to 40 bars and to 9 legs.
    for (int n = 0; n <= kMaxBarCount; ++n) counts[n] = n;
    for (int n = 0; n <= kMaxLegs; ++n) legs[n] = n;
    for (int z = 0; z < zones; ++z) {
      const BarSet& bars = s.zoneBars[p][z];
      int row = z + 2;
      std::snprintf(text, sizeof text, "%d", z + 1);
      SSSetValue(grid, 1, row, text);
      SSSetValue(grid, kSpacingColumn, row, FormatQuantity(bars.sTrans1, QuantitySection));
      for (const BarColumn& b : kBarColumns) {
        FillNumberCell(grid, b.column, row, longDiameters, longCount,
                       StoredBarDiameter(bars.*b.diameter));
        FillNumberCell(grid, b.column + 1, row, counts, kMaxBarCount + 1, bars.*b.count);
      }
      FillNumberCell(grid, kTransDiameterColumn, row, transDiameters, transCount,
                     StoredBarDiameter(bars.dTrans1));
      FillNumberCell(grid, kLegsColumn, row, legs, kMaxLegs + 1, bars.legsTrans1);
    }
    SSSetBool(grid, SSB_REDRAW, TRUE);
    ShowWindow(grid, SW_SHOW);
  }
  for (int z = 0; z < kBeamMaxZones; ++z)
    ShowBeamItem(page, IDC_PARTS_ZONE_PICTURE_FIRST + z, z < zones);
  // Setting an edit's text sends EN_CHANGE at once; without this flag ChangeGap would write the
  // formatted, possibly rounded number of zone 0 back into all zones.
  partsPage.fillingGaps = true;
  SetItemQuantity(page, IDC_PARTS_GAP_BOTTOM, s.zoneBars[p][0].gapBottom, QuantityOther);
  SetItemQuantity(page, IDC_PARTS_GAP_TOP, s.zoneBars[p][0].gapTop, QuantityOther);
  partsPage.fillingGaps = false;
}

void UpdateZoneColumns(HWND page) {
  BeamState& s = BeamRecordOf(page);
  BarSet* zones = PartBars(page, partsPage.shownPart);
  bool anyOn = false;
  for (int k = 0; k < kZoneSwitchCount; ++k) {
    bool on = ZoneSwitchOn(zones[0], static_cast<ZoneSwitch>(k));
    // A switch that is off in zone 0 is applied as off to the part's whole array, so that the
    // other zones follow zone 0.
    if (!on) SetZoneSwitch(zones, static_cast<ZoneSwitch>(k), false);
    anyOn |= on;
  }
  bool row2Bottom = ZoneSwitchOn(zones[0], kZoneRow2Bottom);
  bool row2Top = ZoneSwitchOn(zones[0], kZoneRow2Top);
  // Set in every zone slot, those beyond the present count too, so a zone added later agrees.
  if (row2Bottom || row2Top)
    for (int z = 0; z < kBeamMaxZones; ++z) zones[z].secondRows = 1;
  for (int id : {IDC_PARTS_GAP_BOTTOM, IDC_PARTS_GAP_BOTTOM_LABEL, IDC_PARTS_GAP_BOTTOM_UNIT})
    EnableBeamItem(page, id, row2Bottom);
  for (int id : {IDC_PARTS_GAP_TOP, IDC_PARTS_GAP_TOP_LABEL, IDC_PARTS_GAP_TOP_UNIT})
    EnableBeamItem(page, id, row2Top);
  if (anyOn) FillZoneGrid(page);
  bool shown[kZoneGridColumns];
  ZoneColumnsShown(zones[0], s.section.type, shown);
  // shown counts from 0 and grid columns from 1: shown[4] decides column 5, the added bottom bars'
  // diameter.
  if (partsPage.grid)
    for (int c = 0; c < kZoneGridColumns; ++c) SSShowCol(partsPage.grid, c + 1, shown[c] ? TRUE : FALSE);
  InvalidateZonePictures(page);
}

bool ReadSpacingCell(HWND page, int row, double* spacing) {
  return ReadBeamGridNumber(page, partsPage.grid, kSpacingColumn, row, kUserSpacingRange,
                            QuantitySection, {SS_HEADER, 1}, spacing);
}

// A gap edit's number in its range while its row is on; false after the range box, in the
// unit its label after the field shows (mm).
bool ReadGap(HWND page, int id, bool on, double* gap) {
  // A row that is off has its edit disabled, so the text there isn't read and can't cause a
  // refusal.
  if (!on) {
    *gap = 0;
    return true;
  }
  char unit[32] = "";
  GetDlgItemTextA(page, id == IDC_PARTS_GAP_BOTTOM ? IDC_PARTS_GAP_BOTTOM_UNIT : IDC_PARTS_GAP_TOP_UNIT,
                  unit, sizeof unit);
  return ReadBeamField(page, id, kRowGapRange, 1.0, QuantityOther, gap, unit);
}

// The grid into the zones of `part` (-1: the part chosen, with its length; else with the
// length the grid was filled with). Without `full` only the combo cells. 0, or 1 after a
// message on the bad cell or field.
int ReadZoneGrid(HWND page, int part, bool full) {
  BeamState& s = BeamRecordOf(page);
  // The grid may still hold the earlier part when a caller passes its number, so the length noted
  // at the fill goes with it.
  double length = partsPage.shownPartLength;
  if (part < 0) {
    part = ChosenPart(page);
    length = s.geometry.partLength[part];
  }
  HWND grid = partsPage.grid;
  if (!grid) return 0;
  SetFocus(grid);
  BarSet* zones = s.zoneBars[part];
  int count = s.zoneCount[part] >= 1 && s.zoneCount[part] <= kBeamMaxZones ? s.zoneCount[part] : 1;
  if (full) {
    // Values are stored as they are read. After a refusal the lengths, bars or spacings taken
    // before it stay in the record; the gaps alone wait until both have passed.
    if (ReadBeamZoneLengths(page, grid, &s, part, length)) return 1;
    if (count == 1) s.zoneLength[part][0] = s.geometry.partLength[part];
  }
  for (int z = 0; z < count; ++z) {
    BarSet& bars = zones[z];
    int row = z + 2, number = 0;
    for (const BarColumn& b : kBarColumns) {
      // Zone 0's switch rules every row. An off group has its count set to 0 while its diameter is
      // left alone.
      if (b.group >= 0 && !ZoneSwitchOn(zones[0], static_cast<ZoneSwitch>(b.group))) {
        bars.*b.count = 0;
        continue;
      }
      // A cell with no readable number leaves the stored value as it was.
      if (CellNumber(grid, b.column, row, &number)) bars.*b.diameter = number;
      if (CellNumber(grid, b.column + 1, row, &number)) bars.*b.count = number;
    }
    if (CellNumber(grid, kTransDiameterColumn, row, &number)) bars.dTrans1 = number;
    if (CellNumber(grid, kLegsColumn, row, &number)) bars.legsTrans1 = number;
  }
  // The range boxes all come from the full-mode steps, so a combo change can be taken over without
  // a message about a half-typed cell.
  if (!full) return 0;
  bool transverse = ZoneSwitchOn(zones[0], kZoneTransverse);
  for (int z = 0; z < count; ++z) {
    double spacing = 0;
    // With the transverse switch off the cell isn't read and 0 is stored.
    if (transverse && !ReadSpacingCell(page, z + 2, &spacing)) return 1;
    zones[z].sTrans1 = spacing;
  }
  double gapBottom = 0, gapTop = 0;
  if (!ReadGap(page, IDC_PARTS_GAP_BOTTOM, ZoneSwitchOn(zones[0], kZoneRow2Bottom), &gapBottom) ||
      !ReadGap(page, IDC_PARTS_GAP_TOP, ZoneSwitchOn(zones[0], kZoneRow2Top), &gapTop))
    return 1;
  for (int z = 0; z < count; ++z) {
    zones[z].gapBottom = gapBottom;
    zones[z].gapTop = gapTop;
  }
  return 0;
}

int ReadPartsPage(HWND page) { return ReadZoneGrid(page, -1, true); }

// The order matters: FillZoneGrid sets shownPart, which both following calls use.
void ShowPart(HWND page) {
  FillZoneGrid(page);
  ShowZoneSwitches(page);
  UpdateZoneColumns(page);
}

// The geometry may have changed since the page was last shown, so the part list is rebuilt; this
// puts the choice back on the first listed part.
void ShowPartsPageActive(HWND page) {
  DressBeamInputPage();
  FillBeamPartCombo(page, IDC_PARTS_PART, BeamRecordOf(page).geometry);
  ShowPart(page);
}

void DrawZonePicture(HWND page, const DRAWITEMSTRUCT* item) {
  const BeamState& s = BeamRecordOf(page);
  if (item->CtlID == IDC_PARTS_TYPE_PICTURE) {
    // Types 0 to 3 have pictures numbered from kTypePictures, so type 2 draws bitmap 23402; any
    // other type draws nothing.
    if (s.section.type >= 0 && s.section.type <= 3)
      DrawBeamPagePicture(item, kTypePictures + s.section.type);
    return;
  }
  int zone = static_cast<int>(item->CtlID) - IDC_PARTS_ZONE_PICTURE_FIRST;
  const RECT& r = item->rcItem;
  GdiCanvas canvas(item->hDC);
  DrawSection(&canvas, {r.left, r.top, r.right, r.bottom}, CurrentReportContext(false), &s.section,
              &s.zoneBars[partsPage.shownPart][zone], 0);
}

void ChangeGap(HWND page, int id) {
  if (partsPage.fillingGaps) return;
  char text[257] = "";
  GetDlgItemTextA(page, id, text, sizeof text);
  int error = 0;
  double gap = ParseDouble(text, &error);
  // Only a gap the page would take reaches the pictures; Calculate refuses any other.
  if (error || !(gap >= kRowGapRange.low && gap <= kRowGapRange.high)) return;
  BarSet* zones = PartBars(page, partsPage.shownPart);
  // All zone slots get the gap, whatever the count, since it belongs to the part.
  for (int z = 0; z < kBeamMaxZones; ++z)
    (id == IDC_PARTS_GAP_BOTTOM ? zones[z].gapBottom : zones[z].gapTop) = gap;
  InvalidateZonePictures(page);
}

bool HandlePartsCommand(HWND page, const BeamInputBinding& b, int id, int code) {
  BeamState& s = BeamRecordOf(page);
  switch (id) {
    case IDC_PARTS_PART:
      if (code != CBN_SELENDOK) return false;
      // The combo already names the new part while the grid holds the old one, so shownPart is
      // passed; ShowPart then replaces the grid's contents.
      ReadZoneGrid(page, partsPage.shownPart, true);
      ShowPart(page);
      return true;
    case IDC_PARTS_ZONE_COUNT:
      if (code != CBN_SELENDOK) return false;
      // Read under the old count first: going from 2 zones to 4, the grid has rows up to 3, and a
      // new count would make the read ask for rows 4 and 5.
      ReadZoneGrid(page, -1, true);
      s.zoneCount[ChosenPart(page)] = GetComboSelection(page, id) + 1;
      ShowPart(page);
      return true;
    case IDC_PARTS_IN_LENGTH:
    case IDC_PARTS_IN_PERCENT: {
      int percent = id == IDC_PARTS_IN_PERCENT ? 1 : 0;
      int p = ChosenPart(page);
      if (IsDlgButtonChecked(page, id) != BST_CHECKED || s.zonePercent[p] == percent) return true;
      // The cells are still in the old unit, and ReadBeamZoneLengths converts by zonePercent, so
      // the flag changes only after the read. Otherwise a length of 3 would be taken as 3 percent.
      ReadZoneGrid(page, -1, true);
      s.zonePercent[p] = percent;
      ShowZoneLengths(page);
      return true;
    }
    case IDC_PARTS_GAP_BOTTOM:
    case IDC_PARTS_GAP_TOP:
      if (code != EN_CHANGE) return false;
      ChangeGap(page, id);
      return true;
    case IDC_PARTS_PREVIEW:
      // A refused cell or field has shown its box by now, so the dialog isn't opened. The record
      // goes to the dialog by pointer.
      if (ReadPartsPage(page) == 0)
        DialogBoxParamA(ResourceModule, "PreviewBeam", page, DlgPreviewBeam,
                        reinterpret_cast<LPARAM>(&s));
      return true;
    case IDC_PARTS_AREAS:
      if (ReadPartsPage(page) == 0)
        DialogBoxParamA(ResourceModule, "SqTable", page, DlgBeamSqTable, reinterpret_cast<LPARAM>(&s));
      return true;
    case IDC_PARTS_EXPORT:
      if (ReadPartsPage(page) == 0 && b.exportBars) b.exportBars(page);
      return true;
    case IDC_PARTS_LIMIT_MOMENTS:
      if (ReadPartsPage(page) == 0 && b.limitMoments) b.limitMoments(page);
      return true;
    case IDC_PARTS_BAR_HELP:
      OpenHelp(page, HELP_CONTEXT, kBarHelpContext);
      return true;
    case CalcButtonId:
      // The calculation needs the page's values in the record, so it starts only after a read
      // without a refusal; a mode may leave the handler null.
      if (ReadPartsPage(page) == 0 && b.calculate) b.calculate(page);
      return true;
    case PreferencesButtonId:
    case CmdPreferences:
      ShowPreferences(page);
      // Units and the allowed diameters feed the grid, so it is filled anew once the preferences
      // close.
      FillZoneGrid(page);
      return true;
  }
  // Switch ids are consecutive in ZoneSwitch order; the offset is cast straight to the enum, as
  // ShowZoneSwitches does the other way.
  if (id >= IDC_PARTS_SWITCH_FIRST && id < IDC_PARTS_SWITCH_FIRST + kZoneSwitchCount) {
    bool on = IsDlgButtonChecked(page, id) == BST_CHECKED;
    SetZoneSwitch(PartBars(page, partsPage.shownPart),
                  static_cast<ZoneSwitch>(id - IDC_PARTS_SWITCH_FIRST), on);
    UpdateZoneColumns(page);
    return true;
  }
  return false;
}

void InitPartsPage(HWND page, const BeamInputBinding& b) {
  // Clears the grid handle and part left by a sheet opened before.
  partsPage = PartsPageState{};
  AddPageTips(page);
  partsPage.grid = CreateZoneGrid(page);
  SetButtonIcon(page, IDC_PARTS_BAR_HELP, 22500);
  SetButtonIcon(page, IDC_PARTS_PREVIEW, 70);
  SetButtonIcon(page, IDC_PARTS_EXPORT, 32100);
  ShowBeamItem(page, IDC_PARTS_EXPORT, b.exportBars != nullptr);
  ShowBeamItem(page, IDC_PARTS_LIMIT_MOMENTS, b.limitMoments != nullptr);
  SendDlgItemMessageA(page, IDC_PARTS_ZONE_COUNT, CB_RESETCONTENT, 0, 0);
  char text[8];
  for (int n = 1; n <= kBeamMaxZones; ++n) {
    std::snprintf(text, sizeof text, "%d", n);
    SendDlgItemMessageA(page, IDC_PARTS_ZONE_COUNT, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
  }
}

}  // namespace

INT_PTR CALLBACK DlgBeamParts(HWND page, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_INITDIALOG) {
    TakeBeamBinding(page, lparam);
    if (const BeamInputBinding* b = FindBeamBinding(page)) InitPartsPage(page, *b);
    return TRUE;
  }
  const BeamInputBinding* b = FindBeamBinding(page);
  // Messages such as WM_SETFONT arrive before WM_INITDIALOG, when no binding is stored yet; a
  // template opened without one stays inert too.
  if (!b) return FALSE;
  const SheetPage info = {b->mode, kBeamPartsPageIndex, b->helpContext, ReadPartsPage,
                          ShowPartsPageActive};
  switch (message) {
    case SSN_DATACHANGE:
    case SSN_COMBOSELCHANGE:
      if (static_cast<int>(wparam) != IDC_PARTS_GRID) break;
      // A typed cell is read in full with its range checks; a combo choice takes over the combo
      // cells alone.
      ReadZoneGrid(page, -1, message == SSN_DATACHANGE);
      InvalidateZonePictures(page);
      return TRUE;
    case WM_DRAWITEM:
      DrawZonePicture(page, reinterpret_cast<const DRAWITEMSTRUCT*>(lparam));
      return TRUE;
    case WM_COMMAND:
      if (HandlePartsCommand(page, *b, LOWORD(wparam), HIWORD(wparam))) return TRUE;
      break;
  }
  INT_PTR result = FALSE;
  if (HandleSheetPageMessage(page, message, wparam, lparam, info, &result)) return result;
  return FALSE;
}
