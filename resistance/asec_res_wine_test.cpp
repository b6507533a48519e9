// The reinforced-section mode driven from command 21112 through its real sheet, once with
// typed areas (GENERAL "Rebar" 0) and once with bars in grids (1): the pages in their order
// with the crack page of a plane and the Resistance page last, the planar switch, the
// area helpers, Calculate with the indicator, each diagram traced, and the report read whole;
// the general page's icon radios, pictures and tips in both forms.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "beam/beam_ids.h"
#include "column/column_ids.h"
#include "frame/app.h"
#include "frame/field_range.h"
#include "frame/launchers.h"
#include "frame/menu_dialog.h"
#include "frame/messages.h"
#include "frame/number_format.h"
#include "frame/sheet_kit.h"
#include "frame/sheet_layout_test.h"
#include "frame/state_file.h"
#include "frame/units.h"
#include "frame/wine_harness.h"
#include "grid/spread.h"
#include "output/rich_edit_reader.h"
#include "output/rtf_message_box.h"
#include "output/rtf_picture.h"
#include "output/rtf_writer.h"
#include "resistance/asec_res_bar_rows.h"
#include "resistance/asec_res_ids.h"
#include "resistance/asec_res_mode.h"
#include "resistance/asec_res_test_records.h"
#include "resistance/res_window_win32.h"
#include "resistance/sec_res_page_icons_test.h"
#include "resistance/sec_res_records.h"

