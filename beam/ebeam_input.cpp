// The rules of the beam checking mode's record.
#include "beam/ebeam_input.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "beam/abeam_input.h"
#include "beam/beam_messages.h"
#include "beam/beam_statics.h"
#include "section/bar_set.h"
#include "section/bar_set_services.h"

namespace {

// Tests a beam record rule by rule and stops at the first one broken, handing the problem to the
// caller's sink and returning 1; 0 means that the rules hold. CheckEBeamInput sets the order, in
// which later steps lean on earlier ones: the geometry is known to be sound before zone lengths
// are compared with it. The record is not read-only here, since the bar step sets a flag in it and
// the load step may remove a load.
FieldProblem Problem(int page, int item, int message,
                     std::initializer_list<ProblemArgument> arguments = {}) {
  FieldProblem p = MakeFieldProblem(kProblemError, message, arguments, item);
  p.page = page;
  return p;
}

// The result is 1 with or without a sink, so a caller can return it directly and a check without a
// sink refuses silently.
int Refuse(const EBeamCheckSink* sink, const FieldProblem& problem) {
  if (sink && sink->show) sink->show(sink->context, problem);
  return 1;
}

// Clamped to 1..kBeamMaxZones so that loops stay inside the zone arrays; a stored count of 0 is
// read as one zone.
int ZoneCount(const BeamState& s, int part) {
  return std::min(std::max(static_cast<int>(s.zoneCount[part]), 1), kBeamMaxZones);
}

// The span count and every present part's length, before anything divides by them.
int CheckGeometry(const BeamState& s, const EBeamCheckSink* sink) {
  const BeamGeometry& g = s.geometry;
  const int message = GetBeamStaticsMessage(kBeamStaticsBadGeometry);
  if (g.lastSpan < 0 || g.lastSpan >= kBeamMaxSpans)
    return Refuse(sink, Problem(kEBeamGeneralPage, -1, message));
  for (int p = 0; p < kBeamPartCount; ++p) {
    const double length = g.partLength[p];
    // Written as a negated condition so that NaN is refused along with zero, negative and infinite
    // lengths.
    if (IsBeamPartPresent(g, p) && !(length > 0 && std::isfinite(length))) {
      return Refuse(sink, Problem(kEBeamGeneralPage, -1, message, {ArgBeamPart(p)}));
    }
  }
  return 0;
}

// One zone's bars: counts, the steel the concrete can take, the transverse spacing and the
// layout.
int CheckZoneBars(BeamState* s, int part, int zone, const EBeamCheckSink* sink) {
  BarSet& bars = s->zoneBars[part][zone];
  bars.secondRows = 1;
  BarSetAreas areas;
  std::memset(&areas, 0, sizeof areas);
  double eqDiameter = 0, transDiameter = 0;
  const int sum = SumBarSetAreas(s->section.type, &bars, &areas, &eqDiameter, &transDiameter);
  if (sum == kBarSetTooManyBars || sum >= 3) {
    const int message = sum == kBarSetTooManyBars ? kMsgEBeamTooManyBars : kMsgEBeamNoFaceBars;
    return Refuse(sink,
                  Problem(kEBeamZonePage, -1, message, {ArgBeamZone(zone), ArgBeamPart(part)}));
  }
  const SectionData& d = s->section;
  // Half the effective concrete area, the larger of the two cover distances taken off the height.
  // With b = 30, h = 50, a = 4 and a2 = 3 it is 0.5 * 30 * 46 = 690.
  const double half = 0.5 * d.b * (d.h - std::max(d.a, d.a2));
  const double steel = 2 * (areas.areaSide1 + areas.areaSide2) + areas.areaBottom + areas.areaTop;
  if (!(steel <= half) || !(areas.areaTrans1 <= half)) {
    return Refuse(sink, Problem(kEBeamZonePage, -1, kMsgEBeamTooMuchSteel,
                                {ArgBeamZone(zone), ArgNumber(half), ArgBeamPart(part)}));
  }
  // Wide spacing is a question, not an error: exactly 60 passes unasked, and with nobody to ask
  // the answer counts as no.
  if (areas.spacingTrans1 > 60.0) {
    FieldProblem question = Problem(kEBeamZonePage, -1, kMsgEBeamWideTransSpacing,
                                    {ArgBeamZone(zone), ArgBeamPart(part)});
    question.kind = kProblemQuestion;
    if (!(sink && sink->askToGoOn && sink->askToGoOn(sink->context, question))) return 1;
  }
  const int quiet = sink && sink->layout ? 0 : 1;
  return CheckBarSetLayout(&s->section, &bars, part, zone, quiet, sink ? sink->layout : nullptr);
}

int CheckSectionRules(const BeamState& s, const EBeamCheckSink* sink) {
  if (sink && sink->section) return CheckSection(&s.section, 0, sink->section);
  FieldProblem problem;
  // With no section sink a found problem refuses, unless it is only a question.
  return FindSectionProblem(&s.section, 0, 1, &problem) && problem.kind != kProblemQuestion;
}

int CheckLoads(BeamState* s, const EBeamCheckSink* sink) {
  BeamLoadCheck loads;
  std::memset(&loads, 0, sizeof loads);
  // A nonzero result ends the check even though the offending load is already gone, so the caller
  // has to run it again on the changed record.
  if (CheckBeamLoadRules(s, true, &loads) != 0) {
    if (sink && sink->loadRemoved) sink->loadRemoved(sink->context, loads.fault);
    return 1;
  }
  for (int w = 0; w < loads.warningCount && w < 2; ++w)
    if (sink && sink->warn) sink->warn(sink->context, loads.warnings[w]);
  return 0;
}

// The density rule the beam modes share (GetBeamDensityMessage).
int CheckDensity(const BeamState& s, const EBeamCheckSink* sink) {
  const int message = GetBeamDensityMessage(s);
  if (message == 0) return 0;
  return Refuse(sink, Problem(kEBeamConcretePage, 854, message));
}

}  // namespace

