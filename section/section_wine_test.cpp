// The section page's items read through the real controls.
#include <gtest/gtest.h>

#include <windows.h>

#include "frame/number_format.h"
#include "frame/wine_harness.h"
#include "section/section_page.h"

namespace {

// A page stand-in: a visible window with an edit item per section field.
class SectionItems : public ::testing::Test {
 protected:
  void SetUp() override {
    page_ = CreateWindowExA(0, "STATIC", "", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 400, 300,
                            nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(page_, nullptr);
    const int items[] = {136, 128, 137, 138, 139, 140, 191, 192};
    for (int i = 0; i < 8; ++i)
      CreateWindowExA(0, "EDIT", "", WS_CHILD | WS_VISIBLE, 10, 10 + 30 * i, 100, 24, page_,
                      reinterpret_cast<HMENU>(static_cast<INT_PTR>(items[i])),
                      GetModuleHandleA(nullptr), nullptr);
    saved_ = DecimalSeparator;
    DecimalSeparator = ',';
  }
  void TearDown() override {
    DestroyWindow(page_);
    DecimalSeparator = saved_;
  }
  void Set(int item, const char* text) { SetDlgItemTextA(page_, item, text); }
  void Hide(int item) { ShowWindow(GetDlgItem(page_, item), SW_HIDE); }
  HWND page_ = nullptr;
  char saved_ = '.';
};

TEST_F(SectionItems, ReadsShownItemsWithTheDecimalComma) {
  Set(136, "0,3");
  Set(128, "0,65");
  Set(137, "1,2");
  Set(138, "0,12");
  Set(139, "garbage");  // hidden: never read
  Set(140, "");
  Hide(139);
  Hide(140);
  SectionItemSource source = SectionPageItems(page_);
  SectionData s = {kSectionTBottom, 0, 0, 0, 0, 5, 6, 0, 0};
  EXPECT_EQ(ReadSectionItems(&source, 1.0, &s), 0);  // metres
  EXPECT_DOUBLE_EQ(+s.b, 30.0);
  EXPECT_DOUBLE_EQ(+s.h, 65.0);
  EXPECT_DOUBLE_EQ(+s.bf, 120.0);
  EXPECT_DOUBLE_EQ(+s.hf, 12.0);
  EXPECT_EQ(+s.bf2, 5.0);
  EXPECT_EQ(+s.hf2, 6.0);
}

TEST_F(SectionItems, ReportsTheFirstItemWithoutANumber) {
  Set(136, "300");
  Set(128, "6 00");
  SectionItemSource source = SectionPageItems(page_);
  SectionData s = {kSectionRect, 0, 0, 0, 0, 0, 0, 0, 0};
  EXPECT_EQ(ReadSectionItems(&source, 0.001, &s), 128);
  EXPECT_DOUBLE_EQ(+s.b, 30.0);

  Set(191, "35");
  Set(192, "");
  EXPECT_EQ(ReadSectionCoverItems(&source, 0.001, &s), 192);
  Hide(192);
  EXPECT_EQ(ReadSectionCoverItems(&source, 0.001, &s), 0);
  EXPECT_DOUBLE_EQ(+s.a, 3.5);
}

}  // namespace
