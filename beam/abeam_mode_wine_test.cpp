// The beam reinforcement mode from its main-menu command under Wine: Calculate on the
// general page, the results page with its diagrams, the table and its legend, the user's
// spacing recalculated in place, the report read by the rich-edit reader, and the
// hand-over to beam checking with KeepLast on and off, a refused one leaving the "EBeam"
// file as it was.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>

#include "beam/abeam_handover.h"
#include "beam/beam_results_ids.h"
#include "beam/beam_state.h"
#include "beam/beam_wine_test_support.h"
#include "frame/app.h"
#include "frame/field_range.h"
#include "frame/messages.h"
#include "frame/sheet_kit.h"
#include "frame/state_file.h"
#include "frame/units.h"
#include "frame/wine_harness.h"
#include "grid/spread.h"
#include "output/rich_edit_reader.h"
#include "output/rtf_picture.h"
#include "output/rtf_writer.h"

namespace {

int shellCalls = 0;
BOOL CountShell(SHELLEXECUTEINFOA*) {
  ++shellCalls;
  return TRUE;
}

HWND Sheet() { return FindThreadDialog(GetMsg(17003)); }
HWND Page() { return Sheet() ? CurrentSheetPage(Sheet()) : nullptr; }
bool OnResults() { return Page() && GetDlgItem(Page(), IDC_BEAMRES_DIAGRAM); }
// The modal dialog over the sheet that holds control `id` and not `other` (the dialogs
// share their first ids).
HWND DialogWith(int id, int other = 0) {
  HWND active = GetActiveWindow();
  if (!active || active == Sheet() || !GetDlgItem(active, id)) return nullptr;
  return other && GetDlgItem(active, other) ? nullptr : active;
}
HWND TableDialog() { return DialogWith(IDC_TABLE_NOTE); }
HWND DiametersDialog() { return DialogWith(IDC_EXPCOL_TRANS, IDC_TABLE_NOTE); }

// Two spans and a cantilever under two cases, as the reinforcement tests design it.
void SetUpBeam(BeamState* s) {
  std::memset(s, 0, sizeof *s);
  SetBeamDefaults(s, kBeamReinforcementMode);
  s->resultFlag1 = 1;
  s->geometry.lastSpan = 1;
  s->geometry.rightCantilever = 1;
  const double lengths[] = {0, 6, 4.5, 0, 0, 0, 1.5};
  for (int p = 0; p < kBeamPartCount; ++p) s->geometry.partLength[p] = lengths[p];
  s->section.type = 0;
  s->section.b = 30;
  s->section.h = 60;
  s->section.a = s->section.a2 = 4;
  s->loads.caseCount = 2;
  BeamLoadCase& dead = s->loads.cases[0];
  dead.selfWeight = 1;
  dead.loadCount = 1;
  dead.load[0] = BeamLoad{kUniformLoad, 1, 25e3, 0, 0};
  BeamLoadCase& live = s->loads.cases[1];
  live.caseKind = 2;
  live.longTermShare = 0.3;
  live.loadCount = 1;
  live.load[0] = BeamLoad{kConcentratedForce, 2, 60e3, 2, 0};
  s->concrete.density = 2400;
  s->concrete.crackCheck = 0;
  StartBeamState(s, kBeamReinforcementMode);
  s->zoneCount[1] = 2;
  s->zoneLength[1][0] = 3;
  s->zoneLength[1][1] = 3;
}

std::string FileBytes(const std::string& path) {
  std::string bytes;
  if (FILE* f = std::fopen(path.c_str(), "rb")) {
    char buffer[4096];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) bytes.append(buffer, n);
    std::fclose(f);
  }
  return bytes;
}

class ABeamMode : public testing::Test {
 protected:
  void SetUp() override {
    SetShellExecuteHook(CountShell);
    shellCalls = 0;
    ClearShownBoxes();
    BoxAnswer = IDOK;
    saved_ = UnitSettings;
    UnitSettings.section.factor = 0.01;  // section sizes and spacings in cm
    std::strcpy(UnitSettings.section.name, "cm");
  }
  void TearDown() override {
    SetShellExecuteHook(nullptr);
    UnitSettings = saved_;
  }
  UnitSettingsRecord saved_;

