// The punching-shear mode driven through its real sheet: the user's fields, Calculate with
// the indicator, a refused field, the report and the state file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "frame/app.h"
#include "frame/messages.h"
#include "frame/number_format.h"
#include "frame/sheet_kit.h"
#include "frame/sheet_layout_test.h"
#include "frame/state_file.h"
#include "frame/test_files.h"
#include "frame/units.h"
#include "frame/wine_harness.h"
#include "local/elocal2_mode.h"
#include "local/local_ids.h"
#include "local/local_wine_steps.h"
#include "output/rtf_picture.h"
#include "output/rich_edit_reader.h"
#include "output/rtf_writer.h"

namespace {

int shell_calls = 0;
BOOL CountShell(SHELLEXECUTEINFOA*) {
  ++shell_calls;
  return TRUE;
}

HWND Sheet() { return FindThreadDialog(GetMsg(17013)); }
HWND Page() { return CurrentSheetPage(Sheet()); }

void Type(int control, const char* text) { TypeInto(Page(), control, text); }

// The case's fields: force and load, the load area a x b, the plate A x B and the depth.
struct CaseFields { const char *P, *q, *a, *b, *A, *B, *depth; };
void TypeCase(const CaseFields& f) {
  const std::pair<int, const char*> fields[] = {
      {IDC_LOCAL2_FORCE, f.P},   {IDC_LOCAL2_LOAD, f.q},    {IDC_LOCAL2_LOAD_A, f.a},
      {IDC_LOCAL2_LOAD_B, f.b},  {IDC_LOCAL2_PLATE_A, f.A}, {IDC_LOCAL2_PLATE_B, f.B},
      {IDC_LOCAL2_DEPTH, f.depth}};
  for (const auto& field : fields) Type(field.first, field.second);
}

void Click(int command) { ClickButton(Page(), command); }

class ELocal2Mode : public ::testing::Test {
 protected:
  void SetUp() override {
    // Metres and newtons, so that the fields read as the record holds them.
    UnitSettings.length.factor = 1.0;
    UnitSettings.force.factor = 1.0;
    std::remove((ProgramFolder() + "ELocal2.sav").c_str());
    std::memset(&ELocal2, 0, sizeof ELocal2);
    ClearShownBoxes();
    SetShellExecuteHook(CountShell);
    shell_calls = 0;
  }
  void TearDown() override { SetShellExecuteHook(nullptr); }
};

TEST_F(ELocal2Mode, CalculateReportAndTheStateFile) {
  std::string indicator;
  RunModalWithSteps(
      [] { RunELocal2(); },
      {[] { return Page() != nullptr; },
       [] {
         TypeCase({"500000", "0", "0.4", "0.4", "6", "6", "0.25"});
         Click(CalcButtonId);
         return true;
       },
       [&] {
         if (ELocal2.governingId == 0) return false;
         indicator = WindowText(FactorValue);
         SaveWindowPicture(Sheet(), "screenshot_punching.bmp");
         Click(ReportButtonId);
         return true;
       },
       [] { return shell_calls == 1; },
       [] {
         PostMessageA(Sheet(), WM_COMMAND, IDCANCEL, 0);
         return true;
       }});
  EXPECT_EQ(ELocal2.governingId, 45003);
  double slot3 = ELocal2.slots[kSlotPunching];
  EXPECT_NEAR(slot3, 500e3 / 379687.5, 1e-9);
  EXPECT_FALSE(indicator.empty());
  std::string report = ReadWholeFile(GetRtfReportPath());
  EXPECT_NE(report.find("P = 500000"), std::string::npos);
  EXPECT_EQ(report.substr(report.size() - 1), "}");
  EXPECT_TRUE(ShownBoxes.empty());
  // A word processor reads it: the rich-edit control takes it whole and shows the title.
  LoadedReport shown = LoadIntoRichEdit("RICHEDIT", GetRtfReportPath());
  EXPECT_TRUE(shown.read);
  EXPECT_NE(shown.text.find(GetMsg(46150)), std::string::npos);

  // What the sheet left in its state file comes back whole.
  ELocal2State saved = ELocal2;
  std::memset(&ELocal2, 0, sizeof ELocal2);
  ASSERT_EQ(LoadStateFile(&ELocal2, sizeof ELocal2, "ELocal2", CheckELocal2Record), 0);
  EXPECT_EQ(std::memcmp(&saved, &ELocal2, sizeof saved), 0);
}

TEST_F(ELocal2Mode, TheIndicatorOfACaseStandsApartFromTheButtons) {
  // 300 kN on a 0.4 x 0.4 m area of a 3 x 3 m slab 0.2 m thick, concrete B15, no bars; worked
  // by hand from SNiP 2.03.01-84* 3.42: h0 = 0.9 * 0.2 = 0.18 m (c = h0), um = 2 (0.58 +
  // 0.58) = 2.32 m, Rbt = 0.9 * 0.75 MPa, F = 1 * 0.675e6 * 2.32 * 0.18 = 281880 N, and
  // 300000 / 281880 = 1.0643.
  std::string value, check;
  std::vector<std::string> freshFaults, calculatedFaults, refusedFaults;
  bool warned = false;
  int governingId = 0, previewMargin = 0;
  double slot3 = 0;
  RunModalWithSteps(
      [] { RunELocal2(); },
      {[] { return Page() != nullptr; },
       [&] {
         freshFaults = SheetLayoutFaults(Sheet());
         SaveWindowPicture(Sheet(), "screenshot_punching_fresh.bmp");
         // The preview button shows its frame round its icon, not the icon's bare square.
         HWND preview = GetDlgItem(Page(), IDC_LOCAL2_PREVIEW);
         HICON icon = reinterpret_cast<HICON>(SendMessageA(preview, BM_GETIMAGE, IMAGE_ICON, 0));
         ICONINFO info = {};
         BITMAP mask = {};
         RECT button = {};
         if (icon && GetIconInfo(icon, &info)) {
           GetObjectA(info.hbmMask, sizeof mask, &mask);
           DeleteObject(info.hbmMask);
           if (info.hbmColor) DeleteObject(info.hbmColor);
         }
         GetClientRect(preview, &button);
         previewMargin = std::min(button.right - mask.bmWidth, button.bottom - mask.bmWidth);
         TypeCase({"300000", "0", "0.4", "0.4", "3", "3", "0.2"});
         Click(CalcButtonId);
         return true;
       },
       [&] {
         if (ELocal2.governingId == 0) return false;
         governingId = ELocal2.governingId;
         slot3 = ELocal2.slots[kSlotPunching];
         value = WindowText(FactorValue);
         check = WindowText(FactorCheck);
         warned = IsWindowVisible(FactorIcon) != 0;
         calculatedFaults = SheetLayoutFaults(Sheet());
         SaveWindowPicture(Sheet(), "screenshot_punching_calculated.bmp");
         Type(303, "0.3");  // the plate no larger than the load area: refused
         Click(CalcButtonId);
         return true;
       },
       [&] {
         HWND box = FindThreadDialog(GetMsg(1));
         if (!box) return false;
         PostMessageA(box, WM_COMMAND, IDOK, 0);
         return true;
       },
       [&] {
         if (FindThreadDialog(GetMsg(1))) return false;
         refusedFaults = SheetLayoutFaults(Sheet());
         SaveWindowPicture(Sheet(), "screenshot_punching_refused.bmp");
         PostMessageA(Sheet(), WM_COMMAND, IDCANCEL, 0);
         return true;
       }});
  EXPECT_GE(previewMargin, 6);
  EXPECT_EQ(governingId, 45003);
  EXPECT_NEAR(slot3, 300000.0 / 281880.0, 1e-9);
  EXPECT_EQ(value, FormatQuantity(1.0643, QuantityCoefficient));
  EXPECT_EQ(check, GetMsg(45003));
  EXPECT_TRUE(warned);  // above 1
  EXPECT_TRUE(freshFaults.empty()) << SheetLayoutReport(freshFaults);
  EXPECT_TRUE(calculatedFaults.empty()) << SheetLayoutReport(calculatedFaults);
  EXPECT_TRUE(refusedFaults.empty()) << SheetLayoutReport(refusedFaults);
}

TEST_F(ELocal2Mode, TheSchemePreviewAndTheChartOfARunWithBars) {
  bool previewed = false, charted = false;
  RunModalWithSteps(
      [] { RunELocal2(); },
      {[] { return Page() != nullptr; },
       [] {
         TypeCase({"500000", "0", "0.4", "0.4", "3", "2", "0.25"});
         CheckDlgButton(Page(), 125, BST_CHECKED);
         SendMessageA(Page(), WM_COMMAND, MAKEWPARAM(125, BN_CLICKED), 0);
         Type(158, "0.05");
         Type(157, "0.05");
         Type(156, "0.06");
         Type(155, "0.06");
         Type(153, "0.06");
         Type(154, "0.06");
         Click(CalcButtonId);
         return true;
       },
       [] { return ELocal2.governingId != 0; },
       [] {
         Click(1915);
         return true;
       },
       [&] {
         HWND preview = FindThreadDialog(GetMsg(46120));
         if (!preview) return false;
         previewed = true;
         SaveWindowPicture(preview, "screenshot_punching_scheme.bmp");
         PostMessageA(preview, WM_COMMAND, IDCANCEL, 0);
         return true;
       },
       [] {
         if (FindThreadDialog(GetMsg(46120))) return false;
         Click(ChartButtonId);
         return true;
       },
       [&] {
         HWND chart = FindLocalChart();
         if (!chart) return false;
         charted = true;
         SaveWindowPicture(chart, "screenshot_punching_chart.bmp");
         PostMessageA(chart, WM_COMMAND, IDCANCEL, 0);
         return true;
       },
       [] {
         PostMessageA(Sheet(), WM_COMMAND, IDCANCEL, 0);
         return true;
       }});
  EXPECT_TRUE(previewed);
  EXPECT_TRUE(charted);
  // Two rows of two bars each way are too weak to count: the concrete alone governs, and the
  // warning was shown in its box.
  EXPECT_EQ(ELocal2.governingId, 45003);
  ASSERT_FALSE(ShownBoxes.empty());
  EXPECT_EQ(ShownBoxes.back().text, GetMsg(46117));
}

// There is no help file: the sheet's Help button and F1 open nothing, and no program says
// that it cannot find one.
TEST_F(ELocal2Mode, HelpAndF1OpenNothing) {
  int ticks = 0;
  RunModalWithSteps(
      [] { RunELocal2(); },
      {[] { return Page() != nullptr; },
       [] {
         PostMessageA(GetDlgItem(Sheet(), IDHELP), BM_CLICK, 0, 0);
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
  EXPECT_FALSE(HelpViewerRunning());
  EXPECT_TRUE(ShownBoxes.empty());
}

TEST_F(ELocal2Mode, AFieldThatIsNoNumberIsRefusedOnItsPage) {
  bool refused_box = false;
  RunModalWithSteps(
      [] { RunELocal2(); },
      {[] { return Page() != nullptr; },
       [] {
         Type(305, "1000");
         Type(303, "abc");
         Click(CalcButtonId);
         return true;
       },
       [&] {
         // The rich-text message box over the page.
         HWND box = FindThreadDialog(GetMsg(151));
         if (!box) return false;
         refused_box = true;
         PostMessageA(box, WM_COMMAND, IDOK, 0);
         return true;
       },
       [] {
         if (FindThreadDialog(GetMsg(151))) return false;
         HWND focus = GetFocus();
         EXPECT_EQ(GetDlgCtrlID(focus), 303);
         PostMessageA(Sheet(), WM_COMMAND, IDCANCEL, 0);
         return true;
       }});
  EXPECT_TRUE(refused_box);
  EXPECT_EQ(ELocal2.governingId, 0);
}

// A record refused on Calculate is never saved: the state file holds the force and the
// depth the last Calculate accepted, not the force read before the depth was refused.
TEST_F(ELocal2Mode, ARefusedRecordIsNotSaved) {
  std::string refusal;
  int focus = 0;
  RunModalWithSteps(
      [] { RunELocal2(); },
      {[] { return Page() != nullptr; },
       [] {
         TypeCase({"500000", "0", "0.4", "0.4", "6", "6", "0.25"});
         Click(CalcButtonId);
         return true;
       },
       [] {
         if (ELocal2.governingId == 0) return false;
         Type(IDC_LOCAL2_FORCE, "700000");    // a good force, read before
         Type(IDC_LOCAL2_DEPTH, "1e-200");    // a depth out of its range
         Click(CalcButtonId);
         return true;
       },
       AnswerBox(GetMsg(151), &refusal),
       FocusAfterBox(GetMsg(151), &focus),
       [] {
         PostMessageA(Sheet(), WM_COMMAND, IDCANCEL, 0);
         return true;
       }});
  EXPECT_FALSE(refusal.empty());
  EXPECT_EQ(focus, IDC_LOCAL2_DEPTH);
  std::memset(&ELocal2, 0, sizeof ELocal2);
  ASSERT_EQ(LoadStateFile(&ELocal2, sizeof ELocal2, "ELocal2", CheckELocal2Record), 0);
  double force = ELocal2.P, depth = ELocal2.depth;
  EXPECT_DOUBLE_EQ(force, 500000.0);
  EXPECT_DOUBLE_EQ(depth, 0.25);
}

TEST_F(ELocal2Mode, ADepthOutsideItsRangeIsRefusedWithTheRange) {
  std::string shown;
  RunModalWithSteps(
      [] { RunELocal2(); },
      {[] { return Page() != nullptr; },
       [] {
         TypeCase({"300000", "0", "0.4", "0.4", "3", "3", "1e-200"});
         Click(CalcButtonId);
         return true;
       },
       [&] {
         HWND box = FindThreadDialog(GetMsg(151));
         if (!box) return false;
         shown = WindowText(GetDlgItem(box, 101));
         PostMessageA(box, WM_COMMAND, IDOK, 0);
         return true;
       },
       [] {
         if (FindThreadDialog(GetMsg(151))) return false;
         EXPECT_EQ(GetDlgCtrlID(GetFocus()), 104);
         PostMessageA(Sheet(), WM_COMMAND, IDCANCEL, 0);
         return true;
       }});
  EXPECT_EQ(ELocal2.governingId, 0);
  EXPECT_NE(shown.find(FormatQuantity(0.03, QuantityLength)), std::string::npos) << shown;
}

}  // namespace
