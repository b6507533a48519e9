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

// Area and first moments of the part of a rectangle with n.p >= level; `proj` holds n.p of
// its corners in the order (x0, y0), (x1, y0), (x1, y1), (x0, y1), `invEdge` the inverse of
// the change of n.p along each edge from corner i to i + 1 (0 where it does not change),
// which the level leaves as it is.
void ClipRect(const ArmRect& r, const double* proj, const double* invEdge, double level,
              double* area, double* sx, double* sy) {
  double px[8], py[8];
  const double cx[4] = {r.x0, r.x1, r.x1, r.x0}, cy[4] = {r.y0, r.y0, r.y1, r.y1};
  int n = 0;
  for (int i = 0; i < 4; ++i) {
    const int j = (i + 1) % 4;
    const double di = proj[i] - level, dj = proj[j] - level;
    if (di >= 0) {
      px[n] = cx[i];
      py[n] = cy[i];
      ++n;
    }
    if ((di >= 0) != (dj >= 0)) {
      const double t = di * invEdge[i];
      px[n] = cx[i] + t * (cx[j] - cx[i]);
      py[n] = cy[i] + t * (cy[j] - cy[i]);
      ++n;
    }
  }
  double a = 0, mx = 0, my = 0;
  for (int i = 0; i < n; ++i) {
    const int j = i + 1 == n ? 0 : i + 1;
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

// The factor on the value at the end of a bracket that false position kept twice: by how
// much the value at the other end fell (Anderson and Bjoerck), by half where it did not.
double KeptEndScale(double now, double before) {
  // Both of one sign; the quotient is taken only below 1, where it cannot overflow.
  return std::fabs(now) < std::fabs(before) ? 1 - now / before : 0.5;
}

struct Frame {
  double nx, ny, top;  // compression direction and the level of the extreme fibre
  double dn, dm, mx, my;  // load direction in (N, M along m) and the unit moment direction
};

// A rectangle whose edges all cross the zone line's direction at a fair angle. Its part above
// a level is a sum of triangles: the wedge between the top corner's two edges, moved to each
// corner that lies d above the level, holds above it a triangle of area c0 d^2 with its
// centroid at the corner plus d (vx, vy); the top and far corners' triangles count +, the two
// others -. Without the clipping of the outline it is cheap; at an edge almost along the
// zone line the terms grow, cancel and lose their digits, and the outline is clipped instead.
struct RectWedges {
  bool use;
  double level[4], dx[4], dy[4], sign[4];  // corners, arms from the section's centroid
  double c0, vx, vy;
};

// What a zone line's direction fixes for every depth of the zone: the corners' levels and
// the bars' depths below the extreme fibre (with their inverses, 0 for a bar at the extreme
// fibre), with their arms about the centroid.
struct Projection {
  double corner[kMaxArmRects][4], invEdge[kMaxArmRects][4];
  RectWedges wedges[kMaxArmRects];
  double t[kMaxArmBars], invT[kMaxArmBars], area[kMaxArmBars], dx[kMaxArmBars],
      dy[kMaxArmBars];
  int count;
};

void SetRectWedges(const double* cx, const double* cy, const double* level, double xc,
                   double yc, RectWedges* w) {
  int top = 0;
  for (int k = 1; k < 4; ++k)
    if (level[k] > level[top]) top = k;
  const int next = (top + 1) % 4, prev = (top + 3) % 4, far = (top + 2) % 4;
  const double d1 = level[top] - level[next], d2 = level[top] - level[prev];
  const double depth = level[top] - level[far];
  w->use = d1 > 1e-3 * depth && d2 > 1e-3 * depth;
  if (!w->use) return;
  const double e1x = cx[next] - cx[top], e1y = cy[next] - cy[top];
  const double e2x = cx[prev] - cx[top], e2y = cy[prev] - cy[top];
  w->c0 = 0.5 * std::fabs(e1x * e2y - e1y * e2x) / (d1 * d2);
  w->vx = (e1x / d1 + e2x / d2) / 3.0;
  w->vy = (e1y / d1 + e2y / d2) / 3.0;
  const int order[4] = {top, next, prev, far};
  const double sign[4] = {1, -1, -1, 1};
  for (int k = 0; k < 4; ++k) {
    w->level[k] = level[order[k]];
    w->dx[k] = cx[order[k]] - xc;
    w->dy[k] = cy[order[k]] - yc;
    w->sign[k] = sign[k];
  }
}

void Project(const ArmInput& in, const ArmBar* bars, int count, const Frame& f, Projection* p) {
  const ArmGeometry& g = in.geometry;
  for (int i = 0; i < g.rectCount; ++i) {
    const ArmRect& r = g.rects[i];
    const double cx[4] = {r.x0, r.x1, r.x1, r.x0}, cy[4] = {r.y0, r.y0, r.y1, r.y1};
    for (int k = 0; k < 4; ++k) p->corner[i][k] = f.nx * cx[k] + f.ny * cy[k];
    SetRectWedges(cx, cy, p->corner[i], g.xc, g.yc, &p->wedges[i]);
    if (p->wedges[i].use) continue;  // the outline is not clipped
    for (int k = 0; k < 4; ++k) {
      const double change = p->corner[i][k] - p->corner[i][(k + 1) % 4];
      p->invEdge[i][k] = change != 0 ? 1.0 / change : 0.0;
    }
  }
  p->count = std::min(count, kMaxArmBars);
  for (int i = 0; i < p->count; ++i) {
    p->t[i] = f.top - (f.nx * bars[i].x + f.ny * bars[i].y);
    p->invT[i] = p->t[i] > 1e-12 ? 1.0 / p->t[i] : 0.0;
    p->area[i] = bars[i].area;
    p->dx[i] = bars[i].x - g.xc;
    p->dy[i] = bars[i].y - g.yc;
  }
}

ArmObliqueState StateAt(const ArmInput& in, const Projection& p, const Frame& f, double x) {
  const ArmGeometry& g = in.geometry;
  const ArmMaterials& m = in.materials;
  ArmObliqueState s{0, 0, 0};
  const double level = f.top - x;
  for (int i = 0; i < g.rectCount; ++i) {
    const RectWedges& w = p.wedges[i];
    if (w.use) {
      double a = 0, sx = 0, sy = 0;
      for (int k = 0; k < 4; ++k) {
        const double d = std::max(0.0, w.level[k] - level);
        const double wa = w.sign[k] * d * d;
        a += wa;
        sx += wa * (w.dx[k] + d * w.vx);
        sy += wa * (w.dy[k] + d * w.vy);
      }
      s.N -= m.Rb * w.c0 * a;
      s.M1 += m.Rb * w.c0 * sy;
      s.M2 += m.Rb * w.c0 * sx;
      continue;
    }
    double a, sx, sy;
    ClipRect(g.rects[i], p.corner[i], p.invEdge[i], level, &a, &sx, &sy);
    if (a <= 0) continue;
    s.N -= m.Rb * a;
    s.M1 += m.Rb * (sy - a * g.yc);
    s.M2 += m.Rb * (sx - a * g.xc);
  }
  if (m.linearSteelLaw) {
    // The linear law runs above Rs short of xiR, so that its clamp alone gives each bar's
    // stress without a branch; a bar at the extreme fibre (invT 0) works at -Rsc.
    const double slope = 2.0 / (1.0 - m.xiR);
    for (int i = 0; i < p.count; ++i) {
      const double xi = x * p.invT[i];
      const double law = m.Rs * (slope * (1.0 - xi) - 1.0);
      const double sigma =
          p.invT[i] != 0 ? std::min(m.Rs, std::max(-m.Rsc, law)) : -m.Rsc;
      const double force = sigma * p.area[i];
      s.N += force;
      s.M1 -= force * p.dy[i];
      s.M2 -= force * p.dx[i];
    }
    return s;
  }
  for (int i = 0; i < p.count; ++i) {
    const double sigma = p.invT[i] != 0 ? BarStress(m, x * p.invT[i]) : -m.Rsc;
    const double force = sigma * p.area[i];
    s.N += force;
    s.M1 -= force * p.dy[i];
    s.M2 -= force * p.dx[i];
  }
  return s;
}

// What the zone line's angle fixes, whatever the load: its direction, the extreme fibre,
// the corners' levels and bars' depths, and the limit states at the sampled depths of the
// zone (evenly over the section, and where a bar's stress changes its law).
struct AngleSamples {
  double nx, ny, top, xLimit;
  Projection p;
  int n;  // samples taken: 0 until asked for
  double x[48];
  ArmObliqueState s[48];
};

void SetAngle(const ArmInput& in, const ArmBar* bars, int count, double theta,
              AngleSamples* a) {
  a->nx = std::cos(theta);
  a->ny = std::sin(theta);
  a->top = ExtremeLevel(in.geometry, a->nx, a->ny);
  a->n = 0;
  double depthMax = 0;
  const ArmGeometry& g = in.geometry;
  for (int i = 0; i < g.rectCount; ++i) {
    const ArmRect& r = g.rects[i];
    depthMax = std::max(depthMax, a->top - (std::min(a->nx * r.x0, a->nx * r.x1) +
                                            std::min(a->ny * r.y0, a->ny * r.y1)));
  }
  for (int i = 0; i < count; ++i)
    depthMax = std::max(depthMax, a->top - (a->nx * bars[i].x + a->ny * bars[i].y));
  a->xLimit = 4.0 * depthMax;
  const Frame f{a->nx, a->ny, a->top, 0, 0, 0, 0};
  Project(in, bars, count, f, &a->p);
}

void SampleAngle(const ArmInput& in, AngleSamples* a) {
  const Frame f{a->nx, a->ny, a->top, 0, 0, 0, 0};
  const double depthMax = 0.25 * a->xLimit;
  double xs[48];
  int n = 0;
  for (int k = 0; k <= 12; ++k) xs[n++] = 1.15 * depthMax * k / 12;
  xs[n++] = a->xLimit;
  // The bars nearest the compressed edge turn from tension to compression within a short
  // change of depth; their turning points are sampled so that no crossing is missed.
  double near[6];
  int nearCount = 0;
  for (int i = 0; i < a->p.count; ++i) {
    const double t = a->p.t[i];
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
  a->n = 0;
  double xPrev = 0;
  for (int k = 0; k < n; ++k) {
    const double x = k == 0 ? 0.0 : xs[k];
    if (k > 0 && (x <= xPrev || x > a->xLimit)) continue;
    a->x[a->n] = x;
    a->s[a->n] = StateAt(in, a->p, f, x);
    ++a->n;
    xPrev = x;
  }
}

// Where a crossing was found at a nearby angle: the samples' interval of depths that held
// it and its depth.
struct LocalCrossing {
  bool valid;
  double lo, hi, x;
};

// For the zone line of `a`: the crossing of the load's ray (frame `load`) in the plane of
// N and the load's moment direction; returns the projection along the ray (0: none) and
// the moment across it. With `local` valid, the crossing is first looked for next to the
// one at a nearby angle; `local` receives the crossing found. The samples of `a` are taken
// when needed.
double CrossingAt(const ArmInput& in, AngleSamples* a, const Frame& load, double* across,
                  LocalCrossing* local) {
  Frame f = load;
  f.nx = a->nx;
  f.ny = a->ny;
  f.top = a->top;
  const double xLimit = a->xLimit;
  auto gOf = [&](const ArmObliqueState& s) {
    const double along = s.M1 * f.my + s.M2 * f.mx;
    return f.dn * along - f.dm * s.N;
  };
  auto eval = [&](double x, ArmObliqueState* s) {
    *s = StateAt(in, a->p, f, x);
    return gOf(*s);
  };
  // The crossing within [lo, hi] (g changes sign there) by false position; its depth too.
  auto cross = [&](double lo, double hi, double glo, double ghi, const ArmObliqueState& shi,
                   double* depth) {
    ArmObliqueState root = shi;
    *depth = hi;
    int side = 0;
    for (int it = 0; it < 60 && ghi != 0; ++it) {
      double mid = (lo * ghi - hi * glo) / (ghi - glo);
      if (!(mid > lo && mid < hi)) mid = 0.5 * (lo + hi);
      const double gm = eval(mid, &root);
      const double step = std::fabs(mid - *depth);
      *depth = mid;
      // Done when the bracket is that narrow, or when a step of the superlinear iteration
      // (past the first) is so short that the root lies within a tenth of that.
      if (gm == 0 || hi - lo < 1e-10 * xLimit || (it > 0 && step < 1e-12 * xLimit)) break;
      // False position, the end kept twice scaled as in SolveProportional.
      if ((gm > 0) == (ghi > 0)) {
        if (side == -1) glo *= KeptEndScale(gm, ghi);
        hi = mid;
        ghi = gm;
        side = -1;
      } else {
        if (side == 1) ghi *= KeptEndScale(gm, glo);
        lo = mid;
        glo = gm;
        side = 1;
      }
    }
    return root;
  };
  if (local && local->valid) {
    const double w = 1e-3 * xLimit;
    const double lo = std::max(local->lo, local->x - w), hi = std::min(local->hi, local->x + w);
    ArmObliqueState slo, shi;
    const double glo = hi > lo ? eval(lo, &slo) : 0, ghi = hi > lo ? eval(hi, &shi) : 0;
    if (hi > lo && ((glo > 0) != (ghi > 0) || ghi == 0)) {
      double depth;
      const ArmObliqueState root = cross(lo, hi, glo, ghi, shi, &depth);
      const double along = root.N * f.dn + (root.M1 * f.my + root.M2 * f.mx) * f.dm;
      if (along > 0) {
        local->x = depth;
        *across = root.M2 * f.my - root.M1 * f.mx;
        return along;
      }
    }
  }
  if (a->n == 0) SampleAngle(in, a);
  double best = 0, bestAcross = 0;
  if (local) local->valid = false;
  double gPrev = gOf(a->s[0]);
  for (int k = 1; k < a->n; ++k) {
    const double gx = gOf(a->s[k]);
    if ((gPrev > 0) != (gx > 0) || gx == 0) {
      double depth;
      const ArmObliqueState root = cross(a->x[k - 1], a->x[k], gPrev, gx, a->s[k], &depth);
      const double along = root.N * f.dn + (root.M1 * f.my + root.M2 * f.mx) * f.dm;
      if (along > 0 && (best == 0 || along < best)) {
        best = along;
        bestAcross = root.M2 * f.my - root.M1 * f.mx;
        if (local) *local = LocalCrossing{true, a->x[k - 1], a->x[k], depth};
      }
    }
    gPrev = gx;
  }
  *across = bestAcross;
  return best;
}

double SolveAngle(const ArmInput& in, const ArmBar* bars, int count, const Frame& load,
                  double theta, double* across, LocalCrossing* local = nullptr) {
  AngleSamples a;
  SetAngle(in, bars, count, theta, &a);
  return CrossingAt(in, &a, load, across, local);
}

// The scans over the zone angle start on a fixed grid of angles, so that what the grid's
// angles fix serves every load on the section, in one call and in the next.
constexpr int kGridAngles = 16;
constexpr double kGridStep = 2 * kPi / kGridAngles;

}  // namespace

struct ObliqueAngleTable {
  bool set[kGridAngles];
  AngleSamples angle[kGridAngles];
};

void ObliqueAngleTableFree::operator()(ObliqueAngleTable* table) const { delete table; }

namespace {

// Grid angle k (any integer: k steps from 0) of the section and bars of `table`.
AngleSamples* GridAngle(const ArmInput& in, const ArmBar* bars, int count,
                        ObliqueAngleTable* table, int k) {
  const int i = ((k % kGridAngles) + kGridAngles) % kGridAngles;
  if (!table->set[i]) {
    SetAngle(in, bars, count, i * kGridStep, &table->angle[i]);
    table->set[i] = true;
  }
  return &table->angle[i];
}

}  // namespace

ArmObliqueState ObliqueStateAt(const ArmInput& in, const ArmBar* bars, int barCount, double nx,
                               double ny, double x) {
  Frame f{nx, ny, ExtremeLevel(in.geometry, nx, ny), 0, 0, 0, 0};
  Projection p;
  Project(in, bars, barCount, f, &p);
  return StateAt(in, p, f, x);
}

namespace {

// The search of ObliqueMultiplier. With `useLocal` the crossings at the angles of one
// refinement are followed from one to the next instead of sampled afresh; `found` receives
// the angle of the result.
double SearchAngle(const ArmInput& in, const ArmBar* bars, int barCount, const Frame& f,
                   double moment, double theta0, ObliqueAngleTable* table, ObliqueHint* hint,
                   bool useLocal, double* found) {
  LocalCrossing localState{false, 0, 0, 0};
  if (hint && hint->crossing) localState = {true, hint->depthLo, hint->depthHi, hint->depth};
  LocalCrossing* local = useLocal ? &localState : nullptr;
  // Each end of a scan's step is sampled afresh; the refinement between follows it.
  auto solve = [&](double theta, double* across, bool fresh) {
    if (fresh && local) local->valid = false;
    return SolveAngle(in, bars, barCount, f, theta, across, local);
  };
  // The angle of compression at which the resistance's moment lies along the load's: the
  // moment across the load's changes sign there. Bracketed near the hint (the angle of a
  // neighbouring load), else by a scan around the direction the moments point to, then
  // refined by false position.
  auto refine = [&](double a, double ga, double b, double gb, double result) {
    int side = 0;
    double lastTheta = b, lastAcross = gb;  // the latest evaluation, for the slope
    for (int it = 0; it < 40 && gb != 0 && ga != 0 && b - a > 1e-9; ++it) {
      double mid = (a * gb - b * ga) / (gb - ga);
      if (!(mid > a && mid < b)) mid = 0.5 * (a + b);
      double gm;
      const double am = solve(mid, &gm, false);
      if (!(am > 0)) break;
      result = am;
      *found = mid;
      if (hint) {
        hint->theta = mid;
        hint->crossing = local && local->valid;
        if (hint->crossing) {
          hint->depthLo = local->lo;
          hint->depthHi = local->hi;
          hint->depth = local->x;
        }
        const double slope = (gm - lastAcross) / (mid - lastTheta);
        hint->slope = std::isfinite(slope) ? slope : 0;
        lastTheta = mid;
        lastAcross = gm;
      }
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
  // Between an angle whose zone meets the ray and one whose zone does not, the moment may
  // turn across the load's before the crossings end (tension with unsymmetric bars): the
  // step is halved towards their end.
  auto edge = [&](double theta, double across, double other, double* best) {
    for (int it = 0; it < 8; ++it) {
      const double mid = 0.5 * (theta + other);
      double acrossMid;
      const double along = solve(mid, &acrossMid, true);
      if (!(along > 0)) {
        other = mid;
        continue;
      }
      if ((across > 0) != (acrossMid > 0) || acrossMid == 0) {
        const double before = *found;
        *found = mid;
        double r = along;
        if (acrossMid != 0)
          r = theta < mid ? refine(theta, across, mid, acrossMid, along)
                          : refine(mid, acrossMid, theta, across, along);
        if (*best == 0 || r < *best) *best = r;
        else *found = before;
        return true;
      }
      theta = mid;
      across = acrossMid;
    }
    return false;
  };
  auto scan = [&](double from, double to, int steps, double* best) {
    double prevTheta = from, prevAcross = 0;
    double prevAlong = solve(prevTheta, &prevAcross, true);
    bool any = false;
    for (int k = 1; k <= steps; ++k) {
      const double theta = from + (to - from) * k / steps;
      double across;
      const double along = solve(theta, &across, true);
      if (prevAlong > 0 && along > 0 && ((prevAcross > 0) != (across > 0) || across == 0)) {
        const double before = *found;
        *found = theta;
        const double r = across == 0 ? along
                                     : refine(prevTheta, prevAcross, theta, across, along);
        if (*best == 0 || r < *best) *best = r;
        else *found = before;
        any = true;
      }
      prevTheta = theta;
      prevAcross = across;
      prevAlong = along;
    }
    return any;
  };
  // The same over the grid's angles from step kFrom to kTo.
  auto scanGrid = [&](int kFrom, int kTo, double* best) {
    auto at = [&](int k, double* across) {
      if (local) local->valid = false;
      return CrossingAt(in, GridAngle(in, bars, barCount, table, k), f, across, local);
    };
    double prevTheta = kFrom * kGridStep, prevAcross = 0;
    double prevAlong = at(kFrom, &prevAcross);
    bool any = false;
    // Steps where the crossings end: looked into only when no step holds a root.
    double edges[2 * kGridAngles + 2][3];
    int edgeCount = 0;
    for (int k = kFrom + 1; k <= kTo; ++k) {
      const double theta = k * kGridStep;
      double across;
      const double along = at(k, &across);
      if (prevAlong > 0 && along > 0 && ((prevAcross > 0) != (across > 0) || across == 0)) {
        const double before = *found;
        *found = theta;
        const double r = across == 0 ? along
                                     : refine(prevTheta, prevAcross, theta, across, along);
        if (*best == 0 || r < *best) *best = r;
        else *found = before;
        any = true;
      } else if ((prevAlong > 0) != (along > 0) && edgeCount < 2 * kGridAngles + 2) {
        double* e = edges[edgeCount++];
        e[0] = prevAlong > 0 ? prevTheta : theta;
        e[1] = prevAlong > 0 ? prevAcross : across;
        e[2] = prevAlong > 0 ? theta : prevTheta;
      }
      prevTheta = theta;
      prevAcross = across;
      prevAlong = along;
    }
    for (int k = 0; k < edgeCount && !any; ++k)
      if (edge(edges[k][0], edges[k][1], edges[k][2], best)) any = true;
    return any;
  };
  double best = 0;
  if (hint && std::isfinite(hint->theta) && hint->theta != 0) {
    const double h = hint->theta;
    // A neighbouring load's root moves little: a secant step by the slope known there
    // mostly brackets the new one at once.
    double across0;
    const double along0 = solve(h, &across0, false);
    *found = h;
    if (along0 > 0 && std::fabs(across0) <= 1e-9 * moment) return along0;
    double step = hint->slope != 0 ? -1.5 * across0 / hint->slope : 0;
    if (along0 > 0 && std::isfinite(step) && std::fabs(step) > 1e-12 &&
        std::fabs(step) < 0.05) {
      for (int k = 0; k < 3; ++k, step *= 4) {
        const double theta = h + step;
        double across;
        const double along = solve(theta, &across, false);
        if (!(along > 0)) break;
        if ((across > 0) != (across0 > 0) || across == 0) {
          *found = theta;
          if (across == 0) return along;
          return theta > h ? refine(h, across0, theta, across, along)
                           : refine(theta, across, h, across0, along);
        }
      }
    }
    if (scan(h - 0.05, h + 0.05, 1, &best)) return best;
  }
  // Mostly the zone faces the way the moments point; under tension with unsymmetric bars
  // the resistance's moment may lie along the load's only with the zone on the far side.
  const int kFrom = static_cast<int>(std::floor((theta0 - 0.5 * kPi) / kGridStep));
  const int kTo = static_cast<int>(std::ceil((theta0 + 0.5 * kPi) / kGridStep));
  if (!scanGrid(kFrom, kTo, &best)) scanGrid(kTo, kFrom + kGridAngles, &best);
  return best;
}

}  // namespace

double ObliqueMultiplier(const ArmInput& in, const ArmBar* bars, int barCount, double N,
                         double M1, double M2, ObliqueAngles* angles, ObliqueHint* hint,
                         bool checked) {
  const double moment = std::hypot(M1, M2);
  const double len = std::hypot(N, moment);
  if (!(moment > 0) || !(len > 0)) return 0;
  ObliqueAngles own;
  if (!angles) angles = &own;
  if (!*angles) {
    angles->reset(new ObliqueAngleTable);  // the samples are taken as angles are asked for
    for (bool& set : (*angles)->set) set = false;
  }
  ObliqueAngleTable* table = angles->get();
  Frame f{0, 0, 0, N / len, moment / len, M2 / moment, M1 / moment};
  // Followed crossings are checked against a fresh sampling at the angle found: where a
  // nearer crossing shows up there, the search is made again with every angle sampled.
  const double theta0 = std::atan2(M1, M2);
  const ObliqueHint start = hint ? *hint : ObliqueHint{0, 0, false, 0, 0, 0};
  double theta = 0;
  const double followed =
      SearchAngle(in, bars, barCount, f, moment, theta0, table, hint, true, &theta);
  if (followed > 0 && !checked) return followed / len;
  if (followed > 0) {
    double across;
    const double fresh = SolveAngle(in, bars, barCount, f, theta, &across);
    if (std::fabs(fresh - followed) <= 1e-9 * followed) return fresh / len;
  }
  if (hint) *hint = start;
  return SearchAngle(in, bars, barCount, f, moment, theta0, table, hint, false, &theta) / len;
}
