// The combo-cell helpers on a real grid: the diameters of the configuration and the counts.
#include <gtest/gtest.h>

#include <string>

#include "section/grid_combo_win32.h"
#include "frame/messages.h"
#include "frame/wine_harness.h"
#include "grid/spread.h"

namespace {

class GridComboTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    grid_ = CreateWindowExA(0, SS_CLASSNAME, "", WS_POPUP, 0, 0, 300, 200, nullptr, nullptr,
                            GetModuleHandleA(nullptr), nullptr);
  }
  static void TearDownTestSuite() { DestroyWindow(grid_); }
  void SetUp() override {
    ASSERT_NE(grid_, nullptr);
    ClearShownBoxes();
    SSSetMaxCols(grid_, 2);
    SSSetMaxRows(grid_, 2);
    SS_CELLTYPE type;
    SSSetCellTypeRange(grid_, 1, 1, 2, 2, SSSetTypeComboBox(grid_, &type, 0));
    key_ = GetMsg(1103);  // А-IV
    saved_ = GetIniValue("SORTARM", key_.c_str());
  }
  void TearDown() override {
    SetIniValue("SORTARM", key_.c_str(), saved_.empty() ? nullptr : saved_.c_str());
  }
  LRESULT Combo(UINT message, WPARAM wparam = 0, LPARAM lparam = 0) {
    return SSComboBoxSendMessage(grid_, 2, 1, message, wparam, lparam);
  }
  std::string Item(int i) {
    char text[SS_ITEMBUFFER] = "";
    Combo(CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(text));
    return text;
  }
  static HWND grid_;
  std::string key_, saved_;
};
HWND GridComboTest::grid_ = nullptr;

TEST_F(GridComboTest, DiametersComeFromTheClassesMask) {
  SetIniValue("SORTARM", key_.c_str(), "10000000000000000000000000");
  EXPECT_EQ(FillBarDiameterCombo(grid_, 2, 1, 3, 0), 3.0);
  EXPECT_EQ(Combo(CB_GETCOUNT), 1);
  EXPECT_EQ(Item(0), "3");

  // As shipped: 10 to 32 mm; only the first item gives its diameter.
  SetIniValue("SORTARM", key_.c_str(), saved_.c_str());
  EXPECT_EQ(FillBarDiameterCombo(grid_, 2, 1, 3, 0), 10.0);
  EXPECT_EQ(Combo(CB_GETCOUNT), 10);
  EXPECT_EQ(Item(9), "32");
  EXPECT_EQ(FillBarDiameterCombo(grid_, 2, 1, 3, 2), 0.0);
  EXPECT_EQ(Combo(CB_GETCURSEL), 2);

  SetIniValue("SORTARM", key_.c_str(), nullptr);  // no key: an empty list
  EXPECT_EQ(FillBarDiameterCombo(grid_, 2, 1, 3, 0), 0.0);
  EXPECT_EQ(Combo(CB_GETCOUNT), 0);
  EXPECT_EQ(FillBarDiameterCombo(grid_, 9, 9, 3, 0), 0.0);  // a cell outside the grid
  EXPECT_TRUE(ShownBoxes.empty());
}

TEST_F(GridComboTest, CountsAndDigitsAndTheNumberToSelect) {
  FillCountCombo(grid_, 2, 1, 2, 11);
  EXPECT_EQ(Combo(CB_GETCOUNT), 11);
  EXPECT_EQ(Item(10), "10");
  EXPECT_EQ(Combo(CB_GETCURSEL), 2);
  SelectComboNumber(grid_, 2, 1, 10);
  EXPECT_EQ(Combo(CB_GETCURSEL), 10);
  SelectComboNumber(grid_, 2, 1, 42);  // none: the choice stays
  EXPECT_EQ(Combo(CB_GETCURSEL), 10);
  SelectComboNumber(grid_, 2, 1, 1);  // "1", not the first item starting with it
  EXPECT_EQ(Combo(CB_GETCURSEL), 1);
  FillDigitCombo(grid_, 2, 1, 7);
  EXPECT_EQ(Combo(CB_GETCOUNT), 10);
  EXPECT_EQ(Item(9), "9");
  EXPECT_EQ(Combo(CB_GETCURSEL), 7);
}

}  // namespace
