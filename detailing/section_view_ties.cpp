// The ties of a rectangular section view (see section_view_ties.h). Every tie is laid out
// with the face rows at the top and the bottom; a turned view turns the layout, so both
// orientations take the same path.
#include "detailing/section_view_ties.h"

#include <algorithm>
#include <cstdio>

#include "output/dxf_file.h"
#include "output/plot.h"

namespace {

// Lays out the ties of one cross-section level as legs, bends and hook ends round bar centres,
// then draws them and numbers them. TraceRectTies turns the frame's covers and bar steps into
// nodes and gathers the ties that the detailing counts ask for into a sketch. DrawRectTies plots
// that sketch with a thick pen, and DrawRectTieCallouts adds position numbers with leaders in a
// thin one. Both need the same frame and detailing, because the callouts work out the tie
// positions afresh instead of reading the sketch.
int T(double v) { return DeviceUnits(v); }

// The null test must come first: callers use the canvas pointer only after this has returned
// false.
bool IsFile(const Canvas* canvas) {
  return canvas == nullptr || canvas->Kind() == CanvasKind::kDrawingFile;
}

// The nodes a level's ties bend round, in the layout.
struct TieNodes {
  TieNode TL, TR, BR, BL;          // corners
  TieNode VL, VR, VT, VB;          // middles of the sides and of the face rows
  TieNode F1, F2, F1t, F2t;        // two face steps in from the corners, bottom and top row
  TieNode PL, PR, PLt, PRt;        // one side step inside the bottom and the top row
};

// Layout coordinates start at the section's centre, with u to the right and v downwards. Each node
// lies on a bar centre, cover plus drawn radius in from the edge: b 0.4, c 0.04 and r 0.0125 give
// uL = -0.1475. The last two arguments point from the bar into the section.
TieNodes MakeNodes(const RectViewFrame& f) {
  const double uL = -f.b / 2 + f.c + f.r, uR = f.b / 2 - f.c - f.r;
  const double vT = -f.h / 2 + f.a + f.r, vB = f.h / 2 - f.a - f.r;
  const double s2 = 2 * f.faceStep, sy = f.sideStep;
  TieNodes n;
  n.TL = MakeTieNode(f, uL, vT, 1, 1);
  n.TR = MakeTieNode(f, uR, vT, -1, 1);
  n.BR = MakeTieNode(f, uR, vB, -1, -1);
  n.BL = MakeTieNode(f, uL, vB, 1, -1);
  n.VL = MakeTieNode(f, uL, 0, 1, 0);
  n.VR = MakeTieNode(f, uR, 0, -1, 0);
  n.VT = MakeTieNode(f, 0, vT, 0, 1);
  n.VB = MakeTieNode(f, 0, vB, 0, -1);
  n.F1 = MakeTieNode(f, uL + s2, vB, 0, -1);
  n.F2 = MakeTieNode(f, uR - s2, vB, 0, -1);
  n.F1t = MakeTieNode(f, uL + s2, vT, 0, 1);
  n.F2t = MakeTieNode(f, uR - s2, vT, 0, 1);
  n.PL = MakeTieNode(f, uL, vB - sy, 1, 0);
  n.PR = MakeTieNode(f, uR, vB - sy, -1, 0);
  n.PLt = MakeTieNode(f, uL, vT + sy, 1, 0);
  n.PRt = MakeTieNode(f, uR, vT + sy, -1, 0);
  return n;
}

// The nodes run clockwise from the bottom left, and the sign 1 goes with that direction.
void DrawClosedTie(TieSketch* sketch, const RectViewFrame& f, const TieNodes& n) {
  const TieNode belt[] = {n.BL, n.TL, n.TR, n.BR};
  DrawTieBelt(sketch, f, belt, 4, true, 1);
}

// The second closed tie of a level: its crossbars one side step inside the face rows (its
// sides lie on those of the first).
void DrawSecondClosedTie(TieSketch* sketch, const RectViewFrame& f, const TieNodes& n) {
  // Only the crossbars are drawn as legs. The bottom one runs right to left, so the same sign 1
  // keeps both on the outer side of their bars.
  DrawTieLeg(sketch, n.PLt, n.PRt, 1);
  DrawTieArc(sketch, n.PLt, ViewAngle(f, 90), ViewAngle(f, 180));
  DrawTieArc(sketch, n.PRt, ViewAngle(f, 0), ViewAngle(f, 90));
  DrawTieLeg(sketch, n.PR, n.PL, 1);
  DrawTieArc(sketch, n.PR, ViewAngle(f, 270), ViewAngle(f, 360));
  // The fourth corner is the hook: one end turns clockwise from the bottom of the bar, the other
  // counterclockwise from its left. They overlap on the lower left quarter, which closes the
  // corner.
  DrawTieEnd(sketch, f, n.PL, ViewAngle(f, 270), -180);
  DrawTieEnd(sketch, f, n.PL, ViewAngle(f, 180), 180);
}

void DrawDiamondTie(TieSketch* sketch, const RectViewFrame& f, const TieNodes& n) {
  if (f.faceBars < 5) return;  // the detailing asks for none
  // With five face bars, two steps in from either corner reach the same middle bar, so F1 and F2
  // would coincide and the middle nodes serve instead. From six bars on they are separate; with
  // seven they are the third and the fifth.
  if (f.faceBars == 5) {
    const TieNode belt[] = {n.VL, n.VT, n.VR, n.VB};
    DrawTieBelt(sketch, f, belt, 4, true, 1);
  } else {
    const TieNode belt[] = {n.VL, n.F1t, n.F2t, n.VR, n.F2, n.F1};
    DrawTieBelt(sketch, f, belt, 6, true, 1);
  }
}

void DrawLinks(TieSketch* sketch, const RectViewFrame& f, int links) {
  const double uL = -f.b / 2 + f.c + f.r, uR = f.b / 2 - f.c - f.r;
  for (int i = 0; i < links; ++i) {
    // Row 0 is the corner bar, so the first link is on the second side bar. With four side bars,
    // links take rows 2 and 3, leaving rows 1 and 4 to the second closed tie or the inner ties.
    const double v = -f.h / 2 + f.a + f.r + (i + 2) * f.sideStep;
    const TieNode left = MakeTieNode(f, uL, v, 1, 0), right = MakeTieNode(f, uR, v, -1, 0);
    // From the top of the left bar to the bottom of the right one, each end wrapping half a
    // turn round its bar.
    DrawTieLine(sketch, TiePoint(left, ViewAngle(f, 90)), TiePoint(right, ViewAngle(f, 270)));
    DrawTieEnd(sketch, f, left, ViewAngle(f, 90), 180);
    DrawTieEnd(sketch, f, right, ViewAngle(f, 270), 180);
  }
}

void DrawInnerTies(TieSketch* sketch, const RectViewFrame& f, const TieNodes& n) {
  if (f.faceBars < 5 || f.sideBars < 2) return;
  if (f.faceBars == 5) {
    // These belts are open, ending at the side bars next to the corners. The lower one runs
    // counterclockwise and the upper one clockwise, hence the signs -1 and 1 that keep both
    // outside their bars.
    const TieNode lower[] = {n.PL, n.VB, n.PR}, upper[] = {n.PLt, n.VT, n.PRt};
    DrawTieBelt(sketch, f, lower, 3, false, -1);
    DrawTieBelt(sketch, f, upper, 3, false, 1);
  } else {
    const TieNode lower[] = {n.PL, n.F1, n.F2, n.PR}, upper[] = {n.PLt, n.F1t, n.F2t, n.PRt};
    DrawTieBelt(sketch, f, lower, 4, false, -1);
    DrawTieBelt(sketch, f, upper, 4, false, 1);
  }
}

void ThickPen(Canvas* canvas, const SheetPass& pass) {
  if (IsFile(canvas)) {
    SetDxfLineType(0);
    SetDxfThickness(0.5f);
  } else {
    canvas->SetPen({PenStyle::kSolid, PassIsScreen(pass) ? 2 : 6, 0});
  }
}

// Sixteen characters hold any 32-bit value with its sign and terminator.
void Number(Canvas* canvas, int x, int y, int value) {
  char text[16];
  std::snprintf(text, sizeof text, "%d", value);
  PlotText(canvas, x, y, text);
}

}  // namespace

