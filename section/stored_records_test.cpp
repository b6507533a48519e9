// The section record read from a state file is brought into the ranges the section page
// accepts, so that no picture or calculation meets a size the page would have refused.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "section/section_input.h"
#include "section/stored_records.h"

namespace {

TEST(MendStoredSection, BringsSizesAndCoversIntoThePageRanges) {
  const double inf = HUGE_VAL, nan = std::nan("");
  const struct {
    const char* what;
    SectionData stored;
    SectionData mended;
  } cases[] = {
      {"a sound record stays", {0, 30, 60, 0, 0, 0, 0, 3, 3}, {0, 30, 60, 0, 0, 0, 0, 3, 3}},
      {"cover 7e19 (a fuzzed ring)", {4, 40, 20, 0, 0, 0, 0, 7e19, 7e19},
       {4, 40, 20, 0, 0, 0, 0, kSectionCoverMaxCm, kSectionCoverMaxCm}},
      {"covers not finite or negative", {0, 30, 60, 0, 0, 0, 0, nan, -inf},
       {0, 30, 60, 0, 0, 0, 0, 1, 1}},
      {"negative cover", {0, 30, 60, 0, 0, 0, 0, -5, 0}, {0, 30, 60, 0, 0, 0, 0, 0, 0}},
      {"sizes beyond the largest", {3, 1e300, 2e3, 1e308, 1001, inf, nan, 3, 3},
       {3, kSectionSizeMaxCm, kSectionSizeMaxCm, kSectionSizeMaxCm, kSectionSizeMaxCm, 0, 0, 3, 3}},
      {"sizes below the smallest", {1, 1e-200, -3, 0.05, 0, 0, 0, 3, 3},
       {1, kSectionSizeMinCm, 0, kSectionSizeMinCm, 0, 0, 0, 3, 3}},
      {"type beyond the highest", {9, 30, 60, 0, 0, 0, 0, 3, 3}, {4, 30, 60, 0, 0, 0, 0, 3, 3}},
  };
  for (const auto& c : cases) {
    SectionData s = c.stored;
    MendStoredSection(s, 4);
    EXPECT_EQ(s.type, c.mended.type) << c.what;
    const double got[] = {s.b, s.h, s.bf, s.hf, s.bf2, s.hf2, s.a, s.a2};
    const double want[] = {c.mended.b,   c.mended.h,   c.mended.bf, c.mended.hf,
                           c.mended.bf2, c.mended.hf2, c.mended.a,  c.mended.a2};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(got[i], want[i]) << c.what << ", field " << i;
  }
}

// What the mend leaves is what the page's rules accept on the fields' own checks: every
// size in range passes rules 1 to 8 of the page.
TEST(MendStoredSection, LeavesEveryFieldWithinWhatThePageAccepts) {
  SectionData s{3, 1e300, 1e300, 1e300, 1e300, 1e300, 1e300, 7e19, 7e19};
  MendStoredSection(s, 4);
  FieldProblem problem;
  int rule = 0;
  ASSERT_TRUE(FindSectionProblem(&s, 0, 1, &problem, &rule));
  EXPECT_GT(rule, 8);  // only the rules between fields remain
}

// A stored 3e9 mm stirrup once came onto the page as the list's first diameter; the record
// check brings every bar field into what the pages accept.
TEST(MendStoredBarSet, BringsDiametersCountsAndSpacingsIntoThePageRanges) {
  const double nan = std::nan("");
  BarSet bars{};
  bars.dBottom = 16;
  bars.nBottom = 4;
  bars.dTop = 0.4;
  bars.nTop = -3;
  bars.dSide1 = -12;
  bars.nSide1 = 2000000000;
  bars.dTrans1 = 3e9;
  bars.sTrans1 = 1e300;
  bars.legsTrans1 = 42;
  bars.dTrans2 = nan;
  bars.sTrans2 = -5;
  bars.legsTrans2 = -1;
  bars.gapBottom = nan;
  MendStoredBarSet(bars);
  EXPECT_EQ(+bars.dBottom, 16);
  EXPECT_EQ(+bars.nBottom, 4);
  EXPECT_EQ(+bars.dTop, kBarDiameterRange.low);
  EXPECT_EQ(+bars.nTop, 0);
  EXPECT_EQ(+bars.dSide1, 0);
  EXPECT_EQ(+bars.nSide1, kMaxBarPoints);
  EXPECT_EQ(+bars.dTrans1, kBarDiameterRange.high);
  EXPECT_EQ(+bars.sTrans1, kUserSpacingRange.high);
  EXPECT_EQ(+bars.legsTrans1, kMaxStoredLegs);
  EXPECT_EQ(+bars.dTrans2, 0);
  EXPECT_EQ(+bars.sTrans2, 0);
  EXPECT_EQ(+bars.legsTrans2, 0);
  EXPECT_EQ(+bars.gapBottom, 0);
}

TEST(StoredBarDiameter, IsTheWholeMillimetreOrNoneForWhatNoPageAccepts) {
  const struct {
    double stored;
    int shown;
  } cases[] = {{16, 16}, {5.5, 6}, {0, 0}, {-12, 0}, {3e9, 0}, {1e300, 0},
               {std::nan(""), 0}, {HUGE_VAL, 0}, {-HUGE_VAL, 0}, {100, 100}};
  for (const auto& c : cases) EXPECT_EQ(StoredBarDiameter(c.stored), c.shown) << c.stored;
}

}  // namespace
