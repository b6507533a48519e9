// Speed of the curve traces and of the load-table run of the concrete section: the engine
// over an ellipse (about 4,000 probes of 3,601 rays), the planar N-My trace of a plain
// rectangle with the library, its four spatial planes, a run over 100 load cases and the read-out under the mouse.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "resistance/bet_sec_res_curve.h"
#include "resistance/bet_sec_res_readout.h"
#include "resistance/resistance_test_support.h"

namespace {

double EllipseProbe(void*, double x, double y, bool) {
  const double dx = x / 2e6, dy = y / 1.5e5;
  return std::sqrt(dx * dx + dy * dy);
}

void PlanarTraceOfTheEngine(benchmark::State& state) {
  std::vector<CurvePoint> points(static_cast<std::size_t>(state.range(0)));
  const CurveTraceSetup setup{EllipseProbe, nullptr, nullptr, nullptr, kConcreteMarchSteps};
  CurveTraceStats stats{};
  for (auto _ : state) {
    TraceCurvePoints(setup, points.data(), points.size(), &stats);
    benchmark::DoNotOptimize(points.data());
  }
  state.counters["probes"] = static_cast<double>(stats.probes);
}
BENCHMARK(PlanarTraceOfTheEngine)->Arg(301)->Arg(3600)->Unit(benchmark::kMillisecond);

void PlanarTraceOfARectangle(benchmark::State& state) {
  UseResistanceTestFolder();
  BetSecRes = PlainRectangle(40, 60);
  AllocateInteractionCurve(static_cast<std::size_t>(state.range(0)));
  CurveTraceStats stats{};
  for (auto _ : state) BuildBetSecResCurve(nullptr, nullptr, &stats);
  state.counters["probes"] = static_cast<double>(stats.probes);
  FreeInteractionCurve();
}
BENCHMARK(PlanarTraceOfARectangle)->Arg(301)->Unit(benchmark::kMillisecond);

// The four spatial planes of the same rectangle, each with the other components fixed, as
// the Resistance page traces them one by one.
void SpatialTraceOfARectangle(benchmark::State& state) {
  UseResistanceTestFolder();
  BetSecRes = PlainRectangle(40, 60);
  BetSecRes.Planar = 0;
  BetSecRes.Plane = static_cast<int32_t>(state.range(0));
  BetSecRes.FixedN = -300e3;
  BetSecRes.FixedMz = 5e3;
  BetSecRes.FixedQy = 2e3;
  AllocateInteractionCurve(kMinCurvePoints);
  CurveTraceStats stats{};
  for (auto _ : state) BuildBetSecResCurve(nullptr, nullptr, &stats);
  state.counters["probes"] = static_cast<double>(stats.probes);
  FreeInteractionCurve();
}
BENCHMARK(SpatialTraceOfARectangle)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

// The most a planar concrete trace can probe: every ray marched to its last step and then
// its bracket halved to the jump of the factor there, each probe one library check. The factor is
// made up from the ray's length; the library checks, of loads that differ as the probes
// do, are made for their cost alone.
struct WorstCase {
  BetSecResCall call;
  static double Probe(void* context, double x, double y, bool withFixed) {
    const WorstCase& w = *static_cast<WorstCase*>(context);
    benchmark::DoNotOptimize(CheckBetSecResLoad(w.call, -600e3 - x, 60e3 + y, 0, 0, 0, 0));
    if (!withFixed) return std::fabs(std::hypot(x, y) - 1.0) < 1e-12 ? 1.0 : 0.5;
    return std::hypot(x, y) / 100 < 3.99 ? 0.5 : 2.0;  // the axis extents are 1
  }
};

void WorstPlanarTraceOfARectangle(benchmark::State& state) {
  UseResistanceTestFolder();
  BetSecRes = PlainRectangle(40, 60);
  RefreshBetSecResSettings();
  WorstCase worst;
  PrepareBetSecResCall(BetSecRes, &worst.call);
  std::vector<CurvePoint> points(301);
  const CurveTraceSetup setup{WorstCase::Probe, &worst, nullptr, nullptr, kConcreteMarchSteps};
  CurveTraceStats stats{};
  for (auto _ : state) TraceCurvePoints(setup, points.data(), points.size(), &stats);
  state.counters["probes"] = static_cast<double>(stats.probes);
}
BENCHMARK(WorstPlanarTraceOfARectangle)->Unit(benchmark::kMillisecond);

void HundredLoadCases(benchmark::State& state) {
  UseResistanceTestFolder();
  BetSecRes = PlainRectangle(40, 60);
  SetSecResLoadDefaults(&SecResLoads);
  for (int i = 0; i < kSecResCaseCount; ++i) {
    SecResLoads.Cases[i].N = -2e4 * (i + 1);
    SecResLoads.Cases[i].My = 1e3 * (i % 17);
    SecResLoads.Cases[i].Qz = 5e2 * (i % 5);
  }
  for (auto _ : state) CalcBetSecResAll();
}
BENCHMARK(HundredLoadCases)->Unit(benchmark::kMillisecond);

// One mouse move over the result window: the check of the pair under it.
void ReadoutUnderTheMouse(benchmark::State& state) {
  UseResistanceTestFolder();
  BetSecRes = PlainRectangle(40, 60);
  ForgetBetSecResReadoutCall();
  double largest = 0;
  int checkId = 0;
  double n = -1e5;
  for (auto _ : state) {
    n -= 1;  // a new pair each time, as the mouse moves
    benchmark::DoNotOptimize(CheckBetSecResPair(n, 2e4, &largest, &checkId));
  }
}
BENCHMARK(ReadoutUnderTheMouse)->Unit(benchmark::kMicrosecond);

}  // namespace
