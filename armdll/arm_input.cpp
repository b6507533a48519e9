#include "armdll/arm_input.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <utility>

namespace {

constexpr double kForceToWork = 98.0665;    // tf -> MPa*cm2
constexpr double kMomentToWork = 9806.65;   // tf*m -> MPa*cm3

bool Finite(double v) { return std::isfinite(v); }

double BarArea(double dMm) { return 3.14159265358979323846 * dMm * dMm * 0.25 * 0.01; }

// Width and left edge of the concrete at height y (the face the bars of that height lie on).
void FaceAt(const ArmGeometry& g, double y, double* x0, double* x1) {
  *x0 = 0;
  *x1 = g.width;
  for (int i = 0; i < g.rectCount; ++i)
    if (y >= g.rects[i].y0 && y <= g.rects[i].y1) {
      *x0 = g.rects[i].x0;
      *x1 = g.rects[i].x1;
      return;
    }
}

// Axis distances of the bars from the left edge (side 1) and from the right edge (side 2).
struct SideAxes {
  double left, right;
};

// n bars of total area `area` spread evenly across the face at height y, at the side axes
// from its edges.
void SpreadRow(const ArmGeometry& g, double y, double area, int n, SideAxes c, int face,
               ArmBar* bars, int* count) {
  if (!(area > 0)) return;
  if (n < 2) n = 2;
  double x0, x1;
  FaceAt(g, y, &x0, &x1);
  double lo = x0 + c.left, hi = x1 - c.right;
  if (hi < lo) lo = hi = 0.5 * (x0 + x1);
  for (int k = 0; k < n && *count < kMaxArmBars; ++k) {
    const double x = lo + (hi - lo) * k / (n - 1);
    bars[(*count)++] = ArmBar{x, y, area / n, face};
  }
}

// Side bars: n per side between heights y0 and y1 (ends excluded), on both edges.
void SpreadSides(const ArmGeometry& g, double y0, double y1, double barArea, int n, SideAxes c,
                 int face, ArmBar* bars, int* count) {
  if (n <= 0 || !(barArea > 0) || !(y1 > y0)) return;
  for (int k = 1; k <= n && *count + 2 <= kMaxArmBars; ++k) {
    const double y = y0 + (y1 - y0) * k / (n + 1);
    double x0, x1;
    FaceAt(g, y, &x0, &x1);
    bars[(*count)++] = ArmBar{x0 + c.left, y, barArea, face};
    bars[(*count)++] = ArmBar{x1 - c.right, y, barArea, face};
  }
}

// A side axis of 0 takes the smaller face axis.
SideAxes SideCovers(const ArmInput& in) {
  const double faces = std::min(in.axisBottom, in.axisTop);
  return SideAxes{in.axisSide1 > 0 ? in.axisSide1 : faces, in.axisSide2 > 0 ? in.axisSide2 : faces};
}

int FaceCount(int n1, int n2, int n3) {
  const long total = static_cast<long>(std::max(0, n1)) + std::max(0, n2) + std::max(0, n3);
  return static_cast<int>(std::min(total, 100L));
}

}  // namespace

int MakeRingBars(const ArmInput& in, double area, int n, ArmBar* bars) {
  if (!(area > 0)) return 0;
  if (n < 4) n = 4;
  if (n > kMaxArmBars) n = kMaxArmBars;
  const double c = 0.5 * in.geometry.outer, radius = c - in.axisBottom;
  for (int k = 0; k < n; ++k) {
    const double angle = 2.0 * 3.14159265358979323846 * k / n;
    bars[k] =
        ArmBar{c + radius * std::cos(angle), c + radius * std::sin(angle), area / n, kFaceBottom};
  }
  return n;
}

int MakeFaceBars(const ArmInput& in, double bottom, double top, ArmBar* bars, double side) {
  if (in.geometry.type == kSectionRing)
    return MakeRingBars(in, bottom + top, kRingSelectionBars, bars);
  int count = 0;
  const SideAxes c = SideCovers(in);
  // As many bars of the given diameter as the area takes, spread over the face, as the
  // program will lay them out from the result.
  auto barsFor = [](double area, double d) {
    const double one = BarArea(d);
    if (!(one > 0) || !(area > 0)) return 2;
    return static_cast<int>(std::min(40.0, std::max(2.0, std::ceil(area / one))));
  };
  const double yBottom = in.axisBottom, yTop = in.geometry.h - in.axisTop;
  SpreadRow(in.geometry, yBottom, bottom, barsFor(bottom, in.crackBarDiameter[0]), c, kFaceBottom,
            bars, &count);
  SpreadRow(in.geometry, yTop, top, barsFor(top, in.crackBarDiameter[1]), c, kFaceTop, bars,
            &count);
  if (side > 0)
    SpreadSides(in.geometry, yBottom, yTop, 0.5 * side, 2, c, kFaceSideLow, bars, &count);
  return count;
}

