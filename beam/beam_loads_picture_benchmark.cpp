// Speed of a repaint of the loads page's picture: the statics of the whole record and the
// scheme with its diagrams, as every paint of the page computes them. The page wants it
// well under 5 ms for five spans, both cantilevers and ten cases of a hundred loads. Measure
// in a build without the sanitizers (-DPELMO_SANITIZE=OFF).
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "beam/beam_loads_picture.h"
#include "cmake/benchmark_check.h"
#include "output/output_test_env.h"
#include "output/recording_canvas.h"
#include "output/report_context.h"

namespace {

void MakeBeam(BeamState* s) {
  std::memset(s, 0, sizeof *s);
  BeamGeometry& g = s->geometry;
  g.lastSpan = 4;
  g.leftCantilever = g.rightCantilever = 1;
  const double lengths[] = {1.5, 6.0, 5.0, 7.0, 5.5, 6.5, 2.0};
  for (int p = 0; p < kBeamPartCount; ++p) g.partLength[p] = lengths[p];
  s->section.b = 30;
  s->section.h = 60;
  s->concrete.density = 2500;
  BeamLoads& loads = s->loads;
  loads.caseCount = kBeamMaxCases;
  for (int c = 0; c < kBeamMaxCases; ++c) {
    BeamLoadCase& lc = loads.cases[c];
    lc.caseKind = c % 5;
    lc.longTermShare = 0.5;
    lc.selfWeight = c == 0;
    for (int j = 0; j < kBeamMaxLoads; ++j) {
      const int code = j % 7 - 1;
      const int part = code == -1 ? 0 : code == 0 ? 6 : code;
      const double at = lengths[part] * (0.1 + 0.008 * j);
      lc.load[lc.loadCount++] = {j % 4, code, 1000.0 * (c + 1) * (j % 2 ? -1 : 1), at,
                                 lengths[part] * 0.05};
    }
  }
}

void BM_LoadsPageRepaint(benchmark::State& state) {
  SetUpOutputTest("");
  static BeamState beam;
  MakeBeam(&beam);
  std::vector<double> moments(kBeamForceRows), shears(kBeamForceRows);
  BeamLoadsTables tables = {BeamForceTable, &BeamEnvelopes, moments.data(), shears.data(), false};
  const BeamLoadsView view = {static_cast<int>(state.range(0)), 3, 1, {1000.0, 1.0, 1000.0}};
  RecordingCanvas canvas;
  // The statics are computed and drawn: the hundred loads of the case with a call or more
  // each, or the envelope's lines.
  DrawBeamLoadsView(&canvas, {0, 0, 700, 200}, CurrentReportContext(false), beam, view, &tables);
  if (!BenchmarkSucceeded(state, tables.computed, "the statics of the picture stopped") ||
      !BenchmarkInRange(state, "the picture's drawing calls", static_cast<double>(canvas.Take().size()),
                        20, 1e6))
    return;
  for (auto _ : state) {
    // The page takes the settings' context on every paint.
    DrawBeamLoadsView(&canvas, {0, 0, 700, 200}, CurrentReportContext(false), beam, view, &tables);
    if (!BenchmarkSucceeded(state, tables.computed, "the statics of the picture stopped")) break;
    canvas.Take();
  }
}
// The shown case with its scheme of a hundred loads, and an envelope.
BENCHMARK(BM_LoadsPageRepaint)->Arg(0)->Arg(5)->Unit(benchmark::kMillisecond);

}  // namespace