namespace {

// The traces run many library checks; on a loaded machine they take their time.
constexpr int kPatience = 3000;

int shell_calls = 0;
BOOL CountShell(SHELLEXECUTEINFOA*) {
  ++shell_calls;
  return TRUE;
}

HWND Sheet() { return FindThreadDialog(GetMsg(17005)); }
HWND Page() { return CurrentSheetPage(Sheet()); }
void Click(int command) { ClickButton(Page(), command); }
int PageCount() {
  HWND tabs = PropSheet_GetTabControl(Sheet());
  return tabs ? TabCtrl_GetItemCount(tabs) : 0;
}
std::string TabTitle(int index) {
  char text[128] = "";
  TCITEMA item = {};
  item.mask = TCIF_TEXT;
  item.pszText = text;
  item.cchTextMax = sizeof text;
  TabCtrl_GetItem(PropSheet_GetTabControl(Sheet()), index, &item);
  return text;
}

// The open "RectSect" dialog, known by its picture.
HWND RectSectDialog() {
  HWND active = GetActiveWindow();
  return active && GetDlgItem(active, IDC_RECTSECT_PICTURE) ? active : nullptr;
}

// The open "MultLine" dialog, known by its picture.
HWND MultLineDialog() {
  HWND active = GetActiveWindow();
  return active && GetDlgItem(active, IDC_MULTLINE_PICTURE) ? active : nullptr;
}

bool CurveIsEmpty() {
  for (std::size_t i = 0; i < InteractionCurve.CurvePointCount; ++i)
    if (InteractionCurve.CurvePoints[i].x != 0 || InteractionCurve.CurvePoints[i].y != 0)
      return false;
  return true;
}

// A rectangle 30 x 50 cm of B25 with A400, 1 m long, planar; its bars as areas and in
// grids alike: 2 bars of 20 mm at each face, stirrups of 8 mm at 15 cm.
void SaveStartingRecord() {
  ASecResState s = ReinforcedRectangle();
  s.Bars.dBottom = 20;
  s.Bars.nBottom = 2;
  s.Bars.dTop = 20;
  s.Bars.nTop = 2;
  s.Bars.dTrans1 = 8;
  s.Bars.sTrans1 = 15;
  s.Bars.legsTrans1 = 2;
  SaveStateFile(&s, sizeof s, "ASecRes");
  SecResLoadTable t;
  SetTwoLoadCases(&t);
  SaveStateFile(&t, sizeof t, "ASRLoad");
}

class ASecResMode : public ::testing::Test {
 protected:
  void SetUp() override {
    UnitSettings.length.factor = 1.0;
    UnitSettings.force.factor = 1.0;
    UnitSettings.moment.factor = 1.0;
    UnitSettings.section.factor = 0.01;  // centimetres
    SetIniValue("GENERAL", "KeepLast", "1");
    SaveStartingRecord();
    ClearShownBoxes();
    SetShellExecuteHook(CountShell);
    shell_calls = 0;
  }
  void TearDown() override {
    SetShellExecuteHook(nullptr);
    RebarSwitch = 0;
  }
};

// Selects a diagram of the Resistance page as the user does; with the curve on it traces.
void ChooseDiagram(int choice) { ChooseResistancePair(Page(), choice); }

TEST_F(ASecResMode, TypedAreasWithTheirHelpersCalculateTraceAndReport) {
  RebarSwitch = 0;
  int pages = 0, resistanceIndex = -1, offered = 0;
  std::string crackTitle, area, indicator;
  bool traced = false, multLineShown = false;
  std::vector<std::string> faults;
  RunModalWithSteps(
      [] { ModeList[21112 - kFirstModeCommand].launcher(); },
      {[] { return Page() != nullptr && PageCount() == 5; },
       [&] {
         pages = PageCount();
         crackTitle = TabTitle(3);
         SaveWindowPicture(Sheet(), "screenshot_reinforced_section_areas.bmp");
         // The rows of bars: the bottom face's area and centroid come back to the page.
         PostMessageA(Page(), WM_COMMAND, MAKEWPARAM(IDC_ASR_MULTLINE, BN_CLICKED), 0);
         return true;
       },
       [&] {
         HWND dialog = MultLineDialog();
         if (!dialog) return false;
         multLineShown = true;
         SaveWindowPicture(dialog, "screenshot_reinforced_section_multline.bmp");
         HWND grid = GetDlgItem(dialog, IDC_MULTLINE_BOTTOM);
         SSComboBoxSendMessage(grid, 1, 1, CB_SELECTSTRING, static_cast<WPARAM>(-1),
                               reinterpret_cast<LPARAM>("16"));
         SSComboBoxSendMessage(grid, 2, 1, CB_SETCURSEL, 4, 0);  // 4 bars
         SSSetValue(grid, 5, 1, "30");
         ClickButton(dialog, IDOK);
         return true;
       },
       [&] {
         if (MultLineDialog()) return false;
         area = WindowText(GetDlgItem(Page(), IDC_ASR_AREA_FIRST));
         Click(CalcButtonId);
         return true;
       },
       [&] {
         if (!IsWindowVisible(FactorValue)) return false;
         indicator = WindowText(FactorValue);
         faults = SheetLayoutFaults(Sheet());
         PropSheet_SetCurSel(Sheet(), nullptr, 4);
         return true;
       },
       [&] {
         if (ActivePage != 4) return false;
         resistanceIndex = ActivePage;
         offered = static_cast<int>(SendDlgItemMessageA(Page(), IDC_RES_PLANE, CB_GETCOUNT, 0, 0));
         CheckDlgButton(Page(), IDC_RES_CURVE_ON, BST_CHECKED);
         Click(IDC_RES_CURVE_ON);
         return true;
       },
       [&] {
         if (TraceRunning || CurveIsEmpty()) return false;
         traced = true;
         UpdateWindow(ResWindowHandle);
         SaveWindowPicture(Sheet(), "screenshot_reinforced_section_curve.bmp");
         Click(ReportButtonId);
         return true;
       },
       [] {
         if (shell_calls != 1) return false;
         PostMessageA(Sheet(), WM_COMMAND, IDCANCEL, 0);
         return true;
       }},
      30, kPatience);
  EXPECT_EQ(pages, 5);
  EXPECT_FALSE(crackTitle.empty());
  EXPECT_TRUE(multLineShown);
  EXPECT_EQ(area, FormatQuantity(4 * 3.141592653589793 * 0.64, QuantitySectionProperty));
  EXPECT_FALSE(indicator.empty());
  EXPECT_TRUE(faults.empty()) << SheetLayoutReport(faults);
  EXPECT_EQ(resistanceIndex, 4);
  EXPECT_EQ(offered, 1);  // no stirrups typed: N-My alone
  EXPECT_TRUE(traced);
  for (const ShownBox& box : ShownBoxes) ADD_FAILURE() << "box: " << box.text;
  ASSERT_EQ(shell_calls, 1);
  const LoadedReport report = LoadIntoRichEdit("RICHEDIT", GetRtfReportPath());
  EXPECT_TRUE(report.read);
  EXPECT_NE(report.text.find(GetMsg(5562)), std::string::npos);
  EXPECT_NE(report.text.find(GetMsg(47399)), std::string::npos);
  ASecResState saved;
  ASSERT_EQ(LoadStateFile(&saved, sizeof saved, "ASecRes", CheckASecResRecord), 0);
  EXPECT_NEAR(saved.Section.a, 3 + 0.8, 1e-9);  // 30 mm clear and the bars' radius
}

TEST_F(ASecResMode, BarsInGridsOffThePlaneTraceEveryDiagram) {
  RebarSwitch = 1;
  int pagesPlanar = 0, pagesSpatial = 0, offered = 0, resistanceIndex = -1;
  std::string bottomDiameter, indicator, cornerBars, addedBars;
  bool rectSectShown = false;
  std::vector<int> traced;
  RunModalWithSteps(
      [] { ModeList[21112 - kFirstModeCommand].launcher(); },
      {[] { return Page() != nullptr && PageCount() == 5; },
       [&] {
         pagesPlanar = PageCount();
         bottomDiameter = GridCellText(GetDlgItem(Page(), IDC_ASR_MAIN_GRID), 1, 2);
         SaveWindowPicture(Sheet(), "screenshot_reinforced_section_grids.bmp");
         PostMessageA(Page(), WM_COMMAND, MAKEWPARAM(IDC_ASR_RECTSECT, BN_CLICKED), 0);
         return true;
       },
       [&] {
         HWND dialog = RectSectDialog();
         if (!dialog) return false;
         rectSectShown = true;
         // 3 bars a face: the corner bars and one more on each face and side.
         HWND count = GetDlgItem(dialog, IDC_RECTSECT_COUNT);
         SendMessageA(count, CB_SETCURSEL, 1, 0);
         SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDC_RECTSECT_COUNT, CBN_SELCHANGE),
                      reinterpret_cast<LPARAM>(count));
         ClickButton(dialog, IDOK);
         return true;
       },
       [&] {
         if (RectSectDialog()) return false;
         HWND grid = GetDlgItem(Page(), IDC_ASR_MAIN_GRID);
         cornerBars = GridCellText(grid, 2, 2);
         addedBars = GridCellText(grid, 2, 3);
         CheckDlgButton(Page(), IDC_BETSR_PLANAR, BST_UNCHECKED);
         Click(IDC_BETSR_PLANAR);
         return true;
       },
       [&] {
         if (PageCount() != 4) return false;
         pagesSpatial = PageCount();
         SaveWindowPicture(Sheet(), "screenshot_reinforced_section_grids_spatial.bmp");
         Click(CalcButtonId);
         return true;
       },
       [&] {
         if (!IsWindowVisible(FactorValue)) return false;
         indicator = WindowText(FactorValue);
         PropSheet_SetCurSel(Sheet(), nullptr, 3);
         return true;
       },
       [&] {
         if (ActivePage != 3) return false;
         resistanceIndex = ActivePage;
         offered = static_cast<int>(SendDlgItemMessageA(Page(), IDC_RES_PLANE, CB_GETCOUNT, 0, 0));
         CheckDlgButton(Page(), IDC_RES_CURVE_ON, BST_CHECKED);
         Click(IDC_RES_CURVE_ON);
         return true;
       },
       [&] {
         if (TraceRunning || CurveIsEmpty()) return false;
         traced.push_back(ASecRes.DiagramChoice);
         if (traced.size() == 3) {
           UpdateWindow(ResWindowHandle);
           SaveWindowPicture(Sheet(), "screenshot_reinforced_section_my_mz.bmp");
         }
         if (traced.size() < 5) {
           ChooseDiagram(static_cast<int>(traced.size()));
           return false;
         }
         Click(ReportButtonId);
         return true;
       },
       [] {
         if (shell_calls != 1) return false;
         PostMessageA(Sheet(), WM_COMMAND, IDCANCEL, 0);
         return true;
       }},
      30, kPatience);
  EXPECT_EQ(pagesPlanar, 5);
  EXPECT_EQ(pagesSpatial, 4);
  EXPECT_EQ(bottomDiameter, "20");
  EXPECT_TRUE(rectSectShown);
  EXPECT_EQ(cornerBars, "2");
  EXPECT_EQ(addedBars, "1");
  EXPECT_FALSE(indicator.empty());
  EXPECT_EQ(resistanceIndex, 3);
  EXPECT_EQ(offered, 5);
  EXPECT_EQ(traced, (std::vector<int>{0, 1, 2, 3, 4}));
  for (const ShownBox& box : ShownBoxes) ADD_FAILURE() << "box: " << box.text;
  ASSERT_EQ(shell_calls, 1);
  const LoadedReport report = LoadIntoRichEdit("RICHEDIT", GetRtfReportPath());
  EXPECT_TRUE(report.read);
  EXPECT_GE(report.objects, 6);  // the scheme, the section and five curves
}

