// The section page's items read through the real controls.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "frame/field_range.h"
#include "frame/messages.h"
#include "frame/number_format.h"
#include "frame/units.h"
#include "frame/wine_harness.h"
#include "output/rtf_message_box.h"
#include "section/bar_set.h"
#include "section/layout_input.h"
#include "section/section_page.h"

namespace {

// A page stand-in: a visible window with an edit item per section field.
class SectionItems : public ::testing::Test {
 protected:
  // The page and its edits are created visible because the readers skip hidden items. If the
  // window can't be created, the assertion ends SetUp here and the test body doesn't run, but
  // TearDown still does.
  void SetUp() override {
    page_ = CreateWindowExA(0, "STATIC", "", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 400, 300,
                            nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(page_, nullptr);
    // The control ids the readers look up. The tests below tie 136, 128, 137 and 138 to b, h, bf
    // and hf, and 191 to the cover a.
    const int items[] = {136, 128, 137, 138, 139, 140, 191, 192};
    for (int i = 0; i < 8; ++i)
      CreateWindowExA(0, "EDIT", "", WS_CHILD | WS_VISIBLE, 10, 10 + 30 * i, 100, 24, page_,
                      reinterpret_cast<HMENU>(static_cast<INT_PTR>(items[i])),
                      GetModuleHandleA(nullptr), nullptr);
    // The separator is a global shared with the other tests, so it is put back in TearDown.
    saved_ = DecimalSeparator;
    DecimalSeparator = ',';
  }
  void TearDown() override {
    // Destroying the page destroys its child edits too.
    DestroyWindow(page_);
    DecimalSeparator = saved_;
  }
  void Set(int item, const char* text) { SetDlgItemTextA(page_, item, text); }
  void Hide(int item) { ShowWindow(GetDlgItem(page_, item), SW_HIDE); }
  HWND page_ = nullptr;
  // TearDown writes this initial value when SetUp stopped before saving the real one.
  char saved_ = '.';
};

// The factor turns the typed unit into metres and the fields hold centimetres: with 1.0, "0,3"
// becomes 0.3 x 1.0 x 100 = 30.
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
  // The 5 and 6 preset in bf2 and hf2 show that hidden items leave their fields as they were;
  // zeros couldn't be told from a cleared field.
  SectionData s = {kSectionTBottom, 0, 0, 0, 0, 5, 6, 0, 0};
  EXPECT_EQ(ReadSectionItems(&source, 1.0, &s), 0);  // metres
  EXPECT_DOUBLE_EQ(+s.b, 30.0);
  EXPECT_DOUBLE_EQ(+s.h, 65.0);
  EXPECT_DOUBLE_EQ(+s.bf, 120.0);
  EXPECT_DOUBLE_EQ(+s.hf, 12.0);
  EXPECT_EQ(+s.bf2, 5.0);
  EXPECT_EQ(+s.hf2, 6.0);
}

// Reading isn't all or nothing: "300" at factor 0.001 is stored as 30 cm before the blank inside
// "6 00" makes the reader return id 128.
TEST_F(SectionItems, ReportsTheFirstItemWithoutANumber) {
  Set(136, "300");
  Set(128, "6 00");
  SectionItemSource source = SectionPageItems(page_);
  SectionData s = {kSectionRect, 0, 0, 0, 0, 0, 0, 0, 0};
  EXPECT_EQ(ReadSectionItems(&source, 0.001, &s), 128);
  EXPECT_DOUBLE_EQ(+s.b, 30.0);

  // A shown but empty item counts as having no number, so 192 is returned; once hidden it is
  // skipped and the same call gives 0. "35" is stored as 35 x 0.001 x 100 = 3.5.
  Set(191, "35");
  Set(192, "");
  EXPECT_EQ(ReadSectionCoverItems(&source, 0.001, &s), 192);
  Hide(192);
  EXPECT_EQ(ReadSectionCoverItems(&source, 0.001, &s), 0);
  EXPECT_DOUBLE_EQ(+s.a, 3.5);
}


// What one message box showed before the test closed it with its button.
struct Shown {
  std::string caption;
  std::string text;
};

// Runs `check`, closing each message box it opens with the next of `buttons` (2 goes on
// at a warning); returns the check's result and what the boxes showed.
int RunWithBoxes(const std::function<int()>& check, const std::vector<int>& buttons,
                 std::vector<Shown>* shown) {
  // No test expects -1, so a check that never ran can't pass for one that returned 0 or 1.
  int result = -1;
  std::vector<std::function<bool()>> steps;
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    // Copied for the lambda, which runs after this loop has ended.
    int button = buttons[i];
    steps.push_back([button, shown] {
      HWND box = FindThreadDialog(nullptr);
      if (!box || !GetDlgItem(box, kRtfBoxTextId)) return false;
      // The texts are read before the button is sent, since the box is gone afterwards. Posting
      // lets the step return without waiting for the box to close.
      shown->push_back({WindowText(box), WindowText(GetDlgItem(box, kRtfBoxTextId))});
      PostMessageA(box, WM_COMMAND, button, 0);
      return true;
    });
    // The next box opens only after this one has gone.
    if (i + 1 < buttons.size()) steps.push_back([] { return FindThreadDialog(nullptr) == nullptr; });
  }
  // The check blocks inside its message boxes, so every step has to be queued before it starts.
  RunModalWithSteps([&] { result = check(); }, steps);
  return result;
}

