#include "armdll/arm_oblique.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;

double BarStress(const ArmMaterials& m, double xi) {
  double s;
  if (xi <= m.xiR) s = m.Rs;
  else if (m.linearSteelLaw) s = m.Rs * (2.0 * (1.0 - xi) / (1.0 - m.xiR) - 1.0);
  else s = m.sigmaScu / (1.0 - m.omega / 1.1) * (m.omega / xi - 1.0);
  return std::min(m.Rs, std::max(-m.Rsc, s));
}

// Area and first moments of the part of a rectangle with n.p >= level.
void ClipRect(const ArmRect& r, double nx, double ny, double level, double* area, double* sx,
              double* sy) {
  double px[8], py[8];
  const double cx[4] = {r.x0, r.x1, r.x1, r.x0}, cy[4] = {r.y0, r.y0, r.y1, r.y1};
  int n = 0;
  for (int i = 0; i < 4; ++i) {
    const int j = (i + 1) % 4;
    const double di = nx * cx[i] + ny * cy[i] - level, dj = nx * cx[j] + ny * cy[j] - level;
    if (di >= 0) {
      px[n] = cx[i];
      py[n] = cy[i];
      ++n;
    }
    if ((di >= 0) != (dj >= 0)) {
      const double t = di / (di - dj);
      px[n] = cx[i] + t * (cx[j] - cx[i]);
      py[n] = cy[i] + t * (cy[j] - cy[i]);
      ++n;
    }
  }
  double a = 0, mx = 0, my = 0;
  for (int i = 0; i < n; ++i) {
    const int j = (i + 1) % n;
    const double c = px[i] * py[j] - px[j] * py[i];
    a += c;
    mx += (px[i] + px[j]) * c;
    my += (py[i] + py[j]) * c;
  }
  *area = 0.5 * a;
  *sx = mx / 6.0;
  *sy = my / 6.0;
}

double ExtremeLevel(const ArmGeometry& g, double nx, double ny) {
  double best = -1e300;
  for (int i = 0; i < g.rectCount; ++i) {
    const ArmRect& r = g.rects[i];
    best = std::max(best, std::max(nx * r.x0, nx * r.x1) + std::max(ny * r.y0, ny * r.y1));
  }
  return best;
}

struct Frame {
  double nx, ny, top;  // compression direction and the level of the extreme fibre
  double dn, dm, mx, my;  // load direction in (N, M along m) and the unit moment direction
};

ArmObliqueState StateAt(const ArmInput& in, const ArmBar* bars, int count, const Frame& f,
                        double x) {
  const ArmGeometry& g = in.geometry;
  const ArmMaterials& m = in.materials;
  ArmObliqueState s{0, 0, 0};
  for (int i = 0; i < g.rectCount; ++i) {
    double a, sx, sy;
    ClipRect(g.rects[i], f.nx, f.ny, f.top - x, &a, &sx, &sy);
    if (a <= 0) continue;
    s.N -= m.Rb * a;
    s.M1 += m.Rb * (sy - a * g.yc);
    s.M2 += m.Rb * (sx - a * g.xc);
  }
  for (int i = 0; i < count; ++i) {
    const double t = f.top - (f.nx * bars[i].x + f.ny * bars[i].y);
    const double sigma = t > 1e-12 ? BarStress(m, x / t) : -m.Rsc;
    const double force = sigma * bars[i].area;
    s.N += force;
    s.M1 -= force * (bars[i].y - g.yc);
    s.M2 -= force * (bars[i].x - g.xc);
  }
  return s;
}

