// The column checking mode's parts page: the grid of the parts' lengths and bars, the six
// options of the bar groups, the parts' pictures, and the dialogs the page opens. The rules
// on the record are column/column_parts_rules; this file moves them to and from the window.
#include "column/column_messages.h"
#include "column/column_parts_page.h"

#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <string>

#include "beam/beam_ids.h"
#include "beam/member_export_road.h"
#include "column/column_detailing_road.h"
#include "column/column_ids.h"
#include "column/column_page_pictures_win32.h"
#include "column/column_parts_rules.h"
#include "column/column_pictures.h"
#include "column/rect_sect_dialog_win32.h"
#include "frame/app.h"
#include "frame/bad_value_box.h"
#include "frame/bitmaps.h"
#include "frame/controls.h"
#include "frame/grid_tools.h"
#include "frame/messages.h"
#include "frame/mode_numbers.h"
#include "frame/number_format.h"
#include "frame/units.h"
#include "grid/spread.h"
#include "output/factor_indicator.h"
#include "output/gdi_canvas.h"
#include "output/report_context.h"
#include "output/report_helpers.h"
#include "output/rtf_message_box.h"
#include "section/grid_combo_win32.h"
#include "section/section_drawing.h"

namespace {

// The detailing sheet window opened from this page; the window clears it when it goes.
HWND ColumnSheetWindow = nullptr;

// The first stored diameter that the grid's last fill found in none of its lists, as the
// message that names it; empty when every diameter was listed.
std::string UnlistedDiameter;

constexpr int kCountEntries = 41;  // bars per group: 0 to 40
constexpr int kMsgUnlistedDiameter = 11546;  // %s the diameter, %d the part, %s the column
constexpr int kAreasTitle = 11544;
constexpr int kRectSectBitmap = 31000;  // the symmetric layout's button

// While the page writes the gap edits their change notices are no edits.
bool WritingGaps = false;

// A typed cell is read once the grid has ended its edit and done with the key that ended
// it (Return, Tab), so that a refusal leaves the focus on the refused cell. While a box is
// up (a refusal of the sheet's own read, which ended the edit) the sheet is disabled and
// the read is left to that refusal, so that one refusal shows one box.
constexpr UINT WM_READ_TYPED_CELL = WM_APP + 41;

// The binding is put into DWLP_USER by WM_INITDIALOG in DlgColParts and is null before that. The
// page does not own it, so it must outlive the window.
const ColumnPartsBinding* BindingOf(HWND page) {
  return reinterpret_cast<const ColumnPartsBinding*>(GetWindowLongPtrA(page, DWLP_USER));
}
// Dereferences the binding without a test. DlgColParts turns messages away while the binding is
// null, so the handlers behind it may call this freely; a new caller needs the same guard.
ColumnState& RecordOf(HWND page) { return *BindingOf(page)->record; }
HWND Grid(HWND page) { return GetDlgItem(page, IDC_COLPARTS_GRID); }
// Taken from the unit settings at each call and not stored, so that a change of units takes effect
// at the next read or fill.
double LengthFactor() { return UnitFactor(UnitSettings.length.factor); }

void Show(HWND page, int id, bool on) { ShowWindow(GetDlgItem(page, id), on ? SW_SHOW : SW_HIDE); }
void Enable(HWND page, int id, bool on) { EnableWindow(GetDlgItem(page, id), on ? TRUE : FALSE); }

// The longitudinal groups of the grid: the diameter's column, the count's in the next one.
enum BarGroup { kBottom, kAddBottom, kTop, kAddTop, kSide1, kSide2, kRow2Bottom, kRow2Top };
constexpr int kGroupCount = 8;
// Each group takes two columns, diameter then count: kBottom (0) has 3 and 4, kRow2Top (7) has 17
// and 18. The ties start at column 19, so a group added to the enum would shift every column
// number used from 19 on.
int DiameterColumn(int group) { return 3 + 2 * group; }

// The record is packed: the groups' fields are read and written by name.
double GroupDiameter(const BarSet& b, int group) {
  switch (group) {
    case kBottom: return b.dBottom;
    case kAddBottom: return b.dAddBottom;
    case kTop: return b.dTop;
    case kAddTop: return b.dAddTop;
    case kSide1: return b.dSide1;
    case kSide2: return b.dSide2;
    case kRow2Bottom: return b.dRow2Bottom;
    case kRow2Top: return b.dRow2Top;
  }
  return 0;
}
int GroupCount(const BarSet& b, int group) {
  switch (group) {
    case kBottom: return b.nBottom;
    case kAddBottom: return b.nAddBottom;
    case kTop: return b.nTop;
    case kAddTop: return b.nAddTop;
    case kSide1: return b.nSide1;
    case kSide2: return b.nSide2;
    case kRow2Bottom: return b.nRow2Bottom;
    case kRow2Top: return b.nRow2Top;
  }
  return 0;
}
void SetGroupDiameter(BarSet* b, int group, double d) {
  switch (group) {
    case kBottom: b->dBottom = d; break;
    case kAddBottom: b->dAddBottom = d; break;
    case kTop: b->dTop = d; break;
    case kAddTop: b->dAddTop = d; break;
    case kSide1: b->dSide1 = d; break;
    case kSide2: b->dSide2 = d; break;
    case kRow2Bottom: b->dRow2Bottom = d; break;
    case kRow2Top: b->dRow2Top = d; break;
  }
}
void SetGroupCount(BarSet* b, int group, int n) {
  switch (group) {
    case kBottom: b->nBottom = n; break;
    case kAddBottom: b->nAddBottom = n; break;
    case kTop: b->nTop = n; break;
    case kAddTop: b->nAddTop = n; break;
    case kSide1: b->nSide1 = n; break;
    case kSide2: b->nSide2 = n; break;
    case kRow2Bottom: b->nRow2Bottom = n; break;
    case kRow2Top: b->nRow2Top = n; break;
  }
}

// Whether a group has its cells read: its switch is on and the section has it.
bool GroupExists(const ColumnState& r, int group) {
  // A ring keeps just the bottom bars and, with its option on, their second row. The fill and the
  // read of the combo cells both ask this function, so a group that is not shown from the record
  // is not read back into it.
  const bool ring = IsRing(r);
  switch (group) {
    case kBottom: return true;
    case kRow2Bottom: return ColumnPartOptionOn(r, kPartRow2Bottom);
    case kAddBottom: return !ring && ColumnPartOptionOn(r, kPartAddBottom);
    case kTop: return !ring;
    case kAddTop: return !ring && ColumnPartOptionOn(r, kPartAddTop);
    case kSide1:
    case kSide2: return !ring && ColumnPartOptionOn(r, kPartSideBars);
    case kRow2Top: return !ring && ColumnPartOptionOn(r, kPartRow2Top);
  }
  return false;
}

// Indexed by ColumnPartOption: box o is switched, checked and read as option o through a cast, so
// the order here must follow that enum.
constexpr int kOptionBoxes[kPartOptionCount] = {IDC_COLPARTS_SIDE,        IDC_COLPARTS_TRANSVERSE,
                                                IDC_COLPARTS_ROW2_BOTTOM, IDC_COLPARTS_ROW2_TOP,
                                                IDC_COLPARTS_ADD_BOTTOM,  IDC_COLPARTS_ADD_TOP};

// Only marks the pictures as stale. They are drawn later, when Windows sends WM_DRAWITEM and
// DrawPart reads the record, so the record has to be up to date by then, not at this call.
void RepaintParts(HWND page) {
  for (int k = 0; k < kColumnMaxParts; ++k)
    InvalidateRect(GetDlgItem(page, IDC_COLPARTS_PART1 + k), nullptr, TRUE);
}

// The picture controls have consecutive ids from IDC_COLPARTS_PART1, one for each possible part.
// Those past the part count are hidden, so this has to follow a change of PartCount.
void ShowPartPictures(HWND page) {
  const int parts = RecordOf(page).PartCount;
  for (int k = 0; k < kColumnMaxParts; ++k) Show(page, IDC_COLPARTS_PART1 + k, k < parts);
  RepaintParts(page);
}

// The cell's number; false when it holds none.
bool CellNumber(HWND grid, int col, int row, double* value) {
  // An empty cell counts as no number, whatever the parser says of it. The output is written even
  // when the result is false, so callers must test the result before using it.
  char text[64] = "";
  SSGetValue(grid, col, row, text, sizeof text);
  int error = 0;
  *value = ParseDouble(text, &error);
  return error == 0 && text[0] != '\0';
}

// A bad cell: the cell made active, the message names its column's heading and range.
int RefuseCell(HWND page, int col, int row, const FieldRange& range) {
  // Focus and active cell are set before the box opens, so that the user is back on the refused
  // cell once it closes. The heading is read from row 0, where ShowGridColumns put it. The result
  // is 1 so that a reader can return it directly as its own refusal.
  HWND grid = Grid(page);
  SetFocus(grid);
  SSSetActiveCell(grid, col, row);
  char heading[256] = "";
  SSGetValue(grid, col, 0, heading, sizeof heading);
  ShowFieldRangeMessage(page, -1, heading, range);
  return 1;
}

// The cell's number as typed when it is one whose stored value (times the range's factor)
// lies within the range.
bool CellInRange(HWND grid, int col, int row, const FieldRange& range, double* typed) {
  // The limits apply to the scaled value but the caller gets the unscaled one. With a factor of 10
  // and limits of 100 and 5000, a typed 50 is tested as 500, passes, and 50 is handed back. On
  // refusal the output is left untouched.
  double value = 0;
  if (!CellNumber(grid, col, row, &value)) return false;
  const double stored = value * range.factor;
  if (!(std::isfinite(stored) && stored >= range.low && stored <= range.high)) return false;
  *typed = value;
  return true;
}

void SetCell(HWND grid, int col, int row, const char* text) { SSSetValue(grid, col, row, text); }

// Row 0 holds the headings and row 1 the units, so part p (from 0) is in row p + 2. The number
// format and the unit both follow LengthsInPercent, which is why they are written together.
void ShowLengths(HWND page) {
  const ColumnState& r = RecordOf(page);
  HWND grid = Grid(page);
  for (int p = 0; p < r.PartCount; ++p)
    SetCell(grid, 2, p + 2,
            FormatQuantity(ShownColumnPartLength(r, p, LengthFactor()),
                           r.LengthsInPercent == 1 ? QuantityCoefficient : QuantityLength));
  SetCell(grid, 2, 1, r.LengthsInPercent == 1 ? "%" : UnitSettings.length.name);
}

// The first part stands for all, since the gaps are written to every part alike. An edit sends
// EN_CHANGE while its text is being set, so without the flag GapChanged would parse the formatted
// text back into the record.
void SetGapEdits(HWND page) {
  const BarSet& first = RecordOf(page).PartBars[0];
  WritingGaps = true;
  SetItemQuantity(page, IDC_COLPARTS_GAP_BOTTOM, first.gapBottom, QuantityOther);
  SetItemQuantity(page, IDC_COLPARTS_GAP_TOP, first.gapTop, QuantityOther);
  WritingGaps = false;
}

// CheckDlgButton sends no click notice, so setting the boxes from the record does not run the
// option branch of HandleCommand.
void SetColPartsChecks(HWND page) {
  const ColumnState& r = RecordOf(page);
  for (int o = 0; o < kPartOptionCount; ++o)
    CheckDlgButton(page, kOptionBoxes[o],
                   ColumnPartOptionOn(r, static_cast<ColumnPartOption>(o)) ? BST_CHECKED
                                                                           : BST_UNCHECKED);
}

// Headings are asked for together with visibility because both depend on the record. Hidden
// columns keep their cells and lists; what is read from them is decided by GroupExists and the
// options, and for the second spacing by whether column 23 is shown.
void ShowGridColumns(HWND page) {
  const ColumnState& r = RecordOf(page);
  HWND grid = Grid(page);
  for (int c = 1; c <= kPartGridColumns; ++c) {
    SSShowCol(grid, c, ColumnPartGridColumnShown(r, c) ? TRUE : FALSE);
    SetCell(grid, c, 0, GetMsg(ColumnPartGridHeading(r, c)));
  }
}

// The dialog template holds a placeholder that gives the position and the id. The grid takes over
// the same id once the placeholder is destroyed, so Grid() finds it from then on. It is 5 pixels
// wider on each side: a placeholder from 20 to 420 gives a grid from 15 to 425.
HWND CreateColPartsGrid(HWND page) {
  HWND place = GetDlgItem(page, IDC_COLPARTS_GRID);
  RECT r;
  GetWindowRect(place, &r);
  MapWindowPoints(nullptr, page, reinterpret_cast<POINT*>(&r), 2);
  DestroyWindow(place);
  HWND grid = CreateWindowExA(0, SS_CLASSNAME, "", WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP,
                              r.left - 5, r.top, r.right - r.left + 10, r.bottom - r.top, page,
                              reinterpret_cast<HMENU>(static_cast<INT_PTR>(IDC_COLPARTS_GRID)),
                              AppInstance, nullptr);
  if (!grid) return nullptr;
  // The grid takes the font of the calculation button when there is one; without the button or its
  // font the grid's own font stays.
  if (CalcButton)
    if (HFONT font = reinterpret_cast<HFONT>(SendMessageA(CalcButton, WM_GETFONT, 0, 0)))
      SSSetFontRange(grid, SS_ALLCOLS, SS_ALLROWS, SS_ALLCOLS, SS_ALLROWS, font, FALSE);
  SSSetGridColor(grid, RGB(0, 0, 0));
  SetGridStandardTextTip(grid);
  SSSetRowHeaderDisplay(grid, SS_HEADERDISPLAY_BLANK);
  SSSetUserResize(grid, 0);
  SSSetMaxCols(grid, kPartGridColumns);
  SSSetColWidthInPixels(grid, 1, 54);  // wide enough for its heading
  for (int c = 2; c <= kPartGridColumns; ++c) SSSetColWidthInPixels(grid, c, 50);
  // The part number, the length and the units row stay in view while the bar columns are scrolled.
  SSSetFreeze(grid, 2, 1);
  return grid;
}

// Selects the stored diameter `d` (mm) in a filled diameter list. A group without bars keeps
// the list's first item; a diameter the list does not hold leaves no item selected, so that
// reading the page back keeps it, and is named in UnlistedDiameter.
void SelectStoredDiameter(HWND grid, const ColumnState& r, int col, int part, double d) {
  // A zero diameter leaves the selection the list was filled with. If the group is then read, that
  // item's number becomes its diameter in the record.
  const int row = part + 2;
  if (d == 0) return;
  // The search goes by the text of a whole number: 16.0 is looked up as "16", while 16.5 has no
  // such text and goes straight to the unselected case. The upper bound also keeps the conversion
  // to int within range.
  if (std::isfinite(d) && d == std::round(d) && d > 0 && d < 1000) {
    char text[16];
    std::snprintf(text, sizeof text, "%d", static_cast<int>(d));
    // An exact search is needed, since a prefix search for "1" would also stop at "12". Starting
    // from -1 covers the list from its first item.
    const LRESULT found = SSComboBoxSendMessage(grid, col, row, CB_FINDSTRINGEXACT,
                                                static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(text));
    if (found != CB_ERR) {
      SSComboBoxSendMessage(grid, col, row, CB_SETCURSEL, static_cast<WPARAM>(found), 0);
      return;
    }
  }
  // With no item selected the cell has no number, so CellNumber fails in ReadPartCombos and the
  // stored diameter survives the round trip.
  SSComboBoxSendMessage(grid, col, row, CB_SETCURSEL, static_cast<WPARAM>(-1), 0);
  // Only the first such diameter of a fill is kept for the message, so the user sees one box and
  // not one for each cell.
  if (!UnlistedDiameter.empty()) return;
  char column[256];
  std::snprintf(column, sizeof column, "%s", GetMsg(ColumnPartGridHeading(r, col)));
  char text[1024];
  FormatMsg(text, sizeof text, kMsgUnlistedDiameter, FormatQuantity(d, QuantityOther), part + 1,
            column);
  UnlistedDiameter = text;
}

// Fills the lists of one part's row and selects what the record holds. The lists are built from
// the steel classes of the record, so a diameter that was listed under one class may be missing
// under another.
void FillPartCombos(HWND grid, const ColumnState& r, int part) {
  const BarSet& bars = r.PartBars[part];
  const int row = part + 2;
  const int barClass = r.Steel.longClass, tieClass = r.Steel.transClass;
  for (int g = 0; g < kGroupCount; ++g) {
    const int col = DiameterColumn(g);
    FillBarDiameterCombo(grid, col, row, barClass, 0);
    // A group that does not exist keeps the list's initial selection and cannot raise the unlisted
    // diameter message; ReadPartCombos skips its cells as well.
    if (GroupExists(r, g)) SelectStoredDiameter(grid, r, col, part, GroupDiameter(bars, g));
    // The item's index is the count itself, from 0 to 40, and is read back as such. A count
    // outside that range selects item 0, which the next read of an existing group stores.
    int count = GroupCount(bars, g);
    FillCountCombo(grid, col + 1, row, count < 0 || count >= kCountEntries ? 0 : count,
                   kCountEntries);
  }
  // The tie diameters are read back whatever the options say.
  FillBarDiameterCombo(grid, 19, row, tieClass, 0);
  SelectStoredDiameter(grid, r, 19, part, bars.dTrans1);
  FillDigitCombo(grid, 21, row, bars.legsTrans1 >= 0 && bars.legsTrans1 <= 9 ? bars.legsTrans1 : 0);
  FillBarDiameterCombo(grid, 22, row, tieClass, 0);
  SelectStoredDiameter(grid, r, 22, part, bars.dTrans2);
  FillDigitCombo(grid, 24, row, bars.legsTrans2 >= 0 && bars.legsTrans2 <= 9 ? bars.legsTrans2 : 0);
}

// The combo cells of one part into its bars; a list without selection leaves its value.
void ReadPartCombos(HWND grid, ColumnState& r, int part) {
  // Works straight on the record and shows no message, so it can run at each list change as well
  // as before a calculation.
  BarSet& bars = r.PartBars[part];
  const int row = part + 2;
  double d = 0;
  for (int g = 0; g < kGroupCount; ++g) {
    const int col = DiameterColumn(g);
    // A group that is switched off loses its count but keeps its diameter field. This reads the
    // options as they stand, so the grid must be read before an option is changed.
    if (!GroupExists(r, g)) {
      // The top bars of a ring were cleared with its other groups.
      if (g != kBottom && g != kTop) SetGroupCount(&bars, g, 0);
      continue;
    }
    if (CellNumber(grid, col, row, &d)) SetGroupDiameter(&bars, g, d);
    // CB_GETCURSEL gives -1 when nothing is selected, and the count in the record is then kept.
    LRESULT count = SSComboBoxSendMessage(grid, col + 1, row, CB_GETCURSEL, 0, 0);
    if (count >= 0) SetGroupCount(&bars, g, static_cast<int>(count));
  }
  if (CellNumber(grid, 19, row, &d)) bars.dTrans1 = d;
  LRESULT legs = SSComboBoxSendMessage(grid, 21, row, CB_GETCURSEL, 0, 0);
  if (legs >= 0) bars.legsTrans1 = static_cast<int>(legs);
  // A ring has its second tie set left alone: its diameter and legs are not taken from the cells.
  if (!IsRing(r)) {
    if (CellNumber(grid, 22, row, &d)) bars.dTrans2 = d;
    legs = SSComboBoxSendMessage(grid, 24, row, CB_GETCURSEL, 0, 0);
    if (legs >= 0) bars.legsTrans2 = static_cast<int>(legs);
  }
}

// A gap edit's number not below 0 while its row is on; false after the message.
bool ReadGap(HWND page, int id, bool on, double* gap) {
  // A row that is off gets a gap of 0 without its edit being looked at, so leftover text in a
  // disabled field cannot block the read.
  if (!on) {
    *gap = 0;
    return true;
  }
  // The unit is the one the label after the field shows (mm).
  char unit[32] = "";
  // The next window in the sibling order has to be the unit label, so in the dialog template the
  // label must come directly after its edit.
  GetWindowTextA(GetWindow(GetDlgItem(page, id), GW_HWNDNEXT), unit, sizeof unit);
  const FieldRange range = {kRowGapRange.low, kRowGapRange.high, 1.0, QuantityOther, unit};
  return ReadFieldInRange(page, id, nullptr, range, gap);
}

void DrawTypePicture(HWND page, const DRAWITEMSTRUCT& item) {
  const ColumnState& r = RecordOf(page);
  DrawItemBitmap(item, ColumnPartsTypePicture(r.Section, ColumnPartOptionOn(r, kPartRow2Bottom)));
}

void DrawPartsPreview(Canvas* canvas, const CanvasRect& box, const ReportContext& context,
                      const void* data) {
  DrawColumnParts(canvas, box, context, *static_cast<const ColumnState*>(data));
}

// The column with each part's section and bars.
void PreviewParts(HWND page) {
  // The binding points at the live record and not at a copy, and DrawPartsPreview casts that
  // pointer back. The callers read the grid first, so the preview shows what the cells hold.
  PreviewBinding binding{DrawPartsPreview, &RecordOf(page)};
  binding.title = kEColumnSheetCaption;  // the checking mode's name
  ShowColumnPreview(page, binding);
}

void DrawPart(HWND page, const DRAWITEMSTRUCT& item, int part) {
  const ColumnState& r = RecordOf(page);
  // DrawSection gets pointers to these local copies, so none of them points into the packed record
  // and the drawing cannot change it.
  const BarSet bars = r.PartBars[part];
  const SectionData section = r.Section;
  GdiCanvas canvas(item.hDC);
  const RECT& box = item.rcItem;
  DrawSection(&canvas, CanvasRect{box.left, box.top, box.right, box.bottom},
              CurrentReportContext(false), &section, &bars, 0);
}

// Runs once, when the dialog is made. The grid is only created here; its rows are filled by
// ActivatePartsPage each time the page is turned to, as the section or the units may have changed
// on the way.
void InitPartsPage(HWND page) {
  const ColumnState& r = RecordOf(page);
  AddPageTips(page);
  SetButtonIcon(page, IDC_COLUMN_PREVIEW, 70);
  SetButtonBitmap(page, IDC_COLPARTS_RECTSECT, MAKEINTRESOURCEA(kRectSectBitmap), ResourceModule);
  SendDlgItemMessageA(page, IDC_COLPARTS_COUNT, CB_RESETCONTENT, 0, 0);
  char text[8];
  for (int n = 1; n <= kColumnMaxParts; ++n) {
    std::snprintf(text, sizeof text, "%d", n);
    AddListString(page, IDC_COLPARTS_COUNT, text, 1, 0);
  }
  // The list starts at one part, so the index is the part count less one: three parts select item
  // 2.
  SendDlgItemMessageA(page, IDC_COLPARTS_COUNT, CB_SETCURSEL, r.PartCount - 1, 0);
  CreateColPartsGrid(page);
  ShowPartPictures(page);
  CheckRadioButton(page, IDC_COLUMN_ABSOLUTE, IDC_COLUMN_PERCENT,
                   r.LengthsInPercent == 1 ? IDC_COLUMN_PERCENT : IDC_COLUMN_ABSOLUTE);
}

void ActivatePartsPage(HWND page) {
  const ColumnState& r = RecordOf(page);
  if (CalcButton) EnableWindow(CalcButton, TRUE);
  if (ReportButton) EnableWindow(ReportButton, FALSE);
  HideFactorIndicator();
  Show(page, IDC_COLPARTS_RECTSECT, r.Section.type == kSectionRect);
  FillColPartsGrid(page, 1);
  SetColPartsChecks(page);
  // This may fill the grid a second time, which clears and rebuilds UnlistedDiameter. The message
  // therefore waits until it is done, and then speaks of the lists as they finally stand.
  ApplyColPartsOptions(page);
  // A stored diameter beyond the lists stays as it is; the user is told which one.
  if (!UnlistedDiameter.empty()) ShowRtfText(page, UnlistedDiameter.c_str(), GetMsg(kMsgInputErrorTitle), -1);
  Show(page, IDC_COLPARTS_DETAILING, r.Section.type == kSectionRect || IsRing(r));
  InvalidateRect(GetDlgItem(page, IDC_COLPARTS_TYPE_PICTURE), nullptr, TRUE);
}

void CountChosen(HWND page) {
  ColumnState& r = RecordOf(page);
  // The grid still has the rows of the old count, so it is read before PartCount changes. On a
  // refusal the list is set back to the record's count, which undoes the user's choice.
  if (ReadColPartsGrid(page, 1)) {
    SendDlgItemMessageA(page, IDC_COLPARTS_COUNT, CB_SETCURSEL, r.PartCount - 1, 0);
    return;
  }
  LRESULT selected = SendDlgItemMessageA(page, IDC_COLPARTS_COUNT, CB_GETCURSEL, 0, 0);
  // Item 2 means three parts; no selection falls back to one part.
  r.PartCount = selected < 0 ? 1 : static_cast<int>(selected) + 1;
  // The refill adds or drops rows and, with a single part, sets its length to the column's height.
  // A part that comes into use shows what its place in the record already held.
  FillColPartsGrid(page, 1);
  SetColPartsChecks(page);
  ApplyColPartsOptions(page);
  ShowPartPictures(page);
}

void LengthModeChosen(HWND page, int id) {
  ColumnState& r = RecordOf(page);
  const int mode = id == IDC_COLUMN_PERCENT ? 1 : 0;
  // A notice from a button that is not checked, or for the mode already in force, changes nothing
  // and must not cause a read with its possible refusal.
  if (IsDlgButtonChecked(page, id) != BST_CHECKED || r.LengthsInPercent == mode) return;
  // The cells are read under the old mode, before the flag changes. A typed 50 is thus taken as 50
  // %; read after the switch it would count as 50 of the length unit. On a refusal the radio
  // buttons go back to the record's mode.
  if (ReadColPartsGrid(page, 1)) {
    CheckRadioButton(page, IDC_COLUMN_ABSOLUTE, IDC_COLUMN_PERCENT,
                     r.LengthsInPercent == 1 ? IDC_COLUMN_PERCENT : IDC_COLUMN_ABSOLUTE);
    return;
  }
  r.LengthsInPercent = mode;
  ShowLengths(page);
}

// Follows the typing so that the pictures change at once. Text that does not parse or is negative
// is passed over without a message and the last good gap stays; the range is enforced by ReadGap
// at the next full read.
void GapChanged(HWND page, int id) {
  if (WritingGaps) return;
  char text[64] = "";
  GetDlgItemTextA(page, id, text, sizeof text);
  int error = 0;
  double gap = ParseDouble(text, &error);
  if (error || gap < 0) return;
  // Runs over the whole array, beyond PartCount too, so that a part added later has the same gap
  // as the others.
  for (BarSet& bars : RecordOf(page).PartBars) {
    if (id == IDC_COLPARTS_GAP_BOTTOM)
      bars.gapBottom = gap;
    else
      bars.gapTop = gap;
  }
  RepaintParts(page);
}

void SymmetricLayout(HWND page) {
  ColumnState& r = RecordOf(page);
  if (ReadColPartsGrid(page, 1)) return;
  int part = 0;
  if (r.PartCount > 1) {
    // One variable carries both ways: it goes in as the number of parts to offer and comes back as
    // the index of the chosen one. With a single part the question is skipped and index 0 is used.
    int count = r.PartCount;
    if (DialogBoxParamA(ResourceModule, "SelPart", page, DlgSelPart,
                        reinterpret_cast<LPARAM>(&count)) != 1)
      return;
    part = count;
  }
  // The dialog works on copies, and the bars are written back only after it ends with 1, so
  // cancelling leaves the record as it was.
  BarSet bars = r.PartBars[part];
  const SectionData section = r.Section;
  RectSectParam param = {r.Steel.longClass, &section, &bars};
  if (DialogBoxParamA(ResourceModule, "RectSect", page, DlgRectSect,
                      reinterpret_cast<LPARAM>(&param)) != 1)
    return;
  r.PartBars[part] = bars;
  // The options go on before the refill. While they are off, GroupExists denies these groups,
  // their new diameters would not be selected, and the next read would set their counts to 0.
  SetColumnPartOption(&r, kPartAddBottom, true);
  SetColumnPartOption(&r, kPartAddTop, true);
  SetColumnPartOption(&r, kPartSideBars, true);
  FillColPartsGrid(page, 1);
  SetColPartsChecks(page);
  ApplyColPartsOptions(page);
}

bool HandleCommand(HWND page, int id, int code) {
  const ColumnPartsBinding* b = BindingOf(page);
  ColumnState& r = *b->record;
  for (int o = 0; o < kPartOptionCount; ++o) {
    if (id != kOptionBoxes[o]) continue;
    // The list cells are saved before the option flips, since applying the options can refill the
    // grid from the record. After the flip, a group just switched on would be read from cells that
    // were never filled for it. A partial read returns 1 by design, so its result is not tested.
    ReadColPartsGrid(page, 0);
    SetColumnPartOption(&r, static_cast<ColumnPartOption>(o),
                        IsDlgButtonChecked(page, id) == BST_CHECKED);
    ApplyColPartsOptions(page);
    return true;
  }
  switch (id) {
    case IDC_COLPARTS_COUNT:
      if (code == CBN_SELCHANGE) CountChosen(page);
      return true;
    case IDC_COLPARTS_GAP_BOTTOM:
    case IDC_COLPARTS_GAP_TOP:
      if (code == EN_CHANGE) GapChanged(page, id);
      return true;
    case IDC_COLUMN_ABSOLUTE:
    case IDC_COLUMN_PERCENT:
      LengthModeChosen(page, id);
      return true;
    case IDC_COLUMN_PREVIEW:
      // The actions from here on go ahead only after a full read has returned 0. Otherwise the
      // user has already had the message for the bad field, and nothing more is shown.
      if (ReadColPartsGrid(page, 1) == 0) PreviewParts(page);
      return true;
    case IDC_COLPARTS_SQTABLE:
      if (ReadColPartsGrid(page, 1) == 0)
        DialogBoxParamA(ResourceModule, "SqTable", page, DlgEColumnSqTable,
                        reinterpret_cast<LPARAM>(&r));
      return true;
    case IDC_COLPARTS_RECTSECT:
      SymmetricLayout(page);
      return true;
    case IDC_COLPARTS_EXPORT:
      if (ReadColPartsGrid(page, 1) == 0) ExportReinforcement(kExportColumn);
      return true;
    case IDC_COLPARTS_DETAILING:
      // The sheet draws the column as the grid now holds it, once the rules accept it.
      if (ReadColPartsGrid(page, 1) == 0 && CheckConstrInput(page, &r) == 0)
        OpenColumnSheet(page, &ColumnSheetWindow);
      return true;
    case CalcButtonId:
    case ReportButtonId:
      // The sheet's calculation and report commands both end up in the binding's callback, which
      // may be null; the page then just reads its cells.
      if (ReadColPartsGrid(page, 1) == 0 && b->calculate) b->calculate(page);
      return true;
    case PreferencesButtonId:
    case CmdPreferences:
      // Shown anew in the new units afterwards by the common handling.
      return false;
  }
  return false;
}

// ReadFull and ShowAgain give the page's read and fill the signatures that SheetPage takes, for
// the common page handling at the end of DlgColParts.
int ReadFull(HWND page) { return ReadColPartsGrid(page, 1); }
void ShowAgain(HWND page) { FillColPartsGrid(page, 1); }

}  // namespace

