// The reinforcement results page and its dialogs, for the beam and the column modes alike.
#include "beam/beam_results_page.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "beam/beam_concrete_rules.h"  // OfferedDiameterEntries, kBarDiameterMessage
#include "beam/beam_results_ids.h"
#include "frame/help.h"
#include "frame/app.h"
#include "frame/bad_value_box.h"
#include "frame/config.h"
#include "frame/controls.h"
#include "frame/grid_tools.h"
#include "frame/messages.h"
#include "frame/number_format.h"
#include "frame/units.h"
#include "grid/spread.h"
#include "output/gdi_canvas.h"
#include "output/report_helpers.h"
#include "section/member_ranges.h"

namespace {

enum : int { kMsgCaseFactorHeading = 69, kMsgHandOverToChecking = 5850 };

// Private message that DlgResultsTable posts to itself to fit the row heights once its
// initialisation is over.
constexpr UINT WM_FIT_TABLE_ROWS = WM_USER + 272;
constexpr int kMsgUserSpacingName = 1643;  // the user's spacing field named in its range box
constexpr double kDefaultSpacing = 10.0;  // cm, what the record holds while the switch is off

// The spacing is stored in cm and shown as the section sizes are.
double ShownSpacing(double cm) { return cm * 0.01 / UnitFactor(UnitSettings.section.factor); }
// The inverse of ShownSpacing: the factor leads to metres and 100 to centimetres. With a unit
// factor of 0.001, 150 shown is stored as 150 * 0.001 * 100 = 15 cm.
double StoredSpacing(double shown) { return shown * UnitFactor(UnitSettings.section.factor) * 100; }

// Writing into an edit field raises EN_CHANGE, on which HandleCommand enables the apply button.
// Callers that want the button off must therefore disable it after this call.
void ShowSpacing(HWND page, double cm) {
  SetItemQuantity(page, IDC_BEAMRES_VALUE, ShownSpacing(cm), QuantitySection);
}

void EnableItem(HWND page, int id, bool on) { EnableWindow(GetDlgItem(page, id), on ? TRUE : FALSE); }

// Filled with its drawing off and drawn once: each entry drawn anew costs a round trip
// under Wine, and a recalculation fills the list while the page is shown.
void FillQuantityList(HWND page, const BeamResBinding& b) {
  HWND combo = GetDlgItem(page, IDC_BEAMRES_QUANTITY);
  SendMessageA(combo, WM_SETREDRAW, FALSE, 0);
  SendMessageA(combo, CB_RESETCONTENT, 0, 0);
  for (const QuantityEntry& e : b.quantities()) {
    // The item data is set at the index the combo box returns, not at a running count, so it stays
    // with its text even if the list is sorted. A negative index means the entry was not added.
    const LRESULT at = SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(GetMsg(e.message)));
    if (at >= 0) SendMessageA(combo, CB_SETITEMDATA, at, e.data);
  }
  // Each refill selects the first entry, so an earlier choice is lost after a recalculation.
  SendMessageA(combo, CB_SETCURSEL, 0, 0);
  SendMessageA(combo, WM_SETREDRAW, TRUE, 0);
  // Turning redraw on again does not repaint by itself, hence the explicit invalidation.
  InvalidateRect(combo, nullptr, TRUE);
}

// Only marks the box as dirty. The owner-drawn control then sends WM_DRAWITEM, and DrawDiagrams
// reads the selection at that moment.
void RedrawDiagram(HWND page) { InvalidateRect(GetDlgItem(page, IDC_BEAMRES_DIAGRAM), nullptr, TRUE); }

