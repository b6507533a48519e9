// Fuzz target: the beam checking mode's state file "EBeam" as the mode restores it (the
// record check and the steps of every start), then what the record feeds: the statics with
// the self weight, the zone pictures and the reinforcement export.
#include <cmath>
#include <cstdint>

#include "beam/beam_arm_contract.h"
#include "beam/beam_statics.h"
#include "export/reinforcement_export_member.h"
#include "fuzz/fuzz_calculations.h"
#include "fuzz/fuzz_members.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  BeamState* restored = RestoreFuzzedBeam(data, size, kBeamCheckingMode);
  if (!restored) return 0;
  BeamState& beam = *restored;

  const BeamStaticsResult statics = CalcBeamForces(beam, beam.loads, BeamForceTable, &BeamEnvelopes);
  if (statics.status == kBeamStaticsDone) {
    RequireFiniteTable(&BeamForceTable[0][0], sizeof BeamForceTable / sizeof(double),
                       "the force table");
    const BeamEnvelopeTables& e = BeamEnvelopes;
    for (const auto* table : {&e.mMax, &e.qAtMMax, &e.mMin, &e.qAtMMin, &e.qMax, &e.mAtQMax,
                              &e.qMin, &e.mAtQMin})
      RequireFiniteTable(&(*table)[0][0], sizeof *table / sizeof(double), "an envelope");
    // What the library gets of every point: the envelopes scaled to tf as floats.
    float forces[48];
    int16_t groupFlags[4];
    for (int point = 0; point < kBeamForceRows; ++point) {
      PackEBeamForces(forces, groupFlags, point, BeamEnvelopes);
      for (float force : forces)
        if (!std::isfinite(force))
          FuzzFault("the library would get the force %g at point %d", force, point);
    }
  }

  for (int part = 0; part < kBeamPartCount; ++part) {
    if (!IsBeamPartPresent(beam.geometry, part)) continue;
    const int zones = beam.zoneCount[part];
    for (int z = 0; z < zones && z < kBeamMaxZones; ++z)
      DrawFuzzedSection(beam.section, beam.zoneBars[part][z]);
  }
  static ExportMember member;
  GetBeamExportMember(beam, kExportCheckedBeam, &member);
  ExportFuzzedMember(member);
  return 0;
}
