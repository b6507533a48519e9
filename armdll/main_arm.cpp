// The library's single entry. Works on copies of the records and writes back only output
// fields, and nothing at all but the error word when the input is refused.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "armdll/arm_accidental.h"
#include "armdll/arm_checks.h"
#include "armdll/arm_cracks.h"
#include "armdll/arm_curvature.h"
#include "armdll/arm_inclined_cracks.h"
#include "armdll/arm_inclined_moment.h"
#include "armdll/arm_records.h"
#include "armdll/arm_section_cache.h"
#include "armdll/arm_select.h"
#include "armdll/arm_detailing.h"
#include "armdll/arm_plain_concrete.h"
#include "armdll/arm_shear.h"
#include "armdll/arm_strength.h"
#include "armdll/arm_torsion.h"

namespace {

// Where the oblique search of the next group starts: the planes' latest zone angle and the
// direction of its load.
struct HintState {
  ObliqueHint hint;
  double direction[3];
};

HintState HintOf(const ArmPlanes& planes) {
  return {planes.lastHint,
          {planes.lastDirection[0], planes.lastDirection[1], planes.lastDirection[2]}};
}

bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Whether two states start every search alike: both without an angle (the rest is not
// read), or the same to the bit.
bool SameStart(const HintState& a, const HintState& b) {
  if (a.hint.theta == 0 && b.hint.theta == 0) return true;
  const ObliqueHint &x = a.hint, &y = b.hint;
  return SameBits(x.theta, y.theta) && SameBits(x.slope, y.slope) && x.crossing == y.crossing &&
         SameBits(x.depthLo, y.depthLo) && SameBits(x.depthHi, y.depthHi) &&
         SameBits(x.depth, y.depth) && SameBits(a.direction[0], b.direction[0]) &&
         SameBits(a.direction[1], b.direction[1]) && SameBits(a.direction[2], b.direction[2]);
}

// What the first copy of a group gave: its two planes' results, and its oblique result
// with the search's start it had and the one it left.
struct GroupStrength {
  bool planesKnown = false, obliqueKnown = false;
  NormalResult r1{0, 0}, r2{0, 0}, r3{0, 0};
  HintState start, end;
};

// Strength factors of every group; returns the group with the largest of them. A copy of a
// group takes its planes' results from the first, and its oblique result too when the
// search would start where it started for that one (the result is then the same).
int CheckStrength(const ArmInput& in, double* factors) {
  const ArmPlanes& planes = CachedArmPlanes(in, in.bars, in.barCount);
  // The zone angle of oblique bending is carried from group to group of this call alone:
  // a call's factors depend on its own records only, whatever was checked before.
  planes.lastHint = ObliqueHint{0, 0, false, 0, 0, 0};
  // A single group (a point of an interaction curve) has no copies: nothing is kept.
  const bool copies = in.groupCount > 1;
  const std::vector<int> first = copies ? FirstEqualGroups(in) : std::vector<int>();
  std::vector<GroupStrength> kept(copies ? in.groupCount : 0);
  int governing = 0;
  double largest = 0;
  for (int g = 0; g < in.groupCount; ++g) {
    const double before = largest;
    const ArmForces f = GetArmForces(in, g, 0);
    const ArmForces fl = GetArmForces(in, g, 1);
    // A concrete section resists bending and tension only by the tensile resistance of
    // concrete (k 18); the zone of Rb alone is the check of compressed groups. Without the
    // section's option that resistance counts in bending alone: no zone of Rb takes a
    // tension, which fails at the cap here.
    if (in.materials.plainConcrete && !(f.N < 0)) {
      if (IsUnresistedTension(in, f.N)) {
        factors[kCheckNormal1] = kFactorCap;
        if (kFactorCap > largest) governing = g;
        largest = kFactorCap;
      }
      continue;
    }
    double M1, M2, Ml1, Ml2;
    GetPlaneMoments(in, f, &M1, &M2);
    GetPlaneMoments(in, fl, &Ml1, &Ml2);
    GroupStrength single;
    GroupStrength& k = copies ? kept[first[g]] : single;
    // Plane 2 for planar members: out of the plane with the accidental eccentricity alone.
    // A ring has one plane, that of the resultant.
    const bool plane2 = in.geometry.type != kSectionRing && (f.N < 0 || M2 != 0);
    if (!k.planesKnown) {
      k.r1 = NormalSectionFactor(in, planes, 0, f.N, M1, fl.N, Ml1);
      if (plane2) k.r2 = NormalSectionFactor(in, planes, 1, f.N, M2, fl.N, Ml2);
      k.planesKnown = true;
    }
    factors[kCheckNormal1] = std::max(factors[kCheckNormal1], k.r1.factor);
    factors[kCheckCritical1] = std::max(factors[kCheckCritical1], k.r1.critical);
    if (plane2) {
      factors[kCheckNormal2] = std::max(factors[kCheckNormal2], k.r2.factor);
      factors[kCheckCritical2] = std::max(factors[kCheckCritical2], k.r2.critical);
      if (!in.planar && M1 != 0 && M2 != 0) {
        const HintState start = HintOf(planes);
        if (k.obliqueKnown && SameStart(start, k.start)) {
          planes.lastHint = k.end.hint;
          std::memcpy(planes.lastDirection, k.end.direction, sizeof k.end.direction);
        } else {
          k.r3 = ObliqueSectionFactor(in, planes, in.bars, in.barCount, f.N, M1, M2, fl.N, Ml1,
                                      Ml2);
          k.start = start;
          k.end = HintOf(planes);
          k.obliqueKnown = true;
        }
        factors[kCheckNormalBiaxial] = std::max(factors[kCheckNormalBiaxial], k.r3.factor);
      }
    }
    for (int j = kCheckNormal1; j <= kCheckCritical2; ++j) largest = std::max(largest, factors[j]);
    if (largest > before) governing = g;
  }
  if (in.materials.plainConcrete) {
    // A concrete section: the same zone of Rb, without bars, is the check of the concrete
    // element under eccentric compression.
    double worst = 0;
    for (int k : {kCheckNormal1, kCheckNormal2, kCheckNormalBiaxial}) {
      worst = std::max(worst, factors[k]);
      factors[k] = 0;
    }
    factors[kCheckConcreteCompression] = std::max(factors[kCheckConcreteCompression], worst);
  }
  return governing;
}

void CheckCracks(const ArmInput& in, double* factors) {
  for (int g = 0; g < in.groupCount; ++g) {
    CrackFactors(in, in.bars, in.barCount, g, factors);
    CrackFactorsPlane2(in, in.bars, in.barCount, g, factors);
    InclinedCrackFormation(in, in.bars, in.barCount, g, factors);
    InclinedCrackFactors(in, in.bars, in.barCount, g, factors);
  }
}

void ClearResults(ArmPar* out) {
  std::memset(out->row1, 0, sizeof out->row1);
  std::memset(out->row2, 0, sizeof out->row2);
  std::memset(out->altRow1, 0, sizeof out->altRow1);
  std::memset(out->altRow2, 0, sizeof out->altRow2);
  out->swArea1 = out->swArea2 = out->swArea1Row2 = out->swArea2Row2 = 0;
  out->swSpacing1 = out->swSpacing2 = 0;
  out->curvature1 = out->curvature2 = 0;
  out->hasRow2 = out->failDetail = out->status = 0;
  std::memset(out->CheckFactors, 0, sizeof out->CheckFactors);
}

float ToFloat(double v);

// Elements 8 and 9 of the first row: the largest strength factor of the choice and its
// group (from 1); the first row is then copied to its twin.
void WriteGoverning(ArmPar* out, const ArmInput& in, const double* factors, int governing) {
  double largest = 0;
  for (int k = kCheckNormal1; k <= kCheckCritical2; ++k) largest = std::max(largest, factors[k]);
  out->row1[8] = ToFloat(largest);
  out->row1[9] = in.groupCount > 0 ? static_cast<float>(governing + 1) : 0.0f;
  std::memcpy(out->altRow1, out->row1, sizeof out->row1);
}

float ToFloat(double v) {
  if (!std::isfinite(v)) return 0.0f;
  if (v > 1e30) return 1e30f;
  if (v < -1e30) return -1e30f;
  return static_cast<float>(v);
}

// Elements 0 to 7 of a result row from a choice (an aligned array, copied into the record).
void WriteSelectionRow(float* row, const ArmInput& in, const ArmSelection& s) {
  const double area = in.geometry.area;
  if (in.geometry.type == kSectionRing) {
    // A ring: the whole area on its circle.
    row[5] = ToFloat(s.symmetric);
    row[7] = ToFloat(s.symmetric / area * 100.0);
    return;
  }
  row[0] = ToFloat(s.bottom);
  row[1] = ToFloat(s.top);
  row[2] = ToFloat(s.side);
  row[3] = ToFloat(s.side);
  row[4] = ToFloat((s.bottom + s.top + 2 * s.side) / area * 100.0);
  row[5] = ToFloat(s.symmetric);
  row[6] = ToFloat(s.symmetric);
  row[7] = ToFloat(2.0 * s.symmetric / area * 100.0);
}


}  // namespace

extern "C" void MainArm(ArmPar* arm, d9Char* chars, d10Tr* cracks, d11PA* present,
                        float* forces, int16_t* groupFlags, int16_t* error, double* user,
                        Rebar* rebar) {
  if (error == nullptr) return;
  if (arm == nullptr || chars == nullptr || cracks == nullptr || present == nullptr) {
    *error = kArmBadRecords;
    return;
  }
  // The user's spacing of transverse bars (cm); not above 0 means not set.
  double userSpacing = 0;
  if (user != nullptr) {
    std::memcpy(&userSpacing, user, sizeof userSpacing);
    if (!std::isfinite(userSpacing) || userSpacing > 1e4) {
      *error = kArmBadRecords;
      return;
    }
  }
  ArmPar out;
  d9Char c;
  d10Tr t;
  d11PA p;
  std::memcpy(&out, arm, sizeof out);
  std::memcpy(&c, chars, sizeof c);
  std::memcpy(&t, cracks, sizeof t);
  std::memcpy(&p, present, sizeof p);
  Rebar bars;
  const Rebar* barsIn = nullptr;
  if (rebar) {
    std::memcpy(&bars, rebar, sizeof bars);
    barsIn = &bars;
  }
  ArmInput in;
  const int code = DecodeArmInput(out, c, t, p, forces, groupFlags, barsIn, &in);
  if (code != kArmOk) {
    *error = static_cast<int16_t>(code);
    return;
  }
  ClearResults(&out);
  double factors[kCheckFactorCount] = {0};
  if (in.task == 0) {
    ArmSelection s = SelectLongitudinal(in);
    // With crack checks on, the choice by strength alone is the second row when the crack
    // requirements asked for more.
    ArmSelection strengthOnly{};
    if (in.crackChecks) {
      ArmInput plain = in;
      plain.crackChecks = false;
      strengthOnly = SelectLongitudinal(plain);
      if (s.status != 0 && strengthOnly.status == 0) s.failDetail = 3;
    }
    out.status = static_cast<int16_t>(s.status);
    out.failDetail = static_cast<int16_t>(s.failDetail);
    if (s.status == 0) {
      float row[10] = {0};
      WriteSelectionRow(row, in, s);
      std::memcpy(out.row1, row, sizeof row);
      if (in.crackChecks && strengthOnly.status == 0 &&
          (strengthOnly.bottom != s.bottom || strengthOnly.top != s.top ||
           strengthOnly.side != s.side || strengthOnly.symmetric != s.symmetric)) {
        float second[10] = {0};
        WriteSelectionRow(second, in, strengthOnly);
        std::memcpy(out.row2, second, sizeof second);
        std::memcpy(out.altRow2, second, sizeof second);
        out.hasRow2 = 1;
      }
      // Transverse bars: they do not depend on the longitudinal choice, so both rows share them.
      const ArmTransverse tr = SelectTransverse(in, userSpacing);
      out.swArea1 = ToFloat(tr.area[0]);
      out.swArea2 = ToFloat(tr.area[1]);
      out.swSpacing1 = ToFloat(tr.spacing[0]);
      out.swSpacing2 = ToFloat(tr.spacing[1]);
      if (out.hasRow2) {
        out.swArea1Row2 = out.swArea1;
        out.swArea2Row2 = out.swArea2;
      }
      // The factors of the chosen bars.
      ArmInput chosen = in;
      for (int k = 0; k < 2; ++k) {
        chosen.transArea[k] = tr.area[k];
        chosen.transSpacing[k] = tr.spacing[k];
      }
      if (in.geometry.type == kSectionRing)
        chosen.barCount = MakeRingBars(in, s.symmetric, kRingSelectionBars, chosen.bars);
      else
        chosen.barCount = MakeFaceBars(in, s.bottom, s.top, chosen.bars, s.side);
      const int governing = CheckStrength(chosen, factors);
      AccidentalCompressionFactors(chosen, factors);
      ShearStripFactors(chosen, factors);
      InclinedShearFactors(chosen, factors);
      InclinedMomentFactors(chosen, chosen.bars, chosen.barCount, factors);
      DetailingFactors(chosen, chosen.bars, chosen.barCount, factors);
      TorsionStripFactors(chosen, factors);
      TorsionFactors(chosen, chosen.bars, chosen.barCount, factors);
      CheckCracks(chosen, factors);
      WriteGoverning(&out, in, factors, governing);
      // A shear that no transverse bars carry (the strip between inclined cracks or the
      // inclined section fails whatever their intensity): the section has no result.
      if (tr.failed || factors[kCheckStrip1] > 1 || factors[kCheckStrip2] > 1) {
        out.status = -1;
        out.failDetail = 4;
      }
    }
  } else {
    CheckStrength(in, factors);
    AccidentalCompressionFactors(in, factors);
    ShearStripFactors(in, factors);
    InclinedShearFactors(in, factors);
    InclinedMomentFactors(in, in.bars, in.barCount, factors);
    DetailingFactors(in, in.bars, in.barCount, factors);
    TorsionStripFactors(in, factors);
    TorsionFactors(in, in.bars, in.barCount, factors);
    ConcreteTensionFactors(in, factors);
    ConcreteShearFactors(in, factors);
    CheckCracks(in, factors);
    if (in.planar && in.groupCount > 0) {
      const ArmCurvatures k = SectionCurvatures(in, GetArmForces(in, 0, 2), GetArmForces(in, 0, 3));
      out.curvature1 = ToFloat(k.curvature);
      out.curvature2 = ToFloat(k.shear);
    }
  }
  for (int k = 0; k < kCheckFactorCount; ++k)
    if (!std::isfinite(factors[k])) factors[k] = kFactorCap;
  std::memcpy(out.CheckFactors, factors, sizeof factors);
  std::memcpy(arm, &out, sizeof out);
  *error = kArmOk;
}
