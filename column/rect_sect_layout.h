// The symmetric bar layout of a rectangle that the dialog "RectSect" lays out: N bars on each
// face and N - 2 on each side, all of one diameter. Portable, so that the dialog of every
// mode that offers it (the column parts, the reinforced section) gives the same bars.
#pragma once

#include "section/bar_set.h"

constexpr int kRectSectFewestBars = 2;   // per face: the two corner bars
constexpr int kRectSectMostBars = 20;

// The layout alone: the two corner bars of each face as the main bottom and top groups,
// N - 2 additional bars on each face and N - 2 side bars (side 1 stands for both sides of a
// rectangle); additional and side groups switched on, nothing else. N outside 2..20 is
// brought into it.
BarSet MakeRectSectLayout(double diameter, int barsPerFace);

// The layout into `target`: its face, additional and side groups (with their switches)
// become the layout's; its transverse bars, second rows and row gaps stay, so that choosing
// a layout for one part does not take the stirrups of every part with it.
void ApplyRectSectLayout(const BarSet& layout, BarSet* target);
