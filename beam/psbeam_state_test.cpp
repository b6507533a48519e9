/*
 * Checks the beam record without opening a window: saving and loading it, mending a damaged one,
 * and copying its concrete fields to and from the ConcreteAndCracks struct. The first test goes
 * through the global PSBeam and a real file in a test folder, so that folder must exist before the
 * save. The others work on static records in memory. Each test clears a record, fills it, runs the
 * code and compares, in part byte for byte, so that a stray change to another field shows up too.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <limits>
#include <string>

#include "beam/psbeam_state.h"
#include "frame/state_file.h"
#include "frame/test_program_folder.h"

namespace {

// The folder is made on the first call; later calls return the same path, because the local is
// static.
const std::string& Folder() {
  static const std::string folder = MakeTestProgramFolder("psbeam_test_app");
  return folder;
}

TEST(PSBeamStateFile, RoundTripsByteForByteAndFallsBackToTheDefaults) {
  Folder();
  WriteKeepLastIni(Folder(), 1);
  static PSBeamState saved;
  // The memcmp below compares the whole record, so the bytes that no line sets need a known value
  // too.
  std::memset(&saved, 0, sizeof saved);
  SetPSBeamDefaults(&saved);
  saved.section = {kSectionI, 20, 60, 40, 12, 30, 10, 1.0, 1.0};
  saved.spanLength = 6.0;
  saved.supportScheme = kPSBeamHingedFixed;
  saved.loads.caseCount = 2;
  saved.loads.cases[1].loadCount = 1;
  saved.loads.cases[1].load[0] = {kPartialLoad, 0, 5000.0, 1.0, 2.0};
  saved.barRows1[0] = {20.0, 2, 16.0, 3, 30.0};
  saved.barRows2[1] = {0.0, 0, 12.0, 2, 25.0};
  saved.transLegs = 2;
  saved.checkFactors[44] = 0.7;
  saved.maxFactor = 0.7;
  saved.reserved = 0x12345678;  // written as found
  PSBeam = saved;
  ASSERT_TRUE(SaveStateFile(&PSBeam, sizeof PSBeam, kPSBeamStateName));
  std::ifstream file(Folder() + "PSBeam.sav", std::ios::binary | std::ios::ate);
  // The stream was opened at its end, so tellg gives the file's length in bytes. The fixed number
  // catches a change of the record's layout that alters its size.
  EXPECT_EQ(static_cast<long>(file.tellg()), 33472L);

  // After this wipe a match can come only from the file.
  std::memset(&PSBeam, 0, sizeof PSBeam);
  ASSERT_EQ(LoadStateFile(&PSBeam, sizeof PSBeam, kPSBeamStateName, CheckPSBeamRecord), 0);
  EXPECT_EQ(std::memcmp(&PSBeam, &saved, sizeof saved), 0);

  // A file of another mode's size: a cleared record, on which the launcher sets the defaults.
  std::ofstream(Folder() + "PSBeam.sav", std::ios::binary) << "short";
  ASSERT_EQ(LoadStateFile(&PSBeam, sizeof PSBeam, kPSBeamStateName, CheckPSBeamRecord), 1);
  SetPSBeamDefaults(&PSBeam);
  // The unary plus yields a copy: gtest takes its arguments by reference, which cannot bind to a
  // packed field. The rectangle is what a zero type means, as the defaults do not set it.
  EXPECT_EQ(+PSBeam.section.type, kSectionRect);
  EXPECT_EQ(+PSBeam.section.b, 0.0);
  EXPECT_EQ(+PSBeam.spanLength, 0.0);
  EXPECT_EQ(+PSBeam.supportScheme, kPSBeamFixedFixed);
  EXPECT_EQ(+PSBeam.loads.caseCount, 0);
  EXPECT_EQ(+PSBeam.longSteelClass, 2);
  EXPECT_EQ(+PSBeam.secondSteelClass, 2);
  EXPECT_EQ(+PSBeam.transSteelClass, 2);
  EXPECT_EQ(+PSBeam.stress102, 1.0e8);
  EXPECT_EQ(+PSBeam.stress108, 1.0e8);
  EXPECT_EQ(+PSBeam.stress106, 0.0);
  EXPECT_EQ(+PSBeam.concreteClass, 6);
  EXPECT_EQ(+PSBeam.density, 2200.0);
  EXPECT_EQ(+PSBeam.crackWidth1, 0.4);
  EXPECT_EQ(+PSBeam.crackWidth2, 0.3);
  EXPECT_EQ(+PSBeam.section.a, 1.0);
  EXPECT_EQ(+PSBeam.userValue, 10.0);
}

// What a damaged file may hold that would overrun the slot arrays, the 250 bar points or
// the lists, or reach a calculation as a number that is no number.
TEST(PSBeamRecordCheck, ClampsCountsIndexesAndNumbersOfADamagedFile) {
  static PSBeamState s;
  std::memset(&s, 0, sizeof s);
  const double nan = std::nan("");
  const double inf = std::numeric_limits<double>::infinity();
  s.section.type = 4;  // no ring in this mode
  s.spanLength = nan;
  s.supportScheme = 6;
  s.longSteelFactor = inf;
  s.longSteelClass = 13;
  s.secondSteelClass = -1;
  s.transSteelClass = 9;
  s.stress102 = nan;
  // CheckPSBeamRecord does not clamp this field or the concrete and crack fields below directly;
  // they are mended in the ConcreteAndCracks copy and written back, so 7.0 returning as 2.0 tests
  // that path.
  s.longTermBeta = 7.0;
  s.concreteKind = 5;
  s.concreteClass = 16;
  s.hardeningKind = -3;
  s.airHumidity = 4;
  s.density = nan;
  s.crackWidth1 = nan;
  s.loads.caseCount = 11;
  // Both counts sit one above their limits of 10 and 100, and the bad value sits in the last slot,
  // load 99 of case 9, so a loop that stops early fails.
  s.loads.cases[9].loadCount = 101;
  s.loads.cases[9].load[99].value = nan;
  s.barRows1[7] = {nan, 5, -3.0, 11, nan};
  // Infinity takes the fallback 0.0, but 1e300 is a finite number and is cut to the upper limit,
  // 100.0.
  s.barRows2[0] = {inf, -1, 1e300, -2, -4.0};
  s.transDiameter = nan;
  s.transSpacing = -1.0;
  s.transLegs = 5;
  s.userValue = nan;
  s.checkFactors[3] = nan;
  s.maxFactor = inf;

  EXPECT_EQ(CheckPSBeamRecord(&s), 0);
  EXPECT_EQ(+s.section.type, kSectionI);
  EXPECT_EQ(+s.spanLength, 0.0);
  EXPECT_EQ(+s.supportScheme, 5);
  EXPECT_EQ(+s.longSteelFactor, 1.0);
  EXPECT_EQ(+s.longSteelClass, 12);
  EXPECT_EQ(+s.secondSteelClass, 0);
  EXPECT_EQ(+s.transSteelClass, 8);
  EXPECT_EQ(+s.stress102, 1.0e8);
  EXPECT_EQ(+s.longTermBeta, 2.0);
  EXPECT_EQ(+s.concreteKind, 4);
  EXPECT_EQ(+s.concreteClass, 15);
  EXPECT_EQ(+s.hardeningKind, 0);
  EXPECT_EQ(+s.airHumidity, 3);
  EXPECT_EQ(+s.density, 2200.0);
  EXPECT_EQ(+s.crackWidth1, 0.4);
  EXPECT_EQ(+s.loads.caseCount, 10);
  EXPECT_EQ(+s.loads.cases[9].loadCount, 100);
  EXPECT_EQ(+s.loads.cases[9].load[99].value, 0.0);
  EXPECT_EQ(+s.barRows1[7].secondDiameter, 0.0);
  EXPECT_EQ(+s.barRows1[7].secondCount, 4);
  EXPECT_EQ(+s.barRows1[7].mainDiameter, 0.0);
  EXPECT_EQ(+s.barRows1[7].mainCount, 10);
  EXPECT_EQ(+s.barRows1[7].rowDistance, 0.0);
  EXPECT_EQ(+s.barRows2[0].secondDiameter, 0.0);
  EXPECT_EQ(+s.barRows2[0].secondCount, 0);
  EXPECT_EQ(+s.barRows2[0].mainDiameter, 100.0);
  EXPECT_EQ(+s.barRows2[0].mainCount, 0);
  EXPECT_EQ(+s.barRows2[0].rowDistance, 0.0);
  EXPECT_EQ(+s.transDiameter, 0.0);
  EXPECT_EQ(+s.transSpacing, 0.0);
  EXPECT_EQ(+s.transLegs, 4);
  EXPECT_EQ(+s.userValue, 10.0);
  EXPECT_EQ(+s.checkFactors[3], 0.0);
  EXPECT_TRUE(std::isfinite(s.maxFactor));

  // A sound record passes unchanged.
  static PSBeamState sound, copy;
  // Zeros left by this clear, such as unused bar diameters and counts, must also pass the check
  // unchanged.
  std::memset(&sound, 0, sizeof sound);
  SetPSBeamDefaults(&sound);
  sound.spanLength = 6.0;
  sound.loads.caseCount = 1;
  sound.barRows1[0] = {20.0, 2, 0.0, 0, 30.0};
  copy = sound;
  EXPECT_EQ(CheckPSBeamRecord(&sound), 0);
  EXPECT_EQ(std::memcmp(&copy, &sound, sizeof sound), 0);
}

TEST(PSBeamConcrete, TheSharedPagesFieldsMapBothWays) {
  static PSBeamState s;
  std::memset(&s, 0, sizeof s);
  s.workFactor = 0.9;
  s.rbFactor = 1.1;
  s.longTermBeta = 1.5;
  s.concreteKind = 4;
  s.concreteClass = 7;
  s.densityGrade = 3;
  s.lightweightVariant = 2;
  s.hardeningKind = 1;
  s.density = 1900;
  s.crackCheck = 1;
  s.crackWidthRule = 2;
  s.barSurface = 2;
  s.airHumidity = 3;
  s.crackWidth2 = 0.2;
  ConcreteAndCracks c = PSBeamConcreteOf(s);
  EXPECT_EQ(+c.workFactor, 0.9);
  EXPECT_EQ(+c.rbFactor, 1.1);
  EXPECT_EQ(+c.longTermBeta, 1.5);
  EXPECT_EQ(+c.concreteKind, 4);
  EXPECT_EQ(+c.concreteClass, 7);
  EXPECT_EQ(+c.densityGrade, 3);
  EXPECT_EQ(+c.lightweightVariant, 2);
  EXPECT_EQ(+c.hardeningKind, 1);
  EXPECT_EQ(+c.density, 1900);
  EXPECT_EQ(+c.crackCheck, 1);
  EXPECT_EQ(+c.crackWidthRule, 2);
  EXPECT_EQ(+c.barSurface, 2);
  EXPECT_EQ(+c.airHumidity, 3);
  EXPECT_EQ(+c.crackWidth2, 0.2);
  c.crackWidth1 = 0.15;
  c.barDiameter = 20;  // this record has no such field: nothing else moves
  static PSBeamState before;
  before = s;
  SetPSBeamConcrete(&s, c);
  EXPECT_EQ(+s.crackWidth1, 0.15);
  // Giving the older copy the one expected change lets memcmp show that the round trip altered
  // nothing else.
  before.crackWidth1 = 0.15;
  EXPECT_EQ(std::memcmp(&before, &s, sizeof s), 0);
}

}  // namespace
