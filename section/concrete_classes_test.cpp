#include "section/concrete_classes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/messages.h"
#include "frame/rc_strings.h"
#include "section/material_tables.h"

namespace {

std::vector<int> OfferedClasses(const std::vector<std::string>& messages, int kind, int grade) {
  std::vector<int> offered;
  for (int i = 0; i < static_cast<int>(messages.size()); ++i)
    if (LocalClassOffered(messages[i].c_str(), i, kind, grade)) offered.push_back(i);
  return offered;
}

std::vector<int> Range(int from, int to) {
  std::vector<int> r;
  for (int i = from; i <= to; ++i) r.push_back(i);
  return r;
}

TEST(LocalClassOffered, FollowsTheKindDigitsAndTheDensityMask) {
  std::vector<std::string> everyKind(16, "B|01234");
  EXPECT_EQ(OfferedClasses(everyKind, 4, 0), Range(0, 3));
  EXPECT_EQ(OfferedClasses(everyKind, 4, 12), Range(7, 12));
  EXPECT_EQ(OfferedClasses(everyKind, 0, 12), Range(0, 15));  // the mask is for kind 4 only
  std::vector<std::string> someKinds = {"B1|02", "B2", "B3|4"};
  EXPECT_EQ(OfferedClasses(someKinds, 0, 0), std::vector<int>{0});
  EXPECT_EQ(OfferedClasses(someKinds, 2, 0), std::vector<int>{0});
  EXPECT_TRUE(OfferedClasses(someKinds, 1, 0).empty());
  EXPECT_EQ(OfferedClasses(someKinds, 4, 0), std::vector<int>{2});
  char name[32];
  EXPECT_FALSE(LocalClassName("B2", name, sizeof name));  // never offered, never matched
  ASSERT_TRUE(LocalClassName("B12.5|0124", name, sizeof name));
  EXPECT_STREQ(name, "B12.5");
}

// The class list of the string library offers a class for a kind exactly where the design
// code's tables have a modulus for it.
TEST(LocalClassOffered, TheShippedClassListAgreesWithTheMaterialTables) {
  UseRcStringsAsMessages(PELMO_BINARY_DIR);
  for (int i = 0; i < kLocalClassCount; ++i) {
    std::string message = GetMsg(1300 + i);
    for (int kind = 0; kind <= 3; ++kind) {
      bool defined = GetConcreteEb(kind, i + 3, 0, 0, 0) > 0;
      EXPECT_EQ(LocalClassOffered(message.c_str(), i, kind, 0), defined)
          << message << " kind " << kind;
    }
    bool light = GetConcreteRb(4, i + 3, 0) > 0;
    std::string kinds = message.substr(message.find('|') + 1);
    EXPECT_EQ(kinds.find('4') != std::string::npos, light) << message;
  }
  EXPECT_EQ(MissingMessageCount(), 0);
}

TEST(LocalConcrete, ClampsWhatAStateFileHolds) {
  LocalConcrete c = {99, -3, 13, 4};
  EXPECT_TRUE(ClampLocalConcrete(&c));
  EXPECT_EQ(c.classIndex, 15);
  EXPECT_EQ(c.kind, 0);
  EXPECT_EQ(c.densityGrade, 12);
  EXPECT_EQ(c.hardening, 3);
  EXPECT_FALSE(ClampLocalConcrete(&c));
}

}  // namespace
