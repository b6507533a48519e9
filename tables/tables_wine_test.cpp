// The reference modes under Wine: each opens and shows its tables, the "Beton" pages' unit
// switch and stored cell, the cross-links, a missing data file, and the notes viewer.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>
#include <prsht.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "frame/app.h"
#include "frame/launchers.h"
#include "frame/messages.h"
#include "frame/number_format.h"
#include "frame/sheet_kit.h"
#include "frame/units.h"
#include "frame/wine_harness.h"
#include "grid/spread.h"
#include "tables/re_ole_callback.h"
#include "tables/reference_tables.h"
#include "tables/table_pages_win32.h"
#include "tables/tables_ids.h"

namespace {

// Drives the program's real modal sheets from inside and reads back what their grids, labels and
// buttons hold. RunMode finds the sheet by its caption, gives its handle to a list of steps, and
// ends by posting Cancel; ShowsTable builds the common step that selects a page and compares one
// cell. Steps use EXPECT checks, so a failed one still lets the sheet be closed. The tests also
// read state that outlives a single step, such as ActivePage, CalcButton, the ini values and the
// note viewer. The last test opens no sheet and exercises the rich-edit callback object alone.
std::string Caption(int message) { return GetMsg(message); }



// A picture of the sheet as the user sees it, kept in the test folder for review.
void SaveScreenshot(HWND window, const std::string& name) {
  SaveWindowPicture(window, ("screenshot_" + name + ".bmp").c_str());
}

// Runs a reference mode with the steps given the sheet; the last step closes the sheet.
void RunMode(void (*launcher)(), int caption, const std::vector<std::function<bool(HWND)>>& checks) {
  // Null until the first step finds the window. The steps hold references to this variable and to
  // the caption text, which is sound because they run inside RunModalWithSteps, before this
  // function returns.
  HWND sheet = nullptr;
  std::vector<std::function<bool()>> steps;
  std::string text = Caption(caption);
  steps.push_back([&] {
    sheet = FindThreadDialog(text.c_str());
    return sheet != nullptr;
  });
  // The sheet is captured by reference because these steps are built before the window exists; a
  // copy would stay null. The check itself is copied into its step.
  for (const auto& check : checks) steps.push_back([&sheet, check] { return check(sheet); });
  steps.push_back([&] {
    // Posted, not sent, so that this step returns before the sheet starts to handle Cancel and
    // close.
    PostMessageA(sheet, WM_COMMAND, IDCANCEL, 0);
    return true;
  });
  RunModalWithSteps(launcher, steps);
  // By now the handle is only a record that the window was found; the sheet is closed, so nothing
  // may be sent to it.
  EXPECT_NE(sheet, nullptr) << "the sheet did not open";
}

// Selects page `index` and checks that its grid is shown with `rows` rows and that cell
// (column, row) reads `expected`; keeps a screenshot.
std::function<bool(HWND)> ShowsTable(int index, int rows, int column, int row,
                                     const char* expected, const char* shot, int note = 0) {
  // Captures by value because the step runs after ShowsTable has returned. Only the pointers of
  // the two texts are copied, so callers must pass strings that live on, such as literals.
  return [=](HWND sheet) {
    // Sent first, so the page has changed before its handle is asked for; a property sheet creates
    // a page only when it is first needed.
    SendMessageA(sheet, PSM_SETCURSEL, index, 0);
    HWND page = CurrentSheetPage(sheet);
    HWND grid = GetDlgItem(page, IDC_TABLE_GRID);
    EXPECT_TRUE(IsWindowVisible(grid)) << shot;
    EXPECT_EQ(SSGetMaxRows(grid), rows) << shot;
    EXPECT_EQ(GridCellText(grid, column, row), expected) << shot;
    EXPECT_FALSE(IsWindowVisible(GetDlgItem(page, IDC_TABLE_MISSING))) << shot;
    // Zero means that the page has no note to compare. The limit-deflection pages pass 7620 to
    // 7622, and there this control holds a text instead of the unit switch.
    if (note) {
      char text[512] = "";
      GetDlgItemTextA(page, IDC_TABLE_OPTION, text, sizeof text);
      EXPECT_EQ(std::string(text), std::string(GetMsg(note))) << shot;
    }
    SaveScreenshot(sheet, shot);
    return true;
  };
}

// A mode as the main menu starts it: its command through the mode table.
template <int command>
void FromMainMenu() {
  // The number is a template argument because RunMode takes a plain function without parameters.
  // It has to be stored before RunNextCommand, which takes none.
  NextCommand = command;
  RunNextCommand();
}

TEST(ReferenceModes, EveryModeOpensAndShowsItsTables) {
  // The first entry reads: page 0 has 10 rows, and the header of column 3 is "B1". Cells are
  // compared as displayed text, so decimals appear with a comma, as in "0,75".
  RunMode(FromMainMenu<21107>, 17000,
          {ShowsTable(0, 10, 3, SS_HEADER, "B1", "beton1"),
           ShowsTable(1, 10, 1, 1, "\xd1\xe6\xe0\xf2\xe8\xe5 \xee\xf1\xe5\xe2\xee\xe5 "
                                   "(\xef\xf0\xe8\xe7\xec\xe5\xed\xed\xe0\xff "
                                   "\xef\xf0\xee\xf7\xed\xee\xf1\xf2\xfc) Rb", "beton2")});
  RunMode(FromMainMenu<21115>, 17008,
          {ShowsTable(0, 9, 1, 1, "\xd2\xff\xe6\xb8\xeb\xfb\xe9", "obeton1"),
           ShowsTable(1, 10, 2, 1, "D800", "obeton2"),
           ShowsTable(2, 15, 1, 1, "B3,5", "obeton3")});
  RunMode(FromMainMenu<21109>, 17002,
          {ShowsTable(0, 24, 2, 1, "\xe3\xe0\xec\xec\xe0 b1", "coef1"),
           ShowsTable(1, 5, 3, 1, "0,75", "coef2"), ShowsTable(2, 7, 3, 1, "0,70", "coef3")});
  RunMode(FromMainMenu<21114>, 17007,
          {ShowsTable(0, 23, 3, 1, "l/250", "limdef1", 7620),
           ShowsTable(1, 3, 2, 1, "h/500", "limdef2", 7621),
           ShowsTable(2, 8, 3, 1, "h/500", "limdef3", 7622)});
}

TEST(ReferenceModes, TheBetonPagesStoreTheChosenCellAndSwitchUnits) {
  // Both keys are reset before the sheet opens, so that the "5" and "1" read further down come
  // from this run.
  SetIniValue("Beton", "Class", nullptr);
  SetIniValue("Beton", "Type", nullptr);
  RunMode(RunBeton, 17000,
          {[](HWND sheet) {
             HWND page = CurrentSheetPage(sheet);
             HWND grid = GetDlgItem(page, IDC_TABLE_GRID);
             // B2,5 of heavy concrete is a dash: not selectable; B3,5 is.
             SS_LEAVECELL move = {6, 1, 1, 1};
             // The button follows the first pair of the structure, the cell moved to; the second
             // pair is the cell left. The three messages walk from 1,1 to 6,1, then to 7,1, then
             // to 7,3.
             SendMessageA(page, SSN_LEAVECELL, IDC_TABLE_GRID, reinterpret_cast<LPARAM>(&move));
             EXPECT_FALSE(IsWindowEnabled(CalcButton));
             move = {7, 1, 6, 1};
             SendMessageA(page, SSN_LEAVECELL, IDC_TABLE_GRID, reinterpret_cast<LPARAM>(&move));
             EXPECT_TRUE(IsWindowEnabled(CalcButton));
             move = {7, 3, 7, 1};  // the cellular row
             SendMessageA(page, SSN_LEAVECELL, IDC_TABLE_GRID, reinterpret_cast<LPARAM>(&move));
             EXPECT_FALSE(IsWindowEnabled(CalcButton));

             // The messages above went to the page, not to the grid, so the active cell is set
             // explicitly before the command. Column 7, row 1 is then stored as class 5 and type
             // 1.
             SSSetActiveCell(grid, 7, 1);
             SendMessageA(page, WM_COMMAND, 1998, 0);
             EXPECT_EQ(GetIniValue("Beton", "Class"), "5");
             EXPECT_EQ(GetIniValue("Beton", "Type"), "1");

             char label[64];
             GetDlgItemTextA(page, IDC_TABLE_LABEL, label, sizeof label);
             EXPECT_STREQ(label, "\xcc\xcf\xe0");
             EXPECT_EQ(GridCellText(grid, 7, 1), std::string(FormatQuantity(2.7, 0)));
             CheckDlgButton(page, IDC_TABLE_OPTION, BST_CHECKED);
             // CheckDlgButton changes the mark without sending a click notification, so the page
             // learns of the switch only from this message.
             SendMessageA(page, WM_COMMAND, MAKEWPARAM(IDC_TABLE_OPTION, BN_CLICKED), 0);
             GetDlgItemTextA(page, IDC_TABLE_LABEL, label, sizeof label);
             std::string expected = std::string(UnitSettings.force.name) + "/" +
                                    UnitSettings.section.name + "^2";
             EXPECT_EQ(std::string(label), expected);
             double divisor = StressDisplayDivisor(true, UnitSettings.force.factor,
                                                   UnitSettings.section.factor);
             // The divisor applies to the value in base units, so the 2.7 shown before enters as
             // 2.7e6. With a divisor of 10,000, for example, the expected number would be 270.
             EXPECT_EQ(GridCellText(grid, 7, 1), std::string(FormatQuantity(2.7e6 / divisor, 0)));
             CheckDlgButton(page, IDC_TABLE_OPTION, BST_UNCHECKED);
             SendMessageA(page, WM_COMMAND, MAKEWPARAM(IDC_TABLE_OPTION, BN_CLICKED), 0);
             return true;
           }});
}

// The steps run from the sheet's own message loop, so they never pump messages themselves:
// what a step posts is looked at by the next one.
TEST(ReferenceModes, TheFirstCoefficientPageLeadsToTheOtherTwo) {
  // Kept outside the steps because one step records the page and a later one compares it.
  HWND first = nullptr;
  // Imitates a grid click on whichever page is current. The message carries the address of a local
  // cell, so it must be sent: a posted one would be read after the cell is gone.
  auto click = [](HWND sheet, int column, int row) {
    SS_CELLCOORD cell = {column, row};
    SendMessageA(CurrentSheetPage(sheet), SSN_CLICK, IDC_TABLE_GRID, reinterpret_cast<LPARAM>(&cell));
  };
  RunMode(RunCoef, 17002,
          {[&](HWND sheet) {
             first = CurrentSheetPage(sheet);
             // This cell leads nowhere; the next step confirms that the page is unchanged. Cell
             // 3,11 then leads to page 2 and cell 3,1 to page 1.
             click(sheet, 2, 1);
             return true;
           },
           [&](HWND sheet) {
             EXPECT_EQ(CurrentSheetPage(sheet), first);
             click(sheet, 3, 11);
             return true;
           },
           [](HWND) { return ActivePage == 2; },
           [](HWND sheet) {
             // Returns to the first page before the next click, since the click goes to the
             // current page and its coordinates refer to the first page's table.
             SendMessageA(sheet, PSM_SETCURSEL, 0, 0);
             return true;
           },
           [&](HWND sheet) {
             EXPECT_EQ(ActivePage, 0);
             click(sheet, 3, 1);
             return true;
           },
           [](HWND) { return ActivePage == 1; }});
  EXPECT_EQ(ActivePage, 1);
}

TEST(ReferenceModes, AMissingDataFileIsNamedOnItsPage) {
  std::string file = ProgramFolder() + "snip12.csv", moved = file + ".away";
  // Stops the test if the rename fails, because with the file still in place the checks below
  // would mean nothing.
  ASSERT_TRUE(MoveFileA(file.c_str(), moved.c_str()));
  RunMode(RunBeton, 17000,
          {[](HWND sheet) {
             HWND page = CurrentSheetPage(sheet);
             EXPECT_FALSE(IsWindowVisible(GetDlgItem(page, IDC_TABLE_GRID)));
             HWND missing = GetDlgItem(page, IDC_TABLE_MISSING);
             EXPECT_TRUE(IsWindowVisible(missing));
             char text[256];
             GetWindowTextA(missing, text, sizeof text);
             EXPECT_NE(std::string(text).find("snip12.csv"), std::string::npos) << text;
             // With its file absent, the table must hold zeros throughout, not numbers loaded by
             // an earlier opening.
             for (auto& column : BetonTable)
               for (double element : column) EXPECT_EQ(element, 0.0);
             // The second page still has its file.
             SendMessageA(sheet, PSM_SETCURSEL, 1, 0);
             EXPECT_TRUE(IsWindowVisible(GetDlgItem(CurrentSheetPage(sheet), IDC_TABLE_GRID)));
             SaveScreenshot(sheet, "beton_missing");
             return true;
           }});
  // Reached even when a check in the step fails, since EXPECT does not leave the test. Later
  // openings of this mode need the file back under its own name.
  MoveFileA(moved.c_str(), file.c_str());
}

TEST(NotesViewer, ShowsTheChosenNoteAndLeavesNothingBehind) {
  RunMode(FromMainMenu<21108>, 17001,
          {[](HWND sheet) {
             HWND page = CurrentSheetPage(sheet);
             EXPECT_TRUE(IsWindow(NoteViewerWindow()));
             EXPECT_TRUE(NoteViewerHasCallback());
             // The viewer's reference and the control's own.
             EXPECT_EQ(NoteCallbackReferences(), 2);
             // Searching backwards from position 0 can match only at the start, so this tests a
             // prefix. The buffer holds raw RTF, while the window text checked next is what the
             // control made of it.
             EXPECT_EQ(std::string(NoteViewerText()).rfind("{\\rtf1", 0), 0u);
             EXPECT_GT(GetWindowTextLengthA(NoteViewerWindow()), 100);
             SaveScreenshot(sheet, "arminfo");
             // The seventh class names its file with the Cyrillic letter.
             SendDlgItemMessageA(page, IDC_TABLE_OPTION, CB_SETCURSEL, 6, 0);
             // CB_SETCURSEL sends no notification to the parent, so the choice is announced by
             // hand; this message makes the page load the note.
             SendMessageA(page, WM_COMMAND, MAKEWPARAM(IDC_TABLE_OPTION, CBN_SELENDOK), 0);
             char text[4096] = "";
             GetWindowTextA(NoteViewerWindow(), text, sizeof text);
             EXPECT_NE(std::string(text).find("A\xf2-VII"), std::string::npos);
             return true;
           },
           [](HWND sheet) {
             SendMessageA(sheet, PSM_SETCURSEL, 1, 0);
             // Moving to the table page must close the viewer and drop its text buffer, not merely
             // hide them.
             EXPECT_EQ(NoteViewerWindow(), nullptr);
             EXPECT_EQ(NoteViewerText(), nullptr);
             HWND grid = GetDlgItem(CurrentSheetPage(sheet), IDC_TABLE_GRID);
             EXPECT_TRUE(IsWindowVisible(grid));
             EXPECT_EQ(SSGetMaxRows(grid), 23);
             EXPECT_EQ(GridCellText(grid, 1, 23), std::string(FormatQuantity(80.0, QuantityCoefficient)));
             SaveScreenshot(sheet, "table4");
             return true;
           },
           [](HWND sheet) {
             SendMessageA(sheet, PSM_SETCURSEL, 2, 0);
             HWND page = CurrentSheetPage(sheet);
             EXPECT_TRUE(IsWindow(NoteViewerWindow()));
             SendDlgItemMessageA(page, IDC_TABLE_OPTION, CB_SETCURSEL, 3, 0);
             SendMessageA(page, WM_COMMAND, MAKEWPARAM(IDC_TABLE_OPTION, CBN_SELENDOK), 0);
             char text[4096] = "";
             GetWindowTextA(NoteViewerWindow(), text, sizeof text);
             // Item 3 of the list corresponds to message 48103, that is kMsgNoteTopics plus the
             // zero-based index; the note must contain that topic's text.
             EXPECT_NE(std::string(text).find(GetMsg(48103)), std::string::npos);
             SaveScreenshot(sheet, "setkainfo");
             // Back to the first page: the note of the item still chosen there.
             SendMessageA(sheet, PSM_SETCURSEL, 0, 0);
             GetWindowTextA(NoteViewerWindow(), text, sizeof text);
             EXPECT_NE(std::string(text).find("A\xf2-VII"), std::string::npos);
             return true;
           }});
  // Checked after the sheet has closed while a note was open, so closing has to release the
  // window, the buffer and the callback as well.
  EXPECT_EQ(NoteViewerWindow(), nullptr);
  EXPECT_EQ(NoteViewerText(), nullptr);
  EXPECT_FALSE(NoteViewerHasCallback());
}

TEST(NotesViewer, TheCallbackAnswersItsInterfacesAndGivesStorage) {
  auto* callback = new REOLECallback;
  // Starts as a non-null value so that the null found after the refused interface proves that
  // QueryInterface cleared it.
  void* out = reinterpret_cast<void*>(1);
  EXPECT_EQ(callback->QueryInterface(IID_IDataObject, &out), E_NOINTERFACE);
  EXPECT_EQ(out, nullptr);
  EXPECT_EQ(callback->QueryInterface(IID_IRichEditOleCallback, &out), S_OK);
  EXPECT_EQ(out, static_cast<IRichEditOleCallback*>(callback));
  EXPECT_EQ(callback->QueryInterface(IID_IUnknown, &out), S_OK);
  // One reference from creation plus one for each of the two successful queries; the refused query
  // added none.
  EXPECT_EQ(callback->references(), 3);

  IStorage* storage = nullptr;
  ASSERT_EQ(callback->GetNewStorage(&storage), S_OK);
  ASSERT_NE(storage, nullptr);
  IStream* stream = nullptr;
  // Creating a stream shows that the storage is usable. The stream is released before the storage,
  // whose count must then reach 0, so the callback keeps no reference to it.
  EXPECT_EQ(storage->CreateStream(L"x", STGM_SHARE_EXCLUSIVE | STGM_CREATE | STGM_WRITE, 0, 0, &stream),
            S_OK);
  if (stream) stream->Release();
  EXPECT_EQ(storage->Release(), 0u);

  EXPECT_EQ(callback->QueryInsertObject(nullptr, nullptr, 0), S_OK);
  EXPECT_EQ(callback->GetContextMenu(0, nullptr, nullptr, nullptr), E_NOTIMPL);
  // Gives back the three references one by one, and each call returns the number left. After the
  // last, neither callback nor out may be used.
  EXPECT_EQ(callback->Release(), 2u);
  EXPECT_EQ(callback->Release(), 1u);
  EXPECT_EQ(callback->Release(), 0u);  // freed here, by its last reference
}

}  // namespace
