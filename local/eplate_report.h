// The report of the plate mode: its input, three schemes, loads and the twelve factors.
#pragma once

#include "local/eplate_state.h"
#include "output/report_context.h"

// Draws scheme `variant` (0 plan, 1 bottom bars, 2 top bars) as a report picture; only the
// platform can make one.
struct EPlateReportPictures {
  void (*scheme)(void* context, int variant);
  void* context;
};

// Writes the report of the record as the last calculation left it. Returns the result of
// CloseRtf, or 0 when no report file could be opened (nothing is written then).
int WriteEPlateReport(const ReportContext& context, const EPlateState& state,
                      const EPlateReportPictures& pictures);
