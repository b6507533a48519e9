#include "armdll/arm_section.h"

#include <algorithm>
#include <cmath>

namespace {

bool Finite(double v) { return std::isfinite(v); }

bool SaneSize(double v) { return v >= kMinSectionSize && v <= kMaxSectionSize; }

void AddRect(ArmGeometry* g, double x0, double x1, double y0, double y1) {
  if (x1 - x0 <= 0 || y1 - y0 <= 0) return;
  g->rects[g->rectCount++] = ArmRect{x0, x1, y0, y1};
}

// Stress of a bar (MPa, tension positive) at relative zone depth xi = x / t.
double BarStress(const ArmMaterials& m, double xi) {
  double s;
  if (xi <= m.xiR) {
    s = m.Rs;
  } else if (m.linearSteelLaw) {
    s = m.Rs * (2.0 * (1.0 - xi) / (1.0 - m.xiR) - 1.0);
  } else {
    s = m.sigmaScu / (1.0 - m.omega / 1.1) * (m.omega / xi - 1.0);
  }
  if (s > m.Rs) s = m.Rs;
  if (s < -m.Rsc) s = -m.Rsc;
  return s;
}

}  // namespace

bool BuildArmGeometry(int type, double b, double h, double bf, double hf, double bf2,
                      double hf2, ArmGeometry* g) {
  *g = ArmGeometry();
  if (type == kSectionRing) {
    if (!SaneSize(b) || !Finite(h) || h < 0 || !(b - h >= 2 * kMinSectionSize)) return false;
    const double pi = 3.14159265358979323846;
    g->type = kSectionRing;
    g->outer = b;
    g->inner = h;
    g->b = b;
    g->h = b;
    g->width = b;
    g->area = pi * (b * b - h * h) * 0.25;
    g->xc = g->yc = 0.5 * b;
    g->Ix = g->Iy = pi * (b * b * b * b - h * h * h * h) / 64.0;
    return true;
  }
  if (!SaneSize(b) || !SaneSize(h)) return false;
  g->type = type;
  g->b = b;
  g->h = h;
  g->bf = bf;
  g->hf = hf;
  g->bf2 = bf2;
  g->hf2 = hf2;
  const bool flanged = type == kSectionTBottom || type == kSectionTTop || type == kSectionI;
  if (flanged && (!SaneSize(bf) || !SaneSize(hf) || hf > h)) return false;
  if (type == kSectionI && (!SaneSize(bf2) || !SaneSize(hf2) || hf + hf2 > h)) return false;
  double w = b;
  if (flanged) w = std::max(w, bf);
  if (type == kSectionI) w = std::max(w, bf2);
  g->width = w;
  auto centred = [w](double width, double* x0, double* x1) {
    *x0 = (w - width) * 0.5;
    *x1 = *x0 + width;
  };
  double x0, x1;
  switch (type) {
    case kSectionRect:
      AddRect(g, 0, b, 0, h);
      break;
    case kSectionTBottom:
      centred(bf, &x0, &x1);
      AddRect(g, x0, x1, 0, hf);
      centred(b, &x0, &x1);
      AddRect(g, x0, x1, hf, h);
      break;
    case kSectionTTop:
      centred(b, &x0, &x1);
      AddRect(g, x0, x1, 0, h - hf);
      centred(bf, &x0, &x1);
      AddRect(g, x0, x1, h - hf, h);
      break;
    case kSectionI:
      centred(bf, &x0, &x1);
      AddRect(g, x0, x1, 0, hf);
      centred(b, &x0, &x1);
      AddRect(g, x0, x1, hf, h - hf2);
      centred(bf2, &x0, &x1);
      AddRect(g, x0, x1, h - hf2, h);
      break;
    default:
      return false;
  }
  double area = 0, sx = 0, sy = 0;
  for (int i = 0; i < g->rectCount; ++i) {
    const ArmRect& r = g->rects[i];
    const double a = (r.x1 - r.x0) * (r.y1 - r.y0);
    area += a;
    sx += a * 0.5 * (r.x0 + r.x1);
    sy += a * 0.5 * (r.y0 + r.y1);
  }
  if (!(area > 0)) return false;
  g->area = area;
  g->xc = sx / area;
  g->yc = sy / area;
  for (int i = 0; i < g->rectCount; ++i) {
    const ArmRect& r = g->rects[i];
    const double bw = r.x1 - r.x0, hh = r.y1 - r.y0, a = bw * hh;
    const double dy = 0.5 * (r.y0 + r.y1) - g->yc, dx = 0.5 * (r.x0 + r.x1) - g->xc;
    g->Ix += bw * hh * hh * hh / 12.0 + a * dy * dy;
    g->Iy += hh * bw * bw * bw / 12.0 + a * dx * dx;
  }
  return true;
}