// The selected entry: a pair side by side with their titles, or one quantity over the box.
void DrawDiagrams(HWND page, const DRAWITEMSTRUCT& item, const BeamResBinding& b) {
  HWND combo = GetDlgItem(page, IDC_BEAMRES_QUANTITY);
  LRESULT entry = SendMessageA(combo, CB_GETCURSEL, 0, 0);
  if (entry < 0) entry = 0;
  const RECT& r = item.rcItem;
  FillRect(item.hDC, &r, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  // With no quantities the box stays white, as the background is already filled.
  if (SendMessageA(combo, CB_GETCOUNT, 0, 0) <= 0) return;
  const int data = static_cast<int>(SendMessageA(combo, CB_GETITEMDATA, entry, 0));
  if (data == kQuantityFacesPair || data == kQuantitySidesPair) {
    // The pair's first quantity also indexes its title: the sides pair draws quantities 2 and 3
    // under AS3 and AS4.
    const int first = data == kQuantityFacesPair ? 0 : 2;
    const char* titles[] = {"AS1", "AS2", "AS3", "AS4"};
    // Both halves start as the whole box and then share the middle line as a border, so no strip
    // is left between them when the width or height is odd.
    CanvasRect one{r.left, r.top, r.right, r.bottom}, other = one;
    if (b.pairsSideBySide) {
      one.right = other.left = (r.left + r.right) / 2;
    } else {
      one.bottom = other.top = (r.top + r.bottom) / 2;
    }
    // A canvas each: the second starts from the device's state, not from the first's.
    {
      GdiCanvas canvas(item.hDC);
      b.draw(&canvas, one, first, titles[first]);
    }
    GdiCanvas canvas(item.hDC);
    b.draw(&canvas, other, first + 1, titles[first + 1]);
    return;
  }
  GdiCanvas canvas(item.hDC);
  b.draw(&canvas, CanvasRect{r.left, r.top, r.right, r.bottom}, data, nullptr);
}

// Runs each time the page becomes active and brings the controls in line with the binding, because
// the record may have changed while another page was shown.
void Activate(HWND page, const BeamResBinding& b) {
  ActivePage = b.page->index;
  if (CalcButton) EnableWindow(CalcButton, FALSE);
  if (ReportButton) EnableWindow(ReportButton, TRUE);
  for (int id : {IDC_BEAMRES_NOTE3, IDC_BEAMRES_NOTE1, IDC_BEAMRES_NOTE2})
    ShowWindow(GetDlgItem(page, id), SW_HIDE);
  const bool on = b.userValueOn();
  // Each radio set by itself: CheckRadioButton asks every control of the page for its id.
  SendDlgItemMessageA(page, IDC_BEAMRES_LIBRARY_VALUE, BM_SETCHECK, on ? BST_UNCHECKED : BST_CHECKED, 0);
  SendDlgItemMessageA(page, IDC_BEAMRES_USER_VALUE, BM_SETCHECK, on ? BST_CHECKED : BST_UNCHECKED, 0);
  // While the user's value is off the field shows the default 10 cm and not the value the binding
  // keeps.
  ShowSpacing(page, on ? b.userValue() : kDefaultSpacing);
  EnableItem(page, IDC_BEAMRES_VALUE, on);
  EnableItem(page, IDC_BEAMRES_VALUE_UNIT, on);
  // Must come after ShowSpacing, whose change notice would leave the button enabled.
  EnableItem(page, IDC_BEAMRES_APPLY, false);
  if (DebugMode) {
    HMENU menu = GetMenu(GetSheetWindow());
    EnableMenuItem(menu, CmdOpenState, MF_BYCOMMAND | MF_GRAYED);
    EnableMenuItem(menu, CmdSaveState, MF_BYCOMMAND | MF_GRAYED);
  }
  FillQuantityList(page, b);
  RedrawDiagram(page);
}

// The list is refilled before the redraw because a new result can make quantities appear or
// vanish, and the diagram follows the list's selection.
void Recalculate(HWND page, const BeamResBinding& b) {
  HCURSOR old = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
  b.recalculate(page);
  // SetCursor returns null if there was no cursor before. The arrow then replaces the hourglass.
  SetCursor(old ? old : LoadCursorA(nullptr, IDC_ARROW));
  FillQuantityList(page, b);
  RedrawDiagram(page);
}

// Does nothing if the user's value is already off, so a repeated click on the button does not
// start another calculation.
void LibrarySpacing(HWND page, const BeamResBinding& b) {
  if (IsDlgButtonChecked(page, IDC_BEAMRES_LIBRARY_VALUE) != BST_CHECKED || !b.userValueOn())
    return;
  b.setUserValue(false, kDefaultSpacing);
  ShowSpacing(page, kDefaultSpacing);
  EnableItem(page, IDC_BEAMRES_VALUE, false);
  EnableItem(page, IDC_BEAMRES_VALUE_UNIT, false);
  EnableItem(page, IDC_BEAMRES_APPLY, false);
  Recalculate(page, b);
}

// Only switches the value on and opens the field. No calculation starts here, so the diagram keeps
// showing the previous results until ApplySpacing runs.
void UserSpacing(HWND page, const BeamResBinding& b) {
  if (IsDlgButtonChecked(page, IDC_BEAMRES_USER_VALUE) != BST_CHECKED) return;
  if (!b.userValueOn()) b.setUserValue(true, b.userValue());
  EnableItem(page, IDC_BEAMRES_VALUE, true);
  EnableItem(page, IDC_BEAMRES_VALUE_UNIT, true);
  EnableItem(page, IDC_BEAMRES_APPLY, true);
}

// The typed number is converted to cm before the range check, because kUserSpacingRange is in cm.
// A refused number leaves both the binding and the results as they were.
void ApplySpacing(HWND page, const BeamResBinding& b) {
  double shown = 0;
  // No number, none above 0 or one the library refuses: the field to mend.
  if (!GetItemDouble(page, IDC_BEAMRES_VALUE, &shown) || !IsUserSpacingAccepted(StoredSpacing(shown))) {
    // The range is given in cm together with the number of cm in one shown unit:
    // StoredSpacing(1.0) is 0.1 for a unit factor of 0.001.
    ShowFieldRangeMessage(page, IDC_BEAMRES_VALUE, GetMsg(kMsgUserSpacingName),
                          FieldRange{kUserSpacingRange.low, kUserSpacingRange.high,
                                     StoredSpacing(1.0), QuantitySection,
                                     UnitSettings.section.name});
    return;
  }
  b.setUserValue(true, StoredSpacing(shown));
  // Stays off until the field is edited again, so the same value is not calculated twice in a row.
  EnableItem(page, IDC_BEAMRES_APPLY, false);
  Recalculate(page, b);
}

// Returns false for an id it does not know, which lets HandleBeamResPage pass the command on to
// the handler common to the sheet's pages.
bool HandleCommand(HWND page, int id, int code, const BeamResBinding& b) {
  switch (id) {
    case IDC_BEAMRES_QUANTITY:
      if (code == CBN_SELCHANGE) RedrawDiagram(page);
      return true;
    case IDC_BEAMRES_LIBRARY_VALUE: LibrarySpacing(page, b); return true;
    case IDC_BEAMRES_USER_VALUE: UserSpacing(page, b); return true;
    case IDC_BEAMRES_VALUE:
      if (code == EN_CHANGE) EnableItem(page, IDC_BEAMRES_APPLY, true);
      return true;
    case IDC_BEAMRES_APPLY: ApplySpacing(page, b); return true;
    case IDC_BEAMRES_TABLE:
      // The dialog keeps only the address of the binding. That holds because DialogBoxParamA
      // returns after the dialog has closed, while b is still alive.
      DialogBoxParamA(ResourceModule, "Table", page, DlgResultsTable, reinterpret_cast<LPARAM>(&b));
      return true;
    case IDC_BEAMRES_PREVIEW:
      // The preview, handOver and report callbacks may be left empty by a mode. Their buttons then
      // do nothing.
      if (b.preview) b.preview(page);
      return true;
    case IDC_BEAMRES_TO_CHECK:
    case IDC_BEAMRES_TO_DEFLECTION:
      if (b.handOver) b.handOver(page, id);
      return true;
    case ReportButtonId: {
      HCURSOR old = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
      if (b.report) b.report(page);
      SetCursor(old ? old : LoadCursorA(nullptr, IDC_ARROW));
      return true;
    }
  }
  return false;
}

void CloseOn(HWND dialog, WPARAM wparam, int result) {
  // Windows uses the low four bits of the command itself, so they are masked off before the
  // comparison.
  if ((wparam & 0xFFF0) == SC_CLOSE) EndDialog(dialog, result);
}

}  // namespace

