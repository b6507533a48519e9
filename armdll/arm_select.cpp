#include "armdll/arm_select.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <map>
#include <vector>

#include "armdll/arm_checks.h"
#include "armdll/arm_cracks.h"
#include "armdll/arm_strength.h"

namespace {

// The crack checks the choice keeps: formation and widths of normal cracks in both planes.
constexpr int kChoiceCrackChecks[] = {kCheckCrackForm1, kCheckCrackShort1, kCheckCrackLong1,
                                      kCheckCrackForm2, kCheckCrackShort2, kCheckCrackLong2};

void ChoiceCrackFactors(const ArmInput& in, const ArmBar* bars, int count, int g,
                        double* cracks) {
  CrackFactors(in, bars, count, g, cracks);
  CrackFactorsPlane2(in, bars, count, g, cracks);
}

// Strength factor of one group with the given face areas.
double GroupFactor(const ArmInput& in, const ArmPlanes& planes, const ArmBar* bars, int count,
                   int g, bool withOblique = true) {
  const ArmForces f = GetArmForces(in, g, 0);
  const ArmForces fl = GetArmForces(in, g, 1);
  double M1, M2, Ml1, Ml2;
  GetPlaneMoments(in, f, &M1, &M2);
  GetPlaneMoments(in, fl, &Ml1, &Ml2);
  double worst = NormalSectionFactor(in, planes, 0, f.N, M1, fl.N, Ml1).factor;
  if (in.geometry.type != kSectionRing && (f.N < 0 || M2 != 0))
    worst = std::max(worst, NormalSectionFactor(in, planes, 1, f.N, M2, fl.N, Ml2).factor);
  if (withOblique && M1 != 0 && M2 != 0)
    worst = std::max(worst, ObliqueSectionFactor(in, planes, bars, count, f.N, M1, M2, fl.N, Ml1,
                                                 Ml2).factor);
  if (in.crackChecks) {
    double cracks[kCheckFactorCount] = {0};
    ChoiceCrackFactors(in, bars, count, g, cracks);
    for (int k : kChoiceCrackChecks) worst = std::max(worst, cracks[k]);
  }
  return worst;
}

// Whether one group holds with the given face areas: every factor of GroupFactor at most
// `limit`. The cheap planar checks go first; no factor is computed that need not be.
bool GroupHolds(const ArmInput& in, const ArmPlanes& planes, const ArmBar* bars, int count, int g,
                double limit) {
  const ArmForces f = GetArmForces(in, g, 0);
  const ArmForces fl = GetArmForces(in, g, 1);
  double M1, M2, Ml1, Ml2;
  GetPlaneMoments(in, f, &M1, &M2);
  GetPlaneMoments(in, fl, &Ml1, &Ml2);
  if (!NormalSectionHolds(in, planes, 0, f.N, M1, fl.N, Ml1, limit)) return false;
  if (in.geometry.type != kSectionRing && (f.N < 0 || M2 != 0) &&
      !NormalSectionHolds(in, planes, 1, f.N, M2, fl.N, Ml2, limit))
    return false;
  if (in.crackChecks) {
    double cracks[kCheckFactorCount] = {0};
    ChoiceCrackFactors(in, bars, count, g, cracks);
    for (int k : kChoiceCrackChecks)
      if (!(cracks[k] <= limit)) return false;
  }
  return !(M1 != 0 && M2 != 0) ||
         ObliqueSectionHolds(in, planes, bars, count, f.N, M1, M2, fl.N, Ml1, Ml2, limit);
}

// Whether group g is bent in plane 1 alone, with no axial force and no crack checks: its
// check is then the plane's resisting moment in the moment's sense against |M| (`moment`
// receives M), the same resisting moment for every such group of that sense, so that of two
// of them the one with the larger |M| holds only when the other does too.
bool BentAlone(const ArmInput& in, int g, double* moment) {
  if (in.crackChecks) return false;
  const ArmForces f = GetArmForces(in, g, 0);
  double M1, M2;
  GetPlaneMoments(in, f, &M1, &M2);
  // The resistance is sought along (N, M) over its length: that length must be |M| itself
  // for the direction to be exactly the sense's, whatever the platform's hypot.
  if (!(f.N == 0) || M2 != 0 || !std::isfinite(M1) || std::hypot(f.N, M1) != std::fabs(M1))
    return false;
  *moment = M1;
  return true;
}

// `groups` with only the group of the largest moment of each sense among those bent alone
// (BentAlone; none without a moment, which holds whatever the bars): every group of them
// holds when these do, and these hold when they all do.
std::vector<int> WithoutWeakerBending(const ArmInput& in, const std::vector<int>& groups) {
  std::vector<int> kept;
  int strongest[2] = {-1, -1};
  double largest[2] = {0, 0};
  for (int g : groups) {
    double M;
    if (!BentAlone(in, g, &M)) {
      kept.push_back(g);
    } else if (M != 0) {
      const int sense = M > 0;
      if (std::fabs(M) > largest[sense]) {
        largest[sense] = std::fabs(M);
        strongest[sense] = g;
      }
    }
  }
  for (int g : strongest)
    if (g >= 0) kept.insert(kept.begin(), g);
  return kept;
}

// `groups` without the later copies of a group: every group of them holds when these do.
std::vector<int> WithoutCopies(const std::vector<int>& groups, const std::vector<int>& first) {
  std::vector<int> kept;
  std::vector<bool> taken(first.size(), false);
  for (int g : groups)
    if (!taken[first[g]]) {
      taken[first[g]] = true;
      kept.push_back(g);
    }
  return kept;
}

// Whether every group of `groups` holds with the given areas; stops at the first that fails
// and moves it to the front, where the next areas of a search, near these, try it first.
// Each group's answer is its own, so the order changes the cost alone.
bool SubsetHolds(const ArmInput& in, double bottom, double top, std::vector<int>* groups,
                 double side = 0) {
  ArmBar bars[kSelectionBars];
  const int count = MakeFaceBars(in, bottom, top, bars, side);
  ArmPlanes planes;
  BuildArmPlanes(in, bars, count, &planes);
  for (auto g = groups->begin(); g != groups->end(); ++g)
    if (!GroupHolds(in, planes, bars, count, *g, 1.0)) {
      std::rotate(groups->begin(), g, g + 1);
      return false;
    }
  return true;
}

// SubsetHolds for one set of groups, each set of areas asked once: the searches come back
// to areas they tried (a top area's least bottom is sought again, a tightening starts at a
// result), and the same areas give the same answer. Keys are the areas' bits.
class SubsetAnswers {
 public:
  SubsetAnswers(const ArmInput& in, const std::vector<int>& groups)
      : in_(in), groups_(WithoutWeakerBending(in, groups)) {}
  bool Holds(double bottom, double top, double side = 0) {
    const Key key{Bits(bottom), Bits(top), Bits(side)};
    const auto found = known_.find(key);
    if (found != known_.end()) return found->second;
    const bool holds = SubsetHolds(in_, bottom, top, &groups_, side);
    known_.emplace(key, holds);
    return holds;
  }

