// The concrete and crack pages' rules: default crack widths, grade densities, the tailed
// class and diameter lists, the humidity list of the design code and the controls' states.
#include "beam/beam_concrete_rules.h"

#include <gtest/gtest.h>

#include <vector>

#include "frame/messages.h"
#include "frame/rc_strings.h"

namespace {

class BeamConcreteRules : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { UseRcStringsAsMessages(PELMO_BINARY_DIR); }
};

std::vector<int> Classes(int kind, int grade) {
  int offered[kConcreteClassCount];
  int count = OfferedClassEntries(kind, grade, offered);
  return std::vector<int>(offered, offered + count);
}

TEST_F(BeamConcreteRules, DefaultCrackWidthsByRuleAndSteel) {
  const struct {
    int rule, steel;
    double w1, w2;  // 9: left as they were
  } table[] = {
      {0, 2, 0.4, 0.3}, {0, 4, 0.3, 0.2}, {0, 5, 0.3, 0.2}, {7, 1, 0.4, 0.3}, {-1, 4, 0.3, 0.2},
      {1, 4, 0.2, 0.1}, {1, 5, 0.2, 0.1}, {1, 0, 0.4, 0.3}, {2, 2, 0.3, 0.2}, {2, 4, 9, 9},
      {2, 5, 9, 9},
  };
  for (const auto& row : table) {
    ConcreteAndCracks c{};
    c.crackWidthRule = row.rule;
    c.crackWidth1 = c.crackWidth2 = 9;
    SetDefaultCrackWidths(&c, row.steel);
    EXPECT_DOUBLE_EQ(c.crackWidth1, row.w1) << row.rule << " " << row.steel;
    EXPECT_DOUBLE_EQ(c.crackWidth2, row.w2) << row.rule << " " << row.steel;
  }
}

TEST_F(BeamConcreteRules, GradeDensityFollowsTheLetter) {
  double density = 0;
  ASSERT_TRUE(DensityOfGradeText(GetMsg(1220), &density));
  EXPECT_DOUBLE_EQ(density, 800.0);
  for (int grade = 0; grade < 13; ++grade) {
    ASSERT_TRUE(DensityOfGradeText(GetMsg(1220 + grade), &density)) << grade;
    EXPECT_DOUBLE_EQ(density, 800.0 + 100.0 * grade)
        << grade;
  }
  EXPECT_FALSE(DensityOfGradeText("", &density));
  EXPECT_FALSE(DensityOfGradeText("D", &density));
}

TEST_F(BeamConcreteRules, ClassesOfferedForKindAndGrade) {
  // Kind 4, grade 12: only classes within 7..12 whose tails list kind 4.
  for (int i : Classes(4, 12)) {
    EXPECT_GE(i, 7);
    EXPECT_LE(i, 12);
  }
  EXPECT_FALSE(Classes(4, 12).empty());
  for (int i : Classes(4, 0)) EXPECT_LE(i, 3);
  // Class 9 chosen at grade 12 is not offered at grade 0: the first offered takes its place.
  std::vector<int> low = Classes(4, 0);
  EXPECT_EQ(OfferedPosition(kConcreteClassMessage, low.data(), static_cast<int>(low.size()), 9), 0);
  std::vector<int> heavy = Classes(0, 0);
  int at = OfferedPosition(kConcreteClassMessage, heavy.data(), static_cast<int>(heavy.size()), 9);
  EXPECT_EQ(heavy[at], 9);
  // Every grade leaves classes 13..15 out for kind 4.
  for (int grade = 0; grade < 13; ++grade)
    for (int i : Classes(4, grade)) EXPECT_LT(i, 13) << grade;
}

TEST_F(BeamConcreteRules, TailedEntriesMatchByTheirShownText) {
  EXPECT_EQ(MatchListEntry(kBarDiameterMessage, kBarDiameterCount, "12"), 8);
  EXPECT_EQ(MatchListEntry(kBarDiameterMessage, kBarDiameterCount, "13"), -1);
  EXPECT_EQ(MatchListEntry(kConcreteClassMessage, kConcreteClassCount, GetMsg(1300)), -1);
  char shown[16];
  EXPECT_FALSE(ListEntryText("B25", shown, sizeof shown));  // never offered nor matched
  EXPECT_FALSE(ListTailOffers("B25", 0));
  EXPECT_TRUE(ListTailOffers("B25|03", 3));
  EXPECT_FALSE(ListTailOffers("B25|03", 1));
  EXPECT_FALSE(ListTailOffers("B25|03", 10));
}

TEST_F(BeamConcreteRules, DiametersOfferedAsTheDefaultSortarmLists) {
  int offered[kBarDiameterCount];
  int count = OfferedDiameterEntries(6, offered);  // wire: 3, 4 and 5 mm
  ASSERT_EQ(count, 3);
  EXPECT_EQ(offered[2], 2);
  count = OfferedDiameterEntries(1, offered);
  EXPECT_EQ(offered[count - 1], 22);  // 55 mm for the second class only
  EXPECT_EQ(OfferedDiameterEntries(9, offered), 0);  // no class: an empty combo
}

TEST_F(BeamConcreteRules, HumidityListOfTheCode) {
  int option = 3;
  HumidityList list = CrackHumidityList(1, &option);
  EXPECT_EQ(list.firstMessage, 1360);
  EXPECT_EQ(list.count, 3);
  EXPECT_EQ(option, 2);
  option = 3;
  list = CrackHumidityList(0, &option);
  EXPECT_EQ(list.firstMessage, 1380);
  EXPECT_EQ(list.count, 4);
  EXPECT_EQ(option, 3);
}

TEST_F(BeamConcreteRules, ControlsAndTheCentroidOfANewPage) {
  ConcreteAndCracks c{};
  c.concreteKind = 4;
  c.hardeningKind = 1;
  ConcreteControlStates on = ConcreteControlsFor(c);
  EXPECT_TRUE(on.lightweightLists);
  EXPECT_FALSE(on.densityField);
  EXPECT_FALSE(on.betaField);
  c.concreteKind = 0;
  c.hardeningKind = 0;
  on = ConcreteControlsFor(c);
  EXPECT_FALSE(on.lightweightLists);
  EXPECT_TRUE(on.densityField);
  EXPECT_TRUE(on.betaField);
  TakeBottomCoverAsCentroid(&c, 4.5);
  EXPECT_DOUBLE_EQ(c.barCentroidDistance, 4.5);
  TakeBottomCoverAsCentroid(&c, 3.0);  // a distance kept is not overwritten
  EXPECT_DOUBLE_EQ(c.barCentroidDistance, 4.5);
}

}  // namespace
