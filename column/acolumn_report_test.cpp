// The column reinforcement report: well-formed tables, the results table as wide as its
// header in every row with the columns the result sets, the plane and the ring leave, the
// pictures and bitmaps of each layout, a diagram per quantity that is not 0 everywhere.
#include "column/acolumn_report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "armdll/arm_materials.h"
#include "column/acolumn_calc.h"
#include "column/column_load_rules.h"
#include "column/column_test_column.h"
#include "frame/config.h"
#include "frame/messages.h"
#include "frame/number_format.h"
#include "frame/profile_native.h"
#include "frame/rc_strings.h"
#include "frame/test_files.h"
#include "frame/test_program_folder.h"
#include "frame/units.h"
#include "output/recording_canvas.h"
#include "output/report_context.h"
#include "output/rtf_writer.h"
#include "output/rtf_test_text.h"

namespace {

// The picture font of the reports' context, as the recording canvas names it.
const char* const kReportFontCall = "font -20 700 0 Report Face";

struct Drawn {
  std::vector<int> bitmaps;
  std::vector<int> sizes;  // width, height, goal width, goal height of each picture
  bool diagramsInReportFont = true;
};

void Bitmap(void* context, int id) { static_cast<Drawn*>(context)->bitmaps.push_back(id); }
void Picture(void* context, const ABeamReportPicture& p) {
  Drawn* drawn = static_cast<Drawn*>(context);
  for (int v : {p.width, p.height, p.goalWidth, p.goalHeight}) drawn->sizes.push_back(v);
  RecordingCanvas canvas;
  p.draw(&canvas, CanvasRect{0, 0, p.width, p.height}, p.data);
  const std::vector<std::string> calls = canvas.Take();
  if (p.width == 900)  // a quantity's diagram
    drawn->diagramsInReportFont &=
        std::find(calls.begin(), calls.end(), kReportFontCall) != calls.end();
}


std::vector<std::string> Rows(const std::string& rtf) {
  std::vector<std::string> rows;
  std::size_t at = 0;
  while ((at = rtf.find("\\trowd", at)) != std::string::npos) {
    const std::size_t end = rtf.find("\\row ", at);
    rows.push_back(rtf.substr(at, end - at));
    at = end;
  }
  return rows;
}

int Words(const std::string& text, const std::string& word) {
  int count = 0;
  for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
    const std::size_t next = at + word.size();
    count += next >= text.size() || !std::isalpha(static_cast<unsigned char>(text[next]));
  }
  return count;
}

class AColumnReportTest : public testing::Test {
 protected:
  void SetUp() override {
    dir_ = MakeEmptyTestFolder("acolumn_report_test");
    std::ofstream(dir_ + "PELMO.INI", std::ios::binary)
        << "[GENERAL]\r\nRTFReport=" << dir_ << "report\r\nRTFHeader=" << dir_ << "none.rtf\r\n";
    SetProgramFileName((dir_ + "pelmo.exe").c_str());
    UseRcStringsAsMessages(PELMO_BINARY_DIR);
    context_ = CurrentReportContext(true);
    context_.units.length = {"\xEC", 1.0, 3, 0};
    context_.units.force = {"\xEA\xCD", 1000.0, 3, 0};
    context_.units.moment = {"\xEA\xCD\xB7\xEC", 1000.0, 3, 0};
    context_.units.section = {"{cm}", 0.01, 1, 0};
    context_.font = FontSpec{};
    context_.font.height = -20;
    context_.font.weight = 700;
    std::strcpy(context_.font.face_name, "Report Face");
    // The section, material and crack blocks of the beam reports read the settings.
    saved_ = UnitSettings;
    UnitSettings = context_.units;
    MakeTestColumn(&s);
    s.PartCount = 2;
    s.PartLengths[0] = 1.0;
    s.PartLengths[1] = 2.0;
    for (int i = 0; i < 2; ++i) {
      ArmPar& arm = s.SegmentResults[i];
      std::memset(&arm, 0, sizeof arm);
      for (int k = 0; k < 8; ++k) arm.row1[k] = 1.0f + k;  // quantities 10, 11 stay 0
      arm.swArea1 = 0.5f;
      arm.swSpacing1 = 20;
      arm.swArea2 = 0.25f;
      arm.swSpacing2 = 30;
    }
  }

  void TearDown() override { UnitSettings = saved_; }

