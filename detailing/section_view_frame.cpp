// The ties' pieces on the device (see section_view_frame.h).
#include "detailing/section_view_frame.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "output/plot.h"

namespace {

// Angles here are degrees counter-clockwise as seen on the sheet, while device y runs down, so
// this factor goes with a subtracted sine wherever an angle becomes a point.
constexpr double kDegree = 3.14159265358979323846 / 180.0;

// fmod keeps the sign of its argument, so -90 stays -90 and needs the added turn to become 270.
// DrawTieArc and TieSketchDistance both rely on a start angle that is not negative.
double Normalized(double degrees) {
  double a = std::fmod(degrees, 360.0);
  return a < 0 ? a + 360.0 : a;
}

}  // namespace

TieNode MakeTieNode(const RectViewFrame& f, double u, double v, int du, int dv) {
  return {ViewReal(f, u, v, du * f.g, dv * f.g), f.r * f.sf + f.g};
}

CanvasPoint TiePoint(const TieNode& node, double angle) {
  return {DeviceUnits(node.c.x + node.R * std::cos(angle * kDegree)),
          DeviceUnits(node.c.y - node.R * std::sin(angle * kDegree))};
}

// Example: a run from left to right with sense +1 has dx > 0 and dy = 0, so the normal points up
// the sheet and the result is 90; sense -1 gives 270.
double TieNormalAngle(const TieNode& from, const TieNode& to, int sense) {
  double dx = to.c.x - from.c.x, dy = to.c.y - from.c.y;
  double length = std::hypot(dx, dy);
  // Coincident centres have no direction; returning 0 avoids a division by zero, and the negated
  // test catches a NaN length too.
  if (!(length > 0)) return 0;
  // Device y runs down: the outer normal (dy, -dx) for a clockwise run, as a sheet angle.
  double nx = sense * dy / length, ny = -sense * dx / length;
  return Normalized(std::atan2(-ny, nx) / kDegree);
}

void PlotTieSketch(Canvas* canvas, const TieSketch& sketch) {
  for (const TiePiece& p : sketch.pieces) {
    if (p.arc) PlotArc(canvas, p.cx, p.cy, p.start, p.end, p.radius);
    else PlotPolyline(canvas, p.a.x, p.a.y, p.b.x, p.b.y);
  }
}

double TieSketchDistance(const TieSketch& sketch, double x, double y) {
  double nearest = std::numeric_limits<double>::infinity();
  for (const TiePiece& p : sketch.pieces) {
    // A piece whose bounding box lies farther than the nearest so far is passed over.
    const double left = p.arc ? p.cx - p.radius : std::min(p.a.x, p.b.x);
    const double right = p.arc ? p.cx + p.radius : std::max(p.a.x, p.b.x);
    const double top = p.arc ? p.cy - p.radius : std::min(p.a.y, p.b.y);
    const double bottom = p.arc ? p.cy + p.radius : std::max(p.a.y, p.b.y);
    const double ox = std::max({left - x, 0.0, x - right}), oy = std::max({top - y, 0.0, y - bottom});
    // Comparing squares spares a root. While nearest is still infinite the test cannot hold for a
    // finite box, so the first piece is measured in full.
    if (ox * ox + oy * oy >= nearest * nearest) continue;
    double d;
    if (p.arc) {
      // On the arc's sweep the distance is the radial one, else the nearer end's.
      const double angle = Normalized(std::atan2(-(y - p.cy), x - p.cx) / kDegree);
      // The end may exceed 360, so the point's angle is measured from the start. For an arc from
      // 270 to 450 and a point at 10 degrees, -260 becomes 100, which is within the sweep of 180.
      double from = angle - p.start;
      if (from < 0) from += 360.0;
      if (from <= p.end - p.start) {
        d = std::fabs(std::hypot(x - p.cx, y - p.cy) - p.radius);
      } else {
        auto end = [&](double degrees) {
          return std::hypot(x - (p.cx + p.radius * std::cos(degrees * kDegree)),
                            y - (p.cy - p.radius * std::sin(degrees * kDegree)));
        };
        d = std::min(end(p.start), end(p.end));
      }
    } else {
      const double dx = p.b.x - p.a.x, dy = p.b.y - p.a.y, l2 = dx * dx + dy * dy;
      // The clamp keeps the foot of the perpendicular on the segment. A piece truncated to a
      // single point has l2 = 0 and is measured from its point a.
      const double t = l2 > 0 ? std::clamp(((x - p.a.x) * dx + (y - p.a.y) * dy) / l2, 0.0, 1.0) : 0.0;
      d = std::hypot(p.a.x + t * dx - x, p.a.y + t * dy - y);
    }
    nearest = std::min(nearest, d);
  }
  return nearest;
}