  // Runs the mode from its command with the record saved as its state file.
  void RunFromMenu(const std::vector<std::function<bool()>>& steps) {
    // As another mode hands a record over: it arrives whatever KeepLast says.
    HandStateOver("ABeam", &ABeam, sizeof ABeam);
    RunModalWithSteps([] {
      NextCommand = 21110;
      RunNextCommand();
    }, steps);
  }

  // Runs the mode as RunFromMenu does, presses Calculate on its first page, then `steps`.
  void PressCalculateThen(std::vector<std::function<bool()>> steps) {
    steps.insert(steps.begin(), {[] { return Page() != nullptr; },
                                 [] {
                                   ClickButton(Page(), CalcButtonId);
                                   return true;
                                 }});
    RunFromMenu(steps);
  }

  // Runs the mode, presses Calculate, calls `look` on the results page and closes the sheet.
  void LookAtResults(const std::function<void()>& look) {
    PressCalculateThen({
        [&] {
          if (!OnResults()) return false;
          look();
          PostMessageA(Sheet(), WM_COMMAND, SheetCancel, 0);
          return true;
        },
    });
  }
};

TEST_F(ABeamMode, ResultsTableSpacingReportAndHandOver) {
  for (const char* keep : {"1", "0"}) {
    SCOPED_TRACE(keep);
    SetIniValue("GENERAL", "KeepLast", "1");
    static BeamState designed;
    SetUpBeam(&designed);
    ABeam = designed;
    SetIniValue("GENERAL", "KeepLast", keep);
    std::remove((ProgramFolder() + "EBeam.sav").c_str());
    shellCalls = 0;
    int entries = 0, tableRows = 0;
    std::string tableFirst;
    float spacing = 0;
    bool handed = false, previewPainted = false;
    PressCalculateThen({
        [&] {
          if (!OnResults()) return false;
          entries = static_cast<int>(SendDlgItemMessageA(Page(), IDC_BEAMRES_QUANTITY, CB_GETCOUNT, 0, 0));
          SaveWindowPicture(Sheet(), "screenshot_abeam_results.bmp");
          PostMessageA(Page(), WM_COMMAND, IDC_BEAMRES_TABLE, 0);
          return true;
        },
        [&] {
          HWND table = TableDialog();
          if (!table) return false;
          HWND grid = GetDlgItem(table, IDC_TABLE_GRID);
          tableRows = static_cast<int>(SSGetMaxRows(grid));
          tableFirst = GridCellText(grid, 3, 2);
          SaveWindowPicture(table, "screenshot_abeam_table.bmp");
          PostMessageA(table, WM_COMMAND, IDCANCEL, 0);
          return true;
        },
        [&] {
          if (TableDialog()) return false;
          PostMessageA(GetDlgItem(Page(), IDC_BEAMRES_PREVIEW), BM_CLICK, 0, 0);  // as a click does
          return true;
        },
        [&] {
          // The elevation with the selected areas, closed with Escape.
          HWND preview = FindThreadDialog(nullptr);
          if (!preview || preview == Sheet()) return false;
          UpdateWindow(preview);  // the paint after it is maximised
          previewPainted = PaintedInClient(preview);
          SaveWindowPicture(preview, "screenshot_abeam_preview.bmp");
          PostMessageA(GetFocus() ? GetFocus() : preview, WM_KEYDOWN, VK_ESCAPE, 1);
          return true;
        },
        [&] {
          if (FindThreadDialog(nullptr) != Sheet()) return false;
          CheckRadioButton(Page(), IDC_BEAMRES_LIBRARY_VALUE, IDC_BEAMRES_USER_VALUE, IDC_BEAMRES_USER_VALUE);
          SendMessageA(Page(), WM_COMMAND, MAKEWPARAM(IDC_BEAMRES_USER_VALUE, BN_CLICKED), 0);
          TypeInto(Page(), IDC_BEAMRES_VALUE, "15");
          ClickButton(Page(), IDC_BEAMRES_APPLY);
          return true;
        },
        [&] {
          for (const ArmPar& arm : ABeam.zoneArm[1])
            if (arm.swArea1 > 0) spacing = arm.swSpacing1;
          SaveWindowPicture(Sheet(), "screenshot_abeam_user_spacing.bmp");
          ClickButton(Page(), ReportButtonId);
          // The hand-over asks the diameters: the crack check is off.
          PostMessageA(Page(), WM_COMMAND, IDC_BEAMRES_TO_CHECK, 0);
          return true;
        },
        [&] {
          HWND diameters = DiametersDialog();
          if (!diameters) return false;
          SaveWindowPicture(diameters, "screenshot_abeam_expcol.bmp");
          // 20 mm bars, wherever the class's list has them.
          SendDlgItemMessageA(diameters, IDC_EXPCOL_BAR, CB_SELECTSTRING, static_cast<WPARAM>(-1),
                              reinterpret_cast<LPARAM>("20"));
          PostMessageA(diameters, WM_COMMAND, IDOK, 0);
          handed = true;
          return true;
        },
    });
    EXPECT_GT(entries, 3);
    EXPECT_GE(tableRows, 4);  // units and the zones of two spans and a cantilever
    EXPECT_EQ(tableFirst, GetMsg(1650));
    EXPECT_TRUE(previewPainted);
    EXPECT_EQ(ABeam.userValueOn, 1);
    EXPECT_EQ(spacing, 15.0f);
    EXPECT_EQ(shellCalls, 1);
    const LoadedReport report = LoadIntoRichEdit("RichEdit20A", GetRtfReportPath());
    EXPECT_TRUE(report.read);
    EXPECT_GT(report.objects, 3);
    EXPECT_TRUE(handed);
    EXPECT_EQ(NextCommand, 21119);  // the hand-over closed the sheet for beam checking
    NextCommand = 0;
    EXPECT_TRUE(IsStateHandedOver("EBeam"));
    static BeamState loaded;
    std::memset(&loaded, 0, sizeof loaded);
    ASSERT_EQ(LoadStateFile(&loaded, sizeof loaded, "EBeam"), 0);
    EXPECT_GT(loaded.zoneBars[1][0].nBottom, 0);
    EXPECT_DOUBLE_EQ(loaded.zoneBars[1][0].dBottom, 20.0);
    EXPECT_DOUBLE_EQ(loaded.section.a, 3.0);
    EXPECT_EQ(FileBytes(ProgramFolder() + "EBeam.sav").size(), keep[0] == '1' ? sizeof loaded : 0u);
    EXPECT_TRUE(ShownBoxes.empty());
  }
  SetIniValue("GENERAL", "KeepLast", "1");
}

