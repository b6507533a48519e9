// The limit-moment dialog of the zone pages.
#include "beam/beam_limit_moments_win32.h"

#include <cstdio>

#include "beam/beam_limit_moments.h"
#include "beam/beam_messages.h"
#include "beam/beam_scheme.h"
#include "frame/app.h"
#include "frame/config.h"
#include "frame/controls.h"
#include "frame/message_box.h"
#include "frame/messages.h"
#include "output/preview_dialog.h"

namespace {

constexpr int kCaptionMessage = 49100;
constexpr int kLibraryErrorMessage = 8050;

// The limit moments of the last search over the record they were found for; every paint
// computes the beam's forces afresh from the record.
void DrawLimits(Canvas* canvas, const CanvasRect& box, const ReportContext& context, const void*) {
  if (LimitMomentsBeam)
    DrawLimitMomentDiagram(canvas, box, context, *LimitMomentsBeam, BeamLimitMoments,
                           BeamForceTable, &BeamEnvelopes);
  else
    ClearBeamPicture(canvas, box);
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

INT_PTR CALLBACK DlgPreviewBeamLimits(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
  static PreviewBinding kept;  // the dialog is modal: one shown at a time
  PreviewBinding binding{DrawLimits, nullptr};
  binding.title = kCaptionMessage;
  // Its close box says the dialog was closed (2); OK and Cancel end it with 0.
  if (message == WM_CLOSE) kept.endResult = 2;
  return PreviewMessage(dialog, message, wparam, lparam, binding, &kept);
}
