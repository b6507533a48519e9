// The bars of a rectangular section view and, in view 1, their starter bars (the bars of the
// part below that lap with the part's bars). A starter bar stands beside its bar inside the
// tie's corner, turned from the bar toward the inside of the section as far as the ties'
// legs, bends and hooks leave it room, so that no tie is drawn across it.
#pragma once

#include <functional>

#include "detailing/section_view_frame.h"

// One bar: its box in the layout, the device shift toward the inside, and the edge of the
// sheet's inner rectangle it lies on (-1 the top, +1 the bottom, 0 neither).
struct BarBox {
  double u0, v0;  // the box's top-left, layout metres
  int du, dv;     // gaps
  int sheetEdge;
};

// The bars of the layout: the two face rows and the two sides.
int CollectBars(const RectViewFrame& f, BarBox* boxes, int capacity);

// The device centre of a bar's box moved (su, sv) in the layout.
ViewPointD BarCentre(const RectViewFrame& f, const BarBox& box, double su = 0, double sv = 0);

// Where a bar's starter stands: the layout shift of its box from the bar's.
struct StarterShift {
  double su, sv;
};

// The starters of `count` bars. Without ties (the welded cages) a starter stands one drawn
// diameter down the sheet from a bar on the top edge and up the sheet from every other bar;
// with ties each keeps clear of every piece of them, touching its bar where it can.
void PlaceStarters(const RectViewFrame& f, const TieSketch* ties, const BarBox* boxes, int count,
                   StarterShift* shifts);

// The place of one starter beside its bar, shared by the rectangular and the round views:
// `at` gives the device centre of a candidate turned `angle` (radians, in the terms of
// `inward`, the direction toward the inside) and `distance` drawn diameters from the bar's
// centre, `free` whether it may stand there (inside the tie, on no other bar or starter).
// False when no candidate keeps clear of the ties.
bool FindStarterPlace(const TieSketch& ties, double radius, double inward,
                      const std::function<ViewPointD(double angle, double distance)>& at,
                      const std::function<bool(double angle, double distance)>& free,
                      double* angle, double* distance);