// The record is the source and the grid is rebuilt from it, so anything typed or chosen and not
// yet read is lost. Callers that must keep it read the grid first. With showColumns at 0 the
// headings and column visibility stay as they are, as ApplyColPartsOptions has just set them.
void FillColPartsGrid(HWND page, int showColumns) {
  ColumnState& r = RecordOf(page);
  HWND grid = Grid(page);
  if (!grid) return;
  const bool ring = IsRing(r);
  for (int id : {IDC_COLPARTS_SIDE, IDC_COLPARTS_ROW2_TOP, IDC_COLPARTS_ADD_BOTTOM,
                 IDC_COLPARTS_ADD_TOP, IDC_COLPARTS_GAP_TOP, IDC_COLPARTS_GAP_TOP_LABEL,
                 IDC_COLPARTS_GAP_NOTE})
    Show(page, id, !ring);
  // Done before the cells are filled, so that the lists show the ring's record after the clearing.
  if (ring) ClearRingPartGroups(&r);
  // One row for the units and one for each part.
  const int rows = r.PartCount + 1;
  // Drawing is held back until all cells are set. A return added between here and the matching
  // call below would leave the grid frozen.
  SSSetBool(grid, SSB_REDRAW, FALSE);
  SSSetMaxRows(grid, rows);
  SS_CELLTYPE text, list, edit;
  SSSetTypeStaticText(grid, &text, SS_TEXT_CENTER | SS_TEXT_WORDWRAP);
  SSSetTypeComboBox(grid, &list, 0);
  SSSetTypeEdit(grid, &edit, 0, 20);
  // The cell types come before the contents, as the lists can only be filled in combo cells.
  // Columns 3 to 19, 21, 22 and 24 are lists read by ReadPartCombos; 2, 20 and 23 are typed
  // numbers checked by ReadPartsGrid. A column moved here has to move there too.
  SSSetCellTypeRange(grid, 1, 1, kPartGridColumns, 1, &text);
  SSSetCellTypeRange(grid, 1, 2, 1, rows, &text);
  SSSetCellTypeRange(grid, 2, 2, 2, rows, &edit);
  SSSetCellTypeRange(grid, 3, 2, 19, rows, &list);
  SSSetCellTypeRange(grid, 20, 2, 20, rows, &edit);
  SSSetCellTypeRange(grid, 21, 2, 22, rows, &list);
  SSSetCellTypeRange(grid, 23, 2, 23, rows, &edit);
  SSSetCellTypeRange(grid, 24, 2, 24, rows, &list);
  SSSetColorRange(grid, 1, 1, kPartGridColumns, 1, GetSysColor(COLOR_BTNFACE), SS_COLOR_UNCHANGED);
  for (int c = 1; c <= kPartGridColumns; ++c) SetCell(grid, c, 1, GetMsg(ColumnPartGridUnit(c)));
  char number[16];
  for (int p = 0; p < r.PartCount; ++p) {
    std::snprintf(number, sizeof number, "%d", p + 1);
    SetCell(grid, 1, p + 2, number);
  }
  if (showColumns) ShowGridColumns(page);
  // One part is the whole column.
  SSSetLock(grid, 2, 2, r.PartCount == 1 ? TRUE : FALSE);
  // Written to the record before ShowLengths, so that the locked cell shows the column's present
  // height even if it was changed on another page.
  if (r.PartCount == 1) r.PartLengths[0] = r.Height;
  ShowLengths(page);
  // Emptied before the parts are filled, so that the message speaks of this fill and not of an
  // earlier one.
  UnlistedDiameter.clear();
  for (int p = 0; p < r.PartCount; ++p) {
    const BarSet& bars = r.PartBars[p];
    SetCell(grid, 20, p + 2, FormatQuantity(bars.sTrans1, QuantitySection));
    SetCell(grid, 23, p + 2, FormatQuantity(bars.sTrans2, QuantitySection));
    FillPartCombos(grid, r, p);
  }
  FitGridRowHeights(grid);
  SSSetBool(grid, SSB_REDRAW, TRUE);
  ShowWindow(grid, SW_SHOW);
  ShowPartPictures(page);
  SetGapEdits(page);
}