int CheckEBeamZones(const BeamState& s, const EBeamCheckSink* sink) {
  const BeamGeometry& g = s.geometry;
  // Two passes, so that a zone without length in any part is reported before a wrong sum in an
  // earlier part.
  for (int pass = 0; pass < 2; ++pass) {
    for (int p = 0; p < kBeamPartCount; ++p) {
      if (!IsBeamPartPresent(g, p)) continue;
      double sum = 0;
      for (int z = 0; z < ZoneCount(s, p); ++z) {
        const double length = s.zoneLength[p][z];
        if (pass == 0 && !(length > 0 && std::isfinite(length)))
          return Refuse(sink, Problem(kEBeamZonePage, -1, kMsgEBeamZoneWithoutLength,
                                      {ArgBeamZone(z), ArgBeamPart(p)}));
        sum += length;
      }
      const double partLength = g.partLength[p];
      // For a part of 6, zones adding up to 5.95 are off by 0.83 % and pass, while 5.9 is off by
      // 1.7 % and is refused. The test for a positive length comes first because it guards the
      // division.
      if (pass == 1 && !(partLength > 0 && std::fabs(sum - partLength) / partLength <= 0.01))
        return Refuse(sink, Problem(kEBeamZonePage, -1, kMsgEBeamZoneLengths, {ArgBeamPart(p)}));
    }
  }
  return 0;
}

int CheckEBeamInput(BeamState* s, const EBeamCheckSink* sink) {
  if (!(s->steel.longFactor > 0)) return Refuse(sink, Problem(kEBeamGeneralPage, 6103, kMsgInvalidValue));
  if (!(s->steel.transFactor > 0)) return Refuse(sink, Problem(kEBeamGeneralPage, 6104, kMsgInvalidValue));
  const ConcreteAndCracks& c = s->concrete;
  if (!(c.rbFactor > 0)) return Refuse(sink, Problem(kEBeamConcretePage, 106, kMsgInvalidValue));
  if (!(c.longTermBeta >= 0 && c.longTermBeta <= 2))
    return Refuse(sink, Problem(kEBeamConcretePage, 105, kMsgInvalidValue));
  if (CheckSectionRules(*s, sink)) return 1;
  if (CheckGeometry(*s, sink)) return 1;
  if (CheckEBeamZones(*s, sink)) return 1;
  for (int p = 0; p < kBeamPartCount; ++p) {
    if (!IsBeamPartPresent(s->geometry, p)) continue;
    for (int z = 0; z < ZoneCount(*s, p); ++z)
      if (CheckZoneBars(s, p, z, sink)) return 1;
  }
  if (CheckLoads(s, sink)) return 1;
  // Comes after the bars and loads, so a bad work factor is reported only once those are in order.
  if (!(c.workFactor > 0)) return Refuse(sink, Problem(kEBeamConcretePage, 104, kMsgInvalidValue));
  return CheckDensity(*s, sink);
}