// Builds geometry only and needs no canvas. The side bar conditions keep nodes on real bars: with
// a single side bar both crossbars of a second closed tie would fall on that bar, while a diamond
// needs exactly that bar at mid-side.
TieSketch TraceRectTies(const RectViewFrame& f, const ColumnDetail& c) {
  TieSketch sketch;
  const TieNodes n = MakeNodes(f);
  if (c.closedTiesPerLevel > 0) DrawClosedTie(&sketch, f, n);
  if (c.closedTiesPerLevel > 1 && f.sideBars >= 2) DrawSecondClosedTie(&sketch, f, n);
  if (c.diamondTiesPerLevel > 0 && f.sideBars == 1) DrawDiamondTie(&sketch, f, n);
  // With fewer than two side bars the limit is negative and the link loop does not run.
  if (c.linksPerLevel > 0) DrawLinks(&sketch, f, std::min(c.linksPerLevel, f.sideBars - 2));
  if (c.innerTiesPerLevel > 0) DrawInnerTies(&sketch, f, n);
  return sketch;
}

void DrawRectTies(Canvas* canvas, const SheetPass& pass, const RectViewFrame& f,
                  const ColumnDetail& c) {
  SetDxfLayer(11);
  ThickPen(canvas, pass);
  PlotTieSketch(canvas, TraceRectTies(f, c));
  // Puts the device pen back to one unit, so that what follows is not drawn as thick as a tie.
  if (!IsFile(canvas)) canvas->SetPen({PenStyle::kSolid, 1, 0});
}