// The open rich-text message box, known by its text control.
HWND RtfBox() {
  HWND active = GetActiveWindow();
  return active && active != Sheet() && GetDlgItem(active, kRtfBoxTextId) ? active : nullptr;
}

// The stirrup spacing and the second rows' gap of the grids in the page's own unit, here
// the shipped default, metres:
// 40 x 60 cm of B25 under SP 52-101-2003, 2 bars of 20 mm at each face 4 cm clear of it,
// stirrups of 8 mm A-I (A240, Rsw = 170 MPa) with two legs, one case Qz = 600 kN.
// Worked by hand (SP 52-101-2003 6.2.34): h0 = 60 - 4 - 2.0 / 2 = 55 cm; Asw = 2 x 50.27 =
// 100.5 mm2; qsw = 170 x 100.5 / 150 = 113.9 N/mm; the critical crack at c = 3 h0 with
// c0 = 2 h0 gives Qb = 0.5 Rbt b h0 = 0.5 x 1.05 x 400 x 550 = 115.5 kN and Qsw = 0.75 qsw c0
// = 0.75 x 113.9 x 1100 = 94.0 kN, so the factor 600 / 209.5 = 2.864. Typed "0,15" once
// meant 1.5 mm: the inclined section passed at 0.18 and a detailing rule governed at 0.8.
// A spacing of 0 with the stirrups given is refused rather than read as none.
TEST_F(ASecResMode, TheStirrupSpacingIsTypedAndReportedInThePagesUnit) {
  const UnitSettingsRecord units = UnitSettings;
  LoadUnits();
  ASSERT_EQ(UnitSettings.section.factor, 1.0);  // metres, as shipped
  SetIniValue("GENERAL", "CodeType", "1");
  ASecResState s;
  ASSERT_EQ(LoadStateFile(&s, sizeof s, "ASecRes", CheckASecResRecord), 0);
  s.Section = {kSectionRect, 40, 60, 0, 0, 0, 0, 4, 4};
  s.TieClass = 0;
  s.Bars.sTrans1 = 20;
  s.Bars.secondRows = 1;  // the second rows' grid with its gap, no bars in it
  s.Bars.gapBottom = 30;  // mm in the record
  SaveStateFile(&s, sizeof s, "ASecRes");
  SecResLoadTable t;
  SetSecResLoadDefaults(&t);
  t.Cases[0] = {0, 0, 6e5, 0, 0, 0, 1};
  SaveStateFile(&t, sizeof t, "ASRLoad");
  RebarSwitch = 1;
  std::string label, shown, indicator, gapLabel, gap;
  double typed = 0;
  std::string refusal;
  RunModalWithSteps(
      [] { ModeList[21112 - kFirstModeCommand].launcher(); },
      {[] { return Page() != nullptr && PageCount() == 5; },
       [&] {
         HWND grid = GetDlgItem(Page(), IDC_ASR_TRANS_GRID);
         label = GridCellText(grid, 2, 1);
         shown = GridCellText(grid, 2, 2);
         HWND rows = GetDlgItem(Page(), IDC_ASR_ROW2_GRID);
         gapLabel = GridCellText(rows, 5, 1);
         gap = GridCellText(rows, 5, 2);
         TypeIntoCell(grid, 2, 2, "0,15");
         Click(CalcButtonId);
         return true;
       },
       [&] {
         if (!IsWindowVisible(FactorValue)) return false;
         indicator = WindowText(FactorValue);
         typed = ASecRes.Bars.sTrans1;
         SaveWindowPicture(Sheet(), "screenshot_reinforced_section_spacing_m.bmp");
         Click(ReportButtonId);
         return true;
       },
       [&] {
         if (shell_calls != 1) return false;
         TypeIntoCell(GetDlgItem(Page(), IDC_ASR_TRANS_GRID), 2, 2, "0");
         PostMessageA(Page(), WM_COMMAND, MAKEWPARAM(CalcButtonId, BN_CLICKED), 0);
         return true;
       },
       [&] {
         HWND box = RtfBox();
         if (!box) return false;
         refusal = WindowText(GetDlgItem(box, kRtfBoxTextId));
         SaveWindowPicture(box, "screenshot_reinforced_section_spacing_refused.bmp");
         PostMessageA(box, WM_COMMAND, IDOK, 0);
         return true;
       },
       [] {
         if (RtfBox()) return false;
         PostMessageA(Sheet(), WM_COMMAND, IDCANCEL, 0);
         return true;
       }},
      30, kPatience);
  char heading[64];
  FormatMsg(heading, sizeof heading, 10011, UnitSettings.section.name);
  EXPECT_EQ(label, heading);
  EXPECT_EQ(shown, FormatQuantity(0.2, QuantitySection));
  EXPECT_EQ(gapLabel, UnitSettings.section.name);  // the clear gap of the second rows too
  EXPECT_EQ(gap, FormatQuantity(0.03, QuantitySection));
  EXPECT_DOUBLE_EQ(typed, 15.0);  // cm in the record
  int error = 0;
  EXPECT_NEAR(ParseDouble(indicator.c_str(), &error), 2.864, 0.005) << indicator;
  EXPECT_EQ(error, 0);
  EXPECT_NE(refusal.find(GetMsg(10012)), std::string::npos) << refusal;
  ASSERT_EQ(shell_calls, 1);
  const LoadedReport report = LoadIntoRichEdit("RICHEDIT", GetRtfReportPath());
  EXPECT_TRUE(report.read);
  const std::string spacing =
      std::string(FormatQuantity(0.15, QuantitySection)) + " " + UnitSettings.section.name;
  EXPECT_NE(report.text.find(spacing), std::string::npos) << spacing;
  SetIniValue("GENERAL", "CodeType", nullptr);
  UnitSettings = units;
}

