// The rectangular section view (see section_view_rect.h).
#include "detailing/section_view_rect.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "detailing/detailing_messages.h"
#include "detailing/elevation.h"
#include "detailing/section_view_bars.h"
#include "detailing/section_view_ties.h"
#include "detailing/sheet_draw.h"
#include "frame/messages.h"
#include "output/dxf_file.h"
#include "output/plot.h"

namespace {

// DeviceUnits truncates, so it matters what is summed before the call: T(1.6 + 1.6) is 3, but
// T(1.6) + T(1.6) is 2. Keep the grouping when moving terms, or lines that should meet can part by
// a unit.
int T(double v) { return DeviceUnits(v); }

constexpr const char* kStarterText = "\xC2\xFB\xEF.";  // "Вып."

// A null canvas counts as a drawing file. The helpers below call methods of the canvas only when
// this is false, so the test also guards them against the null pointer.
bool IsFile(const Canvas* canvas) {
  return canvas == nullptr || canvas->Kind() == CanvasKind::kDrawingFile;
}

// The layer is set for every kind of canvas, the line type and thickness for files alone. The
// setters take no canvas, so the setting holds for whatever is drawn next, until it is set again.
void Layer(Canvas* canvas, int layer, float thickness) {
  SetDxfLayer(static_cast<short>(layer));
  if (IsFile(canvas)) {
    SetDxfLineType(0);
    SetDxfThickness(thickness);
  }
}

// Files get no pen; their line weight comes from the thickness given to Layer.
void Pen(Canvas* canvas, int width) {
  if (!IsFile(canvas)) canvas->SetPen({PenStyle::kSolid, width, 0});
}

int ThickWidth(const SheetPass& pass) { return PassIsScreen(pass) ? 2 : 6; }

void CaptionFont(Canvas* canvas, const SheetPass& pass, int height, int weight) {
  if (IsFile(canvas)) return;
  FontSpec font = pass.captionFont;
  font.height = height;
  font.weight = weight;
  // The turn is cleared so that captions come out level whatever the pass's caption font holds.
  font.escapement = font.orientation = 0;
  canvas->SetFont(font);
}

// Sets the state for labels of vertical dimensions. The alignment call stands outside the test, so
// that a file, which gets no font, still learns the 90 degrees. Callers go back with
// HorizontalTexts afterwards, or later texts would stay turned.
void VerticalTexts(Canvas* canvas, const SheetPass& pass) {
  if (!IsFile(canvas)) canvas->SetFont(pass.verticalFont);
  SetSheetTextAlign(canvas, kAlignCenter, 90);
}

void HorizontalTexts(Canvas* canvas, const SheetPass& pass) {
  CaptionFont(canvas, pass, pass.textHeight[0], 0);
  SetSheetTextAlign(canvas, kAlignCenter, 0);
}

std::string Number(int value) {
  char text[16];
  std::snprintf(text, sizeof text, "%d", value);
  return text;
}

// What a view draws with, in the sheet's own terms (metres, y downwards).
struct SheetView {
  // Still in the layout's own terms (u, v); the fields below are already in the sheet's terms, so
  // the two must not be mixed without ViewPixel or ViewReal.
  RectViewFrame f;
  const SheetPass* pass;
  double S;  // device units per mm of paper
  int TH;
  double W, L;          // mm: horizontal and vertical side
  double xL, xR, yT, yB;
  double cx, cy;        // m: cover from the left and right, from the top and bottom
  double sx, sy;        // m: horizontal and vertical bar steps of the sheet
  double hh, sf;
  int X, Y;
  // Device x of a model x plus paper offsets, device y likewise.
  int PX(double x, double offset = 0) const { return X + T(x * sf + offset); }
  // Model y is measured from the section's centre, hence the added hh. The offset is in device
  // units and is truncated together with the model part.
  int PY(double y, double offset = 0) const { return Y + T(y * sf + hh + offset); }
};

SheetView MakeSheetView(const SheetPass& pass, const RectViewFrame& f) {
  SheetView s = {};
  s.f = f;
  s.pass = &pass;
  s.S = pass.scale;
  s.TH = pass.textHeight[0];
  s.X = f.X;
  s.Y = f.Y;
  s.hh = f.hh;
  s.sf = f.sf;
  // A turned section swaps its sides, covers and steps here once, so that the dimension code need
  // not ask about the orientation. With b = 0.6 and h = 0.4 the sheet gets W = 400, L = 600, xR =
  // 0.2 and yB = 0.3.
  const bool turned = f.orientation == 1;
  s.W = (turned ? f.h : f.b) * 1000;
  s.L = (turned ? f.b : f.h) * 1000;
  s.xL = -s.W / 2 * 0.001;
  s.xR = s.W / 2 * 0.001;
  s.yT = -s.L / 2 * 0.001;
  s.yB = s.L / 2 * 0.001;
  s.cx = turned ? f.a : f.c;
  s.cy = turned ? f.c : f.a;
  // When turned, the side bars run across the sheet and the face bars up it, so the steps change
  // places along with the covers.
  s.sx = turned ? f.sideStep : f.faceStep;
  s.sy = turned ? f.faceStep : f.sideStep;
  return s;
}

// Both corners get the same gap shift, so the shift moves the circle without resizing it.
void DrawBarBox(Canvas* canvas, const RectViewFrame& f, const BarBox& box, double su, double sv) {
  CanvasPoint a = ViewPixel(f, box.u0 + su, box.v0 + sv, box.du * f.g, box.dv * f.g);
  CanvasPoint b = ViewPixel(f, box.u0 + su + f.bd, box.v0 + sv + f.bd, box.du * f.g, box.dv * f.g);
  // The quarter turn maps a larger v to a smaller x, so the layout's top-left corner is not the
  // sheet's; the min and max put the box in order for either orientation.
  PlotEllipse(canvas, std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y));
}

// A view's bars and where their starters stand.
struct ViewBars {
  // Boxes and starters run in parallel: starters[i] is the shift from boxes[i], and count is the
  // number of entries CollectBars filled.
  std::vector<BarBox> boxes;
  std::vector<StarterShift> starters;
  int count;
};

