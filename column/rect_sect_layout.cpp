// The symmetric layout of a rectangle's bars.
#include "column/rect_sect_layout.h"

#include <algorithm>

// Builds a symmetric set of bar groups and copies such a set into a caller's: the corner bars
// count towards the faces, so N = 5 gives each face 2 + 3 bars and side 1 gets 3, while N = 2
// leaves the additional and side groups switched on with zero bars.
BarSet MakeRectSectLayout(double diameter, int barsPerFace) {
  const int n = std::clamp(barsPerFace, kRectSectFewestBars, kRectSectMostBars);
  BarSet bars = {};
  bars.useAddBottom = 1;
  bars.useAddTop = 1;
  bars.useSide = 1;
  bars.dBottom = bars.dTop = bars.dAddBottom = bars.dAddTop = bars.dSide1 = diameter;
  bars.nBottom = 2;
  bars.nTop = 2;
  bars.nAddBottom = bars.nAddTop = bars.nSide1 = n - 2;
  return bars;
}

void ApplyRectSectLayout(const BarSet& layout, BarSet* target) {
  target->useAddBottom = layout.useAddBottom;
  target->useAddTop = layout.useAddTop;
  target->useSide = layout.useSide;
  target->dBottom = layout.dBottom;
  target->nBottom = layout.nBottom;
  target->dTop = layout.dTop;
  target->nTop = layout.nTop;
  target->dSide1 = layout.dSide1;
  target->nSide1 = layout.nSide1;
  // MakeRectSectLayout leaves side 2 and the additional side groups zero, so copying them clears
  // what the target held there.
  target->dSide2 = layout.dSide2;
  target->nSide2 = layout.nSide2;
  target->dAddBottom = layout.dAddBottom;
  target->nAddBottom = layout.nAddBottom;
  target->dAddTop = layout.dAddTop;
  target->nAddTop = layout.nAddTop;
  target->dAddSide1 = layout.dAddSide1;
  target->nAddSide1 = layout.nAddSide1;
  target->dAddSide2 = layout.dAddSide2;
  target->nAddSide2 = layout.nAddSide2;
}
