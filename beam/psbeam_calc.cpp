// The single-span beam's calculation, after the checks of its input and loads
// (beam/psbeam_input.cpp): the statics of the one span in closed form, the envelopes
// through the beam modes' combination, and the check factors of the library at every point
// of the span.
#include "beam/psbeam_calc.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "beam/psbeam_section.h"
#include "section/member_ranges.h"
#include "section/section_arm.h"

namespace {

constexpr int kPoints = kBeamPointsPerPart;  // points 0..240 of the span

// What one load of a case contributes, as the formulas take it.
struct SpanLoad {
  int type;
  // Position is measured from the left end in the unit of the span. For a partial load it is the
  // start of the loaded stretch; length matters for that type alone.
  double value, position, length;
};

// A load the closed forms can take: a known type with finite numbers, on the span, a
// partial load with a length that ends on the span. The others the load check removes.
bool TakeLoad(const BeamLoad& load, double span, SpanLoad* out) {
  const double v = load.value, a = load.position, c = load.length;
  if (load.loadType < kUniformLoad || load.loadType > kPartialLoad) return false;
  // Rejected before the comparisons below, since a NaN position would pass both tests for lying
  // off the span.
  if (!std::isfinite(v) || !std::isfinite(a) || !std::isfinite(c)) return false;
  // A uniform load covers the whole span, so whatever position it carries is ignored.
  if (load.loadType != kUniformLoad && (a < 0 || a > span)) return false;
  if (load.loadType == kPartialLoad && !(c > 0 && a + c <= span)) return false;
  *out = {load.loadType, v, a, c};
  return true;
}

// Shear and moment at the left end (x = 0) of one load in a support scheme.
void LeftEndValues(int scheme, const SpanLoad& load, double L, double* q0, double* m0) {
  // b is the distance from the load to the right end. For a partial load, W is its resultant and C
  // and B are the distances of its centre from the left and right ends. With 12000 on a stretch of
  // 2 starting at 1 on a span of 6: W = 24000, C = 2, B = 4, and on two hinges q0 = 24000 * 4 / 6
  // = 16000.
  const double v = load.value, a = load.position, b = L - a, c = load.length;
  const double L2 = L * L, L3 = L2 * L;
  const double W = v * c, C = a + c / 2, B = L - a - c / 2;
  *q0 = 0.0;
  *m0 = 0.0;
  // Positive moments sag, so clamps under downward loads give negative ones. A hinged left end
  // leaves *m0 at zero, and a free left end (kPSBeamFreeFixed) falls to the default with both
  // values zero.
  switch (load.type) {
    case kUniformLoad:
      switch (scheme) {
        // For 8000 on a span of 6, q0 = 24000 and m0 = -24000. ForcesAt then gives 24000 * 6 -
        // 24000 - 8000 * 36 / 2 = -24000 at the right end, matching the left clamp.
        case kPSBeamFixedFixed: *q0 = v * L / 2; *m0 = -v * L2 / 12; break;
        case kPSBeamFixedHinged: *q0 = 5 * v * L / 8; *m0 = -v * L2 / 8; break;
        case kPSBeamHingedFixed: *q0 = 3 * v * L / 8; break;
        case kPSBeamHingedHinged: *q0 = v * L / 2; break;
        case kPSBeamFixedFree: *q0 = v * L; *m0 = -v * L2 / 2; break;
        default: break;
      }
      break;
    case kConcentratedForce:
      switch (scheme) {
        case kPSBeamFixedFixed: *q0 = v * b * b * (L + 2 * a) / L3; *m0 = -v * a * b * b / L2; break;
        case kPSBeamFixedHinged:
          *q0 = (v * b / (2 * L)) * (3 - b * b / L2);
          *m0 = -v * a * b * (2 * L - a) / (2 * L2);
          break;
        case kPSBeamHingedFixed: *q0 = (v * b * b / (2 * L2)) * (3 - b / L); break;
        case kPSBeamHingedHinged: *q0 = v * b / L; break;
        case kPSBeamFixedFree: *q0 = v; *m0 = -v * a; break;
        default: break;
      }
      break;
    case kConcentratedMoment:
      switch (scheme) {
        case kPSBeamFixedFixed: *q0 = -6 * v * a * b / L3; *m0 = v * b * (3 * a - L) / L2; break;
        case kPSBeamFixedHinged:
          *q0 = -1.5 * v * (L2 - b * b) / L3;
          *m0 = (v / 2) * (1 - 3 * b * b / L2);
          break;
        case kPSBeamHingedFixed: *q0 = -1.5 * v * (L2 - a * a) / L3; break;
        case kPSBeamHingedHinged: *q0 = -v / L; break;
        // The moment line is -v up to the load, where ForcesAt adds v and brings it to zero for
        // the free remainder.
        case kPSBeamFixedFree: *m0 = -v; break;
        default: break;
      }
      break;
    case kPartialLoad:
      switch (scheme) {
        case kPSBeamFixedFixed: {
          *m0 = -(W / L2) * (C * B * B - c * c * (2 * B - C) / 12);
          // The right clamp's moment is needed just for the shear: equilibrium about the right
          // end, mL = q0 * L + m0 - W * B, is solved for q0.
          const double mL = -(W / L2) * (C * C * B - c * c * (2 * C - B) / 12);
          *q0 = W * B / L - (*m0 - mL) / L;
          break;
        }
        case kPSBeamFixedHinged:
          *m0 = -(W * C * B / (2 * L2)) * (L + B - c * c / (4 * C));
          *q0 = (W * B - *m0) / L;
          break;
        case kPSBeamHingedFixed: {
          // The moment at the right clamp; the left hinge has none, so equilibrium of the span
          // gives the shear from mL alone.
          const double mL = -(W * C * B / (2 * L2)) * (L + C - c * c / (4 * B));
          *q0 = W - (W * C - mL) / L;
          break;
        }
        case kPSBeamHingedHinged: *q0 = W * B / L; break;
        case kPSBeamFixedFree: *q0 = W; *m0 = -W * C; break;
        default: break;
      }
      break;
  }
}

// M and Q of one load at x, from its left-end values.
void ForcesAt(const SpanLoad& load, double q0, double m0, double x, double* m, double* q) {
  // Equilibrium of the part left of x: the end values give a straight line, and the switch
  // subtracts whatever load lies on that part. The support scheme enters through q0 and m0 alone.
  const double v = load.value, a = load.position, c = load.length;
  *m = q0 * x + m0;
  *q = q0;
  switch (load.type) {
    case kUniformLoad:
      *m -= v * x * x / 2;
      *q -= v * x;
      break;
    case kConcentratedForce:
      // A force at the point itself belongs to the part beyond it.
      if (x >= a) {
        *m -= v * (x - a);
        *q -= v;
      }
      break;
    case kConcentratedMoment:
      // A concentrated moment makes the moment line jump by v and leaves the shear unchanged; the
      // point at the load itself already has the jump.
      if (x >= a) *m += v;
      break;
    case kPartialLoad:
      // Past the stretch the whole load acts at its centre; inside it, only the part of length d
      // counts, with arm d / 2. At x = a + c both forms give v * c * c / 2, so the line has no
      // step there.
      if (x > a + c) {
        *m -= v * c * (x - a - c / 2);
        *q -= v * c;
      } else if (x > a) {
        const double d = x - a;
        *m -= v * d * d / 2;
        *q -= v * d;
      }
      break;
  }
}

// Superposes one load on case c: moments go to column c, shears to column kBeamMaxCases + c. It
// adds to what is there, so the table must have been cleared before the first load.
void AddLoad(int scheme, const SpanLoad& load, double L, const double* x, int c,
             BeamForceRow* forces) {
  double q0 = 0, m0 = 0;
  LeftEndValues(scheme, load, L, &q0, &m0);
  for (int k = 0; k <= kPoints; ++k) {
    double m = 0, q = 0;
    ForcesAt(load, q0, m0, x[k], &m, &q);
    forces[k][c] += m;
    forces[k][kBeamMaxCases + c] += q;
  }
}

bool AnySelfWeight(const PSBeamState& s) {
  for (int c = 0; c < UsedCaseCount(s.loads); ++c)
    if (s.loads.cases[c].selfWeight != 0) return true;
  return false;
}

void ClearTables(BeamForceRow* forces, BeamEnvelopeTables* envelopes) {
  // Clears the full table, not just the rows of this span, so rows left by an earlier, larger
  // calculation cannot remain.
  std::memset(forces, 0, sizeof(BeamForceRow) * kBeamForceRows);
  std::memset(envelopes, 0, sizeof *envelopes);
}

float ToFloat(double value) { return static_cast<float>(value); }

}  // namespace

