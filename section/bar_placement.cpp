// Bar placement of the five section types.
#include "section/bar_placement.h"

#include <cmath>
#include <cstdint>

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kMinRowGap = 20.0;   // mm
constexpr double kGapPresent = 1e-4;  // a row gap below this means no second row

// Writes points in order and refuses any beyond the array's capacity, so that no count in
// a damaged or oversized record can write past it.
struct PointSink {
  BarPoint* points;
  int count;
  bool Full() const { return count >= kMaxBarPoints; }
  void Add(double x, double y, double d, int32_t face, int32_t row) {
    if (Full()) return;
    points[count++] = BarPoint{x, y, d, face, row};
  }
};

// A negative count (a damaged record) places nothing.
int64_t Count(int32_t n) { return n > 0 ? n : 0; }

// One face as the placement sees it; lengths in cm.
struct Face {
  int32_t code;  // kFaceBottom or kFaceTop
  int64_t nM;    // main bars
  int64_t nA;    // additional bars
  double dMainMm;
  double dAddMm;
  double D;    // first-row diameter: the larger present kind
  double dM;   // grid diameter
  double dA;
  int64_t q;   // second-row bars, 0 when the second rows are off
  double d2;
  double g;    // clear gap of the second row
};

// Diameter of a group of main and additional bars: the larger when both are present,
// else the present kind's; 0 for an empty group. In cm from mm.
double GroupDiameter(int64_t nM, double dMain, int64_t nA, double dAdd) {
  if (nM > 0 && nA > 0) return 0.1 * (dMain > dAdd ? dMain : dAdd);
  if (nM > 0) return 0.1 * dMain;
  if (nA > 0) return 0.1 * dAdd;
  return 0.0;
}

// The grid diameter of a line of main and additional bars: the main bars' when both are
// present, else the present kind's.
double GridDiameter(int64_t nM, double dMain, int64_t nA, double dAdd) {
  if (nM > 0 && nA > 0) return 0.1 * dMain;
  return GroupDiameter(nM, dMain, nA, dAdd);
}

Face MakeFace(int32_t code, int32_t nMain, double dMain, int32_t nAdd, double dAdd) {
  Face f{};
  f.code = code;
  f.nM = Count(nMain);
  f.nA = Count(nAdd);
  f.dMainMm = dMain;
  f.dAddMm = dAdd;
  f.D = GroupDiameter(f.nM, dMain, f.nA, dAdd);
  f.dM = GridDiameter(f.nM, dMain, f.nA, dAdd);
  f.dA = 0.1 * dAdd;
  return f;
}

// The larger first-row diameter in mm, at least the minimum gap.
double DefaultGapMm(const Face& f) {
  double d = 0.0;
  if (f.nM > 0) d = f.dMainMm;
  if (f.nA > 0 && f.dAddMm > d) d = f.dAddMm;
  return d > kMinRowGap ? d : kMinRowGap;
}

struct Faces {
  Face bottom;
  Face top;
};

Faces MakeFaces(const BarSet* s) {
  Faces f;
  f.bottom = MakeFace(kFaceBottom, s->nBottom, s->dBottom, s->nAddBottom, s->dAddBottom);
  f.top = MakeFace(kFaceTop, s->nTop, s->dTop, s->nAddTop, s->dAddTop);
  const double xb = DefaultGapMm(f.bottom);
  // A top face with no first-row bars takes the bottom face's default.
  const double xt = f.top.nM + f.top.nA > 0 ? DefaultGapMm(f.top) : xb;
  if (s->secondRows != 0) {
    f.bottom.q = Count(s->nRow2Bottom);
    f.top.q = Count(s->nRow2Top);
  }
  if (f.bottom.q > 0) {
    f.bottom.d2 = 0.1 * s->dRow2Bottom;
    f.bottom.g = 0.1 * (s->gapBottom > kGapPresent ? s->gapBottom : xb);
  }
  if (f.top.q > 0) {
    f.top.d2 = 0.1 * s->dRow2Top;
    f.top.g = 0.1 * (s->gapTop > kGapPresent ? s->gapTop : xt);
  }
  return f;
}

