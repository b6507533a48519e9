// Fuzz target: the beam checking mode's state file as the mode restores it, then the check
// of every point by the library and the report with its limit moments and pictures.
#include <cstdint>

#include "beam/beam_limit_moments.h"
#include "beam/ebeam_calc.h"
#include "beam/ebeam_report.h"
#include "fuzz/fuzz_calculations.h"
#include "fuzz/fuzz_support.h"
#include "output/report_context.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  BeamState* restored = RestoreFuzzedBeam(data, size, kBeamCheckingMode);
  if (!restored) return 0;
  BeamState& beam = *restored;

  static BeamForceRow forces[kBeamForceRows];
  static BeamEnvelopeTables envelopes;
  static BeamLimitMomentTables limits;
  const EBeamCheckSink sink{nullptr, IgnoreFuzzProblem, GoOnAtFuzzQuestion, IgnoreFuzzRemovedLoad,
                            IgnoreFuzzWarning, nullptr, nullptr};
  const ArmCallSettings settings{FuzzCodeFlag(data, size), 10.0};
  if (CheckEBeam(&beam, settings, &sink, forces, &envelopes).status != kEBeamCalcDone) return 0;
  const BeamCheckResults& r = beam.checkResults;
  RequireFiniteTable(&r.zoneFactors[0][0][0], sizeof r.zoneFactors / sizeof(double), "a zone factor");
  RequireFiniteTable(&r.zoneMaxFactor[0][0], sizeof r.zoneMaxFactor / sizeof(double), "a zone's largest factor");
  if (WriteEBeamReport(CurrentReportContext(true), beam, settings, forces, &envelopes, &limits, FuzzReportPictures()) == 1)
    RequireReportFinite("the beam checking report");
  return 0;
}
