// Work that depends only on the section, its materials and its bars, kept between calls:
// the program checks one section many times over with other forces (a beam's points, the
// rays of an interaction curve). Entries are found by the exact bytes of what they are made
// from, so a reused entry is the one a fresh build would give. One caller thread at a time.
#pragma once

#include <vector>

#include "armdll/arm_strength.h"

// The planes of `in`'s section with these bars, built or found again.
const ArmPlanes& CachedArmPlanes(const ArmInput& in, const ArmBar* bars, int barCount);

// The bytes that the section's kept work is found by: geometry, materials and bars.
void MakeSectionKey(const ArmInput& in, const ArmBar* bars, int barCount,
                    std::vector<unsigned char>* key);

// Forgets every entry with the oblique check's zone angles kept in its planes (tests compare
// runs with and without them).
void ClearArmCache();
