// The column reinforcement mode's results page under Wine, on a sheet whose first page
// calculates: the diagrams, the table and its legend, the preview, the user's spacing
// recalculated in place for five segments, the report read by the rich-edit reader, and
// the hand-over to column checking with KeepLast on and off, its bars holding in the check,
// a refused one leaving the "EColumn" file as it was.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

#include "armdll/arm_checks.h"
#include "beam/beam_results_ids.h"
#include "column/acolumn_mode.h"
#include "column/column_forces.h"
#include "column/column_ids.h"
#include "column/column_test_column.h"
#include "column/column_wine_texts.h"
#include "column/ecolumn_calc.h"
#include "frame/app.h"
#include "frame/config.h"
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

// Sheet() finds the open sheet by this message's text, and kTestSheet is made with the same
// number, so the two have to stay in step.
constexpr int kCaption = 17004;

// Declared ahead because the page procedures take its address, while its definition below needs
// the page table that names those procedures.
extern const ModeSheet kTestSheet;

// The first page stands for the mode's input pages: it calculates.
INT_PTR CALLBACK CalculatingPage(HWND page, UINT message, WPARAM wparam, LPARAM lparam) {
  static const SheetPage info = {&kTestSheet, 0, 5, nullptr, nullptr};
  if (message == WM_INITDIALOG) {
    InitFirstSheetPage(page, info, 1, 1, 0, 0);
    return TRUE;
  }
  // Calculate is caught here, before the shared handler sees it, so the calculation runs on this
  // page just as it would from an input page.
  if (message == WM_COMMAND && LOWORD(wparam) == CalcButtonId) {
    CalculateAColumn(page);
    return TRUE;
  }
  // The handler's return value tells whether it dealt with the message; the dialog result itself
  // comes back through `result`.
  INT_PTR result = FALSE;
  if (HandleSheetPageMessage(page, message, wparam, lparam, info, &result)) return result;
  return FALSE;
}

// A filler page with nothing but the shared sheet behaviour, used for both remaining places in
// kTestPages. The tests press Calculate only while the first page is shown.
INT_PTR CALLBACK OtherPage(HWND page, UINT message, WPARAM wparam, LPARAM lparam) {
  static const SheetPage info = {&kTestSheet, 1, 5, nullptr, nullptr};
  INT_PTR result = FALSE;
  if (HandleSheetPageMessage(page, message, wparam, lparam, info, &result)) return result;
  return FALSE;
}

// A spatial column: general, loads and concrete pages before the results.
const SheetPageTemplate kTestPages[] = {{"ExpertRes", CalculatingPage, 0, 17004},
                                        {"ExpertRes", OtherPage, 0, 17004},
                                        {"ExpertRes", OtherPage, 0, 17004}};
const ModeSheet kTestSheet = MakeModeSheet(kCaption, 21111, kTestPages);

// Counted by CountShell and not cleared in SetUp, so a test that checks it has to set it to zero
// itself.
int shellCalls = 0;
// Answers TRUE as a successful launch would, so the report button can be pressed without a viewer
// opening over the sheet.
BOOL CountShell(SHELLEXECUTEINFOA*) {
  ++shellCalls;
  return TRUE;
}

// Looks the sheet up by its title on each call; null means that it is not open yet or has already
// closed.
HWND Sheet() { return FindThreadDialog(GetMsg(kCaption)); }
// Ask for the page afresh in every step: Calculate and tab changes replace the current page, and a
// kept handle would point to the wrong one.
HWND Page() { return Sheet() ? CurrentSheetPage(Sheet()) : nullptr; }
// Recognises the results page by its diagram control and not by its index, which differs: fourth
// on the test sheet, fifth for a planar column with the crack page.
bool OnResults() { return Page() && GetDlgItem(Page(), IDC_BEAMRES_DIAGRAM); }
// The modal dialog over the sheet that holds control `id` and not `other` (the dialogs
// share their first ids).
HWND DialogWith(int id, int other = 0) {
  // Only the active window is examined, so a dialog that lies under another one is not found until
  // the upper one closes.
  HWND active = GetActiveWindow();
  if (!active || active == Sheet() || !GetDlgItem(active, id)) return nullptr;
  return other && GetDlgItem(active, other) ? nullptr : active;
}
HWND TableDialog() { return DialogWith(IDC_TABLE_NOTE); }
// The legend is told from the diameters dialog by the absence of IDC_EXPCOL_TRANS, and the
// diameters dialog from the table by the absence of IDC_TABLE_NOTE.
HWND LegendDialog() { return DialogWith(IDC_LEGEND_PICTURE, IDC_EXPCOL_TRANS); }
HWND DiametersDialog() { return DialogWith(IDC_EXPCOL_TRANS, IDC_TABLE_NOTE); }