// A refused gap or spacing of the bar grids names its column and its range in the page's
// unit (here cm), keeps the grid focused and leaves the record as it was: the second rows'
// clear gaps are kept in mm (0 to 10 000 mm, the largest section, shown as 0 to 1000 cm),
// the stirrups' spacing in cm up to the 10 000 cm a stored record takes.
TEST_F(ASecResMode, ARefusedGapOrSpacingOfTheGridsNamesItsColumnAndRange) {
  ASecResState s;
  ASSERT_EQ(LoadStateFile(&s, sizeof s, "ASecRes", CheckASecResRecord), 0);
  s.Bars.secondRows = 1;
  s.Bars.gapBottom = 30;  // mm
  SaveStateFile(&s, sizeof s, "ASecRes");
  RebarSwitch = 1;
  const struct {
    int grid, col;
    const char* typed;
    const char* suffix;  // what the name adds to the column's heading
    double high, factor;
  } cases[] = {{IDC_ASR_ROW2_GRID, 5, "x", "", 10000.0, 10.0},
               {IDC_ASR_ROW2_GRID, 6, "-1", "", 10000.0, 10.0},
               {IDC_ASR_TRANS_GRID, 2, "20000", ", шаг", 10000.0, 1.0}};
  for (const auto& c : cases) {
    std::string box, heading;
    HWND focusedGrid = nullptr, focus = nullptr;
    RunModalWithSteps(
        [] { ModeList[21112 - kFirstModeCommand].launcher(); },
        {[] { return Page() != nullptr && PageCount() == 5; },
         [&] {
           HWND grid = GetDlgItem(Page(), c.grid);
           heading = GridCellText(grid, c.col, SS_HEADER);
           TypeIntoCell(grid, c.col, 2, c.typed);
           PostMessageA(GetDlgItem(Sheet(), CalcButtonId), BM_CLICK, 0, 0);
           return true;
         },
         [&] {
           HWND shown = RtfBox();
           if (!shown) return false;
           box = WindowText(GetDlgItem(shown, kRtfBoxTextId));
           if (c.col == 5) SaveWindowPicture(shown, "screenshot_reinforced_section_gap_refused.bmp");
           PostMessageA(shown, WM_COMMAND, IDOK, 0);
           return true;
         },
         [&] {
           if (RtfBox()) return false;
           focusedGrid = GetDlgItem(Page(), c.grid);
           focus = GetFocus();
           if (c.col == 5) SaveWindowPicture(Sheet(), "screenshot_reinforced_section_gap_after.bmp");
           PostMessageA(Sheet(), WM_COMMAND, IDCANCEL, 0);
           return true;
         }},
        30, kPatience);
    const std::string name = heading + Cp1251(c.suffix);
    const FieldRange range = {0.0, c.high, c.factor, QuantitySection, UnitSettings.section.name};
    EXPECT_EQ(box, FieldRangeMessage(name.c_str(), range)) << c.col << " '" << c.typed << "'";
    EXPECT_TRUE(focus == focusedGrid || IsChild(focusedGrid, focus)) << c.col;
    ASecResState saved;
    ASSERT_EQ(LoadStateFile(&saved, sizeof saved, "ASecRes", CheckASecResRecord), 0);
    EXPECT_DOUBLE_EQ(+saved.Bars.gapBottom, 30.0) << c.col;
    EXPECT_DOUBLE_EQ(+saved.Bars.sTrans1, 15.0) << c.col;
  }
}

