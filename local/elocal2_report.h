// The report of the punching-shear mode.
#pragma once

#include "local/elocal2_state.h"
#include "output/report_context.h"
#include "output/report_helpers.h"
#include "output/warning_lines.h"

// Writes the report of the last calculation; nothing when no report file could be opened.
// Returns the result of CloseRtf (0 when the report was abandoned), or 0 when none opened.
int WriteELocal2Report(const ReportContext& context, const ELocal2State& state,
                       const WarningLines& warnings, const ReportPictures& pictures);