namespace {

// The grid into the record: the lengths, spacings and gaps when `full`, the gaps unless
// `cellsOnly` (a typed cell has nothing to say about them); the combos always.
int ReadPartsGrid(HWND page, bool full, bool cellsOnly) {
  // Returns 0 when a full read has taken everything, and 1 when a field was refused or the read
  // was partial. Values are stored as they pass: if the length of the third part is refused, those
  // of the first two are already in the record while the lists have not been read.
  ColumnState& r = RecordOf(page);
  HWND grid = Grid(page);
  if (!grid) return full ? 0 : 1;
  if (full) {
    for (int p = 0; p < r.PartCount; ++p) {
      if (r.PartCount == 1) {
        r.PartLengths[0] = r.Height;
        break;
      }
      // The range is built from the length mode and the column's height, so the limits named in a
      // message fit what the user is typing at the moment.
      const FieldRange range = ColumnPartLengthRange(r.LengthsInPercent == 1, r.Height,
                                                     LengthFactor(), UnitSettings.length.name);
      double typed = 0;
      if (!CellInRange(grid, 2, p + 2, range, &typed)) return RefuseCell(page, 2, p + 2, range);
      r.PartLengths[p] = TypedColumnPartLength(r, typed, LengthFactor());
    }
  }
  for (int p = 0; p < r.PartCount; ++p) ReadPartCombos(grid, r, p);
  // A partial read ends here with 1 so that it cannot be mistaken for a complete, accepted one.
  if (!full) return 1;
  if (!cellsOnly) {
    double gapBottom = 0, gapTop = 0;
    // The second gap is not read once the first is refused, so one message appears. Both are held
    // in locals until they pass, so the record does not get one new gap and one old.
    if (!ReadGap(page, IDC_COLPARTS_GAP_BOTTOM, ColumnPartOptionOn(r, kPartRow2Bottom),
                 &gapBottom) ||
        !ReadGap(page, IDC_COLPARTS_GAP_TOP, ColumnPartOptionOn(r, kPartRow2Top) && !IsRing(r),
                 &gapTop))
      return 1;
    for (BarSet& bars : r.PartBars) {
      bars.gapBottom = gapBottom;
      bars.gapTop = gapTop;
    }
  }
  const bool transverse = ColumnPartOptionOn(r, kPartTransverse);
  // The second spacing is required just when its column is visible, so the user is not sent to a
  // cell that cannot be seen.
  const bool second = ColumnPartGridColumnShown(r, 23);
  // Goes up to the largest number of parts because switching the transverse bars off clears the
  // spacings of unused parts too; with the option on, parts beyond the count are skipped.
  for (int p = 0; p < kColumnMaxParts; ++p) {
    BarSet& bars = r.PartBars[p];
    if (!transverse) {
      bars.sTrans1 = bars.sTrans2 = 0;
      continue;
    }
    if (p >= r.PartCount) continue;
    char unit[32];
    // Copied into a local buffer that the range points to, and used for both spacing columns, so
    // column 23 is taken to have the unit of column 20.
    std::snprintf(unit, sizeof unit, "%s", GetMsg(ColumnPartGridUnit(20)));
    const FieldRange spacingRange = {kUserSpacingRange.low, kUserSpacingRange.high, 1.0,
                                     QuantityOther, unit};
    double spacing = 0;
    if (!CellInRange(grid, 20, p + 2, spacingRange, &spacing))
      return RefuseCell(page, 20, p + 2, spacingRange);
    bars.sTrans1 = spacing;
    if (second) {
      if (!CellInRange(grid, 23, p + 2, spacingRange, &spacing))
        return RefuseCell(page, 23, p + 2, spacingRange);
      bars.sTrans2 = spacing;
    }
  }
  return 0;
}

}  // namespace

