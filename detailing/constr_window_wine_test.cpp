// The drawing-sheet window driven through its real window: the fresh A3 sheet, zoom by
// command and wheel with their limits, the keys and scroll bars, the A4 and cage sheets, the
// title-block editor, an export to a drawing file and the close, which clears the opener's
// handle and writes the FONT and SHTAMP keys.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "detailing/constr_ask_win32.h"
#include "detailing/constr_window_win32.h"
#include "detailing/sheet_window_test_support.h"
#include "detailing/detailing_fixtures.h"
#include "detailing/shtamp_ids.h"
#include "detailing/shtamp_texts.h"
#include "frame/app.h"
#include "frame/field_range.h"
#include "frame/messages.h"
#include "frame/units.h"
#include "frame/wine_harness.h"
#include "output/dxf_file.h"

namespace {

void Command(int command) { SendMessageA(SheetHandle, WM_COMMAND, MAKEWPARAM(command, 0), 0); }

bool Greyed(int command) {
  return (GetMenuState(GetMenu(SheetHandle), command, MF_BYCOMMAND) & MF_GRAYED) != 0;
}

int WindowWidth() {
  RECT r;
  GetWindowRect(SheetHandle, &r);
  return r.right - r.left;
}

// A picture of the sheet at a size within the test screen (the window sizes itself for a
// maximised window, which Wine reports larger than its 1280 x 1024 screen), then the size back.
void SheetPicture(const char* file) {
  RECT r;
  GetWindowRect(SheetHandle, &r);
  int width = r.right - r.left, height = r.bottom - r.top;
  double shrink = std::min(1.0, std::min(1200.0 / width, 960.0 / height));
  SetWindowPos(SheetHandle, nullptr, 0, 0, static_cast<int>(width * shrink),
               static_cast<int>(height * shrink), SWP_NOZORDER);
  SaveWindowPicture(SheetHandle, file);
  SetWindowPos(SheetHandle, nullptr, 0, 0, width, height, SWP_NOZORDER);
}

// The title-block editor or the "DXFfile" dialog: the thread's dialog other than the sheet.
HWND Dialog() { return FindThreadDialog(nullptr); }

bool AnswerFileDialog(const char* path) {
  HWND dialog = FindThreadDialog(GetMsg(409));
  if (!dialog) return false;
  HWND field = GetDlgItem(dialog, 1148);
  if (!field) field = GetDlgItem(dialog, 1152);
  EXPECT_NE(field, nullptr);
  SetWindowTextA(field, path);
  PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
               reinterpret_cast<LPARAM>(GetDlgItem(dialog, IDOK)));
  return true;
}

