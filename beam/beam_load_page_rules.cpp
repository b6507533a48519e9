// The rules of the beam modes' loads pages on the record.
#include "beam/beam_load_page_rules.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "beam/beam_general_rules.h"
#include "beam/beam_load_rules.h"
#include "frame/units.h"
#include "output/report_context.h"
#include "section/section_input.h"

// Goes by way of the part index: the entry becomes an index and the index a part code. With both
// cantilevers and two spans, entries 0 to 3 give -1, 1, 2 and 0.
int LoadPartCodeOfEntry(const BeamGeometry& geometry, int entry) {
  return PartCodeFromIndex(BeamPartOfEntry(geometry, entry));
}

// Uniform and partial loads share the default branch. With kN and cm as the user's units, that is
// 1000 / 0.01 = 100000 N/m for each unit shown.
double LoadValueFactor(int loadType, const LoadUnitFactors& units) {
  switch (loadType) {
    case kConcentratedForce: return units.force;
    case kConcentratedMoment: return units.moment;
    default: return units.force / units.length;
  }
}

namespace {

// The low end goes in before the high end, the order in which NewLoadRange reads them back.
FieldProblem LoadProblem(int message, int field, const ValueRange& range) {
  return MakeFieldProblem(kProblemError, message, {ArgNumber(range.low), ArgNumber(range.high)},
                          field);
}

}  // namespace

ValueRange NewLoadRange(const FieldProblem& problem) {
  if (problem.argumentCount < 2) return {0.0, 0.0};
  return {problem.arguments[0].value, problem.arguments[1].value};
}

// Checks value, position and length in that order and returns at the first failure. The result is
// built in a local, so a refused entry leaves `*load` untouched.
FieldProblem MakeNewLoad(const NewLoadFields& f, double partLength, const LoadUnitFactors& units,
                         BeamLoad* load) {
  const double limit = GetBeamLoadLimit(f.loadType);
  const ValueRange valueRange = {-limit, limit}, alongPart = {0.0, partLength};
  if (!f.hasValue) return LoadProblem(kMsgInvalidValue, kNewLoadValueField, valueRange);
  BeamLoad made{};
  made.loadType = f.loadType;
  made.span = f.partCode;
  // Converted before the comparison, because the limit is in stored units: 5 kN/m is checked as
  // 5000 N/m.
  made.value = f.value * LoadValueFactor(f.loadType, units);
  // The negated form also refuses NaN, for which every comparison is false.
  if (!(std::fabs(made.value) <= limit))
    return LoadProblem(kMsgLoadValueOutsideRange, kNewLoadValueField, valueRange);
  // A uniform load skips both placement checks; its position and length stay at the zeros set
  // above.
  if (f.loadType != kUniformLoad) {
    if (!f.hasPosition) return LoadProblem(kMsgInvalidValue, kNewLoadPositionField, alongPart);
    made.position = f.position * units.length;
    // Written so that a position that is no number is refused as well.
    if (!(made.position >= 0 && made.position <= partLength))
      return LoadProblem(kMsgLoadOutsidePart, kNewLoadPositionField, alongPart);
  }
  if (f.loadType == kPartialLoad) {
    if (!f.hasLength || !(f.length > 0))
      return LoadProblem(kMsgInvalidValue, kNewLoadLengthField, alongPart);
    made.length = f.length * units.length;
    // On a part of 6 m, position 2 with length 4 ends at 6 and passes, while length 4.001 is
    // refused. The problem then names the position field, not the length.
    double end = made.position + made.length;
    if (!(end >= 0 && end <= partLength))
      return LoadProblem(kMsgLoadOutsidePart, kNewLoadPositionField, alongPart);
  }
  *load = made;
  return MakeFieldProblem(kProblemError, 0, {}, 0);
}

bool AppendBeamLoad(BeamLoadCase* c, const BeamLoad& load) {
  // The bounded count, not the stored one, picks the slot, so a damaged count of 5000 is refused
  // instead of indexing past the array.
  int count = UsedLoadCount(*c);
  if (count >= kBeamMaxLoads) return false;
  c->load[count] = load;
  c->loadCount = count + 1;
  return true;
}

bool AddSelfWeight(BeamLoadCase* c) {
  bool already = c->selfWeight == 1;
  c->selfWeight = 1;
  return already;
}

int AddBeamLoadCase(BeamLoads* loads) {
  int count = UsedCaseCount(*loads);
  if (count >= kBeamMaxCases) return -1;
  BeamLoadCase& added = loads->cases[count];
  // A count of 0 is enough to empty the case; old load entries stay in the slot until
  // AppendBeamLoad overwrites them.
  added.loadCount = 0;
  added.selfWeight = 0;
  added.selfWeightFactor = 0.0;
  loads->caseCount = count + 1;
  return count;
}

