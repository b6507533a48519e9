// The limit-moment dialog of the zone pages.
#include "beam/beam_limit_moments_win32.h"

#include <cstdio>

#include "beam/beam_limit_moments.h"
#include "beam/beam_messages.h"
#include "frame/app.h"
#include "frame/config.h"
#include "frame/controls.h"
#include "frame/message_box.h"
#include "frame/messages.h"
#include "output/gdi_canvas.h"
#include "output/report_context.h"

namespace {

constexpr int kCaptionMessage = 49100;
constexpr int kLibraryErrorMessage = 8050;

void PaintDiagram(HWND dialog) {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(dialog, &paint);
  RECT client;
  GetClientRect(dialog, &client);
  PatBlt(dc, 0, 0, client.right, client.bottom, WHITENESS);
  if (LimitMomentsBeam) {
    GdiCanvas canvas(dc);
    // Every paint computes the beam's forces afresh from the record.
    DrawLimitMomentDiagram(&canvas, CanvasRect{0, 0, client.right, client.bottom},
                           CurrentReportContext(false), *LimitMomentsBeam, BeamLimitMoments,
                           BeamForceTable, &BeamEnvelopes);
  }
  EndPaint(dialog, &paint);
}

}  // namespace

void ShowLimitMoments(HWND owner, BeamState* record, int (*validate)(HWND owner), int interactive) {
  if (interactive && validate && validate(owner) != 0) return;
  HCURSOR old = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
  LimitMomentsBeam = record;
  const ArmCallSettings settings{GetCodeFlag(), GetMaxPercent()};
  const int stopped = ComputeBeamLimitMoments(record, settings, &BeamLimitMoments);
  SetCursor(old ? old : LoadCursorA(nullptr, IDC_ARROW));
  if (stopped) {
    if (interactive) {
      char caption[256];
      std::snprintf(caption, sizeof caption, "%s", GetMsg(kMsgProgramTitle));
      AppMessageBox(owner, GetMsg(kLibraryErrorMessage), caption, MB_OK | MB_ICONSTOP);
    }
    return;
  }
  if (interactive)
    DialogBoxParamA(ResourceModule, "PreviewBeam", GetActiveWindow() ? GetActiveWindow() : owner,
                    DlgPreviewBeamLimits, 0);
}

INT_PTR CALLBACK DlgPreviewBeamLimits(HWND dialog, UINT message, WPARAM wparam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG:
      SetWindowTextA(dialog, GetMsg(kCaptionMessage));
      CenterWindow(GetParent(dialog), dialog);
      return TRUE;
    case WM_SIZE:
      InvalidateRect(dialog, nullptr, TRUE);
      return TRUE;
    case WM_PAINT:
      PaintDiagram(dialog);
      return TRUE;
    case WM_COMMAND:
      if (LOWORD(wparam) == IDOK || LOWORD(wparam) == IDCANCEL) {
        EndDialog(dialog, 0);
        return TRUE;
      }
      break;
    case WM_SYSCOMMAND:
      if ((wparam & 0xFFF0) == SC_CLOSE) {
        EndDialog(dialog, 2);
        return TRUE;
      }
      break;
  }
  return FALSE;
}
