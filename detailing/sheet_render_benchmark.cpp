// Speed of an empty detailing sheet's render (frame, captions, title block and side strip):
// every paint and every scroll step runs it again, so it must stay well under a millisecond.
#include <benchmark/benchmark.h>

#include "detailing/sheet_render.h"
#include "frame/rc_strings.h"
#include "output/recording_canvas.h"

namespace {

void BM_EmptyA3SheetOnTheScreen(benchmark::State& state) {
  UseRcStringsAsMessages(PELMO_BINARY_DIR);
  SheetView view = {{kSheetPaperA3, true}, false, 0};
  SheetTarget target = {};
  target.kind = CanvasKind::kScreen;
  target.screen = {{0, 0, 1271, 940}, 26, 17, 17, 1280, 1024, 96, 96, 0, 0};
  FontSpec font = {};
  for (auto _ : state) {
    SheetPass pass;
    PrepareSheetPass(view, target, font, &pass);
    RecordingCanvas canvas(CanvasKind::kScreen);
    RenderSheet(&canvas, pass, Shtamp3, Shtamp4);
    benchmark::DoNotOptimize(canvas.Calls().size());
  }
}
BENCHMARK(BM_EmptyA3SheetOnTheScreen);

}  // namespace
