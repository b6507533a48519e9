// The column checking report as its content: the section picture by type, the crack block
// of a planar column (a planar ring too), 9 or 15 load columns, the parts table, the factor
// rows at both message levels, bold only above 1.0, a part without a governing check.
#include <gtest/gtest.h>

#include <algorithm>

#include <cctype>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "beam/beam_report_test_support.h"
#include "column/column_load_rules.h"
#include "column/column_messages.h"
#include "column/column_test_column.h"
#include "column/ecolumn_messages.h"
#include "column/ecolumn_report.h"
#include "frame/messages.h"
#include "frame/profile_native.h"
#include "frame/rc_strings.h"
#include "frame/test_files.h"
#include "frame/test_program_folder.h"
#include "frame/units.h"
#include "output/recording_canvas.h"
#include "output/report_context.h"
#include "output/rtf_writer.h"

namespace {

int Cells(const std::string& row) {
  int count = 0;
  for (std::size_t at = row.find("\\cell "); at != std::string::npos; at = row.find("\\cell ", at + 1))
    ++count;
  return count;
}
// A message as the report writes it: a check's reference after "; " instead of "!".
std::string Written(int message) {
  std::string text = GetMsg(message);
  const std::size_t mark = text.find('!');
  if (mark != std::string::npos) text.replace(mark, 1, "; ");
  return RtfOf(text);
}
bool Has(const std::string& rtf, int message) {
  return rtf.find(Written(message)) != std::string::npos;
}
// The table row that holds `text`.
std::string RowWith(const std::string& rtf, const std::string& text) {
  for (const std::string& row : Rows(rtf))
    if (row.find(text) != std::string::npos) return row;
  return "";
}

class EColumnReport : public ::testing::Test {
 protected:
  void Start(int messageLevel) {
    dir_ = MakeEmptyTestFolder("ecolumn_report_test");
    std::ofstream(dir_ + "PELMO.INI", std::ios::binary)
        << "[GENERAL]\r\nRTFReport=" << dir_ << "report\r\nRTFHeader=" << dir_
        << "none.rtf\r\nMessageLevel=" << messageLevel << "\r\n";
    SetProgramFileName((dir_ + "pelmo.exe").c_str());
    UseRcStringsAsMessages(PELMO_BINARY_DIR);
    context_ = CurrentReportContext(true);
    context_.units.length = {"\xEC", 1.0, 3, 0};
    context_.units.force = {"\xEA\xCD", 1000.0, 3, 0};
    context_.units.moment = {"\xEA\xCD\xB7\xEC", 1000.0, 3, 0};
    context_.units.section = {"{cm}", 0.01, 1, 0};  // braces to escape
    // The section, material and crack blocks of the beam reports read the settings.
    UnitSettings = context_.units;
    MakeTestColumn(&record_);
    record_.Concrete.crackCheck = 1;
    record_.PartCount = 2;
    record_.PartLengths[0] = record_.PartLengths[1] = 1.5;
    ColumnFactorResults& f = record_.ColumnPartFactors;
    f.Factors[0][3] = 0.4;
    f.Factors[0][7] = 1.0;
    f.Worst[0] = 1.0;
    f.CheckId[0] = 6007;
    f.Factors[1][12] = 1.0001;
    f.Worst[1] = 1.0001;
    f.CheckId[1] = 6012;
  }
  void SetUp() override { saved_ = UnitSettings; }
  void TearDown() override { UnitSettings = saved_; }

