// The reinforcement results of the beam and the column reinforcement modes as content.
#include "beam/beam_results.h"

#include <cstdio>
#include <cstring>

#include "beam/abeam_calc.h"
#include "beam/abeam_report.h"
#include "beam/beam_loads.h"
#include "frame/messages.h"
#include "frame/units.h"
#include "output/report_context.h"
#include "output/report_helpers.h"
#include "section/member_ranges.h"

namespace {

// Where GetABeamResultValues leaves quantity values of zones without a result.
constexpr double kNoValue = -1e18;
// Matched with == in BuildABeamTable, which works because a float holds 1000000 exactly.
constexpr float kNotDetermined = 1000000.0f;

std::string Msg(int id) { return GetMsg(id); }

std::string Number(const ReportContext& context, float value) { return Shown(context, value, 0); }

// Clamps the stored count, so that a count of 0 still gives one zone and one above kBeamMaxZones
// cannot carry a loop past the last zone.
int ZoneCount(const BeamState& s, int part) {
  const int n = s.zoneCount[part];
  return n < 1 ? 1 : n > kBeamMaxZones ? kBeamMaxZones : n;
}

std::string PartName(int part) {
  if (part == 0) return Msg(1000);
  if (part == kBeamPartCount - 1) return Msg(1001);
  return std::to_string(part);
}

ResultsTable EmptyTable(int columns) {
  ResultsTable table;
  table.headings.assign(columns, "");
  table.units.assign(columns, "");
  table.widths.assign(columns, 2);
  return table;
}

}  // namespace

// Numbers 8 and 9 belong to the transverse areas, so quantities 10 and 11 step back to elements 8
// and 9: quantity 10 lies 4 * 8 = 32 bytes into row1. A number outside 0..11 falls back to element
// 0.
int GetResultQuantityOffset(int quantity) {
  switch (quantity) {
    case 8: return offsetof(ArmPar, swArea1);
    case 9: return offsetof(ArmPar, swArea2);
    case 10: return offsetof(ArmPar, row1) + 4 * 8;
    case 11: return offsetof(ArmPar, row1) + 4 * 9;
    default:
      return offsetof(ArmPar, row1) + 4 * (quantity >= 0 && quantity < 8 ? quantity : 0);
  }
}

// Copies by memcpy because a float in the packed record may be unaligned. An offset whose four
// bytes would not lie wholly inside the record gives 0.
float GetArmFloat(const ArmPar& arm, int offset) {
  float value = 0;
  if (offset >= 0 && offset + 4 <= static_cast<int>(sizeof arm))
    std::memcpy(&value, reinterpret_cast<const unsigned char*>(&arm) + offset, sizeof value);
  return value;
}

// The order here is the order of the combo box: pairs first, then single quantities by number. A
// pair needs both its halves present, while a single one must be present and offered.
std::vector<QuantityEntry> BuildQuantityList(const bool present[kResultQuantityCount],
                                             const bool offered[kResultQuantityCount],
                                             bool pairsNeedOffered) {
  std::vector<QuantityEntry> list;
  auto listed = [&](int q) { return present[q] && (!pairsNeedOffered || offered[q]); };
  if (listed(0) && listed(1)) list.push_back({kMsgFacesPair, kQuantityFacesPair});
  if (listed(2) && listed(3)) list.push_back({kMsgSidesPair, kQuantitySidesPair});
  for (int q = 0; q < kResultQuantityCount; ++q)
    if (present[q] && offered[q]) list.push_back({kMsgFirstQuantity + q, q});
  return list;
}

bool IsQuantityEmpty(const BeamState& state, int quantity) {
  double values[kBeamPartCount * kBeamMaxZones];
  GetABeamResultValues(state, quantity, values);
  for (double v : values)
    if (v > 0.001 || v < kNoValue) return false;
  return true;
}

std::vector<QuantityEntry> BuildABeamQuantityList(const BeamState& state) {
  bool present[kResultQuantityCount], offered[kResultQuantityCount];
  for (int q = 0; q < kResultQuantityCount; ++q) {
    present[q] = !IsQuantityEmpty(state, q);
    // Quantity 11 is the governing force group, a name and no amount: the table shows it.
    offered[q] = !(state.resultFlag1 == 0 && q >= 5 && q <= 7) &&
                 !(state.resultFlag2 == 0 && q <= 4) && q != 11;
  }
  // Passing false lets a pair appear although its halves are hidden as single entries, as
  // quantities 0 to 3 are when resultFlag2 is 0.
  return BuildQuantityList(present, offered, false);
}

// The sub-code is added to 9001, so status -1 with failDetail 3 gives 9004. A sub-code outside
// 1..4 ends at the general 9000.
int GetBeamStatusMessage(const ArmPar& arm) {
  if (arm.status == 2) return 9001;
  if (arm.status == -1 && arm.failDetail >= 1 && arm.failDetail <= 4) return 9001 + arm.failDetail;
  return 9000;
}

int GetColumnStatusMessage(const ArmPar& arm, bool planar) {
  switch (arm.status) {
    case -1: return GetBeamStatusMessage(arm);
    case 1: return 9010;
    case 2: return planar ? 9001 : 9011;
    case 3: case 4: case 5: case 6: case 7: return 9009 + arm.status;
    default: return 9000;
  }
}

// NaN fails the first comparison and is refused as well.
bool IsUserSpacingAccepted(double value) { return value > 0 && value <= kUserSpacingRange.high; }

