// The ties' pieces on the device (see section_view_frame.h).
#include "detailing/section_view_frame.h"

#include <cmath>

#include "output/plot.h"

namespace {

constexpr double kDegree = 3.14159265358979323846 / 180.0;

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

double TieNormalAngle(const TieNode& from, const TieNode& to, int sense) {
  double dx = to.c.x - from.c.x, dy = to.c.y - from.c.y;
  double length = std::hypot(dx, dy);
  if (!(length > 0)) return 0;
  // Device y runs down: the outer normal (dy, -dx) for a clockwise run, as a sheet angle.
  double nx = sense * dy / length, ny = -sense * dx / length;
  return Normalized(std::atan2(-ny, nx) / kDegree);
}

void DrawTieLeg(Canvas* canvas, const TieNode& from, const TieNode& to, int sense) {
  double angle = TieNormalAngle(from, to, sense);
  CanvasPoint a = TiePoint(from, angle), b = TiePoint(to, angle);
  PlotPolyline(canvas, a.x, a.y, b.x, b.y);
}

void DrawTieArc(Canvas* canvas, const TieNode& node, double start, double end) {
  double s = Normalized(start), e = Normalized(end);
  if (e <= s) e += 360.0;
  PlotArc(canvas, static_cast<float>(node.c.x), static_cast<float>(node.c.y),
          static_cast<float>(s), static_cast<float>(e), static_cast<float>(node.R));
}

void DrawTieEnd(Canvas* canvas, const RectViewFrame& f, const TieNode& node, double angle,
                double sweep) {
  if (sweep > 0) DrawTieArc(canvas, node, angle, angle + sweep);
  else DrawTieArc(canvas, node, angle + sweep, angle);
  // The tail leaves the arc's far end along its tangent, in the direction of the wrap.
  double beta = (angle + sweep) * kDegree, sign = sweep > 0 ? 1.0 : -1.0;
  double tail = 1.5 * f.bd * f.sf;
  CanvasPoint start = TiePoint(node, angle + sweep);
  PlotPolyline(canvas, start.x, start.y, DeviceUnits(start.x - sign * std::sin(beta) * tail),
               DeviceUnits(start.y - sign * std::cos(beta) * tail));
}

void DrawTieBelt(Canvas* canvas, const RectViewFrame& f, const TieNode* nodes, int count,
                 bool closed, int sense) {
  if (count < 2) return;
  const int legs = closed ? count : count - 1;
  auto node = [&](int i) -> const TieNode& { return nodes[i % count]; };
  for (int i = 0; i < legs; ++i) DrawTieLeg(canvas, node(i), node(i + 1), sense);
  for (int i = 1; i < legs; ++i) {
    double in = TieNormalAngle(node(i - 1), node(i), sense);
    double out = TieNormalAngle(node(i), node(i + 1), sense);
    if (sense > 0) DrawTieArc(canvas, node(i), out, in);
    else DrawTieArc(canvas, node(i), in, out);
  }
  DrawTieEnd(canvas, f, node(0), TieNormalAngle(node(0), node(1), sense), 180.0 * sense);
  DrawTieEnd(canvas, f, node(legs), TieNormalAngle(node(legs - 1), node(legs), sense),
             -180.0 * sense);
}