// A distance of the rows of bars below 0 is refused naming the column "Расстояние" and its
// range in mm; the dialog stays open and its rows keep what they held. (The dialog's grid
// has the box's text id, so the box is known by its caption.)
TEST_F(ASecResMode, ARefusedRowDistanceNamesItsColumnAndRange) {
  RebarSwitch = 0;
  const double before = MultLineRows[kMultLineBottom - 1][0].distance;
  std::string box;
  bool stayedOpen = false;
  RunModalWithSteps(
      [] { ModeList[21112 - kFirstModeCommand].launcher(); },
      {[] { return Page() != nullptr && PageCount() == 5; },
       [] {
         PostMessageA(Page(), WM_COMMAND, MAKEWPARAM(IDC_ASR_MULTLINE, BN_CLICKED), 0);
         return true;
       },
       [] {
         HWND dialog = MultLineDialog();
         if (!dialog) return false;
         TypeIntoCell(GetDlgItem(dialog, IDC_MULTLINE_BOTTOM), 5, 1, "-5");
         PostMessageA(GetDlgItem(dialog, IDOK), BM_CLICK, 0, 0);
         return true;
       },
       [&] {
         HWND shown = FindThreadDialog(GetMsg(151));
         if (!shown) return false;
         box = WindowText(GetDlgItem(shown, kRtfBoxTextId));
         SaveWindowPicture(shown, "screenshot_reinforced_section_distance_refused.bmp");
         PostMessageA(shown, WM_COMMAND, IDOK, 0);
         return true;
       },
       [&] {
         if (FindThreadDialog(GetMsg(151))) return false;
         HWND dialog = MultLineDialog();
         stayedOpen = dialog != nullptr;
         if (dialog) PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
         return true;
       },
       [] {
         if (MultLineDialog()) return false;
         PostMessageA(Sheet(), WM_COMMAND, IDCANCEL, 0);
         return true;
       }},
      30, kPatience);
  const std::string mm = Cp1251("мм");
  const FieldRange range = {0.0, 10000.0, 1.0, QuantitySection, mm.c_str()};
  EXPECT_EQ(box, FieldRangeMessage(Cp1251("Расстояние").c_str(), range));
  EXPECT_TRUE(stayedOpen);
  EXPECT_DOUBLE_EQ(MultLineRows[kMultLineBottom - 1][0].distance, before);
}