double FirstRowY(const SectionData* sec, const Face& f, double d) {
  return f.code == kFaceBottom ? sec->a + 0.5 * d : sec->h - sec->a2 - 0.5 * d;
}

double SecondRowY(const SectionData* sec, const Face& f) {
  return f.code == kFaceBottom ? sec->a + f.D + f.g + 0.5 * f.d2
                               : sec->h - sec->a2 - f.D - f.g - 0.5 * f.d2;
}

double SideCover(const SectionData* sec) { return sec->a >= sec->a2 ? sec->a2 : sec->a; }

// Hands the positions 0..n-1 of a line of nM main and nA additional bars to `place` in
// array order, saying which kind each takes: main bars at both ends (and the middle when
// their count is odd), additional bars between. Stops once the sink is full.
template <typename Place>
void ForEachKindPosition(int64_t nM, int64_t nA, const PointSink& sink, Place place) {
  const int64_t n = nM + nA;
  if (nM == 0 || nA == 0) {
    for (int64_t k = 0; k < n && !sink.Full(); ++k) place(k, nM > 0);
    return;
  }
  const int64_t half = nM / 2;
  for (int64_t k = 0; k < half && !sink.Full(); ++k) place(k, true);
  for (int64_t k = n - half; k < n && !sink.Full(); ++k) place(k, true);
  if (nM % 2 == 1) {
    const int64_t m = n % 2 == 1 ? (n - 1) / 2 : n / 2 - 1;
    if (!sink.Full()) place(m, true);
    for (int64_t k = half; k < m && !sink.Full(); ++k) place(k, false);
    for (int64_t k = m + 1; k < n - half && !sink.Full(); ++k) place(k, false);
  } else {
    for (int64_t k = half; k < n - half && !sink.Full(); ++k) place(k, false);
  }
}

// A face's first row on evenly spaced positions across a width W from x0.
void PlaceFaceRow(const SectionData* sec, const Face& f, double w, double x0, PointSink& sink) {
  const int64_t n = f.nM + f.nA;
  if (n == 0) return;
  if (n == 1) {
    sink.Add(x0 + 0.5 * w, FirstRowY(sec, f, f.D), f.D, f.code, 1);
    return;
  }
  const double c = SideCover(sec);
  const double t = (w - 2.0 * c - f.dM) / static_cast<double>(n - 1);
  ForEachKindPosition(f.nM, f.nA, sink, [&](int64_t k, bool main) {
    const double d = f.nM > 0 && f.nA > 0 ? (main ? f.dM : f.dA) : f.D;
    sink.Add(x0 + c + 0.5 * f.dM + static_cast<double>(k) * t, FirstRowY(sec, f, d), d, f.code,
             1);
  });
}

// A face's second row spread evenly across a width W from x0.
void PlaceSecondRow(const SectionData* sec, const Face& f, double w, double x0,
                    PointSink& sink) {
  if (f.q == 0) return;
  const double y = SecondRowY(sec, f);
  if (f.q == 1) {
    sink.Add(x0 + 0.5 * w, y, f.d2, f.code, 2);
    return;
  }
  const double c = SideCover(sec);
  const double t = (w - 2.0 * c - f.d2) / static_cast<double>(f.q - 1);
  for (int64_t i = 0; i < f.q && !sink.Full(); ++i)
    sink.Add(x0 + c + 0.5 * f.d2 + static_cast<double>(i) * t, y, f.d2, f.code, 2);
}

