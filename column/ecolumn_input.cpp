// The rules of the column checking mode's record.
#include "column/ecolumn_input.h"

#include <algorithm>
#include <cstring>

#include "section/bar_set.h"
#include "section/bar_set_services.h"

namespace {

// Runs the input rules one after another and stops at the first step that returns nonzero, so a
// later rule works on data the earlier ones have passed. The part count is clamped to
// 1..kColumnMaxParts, which keeps the bar loop inside that limit even for a count of 0.
int PartCount(const ColumnState& r) {
  return std::min(std::max(static_cast<int>(r.PartCount), 1), kColumnMaxParts);
}

// One part's bars: counts, the concrete they may take and the transverse spacing.
int CheckPartBars(ColumnState* r, int p, const ColumnCheckSink* sink) {
  BarSet& bars = r->PartBars[p];
  // Set in the record before the areas are summed, and left set after the check.
  bars.secondRows = 1;
  BarSetAreas areas;
  std::memset(&areas, 0, sizeof areas);
  double eqDiameter = 0, transDiameter = 0;
  const int sum = SumBarSetAreas(r->Section.type, &bars, &areas, &eqDiameter, &transDiameter);
  // Results up to 2 let the check go on; higher ones stop it.
  if (sum > 2) {
    return ReportColumnProblem(
        sink, MakeColumnPartProblem(kColumnPartsPage, kProblemError,
                                    sum == kBarSetTooManyBars ? kMsgColumnTooManyBars
                                                              : kMsgColumnNoFaceBars,
                                    p));
  }
  const SectionData& s = r->Section;
  // A ring takes b as outer and h as inner diameter: 60 and 0 give about 2827, so steel may reach
  // 1414. Other types use b times h less the larger of a and a2.
  const double concrete = s.type == kSectionRing ? (s.b * s.b - s.h * s.h) * 3.14159265358979323846 / 4
                                                 : s.b * (s.h - std::max(s.a, s.a2));
  const double steel = areas.areaBottom + areas.areaTop + 2 * (areas.areaSide1 + areas.areaSide2);
  // Written as negated comparisons so that a NaN area is refused too.
  if (!(steel <= 0.5 * concrete) || !(areas.areaTrans1 <= 0.5 * concrete)) {
    FieldProblem problem =
        MakeColumnPartProblem(kColumnPartsPage, kProblemError, kMsgColumnTooMuchSteel, p);
    problem.arguments[problem.argumentCount++] = ArgNumber(0.5 * concrete);
    return ReportColumnProblem(sink, problem);
  }
  if (areas.spacingTrans1 > 60) {
    if (!AskColumnToGoOn(sink, MakeColumnPartProblem(kColumnPartsPage, kProblemQuestion,
                                                     kMsgColumnWideTransSpacing, p)))
      return 1;
  }
  const int quiet = sink && sink->layout ? 0 : 1;
  return CheckBarSetLayout(&r->Section, &bars, -100, p, quiet, sink ? sink->layout : nullptr);
}

}  // namespace

int CheckPartLengths(const ColumnState& record, const ColumnCheckSink* sink) {
  return CheckColumnLengthSum(record, kColumnPartsPage, sink);
}

int CheckEColumnInput(ColumnState* r, const ColumnCheckSink* sink) {
  if (CheckColumnFirstRules(*r, sink)) return 1;
  // Without a section sink nobody can answer a question, so only other problems stop the check.
  if (!sink || !sink->section) {
    FieldProblem problem;
    if (FindSectionProblem(&r->Section, 0, 1, &problem) && problem.kind != kProblemQuestion)
      return 1;
  } else if (CheckSection(&r->Section, 0, sink->section)) {
    return 1;
  }
  if (CheckColumnLengthRules(*r, sink)) return 1;
  if (CheckPartLengths(*r, sink)) return 1;
  for (int p = 0; p < PartCount(*r); ++p)
    if (CheckPartBars(r, p, sink)) return 1;
  return CheckColumnConcreteRules(*r, sink);
}
