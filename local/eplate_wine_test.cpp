// The plate mode driven through its real sheet from its command in the mode list: the grid
// and the edges, Calculate with the results page, leaving it, the areas, the report and a
// short or hostile state file.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

#include "frame/app.h"
#include "frame/launchers.h"
#include "frame/messages.h"
#include "frame/number_format.h"
#include "frame/sheet_kit.h"
#include "frame/state_file.h"
#include "frame/test_files.h"
#include "frame/units.h"
#include "frame/wine_harness.h"
#include "grid/spread.h"
#include "frame/expert_res_ids.h"
#include "local/eplate_ids.h"
#include "local/eplate_mode.h"
#include "local/local_test_records.h"
#include "output/rich_edit_reader.h"
#include "output/rtf_picture.h"
#include "output/rtf_writer.h"

namespace {

int shell_calls = 0;
BOOL CountShell(SHELLEXECUTEINFOA*) {
  ++shell_calls;
  return TRUE;
}

HWND Sheet() { return FindThreadDialog(GetMsg(14000)); }
HWND Page() { return CurrentSheetPage(Sheet()); }
int Tabs() { return TabCtrl_GetItemCount(PropSheet_GetTabControl(Sheet())); }

BOOL CALLBACK FindGridDialog(HWND window, LPARAM found) {
  HWND grid = GetDlgItem(window, IDC_PLATESQ_GRID);
  char cls[32] = "";
  if (grid) GetClassNameA(grid, cls, sizeof cls);
  if (!IsWindowVisible(window) || window == Sheet() || std::string(cls) != SS_CLASSNAME)
    return TRUE;
  *reinterpret_cast<HWND*>(found) = window;
  return FALSE;
}

// "PlateSq": the thread's dialog with the areas' grid.
HWND FindAreasDialog() {
  HWND dialog = nullptr;
  EnumThreadWindows(GetCurrentThreadId(), FindGridDialog, reinterpret_cast<LPARAM>(&dialog));
  return dialog;
}

// The launcher of 21117 as the main loop finds it.
void RunFromCommand() {
  for (const ModeListEntry& mode : ModeList)
    if (mode.command == 21117 && mode.launcher) mode.launcher();
}

// The strip case as its state file holds it.
void WriteStripFile() {
  EPlateState s = StripCase();
  SaveStateFile(&s, sizeof s, "EPlate");
}

class EPlateMode : public ::testing::Test {
 protected:
  void SetUp() override {
    UnitSettings.length.factor = 1.0;
    UnitSettings.force.factor = 1.0;
    UnitSettings.section.factor = 0.01;
    SetIniValue("GENERAL", "KeepLast", "1");
    std::remove((ProgramFolder() + "EPlate.sav").c_str());
    std::memset(&EPlate, 0, sizeof EPlate);
    ClearShownBoxes();
    SetShellExecuteHook(CountShell);
    shell_calls = 0;
  }
  void TearDown() override { SetShellExecuteHook(nullptr); }
  static bool Close() {
    PostMessageA(Sheet(), WM_COMMAND, IDCANCEL, 0);
    return true;
  }
};

TEST_F(EPlateMode, FreshStartShowsTheStripWithItsSupportBars) {
  int tabs = 0;
  bool rowFa = false, rowFy = true;
  std::string topTip, bottomTip;
  RunModalWithSteps(RunFromCommand, {[] { return Page() != nullptr; },
                                     [&] {
                                       tabs = Tabs();
                                       topTip = SheetTipText(Page(), IDC_PLATE_TOP_COVER);
                                       bottomTip = SheetTipText(Page(), IDC_PLATE_BOTTOM_COVER);
                                       HWND grid = GetDlgItem(Page(), IDC_PLATE_GRID);
                                       rowFa = GridCellText(grid, 1, 4) == "Fa";
                                       double h = 0;
                                       SSGetRowHeight(grid, 3, &h);
                                       rowFy = h > 0;
                                       SaveWindowPicture(Sheet(), "screenshot_plate_gen.bmp");
                                       return Close();
                                     }});
  EXPECT_EQ(tabs, 4);
  EXPECT_TRUE(rowFa);
  // The covers a' and a are taken from the plate's faces to the bars' faces (h0 = t - a - d/2),
  // and their tips say so rather than naming the bars' axis.
  EXPECT_EQ(topTip, GetMsg(14805));
  EXPECT_EQ(bottomTip, GetMsg(14805));
  EXPECT_EQ(EPlate.type, 0);
  for (const PlateEdge& e : EPlate.edges) EXPECT_EQ(e.state, kEdgeFixed);
  EXPECT_EQ(EPlate.classIndex, 6);
}

TEST_F(EPlateMode, CalculateAddsTheResultsPageAndLeavingRemovesIt) {
  WriteStripFile();
  int tabsAfter = 0, tabsLeft = 0, active = -1;
  std::string firstLabel;
  RunModalWithSteps(
      RunFromCommand,
      {[] { return Page() != nullptr; },
       [] {
         ClickButton(Page(), CalcButtonId);
         return true;
       },
       [&] {
         if (Tabs() != 5) return false;
         tabsAfter = Tabs();
         active = ActivePage;
         firstLabel = GridCellText(GetDlgItem(Page(), IDC_RESULTS_GRID), 1, 1);
         SaveWindowPicture(Sheet(), "screenshot_plate_results.bmp");
         ClickButton(Page(), ReportButtonId);
         return true;
       },
       [] { return shell_calls == 1; },
       [&] {
         PropSheet_SetCurSel(Sheet(), nullptr, 1);
         return true;
       },
       [&] {
         tabsLeft = Tabs();
         SaveWindowPicture(Sheet(), "screenshot_plate_load.bmp");
         PropSheet_SetCurSel(Sheet(), nullptr, 2);
         return true;
       },
       [&] {
         SaveWindowPicture(Sheet(), "screenshot_plate_bet.bmp");
         PropSheet_SetCurSel(Sheet(), nullptr, 3);
         return true;
       },
       [&] {
         SaveWindowPicture(Sheet(), "screenshot_plate_tr.bmp");
         return Close();
       }});
  EXPECT_EQ(tabsAfter, 5);
  EXPECT_EQ(active, PLATE_PAGE_RESULTS);
  EXPECT_EQ(firstLabel, GetMsg(14600));
  EXPECT_EQ(tabsLeft, 4);
  EXPECT_GT(EPlate.results[kPlateBending], 0);
  EXPECT_EQ(EPlate.governingId, 14600 + 0) << EPlate.governingId;
  EXPECT_TRUE(ShownBoxes.empty());
  std::string report = ReadWholeFile(GetRtfReportPath());
  EXPECT_NE(report.find("\\pict"), std::string::npos);
  LoadedReport shown = LoadIntoRichEdit("RICHEDIT", GetRtfReportPath());
  EXPECT_TRUE(shown.read);
  EXPECT_NE(shown.text.find(GetMsg(14700)), std::string::npos);
}

TEST_F(EPlateMode, AHingedEdgeGreysItsRowAndTheAreasAreListed) {
  WriteStripFile();
  bool flagEnabled = true, hingedEditable = true, fixedEditable = false;
  std::string areaFx;
  RunModalWithSteps(
      RunFromCommand,
      {[] { return Page() != nullptr; },
       [] {
         ClickButton(Page(), IDC_PLATE_CONTOUR);
         ClickButton(Page(), IDC_PLATE_EDGE_C + 1);  // C hinged
         return true;
       },
       [&] {
         SaveWindowPicture(Sheet(), "screenshot_plate_contour.bmp");
         return true;
       },
       [&] {
         flagEnabled = IsWindowEnabled(GetDlgItem(Page(), IDC_PLATE_FLAG_A + 2));
         // The spacing of C (row 6) takes no input, that of the fixed D (row 7) does.
         HWND grid = GetDlgItem(Page(), IDC_PLATE_GRID);
         SSSetActiveCell(grid, 4, 6);
         hingedEditable = SSSetEditMode(grid, TRUE) != FALSE;
         SSSetEditMode(grid, FALSE);
         SSSetActiveCell(grid, 4, 7);
         fixedEditable = SSSetEditMode(grid, TRUE) != FALSE;
         SSSetEditMode(grid, FALSE);
         PostMessageA(Page(), WM_COMMAND, MAKEWPARAM(IDC_PLATE_AREAS, BN_CLICKED), 0);
         return true;
       },
       [&] {
         HWND areas = FindAreasDialog();
         if (!areas) return false;
         areaFx = GridCellText(GetDlgItem(areas, IDC_PLATESQ_GRID), 2, 5);
         SaveWindowPicture(areas, "screenshot_plate_sq.bmp");
         PostMessageA(areas, WM_COMMAND, IDCANCEL, 0);
         return true;
       },
       [] { return Close(); }});
  EXPECT_EQ(EPlate.type, kPlateContour);
  EXPECT_EQ(EPlate.edges[2].state, kEdgeHinged);
  EXPECT_FALSE(flagEnabled);
  EXPECT_FALSE(hingedEditable);
  EXPECT_TRUE(fixedEditable);
  std::string expected = "5.23";  // 10 pi 100 / 4 / 150 cm2/m
  expected[1] = DecimalSeparator;
  EXPECT_EQ(areaFx.substr(0, 4), expected) << areaFx;
}

TEST_F(EPlateMode, AShortOrHostileStateFileNeitherCrashesNorLosesTheSheet) {
  for (int kind = 0; kind < 2; ++kind) {
    {
      std::ofstream file(ProgramFolder() + "EPlate.sav", std::ios::binary);
      std::string bytes(kind == 0 ? 100 : sizeof(EPlateState), '\xFF');
      file << bytes;
    }
    bool opened = false, refused = false;
    RunModalWithSteps(RunFromCommand,
                      {[] { return Page() != nullptr; },
                       [&] {
                         opened = true;
                         PostMessageA(Page(), WM_COMMAND, MAKEWPARAM(CalcButtonId, BN_CLICKED), 0);
                         return true;
                       },
                       [&] {
                         HWND box = FindThreadDialog(GetMsg(1));
                         if (!box) box = FindThreadDialog(GetMsg(151));
                         if (!box) return false;
                         refused = true;
                         SaveWindowPicture(box, "screenshot_plate_refused.bmp");
                         PostMessageA(box, WM_COMMAND, IDOK, 0);
                         return true;
                       },
                       [] {
                         if (FindThreadDialog(GetMsg(1)) || FindThreadDialog(GetMsg(151)))
                           return false;
                         return Close();
                       }});
    EXPECT_TRUE(refused) << kind;
    EXPECT_TRUE(opened) << kind;
    EXPECT_GE(EPlate.loadCount, 0);
    EXPECT_LE(EPlate.loadCount, 100);
    EXPECT_EQ(EPlate.governingId, 0) << "refused, nothing computed";
    ClearShownBoxes();
  }
}

}  // namespace