// The places of a row on a flange of width wf (web width b) from x0.
struct FlangePlaces {
  const SectionData* sec;
  double x0;
  double wf;
  double c;
  double ov;
  double gridD;   // diameter that sets the overhang pairs' inset
  int64_t pairs;  // overhang pairs of the whole row
  double FL(double d) const { return x0 + c + 0.5 * d; }
  double FR(double d) const { return x0 + wf - c - 0.5 * d; }
  double WL(double d) const { return x0 + ov + c + 0.5 * d; }
  double WR(double d) const { return x0 + ov + sec->b - c - 0.5 * d; }
  double C() const { return x0 + 0.5 * wf; }
  double Spacing() const { return ov / static_cast<double>(pairs + 1); }
  double PairLeft(int64_t j) const {
    return x0 + c + 0.5 * gridD + static_cast<double>(j) * Spacing();
  }
  double PairRight(int64_t j) const {
    return x0 + wf - c - 0.5 * gridD - static_cast<double>(j) * Spacing();
  }
};

FlangePlaces MakeFlangePlaces(const SectionData* sec, double wf, double x0, double gridD,
                              int64_t pairs) {
  return FlangePlaces{sec, x0, wf, SideCover(sec), 0.5 * (wf - sec->b), gridD, pairs};
}

// Overhang pairs first..last (1-based), left bar first.
void AddPairs(const FlangePlaces& p, int64_t first, int64_t last, double d, double y,
              int32_t face, int32_t row, PointSink& sink) {
  for (int64_t j = first; j <= last && !sink.Full(); ++j) {
    sink.Add(p.PairLeft(j), y, d, face, row);
    sink.Add(p.PairRight(j), y, d, face, row);
  }
}

// n bars of one diameter on a flange: the middle, an even spread, or the edges of flange and
// web with the rest in the overhangs.
void PlaceFlangeOneKind(const SectionData* sec, int64_t n, double d, double y, int32_t face,
                        int32_t row, double wf, double x0, PointSink& sink) {
  if (n == 0) return;
  const int64_t pairs = n >= 4 ? (n - 4) / 2 : 0;
  const FlangePlaces p = MakeFlangePlaces(sec, wf, x0, d, pairs);
  if (n == 1) {
    sink.Add(p.C(), y, d, face, row);
    return;
  }
  if (n <= 3) {
    const double t = (wf - 2.0 * p.c - d) / static_cast<double>(n - 1);
    for (int64_t i = 0; i < n; ++i)
      sink.Add(x0 + p.c + 0.5 * d + static_cast<double>(i) * t, y, d, face, row);
    return;
  }
  sink.Add(p.FL(d), y, d, face, row);
  sink.Add(p.FR(d), y, d, face, row);
  sink.Add(p.WL(d), y, d, face, row);
  sink.Add(p.WR(d), y, d, face, row);
  if (n % 2 == 1) sink.Add(p.C(), y, d, face, row);
  AddPairs(p, 1, pairs, d, y, face, row, sink);
}

