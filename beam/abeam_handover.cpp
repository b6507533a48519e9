// The beam reinforcement mode's hand-overs to the checking and the deflection modes.
#include "beam/abeam_handover.h"

#include <cstdio>
#include <cstring>
#include <memory>

#include "beam/beam_arm_contract.h"
#include "beam/beam_field_problem.h"
#include "frame/messages.h"
#include "frame/state_file.h"

namespace {

// Builds another mode's record from a designed beam: bars are derived zone by zone from the
// required areas, and for deflection the load cases are then collapsed into case 0. Both builders
// change a private copy of the source and assign it to the caller's target only when the problem's
// message is 0, so a step may refuse with the copy half changed. Committing the result is a
// separate call, made by the caller after a successful build.
FieldProblem NoProblem() { return MakeFieldProblem(kProblemError, 0, {}); }

FieldProblem Problem(int message) { return MakeFieldProblem(kProblemError, message, {}); }

// A zone at fault: its number and its part's name.
FieldProblem ZoneProblem(int message, int part, int zone) {
  // `zone` is the 0-based index; the argument carries it 1-based, so index 1 is reported as zone
  // 2.
  return MakeFieldProblem(kProblemError, message, {ArgBeamZone(zone), ArgBeamPart(part)});
}

// Keeps the zone loops within the arrays: a stored count of 0 or less still gives one zone, and
// one above kBeamMaxZones is cut to it.
int ZoneCount(const BeamState& s, int part) {
  const int n = s.zoneCount[part];
  return n < 1 ? 1 : n > kBeamMaxZones ? kBeamMaxZones : n;
}

bool TooManyBars(const BarSet& bars) {
  return bars.nBottom > kMaxHandOverBars || bars.nTop > kMaxHandOverBars ||
         bars.nSide1 > kMaxHandOverBars || bars.nSide2 > kMaxHandOverBars;
}

// Half a bar of `diameter` mm less, in cm; a cover that would be negative becomes 1.0.
double FaceCover(double axis, double diameter) {
  // The factor 0.05 halves the diameter and turns mm into cm: 3.0 cm with 20 mm bars gives 2.0,
  // while 1.2 cm with 28 mm gives -0.2 and so 1.0. A cover of exactly 0 stays 0.
  const double cover = axis - 0.05 * diameter;
  return cover < 0 ? 1.0 : cover;
}

// Steps shared by both targets, on the copy `e` of `source`.
FieldProblem FillZoneBars(const BeamState& source, double barDiameter, double transDiameter,
                          BeamState* e) {
  // Written as a negated comparison so that a NaN diameter is refused along with zero and negative
  // ones.
  if (!(barDiameter > 0)) return Problem(kMsgHandOverNoBarDiameter);
  if (!(transDiameter > 0)) return Problem(kMsgHandOverNoTransDiameter);
  for (int p = 0; p < kBeamPartCount; ++p) {
    if (!IsBeamPartPresent(source.geometry, p)) continue;
    int transverse = 0, side = 0;
    for (int z = 0; z < ZoneCount(source, p); ++z) {
      // A zone without a selection would reach the checking mode without bars.
      if (source.zoneArm[p][z].status != 0) return ZoneProblem(kMsgHandOverZoneNoResult, p, z);
      BarSet& bars = e->zoneBars[p][z];
      FillBarSetFromAreas(&bars, &source.zoneArm[p][z], barDiameter, transDiameter);
      if (TooManyBars(bars)) return ZoneProblem(kMsgHandOverTooManyBars, p, z);
      // Both fields must be nonzero before the zone counts as having transverse bars.
      if (bars.sTrans1 != 0 && bars.legsTrans1 != 0) transverse = 1;
      if (bars.nSide1 != 0 || bars.nSide2 != 0) side = 1;
    }
    // A second pass, because the switches belong to the whole part: if only zone 1 has side bars,
    // zone 0 must get useSide = 1 too, which is not known until every zone has been filled.
    for (int z = 0; z < ZoneCount(source, p); ++z) {
      BarSet& bars = e->zoneBars[p][z];
      bars.secondRows = bars.useRow2Bottom = bars.useRow2Top = 0;
      bars.useAddBottom = bars.useAddTop = 0;
      bars.useTransverse = transverse;
      bars.useSide = side;
    }
  }
  e->section.a = FaceCover(e->section.a, barDiameter);
  e->section.a2 = FaceCover(e->section.a2, barDiameter);
  return NoProblem();
}

}  // namespace