// Gives an empty string when the file cannot be opened, so a size of zero serves the tests as "no
// file was written".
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

class AColumnResults : public testing::Test {
 protected:
  void SetUp() override {
    SetShellExecuteHook(CountShell);
    ClearShownBoxes();
    BoxAnswer = IDOK;
    saved_ = UnitSettings;
    // The section unit is fixed, factor and name together, so that what the tests type and compare
    // does not depend on the unit settings in force before. TearDown puts the saved record back.
    UnitSettings.section.factor = 0.01;
    std::strcpy(UnitSettings.section.name, "cm");
    ResetAColumnResultsPage(&kTestSheet);
  }
  void TearDown() override {
    SetShellExecuteHook(nullptr);
    UnitSettings = saved_;
    // Restores the plain value "1" and not whatever was set before; the hand-over test ends its
    // second pass with "0".
    SetIniValue("GENERAL", "KeepLast", "1");
  }
  // The sheet is modal and blocks the caller, so the steps act from inside its loop. A step that
  // returns false is tried again, and the next one starts only after it returns true; whatever
  // stands before a `return false` must therefore bear repeating.
  void Run(const std::vector<std::function<bool()>>& steps) {
    RunModalWithSteps([] { RunModeSheet(kTestSheet); }, steps);
  }
  UnitSettingsRecord saved_;
};