int DeleteBeamLoadCase(BeamLoads* loads, int index) {
  int count = UsedCaseCount(*loads);
  if (index < 0 || index >= count) return count > 0 ? 0 : -1;
  if (count == 1) {
    std::memset(loads->cases, 0, sizeof loads->cases);
    loads->caseCount = 0;
    return -1;
  }
  // Deleting index 2 of 5 moves 5 - 1 - 2 = 2 cases down; deleting the last one moves nothing.
  std::memmove(&loads->cases[index], &loads->cases[index + 1],
               sizeof(BeamLoadCase) * (count - 1 - index));
  loads->caseCount = count - 1;
  return index > 0 ? index - 1 : 0;
}

bool GetBeamDiagramValues(const BeamForceRow* forces, const BeamEnvelopeTables& e, int row,
                          int loadCase, int choice, double* m, double* q) {
  if (row < 0 || row >= kBeamForceRows || choice < 0 || choice >= kBeamDiagramChoices)
    return false;
  // M of case 3 sits in column 3 and its Q in column 13, kBeamMaxCases further on.
  if (choice == 0) {
    if (loadCase < 0 || loadCase >= kBeamMaxCases) return false;
    *m = forces[row][loadCase];
    *q = forces[row][kBeamMaxCases + loadCase];
    return true;
  }
  // Choice 6 gives mode 5 / 4 = 1 and remainder 1, the smallest M of mode 1. Each branch pairs an
  // extreme with the other force stored for it.
  int mode = (choice - 1) / 4;
  switch ((choice - 1) % 4) {
    case 0: *m = e.mMax[row][mode]; *q = e.qAtMMax[row][mode]; break;
    case 1: *m = e.mMin[row][mode]; *q = e.qAtMMin[row][mode]; break;
    case 2: *m = e.mAtQMax[row][mode]; *q = e.qMax[row][mode]; break;
    default: *m = e.mAtQMin[row][mode]; *q = e.qMin[row][mode]; break;
  }
  return true;
}

BeamDiagramPoint LocateBeamDiagramPoint(const BeamGeometry& geometry, int left, int right, int x) {
  const BeamDiagramPoint none = {false, 0, 0.0};
  double length[kBeamPartCount];
  double total = 0;
  for (int p = 0; p < kBeamPartCount; ++p) {
    length[p] = IsBeamPartPresent(geometry, p) ? geometry.partLength[p] : 0.0;
    // Absent parts count as 0 here; a negative, infinite or NaN length ends the search before it
    // can spoil the scale.
    if (!(length[p] >= 0) || !std::isfinite(length[p])) return none;
    total += length[p];
  }
  int offset = x - left;
  if (!(total > 0) || right <= left || offset < 0) return none;
  double perMetre = (right - left) / total;
  int parts[kBeamPartCount];
  int count = ListedBeamParts(geometry, parts);
  // A position in the list, not a part index: a right cantilever, when listed, is the final entry,
  // so the last span stands one before it.
  int lastSpan = count > 0 && parts[count - 1] == kBeamPartCount - 1 ? count - 2 : count - 1;
  double before = 0;
  for (int n = 0; n < count; ++n) {
    int p = parts[n];
    int start = static_cast<int>(before * perMetre);
    before += length[p];
    // A pixel on the border of two parts stays with the earlier one, whose final row number equals
    // the first row of the next part index.
    if (start + static_cast<int>(length[p] * perMetre) < offset) continue;
    double step = length[p] * perMetre / kBeamPointsPerPart;
    if (!(step > 0)) return none;  // a part of length 0 holds no point
    // With 20 pixels per metre and a 6 m span starting at pixel 30, offset 90 gives a step of 0.5
    // and i = 120, which is 3 m into the span.
    int i = static_cast<int>((offset - start) / step);
    // `start` is cut to a whole pixel, so the quotient can come out just above the last point.
    if (i > kBeamPointsPerPart) i = kBeamPointsPerPart;
    int row = kBeamPointsPerPart * p + i;
    // The far end of the last span is the row the right cantilever starts on.
    if (i == kBeamPointsPerPart && n == lastSpan) row = kBeamPointsPerPart * (kBeamPartCount - 1);
    return {true, row, i * length[p] / kBeamPointsPerPart};
  }
  return none;
}

// Only the distance loses its sign; M and Q are written with the sign they are passed with.
std::string FormatBeamDiagramTip(const ReportContext& context, double distance, double m,
                                 double q, const LoadUnitFactors& u) {
  return "L=" + Shown(context, std::fabs(distance) / u.length, QuantityLength) +
         ",M=" + Shown(context, m / u.moment, QuantityMoment) +
         ",Q=" + Shown(context, q / u.force, QuantityForce);
}
