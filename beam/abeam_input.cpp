// The rules of the beam reinforcement mode's record, and the rules the beam modes share.
#include "beam/abeam_input.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "beam/beam_statics.h"
#include "frame/messages.h"

namespace {

// Checks the record by numbered rules and stops at the first broken one, described by page, item
// and message. Numbers 5 and 7 only hold the places of the section and load checks, which are
// separate calls, so the full check runs the numbered rules in three stretches around them. The
// geometry rule comes first because the zone rule divides by the part lengths it has verified.
constexpr int kLastRule = 10;
constexpr int kSectionRule = 5;
constexpr int kLoadRule = 7;

FieldProblem Problem(int page, int item, int message,
                     std::initializer_list<ProblemArgument> arguments = {}) {
  FieldProblem p = MakeFieldProblem(kProblemError, message, arguments, item);
  p.page = page;
  return p;
}

// The cast gives std::max two arguments of the same type. A stored count of 0 is read as one zone,
// whose length is then still checked.
int ZoneCount(const BeamState& s, int part) {
  return std::min(std::max(static_cast<int>(s.zoneCount[part]), 1), kBeamMaxZones);
}

// Returns true when the rule is broken and writes *problem only then. A number without a case,
// such as 8, counts as holding.
bool Rule(const BeamState& s, int rule, FieldProblem* problem) {
  const BeamGeometry& g = s.geometry;
  const ConcreteAndCracks& c = s.concrete;
  switch (rule) {
    case 0:  // a present part without a usable length divides the zones by zero
      if (BeamGeometryUnusable(g)) {
        *problem = Problem(kABeamGeneralPage, -1, GetBeamStaticsMessage(kBeamStaticsBadGeometry));
        return true;
      }
      return false;
    case 1:
      if (s.resultFlag1 == 0 && s.resultFlag2 == 0) {
        *problem = Problem(kABeamGeneralPage, -1, kMsgNoSelection);
        return true;
      }
      return false;
    case 2:
      // The negated comparisons also catch NaN. When both factors are bad, only longFactor is
      // reported.
      if (!(s.steel.longFactor > 0)) *problem = Problem(kABeamGeneralPage, kItemLongFactor, kMsgInvalidValue);
      else if (!(s.steel.transFactor > 0)) *problem = Problem(kABeamGeneralPage, kItemTransFactor, kMsgInvalidValue);
      else return false;
      return true;
    case 3:
      if (!(c.rbFactor > 0)) *problem = Problem(kABeamConcretePage, kItemRbFactor, kMsgInvalidValue);
      else if (!(c.longTermBeta >= 0 && c.longTermBeta <= 2))
        *problem = Problem(kABeamConcretePage, kItemLongTermBeta, kMsgInvalidValue);
      else return false;
      return true;
    case 4:
      // The larger of the two covers decides: with 3 and 5 against a distance of 4 the rule is
      // broken. It applies only while crackCheck is 1.
      if (c.crackCheck == 1 && !(std::max(s.section.a, s.section.a2) <= c.barCentroidDistance)) {
        *problem = Problem(kABeamCrackPage, kItemCrackDistance, kMsgCoverOverCrackDistance);
        return true;
      }
      return false;
    case 6:
      // Needs rule 0 to hold, so a search started at a later rule must be given usable geometry.
      // Only the first part at fault is named.
      for (int p = 0; p < kBeamPartCount; ++p) {
        if (IsBeamPartPresent(g, p) && BeamZonesMissThePart(s, p)) {
          *problem = Problem(kABeamGeneralPage, -1, kMsgZoneLengths, {ArgBeamPart(p)});
          return true;
        }
      }
      return false;
    case 9:
      if (c.concreteKind == 4) return false;
      if (!(c.workFactor > 0)) {
        *problem = Problem(kABeamConcretePage, kItemWorkFactor, kMsgInvalidValue);
        return true;
      }
      return false;
    case 10: {
      const int message = GetBeamDensityMessage(s);
      if (message == 0) return false;
      *problem = Problem(kABeamConcretePage, kItemDensity, message);
      return true;
    }
    default:
      return false;
  }
}

bool FindInRules(const BeamState& s, int first, int last, FieldProblem* problem) {
  for (int rule = first; rule <= last; ++rule) {
    // A search from rule 6, for example, tries 6, 8, 9 and 10.
    if (rule == kSectionRule || rule == kLoadRule) continue;
    if (Rule(s, rule, problem)) return true;
  }
  return false;
}

}  // namespace

