// What the results page "BeamRes" of the two reinforcement modes (beams and columns) shows,
// as portable content: the result quantities of the library's records, the list of
// quantities to draw, the results table with its columns taken out by the result sets, and
// the text of a zone or segment without a result. The page and its "Table" dialog are one
// implementation; each mode binds them to its record (beam/beam_results_page.h).
#pragma once

#include <string>
#include <vector>

#include "armdll/arm_records.h"
#include "beam/beam_state.h"
#include "output/report_context.h"

constexpr int kResultQuantityCount = 12;
// Item data of the two combined entries of the quantity list.
constexpr int kQuantityFacesPair = 1000;  // quantities 0 and 1 side by side
constexpr int kQuantitySidesPair = 2000;  // quantities 2 and 3
constexpr int kMsgFacesPair = 1438;
constexpr int kMsgSidesPair = 1439;
constexpr int kMsgFirstQuantity = 1440;   // name of quantity q: 1440 + q
constexpr int kMsgGoverningMMax = 1639;   // the governing extremes Mmax, Mmin, Qmax, Qmin: 1639..1642

// The offset in ArmPar of quantity q (0..11): row 1 at elements 0..7, the two transverse
// areas (8, 9), elements 8 and 9 of row 1 (10, 11).
int GetResultQuantityOffset(int quantity);
// The float of an ArmPar at a byte offset, copied out of the packed record.
float GetArmFloat(const ArmPar& arm, int offset);

// One entry of the quantity list: its text's message and its item data.
struct QuantityEntry {
  int message;
  int data;
};

// The list: the faces pair when quantities 0 and 1 are both present, the sides pair when 2
// and 3 are (with `pairsNeedOffered` both must be offered too), then every quantity that is
// present and offered.
std::vector<QuantityEntry> BuildQuantityList(const bool present[kResultQuantityCount],
                                             const bool offered[kResultQuantityCount],
                                             bool pairsNeedOffered);

// The beam reinforcement mode: a quantity is empty when no zone of the 35 has its value
// above 0.001 and no zone is without a result; GetABeamResultValues gives the values.
bool IsQuantityEmpty(const BeamState& state, int quantity);
// Result flag 1 clear hides quantities 5 to 7, flag 2 clear 0 to 4; the pairs stay.
std::vector<QuantityEntry> BuildABeamQuantityList(const BeamState& state);

// The message of a zone or segment without a result: 9000, or 9001 + failDetail where
// such a message is defined (sub-codes 1 to 4); beams know codes -1 and 2, columns also 1
// (9010), 2 of a spatial column (9011) and 3 to 7 (9012 to 9016). Any other code: 9000.
int GetBeamStatusMessage(const ArmPar& arm);
int GetColumnStatusMessage(const ArmPar& arm, bool planar);

// The user's spacing of the transverse bars (cm) typed on the results page: a number
// above 0 and at most 1e4 cm, which is what the library takes.
bool IsUserSpacingAccepted(double value);

// The results table as the grid and the report show it.
struct ResultsTable {
  std::vector<std::string> headings;            // one per column
  std::vector<std::string> units;               // the first row
  std::vector<int> widths;                      // twentieths of the grid's width
  std::vector<std::vector<std::string>> rows;   // every row as wide as the headings
  bool footnote = false;                        // a value of exactly 1000000 was left out
};

// Takes column `column` (0-based) out of every row of the table.
void RemoveResultsColumn(ResultsTable* table, int column);

// Where a zone's selection governs, from the force group the library names (element 9 of
// row 1, from 1): the extreme of the group's point (Mmax, Mmin, Qmax, Qmin, each over the
// four combination modes) and the point's distance from the part's left end in the context's
// length unit, e.g. "Mmin, x = 0,00 м"; empty for no group or one outside the zone's points.
std::string ABeamGoverningText(const ReportContext& context, const BeamState& state, int part,
                               int zone);

// The beam reinforcement mode's table: every zone of every present part, from row 1 (the
// alternative row when `alternative`), the zones' second rows, the transverse areas, in the
// context's formats.
ResultsTable BuildABeamTable(const ReportContext& context, const BeamState& state,
                             bool alternative);
