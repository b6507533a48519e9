// The rules of the single-span beam's record: its input and its loads.
#include "beam/psbeam_input.h"

#include <cstring>

#include "beam/psbeam_section.h"
#include "section/member_ranges.h"

namespace {

// Tests a beam record rule by rule and stops at the first one broken, sending the problem to the
// sink with its page and item. CheckPSBeamInput runs the rules in a fixed order and calls
// CheckPSBeamLoads on the way, which can also run alone. Values are judged and never corrected,
// but a load that breaks a rule is taken out of the record. The result is 1 for a problem even
// when no sink is there to show it.
int Report(const PSBeamCheckSink* sink, int page, int item, int message) {
  if (sink && sink->show) {
    FieldProblem problem = MakeFieldProblem(kProblemError, message, {}, item);
    problem.page = page;
    sink->show(sink->context, problem, -1);
  }
  return 1;
}

// A load's problem: its case beside it, the span as the message's length.
int ReportLoad(const PSBeamCheckSink* sink, int message, int loadCase, double span) {
  if (sink && sink->show) {
    // Only message 300 names the span.
    FieldProblem problem =
        message == kMsgPSBeamLoadOutside
            ? MakeFieldProblem(kProblemError, message, {ArgLength(span)}, kItemPSBeamLoadPosition)
            : MakeFieldProblem(kProblemError, message, {}, kItemPSBeamLoadPosition);
    problem.page = kPSBeamLoadPage;
    sink->show(sink->context, problem, loadCase);
  }
  return 1;
}

// The comparison is exact, so a force just inside the end stays. A free end is no support: with
// kPSBeamFreeFixed a force at 0 passes, while one at the span length is refused.
bool IsForceOnSupport(const PSBeamState& s, double a) {
  return (a == 0 && s.supportScheme != kPSBeamFreeFixed) ||
         (a == s.spanLength && s.supportScheme != kPSBeamFixedFree);
}

// A moment at a hinged or free end still bends the beam, so only fixed ends count here.
bool IsMomentOnFixedEnd(const PSBeamState& s, double a) {
  const int scheme = s.supportScheme;
  const bool leftFixed = scheme == kPSBeamFixedFixed || scheme == kPSBeamFixedHinged ||
                         scheme == kPSBeamFixedFree;
  const bool rightFixed = scheme == kPSBeamFixedFixed || scheme == kPSBeamHingedFixed ||
                          scheme == kPSBeamFreeFixed;
  return (a == 0 && leftFixed) || (a == s.spanLength && rightFixed);
}

// The message of a load that breaks a rule, 0 when it stays.
int LoadRuleBroken(const PSBeamState& s, const BeamLoad& load) {
  const double a = load.position, L = s.spanLength;
  switch (load.loadType) {
    case kConcentratedForce:
      // Written as a negated range so that a NaN position, which fails every comparison, is
      // refused too.
      if (!(a >= 0 && a <= L)) return kMsgPSBeamLoadOutside;
      return IsForceOnSupport(s, a) ? kMsgPSBeamLoadOnSupport : 0;
    case kConcentratedMoment:
      if (!(a >= 0 && a <= L)) return kMsgPSBeamLoadOutside;
      return IsMomentOnFixedEnd(s, a) ? kMsgPSBeamLoadOnSupport : 0;
    // With a span of 6, a load at 4 of length 2 ends exactly at 6 and stays; length 2.5 is
    // refused.
    case kPartialLoad:
      // Without a length the closed forms divide by zero.
      if (!(a >= 0 && a <= L) || !(load.length > 0) || !(a + load.length <= L))
        return kMsgPSBeamLoadOutside;
      return 0;
    default:
      return 0;
  }
}

bool AnySelfWeight(const PSBeamState& s) {
  for (int c = 0; c < UsedCaseCount(s.loads); ++c)
    if (s.loads.cases[c].selfWeight != 0) return true;
  return false;
}

}  // namespace