int DecodeArmInput(const ArmPar& arm, const d9Char& chars, const d10Tr& cracks,
                   const d11PA& present, const float* forces, const int16_t* groupFlags,
                   const Rebar* rebar, ArmInput* in) {
  *in = ArmInput();
  if (arm.task != 0 && arm.task != 2) return kArmBadRecords;
  if (chars.rowKind != 1 && chars.rowKind != 2) return kArmBadRecords;
  if (arm.groupCount < 0 || (arm.groupCount > 0 && (forces == nullptr || groupFlags == nullptr)))
    return kArmBadRecords;
  in->task = arm.task;
  in->planar = chars.rowKind == 1;
  in->rowLength = chars.rowKind == 1 ? 3 : 6;
  in->groupCount = arm.groupCount;
  in->forces = forces;
  in->groupFlags = groupFlags;

  const float code = arm.sectionCode;
  if (!Finite(code)) return kArmBadSection;
  const bool ring = code == 4.0f || code == 6.0f;
  if (code != 0.0f && code != 1.0f && code != 2.0f && code != 3.0f && !ring) return kArmBadSection;
  if (!BuildArmGeometry(ring ? kSectionRing : static_cast<int>(code), arm.b, arm.h, arm.bf,
                        arm.hf, arm.bf2, arm.hf2, &in->geometry))
    return kArmBadSection;

  if (!ResolveArmMaterials(arm, chars, cracks, &in->materials)) return kArmBadMaterials;
  in->code = in->materials.code;

  const double h = in->geometry.h;
  in->axisBottom = chars.axisBottom;
  in->axisTop = chars.axisTop;
  in->axisSide1 = chars.axisSide1;
  in->axisSide2 = chars.axisSide2;
  if (!Finite(in->axisBottom) || !Finite(in->axisTop) || !Finite(in->axisSide1) ||
      !Finite(in->axisSide2))
    return kArmBadCovers;
  if (in->materials.plainConcrete) {
    // No bars: the axes only set the depths of the (empty) bar rows.
    if (in->axisBottom < 0 || in->axisTop < 0 || in->axisBottom + in->axisTop >= h)
      return kArmBadCovers;
  } else if (ring) {
    // Bars on one circle; the top and side axes of a ring mean nothing.
    if (in->axisBottom <= 0 || 2.0 * in->axisBottom >= in->geometry.outer - in->geometry.inner)
      return kArmBadCovers;
  } else if (in->axisBottom <= 0 || in->axisTop <= 0 || in->axisBottom + in->axisTop >= h ||
             in->axisSide1 < 0 || in->axisSide2 < 0 ||
             2.0 * in->axisSide1 >= in->geometry.width ||
             2.0 * in->axisSide2 >= in->geometry.width) {
    return kArmBadCovers;
  }

  const float lengths[3] = {chars.effLength1, chars.effLength2, arm.elementLength};
  for (float v : lengths)
    if (!Finite(v) || v < 0 || v > 1e4) return kArmBadRecords;
  in->l0[0] = chars.effLength1 * 100.0;
  in->l0[1] = chars.effLength2 * 100.0;
  in->elementLength = arm.elementLength * 100.0;
  if (!Finite(chars.memberValue1) || !Finite(chars.memberValue2) || chars.memberValue1 < 0 ||
      chars.memberValue2 < 0)
    return kArmBadRecords;
  in->userEa[0] = chars.memberValue1;
  in->userEa[1] = chars.memberValue2;
  if (ring) {
    // One plane, that of the resultant moment: the longer effective length, the larger
    // accidental eccentricity.
    in->l0[0] = std::max(in->l0[0], in->l0[1]);
    in->userEa[0] = std::max(in->userEa[0], in->userEa[1]);
  }
  in->determinate = chars.structureFlag != 0;
  in->maxPercent = chars.maxPercent;
  if (!Finite(in->maxPercent) || in->maxPercent <= 0 || in->maxPercent > 100)
    in->maxPercent = 10.0;
  const float humidity = cracks.airHumidity;
  in->airHumidity = (Finite(humidity) && humidity >= 0 && humidity <= 3)
                                ? static_cast<int>(humidity) : 1;
  if (in->airHumidity > 2) in->airHumidity = 2;

  in->concreteTension = arm.sectionModeFlag == 1;
  in->crackChecks = cracks.crackMode == 3;
  const float widths[2] = {cracks.crackWidth1, cracks.crackWidth2};
  const float diameters[2] = {cracks.barDiamBottom, cracks.barDiamTop};
  for (int k = 0; k < 2; ++k) {
    in->crackWidth[k] = Finite(widths[k]) && widths[k] > 0 ? widths[k] : 0.0;
    in->crackBarDiameter[k] =
        Finite(diameters[k]) && diameters[k] > 0 && diameters[k] <= 100 ? diameters[k] : 0.0;
  }
  const float transDiameter = cracks.transBarDiam;
  in->transBarDiameter =
      Finite(transDiameter) && transDiameter > 0 && transDiameter <= 100 ? transDiameter : 0.0;
  const float surface = cracks.barSurface;
  in->barSurface = (Finite(surface) && surface >= 0 && surface <= 2) ? static_cast<int>(surface) : 0;

  for (int i = 0; i < arm.groupCount * 4 * in->rowLength; ++i)
    if (!Finite(forces[i]) || std::fabs(forces[i]) > 1e12f) return kArmBadForces;

  if (in->materials.plainConcrete && in->task != 2) return kArmBadMaterials;
  if (in->materials.plainConcrete) return kArmOk;  // no bars
  if (in->task == 2 && ring) {
    const float area = present.areas[0];
    if (!Finite(area) || area < 0) return kArmBadBars;
    int n = kRingSelectionBars;
    if (rebar)
      n = FaceCount(rebar->nBottom, rebar->nAddBottom,
                    rebar->secondRows == 1 ? rebar->nRow2Bottom : 0);
    in->barCount = MakeRingBars(*in, area, n, in->bars);
  }
  if (in->task == 2) {
    // Transverse bars of the two directions (legs area, spacing).
    for (int k = 0; k < 2; ++k) {
      const float area = present.areas[4 + 2 * k], spacing = present.areas[5 + 2 * k];
      if (!Finite(area) || !Finite(spacing) || area < 0 || spacing < 0) return kArmBadBars;
      if (area > 0 && spacing > 0) {
        in->transArea[k] = area;
        in->transSpacing[k] = spacing;
      }
      const int legs = rebar ? (k == 0 ? rebar->legsTrans1 : rebar->legsTrans2) : 0;
      in->transLegs[k] = legs > 0 && legs <= 100 ? legs : 0;
    }
  }
  if (in->task == 2 && !ring) {
    const float bottom = present.areas[0], top = present.areas[1];
    if (!Finite(bottom) || !Finite(top) || bottom < 0 || top < 0) return kArmBadBars;
    const SideAxes c = SideCovers(*in);
    int nb = 2, nt = 2;
    if (rebar) {
      const bool rows = rebar->secondRows == 1;
      nb = FaceCount(rebar->nBottom, rebar->nAddBottom, rows ? rebar->nRow2Bottom : 0);
      nt = FaceCount(rebar->nTop, rebar->nAddTop, rows ? rebar->nRow2Top : 0);
    }
    int count = 0;
    SpreadRow(in->geometry, in->axisBottom, bottom, nb, c, kFaceBottom, in->bars, &count);
    SpreadRow(in->geometry, h - in->axisTop, top, nt, c, kFaceTop, in->bars, &count);
    if (rebar && rebar->useSide == 1) {
      const double dims[4] = {rebar->dSide1, rebar->dAddSide1, rebar->dSide2, rebar->dAddSide2};
      for (double d : dims)
        if (!Finite(d) || d < 0 || d > 100) return kArmBadBars;
      const int counts[4] = {rebar->nSide1, rebar->nAddSide1, rebar->nSide2, rebar->nAddSide2};
      for (int n : counts)
        if (n < 0 || n > 100) return kArmBadBars;
      auto groupArea = [](double d1, int n1, double d2, int n2) {
        const int n = n1 + n2;
        return n > 0 ? (n1 * BarArea(d1) + n2 * BarArea(d2)) / n : 0.0;
      };
      const double yb = in->axisBottom, yt = h - in->axisTop;
      const int type = in->geometry.type;
      const double split = type == kSectionTBottom ? in->geometry.hf
                           : type == kSectionTTop ? h - in->geometry.hf
                           : 0.5 * h;
      const int n1 = counts[0] + counts[1], n2 = counts[2] + counts[3];
      const double a1 = groupArea(dims[0], counts[0], dims[1], counts[1]);
      const double a2 = groupArea(dims[2], counts[2], dims[3], counts[3]);
      if (type == kSectionRect) {
        SpreadSides(in->geometry, yb, yt, a1, n1, c, kFaceSideLow, in->bars, &count);
      } else {
        const double junction = std::min(std::max(split, yb), yt);
        SpreadSides(in->geometry, yb, junction, a1, n1, c, kFaceSideLow, in->bars, &count);
        SpreadSides(in->geometry, junction, yt, a2, n2, c, kFaceSideHigh, in->bars, &count);
      }
    }
    in->barCount = count;
  }
  return kArmOk;
}