// The spacing as the results page shows it after Calculate, for each choice the record
// holds: the radio of that choice, the spacing (10 cm while the library chooses it), the
// field and its unit usable for the user's own spacing only, Recalculate greyed until the
// field is changed; the sheet's Calculate greyed, Report usable, the hand-over to
// deflections offered.
TEST_F(ABeamMode, ResultsPageShowsTheSpacingTheRecordChose) {
  struct Case {
    int userValueOn;
    double shownCm;
    const char* picture;
  };
  const Case cases[] = {{0, 10, "screenshot_abeam_results_library_spacing.bmp"},
                        {1, 15, "screenshot_abeam_results_own_spacing.bmp"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.userValueOn);
    static BeamState designed;
    SetUpBeam(&designed);
    designed.userValueOn = c.userValueOn;
    designed.userValue = 15;
    ABeam = designed;
    UINT library = 0, own = 0;
    std::string value;
    bool field = false, unit = false, apply = true, calculate = true, report = false;
    bool deflection = false;
    LookAtResults([&] {
      HWND page = Page();
      library = IsDlgButtonChecked(page, IDC_BEAMRES_LIBRARY_VALUE);
      own = IsDlgButtonChecked(page, IDC_BEAMRES_USER_VALUE);
      value = WindowText(GetDlgItem(page, IDC_BEAMRES_VALUE));
      field = IsWindowEnabled(GetDlgItem(page, IDC_BEAMRES_VALUE)) != 0;
      unit = IsWindowEnabled(GetDlgItem(page, IDC_BEAMRES_VALUE_UNIT)) != 0;
      apply = IsWindowEnabled(GetDlgItem(page, IDC_BEAMRES_APPLY)) != 0;
      calculate = IsWindowEnabled(GetDlgItem(Sheet(), CalcButtonId)) != 0;
      report = IsWindowEnabled(GetDlgItem(Sheet(), ReportButtonId)) != 0;
      deflection = IsWindowVisible(GetDlgItem(page, IDC_BEAMRES_TO_DEFLECTION)) &&
                   IsWindowEnabled(GetDlgItem(page, IDC_BEAMRES_TO_DEFLECTION));
      SaveWindowPicture(Sheet(), c.picture);
    });
    EXPECT_EQ(library, c.userValueOn ? BST_UNCHECKED : BST_CHECKED);
    EXPECT_EQ(own, c.userValueOn ? BST_CHECKED : BST_UNCHECKED);
    for (char& ch : value)
      if (ch == ',') ch = '.';
    EXPECT_DOUBLE_EQ(std::atof(value.c_str()), c.shownCm) << value;
    EXPECT_EQ(field, c.userValueOn != 0);
    EXPECT_EQ(unit, c.userValueOn != 0);
    EXPECT_FALSE(apply);
    EXPECT_FALSE(calculate);
    EXPECT_TRUE(report);
    EXPECT_TRUE(deflection);
    EXPECT_TRUE(ShownBoxes.empty());
  }
}

