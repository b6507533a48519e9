// The rules of the deflection mode's record.
#include "beam/defl_input.h"

#include <algorithm>
#include <cstring>

#include "beam/abeam_input.h"
#include "beam/beam_statics.h"
#include "section/bar_set_services.h"

namespace {

// Checks a deflection record rule by rule and stops at the first one that fails. CheckDeflInput
// sets the order, and the helpers build a field problem with its page, field and arguments and
// hand it to the sink, whose callbacks do the showing. The order matters, since the bar and load
// rules work on a geometry and section that have already passed. The record is not left untouched:
// secondRows is set in the zones that are checked.
FieldProblem Problem(int page, int item, int message) {
  FieldProblem p = MakeFieldProblem(kProblemError, message, {}, item);
  p.page = page;
  return p;
}

// A problem of the zone page: the zone's number (none for a zone below 0), then the part.
FieldProblem ZoneProblem(int message, int part, int zone) {
  FieldProblem p = Problem(kDeflPartsPage, -1, message);
  p.arguments[p.argumentCount++] = zone >= 0 ? ArgBeamZone(zone) : ArgBeamPart(part);
  if (zone >= 0) p.arguments[p.argumentCount++] = ArgBeamPart(part);
  return p;
}

// Clamps the stored count to 1 up to kBeamMaxZones, so a count of 0 still has its first zone
// checked.
int ZoneCount(const BeamState& s, int part) {
  return std::min(std::max(static_cast<int>(s.zoneCount[part]), 1), kBeamMaxZones);
}

// Returns true each time, so a caller can show and refuse in one statement; in CheckDeflInput it
// becomes the 1 of a broken rule.
bool ShowProblem(const DeflCheckSink* sink, const FieldProblem& problem) {
  sink->show(sink->context, problem);
  return true;
}

// The rules of the zones' bars; true after a refusal (shown, or a declined question).
bool ZoneBarsRefused(BeamState* s, const DeflCheckSink* sink) {
  const SectionData& section = s->section;
  // With b 30, h 50, a 4 and a2 3 this is 30 * 46 = 1380, so each steel total below may reach 690.
  const double a0 = section.b * (section.h - std::max(section.a, section.a2));
  for (int p = 0; p < kBeamPartCount; ++p) {
    if (!IsBeamPartPresent(s->geometry, p)) continue;
    for (int z = 0; z < ZoneCount(*s, p); ++z) {
      BarSet& bars = s->zoneBars[p][z];
      bars.secondRows = 1;
      BarSetAreas areas;
      std::memset(&areas, 0, sizeof areas);
      double eq = 0, trans = 0;
      const int sum = SumBarSetAreas(section.type, &bars, &areas, &eq, &trans);
      if (sum > 2)
        return ShowProblem(sink, ZoneProblem(sum >= kBarSetTooManyBars ? kMsgDeflTooManyBars
                                                                        : kMsgDeflNoFaceBars,
                                             p, z));
      const double longitudinal =
          2 * (areas.areaSide1 + areas.areaSide2) + areas.areaBottom + areas.areaTop;
      // The negated comparisons also refuse an area that is not a number, which a plain > would
      // let through.
      if (!(longitudinal <= 0.5 * a0) || !(areas.areaTrans1 <= 0.5 * a0)) {
        // Half the concrete area (cm2) follows the zone's number.
        const double half = 0.5 * a0;
        FieldProblem problem = MakeFieldProblem(kProblemError, kMsgDeflTooMuchSteel,
                                                {ArgBeamZone(z), ArgNumber(half), ArgBeamPart(p)});
        problem.page = kDeflPartsPage;
        return ShowProblem(sink, problem);
      }
      // A spacing of exactly 60 raises no question. A declined one ends the check without a
      // further message.
      if (areas.spacingTrans1 > 60.0) {
        FieldProblem question = ZoneProblem(kMsgDeflSpacingOver60, p, z);
        question.kind = kProblemQuestion;
        if (!sink->ask(sink->context, question)) return true;
      }
      if (CheckBarSetLayout(&section, &bars, p, z, 0, sink->layout) != 0) return true;
    }
  }
  return false;
}

}  // namespace

int CheckDeflInput(BeamState* state, const DeflCheckSink* sink) {
  BeamState& s = *state;
  const BeamGeometry& g = s.geometry;
  const ConcreteAndCracks& c = s.concrete;
  if (BeamGeometryUnusable(g))
    return ShowProblem(sink, Problem(kDeflGeneralPage, -1,
                                     GetBeamStaticsMessage(kBeamStaticsBadGeometry)));
  // Written as !(x > 0) so that zero, negative values and NaN are all refused.
  if (!(s.steel.longFactor > 0)) return ShowProblem(sink, Problem(kDeflGeneralPage, kItemLongFactor, kMsgInvalidValue));
  if (!(s.steel.transFactor > 0)) return ShowProblem(sink, Problem(kDeflGeneralPage, kItemTransFactor, kMsgInvalidValue));
  if (!(c.rbFactor > 0)) return ShowProblem(sink, Problem(kDeflConcretePage, kItemRbFactor, kMsgInvalidValue));
  // Both ends belong to the range: 0 and 2 pass.
  if (!(c.longTermBeta >= 0 && c.longTermBeta <= 2))
    return ShowProblem(sink, Problem(kDeflConcretePage, kItemLongTermBeta, kMsgInvalidValue));
  if (CheckSection(&s.section, 0, sink->section) != 0) return 1;
  for (int p = 0; p < kBeamPartCount; ++p) {
    if (!IsBeamPartPresent(g, p)) continue;
    // Zone -1 leaves the zone number out, so the part becomes the problem's first argument.
    if (BeamZonesMissThePart(s, p))
      return ShowProblem(sink, ZoneProblem(kMsgDeflZoneLengths, p, -1));
  }
  if (ZoneBarsRefused(state, sink)) return 1;
  // Loads off a shortened part, or a force on a support, would reach the statics.
  BeamLoadCheck loads;
  std::memset(&loads, 0, sizeof loads);
  if (CheckBeamLoadRules(state, true, &loads) != 0) {
    // loadRemoved and warn may be null; show and ask are called untested and must be set.
    if (sink->loadRemoved) sink->loadRemoved(sink->context, loads.fault);
    return 1;
  }
  for (int w = 0; w < loads.warningCount && w < 2; ++w)
    if (sink->warn) sink->warn(sink->context, loads.warnings[w]);
  if (!(c.workFactor > 0)) return ShowProblem(sink, Problem(kDeflConcretePage, kItemWorkFactor, kMsgInvalidValue));
  if (const int message = GetBeamDensityMessage(s))
    return ShowProblem(sink, Problem(kDeflConcretePage, kItemDensity, message));
  return 0;
}
