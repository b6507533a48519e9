// Speed of the column calculations: the forces and combinations of ten load cases, the
// check of 241 stations (planar and spatial) and the design of five spatial segments, a light
// column's and the sheet's.
#include <benchmark/benchmark.h>

#include <cstring>

#include "column/acolumn_calc.h"
#include "column/column_forces.h"
#include "column/column_test_column.h"
#include "column/ecolumn_calc.h"
#include "cmake/benchmark_check.h"
#include "frame/rc_strings.h"

namespace {

void BM_ColumnForcesTenCases(benchmark::State& run) {
  static ColumnState s;
  std::memset(&s, 0, sizeof s);
  s.Height = 4.2;
  s.Section.type = kSectionRect;
  s.Section.b = 40;
  s.Section.h = 60;
  s.Concrete.density = 2500;
  s.LoadCount = kColumnMaxLoads;
  for (int c = 0; c < kColumnMaxLoads; ++c) {
    ColumnLoad& load = s.Loads[c];
    load.Kind = c % 5;
    load.SelfWeight = c == 0;
    load.N = -1e5 * (c + 1);
    load.My2 = (c % 2 ? -1 : 1) * 2e4 * (c + 1);
    load.Qz2 = 3e3 * (c - 4);
    load.qz = 500.0 * c;
    load.Mz2 = 1e4 * (5 - c);
    load.Qy2 = 2e3;
    load.Mkr = 100.0 * c;
    load.LongShare = 0.1 * c;
  }
  // Case 9 has N = -1 MN and no weight of its own: its compression at the far end is
  // still 1 MN.
  if (!BenchmarkSucceeded(run, CalcColumnForces(s, s.Height, s.LoadCount, s.Loads, ColumnStationForces,
                                                &ColumnEnvelopes) == kColumnForcesDone,
                          "the forces stopped") ||
      !BenchmarkInRange(run, "the compression of case 9 at the far end, N",
                        -ColumnStationForces[kColumnSteps][kColumnN][9], 0.999e6, 1.001e6))
    return;
  for (auto _ : run) {
    const ColumnForcesStatus status =
        CalcColumnForces(s, s.Height, s.LoadCount, s.Loads, ColumnStationForces, &ColumnEnvelopes);
    if (!BenchmarkSucceeded(run, status == kColumnForcesDone, "the forces stopped")) break;
  }
}
BENCHMARK(BM_ColumnForcesTenCases)->Unit(benchmark::kMicrosecond);

void PrepareColumn(ColumnState* s, int planar, int parts) {
  UseRcStringsAsMessages(PELMO_BINARY_DIR);
  MakeTestColumn(s);
  s->Planar = planar;
  s->Concrete.concreteClass = 8;
  s->Concrete.crackCheck = 0;
  s->Steel.longClass = s->Steel.transClass = 7;
  s->PartCount = parts;
  for (int k = 0; k < parts; ++k) s->PartLengths[k] = s->Height / parts;
  s->Loads[0].Mz1 = 20e3;
  s->Loads[0].Mz2 = 40e3;
  DeriveColumnLoadShears(&s->Loads[0], s->Height, planar == 0);
}

void BM_ColumnCheck(benchmark::State& run) {
  static ColumnState s;
  PrepareColumn(&s, static_cast<int>(run.range(0)), 1);
  // The test column is checked to the end, its bars carrying the loads at a factor of
  // order 1 (neither idle nor far beyond their strength).
  const ColumnCalcResult first =
      CheckEColumn(&s, ArmCallSettings{0, 10.0}, nullptr, ColumnStationForces, &ColumnEnvelopes);
  if (!BenchmarkSucceeded(run, first.status == kColumnCalcDone, "the check stopped") ||
      !BenchmarkInRange(run, "the largest factor", s.ColumnPartFactors.Worst[0], 0.1, 5))
    return;
  for (auto _ : run) {
    const ColumnCalcResult r =
        CheckEColumn(&s, ArmCallSettings{0, 10.0}, nullptr, ColumnStationForces, &ColumnEnvelopes);
    if (!BenchmarkSucceeded(run, r.status == kColumnCalcDone, "the check stopped")) break;
  }
}
BENCHMARK(BM_ColumnCheck)->Arg(1)->Arg(0)->ArgName("planar")->Unit(benchmark::kMillisecond);

// Designs the five-segment column `s` as Calculate does, first checking that every segment
// gets bars that hold: its governing strength factor at most 1.
void TimeFiveSegmentDesign(benchmark::State& run, ColumnState* s, ArmCallSettings settings) {
  const ColumnCalcResult first = CalcAColumn(s, settings, nullptr, ColumnStationForces, &ColumnEnvelopes);
  if (!BenchmarkSucceeded(run, first.status == kColumnCalcDone, "the design stopped")) return;
  for (int k = 0; k < 5; ++k)
    if (!BenchmarkSucceeded(run, s->SegmentResults[k].status == 0, "a segment found no bars") ||
        !BenchmarkInRange(run, "a segment's strength factor", s->SegmentResults[k].row1[8], 0.05,
                          1 + 1e-6))
      return;
  for (auto _ : run) {
    const ColumnCalcResult r = CalcAColumn(s, settings, nullptr, ColumnStationForces, &ColumnEnvelopes);
    if (!BenchmarkSucceeded(run, r.status == kColumnCalcDone, "the design stopped")) break;
  }
}

void BM_ColumnDesignFiveSpatialSegments(benchmark::State& run) {
  static ColumnState s;
  PrepareColumn(&s, 0, 5);
  TimeFiveSegmentDesign(run, &s, ArmCallSettings{0, 10.0});
}
BENCHMARK(BM_ColumnDesignFiveSpatialSegments)->Unit(benchmark::kMillisecond);

// The column the sheet opens in the Wine speed figures (40 x 60 cm, 4 m, N 900 kN, bent in
// both planes, five segments), designed by the SNiP rules as the program's default setting
// has it.
void BM_ColumnDesignSheetCase(benchmark::State& run) {
  UseRcStringsAsMessages(PELMO_BINARY_DIR);
  static ColumnState s;
  MakeFiveSegmentColumn(&s);
  TimeFiveSegmentDesign(run, &s, ArmCallSettings{1, 10.0});
}
BENCHMARK(BM_ColumnDesignSheetCase)->Unit(benchmark::kMillisecond);

}  // namespace