void GetPlaneMoments(const ArmInput& in, const ArmForces& f, double* M1, double* M2) {
  if (in.geometry.type == kSectionRing) {
    *M1 = std::hypot(f.M1, f.M2);
    *M2 = 0;
    return;
  }
  *M1 = f.M1;
  *M2 = in.planar ? 0.0 : f.M2;
}

std::vector<int> FirstEqualGroups(const ArmInput& in) {
  const size_t bytes = 4 * static_cast<size_t>(in.rowLength) * sizeof(float);
  const unsigned char* rows = reinterpret_cast<const unsigned char*>(in.forces);
  auto same = [&](int a, int b) {
    return std::memcmp(rows + a * bytes, rows + b * bytes, bytes) == 0 &&
           std::memcmp(&in.groupFlags[a], &in.groupFlags[b], sizeof in.groupFlags[a]) == 0;
  };
  // Groups ordered by a hash of their bytes, those of one hash by their index: the first of
  // each set of equal groups comes first among them. A row is 16 bytes a value (four rows
  // of floats), so the hash takes 8 bytes at a time.
  std::vector<std::pair<uint64_t, int>> hashed(in.groupCount);
  for (int g = 0; g < in.groupCount; ++g) {
    uint64_t h = static_cast<uint16_t>(in.groupFlags[g]);
    for (size_t k = 0; k < bytes; k += sizeof(uint64_t)) {
      uint64_t word;
      std::memcpy(&word, rows + g * bytes + k, sizeof word);
      h = (h ^ word) * 0x9E3779B97F4A7C15ull;
      h ^= h >> 29;
    }
    hashed[g] = {h, g};
  }
  std::sort(hashed.begin(), hashed.end());
  std::vector<int> first(in.groupCount);
  for (size_t run = 0; run < hashed.size();) {
    size_t end = run;
    while (end < hashed.size() && hashed[end].first == hashed[run].first) ++end;
    for (size_t k = run; k < end; ++k) {
      const int g = hashed[k].second;
      first[g] = g;
      for (size_t j = run; j < k; ++j) {
        const int earlier = hashed[j].second;
        if (first[earlier] == earlier && same(earlier, g)) {
          first[g] = earlier;
          break;
        }
      }
    }
    run = end;
  }
  return first;
}

ArmForces GetArmForces(const ArmInput& in, int g, int r) {
  const float* row = in.forces + (static_cast<long>(g) * 4 + r) * in.rowLength;
  ArmForces f{};
  if (in.rowLength == 3) {
    f.N = row[0] * kForceToWork;
    f.M1 = row[1] * kMomentToWork;
    f.Q1 = row[2] * kForceToWork;
  } else {
    // N, T, My, Qz, Mz, Qy
    f.N = row[0] * kForceToWork;
    f.T = row[1] * kMomentToWork;
    f.M1 = row[2] * kMomentToWork;
    f.Q1 = row[3] * kForceToWork;
    f.M2 = row[4] * kMomentToWork;
    f.Q2 = row[5] * kForceToWork;
  }
  return f;
}
