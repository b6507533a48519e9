// The report of the short-cantilever mode.
#pragma once

#include "local/eshort_state.h"
#include "output/report_context.h"
#include "output/report_helpers.h"

// The console's picture: bitmap 32000 + kind + 10 × variant + 20 × plate load.
int EShortPictureId(const EShortState& state);

// Writes the report of the last calculation; nothing when no report file could be opened.
// Returns the result of CloseRtf, or 0 when none opened.
int WriteEShortReport(const ReportContext& context, const EShortState& state,
                      const ReportPictures& pictures);
