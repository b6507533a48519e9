// The reinforced-section mode's records for the library, its single check and its run, with
// the reinforcement library itself.
#include "resistance/asec_res_calc.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "resistance/asec_res_input.h"
#include "resistance/resistance_test_support.h"
#include "section/bar_set_services.h"

namespace {

constexpr const char* kSpIni = "[GENERAL]\r\nCodeType=1\r\n";

// A rectangle b x h (cm) of heavy concrete B25, steel A400 (class 7), covers to the bars'
// axes 4 cm, planar, 1 m long and statically indeterminate.
ASecResState ReinforcedRectangle(double b, double h) {
  ASecResState s;
  std::memset(&s, 0, sizeof s);
  SetASecResDefaults(&s);
  MendASecResAtLaunch(&s);
  s.ElementLength = 1.0;
  s.Section.type = kSectionRect;
  s.Section.b = b;
  s.Section.h = h;
  s.Section.a = 4;
  s.Section.a2 = 4;
  s.ConcreteClass = 8;  // B25
  s.BarClass = 7;       // A400
  s.TieClass = 7;
  return s;
}

std::vector<unsigned char> Bytes(const void* record, std::size_t size) {
  const unsigned char* p = static_cast<const unsigned char*>(record);
  return std::vector<unsigned char>(p, p + size);
}
void PutFloat(std::vector<unsigned char>& b, std::size_t offset, float v) {
  std::memcpy(b.data() + offset, &v, sizeof v);
}
void PutShort(std::vector<unsigned char>& b, std::size_t offset, int16_t v) {
  std::memcpy(b.data() + offset, &v, sizeof v);
}
void PutText(std::vector<unsigned char>& b, std::size_t offset, const char* text) {
  std::memcpy(b.data() + offset, text, std::strlen(text));
}

class ASecResCheck : public ::testing::Test {
 protected:
  void SetUp() override {
    UseResistanceTestFolder(kSpIni);
    ASecRes = ReinforcedRectangle(30, 50);
    RefreshASecResSettings();
  }
  SecResCall Prepared(bool detailed) {
    SecResCall call;
    PrepareASecResCall(ASecRes, detailed, &call);
    return call;
  }
};

// The d9Char, d10Tr and d11PA of the simple input, byte by byte at the library's offsets.
TEST_F(ASecResCheck, TheSimpleInputsRecordsHoldTheTypedAreasAndCovers) {
  ASecRes.Section.a = 3;
  ASecRes.Section.a2 = 5;
  ASecRes.Factor1 = 0.9;
  ASecRes.Factor2 = 0.8;
  ASecRes.BarClass = 8;
  ASecRes.TieClass = 0;
  ASecRes.CrackCheck = 1;
  ASecRes.CrackWidth1 = 0.3;
  ASecRes.CrackWidth2 = 0.2;
  ASecRes.BarDiameter = 20;
  ASecRes.TieDiameter = 8;
  ASecRes.CrackBarDistance = 6;
  ASecRes.CrackChoice2 = 1;
  ASecRes.CrackChoice3 = 2;
  ASecRes.Areas = {6.28, 3.14, 1.5, 0, 1.01, 15, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8};
  ASecRes.Bars.nBottom = 7;  // a detailed input of an earlier run
  const SecResCall call = Prepared(false);

  std::vector<unsigned char> chars(sizeof(d9Char), 0);
  PutFloat(chars, 2, 25.0f);
  PutText(chars, 6, "0");
  PutFloat(chars, 11, 1.0f);
  PutFloat(chars, 15, 1.0f);
  PutFloat(chars, 19, 1.0f);
  PutText(chars, 23, "A500");
  PutText(chars, 28, "A1");
  PutFloat(chars, 33, 0.9f);
  PutFloat(chars, 37, 0.8f);
  PutFloat(chars, 41, 3.0f);
  PutFloat(chars, 45, 5.0f);
  PutFloat(chars, 49, 3.0f);
  PutFloat(chars, 53, 3.0f);
  PutFloat(chars, 57, 1.0f);
  PutFloat(chars, 61, 1.0f);
  EXPECT_EQ(Bytes(&call.chars, sizeof call.chars), chars);

  std::vector<unsigned char> cracks(sizeof(d10Tr), 0);
  PutShort(cracks, 0, 3);
  PutFloat(cracks, 2, 0.3f);
  PutFloat(cracks, 6, 0.2f);
  PutFloat(cracks, 10, 20.0f);
  PutFloat(cracks, 14, 8.0f);
  PutFloat(cracks, 18, 20.0f);
  PutFloat(cracks, 22, 6.0f);
  PutFloat(cracks, 26, 6.0f);
  PutFloat(cracks, 30, 1.0f);
  PutFloat(cracks, 34, 2.0f);
  EXPECT_EQ(Bytes(&call.cracks, sizeof call.cracks), cracks);

  std::vector<unsigned char> present(sizeof(d11PA), 0);
  const float areas[8] = {6.28f, 3.14f, 1.5f, 0, 1.01f, 15, 0, 0};
  for (int k = 0; k < 8; ++k) PutFloat(present, 4 * k, areas[k]);
  EXPECT_EQ(Bytes(&call.present, sizeof call.present), present);
  // The typed areas are spread by the library over Rebar's counts: stale bars go as none.
  EXPECT_EQ(+call.bars.nBottom, 0);
  EXPECT_EQ(+call.bars.useTransverse, 1);
}

// The detailed input: distances from the bars' centroids, the crack block with second rows
// (SNiP's fourth humidity choice is none of its three), the present bars whole.
TEST_F(ASecResCheck, TheDetailedInputsRecordsComeFromTheBars) {
  UseResistanceTestFolder(kSnipIni);
  RefreshASecResSettings();
  BarSet& b = ASecRes.Bars;
  b.secondRows = 1;
  b.dBottom = 25;
  b.nBottom = 4;
  b.dAddBottom = 45;
  b.nAddBottom = 1;
  b.dRow2Bottom = 16;
  b.nRow2Bottom = 2;
  b.dTop = 12;
  b.nTop = 2;
  b.dSide1 = 10;
  b.nSide1 = 2;
  b.dTrans1 = 8;
  b.sTrans1 = 15;
  b.legsTrans1 = 2;
  ASecRes.CrackChoice3 = 3;
  ASSERT_EQ(DeriveASecResAreas(&ASecRes), 0);
  const SecResCall call = Prepared(true);
  const BarSet bars = ASecRes.Bars;

  std::vector<unsigned char> chars = Bytes(&call.chars, sizeof call.chars);
  std::vector<unsigned char> expected = chars;
  PutFloat(expected, 41, static_cast<float>(4 + 0.1 * GetBottomBarsCentroid(&bars)));
  PutFloat(expected, 45, static_cast<float>(4 + 0.1 * GetTopBarsCentroid(&bars)));
  PutFloat(expected, 49, static_cast<float>(4 + 0.1 * GetSide1BarsCentroid(&bars)));
  PutFloat(expected, 53, static_cast<float>(4 + 0.1 * GetSide2BarsCentroid(&bars)));
  EXPECT_EQ(chars, expected);
  EXPECT_GT(+call.chars.axisBottom, 4.0f + 1.25f);  // the second row draws it up

  std::vector<unsigned char> cracks(sizeof(d10Tr), 0);
  PutShort(cracks, 0, 1);  // no crack check
  PutFloat(cracks, 2, 0.4f);
  PutFloat(cracks, 6, 0.3f);
  PutFloat(cracks, 10, static_cast<float>(GetBottomEquivDiameter(&bars)));
  PutFloat(cracks, 14, 8.0f);
  PutFloat(cracks, 18, 12.0f);
  // The largest radius of the bottom's first row is 2.25 cm (45 mm), above 2 cm.
  PutFloat(cracks, 22, static_cast<float>(4 + 2.25 + 0.8));
  PutFloat(cracks, 26, 4.0f);  // no second row at the top: the cover
  PutFloat(cracks, 30, 0.0f);
  PutFloat(cracks, 34, 2.0f);
  EXPECT_EQ(Bytes(&call.cracks, sizeof call.cracks), cracks);

  std::vector<unsigned char> present(sizeof(d11PA), 0);
  const BarSetAreas& A = ASecRes.Areas;
  const double areas[8] = {A.areaBottom, A.areaTop,       A.areaSide1, A.areaSide2,
                           A.areaTrans1, A.spacingTrans1, A.areaTrans2, A.spacingTrans2};
  for (int k = 0; k < 8; ++k) PutFloat(present, 4 * k, static_cast<float>(areas[k]));
  std::memcpy(present.data() + 32, reinterpret_cast<const unsigned char*>(&A) + 64, 32);
  PutFloat(present, 64, 4.0f);
  PutFloat(present, 68, 4.0f);
  PutFloat(present, 72, 4.0f);
  EXPECT_EQ(Bytes(&call.present, sizeof call.present), present);
  EXPECT_EQ(std::memcmp(&call.bars, &ASecRes.Bars, sizeof(BarSet)), 0);
  EXPECT_GT(+A.areaBottom, 4 * 4.9);
}

// A spatial ring: no crack block, covers from the cover lines, the section code 6.
TEST_F(ASecResCheck, ASpatialRingHasNoCrackBlock) {
  ASecRes.Planar = 0;
  ASecRes.Section = {kSectionRing, 40, 0, 0, 0, 0, 0, 3, 3};
  ASecRes.CrackCheck = 1;
  ASecRes.Bars.dBottom = 20;
  ASecRes.Bars.nBottom = 8;
  ASSERT_EQ(DeriveASecResAreas(&ASecRes), kBarSetNoTopBars);
  const SecResCall call = Prepared(true);
  EXPECT_EQ(+call.arm.sectionCode, 6.0f);
  EXPECT_EQ(+call.arm.planar, 0);
  EXPECT_FALSE(call.rowsOfThree);
  const std::vector<unsigned char> zero(sizeof(d10Tr), 0);
  EXPECT_EQ(Bytes(&call.cracks, sizeof call.cracks), zero);
  EXPECT_NEAR(+call.present.areas[0], 8 * 3.14159, 0.01);
  EXPECT_EQ(+call.present.coverMin, 3.0f);
}

// SP 52-101-2003 8.1.8-8.1.9, worked by hand for a rectangle b = 30 cm, h = 50 cm, B25
// (Rb = 14.5 MPa), A400 (Rs = Rsc = 355 MPa, table 5.8), As = 6.28 cm2 at a = 4 cm:
// x = Rs As / (Rb b) = 5.125 cm below xiR h0, Mu = Rs As (h0 - x/2) = 96.84 kN m. Tension
// of As = As' = 6.28 cm2: Nu = Rs (As + As') = 445.9 kN. Factor 0 is the strength of the
// normal section.
TEST_F(ASecResCheck, ARectangleWithBarsMeetsTheCodesFormulas) {
  ASecRes.Areas.areaBottom = 6.28;
  SecResCall call = Prepared(false);
  ASSERT_GE(CheckASecResLoad(call, 0, 96.84e3 / 2, 0, 0, 0, 0), 0);
  EXPECT_NEAR(+ASecRes.Factors[0], 0.5, 0.005);
  ASSERT_GE(CheckASecResLoad(call, 0, 96.84e3, 0, 0, 0, 0), 0);
  EXPECT_NEAR(+ASecRes.Factors[0], 1.0, 0.01);
  EXPECT_EQ(+ASecRes.CheckId, 6000);
  ASecRes.Areas.areaTop = 6.28;
  call = Prepared(false);
  ASSERT_GE(CheckASecResLoad(call, 445.9e3 / 2, 0, 0, 0, 0, 0), 0);
  EXPECT_NEAR(+ASecRes.Factors[0], 0.5, 0.005);
  ASSERT_GE(CheckASecResLoad(call, 445.9e3, 0, 0, 0, 0, 0), 0);
  EXPECT_NEAR(+ASecRes.Factors[0], 1.0, 0.01);
}

// Bars of a detailed input left in the record while the areas are typed: the factors are
// those of the areas alone.
TEST_F(ASecResCheck, StaleDetailedBarsLeaveTheTypedAreasFactors) {
  ASecRes.Planar = 0;
  ASecRes.Areas.areaBottom = 6.28;
  ASecRes.Areas.areaTop = 6.28;
  const double clean = CheckASecResLoad(Prepared(false), -800e3, 60e3, 0, 0, 40e3, 0);
  ASecRes.Bars.nBottom = 9;
  ASecRes.Bars.nTop = 3;
  ASecRes.Bars.useSide = 1;
  ASecRes.Bars.dSide1 = 32;
  ASecRes.Bars.nSide1 = 4;
  EXPECT_EQ(CheckASecResLoad(Prepared(false), -800e3, 60e3, 0, 0, 40e3, 0), clean);
  EXPECT_GT(clean, 0.1);
}

TEST_F(ASecResCheck, TheUserValueGoesToTheLibraryOnlyWithItsFlag) {
  ASecRes.Areas.areaBottom = 6.28;
  ASecRes.UserValue = 1e30;
  ASecRes.UserValueFlag = 0;
  EXPECT_GT(CheckASecResLoad(Prepared(false), 0, 50e3, 0, 0, 0, 0), 0);
}

TEST_F(ASecResCheck, TheRunChecksTheTableAndLeavesTheRecordAsItWas) {
  ASecRes.Areas.areaBottom = 6.28;
  SetSecResLoadDefaults(&SecResLoads);
  SecResLoads.Cases[2] = {0, 96.84e3, 0, 0, 0, 0, 1.0};
  SecResLoads.Cases[4] = {0, 0, 0, 1e4, 0, 0, 1.0};  // Mz alone: no case in a plane
  ASecRes.LongShare = 0.6;
  const ASecResState before = ASecRes;
  EXPECT_EQ(CalcASecResAll(false).message, 0);
  EXPECT_EQ(std::memcmp(&ASecRes, &before, sizeof before), 0);
  EXPECT_NEAR(SecResResult.CaseFactors[2][0], 1.0, 0.01);
  EXPECT_NEAR(SecResResult.CaseLargest[2], 1.0, 0.01);
  EXPECT_EQ(SecResResult.CaseLargest[4], 0.0);
  EXPECT_NE(SecResResult.OverallCheckId, 0);
}

TEST(ASecResCrackChoice, ThreeUnderSnipIsTheLastOfItsThree) {
  ASecResState s{};
  const struct { int32_t stored; int code; int32_t read; } cases[] = {
      {3, 1, 2}, {3, 0, 3}, {1, 1, 1}, {-4, 0, 0}, {9, 0, 3}};
  for (const auto& c : cases) {
    s.CrackChoice3 = c.stored;
    EXPECT_EQ(ASecResCrackChoice3(s, c.code), c.read) << c.stored << " " << c.code;
  }
}

}  // namespace