int ReadColPartsGrid(HWND page, int full) { return ReadPartsGrid(page, full != 0, false); }

// Brings the window in line with the options after one has changed. The record is cleared first,
// then the columns, the gap fields and the cells are set from it; in another order the cells would
// still show the values just cleared.
void ApplyColPartsOptions(HWND page) {
  ColumnState& r = RecordOf(page);
  HWND grid = Grid(page);
  ClearColumnPartGroups(&r);
  if (grid) ShowGridColumns(page);
  const bool row2Bottom = ColumnPartOptionOn(r, kPartRow2Bottom);
  const bool row2Top = ColumnPartOptionOn(r, kPartRow2Top);
  for (int id : {IDC_COLPARTS_GAP_BOTTOM_LABEL, IDC_COLPARTS_GAP_BOTTOM_UNIT, IDC_COLPARTS_GAP_BOTTOM})
    Enable(page, id, row2Bottom);
  for (int id : {IDC_COLPARTS_GAP_TOP_LABEL, IDC_COLPARTS_GAP_TOP_UNIT, IDC_COLPARTS_GAP_TOP})
    Enable(page, id, row2Top);
  Show(page, IDC_COLPARTS_GAP_TOP_UNIT, !IsRing(r));
  bool any = false;
  for (int o = 0; o < kPartOptionCount; ++o)
    any = any || ColumnPartOptionOn(r, static_cast<ColumnPartOption>(o));
  // The cleared values show at once.
  if (any) FillColPartsGrid(page, 0);
  else SetGapEdits(page);
  RepaintParts(page);
  // The ring's picture shows its second row while the row is on.
  InvalidateRect(GetDlgItem(page, IDC_COLPARTS_TYPE_PICTURE), nullptr, TRUE);
}