// The device centre of the starter of the bar nearest a device point, for a leader.
CanvasPoint StarterNear(const RectViewFrame& f, const ViewBars& bars, int x, int y) {
  // Needs at least one bar, since index 0 is read even if the loop finds nothing; the frame's
  // minimum of two bars per face row ensures this. Of bars equally near, the first collected wins.
  int nearest = 0;
  double best = 1e300;
  for (int i = 0; i < bars.count; ++i) {
    const ViewPointD c = BarCentre(f, bars.boxes[i]);
    const double d = std::hypot(c.x - x, c.y - y);
    if (d < best) best = d, nearest = i;
  }
  // The search compares the bars' centres, not the starters'. A starter may stand on any side of
  // its bar, so the caller names the bar and gets the place of its starter.
  const StarterShift& s = bars.starters[nearest];
  const ViewPointD c = BarCentre(f, bars.boxes[nearest], s.su, s.sv);
  return {DeviceUnits(c.x), DeviceUnits(c.y)};
}

// The bars and, in view 1, their starter bars.
void DrawBars(Canvas* canvas, const RectViewFrame& f, const ViewBars& bars) {
  for (int i = 0; i < bars.count; ++i) {
    DrawBarBox(canvas, f, bars.boxes[i], 0, 0);
    if (f.view == 1) DrawBarBox(canvas, f, bars.boxes[i], bars.starters[i].su, bars.starters[i].sv);
  }
}

// The welded cages: cage bars, transverse bars at the side bars, cross ties.
void DrawWeldedReinforcement(Canvas* canvas, const RectViewFrame& f, double tie) {
  // Works in layout coordinates throughout and reaches the sheet through ViewPixel and ViewAngle,
  // so one set of formulas serves both orientations. Layer and pen are those the caller set for
  // the bars.
  const double uL = -f.b / 2, uR = f.b / 2, vT = -f.h / 2, vB = f.h / 2;
  auto line = [&](double u1, double v1, int du1, int dv1, double u2, double v2, int du2, int dv2) {
    CanvasPoint a = ViewPixel(f, u1, v1, du1 * f.g, dv1 * f.g);
    CanvasPoint b = ViewPixel(f, u2, v2, du2 * f.g, dv2 * f.g);
    PlotPolyline(canvas, a.x, a.y, b.x, b.y);
  };
  // Transverse bars at the side bar pairs, along the lower edge of their boxes.
  for (int k = 1; k <= f.sideBars; ++k) {
    // CollectBars puts the top of side bar k at vB - a - bd - k * sideStep; leaving out bd gives
    // the lower edge. The line is then lowered by one more gap.
    const double v = vB - f.a - k * f.sideStep;
    line(uL + f.c / 2, v, 0, 1, uR - f.c / 2, v, 0, 1);
  }
  // Cage bars along the face rows.
  line(uL + f.c / 2, vB - f.a, 0, 0, uR - f.c / 2, vB - f.a, 0, 0);
  line(uL + f.c / 2, vT + f.a, 0, 0, uR - f.c / 2, vT + f.a, 0, 0);
  // Cross ties at every face bar: straight from 10 mm up, else hooked round the row's bars.
  for (int k = 0; k < f.faceBars; ++k) {
    // Marks the row's ends: four bars give 1, 0, 0, -1. The same value picks the side of the bar
    // the tie runs on and the direction of the corner shift.
    const int across = k == 0 ? 1 : k == f.faceBars - 1 ? -1 : 0;
    const double centre = uL + f.c + f.r + k * f.faceStep;
    // The end ties run along the outer side of the corner bars, the middle ones through
    // the bars' left edge.
    const double u = across == -1 ? centre + f.r : centre - f.r;
    // Middle ties move one gap further left, off the circle's edge; the end ties stay on the edge
    // of their bars.
    const int du = across == 0 ? -1 : 0;
    if (tie >= 10) {
      // A straight tie runs past the face rows to the middle of the cover at both ends.
      line(u, vB - f.a / 2, du, 0, u, vT + f.a / 2, du, 0);
      continue;
    }
    const int nodeShift = across;  // the corner bars' nodes move inside along the row too
    // The shifts repeat the ones CollectBars gives these bars, so that the hooks stay concentric
    // with the circles drawn.
    TieNode bottom = MakeTieNode(f, centre, vB - f.a - f.r, nodeShift, -1);
    TieNode top = MakeTieNode(f, centre, vT + f.a + f.r, nodeShift, 1);
    // The tie runs up on the node's outer side (the left one for the middle ties) and
    // wraps half a turn round the bar at each end, then leaves along the face row.
    const double side = across == -1 ? 0.0 : 180.0;
    TieSketch sketch;
    DrawTieLine(&sketch, TiePoint(bottom, ViewAngle(f, side)), TiePoint(top, ViewAngle(f, side)));
    // The signs send both hooks round the outer side of their bars. For a middle tie the bottom
    // one goes from 180 through 270 to 360, the top one from 180 through 90 to 0.
    const double sweep = across == -1 ? -180.0 : 180.0;
    DrawTieEnd(&sketch, f, bottom, ViewAngle(f, side), sweep);
    DrawTieEnd(&sketch, f, top, ViewAngle(f, side), -sweep);
    PlotTieSketch(canvas, sketch);
  }
}

// A spacing chain of m spacings along the horizontal (vertical false) or vertical axis:
// first and last bar centres p0, p1 (sheet model metres), drawn step q, real spacing s.
struct Chain {
  bool vertical;
  int m;
  double p0, p1, q;
  double E, cover, d;  // mm, m, mm
  // Measured across the chain: an x offset for a vertical chain, a y offset for a horizontal one,
  // and likewise the two ends of the extension lines below.
  double position;     // device offset from (X, Y) of the dimension line
  double extFrom, extTo;
};

