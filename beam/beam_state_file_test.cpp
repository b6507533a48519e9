#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <cstdio>
#include <fstream>
#include <limits>
#include <string>

#include "beam/beam_state.h"
#include "beam/beam_statics.h"
#include "frame/test_program_folder.h"
#include "section/section_input.h"

namespace {

// The program folder of this test program.
const std::string& Folder() {
  static const std::string folder = MakeTestProgramFolder("beam_test_app");
  return folder;
}

void SetKeepLast(int keep) { WriteKeepLastIni(Folder(), keep); }

TEST(BeamStateRecordCheck, MendsCountsIndexesAndNumbersOfADamagedFile) {
  static BeamState s;
  std::memset(&s, 0, sizeof s);
  const double nan = std::nan("");
  s.geometry.lastSpan = 12;
  s.geometry.partLength[2] = nan;
  s.geometry.partLength[3] = 4.5;
  s.section.a = std::numeric_limits<double>::infinity();
  s.loads.caseCount = 99;
  s.loads.cases[2].loadCount = -1;
  s.loads.cases[3].loadCount = 1000;
  s.loads.cases[3].longTermShare = nan;
  s.loads.cases[3].load[7] = {7, 9, nan, 1.0, nan};
  s.steel.longFactor = nan;
  s.concrete.concreteClass = 40;
  s.concrete.densityGrade = -2;
  s.concrete.barDiameterIndex = 23;
  s.concrete.density = nan;
  s.zoneCount[4] = 9;
  s.zoneLength[4][1] = nan;
  s.zoneBars[1][2].dBottom = nan;
  s.checkResults.zoneGoverning[0][0] = 6045;
  s.checkResults.zoneGoverning[0][1] = 6044;
  s.checkResults.zoneFactors[3][3][3] = nan;
  reinterpret_cast<unsigned char*>(&s.zoneArm[0][0])[18] = 0xFF;

  EXPECT_EQ(CheckBeamStateRecord(&s), 0);
  EXPECT_EQ(+s.geometry.lastSpan, 4);
  EXPECT_EQ(+s.geometry.partLength[2], 0.0);
  EXPECT_EQ(+s.geometry.partLength[3], 4.5);
  EXPECT_EQ(+s.section.a, 1.0);
  EXPECT_EQ(+s.loads.caseCount, 10);
  EXPECT_EQ(+s.loads.cases[2].loadCount, 0);
  EXPECT_EQ(+s.loads.cases[3].loadCount, 100);
  EXPECT_EQ(+s.loads.cases[3].longTermShare, 1.0);
  EXPECT_EQ(+s.loads.cases[3].load[7].loadType, 7);  // indexes no array: kept for the load check
  EXPECT_EQ(+s.loads.cases[3].load[7].span, 9);
  EXPECT_EQ(+s.loads.cases[3].load[7].value, 0.0);
  EXPECT_EQ(+s.loads.cases[3].load[7].position, 1.0);
  EXPECT_EQ(+s.loads.cases[3].load[7].length, 0.0);
  EXPECT_EQ(+s.steel.longFactor, 1.0);
  EXPECT_EQ(+s.concrete.concreteClass, 15);
  EXPECT_EQ(+s.concrete.densityGrade, 0);
  EXPECT_EQ(+s.concrete.barDiameterIndex, 22);
  EXPECT_EQ(+s.concrete.density, 2200.0);
  EXPECT_EQ(+s.zoneCount[4], 5);
  EXPECT_EQ(+s.zoneLength[4][1], 0.0);
  EXPECT_EQ(+s.zoneBars[1][2].dBottom, 0.0);
  EXPECT_EQ(+s.checkResults.zoneGoverning[0][0], 0);
  EXPECT_EQ(+s.checkResults.zoneGoverning[0][1], 6044);
  EXPECT_EQ(+s.checkResults.zoneFactors[3][3][3], 0.0);
  EXPECT_EQ(reinterpret_cast<unsigned char*>(&s.zoneArm[0][0])[18], 0xFF);

  // A sound record passes unchanged.
  static BeamState sound, copy;
  std::memset(&sound, 0, sizeof sound);
  SetBeamDefaults(&sound, kBeamCheckingMode);
  sound.loads.caseCount = 3;
  std::memcpy(&copy, &sound, sizeof sound);
  EXPECT_EQ(CheckBeamStateRecord(&sound), 0);
  EXPECT_EQ(std::memcmp(&copy, &sound, sizeof sound), 0);
}

// Loads and sizes near the largest double pass a check of finiteness alone and overflow in
// the statics; the check brings them into the pages' ranges, and the mended beam computes.
TEST(BeamStateRecordCheck, BringsLoadsAndSizesIntoThePagesRanges) {
  static BeamState s;
  std::memset(&s, 0, sizeof s);
  SetBeamDefaults(&s, kBeamCheckingMode);
  s.geometry.lastSpan = 0;
  s.geometry.partLength[1] = 1e300;
  s.geometry.partLength[2] = -4.0;  // absent; a negative length reads as none
  s.section = {kSectionRect, 1e300, 1e250, -3.0, 0, 0, 0, 1e200, 1.0};
  s.loads.caseCount = 1;
  BeamLoadCase& lc = s.loads.cases[0];
  lc.selfWeight = 1;
  lc.selfWeightFactor = 1e300;
  lc.longTermShare = -2.0;
  lc.loadCount = 4;
  lc.load[0] = {kUniformLoad, 1, 1.7e308, 0.0, 0.0};
  lc.load[1] = {kConcentratedForce, 1, -1.7e308, 1e300, 0.0};
  lc.load[2] = {kConcentratedMoment, 1, 1e300, 3.0, 0.0};
  lc.load[3] = {kPartialLoad, 1, -1e300, -5.0, 1e300};
  s.steel.longFactor = 1e300;
  s.steel.transFactor = -1.0;
  s.concrete.workFactor = 1e-300;
  s.concrete.longTermBeta = 7.0;
  s.concrete.density = 1e300;
  s.concrete.barDiameter = 1e300;
  s.concrete.crackWidth1 = 1e300;
  s.zoneLength[1][0] = 1e300;
  s.zoneBars[1][0].gapBottom = 1e300;  // mm: the zone page takes 0 to 10000
  s.zoneBars[1][0].gapTop = -5.0;
  s.userValue = -1e300;

  // As read, the self weight and the loads overflow: the statics refuse them.
  EXPECT_EQ(CalcBeamForces(s, s.loads, BeamForceTable, &BeamEnvelopes).status,
            kBeamStaticsOverflow);

  EXPECT_EQ(CheckBeamStateRecord(&s), 0);
  EXPECT_EQ(+s.geometry.partLength[1], 100.0);
  EXPECT_EQ(+s.geometry.partLength[2], 0.0);
  EXPECT_EQ(+s.section.b, kSectionSizeMaxCm);
  EXPECT_EQ(+s.section.h, kSectionSizeMaxCm);
  EXPECT_EQ(+s.section.bf, 0.0);
  EXPECT_EQ(+s.section.a, kSectionCoverMaxCm);
  EXPECT_EQ(+lc.selfWeightFactor, 10.0);
  EXPECT_EQ(+lc.longTermShare, 0.0);
  EXPECT_EQ(+lc.load[0].value, 1e8);
  EXPECT_EQ(+lc.load[1].value, -1e9);
  EXPECT_EQ(+lc.load[1].position, 100.0);
  EXPECT_EQ(+lc.load[2].value, 1e9);
  EXPECT_EQ(+lc.load[3].value, -1e8);
  EXPECT_EQ(+lc.load[3].position, 0.0);
  EXPECT_EQ(+lc.load[3].length, 100.0);
  EXPECT_EQ(+s.steel.longFactor, 10.0);
  EXPECT_EQ(+s.steel.transFactor, 0.0);  // the library reads 0 as 1
  EXPECT_EQ(+s.concrete.workFactor, 0.01);
  EXPECT_EQ(+s.concrete.longTermBeta, 2.0);
  EXPECT_EQ(+s.concrete.density, 5000.0);
  EXPECT_EQ(+s.concrete.barDiameter, 100.0);
  EXPECT_EQ(+s.concrete.crackWidth1, 1.0);
  EXPECT_EQ(+s.zoneLength[1][0], 100.0);
  EXPECT_EQ(+s.zoneBars[1][0].gapBottom, 10000.0);
  EXPECT_EQ(+s.zoneBars[1][0].gapTop, 0.0);
  EXPECT_EQ(+s.userValue, 0.0);

  // The covers no longer fit the section, which the page's check reports; the statics
  // only need finite sizes and loads.
  ASSERT_EQ(CalcBeamForces(s, s.loads, BeamForceTable, &BeamEnvelopes).status,
            kBeamStaticsDone);
  for (const auto& row : BeamForceTable)
    for (double v : row) ASSERT_TRUE(std::isfinite(v));
  EXPECT_GT(BeamEnvelopes.mMax[240 + 120][0], 0.0);
}

TEST(BeamStateFile, LaunchersRestoreOrSetTheDefaults) {
  Folder();
  SetKeepLast(1);
  std::memset(&EBeam, 0, sizeof EBeam);
  EBeam.geometry.lastSpan = 2;
  EBeam.geometry.partLength[1] = 6.0;
  EBeam.steel.longFactor = 1.3;
  EBeam.loads.caseCount = 2;
  SaveBeamState(kBeamCheckingMode);
  std::ifstream saved(Folder() + "EBeam.sav", std::ios::binary | std::ios::ate);
  EXPECT_EQ(static_cast<long>(saved.tellg()), 80922L);

  // Handed over: the deflection mode reads the checking mode's file byte for byte.
  std::rename((Folder() + "EBeam.sav").c_str(), (Folder() + "Defl.sav").c_str());
  std::memset(&Defl, 0, sizeof Defl);
  RestoreBeamState(kDeflectionMode);
  EXPECT_EQ(+Defl.geometry.lastSpan, 2);
  EXPECT_EQ(+Defl.steel.longFactor, 1.3);
  EXPECT_EQ(+Defl.steel.transFactor, 0.0);  // restored, so no defaults
  EXPECT_EQ(+Defl.zoneLength[1][0], 6.0);
  EXPECT_EQ(+Defl.loads.caseCount, 1);
  EXPECT_EQ(CurLoadCase, 0);

  // A short file: cleared record with the defaults.
  std::ofstream(Folder() + "ABeam.sav", std::ios::binary) << "short";
  ABeam.steel.longFactor = 5.0;
  ABeam.geometry.lastSpan = 3;
  RestoreBeamState(kBeamReinforcementMode);
  EXPECT_EQ(+ABeam.steel.longFactor, 1.0);
  EXPECT_EQ(+ABeam.geometry.lastSpan, 0);
  EXPECT_EQ(+ABeam.reserved0, 1);

  // No file: the record keeps what it held, with the defaults over it.
  std::remove((Folder() + "EBeam.sav").c_str());
  EBeam.geometry.lastSpan = 3;
  EBeam.steel.longFactor = 7.0;
  RestoreBeamState(kBeamCheckingMode);
  EXPECT_EQ(+EBeam.geometry.lastSpan, 3);
  EXPECT_EQ(+EBeam.steel.longFactor, 1.0);

  // KeepLast off: cleared with the defaults, and nothing is saved.
  SetKeepLast(0);
  RestoreBeamState(kBeamCheckingMode);
  EXPECT_EQ(+EBeam.geometry.lastSpan, 0);
  EXPECT_EQ(+EBeam.steel.longFactor, 1.0);
  SaveBeamState(kBeamCheckingMode);
  EXPECT_FALSE(std::ifstream(Folder() + "EBeam.sav").good());
}

}  // namespace