INT_PTR CALLBACK DlgColParts(HWND page, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_INITDIALOG) {
    const auto* sheetPage = reinterpret_cast<const PROPSHEETPAGEA*>(lparam);
    // The property sheet passes its page structure as lparam, and the structure's own lParam
    // carries the binding.
    SetWindowLongPtrA(page, DWLP_USER, sheetPage ? sheetPage->lParam : 0);
    if (BindingOf(page)) InitPartsPage(page);
    return TRUE;
  }
  // Windows sends some messages, such as WM_SETFONT, before WM_INITDIALOG. There is no record to
  // work on yet, so they are left to the default handling.
  const ColumnPartsBinding* b = BindingOf(page);
  if (!b) return FALSE;
  switch (message) {
    case WM_DRAWITEM: {
      const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lparam);
      if (wparam == IDC_COLPARTS_TYPE_PICTURE) {
        DrawTypePicture(page, item);
        return TRUE;
      }
      // The picture's distance from the first id is the part's index in the record.
      if (wparam >= IDC_COLPARTS_PART1 && wparam < IDC_COLPARTS_PART1 + kColumnMaxParts) {
        DrawPart(page, item, static_cast<int>(wparam) - IDC_COLPARTS_PART1);
        return TRUE;
      }
      break;
    }
    case SSN_DATACHANGE:
      PostMessageA(page, WM_READ_TYPED_CELL, 0, 0);
      return TRUE;
    case WM_READ_TYPED_CELL:
      // The lengths and spacings are checked here but the gaps are not, so leaving a cell cannot
      // raise a message about a gap field.
      if (IsWindowEnabled(GetAncestor(page, GA_ROOT))) ReadPartsGrid(page, true, true);
      RepaintParts(page);
      return TRUE;
    case SSN_COMBOSELCHANGE:
      // Choosing from a list takes the lists alone into the record, without a range message for a
      // length or spacing the user has not finished typing.
      ReadColPartsGrid(page, 0);
      RepaintParts(page);
      return TRUE;
    case SSN_FITROWHEIGHTS:
      FitGridRowHeights(Grid(page));
      return TRUE;
    case WM_COMMAND:
      if (HandleCommand(page, LOWORD(wparam), HIWORD(wparam))) return TRUE;
      break;
    case WM_NOTIFY:
      if (reinterpret_cast<const NMHDR*>(lparam)->code == PSN_SETACTIVE) {
        ActivatePartsPage(page);
        ActivePage = b->index;
        // A result of 0 tells the property sheet to accept the activation; another value would
        // keep the page from being shown.
        SetWindowLongPtrA(page, DWLP_MSGRESULT, 0);
        return TRUE;
      }
      break;
  }
  // Whatever was not dealt with above goes to the handling shared by the sheet's pages, which gets
  // this page's functions for reading and refilling.
  const SheetPage info = {b->mode, b->index, b->helpContext, ReadFull, ShowAgain};
  INT_PTR result = FALSE;
  if (HandleSheetPageMessage(page, message, wparam, lparam, info, &result)) return result;
  return FALSE;
}

