// The deflection mode under Wine, from its launcher: the general page, a load refused beyond
// its part and one added, the tip over the diagram, the concrete and crack pages, Calculate
// with the results page and its table, the report read whole by both rich-edit classes, and
// the hand-over to beam checking; the pages saved as pictures for review.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "beam/beam_ids.h"
#include "beam/beam_input_ids.h"
#include "beam/beam_state.h"
#include "beam/defl_calc.h"
#include "beam/defl_ids.h"
#include "beam/defl_mode_win32.h"
#include "beam/defl_report.h"
#include "beam/abeam_report_win32.h"
#include "beam/beam_wine_test_support.h"
#include "frame/app.h"
#include "frame/messages.h"
#include "frame/sheet_kit.h"
#include "frame/state_file.h"
#include "frame/units.h"
#include "frame/wine_harness.h"
#include "grid/spread.h"
#include "output/report_context.h"
#include "output/rich_edit_reader.h"
#include "output/rtf_writer.h"

namespace {

// Drives the mode's real dialogs from inside their modal loops and checks what they show and
// store. The first test hands a beam to the launcher and gives RunModalWithSteps a chain of steps;
// a step that returns false has not found its window yet and is tried again. The steps gather
// texts and flags in locals, and most expectations follow once RunDefl has returned. The second
// test calculates Defl directly, without dialogs, and loads the written report. Both work on the
// global record Defl, which SetUp refills, with the units fixed so that texts can be compared.
HWND Sheet() { return FindThreadDialog(GetMsg(17006)); }
HWND Page() { return Sheet() ? CurrentSheetPage(Sheet()) : nullptr; }
HWND ErrorBox() { return FindThreadDialog(GetMsg(151)); }
void ToPage(int index) { SendMessageA(Sheet(), PSM_SETCURSEL, index, 0); }

// A choice as the concrete page takes it: at the end of the selection.
void Choose(int id, int index) {
  SendDlgItemMessageA(Page(), id, CB_SETCURSEL, index, 0);
  // CB_SETCURSEL sends the parent no notification, so the page would not learn of the choice
  // without this message.
  SendMessageA(Page(), WM_COMMAND, MAKEWPARAM(id, CBN_SELENDOK),
               reinterpret_cast<LPARAM>(GetDlgItem(Page(), id)));
}
int ComboCount(int id) { return static_cast<int>(SendDlgItemMessageA(Page(), id, CB_GETCOUNT, 0, 0)); }

void Radio(int first, int last, int id) {
  // CheckRadioButton only moves the mark; the page acts on the BN_CLICKED sent after it.
  CheckRadioButton(Page(), first, last, id);
  SendMessageA(Page(), WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0);
}

// A span of 6 m with a 30 x 60 cm rectangle, bars in its zone and a uniform load of 10 kN/m.
void SetUpBeam(BeamState* s) {
  std::memset(s, 0, sizeof *s);
  SetBeamDefaults(s, kDeflectionMode);
  s->geometry.partLength[1] = 6;
  s->section.type = 0;
  s->section.b = 30;
  s->section.h = 60;
  s->section.a = s->section.a2 = 3;
  s->concrete.concreteClass = 8;
  s->loads.cases[0].longTermShare = 0.5;
  s->loads.cases[0].loadCount = 1;
  s->loads.cases[0].load[0] = BeamLoad{kUniformLoad, 1, 10e3, 0, 0};
  // The first zone of part 1, the span, is the one whose bars the first test takes away and later
  // puts back.
  BarSet& bars = s->zoneBars[1][0];
  bars.dBottom = 16;
  bars.nBottom = 4;
  bars.dTop = 10;
  bars.nTop = 2;
  StartBeamState(s, kDeflectionMode);
}

// SetUp fixes the units because the steps type numbers and compare texts in them: 20 in the load's
// value field must mean 20 kN. KeepLast is 0, so the first test has to bring its beam in as a
// handed-over record.
class DeflWine : public ::testing::Test {
 protected:
  void SetUp() override {
    UnitSettings.length.factor = 1.0;
    std::strcpy(UnitSettings.length.name, "m");
    UnitSettings.force.factor = 1000.0;
    std::strcpy(UnitSettings.force.name, "kN");
    UnitSettings.moment.factor = 1000.0;
    std::strcpy(UnitSettings.moment.name, "kN*m");
    UnitSettings.section.factor = 0.001;
    std::strcpy(UnitSettings.section.name, "mm");
    SetIniValue("GENERAL", "KeepLast", "0");
    SetUpBeam(&Defl);
    ClearShownBoxes();
  }
  void TearDown() override { SetIniValue("GENERAL", "KeepLast", nullptr); }
  // The beam reaches the launcher as a hand-over does, with KeepLast off.
  static void HandBeamToTheLauncher() {
    static BeamState beam;
    SetUpBeam(&beam);
    HandStateOver("Defl", &beam, sizeof beam);
  }
};

TEST_F(DeflWine, FromTheLauncherToTheResultsAndTheHandOver) {
  std::string refusal, tip, largest, tableLargest;
  bool resultsShown = false, calculateOff = false, tableOpened = false;
  HWND tipWindow = nullptr;
  bool tipHidden = false;
  std::string zoneRefusal;
  int zoneRefusalPage = -1;
  int pagesAfterLeaving = -1;
  bool closeShown = false;
  bool lightClassesFewer = false;
  bool areasOpened = false, previewOpened = false;
  HandBeamToTheLauncher();
  // Wiped after the hand-over: the span of 6 m checked in the steps can then only come from the
  // launcher's own loading.
  std::memset(&Defl, 0, sizeof Defl);
  RunModalWithSteps(
      [] { RunDefl(); },
      {[] { return Page() != nullptr; },
       [] { return true; },  // the sheet painted
       [&] {
         // A stored record keeps its beam: the launcher must not lose it.
         EXPECT_DOUBLE_EQ(Defl.geometry.partLength[1], 6.0);
         SaveWindowPicture(Sheet(), "screenshot_defl_defgen.bmp");
         ToPage(kDeflLoadsPage);
         return true;
       },
       [&] {
         SaveWindowPicture(Sheet(), "screenshot_defl_defloads.bmp");
         // The second load type is the concentrated force; its value of 20 kN is stored as 20e3 N.
         Radio(IDC_LOADS_TYPE_FIRST, IDC_LOADS_TYPE_FIRST + 4, IDC_LOADS_TYPE_FIRST + 1);
         TypeInto(Page(), IDC_LOADS_VALUE, "20");
         TypeInto(Page(), IDC_LOADS_POSITION, "6,5");  // beyond the span
         ClickButton(Page(), IDC_LOADS_ADD_LOAD);
         return true;
       },
       [&] {
         HWND box = ErrorBox();
         if (!box) return false;
         refusal = BoxText(box);
         // Posted, so the box ends from its own message loop after this step has returned.
         PostMessageA(box, WM_COMMAND, IDOK, 0);
         return true;
       },
       [&] {
         // The page is used again only when the box is gone. The type and the value of 20 still
         // stand, so only the position is corrected.
         if (ErrorBox()) return false;
         TypeInto(Page(), IDC_LOADS_POSITION, "3");
         ClickButton(Page(), IDC_LOADS_ADD_LOAD);
         return true;
       },
       [] { return true; },  // the diagram painted with the new load
       [&] {
         // The value under a press in the middle of the diagram.
         RECT r;
         GetWindowRect(GetDlgItem(Page(), IDC_LOADS_DIAGRAM), &r);
         // The middle of the diagram is the middle of the span, x = 3 m, where the new force
         // stands. The press is sent to the page, not to the diagram, so the point has to be in
         // the page's client coordinates.
         POINT at = {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
         ScreenToClient(Page(), &at);
         // Paints whatever is still pending, so the press meets a finished diagram.
         UpdateWindow(GetDlgItem(Page(), IDC_LOADS_DIAGRAM));
         SendMessageA(Page(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.x, at.y));
         // The tip is found by its window class. The callback returns TRUE to go on and FALSE at
         // the first visible match, whose handle it leaves in tipWindow.
         EnumThreadWindows(
             GetCurrentThreadId(),
             [](HWND window, LPARAM out) {
               char cls[64] = "";
               GetClassNameA(window, cls, sizeof cls);
               if (std::string(cls) != "PelmoDataTip" || !IsWindowVisible(window)) return TRUE;
               *reinterpret_cast<HWND*>(out) = window;
               return FALSE;
             },
             reinterpret_cast<LPARAM>(&tipWindow));
         if (tipWindow) tip = WindowText(tipWindow);
         SaveWindowPicture(Sheet(), "screenshot_defl_defloads_added.bmp");
         ToPage(kDeflConcretePage);
         // Read straight after the page change, which has to take the tip away. With no tip found
         // the flag would be true as well, so it counts only together with the checks on the tip's
         // text.
         tipHidden = !IsWindowVisible(tipWindow);
         return true;
       },
       [&] {
         SaveWindowPicture(Sheet(), "screenshot_defl_beambet.bmp");
         // Lightweight concrete offers the classes of its grade only, and reaches the record.
         const int heavyClasses = ComboCount(IDC_BEAMBET_CLASS);
         Choose(IDC_BEAMBET_KIND, 4);
         const int lightClasses = ComboCount(IDC_BEAMBET_CLASS);
         // Both halves are needed: the shorter list shows that the page reacted, the record that
         // the choice was stored.
         lightClassesFewer = lightClasses < heavyClasses && Defl.concrete.concreteKind == 4;
         // Back to heavy concrete, or the calculation would run with the lightweight one. The
         // class list depends on the kind, so the class is chosen after it.
         Choose(IDC_BEAMBET_KIND, 0);
         Choose(IDC_BEAMBET_CLASS, 8 - 1);  // B25 among the heavy classes from B3.5
         ToPage(kDeflCrackPage);
         return true;
       },
       [&] {
         SaveWindowPicture(Sheet(), "screenshot_defl_deftr.bmp");
         ToPage(kDeflPartsPage);
         return true;
       },
       [&] {
         SaveWindowPicture(Sheet(), "screenshot_defl_beamparts.bmp");
         // Posted because the button opens a modal dialog: a sent message would not return until
         // it closed, and the next step is the one that closes it.
         PostMessageA(Page(), WM_COMMAND, MAKEWPARAM(IDC_PARTS_AREAS, BN_CLICKED), 0);
         return true;
       },
       [&] {
         HWND areas = FindThreadDialog("\xCF\xEB\xEE\xF9\xE0\xE4\xE8 \xE0\xF0\xEC\xE0\xF2\xF3\xF0\xFB \xEF\xEE \xE7\xEE\xED\xE0\xEC");
         if (!areas) return false;
         areasOpened = true;
         PostMessageA(areas, WM_COMMAND, IDCANCEL, 0);
         return true;
       },
       [&] {
         PostMessageA(Page(), WM_COMMAND, MAKEWPARAM(IDC_PARTS_PREVIEW, BN_CLICKED), 0);
         return true;
       },
       [&] {
         HWND preview = FindThreadDialog("\xC0\xF0\xEC\xE8\xF0\xEE\xE2\xE0\xED\xE8\xE5 \xE1\xE0\xEB\xEA\xE8");
         if (!preview) return false;
         previewOpened = true;
         PostMessageA(preview, WM_COMMAND, IDCANCEL, 0);
         return true;
       },
       [&] {
         ToPage(kDeflGeneralPage);  // the zone page keeps what its grid shows
         return true;
       },
       [&] {
         // A zone without its bars is refused on the zone page.
         Defl.zoneBars[1][0].nBottom = Defl.zoneBars[1][0].nTop = 0;
         // Calculate is pressed on the general page, so being on the zone page afterwards is the
         // refusal's doing.
         ClickButton(Page(), CalcButtonId);
         return true;
       },
       [&] {
         HWND box = ErrorBox();
         if (!box) return false;
         zoneRefusal = BoxText(box);
         zoneRefusalPage = ActivePage;
         PostMessageA(box, WM_COMMAND, IDOK, 0);
         return true;
       },
       [&] {
         if (ErrorBox()) return false;
         SaveWindowPicture(Sheet(), "screenshot_defl_beamparts_refused.bmp");
         ToPage(kDeflGeneralPage);
         return true;
       },
       [&] {
         // Put back after the zone page has been left, so its grid cannot overwrite the counts.
         Defl.zoneBars[1][0].nBottom = 4;
         Defl.zoneBars[1][0].nTop = 2;
         ClickButton(Page(), CalcButtonId);
         return true;
       },
       [&] {
         if (ActivePage != kDeflResultsPage) return false;
         resultsShown = true;
         calculateOff = CalcButton && !IsWindowEnabled(CalcButton);
         largest = WindowText(GetDlgItem(Page(), IDC_DEFRES_LARGEST));
         return true;
       },
       [&] {
         SaveWindowPicture(Sheet(), "screenshot_defl_defres.bmp");
         PostMessageA(Page(), WM_COMMAND, MAKEWPARAM(IDC_DEFRES_TABLE, BN_CLICKED), 0);
         return true;
       },
       [&] {
         return FindThreadDialog(GetMsg(1802)) != nullptr;
       },
       [] { return true; },  // the table painted
       [&] {
         HWND table = FindThreadDialog(GetMsg(1802));
         if (!table) return false;
         tableOpened = true;
         closeShown = IsWindowVisible(GetDlgItem(table, IDCANCEL)) != 0;
         HWND grid = GetDlgItem(table, IDC_DEFLTABLE_GRID);
         tableLargest = GridCellText(grid, 2, 3);  // row 2 + span 1
         SaveWindowPicture(table, "screenshot_defl_table.bmp");
         PostMessageA(table, WM_COMMAND, IDCANCEL, 0);
         return true;
       },
       [&] {
         if (FindThreadDialog(GetMsg(1802))) return false;
         // Leaving the results takes their page away; a calculation brings it back.
         ToPage(kDeflGeneralPage);
         return true;
       },
       [&] {
         pagesAfterLeaving = TabCtrl_GetItemCount(PropSheet_GetTabControl(Sheet()));
         ClickButton(Page(), CalcButtonId);
         return true;
       },
       [&] {
         if (ActivePage != kDeflResultsPage) return false;
         ClickButton(Page(), IDC_DEFRES_HAND_OVER);
         return true;
       }});
  // The five input pages: general, loads, concrete, crack and parts.
  EXPECT_EQ(pagesAfterLeaving, 5);
  char noBars[256];
  FormatMsg(noBars, sizeof noBars, 11585, 1);
  EXPECT_NE(zoneRefusal.find(noBars), std::string::npos) << zoneRefusal;
  EXPECT_EQ(zoneRefusalPage, kDeflPartsPage);
  EXPECT_NE(refusal.find("6"), std::string::npos) << refusal;
  // The uniform load and the accepted force; the refused attempt left nothing in the record.
  EXPECT_EQ(Defl.loads.cases[0].loadCount, 2);
  EXPECT_EQ(Defl.loads.cases[0].load[1].loadType, kConcentratedForce);
  EXPECT_DOUBLE_EQ(Defl.loads.cases[0].load[1].value, 20e3);
  EXPECT_EQ(tip.rfind("L=", 0), 0u) << tip;
  EXPECT_NE(tip.find(",M="), std::string::npos) << tip;
  EXPECT_NE(tip.find(",Q="), std::string::npos) << tip;
  // The middle of the span: q L^2 / 8 + P L / 4 = 45 + 30 kN*m.
  EXPECT_NE(tip.find("M=75"), std::string::npos) << tip;
  EXPECT_TRUE(tipHidden);
  EXPECT_TRUE(resultsShown);
  EXPECT_TRUE(calculateOff);
  EXPECT_TRUE(tableOpened);
  EXPECT_TRUE(closeShown);
  EXPECT_TRUE(lightClassesFewer);
  EXPECT_TRUE(areasOpened);    // the zone page's table of bar areas ("SqTable")
  EXPECT_TRUE(previewOpened);  // and its beam preview ("PreviewBeam")
  EXPECT_EQ(Defl.concrete.concreteKind, 0);
  const double down = GetLargestDeflection(DeflectionTable) * 10;  // mm
  // The limits, in millimetres, catch a wrong unit or sign rather than check the exact value.
  EXPECT_GT(down, 0.5);
  EXPECT_LT(down, 50.0);
  EXPECT_FALSE(largest.empty());
  // Both texts come from FormatDeflection, and the beam's largest deflection lies in span 1, so
  // they must agree to the last digit.
  EXPECT_EQ(largest, tableLargest);
  // The hand-over: beam checking is next, and takes the beam even with KeepLast off.
  EXPECT_EQ(NextCommand, 21119);
  EXPECT_TRUE(IsStateHandedOver("EBeam"));
  EXPECT_EQ(Defl.loads.cases[0].selfWeightFactor, 0.0);
  NextCommand = 0;
  // Zeroed, so the span and the loads checked below can only come from the state file.
  std::memset(&EBeam, 0, sizeof EBeam);
  ASSERT_EQ(LoadStateFile(&EBeam, sizeof EBeam, "EBeam"), 0);
  EXPECT_DOUBLE_EQ(EBeam.geometry.partLength[1], 6.0);
  EXPECT_EQ(EBeam.loads.cases[0].loadCount, 2);
}

TEST_F(DeflWine, ReportOpensInBothRichEditClasses) {
  // No page is open, so these sinks take the calculation's reports: a field problem or a load
  // fault passed to a failing callback fails the test, and the callbacks that must answer give
  // true.
  SectionCheckSink section{nullptr, [](void*, int, int) {}, [](void*, int) { return true; }};
  LayoutCheckSink layout{nullptr, [](void*, const char*) { return true; }, [](void*, const char*) {}};
  DeflCheckSink sink{nullptr, [](void*, const FieldProblem&) { ADD_FAILURE(); },
                     [](void*, const FieldProblem&) { return true; },
                     [](void*, const BeamLoadFault&) { ADD_FAILURE(); }, nullptr, &section,
                     &layout};
  // Two zones of 3 m fill the span of 6 m and bring the zones picture and a second zone's section
  // into the report. The second zone gets bars too, since a zone without them is refused.
  Defl.zoneCount[1] = 2;
  Defl.zoneLength[1][0] = Defl.zoneLength[1][1] = 3;
  Defl.zoneBars[1][1] = Defl.zoneBars[1][0];
  // The report reads what this call leaves in the tables, so the test stops here unless the
  // calculation was completed.
  ASSERT_EQ(CalcDefl(&Defl, ArmCallSettings{kCodeSp, 10.0}, &sink, BeamForceTable, &BeamEnvelopes).status,
            kDeflCalcDone);
  ASSERT_EQ(WriteDeflReport(CurrentReportContext(true), Defl, BeamForceTable, DeflectionTable,
                            ABeamReportPicturesOfThePlatform()), 1);
  for (const char* cls : {"RICHEDIT", "RichEdit20A"}) {
    LoadedReport shown = LoadIntoRichEdit(cls, GetRtfReportPath());
    EXPECT_TRUE(shown.read) << cls;
    EXPECT_NE(shown.text.find(GetMsg(8500)), std::string::npos) << cls;
    EXPECT_NE(shown.text.find(GetMsg(8544)), std::string::npos) << cls;
    // A floor, not the exact number: for a beam with two zones beam/defl_report_test.cpp counts
    // nine drawn pictures. A control that dropped them would fall below it.
    EXPECT_GE(shown.objects, 8) << cls;
  }
}

}  // namespace
