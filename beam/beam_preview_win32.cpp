// The beam preview "PreviewBeam": the record's elevation and zone sections, a binding of the
// one preview procedure.
#include "beam/beam_preview.h"

#include "beam/beam_elevation.h"
#include "beam/beam_state.h"
#include "output/preview_dialog.h"

namespace {

void DrawZoneSections(Canvas* canvas, const CanvasRect& box, const ReportContext& context,
                      const void* data) {
  if (data) DrawBeamParts(canvas, box, context, *static_cast<const BeamState*>(data));
}

void DrawSelectedAreas(Canvas* canvas, const CanvasRect& box, const ReportContext& context,
                       const void* data) {
  if (data) DrawABeamElevation(canvas, box, context, *static_cast<const BeamState*>(data));
}

}  // namespace

INT_PTR CALLBACK DlgPreviewBeam(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
  static PreviewBinding kept;  // the dialog is modal: one shown at a time
  return PreviewMessage(dialog, message, wparam, lparam, PreviewBinding{DrawZoneSections, nullptr},
                        &kept);
}

INT_PTR CALLBACK DlgABeamPreview(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
  static PreviewBinding kept;
  PreviewBinding binding{DrawSelectedAreas, nullptr};
  binding.maximised = true;
  return PreviewMessage(dialog, message, wparam, lparam, binding, &kept);
}