  std::string Report(Drawn* drawn, int messageLevel, int rebarSwitch = 0) {
    const int missing = MissingMessageCount();
    EXPECT_EQ(WriteEColumnReport(context_, record_, ABeamReportPictures{drawn, Bitmap, Picture},
                                 messageLevel, rebarSwitch),
              1);
    EXPECT_EQ(MissingMessageCount(), missing);
    return ReadWholeFile(dir_ + "report.rtf");
  }
  std::string dir_;
  ReportContext context_;
  UnitSettingsRecord saved_;
  ColumnState record_;
};

// The section's picture: the dimensioned section in a frame closed on all four sides of its
// 200 x 200 box, with the bars of a column of one part (four corner bars: four dots); a
// column of several parts shows the section alone, its parts' pictures following.
TEST_F(EColumnReport, TheSectionPictureIsFramedAndShowsTheOnePartsBars) {
  for (int parts : {1, 2}) {
    Start(0);
    record_.PartCount = parts;
    record_.PartLengths[0] = parts == 1 ? 3.0 : 1.5;
    Drawn drawn;
    Report(&drawn, 0);
    ASSERT_FALSE(drawn.calls.empty());
    const std::vector<std::string>& section = drawn.calls[0];
    const auto count = [&](const std::string& start) {
      int n = 0;
      for (const std::string& c : section) n += c.compare(0, start.size(), start) == 0;
      return n;
    };
    EXPECT_EQ(count("ellipse "), parts == 1 ? 4 : 0) << parts;
    const auto frame = std::find(section.begin(), section.end(), "rect 0 0 199 199");
    ASSERT_NE(frame, section.end()) << parts;
    EXPECT_EQ(*(frame - 1), "brush hollow 0,0,0") << parts;
  }
}

// No heading or line runs into the first cell of the table after it (a reader that takes
// the open paragraph into the row, as LibreOffice does, would show «Нагрузки и усилия»
// inside the cell «Загружение»): every row starts after a closed paragraph or row.
TEST_F(EColumnReport, EveryTableStartsAfterAClosedParagraph) {
  for (int planar : {1, 0}) {
    Start(0);
    record_.Planar = planar;
    Drawn drawn;
    const std::string rtf = Report(&drawn, 0);
    int rows = 0;
    for (std::size_t at = rtf.find("\\pard\\fs20\\trowd"); at != std::string::npos;
         at = rtf.find("\\pard\\fs20\\trowd", at + 1), ++rows) {
      const std::size_t end = rtf.find_last_not_of(" \r\n", at - 1);
      const std::string before = rtf.substr(end - 4, 5);
      EXPECT_TRUE(before == "\\pard" || before.substr(1) == "\\par")
          << planar << ": " << rtf.substr(end > 60 ? end - 60 : 0, 61);
    }
    EXPECT_GT(rows, 3) << planar;
  }
}

TEST_F(EColumnReport, PlanarRectangleWithCracksNineLoadColumnsAndGoverningChecks) {
  Start(0);
  Drawn drawn;
  const std::string rtf = Report(&drawn, 0);
  EXPECT_TRUE(Has(rtf, 11700));
  EXPECT_TRUE(Has(rtf, 9560));  // planar
  EXPECT_TRUE(Has(rtf, 51));
  EXPECT_EQ(drawn.bitmaps, (std::vector<int>{23001, 25003, 2460}));
  // the section, the elevation of the two parts, a section per part
  EXPECT_EQ(drawn.pictures, 1 + 1 + 2);
  EXPECT_TRUE(Has(rtf, 11631));
  // The crack requirement in the crack page's own words, not a category number.
  char cracks[256];
  const std::string choice = GetMsg(record_.Concrete.crackCheck == 1 ? 1321 : 1320);
  FormatMsg(cracks, sizeof cracks, 5505, choice.c_str());
  EXPECT_NE(rtf.find(RtfOf(cracks)), std::string::npos);
  EXPECT_FALSE(Has(rtf, 5536));  // no bar diameters in the checking mode
  EXPECT_NE(rtf.find("\\{cm\\}"), std::string::npos);
  const std::string loads = RowWith(rtf, RtfOf(GetMsg(5561)));
  EXPECT_EQ(Cells(loads), 9);
  const std::string permanent = RowWith(rtf, RtfOf(GetMsg(120)));
  EXPECT_EQ(Cells(permanent), 9);
  EXPECT_NE(permanent.find("\\f2 500"), std::string::npos);  // N in kN as the page shows it
  // one row per part: 1.0 plain, 1.0001 bold
  const std::string first = RowWith(rtf, Written(6007));
  const std::string second = RowWith(rtf, Written(6012));
  ASSERT_FALSE(first.empty());
  ASSERT_FALSE(second.empty());
  EXPECT_EQ(first.find("\\b "), std::string::npos);
  EXPECT_NE(second.find("\\b "), std::string::npos);
  EXPECT_FALSE(Has(rtf, 6003));  // not governing
  EXPECT_TRUE(Has(rtf, 5826));
  EXPECT_EQ(rtf.substr(rtf.size() - 1), "}");
  ExpectWellFormedRows(rtf);
}

TEST_F(EColumnReport, DetailedLevelListsEveryCheckAboveZeroAndNothingForAPartWithout) {
  Start(1);
  record_.PartCount = 3;
  record_.PartLengths[0] = record_.PartLengths[1] = record_.PartLengths[2] = 1.0;
  Drawn drawn;
  const std::string rtf = Report(&drawn, 1);
  EXPECT_TRUE(Has(rtf, 11601));
  EXPECT_TRUE(Has(rtf, 6003));
  EXPECT_TRUE(Has(rtf, 6007));
  EXPECT_TRUE(Has(rtf, 6012));
  // part 1 numbered in its first row only; part 3 has no factor and no row
  const std::string check3 = RowWith(rtf, Written(6003));
  const std::string check7 = RowWith(rtf, Written(6007));
  EXPECT_NE(check3.find("\\fs20 1\\cell"), std::string::npos);
  EXPECT_EQ(check7.find("\\fs20 1\\cell"), std::string::npos);
  EXPECT_EQ(rtf.find("\\fs20 3\\cell", rtf.find(RtfOf(GetMsg(5823)))), std::string::npos);
}

TEST_F(EColumnReport, APartThatNoCheckGovernsNamesNone) {
  Start(0);
  record_.PartCount = 1;
  record_.ColumnPartFactors = {};
  Drawn drawn;
  const std::string rtf = Report(&drawn, 0);
  EXPECT_FALSE(Has(rtf, 0));
  EXPECT_EQ(drawn.pictures, 1 + 1);  // no elevation for one part
}

TEST_F(EColumnReport, SpatialRingHasBothPlanesLoadTablesAndAPlanarRingItsCrackBlock) {
  Start(0);
  record_.Section.type = 4;
  record_.Section.b = 60;
  record_.Section.h = 0;
  Drawn drawn;
  std::string rtf = Report(&drawn, 0);
  // Plane zx with the self weight, then the torsion and plane yx, each under its name.
  std::vector<int> headingCells;
  for (const std::string& row : Rows(rtf))
    if (row.find(RtfOf(GetMsg(5561))) != std::string::npos) headingCells.push_back(Cells(row));
  EXPECT_EQ(headingCells, (std::vector<int>{9, 8}));
  EXPECT_NE(RowWith(rtf, "M\\sub kr").find("Q\\sub y1"), std::string::npos);
  EXPECT_TRUE(Has(rtf, 11711));
  EXPECT_TRUE(Has(rtf, 11712));
  EXPECT_FALSE(Has(rtf, 9560));
  EXPECT_TRUE(Has(rtf, 11631));  // planar: the crack data go to the library, so to the report
  EXPECT_EQ(drawn.bitmaps.front(), 23006);
  EXPECT_EQ(drawn.bitmaps[1], 25007);
  record_.Planar = 0;
  rtf = Report(&drawn, 0);
  EXPECT_FALSE(Has(rtf, 11631));
}

// The axial force as the loads page shows and takes it, N > 0 compression, and the report
// says so: a typed +1700 kN (compression) is printed 1700, a typed -1500 kN (tension) -1500.
TEST_F(EColumnReport, AxialForceKeepsThePagesSignAndTheReportNamesIt) {
  Start(0);
  struct Row {
    double typed;  // kN as typed on the loads page
    const char* printed;
    const char* notPrinted;
  };
  for (const Row& row : {Row{1700, "\\f2 1700", "-1700"}, Row{-1500, "\\f2 -1500", "\\f2 1500"}}) {
    SCOPED_TRACE(row.typed);
    ColumnLoadFields typed = {};
    typed.N = row.typed;
    StoreColumnLoadFields(typed, GetColumnLoadUnits(context_.units), false, &record_.Loads[0]);
    Drawn drawn;
    const std::string rtf = Report(&drawn, 0);
    const std::string permanent = RowWith(rtf, RtfOf(GetMsg(120)));
    EXPECT_NE(permanent.find(row.printed), std::string::npos) << permanent;
    EXPECT_EQ(permanent.find(row.notPrinted), std::string::npos) << permanent;
    EXPECT_TRUE(Has(rtf, 11710));
  }
}

// The report states what the covers are: clear covers to the bars' faces (one of a ring).
TEST_F(EColumnReport, SectionBlockSaysTheCoversAreToTheBarsFaces) {
  Start(0);
  Drawn drawn;
  std::string rtf = Report(&drawn, 0);
  EXPECT_TRUE(Has(rtf, 11706));
  record_.Section.type = kSectionRing;
  record_.Section.b = 60;
  record_.Section.h = 0;
  rtf = Report(&drawn, 0);
  EXPECT_TRUE(Has(rtf, 11707));
  EXPECT_FALSE(Has(rtf, 11706));
}

// The column's own lines take the units and separator of the report's context, not the
// settings: under millimetres and a decimal comma the 3 m column of two parts of 1.5 m and
// a length factor 0.7 reads 3000 mm, parts of 1500 mm and 0,7.
TEST_F(EColumnReport, TheColumnsLinesAreInTheContextsUnits) {
  Start(0);
  record_.LengthFactor1 = 0.7;
  context_.units.length = {"mm", 0.001, 0, 0};
  context_.units.coefPrecision = 2;
  context_.decimalSeparator = ',';
  UnitSettings.length = {"m", 1.0, 3, 0};
  Drawn drawn;
  const std::string rtf = Report(&drawn, 0);
  char height[256], factor[256], lengths[256];
  FormatMsg(height, sizeof height, kMsgColumnHeight, "3000", "mm");
  FormatMsg(factor, sizeof factor, kMsgColumnLengthFactorZx, "0,7");
  FormatMsg(lengths, sizeof lengths, kMsgEColumnLengthHeading, "mm");
  EXPECT_NE(rtf.find(RtfOf(height)), std::string::npos) << height;
  EXPECT_NE(rtf.find(RtfOf(factor)), std::string::npos) << factor;
  const std::string partsHeading = RowWith(rtf, RtfOf(lengths));
  EXPECT_FALSE(partsHeading.empty()) << lengths;
  int partRows = 0;
  for (const std::string& row : Rows(rtf))
    partRows += row.find("\\qc \\fs20 1500\\cell") != std::string::npos;
  EXPECT_EQ(partRows, 2);
}

TEST(EColumnReportBitmaps, BySectionTypeAndBarInput) {
  const int sections[] = {23001, 23002, 23003, 23005, 23006};
  const int withBars[] = {23311, 23311, 23303, 23315, 23316};
  for (int type = 0; type <= 4; ++type) {
    EXPECT_EQ(EColumnReportSectionBitmap(type, 0), sections[type]);
    EXPECT_EQ(EColumnReportSectionBitmap(type, 1), withBars[type]);
  }
  EXPECT_EQ(EColumnReportSectionBitmap(9, 0), 23001);
}

}  // namespace