FieldProblem MergeBeamLoadCases(const BeamState& source, const CombLoadParam& factors,
                                BeamState* e) {
  const int cases = UsedCaseCount(source.loads);
  // Limits the factors read to the used cases; a negative count merges nothing.
  const int counted = factors.count < cases ? (factors.count < 0 ? 0 : factors.count) : cases;
  int merged = 0;
  for (int c = 0; c < counted; ++c)
    if (factors.factor[c] != 0) merged += UsedLoadCount(source.loads.cases[c]);
  // Checked before anything is written, since the copy loop below has no bound of its own. Cases
  // of 50, 50 and 1 loads give 101 and are refused; a zero factor on the last gives 100, which
  // fits.
  if (merged > kBeamMaxLoads) {
    return MakeFieldProblem(kProblemError, kMsgHandOverTooManyLoads,
                            {ArgCount(merged), ArgCount(kBeamMaxLoads)});
  }
  BeamLoadCase& target = e->loads.cases[0];
  int n = 0;
  double selfWeight = 0;
  for (int c = 0; c < counted; ++c) {
    const double f = factors.factor[c];
    if (f == 0) continue;
    const BeamLoadCase& from = source.loads.cases[c];
    for (int i = 0; i < UsedLoadCount(from); ++i) {
      target.load[n] = from.load[i];
      target.load[n].value = from.load[i].value * f;
      ++n;
    }
    // Factors 1.0 and 0.5 on cases whose own factors are 0 and 1.1 add up to 1.0 + 0.55 = 1.55.
    if (from.selfWeight != 0)
      selfWeight += f * (from.selfWeightFactor == 0 ? 1.0 : from.selfWeightFactor);
  }
  // The copy still holds the source's case 0, so its loads past the merged ones must be cleared.
  for (int i = n; i < kBeamMaxLoads; ++i) std::memset(&target.load[i], 0, sizeof target.load[i]);
  target.loadCount = n;
  target.selfWeight = selfWeight != 0 ? 1 : 0;
  target.selfWeightFactor = selfWeight;
  // The later cases keep their old contents in the copy; this count takes them out of use.
  e->loads.caseCount = 1;
  return NoProblem();
}

bool ABeamHandOverAsksDiameters(const BeamState& source) {
  return source.concrete.crackCheck == 0;
}

FieldProblem MakeEBeamFromABeam(const BeamState& source, double barDiameter,
                                double transDiameter, BeamState* target) {
  std::unique_ptr<BeamState> e(new BeamState(source));
  const FieldProblem problem = FillZoneBars(source, barDiameter, transDiameter, e.get());
  if (problem.message == 0) *target = *e;
  return problem;
}

FieldProblem MakeDeflFromABeam(const BeamState& source, double barDiameter,
                               double transDiameter, const CombLoadParam& factors,
                               BeamState* target) {
  std::unique_ptr<BeamState> e(new BeamState(source));
  FieldProblem problem = FillZoneBars(source, barDiameter, transDiameter, e.get());
  // Runs only after the bars succeed, so a bar refusal is the one reported when the loads are too
  // many as well.
  if (problem.message == 0) problem = MergeBeamLoadCases(source, factors, e.get());
  if (problem.message == 0) *target = *e;
  return problem;
}

const char* FormatHandOverProblem(const FieldProblem& problem, char* buffer, int size) {
  // Returns the buffer unwritten, and keeps a negative size from becoming a huge one in the cast
  // below.
  if (size <= 0) return buffer;
  // The merged count and the most one case holds fill two numbers, which the field
  // problem's text does not lead with.
  if (problem.message == kMsgHandOverTooManyLoads && problem.argumentCount == 2)
    FormatMsg(buffer, size, problem.message, static_cast<int>(problem.arguments[0].value),
              static_cast<int>(problem.arguments[1].value));
  else
    FormatFieldProblem(problem, buffer, static_cast<std::size_t>(size));
  return buffer;
}

void CommitBeamHandOver(BeamMode mode, const BeamState& record) {
  BeamState* instance = GetBeamModeState(mode);
  // The caller may pass the mode's own instance as the record; the copy is then skipped but the
  // hand-over still takes place.
  if (instance != &record) *instance = record;
  HandStateOver(GetBeamStateName(mode), instance, sizeof *instance);
}