INT_PTR CALLBACK DlgSelPart(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_INITDIALOG: {
      // The caller's int is used both ways: read here as the number of parts to list, overwritten
      // on OK with the selection. It has to live until the dialog ends, which holds for a modal
      // call with a local variable.
      SetWindowLongPtrA(dialog, DWLP_USER, lparam);
      CenterWindow(GetParent(dialog), dialog);
      const int count = lparam ? *reinterpret_cast<int*>(lparam) : 1;
      char text[8];
      for (int n = 1; n <= count; ++n) {
        std::snprintf(text, sizeof text, "%d", n);
        AddListString(dialog, IDC_SELPART_PART, text, 1, 0);
      }
      SendDlgItemMessageA(dialog, IDC_SELPART_PART, CB_SETCURSEL, 0, 0);
      return TRUE;
    }
    case WM_COMMAND:
      if (LOWORD(wparam) == IDOK) {
        // Written only on OK. Cancel and close end with 2 and leave the caller's number alone, so
        // the caller must test for 1 before using it as an index.
        if (int* part = reinterpret_cast<int*>(GetWindowLongPtrA(dialog, DWLP_USER)))
          *part = GetComboSelection(dialog, IDC_SELPART_PART);
        EndDialog(dialog, 1);
        return TRUE;
      }
      if (LOWORD(wparam) == IDCANCEL) {
        EndDialog(dialog, 2);
        return TRUE;
      }
      break;
    case WM_CLOSE:
      EndDialog(dialog, 2);
      return TRUE;
  }
  return FALSE;
}