void PlaceFlangeRow(const SectionData* sec, const Face& f, double wf, double x0,
                    PointSink& sink) {
  const int64_t nM = f.nM;
  const int64_t nA = f.nA;
  if (nM == 0 || nA == 0) {
    PlaceFlangeOneKind(sec, nM + nA, f.D, FirstRowY(sec, f, f.D), f.code, 1, wf, x0, sink);
    return;
  }
  const double dM = f.dM;
  const double dA = f.dA;
  const double yM = FirstRowY(sec, f, dM);
  const double yA = FirstRowY(sec, f, dA);
  const int32_t fc = f.code;
  int64_t kM = 0;
  int64_t kA = 0;
  if (nA % 2 == 0) {
    kM = nM >= 2 ? (nM - 2) / 2 : 0;
    kA = (nA - 2) / 2;
  } else if (nM % 2 == 0) {
    kM = (nM - 2) / 2;
    kA = nA >= 3 ? (nA - 3) / 2 : 0;
  } else if (nM == 1) {
    kA = nA >= 3 ? (nA - 3) / 2 : 0;
  } else {
    kM = (nM - 3) / 2;
    kA = (nA - 1) / 2;
  }
  const FlangePlaces p = MakeFlangePlaces(sec, wf, x0, dM, kM + kA);
  if (nA % 2 == 0 && nM == 1) {
    sink.Add(p.FL(dA), yA, dA, fc, 1);
    sink.Add(p.FR(dA), yA, dA, fc, 1);
    sink.Add(p.C(), yM, dM, fc, 1);
  } else if (nA % 2 == 0) {
    sink.Add(p.WL(dA), yA, dA, fc, 1);
    sink.Add(p.WR(dA), yA, dA, fc, 1);
    sink.Add(p.FL(dM), yM, dM, fc, 1);
    sink.Add(p.FR(dM), yM, dM, fc, 1);
    if (nM % 2 == 1) sink.Add(p.C(), yM, dM, fc, 1);
  } else if (nM % 2 == 0) {
    sink.Add(p.FL(dM), yM, dM, fc, 1);
    sink.Add(p.FR(dM), yM, dM, fc, 1);
    sink.Add(p.C(), yA, dA, fc, 1);
    if (nA >= 3) {
      sink.Add(p.WL(dA), yA, dA, fc, 1);
      sink.Add(p.WR(dA), yA, dA, fc, 1);
    }
  } else if (nM == 1) {
    sink.Add(p.FL(dM), yM, dM, fc, 1);
    sink.Add(p.FR(dA), yA, dA, fc, 1);
    if (nA >= 3) {
      sink.Add(p.WL(dA), yA, dA, fc, 1);
      sink.Add(p.WR(dA), yA, dA, fc, 1);
    }
  } else {
    // Both counts odd: the row cannot be symmetric, the left web edge takes a main bar.
    sink.Add(p.WR(dA), yA, dA, fc, 1);
    sink.Add(p.FL(dM), yM, dM, fc, 1);
    sink.Add(p.FR(dM), yM, dM, fc, 1);
    sink.Add(p.WL(dM), yM, dM, fc, 1);
  }
  AddPairs(p, 1, kM, dM, yM, fc, 1, sink);
  AddPairs(p, kM + 1, kM + kA, dA, yA, fc, 1, sink);
}

void PlaceFlangeSecondRow(const SectionData* sec, const Face& f, double wf, double x0,
                          PointSink& sink) {
  PlaceFlangeOneKind(sec, f.q, f.d2, SecondRowY(sec, f), f.code, 2, wf, x0, sink);
}

// A side group: main and additional bars standing in pairs on both sides of a part.
struct SideGroup {
  int64_t nM;
  int64_t nA;
  double dM;  // main diameter, or the present kind's
  double dA;
  double D;   // the present kind's diameter of a one-bar group
};

SideGroup MakeSideGroup(int32_t nMain, double dMain, int32_t nAdd, double dAdd) {
  SideGroup s{};
  s.nM = Count(nMain);
  s.nA = Count(nAdd);
  s.dM = GridDiameter(s.nM, dMain, s.nA, dAdd);
  s.dA = 0.1 * dAdd;
  s.D = GroupDiameter(s.nM, dMain, s.nA, dAdd);
  return s;
}

// Position k of the group at height(k); the left bar at xl + c + d/2, the right one at
// xr - c - d/2, each by its own diameter.
template <typename Height>
void PlaceSidePairs(const SideGroup& s, double c, double xl, double xr, int32_t face,
                    Height height, PointSink& sink) {
  ForEachKindPosition(s.nM, s.nA, sink, [&](int64_t k, bool main) {
    const double d = s.nM > 0 && s.nA > 0 ? (main ? s.dM : s.dA) : s.D;
    const double y = height(k);
    sink.Add(xl + c + 0.5 * d, y, d, face, 1);
    sink.Add(xr - c - 0.5 * d, y, d, face, 1);
  });
}