TEST(ConstrWindow, CommandsKeysWheelEditorExportAndClose) {
  // What these windows keep in the configuration, from none; the rest of the shipped file
  // (the bar lists among it) stays for the test programs that run after this one.
  for (const char* section : {"SHTAMP3", "SHTAMP4", "FONT"}) SetIniValue(section, nullptr, nullptr);
  SetIniValue("GENERAL", "DrawFont", nullptr);
  std::string dxf = ProgramFolder() + "column_cage_sheet.dxf";
  std::remove(dxf.c_str());
  AskConstrOption = 0;
  EColumn = TiedFiveFaceFixture().column;
  int a3Width = 0;
  RunModalWithSteps(
      RunSheetWindow,
      {[] { return SheetHandle != nullptr && IsWindowVisible(SheetHandle); },
       [&] {
         EXPECT_EQ(WindowText(SheetHandle), GetMsg(11199));
         EXPECT_EQ(ConstrState.view.paper.paper, kSheetPaperA3);
         EXPECT_FALSE(ConstrState.view.cage);
         EXPECT_TRUE(Greyed(CmdZoomOut));
         EXPECT_FALSE(IsWindowVisible(ConstrState.verticalBar));
         a3Width = WindowWidth();
         SheetPicture("screenshot_sheet_a3.bmp");
         AskConstrOption = 1;  // the same column as separate bars held by ties
         InvalidateRect(SheetHandle, nullptr, TRUE);
         SheetPicture("screenshot_sheet_a3_tied.bmp");
         AskConstrOption = 0;
         InvalidateRect(SheetHandle, nullptr, TRUE);
         // At zoom 0 the keys scroll nothing.
         SendMessageA(SheetHandle, WM_KEYDOWN, VK_DOWN, 0);
         EXPECT_EQ(ConstrState.vertical.position, 0);
         for (int i = 0; i < 11; ++i) Command(CmdZoomIn);
         EXPECT_EQ(ConstrState.view.zoom, 20);
         EXPECT_TRUE(Greyed(CmdZoomIn));
         SendMessageA(SheetHandle, WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA), 0);
         EXPECT_EQ(ConstrState.view.zoom, 20);
         EXPECT_TRUE(IsWindowVisible(ConstrState.verticalBar));
         SendMessageA(SheetHandle, WM_KEYDOWN, VK_NEXT, 0);
         EXPECT_EQ(ConstrState.vertical.position, ConstrState.vertical.page);
         SendMessageA(SheetHandle, WM_KEYDOWN, VK_RIGHT, 0);
         EXPECT_EQ(ConstrState.horizontal.position, 5);
         SendMessageA(SheetHandle, WM_KEYDOWN, VK_END, 0);
         EXPECT_EQ(ConstrState.horizontal.position, ConstrState.horizontal.maximum);
         SheetPicture("screenshot_sheet_a3_zoom20.bmp");
         SendMessageA(SheetHandle, WM_MOUSEWHEEL, MAKEWPARAM(0, -WHEEL_DELTA), 0);
         EXPECT_EQ(ConstrState.view.zoom, 18);
         Command(CmdZoomReset);
         EXPECT_EQ(ConstrState.view.zoom, 0);
         EXPECT_EQ(ConstrState.vertical.position, 0);
         EXPECT_FALSE(IsWindowVisible(ConstrState.verticalBar));
         Command(CmdSheetA4First);
         EXPECT_EQ(ConstrState.view.paper.paper, kSheetPaperA4);
         EXPECT_LT(WindowWidth(), a3Width);
         SheetPicture("screenshot_sheet_a4_first.bmp");
         Command(CmdSheetA4Second);
         EXPECT_EQ(ConstrState.a4Variant, 2);
         SheetPicture("screenshot_sheet_a4.bmp");
         Command(CmdCageSheet);
         EXPECT_TRUE(ConstrState.view.cage);
         PostMessageA(SheetHandle, WM_COMMAND, MAKEWPARAM(CmdEditShtamp, 0), 0);
         return true;
       },
       [] {
         if (!Dialog()) return false;
         TypeInto(Dialog(), IDC_SHTAMP4_BASE + 55, "KARKAS KR-1");
         ClickButton(Dialog(), IDOK);
         return true;
       },
       [] {
         if (Dialog()) return false;
         EXPECT_STREQ(Shtamp4Text(Shtamp4, 55), "KARKAS KR-1");
         SheetPicture("screenshot_sheet_cage.bmp");
         PostMessageA(SheetHandle, WM_COMMAND, MAKEWPARAM(CmdExportDxf, 0), 0);
         return true;
       },
       [] {
         if (!Dialog()) return false;
         ClickButton(Dialog(), IDOK);  // the text style as it stands
         return true;
       },
       [&] { return AnswerFileDialog(dxf.c_str()); },
       [&] {
         if (ConstrState.passDepth > 0 || DxfFileOpen()) return false;
         EXPECT_EQ(ConstrState.exportFlag, 0);
         Command(CmdCloseSheet);
         return true;
       }});
  EXPECT_EQ(SheetHandle, nullptr);
  std::string file = ReadSheetFile(dxf);
  EXPECT_NE(file.find("KARKAS KR-1"), std::string::npos);
  // The cage sheet carries the title block alone, not the detailing's tables.
  EXPECT_EQ(file.find("\r\n\xCA\xC6 1"), std::string::npos);
  ASSERT_GE(file.size(), 17u);
  EXPECT_EQ(file.substr(file.size() - 17), "ENDSEC\r\n 0\r\nEOF\r\n");
  EXPECT_EQ(GetIniValue("SHTAMP4", "Text55"), "KARKAS KR-1");
  EXPECT_EQ(GetIniValue("FONT", "ACADFont"), "Romans.shx");
  EXPECT_FALSE(GetIniValue("FONT", "ACADHeight").empty());
}

}  // namespace

