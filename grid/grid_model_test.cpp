/*
 * Checks the grid model's rules on small grids, with no window needed. Data columns and rows count
 * from 1, with column 0 and row 0 as headings. Callers name rows by number, further header rows
 * being GRID_HEADER + n, while spans and row positions work with keys, which are 0 and below for
 * headers. Within a test, later steps build on the state the earlier ones left, so their order
 * matters.
 */
#include "grid/grid_model.h"

#include <gtest/gtest.h>

#include <string>

namespace {

GridModel MakeGrid(int cols, int rows) {
  GridModel m;
  GridInit(m);
  GridSetMaxCols(m, cols);
  GridSetMaxRows(m, rows);
  return m;
}

// The copied length is dropped, so a missing cell and an empty one both read as "". The buffer
// must hold GRID_MAX_TEXT characters and the terminator, or the length check on a cut text would
// measure this buffer instead of the model's limit.
std::string Text(const GridModel& m, int col, int row) {
  char buf[2048];
  GridCopyText(m, col, row, buf, sizeof buf);
  return buf;
}

TEST(GridRows, HeaderRowsAndDataRowsMapToKeysAndLines) {
  GridModel m = MakeGrid(6, 16);
  ASSERT_TRUE(GridSetHeaderRows(m, 4));
  struct Case {
    int row;
    bool valid;
    int key, line;
  } cases[] = {
      {0, true, 0, 0},                 // row 0: first header row
      {GRID_HEADER, true, 0, 0},       // the same row by its header number
      {GRID_HEADER + 3, true, -3, 3},  // fourth header row
      {GRID_HEADER + 4, false, 0, 0},  // beyond the header rows
      {1, true, 1, 4},
      {16, true, 16, 19},
      {17, false, 0, 0},
      {-1, false, 0, 0},
  };
  for (const Case& c : cases) {
    int key = 99;
    EXPECT_EQ(GridRowKey(m, c.row, &key), c.valid) << c.row;
    if (!c.valid) continue;
    EXPECT_EQ(key, c.key) << c.row;
    EXPECT_EQ(GridRowLine(m, key), c.line) << c.row;
    EXPECT_EQ(GridRowKeyOfLine(m, c.line), key) << c.row;
  }
  EXPECT_EQ(GridRowFromKey(-3), GRID_HEADER + 3);
  EXPECT_FALSE(GridSetHeaderRows(m, 0));
}

TEST(GridText, TextsAreCutAtTheirLimitsAndAtTheCallersBuffer) {
  GridModel m = MakeGrid(3, 3);
  std::string longText(3000, 'x');
  ASSERT_TRUE(GridSetText(m, 1, 1, longText.c_str()));
  EXPECT_EQ(Text(m, 1, 1).size(), GRID_MAX_TEXT);

  GridSetText(m, 2, 2, "12345678");
  // Five bytes leave room for four characters and the terminator. The result counts the characters
  // copied, 4, not the 8 stored, and the '?' filling makes a missing terminator show.
  char small[5] = {'?', '?', '?', '?', '?'};
  EXPECT_EQ(GridCopyText(m, 2, 2, small, sizeof small), 4);
  EXPECT_STREQ(small, "1234");

  char buf[8] = "junk";
  EXPECT_EQ(GridCopyText(m, 4, 1, buf, sizeof buf), -1);  // no such column
  EXPECT_STREQ(buf, "");
  EXPECT_FALSE(GridSetText(m, 1, 4, "x"));
  EXPECT_TRUE(GridSetText(m, 2, 0, "Heading"));
  EXPECT_EQ(Text(m, 2, GRID_HEADER), "Heading");
  EXPECT_TRUE(GridSetText(m, 1, 1, nullptr));
  EXPECT_EQ(Text(m, 1, 1), "");
}

TEST(GridText, ClearingARangeEmptiesDataCellsButNotHeadings) {
  GridModel m = MakeGrid(3, 4);
  for (int c = 0; c <= 3; ++c)
    for (int r = 0; r <= 4; ++r) GridSetText(m, c, r, "v");
  // The range is first column, first row, last column, last row. With GRID_ALL as the last column
  // only column 2 is meant, not everything from column 2 on. The result counts the cells that lost
  // a text, here rows 1 to 4.
  EXPECT_EQ(GridClearRange(m, 2, GRID_ALL, GRID_ALL, GRID_ALL), 4);  // a whole column
  EXPECT_EQ(Text(m, 2, 0), "v");
  EXPECT_EQ(Text(m, 2, 3), "");
  EXPECT_EQ(Text(m, 1, 3), "v");

  EXPECT_EQ(GridClearRange(m, 1, 2, 3, 3), 4);  // block 1..3 x 2..3, column 2 already empty
  EXPECT_EQ(Text(m, 1, 1), "v");
  EXPECT_EQ(Text(m, 3, 2), "");
  EXPECT_EQ(Text(m, 3, 4), "v");
  EXPECT_EQ(Text(m, 0, 2), "v");  // row headings stay
}

TEST(GridStyles, TheLatestSettingCoveringACellWins) {
  GridModel m = MakeGrid(4, 4);
  GridSetColorRange(m, GRID_ALL, 1, GRID_ALL, 1, 0x111, GRID_COLOR_NONE);  // row 1
  GridSetColorRange(m, 2, GRID_ALL, 2, GRID_ALL, 0x222, 0x999);            // column 2
  EXPECT_EQ(GridBackOf(m, 1, 1), 0x111u);
  EXPECT_EQ(GridBackOf(m, 2, 1), 0x222u);  // column set later
  EXPECT_EQ(GridForeOf(m, 2, 1), 0x999u);
  EXPECT_EQ(GridForeOf(m, 1, 1), GRID_COLOR_NONE);
  EXPECT_EQ(GridBackOf(m, 2, 0), GRID_COLOR_NONE);  // headings keep their look
  GridSetColorRange(m, 2, 1, 2, 1, 0x333, GRID_COLOR_NONE);
  EXPECT_EQ(GridBackOf(m, 2, 1), 0x333u);
  EXPECT_EQ(GridForeOf(m, 2, 1), 0x999u);  // a colour not given stays
  // Being later counts more than being narrower: this setting for the whole grid beats the one
  // made for the single cell.
  GridSetColorRange(m, GRID_ALL, GRID_ALL, GRID_ALL, GRID_ALL, 0x444, GRID_COLOR_NONE);
  EXPECT_EQ(GridBackOf(m, 2, 1), 0x444u);

  // A setting for all cells made before the grid grew covers the new cells too, and the
  // font reaches the headings.
  GridModel g;
  GridInit(g);
  GridSetFontRange(g, GRID_ALL, GRID_ALL, GRID_ALL, GRID_ALL, 77);
  GridSetMaxCols(g, 7);
  GridSetMaxRows(g, 100);
  EXPECT_EQ(GridFontOf(g, 7, 100), 77u);
  EXPECT_EQ(GridFontOf(g, 3, 0), 77u);
  EXPECT_EQ(GridFontOf(g, 0, 5), 77u);

  GridCellType stat{GRID_CELL_STATIC, GRID_TEXT_WORDWRAP, 0};
  GridCellType centred{GRID_CELL_STATIC, GRID_TEXT_WORDWRAP | GRID_TEXT_CENTER, 0};
  GridSetTypeRange(g, GRID_ALL, GRID_ALL, GRID_ALL, GRID_ALL, stat);
  GridSetTypeRange(g, 3, GRID_ALL, 4, GRID_ALL, centred);
  EXPECT_EQ(GridTypeOf(g, 2, 9).style, GRID_TEXT_WORDWRAP);
  EXPECT_EQ(GridTypeOf(g, 4, 9).style, GRID_TEXT_WORDWRAP | GRID_TEXT_CENTER);
  EXPECT_EQ(GridTypeOf(g, 4, 0).kind, GRID_CELL_STATIC);  // headings are never edited
  EXPECT_FALSE(GridSetTypeRange(g, 8, 1, 8, 1, stat));
}

TEST(GridEditing, OnlyVisibleUnlockedEditAndListCellsTakeInput) {
  GridModel m = MakeGrid(5, 5);
  // Columns 1, 3 and 5 get other kinds of cell, while columns 2 and 4 keep the default edit type.
  // So (2, 4) and (4, 1) would take input if their row or column were shown.
  GridSetTypeRange(m, 1, GRID_ALL, 1, GRID_ALL, GridCellType{GRID_CELL_STATIC, 0x44, 0});
  GridSetTypeRange(m, 3, GRID_ALL, 3, GRID_ALL, GridCellType{GRID_CELL_COMBO, 0, 0});
  GridSetTypeRange(m, 5, GRID_ALL, 5, GRID_ALL, GridCellType{GRID_CELL_OWNERDRAW, 0, 0});
  GridSetLockRange(m, 2, 2, 2, 2, true);
  GridShowRow(m, 4, false);
  GridShowCol(m, 4, false);
  struct Case {
    int col, row;
    bool editable;
  } cases[] = {
      {2, 1, true},    // plain edit cell
      {3, 1, true},    // list cell
      {1, 1, false},   // static text
      {5, 1, false},   // owner-drawn
      {2, 2, false},   // locked
      {2, 4, false},   // hidden row
      {4, 1, false},   // hidden column
      {2, 0, false},   // heading
      {0, 2, false},   // row heading
      {2, 6, false},   // outside
  };
  for (const Case& c : cases) EXPECT_EQ(GridCanEdit(m, c.col, c.row), c.editable) << c.col << "," << c.row;
  GridSetLockRange(m, 2, 2, 2, 2, false);
  EXPECT_TRUE(GridCanEdit(m, 2, 2));
  m.operationMode = GRID_MODE_READ_ONLY;
  EXPECT_FALSE(GridCanEdit(m, 2, 1));
  EXPECT_TRUE(GridCanBeActive(m, 2, 1));  // read-only grids still have an active cell
}

TEST(GridLists, ListCellsKeepItemsSelectionAndText) {
  GridModel m = MakeGrid(2, 2);
  // The pointer is used on through GridSetText and GridClearRange, so the test also relies on the
  // cell staying in place across those calls.
  GridCellData* cell = GridCellFor(m, 1, 1);
  ASSERT_NE(cell, nullptr);
  for (const char* t : {"10", "12", "14"}) GridComboAdd(*cell, t, -1);
  EXPECT_EQ(cell->selection, -1);
  EXPECT_TRUE(GridComboSelect(*cell, 1));
  EXPECT_EQ(Text(m, 1, 1), "12");
  EXPECT_FALSE(GridComboSelect(*cell, 3));
  EXPECT_EQ(cell->selection, 1);
  // The list becomes 8, 10, 12, 14, so the chosen "12" moves from index 1 to 2 and the selection
  // must move along.
  EXPECT_EQ(GridComboAdd(*cell, "8", 0), 0);  // inserting before keeps the same item chosen
  EXPECT_EQ(cell->selection, 2);
  EXPECT_EQ(GridComboFind(*cell, "14", -1), 3);
  EXPECT_EQ(GridComboFind(*cell, "16", -1), -1);
  GridSetText(m, 1, 1, "10");  // a text that is an item chooses it
  EXPECT_EQ(cell->selection, 1);
  GridClearRange(m, 1, 1, 1, 1);
  EXPECT_EQ(cell->selection, -1);
  EXPECT_EQ(cell->items.size(), 4u);
  std::string longItem(400, 'd');
  GridComboAdd(*cell, longItem.c_str(), -1);
  EXPECT_EQ(cell->items.back().size(), GRID_MAX_ITEM);
  GridComboReset(*cell);
  EXPECT_TRUE(cell->items.empty());
}

TEST(GridSpans, SpansJoinCellsWithinTheHeadersOrTheData) {
  GridModel m = MakeGrid(6, 16);
  GridSetHeaderRows(m, 4);
  ASSERT_TRUE(GridAddSpan(m, 1, GRID_HEADER, 6, 1));      // header row 1 over all columns
  ASSERT_TRUE(GridAddSpan(m, 1, GRID_HEADER + 1, 1, 3));  // column 1 over header rows 2..4
  // Nine rows from the second header row would run into the data. With 4 header rows only 3 are
  // left from there, so the span ends above data row 1.
  ASSERT_TRUE(GridAddSpan(m, 6, GRID_HEADER + 1, 1, 9));  // cut at the last header row
  ASSERT_TRUE(GridAddSpan(m, 5, 15, 4, 4));               // cut at the grid's edge
  EXPECT_FALSE(GridAddSpan(m, 7, 1, 2, 2));

  GridSpan s = GridSpanAt(m, 4, 0);
  EXPECT_EQ(s.col, 1);
  EXPECT_EQ(s.colCount, 6);
  // GridSpanAt takes and returns keys, not row numbers. Key -3 is the fourth header row and finds
  // its span by the anchor's key -1, the second header row.
  s = GridSpanAt(m, 1, -3);
  EXPECT_EQ(s.row, -1);
  EXPECT_EQ(s.rowCount, 3);
  EXPECT_EQ(GridSpanAt(m, 6, -1).rowCount, 3);
  s = GridSpanAt(m, 6, 16);
  EXPECT_EQ(s.col, 5);
  EXPECT_EQ(s.colCount, 2);
  EXPECT_EQ(s.rowCount, 2);
  EXPECT_TRUE(GridCoveredCell(m, 6, 16));
  EXPECT_FALSE(GridCoveredCell(m, 5, 15));

  // A new span replaces the ones it overlaps; a 1 x 1 span just removes them.
  GridAddSpan(m, 2, GRID_HEADER, 2, 1);
  EXPECT_EQ(GridSpanAt(m, 5, 0).colCount, 1);
  EXPECT_EQ(GridSpanAt(m, 3, 0).col, 2);
  GridAddSpan(m, 5, 15, 1, 1);
  EXPECT_FALSE(GridCoveredCell(m, 6, 16));
}

TEST(GridNavigation, MovesSkipHiddenLinesAndSpansAndStopAtTheEdges) {
  GridModel m = MakeGrid(5, 6);
  GridShowCol(m, 2, false);
  GridShowRow(m, 3, false);
  GridAddSpan(m, 4, 4, 2, 2);  // cells (4..5, 4..5)
  // Each step starts where the one before it ended, so a changed entry shifts the later ones. The
  // step {1, -1} from (3, 6) aims at (4, 5), which the span covers, and so ends on (4, 4). The
  // step {0, -9} from (3, 4) aims at row -5 and is held at row 1.
  struct Step {
    int dcol, drow;
    bool moved;
    int col, row;
  } steps[] = {
      {1, 0, true, 3, 1},    // over the hidden column 2
      {0, 1, true, 3, 2},
      {0, 1, true, 3, 4},    // over the hidden row 3
      {1, 0, true, 4, 4},    // onto the span's anchor
      {1, 0, false, 4, 4},   // the span reaches the last column
      {0, 1, true, 4, 6},    // past the span's two rows
      {0, 1, false, 4, 6},   // last row, no growing
      {-1, 0, true, 3, 6},
      {1, -1, true, 4, 4},   // up into the span lands on its anchor
      {-1, 0, true, 3, 4},
      {0, -9, true, 3, 1},   // a page up stops at the first row
  };
  GridSetActive(m, 1, 1);
  for (const Step& s : steps) {
    EXPECT_EQ(GridMove(m, s.dcol, s.drow, false), s.moved) << s.dcol << "," << s.drow;
    EXPECT_EQ(m.active.col, s.col);
    EXPECT_EQ(m.active.row, s.row);
  }
  EXPECT_FALSE(GridSetActive(m, 2, 1));  // hidden column
  EXPECT_TRUE(GridSetActive(m, 5, 5));   // a covered cell gives the span's anchor
  EXPECT_EQ(m.active.col, 4);
  EXPECT_EQ(m.active.row, 4);
}

TEST(GridNavigation, TabRunsAlongRowsAndEnterCanGrowTheGrid) {
  GridModel m = MakeGrid(3, 2);
  GridSetActive(m, 3, 1);
  EXPECT_TRUE(GridTab(m, false));
  EXPECT_EQ(m.active.col, 1);
  EXPECT_EQ(m.active.row, 2);
  EXPECT_TRUE(GridTab(m, true));
  EXPECT_EQ(m.active.col, 3);
  EXPECT_EQ(m.active.row, 1);
  GridSetActive(m, 3, 2);
  EXPECT_FALSE(GridTab(m, false));

  EXPECT_FALSE(GridMove(m, 0, 1, false));
  m.options[GRID_OPT_AUTO_GROW] = true;
  EXPECT_TRUE(GridMove(m, 0, 1, false));
  EXPECT_EQ(m.maxRows, 3);
  EXPECT_EQ(m.active.row, 3);
  // Read-only mode wins over the growing option, which is still set, so the last row stops the
  // move again.
  m.operationMode = GRID_MODE_READ_ONLY;
  EXPECT_FALSE(GridMove(m, 0, 1, false));
  EXPECT_TRUE(GridMoveHome(m, true, false));
  EXPECT_EQ(m.active.col, 1);
  EXPECT_EQ(m.active.row, 1);
  EXPECT_TRUE(GridMoveEnd(m, false, false));
  EXPECT_EQ(m.active.col, 3);
}

TEST(GridSelection, BlocksFollowTheSelectionOptions) {
  GridModel m = MakeGrid(4, 5);
  GridSetActive(m, 2, 2);
  GridMove(m, 1, 1, true);
  GridMove(m, 0, 1, true);
  GridBlock b = GridSelectedBlock(m);
  EXPECT_EQ(b.col1, 2);
  EXPECT_EQ(b.row1, 2);
  EXPECT_EQ(b.col2, 3);
  EXPECT_EQ(b.row2, 4);
  EXPECT_EQ(m.active.col, 2);  // the active cell stays the block's anchor
  EXPECT_TRUE(GridBlockContains(m, 3, 3));
  // The moving corner may cross to the other side of the anchor. From anchor (2, 2) to (1, 1) the
  // block comes back ordered, as 1..2 in both directions.
  GridExtendBlock(m, 1, 1);
  b = GridSelectedBlock(m);
  EXPECT_EQ(b.col1, 1);
  EXPECT_EQ(b.row2, 2);

  EXPECT_TRUE(GridSelectColumn(m, 3));
  b = GridSelectedBlock(m);
  EXPECT_EQ(b.row1, 1);
  EXPECT_EQ(b.row2, 5);
  EXPECT_TRUE(GridSelectAll(m));
  EXPECT_EQ(GridSelectedBlock(m).col2, 4);

  m.selOptions = GRID_SEL_ROWS;  // no blocks, no columns
  GridSetActive(m, 2, 2);
  GridMove(m, 1, 0, true);  // extending only moves
  b = GridSelectedBlock(m);
  EXPECT_EQ(b.col1, 3);
  EXPECT_EQ(b.col2, 3);
  EXPECT_FALSE(GridSelectColumn(m, 1));
  EXPECT_TRUE(GridSelectRow(m, 4));
  EXPECT_EQ(GridSelectedBlock(m).col2, 4);
}

TEST(GridSize, ShrinkingTheGridDropsTheCellsBeyondIt) {
  GridModel m = MakeGrid(5, 10);
  GridSetText(m, 5, 10, "gone");
  GridSetText(m, 2, 3, "kept");
  GridAddSpan(m, 2, 8, 2, 3);
  GridSetActive(m, 5, 10);
  GridSetMaxRows(m, 9);
  GridSetMaxCols(m, 4);
  EXPECT_EQ(m.active.col, 4);
  EXPECT_EQ(m.active.row, 9);
  EXPECT_EQ(GridSpanAt(m, 2, 8).rowCount, 2);
  // Growing back to the old size proves that the text beyond the edge was dropped and not just
  // hidden.
  GridSetMaxRows(m, 10);
  GridSetMaxCols(m, 5);
  EXPECT_EQ(Text(m, 5, 10), "");
  EXPECT_EQ(Text(m, 2, 3), "kept");
}

TEST(GridLayout, PositionsFollowFrozenLinesScrollingAndHiddenLines) {
  GridModel m = MakeGrid(6, 30);
  m.defaultColWidth = 50;
  m.defaultRowHeight = 20;
  m.defaultHeaderColWidth = 30;
  GridSetFreeze(m, 1, 1);
  GridShowCol(m, 3, false);
  // The fixed parts are the heading plus the frozen line: 30 + 50 = 80 wide and 20 + 20 = 40 high.
  // Column 4 starts at 80 + 50 = 130, since the hidden column 3 adds nothing.
  GridLayout l = GridMakeLayout(m, 200, 200);
  EXPECT_EQ(l.fixedWidth, 80);
  EXPECT_EQ(l.fixedHeight, 40);
  EXPECT_EQ(GridColX(m, 2), 80);
  EXPECT_EQ(GridColX(m, 4), 130);  // column 3 is hidden
  EXPECT_EQ(GridRowY(m, 2), 40);

  GridSetActive(m, 6, 20);
  EXPECT_TRUE(GridScrollToActive(m, l));
  GridRect r = GridCellRect(m, 6, 20);
  EXPECT_LE(r.right, 200);
  EXPECT_LE(r.bottom, 200);
  EXPECT_GE(r.left, l.fixedWidth);
  EXPECT_GE(r.top, l.fixedHeight);
  EXPECT_EQ(GridRowY(m, 1), 20);  // the frozen row stays under the heading
  EXPECT_EQ(GridColX(m, 1), 30);

  GridHit hit = GridHitTest(m, l, r.left + 2, r.top + 2);
  EXPECT_EQ(hit.kind, GRID_HIT_CELL);
  EXPECT_EQ(hit.col, 6);
  EXPECT_EQ(hit.row, 20);
  hit = GridHitTest(m, l, 5, r.top + 2);
  EXPECT_EQ(hit.kind, GRID_HIT_ROW_HEADER);
  EXPECT_EQ(hit.row, 20);
  // Column 1 covers x = 30 to 79, so this is its last pixel, and y = 5 lies in the heading row,
  // where an edge counts as its own hit.
  hit = GridHitTest(m, l, 30 + 49, 5);
  EXPECT_EQ(hit.kind, GRID_HIT_COL_EDGE);
  EXPECT_EQ(hit.col, 1);
  EXPECT_EQ(GridHitTest(m, l, 5, 5).kind, GRID_HIT_CORNER);

  EXPECT_EQ(GridLastTopRow(m, l), 30 - 7);  // 160 pixels below the fixed rows: 8 rows
  EXPECT_EQ(GridPageRows(m, l), 8);
  // Both targets are out of range. The top row is held at 23, where rows 23 to 30 fill the view,
  // and the left column at 2, the first one after the frozen column.
  GridScrollTo(m, l, 1000, 0);
  EXPECT_EQ(m.topRow, 23);
  EXPECT_EQ(m.leftCol, 2);
}

TEST(GridLayout, SpanRectanglesAndHeaderLabels) {
  GridModel m = MakeGrid(6, 16);
  m.defaultColWidth = 60;
  m.defaultRowHeight = 18;
  m.defaultHeaderColWidth = 20;
  GridSetHeaderRows(m, 4);
  GridAddSpan(m, 2, GRID_HEADER + 1, 2, 1);
  GridRect r = GridCellRect(m, 3, -1);  // covered cell gives the whole span
  EXPECT_EQ(r.left, 80);
  EXPECT_EQ(r.right, 200);
  EXPECT_EQ(r.top, 18);
  EXPECT_EQ(r.bottom, 36);
  EXPECT_EQ(GridRowY(m, 1), 72);
  EXPECT_EQ(GridTotalHeight(m), 72 + 16 * 18);

  EXPECT_EQ(GridHeaderLabel(m, 28, 0), "AB");
  EXPECT_EQ(GridHeaderLabel(m, 0, 12), "12");
  EXPECT_EQ(GridHeaderLabel(m, 2, -1), "");
  m.rowHeaderDisplay = GRID_HEADERS_BLANK;
  EXPECT_EQ(GridHeaderLabel(m, 0, 12), "");
}

}  // namespace