void BuildArmPlane(const ArmGeometry& g, const ArmBar* bars, int barCount, int plane,
                   bool topCompressed, ArmPlane* p) {
  p->stripCount = 0;
  p->layerCount = 0;
  const double extent = plane == 1 ? g.h : g.width;
  p->depth = extent;
  if (g.type == kSectionRing) {
    // Slices of equal depth, each as wide as its share of the ring's area.
    const double R = 0.5 * g.outer, r = 0.5 * g.inner, step = g.outer / kRingSlices;
    auto below = [](double radius, double y) {  // area of the circle below height y
      if (y <= -radius) return 0.0;
      if (y >= radius) return 3.14159265358979323846 * radius * radius;
      return radius * radius * std::acos(-y / radius) + y * std::sqrt(radius * radius - y * y);
    };
    for (int k = 0; k < kRingSlices; ++k) {
      const double y0 = -R + k * step, y1 = y0 + step;
      double a = below(R, y1) - below(R, y0);
      if (r > 0) a -= below(r, y1) - below(r, y0);
      p->stripT0[k] = k * step;
      p->stripT1[k] = (k + 1) * step;
      p->stripW[k] = a / step;
    }
    p->stripCount = kRingSlices;
  }
  for (int i = 0; i < g.rectCount; ++i) {
    const ArmRect& r = g.rects[i];
    double lo = plane == 1 ? r.y0 : r.x0, hi = plane == 1 ? r.y1 : r.x1;
    const double w = plane == 1 ? r.x1 - r.x0 : r.y1 - r.y0;
    double t0 = topCompressed ? extent - hi : lo;
    double t1 = topCompressed ? extent - lo : hi;
    // Strips of equal depth range merge (the flanges of an I in plane 2).
    bool merged = false;
    for (int k = 0; k < p->stripCount; ++k)
      if (p->stripT0[k] == t0 && p->stripT1[k] == t1) {
        p->stripW[k] += w;
        merged = true;
      }
    if (!merged) {
      p->stripT0[p->stripCount] = t0;
      p->stripT1[p->stripCount] = t1;
      p->stripW[p->stripCount] = w;
      ++p->stripCount;
    }
  }
  const double centre = plane == 1 ? g.yc : g.xc;
  p->tc = topCompressed ? extent - centre : centre;
  bool faceBars[kMaxLayers] = {};
  double tMax = extent;
  for (int i = 0; i < barCount; ++i) {
    if (!(bars[i].area > 0)) continue;
    const double coord = plane == 1 ? bars[i].y : bars[i].x;
    const double t = topCompressed ? extent - coord : coord;
    int k = 0;
    while (k < p->layerCount && std::fabs(p->layerT[k] - t) > 1e-9) ++k;
    if (k == p->layerCount) {
      if (p->layerCount == kMaxLayers) continue;
      p->layerT[k] = t;
      p->layerA[k] = 0;
      ++p->layerCount;
    }
    p->layerA[k] += bars[i].area;
    if (bars[i].face == kFaceBottom || bars[i].face == kFaceTop) faceBars[k] = true;
    tMax = std::max(tMax, t);
  }
  p->xLimit = 4.0 * tMax;
  p->tensionBetweenFaces = g.type != kSectionRing && (plane == 1 || g.type == kSectionRect);
  p->faceLayer = -1;
  if (g.type == kSectionRing || p->layerCount == 0) return;
  // A's only with bars in the other half as well, as the codes' As: bars of the compressed
  // half alone are the section's only steel in that sense and keep their law.
  int nearest = 0;
  bool farBars = false;
  for (int k = 0; k < p->layerCount; ++k) {
    if (p->layerT[k] < p->layerT[nearest]) nearest = k;
    if (p->layerT[k] > 0.5 * extent) farBars = true;
  }
  if (farBars && faceBars[nearest] && p->layerT[nearest] > 0 &&
      p->layerT[nearest] < 0.5 * extent)
    p->faceLayer = nearest;
}

