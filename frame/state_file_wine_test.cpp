// State files under Windows: the new file takes the old one's place in one step, and when
// that step fails the user is told and neither copy is lost.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "frame/messages.h"
#include "frame/state_file.h"
#include "frame/wine_harness.h"

namespace {

#pragma pack(push, 1)
struct ProbeRecord {
  std::int32_t count;
  double value;
};
#pragma pack(pop)
static_assert(sizeof(ProbeRecord) == 12, "raw record");

std::string FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

std::string Bytes(const ProbeRecord& record) {
  return std::string(reinterpret_cast<const char*>(&record), sizeof record);
}

class StateFileWineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetIniValue("GENERAL", "KeepLast", "1");
    DeleteFileA(main_file.c_str());
    DeleteFileA(new_file.c_str());
    ClearShownBoxes();
  }
  void TearDown() override {
    DeleteFileA(main_file.c_str());
    DeleteFileA(new_file.c_str());
  }
  const std::string main_file = ProgramFolder() + "WineProbe.sav";
  const std::string new_file = main_file + ".new";
};

const ProbeRecord kOld = {1, 1.5};
const ProbeRecord kNew = {2, 2.5};

TEST_F(StateFileWineTest, ASaveReplacesTheOldFile) {
  ASSERT_TRUE(SaveStateFile(&kOld, sizeof kOld, "WineProbe"));
  ASSERT_TRUE(SaveStateFile(&kNew, sizeof kNew, "WineProbe"));
  EXPECT_EQ(FileBytes(main_file), Bytes(kNew));
  EXPECT_EQ(GetFileAttributesA(new_file.c_str()), INVALID_FILE_ATTRIBUTES);
  EXPECT_TRUE(ShownBoxes.empty());
}

// Another program holds the old file open without sharing it: the replace fails.
TEST_F(StateFileWineTest, AReplaceThatFailsKeepsBothCopiesAndSaysSo) {
  ASSERT_TRUE(SaveStateFile(&kOld, sizeof kOld, "WineProbe"));
  HANDLE held = CreateFileA(main_file.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  EXPECT_FALSE(SaveStateFile(&kNew, sizeof kNew, "WineProbe"));
  CloseHandle(held);

  ASSERT_EQ(ShownBoxes.size(), 1u);
  EXPECT_NE(ShownBoxes[0].text.find("WineProbe.sav.new"), std::string::npos)
      << ShownBoxes[0].text;
  EXPECT_EQ(FileBytes(main_file), Bytes(kOld));
  EXPECT_EQ(FileBytes(new_file), Bytes(kNew));
  ProbeRecord back{};
  EXPECT_EQ(LoadStateFile(&back, sizeof back, "WineProbe"), 0);
  EXPECT_EQ(Bytes(back), Bytes(kOld));

  // Once the old file is gone, the new one is read in its place.
  DeleteFileA(main_file.c_str());
  EXPECT_EQ(LoadStateFile(&back, sizeof back, "WineProbe"), 0);
  EXPECT_EQ(Bytes(back), Bytes(kNew));
  EXPECT_EQ(ShownBoxes.size(), 1u);
}

// Another mode's file, or one cut short: refused, and the program's box says why.
TEST_F(StateFileWineTest, AFileOfAnotherSizeIsRefusedWithABox) {
  std::ofstream(main_file, std::ios::binary) << Bytes(kOld) << "x";
  ProbeRecord back = kNew;
  EXPECT_EQ(LoadStateFile(&back, sizeof back, "WineProbe"), 1);
  EXPECT_EQ(Bytes(back), std::string(sizeof back, '\0'));
  ASSERT_EQ(ShownBoxes.size(), 1u);
  EXPECT_EQ(ShownBoxes[0].caption, GetMsg(7015));
  EXPECT_NE(ShownBoxes[0].text.find("WineProbe.sav"), std::string::npos) << ShownBoxes[0].text;
  EXPECT_NE(ShownBoxes[0].text.find(" 13 "), std::string::npos) << ShownBoxes[0].text;
  EXPECT_NE(ShownBoxes[0].text.find(" 12."), std::string::npos) << ShownBoxes[0].text;
  EXPECT_EQ(FileBytes(main_file), Bytes(kOld) + "x");  // left for the user to look at
}

}  // namespace