void DrawChain(Canvas* canvas, const SheetView& v, const Chain& c) {
  // A chain needs at least one spacing; this also keeps the division by m below from meeting zero.
  if (c.m < 1) return;
  const SheetPass& pass = *v.pass;
  const double dir = c.vertical ? -1.0 : 1.0;  // vertical chains run up the sheet
  // Counts drawn steps from a bar centre, up the sheet for a vertical chain and to the right for a
  // horizontal one. A negative count walks back, which the pieces from the far end use.
  auto along = [&](double p, double steps) { return p + dir * steps * c.q; };
  auto extension = [&](double p) {
    if (c.vertical) PlotLine(canvas, v.X + T(c.extFrom), v.PY(p), v.X + T(c.extTo), v.PY(p));
    else PlotLine(canvas, v.PX(p), v.Y + T(c.extFrom), v.PX(p), v.Y + T(c.extTo));
  };
  // Turns a model start into the offset the dimension calls expect. Only the vertical form adds
  // hh, since x is measured from the view's centre line and y from the top of its band.
  auto segment = [&](double start, double length, double label, int placement, int lift = 0) {
    if (c.vertical)
      DrawDimVertical(canvas, pass, v.X, v.Y, c.position, start * v.sf + v.hh, length, label, v.sf,
                      placement, true, lift);
    else
      DrawDimHorizontal(canvas, pass, v.X, v.Y, start * v.sf, c.position, length, label, v.sf,
                        placement, true, lift);
  };
  auto textSegment = [&](double start, double length, const char* label, int placement) {
    if (c.vertical)
      DrawDimVerticalText(canvas, pass, v.X, v.Y, c.position, start * v.sf + v.hh, length, label,
                          v.sf, placement, true);
    else
      DrawDimHorizontalText(canvas, pass, v.X, v.Y, start * v.sf, c.position, length, label, v.sf,
                            placement, true);
  };
  // The real spacing in mm comes from the real side, cover and bar diameter, not from the drawn
  // step: 400 mm with covers of 30 and bars of 20 leaves 320 between the outer centres, so m = 2
  // gives 160.
  float s = static_cast<float>((c.E * 0.001 - 2 * c.cover - c.d * 0.001) / c.m * 1000.0);
  // Tested before the rounding below, which would otherwise hide whether the spacing was a
  // multiple of 5 to begin with.
  const bool even = static_cast<long long>(std::trunc(s)) % 5 == 0;
  RoundToStep(&s, 1, 5.0f);
  const double length = s * 0.001;
  char one[32];
  std::snprintf(one, sizeof one, "%g", s);
  // Compares the drawn length of one spacing with the width of its label, both in device units;
  // the result decides between single labels, a label for the whole chain and alternating sides.
  const bool fits = T(length * v.sf) >= SheetTextWidth(canvas, one, v.TH);
  // Labels wider than their pieces alternate sides of the line, every second one on the side
  // away from the section, so that they do not run together.
  auto lift = [&](int piece) { return !fits && piece % 2 == 1 ? v.TH + v.TH / 4 : 0; };
  // A vertical segment starts at its lower end.
  auto put = [&](double start, int piece = 0) {
    // The extension line belongs to the start of the piece, so after the last piece the far bar
    // still needs its own tick and extension.
    segment(start, length, s, kDimLabelInside, lift(piece));
    extension(start);
  };
  if (even) {
    if (fits) {
      for (int k = 0; k < c.m; ++k) put(along(c.p0, k));
    } else {
      // Pieces too short for their labels, which would run together, carry one label for
      // the chain: "spacing x count = length".
      char whole[64];
      // Four spacings of 100, for example, read "100x4=400".
      std::snprintf(whole, sizeof whole, "%gx%d=%g", s, c.m, s * c.m);
      // The pieces are drawn with empty labels so that the ticks at the bars remain; one more
      // segment over the full length then carries the text.
      for (int k = 0; k < c.m; ++k) {
        textSegment(along(c.p0, k), length, "", kDimLabelInside);
        extension(along(c.p0, k));
      }
      textSegment(c.p0, c.m * length, whole, kDimLabelInside);
    }
    // A zero-length piece puts the closing tick at the last bar, which no spacing starts from.
    segment(c.p1, 0, 0, kDimTickOnly);
    extension(c.p1);
    return;
  }
  // Spacings of the rounded step from both ends and, between them, the piece that closes
  // the chain on the real distance between the outer bars, labelled with what it measures.
  const int fromFirst = c.m / 2, fromLast = (c.m % 2 == 0 ? c.m - 1 : c.m) / 2;
  for (int k = 0; k < fromFirst; ++k) put(along(c.p0, k), k);
  // This comes out as 1 for every m from 1 up. For m = 4 the ends take 2 and 1, for m = 5 they
  // take 2 and 2, and for m = 1 they take none, so the closing piece is the whole chain.
  const int middle = c.m - fromFirst - fromLast;
  // Uses the rounded s, so the labels add up to the real distance. With 320 mm between the outer
  // bars, m = 3 and s rounded to 105, the closing piece is 320 - 210 = 110.
  const double closing = (c.E - 2 * c.cover * 1000 - c.d) - (fromFirst + fromLast) * static_cast<double>(s);
  if (middle > 0) {
    float label = static_cast<float>(closing);
    RoundToStep(&label, 1, 1.0f);
    // Drawn at the drawn step but labelled with the closing length. Its index in the chain goes to
    // lift so that the alternation carries on across it.
    segment(along(c.p0, fromFirst), middle * c.q, label, kDimLabelInside, lift(fromFirst));
    extension(along(c.p0, fromFirst));
  }
  segment(c.p1, 0, 0, kDimTickOnly);
  extension(c.p1);
  // Walks back from the last bar. A piece starts k + 1 steps before p1 and has the index m - 1 -
  // k: for m = 5 these are pieces 4 and 3, which keeps the alternating sides in step with the
  // first half.
  for (int k = 0; k < fromLast; ++k) put(along(c.p1, -(k + 1)), c.m - 1 - k);
}

