// What the fuzz targets of the beam and column records share: the pictures and the
// reinforcement export that the modes make from a restored record.
#pragma once

#include "section/bar_set.h"
#include "export/reinforcement_export.h"
#include "section/section_data.h"

// Draws the section with its bars, dimensioned, as the pages do; a fault when a drawn text
// shows a number that is not finite.
void DrawFuzzedSection(const SectionData& section, const BarSet& bars);

// Writes the member's reinforcement export; a fault when the file holds a number that is not
// finite.
void ExportFuzzedMember(const ExportMember& member);