  std::string Report(Drawn* drawn) {
    const int missing = MissingMessageCount();
    EXPECT_EQ(WriteAColumnReport(context_, s, ABeamReportPictures{drawn, Bitmap, Picture}), 1);
    EXPECT_EQ(MissingMessageCount(), missing);
    return ReadWholeFile(GetRtfReportPath());
  }

  // The rows of the results table: from its heading row (message 1702) on.
  std::vector<std::string> ResultRows(const std::string& rtf) {
    const std::vector<std::string> rows = Rows(rtf);
    const std::string heading = RtfOf(GetMsg(1702));
    std::vector<std::string> out;
    bool in = false;
    for (const std::string& row : rows) {
      in |= row.find(heading) != std::string::npos;
      if (in) out.push_back(row);
    }
    return out;
  }

  std::string dir_;
  ReportContext context_;
  UnitSettingsRecord saved_;
  ColumnState s;
};

// The general page's check box "statically indeterminate" sets the flag; the report says
// what the box said.
TEST_F(AColumnReportTest, TheStructureLineSaysWhatTheCheckBoxSaid) {
  Drawn drawn;
  for (int flag : {1, 0}) {
    s.StructureFlag = flag;
    const std::string rtf = Report(&drawn);
    EXPECT_NE(rtf.find(RtfOf(GetMsg(flag == 1 ? 11701 : 11702))), std::string::npos) << flag;
    EXPECT_EQ(rtf.find(RtfOf(GetMsg(flag == 1 ? 11702 : 11701))), std::string::npos) << flag;
  }
}

// The report writes the column reports' load tables: N as the loads page shows it, a typed
// +1700 kN (compression) printed 1700, with the sign's note; and it says the covers are
// distances to the bars' centroids.
TEST_F(AColumnReportTest, LoadsKeepThePagesSignAndCoversTheirMeaning) {
  Drawn drawn;
  ColumnLoadFields typed = {};
  typed.N = 1700;
  StoreColumnLoadFields(typed, GetColumnLoadUnits(context_.units), false, &s.Loads[0]);
  const std::string rtf = Report(&drawn);
  std::string permanent;
  for (const std::string& r : Rows(rtf))
    if (r.find(RtfOf(GetMsg(120))) != std::string::npos) permanent = r;
  EXPECT_NE(permanent.find("\\f2 1700"), std::string::npos) << permanent;
  EXPECT_EQ(permanent.find("-1700"), std::string::npos) << permanent;
  EXPECT_NE(rtf.find(RtfOf(GetMsg(11710))), std::string::npos);
  EXPECT_NE(rtf.find(RtfOf(GetMsg(11708))), std::string::npos);
}

TEST_F(AColumnReportTest, ResultsTableColumnsOfEachLayout) {
  struct Row {
    const char* name;
    int planar, type, set1, set2;
    int cells;
    int segmentsBitmap;
  };
  const Row rows[] = {
      {"planar with both sets", 1, kSectionRect, 1, 1, 14, 25003},
      {"spatial with set 2 clear", 0, kSectionRect, 1, 0, 11, 25007},
      {"spatial with both sets", 0, kSectionRect, 1, 1, 16, 25007},
      {"ring with set 1", 1, kSectionRing, 1, 0, 9, 25007},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    s.Planar = r.planar;
    s.Section.type = r.type;
    s.ResultSet1 = r.set1;
    s.ResultSet2 = r.set2;
    s.SegmentResults[0].hasRow2 = 1;
    s.SegmentResults[0].row2[0] = 7.5f;
    s.SegmentResults[0].swArea2Row2 = 0.35f;
    Drawn drawn;
    const std::string rtf = Report(&drawn);
    for (const std::string& row : Rows(rtf)) EXPECT_EQ(Words(row, "\\cellx"), Words(row, "\\cell"));
    const std::vector<std::string> results = ResultRows(rtf);
    ASSERT_EQ(results.size(), 5u);  // two header rows, segment 1 with its second row, segment 2
    for (const std::string& row : results) EXPECT_EQ(Words(row, "\\cell"), r.cells) << row;
    EXPECT_NE(std::find(drawn.bitmaps.begin(), drawn.bitmaps.end(), r.segmentsBitmap),
              drawn.bitmaps.end());
    EXPECT_NE(std::find(drawn.bitmaps.begin(), drawn.bitmaps.end(), 11041), drawn.bitmaps.end());
    const bool note = rtf.find(RtfOf(GetMsg(51))) != std::string::npos;
    EXPECT_EQ(note, r.planar == 1 && r.type != kSectionRing);
    // The second set's transverse area of direction 2 only where that column is shown.
    EXPECT_EQ(results[3].find(Shown(context_, 0.35, QuantityOther)) != std::string::npos,
              r.planar == 0);
    EXPECT_TRUE(drawn.diagramsInReportFont);
  }
}

