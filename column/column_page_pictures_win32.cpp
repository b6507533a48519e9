// Bitmaps in owner-drawn items and the preview dialog of the column pages.
#include "column/column_page_pictures_win32.h"

#include "frame/app.h"
#include "frame/controls.h"

// Paints library bitmaps into owner-drawn items and runs the preview dialog. The item is first
// resized to the bitmap, and without a library or picture it stays untouched.
void DrawItemBitmap(const DRAWITEMSTRUCT& item, int bitmap) {
  if (!ResourceModule) return;
  HBITMAP picture = LoadBitmapA(ResourceModule, MAKEINTRESOURCEA(bitmap));
  if (!picture) return;
  BITMAP info;
  GetObjectA(picture, sizeof info, &info);
  SetWindowPos(item.hwndItem, nullptr, 0, 0, info.bmWidth, info.bmHeight,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  RECT r = {item.rcItem.left, item.rcItem.top, info.bmWidth, info.bmHeight};
  DrawBitmap(item.hDC, &r, picture);
  DeleteObject(picture);
}

void ShowColumnPreview(HWND owner, const PreviewBinding& binding) {
  // Returns only once the dialog has ended, so the address of `binding` stays valid throughout.
  DialogBoxParamA(ResourceModule, "PreviewCol", owner, DlgPreview,
                  reinterpret_cast<LPARAM>(&binding));
}
