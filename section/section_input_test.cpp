// The section rules in their order, the answers to the cover warnings, the page readers,
// the area and the unit weight.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "frame/rc_strings.h"
#include "section/section_input.h"
#include "section/section_data.h"

namespace {

// What the check showed, in order: "error <message> <item>" or "warning <message>".
struct RecordingSink {
  std::vector<std::string> shown;
  std::vector<bool> answers;  // one per warning; a missing answer declines
  // Index of the next answer to hand out; it moves on only when an answer was there.
  std::size_t asked = 0;

  // Static so that it fits the plain function pointer in SectionCheckSink; the object comes back
  // through context.
  static void ShowError(void* context, int message, int item) {
    static_cast<RecordingSink*>(context)->shown.push_back("error " + std::to_string(message) +
                                                          " " + std::to_string(item));
  }
  static bool AskToGoOn(void* context, int message) {
    auto* self = static_cast<RecordingSink*>(context);
    self->shown.push_back("warning " + std::to_string(message));
    // The size test comes first, so a warning beyond the prepared answers declines without reading
    // past the end of the vector.
    return self->asked < self->answers.size() && self->answers[self->asked++];
  }
  // The result points back at this object, which must therefore stay in place for as long as the
  // sink is used.
  SectionCheckSink Sink() { return {this, &ShowError, &AskToGoOn}; }
};

// The helpers fill the record in its field order: type, b, h, bf, hf, bf2, hf2, a, a2. Sizes a
// form does not have are set to 0.
SectionData Rect(double b, double h, double a, double a2) {
  return {kSectionRect, b, h, 0, 0, 0, 0, a, a2};
}
SectionData TForm(int type, double b, double h, double bf, double hf, double a, double a2) {
  return {type, b, h, bf, hf, 0, 0, a, a2};
}
// bf and hf describe the bottom flange, bf2 and hf2 the top one, which is what decides between
// messages 8006 and 8007.
SectionData IForm(double b, double h, double bf, double hf, double bf2, double hf2, double a,
                  double a2) {
  return {kSectionI, b, h, bf, hf, bf2, hf2, a, a2};
}
// The outer diameter is stored in b and the inner one in h, so a bad inner diameter is reported on
// item 128, the height.
SectionData Ring(double outer, double inner, double a, double a2) {
  return {kSectionRing, outer, inner, 0, 0, 0, 0, a, a2};
}

// `answers` are the user's replies to the warnings in turn, and `shown` is the full list of
// messages expected, in order.
struct CheckCase {
  const char* what;
  SectionData section;
  int skipCovers;
  std::vector<bool> answers;
  int result;
  std::vector<std::string> shown;
};

TEST(CheckSection, AppliesTheRulesInOrderAndStopsAtTheFirstThatFails) {
  // Many cases sit on a limit or just beyond it, such as a ring wall of 4 against a cover of 4 and
  // then 4.05. Others break an early rule or accept a warning to show which message comes first.
  // When rules are reordered, the expected message of such cases changes even if the section is
  // still refused.
  const std::vector<CheckCase> cases = {
      {"rectangle accepted", Rect(30, 60, 3, 3), 0, {}, 0, {}},
      {"negative bottom cover", Rect(30, 60, -1, 3), 0, {}, 1, {"error 1 191"}},
      {"negative top cover", Rect(30, 60, 3, -1), 0, {}, 1, {"error 1 192"}},
      {"negative top cover of a ring is still a field error", Ring(40, 20, 4, -1), 0, {}, 1,
       {"error 1 192"}},
      {"negative top cover of a ring with covers skipped", Ring(40, 20, 4, -1), 1, {}, 0, {}},
      {"small top cover of a ring is never asked", Ring(40, 20, 4, 0.5), 0, {}, 0, {}},
      {"small bottom cover, declined", Rect(30, 60, 0.5, 3), 0, {false}, 1, {"warning 8001"}},
      {"small bottom cover, going on reaches the dimensions", Rect(0, 60, 0.5, 3), 0, {true}, 1,
       {"warning 8001", "error 1 136"}},
      {"small bottom cover, going on, accepted", Rect(30, 60, 0.5, 3), 0, {true}, 0,
       {"warning 8001"}},
      {"both covers small, going on twice", Rect(30, 60, 0.5, 0.5), 0, {true, true}, 0,
       {"warning 8001", "warning 8002"}},
      {"both covers small, second declined", Rect(30, 60, 0.5, 0.5), 0, {true, false}, 1,
       {"warning 8001", "warning 8002"}},
      {"zero covers with covers skipped", Rect(30, 60, 0, 0), 1, {}, 0, {}},
      {"zero width", Rect(0, 60, 3, 3), 0, {}, 1, {"error 1 136"}},
      {"zero height", Rect(30, 0, 3, 3), 0, {}, 1, {"error 1 128"}},
      {"solid circle", Ring(40, 0, 4, 0), 0, {}, 0, {}},
      {"ring with negative inner diameter", Ring(40, -1, 4, 0), 0, {}, 1, {"error 1 128"}},
      {"T-form without flange width", TForm(kSectionTBottom, 20, 60, 0, 10, 3, 3), 0, {}, 1,
       {"error 1 137"}},
      {"T-form without flange thickness", TForm(kSectionTTop, 20, 60, 50, 0, 3, 3), 0, {}, 1,
       {"error 1 138"}},
      {"I-form without top flange width", IForm(20, 60, 50, 10, 0, 10, 3, 3), 0, {}, 1,
       {"error 1 139"}},
      {"I-form without top flange thickness", IForm(20, 60, 50, 10, 40, 0, 3, 3), 0, {}, 1,
       {"error 1 140"}},
      {"ring inner equal to outer", Ring(40, 40, 4, 0), 0, {}, 1, {"error 8008 -1"}},
      {"ring wall equal to the cover", Ring(40, 32, 4, 0), 0, {}, 1, {"error 8009 -1"}},
      {"ring wall just over the cover", Ring(40, 31.9, 4, 0), 0, {}, 0, {}},
      {"half height equal to the bottom cover", Rect(30, 10, 5, 3), 0, {}, 0, {}},
      {"bottom cover over half the height", Rect(30, 10, 5.5, 3), 0, {}, 1, {"error 8003 -1"}},
      {"top cover over half the height", Rect(30, 10, 3, 5.5), 0, {}, 1, {"error 8004 -1"}},
      {"covers checked even when skipped", Rect(30, 10, 5.5, 3), 1, {}, 1, {"error 8003 -1"}},
      {"covers adding up to the height", Rect(30, 10, 5, 5), 0, {}, 0, {}},
      // Covers above the height are caught by the half-height rules first.
      {"covers slightly above the height", Rect(30, 10, 5, 5.001), 0, {}, 1, {"error 8004 -1"}},
      {"cover over half the width", Rect(4, 10, 2.5, 2.5), 0, {}, 1, {"error 8005 -1"}},
      {"I-form cover over half the bottom flange", IForm(2, 60, 4, 10, 40, 10, 3, 3), 0, {}, 1,
       {"error 8006 -1"}},
      {"I-form cover over half the top flange", IForm(2, 60, 40, 10, 4, 10, 3, 3), 0, {}, 1,
       {"error 8007 -1"}},
      {"narrow rectangle", Rect(5, 60, 3, 2.5), 0, {}, 0, {}},
      {"T-form flange as wide as the web", TForm(kSectionTBottom, 20, 60, 20, 10, 3, 3), 0, {}, 0,
       {}},
      {"T-form flange narrower than the web", TForm(kSectionTBottom, 20, 60, 19, 10, 3, 3), 0, {},
       1, {"error 1050 -1"}},
      {"T-form flange as thick as the height", TForm(kSectionTTop, 20, 60, 50, 60, 3, 3), 0, {}, 0,
       {}},
      {"T-form flange thicker than the height", TForm(kSectionTTop, 20, 60, 50, 61, 3, 3), 0, {}, 1,
       {"error 1050 -1"}},
      {"I-form accepted", IForm(20, 60, 50, 10, 40, 10, 3, 3), 0, {}, 0, {}},
      {"I-form top flange narrower than the web", IForm(20, 60, 50, 10, 19, 10, 3, 3), 0, {}, 1,
       {"error 1050 -1"}},
      {"I-form bottom flange narrower than the web", IForm(20, 60, 19, 10, 40, 10, 3, 3), 0, {}, 1,
       {"error 1050 -1"}},
      {"I-form flanges thicker than the height", IForm(20, 60, 50, 30, 40, 31, 3, 3), 0, {}, 1,
       {"error 1050 -1"}},
      // Each field within the page's range: 1 mm to 10 m, covers 0 to 1 m, a ring's inner
      // diameter 0 to 10 m.
      {"width 1e300", Rect(1e300, 60, 3, 3), 0, {}, 1, {"error 8010 136"}},
      {"height 1e-200", Rect(30, 1e-200, 3, 3), 0, {}, 1, {"error 8010 128"}},
      {"width at the ends of the range", Rect(0.1, 1000, 0.05, 0.05), 0, {true, true}, 0,
       {"warning 8001", "warning 8002"}},
      {"width just over 10 m", Rect(1000.001, 60, 3, 3), 0, {}, 1, {"error 8010 136"}},
      {"bottom cover 7e19", Rect(30, 60, 7e19, 3), 0, {}, 1, {"error 8011 191"}},
      {"top cover over 1 m", Rect(30, 600, 3, 100.5), 0, {}, 1, {"error 8011 192"}},
      {"covers over 1 m with covers skipped", Ring(400, 0, 150, 150), 1, {}, 0, {}},
      {"ring inner diameter over 10 m", Ring(1000, 1000.5, 4, 0), 0, {}, 1, {"error 8012 128"}},
      {"T-form flange 1e300 wide", TForm(kSectionTBottom, 20, 60, 1e300, 10, 3, 3), 0, {}, 1,
       {"error 8010 137"}},
      {"I-form top flange 1e-38 thick", IForm(20, 60, 50, 10, 40, 1e-38, 3, 3), 0, {}, 1,
       {"error 8010 140"}},
      // Switching an I-form to a rectangle leaves the flange fields, which the rules ignore.
      {"rectangle with stale flange fields", {kSectionRect, 30, 60, -5, -5, -5, -5, 3, 3}, 0, {}, 0,
       {}},
  };
  for (const CheckCase& c : cases) {
    // A new sink for each case, so neither messages nor used answers carry over.
    RecordingSink sink;
    sink.answers = c.answers;
    SectionCheckSink s = sink.Sink();
    SectionData before = c.section;
    EXPECT_EQ(CheckSection(&c.section, c.skipCovers, &s), c.result) << c.what;
    // Comparing whole lists also catches a message too many, for instance a second error shown
    // after the first.
    EXPECT_EQ(sink.shown, c.shown) << c.what;
    // The check may not alter the section, not even to mend a value. Comparing raw bytes covers
    // all fields at once, including those the section's type does not use.
    EXPECT_EQ(std::memcmp(&before, &c.section, sizeof before), 0) << c.what;
  }
}

// A page of edit items: texts that are numbers or not, some items hidden.
struct FakePage {
  // An item missing from this map acts like a field whose text is no number.
  std::map<int, double> numbers;  // items holding a valid number
  std::set<int> hidden;
  // Each attempt to read is noted before the lookup, so an item that fails is listed too. This
  // lets the tests check the reading order and where it stopped.
  std::vector<int> read;

