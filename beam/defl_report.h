// The report of the deflection mode: the beam's scheme, its section, materials and crack
// choices, the load case with its diagrams, the zones with their bars, the largest and the
// smallest deflection of every part, the deflection line and the largest deflection. It
// reads the record, the force table of the load case and the deflection table as the last
// calculation left them.
#pragma once

#include <string>

#include "beam/abeam_report.h"
#include "beam/beam_state.h"
#include "beam/beam_statics.h"

// A deflection table entry (cm, negated: downward negative) as the page, the table and the
// report show it: downward positive, in the context's section unit, to a tenth of a
// millimetre and to three significant figures at least, with the context's decimal
// separator.
std::string FormatDeflection(const ReportContext& context, double entryCm);
// The same for a deflection already in the section unit, downward positive (the labels of
// the deflection line).
std::string FormatShownDeflection(const ReportContext& context, double shown);

// Writes the report in the context's units, separator and font; nothing when no report file
// could be opened. Returns the result of CloseRtf (0 when the report was abandoned), or 0
// when none opened; the page hands a complete report to the shell.
int WriteDeflReport(const ReportContext& context, const BeamState& state,
                    const BeamForceRow* forces, const double* deflections,
                    const ABeamReportPictures& pictures);

// The loads section: the scheme of the load case and its two force diagrams.
void WriteDeflLoadsSection(const ReportContext& context, const BeamState& state,
                           const BeamForceRow* forces, const ABeamReportPictures& pictures);
// The deflection line as a picture, downward deflections in the section unit.
void WriteDeflDiagram(const ReportContext& context, const BeamState& state,
                      const double* deflections, const ABeamReportPictures& pictures);
