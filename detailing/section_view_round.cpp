// The round section view (see section_view_round.h).
#include "detailing/section_view_round.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "detailing/detailing_messages.h"
#include "detailing/elevation.h"
#include "detailing/section_view_bars.h"
#include "detailing/section_view_rect.h"
#include "detailing/sheet_draw.h"
#include "frame/messages.h"
#include "output/dxf_file.h"
#include "output/plot.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

int T(double v) { return DeviceUnits(v); }

// The null test comes first, so Kind() is called only on a real canvas. A null canvas counts as
// the drawing file.
bool IsFile(const Canvas* canvas) {
  return canvas == nullptr || canvas->Kind() == CanvasKind::kDrawingFile;
}

// The layer number is set for each canvas, but line type and thickness only for the drawing file.
// Other canvases get theirs from Pen, so a dashed line needs both calls.
void Layer(Canvas* canvas, int layer, float thickness, int lineType = 0) {
  SetDxfLayer(static_cast<short>(layer));
  if (IsFile(canvas)) {
    SetDxfLineType(static_cast<std::int16_t>(lineType));
    SetDxfThickness(thickness);
  }
}

// Counterpart of Layer: it does nothing for the drawing file, which also keeps a null canvas from
// being dereferenced.
void Pen(Canvas* canvas, int width, PenStyle style = PenStyle::kSolid) {
  if (!IsFile(canvas)) canvas->SetPen({style, width, 0});
}

void CaptionFont(Canvas* canvas, const SheetPass& pass, int height, int weight, int escapement = 0) {
  if (IsFile(canvas)) return;
  FontSpec font = pass.captionFont;
  font.height = height;
  font.weight = weight;
  font.escapement = font.orientation = escapement;
  canvas->SetFont(font);
}

// Polar coordinates about the section's centre, which lies vc below Y. Angles run counterclockwise
// from the right while device y grows downward, so the sine is subtracted: alpha = pi/2 with rho =
// 100 gives (X, Y + vc - 100), straight above the centre.
struct RoundView {
  int X, Y;
  double vc, sf, S;
  // P(alpha, rho): rho device units from the centre in the direction alpha (radians).
  double Px(double alpha, double rho) const { return X + rho * std::cos(alpha); }
  double Py(double alpha, double rho) const { return Y + vc - rho * std::sin(alpha); }
  CanvasPoint P(double alpha, double rho) const { return {T(Px(alpha, rho)), T(Py(alpha, rho))}; }
};

void Line(Canvas* canvas, CanvasPoint a, CanvasPoint b) { PlotLine(canvas, a.x, a.y, b.x, b.y); }

// The shift is in device axes, so a positive dy moves the point down, unlike a positive angle in
// RoundView.
CanvasPoint Moved(CanvasPoint p, double dx, double dy) { return {T(p.x + dx), T(p.y + dy)}; }

}  // namespace

