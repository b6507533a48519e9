// The report of the tear-off mode.
#pragma once

#include "local/elocal3_state.h"
#include "output/report_context.h"
#include "output/report_helpers.h"
#include "output/warning_lines.h"

// The picture of a scheme combo item (and of the report's first picture) for the kind.
int ELocal3SchemePicture(int scheme, int kind);
// The index of the bars' picture among the nine kept (0..5 for 29200 to 29205, 6..8 for
// 29300 to 29302) and its resource id through `id` when given.
int GetL3ArmPicture(const ELocal3State& state, int* id);

// Writes the report of the last calculation; nothing when no report file could be opened.
// Returns the result of CloseRtf, or 0 when none opened.
int WriteELocal3Report(const ReportContext& context, const ELocal3State& state,
                       const WarningLines& warnings, const ReportPictures& pictures);
