// The program's side of the contract: the beam wrappers, the force packing and the bars
// made from a selection, and a beam checking call built by them against one built by hand.
#include "beam/beam_arm_contract.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "armdll/arm_checks.h"
#include "armdll/arm_test_support.h"
#include "section/bar_set_services.h"
#include "beam/beam_state.h"
#include "beam/beam_statics.h"
#include "frame/config.h"
#include "frame/profile_native.h"

namespace {

double A(double d) { return 3.14159265358979323846 * d * d * 0.25 * 0.01; }

ArmPar ResultWith(float bottom, float top, float element5) {
  ArmPar r;
  std::memset(&r, 0, sizeof r);
  float row[10] = {bottom, top, 0, 0, 0, element5, 0, 0, 0, 0};
  std::memcpy(r.row1, row, sizeof row);
  return r;
}

TEST(FillBarSetFromAreas, WholeBarsAndARemainder) {
  // The float nearest below 3 A(d) asks for 3 bars, the next float above it for 4.
  BarSet bars;
  float exact = static_cast<float>(3 * A(20));
  if (exact > 3 * A(20)) exact = std::nextafter(exact, 0.0f);
  ArmPar r = ResultWith(exact, std::nextafter(static_cast<float>(3 * A(20)), 100.0f), 0);
  FillBarSetFromAreas(&bars, &r, 20, 8);
  EXPECT_EQ(bars.nBottom, 3);
  EXPECT_EQ(bars.nTop, 4);
  EXPECT_EQ(+bars.dBottom, 20.0);
  EXPECT_EQ(+bars.dTrans1, 8.0);
  EXPECT_EQ(bars.legsTrans1, 0);
}

TEST(FillBarSetFromAreas, BottomFromElement5WhenElement0IsZero) {
  BarSet bars;
  ArmPar r = ResultWith(0, 0, static_cast<float>(6.5 * A(16)));
  std::memset(&bars, 0x33, sizeof bars);
  FillBarSetFromAreas(&bars, &r, 16, 6);
  EXPECT_EQ(bars.nBottom, 7);
  EXPECT_EQ(bars.nTop, 0);
  EXPECT_EQ(+bars.secondRows, 0);  // the whole record is overwritten
  EXPECT_EQ(bars.useSide, 0);
}

TEST(FillBarSetFromAreas, TransverseLegs) {
  BarSet bars;
  ArmPar r = ResultWith(5, 5, 0);
  const float sw = static_cast<float>(2.2 * A(8)), spacing = 15;
  std::memcpy(&r.swArea1, &sw, 4);
  std::memcpy(&r.swSpacing1, &spacing, 4);
  FillBarSetFromAreas(&bars, &r, 16, 8);
  EXPECT_EQ(bars.legsTrans1, 3);
  EXPECT_EQ(+bars.sTrans1, 15.0);
  EXPECT_EQ(bars.legsTrans2, 0);
}

TEST(PackEBeamForces, LayoutScalingAndFlags) {
  const int point = 240 * 2 + 17;
  for (int c = 0; c < 4; ++c) {
    BeamEnvelopes.mMax[point][c] = 1000.0 * (c + 1);
    BeamEnvelopes.qAtMMax[point][c] = 10.0 * (c + 1);
    BeamEnvelopes.mMin[point][c] = -2000.0 * (c + 1);
    BeamEnvelopes.qAtMMin[point][c] = -20.0 * (c + 1);
    BeamEnvelopes.mAtQMax[point][c] = 300.0 * (c + 1);
    BeamEnvelopes.qMax[point][c] = 30.0 * (c + 1);
    BeamEnvelopes.mAtQMin[point][c] = -400.0 * (c + 1);
    BeamEnvelopes.qMin[point][c] = -40.0 * (c + 1);
  }
  BeamEnvelopes.mMinSpecial[point] = 1;
  float forces[72] = {0};
  int16_t flags[6] = {0};
  EXPECT_EQ(PackEBeamForces(forces, flags, point, BeamEnvelopes), forces);
  for (int c = 0; c < 4; ++c) {
    EXPECT_EQ(forces[3 * c], 0.0f);
    EXPECT_EQ(forces[3 * c + 1], static_cast<float>(static_cast<float>(1000.0 * (c + 1)) *
                                                    kArmForceScale));
    EXPECT_EQ(forces[12 + 3 * c + 2], static_cast<float>(static_cast<float>(-20.0 * (c + 1)) *
                                                         kArmForceScale));
    EXPECT_EQ(forces[36 + 3 * c + 1], static_cast<float>(static_cast<float>(-400.0 * (c + 1)) *
                                                         kArmForceScale));
  }
  for (int i = 48; i < 72; ++i) EXPECT_EQ(forces[i], 0.0f);
  EXPECT_EQ(flags[0], 1);
  EXPECT_EQ(flags[1], 2);
  EXPECT_EQ(flags[4], 0);
}

class BeamCall : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::string(PELMO_BINARY_DIR) + "/beam_arm_test_app/";
    ASSERT_EQ(std::system(("mkdir -p '" + folder_ + "'").c_str()), 0);
    SetProgramFileName((folder_ + "pelmo.exe").c_str());
  }
  void WriteIni(const std::string& text) {
    std::ofstream(folder_ + "PELMO.INI", std::ios::binary) << text;
  }
  std::string folder_;
};