double GetPSBeamSelfWeight(const PSBeamState& s) {
  // Lightweight concrete reads its density from a message: ask only when a case needs it.
  if (!AnySelfWeight(s)) return 0.0;
  return GetSectionArea(&s.section) *
         GetConcreteUnitWeight(s.concreteKind, s.densityGrade, s.density);
}

void CombinePSBeamForces(const PSBeamState& state, const BeamForceRow* forces,
                         BeamEnvelopeTables* envelopes) {
  // Repeated here because this function can be called on its own, with envelopes that
  // ComputePSBeamForces has not cleared.
  std::memset(envelopes, 0, sizeof *envelopes);
  CombineAllBeamModes(state.loads, forces, kPoints + 1, envelopes);
}

PSBeamStaticsStatus ComputePSBeamForces(const PSBeamState& s, BeamForceRow* forces,
                                        BeamEnvelopeTables* envelopes) {
  // Done before any exit, so an early return leaves zeros and not the previous beam's forces.
  ClearTables(forces, envelopes);
  const int caseCount = UsedCaseCount(s.loads);
  // Without cases there is nothing to divide by the span, so this counts as done even when the
  // span is zero.
  if (caseCount == 0) return kPSBeamStaticsDone;
  // The test below is written as !(L > 0) so that a NaN span is refused too.
  const double L = s.spanLength;
  // Every formula divides by the span; a file may hold loads on none.
  if (!(L > 0) || !std::isfinite(L)) return kPSBeamStaticsNoSpan;
  const double selfWeight = GetPSBeamSelfWeight(s);
  if (!std::isfinite(selfWeight)) return kPSBeamStaticsOverflow;

  // Points are k * step rather than a running sum, so rounding does not build up along the span. A
  // span of 6 gives a step of 0.025 and puts point 120 at 3.
  const double step = static_cast<double>(static_cast<long double>(L) * (1.0L / kPoints));
  double x[kPoints + 1];
  for (int k = 0; k <= kPoints; ++k) x[k] = k * step;
  // An unknown scheme number is pulled to the nearest known one: -1 becomes 0.
  const int scheme = std::min(std::max(static_cast<int>(s.supportScheme), 0), kPSBeamSchemeCount - 1);
  for (int c = 0; c < caseCount; ++c) {
    const BeamLoadCase& lc = s.loads.cases[c];
    for (int j = 0; j < UsedLoadCount(lc); ++j) {
      SpanLoad load;
      // A load that TakeLoad rejects contributes nothing and does not change the returned status.
      if (TakeLoad(lc.load[j], L, &load)) AddLoad(scheme, load, L, x, c, forces);
    }
    if (lc.selfWeight != 0) {
      // A stored factor of 0 reads as 1; leaving the weight out is the job of the selfWeight flag.
      const double factor = lc.selfWeightFactor == 0.0 ? 1.0 : lc.selfWeightFactor;
      AddLoad(scheme, SpanLoad{kUniformLoad, selfWeight * factor, 0.0, 0.0}, L, x, c, forces);
    }
  }
  // The envelopes combine the cases, so all columns have to be complete first.
  CombinePSBeamForces(s, forces, envelopes);
  // Finite input can still overflow in the products. Both tables are then cleared, so no partial
  // result is left beside the status.
  if (!BeamForcesInRange(forces, *envelopes, caseCount)) {
    ClearTables(forces, envelopes);
    return kPSBeamStaticsOverflow;
  }
  return kPSBeamStaticsDone;
}