// Handles what is particular to this page and lets the rest fall through to
// HandleSheetPageMessage. A case that ends in break, such as WM_DESTROY, is therefore seen by that
// handler too.
INT_PTR HandleBeamResPage(HWND page, UINT message, WPARAM wparam, LPARAM lparam,
                          const BeamResBinding& b) {
  switch (message) {
    case WM_INITDIALOG:
      AddPageTips(page);
      SetButtonIcon(page, IDC_BEAMRES_PREVIEW, 70);
      SetDlgItemTextA(page, IDC_BEAMRES_TO_CHECK, GetMsg(kMsgHandOverToChecking));
      SetDlgItemTextA(page, IDC_BEAMRES_VALUE_UNIT, UnitSettings.section.name);
      // Disabled as well as hidden, because a hidden button that stays enabled can still be
      // triggered by its keyboard mnemonic.
      if (!b.deflectionButton) {
        EnableItem(page, IDC_BEAMRES_TO_DEFLECTION, false);
        ShowWindow(GetDlgItem(page, IDC_BEAMRES_TO_DEFLECTION), SW_HIDE);
      }
      return TRUE;
    case WM_DESTROY:
      // The preview button does not own its icon, loaded anew for every page: it goes with
      // the page, which every calculation makes again.
      if (HICON icon = reinterpret_cast<HICON>(
              SendDlgItemMessageA(page, IDC_BEAMRES_PREVIEW, BM_GETIMAGE, IMAGE_ICON, 0)))
        DestroyIcon(icon);
      break;
    case WM_CTLCOLORSTATIC:
      if (reinterpret_cast<HWND>(lparam) == GetDlgItem(page, IDC_BEAMRES_NOTE1)) {
        SetBkMode(reinterpret_cast<HDC>(wparam), TRANSPARENT);
        // For the WM_CTLCOLOR messages a dialog procedure returns the brush itself and does not go
        // through DWLP_MSGRESULT.
        return reinterpret_cast<INT_PTR>(BackgroundBrush);
      }
      break;
    case WM_DRAWITEM:
      if (wparam == IDC_BEAMRES_DIAGRAM) {
        DrawDiagrams(page, *reinterpret_cast<const DRAWITEMSTRUCT*>(lparam), b);
        return TRUE;
      }
      break;
    case WM_NOTIFY: {
      const NMHDR* note = reinterpret_cast<const NMHDR*>(lparam);
      if (note->code == PSN_SETACTIVE) {
        Activate(page, b);
        // A dialog procedure's own return value only says that the message was handled. The answer
        // to the sheet goes through DWLP_MSGRESULT, where 0 accepts the activation.
        SetWindowLongPtrA(page, DWLP_MSGRESULT, 0);
        return TRUE;
      }
      if (note->code == PSN_KILLACTIVE) {
        // FALSE allows the page to lose the activation, so leaving it is never refused here.
        SetWindowLongPtrA(page, DWLP_MSGRESULT, FALSE);
        RemoveSheetPage(b.added);
        return TRUE;
      }
      break;
    }
    case WM_COMMAND:
      if (HandleCommand(page, LOWORD(wparam), HIWORD(wparam), b)) return TRUE;
      break;
  }
  INT_PTR result = FALSE;
  if (HandleSheetPageMessage(page, message, wparam, lparam, *b.page, &result)) return result;
  return FALSE;
}