TEST_F(BeamCall, WrapperSetsTheCommonFieldsAndMatchesADirectCall) {
  WriteIni("[GENERAL]\nCodeType=1\nMaxPercent=4\n");
  const int point = 240 + 120;
  for (int c = 0; c < 4; ++c) {
    const double f = c == 0 ? 1.0 : c == 1 ? 0.8 : c == 2 ? 1 / 1.1 : 0.8 / 1.1;
    BeamEnvelopes.mMax[point][c] = 150e3 * f;
    BeamEnvelopes.qAtMMax[point][c] = 20e3 * f;
    BeamEnvelopes.mMin[point][c] = -30e3 * f;
    BeamEnvelopes.qAtMMin[point][c] = -5e3 * f;
    BeamEnvelopes.mAtQMax[point][c] = 50e3 * f;
    BeamEnvelopes.qMax[point][c] = 90e3 * f;
    BeamEnvelopes.mAtQMin[point][c] = 40e3 * f;
    BeamEnvelopes.qMin[point][c] = -90e3 * f;
  }
  EBeam.userValueOn = 0;
  EBeam.userValue = 17;
  ArmCall byHand;
  byHand.Rect(30, 60, 4, 4);
  byHand.Areas(12, 4);
  ArmCall wrapped = byHand;
  byHand.arm.codeFlag = 0;
  byHand.chars.maxPercent = 4;
  byHand.AddGroup(0, 150e3, 20e3, 0.8);
  byHand.AddGroup(0, -30e3, -5e3, 0.8);
  byHand.AddGroup(0, 50e3, 90e3, 0.8);
  byHand.AddGroup(0, 40e3, -90e3, 0.8);
  byHand.Run();
  ASSERT_EQ(byHand.error, 0);

  wrapped.arm.groupCount = 4;
  wrapped.chars.rowKind = 0;
  wrapped.arm.codeFlag = 1;
  float forces[72] = {0};
  int16_t flags[6] = {0};
  PackEBeamForces(forces, flags, point, BeamEnvelopes);
  const ArmCallSettings settings = {GetCodeFlag(), GetMaxPercent()};
  CallMainArmEBeam(settings, EBeam, &wrapped.arm, &wrapped.chars, &wrapped.cracks,
                   &wrapped.present, forces, flags, &wrapped.error, nullptr);
  ASSERT_EQ(wrapped.error, 0);
  EXPECT_EQ(wrapped.arm.codeFlag, 0);  // CodeType 1: SP 52-101
  EXPECT_EQ(wrapped.chars.rowKind, 1);
  EXPECT_EQ(+wrapped.chars.maxPercent, 4.0f);
  for (int k = 0; k < kCheckFactorCount; ++k)
    EXPECT_NEAR(+wrapped.arm.CheckFactors[k], +byHand.arm.CheckFactors[k], 1e-6) << k;
  EXPECT_GT(+wrapped.arm.CheckFactors[0], 0.1);
}

}  // namespace

