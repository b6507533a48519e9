// Speed of the deflection calculation: a beam of five spans and two cantilevers, 1680
// library calls and 1681 unit forces, ten to a statics call. Measure in a build without
// the sanitizers (-DPELMO_SANITIZE=OFF).
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>

#include "beam/defl_calc.h"
#include "cmake/benchmark_check.h"
#include "frame/rc_strings.h"

namespace {

constexpr ArmCallSettings kSettings{kCodeSp, 10.0};

BeamForceRow forces[kBeamForceRows];
BeamEnvelopeTables envelopes;

std::unique_ptr<BeamState> MakeBeam() {
  std::unique_ptr<BeamState> s(new BeamState);
  std::memset(s.get(), 0, sizeof *s);
  SetBeamDefaults(s.get(), kDeflectionMode);
  s->section.type = 0;
  s->section.b = 30;
  s->section.h = 60;
  s->section.a = s->section.a2 = 3;
  const double lengths[] = {1.5, 6.0, 5.0, 7.0, 5.5, 6.5, 2.0};
  s->geometry.lastSpan = 4;
  s->geometry.leftCantilever = s->geometry.rightCantilever = 1;
  BeamLoadCase& lc = s->loads.cases[0];
  lc.longTermShare = 0.5;
  lc.selfWeight = 1;
  for (int p = 0; p < kBeamPartCount; ++p) {
    s->geometry.partLength[p] = lengths[p];
    lc.load[lc.loadCount++] = BeamLoad{kUniformLoad, PartCodeFromIndex(p), 15e3, 0, 0};
    for (BarSet& bars : s->zoneBars[p]) {
      bars.dBottom = bars.dTop = 16;
      bars.nBottom = bars.nTop = 4;
    }
  }
  StartBeamState(s.get(), kDeflectionMode);
  CalcBeamForces(*s, s->loads, forces, &envelopes);
  return s;
}

void BM_FiveSpansTwoCantilevers(benchmark::State& bench) {
  UseRcStringsAsMessages(PELMO_BINARY_DIR);
  std::unique_ptr<BeamState> s = MakeBeam();
  // 4 bars of 16 mm at each face of 30 x 60 under 15 kN/m and its weight, half of it
  // long-term, on spans up to 7 m: a deflection of the order of a centimetre.
  const DeflCalcResult first = CalcDeflTables(s.get(), kSettings, forces, CallMainArmDefl);
  if (!BenchmarkSucceeded(bench, first.status == kDeflCalcDone, "the calculation stopped") ||
      !BenchmarkInRange(bench, "the largest deflection, cm", GetLargestDeflection(DeflectionTable),
                        0.2, 10))
    return;
  for (auto _ : bench) {
    const DeflCalcResult r = CalcDeflTables(s.get(), kSettings, forces, CallMainArmDefl);
    if (!BenchmarkSucceeded(bench, r.status == kDeflCalcDone, "the calculation stopped")) break;
  }
}
BENCHMARK(BM_FiveSpansTwoCantilevers)->Unit(benchmark::kMillisecond);

}  // namespace