// The covers are dimensioned from the face to the corner bars' centres (the clear cover plus
// half the bar), where the spacing chains start, so that a chain sharing their line closes
// on the side with no piece left unlabelled.
void DrawCoverChains(Canvas* canvas, const SheetView& v, int parts, double barDiameter) {
  const SheetPass& pass = *v.pass;
  const double S = v.S, sf = v.sf, hh = v.hh, r = v.f.r;
  const bool a3 = pass.paper.paper == kSheetPaperA3;
  // The cover line lies 15 mm of paper below the section; the line with the overall width follows
  // further out.
  const double yd = v.yB * sf + hh + 15 * S;
  // These are the labels, taken from the real bar: a cover of 30 with a bar of 20 reads 40. The
  // next line holds the drawn lengths, which use the drawn radius so that the ticks meet the
  // circles.
  const double cxMm = v.cx * 1000 + barDiameter / 2, cyMm = v.cy * 1000 + barDiameter / 2;
  const double cx = v.cx + r, cy = v.cy + r;  // drawn, to the drawn bars' centres
  DrawDimHorizontal(canvas, pass, v.X, v.Y, v.xL * sf, yd, cx, cxMm, sf, kDimLabelBefore);
  // Closes the left cover piece with a tick at the bar's centre. The right piece starts anew at
  // the other corner bar, leaving the stretch between them free.
  DrawDimHorizontal(canvas, pass, v.X, v.Y, (v.xL + cx) * sf, yd, 0, 0, sf, kDimTickOnly);
  DrawDimHorizontal(canvas, pass, v.X, v.Y, (v.xR - cx) * sf, yd, cx, cxMm, sf, kDimLabelBeyond);
  DrawDimHorizontal(canvas, pass, v.X, v.Y, v.xR * sf, yd, 0, 0, sf, kDimTickOnly);
  // The section's edges need long extension lines, past the overall dimension at 21 or 23 mm;
  // those of the bars stop just beyond the cover line at 15 mm.
  for (double x : {v.xL, v.xR}) PlotLine(canvas, v.PX(x), v.PY(v.yB, 5 * S), v.PX(x), v.PY(v.yB, 24.5 * S));
  for (double x : {v.xL + cx, v.xR - cx})
    PlotLine(canvas, v.PX(x), v.PY(v.yB, 5 * S), v.PX(x), v.PY(v.yB, 16.5 * S));
  const double yw = yd + (a3 && parts == 5 ? 6 : 8) * S;
  DrawDimHorizontal(canvas, pass, v.X, v.Y, v.xL * sf, yw, v.W * 0.001, v.W, sf, kDimLabelInside, true);
  DrawDimHorizontal(canvas, pass, v.X, v.Y, v.xR * sf, yw, 0, 0, sf, kDimTickOnly);

  // From here to the end the dimensions are vertical, so the text state changes first and is put
  // back by the last line.
  VerticalTexts(canvas, pass);
  const double e = (a3 ? 15 : 10) * S;
  const double xd = v.xR * sf + e;
  // Vertical pieces run up the sheet: the first starts at the bottom edge and ends at the bottom
  // bar, the second starts at the top bar and ends at the top edge.
  DrawDimVertical(canvas, pass, v.X, v.Y, xd, v.yB * sf + hh, cy, cyMm, sf, kDimLabelBefore);
  DrawDimVertical(canvas, pass, v.X, v.Y, xd, (v.yB - cy) * sf + hh, 0, 0, sf, kDimTickOnly);
  DrawDimVertical(canvas, pass, v.X, v.Y, xd, (v.yT + cy) * sf + hh, cy, cyMm, sf, kDimLabelBeyond);
  DrawDimVertical(canvas, pass, v.X, v.Y, xd, v.yT * sf + hh, 0, 0, sf, kDimTickOnly);
  for (double y : {v.yT, v.yB}) PlotLine(canvas, v.PX(v.xR, 5 * S), v.PY(y), v.PX(v.xR, 9.5 * S + e), v.PY(y));
  for (double y : {v.yT + cy, v.yB - cy})
    PlotLine(canvas, v.PX(v.xR, 5 * S), v.PY(y), v.PX(v.xR, 1.5 * S + e), v.PY(y));
  DrawDimVertical(canvas, pass, v.X, v.Y, xd + 8 * S, v.yB * sf + hh, v.L * 0.001, v.L, sf,
                  kDimLabelInside, true);
  DrawDimVertical(canvas, pass, v.X, v.Y, xd + 8 * S, v.yT * sf + hh, 0, 0, sf, kDimTickOnly);
  HorizontalTexts(canvas, pass);
}

