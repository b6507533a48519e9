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

// A message box takes its text and its caption from two lookups in one call: both must
// still hold their own text when the box reads them, and so must a missing message's
// failure text next to a found one.
TEST(GetMsg, TwoResultsInOneCallKeepTheirOwnTexts) {
  UseRcStringsAsMessages(PELMO_BINARY_DIR);
  const std::string text_alone = GetMsg(164), caption_alone = GetMsg(2);
  ASSERT_NE(text_alone, caption_alone);
  const char* first = GetMsg(164);
  const char* second = GetMsg(2);
  const char* third = GetMsg(4711999);
  EXPECT_EQ(first, text_alone);
  EXPECT_EQ(second, caption_alone);
  EXPECT_STREQ(third, "GetMsg(4711999) Failed");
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

namespace {

TEST(FormatHasConversions, AcceptsOnlyTheNamedConversionsInOrder) {
  struct Case { const char* format; const char* kinds; bool ok; } cases[] = {
      {"Ошибка (%s) в %s(%g; %g)", "ssff", true},
      {"100%% готово", "", true},
      {"%5.2lf м", "f", true},
      {"%d из %d", "dd", true},
      {"%s", "f", false},
      {"%s %s", "s", false},
      {"%g", "fs", false},
      {"%n", "d", false},
      {"%*d", "d", false},
      {"хвост %", "", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FormatHasConversions(c.format, c.kinds), c.ok) << c.format;
}

TEST(RcStrings, TheMathErrorFormatTakesTwoTextsAndTwoNumbers) {
  UseRcStringsAsMessages(PELMO_BINARY_DIR);
  EXPECT_TRUE(FormatHasConversions(GetMsg(164), "ssff")) << GetMsg(164);
  for (int id = 165; id <= 186; ++id) EXPECT_TRUE(FormatHasConversions(GetMsg(id), "")) << id;
  // The table of fatal texts keeps 79 characters of each.
  for (int id = 164; id <= 186; ++id) EXPECT_LE(std::strlen(GetMsg(id)), 79u) << id;
}

}  // namespace