namespace {

// Task 0's longitudinal and transverse bars, laid out as the program lays them
// (FillBarSetFromAreas, SumBarSetAreas) and checked with task 2, meet every strength check.
struct RoundTripCase {
  int code;
  float sectionCode, b, h, bf, hf;
  double N, M, Q;  // N, N*m, N
  double user;     // cm, the user's spacing of transverse bars (0: by the code)
};

TEST(ChoiceRoundTrip, ChosenBarsHoldEveryStrengthCheck) {
  const RoundTripCase cases[] = {
      {0, 0, 30, 60, 0, 0, 0, 200e3, 250e3, 0},
      {1, 0, 30, 60, 0, 0, 0, -180e3, 300e3, 0},
      {0, 0, 20, 40, 0, 0, 0, 60e3, 150e3, 10},
      {1, 2, 25, 70, 80, 12, 0, 350e3, 400e3, 0},
      {0, 1, 25, 70, 80, 12, 0, -300e3, 350e3, 0},
      {1, 0, 40, 40, 0, 0, -800e3, 120e3, 120e3, 0},
      {0, 0, 40, 50, 0, 0, -1500e3, 200e3, 200e3, 12},
      {1, 0, 30, 50, 0, 0, 150e3, 80e3, 180e3, 0},
      {0, 0, 30, 60, 0, 0, 0, 100e3, 40e3, 0},  // the concrete alone takes the shear
  };
  int withTransverse = 0;
  for (const RoundTripCase& rc : cases) {
    SCOPED_TRACE(testing::Message() << "code " << rc.code << " section " << rc.sectionCode
                                    << " " << rc.b << "x" << rc.h << " N " << rc.N << " M "
                                    << rc.M << " Q " << rc.Q);
    ArmCall choice;
    choice.arm.codeFlag = static_cast<int16_t>(rc.code);
    choice.Tee(rc.sectionCode, rc.b, rc.h, rc.bf, rc.hf, 4, 4);
    choice.arm.task = 0;
    choice.user = rc.user;
    choice.AddGroup(rc.N, rc.M, rc.Q);
    choice.AddGroup(0.5 * rc.N, -0.3 * rc.M, -0.8 * rc.Q);
    choice.Run();
    ASSERT_EQ(choice.error, 0);
    ASSERT_EQ(choice.arm.status, 0);
    if (rc.user > 0 && choice.arm.swArea1 > 0) {
      EXPECT_FLOAT_EQ(choice.arm.swSpacing1, rc.user);
    }

    ArmCall check = choice;
    check.arm.task = 2;
    FillBarSetFromAreas(&check.bars, &choice.arm, 16, 8);
    check.bars.useTransverse = 1;
    BarSetAreas sum;
    double eq = 0, dt = 0;
    SumBarSetAreas(static_cast<int>(rc.sectionCode), &check.bars, &sum, &eq, &dt);
    const double areas[8] = {sum.areaBottom, sum.areaTop, sum.areaSide1, sum.areaSide2,
                             sum.areaTrans1, sum.spacingTrans1, sum.areaTrans2,
                             sum.spacingTrans2};
    for (int k = 0; k < 8; ++k) check.present.areas[k] = static_cast<float>(areas[k]);
    check.withBars = true;
    check.Run();
    ASSERT_EQ(check.error, 0);
    for (int k = 0; k <= kCheckConcreteShear; ++k)
      EXPECT_LE(+check.arm.CheckFactors[k], 1.0 + 1e-5) << "factor " << k;
    // The shear is carried: by the bars chosen or, without them, by the concrete.
    const double carried = choice.arm.swArea1 > 0 ? check.arm.CheckFactors[kCheckShear1]
                                                  : check.arm.CheckFactors[kCheckShearPlain1];
    EXPECT_GT(carried, 0.0);
    if (choice.arm.swArea1 > 0) ++withTransverse;
  }
  EXPECT_GE(withTransverse, 6);
}

}  // namespace
