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
#include "beam/beam_wine_test_support.h"
#include "beam/psbeam_ids.h"
#include "beam/psbeam_section.h"
#include "beam/psbeam_state.h"
#include "frame/app.h"
#include "frame/expert_res_ids.h"
#include "frame/field_range.h"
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

// Keys typed into a field of the current page as the user types them.
void TypeKeys(int control, const std::string& text) { TypeKeysInto(Page(), control, text); }

// A refused number, on any page of the single span, names its field by its label and its
// range in the units shown; the field keeps the focus; the sheet closed after the refusal
// saves the record as it was last accepted, without the refused value.
TEST_F(PSBeamMode, ARefusedNumberNamesItsFieldAndItsRangeAndIsNotSaved) {
  SaveStartingRecord([](PSBeamState& s) {
    s.spanLength = 6;
    s.section.b = 30;
    s.section.h = 60;
    s.loads.caseCount = 1;
    s.loads.cases[0].caseKind = 2;  // a kind with a long-term share
    s.loads.cases[0].longTermShare = 0.5;
    s.loads.cases[0].loadCount = 1;
    s.loads.cases[0].load[0] = {kUniformLoad, 1, 10000.0, 0.0, 0.0};
  });
  static PSBeamState starting;
  ASSERT_EQ(LoadStateFile(&starting, sizeof starting, kPSBeamStateName, CheckPSBeamRecord), 0);
  const std::string loadUnit = std::string(UnitSettings.force.name) + "/" + UnitSettings.length.name;
  const FieldRange span = {0.01, 100.0, 1.0, QuantityLength, UnitSettings.length.name};
  const FieldRange size = {0.1, 1000.0, 1.0, QuantitySection, UnitSettings.section.name};  // cm
  const FieldRange steelFactor = {0.01, 10.0, 1.0, QuantityCoefficient, nullptr};
  const FieldRange share = {0.0, 1.0, 1.0, QuantityCoefficient, nullptr};
  const FieldRange uniformLoad = {-1e8, 1e8, 1.0, QuantityOther, loadUnit.c_str()};  // N/m
  const FieldRange concreteFactor = {0.01, 10.0, 1.0, QuantityCoefficient, ""};
  const int calculate = CalcButtonId;
  const struct {
    int page, field, button;
    const char* typed;
    FieldRange range;
  } cases[] = {
      {0, IDC_PSBEAM_SPAN, calculate, "", span},
      {0, IDC_PSBEAM_SPAN, calculate, "150", span},
      {0, IDC_PSBEAM_B, calculate, "0", size},
      {0, IDC_PSBEAM_LONG_FACTOR, calculate, "x", steelFactor},
      {1, IDC_PSLOAD_SHARE, calculate, "2", share},
      {1, IDC_PSLOAD_VALUE, IDC_PSLOAD_ADD_LOAD, "200000000", uniformLoad},
      {2, IDC_BEAMBET_RB_FACTOR, calculate, "20", concreteFactor},
  };
  for (const auto& c : cases) {
    std::string box, label;
    int focused = 0;
    ClearShownBoxes();
    RunModalWithSteps(
        [] { RunPSBeam(); },
        {[] { return Page() != nullptr; },
         [&] {
           Select(c.page);
           return true;
         },
         [&] {
           if (ActivePage != c.page) return false;
           TypeKeys(c.field, c.typed);
           label = WindowText(GetWindow(GetDlgItem(Page(), c.field), GW_HWNDPREV));
           // Calculate through the sheet, as its button's click comes, so that the sheet
           // notes the outcome; a page's own button on the page.
           HWND button = c.button == calculate ? GetDlgItem(Sheet(), calculate)
                                               : GetDlgItem(Page(), c.button);
           PostMessageA(button, BM_CLICK, 0, 0);
           return true;
         },
         [] { return FindThreadDialog(GetMsg(151)) != nullptr; },
         [&] {
           // A step later, so that the box is painted.
           HWND shown = FindThreadDialog(GetMsg(151));
           if (&c == cases) SaveWindowPicture(shown, "screenshot_psbeam_range_box.bmp");
           if (c.page == 1 && c.button == calculate)
             SaveWindowPicture(shown, "screenshot_psbeam_share_refused.bmp");
           box = NoteAndCloseBox();
           return true;
         },
         [&] {
           if (FindThreadDialog(GetMsg(151))) return false;
           focused = GetDlgCtrlID(GetFocus());
           PostMessageA(Sheet(), WM_COMMAND, IDCANCEL, 0);
           return true;
         }});
    const std::string name = FieldNameFromLabel(label.c_str());
    EXPECT_FALSE(name.empty()) << c.field;
    EXPECT_NE(box.find(FieldRangeMessage(name.c_str(), c.range)), std::string::npos)
        << c.field << " '" << c.typed << "': " << box;
    EXPECT_EQ(focused, c.field) << c.field << " '" << c.typed << "'";
    EXPECT_TRUE(ShownBoxes.empty()) << (ShownBoxes.empty() ? "" : ShownBoxes[0].text);
    static PSBeamState saved;
    ASSERT_EQ(LoadStateFile(&saved, sizeof saved, kPSBeamStateName, CheckPSBeamRecord), 0);
    EXPECT_EQ(std::memcmp(&saved, &starting, sizeof saved), 0) << c.field << " '" << c.typed << "'";
  }
}

}  // namespace
