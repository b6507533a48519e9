#include "tables/ref_table_csv.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>

#include "frame/test_files.h"

namespace {

struct Cell {
  RefFieldKind kind;
  std::string text;
  double value;
};
using Cells = std::map<std::pair<int, int>, Cell>;  // (column, row)

void Collect(void* context, const RefField& field) {
  (*static_cast<Cells*>(context))[{field.column, field.row}] = {field.kind, field.text,
                                                                field.value};
}

Cells Read(const std::string& bytes, const RefTableFormat& format, bool* opened = nullptr) {
  Cells cells;
  bool ok = ReadRefTableCsv(WriteTempTestFile("tables", format.file_name, bytes).c_str(), format, Collect,
                            &cells);
  if (opened) *opened = ok;
  return cells;
}

TEST(ParseRefNumber, OnlyAFieldStartingWithADigitIsANumber) {
  struct Case {
    const char* text;
    bool number;
    double value;
  } cases[] = {
      {"21,5", true, 21.0},        // the decimal comma stops the number
      {"21.5", true, 21.5},        {"0.071", true, 0.071}, {"5e2", true, 500.0},
      {"7 MPa", true, 7.0},        {" 5", false, 0.0},     {"-5", false, 0.0},
      {"+5", false, 0.0},          {".5", false, 0.0},     {"", false, 0.0},
      {"\xA0" "5", false, 0.0},    // non-breaking space of code page 1251
      {"\xC2\xE5\xF2", false, 0.0},  // Cyrillic letters
      {"\x96", false, 0.0},        // the dash of the tables' empty cells
      {"1e999", false, 0.0},       // too large to hold
  };
  for (const Case& c : cases) {
    double value = -7.0;
    EXPECT_EQ(ParseRefNumber(c.text, &value), c.number) << c.text;
    if (c.number) {
      EXPECT_DOUBLE_EQ(value, c.value) << c.text;
    }
  }
}

TEST(ReadRefTableCsv, HeadingsThenDataByTheFieldRules) {
  const RefTableFormat format = {"rules.csv", 5, 3, 511, 4, true};
  Cells cells = Read(
      "Kind;B15;B20;rest of the heading line\n"
      "Heavy;8.5;11,5;ignored;ignored\n"
      "Light; 7;-2;4;\n"
      "no semicolon at all\n"
      "short;1;\n",
      format);
  // Headings are always text, even when they start with a digit.
  EXPECT_EQ(cells.at({1, 0}).kind, kRefHeading);
  EXPECT_EQ(cells.at({2, 0}).text, "B15");
  EXPECT_EQ(cells.count({4, 0}), 0u);  // the text after the last ";" is no field

  EXPECT_EQ(cells.at({1, 1}).kind, kRefText);
  EXPECT_EQ(cells.at({2, 1}).kind, kRefNumber);
  EXPECT_DOUBLE_EQ(cells.at({2, 1}).value, 8.5);
  EXPECT_DOUBLE_EQ(cells.at({3, 1}).value, 11.0);
  EXPECT_EQ(cells.count({4, 1}), 0u);  // beyond the field count

  EXPECT_EQ(cells.at({2, 2}).kind, kRefText);  // leading blank
  EXPECT_EQ(cells.at({3, 2}).kind, kRefText);  // leading minus
  EXPECT_EQ(cells.at({3, 2}).text, "-2");

  // A line without ";" fills nothing but still counts as row 3.
  for (int column = 1; column <= 3; ++column) EXPECT_EQ(cells.count({column, 3}), 0u);
  EXPECT_EQ(cells.at({1, 4}).text, "short");
  EXPECT_EQ(cells.count({3, 4}), 0u);
}

TEST(ReadRefTableCsv, TextFilesKeepNumbersAsText) {
  Cells cells = Read("a;b;c;\nrow;0,85;1.10;\n", kSnip15Format);
  EXPECT_EQ(cells.at({2, 1}).kind, kRefText);
  EXPECT_EQ(cells.at({2, 1}).text, "0,85");
  EXPECT_EQ(cells.at({3, 1}).kind, kRefText);
}

TEST(ReadRefTableCsv, AnOverLongLineIsReadInPiecesThatCountAsLines) {
  // A 600-character line of a 511-character buffer: its second piece fills the next row and
  // pushes the rest down, so the last line is not read.
  std::string text = "h1;h2;\n";
  std::string long_line = std::string(100, 'x') + ";1;" + std::string(491, 'y') + "2.5;3;";
  ASSERT_EQ(long_line.size(), 600u);
  text += long_line + "\n";
  for (int r = 2; r <= 10; ++r) text += "line" + std::to_string(r) + ";" + std::to_string(r) + ";\n";
  Cells cells = Read(text, kSnip12Format);
  // The first piece (511 characters) ends inside the long text field, which has no ";" there.
  EXPECT_EQ(cells.at({1, 1}).text, std::string(100, 'x'));
  EXPECT_DOUBLE_EQ(cells.at({2, 1}).value, 1.0);
  EXPECT_EQ(cells.count({3, 1}), 0u);
  // The second piece: the rest of that field up to its ";", then the last number.
  EXPECT_EQ(cells.at({1, 2}).text, std::string(83, 'y') + "2.5");
  EXPECT_EQ(cells.at({1, 2}).kind, kRefText);
  EXPECT_DOUBLE_EQ(cells.at({2, 2}).value, 3.0);
  // Lines 2 .. 9 of the file fill rows 3 .. 10; line 10 is never read.
  EXPECT_EQ(cells.at({1, 3}).text, "line2");
  EXPECT_EQ(cells.at({1, 10}).text, "line9");
  EXPECT_EQ(cells.count({1, 11}), 0u);
}

TEST(ReadRefTableCsv, AFieldLongerThanTheLimitIsCutSafely) {
  std::string long_field(900, 'z');
  Cells cells = Read("h;\n" + long_field + ";5;\n", kSnip15Format);
  EXPECT_EQ(cells.at({1, 1}).text, std::string(kRefFieldMax, 'z'));
  EXPECT_EQ(cells.at({2, 1}).text, "5");
}

TEST(ReadRefTableCsv, TheLineCountIsFixedWhateverTheFileHolds) {
  // "snip15.csv" reads 26 lines: 25 data rows reach the reader, the 26th data line never.
  std::string text = "a;b;c;\n";
  for (int r = 1; r <= 26; ++r) text += "r" + std::to_string(r) + ";x;y;\n";
  Cells cells = Read(text, kSnip15Format);
  EXPECT_EQ(cells.at({1, 25}).text, "r25");
  EXPECT_EQ(cells.count({1, 26}), 0u);
}

TEST(ReadRefTableCsv, AMissingOrShortFileGivesWhatItHas) {
  Cells none;
  EXPECT_FALSE(ReadRefTableCsv(TempTestPath("tables", "no_such_file.csv").c_str(), kSnip12Format, Collect, &none));
  EXPECT_TRUE(none.empty());

  bool opened = false;
  Cells cells = Read("only;headings;", kDef19Format, &opened);  // no line end either
  EXPECT_TRUE(opened);
  EXPECT_EQ(cells.size(), 2u);
  Cells empty = Read("", kDef19Format, &opened);
  EXPECT_TRUE(opened);
  EXPECT_TRUE(empty.empty());
}

TEST(ReadRefTableCsv, CarriageReturnsStayOutOfTheFields) {
  Cells cells = Read("a;b;\r\n1.5;x;\r\n", kSnip16Format);
  EXPECT_EQ(cells.at({2, 0}).text, "b");
  EXPECT_EQ(cells.at({1, 1}).text, "1.5");
  EXPECT_EQ(cells.at({2, 1}).text, "x");
}

}  // namespace
