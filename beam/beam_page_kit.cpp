// What the beam modes' input pages share on the platform side.
#include "beam/beam_page_kit.h"

#include <cstdio>
#include <string>

#include "beam/beam_general_rules.h"
#include "frame/app.h"
#include "frame/controls.h"
#include "frame/messages.h"
#include "frame/number_format.h"
#include "output/factor_indicator.h"
#include "output/rtf_message_box.h"

namespace {
// Links a dialog page to the record it edits through a binding pointer kept in the window's
// DWLP_USER slot, and offers pages small helpers that address controls by item id. TakeBeamBinding
// has to run before BeamBindingOf and BeamRecordOf, since both dereference that slot's pointer.
// The combo fillers empty their list before filling it, so a page can call them again when its
// data changes.
constexpr int kMsgOutsideRange = 306;
}  // namespace

void TakeBeamBinding(HWND page, LPARAM lparam) {
  // A property sheet page gets its PROPSHEETPAGE as the lparam of WM_INITDIALOG, and the binding
  // travels in that structure's own lParam.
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
    // Entries of parts are part numbers: 0 and kBeamPartCount - 1 are the cantilevers, and a part
    // between them is its own span number.
    if (p == 0 || p == kBeamPartCount - 1)
      std::snprintf(text, sizeof text, "%s", GetMsg(p == 0 ? 1000 : 1001));
    else
      FormatMsg(text, sizeof text, 1002, p);
    AddListString(page, id, text, 1, 0);
  }
  SendDlgItemMessageA(page, id, CB_SETCURSEL, 0, 0);
}

void ShowBeamRangeMessage(HWND page, int id, ValueRange range, double factor, int quantity) {
  // Dividing by the factor turns stored limits into shown ones: with a factor of 100, a limit of
  // 600 reads 6.
  std::string low = FormatQuantity(range.low / factor, quantity);
  std::string high = FormatQuantity(range.high / factor, quantity);
  char text[512], caption[128];
  FormatMsg(text, sizeof text, kMsgOutsideRange, low.c_str(), high.c_str());
  std::snprintf(caption, sizeof caption, "%s", GetMsg(151));
  ShowRtfText(page, text, caption, id);
}

void DrawBeamPagePicture(const DRAWITEMSTRUCT* item, int bitmap) {
  if (!ResourceModule) return;
  HBITMAP picture = LoadBitmapA(ResourceModule, MAKEINTRESOURCEA(bitmap));
  if (!picture) return;
  BITMAP info;
  GetObjectA(picture, sizeof info, &info);
  SetWindowPos(item->hwndItem, nullptr, 0, 0, info.bmWidth, info.bmHeight,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  RECT r = {0, 0, info.bmWidth, info.bmHeight};
  DrawBitmap(item->hDC, &r, picture);
  // LoadBitmapA makes a new object on each draw, so leaving it undeleted would leak one per
  // repaint.
  DeleteObject(picture);
}

void DressBeamInputPage() {
  if (CalcButton) EnableWindow(CalcButton, TRUE);
  if (ReportButton) EnableWindow(ReportButton, FALSE);
  HideFactorIndicator();
}
