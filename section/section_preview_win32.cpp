/*
 * Connects the shared preview dialog to the section drawing by giving it a paint routine and a
 * caption.
 */
#include "section/section_preview.h"

#include "output/preview_dialog.h"
#include "section/section_drawing.h"

namespace {

void DrawPreviewedSection(Canvas* canvas, const CanvasRect& box, const ReportContext& context,
                          const void* data) {
  const SecPreviewParam* param = static_cast<const SecPreviewParam*>(data);
  if (param && param->section) DrawSection(canvas, box, context, param->section, param->bars, 1);
}

}  // namespace

INT_PTR CALLBACK DlgSecPreview(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
  static PreviewBinding kept;  // the dialog is modal: one shown at a time
  PreviewBinding binding{DrawPreviewedSection, nullptr};
  binding.endResult = IDCANCEL;
  // Only WM_INITDIALOG carries the parameter in lparam; in other messages that value means
  // something else and must not be cast. The binding is rebuilt for each message, while `kept`
  // lasts between them.
  if (message == WM_INITDIALOG && lparam)
    binding.title = reinterpret_cast<const SecPreviewParam*>(lparam)->title;
  return PreviewMessage(dialog, message, wparam, lparam, binding, &kept);
}