int CheckPSBeamLoads(PSBeamState* state, const PSBeamCheckSink* sink) {
  BeamLoads& loads = state->loads;
  for (int c = 0; c < UsedCaseCount(loads); ++c) {
    BeamLoadCase& lc = loads.cases[c];
    // At most one load goes per call, so a caller that wants the record free of bad loads must
    // repeat the call until it returns 0.
    for (int j = UsedLoadCount(lc) - 1; j >= 0; --j) {
      const int message = LoadRuleBroken(*state, lc.load[j]);
      if (message == 0) continue;
      // Closes the gap and keeps the order: with 3 loads and j = 1, one load moves down from slot
      // 2. For the last load the size is 0.
      std::memmove(&lc.load[j], &lc.load[j + 1], sizeof(BeamLoad) * (lc.loadCount - 1 - j));
      lc.loadCount = lc.loadCount - 1;
      return ReportLoad(sink, message, c, state->spanLength);
    }
  }
  return 0;
}

int CheckPSBeamInput(PSBeamState* state, const PSBeamCheckSink* sink) {
  const PSBeamState& s = *state;
  // Only the upper end of the range is used; the lower limit is zero, itself refused.
  auto inRange = [](double v, ValueRange range) { return v > 0 && v <= range.high; };
  if (!(s.spanLength > 0 && s.spanLength <= kMemberLengthRange.high))
    return Report(sink, kPSBeamGeneralPage, kItemPSBeamSpan, kMsgInvalidValue);
  const struct {
    double value;
    ValueRange range;
    int page, item;
  } factors[] = {
      {s.longSteelFactor, kSteelFactorRange, kPSBeamGeneralPage, kItemPSBeamLongFactor},
      {s.transSteelFactor, kSteelFactorRange, kPSBeamGeneralPage, kItemPSBeamTransFactor},
      {s.extraSteelFactor, kSteelFactorRange, kPSBeamGeneralPage, kItemPSBeamFactor105},
      {s.rbFactor, kConcreteFactorRange, kPSBeamConcretePage, kItemPSBeamRbFactor},
      {s.workFactor, kConcreteFactorRange, kPSBeamConcretePage, kItemPSBeamWorkFactor},
  };
  for (const auto& f : factors)
    if (!inRange(f.value, f.range)) return Report(sink, f.page, f.item, kMsgInvalidValue);
  // Kept out of the table because zero is allowed here and inRange would refuse it.
  if (!(s.longTermBeta >= 0 && s.longTermBeta <= 2))
    return Report(sink, kPSBeamConcretePage, kItemPSBeamLongTermBeta, kMsgInvalidValue);
  // The covers are on no page of this mode: a bad one from a file must not block everything.
  const SectionCheckSink quiet = {nullptr, [](void*, int, int) {}, [](void*, int) { return false; }};
  if (CheckSection(&s.section, 1, sink && sink->section ? sink->section : &quiet)) return 1;
  if (CheckPSBeamLoads(state, sink)) return 1;
  // The density matters only through the self weight, so a bad one passes while no case carries
  // it.
  if (s.concreteKind != 4 && AnySelfWeight(s)) {
    const bool heavy = s.concreteKind == 0;
    // Kind 0 accepts 2200 to 2500, the other kinds 1800 to 2200, both ends included.
    const double low = heavy ? 2200 : 1800, high = heavy ? 2500 : 2200;
    if (!(s.density >= low))
      return Report(sink, kPSBeamConcretePage, kItemPSBeamDensity,
                    heavy ? kMsgPSBeamHeavyDensityLow : kMsgPSBeamLightDensityLow);
    if (s.density > high)
      return Report(sink, kPSBeamConcretePage, kItemPSBeamDensity,
                    heavy ? kMsgPSBeamHeavyDensityHigh : kMsgPSBeamLightDensityHigh);
  }
  const PSBeamRowsCheck rows = CheckPSBeamBarRows(s.section, s);
  // Code 3, for example, gives message 54003; item -1 names no field.
  if (rows.code != 0) return Report(sink, kPSBeamPartsPage, -1, kMsgPSBeamBarRows + rows.code);
  return 0;
}