namespace {

TEST(ConstrCheck, RefusesAColumnTheSheetCannotDrawAndPassesAGoodOne) {
  ColumnState bad = DetailingColumn(40, 40, 3, 20);
  bad.PartBars[0].dTop = 25;
  int result = -1;
  bool shown = false;
  RunModalWithSteps([&] { result = CheckConstrInput(nullptr, &bad); },
                    {[&] {
                      HWND box = FindThreadDialog(nullptr);  // the rich-text box
                      if (!box) return false;
                      shown = true;
                      PostMessageA(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
                      return true;
                    }});
  EXPECT_TRUE(shown);
  EXPECT_EQ(result, 1);
  ColumnState good = TiedCircleFixture().column;
  EXPECT_EQ(CheckConstrInput(nullptr, &good), 0);
}

HWND AskDialog() { return FindThreadDialog(GetMsg(11199)); }

// Answers the bad-value box, keeping its text when asked.
std::function<bool()> AnswerBadValue(std::string* text = nullptr) {
  return [text] {
    HWND box = FindThreadDialog(GetMsg(151));
    if (!box) return false;
    if (text) *text = WindowText(GetDlgItem(box, 101));
    PostMessageA(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    return true;
  };
}

TEST(ConstrOptions, BadLevelsKeepTheDialogAndOkSetsTheOptions) {
  UnitSettings.length.factor = 1.0;
  AskConstrOption = 1;
  BaseLevel = 0;
  INT_PTR answer = 0;
  bool checkedAtStart = false;
  std::string letters, beyond, label;
  RunModalWithSteps(
      [&] { answer = DialogBoxParamA(ResourceModule, "AskConstr", nullptr, DlgAskConstr, 0); },
      {[] { return AskDialog() != nullptr; },
       [&] {
         checkedAtStart = IsDlgButtonChecked(AskDialog(), 1301) == BST_CHECKED;
         SaveWindowPicture(AskDialog(), "screenshot_askconstr.bmp");
         label = WindowText(GetWindow(GetDlgItem(AskDialog(), 103), GW_HWNDPREV));
         TypeInto(AskDialog(), 103, "12abc");
         PostMessageA(AskDialog(), WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
         return true;
       },
       AnswerBadValue(&letters),
       [] {
         if (FindThreadDialog(GetMsg(151)) || !AskDialog()) return false;
         TypeInto(AskDialog(), 103, "2000");  // beyond 1000 m
         PostMessageA(AskDialog(), WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
         return true;
       },
       AnswerBadValue(&beyond),
       [] {
         if (FindThreadDialog(GetMsg(151)) || !AskDialog()) return false;
         EXPECT_EQ(AskConstrOption, 1);  // nothing taken from a refused OK
         CheckDlgButton(AskDialog(), 1301, BST_UNCHECKED);
         TypeInto(AskDialog(), 103, "-1.5");
         PostMessageA(AskDialog(), WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
         return true;
       }});
  EXPECT_TRUE(checkedAtStart);
  EXPECT_EQ(answer, IDOK);
  EXPECT_EQ(AskConstrOption, 0);
  EXPECT_DOUBLE_EQ(BaseLevel, -1.5);
  // Letters and a level beyond its range alike name the field and the range.
  const FieldRange range = {-1000.0, 1000.0, 1.0, QuantityLength, UnitSettings.length.name};
  const std::string named = FieldRangeMessage(FieldNameFromLabel(label.c_str()).c_str(), range);
  EXPECT_EQ(letters, named);
  EXPECT_EQ(beyond, named);
  // Reopened, the box shows unmarked; Cancel changes nothing.
  RunModalWithSteps(
      [&] { answer = DialogBoxParamA(ResourceModule, "AskConstr", nullptr, DlgAskConstr, 0); },
      {[] { return AskDialog() != nullptr; },
       [&] {
         checkedAtStart = IsDlgButtonChecked(AskDialog(), 1301) == BST_CHECKED;
         TypeInto(AskDialog(), 103, "7");
         PostMessageA(AskDialog(), WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
         return true;
       }});
  EXPECT_FALSE(checkedAtStart);
  EXPECT_EQ(answer, IDCANCEL);
  EXPECT_DOUBLE_EQ(BaseLevel, -1.5);
}

// Opens the window and exports its sheet to `path`. With `meddle` the window is closed (by
// the close box and command 1206) while the text style is asked and repainted while the
// file's name is asked; otherwise it is closed after the export.
void ExportAndClose(const std::string& path, bool meddle) {
  std::vector<std::function<bool()>> steps = {
      [] { return SheetHandle != nullptr && IsWindowVisible(SheetHandle); },
      [] {
        PostMessageA(SheetHandle, WM_COMMAND, MAKEWPARAM(CmdExportDxf, 0), 0);
        return true;
      },
      [meddle] {
        if (!Dialog()) return false;
        if (meddle) {
          SendMessageA(SheetHandle, WM_CLOSE, 0, 0);
          SendMessageA(SheetHandle, WM_COMMAND, MAKEWPARAM(CmdCloseSheet, 0), 0);
          EXPECT_TRUE(IsWindow(SheetHandle));
        }
        ClickButton(Dialog(), IDOK);
        return true;
      },
      [&path, meddle] {
        if (meddle)
          RedrawWindow(SheetHandle, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
        return AnswerFileDialog(path.c_str());
      }};
  if (!meddle)
    steps.push_back([] {
      if (ConstrState.passDepth > 0) return false;
      Command(CmdCloseSheet);
      return true;
    });
  RunModalWithSteps(RunSheetWindow, steps);
}

// A close asked for while the export's dialog is open waits for the export's end, and a
// repaint while the file's name is asked leaves the file as it would be without one.
TEST(ConstrWindow, CloseDuringAnExportWaitsForItsEnd) {
  std::string late = ProgramFolder() + "column_sheet_closed_late.dxf";
  std::string quiet = ProgramFolder() + "column_sheet_quiet.dxf";
  std::remove(late.c_str());
  ExportAndClose(late, true);
  EXPECT_EQ(SheetHandle, nullptr);
  ExportAndClose(quiet, false);
  EXPECT_EQ(SheetHandle, nullptr);
  std::string file = ReadSheetFile(late);
  EXPECT_EQ(ReadSheetFile(quiet), file);
  ASSERT_GE(file.size(), 17u);
  EXPECT_EQ(file.substr(file.size() - 17), "ENDSEC\r\n 0\r\nEOF\r\n");
}

}  // namespace
