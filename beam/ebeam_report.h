// The report of the beam checking mode: the beam's scheme, its section, materials and
// crack requirements, every load case with its scheme and diagrams, the support
// reactions, the zones with their bars, the governing factors of every zone (every check's
// with a nonzero message level) and the limit moments of the zones over the moment
// envelope. It reads the record with its check results and the force tables as the last
// calculation left them; the limit moments are searched on a copy of the record.
#pragma once

#include "beam/abeam_report.h"
#include "beam/beam_arm_contract.h"
#include "beam/beam_limit_moments.h"
#include "beam/beam_state.h"
#include "beam/beam_statics.h"
#include "output/report_context.h"

// Writes the report in the context's units, separator and font; nothing when no report file
// could be opened. Returns the result of CloseRtf (0 when the report was abandoned), or 0
// when none opened; the page hands a complete report to the shell. The limit moments of
// the search are left in `limits`; their diagram recomputes the forces into `forces` and
// `envelopes`.
int WriteEBeamReport(const ReportContext& context, const BeamState& state,
                     const ArmCallSettings& settings,
                     BeamForceRow* forces, BeamEnvelopeTables* envelopes,
                     BeamLimitMomentTables* limits, const ABeamReportPictures& pictures,
                     LimitMomentLibraryCall library = CallMainArmLimitMoment);

// The bitmap of the section type in the report: 23301 rectangle, 23302 and 23303 the
// T-forms, 23305 the I-form, 23306 the ring.
int GetEBeamSectionBitmap(int sectionType);
