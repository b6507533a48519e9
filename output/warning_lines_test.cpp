// The warning lines of a report: the first twenty kept, cut at their size, the rest counted.
#include "output/warning_lines.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

TEST(WarningLines, KeepTheFirstTwentyAndCountTheRest) {
  WarningLines w;
  ClearWarningLines(&w);
  std::string longText(400, 'x');
  for (int i = 0; i < 23; ++i) AddWarningLine(&w, (std::to_string(i) + longText).c_str());
  EXPECT_EQ(w.count, 20);
  EXPECT_EQ(w.dropped, 3);
  EXPECT_EQ(std::strlen(w.lines[19]), 255u);
  EXPECT_EQ(std::string(w.lines[0]).substr(0, 2), "0x");
}

}  // namespace
