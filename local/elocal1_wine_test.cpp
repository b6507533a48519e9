// The local-compression mode driven through its real sheet from the main menu: the scheme
// pictures, the mesh switch adding and removing "Setka", Calculate with and without meshes,
// refusals on their pages, the report and the state file.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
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
#include "local/elocal1_calc.h"
#include "local/elocal1_ids.h"
#include "local/elocal1_mode.h"
#include "local/local_wine_steps.h"
#include "output/rich_edit_reader.h"
#include "output/rtf_picture.h"
#include "output/rtf_writer.h"

namespace {

int shell_calls = 0;
BOOL CountShell(SHELLEXECUTEINFOA*) {
  ++shell_calls;
  return TRUE;
}

HWND Sheet() { return FindThreadDialog(GetMsg(17011)); }
HWND Page() { return CurrentSheetPage(Sheet()); }
int PageCount() {
  HWND sheet = Sheet();
  return sheet ? TabCtrl_GetItemCount(PropSheet_GetTabControl(sheet)) : 0;
}
void Type(int control, const char* text) { TypeInto(Page(), control, text); }
void Click(int command) { ClickButton(Page(), command); }
void SwitchMeshes(bool on) {
  HWND first = PropSheet_IndexToHwnd(Sheet(), 0);
  CheckDlgButton(first, IDC_LOCAL1_MESHES, on ? BST_CHECKED : BST_UNCHECKED);
  SendMessageA(first, WM_COMMAND, MAKEWPARAM(IDC_LOCAL1_MESHES, BN_CLICKED), 0);
}
void CancelSheet() { PostMessageA(Sheet(), WM_COMMAND, IDCANCEL, 0); }

void FromMainMenu() {
  NextCommand = 21118;
  RunNextCommand();
}

class ELocal1Mode : public ::testing::Test {
 protected:
  void SetUp() override {
    UnitSettings.length.factor = 1.0;
    UnitSettings.force.factor = 1.0;
    std::remove((ProgramFolder() + "ELocal1.sav").c_str());
    // No state file: the sheet keeps what the record holds and adds the defaults.
    std::memset(&ELocal1, 0, sizeof ELocal1);
    ELocal1.a = ELocal1.b = 0.2;
    ELocal1.P = 1000e3;
    ELocal1.d1 = ELocal1.d2 = 8;
    ELocal1.meshCountIndex = 2;
    ClearShownBoxes();
    BoxAnswer = IDOK;
    SetShellExecuteHook(CountShell);
    shell_calls = 0;
  }
  void TearDown() override { SetShellExecuteHook(nullptr); }
};

TEST_F(ELocal1Mode, TheMeshSwitchAddsAndRemovesTheMeshPage) {
  int pagesFresh = 0, pagesWithMeshes = 0, pagesAfter = 0;
  int plainId = 0, meshId = 0;
  double meshFactor = 0;
  std::string indicator;
  std::vector<std::string> freshFaults, meshFaults;
  ELocal1State expected;
  RunModalWithSteps(
      FromMainMenu,
      {[] { return Page() != nullptr; },
       [&] {
         pagesFresh = PageCount();
         freshFaults = SheetLayoutFaults(Sheet());
         SaveWindowPicture(Sheet(), "screenshot_local1_fresh.bmp");
         Click(CalcButtonId);
         return true;
       },
       [&] {
         if (ELocal1.governingId == 0) return false;
         plainId = ELocal1.governingId;
         SwitchMeshes(true);
         return true;
       },
       [&] {
         if (PageCount() != 3) return false;
         pagesWithMeshes = PageCount();
         PropSheet_SetCurSel(Sheet(), nullptr, 2);
         return true;
       },
       [&] {
         if (Page() != SetkaPageWindow() || !Page()) return false;
         Type(IDC_SETKA_S, "0.1");
         Type(IDC_SETKA_T, "0.015");
         Type(IDC_SETKA_S1, "0.05");
         Type(IDC_SETKA_S2, "0.05");
         Type(IDC_SETKA_N1, "6");
         Type(IDC_SETKA_N2, "6");
         Click(CalcButtonId);
         return true;
       },
       [&] {
         if (ELocal1.governingId != 45001) return false;
         meshId = ELocal1.governingId;
         meshFactor = ELocal1.slots[kSlotMeshCompression];
         expected = ELocal1;
         indicator = WindowText(FactorValue);
         meshFaults = SheetLayoutFaults(Sheet());
         SaveWindowPicture(Sheet(), "screenshot_local1_setka.bmp");
         Click(ReportButtonId);
         return true;
       },
       [] { return shell_calls == 1; },
       [] {
         PropSheet_SetCurSel(Sheet(), nullptr, 0);
         SwitchMeshes(false);
         return true;
       },
       [&] {
         if (PageCount() != 2) return false;
         pagesAfter = PageCount();
         CancelSheet();
         return true;
       }});
  EXPECT_EQ(pagesFresh, 2);
  EXPECT_EQ(pagesWithMeshes, 3);
  EXPECT_EQ(pagesAfter, 2);
  EXPECT_EQ(plainId, 45000);
  EXPECT_EQ(meshId, 45001);
  EXPECT_FALSE(indicator.empty());
  EXPECT_TRUE(freshFaults.empty()) << SheetLayoutReport(freshFaults);
  EXPECT_TRUE(meshFaults.empty()) << SheetLayoutReport(meshFaults);
  // The page computed what the portable calculation computes of its record.
  WarningLines warnings;
  ASSERT_EQ(CalcELocal1(&expected, &warnings, {nullptr, nullptr}), 0);
  EXPECT_DOUBLE_EQ(meshFactor, expected.slots[kSlotMeshCompression]);
  LoadedReport shown = LoadIntoRichEdit("RICHEDIT", GetRtfReportPath());
  EXPECT_TRUE(shown.read);
  EXPECT_NE(shown.text.find(GetMsg(45150)), std::string::npos);
  EXPECT_NE(shown.text.find(GetMsg(45161)), std::string::npos);
  // The state file holds the record as the sheet left it.
  // (The results are not kept: a restored record has none.)
  ELocal1State saved = ELocal1;
  saved.governingId = 0;
  saved.governing = 0;
  std::memset(saved.slots, 0, sizeof saved.slots);
  std::memset(&ELocal1, 0, sizeof ELocal1);
  ASSERT_EQ(LoadStateFile(&ELocal1, sizeof ELocal1, "ELocal1", CheckELocal1Record), 0);
  EXPECT_EQ(std::memcmp(&saved, &ELocal1, sizeof saved), 0);
  EXPECT_EQ(ELocal1.hasMeshes, 0);
}

TEST_F(ELocal1Mode, EverySchemeShowsItsPictureAndItsDimensions) {
  std::vector<bool> pictures, lShown, dShown;
  RunModalWithSteps(
      FromMainMenu,
      {[] { return Page() != nullptr; },
       [&] {
         for (int k = 0; k < kELocal1SchemeCount; ++k) {
           SendDlgItemMessageA(Page(), IDC_LOCAL1_SCHEME, CB_SETCURSEL, k, 0);
           SendMessageA(Page(), WM_COMMAND, MAKEWPARAM(IDC_LOCAL1_SCHEME, CBN_SELENDOK),
                        reinterpret_cast<LPARAM>(GetDlgItem(Page(), IDC_LOCAL1_SCHEME)));
           pictures.push_back(SendDlgItemMessageA(Page(), IDC_LOCAL1_SCHEME_PICTURE,
                                                  STM_GETIMAGE, IMAGE_BITMAP, 0) != 0);
           lShown.push_back(IsWindowVisible(GetDlgItem(Page(), IDC_LOCAL1_L)) != 0);
           dShown.push_back(IsWindowVisible(GetDlgItem(Page(), IDC_LOCAL1_D)) != 0);
           char name[64];
           std::snprintf(name, sizeof name, "screenshot_local1_scheme%d.bmp", k);
           SaveWindowPicture(Sheet(), name);
         }
         CancelSheet();
         return true;
       }});
  EXPECT_EQ(pictures, std::vector<bool>(7, true));
  EXPECT_EQ(lShown, (std::vector<bool>{false, false, true, false, true, false, false}));
  EXPECT_EQ(dShown, (std::vector<bool>{false, false, false, false, true, true, true}));
}

TEST_F(ELocal1Mode, AMeshSpacingOutOfBoundsIsRefusedOnTheMeshPage) {
  SetELocal1Defaults(&ELocal1);
  ELocal1.hasMeshes = 1;
  ELocal1.s1 = 0.049;
  SaveStateFile(&ELocal1, sizeof ELocal1, "ELocal1");
  std::string shown;
  int focus = 0, pageShown = -1;
  RunModalWithSteps(
      FromMainMenu,
      {[] { return Page() != nullptr && PageCount() == 3; },
       [] {
         Click(CalcButtonId);
         return true;
       },
       [&] {
         HWND box = FindThreadDialog(GetMsg(1));
         if (!box) return false;
         shown = WindowText(GetDlgItem(box, 101));
         pageShown = ActivePage;
         SaveWindowPicture(Sheet(), "screenshot_local1_refused.bmp");
         PostMessageA(box, WM_COMMAND, IDOK, 0);
         return true;
       },
       [&] {
         if (FindThreadDialog(GetMsg(1))) return false;
         focus = GetDlgCtrlID(GetFocus());
         CancelSheet();
         return true;
       }});
  EXPECT_EQ(pageShown, 2);
  EXPECT_EQ(focus, IDC_SETKA_S1);
  EXPECT_NE(shown.find(FormatQuantity(0.05, QuantityLength)), std::string::npos) << shown;
  EXPECT_EQ(ELocal1.governingId, 0);
}

// A bar count that is no whole number is named with its range; the field keeps the focus.
TEST_F(ELocal1Mode, AMeshBarCountThatIsNoWholeNumberIsNamed) {
  SetELocal1Defaults(&ELocal1);
  ELocal1.hasMeshes = 1;
  ELocal1.a = ELocal1.b = 0.2;
  ELocal1.P = 1e5;
  ELocal1.t = 0.015, ELocal1.s = 0.1, ELocal1.s1 = ELocal1.s2 = 0.05;
  ELocal1.N1 = ELocal1.N2 = 6;
  ELocal1.d1 = ELocal1.d2 = 8;
  SaveStateFile(&ELocal1, sizeof ELocal1, "ELocal1");
  std::string shown;
  int focus = 0;
  RunModalWithSteps(
      FromMainMenu,
      {[] { return Page() != nullptr && PageCount() == 3; },
       [] {
         PropSheet_SetCurSel(Sheet(), nullptr, 2);
         return true;
       },
       [] {
         if (Page() != SetkaPageWindow() || !Page()) return false;
         Type(IDC_SETKA_N1, "2.5");
         Click(CalcButtonId);
         return true;
       },
       AnswerBox(GetMsg(151), &shown), FocusAfterBox(GetMsg(151), &focus),
       [] {
         CancelSheet();
         return true;
       }});
  EXPECT_NE(shown.find(GetMsg(45370)), std::string::npos) << shown;
  EXPECT_EQ(focus, IDC_SETKA_N1);
}

TEST_F(ELocal1Mode, AMeshSmallerThanTheLoadWarnsAndTheConcreteAloneGoverns) {
  SetELocal1Defaults(&ELocal1);
  ELocal1.hasMeshes = 1;  // 2 x 2 bars at 50 mm under 0.04 m2
  SaveStateFile(&ELocal1, sizeof ELocal1, "ELocal1");
  RunModalWithSteps(
      FromMainMenu,
      {[] { return Page() != nullptr && PageCount() == 3; },
       [] {
         Click(CalcButtonId);
         return true;
       },
       [] {
         if (ELocal1.governingId == 0) return false;
         Click(ChartButtonId);
         return true;
       },
       [] {
         HWND chart = FindLocalChart();
         if (!chart) return false;
         SaveWindowPicture(chart, "screenshot_local1_chart.bmp");
         PostMessageA(chart, WM_COMMAND, IDCANCEL, 0);
         return true;
       },
       [] {
         if (FindLocalChart()) return false;
         CancelSheet();
         return true;
       }});
  EXPECT_EQ(ELocal1.governingId, 45000);
  ASSERT_EQ(ShownBoxes.size(), 1u);
  EXPECT_EQ(ShownBoxes[0].text, GetMsg(45114));
}

TEST_F(ELocal1Mode, AHostileStateFileIsMendedAndRefusedByTheCheck) {
  {
    std::ofstream file(ProgramFolder() + "ELocal1.sav", std::ios::binary);
    std::string bytes(sizeof(ELocal1State), '\xFF');
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  bool refused = false;
  RunModalWithSteps(
      FromMainMenu,
      {[] { return Page() != nullptr; },
       [] {
         PostMessageA(Page(), WM_COMMAND, MAKEWPARAM(CalcButtonId, BN_CLICKED), 0);
         return true;
       },
       [&] {
         HWND box = FindThreadDialog(GetMsg(1));
         HWND generic = FindThreadDialog(GetMsg(151));
         if (!box && !generic) return false;
         refused = true;
         PostMessageA(box ? box : generic, WM_COMMAND, IDOK, 0);
         return true;
       },
       [] {
         if (FindThreadDialog(GetMsg(1)) || FindThreadDialog(GetMsg(151))) return false;
         CancelSheet();
         return true;
       }});
  EXPECT_TRUE(refused);
  EXPECT_EQ(ELocal1.governingId, 0);
  EXPECT_LE(ELocal1.scheme, 6);
}

}  // namespace
