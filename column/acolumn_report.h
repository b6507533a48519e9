// The report of the column reinforcement mode: the column's general data, its section and
// segments, the steel and concrete, the crack requirements of a planar column, the load
// cases, the selection of every segment as a table and a diagram per result quantity
// along the height. It reads the record with the library results kept per segment.
#pragma once

#include "beam/abeam_report.h"  // ABeamReportPictures
#include "column/column_state.h"
#include "output/report_context.h"

// Writes the report in the units, separator and picture font of `context`; nothing when no
// report file could be opened. Returns the result of CloseRtf (0 when the report was
// abandoned), or 0 when none opened; the page hands a complete report to the shell.
int WriteAColumnReport(const ReportContext& context, const ColumnState& record,
                       const ABeamReportPictures& pictures);