void DrawSpacingChains(Canvas* canvas, const SheetView& v, const ColumnDetail& c, int option,
                       int parts) {
  const SheetPass& pass = *v.pass;
  const double S = v.S, sf = v.sf, hh = v.hh, r = v.f.r;
  const bool a3 = pass.paper.paper == kSheetPaperA3;
  const double e = (a3 ? 15 : 10) * S;
  // Distance of the face bars' chain when turned, and of the horizontal chain in either
  // orientation; e above serves the side bars' chain when the section is upright.
  const double e2 = (a3 && parts < 5 ? 15 : 10) * S;
  const int nF = c.faceCount + c.addCount, ns = c.sideCount;
  // A face row is dimensioned only for tied bars, and only if it has bars between its corners.
  const bool faceChain = option == kDetailTiedBars && (c.faceCount > 2 || c.addCount > 0);
  const double d = c.faceDiameter;
  // The count, position and outer end stay zero here and must be filled in before DrawChain, which
  // draws nothing while m is 0. The chain starts at the bottom bars because vertical pieces run
  // upwards.
  Chain up = {true, 0, v.yB - v.cy - r, v.yT + v.cy + r, v.sy, v.L, v.cy, d, 0,
              v.xR * sf + 4 * S, 0};
  Chain across = {false, 0, v.xL + v.cx + r, v.xR - v.cx - r, v.sx, v.W, v.cx, d,
                  v.yB * sf + hh + e2, v.yB * sf + hh + 4 * S, v.yB * sf + hh + e2 + 1.5 * S};
  // Upright, the side bars are spaced down the sheet and the face bars across it; turned, the two
  // chains exchange roles while p0, p1 and the step stay as set above.
  if (v.f.orientation == 0) {
      if (ns > 0) {
        // The corner bars close the chain at both ends, so two side bars make three spacings.
        up.m = ns + 1;
        up.position = v.xR * sf + e;
        up.extTo = v.xR * sf + e + 1.5 * S;
        VerticalTexts(canvas, pass);
        DrawChain(canvas, v, up);
        HorizontalTexts(canvas, pass);
      }
      if (faceChain) {
        // nF already includes the corner bars, hence one spacing fewer than bars.
        across.m = nF - 1;
        DrawChain(canvas, v, across);
      }
    } else {
      if (ns > 0) {
        across.m = ns + 1;
        DrawChain(canvas, v, across);
      }
      if (faceChain) {
        up.m = nF - 1;
        up.position = v.xR * sf + e2;
        up.extTo = v.xR * sf + e2 + 1.5 * S;
        // Text turns vertical for this chain alone; the horizontal one above relies on the level
        // text the caller set.
        VerticalTexts(canvas, pass);
        DrawChain(canvas, v, up);
        HorizontalTexts(canvas, pass);
      }
    }
  }

  void Text(Canvas* canvas, int x, int y, const std::string& text) { PlotText(canvas, x, y, text.c_str()); }

  // The callouts of a view: as laid out (face rows at the top and bottom) or turned (face
  // columns at the left and right), each orientation with its own places.
  void DrawCallouts(Canvas* canvas, const SheetView& v, const ColumnDetail& c, int option,
                    const std::string& spacing, const ViewBars& bars) {
    const double S = v.S, sf = v.sf, hh = v.hh, r = v.f.r, bd = v.f.bd;
    const int TH = v.TH;
    const double xL = v.xL, xR = v.xR, yT = v.yT, yB = v.yB, cx = v.cx, cy = v.cy, sx = v.sx, sy = v.sy;
    const int nF = c.faceCount + c.addCount, ns = c.sideCount;
    const bool welded = option == kDetailWeldedCages;
    // The offset is in device units and joins the model part before the truncation, as in PX and
    // PY of the view.
    auto X = [&](double x, double off = 0) { return v.X + T(x * sf + off); };
    auto Y = [&](double y, double off = 0) { return v.Y + T(y * sf + hh + off); };
    if (v.f.orientation == 0) {
    if (welded) {
      const std::string cage = Number(c.position[kPosCage]);
      // Points at the cage bar 0.6 of a step past the first bar, clear of the bar circles at whole
      // steps. Both leaders below end at this x, one on the top row's cage bar and one on the
      // bottom row's.
      const double x1 = (xL + cx + 0.6 * sx) * sf;
      Text(canvas, v.X + T(x1 - 5 * S), Y(yT) - TH - TH / 4, cage);
      PlotLine(canvas, v.X + T(x1 - 6 * S), Y(yT, -TH), v.X + T(x1 - 4 * S), Y(yT, -TH));
      PlotLine(canvas, v.X + T(x1 - 4 * S), Y(yT, -TH), v.X + T(x1), Y(yT + cy));
      Text(canvas, X(xL, -9 * S), Y(yB) + TH - TH / 4, cage);
      PlotLine(canvas, X(xL, -10 * S), Y(yB, TH), X(xL, -8 * S), Y(yB, TH));
      PlotLine(canvas, X(xL, -8 * S), Y(yB, TH), v.X + T(x1), Y(yB - cy));
    }
    if (!welded && c.addCount > 0) {
      const std::string add = Number(c.position[kPosAdd]);
      // Added bars sit at steps 1 to addCount from the left corner, and each is labelled in both
      // face rows. The leaders start from the drawn centres, which lie at cover plus radius plus k
      // steps.
      for (int k = 1; k <= c.addCount; ++k) {
        Text(canvas, X(xL + cx + k * sx, -2 * S), Y(yT, -0.8 * TH), add);
        Text(canvas, X(xL + cx + k * sx, -2 * S), Y(yB, 1.5 * TH), add);
        PlotLine(canvas, X(xL + cx + r + k * sx), Y(yT + cy + r), X(xL + cx + r + k * sx, -2 * S),
                 Y(yT, -0.7 * TH));
        PlotLine(canvas, X(xL + cx + r + k * sx), Y(yB - cy - r), X(xL + cx + r + k * sx, -2 * S),
                 Y(yB, 0.5 * TH));
      }
    }
    if (ns > 0) {
      const std::string side = Number(c.position[kPosSide]);
      for (int k = 1; k <= ns; ++k) {
        // The centre of side bar k, counted up from the bottom corner bar as CollectBars does it,
        // so label and bar stay matched.
        const double yk = (yB - cy - r - k * sy) * sf + hh;
        Text(canvas, X(xL, -0.8 * TH), v.Y + T(yk + TH), side);
        PlotLine(canvas, X(xL + cx), v.Y + T(yk), X(xL, -TH / 2), v.Y + T(yk + TH / 2));
        Text(canvas, X(xR, 0.8 * TH), v.Y + T(yk + TH), side);
        PlotLine(canvas, X(xR - cx), v.Y + T(yk), X(xR, TH / 2), v.Y + T(yk + TH / 2));
      }
    }
    if (welded && v.f.view == 2 && ns > 0) {
      // One number serves all the transverse bars: it stands on a single shelf at the lower right,
      // and a leader runs from there to each of them.
      Text(canvas, X(xR, S), Y(yB, 1.5 * TH), Number(c.position[kPosTransverse]));
      PlotLine(canvas, X(xR, -S), Y(yB, 1.7 * TH), X(xR, 2 * S), Y(yB, 1.7 * TH));
      for (int k = 1; k <= ns; ++k)
        PlotLine(canvas, X(xR - cx - r - 0.8 * sx), Y(yB - cy - k * sy), X(xR, -S), Y(yB, 1.7 * TH));
    }
    if (welded && v.f.view == 2 && nF > 2) {
      // Aims at the ties between the corners, nF - 2 in all, and so is passed over for rows of two
      // bars. The leaders fan out from one end of the shelf.
      const double x2 = (xR - cx - 0.6 * sx) * sf;
      Text(canvas, v.X + T(x2 + 5 * S), Y(yT, -1.25 * TH), Number(c.position[kPosCrossTie]));
      PlotLine(canvas, v.X + T(x2 + 6 * S), Y(yT, -TH), v.X + T(x2 + 4 * S), Y(yT, -TH));
      for (int k = 1; k <= nF - 2; ++k)
        PlotLine(canvas, v.X + T(x2 + 4 * S), Y(yT, -TH), X(xL + cx + k * sx), Y(yT + cy + bd + 0.5 * sy));
    }
    if (welded) {
      // The text is centred on x, so half its measured width is taken off to make it end where the
      // shelf does; the shelf itself is as long as the text.
      const int w = SheetTextWidth(canvas, spacing.c_str(), TH);
      const int x = X(xL, -4 * S) - w / 2;
      Text(canvas, x, Y(yT, -1.75 * TH), Number(c.position[kPosCrossTie]));
      Text(canvas, x, Y(yT, -0.5 * TH), spacing);
      PlotLine(canvas, X(xL, -4 * S) - w, Y(yT, -1.5 * TH), X(xL, -4 * S), Y(yT, -1.5 * TH));
      // The leader ends on the left corner tie, which runs along the outer edge of the corner bar
      // at xL + cx, half a step below the cover line.
      PlotLine(canvas, X(xL, -4 * S), Y(yT, -1.5 * TH), X(xL + cx), Y(yT + 0.5 * sy));
    }
    // Everything below applies to turned sections only.
    return;
  }
  if (welded) {
    // Half a step above the lower edge of the bottom bars, between two bars. Turned, the cage bars
    // stand upright at the left and right, so one number sends a leader to each.
    const double y3 = (yB - cy - sy / 2) * sf + hh;
    Text(canvas, X(xL, -4 * S), v.Y + T(y3 - TH), Number(c.position[kPosCage]));
    PlotLine(canvas, X(xL, -5 * S), v.Y + T(y3 - 0.7 * TH), X(xL, -3 * S), v.Y + T(y3 - 0.7 * TH));
    PlotLine(canvas, X(xL, -3 * S), v.Y + T(y3 - 0.7 * TH), X(xL + cx), v.Y + T(y3));
    PlotLine(canvas, X(xL, -3 * S), v.Y + T(y3 - 0.7 * TH), X(xR - cx), v.Y + T(y3));
  }
  // With no added bars the bars between the corners carry the face bars' number; with added bars
  // the next block labels them instead, so no bar gets both.
  if (!welded && c.faceCount > 2 && c.addCount == 0) {
    const std::string face = Number(c.position[kPosFace]);
    for (int k = 1; k <= c.faceCount - 2; ++k) {
      Text(canvas, X(xL, -2 * S), Y(yB - k * sy, 1.5 * TH), face);
      Text(canvas, X(xR, 2 * S), Y(yB - k * sy, 1.5 * TH), face);
      PlotLine(canvas, X(xL + cx + r), Y(yB - cy - r - k * sy), X(xL, -2 * S), Y(yB - k * sy, 0.5 * TH));
      PlotLine(canvas, X(xR - cx - r), Y(yB - cy - r - k * sy), X(xR, 2 * S), Y(yB - k * sy, 0.5 * TH));
    }
  }
  if (!welded && c.addCount > 0) {
    const std::string add = Number(c.position[kPosAdd]);
    for (int k = 1; k <= c.addCount; ++k) {
      const double yk = (yB - cy - r - k * sy) * sf + hh;
      Text(canvas, X(xL, -0.8 * TH), v.Y + T(yk - TH), add);
      Text(canvas, X(xR, 0.8 * TH), v.Y + T(yk - TH), add);
      PlotLine(canvas, X(xL, -TH / 2), v.Y + T(yk - TH), X(xL + cx + r), v.Y + T(yk));
      PlotLine(canvas, X(xR - cx - r), v.Y + T(yk), X(xR, TH / 2), v.Y + T(yk - TH));
    }
  }
  if (ns > 0) {
    const std::string side = Number(c.position[kPosSide]);
    for (int k = 1; k <= ns; ++k) {
      // Drawn centre of side bar k, which when turned lies in both the top and the bottom row; the
      // number goes to the right of it and the starter's leader to the left.
      const double xk = (xL + cx + r + k * sx) * sf;
      const int x = v.X + T(xk);
      Text(canvas, v.X + T(xk + 1.3 * TH), Y(yT, -0.5 * TH), side);
      Text(canvas, v.X + T(xk + 1.3 * TH), Y(yB, 1.3 * TH), side);
      PlotLine(canvas, x, Y(yT + cy), v.X + T(xk + TH), Y(yT, -0.3 * TH));
      PlotLine(canvas, x, Y(yB - cy), v.X + T(xk + TH), Y(yB, 0.4 * TH));
      // DrawBars draws starters in view 1 alone, so in view 2 a leader to them would end on
      // nothing.
      if (v.f.view != 1) continue;
      // The bar's drawn centre goes in as the search point, so the leader finds that bar's starter
      // wherever PlaceStarters turned it.
      const CanvasPoint top = StarterNear(v.f, bars, x, Y(yT + cy + r));
      const CanvasPoint bottom = StarterNear(v.f, bars, x, Y(yB - cy - r));
      PlotLine(canvas, top.x, top.y, v.X + T(xk - TH), Y(yT, -1.3 * TH));
      PlotLine(canvas, bottom.x, bottom.y, v.X + T(xk - TH), Y(yB, 1.4 * TH));
      // With several side bars the leaders are drawn but the word is left out; a lone bar gets it
      // both above and below.
      if (ns == 1) {
        Text(canvas, v.X + T(xk - TH), Y(yT, -1.5 * TH), kStarterText);
        Text(canvas, v.X + T(xk - TH), Y(yB, 2.3 * TH), kStarterText);
      }
    }
  }
  // Half a step below the top bars' edge; the two callouts that follow share this height, one on
  // the left and one on the right of the section.
  const double y4 = (yT + cy + 0.5 * sy) * sf + hh;
  if (welded && v.f.view == 2 && ns > 0) {
    Text(canvas, X(xL, -1.5 * TH), v.Y + T(y4 - 0.3 * TH), Number(c.position[kPosTransverse]));
    PlotLine(canvas, X(xL, -2 * TH), v.Y + T(y4), X(xL, -TH), v.Y + T(y4));
    for (int k = 1; k <= ns; ++k)
      PlotLine(canvas, X(xL, -TH), v.Y + T(y4), X(xL + cx + k * sx), v.Y + T(y4 + TH));
  }
  if (welded && v.f.view == 2 && nF > 2) {
    Text(canvas, X(xR, 1.5 * TH), v.Y + T(y4 - 0.3 * TH), Number(c.position[kPosCrossTie]));
    PlotLine(canvas, X(xR, TH), v.Y + T(y4), X(xR, 2 * TH), v.Y + T(y4));
    // A leader for each tie between the corners, ending half a step inside the right-hand column
    // of bars.
    for (int k = 1; k <= nF - 2; ++k)
      PlotLine(canvas, X(xR - cx - bd - 0.5 * sx), Y(yT + cy + bd + k * sy), X(xR, TH), v.Y + T(y4));
  }
  if (welded) {
    // The quotient is the horizontal step, so the leader ends a third of the way from the first
    // bar to the next, off both circles.
    const double x5 = (xL + cx + r + (v.W * 0.001 - 2 * cx - bd) / (3.0 * (ns + 1))) * sf;
    const int w = SheetTextWidth(canvas, spacing.c_str(), TH);
    // The shelf runs from x5 - 2 TH to the left by the text's width, and this is its middle,
    // because the texts are centred.
    const int x = v.X + T(x5 - w / 2 - 2 * TH);
    Text(canvas, x, Y(yT, -0.5 * TH), spacing);
    Text(canvas, x, Y(yT, -1.75 * TH), Number(c.position[kPosCrossTie]));
    PlotLine(canvas, v.X + T(x5), Y(yT + cy), v.X + T(x5 - 2 * TH), Y(yT, -1.5 * TH));
    PlotLine(canvas, v.X + T(x5 - 2 * TH), Y(yT, -1.5 * TH), v.X + T(x5 - 2 * TH - w), Y(yT, -1.5 * TH));
  }
}

