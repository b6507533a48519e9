// Speed of the single-span beam's calculation as its page runs it: the input check, the
// closed-form statics and the library at each of the 241 points of the span.
#include <benchmark/benchmark.h>

#include <cstring>

#include "beam/psbeam_calc.h"
#include "cmake/benchmark_check.h"
#include "frame/rc_strings.h"

namespace {

BeamForceRow forces[kBeamForceRows];
BeamEnvelopeTables envelopes;

void NoProblem(void*, const FieldProblem&, int) {}

// A hinged span of 6 m, a 30 x 60 rectangle with 3 bars of 20 mm at the bottom and 2 of
// 12 mm at the top, stirrups of 8 mm at 15 cm, 20 kN/m.
void SingleSpanSixMetres(benchmark::State& bench) {
  UseRcStringsAsMessages(PELMO_BINARY_DIR);
  static PSBeamState s;
  std::memset(&s, 0, sizeof s);
  SetPSBeamDefaults(&s);
  s.section = {kSectionRect, 30, 60, 0, 0, 0, 0, 3.0, 3.0};
  s.spanLength = 6.0;
  s.supportScheme = kPSBeamHingedHinged;
  s.barRows1[0] = {0.0, 0, 20.0, 3, 30.0};
  s.barRows2[0] = {0.0, 0, 12.0, 2, 30.0};
  s.transDiameter = 8.0;
  s.transLegs = 2;
  s.transSpacing = 15.0;
  s.loads.caseCount = 1;
  s.loads.cases[0].load[s.loads.cases[0].loadCount++] = {kUniformLoad, 0, 20000.0, 0, 0};
  const PSBeamCheckSink sink{nullptr, NoProblem, nullptr};
  const ArmCallSettings settings{1, 4.0};
  // q l^2 / 8 = 20 x 36 / 8 = 90 kN*m on 3 d20 (9.42 cm2) of A-III, h0 = 57 cm: x = Rs As /
  // (Rb b) = 365 x 9.42 / (7.65 x 30) = 15.0 cm, Mu = 365 MPa x 9.42 cm2 x (57 - 7.5) cm =
  // 170 kN*m, so the normal section is used to about 0.53; the stirrups and cracks may govern.
  const PSBeamCalcResult first = RunPSBeamCalculation(&s, &sink, settings, forces, &envelopes);
  if (!BenchmarkSucceeded(bench, first.status == kPSBeamCalcDone, "the calculation stopped") ||
      !BenchmarkInRange(bench, "the normal section's factor", s.checkFactors[0], 0.3, 0.8) ||
      !BenchmarkInRange(bench, "the largest factor", s.maxFactor, s.checkFactors[0], 5.0))
    return;
  for (auto _ : bench) {
    const PSBeamCalcResult r = RunPSBeamCalculation(&s, &sink, settings, forces, &envelopes);
    if (!BenchmarkSucceeded(bench, r.status == kPSBeamCalcDone, "the calculation stopped")) break;
  }
}
BENCHMARK(SingleSpanSixMetres)->Unit(benchmark::kMillisecond);

}  // namespace