// Headings, units, widths and each row are cut at the same index to stay parallel. A column
// outside the headings changes nothing, but a row shorter than the headings would break the erase.
void RemoveResultsColumn(ResultsTable* table, int column) {
  if (column < 0 || column >= static_cast<int>(table->headings.size())) return;
  table->headings.erase(table->headings.begin() + column);
  table->units.erase(table->units.begin() + column);
  table->widths.erase(table->widths.begin() + column);
  for (std::vector<std::string>& row : table->rows) row.erase(row.begin() + column);
}

std::string ABeamGoverningText(const ReportContext& context, const BeamState& state, int part,
                               int zone) {
  if (part < 0 || part >= kBeamPartCount || zone < 0 || zone >= ZoneCount(state, part)) return "";
  const float group = GetArmFloat(state.zoneArm[part][zone], offsetof(ArmPar, row1) + 4 * 9);
  // The negated test refuses NaN too, and the upper limit, four extremes for each point of a part,
  // keeps the conversion to int in range.
  if (!(group >= 1 && group <= 4 * (kBeamPointsPerPart + 1))) return "";
  int bounds[kBeamMaxZones + 1];
  GetABeamZoneBounds(state, part, bounds);
  int first = 0, last = 0;
  GetABeamZonePoints(bounds, zone, &first, &last);
  // Groups count from 1, four to a point, starting at the zone's first point. Group 7 gives index
  // 6: the point is first + 1 and the extreme is 6 % 4 = 2, which is Qmax.
  const int index = static_cast<int>(group) - 1;
  const int point = first + index / 4;
  if (point > last) return "";
  const double x = point * state.geometry.partLength[part] / kBeamPointsPerPart;
  char text[160];
  // The message itself is the format string, so messages 1639 to 1642 must take exactly two
  // strings, the distance and the unit. Longer text is cut to the buffer.
  std::snprintf(text, sizeof text, GetMsg(kMsgGoverningMMax + index % 4),
                ShownLength(context, x).c_str(), context.units.length.name);
  return text;
}

// Fills all 19 columns by fixed numbers first and removes the unwanted ones at the end, so the
// filling code need not know the result flags.
ResultsTable BuildABeamTable(const ReportContext& context, const BeamState& s, bool alternative) {
  constexpr int kColumns = 19;
  ResultsTable table = EmptyTable(kColumns);
  for (int c = 0; c < kColumns; ++c) {
    table.headings[c] = Msg(c == 1 ? 5824 : 1600 + c);
    table.units[c] = Msg(1620 + c);
  }
  table.widths[0] = table.widths[2] = 3;
  table.widths[12] = 4;  // the governing extreme with its point
  for (int p = 0; p < kBeamPartCount; ++p) {
    if (!IsBeamPartPresent(s.geometry, p)) continue;
    for (int z = 0; z < ZoneCount(s, p); ++z) {
      const ArmPar& arm = s.zoneArm[p][z];
      std::vector<std::string> row(kColumns);
      if (z == 0) row[0] = PartName(p);
      row[1] = std::to_string(z + 1);
      // A zone without a result gets a single row with its message in column 2. The continue also
      // skips its second row.
      if (arm.status != 0) {
        row[2] = Msg(GetBeamStatusMessage(arm));
        table.rows.push_back(row);
        continue;
      }
      row[2] = Msg(1650);
      const int rowOffset = alternative ? offsetof(ArmPar, altRow1) : offsetof(ArmPar, row1);
      // Elements 0 to 8 go to columns 3 to 11. Element 9, the force group, is shown as text in
      // column 12 instead.
      for (int k = 0; k < 9; ++k) {
        const float v = GetArmFloat(arm, rowOffset + 4 * k);
        // Only elements 4 and 5 can carry the marker. The cell stays empty and the table asks for
        // its footnote.
        if ((k == 4 || k == 5) && v == kNotDetermined) {
          table.footnote = true;
        } else if (v != 0) {
          row[3 + k] = Number(context, v);
        }
      }
      row[12] = ABeamGoverningText(context, s, p, z);
      const float trans[4] = {arm.swArea1, arm.swSpacing1, arm.swArea2, arm.swSpacing2};
      for (int k = 0; k < 4; ++k)
        if (trans[k] != 0) row[13 + k] = Number(context, trans[k]);
      table.rows.push_back(row);
      if (arm.hasRow2 == 0) continue;
      // Part and zone number stay empty here, since this row continues the zone above it.
      std::vector<std::string> second(kColumns);
      second[2] = Msg(1651);
      const int row2Offset = alternative ? offsetof(ArmPar, altRow2) : offsetof(ArmPar, row2);
      for (int k = 0; k < 9; ++k) {
        const float v = GetArmFloat(arm, row2Offset + 4 * k);
        if (v != 0) second[3 + k] = Number(context, v);
      }
      if (arm.swArea1Row2 != 0) second[13] = Number(context, arm.swArea1Row2);
      if (arm.swArea2Row2 != 0) second[15] = Number(context, arm.swArea2Row2);
      table.rows.push_back(second);
    }
  }
  // Each step on the numbering the previous one left, from the right.
  for (int c : {18, 17, 16, 15}) RemoveResultsColumn(&table, c);
  // Columns 8 to 10 hold elements 5 to 7, the quantities BuildABeamQuantityList hides on the same
  // flag.
  if (s.resultFlag1 == 0)
    for (int c : {10, 9, 8}) RemoveResultsColumn(&table, c);
  // Columns 3 to 7 hold elements 0 to 4. Their numbers still hold because all earlier removals
  // were to their right. With both flags 0, 19 - 4 - 3 - 5 = 7 columns remain.
  if (s.resultFlag2 == 0)
    for (int c : {7, 6, 5, 4, 3}) RemoveResultsColumn(&table, c);
  return table;
}