bool BeamGeometryUnusable(const BeamGeometry& g) {
  // lastSpan is a 0-based index, so two spans are stored as 1. It is tested before the loop uses
  // it to decide which parts are present.
  if (g.lastSpan < 0 || g.lastSpan >= kBeamMaxSpans) return true;
  for (int p = 0; p < kBeamPartCount; ++p) {
    const double length = g.partLength[p];
    if (IsBeamPartPresent(g, p) && !(length > 0 && std::isfinite(length))) return true;
  }
  return false;
}

bool BeamZonesMissThePart(const BeamState& s, int part) {
  const double length = s.geometry.partLength[part];
  double sum = 0;
  for (int z = 0; z < ZoneCount(s, part); ++z) {
    const double zone = s.zoneLength[part][z];
    // Each zone is tested by itself because a negative length could hide in the sum: 5 and -1
    // would match a part of 4. A zone of zero length passes.
    if (!std::isfinite(zone) || zone < 0) return true;
    sum += zone;
  }
  // For a part of length 4, a sum of 3.97 is off by 0.75 % and passes, while 3.9 is off by 2.5 %
  // and fails.
  return !(std::fabs(sum - length) / length <= 0.01);
}

int GetBeamDensityMessage(const BeamState& s) {
  const ConcreteAndCracks& c = s.concrete;
  bool selfWeight = false;
  // One used case with self weight is enough; cases beyond the used count are ignored.
  for (int k = 0; k < UsedCaseCount(s.loads); ++k) selfWeight |= s.loads.cases[k].selfWeight != 0;
  if (c.concreteKind == 4 || !selfWeight) return 0;
  const bool heavy = c.concreteKind == 0;
  const double low = heavy ? 2200 : 1800, high = heavy ? 2500 : 2200;
  // Both limits are inclusive, so 2200 passes in either range. The negation sends a NaN density to
  // the "low" message.
  if (!(c.density >= low)) return heavy ? kMsgHeavyDensityLow : kMsgLightDensityLow;
  if (c.density > high) return heavy ? kMsgHeavyDensityHigh : kMsgLightDensityHigh;
  return 0;
}

bool FindABeamFieldProblem(const BeamState& state, int firstRule, FieldProblem* problem) {
  return FindInRules(state, firstRule, kLastRule, problem);
}

int CheckABeamInput(BeamState* state, const ABeamCheckSink* sink) {
  FieldProblem problem;
  // Captures by reference, so it shows whatever the latest search stored in `problem`.
  auto refuse = [&]() {
    sink->show(sink->context, problem);
    return 1;
  };
  if (FindInRules(*state, 0, kSectionRule - 1, &problem)) return refuse();
  // Returns directly instead of through refuse(), as the section check has its own sink for
  // messages.
  if (CheckSection(&state->section, 0, sink->section) != 0) return 1;
  if (FindInRules(*state, kSectionRule + 1, kLoadRule - 1, &problem)) return refuse();
  BeamLoadCheck loads;
  std::memset(&loads, 0, sizeof loads);
  if (CheckBeamLoadRules(state, true, &loads) != 0) {
    // loadRemoved and warn may be null, but show is called without a test and must be set.
    if (sink->loadRemoved) sink->loadRemoved(sink->context, loads.fault);
    return 1;
  }
  // Warnings do not stop the check, so they can appear even when a rule from 8 to 10 then refuses
  // the record.
  for (int w = 0; w < loads.warningCount && w < 2; ++w)
    if (sink->warn) sink->warn(sink->context, loads.warnings[w]);
  if (FindInRules(*state, kLoadRule + 1, kLastRule, &problem)) return refuse();
  return 0;
}