// A stored value outside its range on a page the user has not opened (a state file written
// elsewhere: the record's check mends only what is no number) is refused by Calculate on its
// page, naming the field by its label and the range in the field's unit, as the page itself
// would: the natural-hardening factor (0 to 2), a crack width (above 0 to 10 mm), a fixed
// force beyond 1e15 N.
TEST_F(ASecResMode, AStoredValueOutsideItsRangeIsNamedOnItsPage) {
  RebarSwitch = 0;
  const struct {
    const char* what;
    void (*spoil)(ASecResState*);
    int page, id;
    double low, high;
    bool lowIncluded;
    int quantity;
  } cases[] = {
      {"hardening factor", [](ASecResState* s) { s->ConcreteHardeningFactor = 5; }, 1,
       IDC_BETSR_FACTOR3, 0.0, 2.0, true, QuantityCoefficient},
      {"crack width", [](ASecResState* s) { s->CrackWidth1 = 20; }, 3, IDC_BEAMTR_WIDTH1, 0.0,
       10.0, false, QuantityOther},
      {"fixed force", [](ASecResState* s) { s->FixedN = 1e16; }, 4, IDC_RES_FIXED_N, -1e15, 1e15,
       true, QuantityForce},
  };
  for (const auto& c : cases) {
    SaveStartingRecord();
    ASecResState s;
    ASSERT_EQ(LoadStateFile(&s, sizeof s, "ASecRes", CheckASecResRecord), 0);
    c.spoil(&s);
    SaveStateFile(&s, sizeof s, "ASecRes");
    std::string box, label;
    int shownPage = -1;
    RunModalWithSteps(
        [] { ModeList[21112 - kFirstModeCommand].launcher(); },
        {[] { return Page() != nullptr && PageCount() == 5; },
         [] {
           PostMessageA(GetDlgItem(Sheet(), CalcButtonId), BM_CLICK, 0, 0);
           return true;
         },
         [&] {
           HWND shown = FindThreadDialog(GetMsg(151));
           if (!shown) return false;
           box = WindowText(GetDlgItem(shown, kRtfBoxTextId));
           shownPage = ActivePage;
           label = FieldNameFromLabel(
               WindowText(GetWindow(GetDlgItem(Page(), c.id), GW_HWNDPREV)).c_str());
           if (c.page == 1)
             SaveWindowPicture(shown, "screenshot_reinforced_section_stored_refused.bmp");
           PostMessageA(shown, WM_COMMAND, IDOK, 0);
           return true;
         },
         [] {
           if (FindThreadDialog(GetMsg(151))) return false;
           PostMessageA(Sheet(), WM_COMMAND, IDCANCEL, 0);
           return true;
         }},
        30, kPatience);
    const char* unit = c.quantity == QuantityForce ? UnitSettings.force.name : nullptr;
    const std::string expected =
        StoredValueRefusal(label, c.low, c.high, c.lowIncluded, c.quantity, unit);
    EXPECT_FALSE(label.empty()) << c.what;
    EXPECT_EQ(box, expected) << c.what;
    EXPECT_EQ(shownPage, c.page) << c.what;
  }
}

