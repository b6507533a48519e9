// The pieces that the pages of the local modes share.
#include "local/local_pages_win32.h"

#include <cstdio>

#include "frame/app.h"
#include "frame/bad_value_box.h"
#include "frame/controls.h"
#include "frame/message_box.h"
#include "frame/messages.h"
#include "frame/sheet_kit.h"
#include "local/local_messages.h"
#include "local/local_slots.h"
#include "output/chart.h"
#include "output/gdi_canvas.h"
#include "output/rtf_message_box.h"
#include "output/rtf_picture.h"
#include "section/bar_list_win32.h"

void ShowLocalPagePicture(HWND page, int control, int bitmap, HBITMAP* kept) {
  if (!ResourceModule) return;
  HBITMAP picture = LoadBitmapA(ResourceModule, MAKEINTRESOURCEA(bitmap));
  if (!picture) return;
  SetStaticPicture(page, control, picture);
  if (*kept) DeleteObject(*kept);
  *kept = picture;
}

void FreeLocalPagePictures(HBITMAP* pictures, int count) {
  for (int i = 0; i < count; ++i) {
    if (pictures[i]) DeleteObject(pictures[i]);
    pictures[i] = nullptr;
  }
}

void WriteLocalReportBitmap(void*, int id) {
  if (ResourceModule) WriteRtfBitmap(LoadBitmapA(ResourceModule, MAKEINTRESOURCEA(id)));
}

void WriteLocalReportDrawing(int width, int height, int goalWidth, int goalHeight,
                             const ReportContext& context,
                             void (*draw)(Canvas* canvas, const CanvasRect& box,
                                          const ReportContext& context)) {
  HDC reference = nullptr;
  HDC dc = BeginRtfPicture(width, height, &reference);
  if (!dc) return;
  {
    GdiCanvas canvas(dc);
    draw(&canvas, CanvasRect{0, 0, width, height}, context);
  }
  EndRtfPicture(dc, reference, width, height, goalWidth, goalHeight, 0, 0);
}

void ShowLocalBarDiameter(HWND page, int combo, int steelClass, double* diameter,
                          BarListVariant variant, int name) {
  FieldProblem problem;
  bool offListed = *diameter != 0 &&
                   FindLocalDiameterProblem(*diameter, variant, combo, name, &problem);
  if (offListed) *diameter = 0;  // never converted to an integer: the list's first is taken
  ShowBarDiameter(page, combo, steelClass, diameter, variant);
  if (!offListed) return;
  char text[1024], caption[100];
  FormatFieldProblem(problem, text, sizeof text);
  std::snprintf(caption, sizeof caption, "%s", GetMsg(kMsgWarningTitle));
  AppMessageBox(page, text, caption, MB_OK | MB_ICONEXCLAMATION);
}

void DrawLocalPictureItem(const DRAWITEMSTRUCT* item, int bitmap) {
  if (static_cast<int>(item->itemID) < 0) return;
  HDC dc = item->hDC;
  SetBkMode(dc, TRANSPARENT);
  RECT r = item->rcItem;
  HBITMAP picture = ResourceModule ? LoadBitmapA(ResourceModule, MAKEINTRESOURCEA(bitmap)) : nullptr;
  if (picture) {
    RECT target = {r.left, r.top, r.right - r.left, r.bottom - r.top};
    DrawBitmap(dc, &target, picture);
    DeleteObject(picture);
  }
  HGDIOBJ brush = SelectObject(dc, GetStockObject(HOLLOW_BRUSH));
  HGDIOBJ pen = SelectObject(dc, GetStockObject((item->itemState & ODS_SELECTED) ? BLACK_PEN
                                                                                 : WHITE_PEN));
  Rectangle(dc, r.left, r.top + 1, r.right, r.bottom - 1);
  SelectObject(dc, pen);
  SelectObject(dc, brush);
}

void KeepLocalPageBinding(HWND page, LPARAM initParam) {
  const auto* sheetPage = reinterpret_cast<const PROPSHEETPAGEA*>(initParam);
  SetWindowLongPtrA(page, DWLP_USER, sheetPage ? sheetPage->lParam : 0);
}

const void* LocalPageBindingOf(HWND page) {
  return reinterpret_cast<const void*>(GetWindowLongPtrA(page, DWLP_USER));
}

bool HandleLocalModeButton(HWND page, int id, int (*read)(HWND page),
                           const LocalModeButtons& buttons) {
  switch (id) {
    case CalcButtonId:
    case ReportButtonId:
      if (read(page) == 0) buttons.calculate(page, id == ReportButtonId);
      *buttons.calcOnActivate = 0;
      return true;
    case ChartButtonId:
      ShowChart(buttons.slots, kLocalCheckSlotCount, kMsgLocalCheckNames);
      return true;
  }
  return false;
}

void PostLocalCalcOnActivate(HWND page, LPARAM notify, const LocalModeButtons& buttons) {
  const NMHDR* note = reinterpret_cast<const NMHDR*>(notify);
  if (note->code != PSN_SETACTIVE || !*buttons.calcOnActivate) return;
  PostMessageA(page, WM_COMMAND, MAKEWPARAM(CalcButtonId, BN_CLICKED), 0);
  *buttons.calcOnActivate = 0;
}
