/*
 * Exercises saving and restoring the column records of both modes, and the check that repairs a
 * damaged record. The file tests work through the global records AColumn and EColumn and the .sav
 * files in one shared folder, so each sets the keep-last setting and prepares its own files and
 * fields before it restores. Renaming a .sav file hands one mode's record to the other. The record
 * check test needs no files: it fills a local record with bad values, runs the check on it in
 * place and compares the fields afterwards.
 */
#include "column/column_state.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "column/column_test_column.h"
#include "frame/test_program_folder.h"
#include "section/section_input.h"

namespace {

// The program folder of this test program.
const std::string& Folder() {
  // Built on the first call; later calls return the same string, so the tests of one run share the
  // folder and whatever files earlier tests left in it.
  static const std::string folder = MakeTestProgramFolder("column_test_app");
  return folder;
}

// With 1 a saved record is read back at the next restore; with 0 a save writes no file and a
// restore ends in the defaults.
void SetKeepLast(int keep) { WriteKeepLastIni(Folder(), keep); }

// A file that cannot be opened gives an empty vector, so a caller has to check the size before it
// reads at an offset.
std::vector<unsigned char> FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), {});
}

// Copies the bytes out instead of casting the pointer, because the record is packed and its
// doubles may lie unaligned, as Height does at offset 12. The offset is not checked against the
// size.
template <typename T>
T ReadAt(const std::vector<unsigned char>& bytes, std::size_t offset) {
  T value;
  std::memcpy(&value, bytes.data() + offset, sizeof value);
  return value;
}

TEST(ColumnStateFile, FirstStartSetsEachModesDefaults) {
  Folder();
  SetKeepLast(1);
  // A file left from an earlier run would be restored in place of the defaults this test is about.
  std::remove((Folder() + "AColumn.sav").c_str());
  std::remove((Folder() + "EColumn.sav").c_str());
  std::memset(&AColumn, 0, sizeof AColumn);
  std::memset(&EColumn, 0, sizeof EColumn);

  RestoreColumnState(kColumnReinforcementMode);
  // SetAColumnDefaults leaves PartCount at 0; the 1 comes from the restore, which turns no parts
  // into one part of the whole height, here 0. The unary plus makes a copy of the value, since the
  // EXPECT macros take references and a packed field cannot be bound to one.
  EXPECT_EQ(+AColumn.PartCount, 1);
  EXPECT_EQ(+AColumn.PartLengths[0], 0.0);
  EXPECT_EQ(+AColumn.Height, 0.0);
  EXPECT_EQ(+AColumn.Planar, 0);
  EXPECT_EQ(+AColumn.ResultSet1, 0);
  EXPECT_EQ(+AColumn.ResultSet2, 1);

  RestoreColumnState(kColumnCheckingMode);
  EXPECT_EQ(+EColumn.Planar, 1);
  EXPECT_EQ(+EColumn.PartCount, 1);
  EXPECT_EQ(+EColumn.ResultSet2, 0);

  // The defaults both launchers share.
  for (const ColumnState* s : {&AColumn, &EColumn}) {
    EXPECT_EQ(+s->StructureFlag, 1);
    EXPECT_EQ(+s->Concrete.workFactor, 1.0);
    EXPECT_EQ(+s->Concrete.rbFactor, 1.0);
    EXPECT_EQ(+s->Concrete.longTermBeta, 1.0);
    EXPECT_EQ(+s->Steel.longFactor, 1.0);
    EXPECT_EQ(+s->Steel.transFactor, 1.0);
    EXPECT_EQ(+s->Steel.longClass, 2);
    EXPECT_EQ(+s->Steel.transClass, 0);
    EXPECT_EQ(+s->Concrete.crackWidth1, 0.4);
    EXPECT_EQ(+s->Concrete.crackWidth2, 0.3);
    EXPECT_EQ(+s->Section.a, 1.0);
    EXPECT_EQ(+s->Section.a2, 1.0);
    EXPECT_EQ(+s->Section.b, 0.0);
    EXPECT_EQ(+s->Concrete.concreteClass, 6);
    EXPECT_EQ(+s->UserValue, 10.0);
    EXPECT_EQ(+s->Concrete.density, 2200.0);
    // The default setters do not write the length factors: the zeros of the cleared record are
    // read as 1.0.
    EXPECT_EQ(+s->LengthFactor1, 1.0);
    EXPECT_EQ(+s->LengthFactor2, 1.0);
  }
}