// A side group of a flanged section, spaced from the junction J toward face F; `up` for the
// group that meets the top face.
void PlaceFlangedSideGroup(const SectionData* sec, const SideGroup& s, int32_t face,
                           double xl, double xr, double junction, double partHeight,
                           double cover, const Face& f, bool up, PointSink& sink) {
  const int64_t n = s.nM + s.nA;
  if (n == 0) return;
  const double sign = up ? 1.0 : -1.0;
  const double c = SideCover(sec);
  if (n == 1) {
    const double y = junction + sign * (cover + 0.5 * s.D);
    sink.Add(xl + c + 0.5 * s.D, y, s.D, face, 1);
    sink.Add(xr - c - 0.5 * s.D, y, s.D, face, 1);
    return;
  }
  double free = partHeight - 2.0 * cover - f.D;
  if (f.g > kGapPresent) free -= f.d2 + f.g;
  const double spacing = free / static_cast<double>(n);
  PlaceSidePairs(s, c, xl, xr, face, [&](int64_t k) {
    return junction + sign * (cover + 0.5 * s.dM + static_cast<double>(k) * spacing);
  }, sink);
}

SideGroup Side1(const BarSet* s) {
  return MakeSideGroup(s->nSide1, s->dSide1, s->nAddSide1, s->dAddSide1);
}

SideGroup Side2(const BarSet* s) {
  return MakeSideGroup(s->nSide2, s->dSide2, s->nAddSide2, s->dAddSide2);
}

}  // namespace

int LayoutBarsRect(const SectionData* sec, const BarSet* bars, BarPoint* points) {
  if (bars == nullptr) return 0;
  PointSink sink{points, 0};
  const Faces f = MakeFaces(bars);
  PlaceFaceRow(sec, f.bottom, sec->b, 0.0, sink);
  PlaceSecondRow(sec, f.bottom, sec->b, 0.0, sink);
  PlaceFaceRow(sec, f.top, sec->b, 0.0, sink);
  PlaceSecondRow(sec, f.top, sec->b, 0.0, sink);

  const SideGroup side = Side1(bars);
  const int64_t n = side.nM + side.nA;
  const double c = SideCover(sec);
  if (n == 1) {
    sink.Add(c + 0.5 * side.D, 0.5 * sec->h, side.D, kFaceSideLow, 1);
    sink.Add(sec->b - c - 0.5 * side.D, 0.5 * sec->h, side.D, kFaceSideLow, 1);
  } else if (n >= 2) {
    double free = sec->h - sec->a - sec->a2 - f.bottom.D - f.top.D;
    if (f.bottom.g > kGapPresent || f.top.g > kGapPresent)
      free -= f.bottom.d2 + f.top.d2 + 2.0 * (f.bottom.g > f.top.g ? f.bottom.g : f.top.g);
    const double spacing = free / static_cast<double>(n + 1);
    const double base = 0.5 * (sec->h - free);
    PlaceSidePairs(side, c, 0.0, sec->b, kFaceSideLow, [&](int64_t k) {
      return base + static_cast<double>(k + 1) * spacing;
    }, sink);
  }
  return sink.count;
}

int LayoutBarsRing(const SectionData* sec, const BarSet* bars, BarPoint* points) {
  if (bars == nullptr) return 0;
  PointSink sink{points, 0};
  const Faces f = MakeFaces(bars);
  const Face& bottom = f.bottom;
  const double half = 0.5 * sec->b;
  // Bars on a circle, the first at the top, the rest counter-clockwise at equal angles.
  auto circle = [&](int64_t n, double radius, double d, int32_t row) {
    for (int64_t i = 0; i < n && !sink.Full(); ++i) {
      const double phi = 2.0 * kPi / static_cast<double>(n) * static_cast<double>(i) - 0.5 * kPi;
      sink.Add(half - radius * std::cos(phi), half - radius * std::sin(phi), d, kFaceBottom, row);
    }
  };
  circle(bottom.nM + bottom.nA, half - (sec->a + 0.5 * bottom.D), bottom.D, 1);
  circle(bottom.q, half - (sec->a + bottom.D + bottom.g + 0.5 * bottom.d2), bottom.d2, 2);
  return sink.count;
}

