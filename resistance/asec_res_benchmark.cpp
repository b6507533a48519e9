// Speed of the reinforced section's curve traces with the library: the planar N-My trace of
// a rectangle with typed areas, the spatial My-Mz trace of its bars in grids, and the five
// spatial diagrams with stirrups and a fixed compression.
#include <benchmark/benchmark.h>

#include <cstring>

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

void PlanarTraceOfReinforcedRectangle(benchmark::State& state) {
  UseRectangle(1);
  CurveTraceStats stats{};
  for (auto _ : state) BuildASecResCurve(false, nullptr, nullptr, &stats);
  state.counters["probes"] = static_cast<double>(stats.probes);
  FreeInteractionCurve();
}
BENCHMARK(PlanarTraceOfReinforcedRectangle)->Unit(benchmark::kMillisecond);

void SpatialTraceOfReinforcedRectangle(benchmark::State& state) {
  UseRectangle(0);
  ASecRes.DiagramChoice = 2;  // My-Mz
  CurveTraceStats stats{};
  for (auto _ : state) BuildASecResCurve(true, nullptr, nullptr, &stats);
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
  for (auto _ : state) BuildASecResCurve(true, nullptr, nullptr, &stats);
  state.counters["probes"] = static_cast<double>(stats.probes);
  FreeInteractionCurve();
}
BENCHMARK(SpatialTraceWithStirrupsAndFixedN)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

}  // namespace
