// Fuzz target: the single-span beam's state file "PSBeam" as its launcher restores it (the
// record check, then the defaults when refused), then what the record feeds: the
// closed-form statics and envelopes, the rows' layout and check, the section picture and
// the calculation with the library.
#include <cmath>
#include <cstdint>

#include "beam/psbeam_calc.h"
#include "beam/psbeam_section.h"
#include "beam/psbeam_state.h"
#include "fuzz/fuzz_support.h"
#include "output/recording_canvas.h"
#include "output/report_context.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  PSBeamState& beam = PSBeam;
  const bool restored = LoadFuzzedStateFile(data, size, kPSBeamStateName, &beam, sizeof beam,
                                            CheckPSBeamRecord);
  if (!restored) return 0;

  if (CalcPSBeamForces(beam) == kPSBeamStaticsDone) {
    RequireFiniteTable(&BeamForceTable[0][0], sizeof BeamForceTable / sizeof(double),
                       "the force table");
    const BeamEnvelopeTables& e = BeamEnvelopes;
    for (const auto* table : {&e.mMax, &e.qAtMMax, &e.mMin, &e.qAtMMin, &e.qMax, &e.mAtQMax,
                              &e.qMin, &e.mAtQMin})
      RequireFiniteTable(&(*table)[0][0], sizeof *table / sizeof(double), "an envelope");
  }

  const int count = LayoutPSBeamBars(beam.section, beam.barRows1, beam.barRows2, PSBeamBarPoints);
  if (count < 0 || count > kPSBeamMaxBarPoints) FuzzFault("%d bar points laid out", count);
  for (int i = 0; i < count; ++i) {
    RequireFinite(PSBeamBarPoints[i].x, "a bar's x");
    RequireFinite(PSBeamBarPoints[i].y, "a bar's y");
  }
  const PSBeamRowsCheck rows = CheckPSBeamBarRows(beam.section, beam);
  if (rows.code < 0 || rows.code > 10) FuzzFault("rows check code %d", rows.code);
  RecordingCanvas canvas;
  DrawPSBeamSection(&canvas, CanvasRect{0, 0, 200, 300}, CurrentReportContext(false), beam.section,
                    beam, 0);

  static PSBeamState copy;
  copy = beam;
  const PSBeamCalcResult result =
      RunPSBeamCalculation(&copy, nullptr, ArmCallSettings{1, 4.0}, BeamForceTable, &BeamEnvelopes);
  if (result.status == kPSBeamCalcDone) {
    for (int k = 0; k < kCheckFactorCount; ++k) RequireFinite(copy.checkFactors[k], "a factor");
    RequireFinite(copy.maxFactor, "the largest factor");
  }
  return 0;
}