// Fills the grid hidden and with redraw off, so that the many cell writes are not painted one by
// one. Every row of the table must be as wide as its headings, since all columns are read from
// each row.
void FillResultsTable(HWND grid, const ResultsTable& t) {
  ShowWindow(grid, SW_HIDE);
  SSSetBool(grid, SSB_REDRAW, FALSE);
  SSSetGrayAreaColor(grid, GetSysColor(COLOR_BTNFACE), SS_COLOR_UNCHANGED);
  SetGridStandardTextTip(grid);
  SSSetOperationMode(grid, SS_OPMODE_READONLY);
  const int columns = static_cast<int>(t.headings.size());
  // One row more than the table has, for the units in grid row 1.
  const int rows = 1 + static_cast<int>(t.rows.size());
  SSSetMaxCols(grid, columns);
  SSSetMaxRows(grid, rows);
  // Part, zone and row name stay in view when the grid scrolls sideways, and the units row when it
  // scrolls down. A table with fewer than three columns freezes just those it has.
  SSSetFreeze(grid, columns < 3 ? columns : 3, 1);
  RECT client = {};
  SSGetClientRect(grid, &client);
  int header = 0;
  SSGetColWidthInPixels(grid, 0, &header);
  // Column 0 is the grid's row header. Its width is taken off before the rest is shared out.
  const int width = client.right - client.left - header;
  HFONT font = reinterpret_cast<HFONT>(SendMessageA(GetParent(grid), WM_GETFONT, 0, 0));
  if (font) SSSetFontRange(grid, SS_ALLCOLS, SS_ALLROWS, SS_ALLCOLS, SS_ALLROWS, font, FALSE);
  SS_CELLTYPE type;
  SSSetCellTypeRange(grid, 1, 1, columns, rows, SSSetTypeStaticText(grid, &type, SS_TEXT_WORDWRAP));
  for (int c = 0; c < columns; ++c) {
    // Multiplied before dividing to keep the integer precision: 3 twentieths of 790 pixels give
    // 2370 / 20 = 118, while 790 / 20 first would give 39 * 3 = 117.
    SSSetColWidthInPixels(grid, c + 1, t.widths[c] * width / 20);
    SSSetValue(grid, c + 1, SS_HEADER, t.headings[c].c_str());
    SSSetValue(grid, c + 1, 1, t.units[c].c_str());
  }
  SSSetColorRange(grid, 1, 1, columns, 1, GetSysColor(COLOR_BTNFACE), SS_COLOR_UNCHANGED);
  // Grid cells count from 1 and row 1 holds the units, so table row 0 lands in grid row 2.
  for (int r = 0; r < static_cast<int>(t.rows.size()); ++r)
    for (int c = 0; c < columns; ++c) SSSetValue(grid, c + 1, r + 2, t.rows[r][c].c_str());
  SSSetBool(grid, SSB_REDRAW, TRUE);
  ShowWindow(grid, SW_SHOW);
}

