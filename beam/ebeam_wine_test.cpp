// The beam checking mode driven through its real sheet from its command in the mode list:
// Calculate with the results page and its grid of zones, the chart of a zone on a
// double-click, the report read by the rich-edit control, the limit-moment dialog, the
// hand-over to the deflection mode and a refused field.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "beam/beam_input_ids.h"
#include "beam/beam_limit_moments.h"
#include "beam/beam_state.h"
#include "beam/ebeam_test_beam.h"
#include "frame/app.h"
#include "frame/expert_res_ids.h"
#include "frame/launchers.h"
#include "frame/messages.h"
#include "frame/sheet_kit.h"
#include "frame/state_file.h"
#include "frame/test_files.h"
#include "frame/units.h"
#include "frame/wine_harness.h"
#include "grid/spread.h"
#include "output/rich_edit_reader.h"
#include "output/rtf_picture.h"
#include "output/rtf_writer.h"

namespace {

constexpr int kCaption = 17012;

int shell_calls = 0;
BOOL CountShell(SHELLEXECUTEINFOA*) {
  ++shell_calls;
  return TRUE;
}

HWND Sheet() { return FindThreadDialog(GetMsg(kCaption)); }
HWND Page() { return Sheet() ? CurrentSheetPage(Sheet()) : nullptr; }
int Tabs() { return TabCtrl_GetItemCount(PropSheet_GetTabControl(Sheet())); }

void RunFromCommand() {
  for (const ModeListEntry& mode : ModeList)
    if (mode.command == 21119 && mode.launcher) mode.launcher();
}

// Two spans of 6 and 4.5 m, the first with three zones, under a permanent and a temporary
// case, saved as the mode's state file.
void WriteBeamFile() {
  std::unique_ptr<BeamState> beam = MakeTestEBeam(25e3);
  BeamState& s = *beam;
  s.geometry.lastSpan = 1;
  s.geometry.leftFixed = 1;
  s.geometry.partLength[2] = 4.5;
  s.loads.caseCount = 2;
  s.loads.cases[0].loadCount = 2;
  s.loads.cases[0].load[1] = BeamLoad{kUniformLoad, 2, 25e3, 0, 0};
  s.loads.cases[1].caseKind = 2;
  s.loads.cases[1].longTermShare = 0.3;
  s.loads.cases[1].loadCount = 1;
  s.loads.cases[1].load[0] = BeamLoad{kConcentratedForce, 2, 40e3, 2, 0};
  for (int p = 0; p < kBeamPartCount; ++p) {
    for (BarSet& b : s.zoneBars[p]) {
      b.nBottom = 3;
      b.dTop = 16;
    }
  }
  StartBeamState(&s, kBeamCheckingMode);
  s.zoneCount[1] = 3;
  s.zoneLength[1][0] = 1.5;
  s.zoneLength[1][1] = 3;
  s.zoneLength[1][2] = 1.5;
  s.zoneBars[1][2].nTop = 4;  // more bars over the middle support
  SaveStateFile(&s, sizeof s, "EBeam");
}

class EBeamMode : public ::testing::Test {
 protected:
  void SetUp() override {
    UnitSettings.length.factor = 1.0;
    UnitSettings.force.factor = 1000.0;
    UnitSettings.moment.factor = 1000.0;
    UnitSettings.section.factor = 0.01;
    SetIniValue("GENERAL", "KeepLast", "1");
    std::memset(&EBeam, 0, sizeof EBeam);
    ClearShownBoxes();
    SetShellExecuteHook(CountShell);
    shell_calls = 0;
    NextCommand = 0;
  }
  void TearDown() override {
    SetShellExecuteHook(nullptr);
    NextCommand = 0;
  }
};

TEST_F(EBeamMode, CalculateResultsChartReportLimitsAndHandOver) {
  WriteBeamFile();
  int tabsBefore = 0, tabsAfter = 0;
  std::string partCell, zoneCell, checkCell, chartCaption;
  bool chartShown = false, limitsShown = false, handoverVisible = false, combLoadShown = false;
  static SS_CELLCOORD cell = {1, 6};  // part 1, zone 1
  RunModalWithSteps(
      RunFromCommand,
      {[] { return Page() != nullptr; },
       [&] {
         tabsBefore = Tabs();
         SaveWindowPicture(Sheet(), "screenshot_ebeam_fresh.bmp");
         ClickButton(Page(), CalcButtonId);
         return true;
       },
       [&] {
         if (Tabs() != tabsBefore + 1) return false;
         tabsAfter = Tabs();
         HWND grid = GetDlgItem(Page(), IDC_RESULTS_GRID);
         partCell = GridCellText(grid, 1, 6);
         zoneCell = GridCellText(grid, 2, 8);
         checkCell = GridCellText(grid, 3, 6);
         handoverVisible = IsWindowVisible(GetDlgItem(Page(), IDC_RESULTS_HANDOVER)) != 0;
         SaveWindowPicture(Sheet(), "screenshot_ebeam_results.bmp");
         PostMessageA(Page(), SSN_DBLCLK, IDC_RESULTS_GRID, reinterpret_cast<LPARAM>(&cell));
         return true;
       },
       [&] {
         HWND chart = FindThreadDialog(nullptr);
         if (!chart || chart == Sheet()) return false;
         chartShown = true;
         chartCaption = WindowText(chart);
         SaveWindowPicture(chart, "screenshot_ebeam_chart.bmp");
         PostMessageA(chart, WM_COMMAND, IDCANCEL, 0);
         return true;
       },
       [] {
         HWND open = FindThreadDialog(nullptr);
         if (open && open != Sheet()) return false;
         ClickButton(Page(), ReportButtonId);
         return true;
       },
       [] { return shell_calls == 1; },
       [] {
         // The zone page (the results page goes as it is left) and its limit moments.
         PropSheet_SetCurSel(Sheet(), nullptr, 4);
         return true;
       },
       [&] {
         if (Tabs() != tabsBefore) return false;
         SaveWindowPicture(Sheet(), "screenshot_ebeam_zones.bmp");
         PostMessageA(Page(), WM_COMMAND, MAKEWPARAM(7803, BN_CLICKED), 0);
         return true;
       },
       [] {
         // A few ticks for the first paint, which computes the forces.
         static int ticks = 0;
         return FindThreadDialog(GetMsg(49100)) != nullptr && ++ticks > 5;
       },
       [&] {
         HWND limits = FindThreadDialog(GetMsg(49100));
         if (!limits) return false;
         limitsShown = true;
         SaveWindowPicture(limits, "screenshot_ebeam_limits.bmp");
         PostMessageA(limits, WM_COMMAND, IDOK, 0);
         return true;
       },
       [] {
         if (FindThreadDialog(GetMsg(49100))) return false;
         ClickButton(Page(), CalcButtonId);
         return true;
       },
       [&] {
         if (Tabs() != tabsBefore + 1) return false;
         PostMessageA(Page(), WM_COMMAND, MAKEWPARAM(IDC_RESULTS_HANDOVER, BN_CLICKED), 0);
         return true;
       },
       [&] {
         // The load cases' factors, taken as offered.
         HWND factors = FindThreadDialog(nullptr);
         if (!factors || factors == Sheet()) return false;
         combLoadShown = true;
         SaveWindowPicture(factors, "screenshot_ebeam_combload.bmp");
         PostMessageA(factors, WM_COMMAND, IDOK, 0);
         return true;
       }});
  EXPECT_EQ(tabsAfter, tabsBefore + 1);
  EXPECT_EQ(partCell, "1");
  EXPECT_EQ(zoneCell, "3");
  EXPECT_FALSE(checkCell.empty());
  EXPECT_TRUE(handoverVisible);
  EXPECT_TRUE(chartShown);
  EXPECT_TRUE(limitsShown);
  EXPECT_GT(+EBeam.checkResults.zoneMaxFactor[1][0], 0.0);
  EXPECT_GT(+EBeam.checkResults.zoneMaxFactor[2][0], 0.0);
  EXPECT_EQ(+EBeam.checkResults.zoneMaxFactor[1][3], 0.0);
  // Both directions of every zone found a limit moment.
  EXPECT_LT(BeamLimitMoments.positive[1][1], 0.0);
  EXPECT_GT(BeamLimitMoments.negative[1][2], 0.0);
  EXPECT_TRUE(ShownBoxes.empty());

  // The report as a word processor reads it: headings and pictures.
  LoadedReport shown = LoadIntoRichEdit("RICHEDIT", GetRtfReportPath());
  EXPECT_TRUE(shown.read);
  EXPECT_NE(shown.text.find(GetMsg(12100)), std::string::npos);
  EXPECT_NE(shown.text.find(GetMsg(49100)), std::string::npos);
  EXPECT_NE(shown.text.find(GetMsg(11703)), std::string::npos);
  EXPECT_GT(shown.objects, 8);

  // The hand-over left the sheet for the deflection mode with one merged case.
  EXPECT_EQ(NextCommand, 21113);
  EXPECT_TRUE(IsStateHandedOver("Defl"));
  static BeamState handed;
  ASSERT_EQ(LoadStateFile(&handed, sizeof handed, "Defl"), 0);
  EXPECT_EQ(handed.loads.caseCount, 1);
  EXPECT_TRUE(combLoadShown);
  EXPECT_GE(handed.loads.cases[0].loadCount, 2);  // at least the first case's loads
  EXPECT_EQ(handed.geometry.partLength[2], 4.5);
}

TEST_F(EBeamMode, ARefusedFieldIsShownOnItsPage) {
  WriteBeamFile();
  EBeam.concrete.rbFactor = 0;
  std::string box;
  RunModalWithSteps(
      RunFromCommand,
      {[] { return Page() != nullptr; },
       [] {
         EBeam.concrete.rbFactor = 0;  // what the concrete page would refuse
         ClickButton(Page(), CalcButtonId);
         return true;
       },
       [&] {
         HWND error = FindThreadDialog(GetMsg(151));
         if (!error) return false;
         SaveWindowPicture(Sheet(), "screenshot_ebeam_refused.bmp");
         PostMessageA(error, WM_COMMAND, IDOK, 0);
         return true;
       },
       [] {
         if (FindThreadDialog(GetMsg(151))) return false;
         PostMessageA(Sheet(), WM_COMMAND, IDCANCEL, 0);
         return true;
       }});
  EXPECT_EQ(+EBeam.checkResults.zoneMaxFactor[1][0], 0.0);
}

// There is no help file: the bar help icon of the parts page and F1 open nothing, and no
// program says that it cannot find one.
TEST_F(EBeamMode, TheBarHelpIconAndF1OpenNothing) {
  WriteBeamFile();
  int page = 0, ticks = 0;
  bool found = false;
  RunModalWithSteps(
      RunFromCommand,
      {[] { return Page() != nullptr; },
       [&] {
         // The parts page, wherever it stands among the tabs.
         if (GetDlgItem(Page(), IDC_PARTS_BAR_HELP)) return found = true;
         if (++page >= Tabs()) return true;
         PropSheet_SetCurSel(Sheet(), nullptr, page);
         return false;
       },
       [] {
         HWND icon = GetDlgItem(Page(), IDC_PARTS_BAR_HELP);
         PostMessageA(icon, BM_CLICK, 0, 0);
         return true;
       },
       [] {
         PressKeyAtFocus(VK_F1);
         return true;
       },
       [&] { return ++ticks > 20; },  // time for a viewer to start
       [] {
         PostMessageA(Sheet(), WM_COMMAND, IDCANCEL, 0);
         return true;
       }});
  EXPECT_TRUE(found);
  EXPECT_FALSE(HelpViewerRunning());
  EXPECT_TRUE(ShownBoxes.empty());
}

}  // namespace
