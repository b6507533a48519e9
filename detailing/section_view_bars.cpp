// The bars of a rectangular view and their starter bars (see section_view_bars.h).
#include "detailing/section_view_bars.h"

#include <cmath>
#include <vector>

namespace {

constexpr double kPi = 3.14159265358979323846;

}  // namespace

bool FindStarterPlace(const TieSketch& ties, double radius, double inward,
                      const std::function<ViewPointD(double, double)>& at,
                      const std::function<bool(double, double)>& free, double* angle,
                      double* distance) {
  // Rings of growing distance from the bar, touching it first. On a ring the turn from the
  // inward direction (at most a quarter either way) nearest to it that leaves half the
  // starter's radius to the ties; where none does, the turn that keeps farthest from them
  // (a unit of clearance outlasts the truncation of the drawn boxes).
  for (double d = 1.0; d <= 2.5 + 1e-9; d += 0.25) {
    double best = -1, bestAngle = inward;
    for (int k = 0; k <= 24; ++k) {
      const int step = (k + 1) / 2 * (k % 2 == 1 ? -1 : 1);  // nearest the inward first
      const double a = inward + step * kPi / 24;
      if (!free(a, d)) continue;
      const ViewPointD p = at(a, d);
      const double clearance = TieSketchDistance(ties, p.x, p.y) - radius;
      if (clearance >= 0.5 * radius) {
        best = clearance, bestAngle = a;
        break;
      }
      if (clearance >= 1.0 && clearance > best + 1e-9) best = clearance, bestAngle = a;
    }
    if (best >= 0) {
      *angle = bestAngle;
      *distance = d;
      return true;
    }
  }
  return false;
}

int CollectBars(const RectViewFrame& f, BarBox* boxes, int capacity) {
  const double uL = -f.b / 2, uR = f.b / 2, vT = -f.h / 2, vB = f.h / 2;
  const bool turned = f.orientation == 1;
  int count = 0;
  auto add = [&](const BarBox& box) {
    if (count < capacity) boxes[count++] = box;
  };
  for (int k = 0; k < f.faceBars; ++k) {
    int along = k == 0 ? 1 : k == f.faceBars - 1 ? -1 : 0;
    const double u = uL + f.c + k * f.faceStep;
    // Turned, the layout's first column lies on the sheet's top edge, the last on its bottom.
    add({u, vB - f.a - f.bd, along, -1, turned ? -along : 1});
    add({u, vT + f.a, along, 1, turned ? -along : -1});
  }
  for (int k = 1; k <= f.sideBars; ++k) {
    const double v = vB - f.a - f.bd - k * f.sideStep;
    add({uL + f.c, v, 1, 0, turned ? -1 : 0});
    add({uR - f.c - f.bd, v, -1, 0, turned ? 1 : 0});
  }
  return count;
}

ViewPointD BarCentre(const RectViewFrame& f, const BarBox& box, double su, double sv) {
  return ViewReal(f, box.u0 + f.r + su, box.v0 + f.r + sv, box.du * f.g, box.dv * f.g);
}

void PlaceStarters(const RectViewFrame& f, const TieSketch* ties, const BarBox* boxes, int count,
                   StarterShift* shifts) {
  for (int i = 0; i < count; ++i) {
    // The sheet's y is the layout's v, turned its u.
    const double dy = (boxes[i].sheetEdge == -1 ? 1 : -1) * f.bd;
    shifts[i] = f.orientation == 0 ? StarterShift{0, dy} : StarterShift{dy, 0};
  }
  if (ties == nullptr) return;
  // The inside of the tie: the rectangle of the corner bars' centres.
  const double uMin = -f.b / 2 + f.c + f.r, uMax = f.b / 2 - f.c - f.r;
  const double vMin = -f.h / 2 + f.a + f.r, vMax = f.h / 2 - f.a - f.r;
  const double eps = 1e-9, radius = f.r * f.sf;
  std::vector<ViewPointD> bars, starters;  // device centres: every bar, the starters placed
  for (int j = 0; j < count; ++j) bars.push_back(BarCentre(f, boxes[j]));
  for (int i = 0; i < count; ++i) {
    const double u = boxes[i].u0 + f.r, v = boxes[i].v0 + f.r;
    const double inward = std::atan2(boxes[i].dv, boxes[i].du);
    // Inside the tie and, on the device (where the bars take their gaps toward the inside),
    // overlapping no other bar and no starter placed before, by a unit for the truncation.
    auto free = [&](double su, double sv) {
      const double cu = u + su, cv = v + sv;
      if (cu < uMin - eps || cu > uMax + eps || cv < vMin - eps || cv > vMax + eps) return false;
      const ViewPointD p = BarCentre(f, boxes[i], su, sv);
      const double apart = (2 * radius + 1) * (2 * radius + 1);
      auto overlaps = [&](const ViewPointD& q) {
        return (p.x - q.x) * (p.x - q.x) + (p.y - q.y) * (p.y - q.y) < apart;
      };
      for (int j = 0; j < count; ++j)
        if (j != i && overlaps(bars[static_cast<size_t>(j)])) return false;
      for (const ViewPointD& starter : starters)
        if (overlaps(starter)) return false;
      return true;
    };
    const auto at = [&](double angle, double distance) {
      return BarCentre(f, boxes[i], distance * f.bd * std::cos(angle), distance * f.bd * std::sin(angle));
    };
    const auto allowed = [&](double angle, double distance) {
      return free(distance * f.bd * std::cos(angle), distance * f.bd * std::sin(angle));
    };
    double angle, distance;
    if (FindStarterPlace(*ties, radius, inward, at, allowed, &angle, &distance))
      shifts[i] = {distance * f.bd * std::cos(angle), distance * f.bd * std::sin(angle)};
    starters.push_back(BarCentre(f, boxes[i], shifts[i].su, shifts[i].sv));
  }
}