void DrawTieLine(TieSketch* sketch, CanvasPoint a, CanvasPoint b) {
  TiePiece p = {};
  p.a = a;
  p.b = b;
  sketch->pieces.push_back(p);
}

// One normal angle serves both ends. Nodes made from the same frame have equal radii, so the line
// joining these two points is their common outer tangent, up to truncation.
void DrawTieLeg(TieSketch* sketch, const TieNode& from, const TieNode& to, int sense) {
  double angle = TieNormalAngle(from, to, sense);
  DrawTieLine(sketch, TiePoint(from, angle), TiePoint(to, angle));
}

void DrawTieArc(TieSketch* sketch, const TieNode& node, double start, double end) {
  double s = Normalized(start), e = Normalized(end);
  // Keeps the end above the start: 300 to 60 is stored as 300 to 420. Equal angles therefore give
  // a full circle, not an empty arc.
  if (e <= s) e += 360.0;
  TiePiece p = {};
  p.arc = true;
  p.cx = static_cast<float>(node.c.x);
  p.cy = static_cast<float>(node.c.y);
  p.start = static_cast<float>(s);
  p.end = static_cast<float>(e);
  p.radius = static_cast<float>(node.R);
  sketch->pieces.push_back(p);
}

void DrawTieEnd(TieSketch* sketch, const RectViewFrame& f, const TieNode& node, double angle,
                double sweep) {
  // The arc must be stored counter-clockwise, so a negative sweep swaps its limits; the tail below
  // still uses the signed sweep to find the far end.
  if (sweep > 0) DrawTieArc(sketch, node, angle, angle + sweep);
  else DrawTieArc(sketch, node, angle + sweep, angle);
  // The tail leaves the arc's far end along its tangent, in the direction of the wrap.
  double beta = (angle + sweep) * kDegree, sign = sweep > 0 ? 1.0 : -1.0;
  double tail = 1.5 * f.bd * f.sf;
  CanvasPoint start = TiePoint(node, angle + sweep);
  DrawTieLine(sketch, start,
              {DeviceUnits(start.x - sign * std::sin(beta) * tail),
               DeviceUnits(start.y - sign * std::cos(beta) * tail)});
}

void DrawTieBelt(TieSketch* sketch, const RectViewFrame& f, const TieNode* nodes, int count,
                 bool closed, int sense) {
  if (count < 2) return;
  // A closed tie has one more leg, back to the first node; the modulo in node() turns index count
  // into 0 for it.
  const int legs = closed ? count : count - 1;
  auto node = [&](int i) -> const TieNode& { return nodes[i % count]; };
  for (int i = 0; i < legs; ++i) DrawTieLeg(sketch, node(i), node(i + 1), sense);
  // Bends are drawn at the inner nodes of the run. A closed tie gets none at node 0, because the
  // two ends drawn last already wrap it.
  for (int i = 1; i < legs; ++i) {
    double in = TieNormalAngle(node(i - 1), node(i), sense);
    double out = TieNormalAngle(node(i), node(i + 1), sense);
    // In a clockwise run the normal turns clockwise, so its angle falls. At the top right corner
    // it goes from 90 to 0, and the counter-clockwise arc must start at the outgoing angle.
    if (sense > 0) DrawTieArc(sketch, node(i), out, in);
    else DrawTieArc(sketch, node(i), in, out);
  }
  // The two ends wrap in opposite senses, each away from its own leg, which is why the signs
  // differ.
  DrawTieEnd(sketch, f, node(0), TieNormalAngle(node(0), node(1), sense), 180.0 * sense);
  DrawTieEnd(sketch, f, node(legs), TieNormalAngle(node(legs - 1), node(legs), sense),
             -180.0 * sense);
}