PSBeamStaticsStatus CalcPSBeamForces(const PSBeamState& state) {
  return ComputePSBeamForces(state, BeamForceTable, &BeamEnvelopes);
}

void FillPSBeamArm(const PSBeamState& s, ArmPar* arm, d9Char* chars, d10Tr* cracks,
                   d11PA* present, BarSet* bars) {
  // Each record is zeroed before it is filled, so fields not set here are 0 and nothing survives
  // from the previous point's call.
  std::memset(arm, 0, sizeof *arm);
  arm->groupCount = 4;
  arm->planar = 1;
  arm->task = 2;
  arm->elementLength = ToFloat(s.spanLength);
  arm->sectionCode = static_cast<float>(s.section.type);
  SetArmSectionSizes(s.section, arm);

  const PSBeamGroupSummary bottom = SummarizePSBeamGroup(s.barRows1);
  const PSBeamGroupSummary top = SummarizePSBeamGroup(s.barRows2);
  // An empty group keeps the section's cover as the depth of its (empty) row.
  const double axisBottom = bottom.count > 0 ? bottom.centroid : s.section.a;
  const double axisTop = top.count > 0 ? top.centroid : s.section.a2;

  const ConcreteAndCracks c = PSBeamConcreteOf(s);
  std::memset(chars, 0, sizeof *chars);
  chars->rowKind = 1;
  chars->concreteClassValue = GetConcreteClassValue(c.concreteClass);
  SetConcreteKindCode(c, chars->concreteKindCode);
  chars->concreteFactors[0] = ToFloat(c.longTermBeta);
  chars->concreteFactors[1] = ToFloat(c.workFactor);
  chars->concreteFactors[2] = ToFloat(c.rbFactor);
  std::snprintf(chars->longSteelCode, sizeof chars->longSteelCode, "%s",
                GetSteelClassCode(s.longSteelClass));
  std::snprintf(chars->transSteelCode, sizeof chars->transSteelCode, "%s",
                GetSteelClassCode(s.transSteelClass));
  chars->longSteelFactor = ToFloat(s.longSteelFactor);
  chars->transSteelFactor = ToFloat(s.transSteelFactor);
  chars->axisBottom = ToFloat(axisBottom);
  chars->axisTop = ToFloat(axisTop);
  // One span: statically determinate on two hinges or as a cantilever.
  chars->structureFlag = s.supportScheme == kPSBeamHingedHinged ||
                                 s.supportScheme == kPSBeamFixedFree ||
                                 s.supportScheme == kPSBeamFreeFixed
                             ? 1
                             : 0;

  std::memset(cracks, 0, sizeof *cracks);
  cracks->crackMode = static_cast<int16_t>(c.crackCheck == 1 ? 3 : 1);
  cracks->crackWidth1 = ToFloat(c.crackWidth1);
  cracks->crackWidth2 = ToFloat(c.crackWidth2);
  cracks->barDiamBottom = ToFloat(bottom.largestDiameter);
  cracks->barDiamTop = ToFloat(top.largestDiameter);
  cracks->transBarDiam = ToFloat(s.transDiameter);
  cracks->crackAxisBottom = ToFloat(axisBottom);
  cracks->crackAxisTop = ToFloat(axisTop);
  cracks->barSurface = static_cast<float>(c.barSurface);
  cracks->airHumidity = static_cast<float>(c.airHumidity);

  std::memset(present, 0, sizeof *present);
  present->areas[0] = ToFloat(bottom.area);
  present->areas[1] = ToFloat(top.area);
  const double pi = 3.14159265358979323846;
  // Stirrups need a spacing, legs and a diameter; if one is missing, the area, the spacing in
  // present and the leg count all become 0.
  const bool stirrups = s.transSpacing > 0 && s.transLegs > 0 && s.transDiameter > 0;
  // The diameter is in mm, and 0.01 turns mm2 into cm2: two legs of 8 mm give 2 * pi * 64 * 0.25 *
  // 0.01, about 1.005.
  present->areas[4] = ToFloat(stirrups ? s.transLegs * pi * s.transDiameter * s.transDiameter * 0.25 * 0.01 : 0.0);
  present->areas[5] = ToFloat(stirrups ? s.transSpacing : 0.0);
  present->coverBottom = ToFloat(s.section.a);
  present->coverTop = ToFloat(s.section.a2);
  // The unary plus hands std::min temporary values, so no reference is bound to the section's
  // members.
  present->coverMin = ToFloat(std::min(+s.section.a, +s.section.a2));

  std::memset(bars, 0, sizeof *bars);
  bars->nBottom = bottom.count;
  bars->dBottom = bottom.largestDiameter;
  bars->nTop = top.count;
  bars->dTop = top.largestDiameter;
  bars->useTransverse = stirrups ? 1 : 0;
  bars->dTrans1 = s.transDiameter;
  bars->sTrans1 = s.transSpacing;
  bars->legsTrans1 = stirrups ? s.transLegs : 0;
}

