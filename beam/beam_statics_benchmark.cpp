// Speed of the beam statics with their four combination modes. Measure in a build without
// the sanitizers (-DPELMO_SANITIZE=OFF); the deflection mode runs the unit-load case once
// per point of the beam, up to 1680 times per calculation.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "beam/beam_statics.h"
#include "cmake/benchmark_check.h"

namespace {

// Five spans, both cantilevers, ten cases of mixed kinds with ten loads each.
void MakeBeam(BeamGeometry& geometry, BeamLoads& loads) {
  geometry = {};
  loads = {};
  geometry.lastSpan = 4;
  geometry.leftCantilever = geometry.rightCantilever = 1;
  const double lengths[] = {1.5, 6.0, 5.0, 7.0, 5.5, 6.5, 2.0};
  for (int p = 0; p < 7; ++p) geometry.partLength[p] = lengths[p];
  loads.caseCount = 10;
  for (int c = 0; c < 10; ++c) {
    BeamLoadCase& lc = loads.cases[c];
    lc.caseKind = c % 5;
    lc.longTermShare = 0.5;
    lc.selfWeight = c == 0;
    for (int j = 0; j < 10; ++j) {
      const int code = j % 7 - 1;
      const int part = code == -1 ? 0 : code == 0 ? 6 : code;
      lc.load[lc.loadCount++] = {j % 4, code, 1000.0 * (c + 1) * (j % 2 ? -1 : 1),
                                 lengths[part] * 0.3, lengths[part] * 0.2};
    }
  }
}

void BM_FiveSpansTenCases(benchmark::State& state) {
  BeamGeometry geometry;
  BeamLoads loads;
  MakeBeam(geometry, loads);
  for (auto _ : state) {
    BeamStaticsResult result =
        ComputeBeamForces(geometry, loads, 3000.0, BeamForceTable, &BeamEnvelopes);
    if (!BenchmarkSucceeded(state, result.status == kBeamStaticsDone, "the statics stopped")) break;
    benchmark::DoNotOptimize(result);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_FiveSpansTenCases)->Unit(benchmark::kMicrosecond);

// The deflection mode's unit load: one case, one force.
void BM_FiveSpansUnitLoad(benchmark::State& state) {
  BeamGeometry geometry;
  BeamLoads loads;
  MakeBeam(geometry, loads);
  loads.caseCount = 1;
  loads.cases[0].selfWeight = 0;
  loads.cases[0].loadCount = 1;
  loads.cases[0].load[0] = {kConcentratedForce, 3, 1.0, 2.0, 0.0};
  // 1 N at a = 2 m of the 7 m span: the moment under it lies between that of the span
  // clamped at both ends, 2 a^2 b^2 / L^3 = 0.583 N*m, and that of the simple span,
  // a b / L = 1.429 N*m.
  const BeamStaticsResult first = ComputeBeamForces(geometry, loads, 0.0, BeamForceTable, &BeamEnvelopes);
  if (!BenchmarkSucceeded(state, first.status == kBeamStaticsDone, "the statics stopped")) return;
  double largest = 0;
  for (int point = 0; point <= kBeamPointsPerPart; ++point)
    largest = std::max(largest, BeamForceTable[kBeamPointsPerPart * 3 + point][0]);
  if (!BenchmarkInRange(state, "the span's largest moment, N*m", largest, 0.583, 1.429)) return;
  for (auto _ : state) {
    BeamStaticsResult result =
        ComputeBeamForces(geometry, loads, 0.0, BeamForceTable, &BeamEnvelopes);
    if (!BenchmarkSucceeded(state, result.status == kBeamStaticsDone, "the statics stopped")) break;
    benchmark::DoNotOptimize(result);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_FiveSpansUnitLoad)->Unit(benchmark::kMicrosecond);

}  // namespace
