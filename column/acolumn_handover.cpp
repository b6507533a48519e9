// The column reinforcement mode's hand-over to the checking mode.
#include "column/acolumn_handover.h"

#include <cstdio>

#include "beam/beam_arm_contract.h"
#include "frame/messages.h"
#include "frame/state_file.h"

namespace {

// A segment at fault carries its number (1-based).
FieldProblem Problem(int message, int segment = -1) {
  if (segment < 0) return MakeFieldProblem(kProblemError, message, {});
  return MakeFieldProblem(kProblemError, message, {ArgCount(segment + 1)});
}

// The axis distance is in cm and the diameter in mm, so 0.05 * diameter is the bar's radius in cm:
// an axis at 3 with a 20 mm bar gives a cover of 2. A negative result becomes 1, while exactly 0
// is kept.
double FaceCover(double axis, double diameter) {
  const double cover = axis - 0.05 * diameter;
  return cover < 0 ? 1.0 : cover;
}

}  // namespace

// A planar column with crack checks on already has its diameters in the Concrete record.
bool AColumnHandOverAsksDiameters(const ColumnState& source) {
  return !(source.Concrete.crackCheck != 0 && source.Planar == 1);
}

// Works on a copy and writes the target only at the end, so a problem leaves the target as it was.
// Success is message 0.
FieldProblem MakeEColumnFromAColumn(const ColumnState& source, double barDiameter,
                                    double tieDiameter, ColumnState* target) {
  // The negated comparison refuses NaN as well as zero and negative diameters.
  if (!(barDiameter > 0)) return Problem(kMsgHandOverNoBarDiameter);
  if (!(tieDiameter > 0)) return Problem(kMsgHandOverNoTransDiameter);
  ColumnState e = source;
  const int segments = source.PartCount < 1 ? 1
                       : source.PartCount > kColumnMaxParts ? kColumnMaxParts
                                                            : source.PartCount;
  int transverse = 0, side = 0;
  for (int i = 0; i < segments; ++i) {
    // A segment without a selection would reach the checking mode without bars.
    if (source.SegmentResults[i].status != 0) return Problem(kMsgHandOverSegmentNoResult, i);
    BarSet bars;
    FillBarSetFromAreas(&bars, &source.SegmentResults[i], barDiameter, tieDiameter);
    if (bars.nBottom > kMaxHandOverBars || bars.nTop > kMaxHandOverBars ||
        bars.nSide1 > kMaxHandOverBars || bars.nSide2 > kMaxHandOverBars)
      return Problem(kMsgHandOverTooManyBars, i);
    if (bars.sTrans1 != 0 && bars.legsTrans1 != 0) transverse = 1;
    if (bars.nSide1 != 0 || bars.nSide2 != 0) side = 1;
    e.PartBars[i] = bars;
  }
  // A second pass is needed because these switches are common to the column: side bars in the last
  // segment alone still set useSide in the first.
  for (int i = 0; i < segments; ++i) {
    BarSet& bars = e.PartBars[i];
    bars.secondRows = bars.useRow2Bottom = bars.useRow2Top = 0;
    bars.useAddBottom = bars.useAddTop = 0;
    bars.useTransverse = transverse;
    bars.useSide = side;
  }
  e.Section.a = FaceCover(e.Section.a, barDiameter);
  e.Section.a2 = FaceCover(e.Section.a2, barDiameter);
  *target = e;
  return Problem(0);
}

const char* FormatAColumnHandOverProblem(const FieldProblem& problem, char* buffer,
                                         int size) {
  // Checked before the cast, which would turn a negative size into a huge one.
  if (size <= 0) return buffer;
  FormatFieldProblem(problem, buffer, static_cast<std::size_t>(size));
  return buffer;
}

void CommitAColumnHandOver(const ColumnState& record) {
  // The record may be EColumn itself, which then needs no copy. The global must be filled before
  // its bytes are handed over.
  if (&EColumn != &record) EColumn = record;
  HandStateOver(GetColumnStateName(kColumnCheckingMode), &EColumn, sizeof EColumn);
}
