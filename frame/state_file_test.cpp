#include "frame/state_file.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "frame/rc_strings.h"
#include "frame/test_program_folder.h"

namespace {

#pragma pack(push, 1)
// A small mode record: a count of used rows and the index of the shown one.
struct TestRecord {
  std::int32_t rowCount;
  std::int32_t shownRow;
  double rows[4];
};
#pragma pack(pop)
static_assert(sizeof(TestRecord) == 40, "raw record");

int CheckTestRecord(void* data) {
  TestRecord* r = static_cast<TestRecord*>(data);
  if (r->rowCount < 0) return 1;  // nothing sensible to make of it
  ClampStateInt(&r->rowCount, 0, 4);
  ClampStateInt(&r->shownRow, 0, r->rowCount > 0 ? r->rowCount - 1 : 0);
  for (double& v : r->rows) ClampStateDouble(&v, -1e6, 1e6, 0.0);
  return 0;
}

std::string Bytes(const TestRecord& r) {
  return std::string(reinterpret_cast<const char*>(&r), sizeof r);
}

const TestRecord kSample = {3, 1, {1.5, -2.0, 3.25, 0}};

std::vector<int> reported;  // message numbers of the reports, in order
std::string last_report;    // the text of the last one

void RecordReport(int messageId, const char* text) {
  reported.push_back(messageId);
  last_report = text;
}

class StateFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    KitTestFolder();
    UseRcStringsAsMessages(PELMO_BINARY_DIR);
    SetKeepLast(1);
    std::remove((KitTestFolder() + "Probe.sav").c_str());
    std::remove((KitTestFolder() + "Probe.sav.new").c_str());
    reported.clear();
    SetStateFileReport(RecordReport);
  }
  void TearDown() override { SetStateFileReport(nullptr); }
  void SetKeepLast(int keep) {
    WriteKitFile("PELMO.INI", "[GENERAL]\r\nKeepLast=" + std::to_string(keep) + "\r\n");
  }
};

bool IsZero(const TestRecord& r) {
  TestRecord zero{};
  return std::memcmp(&r, &zero, sizeof r) == 0;
}

TEST_F(StateFileTest, SavedRecordLoadsBackByteForByte) {
  EXPECT_TRUE(SaveStateFile(&kSample, sizeof kSample, "Probe"));
  EXPECT_EQ(ReadKitFile("Probe.sav"), Bytes(kSample));
  EXPECT_FALSE(KitFileExists("Probe.sav.new"));
  TestRecord back{};
  EXPECT_EQ(LoadStateFile(&back, sizeof back, "Probe"), 0);
  EXPECT_EQ(Bytes(back), Bytes(kSample));
  EXPECT_TRUE(reported.empty());
}

TEST_F(StateFileTest, KeepLastZeroWritesNothingAndLoadsZeros) {
  WriteKitFile("Probe.sav", Bytes(kSample));
  SetKeepLast(0);
  TestRecord other = kSample;
  other.rowCount = 2;
  SaveStateFile(&other, sizeof other, "Probe");
  EXPECT_EQ(ReadKitFile("Probe.sav"), Bytes(kSample));  // left in place
  TestRecord back = kSample;
  EXPECT_EQ(LoadStateFile(&back, sizeof back, "Probe"), 1);
  EXPECT_TRUE(IsZero(back));
}

// A handed record reaches the target's next load once, with KeepLast 0 as with 1 (the file
// is written only with 1); the check still mends it, and one of another size is refused.
TEST_F(StateFileTest, AHandedRecordIsTakenOnceWhateverKeepLastSays) {
  for (int keep : {0, 1}) {
    SetKeepLast(keep);
    std::remove((KitTestFolder() + "Probe.sav").c_str());
    TestRecord handed = kSample;
    handed.shownRow = 7;  // the check clamps it to the last row
    HandStateOver("Probe", &handed, sizeof handed);
    EXPECT_TRUE(IsStateHandedOver("Probe"));
    EXPECT_EQ(KitFileExists("Probe.sav"), keep == 1) << keep;
    TestRecord back{};
    EXPECT_EQ(LoadStateFile(&back, sizeof back, "Probe", CheckTestRecord), 0) << keep;
    EXPECT_EQ(back.rowCount, 3);
    EXPECT_EQ(back.shownRow, 2);
    EXPECT_FALSE(IsStateHandedOver("Probe"));
    TestRecord again = kSample;
    LoadStateFile(&again, sizeof again, "Probe", CheckTestRecord);
    if (keep == 0) {
      EXPECT_TRUE(IsZero(again));  // taken once: the next start is the file's
    }
  }
  SetKeepLast(0);
  HandStateOver("Probe", &kSample, sizeof kSample - 8);
  TestRecord back = kSample;
  EXPECT_EQ(LoadStateFile(&back, sizeof back, "Probe"), 1);
  EXPECT_TRUE(IsZero(back));
}