// What one form of the general page shows of its section types and pictures.
struct GeneralPageSeen {
  std::vector<ClickedTypeRadio> clicks;
  int typeIcons = 0;
  bool helpIcon = false, previewIcon = false;
  int pickerIcons = 0;
  bool layoutBitmap = false;
  SIZE picture = {};
  HBITMAP loaded = nullptr;
  bool deletedAfter = false;
  std::string rectangleTip, rectangleName, factorTip, coverTip;
  bool refused = false;
};

GeneralPageSeen OpenGeneralPage(int rebar, const char* fresh, const char* iFormPicture,
                                const char* refusedPicture) {
  RebarSwitch = rebar;
  GeneralPageSeen seen;
  std::vector<std::function<bool()>> steps = {
      [] { return Page() != nullptr && PageCount() >= 4; },
      [&] {
        HWND page = Page();
        SaveWindowPicture(Sheet(), fresh);
        for (int k = 0; k < 5; ++k)
          seen.typeIcons += HasButtonImage(page, IDC_BETSR_TYPE_FIRST + k, IMAGE_ICON);
        seen.helpIcon = HasButtonImage(page, IDC_BETSR_HELP, IMAGE_ICON);
        seen.previewIcon = HasButtonImage(page, IDC_BETSR_PREVIEW, IMAGE_ICON);
        for (int k = 0; k < 6; ++k)
          seen.pickerIcons += HasButtonImage(page, IDC_ASR_PICK_FIRST + k, IMAGE_ICON);
        seen.layoutBitmap = HasButtonImage(page, IDC_ASR_RECTSECT, IMAGE_BITMAP);
        seen.loaded = reinterpret_cast<HBITMAP>(
            SendDlgItemMessageA(page, IDC_ASR_PICTURE, STM_GETIMAGE, IMAGE_BITMAP, 0));
        if (seen.loaded) seen.picture = WindowSize(GetDlgItem(page, IDC_ASR_PICTURE));
        seen.rectangleTip = TipOf(page, IDC_BETSR_TYPE_FIRST);
        seen.rectangleName = WindowText(GetDlgItem(page, IDC_BETSR_TYPE_FIRST));
        seen.factorTip = TipOf(page, IDC_ASR_FACTOR1);
        seen.coverTip = TipOf(page, IDC_ASR_COVER_A);
        return true;
      }};
  for (auto& step : TypeRadioSteps(Page, [] { return +ASecRes.Section.type; }, iFormPicture,
                                   &seen.clicks))
    steps.push_back(step);
  steps.push_back([] {
    TypeInto(Page(), IDC_BETSR_B, "x");
    PostMessageA(Page(), WM_COMMAND, MAKEWPARAM(CalcButtonId, BN_CLICKED), 0);
    return true;
  });
  for (auto& step : RefusalSteps(Sheet, IDC_BETSR_B, "30", refusedPicture, &seen.refused))
    steps.push_back(step);
  RunModalWithSteps([] { ModeList[21112 - kFirstModeCommand].launcher(); }, steps, 30, kPatience);
  BITMAP info;
  seen.deletedAfter = ASecResPagePicture == nullptr &&
                      GetObjectA(seen.loaded, sizeof info, &info) == 0;
  return seen;
}

TEST_F(ASecResMode, SectionTypesAreIconRadiosAndEachFormShowsItsPictures) {
  const struct {
    int rebar;
    const char* fresh;
    const char* iForm;
    const char* refused;
    int pickerIcons;
    bool layoutBitmap;
    SIZE picture;
    bool factorTip;
  } forms[] = {
      {0, "screenshot_reinforced_section_areas_fresh.bmp",
       "screenshot_reinforced_section_areas_iform.bmp",
       "screenshot_reinforced_section_areas_refused.bmp", 6, false, {88, 88}, true},
      {1, "screenshot_reinforced_section_grids_fresh.bmp",
       "screenshot_reinforced_section_grids_iform.bmp",
       "screenshot_reinforced_section_grids_refused.bmp", 0, true, {80, 80}, false},
  };
  for (const auto& form : forms) {
    SCOPED_TRACE(form.rebar);
    const GeneralPageSeen seen = OpenGeneralPage(form.rebar, form.fresh, form.iForm, form.refused);
    EXPECT_EQ(seen.typeIcons, 5);
    EXPECT_TRUE(seen.helpIcon);
    EXPECT_TRUE(seen.previewIcon);
    EXPECT_EQ(seen.pickerIcons, form.pickerIcons);
    EXPECT_EQ(seen.layoutBitmap, form.layoutBitmap);
    EXPECT_EQ(seen.picture.cx, form.picture.cx);
    EXPECT_EQ(seen.picture.cy, form.picture.cy);
    EXPECT_TRUE(seen.deletedAfter);
    // The radios show icons only: their names stay readable as tips.
    EXPECT_FALSE(seen.rectangleName.empty());
    EXPECT_EQ(seen.rectangleTip, seen.rectangleName);
    EXPECT_EQ(seen.factorTip, form.factorTip ? GetMsg(48006) : "");
    EXPECT_EQ(seen.coverTip, GetMsg(48011));
    ASSERT_EQ(seen.clicks.size(), 5u);
    for (const ClickedTypeRadio& c : seen.clicks) {
      EXPECT_EQ(c.storedType, c.type);
      EXPECT_EQ(c.checkedRadios, 1);
      EXPECT_EQ(c.pages, 5) << c.type;  // the crack page of a plane, the Resistance page once
      EXPECT_EQ(c.pictureShown, c.type != kSectionI) << c.type;
    }
    EXPECT_TRUE(seen.refused);
  }
}

}  // namespace

