// The column checking mode's report: the input blocks of the column reports, the parts with
// their bars and pictures, and the check factors of each part. Portable; the pictures come
// through the platform's hooks.
#pragma once

#include "beam/abeam_report.h"
#include "column/column_state.h"
#include "output/report_context.h"

// The section-type bitmap of the report: the section pictures, or with the detailed bar
// input (`rebarSwitch`) the column pictures with their bars.
int EColumnReportSectionBitmap(int sectionType, int rebarSwitch);

// Writes the report of `record` after a calculation in the units, separator and picture
// font of `context`; nothing when no report file could be opened. `messageLevel` 0 lists
// each part's governing check, otherwise every check above 0. Returns the result of CloseRtf
// (0 when abandoned, or when none opened); the page hands a complete report to the shell.
int WriteEColumnReport(const ReportContext& context, const ColumnState& record,
                       const ABeamReportPictures& pictures, int messageLevel, int rebarSwitch);
