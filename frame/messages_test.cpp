#include "frame/messages.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "frame/rc_strings.h"

namespace {

const char* long_text = nullptr;
std::string last_failure;

bool LookupTest(int id, char* buffer, std::size_t size) {
  if (id == 1) {
    std::snprintf(buffer, size, "%s", long_text);
    return true;
  }
  if (id == 2) {
    std::snprintf(buffer, size, "%s", "Пролёт %d: %s");
    return true;
  }
  return false;
}

void RecordFailure(const char* text) { last_failure = text; }

TEST(GetMsg, MissingMessageGivesFailureTextAfterReport) {
  SetMessageLookup(LookupTest, RecordFailure);
  EXPECT_STREQ(GetMsg(4711), "GetMsg(4711) Failed");
  EXPECT_EQ(last_failure, "GetMsg(4711) Failed");
}

TEST(GetMsg, OverlongMessageIsCutAtTheBuffer) {
  std::string huge(5000, 'x');
  long_text = huge.c_str();
  SetMessageLookup(LookupTest, RecordFailure);
  EXPECT_EQ(std::strlen(GetMsg(1)), 2047u);
}

TEST(FormatMsg, IsBoundedByTheCallersBuffer) {
  SetMessageLookup(LookupTest, RecordFailure);
  char small[8];
  int n = FormatMsg(small, sizeof small, 2, 3, "очень длинный текст");
  EXPECT_EQ(n, 7);
  EXPECT_EQ(std::strlen(small), 7u);
}

TEST(RcStrings, EveryFrameMessageOfTheLibraryIsThere) {
  UseRcStringsAsMessages(PELMO_BINARY_DIR);
  for (int id : {0, 3, 34, 163, 164, 186}) EXPECT_STRNE(GetMsg(id), "") << id;
  EXPECT_EQ(MissingMessageCount(), 0);
  EXPECT_STREQ(GetMsg(163), "23");
}

}  // namespace
