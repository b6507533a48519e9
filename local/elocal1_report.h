// The report of the local-compression mode.
#pragma once

#include "local/elocal1_state.h"
#include "output/report_context.h"
#include "output/report_helpers.h"
#include "output/warning_lines.h"

// Writes the report of the last calculation; nothing when no report file could be opened.
// Returns the result of CloseRtf, or 0 when none opened.
int WriteELocal1Report(const ReportContext& context, const ELocal1State& state,
                       const WarningLines& warnings, const ReportPictures& pictures);