// Draws from the outline inward and then the annotations. The tie is first collected in ring and
// plotted only after the bars, because the search for starter places needs its pieces. Layer, pen,
// font and text alignment are lasting state, so each step sets what it needs before it plots.
void DrawRoundSection(Canvas* canvas, const SheetPass& pass, int X, int Y, int H, double sfx,
                      double sfy, const ColumnDetail& c, const ColumnState& column, int option,
                      int view) {
  (void)sfy;  // the views are drawn at one scale (sfx = sfy)
  const int n = c.faceCount;
  // Written as !(sfx > 0) so that a NaN scale is refused along with zero and negative ones;
  // isfinite then stops infinity.
  if (!c.valid || n < 1 || !(sfx > 0) || !std::isfinite(sfx)) return;
  const int parts = std::clamp(column.PartCount, 1, kColumnMaxParts);
  const double sf = sfx, S = pass.scale;
  const int TH = pass.textHeight[0];
  const int g = PassIsScreen(pass) ? 1 : 3;
  // The detail's lengths are multiplied by 0.001 to metres, because sf is in device units per
  // metre.
  const double D = c.width, R = D * 0.001 / 2, a = c.cover * 0.001;
  const double bd = D * 0.001 * 0.0625, br = bd / 2;
  // Radius of the circle through the bar centres, equal to R - a - br. For D = 400 and a cover of
  // 30 the drawn bar is 0.025 m, so Rc = (0.4 - 0.06 - 0.025) / 2 = 0.1575 m.
  const double Rc = (D * 0.001 - 2 * a - bd) * 0.5;
  // The same bar step twice, in radians for sines and cosines and in degrees for arcs and the
  // label. The two must agree, or the hooks leave their bars.
  const double theta = c.barSpacing1, thetaDeg = c.barSpacing2;
  // The centre lies two fifths down the band, in integer division: H = 252 gives 100, not 100.8.
  const RoundView v = {X, Y, static_cast<double>(2 * H / 5), sf, S};
  const float cxf = static_cast<float>(X), cyf = static_cast<float>(Y + v.vc);
  if (!IsFile(canvas)) canvas->SetBackground(false, 0);

  // 1: the caption.
  Layer(canvas, 10, 0.03f);
  SetSheetTextAlign(canvas, kAlignCenter);
  CaptionFont(canvas, pass, pass.textHeight[3], 700);
  Pen(canvas, 1);
  PlotText(canvas, X, Y + T(1.5 * TH), SectionViewCaption(parts, view).c_str());
  CaptionFont(canvas, pass, pass.textHeight[3], 0);

  // 2: the concrete circle.
  Layer(canvas, 3, 0.03f);
  PlotCircle(canvas, cxf, cyf, 0, 360, static_cast<float>(R * sf));

  // 3: bars, starter bars, the ring tie.
  Layer(canvas, 11, 0.5f);
  Pen(canvas, PassIsScreen(pass) ? 2 : 6);
  TieSketch ring;
  auto arc = [&](float cx, float cy, float start, float end, float radius) {
    TiePiece p = {};
    p.arc = true;
    p.cx = cx, p.cy = cy, p.start = start, p.end = end, p.radius = radius;
    ring.pieces.push_back(p);
  };
  // The tie runs outside the bars with a gap of g, so its line does not merge with their circles.
  arc(cxf, cyf, 0, 360, static_cast<float>((Rc + br) * sf + g));
  if (option == kDetailTiedBars || c.tieDiameter < 10) {
    // The ring's two ends lap over the two spacings between bars k and k + 2, each wrapping
    // its bar from the ring's line to the inside and running on 10 degrees there.
    const int k = n / 2;
    // These radii make the pieces meet. With Rc = 0.1575, br = 0.0125, sf = 1000 and g = 3 the
    // hook is 15.5, so it touches the ring at 157.5 + 15.5 = 173 and the inner run at 157.5 - 15.5
    // = 142.
    const float hook = static_cast<float>(br * sf + g), inner = static_cast<float>((Rc - br) * sf - g);
    for (int end = 0; end < 2; ++end) {
      const int bar = end == 0 ? k : k + 2;
      const double alpha = kPi / 2 - bar * theta, alphaDeg = 90 - bar * thetaDeg;
      const float bx = static_cast<float>(X + std::cos(alpha) * Rc * sf);
      const float by = static_cast<float>(Y + v.vc - std::sin(alpha) * Rc * sf);
      if (end == 0) {
        // Bar numbers grow clockwise, so bar k + 2 lies at a smaller angle. This hook turns round
        // the side away from it, and its inner run heads back towards it; the other end mirrors
        // this.
        arc(bx, by, static_cast<float>(alphaDeg), static_cast<float>(alphaDeg + 180), hook);
        arc(cxf, cyf, static_cast<float>(alphaDeg - 10), static_cast<float>(alphaDeg), inner);
      } else {
        arc(bx, by, static_cast<float>(alphaDeg + 180), static_cast<float>(alphaDeg + 360), hook);
        arc(cxf, cyf, static_cast<float>(alphaDeg), static_cast<float>(alphaDeg + 10), inner);
      }
    }
  }
  // Bar i at the angle 90 degrees less i steps; its starter beside it toward the centre,
  // turned where the tie's hooks and their runs inside the bars leave it no room there.
  std::vector<ViewPointD> barCentres, starters;
  std::vector<bool> placed(static_cast<size_t>(n), false);  // by the ties, else one diameter inside
  for (int i = 0; i < n; ++i) {
    const double alpha = kPi / 2 - i * theta;
    barCentres.push_back({v.Px(alpha, Rc * sf), v.Py(alpha, Rc * sf)});
  }
  const double radius = br * sf, diameter = bd * sf;
  // In view 2 the loop does not run and starters stays empty.
  for (int i = 0; i < n && view == 1; ++i) {
    const ViewPointD b = barCentres[static_cast<size_t>(i)];
    // Taken in device axes with y downward, so points along this angle add the sine instead of
    // subtracting it as RoundView does.
    const double inward = std::atan2(Y + v.vc - b.y, X - b.x);  // device angle to the centre
    ViewPointD place = {b.x + diameter * std::cos(inward), b.y + diameter * std::sin(inward)};
    if (option == kDetailTiedBars) {
      // The distance counts in drawn bar diameters, not device units.
      const auto at = [&](double angle, double distance) {
        return ViewPointD{b.x + distance * diameter * std::cos(angle), b.y + distance * diameter * std::sin(angle)};
      };
      const auto free = [&](double angle, double distance) {
        const ViewPointD p = at(angle, distance);
        // The small tolerance lets a place exactly on the circle of bar centres pass despite
        // rounding.
        if (std::hypot(p.x - X, p.y - (Y + v.vc)) > Rc * sf + 1e-6) return false;  // inside the bars
        for (const ViewPointD& other : barCentres)
          if ((other.x != b.x || other.y != b.y) && std::hypot(p.x - other.x, p.y - other.y) < diameter + 1) return false;
        // Only the starters of earlier bars are listed yet, so the places found depend on the
        // order of the bars.
        for (const ViewPointD& other : starters)
          if (std::hypot(p.x - other.x, p.y - other.y) < diameter + 1) return false;
        return true;
      };
      double angle, distance;
      // angle and distance have no value until the search succeeds, so they are read only then;
      // otherwise place keeps the spot one diameter inward.
      if (FindStarterPlace(ring, radius, inward, at, free, &angle, &distance)) place = at(angle, distance);
      placed[static_cast<size_t>(i)] = true;
    }
    starters.push_back(place);
  }
  for (int i = 0; i < n; ++i) {
    // Beta runs the other way from alpha, but the cosine is subtracted from X below, so bar i
    // lands on barCentres[i]. With a 45 degree step, bar 1 has beta = 135 and still lies to the
    // upper right.
    const double beta = kPi / 2 + i * theta;
    for (int starter = 0; starter < (view == 1 ? 2 : 1); ++starter) {
      if (starter && placed[static_cast<size_t>(i)]) {
        const ViewPointD p = starters[static_cast<size_t>(i)];
        PlotEllipse(canvas, T(p.x - radius), T(p.y - radius), T(p.x + radius), T(p.y + radius));
        continue;
      }
      // One diameter nearer the centre, the same spot as the default place above.
      const double rc = starter ? Rc - bd : Rc;
      PlotEllipse(canvas, X - T((std::cos(beta) * rc + br) * sf), Y + T(v.vc - (std::sin(beta) * rc + br) * sf),
                  X - T((std::cos(beta) * rc - br) * sf), Y + T(v.vc - (std::sin(beta) * rc - br) * sf));
    }
  }
  PlotTieSketch(canvas, ring);

  // 4: centre lines and the axes of bars 1 and 2.
  Layer(canvas, 1, 0.06f, 2);
  Pen(canvas, 1, PenStyle::kDash);
  PlotLine(canvas, X + T(-R * sf - 10 * S), Y + T(v.vc), X + T(R * sf + 10 * S), Y + T(v.vc));
  PlotLine(canvas, X, Y + T(-R * sf + v.vc - 10 * S), X, Y + T(R * sf + v.vc + 5 * S));
  Line(canvas, {X, Y + T(v.vc)}, v.P(kPi / 2 - theta, R * sf + 10 * S));
  // With eight bars bar 2 lies on the horizontal centre line.
  if (n > 8) Line(canvas, {X, Y + T(v.vc)}, v.P(kPi / 2 - 2 * theta, R * sf + 10 * S));

  // 5: angle, cover, callouts, notes, diameter.
  Layer(canvas, 1, 0.0f, 0);
  Pen(canvas, 1);
  // The arc goes from bar 2's axis to bar 1's, since the later bar has the smaller angle: a 45
  // degree step gives 0 to 45.
  PlotArc(canvas, cxf, cyf, static_cast<float>(90 - 2 * thetaDeg), static_cast<float>(90 - thetaDeg),
          static_cast<float>(R * sf + 8 * S));
  {
    const double e1 = kPi / 2 - theta, e2 = kPi / 2 - 2 * theta;
    const CanvasPoint p1 = v.P(e1, R * sf + 8 * S), p2 = v.P(e2, R * sf + 8 * S);
    // Each pair of lines forms one slanting tick through the arc's end: the halves step S out and
    // S in along the radius, with opposite sideways shifts.
    Line(canvas, p1, Moved(v.P(e1, R * sf + 9 * S), S * std::cos(e1 - kPi / 4), S * std::sin(e1 - kPi / 4)));
    Line(canvas, p1, Moved(v.P(e1, R * sf + 7 * S), S * std::cos(e1 + 3 * kPi / 4), S * std::sin(e1 + 3 * kPi / 4)));
    Line(canvas, p2, Moved(v.P(e2, R * sf + 9 * S), S * std::cos(e2 - kPi / 4), -S * std::sin(e2 - kPi / 4)));
    Line(canvas, p2, Moved(v.P(e2, R * sf + 7 * S), -S * std::cos(e2 - kPi / 4), S * std::sin(e2 - kPi / 4)));
  }
  char text[64];
  std::snprintf(text, sizeof text, "%g\xB0", thetaDeg);  // "%g°"
  {
    const CanvasPoint p = v.P(kPi / 2 - 1.5 * theta, R * sf + 9 * S);
    const int tenths = T(15 * thetaDeg) + 2250;
    CaptionFont(canvas, pass, TH, 0, tenths % 3600);
    SetSheetTextAlign(canvas, kAlignCenter, T(1.5 * thetaDeg + 225) % 360);
    PlotText(canvas, p.x, p.y, text);
    // Puts font and alignment back to level, or the texts that follow would be turned too.
    CaptionFont(canvas, pass, TH, 0);
    SetSheetTextAlign(canvas, kAlignCenter, 0);
  }
  {
    // Half a step left of the top bar, so the cover's leader passes between two bars.
    const double gamma = kPi / 2 + theta / 2;
    std::snprintf(text, sizeof text, "%g", c.cover);
    const int w = SheetTextWidth(canvas, text, TH);
    const CanvasPoint p = v.P(gamma, R * sf + 5 * S);
    PlotText(canvas, p.x - w / 2, p.y - TH / 4, text);
    Line(canvas, p, v.P(gamma, (R - a) * sf - 3 * S));
    PlotLine(canvas, p.x - w, p.y, p.x, p.y);
    // The ticks mark the concrete face and the tie's line: Rc + br equals R - a, so the second
    // radius is that of the ring.
    for (double rho : {R * sf, (R - a) * sf + g}) {
      Line(canvas, Moved(v.P(gamma, rho + S), S * std::cos(gamma + kPi / 4), S * std::sin(gamma + kPi / 4)),
           Moved(v.P(gamma, rho - S), S * std::cos(gamma - 3 * kPi / 4), S * std::sin(gamma - 3 * kPi / 4)));
    }
  }
  // A position number below 1 is printed as 1.
  const int barPosition = std::max(1, c.position[kPosFace]);
  if (option == kDetailWeldedCages) {
    const double gamma = kPi / 2 + 1.5 * theta;
    std::snprintf(text, sizeof text, "%d", barPosition);
    const int w = SheetTextWidth(canvas, text, TH);
    const CanvasPoint p = v.P(gamma, R * sf + 5 * S);
    PlotText(canvas, p.x - w / 2, p.y - TH / 4, text);
    Line(canvas, p, v.P(gamma, (R - a) * sf));
    PlotLine(canvas, p.x - w, p.y, p.x, p.y);
  } else {
    const double gamma = kPi / 2 + 2 * theta;
    // With 4 or 8 bars that bar lies on a centre line, which would hide a leader along it:
    // the callout then stands a quarter step further round, its leader slanting to the bar.
    const bool onCentreLine = std::fabs(std::sin(2 * gamma)) < 1e-6;
    const double textAngle = onCentreLine ? gamma + theta / 4 : gamma;
    char quantity[32];
    std::snprintf(quantity, sizeof quantity, "%d \xF8\xF2.", n);  // "%d шт."
    std::snprintf(text, sizeof text, "%d", barPosition);
    const int w = SheetTextWidth(canvas, quantity, TH);
    const CanvasPoint p = v.P(textAngle, R * sf + 5 * S);
    PlotText(canvas, p.x - w / 2, p.y - TH / 4, text);
    PlotText(canvas, p.x - w / 2, p.y - TH / 4 + TH, quantity);
    // The leader aims at gamma even when the text has moved, and ends on the bar's outer edge.
    Line(canvas, p, v.P(gamma, (R - a) * sf));
    PlotLine(canvas, p.x - w, p.y, p.x, p.y);
    // The ring tie, to the right between bars 2 and 3.
    const std::string spacing = SectionSpacingText(c, parts, view, false);
    const double gr = kPi / 2 - 2.5 * theta;
    const int ws = SheetTextWidth(canvas, spacing.c_str(), TH);
    const int tx = X + T(std::cos(gr) * (R * sf + 5 * S) + ws / 2.0);
    const int ty = Y + T(v.vc - std::sin(gr) * (R * sf + 2 * S) - TH / 4.0);
    std::snprintf(text, sizeof text, "%d", std::max(1, c.position[kPosClosedTie]));
    PlotText(canvas, tx, ty, text);
    PlotText(canvas, tx, ty + TH, spacing.c_str());
    const CanvasPoint q = v.P(gr, R * sf + 2 * S);
    Line(canvas, q, v.P(gr, (R - a) * sf));
    PlotLine(canvas, q.x + ws, q.y, q.x, q.y);
  }
  if (view == 1) {
    const double gamma = kPi / 2 + 3 * theta;
    // Equals Rc - bd, the centre of a starter that was not moved by the search.
    const double starter = (R - a - 1.5 * bd) * sf;
    const int xs = T(X + std::cos(gamma) * (R * sf + 5 * S));
    const int ys = T(Y + v.vc - std::sin(gamma) * (starter + 5 * S));
    SetSheetTextAlign(canvas, kAlignRight);
    if (parts == 1) {
      PlotText(canvas, xs - T(3 * S), ys + TH / 2, GetMsg(kMsgStarterBars));
    } else {
      PlotText(canvas, xs - T(3 * S), ys, GetMsg(kMsgStarterBars));
      PlotText(canvas, xs - T(3 * S), ys + TH, GetMsg(kMsgFromBelow));
    }
    // A remainder keeps the sign of a negative number in C++, hence the added n: two bars give -1,
    // then 1. Eight bars give 5, which lies at 90 - 225 = -135 degrees, the same direction as
    // gamma = 225.
    const size_t pointed = static_cast<size_t>(((n - 3) % n + n) % n);  // the bar at gamma
    if (pointed < starters.size() && placed[pointed])
      Line(canvas, {xs, ys}, {T(starters[pointed].x), T(starters[pointed].y)});
    else
      Line(canvas, {xs, ys}, v.P(gamma, starter));
    PlotLine(canvas, xs - T(2 * S), ys, xs, ys);
    SetSheetTextAlign(canvas, kAlignCenter);
    // Distance of the diameter's dimension line below the circle; the extension lines run 1.5 S
    // past it.
    const double e = (pass.paper.paper == kSheetPaperA3 ? 15 : 10) * S;
    PlotLine(canvas, X + T(-R * sf), Y + T(R * sf + v.vc), X + T(-R * sf), Y + T(R * sf + v.vc + 1.5 * S + e));
    PlotLine(canvas, X + T(R * sf), Y + T(R * sf + v.vc), X + T(R * sf), Y + T(R * sf + v.vc + 1.5 * S + e));
    DrawDimHorizontal(canvas, pass, X, Y, -R * sf, R * sf + v.vc + e, D * 0.001, D, sf, kDimLabelInside, true);
    DrawDimHorizontal(canvas, pass, X, Y, R * sf, R * sf + v.vc + e, 0, 0, sf, kDimTickOnly);
  }
  // Leaves a solid pen and level text on the canvas for whatever is drawn next.
  if (!IsFile(canvas)) {
    canvas->SetPen({PenStyle::kSolid, 1, 0});
    CaptionFont(canvas, pass, TH, 0);
  }
}
