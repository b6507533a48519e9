#include "section/section_preview.h"

#include "frame/controls.h"
#include "frame/messages.h"
#include "output/gdi_canvas.h"
#include "section/section_drawing.h"

namespace {

// The dialog is modal, so one shown at a time.
const SecPreviewParam* shownPreview = nullptr;

void PaintPreview(HWND dialog) {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(dialog, &paint);
  RECT client;
  GetClientRect(dialog, &client);
  const CanvasRect box{client.left, client.top, client.right, client.bottom};
  if (shownPreview && shownPreview->draw) {
    GdiCanvas canvas(dc);
    shownPreview->draw(&canvas, box, shownPreview->data);
  } else if (shownPreview && shownPreview->section) {
    GdiCanvas canvas(dc);
    DrawSection(&canvas, box, shownPreview->section, shownPreview->bars, 1);
  }
  EndPaint(dialog, &paint);
}

}  // namespace

INT_PTR CALLBACK DlgSecPreview(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_INITDIALOG:
      CenterWindow(GetParent(dialog), dialog);
      shownPreview = reinterpret_cast<const SecPreviewParam*>(lparam);
      if (shownPreview && shownPreview->title) SetWindowTextA(dialog, GetMsg(shownPreview->title));
      return TRUE;
    case WM_SIZE:
      InvalidateRect(dialog, nullptr, TRUE);
      return TRUE;
    case WM_PAINT:
      PaintPreview(dialog);
      return TRUE;
    case WM_COMMAND:
      if (LOWORD(wparam) == IDCANCEL) {
        EndDialog(dialog, IDCANCEL);
        return TRUE;
      }
      break;
    case WM_SYSCOMMAND:
      if ((wparam & 0xFFF0) == SC_CLOSE) {
        EndDialog(dialog, IDCANCEL);
        return TRUE;
      }
      break;
  }
  return FALSE;
}
