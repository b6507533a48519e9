#include "fuzz/fuzz_sheet_pass.h"

#include "detailing/sheet_render.h"

bool PrepareFuzzSheetPass(int paper, bool cage, SheetPass* pass) {
  SheetView view = {{paper, paper == kSheetPaperA3}, cage, 0};
  SheetTarget target = {};
  target.kind = CanvasKind::kDrawingFile;
  target.acadHeight = 2.5;
  if (PrepareSheetPass(view, target, FontSpec{}, pass) != kSheetPassReady) return false;
  pass->target = CanvasKind::kPrinter;
  return true;
}
