// Speed of the beam reinforcement calculation: one zone of 241 points (964 force groups in
// one library call), and a beam of five spans and two cantilevers with five zones in each
// part (35 calls). Measure in a build without the sanitizers (-DPELMO_SANITIZE=OFF).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "beam/abeam_calc.h"
#include "beam/abeam_test_beam.h"
#include "cmake/benchmark_check.h"
#include "frame/rc_strings.h"

namespace {

constexpr ArmCallSettings kSettings{kCodeSp, 10.0};

BeamForceRow forces[kBeamForceRows];
BeamEnvelopeTables envelopes;

std::unique_ptr<BeamState> MakeBeam(bool fiveSpans) {
  std::unique_ptr<BeamState> s = MakeFiveSpanABeam();
  if (!fiveSpans) {
    // One span of 6 m in one zone, under the same two cases.
    s->geometry.lastSpan = 0;
    s->geometry.leftCantilever = s->geometry.rightCantilever = 0;
    for (int p = 0; p < kBeamPartCount; ++p) {
      s->geometry.partLength[p] = p == 1 ? 6 : 0;
      s->zoneCount[p] = 1;
      s->zoneLength[p][0] = s->geometry.partLength[p];
    }
    for (int c = 0; c < 2; ++c) {
      BeamLoadCase& lc = s->loads.cases[c];
      lc.loadCount = 1;
      lc.load[0] = BeamLoad{kUniformLoad, PartCodeFromIndex(1), 15e3, 0, 0};
    }
  }
  CalcBeamForces(*s, s->loads, forces, &envelopes);
  return s;
}

// The selection succeeds and gives, for 15 kN/m and the beam's weight on spans of 5 to 7 m
// (M about q l^2 / 10, some 90 kN*m), bottom bars of a few cm2 at the largest moment, the
// governing zone at its strength (factor 1) or the least reinforcement.
bool Selected(benchmark::State& bench, const BeamState& s, const ABeamCalcResult& r) {
  if (!BenchmarkSucceeded(bench, r.status == kABeamCalcDone, "the calculation stopped")) return false;
  double bottom = 0, factor = 0;
  for (int p = 0; p < kBeamPartCount; ++p)
    for (int z = 0; z < s.zoneCount[p]; ++z) {
      bottom = std::max<double>(bottom, s.zoneArm[p][z].row1[0]);
      factor = std::max<double>(factor, s.zoneArm[p][z].row1[8]);
    }
  return BenchmarkInRange(bench, "the largest bottom area, cm2", bottom, 2, 15) &&
         BenchmarkInRange(bench, "the largest strength factor", factor, 0.9, 1.0 + 1e-6);
}

void ZoneBenchmark(benchmark::State& bench, bool fiveSpans) {
  UseRcStringsAsMessages(PELMO_BINARY_DIR);
  std::unique_ptr<BeamState> s = MakeBeam(fiveSpans);
  if (!Selected(bench, *s, CalcABeamZones(s.get(), kSettings, envelopes))) return;
  for (auto _ : bench) {
    const ABeamCalcResult r = CalcABeamZones(s.get(), kSettings, envelopes);
    if (!BenchmarkSucceeded(bench, r.status == kABeamCalcDone, "the calculation stopped")) break;
  }
}

void BM_OneZoneOf241Points(benchmark::State& bench) { ZoneBenchmark(bench, false); }
BENCHMARK(BM_OneZoneOf241Points)->Unit(benchmark::kMillisecond);

void BM_FiveSpansTwoCantileversFiveZones(benchmark::State& bench) { ZoneBenchmark(bench, true); }
BENCHMARK(BM_FiveSpansTwoCantileversFiveZones)->Unit(benchmark::kMillisecond);

}  // namespace