PSBeamCalcResult RunPSBeamCalculation(PSBeamState* state, const PSBeamCheckSink* sink,
                                      const ArmCallSettings& settings, BeamForceRow* forces,
                                      BeamEnvelopeTables* envelopes) {
  PSBeamState& s = *state;
  // The old factors go before the first check, and new ones are stored only after the last point.
  // Each early return below therefore leaves zeros in the record.
  std::memset(s.checkFactors, 0, sizeof s.checkFactors);
  s.maxFactor = 0.0;
  if (CheckPSBeamInput(state, sink)) return {kPSBeamCalcRefused, 0, -1};
  if (s.longSteelClass >= kPSBeamClassCount)
    return {kPSBeamCalcStopped, kMsgPSBeamUnknownSteel, -1};
  // A missing span and an overflow end in the same message.
  if (ComputePSBeamForces(s, forces, envelopes) != kPSBeamStaticsDone)
    return {kPSBeamCalcStopped, kMsgPSBeamNotFinite, -1};

  ArmPar arm;
  d9Char chars;
  d10Tr cracks;
  d11PA present;
  BarSet bars;
  // Starting at 0 means that a negative factor never becomes the largest.
  double largest[kCheckFactorCount] = {0};
  for (int point = 0; point <= kPoints; ++point) {
    // Refilled for each point because MainArm gets these records through writable pointers and its
    // results are read back from arm.
    FillPSBeamArm(s, &arm, &chars, &cracks, &present, &bars);
    float packed[48];
    int16_t groupFlags[4];
    PackEBeamForces(packed, groupFlags, point, *envelopes);
    int16_t error = 0;
    double user = 0.0;
    // These two settings must follow FillPSBeamArm, which zeroes the records they go into.
    chars.maxPercent = static_cast<float>(settings.maxPercent);
    arm.codeFlag = static_cast<int16_t>(settings.codeFlag);
    MainArm(&arm, &chars, &cracks, &present, packed, groupFlags, &error, &user, &bars);
    if (error != 0) return {kPSBeamCalcStopped, kMsgPSBeamLibraryError, point};
    for (int k = 0; k < kCheckFactorCount; ++k) {
      double factor;
      // Copying the bytes reads the k-th double without requiring the field to be aligned for a
      // double.
      std::memcpy(&factor, reinterpret_cast<const char*>(&arm) + offsetof(ArmPar, CheckFactors) +
                               k * sizeof(double), sizeof factor);
      // Tested before std::max, where a NaN would compare false and be dropped unnoticed.
      if (!std::isfinite(factor)) return {kPSBeamCalcStopped, kMsgPSBeamNotFinite, point};
      largest[k] = std::max(largest[k], factor);
    }
  }
  double governing = 0.0;
  for (int k = 0; k < kCheckFactorCount; ++k) {
    // Each factor is a maximum of its own, so two of them may come from different points of the
    // span.
    s.checkFactors[k] = largest[k];
    governing = std::max(governing, largest[k]);
  }
  s.maxFactor = governing;
  return {kPSBeamCalcDone, 0, -1};
}