TEST(ColumnStateFile, RestoresTheRecordByteForByteWithoutDefaultsOnTop) {
  Folder();
  SetKeepLast(1);
  std::memset(&AColumn, 0, sizeof AColumn);
  AColumn.PartCount = 2;
  AColumn.Height = 3.6;
  // In order: type, b, h, the four flange sizes, a, a2. After the 4-byte type come eight doubles,
  // so a2 lies 4 + 7 * 8 = 60 bytes into the section.
  AColumn.Section = {kSectionI, 40.0, 60.0, 30.0, 10.0, 44.0, 12.0, 3.5, 4.0};
  AColumn.LengthFactor1 = 0.0;  // a zero factor reads as 1.0
  AColumn.LengthFactor2 = 0.7;
  AColumn.LoadCount = 10;
  AColumn.Loads[9].LongShare = 0.35;
  AColumn.Concrete.concreteClass = 11;
  // PartCount is 2, yet the fifth part is filled here and below: the arrays are stored whole, not
  // just up to the count.
  AColumn.PartLengths[4] = 1.25;
  AColumn.PartBars[4].legsTrans2 = 4;
  AColumn.ColumnPartFactors.CheckId[4] = 6044;
  // Byte 793 is the last of the 794 in a segment's results, so a result record cut short or
  // shifted would show.
  reinterpret_cast<unsigned char*>(&AColumn.SegmentResults[4])[793] = 0xAB;
  SaveColumnState(kColumnReinforcementMode);

  std::vector<unsigned char> bytes = FileBytes(Folder() + "AColumn.sav");
  // Stops the test on a wrong size, since the reads below index straight into the bytes. The last
  // field, five 4-byte check ids from 8278, ends at 8278 + 20 = 8298.
  ASSERT_EQ(bytes.size(), 8298u);
  EXPECT_EQ(ReadAt<int32_t>(bytes, 8), 2);
  EXPECT_EQ(ReadAt<double>(bytes, 12), 3.6);
  EXPECT_EQ(ReadAt<int32_t>(bytes, 28), kSectionI);
  EXPECT_EQ(ReadAt<double>(bytes, 28 + 60), 4.0);
  // The tenth load: 132 + 9 * 112 = 1140 is its start, and LongShare lies 104 bytes further, at
  // 1244.
  EXPECT_EQ(ReadAt<double>(bytes, 132 + 9 * 112 + 104), 0.35);
  EXPECT_EQ(ReadAt<double>(bytes, 1280 + 4 * 8), 1.25);
  EXPECT_EQ(ReadAt<int32_t>(bytes, 1320 + 4 * 204 + 200), 4);
  EXPECT_EQ(bytes[2468 + 4 * 794 + 793], 0xAB);
  EXPECT_EQ(ReadAt<int32_t>(bytes, 8278 + 16), 6044);

  // The hand-over: the checking mode reads the reinforcement mode's record as it stands.
  std::rename((Folder() + "AColumn.sav").c_str(), (Folder() + "EColumn.sav").c_str());
  // Cleared so that the values found below can only have come from the file.
  std::memset(&EColumn, 0, sizeof EColumn);
  RestoreColumnState(kColumnCheckingMode);
  EXPECT_EQ(+EColumn.LengthFactor1, 1.0);
  EXPECT_EQ(+EColumn.LengthFactor2, 0.7);
  EXPECT_EQ(+EColumn.Concrete.concreteClass, 11);
  EXPECT_EQ(+EColumn.Section.a, 3.5);
  EXPECT_EQ(+EColumn.Section.a2, 4.0);
  EXPECT_EQ(+EColumn.Planar, 0);          // restored, so not the default 1
  // A stored density of 0 stays 0; 2200 is the default of a first start and must not be laid over
  // a restored record.
  EXPECT_EQ(+EColumn.Concrete.density, 0.0);
  EXPECT_EQ(+EColumn.ColumnPartFactors.CheckId[4], 6044);
  ColumnState expected;
  std::memcpy(&expected, &AColumn, sizeof expected);
  expected.LengthFactor1 = 1.0;
  // Compares the whole record, so a default written over any other field would fail here too; the
  // length factor read as 1.0 is the one difference allowed for.
  EXPECT_EQ(std::memcmp(&expected, &EColumn, sizeof expected), 0);

  // A restored record of no parts becomes one part of the whole height, in both modes.
  EColumn.PartCount = 0;
  EColumn.Height = 4.2;
  EColumn.PartLengths[0] = 0.0;
  SaveColumnState(kColumnCheckingMode);
  std::rename((Folder() + "EColumn.sav").c_str(), (Folder() + "AColumn.sav").c_str());
  RestoreColumnState(kColumnReinforcementMode);
  EXPECT_EQ(+AColumn.PartCount, 1);
  EXPECT_EQ(+AColumn.PartLengths[0], 4.2);
  // The first-start default is 1, so the 0 shows that the record came from the file even though
  // its parts were changed.
  EXPECT_EQ(+AColumn.ResultSet2, 0);
  std::rename((Folder() + "AColumn.sav").c_str(), (Folder() + "EColumn.sav").c_str());
  RestoreColumnState(kColumnCheckingMode);
  EXPECT_EQ(+EColumn.PartCount, 1);
  EXPECT_EQ(+EColumn.PartLengths[0], 4.2);
}

