// Mending of the section and bar records inside a mode's state record, for the record
// checks of the state files (frame/state_file.h).
#pragma once

#include <cstdint>

#include "section/bar_set.h"
#include "section/section_data.h"

// The type clamped to 0..highestType; sizes and covers brought into the ranges the section
// page accepts (section/section_check.h): a size that is not finite or negative becomes 0, a
// cover that is not finite 1 cm.
void MendStoredSection(SectionData& section, std::int32_t highestType);

// Diameters, gaps and spacings that are not finite become 0.
void MendStoredBarSet(BarSet& bars);