// Fills a table for display alone, from the record and not from the page's grid. The caller reads
// that grid first, so the areas match what the user sees there.
void FillEColumnSqTable(HWND grid, const ColumnState& r) {
  constexpr int kColumns = 6;
  ShowWindow(grid, SW_HIDE);
  SSSetGrayAreaColor(grid, GetSysColor(COLOR_BTNFACE), SS_COLOR_UNCHANGED);
  SetGridStandardTextTip(grid);
  SSSetBool(grid, SSB_REDRAW, FALSE);
  SSSetOperationMode(grid, SS_OPMODE_READONLY);
  SSSetMaxCols(grid, kColumns);
  SSSetMaxRows(grid, 1 + r.PartCount);
  SSSetFreeze(grid, 3, 1);
  RECT client = {};
  SSGetClientRect(grid, &client);
  int header = 0;
  SSGetColWidthInPixels(grid, 0, &header);
  for (int c = 1; c <= kColumns; ++c) {
    // Each column gets 3/20 of the width beside the row header: a client width of 660 with a
    // header of 60 gives 90 pixels, so all six take 540 of the 600.
    SSSetColWidthInPixels(grid, c, 3 * (client.right - client.left - header) / 20);
    // The first column names the parts (as the results page does); the others are the beam
    // table's areas.
    SetCell(grid, c, 0, GetMsg(c == 1 ? kMsgColumnPartHeading : kMsgFirstPartsGridHeading + c));
    SetCell(grid, c, 1, GetMsg(kMsgFirstPartsGridUnit + c));
    SSShowCol(grid, c, ColumnAreaColumnShown(r.Section.type, c) ? TRUE : FALSE);
  }
  HFONT font = reinterpret_cast<HFONT>(SendMessageA(GetParent(grid), WM_GETFONT, 0, 0));
  if (font) SSSetFontRange(grid, SS_ALLCOLS, SS_ALLROWS, SS_ALLCOLS, SS_ALLROWS, font, FALSE);
  SSSetColorRange(grid, 1, 1, kColumns, 1, GetSysColor(COLOR_BTNFACE), SS_COLOR_UNCHANGED);
  SS_CELLTYPE type;
  SSSetCellTypeRange(grid, 1, 1, kColumns, 1 + r.PartCount, SSSetTypeStaticText(grid, &type, 0));
  char text[16];
  for (int p = 0; p < r.PartCount; ++p) {
    const int row = p + 2;
    std::snprintf(text, sizeof text, "%d", p + 1);
    SetCell(grid, 1, row, text);
    const ColumnPartAreas a = SumColumnPartAreas(r, p);
    // The order fixes the columns: bottom in 2, top in 3, the two sides in 4 and 5, the ties in 6.
    // Columns hidden for the section type are filled all the same, which keeps the numbering
    // independent of the type.
    const double areas[] = {a.bottom, a.top, a.side1, a.side2, a.trans1};
    for (int k = 0; k < 5; ++k) SetCell(grid, 2 + k, row, FormatQuantity(areas[k], QuantityOther));
  }
  SSSetBool(grid, SSB_REDRAW, TRUE);
  ShowWindow(grid, SW_SHOW);
}

INT_PTR CALLBACK DlgEColumnSqTable(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_INITDIALOG:
      CenterWindow(GetParent(dialog), dialog);
      SetWindowTextA(dialog, GetMsg(kAreasTitle));
      if (const auto* record = reinterpret_cast<const ColumnState*>(lparam))
        FillEColumnSqTable(GetDlgItem(dialog, IDC_SQTABLE_GRID), *record);
      // Posted and not called, so the rows are fitted after WM_INITDIALOG has returned and the
      // dialog's message loop is running.
      PostMessageA(dialog, SSN_FITROWHEIGHTS, 0, 0);
      return TRUE;
    case SSN_FITROWHEIGHTS:
      FitGridRowHeights(GetDlgItem(dialog, IDC_SQTABLE_GRID));
      return TRUE;
    case WM_COMMAND:
      // Only the cancel command closes the table. The others, Return's IDOK among them, are taken
      // without effect.
      if (LOWORD(wparam) == IDCANCEL) EndDialog(dialog, 2);
      return TRUE;
    case WM_CLOSE:
      EndDialog(dialog, 2);
      return TRUE;
  }
  return FALSE;
}