 private:
  using Key = std::array<uint64_t, 3>;
  static uint64_t Bits(double v) {
    uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    return bits;
  }
  const ArmInput& in_;
  std::vector<int> groups_;  // in the order they are tried
  std::map<Key, bool> known_;
};

double SubsetFactor(const ArmInput& in, double bottom, double top, const std::vector<int>& groups,
                    int* governing, double side = 0) {
  ArmBar bars[kSelectionBars];
  const int count = MakeFaceBars(in, bottom, top, bars, side);
  ArmPlanes planes;
  BuildArmPlanes(in, bars, count, &planes);
  double worst = 0;
  for (int g : groups) {
    const double f = GroupFactor(in, planes, bars, count, g);
    if (f > worst) {
      worst = f;
      if (governing) *governing = g;
    }
  }
  return worst;
}

// The search of LeastFeasible a step at a time: its result lies in [Lower(), Upper()]
// after every step, so that a caller who only compares it with a value stops as soon as the
// bounds tell, and the steps are those of the whole search.
class FeasibleSearch {
 public:
  FeasibleSearch(double lo, double hi) : lo_(lo), hi_(hi) {}
  bool Done() const { return stage_ == kDone; }
  double Lower() const { return lo_; }
  double Upper() const { return stage_ == kDone ? lo_ : hi_; }
  template <class F>
  void Step(F feasible) {
    if (stage_ == kFirst) {
      stage_ = feasible(lo_) ? kDone : kBisect;
    } else if (stage_ == kBisect) {
      if (steps_ < 60 && hi_ - lo_ > 1e-6 * std::max(1.0, hi_)) {
        const double mid = 0.5 * (lo_ + hi_);
        if (feasible(mid)) hi_ = mid;
        else lo_ = mid;
        ++steps_;
      } else {
        lo_ = hi_;
        stage_ = kDone;
      }
    }
  }
  template <class F>
  double Finish(F feasible) {
    while (!Done()) Step(feasible);
    return lo_;
  }