// For the zone line at angle theta: the crossing of the load's ray in the plane of N and
// the load's moment direction; returns the projection along the ray (0: none) and the
// moment across it.
double SolveAngle(const ArmInput& in, const ArmBar* bars, int count, Frame f, double theta,
                  double* across) {
  f.nx = std::cos(theta);
  f.ny = std::sin(theta);
  f.top = ExtremeLevel(in.geometry, f.nx, f.ny);
  double depthMax = 0;
  const ArmGeometry& g = in.geometry;
  for (int i = 0; i < g.rectCount; ++i) {
    const ArmRect& r = g.rects[i];
    depthMax = std::max(depthMax, f.top - (std::min(f.nx * r.x0, f.nx * r.x1) +
                                           std::min(f.ny * r.y0, f.ny * r.y1)));
  }
  for (int i = 0; i < count; ++i)
    depthMax = std::max(depthMax, f.top - (f.nx * bars[i].x + f.ny * bars[i].y));
  const double xLimit = 4.0 * depthMax;
  auto eval = [&](double x, ArmObliqueState* s) {
    *s = StateAt(in, bars, count, f, x);
    const double along = s->M1 * f.my + s->M2 * f.mx;
    return f.dn * along - f.dm * s->N;
  };
  // Samples: evenly over the section, and where a bar's stress changes its law.
  double xs[48];
  int n = 0;
  for (int k = 0; k <= 12; ++k) xs[n++] = 1.15 * depthMax * k / 12;
  xs[n++] = xLimit;
  // The bars nearest the compressed edge turn from tension to compression within a short
  // change of depth; their turning points are sampled so that no crossing is missed.
  double near[6];
  int nearCount = 0;
  for (int i = 0; i < count; ++i) {
    const double t = f.top - (f.nx * bars[i].x + f.ny * bars[i].y);
    if (!(t > 0)) continue;
    if (nearCount < 6) {
      near[nearCount++] = t;
    } else {
      int worst = 0;
      for (int k = 1; k < 6; ++k)
        if (near[k] > near[worst]) worst = k;
      if (t < near[worst]) near[worst] = t;
    }
  }
  for (int k = 0; k < nearCount; ++k) {
    xs[n++] = near[k] * in.materials.xiR;
    xs[n++] = near[k] * 1.1;
  }
  std::sort(xs, xs + n);
  double best = 0, bestAcross = 0;
  ArmObliqueState sPrev;
  double xPrev = 0, gPrev = eval(0, &sPrev);
  for (int k = 1; k < n; ++k) {
    const double x = xs[k];
    if (x <= xPrev || x > xLimit) continue;
    ArmObliqueState s;
    const double gx = eval(x, &s);
    if ((gPrev > 0) != (gx > 0) || gx == 0) {
      double a = xPrev, b = x, ga = gPrev, gb = gx;
      ArmObliqueState root = s;
      int side = 0;
      for (int it = 0; it < 60 && gb != 0; ++it) {
        double mid = (a * gb - b * ga) / (gb - ga);
        if (!(mid > a && mid < b)) mid = 0.5 * (a + b);
        const double gm = eval(mid, &root);
        if (gm == 0 || b - a < 1e-10 * xLimit) break;
        if ((gm > 0) == (gb > 0)) { b = mid; gb = gm; if (side == -1) ga *= 0.5; side = -1; }
        else { a = mid; ga = gm; if (side == 1) gb *= 0.5; side = 1; }
      }
      const double along = root.N * f.dn + (root.M1 * f.my + root.M2 * f.mx) * f.dm;
      if (along > 0 && (best == 0 || along < best)) {
        best = along;
        bestAcross = root.M2 * f.my - root.M1 * f.mx;
      }
    }
    sPrev = s;
    xPrev = x;
    gPrev = gx;
  }
  *across = bestAcross;
  return best;
}

}  // namespace

ArmObliqueState ObliqueStateAt(const ArmInput& in, const ArmBar* bars, int barCount, double nx,
                               double ny, double x) {
  Frame f{nx, ny, ExtremeLevel(in.geometry, nx, ny), 0, 0, 0, 0};
  return StateAt(in, bars, barCount, f, x);
}

double ObliqueMultiplier(const ArmInput& in, const ArmBar* bars, int barCount, double N,
                         double M1, double M2, double* hint) {
  const double moment = std::hypot(M1, M2);
  const double len = std::hypot(N, moment);
  if (!(moment > 0) || !(len > 0)) return 0;
  Frame f{0, 0, 0, N / len, moment / len, M2 / moment, M1 / moment};
  // The angle of compression at which the resistance's moment lies along the load's: the
  // moment across the load's changes sign there. Bracketed near the hint (the angle of a
  // neighbouring load), else by a scan around the direction the moments point to, then
  // refined by false position.
  auto refine = [&](double a, double ga, double b, double gb, double result) {
    int side = 0;
    for (int it = 0; it < 40 && gb != 0 && ga != 0 && b - a > 1e-9; ++it) {
      double mid = (a * gb - b * ga) / (gb - ga);
      if (!(mid > a && mid < b)) mid = 0.5 * (a + b);
      double gm;
      const double am = SolveAngle(in, bars, barCount, f, mid, &gm);
      if (!(am > 0)) break;
      result = am;
      if (hint) *hint = mid;
      if (std::fabs(gm) <= 1e-9 * moment) break;
      if ((gm > 0) == (gb > 0)) {
        b = mid;
        gb = gm;
        if (side == -1) ga *= 0.5;
        side = -1;
      } else {
        a = mid;
        ga = gm;
        if (side == 1) gb *= 0.5;
        side = 1;
      }
    }
    return result;
  };
  auto scan = [&](double from, double to, int steps, double* best) {
    double prevTheta = from, prevAcross = 0;
    double prevAlong = SolveAngle(in, bars, barCount, f, prevTheta, &prevAcross);
    bool found = false;
    for (int k = 1; k <= steps; ++k) {
      const double theta = from + (to - from) * k / steps;
      double across;
      const double along = SolveAngle(in, bars, barCount, f, theta, &across);
      if (prevAlong > 0 && along > 0 && ((prevAcross > 0) != (across > 0) || across == 0)) {
        const double r = across == 0 ? along
                                     : refine(prevTheta, prevAcross, theta, across, along);
        if (*best == 0 || r < *best) *best = r;
        found = true;
      }
      prevTheta = theta;
      prevAcross = across;
      prevAlong = along;
    }
    return found;
  };
  double best = 0;
  if (hint && std::isfinite(*hint) && *hint != 0) {
    const double h = *hint;
    if (scan(h - 0.05, h + 0.05, 1, &best)) return best / len;
  }
  const double theta0 = std::atan2(M1, M2);
  scan(theta0 - 0.5 * kPi, theta0 + 0.5 * kPi, 8, &best);
  return best / len;
}
