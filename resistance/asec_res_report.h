// The reinforced section's report: the element, the section with its bars, the steel, the
// concrete, the crack requirements, the interaction curves of every pair of its layout
// (traced afresh) and the load cases with their check factors, through the RTF writer.
#pragma once

#include "resistance/curve_trace.h"
#include "resistance/sec_res_report.h"

// Writes the report of ASecRes and of the last run over the load table, its values and
// pictures under `context`; `detailed` is the detailed bar input; `poll` (may be null) lets a
// trace started from the Resistance page show its progress and take Escape. The record's
// diagram choice and the curve on show come back as they were. 1 when the report was written
// whole.
int WriteASecResReport(const ReportContext& context, bool detailed,
                       const SecResReportPictures& pictures, CurveCancelPoll poll,
                       void* pollContext);