// Only a file of exactly the record's size is the record: a shorter one is cut off, a
// longer one is another mode's (whose first bytes would pass as this mode's record).
TEST_F(StateFileTest, OnlyAFileOfTheRecordsSizeLoads) {
  struct Case { int extra; int result; } cases[] = {
      {-1, 1}, {0, 0}, {1, 1}, {-40, 1}, {4000, 1}, {100000, 1}};
  for (const Case& c : cases) {
    std::string bytes = Bytes(kSample);
    if (c.extra < 0) bytes.resize(bytes.size() + c.extra);
    else bytes += std::string(c.extra, 'x');
    WriteKitFile("Probe.sav", bytes);
    reported.clear();
    TestRecord back = {9, 9, {9, 9, 9, 9}};
    EXPECT_EQ(LoadStateFile(&back, sizeof back, "Probe"), c.result) << c.extra;
    if (c.result) {
      EXPECT_TRUE(IsZero(back)) << c.extra;
      EXPECT_EQ(reported, std::vector<int>{7010}) << c.extra;
    } else {
      EXPECT_EQ(Bytes(back), Bytes(kSample));
      EXPECT_TRUE(reported.empty());
    }
  }
}

TEST_F(StateFileTest, TheReportNamesTheFileAndBothLengths) {
  WriteKitFile("Probe.sav", Bytes(kSample) + "abc");
  TestRecord back{};
  EXPECT_EQ(LoadStateFile(&back, sizeof back, "Probe"), 1);
  EXPECT_NE(last_report.find("Probe.sav"), std::string::npos) << last_report;
  EXPECT_NE(last_report.find(" 43 "), std::string::npos) << last_report;
  EXPECT_NE(last_report.find(" 40."), std::string::npos) << last_report;
}

TEST(StateBytes, SizeAndCheckDecide) {
  TestRecord record = kSample;
  const std::string good = Bytes(kSample);
  const auto* bytes = reinterpret_cast<const unsigned char*>(good.data());
  EXPECT_EQ(CheckStateBytes(&record, sizeof record, bytes, good.size(), nullptr),
            StateBytesLoaded);
  EXPECT_EQ(Bytes(record), good);
  EXPECT_EQ(CheckStateBytes(&record, sizeof record, bytes, good.size() - 1, nullptr),
            StateBytesWrongSize);
  EXPECT_TRUE(IsZero(record));
  EXPECT_EQ(CheckStateBytes(&record, sizeof record, nullptr, 0, CheckTestRecord),
            StateBytesWrongSize);
  TestRecord negative = {-1, 0, {0, 0, 0, 0}};
  EXPECT_EQ(CheckStateBytes(&record, sizeof record,
                            reinterpret_cast<const unsigned char*>(&negative), sizeof negative,
                            CheckTestRecord),
            StateBytesRefused);
  EXPECT_TRUE(IsZero(record));
}

// A save interrupted after its new file was written leaves only "<name>.sav.new".
TEST_F(StateFileTest, TheNewFileOfAnInterruptedSaveIsReadInstead) {
  WriteKitFile("Probe.sav.new", Bytes(kSample));
  TestRecord back{};
  EXPECT_EQ(LoadStateFile(&back, sizeof back, "Probe", CheckTestRecord), 0);
  EXPECT_EQ(Bytes(back), Bytes(kSample));
  EXPECT_TRUE(reported.empty());

  // The main file, when there is one, comes first.
  TestRecord older = kSample;
  older.rowCount = 2;
  WriteKitFile("Probe.sav", Bytes(older));
  EXPECT_EQ(LoadStateFile(&back, sizeof back, "Probe", CheckTestRecord), 0);
  EXPECT_EQ(back.rowCount, 2);
  std::remove((KitTestFolder() + "Probe.sav").c_str());

  // The new file is checked as the main one would be.
  struct Case { std::string bytes; int report; } cases[] = {
      {Bytes(kSample).substr(0, 30), 7010},  // cut short by the crash
      {Bytes({-1, 0, {0, 0, 0, 0}}), 7011},  // refused by the mode's check
  };
  for (const Case& c : cases) {
    WriteKitFile("Probe.sav.new", c.bytes);
    reported.clear();
    back = kSample;
    EXPECT_EQ(LoadStateFile(&back, sizeof back, "Probe", CheckTestRecord), 1);
    EXPECT_TRUE(IsZero(back));
    EXPECT_EQ(reported, std::vector<int>{c.report});
  }
}

