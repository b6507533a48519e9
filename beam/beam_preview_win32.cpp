// The beam preview "PreviewBeam": the record's elevation and zone sections, drawn afresh
// whenever the window is painted or resized.
#include "beam/beam_preview.h"

#include "beam/beam_elevation.h"
#include "beam/beam_state.h"
#include "frame/controls.h"
#include "output/gdi_canvas.h"
#include "output/report_context.h"

namespace {

// The dialog is modal, so one shown at a time.
const BeamState* previewBeamRecord = nullptr;
void (*previewDrawing)(Canvas*, const CanvasRect&, const ReportContext&,
                       const BeamState&) = DrawBeamParts;

void PaintPreview(HWND dialog) {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(dialog, &paint);
  RECT client;
  GetClientRect(dialog, &client);
  if (previewBeamRecord) {
    GdiCanvas canvas(dc);
    previewDrawing(&canvas, CanvasRect{client.left, client.top, client.right, client.bottom},
                   CurrentReportContext(false), *previewBeamRecord);
  }
  EndPaint(dialog, &paint);
}

}  // namespace

INT_PTR CALLBACK DlgPreviewBeam(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_INITDIALOG:
      previewBeamRecord = reinterpret_cast<const BeamState*>(lparam);
      previewDrawing = DrawBeamParts;
      CenterWindow(GetParent(dialog), dialog);
      return TRUE;
    case WM_SIZE:
      InvalidateRect(dialog, nullptr, TRUE);
      return TRUE;
    case WM_PAINT:
      PaintPreview(dialog);
      return TRUE;
    case WM_COMMAND:
      if (LOWORD(wparam) == IDCANCEL) {
        EndDialog(dialog, 0);
        return TRUE;
      }
      break;
    case WM_SYSCOMMAND:
      if ((wparam & 0xFFF0) == SC_CLOSE) {
        EndDialog(dialog, 0);
        return TRUE;
      }
      break;
  }
  return FALSE;
}

INT_PTR CALLBACK DlgABeamPreview(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message != WM_INITDIALOG) return DlgPreviewBeam(dialog, message, wparam, lparam);
  previewBeamRecord = reinterpret_cast<const BeamState*>(lparam);
  previewDrawing = DrawABeamElevation;
  ShowWindow(dialog, SW_MAXIMIZE);
  return TRUE;
}
