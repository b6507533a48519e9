// The embedded-part mode driven through its real sheet from the main menu's command: the
// kinds and their pictures, a kind change that shortens the count lists, Calculate with the
// indicator, Report in the rich-edit reader, the state file and a hostile one.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <utility>

#include "frame/app.h"
#include "frame/messages.h"
#include "frame/sheet_kit.h"
#include "frame/sheet_layout_test.h"
#include "frame/state_file.h"
#include "frame/test_files.h"
#include "frame/units.h"
#include "frame/wine_harness.h"
#include "local/zaklad_ids.h"
#include "local/zaklad_mode.h"
#include "output/rich_edit_reader.h"
#include "output/rtf_picture.h"
#include "output/rtf_writer.h"

namespace {

// Runs the embedded-part sheet as a user would, by window messages, while RunModalWithSteps holds
// it open. A step that returns false is tried again, and true passes control to the next, so steps
// that depend on a page, a result or a report first wait for it. The small helpers look the sheet
// and its page up afresh, because the current page changes during a run. What the sheet did is
// read back from the global Zaklad, which the fixture zeroes before a test.
int shell_calls = 0;
// Stands in for the shell while a test runs, so Report starts no viewer; TRUE tells the caller
// that the launch succeeded.
BOOL CountShell(SHELLEXECUTEINFOA*) {
  ++shell_calls;
  return TRUE;
}

HWND Sheet() { return FindThreadDialog(GetMsg(15000)); }
HWND Page() { return CurrentSheetPage(Sheet()); }
void Type(int control, const char* text) { TypeInto(Page(), control, text); }
void Click(int command) { ClickButton(Page(), command); }
// Setting a control by message sends its parent no notification, so the helpers send the
// WM_COMMAND themselves, with the control's handle in LPARAM as Windows does.
void Notify(int control, int code) {
  HWND page = Page();
  SendMessageA(page, WM_COMMAND, MAKEWPARAM(control, code),
               reinterpret_cast<LPARAM>(GetDlgItem(page, control)));
}
void ChooseIndex(int combo, int index) {
  SendDlgItemMessageA(Page(), combo, CB_SETCURSEL, index, 0);
  Notify(combo, CBN_SELENDOK);
}
// The -1 starts the search at the top of the list, and CB_SELECTSTRING matches by prefix: "16"
// takes the first item that begins with 16.
void Choose(int combo, const char* text) {
  SendDlgItemMessageA(Page(), combo, CB_SELECTSTRING, static_cast<WPARAM>(-1),
                      reinterpret_cast<LPARAM>(text));
  Notify(combo, CBN_SELENDOK);
}
// Works for kinds 0 to 2 and relies on the three radio buttons having consecutive ids, since the
// range is cleared and the id computed from KIND0.
void ChooseKind(int kind) {
  CheckRadioButton(Page(), IDC_ZAKLAD_KIND0, IDC_ZAKLAD_KIND2, IDC_ZAKLAD_KIND0 + kind);
  Notify(IDC_ZAKLAD_KIND0 + kind, BN_CLICKED);
}
HBITMAP ShownPicture(int control) {
  return reinterpret_cast<HBITMAP>(
      SendDlgItemMessageA(Page(), control, STM_GETIMAGE, IMAGE_BITMAP, 0));
}

void FromMainMenu() {
  NextCommand = 21122;
  RunNextCommand();
}
// Posted rather than sent, so the step returns before the sheet starts to close.
void Close() { PostMessageA(Sheet(), WM_COMMAND, IDCANCEL, 0); }

class ZakladMode : public ::testing::Test {
 protected:
  void SetUp() override {
    UnitSettings.length.factor = 1.0;
    UnitSettings.force.factor = 1.0;
    UnitSettings.moment.factor = 1.0;
    // A state left by an earlier run would replace the defaults that the first step expects. A
    // file that does not exist is no error here.
    std::remove((ProgramFolder() + "Zaklad.sav").c_str());
    std::memset(&Zaklad, 0, sizeof Zaklad);
    ClearShownBoxes();
    SetShellExecuteHook(CountShell);
    shell_calls = 0;
  }
  void TearDown() override { SetShellExecuteHook(nullptr); }
};

// Four normal anchors of A-III, 16 mm, on a 200 mm grid: the native tests' case.
TEST_F(ZakladMode, CalculateReportAndTheStateFile) {
  std::string indicator;
  std::vector<std::string> faults;
  RunModalWithSteps(
      FromMainMenu,
      {[] { return Page() != nullptr; },
       [] {
         // SetUp zeroed the record, so these two values were filled in by opening the sheet.
         EXPECT_EQ(Zaklad.concreteClass, 6);
         EXPECT_DOUBLE_EQ(Zaklad.Ry, 3e8);
         SaveWindowPicture(Sheet(), "screenshot_zaklad_fresh.bmp");
         Type(IDC_ZAKLAD_QX, "40000");
         Type(IDC_ZAKLAD_N, "20000");
         ChooseIndex(IDC_ZAKLAD_CLASS1, 2);
         Choose(IDC_ZAKLAD_D1, "16");
         // The second page's controls can be reached through Page() once it is current, hence the
         // wait for ActivePage in the next step.
         PropSheet_SetCurSel(Sheet(), nullptr, 1);
         return true;
       },
       [] {
         if (ActivePage != 1) return false;
         ChooseIndex(IDC_ZPARAM_NA, 1);
         ChooseIndex(IDC_ZPARAM_NB, 1);
         const std::pair<int, const char*> fields[] = {
             {IDC_ZPARAM_T, "0.012"}, {IDC_ZPARAM_LA, "0.4"}, {IDC_ZPARAM_AX, "0.2"},
             {IDC_ZPARAM_AY, "0.2"},  {IDC_ZPARAM_BX, "0.05"}, {IDC_ZPARAM_BY, "0.05"}};
         for (const auto& f : fields) Type(f.first, f.second);
         Click(CalcButtonId);
         return true;
       },
       [&] {
         // Zero since SetUp, so another value means that the calculation has stored its result.
         if (Zaklad.governingId == 0) return false;
         // Indicator and layout are copied out now, because the windows are gone when the checks
         // after the run are made.
         indicator = WindowText(FactorValue);
         faults = SheetLayoutFaults(Sheet());
         SaveWindowPicture(Sheet(), "screenshot_zaklad_calculated.bmp");
         Click(ReportButtonId);
         return true;
       },
       [] { return shell_calls == 1; },
       [] {
         Close();
         return true;
       }});
  EXPECT_EQ(Zaklad.governingId, 15106);
  EXPECT_NEAR(Zaklad.results[kZakladRowAnchors], 0.44508, 1e-4);
  EXPECT_FALSE(indicator.empty());
  EXPECT_TRUE(faults.empty()) << (faults.empty() ? "" : faults[0]);
  EXPECT_TRUE(ShownBoxes.empty());
  LoadedReport shown = LoadIntoRichEdit("RICHEDIT", GetRtfReportPath());
  EXPECT_TRUE(shown.read);
  EXPECT_NE(shown.text.find(GetMsg(15001)), std::string::npos);
  std::string report = ReadWholeFile(GetRtfReportPath());
  EXPECT_NE(report.find("\\pict"), std::string::npos);
  // The global is cleared between saving and loading, so the byte comparison can succeed only with
  // what the file holds.
  ZakladState saved = Zaklad;
  std::memset(&Zaklad, 0, sizeof Zaklad);
  ASSERT_EQ(LoadStateFile(&Zaklad, sizeof Zaklad, "Zaklad", CheckZakladRecord), 0);
  EXPECT_EQ(std::memcmp(&saved, &Zaklad, sizeof Zaklad), 0);
  // A short file is refused: the next run starts from the defaults.
  std::ofstream(ProgramFolder() + "Zaklad.sav", std::ios::binary) << "short";
  std::memset(&Zaklad, 0, sizeof Zaklad);
  EXPECT_NE(LoadStateFile(&Zaklad, sizeof Zaklad, "Zaklad", CheckZakladRecord), 0);
}

TEST_F(ZakladMode, AKindChangeSwitchesPicturesAndShortensTheCounts) {
  // Index 3 lies beyond both lists of kind 1, whose last indexes are 1 and 2, so both selections
  // have to fall back to 0.
  Zaklad.nbIndex = 3;  // four anchors along X: kind 0's longest list
  Zaklad.naIndex = 3;
  RunModalWithSteps(
      FromMainMenu,
      {[] { return Page() != nullptr; },
       [] {
         // Kept from before the change: the pictures are told apart by their bitmap handles, not
         // by their pixels.
         HBITMAP kind0 = ShownPicture(IDC_ZAKLAD_LOAD_PICTURE);
         EXPECT_TRUE(IsWindowVisible(GetDlgItem(Page(), IDC_ZAKLAD_QY)));
         ChooseKind(1);
         EXPECT_EQ(Zaklad.kind, 1);
         EXPECT_EQ(Zaklad.nbIndex, 0);  // kind 1 offers two along X
         EXPECT_EQ(Zaklad.naIndex, 0);  // and three along Y
         EXPECT_NE(ShownPicture(IDC_ZAKLAD_LOAD_PICTURE), kind0);
         EXPECT_FALSE(IsWindowVisible(GetDlgItem(Page(), IDC_ZAKLAD_QY)));
         EXPECT_TRUE(IsWindowVisible(GetDlgItem(Page(), IDC_ZAKLAD_CLASS2)));
         SaveWindowPicture(Sheet(), "screenshot_zaklad_kind1.bmp");
         PropSheet_SetCurSel(Sheet(), nullptr, 1);
         return true;
       },
       [] {
         if (ActivePage != 1) return false;
         EXPECT_TRUE(IsWindowVisible(GetDlgItem(Page(), IDC_ZPARAM_LAN)));
         EXPECT_EQ(SendDlgItemMessageA(Page(), IDC_ZPARAM_NB, CB_GETCOUNT, 0, 0), 2);
         // Steel item 0 of the inclined anchors forces their end anchorage.
         EXPECT_EQ(IsDlgButtonChecked(Page(), IDC_ZPARAM_END2), BST_CHECKED);
         EXPECT_FALSE(IsWindowEnabled(GetDlgItem(Page(), IDC_ZPARAM_END2)));
         SaveWindowPicture(Sheet(), "screenshot_zaklad_param_kind1.bmp");
         Close();
         return true;
       }});
}

}  // namespace
