// Mending of the section and bar records inside a mode's state record, for the record
// checks of the state files (frame/state_file.h).
#pragma once

#include <cstdint>

#include "section/bar_set.h"
#include "section/member_ranges.h"
#include "section/section_data.h"

// The type clamped to 0..highestType; sizes and covers brought into the ranges the section
// page accepts (section/section_input.h): a size that is not finite or negative becomes 0, a
// cover that is not finite 1 cm.
void MendStoredSection(SectionData& section, std::int32_t highestType);

// Diameters into 0 (none) or kBarDiameterRange, counts into 0..kMaxBarPoints, legs into
// 0..kMaxStoredLegs, stirrup spacings into kUserSpacingRange; a diameter, gap or spacing that
// is not finite becomes 0.
void MendStoredBarSet(BarSet& bars);

// Stirrup legs a page offers at most.
constexpr int kMaxStoredLegs = 9;

// A stored diameter in mm as the whole number a diameter list shows: 0 for none and for what
// no page accepts (not finite, 0 or below, beyond kBarDiameterRange), so that no conversion
// to an integer overflows; a fraction is rounded to the nearest millimetre.
int StoredBarDiameter(double diameter);