// A zone that would need 41 bars: message 61, the sheet stays and "EBeam" is not written.
TEST_F(ABeamMode, RefusedHandOverLeavesTheCheckingFile) {
  SetIniValue("GENERAL", "KeepLast", "1");
  static BeamState designed;
  SetUpBeam(&designed);
  ABeam = designed;
  static BeamState before;
  std::memset(&before, 0x11, sizeof before);
  SaveStateFile(&before, sizeof before, "EBeam");
  const std::string file = FileBytes(ProgramFolder() + "EBeam.sav");
  bool stayed = false;
  std::string refusal;
  PressCalculateThen({
      [&] {
        if (!OnResults()) return false;
        ABeam.zoneArm[1][0].row1[0] = 41 * 3.15f * 4;  // 41 bars of 20 mm and more
        ABeam.concrete.crackCheck = 1;                 // the crack page's diameters, 20 and 8
        ABeam.concrete.barDiameter = 20;
        ABeam.concrete.transDiameter = 8;
        PostMessageA(Page(), WM_COMMAND, IDC_BEAMRES_TO_CHECK, 0);
        return true;
      },
      [&] {
        HWND box = FindThreadDialog(GetMsg(0));
        if (!box) return false;
        refusal = BoxText(box);
        SaveWindowPicture(box, "screenshot_abeam_refused.bmp");
        PostMessageA(box, WM_COMMAND, IDOK, 0);
        return true;
      },
      [&] {
        stayed = Sheet() != nullptr && OnResults();
        PostMessageA(Sheet(), WM_COMMAND, SheetCancel, 0);
        return true;
      },
  });
  EXPECT_TRUE(stayed);
  EXPECT_NE(refusal.find("40"), std::string::npos) << refusal;
  EXPECT_TRUE(FileBytes(ProgramFolder() + "EBeam.sav") == file);
  EXPECT_FALSE(IsStateHandedOver("EBeam"));
}