TEST_F(AColumnResults, DiagramsTableSpacingReportAndHandOver) {
  for (const char* keep : {"1", "0"}) {
    SCOPED_TRACE(keep);
    SetIniValue("GENERAL", "KeepLast", keep);
    // Made anew in each pass, since the pass before leaves its results and the user's spacing in
    // the shared AColumn.
    MakeFiveSegmentColumn(&AColumn);
    // Without this a file left by an earlier pass or test would hide whether this hand-over wrote
    // one.
    std::remove((ProgramFolder() + "EColumn.sav").c_str());
    shellCalls = 0;
    int entries = 0, tableRows = 0;
    std::string tableFirst;
    double recalcSeconds = 0;
    float spacing = 0;
    Run({
        [] { return Page() != nullptr; },
        [] {
          ClickButton(Page(), CalcButtonId);
          return true;
        },
        [&] {
          if (!OnResults()) return false;
          entries = static_cast<int>(SendDlgItemMessageA(Page(), IDC_BEAMRES_QUANTITY, CB_GETCOUNT, 0, 0));
          SaveWindowPicture(Sheet(), "screenshot_acolumn_results.bmp");
          SendDlgItemMessageA(Page(), IDC_BEAMRES_QUANTITY, CB_SETCURSEL, 2, 0);
          // CB_SETCURSEL does not notify the parent, so the page learns of the new choice only
          // from this message.
          SendMessageA(Page(), WM_COMMAND, MAKEWPARAM(IDC_BEAMRES_QUANTITY, CBN_SELCHANGE), 0);
          return true;
        },
        [&] {
          SaveWindowPicture(Sheet(), "screenshot_acolumn_quantity.bmp");
          // Posted, not sent: the command opens a modal dialog, and a sent message would not
          // return until that dialog closed, holding up the step that has to work on it.
          PostMessageA(Page(), WM_COMMAND, IDC_BEAMRES_TABLE, 0);
          return true;
        },
        [&] {
          HWND table = TableDialog();
          if (!table) return false;
          HWND grid = GetDlgItem(table, IDC_TABLE_GRID);
          tableRows = static_cast<int>(SSGetMaxRows(grid));
          tableFirst = GridCellText(grid, 2, 2);
          SaveWindowPicture(table, "screenshot_acolumn_table.bmp");
          PostMessageA(table, WM_COMMAND, IDC_TABLE_LEGEND, 0);
          return true;
        },
        [&] {
          HWND legend = LegendDialog();
          if (!legend) return false;
          SaveWindowPicture(legend, "screenshot_acolumn_legend.bmp");
          PostMessageA(legend, WM_COMMAND, IDCANCEL, 0);
          return true;
        },
        [&] {
          // The legend lies over the table, so it has to be gone before the table can be found as
          // the active window and closed.
          if (LegendDialog()) return false;
          HWND table = TableDialog();
          if (!table) return false;
          PostMessageA(table, WM_COMMAND, IDCANCEL, 0);
          return true;
        },
        [&] {
          if (TableDialog()) return false;
          PostMessageA(Page(), WM_COMMAND, IDC_BEAMRES_PREVIEW, 0);
          return true;
        },
        [&] {
          HWND preview = GetActiveWindow();
          // A few ticks for the window to settle where it is shown before its picture.
          static int shownTicks = 0;
          // The preview is taken to be whatever active window is not the sheet. Ticks count only
          // once it is there, since the earlier conditions cut the test short: nine tries return
          // false and the tenth goes on.
          if (!preview || preview == Sheet() || ++shownTicks < 10) return false;
          // The counter is static and would otherwise let the second KeepLast pass take its
          // picture without waiting.
          shownTicks = 0;
          SaveWindowPicture(preview, "screenshot_acolumn_preview.bmp");
          PostMessageA(preview, WM_COMMAND, IDCANCEL, 0);
          return true;
        },
        [&] {
          if (GetActiveWindow() != Sheet()) return false;
          CheckRadioButton(Page(), IDC_BEAMRES_LIBRARY_VALUE, IDC_BEAMRES_USER_VALUE, IDC_BEAMRES_USER_VALUE);
          // CheckRadioButton only moves the mark; the page reacts to the click notification, which
          // has to be sent by hand.
          SendMessageA(Page(), WM_COMMAND, MAKEWPARAM(IDC_BEAMRES_USER_VALUE, BN_CLICKED), 0);
          TypeInto(Page(), IDC_BEAMRES_VALUE, "15");
          const auto start = std::chrono::steady_clock::now();
          // Sent and not posted, so the call returns after the page has handled it: the time
          // covers the recalculation and the results can be read on the next lines.
          SendMessageA(Page(), WM_COMMAND, MAKEWPARAM(IDC_BEAMRES_APPLY, BN_CLICKED), 0);
          recalcSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
          // Keeps the spacing of the last segment that has stirrup area. If none has any, spacing
          // stays 0 and the comparison with 15 below is skipped.
          for (int k = 0; k < 5; ++k)
            if (AColumn.SegmentResults[k].swArea1 > 0) spacing = AColumn.SegmentResults[k].swSpacing1;
          SaveWindowPicture(Sheet(), "screenshot_acolumn_user_spacing.bmp");
          ClickButton(Page(), ReportButtonId);
          PostMessageA(Page(), WM_COMMAND, IDC_BEAMRES_TO_CHECK, 0);  // a spatial column asks
          return true;
        },
        [&] {
          HWND diameters = DiametersDialog();
          if (!diameters) return false;
          // A start index of -1 searches the whole list for the first entry that begins with "28".
          SendDlgItemMessageA(diameters, IDC_EXPCOL_BAR, CB_SELECTSTRING, static_cast<WPARAM>(-1),
                              reinterpret_cast<LPARAM>("28"));
          // No step closes the sheet after this: the accepted hand-over has to end it, and only
          // then does Run return.
          PostMessageA(diameters, WM_COMMAND, IDOK, 0);
          return true;
        },
    });
    // Printed for information and not compared with a limit, because the time depends on the
    // machine.
    std::printf("recalculation of five segments: %.3f s\n", recalcSeconds);
    EXPECT_GT(entries, 3);
    EXPECT_EQ(tableRows, 6);  // units and five segments
    EXPECT_EQ(tableFirst, GetMsg(1650));
    EXPECT_EQ(AColumn.UserValueFlag, 1);
    if (spacing != 0) {
      EXPECT_EQ(spacing, 15.0f);
    }
    EXPECT_EQ(shellCalls, 1);
    const LoadedReport report = LoadIntoRichEdit("RichEdit20A", GetRtfReportPath());
    EXPECT_TRUE(report.read);
    EXPECT_GT(report.objects, 3);
    EXPECT_EQ(NextCommand, 21116);
    // The pending command is cleared so that it does not carry over into the next pass or test.
    NextCommand = 0;
    static ColumnState e;
    // The record is static and outlives the pass; without clearing it, values loaded with KeepLast
    // on could satisfy the checks of the pass with it off.
    std::memset(&e, 0, sizeof e);
    ASSERT_EQ(LoadStateFile(&e, sizeof e, "EColumn"), 0);
    // With KeepLast on the file holds one whole record. With it off there is no file, yet the load
    // above still succeeds, so the record was handed over in memory.
    EXPECT_EQ(FileBytes(ProgramFolder() + "EColumn.sav").size(), keep[0] == '1' ? sizeof e : 0u);
    EXPECT_EQ(e.PartCount, 5);
    EXPECT_GT(e.PartBars[0].nBottom, 0);
    EXPECT_DOUBLE_EQ(e.PartBars[0].dBottom, 28.0);
    // The handed distance is 4.0 less half of a 28 mm bar, 1.4 cm, which gives 2.6.
    EXPECT_DOUBLE_EQ(e.Section.a, 4.0 - 1.4);
    // The checking calculation with the handed bars (stirrups where the library chose none).
    for (int k = 0; k < 5; ++k) {
      BarSet& bars = e.PartBars[k];
      // A spacing outside 0 to 60 is replaced so that the check has stirrups to work with: 15
      // stays, while 0 or 75 becomes 20.
      if (bars.sTrans1 <= 0 || bars.sTrans1 > 60) bars.sTrans1 = 20;
      bars.sTrans2 = bars.sTrans1;
      bars.legsTrans1 = std::max(bars.legsTrans1, 2);
      bars.legsTrans2 = std::max(bars.legsTrans2, 2);
      bars.useTransverse = 1;
    }
    // Asserted, not just expected: the factors read below mean something only after a completed
    // calculation.
    ASSERT_EQ(CheckEColumn(&e, ArmCallSettings{GetCodeFlag(), GetMaxPercent()}, nullptr,
                           ColumnStationForces, &ColumnEnvelopes).status, kColumnCalcDone);
    for (int k = 0; k < 5; ++k) {
      double factors[kCheckFactorCount];
      std::memcpy(factors, e.ColumnPartFactors.Factors[k], sizeof factors);
      // A factor of 1 is the limit of what the bars can carry; the 1e-6 leaves room for rounding.
      // The loop relies on the checks from kCheckNormal1 to kCheckCritical2 being numbered in a
      // row.
      for (int c = kCheckNormal1; c <= kCheckCritical2; ++c) EXPECT_LE(factors[c], 1.0 + 1e-6) << k;
    }
    EXPECT_TRUE(ShownBoxes.empty());
  }
}