TEST(ColumnStateFile, ShortFileOrKeepLastOffClearsTheRecordBeforeTheDefaults) {
  Folder();
  SetKeepLast(1);
  // The temporary stream closes at the end of the statement, so the five bytes are on disk before
  // the restore looks for a full record.
  std::ofstream(Folder() + "EColumn.sav", std::ios::binary) << "short";
  // The defaults do not set Height, so its return to 0 proves the clearing, while concrete class 6
  // below proves that the defaults followed.
  EColumn.Height = 5.0;
  EColumn.Concrete.concreteClass = 12;
  RestoreColumnState(kColumnCheckingMode);
  EXPECT_EQ(+EColumn.Height, 0.0);
  EXPECT_EQ(+EColumn.Concrete.concreteClass, 6);
  EXPECT_EQ(+EColumn.Planar, 1);

  SetKeepLast(0);
  AColumn.Height = 5.0;
  AColumn.PartLengths[0] = 5.0;
  RestoreColumnState(kColumnReinforcementMode);
  EXPECT_EQ(+AColumn.Height, 0.0);
  EXPECT_EQ(+AColumn.PartLengths[0], 0.0);
  EXPECT_EQ(+AColumn.ResultSet2, 1);
  // Removed first, so that a file found afterwards could only come from the save that follows.
  std::remove((Folder() + "AColumn.sav").c_str());
  SaveColumnState(kColumnReinforcementMode);
  EXPECT_FALSE(std::ifstream(Folder() + "AColumn.sav").good());
}

