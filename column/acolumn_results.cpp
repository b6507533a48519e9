// The column reinforcement mode's results as content: quantities, list and table.
#include "column/acolumn_messages.h"
#include "column/acolumn_results.h"

#include <string>

#include "frame/messages.h"
#include "frame/units.h"

namespace {

// Turns the selection stored per segment in a ColumnState into values for diagrams, a list of
// quantities to draw and two tables. Both tables start from the same full set of columns and then
// lose those the record does not use, so cells are filled by fixed position before any removal.
// The quantity list combines two separate tests: whether the values are worth drawing and whether
// the result sets offer the quantity. The record is only read, and a segment with a nonzero status
// contributes no numbers.
constexpr float kNotDetermined = 1000000.0f;
constexpr int kColumns = 16;
constexpr int kMsgSegmentHeading = 11596;

// A count below 1 still gives one segment, and a count that is too large stops at kColumnMaxParts.
int Segments(const ColumnState& r) {
  return r.PartCount < 1 ? 1 : r.PartCount > kColumnMaxParts ? kColumnMaxParts : r.PartCount;
}

std::string Number(const ReportContext& context, float value) {
  return Shown(context, value, QuantityOther);
}

// The 16 columns: segment, result, +50 .. +86, +170, +266, +186, +270; headings and units
// from the message bases of the grid or the report.
ResultsTable FullTable(const ReportContext& context, const ColumnState& r, int headingBase,
                       int unitBase, int firstUnit) {
  ResultsTable table;
  for (int c = 1; c <= kColumns; ++c) {
    // The column's rows are its segments, «Участок», not the beam's zones.
    table.headings.push_back(GetMsg(c == 1 ? kMsgSegmentHeading : headingBase + c));
    table.units.push_back(GetMsg(c == 1 ? firstUnit : unitBase + c));
    table.widths.push_back(c == 2 ? 3 : 2);
  }
  const bool planar = r.Planar == 1;
  for (int i = 0; i < Segments(r); ++i) {
    const ArmPar& arm = r.SegmentResults[i];
    std::vector<std::string> row(kColumns);
    row[0] = std::to_string(i + 1);
    // A segment without result keeps only its number and the status message. Its other cells stay
    // empty strings, so the row is as wide as the headings and column removal works on it too.
    if (arm.status != 0) {
      row[1] = GetMsg(GetColumnStatusMessage(arm, planar));
      table.rows.push_back(row);
      continue;
    }
    row[1] = GetMsg(kMsgAColumnDesigned);
    for (int k = 0; k < 10; ++k) {
      const float v = GetArmFloat(arm, offsetof(ArmPar, row1) + 4 * k);
      // The marker is compared exactly, and only for elements 4 and 5. The cell stays empty, the
      // segment number becomes for example "2 ##", and the table asks for its footnote.
      if ((k == 4 || k == 5) && v == kNotDetermined) {
        row[0] = std::to_string(i + 1) + " ##";
        table.footnote = true;
      } else if (v != 0) {
        row[2 + k] = Number(context, v);
      }
    }
    const float trans[4] = {arm.swArea1, arm.swSpacing1, arm.swArea2, arm.swSpacing2};
    for (int k = 0; k < 4; ++k)
      if (trans[k] != 0) row[12 + k] = Number(context, trans[k]);
    table.rows.push_back(row);
    if (arm.hasRow2 == 0) continue;
    // The first cell stays empty, so the row reads as a continuation of the segment above.
    std::vector<std::string> second(kColumns);
    second[1] = GetMsg(kMsgAColumnByStrength);
    for (int k = 0; k < 10; ++k) {
      const float v = GetArmFloat(arm, offsetof(ArmPar, row2) + 4 * k);
      if (v != 0) second[2 + k] = Number(context, v);
    }
    // The second set's transverse areas stand under the areas of their directions.
    if (arm.swArea1Row2 != 0) second[12] = Number(context, arm.swArea1Row2);
    if (arm.swArea2Row2 != 0) second[14] = Number(context, arm.swArea2Row2);
    table.rows.push_back(second);
  }
  return table;
}

void RemoveColumns(ResultsTable* table, int first, int last) {  // 1-based, inclusive
  // Goes from right to left because each removal shifts the columns after it; the numbers still to
  // be removed stay valid.
  for (int c = last; c >= first; --c) RemoveResultsColumn(table, c - 1);
}

}  // namespace

void GetAColumnQuantity(const ColumnState& record, int n, int quantity, double* out) {
  n = n < 0 ? 0 : n > kColumnMaxParts ? kColumnMaxParts : n;
  const int offset = GetResultQuantityOffset(quantity);
  for (int i = 0; i < n; ++i) {
    const ArmPar& arm = record.SegmentResults[i];
    out[i] = arm.status != 0 ? kNoSegmentValue : GetArmFloat(arm, offset);
  }
}

bool IsAColumnQuantityEmpty(const ColumnState& record, int quantity) {
  double values[kColumnMaxParts];
  const int n = Segments(record);
  GetAColumnQuantity(record, n, quantity, values);
  // A segment without result holds -1, which the threshold alone would take for empty, so its
  // status is tested as well.
  for (int i = 0; i < n; ++i)
    if (values[i] > 0.001 || record.SegmentResults[i].status != 0) return false;
  return true;
}

bool IsAColumnQuantityOffered(const ColumnState& record, int q) {
  if (record.ResultSet1 == 0 && q >= 5 && q <= 7) return false;
  if (record.ResultSet2 == 0 && (q == 0 || (q >= 2 && q <= 4))) return false;
  return true;
}

std::vector<QuantityEntry> BuildAColumnQuantityList(const ColumnState& record) {
  bool present[kResultQuantityCount], offered[kResultQuantityCount];
  for (int q = 0; q < kResultQuantityCount; ++q) {
    present[q] = !IsAColumnQuantityEmpty(record, q);
    offered[q] = IsAColumnQuantityOffered(record, q);
  }
  return BuildQuantityList(present, offered, true);
}

ResultsTable BuildAColumnTable(const ReportContext& context, const ColumnState& r) {
  ResultsTable table = FullTable(context, r, 1600, 1620, 1621);
  const bool ring = r.Section.type == kSectionRing;
  if (r.Planar == 1 || ring) RemoveColumns(&table, 15, 16);
  if (r.ResultSet1 == 0) RemoveColumns(&table, 8, 10);
  if (r.ResultSet2 == 0) RemoveColumns(&table, 3, 7);
  // The 4 counts the columns still left, so this step must come last. With only set 1 on, columns
  // 1, 2, 8, 9, 10 and so on remain, and the fourth of the table is the former column 9, quantity
  // 6.
  if (ring) RemoveColumns(&table, 4, 4);
  return table;
}

ResultsTable BuildAColumnReportTable(const ReportContext& context, const ColumnState& r) {
  ResultsTable table = FullTable(context, r, 1700, 1680, 1681);
  table.headings[1] = GetMsg(kMsgAColumnReinforcement);
  // Taken out from the right, so that each range names the candidate columns.
  if (r.Planar == 1 || r.Section.type == kSectionRing) RemoveColumns(&table, 15, 16);
  if (r.ResultSet1 == 0) RemoveColumns(&table, 8, 10);
  if (r.ResultSet2 == 0) RemoveColumns(&table, 3, 7);
  // A ring with only set 1 keeps 16 - 2 - 5 = 9 columns here, one more than in the grid.
  return table;
}