double TensionBetweenFacesMultiplier(const ArmPlane& p, const ArmMaterials& m, double N,
                                     double M) {
  if (!p.tensionBetweenFaces || !(N > 0) || p.layerCount == 0) return -1;
  const double tN = p.tc + M / N;  // depth of the force's line
  double tMin = p.layerT[0], tMax = p.layerT[0];
  for (int k = 1; k < p.layerCount; ++k) {
    tMin = std::min(tMin, p.layerT[k]);
    tMax = std::max(tMax, p.layerT[k]);
  }
  if (!(tN >= tMin && tN <= tMax)) return -1;
  // Every bar at Rs, then the moment about the force's line balanced by letting go the
  // bars farthest on the side that outweighs: with two faces the clause's two conditions,
  // the one that governs holding with equality.
  int order[kMaxLayers];
  double moment = 0, force = 0;
  for (int k = 0; k < p.layerCount; ++k) {
    order[k] = k;
    moment += m.Rs * p.layerA[k] * (p.layerT[k] - tN);
    force += m.Rs * p.layerA[k];
  }
  const double side = moment >= 0 ? 1.0 : -1.0;
  std::sort(order, order + p.layerCount, [&](int a, int b) {
    return side * p.layerT[a] > side * p.layerT[b];
  });
  double left = std::fabs(moment);
  for (int k = 0; k < p.layerCount && left > 0; ++k) {
    const int i = order[k];
    const double arm = side * (p.layerT[i] - tN);
    if (!(arm > 0)) break;
    const double full = m.Rs * p.layerA[i];
    if (full * arm <= left) {
      left -= full * arm;
      force -= full;
    } else {
      force -= left / arm;
      left = 0;
    }
  }
  return force / N;
}

namespace {

// The stress of the face layer at depth t (see ArmPlane::faceLayer) under the rule of 2a';
// `shortOf`: the state just short of x = 2 t.
double FaceLayerStress(const ArmPlane& p, const ArmMaterials& m, double t, double x,
                       bool shortOf) {
  if (shortOf ? x > 2 * t : x >= 2 * t) return -m.Rsc;
  if (p.tensionBetweenFaces) return 0;
  return std::max(0.0, BarStress(m, x / t));
}

// The force the face layer adds at depth x when it works at Rsc at any depth (the rule of
// compression) instead of by the rule of 2a'.
double FaceToRsc(const ArmPlane& p, const ArmMaterials& m, double x, bool shortOf) {
  if (p.faceLayer < 0) return 0;
  const double t = p.layerT[p.faceLayer];
  return (-m.Rsc - FaceLayerStress(p, m, t, x, shortOf)) * p.layerA[p.faceLayer];
}

ArmLimitState AddFaceForce(const ArmPlane& p, ArmLimitState s, double f) {
  if (p.faceLayer < 0) return s;
  s.N += f;
  s.M += f * (p.layerT[p.faceLayer] - p.tc);
  return s;
}

// Which law the face layer follows in StateAtDepth.
enum class FaceRule { k2a, k2aShortOf, kRsc };

ArmLimitState StateAtDepth(const ArmPlane& p, const ArmMaterials& m, double x, FaceRule rule) {
  double ac = 0, sc = 0;
  for (int k = 0; k < p.stripCount; ++k) {
    const double t0 = p.stripT0[k];
    const double u = std::min(x, p.stripT1[k]);
    if (u <= t0) continue;
    const double len = u - t0;
    ac += p.stripW[k] * len;
    sc += p.stripW[k] * (p.tc * len - 0.5 * (u * u - t0 * t0));
  }
  ArmLimitState s{-m.Rb * ac, m.Rb * sc};
  for (int k = 0; k < p.layerCount; ++k) {
    const double t = p.layerT[k];
    double sigma;
    if (k != p.faceLayer)
      sigma = t > 1e-12 ? BarStress(m, x / t) : -m.Rsc;
    else if (rule == FaceRule::kRsc)
      sigma = -m.Rsc;
    else
      sigma = FaceLayerStress(p, m, t, x, rule == FaceRule::k2aShortOf);
    const double f = sigma * p.layerA[k];
    s.N += f;
    s.M += f * (t - p.tc);
  }
  return s;
}

}  // namespace

ArmLimitState LimitStateAtDepth(const ArmPlane& p, const ArmMaterials& m, double x) {
  return StateAtDepth(p, m, x, FaceRule::k2a);
}

ArmLimitState CompressionStateAtDepth(const ArmPlane& p, const ArmMaterials& m, double x) {
  return StateAtDepth(p, m, x, FaceRule::kRsc);
}