TEST_F(StateFileTest, NoNameOrNoFileLeavesTheRecord) {
  TestRecord back = kSample;
  EXPECT_EQ(LoadStateFile(&back, sizeof back, nullptr), 1);
  EXPECT_EQ(Bytes(back), Bytes(kSample));
  EXPECT_EQ(LoadStateFile(&back, sizeof back, "Probe"), 1);  // no file
  EXPECT_EQ(Bytes(back), Bytes(kSample));
  SaveStateFile(&kSample, sizeof kSample, nullptr);
  EXPECT_FALSE(KitFileExists(".sav"));
}

TEST_F(StateFileTest, NameWithAFolderWritesInTheProgramFolder) {
  std::string elsewhere = std::string(PELMO_BINARY_DIR) + "/sheetkit_elsewhere";
  ASSERT_EQ(std::system(("mkdir -p '" + elsewhere + "'").c_str()), 0);
  std::string name = elsewhere + "/Probe";
  SaveStateFile(&kSample, sizeof kSample, name.c_str());
  EXPECT_EQ(ReadKitFile("Probe.sav"), Bytes(kSample));
  EXPECT_FALSE(std::ifstream(elsewhere + "/Probe.sav").good());
  TestRecord back{};
  EXPECT_EQ(LoadStateFile(&back, sizeof back, "C:\\work\\Probe"), 0);
  EXPECT_EQ(Bytes(back), Bytes(kSample));
}

// Save As and Open in debug mode: the file goes where the user chose, with KeepLast 0 too,
// and what cannot be done is said, never taken for done.
TEST_F(StateFileTest, AChosenFileIsWrittenAndReadInItsOwnFolder) {
  std::string elsewhere = std::string(PELMO_BINARY_DIR) + "/sheetkit_chosen";
  ASSERT_EQ(std::system(("mkdir -p '" + elsewhere + "'").c_str()), 0);
  std::remove((elsewhere + "/Mine.sav").c_str());
  SetKeepLast(0);
  const std::string chosen = elsewhere + "/Mine";
  EXPECT_TRUE(SaveChosenStateFile(&kSample, sizeof kSample, chosen.c_str()));
  EXPECT_FALSE(KitFileExists("Mine.sav"));
  TestRecord back{};
  EXPECT_EQ(LoadChosenStateFile(&back, sizeof back, chosen.c_str(), CheckTestRecord), 0);
  EXPECT_EQ(Bytes(back), Bytes(kSample));
  EXPECT_TRUE(reported.empty());

  // A missing file and a folder that does not exist are reported, the record left alone.
  back = kSample;
  EXPECT_EQ(LoadChosenStateFile(&back, sizeof back, (elsewhere + "/None").c_str()), 1);
  EXPECT_EQ(Bytes(back), Bytes(kSample));
  EXPECT_FALSE(SaveChosenStateFile(&kSample, sizeof kSample, (elsewhere + "/no/such").c_str()));
  EXPECT_EQ(reported, (std::vector<int>{7012, 7013}));
  EXPECT_NE(last_report.find("sheetkit_chosen/no/such.sav"), std::string::npos) << last_report;
  std::remove((elsewhere + "/Mine.sav").c_str());
}

TEST_F(StateFileTest, FailedWriteKeepsTheOldFile) {
  SaveStateFile(&kSample, sizeof kSample, "Probe");
  // The new file cannot be made: a folder stands where it would go.
  std::string blocker = KitTestFolder() + "Probe.sav.new";
  ASSERT_EQ(mkdir(blocker.c_str(), 0755), 0);
  TestRecord other = kSample;
  other.rowCount = 1;
  EXPECT_FALSE(SaveStateFile(&other, sizeof other, "Probe"));
  rmdir(blocker.c_str());
  EXPECT_EQ(ReadKitFile("Probe.sav"), Bytes(kSample));
  EXPECT_EQ(reported, std::vector<int>{7013});
}