TEST_F(AColumnReportTest, RingShowsDiametersAndOneCover) {
  s.Section.type = kSectionRing;
  s.Section.b = 50;
  s.Section.h = 20;
  Drawn drawn;
  const std::string rtf = Report(&drawn);
  char line[256];
  FormatMsg(line, sizeof line, 5553, Shown(context_, 50, QuantitySection).c_str(), "\\{cm\\}");
  EXPECT_NE(rtf.find(RtfOf(line)), std::string::npos) << line;
  EXPECT_EQ(rtf.find(RtfOf(GetMsg(5510)).substr(0, 6)), std::string::npos);
  EXPECT_EQ(drawn.bitmaps.front(), 23006);
}

// A diagram per quantity that is not 0 in every segment, 900 x 450 shown at 9000 x 3750
// twips; a segment without result counts as a value.
TEST_F(AColumnReportTest, DiagramsOfTheQuantitiesThatAreNotZero) {
  s.ResultSet1 = s.ResultSet2 = 1;
  Drawn drawn;
  std::string rtf = Report(&drawn);
  const int pictures = static_cast<int>(drawn.sizes.size()) / 4;
  EXPECT_EQ(pictures, 1 + 10);  // the section and quantities 0 to 9
  EXPECT_EQ(std::vector<int>(drawn.sizes.end() - 4, drawn.sizes.end()),
            (std::vector<int>{900, 450, 9000, 3750}));
  EXPECT_EQ(rtf.find(RtfOf(GetMsg(2450))), std::string::npos);
  EXPECT_NE(rtf.find(RtfOf(GetMsg(2449))), std::string::npos);
  s.SegmentResults[0].status = -1;
  s.SegmentResults[1].status = 2;
  Drawn failed;
  rtf = Report(&failed);
  EXPECT_EQ(static_cast<int>(failed.sizes.size()) / 4, 1 + 12);
  EXPECT_NE(rtf.find(RtfOf(GetMsg(9000))), std::string::npos);
}

TEST_F(AColumnReportTest, FootnoteOfAnAreaNotDetermined) {
  s.SegmentResults[1].row1[5] = 1000000.0f;
  Drawn drawn;
  const std::string rtf = Report(&drawn);
  EXPECT_NE(rtf.find("2 ##"), std::string::npos);
  EXPECT_NE(rtf.find(RtfOf(GetMsg(5545))), std::string::npos);
}


// The strengths line of the column selection is the library's: a planar column sends the
// crack page's diameter (A-III of 6 mm: 355 MPa by SNiP table 22), a spatial one none
// (bars of 10 to 40 mm: 365 MPa); heavy B25 gives Rb = 14.5 MPa.
TEST_F(AColumnReportTest, TheStrengthsLineGivesWhatTheLibraryTakes) {
  struct Case {
    int planar;
    double Rs;
  } cases[] = {{1, 355}, {0, 365}};
  for (const Case& c : cases) {
    s.Planar = c.planar;
    s.Steel.longClass = 2;
    s.Steel.longFactor = 1;
    s.Concrete.concreteKind = 0;
    s.Concrete.concreteClass = 8;
    s.Concrete.workFactor = 1;
    s.Concrete.rbFactor = 1;
    s.Concrete.barDiameter = 6;
    Drawn drawn;
    const std::string rtf = Report(&drawn);
    ArmPar arm;
    std::memset(&arm, 0, sizeof arm);
    arm.codeFlag = static_cast<int16_t>(GetCodeFlag());
    d9Char chars;
    d10Tr cracks;
    FillAColumnChars(s, &chars);
    FillAColumnCracks(s, &cracks);
    ArmMaterials m;
    ASSERT_TRUE(ResolveArmMaterials(arm, chars, cracks, &m));
    EXPECT_EQ(m.Rs, c.Rs);
    EXPECT_NEAR(m.Rb, 14.5, 1e-6);
    char rb[32], line[512];
    std::snprintf(rb, sizeof rb, "14%c5", DecimalSeparator);
    const std::string rs = std::to_string(static_cast<int>(c.Rs));
    FormatMsg(line, sizeof line, 5616, rs.c_str(), rs.c_str(), rb);
    EXPECT_NE(rtf.find(RtfOf(line)), std::string::npos) << c.planar << ": " << line;
  }
}

}  // namespace
