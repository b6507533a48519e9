// The frame's grid helpers on a real grid: the numbered functions and the row fitting.
#include <windows.h>

#include <gtest/gtest.h>

#include "frame/grid_tools.h"
#include "grid/spread.h"

namespace {

struct GridToolsFixture : ::testing::Test {
  static HWND parent;
  HWND grid = nullptr;
  static void SetUpTestSuite() {
    parent = CreateWindowEx(WS_EX_NOACTIVATE, "STATIC", "", WS_POPUP, 0, 0, 400, 300, nullptr, nullptr,
                            GetModuleHandle(nullptr), nullptr);
    ShowWindow(parent, SW_SHOWNA);
  }
  static void TearDownTestSuite() { DestroyWindow(parent); }
  void SetUp() override {
    grid = CreateWindowEx(0, SS_CLASSNAME, "", WS_CHILD | WS_VISIBLE, 0, 0, 380, 280, parent, nullptr,
                          GetModuleHandle(nullptr), nullptr);
    ASSERT_NE(grid, nullptr);
    GridLibraryName = SS_LIBRARY;
  }
  void TearDown() override {
    DestroyWindow(grid);
    GridLibraryName = SS_LIBRARY;
  }
};
HWND GridToolsFixture::parent = nullptr;

TEST_F(GridToolsFixture, TheNumberedFunctionsAnswerThroughTheHelpers) {
  SSSetMaxCols(grid, 6);
  SSSetMaxRows(grid, 16);
  EXPECT_EQ(SetGridStandardTextTip(grid), 1);
  EXPECT_EQ(SetGridHeaderRows(grid, 4), 1);
  EXPECT_TRUE(SSSetValue(grid, 2, SS_HEADER + 3, "D"));
  EXPECT_EQ(AddGridCellSpan(grid, 1, SS_HEADER, 6, 1), 1);
  EXPECT_EQ(SetGridCellTip(grid, 6, 1, "tip"), 1);
  EXPECT_EQ(SetGridRangeTip(grid, 6, 2, 6, 8, "tip"), 1);
  EXPECT_EQ(SetGridHeaderRows(grid, 0), 0);  // the function's own refusal
  EXPECT_EQ(AddGridCellSpan(parent, 1, 1, 2, 2), 0);
}

TEST_F(GridToolsFixture, AMissingLibraryOrFunctionDoesNothingAndGivesZero) {
  for (const char* library : {"datatip.dll", "NOSUCHLIB.DLL"}) {
    GridLibraryName = library;
    EXPECT_EQ(SetGridStandardTextTip(grid), 0) << library;
    EXPECT_EQ(SetGridCellTip(grid, 1, 1, "x"), 0) << library;
    EXPECT_EQ(SetGridRangeTip(grid, 1, 1, 2, 2, "x"), 0) << library;
    EXPECT_EQ(SetGridHeaderRows(grid, 3), 0) << library;
    EXPECT_EQ(AddGridCellSpan(grid, 1, 1, 2, 1), 0) << library;
  }
  GridLibraryName = SS_LIBRARY;
  EXPECT_FALSE(SSSetValue(grid, 1, SS_HEADER + 2, "x"));  // still one header row
}

TEST_F(GridToolsFixture, RowHeightsFitTheirTextsWithRedrawBackOn) {
  SSSetMaxCols(grid, 2);
  SSSetMaxRows(grid, 0);
  SSSetColWidthInPixels(grid, 1, 40);
  SS_CELLTYPE t;
  SSSetCellTypeRange(grid, SS_ALLCOLS, SS_ALLROWS, SS_ALLCOLS, SS_ALLROWS, SSSetTypeStaticText(grid, &t, SS_TEXT_WORDWRAP));
  SSSetValue(grid, 1, 0, "A heading of several words");
  double before = 0, after = 0, need = 0;
  SSGetRowHeight(grid, 0, &before);
  SSGetMaxTextRowHeight(grid, 0, &need);
  ASSERT_GT(need, before);
  FitGridRowHeights(grid);  // no data rows: the header row is still fitted
  SSGetRowHeight(grid, 0, &after);
  EXPECT_EQ(after, need);
  EXPECT_TRUE(SSGetBool(grid, SSB_REDRAW));

  SSSetMaxRows(grid, 2);
  SSSetValue(grid, 1, 2, "one two three four");
  FitGridRowHeights(grid);
  double row1 = 0, row2 = 0;
  SSGetRowHeight(grid, 1, &row1);
  SSGetRowHeight(grid, 2, &row2);
  EXPECT_GT(row2, row1);
}

}  // namespace