// The final step fails: a non-empty folder stands in the file's place (a read-only folder
// would not stop a test run as root). Neither copy is removed, the failure is reported and
// the new record is read back from the file beside.
TEST_F(StateFileTest, AFailedReplaceKeepsTheNewFileAndReportsIt) {
  std::string blocker = KitTestFolder() + "Probe.sav";
  ASSERT_EQ(mkdir(blocker.c_str(), 0755), 0);
  WriteKitFile("Probe.sav/inside", "x");
  EXPECT_FALSE(SaveStateFile(&kSample, sizeof kSample, "Probe"));
  EXPECT_EQ(reported, std::vector<int>{7014});
  EXPECT_EQ(ReadKitFile("Probe.sav/inside"), "x");
  EXPECT_EQ(ReadKitFile("Probe.sav.new"), Bytes(kSample));
  reported.clear();
  TestRecord back{};
  EXPECT_EQ(LoadStateFile(&back, sizeof back, "Probe", CheckTestRecord), 0);
  EXPECT_EQ(Bytes(back), Bytes(kSample));
  EXPECT_TRUE(reported.empty());
  std::remove((blocker + "/inside").c_str());
  rmdir(blocker.c_str());
}

TEST_F(StateFileTest, ANameTooLongForAPathWritesNothing) {
  std::string name(300, 'n');
  SaveStateFile(&kSample, sizeof kSample, name.c_str());
  std::string cut(255, 'n');
  EXPECT_FALSE(KitFileExists(cut.substr(0, 200)));
  TestRecord back = kSample;
  EXPECT_EQ(LoadStateFile(&back, sizeof back, name.c_str()), 1);
}

TEST_F(StateFileTest, CheckClampsCountsAndIndexesOfAFullLengthFile) {
  struct Case { TestRecord stored; int result; std::int32_t rowCount, shownRow; } cases[] = {
      {{3, 1, {1, 2, 3, 0}}, 0, 3, 1},
      {{1000000, 7, {1, 2, 3, 4}}, 0, 4, 3},
      {{2, -5, {1, 2, 0, 0}}, 0, 2, 0},
      {{0, 3, {0, 0, 0, 0}}, 0, 0, 0},
      {{-1, 0, {0, 0, 0, 0}}, 1, 0, 0},  // refused: defaults
  };
  for (const Case& c : cases) {
    WriteKitFile("Probe.sav", Bytes(c.stored));
    TestRecord back{};
    EXPECT_EQ(LoadStateFile(&back, sizeof back, "Probe", CheckTestRecord), c.result)
        << c.stored.rowCount;
    EXPECT_EQ(back.rowCount, c.rowCount);
    EXPECT_EQ(back.shownRow, c.shownRow);
  }
  TestRecord odd = {2, 0, {std::nan(""), 1e300, -1e300, 5}};
  WriteKitFile("Probe.sav", Bytes(odd));
  TestRecord back{};
  EXPECT_EQ(LoadStateFile(&back, sizeof back, "Probe", CheckTestRecord), 0);
  EXPECT_EQ(back.rows[0], 0.0);
  EXPECT_EQ(back.rows[1], 1e6);
  EXPECT_EQ(back.rows[2], -1e6);
  EXPECT_EQ(back.rows[3], 5.0);
}

TEST(StateFileName, ExtensionIsCutFromTheFileNameOnly) {
  struct Case { const char* path; const char* cut; } cases[] = {
      {"C:\\data\\EShort.sav", "C:\\data\\EShort"},
      {"C:\\data.v2\\EShort", "C:\\data.v2\\EShort"},
      {"C:\\data\\a.b.SAV", "C:\\data\\a.b"},
      {".sav", ".sav"},  // the first character is never cut
      {"x.", "x"},
  };
  for (const Case& c : cases) {
    char path[260];
    std::snprintf(path, sizeof path, "%s", c.path);
    CutStateFileExtension(path);
    EXPECT_STREQ(path, c.cut) << c.path;
  }
}

}  // namespace
