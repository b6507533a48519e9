// The concrete-section mode driven from command 21127 through its real sheet: a force file
// imported into the load table, Calculate with the indicator, the curve traced and read out
// under the mouse, Escape in the middle of a trace with a Report click that must be ignored,
// Exit keeping the record and the load table, and the general page's icon radios and tips.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "frame/app.h"
#include "frame/field_range.h"
#include "frame/launchers.h"
#include "frame/messages.h"
#include "frame/number_format.h"
#include "frame/sheet_kit.h"
#include "frame/sheet_layout_test.h"
#include "frame/state_file.h"
#include "frame/test_files.h"
#include "frame/units.h"
#include "frame/wine_harness.h"
#include "grid/spread.h"
#include "output/rich_edit_reader.h"
#include "output/rtf_message_box.h"
#include "output/rtf_picture.h"
#include "output/rtf_writer.h"
#include "resistance/res_window_win32.h"
#include "resistance/resistance_ids.h"
#include "resistance/sec_load_page.h"
#include "resistance/sec_res_page_icons_test.h"
#include "resistance/sec_res_records.h"

namespace {

int shell_calls = 0;
BOOL CountShell(SHELLEXECUTEINFOA*) {
  ++shell_calls;
  return TRUE;
}

HWND Sheet() { return FindThreadDialog(GetMsg(17020)); }
HWND Page() { return CurrentSheetPage(Sheet()); }
void Click(int command) { ClickButton(Page(), command); }

std::string Fixture(const char* name) {
  return std::string(PELMO_SOURCE_DIR) + "/resistance/testdata/" + name;
}
bool AskThreeCases(HWND, char* path, std::size_t size) {
  std::snprintf(path, size, "%s", Fixture("three_cases.rsu").c_str());
  return true;
}

bool CurveIsEmpty() {
  for (std::size_t i = 0; i < InteractionCurve.CurvePointCount; ++i)
    if (InteractionCurve.CurvePoints[i].x != 0 || InteractionCurve.CurvePoints[i].y != 0)
      return false;
  return true;
}

bool SelectPage(int index) {
  PropSheet_SetCurSel(Sheet(), nullptr, index);
  return true;
}

// A plain rectangle 40 x 60 cm of B15, 1 m long, planar: the record the mode starts on.
void SaveStartingRecord() {
  BetSecResState s;
  std::memset(&s, 0, sizeof s);
  SetBetSecResDefaults(&s);
  s.ElementLength = 1.0;
  s.LengthFactor1 = s.LengthFactor2 = 1.0;
  s.Section.type = kSectionRect;
  s.Section.b = 40;
  s.Section.h = 60;
  SaveStateFile(&s, sizeof s, "BetSecRes");
}

class BetSecResMode : public ::testing::Test {
 protected:
  void SetUp() override {
    UnitSettings.length.factor = 1.0;
    UnitSettings.force.factor = 1.0;
    UnitSettings.moment.factor = 1.0;
    UnitSettings.section.factor = 0.01;  // centimetres
    SetIniValue("GENERAL", "KeepLast", "1");
    std::remove((ProgramFolder() + "BetSRLoad.sav").c_str());
    SaveStartingRecord();
    ClearShownBoxes();
    SetShellExecuteHook(CountShell);
    SetForceFileAsker(AskThreeCases);
    shell_calls = 0;
  }
  void TearDown() override {
    SetShellExecuteHook(nullptr);
    SetForceFileAsker(nullptr);
    SetIniValue("GENERAL", "nCurvePoint", nullptr);
  }
};

TEST_F(BetSecResMode, ExitKeepsTheRecordAndTheLoadTable) {
  if (ChildRole() == "exit") {
    RunModalWithSteps([] { RunBetSecRes(); },
                      {[] { return Page() != nullptr; },
                       [] { return SelectPage(2); },
                       [] {
                         if (ActivePage != 2) return false;
                         Click(IDC_SECLOAD_IMPORT);
                         return true;
                       },
                       [] {
                         HWND grid = GetDlgItem(Page(), IDC_SECLOAD_GRID);
                         if (GridCellText(grid, 1, 1).empty()) return false;
                         SSSetValue(grid, 2, 3, "777");  // typed, not yet read back
                         Click(CmdExit);
                         return true;
                       }});
    ExitProcess(3);  // Exit ends the program before this
  }
  if (!ChildRole().empty()) GTEST_SKIP();
  EXPECT_EQ(RunChildTest("exit", "BetSecResMode.ExitKeepsTheRecordAndTheLoadTable"), 0);
  SecResLoadTable table;
  ASSERT_EQ(LoadStateFile(&table, sizeof table, "BetSRLoad", CheckSecResLoadRecord), 0);
  EXPECT_EQ(table.Cases[0].N, -1.0e6);
  EXPECT_EQ(table.Cases[2].My, 777.0);
  BetSecResState record;
  ASSERT_EQ(LoadStateFile(&record, sizeof record, "BetSecRes", CheckBetSecResRecord), 0);
  const double b = record.Section.b;
  EXPECT_EQ(b, 40.0);
}

TEST_F(BetSecResMode, ImportCalculateTraceReadOutAndEscapeMidTrace) {
  // Enough rays that the second trace is still running when the next step comes.
  SetIniValue("GENERAL", "nCurvePoint", "3600");
  std::string firstN, share2, indicator, readFactor, readX;
  bool traced = false, cancelledEmpty = false, curveOnAfterEscape = true, sheetOpen = false;
  bool progressShown = false;
  LoadedReport report;
  std::vector<std::string> faults;
  RunModalWithSteps(
      [] { ModeList[21127 - kFirstModeCommand].launcher(); },
      {[] { return Page() != nullptr; },
       [] {
         SaveWindowPicture(Sheet(), "screenshot_concrete_section_general.bmp");
         return SelectPage(1);
       },
       [] {
         if (ActivePage != 1) return false;
         SaveWindowPicture(Sheet(), "screenshot_concrete_section_concrete.bmp");
         return SelectPage(2);
       },
       [] {
         if (ActivePage != 2) return false;
         Click(IDC_SECLOAD_IMPORT);
         return true;
       },
       [&] {
         HWND grid = GetDlgItem(Page(), IDC_SECLOAD_GRID);
         firstN = GridCellText(grid, 1, 1);
         if (firstN.empty()) return false;
         share2 = GridCellText(grid, 4, 2);
         Click(CalcButtonId);
         return true;
       },
       [&] {
         if (!IsWindowVisible(FactorValue)) return false;
         indicator = WindowText(FactorValue);
         faults = SheetLayoutFaults(Sheet());
         SaveWindowPicture(Sheet(), "screenshot_concrete_section_loads.bmp");
         Click(ReportButtonId);
         return true;
       },
       [&] {
         if (shell_calls != 1) return false;
         return SelectPage(3);
       },
       [] {
         if (ActivePage != 3) return false;
         SaveWindowPicture(Sheet(), "screenshot_concrete_section_fresh.bmp");
         CheckDlgButton(Page(), IDC_RES_CURVE_ON, BST_CHECKED);
         Click(IDC_RES_CURVE_ON);
         return true;
       },
       [&] {
         if (TraceRunning) {
           progressShown = IsWindowVisible(GetDlgItem(Page(), IDC_RES_PROGRESS)) != 0;
           return false;
         }
         if (CurveIsEmpty()) return false;
         traced = true;
         UpdateWindow(BetResWindowHandle);
         // Under the mouse: a third of the compressive resistance on the N axis.
         RECT client;
         GetClientRect(BetResWindowHandle, &client);
         const double w = client.right, h = client.bottom;
         const CurveExtentsRecord extents = GetCurveExtents();
         const double sx = std::fabs(extents.MaxX) + std::fabs(extents.MinX);
         const double sy = std::fabs(extents.MaxY) + std::fabs(extents.MinY);
         const double scaleX = 0.8 * w / sx, scaleY = 0.8 * h / sy;
         const int ox = static_cast<int>(0.1 * w + std::fabs(extents.MinX) * scaleX);
         const int oy = static_cast<int>(0.07 * h + std::fabs(extents.MaxY) * scaleY);
         const int px = ox - static_cast<int>(std::fabs(extents.MinX) * scaleX / 3);
         SendMessageA(BetResWindowHandle, WM_MOUSEMOVE, 0, MAKELPARAM(px, oy));
         readFactor = WindowText(GetDlgItem(Page(), IDC_RES_READ_FACTOR));
         readX = WindowText(GetDlgItem(Page(), IDC_RES_READ_X));
         SaveWindowPicture(Sheet(), "screenshot_concrete_section_curve.bmp");
         // Off and on again: a second trace, to be cancelled.
         CheckDlgButton(Page(), IDC_RES_CURVE_ON, BST_UNCHECKED);
         Click(IDC_RES_CURVE_ON);
         CheckDlgButton(Page(), IDC_RES_CURVE_ON, BST_CHECKED);
         Click(IDC_RES_CURVE_ON);
         return true;
       },
       [] {
         if (!TraceRunning) return false;
         // A click on Report, then Escape, both while the trace runs.
         PostMessageA(ReportButton, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(4, 4));
         PostMessageA(ReportButton, WM_LBUTTONUP, 0, MAKELPARAM(4, 4));
         Click(ReportButtonId);
         PostMessageA(Page(), WM_KEYDOWN, VK_ESCAPE, 0);
         return true;
       },
       [&] {
         if (TraceRunning) return false;
         cancelledEmpty = CurveIsEmpty();
         curveOnAfterEscape = IsDlgButtonChecked(Page(), IDC_RES_CURVE_ON) == BST_CHECKED;
         sheetOpen = Sheet() != nullptr;
         SaveWindowPicture(Sheet(), "screenshot_concrete_section_cancelled.bmp");
         PostMessageA(Sheet(), WM_COMMAND, IDCANCEL, 0);
         return true;
       }});
  EXPECT_EQ(firstN, FormatQuantity(-1.0e6, QuantityForce));
  EXPECT_EQ(share2, "");  // a share of 0 shows as an empty cell
  EXPECT_FALSE(indicator.empty());
  EXPECT_TRUE(faults.empty()) << SheetLayoutReport(faults);
  EXPECT_TRUE(traced);
  EXPECT_TRUE(progressShown);
  ASSERT_FALSE(readFactor.empty());
  int error = 0;
  EXPECT_NEAR(ParseDouble(readFactor.c_str(), &error), 1.0 / 3, 0.1);  // a plain section in compression
  EXPECT_EQ(error, 0);
  EXPECT_FALSE(readX.empty());
  EXPECT_TRUE(cancelledEmpty);
  EXPECT_FALSE(curveOnAfterEscape);
  EXPECT_TRUE(sheetOpen);
  EXPECT_EQ(shell_calls, 1);  // the Report click during the trace did nothing
  // The report as the reader takes it, whole, with its pictures.
  report = LoadIntoRichEdit("RICHEDIT", GetRtfReportPath());
  EXPECT_TRUE(report.read);
  EXPECT_GE(report.objects, 3);  // the scheme, the section and the curve
  EXPECT_NE(report.text.find(GetMsg(54100)), std::string::npos);
  EXPECT_NE(report.text.find(GetMsg(47399)), std::string::npos);
  for (const ShownBox& box : ShownBoxes) ADD_FAILURE() << "box: " << box.text;
  // The sheet's end saved the table as imported.
  SecResLoadTable saved;
  ASSERT_EQ(LoadStateFile(&saved, sizeof saved, "BetSRLoad", CheckSecResLoadRecord), 0);
  EXPECT_EQ(saved.Cases[0].N, -1.0e6);
  EXPECT_EQ(saved.Cases[1].LongShare, 0.0);
  EXPECT_EQ(saved.Cases[5].LongShare, 1.0);
}

// The curve check box clicked as the user clicks it.
// A force file of `count` in its header and as many cases (case i: N = -1000 (i + 1) N,
// share 0.5), in the program folder.
std::string WriteForceFile(const char* name, int16_t count, int cases) {
  std::string bytes("ZORVRSU", 8);
  bytes.push_back(static_cast<char>(count & 0xff));
  bytes.push_back(static_cast<char>((count >> 8) & 0xff));
  for (int i = 0; i < cases; ++i) {
    const double values[7] = {-1000.0 * (i + 1), 0, 0, 0, 0, 0, 0.5};
    bytes.append(reinterpret_cast<const char*>(values), sizeof values);
  }
  const std::string path = ProgramFolder() + name;
  WriteWholeFile(path, bytes);
  return path;
}
std::string AskedForceFile;
bool AskThatFile(HWND, char* path, std::size_t size) {
  std::snprintf(path, size, "%s", AskedForceFile.c_str());
  return true;
}

// The load page as the user meets it: Calculate on an empty table says there is no case; a
// file of 101 cases fills the table and says that the last was left; a file with a
// negative count is refused and the table stays.
TEST_F(BetSecResMode, TheLoadPageTellsOfAnEmptyTableAndOfWhatAForceFileBrings) {
  SetForceFileAsker(AskThatFile);
  const std::string many = WriteForceFile("many.rsu", 101, 101);
  const std::string negative = WriteForceFile("negative.rsu", -1, 3);
  std::string hundredth, afterRefusal, refusal;
  bool indicatorAfterEmpty = true;
  size_t boxesAfterEmpty = 0, boxesAfterMany = 0;
  RunModalWithSteps(
      [] { ModeList[21127 - kFirstModeCommand].launcher(); },
      {[] { return Page() != nullptr; },
       [] { return SelectPage(2); },
       [&] {
         if (ActivePage != 2) return false;
         Click(CalcButtonId);
         return true;
       },
       [&] {
         if (ShownBoxes.empty()) return false;
         boxesAfterEmpty = ShownBoxes.size();
         indicatorAfterEmpty = IsWindowVisible(FactorValue) != 0;
         AskedForceFile = many;
         Click(IDC_SECLOAD_IMPORT);
         return true;
       },
       [&] {
         if (ShownBoxes.size() == boxesAfterEmpty) return false;
         boxesAfterMany = ShownBoxes.size();
         hundredth = GridCellText(GetDlgItem(Page(), IDC_SECLOAD_GRID), 1, 100);
         AskedForceFile = negative;
         Click(IDC_SECLOAD_IMPORT);
         return true;
       },
       [&] {
         HWND box = GetActiveWindow();
         if (!box || box == Sheet() || !GetDlgItem(box, 101)) return false;
         refusal = WindowText(GetDlgItem(box, 101));
         SaveWindowPicture(box, "screenshot_concrete_section_force_file_refused.bmp");
         PostMessageA(box, WM_COMMAND, IDOK, 0);
         return true;
       },
       [&] {
         if (GetActiveWindow() != Sheet()) return false;
         afterRefusal = GridCellText(GetDlgItem(Page(), IDC_SECLOAD_GRID), 1, 100);
         PostMessageA(Sheet(), WM_COMMAND, IDCANCEL, 0);
         return true;
       }});
  ASSERT_EQ(boxesAfterEmpty, 1u);
  EXPECT_EQ(ShownBoxes[0].text, GetMsg(47315));
  EXPECT_FALSE(indicatorAfterEmpty);
  ASSERT_EQ(boxesAfterMany, 2u);
  EXPECT_NE(ShownBoxes[1].text.find("101"), std::string::npos) << ShownBoxes[1].text;
  EXPECT_EQ(hundredth, FormatQuantity(-1.0e5, QuantityForce));
  EXPECT_NE(refusal.find("-1"), std::string::npos) << refusal;
  EXPECT_EQ(afterRefusal, hundredth);
}

// Posted: the trace it starts runs from the sheet's own loop, not inside a step.
void ClickCurveBox() { PostMessageA(GetDlgItem(Page(), IDC_RES_CURVE_ON), BM_CLICK, 0, 0); }

// A curve belongs to the section and the pair it was traced for. Traced N-My, then b
// changed on the section page: back on the Resistance page no curve of the old section is
// drawn. Traced N-Qz, then the page left and entered again: the page comes back on N-My,
// and the N-Qz curve is not drawn under its names.
TEST_F(BetSecResMode, ACurveDoesNotOutliveTheSectionOrThePairItWasTracedFor) {
  BetSecResState s;
  ASSERT_EQ(LoadStateFile(&s, sizeof s, "BetSecRes", CheckBetSecResRecord), 0);
  s.Planar = 0;
  SaveStateFile(&s, sizeof s, "BetSecRes");
  bool tracedMy = false, tracedQz = false, emptyAfterB = false, emptyAfterLeave = false;
  bool boxOnAfterB = true, boxOnAfterLeave = true;
  int pairAfterLeave = -1;
  std::string yName, qzName;
  RunModalWithSteps(
      [] { ModeList[21127 - kFirstModeCommand].launcher(); },
      {[] { return Page() != nullptr; },
       [] { return SelectPage(3); },
       [] {
         if (ActivePage != 3) return false;
         ClickCurveBox();
         return true;
       },
       [&] {
         if (TraceRunning || CurveIsEmpty()) return false;
         tracedMy = true;
         return SelectPage(0);
       },
       [] {
         if (ActivePage != 0) return false;
         TypeInto(Page(), IDC_BETSR_B, "50");
         return SelectPage(3);
       },
       [&] {
         if (ActivePage != 3) return false;
         emptyAfterB = CurveIsEmpty();
         boxOnAfterB = IsDlgButtonChecked(Page(), IDC_RES_CURVE_ON) == BST_CHECKED;
         UpdateWindow(BetResWindowHandle);
         SaveWindowPicture(Sheet(), "screenshot_concrete_section_after_change.bmp");
         ClickCurveBox();
         ChooseResistancePair(Page(), 2);
         return true;
       },
       [&] {
         if (TraceRunning || CurveIsEmpty() || BetSecRes.Plane != 2) return false;
         tracedQz = true;
         qzName = WindowText(GetDlgItem(Page(), IDC_RES_Y_NAME));
         return SelectPage(2);
       },
       [] {
         if (ActivePage != 2) return false;
         return SelectPage(3);
       },
       [&] {
         if (ActivePage != 3) return false;
         emptyAfterLeave = CurveIsEmpty();
         boxOnAfterLeave = IsDlgButtonChecked(Page(), IDC_RES_CURVE_ON) == BST_CHECKED;
         pairAfterLeave = static_cast<int>(SendDlgItemMessageA(Page(), IDC_RES_PLANE, CB_GETCURSEL, 0, 0));
         yName = WindowText(GetDlgItem(Page(), IDC_RES_Y_NAME));
         UpdateWindow(BetResWindowHandle);
         SaveWindowPicture(Sheet(), "screenshot_concrete_section_after_leave.bmp");
         PostMessageA(Sheet(), WM_COMMAND, IDCANCEL, 0);
         return true;
       }},
      30, 3000);
  EXPECT_TRUE(tracedMy);
  EXPECT_TRUE(emptyAfterB);
  EXPECT_FALSE(boxOnAfterB);
  EXPECT_TRUE(tracedQz);
  EXPECT_TRUE(emptyAfterLeave);
  EXPECT_FALSE(boxOnAfterLeave);
  EXPECT_EQ(pairAfterLeave, 0);
  EXPECT_NE(yName, qzName);  // the page names My again, the curve of Qz is gone
  for (const ShownBox& box : ShownBoxes) ADD_FAILURE() << "box: " << box.text;
}

TEST_F(BetSecResMode, SectionTypesAreIconRadiosWithTheirNamesAsTips) {
  std::vector<ClickedTypeRadio> clicks;
  int typeIcons = 0;
  bool helpIcon = false, refused = false;
  std::string tips[5], names[5], eccentricityTip;
  std::vector<std::function<bool()>> steps = {
      [] { return Page() != nullptr; },
      [&] {
        HWND page = Page();
        for (int k = 0; k < 5; ++k) {
          typeIcons += HasButtonImage(page, IDC_BETSR_TYPE_FIRST + k, IMAGE_ICON);
          tips[k] = TipOf(page, IDC_BETSR_TYPE_FIRST + k);
          names[k] = WindowText(GetDlgItem(page, IDC_BETSR_TYPE_FIRST + k));
        }
        helpIcon = HasButtonImage(page, IDC_BETSR_HELP, IMAGE_ICON);
        eccentricityTip = TipOf(page, IDC_BETSR_ECC1);
        return true;
      }};
  for (auto& step : TypeRadioSteps(Page, [] { return +BetSecRes.Section.type; },
                                   "screenshot_concrete_section_general_iform.bmp", &clicks))
    steps.push_back(step);
  steps.push_back([] {
    TypeInto(Page(), IDC_BETSR_H, "-");
    PostMessageA(Page(), WM_COMMAND, MAKEWPARAM(CalcButtonId, BN_CLICKED), 0);
    return true;
  });
  for (auto& step : RefusalSteps(Sheet, IDC_BETSR_H, "60",
                                 "screenshot_concrete_section_general_refused.bmp", &refused))
    steps.push_back(step);
  RunModalWithSteps([] { ModeList[21127 - kFirstModeCommand].launcher(); }, steps);
  EXPECT_EQ(typeIcons, 5);
  EXPECT_TRUE(helpIcon);
  for (int k = 0; k < 5; ++k) {
    EXPECT_FALSE(names[k].empty()) << k;
    EXPECT_EQ(tips[k], names[k]) << k;
  }
  EXPECT_EQ(eccentricityTip, GetMsg(48010));
  ASSERT_EQ(clicks.size(), 5u);
  for (const ClickedTypeRadio& c : clicks) {
    EXPECT_EQ(c.storedType, c.type);
    EXPECT_EQ(c.checkedRadios, 1);
    EXPECT_EQ(c.pages, 4);
  }
  EXPECT_TRUE(refused);
}

// A refused number on the general and concrete pages names its field by its label and the range the input
// check holds for it, in the shown unit (the section in mm here: the eccentricity's 0 to
// 10000 cm read 0 to 100000 mm); a bound the value must exceed is said so. The field keeps
// the focus and nothing is calculated.
TEST_F(BetSecResMode, RefusedNumberNamesItsFieldAndRange) {
  const struct {
    int page, id;
    const char* typed;
    const char* label;
    double low, high;
    bool lowIncluded;
    int quantity;
    const char* unit;
  } cases[] = {
      {0, IDC_BETSR_LENGTH, "0", "Длина элемента", 0, 1000, false, QuantityLength, "m"},
      {0, IDC_BETSR_LENGTH, "1001", "Длина элемента", 0, 1000, false, QuantityLength, "m"},
      {0, IDC_BETSR_LENGTH, "", "Длина элемента", 0, 1000, false, QuantityLength, "m"},
      {0, IDC_BETSR_LFACTOR1, "abc", "Коэф. расчётной длины в плоскости zx", 0, 10, false,
       QuantityCoefficient, nullptr},
      {0, IDC_BETSR_ECC1, "-1", "Случайный эксцентриситет по z", 0, 100000, true, QuantitySection,
       "mm"},
      {0, IDC_BETSR_ECC1, "100001", "Случайный эксцентриситет по z", 0, 100000, true,
       QuantitySection, "mm"},
      {0, IDC_BETSR_SHARE, "2", "Доля длительных усилий", 0, 1, true, QuantityCoefficient, nullptr},
      {0, IDC_BETSR_DIVISOR, "0", "Делитель нормативных усилий", 0, 10, false, QuantityCoefficient,
       nullptr},
      {1, IDC_BETSR_FACTOR2, "0", "Коэффициент надёжности по бетону", 0, 10, false,
       QuantityCoefficient, nullptr},
      {1, IDC_BETSR_FACTOR1, "11", "Коэффициент условий работы бетона", 0, 10, false,
       QuantityCoefficient, nullptr},
  };
  for (const auto& c : cases) {
    SetUp();
    UnitSettings.section.factor = 0.001;
    std::strcpy(UnitSettings.section.name, "mm");
    std::strcpy(UnitSettings.length.name, "m");
    std::string boxText;
    bool focused = false, open = false;
    RunModalWithSteps(
        [] { ModeList[21127 - kFirstModeCommand].launcher(); },
        {[] { return Page() != nullptr && ActivePage == 0; },
         [&] { return SelectPage(c.page); },
         [&] {
           if (ActivePage != c.page) return false;
           TypeInto(Page(), c.id, c.typed);
           Click(CalcButtonId);
           return true;
         },
         [&] {
           HWND box = FindThreadDialog(GetMsg(151));
           if (!box) return false;
           if (c.id == IDC_BETSR_LENGTH && c.typed[0] == '0')
             SaveWindowPicture(box, "screenshot_concrete_section_range_box.bmp");
           boxText = WindowText(GetDlgItem(box, 101));
           PostMessageA(box, WM_COMMAND, IDOK, 0);
           return true;
         },
         [&] {
           if (FindThreadDialog(GetMsg(151))) return false;
           HWND field = GetDlgItem(Page(), c.id), focus = GetFocus();
           focused = focus == field || IsChild(field, focus);
           open = ActivePage == c.page;
           PostMessageA(Sheet(), WM_COMMAND, IDCANCEL, 0);
           return true;
         }});
    const std::string label = Cp1251(c.label), unit = c.unit ? Cp1251(c.unit) : "";
    std::string expected;
    if (c.lowIncluded) {
      const FieldRange shown = {c.low, c.high, 1.0, c.quantity, c.unit ? unit.c_str() : nullptr};
      expected = FieldRangeMessage(label.c_str(), shown);
    } else {
      const std::string tail = c.unit ? " " + unit : "";
      char text[512];
      FormatMsg(text, sizeof text, 47316, label.c_str(),
                (FormatQuantity(c.low, c.quantity) + tail).c_str(),
                (FormatQuantity(c.high, c.quantity) + tail).c_str());
      expected = text;
    }
    EXPECT_EQ(boxText, expected) << c.id << " «" << c.typed << "»";
    EXPECT_TRUE(focused) << c.id << " «" << c.typed << "»";
    EXPECT_TRUE(open) << c.id << " «" << c.typed << "»";
  }
}

// A refused cell of the load table names its column by the heading and the column's range
// in the shown unit (a force of at most 10^15 N either way, the share 0 to 1); the grid
// keeps the focus on that cell.
TEST_F(BetSecResMode, RefusedLoadCellNamesItsColumnAndRange) {
  const struct {
    int column;
    const char* typed;
    FieldRange stored;
  } cases[] = {
      {1, "abc", {-1e15, 1e15, 1.0, QuantityForce, nullptr}},
      {4, "2", {0.0, 1.0, 1.0, QuantityCoefficient, nullptr}},
  };
  for (const auto& c : cases) {
    SetUp();
    std::string boxText, heading;
    bool focused = false;
    SS_COORD activeCol = 0, activeRow = 0;
    RunModalWithSteps(
        [] { ModeList[21127 - kFirstModeCommand].launcher(); },
        {[] { return Page() != nullptr; },
         [] { return SelectPage(2); },
         [&] {
           if (ActivePage != 2) return false;
           HWND grid = GetDlgItem(Page(), IDC_SECLOAD_GRID);
           heading = GridCellText(grid, c.column, SS_HEADER);
           TypeIntoCell(grid, c.column, 1, c.typed);
           Click(CalcButtonId);
           return true;
         },
         [&] {
           HWND box = FindThreadDialog(GetMsg(151));
           if (!box) return false;
           if (c.column == 4) SaveWindowPicture(box, "screenshot_concrete_section_load_cell_box.bmp");
           boxText = WindowText(GetDlgItem(box, 101));
           PostMessageA(box, WM_COMMAND, IDOK, 0);
           return true;
         },
         [&] {
           if (FindThreadDialog(GetMsg(151))) return false;
           HWND grid = GetDlgItem(Page(), IDC_SECLOAD_GRID), focus = GetFocus();
           focused = focus == grid || IsChild(grid, focus);
           SSGetActiveCell(grid, &activeCol, &activeRow);
           PostMessageA(Sheet(), WM_COMMAND, IDCANCEL, 0);
           return true;
         }});
    FieldRange range = c.stored;
    if (range.quantity == QuantityForce) range.unit = UnitSettings.force.name;
    EXPECT_FALSE(heading.empty()) << c.column;
    EXPECT_EQ(boxText, FieldRangeMessage(heading.c_str(), range)) << c.column;
    EXPECT_TRUE(focused) << c.column;
    EXPECT_EQ(activeCol, c.column);
    EXPECT_EQ(activeRow, 1);
  }
}

// A stored value outside its range on a page not opened yet (the record's check mends only
// what is no number) is refused by Calculate on its page with the field's label and range
// in its unit: the concrete's working-condition factor (above 0 to 10), a fixed moment
// beyond 1e15 N m.
TEST_F(BetSecResMode, AStoredValueOutsideItsRangeIsNamedOnItsPage) {
  const struct {
    const char* what;
    void (*spoil)(BetSecResState*);
    int page, id;
    double low, high;
    bool lowIncluded;
    int quantity;
  } cases[] = {
      {"work factor", [](BetSecResState* s) { s->ConcreteWorkFactor = 20; }, 1,
       IDC_BETSR_FACTOR1, 0.0, 10.0, false, QuantityCoefficient},
      {"fixed moment", [](BetSecResState* s) { s->FixedMy = -1e16; }, 3, IDC_RES_FIXED_MY, -1e15,
       1e15, true, QuantityMoment},
  };
  for (const auto& c : cases) {
    SaveStartingRecord();
    BetSecResState s;
    ASSERT_EQ(LoadStateFile(&s, sizeof s, "BetSecRes", CheckBetSecResRecord), 0);
    c.spoil(&s);
    SaveStateFile(&s, sizeof s, "BetSecRes");
    std::string box, label;
    int shownPage = -1;
    RunModalWithSteps(
        [] { ModeList[21127 - kFirstModeCommand].launcher(); },
        {[] { return Page() != nullptr; },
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
           PostMessageA(shown, WM_COMMAND, IDOK, 0);
           return true;
         },
         [] {
           if (FindThreadDialog(GetMsg(151))) return false;
           PostMessageA(Sheet(), WM_COMMAND, IDCANCEL, 0);
           return true;
         }});
    const char* unit = c.quantity == QuantityMoment ? UnitSettings.moment.name : nullptr;
    const std::string expected =
        StoredValueRefusal(label, c.low, c.high, c.lowIncluded, c.quantity, unit);
    EXPECT_FALSE(label.empty()) << c.what;
    EXPECT_EQ(box, expected) << c.what;
    EXPECT_EQ(shownPage, c.page) << c.what;
  }
}

}  // namespace