namespace {

// The multiplier along unit direction (dn, dm) on the family of one plane; 0 when the ray
// does not meet that family. sign turns the family's moment into the global sense. The
// family is sampled at the depths where bar stresses change law, so that a ray that meets
// it more than once (the zone passing a bar row) is found at its nearest crossing.
double Refine(const ArmPlane& p, const ArmMaterials& m, bool compression, double sign,
              double dn, double dm, double a, double b, double ga, double gb,
              ArmLimitState* root, double* depth) {
  ArmLimitState sx;
  int side = 0;
  for (int it = 0; it < 100; ++it) {
    double x = (a * gb - b * ga) / (gb - ga);
    if (!(x > a && x < b)) x = 0.5 * (a + b);
    sx = compression ? CompressionStateAtDepth(p, m, x) : LimitStateAtDepth(p, m, x);
    sx.M *= sign;
    const double gx = dn * sx.M - dm * sx.N;
    *root = sx;
    *depth = x;
    if (gx == 0 || b - a < 1e-12 * p.xLimit) break;
    if ((gx > 0) == (gb > 0)) {
      b = x;
      gb = gx;
      if (side == -1) ga *= 0.5;
      side = -1;
    } else {
      a = x;
      ga = gx;
      if (side == 1) gb *= 0.5;
      side = 1;
    }
  }
  return root->N * dn + root->M * dm;
}

// `depth`, when not 0, is the zone depth of the crossing of a neighbouring load: the
// crossing is first bracketed next to it. It receives the depth of the crossing found.
// `compression`: the curve of the compression rule (the face layer at Rsc at any depth).
double FamilyMultiplier(const ArmPlane& p, const ArmFamily& fam, const ArmMaterials& m,
                        bool compression, double sign, double dn, double dm, double* depth) {
  const double near = *depth;
  auto at = [&](double x, double* g) {
    ArmLimitState s = compression ? CompressionStateAtDepth(p, m, x) : LimitStateAtDepth(p, m, x);
    s.M *= sign;
    *g = dn * s.M - dm * s.N;
  };
  const ArmLimitState* states = compression ? fam.compressed : fam.s;
  auto sample = [&](int k) {
    ArmLimitState s = states[k];
    s.M *= sign;
    return s;
  };
  // Where a straight run between two states crosses the ray.
  auto onRun = [&](const ArmLimitState& a, const ArmLimitState& b, double ga, double gb) {
    const double u = ga / (ga - gb);
    return (a.N + u * (b.N - a.N)) * dn + (a.M + u * (b.M - a.M)) * dm;
  };
  double best = 0;
  ArmLimitState sPrev = sample(0);
  double gPrev = dn * sPrev.M - dm * sPrev.N;
  if (compression && p.faceLayer >= 0) {
    // Without a zone the face layer takes 0 ... Rsc, as the moment about it asks: a
    // straight run into the state at x = 0, for forces where the clause's x would be below 0.
    const double f = -m.Rsc * p.layerA[p.faceLayer];
    const ArmLimitState free{sPrev.N - f, sPrev.M - sign * f * (p.layerT[p.faceLayer] - p.tc)};
    const double gFree = dn * free.M - dm * free.N;
    if (gFree != 0 && gPrev != 0 && (gFree > 0) != (gPrev > 0)) {
      best = std::max(0.0, onRun(free, sPrev, gFree, gPrev));
      if (best > 0) *depth = 0;
    }
  }
  for (int k = 1; k < fam.count; ++k) {
    ArmLimitState s = sample(k);
    const double g = dn * s.M - dm * s.N;
    double along = 0;
    if (gPrev == 0) {
      along = sPrev.N * dn + sPrev.M * dm;
    } else if ((gPrev > 0) != (g > 0) || g == 0) {
      if (fam.x[k] == fam.x[k - 1]) {
        // The straight run at the face layer's 2 t: the crossing in closed form.
        along = onRun(sPrev, s, gPrev, g);
        if (along > 0 && (best == 0 || along < best)) *depth = fam.x[k];
      } else if (g == 0) {
        along = s.N * dn + s.M * dm;
      } else {
        ArmLimitState root;
        double a = fam.x[k - 1], b = fam.x[k], ga = gPrev, gb = g;
        if (near > a && near < b) {
          const double w = 1e-5 * p.xLimit;
          const double lo = std::max(a, near - w), hi = std::min(b, near + w);
          double glo = ga, ghi = gb;
          if (lo > a) at(lo, &glo);
          if (hi < b) at(hi, &ghi);
          if (glo != 0 && ghi != 0 && (glo > 0) != (ghi > 0)) {
            a = lo, b = hi, ga = glo, gb = ghi;
          }
        }
        double x = 0;
        along = Refine(p, m, compression, sign, dn, dm, a, b, ga, gb, &root, &x);
        if (along > 0 && (best == 0 || along < best)) *depth = x;
      }
    }
    if (along > 0 && (best == 0 || along < best)) best = along;
    sPrev = s;
    gPrev = g;
  }
  return best;
}

}  // namespace