INT_PTR CALLBACK DlgResultsTable(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
  // Null until WM_INITDIALOG has stored the pointer. Messages that arrive before that are why
  // later cases test b.
  const auto* b = reinterpret_cast<const BeamResBinding*>(GetWindowLongPtrA(dialog, DWLP_USER));
  switch (message) {
    case WM_INITDIALOG: {
      SetWindowLongPtrA(dialog, DWLP_USER, lparam);
      b = reinterpret_cast<const BeamResBinding*>(lparam);
      const ResultsTable table = b->table();
      FillResultsTable(GetDlgItem(dialog, IDC_TABLE_GRID), table);
      ShowWindow(GetDlgItem(dialog, IDC_TABLE_NOTE), table.footnote ? SW_SHOW : SW_HIDE);
      // Posted and not sent, so the heights are fitted only after WM_INITDIALOG has returned.
      PostMessageA(dialog, WM_FIT_TABLE_ROWS, 0, 0);
      return TRUE;
    }
    case WM_FIT_TABLE_ROWS:
      FitGridRowHeights(GetDlgItem(dialog, IDC_TABLE_GRID));
      return TRUE;
    case WM_COMMAND:
      switch (LOWORD(wparam)) {
        case IDCANCEL: EndDialog(dialog, 0); return TRUE;
        case IDC_TABLE_LEGEND:
          // The legend receives the bitmap's resource id itself as its parameter, not a pointer.
          if (b) DialogBoxParamA(ResourceModule, "Legend", dialog, DlgResultsLegend, b->legendBitmap());
          return TRUE;
        case SheetHelp:
          if (b) OpenHelp(dialog, HELP_CONTEXT, b->helpContext);
          return TRUE;
      }
      break;
    case WM_SYSCOMMAND:
      CloseOn(dialog, wparam, 0);
      break;
  }
  return FALSE;
}

