// Where the bars of an arrangement stand in a section: one BarPoint per bar, for the
// section pictures and the reinforcement export. Pure geometry; nothing is validated.
// Every operation fills `points` from entry 0, writes at most kMaxBarPoints entries
// whatever the counts in the record, and returns the number written; with no BarSet it
// returns 0 and leaves the array alone.
#pragma once

#include "section/bar_set.h"
#include "section/section_data.h"

int LayoutBarsRect(const SectionData* section, const BarSet* bars, BarPoint* points);
int LayoutBarsTBottom(const SectionData* section, const BarSet* bars, BarPoint* points);
int LayoutBarsTTop(const SectionData* section, const BarSet* bars, BarPoint* points);
int LayoutBarsI(const SectionData* section, const BarSet* bars, BarPoint* points);
int LayoutBarsRing(const SectionData* section, const BarSet* bars, BarPoint* points);

// The operation of the section's type; 0 for an unknown type.
int LayoutSectionBars(const SectionData* section, const BarSet* bars, BarPoint* points);
