#include "tables/reference_tables.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "frame/config.h"
#include "frame/rc_strings.h"
#include "frame/test_files.h"

namespace {

// A "Beton" file: 21 fields per line, columns 1 and 2 text, columns 3 .. 21 classes.
std::string BetonLine(const std::string& first, const std::string& second,
                      const std::string& fill, int filled_columns) {
  std::string line = first + ";" + second + ";";
  for (int c = 3; c <= 21; ++c) line += (c - 2 <= filled_columns ? fill : std::string("\x96")) + ";";
  return line + "\n";
}

std::string SmallBetonFile() {
  std::string text = "Resistance;Concrete;";
  for (int c = 3; c <= 21; ++c) text += "B" + std::to_string(c) + ";";
  text += "\n";
  text += BetonLine("Compression", "Heavy", "20", 19);      // row 1: every class a stress
  text += BetonLine("", "Light", "21,5", 10);               // row 2: decimal comma
  text += BetonLine("", "Cellular", "5", 19);               // row 3
  text += BetonLine("Tension", "Heavy", " 1.5", 19);        // row 4: leading blank, text
  text += "short;line;7;\n";                                // row 5: one class only
  return text;
}

TEST(ReadStressTable, ElementsHoldPascalsMinusOneForTextZeroWhereNothingWasRead) {
  for (auto& column : BetonTable)
    for (double& element : column) element = 99.0;
  std::string path = WriteTempTestFile("tables", "beton_small.csv", SmallBetonFile());
  ASSERT_TRUE(ReadStressTable(path.c_str(), kSnip12Format, BetonTable, nullptr, nullptr));

  EXPECT_DOUBLE_EQ(BetonTable[0][0], -1.0);   // text column
  EXPECT_DOUBLE_EQ(BetonTable[2][0], 20e6);
  EXPECT_DOUBLE_EQ(BetonTable[2][1], 21e6);   // "21,5" reads as 21
  EXPECT_DOUBLE_EQ(BetonTable[12][1], -1.0);  // the dash of an empty class
  EXPECT_DOUBLE_EQ(BetonTable[5][3], -1.0);   // " 1.5" is text
  EXPECT_DOUBLE_EQ(BetonTable[2][4], 7e6);
  EXPECT_DOUBLE_EQ(BetonTable[3][4], 0.0);    // beyond the short line
  EXPECT_DOUBLE_EQ(BetonTable[2][9], 0.0);    // rows the file does not have
}

TEST(ReadStressTable, TheSinkSeesNumbersInPascalsAndTooLargeNumbersAsText) {
  struct Seen {
    int numbers = 0, texts = 0;
    double last = 0.0;
  } seen;
  auto sink = [](void* context, const RefField& field) {
    auto* s = static_cast<Seen*>(context);
    if (field.kind == kRefNumber) {
      ++s->numbers;
      s->last = field.value;
    } else if (field.kind == kRefText) {
      ++s->texts;
    }
  };
  std::string path = WriteTempTestFile("tables", "beton_huge.csv", "a;b;c;\nx;2.5;1e305;\n");
  ASSERT_TRUE(ReadStressTable(path.c_str(), kT11Format, OBetonTable, sink, &seen));
  EXPECT_EQ(seen.numbers, 1);
  EXPECT_EQ(seen.texts, 2);
  EXPECT_DOUBLE_EQ(seen.last, 2.5e6);
  EXPECT_DOUBLE_EQ(OBetonTable[2][0], -1.0);
}

TEST(ReadStressTable, AMissingFileLeavesTheTableCleared) {
  BetonTable[6][1] = 5.0;
  EXPECT_FALSE(ReadStressTable(TempTestPath("tables", "no_such_file.csv").c_str(), kSnip13Format, BetonTable, nullptr,
                               nullptr));
  for (auto& column : BetonTable)
    for (double element : column) EXPECT_DOUBLE_EQ(element, 0.0);
}

TEST(StressUnit, UserUnitsDivideByForcePerSectionLengthSquared) {
  // kN and cm: 20 MPa shows as 20e6 / (1000 / 0.01^2) = 2 kN/cm2.
  EXPECT_NEAR(20e6 / StressDisplayDivisor(true, 1000.0, 0.01), 2.0, 1e-12);
  EXPECT_DOUBLE_EQ(StressDisplayDivisor(false, 1000.0, 0.01), 1e6);
  // A broken units file shows MPa rather than dividing by zero.
  struct Case { double force, section; } broken[] = {{1000.0, 0.0}, {0.0, 0.01}, {-1.0, 0.01},
                                                     {1000.0, 1e-200}, {1e308, 1e-160}, {1000.0, 1e300}};
  for (const Case& c : broken)
    EXPECT_DOUBLE_EQ(StressDisplayDivisor(true, c.force, c.section), 1e6) << c.force << " " << c.section;

  char label[64];
  FormatStressUnitLabel(label, sizeof label, false, "kN", "cm");
  EXPECT_STREQ(label, "\xCC\xCF\xE0");
  FormatStressUnitLabel(label, sizeof label, true, "kN", "cm");
  EXPECT_STREQ(label, "kN/cm^2");
  FormatStressUnitLabel(label, 4, true, "kN", "cm");
  EXPECT_STREQ(label, "kN/");
}

TEST(BetonCalcButton, EnabledOnlyOnAStressCellOfTheSelectableRange) {
  std::string path = WriteTempTestFile("tables", "beton_button.csv", SmallBetonFile());
  ASSERT_TRUE(ReadStressTable(path.c_str(), kSnip12Format, BetonTable, nullptr, nullptr));
  struct Case { int column, row; bool enabled; } cases[] = {
      {6, 1, true},   {21, 1, true},  {6, 2, true},   {12, 2, true},
      {1, 1, false},  {5, 1, false},  {3, 2, false},  // columns 1 .. 5
      {13, 2, false},                                 // a dash
      {8, 3, false},                                  // row 3
      {8, 4, false},                                  // a text cell
      {8, 5, true},                                   // not read: 0.0 passes
      {8, 9, false},  {8, 10, false},                 // rows 9 and 10
      {22, 1, false}, {8, 0, false},  {8, -1, false}, {-32767, 1, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(IsBetonCellSelectable(c.column, c.row), c.enabled) << c.column << "," << c.row;

  // With a missing file every cell that passes the column and row tests is selectable.
  ReadStressTable(TempTestPath("tables", "no_such_file.csv").c_str(), kSnip12Format, BetonTable, nullptr, nullptr);
  EXPECT_TRUE(IsBetonCellSelectable(8, 4));
}

TEST(BetonCalcButton, TheChoiceGoesToSectionBeton) {
  std::string ini = WriteTempTestFile("tables", "beton_choice.ini", "[GENERAL]\r\nDebug=0\r\n");
  StoreBetonChoice(6, 1, ini.c_str());
  EXPECT_EQ(ReadIniInt("Beton", "Class", -100, ini.c_str()), 4);
  EXPECT_EQ(ReadIniInt("Beton", "Type", -100, ini.c_str()), 1);
  EXPECT_EQ(ReadIniInt("GENERAL", "Debug", -100, ini.c_str()), 0);
}

TEST(CoefCrossLinks, ColumnThreeOfRowsOneAndElevenOpenTheOtherPages) {
  struct Case { int column, row, page; } cases[] = {
      {3, 1, 1}, {3, 11, 2}, {2, 1, -1}, {3, 2, -1}, {1, 11, -1}, {-1, -1, -1}, {3, -32767, -1}};
  for (const Case& c : cases) EXPECT_EQ(CoefCrossLinkPage(c.column, c.row), c.page);
}

TEST(MissingTableFile, TheTextNamesTheFile) {
  UseRcStringsAsMessages(PELMO_BINARY_DIR);
  char text[256];
  FormatMissingTableFile(text, sizeof text, "snip12.csv");
  EXPECT_NE(std::string(text).find("snip12.csv"), std::string::npos) << text;
  EXPECT_EQ(MissingMessageCount(), 0);
  char small[12];
  FormatMissingTableFile(small, sizeof small, "snip12.csv");
  EXPECT_EQ(std::string(small).size(), sizeof small - 1);
}

TEST(GridShareWidth, TwentiethsTruncatedAndNeverNegative) {
  EXPECT_EQ(GridShareWidth(399, 4), 79);
  EXPECT_EQ(GridShareWidth(400, 5), 100);
  EXPECT_EQ(GridShareWidth(-30, 5), 0);
}

}  // namespace