void DrawRectTieCallouts(Canvas* canvas, const SheetPass& pass, const RectViewFrame& f,
                         const ColumnDetail& c) {
  SetDxfLayer(12);
  if (IsFile(canvas)) SetDxfThickness(0.03f);
  else canvas->SetPen({PenStyle::kSolid, 1, 0});
  const double S = pass.scale, sf = f.sf, hh = f.hh, r = f.r;
  const int TH = pass.textHeight[0];
  const bool turned = f.orientation == 1;
  // The sheet's terms of the view.
  const double W = turned ? f.h : f.b, L = turned ? f.b : f.h;
  // From here x and y are those of the sheet, already turned, so covers and steps swap with the
  // orientation.
  const double xL = -W / 2, xR = W / 2, yT = -L / 2, yB = L / 2;
  const double cx = turned ? f.a : f.c, cy = turned ? f.c : f.a;
  const double sx = turned ? f.sideStep : f.faceStep, sy = turned ? f.faceStep : f.sideStep;
  const bool five = f.faceBars == 5;
  // Offsets are device units added before the conversion. With f.X 1000, f.Y 200, hh 450 and sf
  // 1000, the point (-0.2, -0.3) becomes (800, 350).
  auto X = [&](double x, double off = 0) { return f.X + T(x * sf + off); };
  auto Y = [&](double y, double off = 0) { return f.Y + T(y * sf + hh + off); };
  // These three limits repeat those of TraceRectTies and the tie functions; change them together,
  // or a number will point at a tie that is not drawn.
  const int links = std::min(c.linksPerLevel, f.sideBars - 2);
  const bool diamond = c.diamondTiesPerLevel > 0 && f.sideBars == 1 && f.faceBars >= 5;
  const bool inner = c.innerTiesPerLevel > 0 && f.sideBars >= 2 && f.faceBars >= 5;
  if (!turned) {
    // The leader aims at about the middle of a slanting leg: a quarter of the width for five bars,
    // otherwise one face step in, half way to the node two steps in.
    const double a = five ? W / 4 : cy + sx, e = five ? r : 0;
    if (c.closedTiesPerLevel > 0) {
      // Half a side step from the corner bar, so the leader meets the tie's side between two bars.
      const int yc = Y(yB - cy - r - 0.5 * sy);
      Number(canvas, X(xL, -7 * S), yc + TH, c.position[kPosClosedTie]);
      PlotLine(canvas, X(xL, -5 * S), yc + TH / 2, X(xL + cx), yc);
      if (c.closedTiesPerLevel > 1) {
        const int yt = Y(yT + cy + r + 0.5 * sy);
        Number(canvas, X(xL, -7 * S), yt - TH / 2, c.position[kPosClosedTie]);
        PlotLine(canvas, X(xL, -5 * S), yt - TH / 2, X(xL + cx), yt);
      }
    }
    // Shared by the diamond and the lower inner tie, which cannot both occur: one needs a single
    // side bar, the other at least two.
    auto lowerCallout = [&](int position) {
      const int ty = Y(yB - cx - r - 0.5 * sy);
      Number(canvas, X(xL + a, TH), ty, position);
      PlotLine(canvas, X(xL + a), Y(yB - cx - e - 0.5 * sy), X(xL + a, 0.7 * TH), ty - TH / 2);
    };
    if (diamond) lowerCallout(c.position[kPosDiamondTie]);
    for (int i = 0; i < links; ++i) {
      const int yi = Y((i + 2) * sy + yT + cy + r);
      Number(canvas, f.X + T(1.5 * TH), yi - TH / 2, c.position[kPosLink]);
      // A link slants from the top of one bar to the bottom of the other, so it crosses its row's
      // axis at the centre line, where the leader starts.
      PlotLine(canvas, f.X, yi, f.X + TH, yi - TH / 2);
    }
    if (inner) {
      lowerCallout(c.position[kPosInnerTie]);
      Number(canvas, X(xL + a, TH), Y(yT + cx + r + 0.5 * sy, 0.7 * TH), c.position[kPosInnerTie]);
      PlotLine(canvas, X(xL + a), Y(yT + cx + e + 0.5 * sy), X(xL + a, 0.7 * TH),
               Y(yT + cx + r + 0.5 * sy) + TH / 2);
    }
    return;
  }
  // The turned view mirrors the logic above with the axes exchanged: face rows stand left and
  // right, and steps between side bars run across.
  const double a = five ? L / 4 : cx + sy, e = five ? r : 0;
  if (c.closedTiesPerLevel > 0) {
    for (int k = 0; k < (c.closedTiesPerLevel > 1 ? 2 : 1); ++k) {
      // The first closed tie is numbered near the left face row and the second near the right,
      // both above the outline.
      const double x = k == 0 ? xL + cx + r + 0.5 * sx : xR - cx - r - 0.5 * sx;
      Number(canvas, X(x, TH), Y(yT, -7 * S), c.position[kPosClosedTie]);
      PlotLine(canvas, X(x, TH), Y(yT, -5 * S), X(x), Y(yT + cy));
    }
  }
  auto leftCallout = [&](int position) {
    const int tx = X(xL + cy + r + 0.5 * sx, TH / 3.0);
    Number(canvas, tx, Y(yT + a, 1.5 * TH), position);
    PlotLine(canvas, X(xL + cy + e + 0.5 * sx), Y(yT + a), tx, Y(yT + a, 0.7 * TH));
  };
  if (diamond) leftCallout(c.position[kPosDiamondTie]);
  for (int i = 0; i < links; ++i) {
    // Here x is already in device units, so it goes straight to T and not through X, which would
    // scale it again.
    const double x = ((i + 2) * sx + xL + cx + r) * sf;
    Number(canvas, f.X + T(x + TH), f.Y + T(hh + 1.5 * TH), c.position[kPosLink]);
    PlotLine(canvas, f.X + T(x), f.Y + T(hh), f.X + T(x + 0.7 * TH), f.Y + T(hh + TH));
  }
  if (inner) {
    leftCallout(c.position[kPosInnerTie]);
    const int tx = X(xR - cy - r - 0.5 * sx, -TH / 3.0);
    Number(canvas, tx, Y(yT + a, 1.5 * TH), c.position[kPosInnerTie]);
    PlotLine(canvas, X(xR - cy - e - 0.5 * sx), Y(yT + a), tx, Y(yT + a, 0.7 * TH));
  }
}