void DrawStarterNote(Canvas* canvas, const SheetView& v, int parts, const ViewBars& bars) {
  const double S = v.S;
  const int TH = v.TH;
  // The note is set flush against its shelf, so the alignment changes here; the last line restores
  // the centring that the other texts count on.
  SetSheetTextAlign(canvas, kAlignRight);
  const int x = v.PX(v.xL, -5 * S);
  // A column of one part gets a single line, lowered by half a text height towards the shelf;
  // otherwise a second line follows one text height below the first.
  if (parts == 1) {
    PlotText(canvas, x, v.PY(v.yT, 5 * S) + TH / 2, GetMsg(kMsgStarterBars));
  } else {
    PlotText(canvas, x, v.PY(v.yT, 5 * S), GetMsg(kMsgStarterBars));
    PlotText(canvas, x, v.PY(v.yT, 5 * S) + TH, GetMsg(kMsgFromBelow));
  }
  const int y = v.PY(v.yT, 5 * S);
  PlotLine(canvas, v.PX(v.xL, -4 * S), y, v.PX(v.xL, -2 * S), y);
  // To the top-left bar's starter.
  const CanvasPoint starter = StarterNear(v.f, bars, v.PX(v.xL + v.cx + v.f.r), v.PY(v.yT + v.cy + v.f.r));
  PlotLine(canvas, v.PX(v.xL, -2 * S), y, starter.x, starter.y);
  SetSheetTextAlign(canvas, kAlignCenter);
}

}  // namespace

