#include "output/preview_dialog.h"

#include "frame/controls.h"
#include "frame/messages.h"
#include "output/gdi_canvas.h"
#include "output/report_context.h"

namespace {

const PreviewBinding* BindingOf(HWND dialog) {
  return reinterpret_cast<const PreviewBinding*>(GetWindowLongPtrA(dialog, DWLP_USER));
}

void PaintPreview(HWND dialog) {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(dialog, &paint);
  RECT client;
  GetClientRect(dialog, &client);
  const PreviewBinding* binding = BindingOf(dialog);
  if (binding && binding->draw) {
    GdiCanvas canvas(dc);
    binding->draw(&canvas, CanvasRect{client.left, client.top, client.right, client.bottom},
                  CurrentReportContext(false), binding->data);
  }
  EndPaint(dialog, &paint);
}

void EndPreview(HWND dialog) {
  const PreviewBinding* binding = BindingOf(dialog);
  EndDialog(dialog, binding ? binding->endResult : 0);
}

}  // namespace

INT_PTR CALLBACK DlgPreview(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_INITDIALOG: {
      SetWindowLongPtrA(dialog, DWLP_USER, lparam);
      const PreviewBinding* binding = BindingOf(dialog);
      if (binding && binding->title != 0) SetWindowTextA(dialog, GetMsg(binding->title));
      if (binding && binding->maximised)
        ShowWindow(dialog, SW_MAXIMIZE);
      else
        CenterWindow(GetParent(dialog), dialog);
      return TRUE;
    }
    case WM_SIZE:
      InvalidateRect(dialog, nullptr, TRUE);
      return TRUE;
    case WM_PAINT:
      PaintPreview(dialog);
      return TRUE;
    case WM_COMMAND:
      if (LOWORD(wparam) == IDCANCEL || LOWORD(wparam) == IDOK) {
        EndPreview(dialog);
        return TRUE;
      }
      break;
    case WM_CLOSE:
      EndPreview(dialog);
      return TRUE;
  }
  return FALSE;
}

INT_PTR PreviewMessage(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam,
                       const PreviewBinding& binding, PreviewBinding* kept) {
  if (message == WM_INITDIALOG) {
    *kept = binding;
    kept->data = reinterpret_cast<const void*>(lparam);
    lparam = reinterpret_cast<LPARAM>(kept);
  }
  return DlgPreview(dialog, message, wparam, lparam);
}