// Keeps the bitmap id in DWLP_USER and loads the bitmap anew for each drawing, so no handle has to
// be released when the dialog closes.
INT_PTR CALLBACK DlgResultsLegend(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_INITDIALOG:
      SetWindowLongPtrA(dialog, DWLP_USER, lparam);
      CenterWindow(GetParent(dialog), dialog);
      return TRUE;
    case WM_DRAWITEM: {
      const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lparam);
      const int id = static_cast<int>(GetWindowLongPtrA(dialog, DWLP_USER));
      HBITMAP bitmap = id > 0 && ResourceModule ? LoadBitmapA(ResourceModule, MAKEINTRESOURCEA(id)) : nullptr;
      if (!bitmap) return TRUE;  // a section without a legend draws nothing
      BITMAP size = {};
      GetObjectA(bitmap, sizeof size, &size);
      // The control takes the size of the bitmap but keeps its position, so legends of different
      // sizes need no dialog of their own.
      SetWindowPos(item->hwndItem, nullptr, 0, 0, size.bmWidth, size.bmHeight,
                   SWP_NOMOVE | SWP_NOZORDER);
      RECT r = {0, 0, size.bmWidth, size.bmHeight};
      DrawBitmap(item->hDC, &r, bitmap);
      // Belongs to the load above. Without it each repaint would leak a bitmap handle.
      DeleteObject(bitmap);
      return TRUE;
    }
    case WM_COMMAND:
      if (LOWORD(wparam) == IDCANCEL) EndDialog(dialog, 1);
      return TRUE;
    case WM_SYSCOMMAND:
      CloseOn(dialog, wparam, 1);
      break;
  }
  return FALSE;
}

namespace {

// Offers the part of each diameter message before the '|' and skips a message that has none. The
// first entry is preselected, so confirming at once takes that diameter.
void FillDiameters(HWND dialog, int id, int steelClass) {
  int offered[kBarDiameterCount];
  const int count = OfferedDiameterEntries(steelClass, offered);
  for (int i = 0; i < count; ++i) {
    std::string text = GetMsg(kBarDiameterMessage + offered[i]);
    const std::size_t bar = text.find('|');
    if (bar == std::string::npos) continue;
    AddListString(dialog, id, text.substr(0, bar).c_str(), 1, 0);
  }
  SendDlgItemMessageA(dialog, id, CB_SETCURSEL, 0, 0);
}

}  // namespace

INT_PTR CALLBACK DlgExpCol(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
  // Points to the local variable of AskBarDiameters, which lives as long as the modal dialog.
  auto* p = reinterpret_cast<ExpColParam*>(GetWindowLongPtrA(dialog, DWLP_USER));
  switch (message) {
    case WM_INITDIALOG:
      SetWindowLongPtrA(dialog, DWLP_USER, lparam);
      p = reinterpret_cast<ExpColParam*>(lparam);
      CenterWindow(GetParent(dialog), dialog);
      FillDiameters(dialog, IDC_EXPCOL_BAR, p->barClass);
      FillDiameters(dialog, IDC_EXPCOL_TRANS, p->transClass);
      return TRUE;
    case WM_COMMAND:
      if (LOWORD(wparam) == IDOK) {
        // An empty list leaves 0, which the hand-over refuses with its own message.
        GetComboDouble(dialog, IDC_EXPCOL_BAR, &p->barDiameter);
        GetComboDouble(dialog, IDC_EXPCOL_TRANS, &p->transDiameter);
      }
      if (LOWORD(wparam) == IDOK || LOWORD(wparam) == IDCANCEL) {
        // 1 means confirmed and 2 cancelled. AskBarDiameters takes over the diameters on 1 only.
        EndDialog(dialog, LOWORD(wparam) == IDOK ? 1 : 2);
        return TRUE;
      }
      break;
  }
  return FALSE;
}