std::string SectionViewCaption(int parts, int view) {
  char text[64];
  // Up to two parts, a view shows one section of its own number. Beyond that, view 1 stands for
  // sections 1 and 2 together and view 2 for the rest.
  if (parts <= 2) std::snprintf(text, sizeof text, "%d - %d", view, view);
  else if (view == 1) std::snprintf(text, sizeof text, "1 - 1    2 - 2");
  else if (parts == 3) std::snprintf(text, sizeof text, "3 - 3");
  else if (parts == 4) std::snprintf(text, sizeof text, "3 - 3    4 - 4");
  else std::snprintf(text, sizeof text, "3 - 3   4 - 4   5 - 5");
  return text;
}

std::string SectionSpacingText(const ColumnDetail& c, int parts, int view, bool turned) {
  const float* s = c.tieSpacing;
  char text[128];
  // This pointer is used as a format below, so the message must hold exactly one conversion for a
  // floating-point value.
  const char* one = turned ? GetMsg(kMsgSpacing) : "\xF8\xE0\xE3 %g";  // "шаг %g"
  if (parts <= 2) {
    // The choice of spacings follows SectionViewCaption: with two parts view 2 takes s[1], with
    // three parts view 1 takes s[0] and s[1] and view 2 takes s[2]. Change the two functions
    // together.
    std::snprintf(text, sizeof text, one, s[view == 1 ? 0 : 1]);
  } else if (view == 1) {
    std::snprintf(text, sizeof text, "\xF8\xE0\xE3 %g, %g", s[0], s[1]);
  } else if (parts == 3) {
    std::snprintf(text, sizeof text, one, s[2]);
  } else if (parts == 4) {
    std::snprintf(text, sizeof text, "\xF8\xE0\xE3 %g, %g", s[2], s[3]);
  } else {
    std::snprintf(text, sizeof text, "\xF8\xE0\xE3 %g,%g,%g", s[2], s[3], s[4]);
  }
  return text;
}

RectViewFrame MakeRectViewFrame(const SheetPass& pass, int X, int Y, int H, double sf,
                                const ColumnDetail& c, int view) {
  RectViewFrame f = {};
  f.X = X;
  f.Y = Y;
  f.view = view;
  f.sf = sf;
  // An integer division on purpose of the type: H = 301 gives 150, so the centre lies on a whole
  // device unit.
  f.hh = static_cast<double>(H / 2);
  // A square section is not turned, since only a depth smaller than the width counts.
  f.orientation = c.depth < c.width ? 1 : 0;
  f.b = c.width * 0.001;
  f.h = c.depth * 0.001;
  f.a = c.cover * 0.001;
  f.c = c.smallerCover * 0.001;
  // The drawn diameter is a sixteenth of the smaller side, not the real one: a 400 mm side gives
  // 25 mm. Real diameters enter only the dimension labels.
  f.bd = std::min(f.b, f.h) * 0.0625;
  f.r = f.bd * 0.5;
  // At least the two corner bars, so the divisor of faceStep below is never zero and the view has
  // bars for StarterNear to find.
  f.faceBars = std::max(2, c.faceCount + c.addCount);
  f.sideBars = std::max(0, c.sideCount);
  // Distance between the centres of neighbouring bars: b = 0.4, c = 0.03, bd = 0.025 and three
  // bars give 0.315 / 2 = 0.1575.
  f.faceStep = (f.b - 2 * f.c - f.bd) / (f.faceBars - 1);
  f.sideStep = (f.h - 2 * f.a - f.bd) / (f.sideBars + 1);
  f.g = PassIsScreen(pass) ? 1 : 3;
  return f;
}

