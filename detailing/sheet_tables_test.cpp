// The tables of the detailing sheet: the fixed Cyrillic texts, the bar schedule's rows for
// each detailing (and as many as counted), its masses against the steel table, the steel
// table's formats and width, the empty shape table. Worked by hand from the tables' rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "detailing/sheet_tables.h"
#include "detailing/sheet_test_support.h"
#include "detailing/sheet_texts.h"
#include "output/recording_canvas.h"

namespace {

TEST_F(DetailSheetTest, FixedTextsAreTheCyrillicOnes) {
  EXPECT_EQ(Utf8(kColumnMarkFormat), "Км%hd");
  EXPECT_EQ(Utf8(kSheetDesignationFormat), "КЖ %hd");
  EXPECT_EQ(Utf8(kSheetRangeFormat), "КЖ %hd-%hd");
  EXPECT_EQ(Utf8(kConcreteVolumeFormat), "%4.2f м3");
  EXPECT_EQ(Utf8(BarStandard(0)), "ГОСТ 5781-82*");
  EXPECT_EQ(Utf8(BarStandard(6)), "ГОСТ 6727-80*");
  EXPECT_EQ(Utf8(BarStandard(8)), "СТО АСЧМ 7-93");
  EXPECT_EQ(Utf8(SteelClassName(1)), "А-I");
  EXPECT_EQ(Utf8(SteelClassName(7)), "Вр-I");
  EXPECT_EQ(Utf8(SteelClassName(9)), "А500С");
  EXPECT_STREQ(SteelClassName(0), "");
}

TEST_F(DetailSheetTest, RowsCountedAreRowsWritten) {
  for (const DetailingFixture& f : Fixtures()) {
    for (int option : {kDetailWeldedCages, kDetailTiedBars}) {
      ColumnDetailing r = ComputeDetailing(f.column, option);
      ASSERT_EQ(r.detail.valid, 1) << f.name;
      std::vector<ScheduleRow> rows =
          BuildScheduleRows(r.detail, r.materials, option, f.column.Section.type, "X");
      EXPECT_EQ(static_cast<int>(rows.size()),
                CountScheduleRows(r.detail, option, f.column.Section.type))
          << f.name << " option " << option;
    }
  }
  // Tied, additional bars of another diameter, no side bars, closed ties only: 7 rows.
  ColumnState c = DetailingColumn(40, 40, 2, 20);
  SetAddBars(&c, 1, 16);
  EXPECT_EQ(CountScheduleRows(ComputeDetailing(c, kDetailTiedBars).detail, kDetailTiedBars, 0), 7);
}

TEST_F(DetailSheetTest, ScheduleRowsOfEachDetailing) {
  // Welded: column row, two headings, the cages (2), the details' heading, the cross ties,
  // the materials' heading and the concrete.
  DetailingFixture w = WeldedRectangleFixture();
  ColumnDetailing r = ComputeDetailing(w.column, w.option);
  r.materials.sheetCount = 1;
  r.materials.firstSheet = 1;
  std::vector<ScheduleRow> rows = BuildScheduleRows(r.detail, r.materials, w.option, 0, "0123-KJ");
  ASSERT_EQ(rows.size(), 8u);
  EXPECT_EQ(Utf8(rows[0].position), "Км1");
  EXPECT_EQ(Utf8(rows[0].designation), "КЖ 1");
  EXPECT_EQ(Utf8(rows[3].designation), "0123-KJ КП-1");
  EXPECT_EQ(rows[3].quantity, "2");
  EXPECT_EQ(rows[3].mass, "26.31");  // 3 x 8.6315 kg (20 mm, 3.5 m) + 8 x 0.0524 kg (5 mm, 0.34 m)
  EXPECT_EQ(rows[5].kind, ScheduleRow::kBar);
  EXPECT_EQ(Utf8(rows[5].name), "5 А-I ГОСТ 5781-82* L=470");  // 320 + 2 hooks of 75
  EXPECT_EQ(rows[5].quantity, "24");
  EXPECT_EQ(Utf8(rows[7].note), "0.48 м3");

  // Tied, one diameter for all bars: one bar row of 2 (n + na + ns); A4: "КЖ 1-2".
  DetailingFixture t = TiedFourThreeFixture();
  ColumnDetailing q = ComputeDetailing(t.column, t.option);
  q.materials.sheetCount = 2;
  q.materials.firstSheet = 1;
  rows = BuildScheduleRows(q.detail, q.materials, t.option, 0, "");
  EXPECT_EQ(Utf8(rows[0].designation), "КЖ 1-2");
  EXPECT_EQ(rows[2].quantity, "14");  // 2 x (4 + 3)
  EXPECT_EQ(rows.size(), 7u);         // + closed ties and links

  // A round column counts its bars once.
  DetailingFixture c = TiedCircleFixture();
  ColumnDetailing k = ComputeDetailing(c.column, c.option);
  rows = BuildScheduleRows(k.detail, k.materials, c.option, 4, "");
  EXPECT_EQ(rows[2].quantity, "10");
}

// Every row that carries a quantity and a unit mass, the cages included, adds up to the
// steel table's total: what the schedule lists is what the table weighs, nothing twice.
TEST_F(DetailSheetTest, ScheduleMassesAddUpToTheSteelTable) {
  DetailingFixture weldedSides = WeldedRectangleFixture();
  weldedSides.name = "welded_rect_sides";
  SetSideBars(&weldedSides.column, 2, 16);
  DetailingFixture weldedCircle = TiedCircleFixture();  // rings of 10 mm: the welded ring
  weldedCircle.name = "welded_circle_ring";
  weldedCircle.option = kDetailWeldedCages;
  SetTies(&weldedCircle.column, 0, 10, 30);
  DetailingFixture weldedCircleTie = TiedCircleFixture();  // ties under 10 mm: a closed tie
  weldedCircleTie.name = "welded_circle_tie";
  weldedCircleTie.option = kDetailWeldedCages;
  std::vector<DetailingFixture> all = Fixtures();
  for (const DetailingFixture& f : {weldedSides, weldedCircle, weldedCircleTie}) all.push_back(f);
  for (const DetailingFixture& f : all) {
    ColumnDetailing r = ComputeDetailing(f.column, f.option);
    ASSERT_EQ(r.detail.valid, 1) << f.name;
    std::vector<ScheduleRow> rows =
        BuildScheduleRows(r.detail, r.materials, f.option, f.column.Section.type, "");
    double schedule = 0, mainSchedule = 0;
    int pieces = 0;
    for (const ScheduleRow& row : rows) {
      if (row.quantity.empty() || row.mass.empty()) continue;
      const int quantity = std::atoi(row.quantity.c_str());
      const double m = quantity * std::atof(row.mass.c_str());
      schedule += m;
      pieces += quantity;
      if (row.kind == ScheduleRow::kBar &&
          row.name.find("L=" + std::to_string(static_cast<int>(r.detail.barLength))) != std::string::npos)
        mainSchedule += m;
    }
    SteelMassList list = BuildSteelMassList(r.detail, r.materials);
    double table = 0, mainTable = 0;
    for (int i = 0; i < 2 * kSteelGroupLength; ++i) {
      table += list.entries[i].mass;
      if (i >= kSteelGroupLength) mainTable += list.entries[i].mass;  // bars A-III after ties A-I
    }
    // The schedule rounds unit masses to 0.01 kg.
    EXPECT_NEAR(schedule, table, 0.005 * pieces + 1e-3) << f.name;
    if (f.option == kDetailTiedBars) {  // a cage row holds bars and ties in one mass
      EXPECT_NEAR(mainSchedule, mainTable, 0.005 * pieces + 1e-3) << f.name;
    }
  }
}

// A round column in welded cages: one spatial cage, its rings listed in it and nowhere else.
TEST_F(DetailSheetTest, RoundCageIsListedOnce) {
  DetailingFixture f = TiedCircleFixture();
  SetTies(&f.column, 0, 10, 30);
  ColumnDetailing r = ComputeDetailing(f.column, kDetailWeldedCages);
  std::vector<ScheduleRow> rows = BuildScheduleRows(r.detail, r.materials, kDetailWeldedCages, 4, "");
  ASSERT_EQ(rows.size(), 6u);
  EXPECT_EQ(Utf8(rows[3].name), "Каркас КР-1");
  EXPECT_EQ(rows[3].quantity, "1");
  for (const ScheduleRow& row : rows) EXPECT_NE(row.kind, ScheduleRow::kBar) << Utf8(row.name);
  EXPECT_EQ(Utf8(rows[4].name), "Материалы");
}

TEST_F(DetailSheetTest, SteelAndShapeTables) {
  EXPECT_EQ(FormatSteelMass(999.0f), "999.0");
  EXPECT_EQ(FormatSteelMass(999.5f), " 1000");
  EXPECT_EQ(FormatSteelMass(99.9f), "99.9");
  EXPECT_EQ(FormatSteelMass(100.0f), "100.0");

  // One class: 40 + (E + 1) x 12 + 12 mm wide, at the rectangle's right edge.
  ColumnState c = DetailingColumn(40, 40, 3, 20);
  c.Steel.transClass = 2;
  ColumnDetailing r = ComputeDetailing(c, kDetailTiedBars);
  SteelMassList list = BuildSteelMassList(r.detail, r.materials);
  ASSERT_EQ(list.groups, 1);
  SheetPass pass = DevicePass(kSheetPaperA4);
  RecordingCanvas canvas(CanvasKind::kPrinter);
  DrawSteelTable(&canvas, pass, {200, 50, 2050, 2370}, r.materials, r.detail, list);
  // E = 2 (20 and 5 mm): W = 40 + 36 + 12 = 88 mm; top at the middle + 15 mm.
  const int left = 2050 - 880, top = (50 + 2370) / 2 + 150;
  std::string topLine = "line " + std::to_string(left) + " " + std::to_string(top) + " 2050 " +
                        std::to_string(top);
  EXPECT_NE(std::find(canvas.Calls().begin(), canvas.Calls().end(), topLine), canvas.Calls().end());

  // No shapes: no table and no title.
  RecordingCanvas empty(CanvasKind::kPrinter);
  DrawShapeTable(&empty, pass, nullptr, 0);
  EXPECT_TRUE(empty.Calls().empty());
}

}  // namespace