void SampleArmFamily(const ArmPlane& p, const ArmMaterials& m, ArmFamily* f) {
  double xs[kMaxFamilySamples];
  int n = 0;
  xs[n++] = 0;
  xs[n++] = p.xLimit;
  for (int k = 0; k < 4; ++k) xs[n++] = p.depth * (k + 1) / 4.0;
  for (int k = 0; k < p.stripCount && p.stripCount <= kMaxArmRects; ++k) {
    xs[n++] = p.stripT0[k];
    xs[n++] = p.stripT1[k];
  }
  const double jump = p.faceLayer >= 0 ? 2 * p.layerT[p.faceLayer] : -1;
  if (jump > 0) xs[n++] = jump;
  for (int k = 0; k < p.layerCount && n + 2 <= kMaxFamilySamples - 1; ++k) {
    xs[n++] = p.layerT[k] * m.xiR;
    xs[n++] = p.layerT[k] * 1.1;
  }
  std::sort(xs, xs + n);
  // Repeated depths and those beyond the limit add nothing.
  f->count = 0;
  for (int k = 0; k < n; ++k) {
    if (k > 0 && (xs[k] <= xs[k - 1] || xs[k] > p.xLimit)) continue;
    if (xs[k] == jump && f->count < kMaxFamilySamples - 1) {
      f->x[f->count] = xs[k];
      f->s[f->count] = StateAtDepth(p, m, xs[k], FaceRule::k2aShortOf);
      f->compressed[f->count] = AddFaceForce(p, f->s[f->count], FaceToRsc(p, m, xs[k], true));
      ++f->count;
    }
    f->x[f->count] = xs[k];
    f->s[f->count] = LimitStateAtDepth(p, m, xs[k]);
    f->compressed[f->count] = AddFaceForce(p, f->s[f->count], FaceToRsc(p, m, xs[k], false));
    ++f->count;
  }
}

double ResistanceMultiplier(const ArmPlane& up, const ArmPlane& down, const ArmMaterials& m,
                            double N, double M) {
  ArmFamily upFamily, downFamily;
  SampleArmFamily(up, m, &upFamily);
  SampleArmFamily(down, m, &downFamily);
  return ResistanceMultiplier(up, upFamily, down, downFamily, m, N, M);
}

double ResistanceMultiplier(const ArmPlane& up, const ArmFamily& upFamily, const ArmPlane& down,
                            const ArmFamily& downFamily, const ArmMaterials& m, double N,
                            double M, double* depths, ArmBendingResistance* bending) {
  const double len = std::hypot(N, M);
  if (!(len > 0) || !std::isfinite(len)) return 0;
  const double between = TensionBetweenFacesMultiplier(up, m, N, M);
  const double dn = N / len, dm = M / len;
  // Compression takes the bars of the compressed face at Rsc at any depth of the zone, as
  // the codes' eccentric compression does; bending and tension the rule of 2a'.
  const bool compression = N < 0;
  // The crossings depend on the direction alone: along (0, +-1) from no given depths they
  // are those of every load of bending alone in that sense.
  double* kept = bending != nullptr && depths == nullptr && !compression && dn == 0 &&
                         (dm == 1.0 || dm == -1.0)
                     ? &bending->along[dm > 0]
                     : nullptr;
  double best = 0;
  if (kept != nullptr && *kept >= 0) {
    best = *kept;
  } else {
    double none[2] = {0, 0};
    if (depths == nullptr) depths = none;
    const double a = FamilyMultiplier(up, upFamily, m, compression, 1.0, dn, dm, &depths[0]);
    const double b = FamilyMultiplier(down, downFamily, m, compression, -1.0, dn, dm, &depths[1]);
    if (a > 0) best = a;
    if (b > 0 && (best == 0 || b < best)) best = b;
    if (kept != nullptr) *kept = best;
  }
  // Between the faces the bars alone hold at least the clause's force; where bars between
  // the faces (side bars) in tension balanced by a compressed zone hold more, that state
  // counts too, so that the resistance runs on without a step where the force's line
  // passes the bars of a face and the zone is counted again.
  if (between >= 0) return std::max(between, best / len);
  return best / len;
}