TEST(ColumnStateRecordCheck, MendsCountsIndexesAndNumbersOfADamagedFile) {
  static ColumnState s;
  std::memset(&s, 0, sizeof s);
  const double nan = std::nan("");
  s.PartCount = 9;
  // Infinity is replaced by the fallback 0, unlike the finite 1e300 further down, which is cut to
  // the upper limit of 100.
  s.Height = std::numeric_limits<double>::infinity();
  s.Section.type = 7;
  s.Section.a = nan;
  s.LengthFactor2 = nan;
  s.LoadCount = -3;
  // LoadCount ends up 0, but the seventh load is mended all the same: the check goes through every
  // load and part, whatever the counts say.
  s.Loads[6].Kind = 5;
  s.Loads[6].Mkr = nan;
  s.Loads[6].LongShare = nan;
  s.Steel.longClass = 9;
  s.PartLengths[3] = nan;
  s.PartBars[2].dTop = nan;
  s.Concrete.concreteClass = 16;
  s.Concrete.densityGrade = -1;
  s.Concrete.airHumidity = 4;
  s.Concrete.transDiameterIndex = 23;
  s.Concrete.density = nan;
  s.UserValue = nan;
  s.ColumnPartFactors.Factors[4][44] = nan;
  // Valid ids are 0 for none and 6000 to 6044, one for each of the 45 factors. So 6045 and 5999
  // lie just outside and become 0, while 6000 is kept.
  s.ColumnPartFactors.CheckId[0] = 6045;
  s.ColumnPartFactors.CheckId[1] = 5999;
  s.ColumnPartFactors.CheckId[2] = 6000;
  // The check does not touch the segment results, so this byte has to survive it.
  reinterpret_cast<unsigned char*>(&s.SegmentResults[0])[18] = 0xFF;

  EXPECT_EQ(CheckColumnStateRecord(&s), 0);
  EXPECT_EQ(+s.PartCount, 5);
  EXPECT_EQ(+s.Height, 0.0);
  EXPECT_EQ(+s.Section.type, 4);
  EXPECT_EQ(+s.Section.a, 1.0);
  EXPECT_EQ(+s.LengthFactor2, 1.0);
  EXPECT_EQ(+s.LoadCount, 0);
  EXPECT_EQ(+s.Loads[6].Kind, 4);
  EXPECT_EQ(+s.Loads[6].Mkr, 0.0);
  EXPECT_EQ(+s.Loads[6].LongShare, 1.0);
  EXPECT_EQ(+s.Steel.longClass, 8);
  EXPECT_EQ(+s.PartLengths[3], 0.0);
  EXPECT_EQ(+s.PartBars[2].dTop, 0.0);
  EXPECT_EQ(+s.Concrete.concreteClass, 15);
  EXPECT_EQ(+s.Concrete.densityGrade, 0);
  EXPECT_EQ(+s.Concrete.airHumidity, 3);
  EXPECT_EQ(+s.Concrete.transDiameterIndex, 22);
  EXPECT_EQ(+s.Concrete.density, 2200.0);
  EXPECT_EQ(+s.UserValue, 10.0);
  EXPECT_EQ(+s.ColumnPartFactors.Factors[4][44], 0.0);
  EXPECT_EQ(+s.ColumnPartFactors.CheckId[0], 0);
  EXPECT_EQ(+s.ColumnPartFactors.CheckId[1], 0);
  EXPECT_EQ(+s.ColumnPartFactors.CheckId[2], 6000);
  EXPECT_EQ(reinterpret_cast<unsigned char*>(&s.SegmentResults[0])[18], 0xFF);

  // Loads and sizes beyond the pages' ranges are brought into them.
  std::memset(&s, 0, sizeof s);
  s.Height = 1e300;
  s.PartLengths[0] = -1.0;
  // The tiny height is still positive and so rises to the smallest size; b and the cover a fall to
  // their largest.
  s.Section = {kSectionRing, 1e300, 1e-300, 0, 0, 0, 0, 1e300, 0};
  s.LengthFactor1 = 1e300;
  s.Eccentricity1 = -5.0;
  s.Loads[0].N = 1e308;
  s.Loads[0].qz = -1e308;
  s.Loads[0].My1 = 1e308;
  s.Loads[0].Qy2 = -1e308;
  s.Loads[0].LongShare = 3.0;
  s.Steel.transFactor = 1e300;
  s.Concrete.rbFactor = 1e300;
  s.Concrete.crackWidth2 = -1.0;
  EXPECT_EQ(CheckColumnStateRecord(&s), 0);
  EXPECT_EQ(+s.Height, 100.0);
  EXPECT_EQ(+s.PartLengths[0], 0.0);
  EXPECT_EQ(+s.Section.b, kSectionSizeMaxCm);
  EXPECT_EQ(+s.Section.h, kSectionSizeMinCm);
  EXPECT_EQ(+s.Section.a, kSectionCoverMaxCm);
  EXPECT_EQ(+s.LengthFactor1, 10.0);
  EXPECT_EQ(+s.Eccentricity1, 0.0);
  EXPECT_EQ(+s.Loads[0].N, 1e9);
  EXPECT_EQ(+s.Loads[0].qz, -1e8);
  EXPECT_EQ(+s.Loads[0].My1, 1e9);
  EXPECT_EQ(+s.Loads[0].Qy2, -1e9);
  EXPECT_EQ(+s.Loads[0].LongShare, 1.0);
  EXPECT_EQ(+s.Steel.transFactor, 10.0);
  EXPECT_EQ(+s.Concrete.rbFactor, 10.0);
  EXPECT_EQ(+s.Concrete.crackWidth2, 0.0);

  // Bar diameters, counts, legs, spacings and gaps beyond the parts page's lists and fields:
  // a diameter of 1e300 mm would reach the page's int conversion, a count of 500 its list.
  std::memset(&s, 0, sizeof s);
  BarSet& bars = s.PartBars[1];
  bars.dBottom = 1e300;
  // A positive diameter below the list rises to its smallest, 3 mm, whereas the negative one on
  // the next line becomes 0, no bar.
  bars.dTop = 1.5;
  bars.dSide1 = -20;
  bars.dTrans1 = 90;
  bars.nBottom = 500;
  bars.nSide2 = -1;
  bars.nRow2Top = 41;
  bars.legsTrans1 = 12;
  bars.legsTrans2 = -2;
  bars.sTrans1 = -5;
  bars.sTrans2 = 1e300;
  bars.gapBottom = -1;
  s.PartBars[0] = FourCornerBars(28);
  static ColumnState kept;
  // Taken after the sound bars of part 0 are set and before the check, to show that mending part 1
  // leaves its neighbour alone byte for byte.
  std::memcpy(&kept, &s, sizeof s);
  EXPECT_EQ(CheckColumnStateRecord(&s), 0);
  EXPECT_EQ(+bars.dBottom, 80.0);
  EXPECT_EQ(+bars.dTop, 3.0);
  EXPECT_EQ(+bars.dSide1, 0.0);
  EXPECT_EQ(+bars.dTrans1, 80.0);
  EXPECT_EQ(+bars.nBottom, 40);
  EXPECT_EQ(+bars.nSide2, 0);
  EXPECT_EQ(+bars.nRow2Top, 40);
  EXPECT_EQ(+bars.legsTrans1, 9);
  EXPECT_EQ(+bars.legsTrans2, 0);
  EXPECT_EQ(+bars.sTrans1, 0.0);
  EXPECT_EQ(+bars.sTrans2, 10000.0);
  EXPECT_EQ(+bars.gapBottom, 0.0);
  EXPECT_EQ(std::memcmp(&kept.PartBars[0], &s.PartBars[0], sizeof(BarSet)), 0);

  // A sound record passes unchanged, a record of no parts included.
  static ColumnState sound, copy;
  std::memset(&sound, 0, sizeof sound);
  SetEColumnDefaults(&sound);
  // The plain check must let 0 parts and the zero length factors through; replacing them belongs
  // to the start of a mode.
  sound.PartCount = 0;
  sound.LoadCount = 3;
  sound.Section.type = kSectionRing;
  std::memcpy(&copy, &sound, sizeof sound);
  EXPECT_EQ(CheckColumnStateRecord(&sound), 0);
  EXPECT_EQ(std::memcmp(&copy, &sound, sizeof sound), 0);

  // A T-form with its flange at the bottom is no column section: it becomes the rectangle
  // the pages show, not the T-form the library would compute.
  sound.Section.type = 1;
  CheckColumnStateRecord(&sound);
  EXPECT_EQ(+sound.Section.type, 0);

  // The checking mode's check starts the record as its launcher does: one part of the
  // height, length factors of 0 given as 1.
  sound.PartCount = 0;
  sound.Height = 3.3;
  sound.LengthFactor2 = 0.0;
  // The record is mended before it is started, so the single part takes a height already in range,
  // here 3.3.
  CheckEColumnStateRecord(&sound);
  EXPECT_EQ(+sound.PartCount, 1);
  EXPECT_EQ(+sound.PartLengths[0], 3.3);
  EXPECT_EQ(+sound.LengthFactor2, 1.0);
}

}  // namespace
