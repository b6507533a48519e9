// Speed of the detailing sheet's render: every paint and every scroll step runs it again,
// the detailing computation included, so the empty sheet must stay well under a millisecond,
// the computation under 20 microseconds and a whole A3 sheet under 2 milliseconds.
#include <benchmark/benchmark.h>

#include "cmake/benchmark_check.h"
#include "detailing/detailing_fixtures.h"
#include "detailing/sheet_render.h"
#include "frame/rc_strings.h"
#include "output/recording_canvas.h"

namespace {

SheetTarget A3Screen() {
  SheetTarget target = {};
  target.kind = CanvasKind::kScreen;
  target.screen = {{0, 0, 1271, 940}, 26, 17, 17, 1280, 1024, 96, 96, 0, 0};
  return target;
}

// The calls of one render of the sheet, with the detailing of `content` or none.
double RenderCalls(const DetailSheetContent* content) {
  SheetView view = {{kSheetPaperA3, true}, false, 0};
  SheetPass pass;
  PrepareSheetPass(view, A3Screen(), FontSpec{}, &pass);
  RecordingCanvas canvas(CanvasKind::kScreen);
  if (content) RenderSheet(&canvas, pass, Shtamp3, Shtamp4, content);
  else RenderSheet(&canvas, pass, Shtamp3, Shtamp4);
  return static_cast<double>(canvas.Calls().size());
}

void BM_EmptyA3SheetOnTheScreen(benchmark::State& state) {
  UseRcStringsAsMessages(PELMO_BINARY_DIR);
  SheetView view = {{kSheetPaperA3, true}, false, 0};
  SheetTarget target = A3Screen();
  FontSpec font = {};
  // The frame and the title block with their texts.
  if (!BenchmarkInRange(state, "the empty sheet's drawing calls", RenderCalls(nullptr), 20, 1e5)) return;
  for (auto _ : state) {
    SheetPass pass;
    PrepareSheetPass(view, target, font, &pass);
    RecordingCanvas canvas(CanvasKind::kScreen);
    RenderSheet(&canvas, pass, Shtamp3, Shtamp4);
    benchmark::DoNotOptimize(canvas.Calls().size());
  }
}
BENCHMARK(BM_EmptyA3SheetOnTheScreen);

// The four columns of the sheet's pictures: 0 welded rectangle, 1 tied 5 + 1, 2 tied 4 + 3,
// 3 tied circle.
DetailingFixture Fixture(int index) {
  switch (index) {
    case 0: return WeldedRectangleFixture();
    case 1: return TiedFiveFaceFixture();
    case 2: return TiedFourThreeFixture();
    default: return TiedCircleFixture();
  }
}

void BM_ComputeDetailing(benchmark::State& state) {
  UseRcStringsAsMessages(PELMO_BINARY_DIR);
  DetailingFixture f = Fixture(static_cast<int>(state.range(0)));
  // Every longitudinal bar runs the column's height and a lap of some 20 to 80 diameters of
  // bars of 20 and 25 mm.
  const ColumnDetailing first = ComputeDetailing(f.column, f.option);
  if (!BenchmarkSucceeded(state, first.detail.valid != 0, "the detailing failed") ||
      !BenchmarkInRange(state, "the bar's length beyond the height, mm",
                        first.detail.barLength - 1000.0 * f.column.Height, 300, 2000))
    return;
  for (auto _ : state) {
    ColumnDetailing result = ComputeDetailing(f.column, f.option);
    if (!BenchmarkSucceeded(state, result.detail.valid != 0, "the detailing failed")) break;
  }
}
BENCHMARK(BM_ComputeDetailing)->DenseRange(0, 3)->ArgName("fixture");

void BM_DetailedA3SheetOnTheScreen(benchmark::State& state) {
  UseRcStringsAsMessages(PELMO_BINARY_DIR);
  DetailingFixture f = Fixture(static_cast<int>(state.range(0)));
  SheetView view = {{kSheetPaperA3, true}, false, 0};
  SheetTarget target = A3Screen();
  FontSpec font = {};
  DetailSheetContent content = {&f.column, f.option, 1, 0.0, nullptr};
  // The column's drawings, schedule and tables come on top of the empty sheet.
  if (!BenchmarkInRange(state, "the drawing calls beyond the empty sheet's",
                        RenderCalls(&content) - RenderCalls(nullptr), 100, 1e6))
    return;
  for (auto _ : state) {
    SheetPass pass;
    PrepareSheetPass(view, target, font, &pass);
    RecordingCanvas canvas(CanvasKind::kScreen);
    RenderSheet(&canvas, pass, Shtamp3, Shtamp4, &content);
    benchmark::DoNotOptimize(canvas.Calls().size());
  }
}
BENCHMARK(BM_DetailedA3SheetOnTheScreen)->DenseRange(0, 3)->ArgName("fixture");

}  // namespace