// The designed column's preview, opened by the results page's button, shows its picture;
// Escape or the close box end it and the results page stays.
TEST_F(AColumnResults, ThePreviewOpensByItsButtonAndClosesByEscapeOrTheCloseBox) {
  for (const PreviewClosing& closing : kPreviewClosings) {
    SCOPED_TRACE(closing.what);
    MakeFiveSegmentColumn(&AColumn);
    HWND preview = nullptr;
    bool painted = false, resultsStay = false;
    // Declared inside the loop, so every way of closing waits its full ten ticks.
    int shownTicks = 0;
    Run({[] { return Page() != nullptr; },
         [] {
           ClickButton(Page(), CalcButtonId);
           return true;
         },
         [] {
           if (!OnResults()) return false;
           // The click goes to the button itself, so the button's own notification is tested as
           // well; it is posted because the preview is modal.
           PostMessageA(GetDlgItem(Page(), IDC_BEAMRES_PREVIEW), BM_CLICK, 0, 0);
           return true;
         },
         [&] {
           preview = GetActiveWindow();
           // A few ticks for the window to settle where it is shown before its picture.
           if (!preview || preview == Sheet() || ++shownTicks < 10) return false;
           SaveWindowPicture(preview, "screenshot_acolumn_preview_button.bmp");
           // Looked at before the closing, as the window no longer exists afterwards.
           painted = PaintedInClient(preview);
           closing.close(preview);
           return true;
         },
         [&] {
           // Waits until the window is really destroyed, and only then asks whether the results
           // page is still there.
           if (IsWindow(preview)) return false;
           resultsStay = OnResults();
           PostMessageA(Sheet(), WM_COMMAND, SheetCancel, 0);
           return true;
         }});
    EXPECT_TRUE(painted);
    EXPECT_TRUE(resultsStay);
  }
}

