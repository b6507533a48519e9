// The short-cantilever mode driven through its real sheet from the main menu's command: the
// kind pictures, Calculate with the indicator, a warning stopped and passed, the working
// factor on the concrete page, the report in the rich-edit reader, the state file.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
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
#include "grid/spread.h"
#include "local/eshort_ids.h"
#include "local/eshort_mode.h"
#include "local/local_ids.h"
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

HWND Sheet() { return FindThreadDialog(GetMsg(17016)); }
HWND Page() { return CurrentSheetPage(Sheet()); }
void Type(int control, const char* text) { TypeInto(Page(), control, text); }
void Click(int command) { ClickButton(Page(), command); }

void Choose(int combo, const char* text) {
  HWND page = Page();
  SendDlgItemMessageA(page, combo, CB_SELECTSTRING, static_cast<WPARAM>(-1),
                      reinterpret_cast<LPARAM>(text));
  SendMessageA(page, WM_COMMAND, MAKEWPARAM(combo, CBN_SELENDOK),
               reinterpret_cast<LPARAM>(GetDlgItem(page, combo)));
}
void ChooseIndex(int combo, int index) {
  HWND page = Page();
  SendDlgItemMessageA(page, combo, CB_SETCURSEL, index, 0);
  SendMessageA(page, WM_COMMAND, MAKEWPARAM(combo, CBN_SELENDOK),
               reinterpret_cast<LPARAM>(GetDlgItem(page, combo)));
}
void ChooseKind(int kind) {
  HWND page = Page();
  SendDlgItemMessageA(page, IDC_ESHORT_KIND, LB_SETCURSEL, kind, 0);
  SendMessageA(page, WM_COMMAND, MAKEWPARAM(IDC_ESHORT_KIND, LBN_SELCHANGE),
               reinterpret_cast<LPARAM>(GetDlgItem(page, IDC_ESHORT_KIND)));
}

// The sloped console of the native tests: 600/300 mm high, 400 mm wide, three A-III bars of
// 16 mm, 200 kN on a bearing 200 mm long at the end of a 250 mm overhang.
void TypeConsole(const char* a, const char* l) {
  ChooseKind(1);
  const std::pair<int, const char*> fields[] = {
      {IDC_ESHORT_H, "0.6"}, {IDC_ESHORT_H1, "0.3"}, {IDC_ESHORT_A, a},   {IDC_ESHORT_L, l},
      {IDC_ESHORT_L1, "0.25"}, {IDC_ESHORT_C, "0.03"}, {IDC_ESHORT_C1, "0.1"},
      {IDC_ESHORT_C2, "0.1"}, {IDC_ESHORT_B, "0.4"}, {IDC_ESHORT_BS, "0.3"},
      {IDC_ESHORT_Q, "200000"}};
  for (const auto& f : fields) Type(f.first, f.second);
  ChooseIndex(IDC_ESHORT_CLASS1, 2);
  Choose(IDC_ESHORT_D1, "16");
  ChooseIndex(IDC_ESHORT_NM, 2);
}

// A mode as the main menu starts it: its command through the mode table.
void FromMainMenu() {
  NextCommand = 21123;
  RunNextCommand();
}

void Close() { PostMessageA(Sheet(), WM_COMMAND, IDCANCEL, 0); }

class EShortMode : public ::testing::Test {
 protected:
  void SetUp() override {
    UnitSettings.length.factor = 1.0;
    UnitSettings.force.factor = 1.0;
    UnitSettings.moment.factor = 1.0;
    std::remove((ProgramFolder() + "EShort.sav").c_str());
    std::memset(&EShort, 0, sizeof EShort);
    ClearShownBoxes();
    SetShellExecuteHook(CountShell);
    shell_calls = 0;
  }
  void TearDown() override {
    SetShellExecuteHook(nullptr);
    BoxAnswer = IDOK;
  }
};

