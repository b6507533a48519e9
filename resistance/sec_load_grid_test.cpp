// The load-table grid apart from the control: its columns, the texts it shows and the
// reading of its cells, which changes the table only when every cell reads.
#include "output/report_context.h"
#include "resistance/sec_load_grid.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <utility>

#include "frame/units.h"
#include "resistance/resistance_test_support.h"

namespace {

// A map of texts stands in for the grid control and is handed to the reader through a static
// callback, so the tests run without a window. The fixture fixes both unit factors at 1000, which
// makes a typed 1 a stored 1000. The reading tests start from a default table with a few marked
// values, then check which of them the read replaced or kept. The others check the stated ranges
// and the shown texts.
struct Cells {
  std::map<std::pair<int, int>, std::string> text;
  // Cells missing from the map read as empty. The returned pointer belongs to the map's string, so
  // it holds as long as that entry is not changed.
  static const char* Get(void* context, int column, int row) {
    auto& t = static_cast<Cells*>(context)->text;
    auto it = t.find({column, row});
    return it == t.end() ? "" : it->second.c_str();
  }
};

class SecLoadGrid : public ::testing::Test {
 protected:
  void SetUp() override {
    // The configuration and messages are put in place before the context is taken.
    UseResistanceTestFolder();
    context_ = CurrentReportContext(false);
    // Fixed factors keep the expected numbers independent of the units the context came with.
    context_.units.force.factor = 1000;   // kN
    context_.units.moment.factor = 1000;  // kN*m
  }
  ReportContext context_;
};

TEST_F(SecLoadGrid, EachLayoutReadsItsColumnsInTheirUnitsAndLeavesTheOthersZero) {
  const struct {
    bool planar;
    int shareColumn;
    SecResLoad expected;
  } cases[] = {
      {true, 4, {1e3, 2e3, 3e3, 0, 0, 0, 0.5}},
      {false, 7, {1e3, 2e3, 3e3, 4e3, 5e3, 6e3, 0.5}},
  };
  for (const auto& c : cases) {
    Cells cells;
    // Each column before the share holds its own number, so a swapped column would show: column 3
    // holds "3" and must arrive as 3e3. Grid row 2 is Cases[1].
    for (int col = 1; col < c.shareColumn; ++col) cells.text[{col, 2}] = std::to_string(col);
    cells.text[{c.shareColumn, 2}] = "0.5";
    SecResLoadTable table;
    SetSecResLoadDefaults(&table);
    table.Cases[50].Mz = 7;  // a value without a column is lost at the read
    int badColumn = 0, badRow = 0;
    ASSERT_TRUE(
        ReadSecLoadCells(context_, c.planar, Cells::Get, &cells, &table, &badColumn, &badRow));
    const SecResLoad& r = table.Cases[1];
    EXPECT_EQ(r.N, c.expected.N);
    EXPECT_EQ(r.My, c.expected.My);
    EXPECT_EQ(r.Qz, c.expected.Qz);
    // In the planar case these three fields have no column and are expected to be 0; in the
    // spatial case they hold 4e3, 5e3 and 6e3.
    EXPECT_EQ(r.Mz, c.expected.Mz);
    EXPECT_EQ(r.Qy, c.expected.Qy);
    EXPECT_EQ(r.T, c.expected.T);
    EXPECT_EQ(r.LongShare, 0.5);
    EXPECT_EQ(table.Cases[0].LongShare, 0.0);  // an empty share cell is 0
    EXPECT_EQ(table.Cases[50].Mz, 0.0);
  }
}

TEST_F(SecLoadGrid, ABadCellLeavesTheWholeTableAsItWasAndNamesTheCell) {
  // The three texts fail for different reasons: "12x" has a trailing letter, "1e400" exceeds the
  // range of a double, and "2e12" is a number that only the column's bound refuses.
  for (const char* bad : {"12x", "1e400", "2e12"}) {  // the last is 2e15 N in kN
    Cells cells;
    // This valid cell is read before the bad one and the cell in row 9 would come after it, so the
    // test covers values on both sides of the failure.
    cells.text[{1, 1}] = "10";
    cells.text[{3, 4}] = bad;
    cells.text[{1, 9}] = "5";
    SecResLoadTable table;
    SetSecResLoadDefaults(&table);
    // Marked values for the rows with valid cells: a partial write would turn -42 into 1e4, and a
    // cleared row 9 would lose the 17.
    table.Cases[0].N = -42;
    table.Cases[8].My = 17;
    int badColumn = 0, badRow = 0;
    EXPECT_FALSE(ReadSecLoadCells(context_, true, Cells::Get, &cells, &table, &badColumn, &badRow))
        << bad;
    EXPECT_EQ(badColumn, 3);
    EXPECT_EQ(badRow, 4);
    EXPECT_EQ(table.Cases[0].N, -42);
    EXPECT_EQ(table.Cases[8].My, 17);
    // The default share of the last row survives as well; a completed read would have made it 0,
    // as its cell is empty.
    EXPECT_EQ(table.Cases[99].LongShare, 1.0);
  }
}

// The long-term share is a part of the load: from 0 to 1, in either layout.
TEST_F(SecLoadGrid, AShareOutsideZeroToOneIsABadCellAndTheBoundsAreTaken) {
  // Both bounds themselves are accepted, while 1.01 and -0.001 lie just outside them.
  const struct {
    bool planar;
    int column;
    const char* text;
    bool taken;
  } cases[] = {{true, 4, "-1", false},   {true, 4, "5", false},     {false, 7, "1.01", false},
               {false, 7, "-0.001", false}, {true, 4, "0", true},  {false, 7, "1", true},
               {true, 4, "0.7", true}};
  for (const auto& c : cases) {
    Cells cells;
    // The force is read before the share of the same row. It must therefore arrive as 1e5 when the
    // share is taken, and must not reach the table when the share is refused.
    cells.text[{1, 3}] = "100";
    cells.text[{c.column, 3}] = c.text;
    SecResLoadTable table;
    SetSecResLoadDefaults(&table);
    int badColumn = 0, badRow = 0;
    EXPECT_EQ(ReadSecLoadCells(context_, c.planar, Cells::Get, &cells, &table, &badColumn, &badRow),
              c.taken)
        << c.text;
    if (!c.taken) {
      EXPECT_EQ(badColumn, c.column) << c.text;
      EXPECT_EQ(badRow, 3) << c.text;
      EXPECT_EQ(table.Cases[2].N, 0.0) << c.text;
    } else {
      EXPECT_EQ(table.Cases[2].N, 1e5) << c.text;
    }
  }
}

// The range a refused cell states, in the user's units: 10^15 N is 10^12 kN (and kN*m), the
// share 0 to 1; the message names the unit the column is shown in.
TEST_F(SecLoadGrid, AColumnsRangeIsStatedInItsShownUnit) {
  // The names are written into the fixture's own context, which is taken anew for each test.
  std::strcpy(context_.units.force.name, "kN");
  std::strcpy(context_.units.moment.name, "kN*m");
  const SecLoadColumn* columns;
  // Asserted rather than expected, because the cases below index up to column 6 of this layout.
  ASSERT_EQ(GetSecLoadColumns(false, &columns), kSpatialLoadColumns);
  const struct {
    int column;
    double shownHigh;
    // A null unit marks the share, whose lower bound is 0 instead of the negative of the upper
    // one.
    const char* unit;
  } cases[] = {{0, 1e12, "kN"}, {1, 1e12, "kN*m"}, {6, 1.0, nullptr}};
  for (const auto& c : cases) {
    const FieldRange r = SecLoadColumnRange(context_, columns[c.column]);
    // Dividing by the factor gives the bound as the user sees it: 1e15 / 1000 = 1e12.
    EXPECT_DOUBLE_EQ(r.high / r.factor, c.shownHigh) << c.column;
    EXPECT_DOUBLE_EQ(r.low / r.factor, c.unit ? -c.shownHigh : 0.0) << c.column;
    if (c.unit) EXPECT_STREQ(r.unit, c.unit) << c.column;
    else EXPECT_TRUE(r.unit == nullptr || r.unit[0] == '\0') << c.column;
  }
}

TEST_F(SecLoadGrid, ZeroShowsAsAnEmptyCellAndOtherValuesInTheUsersUnit) {
  const SecLoadColumn* columns;
  ASSERT_EQ(GetSecLoadColumns(false, &columns), kSpatialLoadColumns);
  // Values in field order: N, My, Qz, Mz, Qy, T and the share.
  const SecResLoad load = {0.0, 2500, -3000, 0, 0, 0, 1.0};
  EXPECT_EQ(FormatSecLoadCell(context_, load, columns[0]), "");
  // The text is compared as a number, so the test does not depend on how many digits are shown:
  // 2500 / 1000 = 2.5.
  EXPECT_EQ(std::stod(FormatSecLoadCell(context_, load, columns[1])), 2.5);
  EXPECT_EQ(std::stod(FormatSecLoadCell(context_, load, columns[2])), -3.0);
  EXPECT_EQ(std::stod(FormatSecLoadCell(context_, load, columns[6])), 1.0);
  // Ties two grid positions to their meaning: index 5 is the T field, and index 3 carries heading
  // 47303.
  EXPECT_EQ(columns[5].offset, offsetof(SecResLoad, T));
  EXPECT_EQ(columns[3].headingMessage, 47303);
}

}  // namespace