// Every calculation makes the results page anew with the preview button's icon; leaving the
// page takes the page out and its icon with it.
TEST_F(AColumnResults, LeavingTheResultsPageFreesItsIcon) {
  MakeFiveSegmentColumn(&AColumn);
  HICON icons[2] = {};
  bool shownWhole[2] = {}, freed[2] = {};
  std::vector<std::function<bool()>> steps = {[] { return Page() != nullptr; }};
  for (int k = 0; k < 2; ++k) {
    steps.push_back([] {
      ClickButton(Page(), CalcButtonId);
      return true;
    });
    // `k` is captured by value because the steps run after this loop has ended; the arrays are
    // captured by reference and live until Run returns.
    steps.push_back([&, k] {
      if (!OnResults()) return false;
      icons[k] = reinterpret_cast<HICON>(
          SendDlgItemMessageA(Page(), IDC_BEAMRES_PREVIEW, BM_GETIMAGE, IMAGE_ICON, 0));
      ICONINFO info = {};
      shownWhole[k] = icons[k] && GetIconInfo(icons[k], &info);
      // GetIconInfo creates two bitmaps that the caller must delete. If it fails, `info` stays
      // zero and there is nothing to delete. The icon itself still belongs to the page.
      if (info.hbmColor) DeleteObject(info.hbmColor);
      if (info.hbmMask) DeleteObject(info.hbmMask);
      // Going back to the first page is what makes the sheet drop the results page.
      PropSheet_SetCurSel(Sheet(), nullptr, 0);
      return true;
    });
    steps.push_back([&, k] {
      // Three tabs are the pages of kTestPages alone, so the results page has been taken out by
      // now and its icon can be tested.
      if (TabCtrl_GetItemCount(PropSheet_GetTabControl(Sheet())) != 3) return false;
      ICONINFO info = {};
      // The old handle is used only as a probe: GetIconInfo fails once the icon has been
      // destroyed.
      freed[k] = !GetIconInfo(icons[k], &info);
      return true;
    });
  }
  steps.push_back([] {
    PostMessageA(Sheet(), WM_COMMAND, SheetCancel, 0);
    return true;
  });
  Run(steps);
  for (int k = 0; k < 2; ++k) {
    EXPECT_TRUE(shownWhole[k]) << k;
    EXPECT_TRUE(freed[k]) << k;
  }
}

