// Speed of the two section modes as their pages run them: the run over the load table of
// 100 cases and the planar interaction curve, of the concrete section and of the reinforced
// one, by SNiP 2.03.01-84*.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>

#include "cmake/benchmark_check.h"
#include "resistance/asec_res_calc.h"
#include "resistance/asec_res_curve.h"
#include "resistance/asec_res_input.h"
#include "resistance/bet_sec_res_calc.h"
#include "resistance/bet_sec_res_curve.h"
#include "resistance/resistance_test_support.h"

namespace {

// The configuration of the code SNiP 2.03.01-84* and the messages of the build. Under Wine
// the program folder is the copy of the shipped one, whose configuration names that code.
void UseSnip() {
#ifdef _WIN32
  UseRcStringsAsMessages(PELMO_BINARY_DIR);
#else
  UseResistanceTestFolder();
#endif
}

// A rectangle 30 x 50 cm of B25 with 2 bars of 20 mm of A-III at each face (12.57 cm2).
void UseReinforcedRectangle() {
  UseSnip();
  std::memset(&ASecRes, 0, sizeof ASecRes);
  SetASecResDefaults(&ASecRes);
  MendASecResAtLaunch(&ASecRes);
  ASecRes.Planar = 1;
  ASecRes.ElementLength = 1.0;
  ASecRes.Section = {kSectionRect, 30, 50, 0, 0, 0, 0, 4, 4};
  ASecRes.ConcreteClass = 8;
  ASecRes.BarClass = 7;
  ASecRes.Bars.dBottom = ASecRes.Bars.dTop = 20;
  ASecRes.Bars.nBottom = ASecRes.Bars.nTop = 2;
  DeriveASecResAreas(&ASecRes);
}

double LargestCompression() {
  double largest = 0;
  for (std::size_t j = 0; j < InteractionCurve.CurvePointCount; ++j)
    largest = std::max(largest, -InteractionCurve.CurvePoints[j].x);
  return largest;
}

double LargestTension() {
  double largest = 0;
  for (std::size_t j = 0; j < InteractionCurve.CurvePointCount; ++j)
    largest = std::max(largest, InteractionCurve.CurvePoints[j].x);
  return largest;
}

// 100 cases on a plain rectangle 40 x 60 of B15, the last N = -2 MN with e0 = 0.7 cm below
// ea = 2 cm: N / (Rb b (h - 2 ea)) = 2000 kN / (7.65 MPa x 40 x 56 cm2) = 1.167.
void ConcreteSectionHundredCases(benchmark::State& bench) {
  UseSnip();
  BetSecRes = PlainRectangle(40, 60);
  SetHundredLoadCases(&SecResLoads);
  if (!BenchmarkSucceeded(bench, CalcBetSecResAll().message == 0, "the run stopped") ||
      !BenchmarkInRange(bench, "the largest factor", SecResResult.OverallLargest, 1.15, 1.19))
    return;
  for (auto _ : bench)
    if (!BenchmarkSucceeded(bench, CalcBetSecResAll().message == 0, "the run stopped")) break;
}
BENCHMARK(ConcreteSectionHundredCases)->Unit(benchmark::kMillisecond);

// The N-My curve of that rectangle, 1 m long: the greatest compression at ea = h/30 = 2 cm,
// Rb b (h - 2 ea) = 0.9 x 8.5 MPa x 40 x 56 cm2 = 1714 kN.
void ConcreteSectionCurve(benchmark::State& bench) {
  UseSnip();
  BetSecRes = PlainRectangle(40, 60);
  AllocateInteractionCurve(kMinCurvePoints);
  CurveTraceStats stats{};
  if (BenchmarkSucceeded(bench, BuildBetSecResCurve(nullptr, nullptr, &stats) == kCurveTraced,
                         "the trace stopped") &&
      BenchmarkInRange(bench, "the greatest compression, N", LargestCompression(), 1.70e6, 1.73e6))
    for (auto _ : bench)
      if (!BenchmarkSucceeded(bench, BuildBetSecResCurve(nullptr, nullptr, &stats) == kCurveTraced,
                              "the trace stopped"))
        break;
  FreeInteractionCurve();
}
BENCHMARK(ConcreteSectionCurve)->Unit(benchmark::kMillisecond);

// 100 cases of central tension on the reinforced rectangle, the last 450 kN against
// Rs As = 365 MPa x 12.57 cm2 = 458.7 kN: 0.981.
void ReinforcedSectionHundredCases(benchmark::State& bench) {
  UseReinforcedRectangle();
  SetSecResLoadDefaults(&SecResLoads);
  for (int i = 0; i < kSecResCaseCount; ++i) SecResLoads.Cases[i].N = 4.5e3 * (i + 1);
  if (!BenchmarkSucceeded(bench, CalcASecResAll(false).message == 0, "the run stopped") ||
      !BenchmarkInRange(bench, "the factor of the last case", SecResResult.CaseFactors[99][0], 0.97, 0.99))
    return;
  for (auto _ : bench)
    if (!BenchmarkSucceeded(bench, CalcASecResAll(false).message == 0, "the run stopped")) break;
}
BENCHMARK(ReinforcedSectionHundredCases)->Unit(benchmark::kMillisecond);

// The N-My curve of the reinforced rectangle: central tension, all four bars at Rs,
// 365 MPa x 12.57 cm2 = 458.7 kN.
void ReinforcedSectionCurve(benchmark::State& bench) {
  UseReinforcedRectangle();
  AllocateInteractionCurve(kMinCurvePoints);
  CurveTraceStats stats{};
  if (BenchmarkSucceeded(bench, BuildASecResCurve(false, nullptr, nullptr, &stats) == kCurveTraced,
                         "the trace stopped") &&
      BenchmarkInRange(bench, "the greatest tension, N", LargestTension(), 0.455e6, 0.460e6))
    for (auto _ : bench)
      if (!BenchmarkSucceeded(bench, BuildASecResCurve(false, nullptr, nullptr, &stats) == kCurveTraced,
                              "the trace stopped"))
        break;
  FreeInteractionCurve();
}
BENCHMARK(ReinforcedSectionCurve)->Unit(benchmark::kMillisecond);

}  // namespace