namespace {

// The widths of the first crack choice: A5 and A6 (classes 4, 5) ask for less; the user's
// own choice keeps A5's and A6's typed widths.
TEST(ASecResCrackWidths, TheChoiceAndTheSteelGiveTheDefaults) {
  const struct { int32_t choice, steel; double w1, w2; } cases[] = {
      {0, 2, 0.4, 0.3}, {0, 4, 0.3, 0.2}, {1, 5, 0.2, 0.1}, {1, 7, 0.4, 0.3},
      {2, 2, 0.3, 0.2}, {2, 4, 0.77, 0.66}, {5, 5, 0.3, 0.2}};
  for (const auto& c : cases) {
    ASecResState s{};
    s.CrackChoice1 = c.choice;
    s.BarClass = c.steel;
    s.CrackWidth1 = 0.77;
    s.CrackWidth2 = 0.66;
    SetASecResCrackWidths(&s);
    EXPECT_EQ(+s.CrackWidth1, c.w1) << c.choice << " " << c.steel;
    EXPECT_EQ(+s.CrackWidth2, c.w2) << c.choice << " " << c.steel;
  }
}

}  // namespace

namespace {

// A record saved with its bars comes back with them; counts no grid offers are brought
// into the lists (a count cell without a selection gave -1 once).
TEST(ASecResRecord, TheBarsComeBackAndCountsStayInTheirLists) {
  ASecResState s = ReinforcedRectangle(30, 50);
  s.Bars.dBottom = 20;
  s.Bars.nBottom = 4;
  s.Bars.dTrans1 = 8;
  s.Bars.legsTrans1 = 2;
  s.Bars.sTrans1 = 15;
  ASecResState copy = s;
  CheckASecResRecord(&copy);
  EXPECT_EQ(std::memcmp(&copy, &s, sizeof s), 0);
  s.Bars.nBottom = -1;
  s.Bars.nTop = 41;
  s.Bars.legsTrans2 = 12;
  s.Bars.secondRows = 7;
  CheckASecResRecord(&s);
  EXPECT_EQ(+s.Bars.nBottom, 0);
  EXPECT_EQ(+s.Bars.nTop, 40);
  EXPECT_EQ(+s.Bars.legsTrans2, 9);
  EXPECT_EQ(+s.Bars.secondRows, 1);
}

}  // namespace
