// Speed of the column calculations: the forces and combinations of ten load cases.
#include <benchmark/benchmark.h>

#include <cstring>

#include "column/column_forces.h"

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
  for (auto _ : run) {
    CalcColumnForces(s, s.Height, s.LoadCount, s.Loads, ColumnStationForces, &ColumnEnvelopes);
    benchmark::DoNotOptimize(ColumnEnvelopes.values[0][0][0][0]);
  }
}
BENCHMARK(BM_ColumnForcesTenCases)->Unit(benchmark::kMicrosecond);

}  // namespace
