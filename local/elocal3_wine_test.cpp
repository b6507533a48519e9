// The tear-off mode driven through its real sheet from the main menu: the scheme pictures
// and the kinds of bars they allow, the question of the compression zone answered No and
// Yes (into "hComp"), Calculate, chart, report and the state file.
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
#include "local/elocal3_calc.h"
#include "local/elocal3_ids.h"
#include "local/elocal3_mode.h"
#include "output/rich_edit_reader.h"
#include "output/rtf_picture.h"
#include "output/rtf_writer.h"

namespace {

int shell_calls = 0;
BOOL CountShell(SHELLEXECUTEINFOA*) {
  ++shell_calls;
  return TRUE;
}

HWND Sheet() { return FindThreadDialog(GetMsg(17014)); }
HWND Page() { return CurrentSheetPage(Sheet()); }
void Click(int command) { ClickButton(Page(), command); }
void CancelSheet() { PostMessageA(Sheet(), WM_COMMAND, IDCANCEL, 0); }

// A visible dialog of the thread that holds the control.
struct Search { int control; HWND found; };
BOOL CALLBACK FindWithControl(HWND window, LPARAM context) {
  Search* search = reinterpret_cast<Search*>(context);
  if (!IsWindowVisible(window) || !GetDlgItem(window, search->control)) return TRUE;
  search->found = window;
  return FALSE;
}
HWND FindDialogWith(int control) {
  Search search = {control, nullptr};
  EnumThreadWindows(GetCurrentThreadId(), FindWithControl, reinterpret_cast<LPARAM>(&search));
  return search.found;
}
HWND HComp() { return FindDialogWith(IDC_HCOMP_MU); }
HWND Chart() {
  HWND chart = FindDialogWith(104);
  char cls[32] = "";
  if (chart) GetClassNameA(GetDlgItem(chart, 104), cls, sizeof cls);
  return std::string(cls) == "fpSpread60" ? chart : nullptr;
}

void FromMainMenu() {
  NextCommand = 21121;
  RunNextCommand();
}

// A secondary beam 400 x 200 mm on a main beam 600 mm high, two stirrups 8 mm A-I.
class ELocal3Mode : public ::testing::Test {
 protected:
  void SetUp() override {
    UnitSettings.length.factor = 1.0;
    UnitSettings.force.factor = 1.0;
    std::remove((ProgramFolder() + "ELocal3.sav").c_str());
    std::memset(&ELocal3, 0, sizeof ELocal3);
    ELocal3.P = 100e3;
    ELocal3.depth = 0.6;
    ELocal3.Hn = 0.4;
    ELocal3.B = 0.2;
    ELocal3.diameter = 8;
    ELocal3.countIndex = 1;
    ELocal3.a = ELocal3.b = 0.05;
    ClearShownBoxes();
    BoxAnswer = IDNO;
    SetShellExecuteHook(CountShell);
    shell_calls = 0;
  }
  void TearDown() override {
    SetShellExecuteHook(nullptr);
    BoxAnswer = IDOK;
  }
};

TEST_F(ELocal3Mode, TheQuestionAnsweredNoThenYesIntoHComp) {
  double slotNo = 0, slotYes = 0, xShown = -1;
  std::string offered;
  std::vector<std::string> freshFaults, calculatedFaults;
  ELocal3State expected;
  RunModalWithSteps(
      FromMainMenu,
      {[] { return Page() != nullptr; },
       [&] {
         freshFaults = SheetLayoutFaults(Sheet());
         SaveWindowPicture(Sheet(), "screenshot_local3_fresh.bmp");
         Click(CalcButtonId);
         return true;
       },
       [&] {
         if (ELocal3.governingId != 45002) return false;
         slotNo = ELocal3.slots[kSlotTearOff];
         expected = ELocal3;
         calculatedFaults = SheetLayoutFaults(Sheet());
         SaveWindowPicture(Sheet(), "screenshot_local3_calculated.bmp");
         BoxAnswer = IDYES;
         ELocal3.governingId = 0;
         PostMessageA(Page(), WM_COMMAND, MAKEWPARAM(CalcButtonId, BN_CLICKED), 0);
         return true;
       },
       [&] {
         HWND dialog = HComp();
         if (!dialog) return false;
         offered = WindowText(GetDlgItem(dialog, IDC_HCOMP_X));
         SaveWindowPicture(dialog, "screenshot_local3_hcomp.bmp");
         TypeInto(dialog, IDC_HCOMP_X, "0.2");
         PostMessageA(dialog, WM_COMMAND, IDOK, 0);
         return true;
       },
       [&] {
         if (HComp() || ELocal3.governingId != 45002) return false;
         slotYes = ELocal3.slots[kSlotTearOff];
         xShown = ELocal3.xWork;
         BoxAnswer = IDNO;  // the report's calculation asks again
         Click(ReportButtonId);
         return true;
       },
       [] { return shell_calls == 1; },
       [] {
         PropSheet_SetCurSel(Sheet(), nullptr, 1);
         return true;
       },
       [] {
         if (ActivePage != 1) return false;
         SaveWindowPicture(Sheet(), "screenshot_local3_bars.bmp");
         Click(ChartButtonId);
         return true;
       },
       [] {
         HWND chart = Chart();
         if (!chart) return false;
         PostMessageA(chart, WM_COMMAND, IDCANCEL, 0);
         return true;
       },
       [] {
         if (Chart()) return false;
         CancelSheet();
         return true;
       }});
  EXPECT_TRUE(freshFaults.empty()) << SheetLayoutReport(freshFaults);
  EXPECT_TRUE(calculatedFaults.empty()) << SheetLayoutReport(calculatedFaults);
  // Answered No: x = 0.4 Hn, as the question offered and "hComp" opened with.
  WarningLines warnings;
  ASSERT_EQ(CalcELocal3(&expected, &warnings, {nullptr, nullptr}), 0);
  EXPECT_DOUBLE_EQ(slotNo, expected.slots[kSlotTearOff]);
  EXPECT_EQ(offered, FormatQuantity(0.16, QuantityLength));
  EXPECT_DOUBLE_EQ(xShown, 0.2);
  EXPECT_LT(slotYes, slotNo);  // a deeper zone: hs larger, less to hang
  ASSERT_FALSE(ShownBoxes.empty());
  // The number keeps its unit on its line: a no-break space between them.
  EXPECT_NE(ShownBoxes[0].text.find(std::string(FormatQuantity(0.16, QuantityLength)) + "\xA0" +
                                    UnitSettings.length.name),
            std::string::npos)
      << ShownBoxes[0].text;
  LoadedReport shown = LoadIntoRichEdit("RICHEDIT", GetRtfReportPath());
  EXPECT_TRUE(shown.read);
  EXPECT_NE(shown.text.find(GetMsg(47150)), std::string::npos);
  ELocal3State saved = ELocal3;
  saved.governingId = 0;
  saved.governing = 0;
  std::memset(saved.slots, 0, sizeof saved.slots);
  std::memset(&ELocal3, 0, sizeof ELocal3);
  ASSERT_EQ(LoadStateFile(&ELocal3, sizeof ELocal3, "ELocal3", CheckELocal3Record), 0);
  EXPECT_EQ(std::memcmp(&saved, &ELocal3, sizeof saved), 0);
}

TEST_F(ELocal3Mode, EachSchemeAllowsItsBars) {
  std::vector<int> kinds;
  std::vector<bool> stirrupsOn, bentOn, pictures;
  RunModalWithSteps(
      FromMainMenu,
      {[] { return Page() != nullptr; },
       [&] {
         for (int k = 0; k < kELocal3SchemeCount; ++k) {
           SendDlgItemMessageA(Page(), IDC_LOCAL3_SCHEME, CB_SETCURSEL, k, 0);
           SendMessageA(Page(), WM_COMMAND, MAKEWPARAM(IDC_LOCAL3_SCHEME, CBN_SELENDOK),
                        reinterpret_cast<LPARAM>(GetDlgItem(Page(), IDC_LOCAL3_SCHEME)));
           kinds.push_back(ELocal3.kind);
           stirrupsOn.push_back(IsWindowEnabled(GetDlgItem(Page(), IDC_LOCAL3_STIRRUPS)) != 0);
           bentOn.push_back(IsWindowEnabled(GetDlgItem(Page(), IDC_LOCAL3_BENT)) != 0);
           pictures.push_back(SendDlgItemMessageA(Page(), IDC_LOCAL3_PICTURE, STM_GETIMAGE,
                                                  IMAGE_BITMAP, 0) != 0);
           char name[64];
           std::snprintf(name, sizeof name, "screenshot_local3_scheme%d.bmp", k);
           SaveWindowPicture(Sheet(), name);
         }
         CancelSheet();
         return true;
       }});
  EXPECT_EQ(kinds, (std::vector<int>{0, 0, 0, 1}));
  EXPECT_EQ(stirrupsOn, (std::vector<bool>{true, true, true, false}));
  EXPECT_EQ(bentOn, (std::vector<bool>{true, false, true, true}));
  EXPECT_EQ(pictures, std::vector<bool>(4, true));
}

// B20 and A-I (225 MPa at 10 mm): x = 0.9 x 0.4 x 1.0 x 225 / (100 x 11.5) = 0.0704 m.
TEST_F(ELocal3Mode, HCompRefusesARatioBelowItsBoundAndComputesX) {
  BoxAnswer = IDYES;
  std::string refusal;
  std::vector<bool> radioStates;
  std::vector<int> modes;
  RunModalWithSteps(
      FromMainMenu,
      {[] { return Page() != nullptr; },
       [] {
         Click(CalcButtonId);
         return true;
       },
       [&] {
         HWND dialog = HComp();
         if (!dialog) return false;
         // The two choices clear each other both ways, as the user clicks them.
         for (int choice : {IDC_HCOMP_COMPUTED, IDC_HCOMP_ENTERED, IDC_HCOMP_COMPUTED}) {
           SendDlgItemMessageA(dialog, choice, BM_CLICK, 0, 0);
           int other = choice == IDC_HCOMP_ENTERED ? IDC_HCOMP_COMPUTED : IDC_HCOMP_ENTERED;
           radioStates.push_back(IsDlgButtonChecked(dialog, choice) == BST_CHECKED &&
                                 IsDlgButtonChecked(dialog, other) == BST_UNCHECKED);
           modes.push_back(ELocal3.xMode);
         }
         TypeInto(dialog, IDC_HCOMP_MU, "0.049");
         PostMessageA(dialog, WM_COMMAND, IDOK, 0);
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
         TypeInto(HComp(), IDC_HCOMP_MU, "1");
         PostMessageA(HComp(), WM_COMMAND, IDOK, 0);
         return true;
       },
       [] {
         if (HComp() || ELocal3.governingId != 45002) return false;
         CancelSheet();
         return true;
       }});
  EXPECT_EQ(radioStates, std::vector<bool>(3, true));
  EXPECT_EQ(modes, (std::vector<int>{1, 0, 1}));
  EXPECT_NE(refusal.find(GetMsg(47103)), std::string::npos) << refusal;
  EXPECT_NEAR(ELocal3.xWork, 0.9 * 0.4 * 1.0 * 225 / (100 * 11.5), 1e-12);
  EXPECT_EQ(ELocal3.xMode, 1);
}

TEST_F(ELocal3Mode, AHostileStateFileIsMendedAndRefusedByTheCheck) {
  {
    std::ofstream file(ProgramFolder() + "ELocal3.sav", std::ios::binary);
    std::string bytes(sizeof(ELocal3State), '\xFF');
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
  EXPECT_EQ(ELocal3.governingId, 0);
  EXPECT_LE(ELocal3.scheme, 3);
}

// A stored diameter that no list offers is named when its page shows it and the list's first
// diameter is taken: never converted to an integer, never replaced in silence.
TEST_F(ELocal3Mode, AStoredDiameterOffTheListIsNamedAndMended) {
  {
    ELocal3State stored = ELocal3;  // the secondary beam of the fixture
    stored.diameter = 3e9;
    std::ofstream file(ProgramFolder() + "ELocal3.sav", std::ios::binary);
    file.write(reinterpret_cast<const char*>(&stored), sizeof stored);
  }
  BoxAnswer = IDOK;
  double shown = 0;
  RunModalWithSteps(
      FromMainMenu,
      {[] { return Page() != nullptr; },
       [] {
         PropSheet_SetCurSel(Sheet(), nullptr, kELocal3BarsPage);
         return true;
       },
       [&] {
         if (ShownBoxes.empty()) return false;
         shown = ELocal3.diameter;
         CancelSheet();
         return true;
       }});
  ASSERT_EQ(ShownBoxes.size(), 1u);
  EXPECT_NE(ShownBoxes[0].text.find(GetMsg(47181)), std::string::npos) << ShownBoxes[0].text;
  EXPECT_EQ(ShownBoxes[0].type & MB_ICONMASK, static_cast<UINT>(MB_ICONEXCLAMATION));
  EXPECT_GE(shown, 3.0);
  EXPECT_LE(shown, 14.0);
}

}  // namespace