namespace {

// The reinforced section as the user met the fault: b = 47 cm accepted by the sheet's
// Calculate button, then -40 typed, Calculate refused it with the field focused, OK, the
// sheet closed: the state file keeps 47 cm, not the refused value.
TEST_F(ASecResMode, ARefusedWidthIsNotSavedAndTheAcceptedOneStays) {
  RebarSwitch = 0;
  bool refused = false;
  int focus = 0;
  RunModalWithSteps(
      [] { ModeList[21112 - kFirstModeCommand].launcher(); },
      {[] { return Page() != nullptr && PageCount() == 5; },
       [] {
         TypeInto(Page(), IDC_BETSR_B, "47");
         PostMessageA(GetDlgItem(Sheet(), CalcButtonId), BM_CLICK, 0, 0);
         return true;
       },
       [] {
         if (!IsWindowVisible(FactorValue)) return false;
         TypeInto(Page(), IDC_BETSR_B, "-40");
         PostMessageA(GetDlgItem(Sheet(), CalcButtonId), BM_CLICK, 0, 0);
         return true;
       },
       [&] {
         HWND box = FindThreadDialog(GetMsg(151));
         if (!box) return false;
         refused = true;
         PostMessageA(box, WM_COMMAND, IDOK, 0);
         return true;
       },
       [&] {
         if (FindThreadDialog(GetMsg(151))) return false;
         focus = GetDlgCtrlID(GetFocus());
         PostMessageA(Sheet(), WM_COMMAND, IDCANCEL, 0);
         return true;
       }},
      30, kPatience);
  EXPECT_TRUE(refused);
  EXPECT_EQ(focus, IDC_BETSR_B);
  ASecResState saved;
  std::memset(&saved, 0, sizeof saved);
  ASSERT_EQ(LoadStateFile(&saved, sizeof saved, "ASecRes", CheckASecResRecord), 0);
  const double b = saved.Section.b;
  EXPECT_DOUBLE_EQ(b, 47.0);
}

// A typed area or spacing outside what the check takes is refused on its field with its
// label and range: a negative bottom area, and a spacing beyond 60 cm.
TEST_F(ASecResMode, ARefusedAreaNamesItsFieldAndRange) {
  RebarSwitch = 0;
  const struct {
    int item;
    const char* typed;
    double largest;
  } cases[] = {{IDC_ASR_AREA_FIRST, "-1", 1e5}, {IDC_ASR_AREA_FIRST + 5, "80", 60.0}};
  for (const auto& c : cases) {
    std::string box, label;
    RunModalWithSteps(
        [] { ModeList[21112 - kFirstModeCommand].launcher(); },
        {[] { return Page() != nullptr && PageCount() == 5; },
         [&] {
           TypeInto(Page(), c.item, c.typed);
           label = WindowText(GetWindow(GetDlgItem(Page(), c.item), GW_HWNDPREV));
           PostMessageA(GetDlgItem(Sheet(), CalcButtonId), BM_CLICK, 0, 0);
           return true;
         },
         [&] {
           HWND shown = FindThreadDialog(GetMsg(151));
           if (!shown) return false;
           box = WindowText(GetDlgItem(shown, 101));
           PostMessageA(shown, WM_COMMAND, IDOK, 0);
           return true;
         },
         [] {
           if (FindThreadDialog(GetMsg(151))) return false;
           PostMessageA(Sheet(), WM_COMMAND, IDCANCEL, 0);
           return true;
         }},
        30, kPatience);
    const FieldRange range = {0.0, c.largest, 1.0, QuantitySectionProperty, nullptr};
    EXPECT_EQ(box, FieldRangeMessage(FieldNameFromLabel(label.c_str()).c_str(), range))
        << c.item << " '" << c.typed << "'";
  }
}

}  // namespace
