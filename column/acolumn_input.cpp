// The rules of the column reinforcement mode's record.
#include "column/acolumn_input.h"

#include <algorithm>

// Runs the rules in a fixed order and returns 1 at the first broken one, so the order decides
// which message the user sees. Height and result selection come first, then the section, then the
// lengths, the concrete last.
int CheckSegmentLengths(const ColumnState& record, const ColumnCheckSink* sink) {
  return CheckColumnLengthSum(record, kColumnGeneralPage, sink);
}

int CheckAColumnInput(const ColumnState& r, const ColumnCheckSink* sink) {
  if (CheckColumnHeight(r, sink)) return 1;
  if (r.ResultSet1 == 0 && r.ResultSet2 == 0)
    return ReportColumnProblem(sink, MakeColumnProblem(kColumnGeneralPage, -1, kMsgColumnNoSelection));
  if (CheckColumnFirstRules(r, sink)) return 1;
  if (!sink || !sink->section) {
    // With no section sink a question lets the check go on, while another problem returns 1
    // unreported.
    FieldProblem problem;
    if (FindSectionProblem(&r.Section, 0, 1, &problem) && problem.kind != kProblemQuestion)
      return 1;
  } else if (CheckSection(&r.Section, 0, sink->section)) {
    return 1;
  }
  if (CheckColumnLengthRules(r, sink)) return 1;
  const SectionData& s = r.Section;
  // With a = 4 and a2 = 3 the bar distance must reach 4.
  const double cover = s.type == kSectionRing ? s.a : std::max(s.a, s.a2);
  if (r.Concrete.crackCheck == 1 && r.Planar == 1 && !(r.Concrete.barCentroidDistance >= cover))
    return ReportColumnProblem(sink, MakeColumnProblem(kColumnCrackPage, kItemColumnCrackDistance,
                                                       kMsgColumnCoverOverCrackDistance));
  if (CheckSegmentLengths(r, sink)) return 1;
  return CheckColumnConcreteRules(r, sink);
}