 private:
  enum Stage { kFirst, kBisect, kDone };
  double lo_, hi_;
  Stage stage_ = kFirst;
  int steps_ = 0;
};

// Least x in [lo, hi] with feasible(x); hi when even hi fails (the caller tests it).
template <class F>
double LeastFeasible(double lo, double hi, F feasible) {
  return FeasibleSearch(lo, hi).Finish(feasible);
}

double Slenderness(const ArmInput& in, int plane) {
  const ArmGeometry& g = in.geometry;
  const double I = plane == 0 ? g.Ix : g.Iy;
  return in.l0[plane] > 0 ? in.l0[plane] / std::sqrt(I / g.area) : 0.0;
}

}  // namespace

void LeastRatios(const ArmInput& in, double* bending, double* column) {
  // Percent of b h0 by the code; compressed members by slenderness.
  *bending = in.code == kCodeSnip ? 0.05 : 0.1;
  const double lambda = std::max(Slenderness(in, 0), Slenderness(in, 1));
  if (in.code == kCodeSnip)
    *column = lambda <= 17 ? 0.05 : lambda <= 35 ? 0.1 : lambda <= 83 ? 0.2 : 0.25;
  else
    *column = lambda <= 17 ? 0.1 : lambda >= 87 ? 0.25 : 0.1 + 0.15 * (lambda - 17) / 70;
}

void MinimumFaceAreas(const ArmInput& in, double* bottom, double* top) {
  bool tensionBottom = false, tensionTop = false, compressed = false;
  for (int g = 0; g < in.groupCount; ++g) {
    const ArmForces f = GetArmForces(in, g, 0);
    if (f.M1 > 0) tensionBottom = true;
    if (f.M1 < 0) tensionTop = true;
    if (f.N > 0) tensionBottom = tensionTop = true;
    if (f.N < 0) compressed = true;
  }
  const ArmGeometry& g = in.geometry;
  const double h0b = g.h - in.axisTop, h0t = g.h - in.axisBottom;
  double bending = 0, column = 0;
  LeastRatios(in, &bending, &column);
  if (!compressed) column = bending;
  if (g.type == kSectionRing) {
    // A ring: the ratio over the whole concrete area, half of it to each "face".
    double p = 0;
    if (tensionBottom || tensionTop) p = bending;
    if (compressed) p = std::max(p, column);
    for (int k = 0; k < in.groupCount; ++k) {
      const ArmForces f = GetArmForces(in, k, 0);
      if (f.M2 != 0) p = std::max(p, bending);
    }
    *bottom = *top = 0.5 * p * 0.01 * g.area;
    return;
  }
  auto need = [&](bool tension, double h0) {
    double p = 0;
    if (tension) p = bending;
    if (compressed) p = std::max(p, column);
    return p * 0.01 * g.b * h0;
  };
  *bottom = need(tensionBottom, h0b);
  *top = need(tensionTop, h0t);
}

