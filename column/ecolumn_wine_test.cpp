// The column checking mode from its main-menu command: a planar rectangle and a spatial ring
// of five parts calculated from the parts page, the results page with a row per part and
// the chart of a part, the crack page while planar, the state file of 8298 bytes, the
// detailing button's road to the drawing sheet and the export button on.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <vector>
#include <string>

#include "beam/beam_ids.h"
#include "column/column_arm.h"
#include "column/column_checks_win32.h"
#include "column/column_ids.h"
#include "column/column_test_column.h"
#include "column/column_wine_texts.h"
#include "frame/expert_res_ids.h"
#include "frame/field_range.h"
#include "frame/launchers.h"
#include "frame/messages.h"
#include "frame/sheet_kit.h"
#include "frame/state_file.h"
#include "frame/units.h"
#include "frame/wine_harness.h"
#include "grid/spread.h"
#include "output/report_helpers.h"
#include "output/rich_edit_reader.h"
#include "output/rtf_picture.h"
#include "output/rtf_writer.h"

namespace {

constexpr int kCaption = 17009;

HWND Sheet() { return FindThreadDialog(GetMsg(kCaption)); }
HWND Page() { return Sheet() ? CurrentSheetPage(Sheet()) : nullptr; }
int PageCount() {
  HWND tabs = reinterpret_cast<HWND>(SendMessageA(Sheet(), PSM_GETTABCONTROL, 0, 0));
  return static_cast<int>(SendMessageA(tabs, TCM_GETITEMCOUNT, 0, 0));
}
void ToPage(int index) { SendMessageA(Sheet(), PSM_SETCURSEL, index, 0); }
void Close() { PostMessageA(Sheet(), WM_COMMAND, IDCANCEL, 0); }
HWND ResultsGrid() { return GetDlgItem(Page(), IDC_RESULTS_GRID); }

void RunFromMenu() { FindMode(21116)->launcher(); }

void MakeRing(ColumnState* s) {
  MakeTestColumn(s);
  s->Planar = 0;
  s->Section.type = 4;
  s->Section.b = 60;
  s->Section.h = 0;
  s->Height = 5.0;
  s->PartCount = 5;
  for (int p = 0; p < 5; ++p) {
    s->PartLengths[p] = 1.0;
    BarSet& bars = s->PartBars[p];
    std::memset(&bars, 0, sizeof bars);
    bars.dBottom = 20;
    bars.nBottom = 10 + p;
    bars.useTransverse = 1;
    bars.dTrans1 = 8;
    bars.sTrans1 = 20;
    bars.legsTrans1 = 2;
  }
  s->Loads[0].Mz2 = 40e3;
  s->Loads[0].Mkr = 5e3;
}

int reportsShown = 0;
BOOL CountReport(SHELLEXECUTEINFOA*) {
  ++reportsShown;
  return TRUE;
}

struct Results {
  int pages = 0, activePage = -1, rows = 0;
  std::string part, check, factor;
  bool chart = false;
  double milliseconds = 0;
};

// Calculate on the parts page, then the results page read and a part's chart opened.
std::vector<std::function<bool()>> CalculateAndRead(Results* out, const char* picture) {
  return {[] { return Page() != nullptr; },
          [] {
            ToPage(3);
            return true;
          },
          [out] {
            if (ActivePage != 3) return false;
            LARGE_INTEGER start, end, frequency;
            QueryPerformanceFrequency(&frequency);
            QueryPerformanceCounter(&start);
            SendMessageA(Page(), WM_COMMAND, MAKEWPARAM(CalcButtonId, BN_CLICKED), 0);
            QueryPerformanceCounter(&end);
            out->milliseconds = 1000.0 * (end.QuadPart - start.QuadPart) / frequency.QuadPart;
            return true;
          },
          [out, picture] {
            HWND grid = ResultsGrid();
            if (!grid) return false;
            out->pages = PageCount();
            out->activePage = ActivePage;
            out->rows = SSGetMaxRows(grid);
            out->part = GridCellText(grid, 1, 1);
            out->check = GridCellText(grid, 2, 1);
            out->factor = GridCellText(grid, 3, 1);
            SaveWindowPicture(Sheet(), picture);
            SendMessageA(Page(), WM_COMMAND, MAKEWPARAM(ReportButtonId, BN_CLICKED), 0);
            static SS_CELLCOORD cell = {1, 1};
            PostMessageA(Page(), SSN_CLICK, IDC_RESULTS_GRID, reinterpret_cast<LPARAM>(&cell));
            return true;
          },
          [out] {
            HWND chart = FindThreadDialog(nullptr);
            if (!chart || chart == Sheet()) return false;
            out->chart = true;
            PostMessageA(chart, WM_COMMAND, IDCANCEL, 0);
            return true;
          },
          [] {
            HWND top = FindThreadDialog(nullptr);
            if (top && top != Sheet()) return false;
            Close();
            return true;
          }};
}

class EColumnMode : public ::testing::Test {
 protected:
  void SetUp() override {
    UnitSettings.length.factor = 1.0;
    UnitSettings.force.factor = 1000.0;
    UnitSettings.moment.factor = 1000.0;
    UnitSettings.section.factor = 0.01;
    SetIniValue("GENERAL", "KeepLast", "1");
    ClearShownBoxes();
    reportsShown = 0;
    SetShellExecuteHook(CountReport);
  }
  void TearDown() override { SetShellExecuteHook(nullptr); }
};

TEST_F(EColumnMode, PlanarRectangleIsCheckedFromThePartsPage) {
  MakeTestColumn(&EColumn);
  SaveStateFile(&EColumn, sizeof EColumn, "EColumn");
  Results r;
  RunModalWithSteps(RunFromMenu, CalculateAndRead(&r, "screenshot_ecolumn_results.bmp"));
  EXPECT_EQ(r.pages, 6);       // four input pages, the crack page and the results
  EXPECT_EQ(r.activePage, 5);  // counted from 0
  EXPECT_EQ(r.rows, 2);  // the part and the empty row every results grid keeps below
  EXPECT_EQ(r.part, "1");
  EXPECT_FALSE(r.check.empty());
  // The governing check whole, its clauses after "; ", never the library's raw "!".
  EXPECT_EQ(r.check.find('!'), std::string::npos) << r.check;
  EXPECT_EQ(r.check, ReportCheckName(EColumn.ColumnPartFactors.CheckId[0]));
  EXPECT_FALSE(r.factor.empty());
  EXPECT_TRUE(r.chart);
  EXPECT_GT(EColumn.ColumnPartFactors.Worst[0], 0.0);
  std::printf("planar rectangle: calculation to the results page %.0f ms\n", r.milliseconds);
  EXPECT_EQ(reportsShown, 1);
  for (const char* cls : {"RICHEDIT", "RichEdit20A"}) {
    LoadedReport shown = LoadIntoRichEdit(cls, GetRtfReportPath());
    EXPECT_TRUE(shown.read) << cls;
    EXPECT_NE(shown.text.find(GetMsg(11700)), std::string::npos) << cls;
    EXPECT_NE(shown.text.find(GetMsg(5823)), std::string::npos) << cls;
    EXPECT_GE(shown.objects, 4) << cls;  // the bitmaps, the section, the part's section
  }

  // The state file is the record, byte for byte.
  std::ifstream file(ProgramFolder() + "EColumn.sav", std::ios::binary | std::ios::ate);
  EXPECT_EQ(static_cast<long>(file.tellg()), 8298L);
  static ColumnState saved;
  ASSERT_EQ(LoadStateFile(&saved, sizeof saved, "EColumn", CheckEColumnStateRecord), 0);
  EXPECT_EQ(std::memcmp(&saved, &EColumn, sizeof saved), 0);
}

TEST_F(EColumnMode, SpatialRingOfFivePartsHasNoCrackPage) {
  MakeRing(&EColumn);
  SaveStateFile(&EColumn, sizeof EColumn, "EColumn");
  Results r;
  RunModalWithSteps(RunFromMenu, CalculateAndRead(&r, "screenshot_ecolumn_results_ring.bmp"));
  EXPECT_EQ(r.pages, 5);
  EXPECT_EQ(r.activePage, 4);
  EXPECT_EQ(r.rows, 6);  // five parts and the empty row below
  EXPECT_TRUE(r.chart);
  for (int p = 0; p < 5; ++p) EXPECT_GT(EColumn.ColumnPartFactors.Worst[p], 0.0) << p;
  std::printf("spatial ring of 5 parts: calculation to the results page %.0f ms\n",
              r.milliseconds);
}

// The detailing button: a column whose top bars differ from its bottom bars is refused with
// the rules' message, a good one gets the detailing options; the interchange file is offered.
TEST_F(EColumnMode, DetailingRefusesUnequalFaceBarsAndAsksForAGoodColumn) {
  struct Run {
    bool exportOn = false, shown = false, asked = false;
  };
  auto run = [](int topDiameter, Run* out, const char* picture) {
    MakeTestColumn(&EColumn);
    EColumn.PartBars[0].dTop = topDiameter;
    SaveStateFile(&EColumn, sizeof EColumn, "EColumn");
    RunModalWithSteps(RunFromMenu,
                      {[] { return Page() != nullptr; },
                       [] {
                         ToPage(3);
                         return true;
                       },
                       [out, picture] {
                         if (ActivePage != 3) return false;
                         out->exportOn = IsWindowEnabled(GetDlgItem(Page(), IDC_COLPARTS_EXPORT)) != 0;
                         SaveWindowPicture(Sheet(), picture);
                         PostMessageA(Page(), WM_COMMAND,
                                      MAKEWPARAM(IDC_COLPARTS_DETAILING, BN_CLICKED), 0);
                         return true;
                       },
                       [out] {
                         // The refusal is a rich-text box, the options a dialog of their own.
                         HWND ask = FindThreadDialog(GetMsg(11199));
                         HWND box = FindThreadDialog(nullptr);
                         if (ask) {
                           out->asked = true;
                           PostMessageA(ask, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
                           return true;
                         }
                         if (!box || box == Sheet()) return false;
                         out->shown = true;
                         PostMessageA(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
                         return true;
                       },
                       [] {
                         Close();
                         return true;
                       }});
  };
  Run bad, good;
  run(25, &bad, "screenshot_ecolumn_parts.bmp");
  EXPECT_TRUE(bad.shown);
  EXPECT_FALSE(bad.asked);
  EXPECT_TRUE(bad.exportOn);
  MakeTestColumn(&EColumn);
  run(EColumn.PartBars[0].dBottom, &good, "screenshot_ecolumn_parts_good.bmp");
  EXPECT_TRUE(good.asked);
  EXPECT_FALSE(good.shown);
}

// A value refused by the sheet's Calculate never reaches the state file: a height of 4 m is
// taken by Calculate, 0 typed is refused, the box answered, the sheet closed; the file holds
// 4 m.
TEST_F(EColumnMode, ARefusedHeightIsNotSavedAndTheAcceptedOneStays) {
  MakeTestColumn(&EColumn);
  SaveStateFile(&EColumn, sizeof EColumn, "EColumn");
  int pagesBefore = 0;
  std::string refusal;
  RunModalWithSteps(
      RunFromMenu,
      {[] { return Page() != nullptr; },
       [&] {
         pagesBefore = PageCount();
         TypeInto(Page(), IDC_COLGEN_HEIGHT, "4");
         PostMessageA(GetDlgItem(Sheet(), CalcButtonId), BM_CLICK, 0, 0);
         return true;
       },
       [&] {
         if (PageCount() == pagesBefore) return false;  // the results page is added
         ToPage(0);
         return true;
       },
       [] {
         if (ActivePage != 0) return false;
         TypeInto(Page(), IDC_COLGEN_HEIGHT, "0");
         PostMessageA(GetDlgItem(Sheet(), CalcButtonId), BM_CLICK, 0, 0);
         return true;
       },
       [&] {
         HWND box = FindThreadDialog(GetMsg(151));
         if (!box) return false;
         refusal = WindowText(GetDlgItem(box, 101));
         PostMessageA(box, WM_COMMAND, IDOK, 0);
         return true;
       },
       [] {
         if (FindThreadDialog(GetMsg(151))) return false;
         Close();
         return true;
       }});
  EXPECT_FALSE(refusal.empty());
  static ColumnState saved;
  std::memset(&saved, 0, sizeof saved);
  ASSERT_EQ(LoadStateFile(&saved, sizeof saved, "EColumn", CheckEColumnStateRecord), 0);
  EXPECT_DOUBLE_EQ(+saved.Height, 4.0);
}

// A number the calculation's own rules refuse (a record the pages did not read, such as one
// handed over) is shown as the pages' reading shows it: on its page, naming its field and
// the field's range in the user's units, the field focused.
TEST_F(EColumnMode, ANumberTheCheckRefusesNamesItsFieldAndRange) {
  struct Case {
    int page, field;
    const char* name;  // UTF-8, or null for the message of `nameMessage`
    int nameMessage;
    FieldRange shown;  // in the units the page shows, the unit's name null: the length's
  };
  const Case cases[] = {
      {0, IDC_COLGEN_HEIGHT, "Высота колонны H", 0, {0.01, 100, 1, QuantityLength, nullptr}},
      {0, IDC_COLGEN_LONG_FACTOR, nullptr, 11549, {0.01, 10, 1, QuantityCoefficient, ""}},
      {0, IDC_COLGEN_ECCENTRICITY1, nullptr, 11547, {0, 10000, 1, QuantitySection, "cm"}},
      {2, IDC_BEAMBET_RB_FACTOR, "Дополнительный коэффициент условий работы бетона", 0,
       {0.01, 10, 1, QuantityCoefficient, ""}},
      {2, IDC_BEAMBET_BETA, "Коэффициент бета", 0, {0, 2, 1, QuantityCoefficient, ""}},
      {2, IDC_BEAMBET_WORK_FACTOR, "Коэффициент условий работы бетона", 0,
       {0.01, 10, 1, QuantityCoefficient, ""}},
  };
  std::strcpy(UnitSettings.section.name, "cm");
  for (const Case& c : cases) {
    MakeTestColumn(&EColumn);
    SaveStateFile(&EColumn, sizeof EColumn, "EColumn");
    std::string boxText;
    bool focused = false, open = false, showing = false;
    RunModalWithSteps(
        RunFromMenu,
        {[] { return Page() != nullptr; },
         [&] {
           // The box is modal: this step runs again from its loop, and answers it there.
           if (showing) {
             HWND box = FindThreadDialog(GetMsg(151));
             if (!box || !boxText.empty()) return false;
             if (c.field == IDC_BEAMBET_BETA)
               SaveWindowPicture(box, "screenshot_ecolumn_check_range_box.bmp");
             boxText = WindowText(GetDlgItem(box, 101));
             PostMessageA(box, WM_COMMAND, IDOK, 0);
             return false;
           }
           showing = true;
           const ColumnCheckSink* sink = GetColumnSheetSink();
           sink->problems.report(sink->problems.context,
                                 MakeColumnProblem(c.page, c.field, kMsgInvalidValue));
           showing = false;
           return true;
         },
         [&] {
           HWND field = GetDlgItem(Page(), c.field), focus = GetFocus();
           focused = focus == field || IsChild(field, focus);
           open = ActivePage == c.page;
           Close();
           return true;
         }});
    const std::string name = c.name ? Cp1251(c.name) : std::string(GetMsg(c.nameMessage));
    FieldRange shown = c.shown;
    if (!shown.unit) shown.unit = UnitSettings.length.name;
    EXPECT_EQ(boxText, FieldRangeMessage(name.c_str(), shown)) << c.field;
    EXPECT_TRUE(focused) << c.field;
    EXPECT_TRUE(open) << c.field;
  }
}

}  // namespace
