// The concrete section's report: the element, the section, the concrete, the interaction
// curves of every pair of its layout (traced afresh) and the load cases with their check
// factors, through the RTF writer.
#pragma once

#include "resistance/curve_draw.h"
#include "resistance/curve_trace.h"

// What only the platform makes: a bitmap of the dialog library and the picture of the
// current curve (WriteRtfCurve).
struct SecResReportPictures {
  void (*bitmap)(void* context, int id);
  void (*curve)(void* context, const CurveAxes& axes, int grid);
  void* context;
};

// Writes the report of BetSecRes and of the last run over the load table; `poll` (may be
// null) lets a trace started from the Resistance page show its progress and take Escape.
// The record's plane and the curve on show come back as they were. 1 when the report was
// written whole.
int WriteBetSecResReport(const SecResReportPictures& pictures, CurveCancelPoll poll,
                         void* pollContext);

// The range block of a traced curve: each axis from its smallest to its largest value in
// the user's units (diagram codes 0 to 6 choose the units; above 6 nothing).
void WriteSecResCurveRange(const char* xName, const char* yName, int code);
// "\fs16 " and a quantity or a message's text, for table cells; one static buffer each.
const char* RtfSmallQuantity(double value, int quantityType);
const char* RtfSmallMessage(int message);