double FaceAreasFactor(const ArmInput& in, double bottom, double top, int* governing,
                       double side) {
  std::vector<int> all(in.groupCount);
  for (int g = 0; g < in.groupCount; ++g) all[g] = g;
  return SubsetFactor(in, bottom, top, all, governing, side);
}

namespace {

// A rectangle under oblique bending: bars at the sides too, when they lessen the total.
// From the faces-only result, the face areas shrink in proportion as side bars are added;
// the side area with the least total wins, then each face and the sides are tightened. The
// variant is kept only when every group holds with it.
void AddSideBars(const ArmInput& in, const std::vector<int>& active, double minBottom,
                 double minTop, double maxTotal, const std::vector<int>& first,
                 ArmSelection* s) {
  bool oblique = false;
  for (int g = 0; g < in.groupCount && !oblique; ++g) {
    const ArmForces f = GetArmForces(in, g, 0);
    oblique = f.M2 != 0;
  }
  if (!oblique || active.empty()) return;
  const std::vector<int> checked = WithoutCopies(active, first);
  SubsetAnswers answers(in, checked);
  auto ok = [&](double b, double t, double side) { return answers.Holds(b, t, side); };
  const double b0 = s->bottom, t0 = s->top;
  // The total with these side bars and the faces shrunk by the least k that holds; the
  // total grows with k, so the search of k stops once even its lower bound does not beat
  // `beat` (HUGE_VAL then).
  auto totalWith = [&](double side, double beat, double* b, double* t) {
    *b = b0;
    *t = t0;
    if (b0 + t0 + 2 * side > maxTotal) return HUGE_VAL;
    auto totalAt = [&](double k) {
      *b = std::max(minBottom, k * b0);
      *t = std::max(minTop, k * t0);
      return *b + *t + 2 * side;
    };
    FeasibleSearch k(0.0, 1.0);
    auto holds = [&](double k) {
      return ok(std::max(minBottom, k * b0), std::max(minTop, k * t0), side);
    };
    while (!k.Done() && totalAt(k.Lower()) < beat) k.Step(holds);
    return k.Done() ? totalAt(k.Lower()) : HUGE_VAL;
  };
  double bestTotal = b0 + t0, bestSide = 0, bestB = b0, bestT = t0;
  const double step = 0.125 * 0.5 * (b0 + t0);
  for (int j = 1; j <= 8; ++j) {
    // No face goes below its least area: when even those with these side bars reach the
    // best total, neither this side area nor a larger one can win.
    if (minBottom + minTop + 2 * (j * step) >= bestTotal - 1e-9) break;
    double b = b0, t = t0;
    const double total = totalWith(j * step, bestTotal - 1e-9, &b, &t);
    if (total < bestTotal - 1e-9) {
      bestTotal = total;
      bestSide = j * step;
      bestB = b;
      bestT = t;
    }
  }
  if (bestSide == 0) return;
  // Tighten each area with the others held.
  bestB = LeastFeasible(minBottom, bestB, [&](double b) { return ok(b, bestT, bestSide); });
  bestT = LeastFeasible(minTop, bestT, [&](double t) { return ok(bestB, t, bestSide); });
  bestSide = LeastFeasible(0.0, bestSide, [&](double a) { return ok(bestB, bestT, a); });
  if (bestB + bestT + 2 * bestSide >= s->bottom + s->top) return;
  if (FaceAreasFactor(in, bestB, bestT, nullptr, bestSide) > 1.0 + 1e-9) return;
  s->bottom = bestB;
  s->top = bestT;
  s->side = bestSide;
}

// A ring: the least total area on its circle of bars.
ArmSelection SelectRing(const ArmInput& in) {
  ArmSelection s{};
  double minBottom, minTop;
  MinimumFaceAreas(in, &minBottom, &minTop);
  const double minTotal = std::max(minBottom, minTop) * 2.0;
  const double maxTotal = in.maxPercent * 0.01 * in.geometry.area;
  std::vector<int> all(in.groupCount);
  for (int g = 0; g < in.groupCount; ++g) all[g] = g;
  all = WithoutWeakerBending(in, WithoutCopies(all, FirstEqualGroups(in)));
  auto ok = [&](double a) { return SubsetHolds(in, a, 0, &all); };
  if (minTotal > maxTotal || !ok(maxTotal)) {
    s.status = -1;
    s.failDetail = 1;
    return s;
  }
  s.symmetric = LeastFeasible(minTotal, maxTotal, ok);
  return s;
}

}  // namespace

