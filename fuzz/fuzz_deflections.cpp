// Fuzz target: the deflection mode's state file as the mode restores it, then the
// deformations and deflections of every point and the report with its pictures.
#include <cstdint>

#include "beam/defl_calc.h"
#include "beam/defl_report.h"
#include "fuzz/fuzz_calculations.h"
#include "fuzz/fuzz_support.h"
#include "output/report_context.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  BeamState* restored = RestoreFuzzedBeam(data, size, kDeflectionMode);
  if (!restored) return 0;
  BeamState& beam = *restored;

  static BeamForceRow forces[kBeamForceRows];
  static BeamEnvelopeTables envelopes;
  const DeflCheckSink sink{nullptr, IgnoreFuzzProblem, GoOnAtFuzzQuestion, IgnoreFuzzRemovedLoad,
                           IgnoreFuzzWarning, nullptr};
  const ArmCallSettings settings{FuzzCodeFlag(data, size), 10.0};
  if (CalcDefl(&beam, settings, &sink, forces, &envelopes).status != kDeflCalcDone) return 0;
  RequireFiniteTable(DeflectionTable, kBeamForceRows, "a deflection");
  RequireFiniteTable(&DeflCurvatures[0][0], 2 * kBeamForceRows, "a curvature");
  if (WriteDeflReport(CurrentReportContext(true), beam, forces, DeflectionTable, FuzzReportPictures()) == 1)
    RequireReportFinite("the deflection report");
  return 0;
}
