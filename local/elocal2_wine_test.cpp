// The punching-shear mode driven through its real sheet: the user's fields, Calculate with
// the indicator, a refused field, the report and the state file.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

#include "frame/app.h"
#include "frame/messages.h"
#include "frame/sheet_kit.h"
#include "frame/state_file.h"
#include "frame/units.h"
#include "frame/wine_harness.h"
#include "local/elocal2_mode.h"
#include "output/rtf_picture.h"
#include "output/rtf_writer.h"

namespace {

int shell_calls = 0;
BOOL CountShell(SHELLEXECUTEINFOA*) {
  ++shell_calls;
  return TRUE;
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

HWND Sheet() { return FindThreadDialog(GetMsg(17013)); }
HWND Page() {
  HWND sheet = Sheet();
  return sheet ? PropSheet_GetCurrentPageHwnd(sheet) : nullptr;
}

void Type(int control, const char* text) { SetDlgItemTextA(Page(), control, text); }

void Click(int command) {
  PostMessageA(Page(), WM_COMMAND, MAKEWPARAM(command, BN_CLICKED), 0);
}

std::string Text(HWND window) {
  char text[256] = "";
  GetWindowTextA(window, text, sizeof text);
  return text;
}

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
         Type(305, "500000");
         Type(304, "0");
         Type(302, "0.4");
         Type(300, "0.4");
         Type(303, "6");
         Type(301, "6");
         Type(104, "0.25");
         Click(CalcButtonId);
         return true;
       },
       [&] {
         if (ELocal2.governingId == 0) return false;
         indicator = Text(FactorValue);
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
  double slot3 = ELocal2.slots[3];
  EXPECT_NEAR(slot3, 500e3 / 379687.5, 1e-9);
  EXPECT_FALSE(indicator.empty());
  std::string report = ReadFile(GetRtfReportPath());
  EXPECT_NE(report.find("P = 500000"), std::string::npos);
  EXPECT_EQ(report.substr(report.size() - 1), "}");
  EXPECT_TRUE(ShownBoxes.empty());

  // What the sheet left in its state file comes back whole.
  ELocal2State saved = ELocal2;
  std::memset(&ELocal2, 0, sizeof ELocal2);
  ASSERT_EQ(LoadStateFile(&ELocal2, sizeof ELocal2, "ELocal2", CheckELocal2Record), 0);
  EXPECT_EQ(std::memcmp(&saved, &ELocal2, sizeof saved), 0);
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

}  // namespace
