// Speed of the beam checking calculation on a beam of five spans and two cantilevers with
// five zones in each part (35 zones, 7 x 241 library calls), and of the limit-moment search
// of its zones. Measure in a build without the sanitizers (-DPELMO_SANITIZE=OFF).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

#include "beam/beam_limit_moments.h"
#include "beam/ebeam_calc.h"
#include "beam/ebeam_test_beam.h"
#include "cmake/benchmark_check.h"
#include "frame/rc_strings.h"

namespace {

constexpr ArmCallSettings kSettings{kCodeSp, 10.0};

BeamForceRow forces[kBeamForceRows];
BeamEnvelopeTables envelopes;

std::unique_ptr<BeamState> MakeBeam() {
  std::unique_ptr<BeamState> s = MakeTestEBeam(15e3);
  s->geometry.lastSpan = 4;
  s->geometry.leftCantilever = s->geometry.rightCantilever = 1;
  const double lengths[] = {1.5, 6.0, 5.0, 7.0, 5.5, 6.5, 2.0};
  s->loads.cases[0].loadCount = 0;
  for (int p = 0; p < kBeamPartCount; ++p) {
    s->geometry.partLength[p] = lengths[p];
    BeamLoadCase& lc = s->loads.cases[0];
    lc.load[lc.loadCount++] = BeamLoad{kUniformLoad, PartCodeFromIndex(p), 15e3, 0, 0};
    s->zoneCount[p] = 5;
    for (int z = 0; z < 5; ++z) s->zoneLength[p][z] = lengths[p] / 5;
  }
  return s;
}

// The check succeeds, and the test beam's bars under 15 kN/m on spans of 5 to 7 m are
// neither idle nor failed far beyond their strength: its largest factor is of order 1.
bool Checked(benchmark::State& bench, BeamState* s) {
  const EBeamCalcResult r = CheckEBeam(s, kSettings, nullptr, forces, &envelopes);
  if (!BenchmarkSucceeded(bench, r.status == kEBeamCalcDone, "the calculation stopped")) return false;
  double largest = 0;
  for (int p = 0; p < kBeamPartCount; ++p)
    for (int z = 0; z < s->zoneCount[p]; ++z) largest = std::max<double>(largest, s->checkResults.zoneMaxFactor[p][z]);
  return BenchmarkInRange(bench, "the largest factor", largest, 0.2, 5);
}

void BM_CheckFiveSpansTwoCantileversFiveZones(benchmark::State& bench) {
  UseRcStringsAsMessages(PELMO_BINARY_DIR);
  std::unique_ptr<BeamState> s = MakeBeam();
  if (!Checked(bench, s.get())) return;
  for (auto _ : bench) {
    const EBeamCalcResult r = CheckEBeam(s.get(), kSettings, nullptr, forces, &envelopes);
    if (!BenchmarkSucceeded(bench, r.status == kEBeamCalcDone, "the calculation stopped")) break;
  }
}
BENCHMARK(BM_CheckFiveSpansTwoCantileversFiveZones)->Unit(benchmark::kMillisecond);

void BM_LimitMomentsOf35Zones(benchmark::State& bench) {
  UseRcStringsAsMessages(PELMO_BINARY_DIR);
  std::unique_ptr<BeamState> s = MakeBeam();
  if (!Checked(bench, s.get())) return;
  BeamLimitMomentTables tables;
  for (auto _ : bench)
    if (!BenchmarkSucceeded(bench, ComputeBeamLimitMoments(s.get(), kSettings, &tables) == 0,
                            "a limit-moment search stopped"))
      break;
}
BENCHMARK(BM_LimitMomentsOf35Zones)->Unit(benchmark::kMillisecond);

}  // namespace
