// Fuzz target: the beam reinforcement mode's state file as the mode restores it, then the
// calculation of every zone by the library and the report with its pictures.
#include <cstdint>

#include "beam/abeam_calc.h"
#include "beam/abeam_report.h"
#include "fuzz/fuzz_calculations.h"
#include "fuzz/fuzz_support.h"
#include "output/report_context.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  BeamState* restored = RestoreFuzzedBeam(data, size, kBeamReinforcementMode);
  if (!restored) return 0;
  BeamState& beam = *restored;

  static BeamForceRow forces[kBeamForceRows];
  static BeamEnvelopeTables envelopes;
  const ABeamCheckSink sink{nullptr, IgnoreFuzzProblem, IgnoreFuzzRemovedLoad, IgnoreFuzzWarning,
                            nullptr};
  const ArmCallSettings settings{FuzzCodeFlag(data, size), 10.0};
  if (CalcABeam(&beam, settings, &sink, forces, &envelopes).status != kABeamCalcDone) return 0;
  for (int quantity = 0; quantity < 14; ++quantity) {
    double values[kBeamPartCount * kBeamMaxZones];
    GetABeamResultValues(beam, quantity, values);
    RequireFiniteTable(values, kBeamPartCount * kBeamMaxZones, "a beam reinforcement result");
  }
  if (WriteABeamReport(CurrentReportContext(true), beam, forces, envelopes, FuzzReportPictures()) == 1)
    RequireReportFinite("the beam reinforcement report");
  return 0;
}
