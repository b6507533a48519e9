// Bitmaps in owner-drawn items and the preview dialog of the column pages.
#include "column/column_page_pictures_win32.h"

#include "frame/app.h"
#include "frame/controls.h"
#include "frame/messages.h"
#include "output/gdi_canvas.h"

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

INT_PTR HandleColumnPreview(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam, int title,
                            ColumnPreviewDraw draw) {
  switch (message) {
    case WM_INITDIALOG:
      SetWindowLongPtrA(dialog, DWLP_USER, lparam);
      CenterWindow(GetParent(dialog), dialog);
      if (title != 0) SetWindowTextA(dialog, GetMsg(title));
      return TRUE;
    case WM_SIZE:
      InvalidateRect(dialog, nullptr, TRUE);
      return TRUE;
    case WM_PAINT: {
      PAINTSTRUCT paint;
      HDC dc = BeginPaint(dialog, &paint);
      RECT client;
      GetClientRect(dialog, &client);
      if (const void* data = reinterpret_cast<const void*>(GetWindowLongPtrA(dialog, DWLP_USER))) {
        GdiCanvas canvas(dc);
        draw(&canvas, CanvasRect{client.left, client.top, client.right, client.bottom}, data);
      }
      EndPaint(dialog, &paint);
      return TRUE;
    }
    case WM_COMMAND:
      if (LOWORD(wparam) == IDCANCEL) EndDialog(dialog, 0);
      return TRUE;
    case WM_CLOSE:
      EndDialog(dialog, 0);
      return TRUE;
  }
  return FALSE;
}
