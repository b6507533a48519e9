// The report of the embedded-part mode.
#pragma once

#include "local/zaklad_state.h"
#include "output/report_context.h"
#include "output/report_helpers.h"

// The load picture: bitmap 30010 for kind 0, 30011 for the others.
int ZakladLoadPictureId(const ZakladState& state);

// Writes the report of the last calculation; nothing when no report file could be opened.
// Returns the result of CloseRtf, or 0 when none opened.
int WriteZakladReport(const ReportContext& context, const ZakladState& state,
                      const ReportPictures& pictures);