void DrawRectSection(Canvas* canvas, const SheetPass& pass, int X, int Y, int H, double sfx,
                     double sfy, const ColumnDetail& detail, const ColumnState& column, int option,
                     int view) {
  (void)sfy;  // the views are drawn at one scale (sfx = sfy)
  // The negated comparison turns away zero, negative and NaN scales, the second test infinite
  // ones; any of them would spoil the coordinates before truncation.
  if (!detail.valid || !(sfx > 0) || !std::isfinite(sfx)) return;
  const int parts = std::clamp(column.PartCount, 1, kColumnMaxParts);
  const RectViewFrame f = MakeRectViewFrame(pass, X, Y, H, sfx, detail, view);
  const SheetView v = MakeSheetView(pass, f);
  const int TH = v.TH;
  const int thick = ThickWidth(pass);

  // 1: the caption.
  Layer(canvas, 10, 0.03f);
  SetSheetTextAlign(canvas, kAlignCenter);
  CaptionFont(canvas, pass, pass.textHeight[3], 700);
  Pen(canvas, 1);
  PlotText(canvas, X, Y + T(1.5 * TH), SectionViewCaption(parts, view).c_str());
  // Goes back from the bold caption to the plain text height for what follows.
  CaptionFont(canvas, pass, TH, 0);

  // 2: the concrete outline.
  Layer(canvas, 3, 0.03f);
  PlotLine(canvas, v.PX(v.xL), v.PY(v.yT), v.PX(v.xR), v.PY(v.yT));
  PlotLine(canvas, v.PX(v.xL), v.PY(v.yT), v.PX(v.xL), v.PY(v.yB));
  PlotLine(canvas, v.PX(v.xR), v.PY(v.yT), v.PX(v.xR), v.PY(v.yB));
  PlotLine(canvas, v.PX(v.xL), v.PY(v.yB), v.PX(v.xR), v.PY(v.yB));

  // 3: bars, starter bars, the welded cages.
  Layer(canvas, 11, 0.5f);
  Pen(canvas, thick);
  ViewBars bars;
  // Room for two bars per face position and two per side position, exactly what CollectBars adds;
  // with less it would drop the last bars silently. Three and two give 10.
  bars.boxes.resize(static_cast<size_t>(2 * (f.faceBars + f.sideBars)));
  bars.count = CollectBars(f, bars.boxes.data(), static_cast<int>(bars.boxes.size()));
  bars.starters.resize(bars.boxes.size());
  // The ties are traced before the starters are placed, because the starters must keep clear of
  // them; they are drawn only after the bars.
  const TieSketch ties = option == kDetailTiedBars ? TraceRectTies(f, detail) : TieSketch{};
  // A null pointer, not an empty sketch, tells PlaceStarters that there are no ties, and it then
  // uses its fixed shift.
  PlaceStarters(f, option == kDetailTiedBars ? &ties : nullptr, bars.boxes.data(), bars.count,
                bars.starters.data());
  DrawBars(canvas, f, bars);
  if (option == kDetailWeldedCages) DrawWeldedReinforcement(canvas, f, detail.tieDiameter);

  // 4: the ties of the tied detailing.
  if (option == kDetailTiedBars) DrawRectTies(canvas, pass, f, detail);

  // 5: the chains.
  Layer(canvas, 1, 0.0f);
  Pen(canvas, 1);
  HorizontalTexts(canvas, pass);
  // Covers go with view 1 and spacings with view 2. A column of one part has both in view 1, where
  // the spacing chains can run between the cover pieces.
  if (view == 1) DrawCoverChains(canvas, v, parts, detail.faceDiameter);
  if (view == 2 || parts == 1) DrawSpacingChains(canvas, v, detail, option, parts);

  // 6: the callouts and notes.
  Layer(canvas, 12, 0.0f);
  if (!IsFile(canvas)) canvas->SetBackground(false, 0);
  const std::string spacing = SectionSpacingText(detail, parts, view, f.orientation == 1);
  DrawCallouts(canvas, v, detail, option, spacing, bars);
  if (option == kDetailTiedBars) {
    // The corner bars carry the face bars' position.
    const std::string face = Number(detail.position[kPosFace]);
    const double S = v.S, r = f.r;
    // Runs for -1 and 1: the left corner bars, then the right ones, mirrored by the sign.
    for (int side = -1; side <= 1; side += 2) {
      const double xe = side < 0 ? v.xL : v.xR;
      const double xc = side < 0 ? v.xL + v.cx + r : v.xR - v.cx - r;
      const int xt = v.PX(xe, side * 2 * S);
      Text(canvas, xt, v.PY(v.yT) - TH, face);
      Text(canvas, xt, v.PY(v.yB, 1.5 * TH), face);
      PlotLine(canvas, v.PX(xc), v.PY(v.yT + v.cy + r), xt, v.PY(v.yT, -0.7 * TH));
      PlotLine(canvas, v.PX(xc), v.PY(v.yB - v.cy - r), xt, v.PY(v.yB, 0.5 * TH));
    }
    if (view == 2) {
      Pen(canvas, 1);
      DrawRectTieCallouts(canvas, pass, f, detail);
    }
  }
  if (view == 1) DrawStarterNote(canvas, v, parts, bars);
  // Leaves a thin pen and the plain font behind for whatever is drawn next on this canvas.
  if (!IsFile(canvas)) {
    canvas->SetPen({PenStyle::kSolid, 1, 0});
    CaptionFont(canvas, pass, TH, 0);
  }
}
