// Speed of the section views and the cage sheets: every paint of the sheet draws them again,
// so a view must stay under 0.3 milliseconds and a whole cage sheet, its detailing computed
// afresh, under 1 millisecond, both drawn on the recording canvas.
#include <benchmark/benchmark.h>

#include "cmake/benchmark_check.h"
#include "detailing/cage_sheet.h"
#include "detailing/detailing_fixtures.h"
#include "detailing/section_view_rect.h"
#include "detailing/section_view_round.h"
#include "detailing/sheet_render.h"
#include "frame/rc_strings.h"
#include "output/recording_canvas.h"

namespace {

SheetPass ScreenPass(int paper, bool cage) {
  SheetView view = {{paper, paper == kSheetPaperA3}, cage, 0};
  SheetTarget target = {};
  target.kind = CanvasKind::kScreen;
  target.screen = {{0, 0, 1271, 940}, 26, 17, 17, 1280, 1024, 96, 96, 0, 0};
  SheetPass pass;
  PrepareSheetPass(view, target, FontSpec{}, &pass);
  return pass;
}

// 0 welded rectangle, 1 tied 5 + 1 (a diamond), 2 tied 4 + 3 (two closed ties and a link),
// 3 tied circle.
DetailingFixture Fixture(int index) {
  const DetailingFixture all[] = {WeldedRectangleFixture(), TiedFiveFaceFixture(),
                                  TiedFourThreeFixture(), TiedCircleFixture()};
  return all[index];
}

void BM_SectionView(benchmark::State& state) {
  UseRcStringsAsMessages(PELMO_BINARY_DIR);
  const DetailingFixture f = Fixture(static_cast<int>(state.range(0)));
  const ColumnDetailing d = ComputeDetailing(f.column, f.option);
  const SheetPass pass = ScreenPass(kSheetPaperA3, false);
  auto draw = [&]() {
    RecordingCanvas canvas(CanvasKind::kScreen);
    if (f.column.Section.type == 4)
      DrawRoundSection(&canvas, pass, 600, 100, 300, 2000, 2000, d.detail, f.column, f.option, 1);
    else
      DrawRectSection(&canvas, pass, 600, 100, 300, 2000, 2000, d.detail, f.column, f.option, 1);
    return static_cast<double>(canvas.Calls().size());
  };
  // The outline, every bar (6 to 14 of them) and the ties, each a call or more.
  if (!BenchmarkSucceeded(state, d.detail.valid != 0, "the detailing failed") ||
      !BenchmarkInRange(state, "the view's drawing calls", draw(), 10, 1e5))
    return;
  for (auto _ : state) benchmark::DoNotOptimize(draw());
}
BENCHMARK(BM_SectionView)->DenseRange(0, 3)->ArgName("fixture");

void BM_CageSheet(benchmark::State& state) {
  UseRcStringsAsMessages(PELMO_BINARY_DIR);
  DetailingFixture f = state.range(0) == 0 ? WeldedRectangleFixture() : TiedCircleFixture();
  f.option = kDetailWeldedCages;
  const SheetPass pass = ScreenPass(kSheetPaperA4, true);
  CanvasRect area = pass.frame;
  area.bottom -= PassUnits(pass, 55);
  auto draw = [&]() {
    RecordingCanvas canvas(CanvasKind::kScreen);
    if (f.column.Section.type == 4) DrawRoundCageSheet(&canvas, pass, area, f.column);
    else DrawRectCageSheet(&canvas, pass, area, f.column);
    return static_cast<double>(canvas.Calls().size());
  };
  // The cages with their bars, dimensions and texts.
  if (!BenchmarkInRange(state, "the cage sheet's drawing calls", draw(), 20, 1e6)) return;
  for (auto _ : state) benchmark::DoNotOptimize(draw());
}
BENCHMARK(BM_CageSheet)->DenseRange(0, 1)->ArgName("round");

}  // namespace