// When ask is false it returns true without writing to bar or trans, so the caller must have set
// them beforehand. They also stay untouched when the dialog is cancelled.
bool AskBarDiameters(HWND page, bool ask, int barClass, int transClass, double* bar,
                     double* trans) {
  if (!ask) return true;
  ExpColParam param{barClass, transClass, 0, 0};
  // Anything but 1 counts as refused, which covers both cancelling and the -1 of a dialog that
  // could not be created.
  if (DialogBoxParamA(ResourceModule, "EXP_COL", page, DlgExpCol, reinterpret_cast<LPARAM>(&param)) != 1)
    return false;
  *bar = param.barDiameter;
  *trans = param.transDiameter;
  return true;
}

namespace {

// Keeps the count within 0..kBeamMaxCases, the size of the local factor array in DlgCombLoad.
int CaseCount(const CombLoadParam& p) {
  return p.count < 0 ? 0 : p.count > kBeamMaxCases ? kBeamMaxCases : p.count;
}

}  // namespace

INT_PTR CALLBACK DlgCombLoad(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
  auto* p = reinterpret_cast<CombLoadParam*>(GetWindowLongPtrA(dialog, DWLP_USER));
  HWND grid = GetDlgItem(dialog, IDC_COMBLOAD_GRID);
  switch (message) {
    case WM_INITDIALOG: {
      SetWindowLongPtrA(dialog, DWLP_USER, lparam);
      p = reinterpret_cast<CombLoadParam*>(lparam);
      CenterWindow(GetParent(dialog), dialog);
      const int count = CaseCount(*p);
      SSSetGrayAreaColor(grid, GetSysColor(COLOR_BTNFACE), SS_COLOR_UNCHANGED);
      SetGridStandardTextTip(grid);
      // The grid borrows the font of the calculation button and keeps its own if there is no such
      // button.
      if (CalcButton) {
        HFONT font = reinterpret_cast<HFONT>(SendMessageA(CalcButton, WM_GETFONT, 0, 0));
        if (font) SSSetFontRange(grid, SS_ALLCOLS, SS_ALLROWS, SS_ALLCOLS, SS_ALLROWS, font, FALSE);
      }
      SSSetMaxCols(grid, 1);
      SSSetMaxRows(grid, count);
      RECT client = {};
      SSGetClientRect(grid, &client);
      int header = 0;
      SSGetColWidthInPixels(grid, 0, &header);
      SSSetColWidthInPixels(grid, 1, client.right - client.left - header);
      SSSetValue(grid, 1, SS_HEADER, GetMsg(kMsgCaseFactorHeading));
      // The proposal is the first load case alone: factor 1.0 for it and 0.0 for the others.
      for (int i = 1; i <= count; ++i) SSSetValue(grid, 1, i, i == 1 ? "1.0" : "0.0");
      return TRUE;
    }
    case WM_COMMAND:
      if (LOWORD(wparam) == IDOK) {
        const int count = CaseCount(*p);
        // Factors are collected here first and copied to the caller's record only when all rows
        // have passed, so a refused row leaves the record unchanged.
        double factors[kBeamMaxCases] = {};
        for (int i = 0; i < count; ++i) {
          char text[64] = "";
          SSGetValue(grid, 1, i + 1, text, sizeof text);
          int error = 0;
          factors[i] = ParseDouble(text, &error);
          // Written as a negated range so that NaN is refused together with values outside the
          // limits.
          if (error || !(factors[i] >= kCaseFactorRange.low && factors[i] <= kCaseFactorRange.high)) {
            // Moves to the refused cell before the message appears. The dialog stays open and the
            // remaining rows are not checked yet.
            SSSetActiveCell(grid, 1, i + 1);
            ShowFieldRangeMessage(dialog, -1, GetMsg(kMsgCaseFactorHeading),
                                  FieldRange{kCaseFactorRange.low, kCaseFactorRange.high, 1.0,
                                             QuantityCoefficient, nullptr});
            return TRUE;
          }
        }
        for (int i = 0; i < count; ++i) p->factor[i] = factors[i];
        EndDialog(dialog, 1);
        return TRUE;
      }
      if (LOWORD(wparam) == IDCANCEL) {
        EndDialog(dialog, 2);
        return TRUE;
      }
      break;
  }
  return FALSE;
}