ArmSelection SelectLongitudinal(const ArmInput& in) {
  if (in.geometry.type == kSectionRing) return SelectRing(in);
  ArmSelection s{};
  double minBottom, minTop;
  MinimumFaceAreas(in, &minBottom, &minTop);
  const double maxTotal = in.maxPercent * 0.01 * in.geometry.area;
  if (minBottom + minTop > maxTotal) {
    s.status = -1;
    s.failDetail = 1;
    return s;
  }
  const std::vector<int> first = FirstEqualGroups(in);
  // Groups that may govern: the worst at a middle reinforcement, then every group that a
  // trial result fails.
  std::vector<int> active;
  {
    const double mid = 0.25 * maxTotal;
    ArmBar bars[kSelectionBars];
    const int count = MakeFaceBars(in, mid, mid, bars);
    ArmPlanes planes;
    BuildArmPlanes(in, bars, count, &planes);
    std::vector<std::pair<double, int>> ranked;
    // Ranked by the planar checks alone, which are cheap; the verification below adds any
    // group that oblique bending makes fail.
    for (int g = 0; g < in.groupCount; ++g)
      ranked.push_back({first[g] == g ? GroupFactor(in, planes, bars, count, g, false)
                                      : ranked[first[g]].first,
                        g});
    std::sort(ranked.begin(), ranked.end(),
              [](const std::pair<double, int>& a, const std::pair<double, int>& b) {
                return a.first > b.first;
              });
    for (size_t k = 0; k < ranked.size() && k < 4; ++k)
      if (ranked[k].first > 0) active.push_back(ranked[k].second);
  }

  auto solve = [&](const std::vector<int>& groups, double* bestBottom, double* bestTop,
                   double* bestSym) {
    const std::vector<int> checked = WithoutCopies(groups, first);
    SubsetAnswers answers(in, checked);
    auto ok = [&](double b, double t) { return answers.Holds(b, t); };
    // The least bottom area for a top area t (+inf when none within the limit), sought a
    // step at a time: the total with t lies between lower() and upper() at every step, so
    // that a comparison of totals stops the search as soon as the bounds tell.
    struct TopTrial {
      double t;
      int stage;  // 0: the largest bottom area not tried, 1: seeking, 2: none holds
      FeasibleSearch bottom;
    };
    auto trialAt = [&](double t) {
      return TopTrial{t, 0, FeasibleSearch(minBottom, maxTotal - t)};
    };
    auto done = [](const TopTrial& x) {
      return x.stage == 2 || (x.stage == 1 && x.bottom.Done());
    };
    auto lower = [](const TopTrial& x) {
      return (x.stage == 2 ? HUGE_VAL : x.bottom.Lower()) + x.t;
    };
    auto upper = [](const TopTrial& x) {
      return (x.stage == 1 ? x.bottom.Upper() : HUGE_VAL) + x.t;
    };
    auto step = [&](TopTrial* x) {
      if (x->stage == 0) {
        const double hi = maxTotal - x->t;
        x->stage = hi < minBottom || !ok(hi, x->t) ? 2 : 1;
      } else if (x->stage == 1) {
        x->bottom.Step([&](double b) { return ok(b, x->t); });
      }
    };
    // Whether x's total is below `bound`, sought no further than that needs; done(x) after
    // a true answer.
    auto below = [&](TopTrial* x, double bound) {
      while (!done(*x) && lower(*x) < bound) step(x);
      return done(*x) && lower(*x) < bound;
    };
    auto leastBottom = [&](double t) {
      TopTrial x = trialAt(t);
      while (!done(x)) step(&x);
      return x.stage == 2 ? HUGE_VAL : x.bottom.Lower();
    };
    // Coarse scan of the top area, then golden refinement around the best.
    const int steps = 12;
    const double span = std::max(0.0, maxTotal - minBottom - minTop);
    double bestT = minTop, bestTotal = HUGE_VAL;
    int bestK = -1;
    std::vector<double> tops;
    for (int k = 0; k <= steps; ++k) {
      const double t = minTop + span * k / steps;
      tops.push_back(t);
      TopTrial x = trialAt(t);
      if (below(&x, bestTotal)) {
        bestTotal = lower(x);
        bestT = t;
        bestK = k;
      }
      if (k == 0 && x.stage == 1) {
        // Compressed bars do not pay off when a little of them saves less than it costs.
        const double t1 = minTop + 0.01 * span;
        const double total = lower(x);
        if (t1 > minTop) {
          TopTrial y = trialAt(t1);
          while (!done(y) && lower(y) < total && !(upper(y) < total)) step(&y);
          if (!(lower(y) < total)) break;
        }
      }
    }
    if (bestK < 0) return false;
    if (bestK > 0 || static_cast<int>(tops.size()) > 1) {
      double lo = tops[std::max(0, bestK - 1)];
      double hi = tops[std::min(static_cast<int>(tops.size()) - 1, bestK + 1)];
      const double r = 0.6180339887498949;
      // Whether x's total is below y's; the trial with the wider bounds is narrowed first.
      auto less = [&](TopTrial* x, TopTrial* y) {
        for (;;) {
          if (upper(*x) < lower(*y)) return true;
          if (!(lower(*x) < upper(*y))) return false;
          const bool narrowX =
              !done(*x) && (done(*y) || upper(*x) - lower(*x) >= upper(*y) - lower(*y));
          step(narrowX ? x : y);
        }
      };
      TopTrial c = trialAt(hi - r * (hi - lo)), d = trialAt(lo + r * (hi - lo));
      for (int it = 0; it < 30 && hi - lo > 1e-4 * std::max(1.0, span); ++it) {
        if (less(&c, &d)) {
          hi = d.t; d = c; c = trialAt(hi - r * (hi - lo));
        } else {
          lo = c.t; c = d; d = trialAt(lo + r * (hi - lo));
        }
      }
      TopTrial& best = less(&c, &d) ? c : d;
      if (below(&best, bestTotal)) {
        bestTotal = lower(best);
        bestT = best.t;
      }
    }
    *bestBottom = leastBottom(bestT);
    // Where top and bottom trade almost one for one the total is flat; tighten the top to
    // the least that holds with this bottom, so that the result sits on the resistance.
    *bestTop = LeastFeasible(minTop, bestT, [&](double t) { return ok(*bestBottom, t); });
    // Symmetric: equal areas at both faces.
    const double symMin = std::max(minBottom, minTop);
    if (2 * symMin <= maxTotal && ok(0.5 * maxTotal, 0.5 * maxTotal))
      *bestSym = LeastFeasible(symMin, 0.5 * maxTotal, [&](double a) { return ok(a, a); });
    else
      *bestSym = 0;
    return true;
  };

  std::vector<int> all(in.groupCount);
  for (int g = 0; g < in.groupCount; ++g) all[g] = g;
  double b = minBottom, t = minTop, sym = std::max(minBottom, minTop);
  bool found = true;
  // Every group must hold with a result; failing ones join the active set. What a group
  // gave with these areas serves its copies (-1: not asked yet); the symmetric result is
  // often the other one itself.
  double askedBottom = -1, askedTop = -1;
  std::vector<signed char> holds;
  // The first copies of the groups bent alone (BentAlone) of each sense, by |M| ascending:
  // those that hold are the ones before the first that fails.
  std::vector<std::pair<double, int>> bentAlone[2];
  for (int g = 0; g < in.groupCount; ++g) {
    double M;
    if (first[g] == g && BentAlone(in, g, &M) && M != 0)
      bentAlone[M > 0].push_back({std::fabs(M), g});
  }
  for (auto& list : bentAlone) std::sort(list.begin(), list.end());
  auto addFailing = [&](double bottom, double top) {
    if (bottom != askedBottom || top != askedTop) {
      askedBottom = bottom;
      askedTop = top;
      holds.assign(in.groupCount, -1);
    }
    ArmBar bars[kSelectionBars];
    const int count = MakeFaceBars(in, bottom, top, bars);
    ArmPlanes planes;
    BuildArmPlanes(in, bars, count, &planes);
    for (const auto& list : bentAlone) {
      auto holdsAt = [&](size_t k) {
        signed char& known = holds[list[k].second];
        if (known < 0) known = GroupHolds(in, planes, bars, count, list[k].second, 1.0 + 1e-9);
        return known == 1;
      };
      // The first that fails, by bisection once the largest moment fails.
      size_t lo = 0, hi = list.size();
      if (hi > 0 && !holdsAt(hi - 1)) {
        --hi;
        while (lo < hi) {
          const size_t mid = lo + (hi - lo) / 2;
          if (holdsAt(mid)) lo = mid + 1;
          else hi = mid;
        }
      } else {
        lo = hi;
      }
      for (size_t k = 0; k < list.size(); ++k) holds[list[k].second] = k < lo;
    }
    bool added = false;
    for (int g = 0; g < in.groupCount; ++g) {
      if (std::find(active.begin(), active.end(), g) != active.end()) continue;
      signed char& known = holds[first[g]];
      if (known < 0) known = GroupHolds(in, planes, bars, count, g, 1.0 + 1e-9);
      if (!known) {
        active.push_back(g);
        added = true;
      }
    }
    return added;
  };
  for (int round = 0; round < 12; ++round) {
    if (!active.empty()) found = solve(active, &b, &t, &sym);
    if (!found) break;
    bool added = addFailing(b, t);
    if (sym > 0 && addFailing(sym, sym)) added = true;
    if (!added) break;
  }
  if (!found) {
    s.status = -1;
    // Tell a stability failure from plain lack of room for bars.
    s.failDetail = 1;
    ArmBar bars[kSelectionBars];
    const int count = MakeFaceBars(in, 0.5 * maxTotal, 0.5 * maxTotal, bars);
    ArmPlanes planes;
    BuildArmPlanes(in, bars, count, &planes);
    for (int g = 0; g < in.groupCount; ++g) {
      const ArmForces f = GetArmForces(in, g, 0), fl = GetArmForces(in, g, 1);
      for (int plane = 0; plane < 2; ++plane)
        if (NormalSectionFactor(in, planes, plane, f.N, plane == 0 ? f.M1 : f.M2, fl.N,
                                plane == 0 ? fl.M1 : fl.M2).critical >= 1.0)
          s.failDetail = 2;
    }
    return s;
  }
  s.bottom = b;
  s.top = t;
  s.symmetric = sym;
  if (in.geometry.type == kSectionRect && !in.planar)
    AddSideBars(in, active, minBottom, minTop, maxTotal, first, &s);
  return s;
}
