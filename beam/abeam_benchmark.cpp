// Speed of the beam reinforcement calculation: one zone of 241 points (964 force groups in
// one library call), and a beam of five spans and two cantilevers with five zones in each
// part (35 calls). Measure in a build without the sanitizers (-DPELMO_SANITIZE=OFF).
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>

#include "beam/abeam_calc.h"
#include "frame/rc_strings.h"

namespace {

constexpr ArmCallSettings kSettings{0, 10.0};

BeamForceRow forces[kBeamForceRows];
BeamEnvelopeTables envelopes;

std::unique_ptr<BeamState> MakeBeam(bool fiveSpans) {
  std::unique_ptr<BeamState> s(new BeamState);
  std::memset(s.get(), 0, sizeof *s);
  SetBeamDefaults(s.get(), kBeamReinforcementMode);
  s->section.type = 0;
  s->section.b = 30;
  s->section.h = 60;
  s->section.a = s->section.a2 = 4;
  const double lengths[] = {1.5, 6.0, 5.0, 7.0, 5.5, 6.5, 2.0};
  s->geometry.partLength[1] = 6;
  if (fiveSpans) {
    s->geometry.lastSpan = 4;
    s->geometry.leftCantilever = s->geometry.rightCantilever = 1;
    for (int p = 0; p < kBeamPartCount; ++p) s->geometry.partLength[p] = lengths[p];
  }
  s->loads.caseCount = 2;
  for (int c = 0; c < 2; ++c) {
    BeamLoadCase& lc = s->loads.cases[c];
    lc.caseKind = c == 0 ? 0 : 2;
    lc.longTermShare = 0.5;
    lc.selfWeight = c == 0;
    for (int p = 0; p < kBeamPartCount; ++p) {
      if (IsBeamPartPresent(s->geometry, p))
        lc.load[lc.loadCount++] = BeamLoad{kUniformLoad, PartCodeFromIndex(p), 15e3, 0, 0};
    }
  }
  for (int p = 0; p < kBeamPartCount; ++p) {
    const int zones = fiveSpans ? 5 : 1;
    s->zoneCount[p] = zones;
    for (int z = 0; z < zones; ++z) s->zoneLength[p][z] = s->geometry.partLength[p] / zones;
  }
  CalcBeamForces(*s, s->loads, forces, &envelopes);
  return s;
}

void BM_OneZoneOf241Points(benchmark::State& bench) {
  UseRcStringsAsMessages(PELMO_BINARY_DIR);
  std::unique_ptr<BeamState> s = MakeBeam(false);
  for (auto _ : bench) benchmark::DoNotOptimize(CalcABeamZones(s.get(), kSettings, envelopes));
}
BENCHMARK(BM_OneZoneOf241Points)->Unit(benchmark::kMillisecond);

void BM_FiveSpansTwoCantileversFiveZones(benchmark::State& bench) {
  UseRcStringsAsMessages(PELMO_BINARY_DIR);
  std::unique_ptr<BeamState> s = MakeBeam(true);
  for (auto _ : bench) benchmark::DoNotOptimize(CalcABeamZones(s.get(), kSettings, envelopes));
}
BENCHMARK(BM_FiveSpansTwoCantileversFiveZones)->Unit(benchmark::kMillisecond);

}  // namespace