TEST_F(EShortMode, CalculateChartReportAndTheStateFile) {
  std::string indicator;
  std::vector<std::string> faults;
  RunModalWithSteps(
      FromMainMenu,
      {[] { return Page() != nullptr; },
       [] {
         // Defaults of a first run.
         EXPECT_EQ(EShort.concrete.classIndex, 6);
         EXPECT_DOUBLE_EQ(EShort.kf, 4.0);
         EXPECT_DOUBLE_EQ(EShort.Rwf, 180.0);
         EXPECT_DOUBLE_EQ(EShort.gammaB2, 1.0);
         SaveWindowPicture(Sheet(), "screenshot_eshort_fresh.bmp");
         TypeConsole("0.05", "0.2");
         // Kind 1 has h1; the plain variant no welds; kind 2 would take the welded radio.
         EXPECT_TRUE(IsWindowEnabled(GetDlgItem(Page(), IDC_ESHORT_H1)));
         EXPECT_FALSE(IsWindowEnabled(GetDlgItem(Page(), IDC_ESHORT_LW)));
         Click(CalcButtonId);
         return true;
       },
       [&] {
         if (EShort.governingId == 0) return false;
         indicator = WindowText(FactorValue);
         faults = SheetLayoutFaults(Sheet());
         SaveWindowPicture(Sheet(), "screenshot_eshort_calculated.bmp");
         Click(ReportButtonId);
         return true;
       },
       [] { return shell_calls == 1; },
       [] {
         Close();
         return true;
       }});
  EXPECT_EQ(EShort.governingId, 48402);
  EXPECT_NEAR(EShort.governing, 200e3 / (8.5e6 * 0.3 * 0.2 * 2 / 3), 1e-9);
  EXPECT_FALSE(indicator.empty());
  EXPECT_TRUE(faults.empty()) << (faults.empty() ? "" : faults[0]);
  EXPECT_TRUE(ShownBoxes.empty());
  LoadedReport shown = LoadIntoRichEdit("RICHEDIT", GetRtfReportPath());
  EXPECT_TRUE(shown.read);
  EXPECT_NE(shown.text.find(GetMsg(48500)), std::string::npos);
  std::string report = ReadWholeFile(GetRtfReportPath());
  EXPECT_NE(report.find("\\pict"), std::string::npos);  // the console's picture
  // The sheet left its record in the state file; it comes back whole.
  EShortState saved = EShort;
  std::memset(&EShort, 0, sizeof EShort);
  ASSERT_EQ(LoadStateFile(&EShort, sizeof EShort, "EShort", CheckEShortRecord), 0);
  EXPECT_EQ(std::memcmp(&saved, &EShort, sizeof EShort), 0);
}

// A warning that asks whether to go on shows the warning icon; No stops at its field, Yes
// goes on.
TEST_F(EShortMode, AWarningStoppedAndPassed) {
  double afterStop = -1;
  int focused = 0;
  RunModalWithSteps(
      FromMainMenu,
      {[] { return Page() != nullptr; },
       [] {
         TypeConsole("0.04", "0.21");  // a below 50 mm asks whether to go on
         BoxAnswer = IDNO;
         Click(CalcButtonId);
         return true;
       },
       [&] {
         if (ShownBoxes.empty()) return false;
         afterStop = EShort.governing;
         focused = GetDlgCtrlID(GetFocus());
         BoxAnswer = IDYES;
         Click(CalcButtonId);
         return true;
       },
       [] { return EShort.governingId != 0; },
       [] {
         Close();
         return true;
       }});
  ASSERT_EQ(ShownBoxes.size(), 2u);
  for (const ShownBox& box : ShownBoxes) {
    EXPECT_EQ(box.type & MB_ICONMASK, static_cast<UINT>(MB_ICONEXCLAMATION)) << box.text;
    EXPECT_EQ(box.type & MB_TYPEMASK, static_cast<UINT>(MB_YESNO)) << box.text;
    EXPECT_NE(box.text.find(GetMsg(48303)), std::string::npos) << box.text;
  }
  EXPECT_EQ(afterStop, 0.0);
  EXPECT_EQ(focused, IDC_ESHORT_A);
  EXPECT_EQ(EShort.governingId, 48402);
}

