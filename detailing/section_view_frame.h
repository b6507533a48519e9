// The frame of a rectangular section view that its bars, its welded cross ties and its
// closed ties share: the section laid out as b wide and h deep with the face rows at the top
// and the bottom (metres, centred on the origin, v downwards), and how that layout reaches
// the sheet. A section deeper than wide is drawn as it stands; a wider one is turned a
// quarter clockwise, so that its longer side stands upright; the bar steps, the gap
// corrections and the arc angles turn with it. One code path thus draws both orientations.
#pragma once

#include <cmath>
#include <vector>

#include "output/canvas.h"

struct RectViewFrame {
  int X, Y;           // the view's centre line and the top of its band, device units
  int view;           // 1 or 2
  double sf;          // device units per metre
  double hh;          // device units from the band's top to the section's centre
  int orientation;    // 0 as laid out, 1 turned a quarter clockwise
  double b, h;        // m: the side of the face rows and the other side
  double a, c;        // m: cover of the face rows (from the top and bottom), of the sides
  double bd, r;       // m: the drawn bar diameter and its half
  double faceStep;    // m: between the face bars of a row
  double sideStep;    // m: between the side bars of a side (divisor: side bars + 1)
  int faceBars;       // in each face row, corners included
  int sideBars;       // on each side, corners excluded
  int g;              // the gap, device units
};

// A point of the device in real units (arc centres are not truncated).
struct ViewPointD {
  double x, y;
};

// The sheet's model point (m) of a layout point.
inline void ViewModel(const RectViewFrame& f, double u, double v, double* x, double* y) {
  if (f.orientation == 0) {
    *x = u;
    *y = v;
  } else {
    *x = -v;
    *y = u;
  }
}

// A layout point with a device correction (du, dv), in real device units.
inline ViewPointD ViewReal(const RectViewFrame& f, double u, double v, double du = 0, double dv = 0) {
  double x, y;
  ViewModel(f, u, v, &x, &y);
  double dx = f.orientation == 0 ? du : -dv, dy = f.orientation == 0 ? dv : du;
  return {f.X + x * f.sf + dx, f.Y + y * f.sf + f.hh + dy};
}

// The same point as the primitives take it: the model part truncated, the correction added.
inline CanvasPoint ViewPixel(const RectViewFrame& f, double u, double v, double du = 0, double dv = 0) {
  double x, y;
  ViewModel(f, u, v, &x, &y);
  int dx = static_cast<int>(f.orientation == 0 ? du : -dv);
  int dy = static_cast<int>(f.orientation == 0 ? dv : du);
  return {f.X + DeviceUnits(x * f.sf) + dx, f.Y + DeviceUnits(y * f.sf + f.hh) + dy};
}

// An angle of the layout (degrees, counter-clockwise as seen on the sheet) on the sheet.
inline double ViewAngle(const RectViewFrame& f, double degrees) {
  double a = f.orientation == 0 ? degrees : degrees - 90.0;
  a = std::fmod(a, 360.0);
  return a < 0 ? a + 360.0 : a;
}

class Canvas;

// The ties' pieces on the device: a bar a tie bends round (its node) is a circle of the
// bar's drawn radius plus the gap about the bar's centre; straight parts are the outer
// tangents of two node circles, bends the arcs between them, and an end of a tie wraps half
// a turn round its node and leaves it along the tangent for 1.5 drawn bar diameters.
struct TieNode {
  ViewPointD c;  // real device units
  double R;
};

// The node of a layout point; (du, dv) in gaps: the bar's shift toward the inside.
TieNode MakeTieNode(const RectViewFrame& f, double u, double v, int du, int dv);

// The pieces of a view's ties as they are drawn (device units), in drawing order, so that the
// view can place what must keep clear of them (the starter bars) before plotting them.
struct TiePiece {
  bool arc;
  CanvasPoint a, b;          // a straight part
  float cx, cy, start, end;  // an arc, counter-clockwise from start to end (degrees)
  float radius;
};
struct TieSketch {
  std::vector<TiePiece> pieces;
};
void PlotTieSketch(Canvas* canvas, const TieSketch& sketch);
// The distance of a device point to the nearest piece of the sketch (infinite for none).
double TieSketchDistance(const TieSketch& sketch, double x, double y);

// The tie round `nodes` in order (closed: back to the first, both ends wrapping the first
// node; open: the ends wrap the first and the last node). Sense +1 runs clockwise as seen
// on the sheet with the tie outside on the left of the run, -1 counter-clockwise.
void DrawTieBelt(TieSketch* sketch, const RectViewFrame& f, const TieNode* nodes, int count,
                 bool closed, int sense);

// Pieces of a belt, for the shapes that are not one: the sheet angle (degrees) of the outer
// normal of a run from one node to another; the straight part on that side; an arc of a node
// counter-clockwise from `start` to `end`; an end of a tie at `angle` wrapping `sweep`
// degrees (signed) with its tail.
double TieNormalAngle(const TieNode& from, const TieNode& to, int sense);
void DrawTieLine(TieSketch* sketch, CanvasPoint a, CanvasPoint b);
void DrawTieLeg(TieSketch* sketch, const TieNode& from, const TieNode& to, int sense);
void DrawTieArc(TieSketch* sketch, const TieNode& node, double start, double end);
void DrawTieEnd(TieSketch* sketch, const RectViewFrame& f, const TieNode& node, double angle,
                double sweep);
// The point of a node's circle at a sheet angle, truncated.
CanvasPoint TiePoint(const TieNode& node, double angle);
