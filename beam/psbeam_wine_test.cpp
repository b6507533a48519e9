// The single-span beam mode driven through its real sheet with the debug switch on: every
// page filled, loads of each type with a tip read, the bar rows' preview and area table,
// Calculate with the results page, and the state file that a restart finds.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "beam/beam_ids.h"
#include "beam/beam_state.h"
#include "beam/psbeam_ids.h"
#include "beam/psbeam_section.h"
#include "beam/psbeam_state.h"
#include "frame/app.h"
#include "frame/expert_res_ids.h"
#include "frame/launchers.h"
#include "frame/messages.h"
#include "frame/sheet_kit.h"
#include "frame/sheet_layout_test.h"
#include "frame/state_file.h"
#include "frame/units.h"
#include "frame/wine_harness.h"

namespace {

HWND Sheet() { return FindThreadDialog(GetMsg(17017)); }
HWND Page() { return CurrentSheetPage(Sheet()); }
void Select(int index) { PropSheet_SetCurSel(Sheet(), nullptr, index); }

void Type(int control, const char* text) { TypeInto(Page(), control, text); }

void AddLoad(int radio, const char* value, const char* position, const char* length) {
  HWND page = Page();
  CheckRadioButton(page, IDC_PSLOAD_TYPE_FIRST, IDC_PSLOAD_TYPE_FIRST + 4, radio);
  SendMessageA(page, WM_COMMAND, MAKEWPARAM(radio, BN_CLICKED), 0);
  if (value) Type(IDC_PSLOAD_VALUE, value);
  if (position) Type(IDC_PSLOAD_POSITION, position);
  if (length) Type(IDC_PSLOAD_LENGTH, length);
  ClickButton(page, IDC_PSLOAD_ADD_LOAD);
}

HWND FindDialogWithItem(int item, const char* windowClass) {
  struct Search {
    int item;
    const char* cls;
    HWND found;
  } search{item, windowClass, nullptr};
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND window, LPARAM data) -> BOOL {
        auto* s = reinterpret_cast<Search*>(data);
        HWND child = GetDlgItem(window, s->item);
        char cls[32] = "";
        if (child) GetClassNameA(child, cls, sizeof cls);
        if (!IsWindowVisible(window) || !child || (s->cls && std::string(cls) != s->cls)) return TRUE;
        s->found = window;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

// A rich-text message box left open: its text is noted and the box closed, so that a
// refused input shows in the test's result instead of stopping the steps.
std::string NoteAndCloseBox() {
  HWND box = FindThreadDialog(GetMsg(151));
  if (!box) return "";
  std::string text = "a box over the page:";
  for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
    text += " " + WindowText(child);
  PostMessageA(box, WM_COMMAND, IDOK, 0);
  return text;
}

class PSBeamMode : public ::testing::Test {
 protected:
  void SetUp() override {
    DebugMode = 1;
    // Metres, newtons and centimetres, so that the fields read as the record holds them.
    UnitSettings.length.factor = 1.0;
    UnitSettings.force.factor = 1.0;
    UnitSettings.moment.factor = 1.0;
    UnitSettings.section.factor = 0.01;
    ClearShownBoxes();
    // The bar rows come from the state file, as a restart would find them.
    SaveStartingRecord([](PSBeamState& s) {
      s.barRows1[0] = {20.0, 2, 16.0, 2, 30.0};
      s.barRows1[1] = {0.0, 0, 16.0, 2, 25.0};
      s.barRows2[0] = {0.0, 0, 12.0, 2, 30.0};
      s.transDiameter = 8.0;
    });
  }
  void TearDown() override { DebugMode = 0; }

  // The defaults with 2 stirrup legs at 15 and what `set` gives into the state file, the
  // record cleared, for the sheet to restore.
  static void SaveStartingRecord(void (*set)(PSBeamState&)) {
    std::memset(&PSBeam, 0, sizeof PSBeam);
    SetPSBeamDefaults(&PSBeam);
    PSBeam.transSpacing = 15.0;
    PSBeam.transLegs = 2;
    set(PSBeam);
    ASSERT_TRUE(SaveStateFile(&PSBeam, sizeof PSBeam, kPSBeamStateName));
    std::memset(&PSBeam, 0, sizeof PSBeam);
  }
};

TEST_F(PSBeamMode, EveryPageTheLoadsTheBarsAndTheResults) {
  std::string tip, area, firstResult, boxes;
  std::vector<std::string> faults;
  bool reportEnabled = true, previewShown = false;
  int loadsAfter = 0, resultRows = 0;
  RunModalWithSteps(
      [] { RunPSBeam(); },
      {[] { return Page() != nullptr; },
       [&] {
         Type(IDC_PSBEAM_SPAN, "6");
         Type(IDC_PSBEAM_B, "30");
         Type(IDC_PSBEAM_H, "60");
         ClickButton(Page(), IDC_PSBEAM_SCHEME_FIRST + kPSBeamHingedHinged);
         CheckRadioButton(Page(), IDC_PSBEAM_SCHEME_FIRST, IDC_PSBEAM_SCHEME_FIRST + 5,
                          IDC_PSBEAM_SCHEME_FIRST + kPSBeamHingedHinged);
         faults = SheetLayoutFaults(Sheet());
         SaveWindowPicture(Sheet(), "screenshot_psbeam_general.bmp");
         Select(1);
         return true;
       },
       [] {
         ClickButton(Page(), IDC_PSLOAD_ADD_CASE);  // posted: each step's click is handled before the next step
         return true;
       },
       [] {
         AddLoad(IDC_PSLOAD_TYPE_FIRST, "20000", nullptr, nullptr);
         return true;
       },
       [] {
         AddLoad(IDC_PSLOAD_TYPE_FIRST + 1, "50000", "3", nullptr);
         return true;
       },
       [] {
         AddLoad(IDC_PSLOAD_TYPE_FIRST + 2, "10000", "4", nullptr);
         return true;
       },
       [] {
         AddLoad(IDC_PSLOAD_TYPE_FIRST + 3, "5000", "1", "2");
         return true;
       },
       [] {
         AddLoad(IDC_PSLOAD_TYPE_FIRST + 4, nullptr, nullptr, nullptr);
         return true;
       },
       [&] {
         boxes += NoteAndCloseBox();
         loadsAfter = PSBeam.loads.cases[0].loadCount;
         HWND page = Page();
         RECT r;
         GetWindowRect(GetDlgItem(page, IDC_PSLOAD_DIAGRAM), &r);
         MapWindowPoints(nullptr, page, reinterpret_cast<POINT*>(&r), 2);
         const int x = r.left + (r.right - r.left) / 2, y = (r.top + r.bottom) / 2;
         SendMessageA(page, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
         HWND window = FindWindowExA(nullptr, nullptr, "PelmoDataTip", nullptr);
         tip = window ? WindowText(window) : "";
         SaveWindowPicture(Sheet(), "screenshot_psbeam_loads.bmp");
         SendMessageA(page, WM_MOUSEMOVE, 0, MAKELPARAM(x, y));
         Select(2);
         return true;
       },
       [] {
         SaveWindowPicture(Sheet(), "screenshot_psbeam_concrete.bmp");
         Select(3);
         return true;
       },
       [] {
         SaveWindowPicture(Sheet(), "screenshot_psbeam_cracks.bmp");
         Select(4);
         return true;
       },
       [] {
         SaveWindowPicture(Sheet(), "screenshot_psbeam_bars.bmp");
         PostMessageA(Page(), WM_COMMAND, MAKEWPARAM(IDC_PSPARTS_PREVIEW, BN_CLICKED), 0);
         return true;
       },
       [&] {
         HWND preview = FindThreadDialog(nullptr);
         if (!preview || preview == Sheet()) return false;
         previewShown = true;
         SaveWindowPicture(preview, "screenshot_psbeam_preview.bmp");
         PostMessageA(preview, WM_COMMAND, IDCANCEL, 0);
         return true;
       },
       [] {
         if (FindThreadDialog(nullptr) != Sheet()) return false;
         PostMessageA(Page(), WM_COMMAND, MAKEWPARAM(IDC_PSPARTS_AREAS, BN_CLICKED), 0);
         return true;
       },
       [&] {
         HWND table = FindDialogWithItem(IDC_SQTABLE_GRID, "fpSpread60");
         if (!table) return false;
         area = GridCellText(GetDlgItem(table, IDC_SQTABLE_GRID), 3, 2);
         return true;
       },
       [] {
         // A step later, so that the table is painted.
         HWND table = FindDialogWithItem(IDC_SQTABLE_GRID, "fpSpread60");
         SaveWindowPicture(table, "screenshot_psbeam_areas.bmp");
         PostMessageA(table, WM_COMMAND, IDCANCEL, 0);
         return true;
       },
       [] {
         if (FindThreadDialog(nullptr) != Sheet()) return false;
         ClickButton(Page(), CalcButtonId);
         return true;
       },
       [&] {
         if (ActivePage != 5) return false;
         HWND grid = GetDlgItem(Page(), IDC_RESULTS_GRID);
         for (int row = 1; row <= kCheckFactorCount; ++row)
           if (!GridCellText(grid, 1, row).empty()) ++resultRows;
         firstResult = GridCellText(grid, 2, 1);
         reportEnabled = ReportButton && IsWindowEnabled(ReportButton);
         SaveWindowPicture(Sheet(), "screenshot_psbeam_results.bmp");
         boxes += NoteAndCloseBox();
         PostMessageA(Sheet(), WM_COMMAND, IDCANCEL, 0);
         return true;
       }});
  EXPECT_TRUE(boxes.empty()) << boxes;
  EXPECT_TRUE(faults.empty());
  EXPECT_TRUE(ShownBoxes.empty()) << (ShownBoxes.empty() ? "" : ShownBoxes[0].text);
  EXPECT_EQ(+PSBeam.spanLength, 6.0);
  EXPECT_EQ(+PSBeam.section.b, 30.0);
  EXPECT_EQ(+PSBeam.supportScheme, kPSBeamHingedHinged);
  EXPECT_EQ(loadsAfter, 4);
  EXPECT_EQ(+PSBeam.loads.cases[0].selfWeight, 1);
  EXPECT_EQ(+PSBeam.loads.cases[0].load[3].length, 2.0);
  EXPECT_EQ(tip.rfind("L=", 0), 0u) << tip;
  EXPECT_NE(tip.find(",M="), std::string::npos) << tip;
  EXPECT_TRUE(previewShown);
  // The bottom group: 2 bars of 20 mm and 4 of 16 mm.
  const double pi = 3.14159265358979323846;
  std::string number = area;
  for (char& c : number) c = c == ',' ? '.' : c;
  EXPECT_NEAR(std::atof(number.c_str()), (2 * 4.0 + 4 * 2.56) * pi / 4, 1e-3) << area;
  EXPECT_GT(+PSBeam.maxFactor, 0.0);
  EXPECT_GT(resultRows, 3);
  EXPECT_FALSE(firstResult.empty());
  EXPECT_FALSE(reportEnabled);

  // A restart finds the record as the sheet left it.
  static PSBeamState left;
  left = PSBeam;
  std::memset(&PSBeam, 0, sizeof PSBeam);
  ASSERT_EQ(LoadStateFile(&PSBeam, sizeof PSBeam, kPSBeamStateName, CheckPSBeamRecord), 0);
  EXPECT_EQ(std::memcmp(&left, &PSBeam, sizeof left), 0);
}

// A stored diameter that the list of its class lacks (15 mm; a stirrup of 3e9 mm, which the
// record check brings to 100 mm) is shown as it is and kept when the page is read, never
// replaced in silence by the list's first diameter.
TEST_F(PSBeamMode, AStoredDiameterTheListLacksIsShownAndKept) {
  SaveStartingRecord([](PSBeamState& s) {
    s.spanLength = 6;
    s.section.b = 30;
    s.section.h = 60;
    s.barRows1[0] = {0.0, 0, 15.0, 2, 30.0};
    s.transDiameter = 3e9;
  });
  std::string mainShown, transShown, boxes;
  RunModalWithSteps([] { RunPSBeam(); },
                    {[] { return Page() != nullptr; },
                     [] {
                       Select(4);
                       return true;
                     },
                     [&] {
                       boxes += NoteAndCloseBox();
                       mainShown = GridCellText(GetDlgItem(Page(), IDC_PSPARTS_ROWS), 2, 1);
                       transShown = GridCellText(GetDlgItem(Page(), IDC_PSPARTS_TRANS), 1, 1);
                       SaveWindowPicture(Sheet(), "screenshot_psbeam_stored_diameters.bmp");
                       Select(0);  // the bar page is read as it is left
                       return true;
                     },
                     [] {
                       PostMessageA(Sheet(), WM_COMMAND, IDCANCEL, 0);
                       return true;
                     }});
  EXPECT_TRUE(boxes.empty()) << boxes;
  EXPECT_TRUE(ShownBoxes.empty()) << (ShownBoxes.empty() ? "" : ShownBoxes[0].text);
  EXPECT_EQ(mainShown, "15");
  EXPECT_EQ(transShown, "100");
  EXPECT_EQ(+PSBeam.barRows1[0].mainDiameter, 15.0);
  EXPECT_EQ(+PSBeam.transDiameter, 100.0);
}

}  // namespace