TEST_F(EShortMode, TheWorkingFactorOnTheConcretePage) {
  std::string refused;
  bool named = false;
  std::vector<std::string> charted, computed;
  RunModalWithSteps(
      FromMainMenu,
      {[] { return Page() != nullptr; },
       [] {
         TypeConsole("0.05", "0.2");
         PropSheet_SetCurSel(Sheet(), nullptr, 1);
         return true;
       },
       [] {
         if (ActivePage != 1) return false;
         EXPECT_TRUE(IsWindowVisible(GetDlgItem(Page(), IDC_LOCALBET_FACTOR)));
         SaveWindowPicture(Sheet(), "screenshot_eshort_concrete.bmp");
         Type(IDC_LOCALBET_FACTOR, "0.9");
         Click(CalcButtonId);
         return true;
       },
       [] {
         if (EShort.governingId == 0) return false;
         Click(ChartButtonId);
         return true;
       },
       [&] {
         // The chart of the concrete page lists the factors of the run just made.
         HWND chart = FindLocalChart();
         if (!chart) return false;
         HWND grid = GetDlgItem(chart, 104);
         for (int row = 1; row <= SSGetMaxRows(grid); ++row)
           charted.push_back(GridCellText(grid, 2, row));
         for (double factor : {EShort.results[0], EShort.results[1], EShort.results[2]})
           if (factor > 0) computed.push_back(FormatQuantity(factor, QuantityCoefficient));
         PostMessageA(chart, WM_COMMAND, IDCANCEL, 0);
         return true;
       },
       [] {
         if (FindLocalChart()) return false;
         Type(IDC_LOCALBET_FACTOR, "abc");
         Click(CalcButtonId);
         return true;
       },
       [&] {
         HWND box = FindThreadDialog(GetMsg(151));
         if (!box) return false;
         refused = "shown";
         named = WindowText(GetDlgItem(box, 101)).find(GetMsg(1150)) != std::string::npos;
         PostMessageA(box, WM_COMMAND, IDOK, 0);
         return true;
       },
       [] {
         if (FindThreadDialog(GetMsg(151))) return false;
         Type(IDC_LOCALBET_FACTOR, "3");  // outside its range: the check says so on its page
         Click(CalcButtonId);
         return true;
       },
       [&] {
         // The check's error box, with its template's caption "Ошибка".
         HWND box = FindThreadDialog("\xCE\xF8\xE8\xE1\xEA\xE0");
         if (!box) return false;
         refused += " and checked";
         PostMessageA(box, WM_COMMAND, IDOK, 0);
         return true;
       },
       [] {
         Close();
         return true;
       }});
  EXPECT_FALSE(computed.empty());
  EXPECT_EQ(charted, computed);
  EXPECT_EQ(refused, "shown and checked");
  EXPECT_TRUE(named) << "the factor that is no number is named";
  EXPECT_DOUBLE_EQ(EShort.gammaB2, 3.0);
  EXPECT_NEAR(EShort.results[kEShortBearing], 200e3 / (0.9 * 8.5e6 * 0.3 * 0.2 * 2 / 3), 1e-9);
}

// A size below its physical minimum and a text that is no number are refused by the field's
// name and range; the field keeps the focus.
TEST_F(EShortMode, ABadFieldIsNamedWithItsRange) {
  struct Seen { std::string text; int focused; } seen[2] = {};
  RunModalWithSteps(
      FromMainMenu,
      {[] { return Page() != nullptr; },
       [] {
         TypeConsole("0.05", "0.2");
         Type(IDC_ESHORT_BS, "0.000001");
         Click(CalcButtonId);
         return true;
       },
       AnswerBox(GetMsg(151), &seen[0].text), FocusAfterBox(GetMsg(151), &seen[0].focused),
       [] {
         Type(IDC_ESHORT_BS, "0.3");
         Type(IDC_ESHORT_H, "abc");
         Click(CalcButtonId);
         return true;
       },
       AnswerBox(GetMsg(151), &seen[1].text), FocusAfterBox(GetMsg(151), &seen[1].focused),
       [] {
         Close();
         return true;
       }});
  const std::pair<int, int> expected[] = {{48544, IDC_ESHORT_BS}, {48542, IDC_ESHORT_H}};
  for (int i = 0; i < 2; ++i) {
    EXPECT_NE(seen[i].text.find(GetMsg(expected[i].first)), std::string::npos) << seen[i].text;
    EXPECT_NE(seen[i].text.find(UnitSettings.length.name), std::string::npos) << seen[i].text;
    EXPECT_EQ(seen[i].focused, expected[i].second) << seen[i].text;
  }
}

TEST_F(EShortMode, Kind2TakesAwayTheWeldedVariantAndThePlateLoad) {
  RunModalWithSteps(
      FromMainMenu,
      {[] { return Page() != nullptr; },
       [] {
         CheckRadioButton(Page(), IDC_ESHORT_PLAIN, IDC_ESHORT_WELDED, IDC_ESHORT_WELDED);
         ClickButton(Page(), IDC_ESHORT_WELDED);
         CheckDlgButton(Page(), IDC_ESHORT_PLATE_LOAD, BST_CHECKED);
         ClickButton(Page(), IDC_ESHORT_PLATE_LOAD);
         return true;
       },
       [] {
         EXPECT_EQ(EShort.variant, 1);
         EXPECT_TRUE(IsWindowEnabled(GetDlgItem(Page(), IDC_ESHORT_M)));
         ChooseKind(2);
         EXPECT_EQ(EShort.variant, 0);
         EXPECT_EQ(EShort.plateLoad, 0);
         EXPECT_FALSE(IsWindowEnabled(GetDlgItem(Page(), IDC_ESHORT_M)));
         EXPECT_TRUE(IsWindowVisible(GetDlgItem(Page(), IDC_ESHORT_Q2)));
         EXPECT_FALSE(IsWindowVisible(GetDlgItem(Page(), IDC_ESHORT_XP)));
         SaveWindowPicture(Sheet(), "screenshot_eshort_kind2.bmp");
         Close();
         return true;
       }});
}

}  // namespace