// The refusal box over the factors: its text noted (and its picture saved), the box answered.
std::function<bool()> AnswerRefusal(std::string* text, const char* picture) {
  return [text, picture] {
    HWND box = FindThreadDialog(GetMsg(151));
    if (!box) return false;
    *text = BoxText(box);
    if (picture) SaveWindowPicture(box, picture);
    PostMessageA(box, WM_COMMAND, IDOK, 0);
    return true;
  };
}

// Once the box is gone, the factors dialog still open: its first row typed anew and OK.
std::function<bool()> RetypeFirstFactor(const char* typed) {
  return [typed] {
    if (FindThreadDialog(GetMsg(151))) return false;
    HWND factors = GetActiveWindow();
    if (!factors || factors == Sheet() || !GetDlgItem(factors, IDC_COMBLOAD_GRID)) return false;
    SSSetValue(GetDlgItem(factors, IDC_COMBLOAD_GRID), 1, 1, typed);
    PostMessageA(factors, WM_COMMAND, IDOK, 0);
    return true;
  };
}

// The hand-over to deflections: the diameters, then the factors of the two cases (the
// first row refused while it is no number and while it is above 10), one merged case in
// "Defl".
TEST_F(ABeamMode, HandOverToDeflectionsMergesTheCasesByTheFactors) {
  SetIniValue("GENERAL", "KeepLast", "0");
  static BeamState designed;
  SetUpBeam(&designed);
  ABeam = designed;
  std::string notANumber, tooLarge;
  PressCalculateThen({
      [] {
        if (!OnResults()) return false;
        PostMessageA(Page(), WM_COMMAND, IDC_BEAMRES_TO_DEFLECTION, 0);
        return true;
      },
      [] {
        HWND diameters = DiametersDialog();
        if (!diameters) return false;
        SendDlgItemMessageA(diameters, IDC_EXPCOL_BAR, CB_SELECTSTRING, static_cast<WPARAM>(-1),
                            reinterpret_cast<LPARAM>("20"));
        PostMessageA(diameters, WM_COMMAND, IDOK, 0);
        return true;
      },
      [] {
        HWND factors = DialogWith(IDC_COMBLOAD_GRID, IDC_TABLE_NOTE);
        if (!factors || GetDlgItem(factors, IDC_EXPCOL_TRANS)) return false;
        SaveWindowPicture(factors, "screenshot_abeam_combload.bmp");
        HWND grid = GetDlgItem(factors, IDC_COMBLOAD_GRID);
        SSSetValue(grid, 1, 1, "x");
        SSSetValue(grid, 1, 2, "0,5");
        PostMessageA(factors, WM_COMMAND, IDOK, 0);
        return true;
      },
      AnswerRefusal(&notANumber, "screenshot_abeam_combload_refused.bmp"),
      RetypeFirstFactor("11"),
      AnswerRefusal(&tooLarge, nullptr),
      RetypeFirstFactor("1"),
  });
  // Not a number and above the range alike: the grid's column by its heading and the range.
  const std::string expected = FieldRangeMessage(GetMsg(69), {0.0, 10.0, 1.0, QuantityCoefficient});
  EXPECT_NE(notANumber.find(expected), std::string::npos) << notANumber;
  EXPECT_NE(tooLarge.find(expected), std::string::npos) << tooLarge;
  EXPECT_EQ(NextCommand, 21113);
  NextCommand = 0;
  static BeamState defl;
  ASSERT_EQ(LoadStateFile(&defl, sizeof defl, "Defl"), 0);
  EXPECT_EQ(defl.loads.caseCount, 1);
  ASSERT_EQ(defl.loads.cases[0].loadCount, 2);
  EXPECT_DOUBLE_EQ(defl.loads.cases[0].load[0].value, 25e3);
  EXPECT_DOUBLE_EQ(defl.loads.cases[0].load[1].value, 30e3);  // 60 kN x 0.5
  EXPECT_EQ(defl.loads.cases[0].selfWeight, 1);
  EXPECT_GT(defl.zoneBars[1][0].nBottom, 0);
  SetIniValue("GENERAL", "KeepLast", "1");
}

}  // namespace