namespace {

// A list box's type-ahead: "16" over bar diameters is 16, not the 6 that its last digit
// alone would choose; a pause longer than the window starts afresh.
TEST(GridTypeAhead, CharactersWithinTheWindowExtendThePrefix) {
  GridCellData cell;
  for (const char* d : {"6", "8", "10", "12", "16", "28", "A500", "a400"}) GridComboAdd(cell, d, -1);
  struct Key { char typed; unsigned long time; int chosen; };
  // A character without a match stays in the prefix: '9' then '1' within the window looks for "91"
  // and finds nothing, though "1" alone would give index 2. The pause case waits 501 against a
  // window of 500 and so looks for "6" alone.
  struct Case { const char* name; std::vector<Key> keys; } cases[] = {
      {"16", {{'1', 1000, 2}, {'6', 1200, 4}}},
      {"28", {{'2', 1000, 5}, {'8', 1100, 5}}},
      {"1 then 6 after a pause", {{'1', 1000, 2}, {'6', 1000 + 501, 0}}},
      {"no item", {{'9', 1000, -1}, {'1', 1100, -1}}},
      {"either case", {{'a', 1000, 6}, {'4', 1050, 7}}},
  };
  for (const Case& c : cases) {
    // A fresh state per case keeps the prefix of one case out of the next, whose times start again
    // at 1000.
    GridTypeAhead ahead;
    for (const Key& k : c.keys)
      EXPECT_EQ(GridComboTypeAhead(ahead, cell, k.typed, k.time, 500), k.chosen) << c.name;
  }
}

}  // namespace