int LayoutBarsTBottom(const SectionData* sec, const BarSet* bars, BarPoint* points) {
  if (bars == nullptr) return 0;
  PointSink sink{points, 0};
  const Faces f = MakeFaces(bars);
  const double ov = 0.5 * (sec->bf - sec->b);
  PlaceFlangeRow(sec, f.bottom, sec->bf, 0.0, sink);
  PlaceFlangeSecondRow(sec, f.bottom, sec->bf, 0.0, sink);
  PlaceFaceRow(sec, f.top, sec->b, ov, sink);
  PlaceSecondRow(sec, f.top, sec->b, ov, sink);
  PlaceFlangedSideGroup(sec, Side1(bars), kFaceSideLow, 0.0, sec->bf, sec->hf, sec->hf, sec->a,
                        f.bottom, false, sink);
  PlaceFlangedSideGroup(sec, Side2(bars), kFaceSideHigh, ov, ov + sec->b, sec->hf,
                        sec->h - sec->hf, sec->a2, f.top, true, sink);
  return sink.count;
}

int LayoutBarsTTop(const SectionData* sec, const BarSet* bars, BarPoint* points) {
  if (bars == nullptr) return 0;
  PointSink sink{points, 0};
  const Faces f = MakeFaces(bars);
  const double ov = 0.5 * (sec->bf - sec->b);
  const double junction = sec->h - sec->hf;
  PlaceFaceRow(sec, f.bottom, sec->b, ov, sink);
  PlaceSecondRow(sec, f.bottom, sec->b, ov, sink);
  PlaceFlangeRow(sec, f.top, sec->bf, 0.0, sink);
  PlaceFlangeSecondRow(sec, f.top, sec->bf, 0.0, sink);
  PlaceFlangedSideGroup(sec, Side1(bars), kFaceSideLow, ov, ov + sec->b, junction, junction,
                        sec->a, f.bottom, false, sink);
  PlaceFlangedSideGroup(sec, Side2(bars), kFaceSideHigh, 0.0, sec->bf, junction, sec->hf,
                        sec->a2, f.top, true, sink);
  return sink.count;
}

int LayoutBarsI(const SectionData* sec, const BarSet* bars, BarPoint* points) {
  if (bars == nullptr) return 0;
  PointSink sink{points, 0};
  const Faces f = MakeFaces(bars);
  const double offB = sec->bf2 > sec->bf ? 0.5 * (sec->bf2 - sec->bf) : 0.0;
  const double offT = sec->bf > sec->bf2 ? 0.5 * (sec->bf - sec->bf2) : 0.0;
  PlaceFlangeRow(sec, f.bottom, sec->bf, offB, sink);
  PlaceFlangeSecondRow(sec, f.bottom, sec->bf, offB, sink);
  PlaceFlangeRow(sec, f.top, sec->bf2, offT, sink);
  PlaceFlangeSecondRow(sec, f.top, sec->bf2, offT, sink);
  // The web sides carry no bars.
  PlaceFlangedSideGroup(sec, Side1(bars), kFaceSideLow, offB, offB + sec->bf, sec->hf, sec->hf,
                        sec->a, f.bottom, false, sink);
  PlaceFlangedSideGroup(sec, Side2(bars), kFaceSideHigh, offT, offT + sec->bf2,
                        sec->h - sec->hf2, sec->hf2, sec->a2, f.top, true, sink);
  return sink.count;
}

int LayoutSectionBars(const SectionData* sec, const BarSet* bars, BarPoint* points) {
  switch (sec->type) {
    case kSectionRect: return LayoutBarsRect(sec, bars, points);
    case kSectionTBottom: return LayoutBarsTBottom(sec, bars, points);
    case kSectionTTop: return LayoutBarsTTop(sec, bars, points);
    case kSectionI: return LayoutBarsI(sec, bars, points);
    case kSectionRing: return LayoutBarsRing(sec, bars, points);
    default: return 0;
  }
}
