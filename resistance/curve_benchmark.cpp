// Speed of the curve traces and of the load-table run of the concrete section: the engine
// over an ellipse (about 4,000 probes of 3,601 rays), the planar N-My trace of a plain
// rectangle with the library, its four spatial planes, a run over 100 load cases and the read-out under the mouse.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "cmake/benchmark_check.h"
#include "resistance/bet_sec_res_curve.h"
#include "resistance/bet_sec_res_readout.h"
#include "resistance/resistance_test_support.h"

namespace {

// The trace ended and drew the curve: false (the benchmark stopped) otherwise.
bool Traced(benchmark::State& state, CurveTraceOutcome outcome) {
  return BenchmarkSucceeded(state, outcome == kCurveTraced, "the trace stopped");
}

// The greatest compression (-x) of the traced curve.
double LargestCompression() {
  double largest = 0;
  for (std::size_t j = 0; j < InteractionCurve.CurvePointCount; ++j)
    largest = std::max(largest, -InteractionCurve.CurvePoints[j].x);
  return largest;
}

double EllipseProbe(void*, double x, double y, bool) {
  const double dx = x / 2e6, dy = y / 1.5e5;
  return std::sqrt(dx * dx + dy * dy);
}

void PlanarTraceOfTheEngine(benchmark::State& state) {
  std::vector<CurvePoint> points(static_cast<std::size_t>(state.range(0)));
  const CurveTraceSetup setup{EllipseProbe, nullptr, nullptr, nullptr, kConcreteMarchSteps};
  CurveTraceStats stats{};
  // Every point lies on the ellipse, within the bisection's tolerance of the factor.
  if (!Traced(state, TraceCurvePoints(setup, points.data(), points.size(), &stats))) return;
  double off = 0;
  for (const CurvePoint& p : points) off = std::max(off, std::fabs(EllipseProbe(nullptr, p.x, p.y, true) - 1));
  if (!BenchmarkInRange(state, "a point's distance from the ellipse", off, 0, 0.001)) return;
  for (auto _ : state) {
    if (!Traced(state, TraceCurvePoints(setup, points.data(), points.size(), &stats))) break;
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
  // 40 x 60 of B15, 1 m long: the greatest compression at the accidental eccentricity
  // ea = h/30 = 2 cm, N = Rb b (h - 2 ea) = 0.9 x 8.5 MPa x 40 x 56 cm2 = 1714 kN.
  if (Traced(state, BuildBetSecResCurve(nullptr, nullptr, &stats)) &&
      BenchmarkInRange(state, "the greatest compression, N", LargestCompression(), 1.70e6, 1.73e6))
    for (auto _ : state)
      if (!Traced(state, BuildBetSecResCurve(nullptr, nullptr, &stats))) break;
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
  // Each plane is traced, ray by ray: some hundreds of probes at least.
  if (Traced(state, BuildBetSecResCurve(nullptr, nullptr, &stats)) &&
      BenchmarkInRange(state, "the probes", static_cast<double>(stats.probes), 100, 1e6))
    for (auto _ : state)
      if (!Traced(state, BuildBetSecResCurve(nullptr, nullptr, &stats))) break;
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
  // The probes' loads are real checks: N = 600 kN at e0 = 10 cm of 40 x 60, B15, gives
  // N / (Rb b (h - 2 e0)) = 600 / (7.65 MPa x 40 x 40 cm2) = 0.490.
  if (!BenchmarkInRange(state, "the factor of the probes' load",
                        CheckBetSecResLoad(worst.call, -600e3, 60e3, 0, 0, 0, 0), 0.485, 0.495))
    return;
  std::vector<CurvePoint> points(301);
  const CurveTraceSetup setup{WorstCase::Probe, &worst, nullptr, nullptr, kConcreteMarchSteps};
  CurveTraceStats stats{};
  for (auto _ : state)
    if (!Traced(state, TraceCurvePoints(setup, points.data(), points.size(), &stats))) break;
  state.counters["probes"] = static_cast<double>(stats.probes);
}
BENCHMARK(WorstPlanarTraceOfARectangle)->Unit(benchmark::kMillisecond);

void HundredLoadCases(benchmark::State& state) {
  UseResistanceTestFolder();
  BetSecRes = PlainRectangle(40, 60);
  SetHundredLoadCases(&SecResLoads);
  // The largest: case 100, N = -2 MN with e0 = 0.7 cm below ea = 2 cm:
  // N / (Rb b (h - 2 ea)) = 2000 / (7.65 MPa x 40 x 56 cm2) = 1.167.
  const FieldProblem first = CalcBetSecResAll();
  if (!BenchmarkSucceeded(state, first.message == 0, "the run stopped") ||
      !BenchmarkInRange(state, "the largest factor", SecResResult.OverallLargest, 1.15, 1.19))
    return;
  for (auto _ : state)
    if (!BenchmarkSucceeded(state, CalcBetSecResAll().message == 0, "the run stopped")) break;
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
  // N = 100 kN at e0 = 20 cm: 100 / (7.65 MPa x 40 x 20 cm2) = 0.163.
  if (!BenchmarkSucceeded(state, CheckBetSecResPair(n, 2e4, &largest, &checkId), "the check failed") ||
      !BenchmarkInRange(state, "the factor under the mouse", largest, 0.160, 0.167))
    return;
  for (auto _ : state) {
    n -= 1;  // a new pair each time, as the mouse moves
    if (!BenchmarkSucceeded(state, CheckBetSecResPair(n, 2e4, &largest, &checkId), "the check failed"))
      break;
  }
}
BENCHMARK(ReadoutUnderTheMouse)->Unit(benchmark::kMicrosecond);

}  // namespace