// A std::string makes the assertions compare the text, not a pointer.
std::string Msg(int id) { return GetMsg(id); }

// A refused size or cover: its range in the section unit (cm stored); the test pages have
// no labels to name the field by.
std::string RangeMsg(double lowCm, double highCm) {
  // The stored limits are in centimetres, hence the factor to metres times 100.
  return FieldRangeMessage(nullptr, FieldRange{lowCm, highCm, UnitSettings.section.factor * 100.0,
                                               QuantitySection, UnitSettings.section.name});
}

TEST(SectionChecks, CoverWarningsAskToGoOnAndRulesStopTheCheck) {
  SectionData thinCover = {kSectionRect, 30, 60, 0, 0, 0, 0, 0.5, 3};
  std::vector<Shown> shown;
  EXPECT_EQ(RunWithBoxes([&] { return CheckSection(&thinCover, 0); }, {2}, &shown), 0);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].caption, Msg(2));
  EXPECT_EQ(shown[0].text, Msg(8001));

  // Same section, other button: the answer to the warning alone turns the result from 0 to 1.
  shown.clear();
  EXPECT_EQ(RunWithBoxes([&] { return CheckSection(&thinCover, 0); }, {1}, &shown), 1);
  EXPECT_EQ(shown.size(), 1u);

  SectionData noWidth = {kSectionRect, 0, 60, 0, 0, 0, 0, 3, 3};
  shown.clear();
  EXPECT_EQ(RunWithBoxes([&] { return CheckSection(&noWidth, 0); }, {1}, &shown), 1);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].text, RangeMsg(kSectionSizeMinCm, kSectionSizeMaxCm));

  // A cover outside the page's range: the message naming the range.
  SectionData hugeCover = {kSectionRect, 30, 60, 0, 0, 0, 0, 7e19, 3};
  shown.clear();
  EXPECT_EQ(RunWithBoxes([&] { return CheckSection(&hugeCover, 0); }, {1}, &shown), 1);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].text, RangeMsg(0.0, kSectionCoverMaxCm));

  // With b and h both 40 the wall (b - h) / 2 is 0.
  SectionData ring = {kSectionRing, 40, 40, 0, 0, 0, 0, 4, 0};
  shown.clear();
  EXPECT_EQ(RunWithBoxes([&] { return CheckSection(&ring, 1); }, {1}, &shown), 1);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].text, Msg(8008));

  SectionData good = {kSectionRect, 30, 60, 0, 0, 0, 0, 3, 3};
  // Called without RunWithBoxes because no box may open; nothing here would close one.
  EXPECT_EQ(CheckSection(&good, 0), 0);
}

TEST(SectionChecks, LayoutWarningsNameThePartAndTheRingWallIsFinal) {
  BarSet bars;
  // Zeroed so that the bottom bars set below are the only ones in the set.
  std::memset(&bars, 0, sizeof bars);
  bars.nBottom = 6;
  bars.dBottom = 25;
  SectionData narrow = {kSectionRect, 30, 60, 0, 0, 0, 0, 3, 3};
  std::vector<Shown> shown;
  EXPECT_EQ(RunWithBoxes([&] { return CheckBarSetLayout(&narrow, &bars, 2, 0, 0); }, {2}, &shown),
            0);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].caption, Msg(0));
  EXPECT_EQ(shown[0].text, std::string(FormatLayoutMessage(5800, 2, 0)));
  EXPECT_EQ(CheckBarSetLayout(&narrow, &bars, 2, 0, 1), 1);  // quiet: no box

  // The wall is (40 - 30) / 2 = 5. Button 2, which let the narrow rectangle through with 0, still
  // ends in 1 here.
  bars.nBottom = 8;
  bars.dBottom = 20;
  SectionData thinWall = {kSectionRing, 40, 30, 0, 0, 0, 0, 4, 0};
  shown.clear();
  EXPECT_EQ(RunWithBoxes([&] { return CheckBarSetLayout(&thinWall, &bars, -100, -100, 0); }, {2},
                         &shown),
            1);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].text, Msg(5802));
}

TEST_F(SectionItems, ABadNumberIsReportedOnItsItem) {
  Set(136, "30");
  Set(128, "abc");
  SectionData s = {kSectionRect, 0, 0, 0, 0, 0, 0, 0, 0};
  std::vector<Shown> shown;
  // ReadSection shows the message itself and returns 1, where ReadSectionItems returns the item's
  // id. Text that is no number gets the same range message as a size out of range.
  EXPECT_EQ(RunWithBoxes([&] { return ReadSection(page_, &s); }, {1}, &shown), 1);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].text, RangeMsg(kSectionSizeMinCm, kSectionSizeMaxCm));

  // Item 192 is empty as well, yet one box is expected: the reading stops at the first bad cover.
  Set(191, "x");
  shown.clear();
  EXPECT_EQ(RunWithBoxes([&] { return ReadSectionCovers(page_, &s); }, {1}, &shown), 1);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].text, RangeMsg(0.0, kSectionCoverMaxCm));
}

}  // namespace
