// Speed of the reinforced section's curve traces with the library: the planar N-My trace of
// a rectangle with typed areas, the spatial My-Mz trace of its bars in grids, and the five
// spatial diagrams with stirrups and a fixed compression.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "cmake/benchmark_check.h"
#include "resistance/asec_res_curve.h"
#include "resistance/asec_res_input.h"
#include "resistance/resistance_test_support.h"

namespace {

// A rectangle 30 x 50 cm of B25 with 2 bars of 20 mm of A400 at each face.
void UseRectangle(int planar) {
  UseResistanceTestFolder();
  std::memset(&ASecRes, 0, sizeof ASecRes);
  SetASecResDefaults(&ASecRes);
  MendASecResAtLaunch(&ASecRes);
  ASecRes.Planar = planar;
  ASecRes.ElementLength = 1.0;
  ASecRes.Section = {kSectionRect, 30, 50, 0, 0, 0, 0, 4, 4};
  ASecRes.ConcreteClass = 8;
  ASecRes.BarClass = 7;
  ASecRes.Bars.dBottom = ASecRes.Bars.dTop = 20;
  ASecRes.Bars.nBottom = ASecRes.Bars.nTop = 2;
  DeriveASecResAreas(&ASecRes);
  AllocateInteractionCurve(kMinCurvePoints);
}

// The trace ends; the extreme coordinates of its curve.
struct CurveReach {
  double tension, compression, moment;  // largest x, largest -x, largest |y|
};
bool Traced(benchmark::State& state, bool detailed, CurveTraceStats* stats, CurveReach* reach) {
  if (!BenchmarkSucceeded(state, BuildASecResCurve(detailed, nullptr, nullptr, stats) == kCurveTraced,
                          "the trace stopped"))
    return false;
  *reach = {0, 0, 0};
  for (std::size_t j = 0; j < InteractionCurve.CurvePointCount; ++j) {
    const CurvePoint& p = InteractionCurve.CurvePoints[j];
    reach->tension = std::max(reach->tension, p.x);
    reach->compression = std::max(reach->compression, -p.x);
    reach->moment = std::max(reach->moment, std::fabs(p.y));
  }
  return true;
}

void PlanarTraceOfReinforcedRectangle(benchmark::State& state) {
  UseRectangle(1);
  CurveTraceStats stats{};
  CurveReach reach;
  // Central tension: all four bars at Rs, 365 MPa (A400 by SNiP, the record's code) x
  // 12.57 cm2 = 458.7 kN.
  if (Traced(state, false, &stats, &reach) &&
      BenchmarkInRange(state, "the greatest tension, N", reach.tension, 0.455e6, 0.460e6))
    for (auto _ : state)
      if (!Traced(state, false, &stats, &reach)) break;
  state.counters["probes"] = static_cast<double>(stats.probes);
  FreeInteractionCurve();
}
BENCHMARK(PlanarTraceOfReinforcedRectangle)->Unit(benchmark::kMillisecond);

void SpatialTraceOfReinforcedRectangle(benchmark::State& state) {
  UseRectangle(0);
  ASecRes.DiagramChoice = 2;  // My-Mz
  CurveTraceStats stats{};
  CurveReach reach;
  // Bending in the plane of the height: x below 2a', Mu = Rs As (h0 - a') =
  // 365 MPa x 6.28 cm2 x 42 cm = 96.3 kN*m; about the width less.
  if (Traced(state, true, &stats, &reach) &&
      BenchmarkInRange(state, "the largest moment, N*m", std::max(reach.moment, reach.tension),
                       80e3, 110e3))
    for (auto _ : state)
      if (!Traced(state, true, &stats, &reach)) break;
  state.counters["probes"] = static_cast<double>(stats.probes);
  FreeInteractionCurve();
}
BENCHMARK(SpatialTraceOfReinforcedRectangle)->Unit(benchmark::kMillisecond);

// The same with stirrups of 8 mm at 15 cm in both directions and N fixed at 300 kN of
// compression: the spacing check holds the factor at 0.9 whatever the load.
void SpatialTraceWithStirrupsAndFixedN(benchmark::State& state) {
  UseRectangle(0);
  ASecRes.DiagramChoice = static_cast<int32_t>(state.range(0));
  ASecRes.FixedN = -300e3;
  ASecRes.Bars.useTransverse = 1;
  ASecRes.Bars.dTrans1 = ASecRes.Bars.dTrans2 = 8;
  ASecRes.Bars.sTrans1 = ASecRes.Bars.sTrans2 = 15;
  ASecRes.Bars.legsTrans1 = ASecRes.Bars.legsTrans2 = 2;
  DeriveASecResAreas(&ASecRes);
  CurveTraceStats stats{};
  CurveReach reach;
  // Each diagram reaches out: some probes and a curve that is not a point.
  if (Traced(state, true, &stats, &reach) &&
      BenchmarkInRange(state, "the curve's reach", std::max({reach.tension, reach.compression, reach.moment}),
                       1e3, 1e8))
    for (auto _ : state)
      if (!Traced(state, true, &stats, &reach)) break;
  state.counters["probes"] = static_cast<double>(stats.probes);
  FreeInteractionCurve();
}
BENCHMARK(SpatialTraceWithStirrupsAndFixedN)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

}  // namespace