  static bool IsVisible(void* context, int item) {
    return static_cast<FakePage*>(context)->hidden.count(item) == 0;
  }
  static bool ReadNumber(void* context, int item, double* value) {
    auto* self = static_cast<FakePage*>(context);
    self->read.push_back(item);
    auto it = self->numbers.find(item);
    // On failure *value is left alone, so a reader that ignored the result would carry on with its
    // own initial value.
    if (it == self->numbers.end()) return false;
    *value = it->second;
    return true;
  }
  SectionItemSource Source() { return {this, &IsVisible, &ReadNumber}; }
};

// The range a refused size or cover names is the one the rules hold it to: its bounds are
// accepted, a value a little beyond either is refused on that field.
TEST(SectionItemRangeCm, NamesTheBoundsTheRulesAccept) {
  const struct {
    const char* what;
    SectionData section;
    int item;
    // The field is reached by its byte offset because the record is packed and a double* to a
    // member might be misaligned.
    std::size_t offset;  // of the field in the packed record
    double low, high;
  } table[] = {
      {"width", Rect(30, 50, 4, 4), kItemSectionB, offsetof(SectionData, b), 0.1, 1000.0},
      {"height", Rect(30, 50, 4, 4), kItemSectionH, offsetof(SectionData, h), 0.1, 1000.0},
      {"flange width", TForm(kSectionTBottom, 30, 50, 60, 10, 4, 4), kItemSectionBf,
       offsetof(SectionData, bf), 0.1, 1000.0},
      {"ring's inner diameter", Ring(60, 40, 4, 4), kItemSectionH, offsetof(SectionData, h), 0.0, 1000.0},
      {"bottom cover", Rect(30, 50, 4, 4), kItemCoverBottom, offsetof(SectionData, a), 0.0, 100.0},
      {"top cover", Rect(30, 50, 4, 4), kItemCoverTop, offsetof(SectionData, a2), 0.0, 100.0},
  };
  for (const auto& row : table) {
    // -1 is a bound no item has, so a function that returned true without writing the range would
    // be noticed.
    double low = -1, high = -1;
    // An assertion, since the checks below would mean nothing without a range.
    ASSERT_TRUE(SectionItemRangeCm(row.item, row.section.type == kSectionRing, &low, &high))
        << row.what;
    EXPECT_DOUBLE_EQ(low, row.low) << row.what;
    EXPECT_DOUBLE_EQ(high, row.high) << row.what;
    // Tells whether the rules refuse `value` on this row's own field. It works on a copy, so the
    // four probes do not affect each other.
    auto refusedAt = [&](double value) {
      SectionData section = row.section;
      std::memcpy(reinterpret_cast<char*>(&section) + row.offset, &value, sizeof value);
      FieldProblem problem{};
      int broken = 0;
      // Steps over warnings and over rules that name no field, since a bound can break those
      // without being out of range. A width of 0.1 with covers of 4 fails the half-width rule, and
      // a cover of 0 raises a warning; neither counts here. The first error that names a field
      // decides.
      for (int rule = 1; FindSectionProblem(&section, 0, rule, &problem, &broken); rule = broken + 1)
        if (problem.kind == kProblemError && problem.field != -1) return problem.field == row.item;
      return false;
    };
    EXPECT_FALSE(refusedAt(low)) << row.what;
    EXPECT_FALSE(refusedAt(high)) << row.what;
    // For a size this is 0.09, positive but below the range; for a cover or a ring's inner
    // diameter it is -0.01. The messages differ, but both name the field.
    EXPECT_TRUE(refusedAt(low - 0.01)) << row.what;
    // Scaled by the bound itself: 1001 for sizes and 100.1 for covers.
    EXPECT_TRUE(refusedAt(high * 1.001)) << row.what;
  }
  double low = 0, high = 0;
  EXPECT_FALSE(SectionItemRangeCm(-1, false, &low, &high));
}

TEST(ReadSectionItems, ReadsVisibleItemsInOrderIntoCentimetres) {
  FakePage page;
  // The hidden items 139 and 140 hold valid numbers on purpose: if they were read by mistake, the
  // list of reads and the last two fields would show it.
  page.numbers = {{136, 300}, {128, 600}, {137, 800}, {138, 120}, {139, 700}, {140, 100}};
  page.hidden = {139, 140};
  SectionItemSource source = page.Source();
  // bf2 and hf2 start at 11 and 12, values that differ from the 70 and 10 a wrong read would
  // store.
  SectionData s = {kSectionTBottom, 0, 0, 0, 0, 11, 12, 0, 0};
  // Millimetres: 0.001 m per unit.
  EXPECT_EQ(ReadSectionItems(&source, 0.001, &s), 0);
  EXPECT_EQ(page.read, (std::vector<int>{136, 128, 137, 138}));
  // The unary plus makes a temporary copy. The test macros take their arguments by reference,
  // which cannot be bound to a member of a packed record.
  EXPECT_DOUBLE_EQ(+s.b, 30.0);
  EXPECT_DOUBLE_EQ(+s.h, 60.0);
  EXPECT_DOUBLE_EQ(+s.bf, 80.0);
  EXPECT_DOUBLE_EQ(+s.hf, 12.0);
  EXPECT_EQ(+s.bf2, 11.0);  // hidden: left alone
  EXPECT_EQ(+s.hf2, 12.0);
  EXPECT_EQ(+s.type, kSectionTBottom);
}

TEST(ReadSectionItems, StopsAtTheFirstItemThatHoldsNoNumber) {
  FakePage page;
  page.numbers = {{136, 0.3}, {137, 0.8}};  // 128 holds no number
  SectionItemSource source = page.Source();
  // Each field starts with a different value, so one that was overwritten or swapped is
  // recognised.
  SectionData s = {kSectionRect, 1, 2, 3, 4, 5, 6, 7, 8};
  // The factor 1.0 means metres, so the width of 0.3 becomes 30 cm.
  EXPECT_EQ(ReadSectionItems(&source, 1.0, &s), 128);
  EXPECT_DOUBLE_EQ(+s.b, 30.0);  // read before the bad item: converted
  EXPECT_EQ(+s.h, 2.0);
  EXPECT_EQ(+s.bf, 3.0);
  // Item 137 holds a number but is missing here, because reading ends at the failed height.
  EXPECT_EQ(page.read, (std::vector<int>{136, 128}));
}

TEST(ReadSectionCoverItems, ReadsTheTopCoverOnlyWhenItIsShown) {
  FakePage page;
  page.numbers = {{191, 30}, {192, 45}};
  SectionItemSource source = page.Source();
  // The top cover starts at -7, which shows that the reader replaces a stored value without
  // judging it.
  SectionData s = Rect(30, 60, 0, -7);
  EXPECT_EQ(ReadSectionCoverItems(&source, 0.001, &s), 0);
  EXPECT_DOUBLE_EQ(+s.a, 3.0);
  EXPECT_DOUBLE_EQ(+s.a2, 4.5);

  page.hidden = {192};
  // With its number removed as well, the hidden item would make the call fail if it were read.
  page.numbers.erase(192);
  s.a2 = -7;
  EXPECT_EQ(ReadSectionCoverItems(&source, 0.001, &s), 0);
  EXPECT_EQ(+s.a2, -7.0);

  // The item is shown again but still has no number, so this time it is reported.
  page.hidden.clear();
  EXPECT_EQ(ReadSectionCoverItems(&source, 0.001, &s), 192);
  page.numbers.erase(191);
  // Now both covers lack a number; the bottom one is read first and is the one named.
  EXPECT_EQ(ReadSectionCoverItems(&source, 0.001, &s), 191);
}

// Sizes go in as centimetres and the area comes out in square metres, hence the factor 1e-4. For
// the I-form the web counts only between the flanges, 60 - 10 - 8 = 42 cm high: 500 + 320 + 840 =
// 1660 square centimetres, or 0.166.
TEST(GetSectionArea, MultipliesOutEachType) {
  struct AreaCase {
    const char* what;
    SectionData section;
    double area;
  };
  const AreaCase cases[] = {
      {"rectangle", Rect(30, 60, 3, 3), 0.18},
      {"T-form", TForm(kSectionTBottom, 20, 60, 50, 10, 3, 3), (50 * 20 + 50 * 10) * 1e-4},
      {"T-form top", TForm(kSectionTTop, 20, 60, 50, 10, 3, 3), (50 * 20 + 50 * 10) * 1e-4},
      {"I-form", IForm(20, 60, 50, 10, 40, 8, 3, 3), (500 + 320 + 42 * 20) * 1e-4},
      {"ring 40/20", Ring(40, 20, 4, 0), 0.0942477796},
      {"solid circle", Ring(40, 0, 4, 0), 0.1256637061},
      {"unknown type as a rectangle", {9, 30, 60, 50, 10, 0, 0, 3, 3}, 0.18},
  };
  // The circle areas are written with ten decimals, so the tolerance of 1e-9 lies just above their
  // rounding.
  for (const AreaCase& c : cases) EXPECT_NEAR(GetSectionArea(&c.section), c.area, 1e-9) << c.what;
}

TEST(GetConcreteUnitWeight, TakesTheDensityOrTheGradeOfLightweightConcrete) {
  // The grade's density is taken from a message text, so the strings must be loaded before the
  // first lightweight case.
  UseRcStringsAsMessages(PELMO_BINARY_DIR);
  // 2500 x 9.80665 x 1.1 = 26968.2875. The first argument selects the kind of concrete, and 4 is
  // the lightweight one whose grade replaces the density.
  EXPECT_DOUBLE_EQ(GetConcreteUnitWeight(0, 0, 2500.0), 26968.2875);
  EXPECT_DOUBLE_EQ(GetConcreteUnitWeight(5, 3, 700.0), 700.0 * 9.80665 * 1.1);
  // Lightweight concrete ignores the density typed in and reads its grade's text.
  EXPECT_DOUBLE_EQ(GetConcreteUnitWeight(4, 0, 2500.0), 800.0 * 9.80665 * 1.1);
  // Grades count from 0: grade 0 stands for 800, grade 4 for 1200 and grade 12, the last one
  // accepted, for 2000.
  EXPECT_DOUBLE_EQ(GetConcreteUnitWeight(4, 4, 2500.0), 1200.0 * 9.80665 * 1.1);
  EXPECT_DOUBLE_EQ(GetConcreteUnitWeight(4, 12, 0.0), 2000.0 * 9.80665 * 1.1);
  // A grade outside the list (a damaged record) asks for no other message.
  EXPECT_EQ(GetConcreteUnitWeight(4, 13, 2500.0), 0.0);
  EXPECT_EQ(GetConcreteUnitWeight(4, -1, 2500.0), 0.0);
  // The count would rise if a grade outside the list were looked up as a message, so the bounds
  // have to be tested before the text is fetched.
  EXPECT_EQ(MissingMessageCount(), 0);
}

}  // namespace