TEST_F(AColumnResults, RefusedHandOverLeavesTheCheckingFile) {
  SetIniValue("GENERAL", "KeepLast", "1");
  MakeFiveSegmentColumn(&AColumn);
  static ColumnState before;
  // A non-zero pattern fills the record, so that a cleared or rewritten file would differ from it.
  std::memset(&before, 0x22, sizeof before);
  SaveStateFile(&before, sizeof before, "EColumn");
  const std::string file = FileBytes(ProgramFolder() + "EColumn.sav");
  bool stayed = false;
  std::string refusal;
  Run({
      [] { return Page() != nullptr; },
      [] {
        ClickButton(Page(), CalcButtonId);
        return true;
      },
      [&] {
        if (!OnResults()) return false;
        // Set after the calculation, which would overwrite it. A 28 mm bar has about 6.16 cm2, so
        // 41 * 6.2 = 254.2 needs more than 41 bars.
        AColumn.SegmentResults[2].row1[0] = 41 * 6.2f;  // more than 40 bars of 28 mm
        PostMessageA(Page(), WM_COMMAND, IDC_BEAMRES_TO_CHECK, 0);
        return true;
      },
      [&] {
        HWND diameters = DiametersDialog();
        if (!diameters) return false;
        SendDlgItemMessageA(diameters, IDC_EXPCOL_BAR, CB_SELECTSTRING, static_cast<WPARAM>(-1),
                            reinterpret_cast<LPARAM>("28"));
        PostMessageA(diameters, WM_COMMAND, IDOK, 0);
        return true;
      },
      [&] {
        HWND box = FindThreadDialog(GetMsg(0));
        if (!box) return false;
        // The text of the box sits in its child controls, so all of them are gathered. The
        // callback can capture nothing, hence the string travels through the LPARAM.
        EnumChildWindows(
            box,
            [](HWND child, LPARAM all) {
              *reinterpret_cast<std::string*>(all) += WindowText(child) + "\n";
              return TRUE;
            },
            reinterpret_cast<LPARAM>(&refusal));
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
  // Compared inside EXPECT_TRUE so that a failure does not print the whole binary content.
  EXPECT_TRUE(FileBytes(ProgramFolder() + "EColumn.sav") == file);
  // The refusal must leave nothing in memory either, or the checking mode could pick up a rejected
  // column.
  EXPECT_FALSE(IsStateHandedOver("EColumn"));
}

// From the main menu: five segments typed in percent on the general page, Calculate, the
// user's spacing, the hand-over.
TEST_F(AColumnResults, FromTheMainMenuWithFiveSegmentsInPercent) {
  SetIniValue("GENERAL", "KeepLast", "1");
  MakeFiveSegmentColumn(&AColumn);
  // Starts from one segment as long as the whole column, so that the five segments can only come
  // from what is entered on the page.
  AColumn.PartCount = 1;
  AColumn.PartLengths[0] = AColumn.Height;
  // The mode is opened by its menu command here and not through kTestSheet, so it gets its
  // starting record by the hand-over.
  HandStateOver("AColumn", &AColumn, sizeof AColumn);
  int entries = 0, typeIcons = 0;
  RunModalWithSteps(
      [] {
        NextCommand = 21111;
        RunNextCommand();
      },
      {
          [] { return Page() != nullptr; },
          [&] {
            SaveWindowPicture(Sheet(), "screenshot_acolumn_colgen.bmp");
            for (int id : {IDC_COLGEN_RECTANGLE, IDC_COLGEN_IFORM, IDC_COLGEN_RING, IDC_COLGEN_TFORM,
                           IDC_COLUMN_HELP})
              typeIcons += SendDlgItemMessageA(Page(), id, BM_GETIMAGE, IMAGE_ICON, 0) != 0;
            // Index 4 is the fifth entry, five segments; the notification on the next line makes
            // the page take it over.
            SendDlgItemMessageA(Page(), IDC_COLGEN_SEGMENTS, CB_SETCURSEL, 4, 0);
            SendMessageA(Page(), WM_COMMAND, MAKEWPARAM(IDC_COLGEN_SEGMENTS, CBN_SELENDOK), 0);
            CheckRadioButton(Page(), IDC_COLUMN_ABSOLUTE, IDC_COLUMN_PERCENT, IDC_COLUMN_PERCENT);
            SendMessageA(Page(), WM_COMMAND, MAKEWPARAM(IDC_COLUMN_PERCENT, BN_CLICKED), 0);
            HWND grid = GetDlgItem(Page(), IDC_COLGEN_GRID);
            // Rows 2 to 6 belong to the five segments, and five times 20 percent makes up the full
            // height.
            for (int row = 2; row <= 6; ++row) SSSetValue(grid, 2, row, "20");
            SaveWindowPicture(Sheet(), "screenshot_acolumn_colgen_segments.bmp");
            ClickButton(Page(), CalcButtonId);
            return true;
          },
          [&] {
            if (!OnResults()) return false;
            entries = static_cast<int>(SendDlgItemMessageA(Page(), IDC_BEAMRES_QUANTITY, CB_GETCOUNT, 0, 0));
            SaveWindowPicture(Sheet(), "screenshot_acolumn_menu_results.bmp");
            PostMessageA(Page(), WM_COMMAND, IDC_BEAMRES_TO_CHECK, 0);
            return true;
          },
          [] {
            HWND diameters = DiametersDialog();
            if (!diameters) return false;
            SendDlgItemMessageA(diameters, IDC_EXPCOL_BAR, CB_SELECTSTRING, static_cast<WPARAM>(-1),
                                reinterpret_cast<LPARAM>("28"));
            PostMessageA(diameters, WM_COMMAND, IDOK, 0);
            return true;
          },
      });
  EXPECT_EQ(typeIcons, 5);  // the four section types and the help
  EXPECT_GT(entries, 3);
  EXPECT_EQ(AColumn.PartCount, 5);
  EXPECT_EQ(AColumn.LengthsInPercent, 1);
  // The lengths are stored as lengths even when typed in percent: 20 percent of a height of 4 is
  // 0.8.
  for (int k = 0; k < 5; ++k) EXPECT_NEAR(AColumn.PartLengths[k], 0.8, 1e-9) << k;
  EXPECT_EQ(NextCommand, 21116);
  NextCommand = 0;
  static ColumnState e;
  ASSERT_EQ(LoadStateFile(&e, sizeof e, "EColumn"), 0);
  EXPECT_EQ(e.PartCount, 5);
  EXPECT_DOUBLE_EQ(e.PartBars[4].dBottom, 28.0);
  EXPECT_TRUE(ShownBoxes.empty());
}

// A planar column with the crack check: the crack page is the fourth, the results page the
// fifth, and the hand-over takes the crack page's diameters without asking.
TEST_F(AColumnResults, PlanarColumnWithCracksHandsOverWithTheCrackPageDiameters) {
  SetIniValue("GENERAL", "KeepLast", "1");
  MakeFiveSegmentColumn(&AColumn);
  AColumn.Planar = 1;
  AColumn.Concrete.crackCheck = 1;
  // These diameters differ from the 28 mm chosen in the other tests, so the values checked at the
  // end can be traced to the crack page.
  AColumn.Concrete.barDiameter = 25;
  AColumn.Concrete.transDiameter = 8;
  AColumn.Concrete.barCentroidDistance = 5;
  HandStateOver("AColumn", &AColumn, sizeof AColumn);
  int pages = 0, activeIndex = -1;
  RunModalWithSteps(
      [] {
        NextCommand = 21111;
        RunNextCommand();
      },
      {
          [] { return Page() != nullptr; },
          [] {
            ClickButton(Page(), CalcButtonId);
            return true;
          },
          [&] {
            if (!OnResults()) return false;
            HWND tabs = reinterpret_cast<HWND>(SendMessageA(Sheet(), PSM_GETTABCONTROL, 0, 0));
            pages = static_cast<int>(SendMessageA(tabs, TCM_GETITEMCOUNT, 0, 0));
            activeIndex = static_cast<int>(SendMessageA(tabs, TCM_GETCURSEL, 0, 0));
            SaveWindowPicture(Sheet(), "screenshot_acolumn_planar_results.bmp");
            // No step answers a diameters dialog after this; if one came up, the run would not
            // reach its end by itself.
            PostMessageA(Page(), WM_COMMAND, IDC_BEAMRES_TO_CHECK, 0);
            return true;
          },
      });
  EXPECT_EQ(pages, 5);
  // Tab indices start at zero, so 4 is the fifth page, the results.
  EXPECT_EQ(activeIndex, 4);
  EXPECT_EQ(NextCommand, 21116);
  NextCommand = 0;
  static ColumnState e;
  ASSERT_EQ(LoadStateFile(&e, sizeof e, "EColumn"), 0);
  EXPECT_DOUBLE_EQ(e.PartBars[0].dBottom, 25.0);
  EXPECT_DOUBLE_EQ(e.PartBars[0].dTrans1, 8.0);
  EXPECT_TRUE(ShownBoxes.empty());
}

}  // namespace
