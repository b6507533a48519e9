// The grid control in a real dialog: editing, lists, locked and hidden cells, owner drawing,
// block clearing on Delete, row-height fitting, navigation, tips and the numbered exports.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "grid/spread.h"

namespace {

// Drives a real grid inside a real dialog, through the library's functions and through window
// messages, and checks values, windows and notifications. GridFixture keeps one dialog for the
// suite and gives each case a grid with known column widths and row heights, so that pixel
// positions can be worked out by hand. TestDlgProc plays the program's page: it records what the
// grid sends in notes, which the cases read through NotesOf. Sent messages have taken effect when
// SendMessage returns; the queue is pumped where timers or posted messages matter. The two
// showcase cases are skipped unless an environment variable is set.
constexpr int kGridId = 101;

// One flat record for all notifications. What a message does not carry stays zero: key is filled
// for SSN_KEYDOWN, prev_col and prev_row for SSN_LEAVECELL, rect for SSN_DRAWCELL. The values are
// copied because the sender's record need not outlive the message.
struct Note {
  UINT code;
  WPARAM id;
  SS_COORD col, row;
  SS_COORD prev_col, prev_row;
  int key;
  RECT rect;
};
// In order of arrival. SetUp empties it, and cases empty it again before a step whose
// notifications they count.
std::vector<Note> notes;
int ok_presses = 0, cancel_presses = 0;  // the dialog's default and cancel buttons
bool clear_on_delete = false;  // the dialog clears the block's first two columns on Delete
// The highest column the dialog clears; columns beyond it keep their values on Delete.
int last_force_col = 2;

// A copy, so the result holds even when notes is cleared or grows afterwards.
std::vector<Note> NotesOf(UINT code) {
  std::vector<Note> v;
  for (const Note& n : notes)
    if (n.code == code) v.push_back(n);
  return v;
}

INT_PTR CALLBACK TestDlgProc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_INITDIALOG: return TRUE;
    case WM_COMMAND:
      // The dialog manager turns Return into IDOK and Escape into IDCANCEL, so these counts show
      // whether a key meant for the grid got through to the dialog.
      if (LOWORD(wparam) == IDOK) ++ok_presses;
      if (LOWORD(wparam) == IDCANCEL) ++cancel_presses;
      return TRUE;
    case SSN_CLICK:
    case SSN_DBLCLK:
    case SSN_DATACHANGE:
    case SSN_COMBOSELCHANGE:
    case SSN_FITROWHEIGHTS: {
      Note n{message, wparam, 0, 0, 0, 0, 0, {}};
      // A notification without a record is still noted, with column and row 0.
      if (lparam != 0) {
        auto* c = reinterpret_cast<SS_CELLCOORD*>(lparam);
        n.col = c->Col;
        n.row = c->Row;
      }
      notes.push_back(n);
      return TRUE;
    }
    case SSN_LEAVECELL: {
      auto* c = reinterpret_cast<SS_LEAVECELL*>(lparam);
      notes.push_back(Note{message, wparam, c->Col, c->Row, c->PrevCol, c->PrevRow, 0, {}});
      return TRUE;
    }
    case SSN_KEYDOWN: {
      auto* k = reinterpret_cast<SS_KEYDOWN*>(lparam);
      notes.push_back(Note{message, wparam, k->Col, k->Row, 0, 0, k->Key, {}});
      if (clear_on_delete && k->Key == VK_DELETE) {
        HWND grid = GetDlgItem(dialog, kGridId);
        SS_CELLCOORD ul, lr;
        // The block is cut at the limit: columns 1 to 3 with a limit of 2 clear 1 and 2. A block
        // that starts beyond the limit is left alone.
        if (SSGetSelectBlock(grid, &ul, &lr) && ul.Col <= last_force_col)
          SSClearDataRange(grid, ul.Col, ul.Row, lr.Col < last_force_col ? lr.Col : last_force_col, lr.Row);
      }
      return TRUE;
    }
    case SSN_DRAWCELL: {
      auto* d = reinterpret_cast<SS_DRAWCELL*>(lparam);
      notes.push_back(Note{message, wparam, d->Col, d->Row, 0, 0, 0, d->Rect});
      HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
      RECT bar = d->Rect;
      // The left half alone is painted red, so one pixel near the left edge is enough to tell
      // whether the parent's drawing was kept. A rectangle 69 wide gets a bar of 34.
      bar.right = bar.left + (bar.right - bar.left) / 2;
      FillRect(d->hDC, &bar, red);
      DeleteObject(red);
      return TRUE;
    }
    default: return FALSE;
  }
}

void Add(std::vector<WORD>& t, const wchar_t* s) {
  // The test comes after the push, so the closing zero is stored too. An empty text thus adds a
  // single zero word, which a template reads as no text.
  do t.push_back(static_cast<WORD>(*s)); while (*s++ != 0);
}

void Align(std::vector<WORD>& t) {
  // The words are 2 bytes each, so an even count of them ends on a DWORD boundary.
  if (t.size() % 2) t.push_back(0);
}

void AddDword(std::vector<WORD>& t, DWORD v) {
  // The low word goes first, as a DWORD lies in memory on Windows.
  t.push_back(LOWORD(v));
  t.push_back(HIWORD(v));
}

// A dialog template with the grid as control 101 and an OK button, as the language
// libraries hold them.
std::vector<WORD> GridTemplate() {
  // The order of the fields is laid down by Windows: styles, item count, position and size, menu,
  // class, title and font, then the items. Nothing in the template names its fields, so one word
  // too many or too few would shift all that follows.
  std::vector<WORD> t;
  AddDword(t, DS_SETFONT | DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE);
  AddDword(t, 0);
  // Must equal the number of entries in items below, since the dialog manager reads that many.
  t.push_back(2);  // items
  t.push_back(10);
  t.push_back(10);
  t.push_back(260);
  t.push_back(160);
  t.push_back(0);  // menu
  t.push_back(0);  // class
  Add(t, L"Grid");
  // The point size and the face name belong here because DS_SETFONT is set; without that style
  // they would be read as the first item.
  t.push_back(8);
  Add(t, L"MS Sans Serif");
  struct Item {
    DWORD style;
    short x, y, cx, cy;
    WORD id;
    const wchar_t* cls;
  } items[] = {
      {WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER, 5, 5, 250, 130, kGridId, L"fpSpread60"},
      {WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 205, 140, 50, 14, IDOK, L"BUTTON"},
  };
  for (const Item& it : items) {
    Align(t);
    if (t.size() % 2) t.push_back(0);
    while ((t.size() * 2) % 4) t.push_back(0);  // DWORD alignment
    AddDword(t, it.style);
    AddDword(t, 0);
    t.push_back(static_cast<WORD>(it.x));
    t.push_back(static_cast<WORD>(it.y));
    t.push_back(static_cast<WORD>(it.cx));
    t.push_back(static_cast<WORD>(it.cy));
    t.push_back(it.id);
    Add(t, it.cls);
    // An empty title, and after it a zero for the size of the creation data, close each item.
    Add(t, L"");
    t.push_back(0);
  }
  return t;
}

// Handles what is waiting and returns without blocking when the queue is empty.
void Pump() {
  MSG m;
  while (PeekMessage(&m, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&m);
    DispatchMessage(&m);
  }
}

void PumpFor(int ms) {
  DWORD end = GetTickCount() + static_cast<DWORD>(ms);
  // The signed difference survives the wrap of the tick counter: with end at 5 and the counter at
  // 0xFFFFFFFB it is 10, so the loop goes on.
  while (static_cast<int>(end - GetTickCount()) > 0) {
    Pump();
    // Gives up the processor between rounds, so that waiting does not keep it busy.
    Sleep(5);
  }
}

// Texts of this file are UTF-8; the grid shows code page 1251.
std::string Cp1251(const char* utf8) {
  wchar_t wide[512];
  char narrow[512];
  // The way leads through UTF-16, since each of the two calls converts to or from it. The length
  // -1 makes them take the closing zero along.
  MultiByteToWideChar(CP_UTF8, 0, utf8, -1, wide, 512);
  WideCharToMultiByte(1251, 0, wide, -1, narrow, sizeof narrow, nullptr, nullptr);
  return narrow;
}

std::string Value(HWND grid, SS_COORD col, SS_COORD row) {
  // One byte more than the longest text, so a full cell is read uncut.
  char buf[SS_MAXTEXT + 1];
  SSGetValue(grid, col, row, buf, sizeof buf);
  return buf;
}

// Holds for a grid with one header row as high as the others, nothing hidden and nothing scrolled.
// Column 2, row 3 with the fixture's sizes gives x = 20 + 50 + 30 = 100 and y = 60 + 10 = 70.
POINT CellCentre(SS_COORD col, SS_COORD row, int widths[], int header_width, int height) {
  int x = header_width;
  for (int c = 1; c < col; ++c) x += widths[c - 1];
  return POINT{x + widths[col - 1] / 2, height * row + height / 2};
}

// Each case starts with 4 columns and 6 rows, the focus in the grid and no notes. The widths all
// differ, so a mix-up of columns shows in the pixel checks.
struct GridFixture : ::testing::Test {
  HWND dlg = nullptr, grid = nullptr;
  int widths[4] = {50, 60, 70, 40};
  static constexpr int kHeader = 20, kRow = 20;

  // One dialog for all the cases (Wine takes seconds to destroy an active top-level
  // window); each case gets a fresh grid in place of the template's.
  static HWND suite_dialog;
  // Set once the grid made by the dialog template has served a case. The first case to run tests
  // that grid; each later one replaces it.
  static bool template_grid_used;
  static void SetUpTestSuite() {
    std::vector<WORD> t = GridTemplate();
    // The template may go when this returns, because the dialog and its controls have been built
    // by then.
    suite_dialog = CreateDialogIndirect(GetModuleHandle(nullptr), reinterpret_cast<LPCDLGTEMPLATE>(t.data()), nullptr,
                                        TestDlgProc);
    template_grid_used = false;
  }
  static void TearDownTestSuite() {
    DestroyWindow(suite_dialog);
    suite_dialog = nullptr;
  }

  void SetUp() override {
    notes.clear();
    clear_on_delete = false;
    dlg = suite_dialog;
    ASSERT_NE(dlg, nullptr);
    grid = GetDlgItem(dlg, kGridId);
    ASSERT_NE(grid, nullptr);
    if (template_grid_used) {
      RECT r;
      GetWindowRect(grid, &r);
      // Two points map the whole rectangle from screen to dialog coordinates, which CreateWindowEx
      // expects for a child.
      MapWindowPoints(nullptr, dlg, reinterpret_cast<POINT*>(&r), 2);
      HFONT font = reinterpret_cast<HFONT>(SendMessage(dlg, WM_GETFONT, 0, 0));
      // The old grid goes first, so that the control id belongs to one window when GetDlgItem
      // looks for it.
      DestroyWindow(grid);
      grid = CreateWindowEx(0, SS_CLASSNAME, "", WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER, r.left, r.top,
                            r.right - r.left, r.bottom - r.top, dlg,
                            reinterpret_cast<HMENU>(static_cast<INT_PTR>(kGridId)), GetModuleHandle(nullptr), nullptr);
      ASSERT_NE(grid, nullptr);
      // A dialog hands its font to the controls of its template, not to one added later. Without
      // this the texts would be measured in another font.
      SendMessage(grid, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    }
    template_grid_used = true;
    SSSetMaxCols(grid, 4);
    SSSetMaxRows(grid, 6);
    SSSetColWidthInPixels(grid, 0, kHeader);
    for (int c = 1; c <= 4; ++c) SSSetColWidthInPixels(grid, c, widths[c - 1]);
    SSSetRowHeight(grid, SS_ALLROWS, kRow);
    // The header is given its height on its own; CellCentre counts on its being as high as a data
    // row.
    SSSetRowHeight(grid, 0, kRow);
    SetFocus(grid);
    Pump();
  }
  // Handles messages still queued, so that they do not turn up in the next case's notes.
  void TearDown() override { Pump(); }
  // Packs the client point of a cell's centre the way mouse messages carry it.
  LPARAM At(SS_COORD col, SS_COORD row) {
    POINT p = CellCentre(col, row, widths, kHeader, kRow);
    return MAKELPARAM(p.x, p.y);
  }
  // Both messages are sent, so the grid's reaction and its notifications are complete on return.
  void Click(SS_COORD col, SS_COORD row) {
    SendMessage(grid, WM_LBUTTONDOWN, MK_LBUTTON, At(col, row));
    SendMessage(grid, WM_LBUTTONUP, 0, At(col, row));
  }
  // Looks among the grid's children. It gives null until the first edit of that kind; afterwards
  // the editor is hidden, not destroyed, so cases test its visibility and may keep the handle.
  HWND Editor(const char* cls) { return FindWindowEx(grid, nullptr, cls, nullptr); }
};
HWND GridFixture::suite_dialog = nullptr;
bool GridFixture::template_grid_used = false;

// As the first case in the file it runs, in the usual order, on the grid the dialog template made.
TEST_F(GridFixture, TheClassComesFromTheLibraryAndDialogTemplatesMakeIt) {
  char cls[32];
  GetClassName(grid, cls, sizeof cls);
  EXPECT_STREQ(cls, SS_CLASSNAME);
  WNDCLASS wc;
  // Asking with the library's module handle shows that the class was registered by the library.
  EXPECT_TRUE(GetClassInfo(GetModuleHandle(SS_LIBRARY), SS_CLASSNAME, &wc));
  EXPECT_EQ(SSGetMaxCols(grid), 4);
  EXPECT_EQ(SSGetMaxRows(grid), 6);
  EXPECT_EQ(SSGetMaxRows(dlg), 0);  // not a grid
  EXPECT_FALSE(SSSetValue(dlg, 1, 1, "x"));
}

TEST_F(GridFixture, TypingIntoAnEditCellSendsTheChangeNotification) {
  SSSetActiveCell(grid, 2, 3);
  // The character opens the editor and is also its first text; the loop below adds the rest to
  // make 1,25.
  SendMessage(grid, WM_CHAR, '1', 0);
  HWND edit = Editor("Edit");
  ASSERT_NE(edit, nullptr);
  EXPECT_TRUE(IsWindowVisible(edit));
  EXPECT_EQ(GetFocus(), edit);
  for (char ch : std::string(",25")) SendMessage(edit, WM_CHAR, static_cast<WPARAM>(ch), 0);
  // Typing alone reports nothing. The change is reported when the edit ends with its text kept.
  EXPECT_TRUE(NotesOf(SSN_DATACHANGE).empty());
  SendMessage(edit, WM_KEYDOWN, VK_RETURN, 0);
  EXPECT_FALSE(IsWindowVisible(edit));
  EXPECT_EQ(Value(grid, 2, 3), "1,25");
  auto changes = NotesOf(SSN_DATACHANGE);
  ASSERT_EQ(changes.size(), 1u);
  EXPECT_EQ(changes[0].id, static_cast<WPARAM>(kGridId));
  EXPECT_EQ(changes[0].col, 2);
  EXPECT_EQ(changes[0].row, 3);

  // F2 edits the text in place; Escape gives it back unchanged and says nothing.
  notes.clear();
  SendMessage(grid, WM_KEYDOWN, VK_F2, 0);
  // The character does change the editor's text, so the Escape after it has something to undo.
  SendMessage(edit, WM_CHAR, '9', 0);
  SendMessage(edit, WM_KEYDOWN, VK_ESCAPE, 0);
  EXPECT_EQ(Value(grid, 2, 3), "1,25");
  EXPECT_TRUE(NotesOf(SSN_DATACHANGE).empty());

  // A page that reads the grid takes the focus first: that ends the edit and keeps it.
  SendMessage(grid, WM_CHAR, '7', 0);
  SetFocus(grid);
  EXPECT_EQ(Value(grid, 2, 3), "7");
  EXPECT_EQ(NotesOf(SSN_DATACHANGE).size(), 1u);
}

TEST_F(GridFixture, EditTextsAreCutAtTheCellsLengthAndAtTheCallersBuffer) {
  SS_CELLTYPE t;
  SSSetCellType(grid, 1, 1, SSSetTypeEdit(grid, &t, SS_TEXT_RIGHT, 4));
  SSSetActiveCell(grid, 1, 1);
  SendMessage(grid, WM_CHAR, '1', 0);
  HWND edit = Editor("Edit");
  ASSERT_NE(edit, nullptr);
  // The limit of 4 counts the character that opened the editor: after 1 the editor takes 2, 3 and
  // 4 and drops the other three.
  for (char ch : std::string("234567")) SendMessage(edit, WM_CHAR, static_cast<WPARAM>(ch), 0);
  SendMessage(edit, WM_KEYDOWN, VK_RETURN, 0);
  EXPECT_EQ(Value(grid, 1, 1), "1234");

  std::string huge(5000, 'z');
  ASSERT_TRUE(SSSetValue(grid, 2, 2, huge.c_str()));
  // A text that is too long is cut to the limit, not refused.
  EXPECT_EQ(Value(grid, 2, 2).size(), static_cast<size_t>(SS_MAXTEXT));
  char small[6];
  // The result is the length copied without the closing zero: a buffer of 6 takes 5 characters.
  EXPECT_EQ(SSGetValue(grid, 2, 2, small, sizeof small), 5);
  EXPECT_STREQ(small, "zzzzz");
  char none[4] = "abc";
  // A cell outside the grid gives -1 and an emptied buffer, so a caller who ignores the result
  // does not read old text.
  EXPECT_EQ(SSGetValue(grid, 9, 9, none, sizeof none), -1);
  EXPECT_STREQ(none, "");
  // No buffer at all copies nothing and is no error.
  EXPECT_EQ(SSGetValue(grid, 2, 2, nullptr, 0), 0);
}

TEST_F(GridFixture, ChoosingInAListCellSendsItsNotification) {
  SS_CELLTYPE t;
  // The whole first column becomes list cells, but items are added cell by cell; here row 2 gets
  // them.
  SSSetCellTypeRange(grid, 1, SS_ALLROWS, 1, SS_ALLROWS, SSSetTypeComboBox(grid, &t, SS_CB_AUTOWIDTH));
  for (const char* d : {"10", "12", "14"})
    SSComboBoxSendMessage(grid, 1, 2, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(d));
  EXPECT_EQ(SSComboBoxSendMessage(grid, 1, 2, CB_GETCOUNT, 0, 0), 3);
  EXPECT_EQ(SSComboBoxSendMessage(grid, 1, 2, CB_SETCURSEL, 0, 0), 0);
  // Choosing an item by call also makes its text the cell's value.
  EXPECT_EQ(Value(grid, 1, 2), "10");
  char item[SS_ITEMBUFFER];
  EXPECT_EQ(SSComboBoxSendMessage(grid, 1, 2, CB_GETLBTEXT, 1, reinterpret_cast<LPARAM>(item)), 2);
  EXPECT_STREQ(item, "12");
  // The start index -1 searches from the first item on.
  EXPECT_EQ(SSComboBoxSendMessage(grid, 1, 2, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                  reinterpret_cast<LPARAM>("14")),
            2);
  // An index past the end gives CB_ERR and also clears the choice, as the next line checks. That
  // is why the first item is chosen again before the list is opened.
  EXPECT_EQ(SSComboBoxSendMessage(grid, 1, 2, CB_SETCURSEL, 7, 0), CB_ERR);
  EXPECT_EQ(SSComboBoxSendMessage(grid, 1, 2, CB_GETCURSEL, 0, 0), CB_ERR);
  EXPECT_EQ(SSComboBoxSendMessage(grid, 9, 2, CB_GETCOUNT, 0, 0), CB_ERR);
  SSComboBoxSendMessage(grid, 1, 2, CB_SETCURSEL, 0, 0);

  Click(1, 2);  // makes the cell active
  Click(1, 2);  // a click into the active list cell opens its list
  HWND combo = Editor("ComboBox");
  ASSERT_NE(combo, nullptr);
  EXPECT_TRUE(IsWindowVisible(combo));
  EXPECT_EQ(SendMessage(combo, CB_GETCOUNT, 0, 0), 3);
  // The opened list starts on the choice the cell already has.
  EXPECT_EQ(SendMessage(combo, CB_GETCURSEL, 0, 0), 0);
  EXPECT_TRUE(SendMessage(combo, CB_GETDROPPEDSTATE, 0, 0));
  // The user picks the third item.
  SendMessage(combo, CB_SETCURSEL, 2, 0);
  // CB_SETCURSEL by itself makes a combo box send nothing, so the message it sends after a user's
  // pick is given to the grid by hand.
  SendMessage(grid, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(combo), CBN_SELENDOK), reinterpret_cast<LPARAM>(combo));
  EXPECT_FALSE(IsWindowVisible(combo));
  EXPECT_EQ(Value(grid, 1, 2), "14");
  EXPECT_EQ(SSComboBoxSendMessage(grid, 1, 2, CB_GETCURSEL, 0, 0), 2);
  auto choices = NotesOf(SSN_COMBOSELCHANGE);
  ASSERT_EQ(choices.size(), 1u);
  EXPECT_EQ(choices[0].col, 1);
  EXPECT_EQ(choices[0].row, 2);
  EXPECT_TRUE(NotesOf(SSN_DATACHANGE).empty());  // a choice is not an edit

  // And by the mouse in the open list: a click on the second item.
  notes.clear();
  Click(1, 2);
  ASSERT_TRUE(IsWindowVisible(combo));
  COMBOBOXINFO info{};
  info.cbSize = sizeof info;
  // The dropped list is a window apart from the combo box, and this call is how its handle is
  // found. cbSize must be filled in before it.
  ASSERT_TRUE(GetComboBoxInfo(combo, &info));
  int item_height = static_cast<int>(SendMessage(info.hwndList, LB_GETITEMHEIGHT, 0, 0));
  // One and a half item heights down is the middle of the second item: y = 24 for items 16 high.
  LPARAM second = MAKELPARAM(5, item_height + item_height / 2);
  // The move comes before the press, as it would from a real mouse, so that the list has the item
  // under the pointer marked.
  SendMessage(info.hwndList, WM_MOUSEMOVE, 0, second);
  SendMessage(info.hwndList, WM_LBUTTONDOWN, MK_LBUTTON, second);
  SendMessage(info.hwndList, WM_LBUTTONUP, 0, second);
  Pump();
  EXPECT_EQ(Value(grid, 1, 2), "12");
  EXPECT_EQ(NotesOf(SSN_COMBOSELCHANGE).size(), 1u);
  EXPECT_FALSE(IsWindowVisible(combo));

  // Long items are kept at the item length, so an item buffer always takes them.
  std::string longItem(600, 'q');
  SSComboBoxSendMessage(grid, 1, 3, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(longItem.c_str()));
  EXPECT_EQ(SSComboBoxSendMessage(grid, 1, 3, CB_GETLBTEXTLEN, 0, 0), SS_MAXITEM);
  EXPECT_EQ(SSComboBoxSendMessage(grid, 1, 3, CB_GETLBTEXT, 0, reinterpret_cast<LPARAM>(item)), SS_MAXITEM);
  SSComboBoxSendMessage(grid, 1, 3, CB_RESETCONTENT, 0, 0);
  EXPECT_EQ(SSComboBoxSendMessage(grid, 1, 3, CB_GETCOUNT, 0, 0), 0);
}

// A key as a modal dialog's loop delivers it: queued to the window with the focus and taken
// from the queue, with its time, by the dialog manager, which makes its character.
void PressKey(HWND dialog, WPARAM key) {
  auto deliver = [dialog](UINT message, WPARAM wparam, LPARAM lparam) {
    // The focus is asked for at each delivery, because the key going down may open the list and
    // move it. The key going up then goes to the new window.
    PostMessage(GetFocus(), message, wparam, lparam);
    MSG queued;
    // The loop runs until the queue is empty, so the character made from the key is handled before
    // the call returns.
    while (PeekMessage(&queued, nullptr, 0, 0, PM_REMOVE))
      if (!IsDialogMessage(dialog, &queued)) {
        TranslateMessage(&queued);
        DispatchMessage(&queued);
      }
  };
  // Bits 16 to 23 of the parameter hold the scan code. The low 1 is the repeat count, and the two
  // top bits on the way up say that the key was down and is being released.
  const LPARAM scan = static_cast<LPARAM>(MapVirtualKey(static_cast<UINT>(key), MAPVK_VK_TO_VSC)) << 16;
  deliver(WM_KEYDOWN, key, 1 | scan);
  deliver(WM_KEYUP, key, 1 | scan | (3L << 30));
}

// A list cell as the user works it from the keyboard: typing goes on matching the items
// as a list box does, Return takes the choice and Escape drops the list, and neither
// reaches the dialog's default or cancel button.
TEST_F(GridFixture, AListCellTakesTypedPrefixesAndKeepsReturnAndEscapeToItself) {
  SS_CELLTYPE t;
  SSSetCellTypeRange(grid, 1, SS_ALLROWS, 1, SS_ALLROWS, SSSetTypeComboBox(grid, &t, SS_CB_AUTOWIDTH));
  for (const char* d : {"6", "8", "10", "12", "16", "28"})
    SSComboBoxSendMessage(grid, 1, 2, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(d));
  SSComboBoxSendMessage(grid, 1, 2, CB_SETCURSEL, 0, 0);
  Click(1, 2);
  ok_presses = cancel_presses = 0;
  // The first two cases need both characters: 1 alone would stop at 10 and 2 has a single match.
  // With just 1 the first item that begins with it, 10, is taken.
  struct Case { const char* typed; const char* chosen; } cases[] = {
      {"16", "16"}, {"28", "28"}, {"1", "10"}, {"8", "8"}};
  for (const Case& c : cases) {
    // Each round begins in the grid, so its first character has to open the list anew.
    SetFocus(grid);
    // The character codes of digits are also their virtual key codes, so the text can be used as
    // keys directly.
    for (const char* p = c.typed; *p; ++p) PressKey(dlg, *p);
    PressKey(dlg, VK_RETURN);
    EXPECT_EQ(Value(grid, 1, 2), c.chosen) << c.typed;
    EXPECT_FALSE(IsWindowVisible(Editor("ComboBox"))) << c.typed;
    EXPECT_EQ(GetFocus(), grid) << c.typed;
  }
  // Escape in the open list drops it and leaves the choice as it was.
  PressKey(dlg, '1');
  ASSERT_TRUE(IsWindowVisible(Editor("ComboBox")));
  PressKey(dlg, VK_ESCAPE);
  EXPECT_FALSE(IsWindowVisible(Editor("ComboBox")));
  EXPECT_EQ(Value(grid, 1, 2), "8");
  EXPECT_EQ(ok_presses, 0);
  EXPECT_EQ(cancel_presses, 0);
}

TEST_F(GridFixture, LockedHiddenStaticAndReadOnlyCellsRefuseInput) {
  // The refusals below would otherwise beep.
  SSSetBool(grid, SSB_NOBEEP, TRUE);
  SS_CELLTYPE t;
  SSSetCellTypeRange(grid, 4, SS_ALLROWS, 4, SS_ALLROWS, SSSetTypeStaticText(grid, &t, SS_TEXT_WORDWRAP));
  SSSetValue(grid, 2, 2, "5");
  SSSetLock(grid, 2, 2, TRUE);
  SSShowRow(grid, 3, FALSE);
  SSShowCol(grid, 3, FALSE);

  SSSetActiveCell(grid, 2, 2);
  SendMessage(grid, WM_CHAR, '8', 0);
  HWND edit = Editor("Edit");
  // The editor may not have been made yet, or may be hidden; either shows that the locked cell
  // took no edit.
  EXPECT_TRUE(edit == nullptr || !IsWindowVisible(edit));
  EXPECT_FALSE(SSSetEditMode(grid, TRUE));
  EXPECT_EQ(Value(grid, 2, 2), "5");

  EXPECT_FALSE(SSSetActiveCell(grid, 2, 3));  // hidden row
  EXPECT_FALSE(SSSetActiveCell(grid, 3, 1));  // hidden column
  SendMessage(grid, WM_KEYDOWN, VK_DOWN, 0);  // over the hidden row
  SS_COORD col = 0, row = 0;
  SSGetActiveCell(grid, &col, &row);
  EXPECT_EQ(col, 2);
  EXPECT_EQ(row, 4);
  SendMessage(grid, WM_KEYDOWN, VK_RIGHT, 0);  // over the hidden column
  SSGetActiveCell(grid, &col, &row);
  EXPECT_EQ(col, 4);
  SendMessage(grid, WM_CHAR, '8', 0);  // static text
  EXPECT_EQ(Value(grid, 4, 4), "");

  // Unlocked first, so that the read-only mode is the one thing left to refuse the key.
  SSSetLock(grid, 2, 2, FALSE);
  SSSetActiveCell(grid, 2, 2);
  SSSetOperationMode(grid, SS_OPMODE_READONLY);
  SendMessage(grid, WM_CHAR, '8', 0);
  EXPECT_EQ(Value(grid, 2, 2), "5");
  SSSetOperationMode(grid, SS_OPMODE_NORMAL);
  EXPECT_TRUE(SSSetEditMode(grid, TRUE));
  EXPECT_TRUE(IsWindowVisible(Editor("Edit")));
  EXPECT_TRUE(SSSetEditMode(grid, FALSE));
  // The edit was opened and closed without a change, which is not worth a notification.
  EXPECT_TRUE(NotesOf(SSN_DATACHANGE).empty());
}

TEST_F(GridFixture, OwnerDrawnCellsAskTheParentWithTheirRowAndRectangle) {
  SS_CELLTYPE t;
  SSSetCellTypeRange(grid, 3, SS_ALLROWS, 3, SS_ALLROWS, SSSetTypeOwnerDraw(grid, &t, 0));
  SSShowRow(grid, 2, FALSE);
  // Cleared after the set-up, which may have painted already, so that the count covers one full
  // paint.
  notes.clear();
  InvalidateRect(grid, nullptr, FALSE);
  // Sends the paint message at once, without waiting for the queue.
  UpdateWindow(grid);
  auto draws = NotesOf(SSN_DRAWCELL);
  ASSERT_EQ(draws.size(), 5u);  // rows 1, 3, 4, 5, 6
  // 20 for the row header plus 50 and 60 for the first two columns: 130.
  int left = kHeader + widths[0] + widths[1];
  for (const Note& d : draws) {
    EXPECT_EQ(d.col, 3);
    EXPECT_NE(d.row, 2);
    // Rows below the hidden one move up by its height. Row 3 starts at 60 - 20 = 40 instead of 60,
    // and its rectangle ends at 59.
    int top = kRow * d.row - (d.row > 2 ? kRow : 0);
    EXPECT_EQ(d.rect.left, left) << d.row;
    EXPECT_EQ(d.rect.right, left + widths[2] - 1) << d.row;  // the grid line stays the grid's
    EXPECT_EQ(d.rect.top, top) << d.row;
    EXPECT_EQ(d.rect.bottom, top + kRow - 1) << d.row;
  }
  // What the parent painted reaches the screen.
  HDC dc = GetDC(grid);
  // The point 135, 25 lies in row 1, within the left half that the parent paints red.
  COLORREF c = GetPixel(dc, left + 5, kRow + 5);
  ReleaseDC(grid, dc);
  EXPECT_EQ(c, RGB(255, 0, 0));
}

TEST_F(GridFixture, DeleteOverABlockLetsTheParentClearIt) {
  clear_on_delete = true;
  for (int c = 1; c <= 3; ++c)
    for (int r = 1; r <= 3; ++r) SSSetValue(grid, c, r, "1");
  SendMessage(grid, WM_LBUTTONDOWN, MK_LBUTTON, At(1, 1));
  // The pointer jumps from the first corner to the last in one move; the block spans the two,
  // whatever cells lie between.
  SendMessage(grid, WM_MOUSEMOVE, MK_LBUTTON, At(3, 2));
  SendMessage(grid, WM_LBUTTONUP, 0, At(3, 2));
  SS_CELLCOORD ul{}, lr{};
  ASSERT_TRUE(SSGetSelectBlock(grid, &ul, &lr));
  EXPECT_EQ(ul.Col, 1);
  EXPECT_EQ(ul.Row, 1);
  EXPECT_EQ(lr.Col, 3);
  EXPECT_EQ(lr.Row, 2);
  SendMessage(grid, WM_KEYDOWN, VK_DELETE, 0);
  auto keys = NotesOf(SSN_KEYDOWN);
  ASSERT_EQ(keys.size(), 1u);
  EXPECT_EQ(keys[0].key, VK_DELETE);
  EXPECT_EQ(Value(grid, 1, 1), "");
  EXPECT_EQ(Value(grid, 2, 2), "");
  EXPECT_EQ(Value(grid, 3, 1), "1");  // beyond the parent's limit
  EXPECT_EQ(Value(grid, 1, 3), "1");  // outside the block

  // Without a block the block is the active cell.
  Click(3, 3);
  // The click has replaced the dragged block, and the function still succeeds with both corners on
  // one cell.
  ASSERT_TRUE(SSGetSelectBlock(grid, &ul, &lr));
  EXPECT_EQ(ul.Col, 3);
  EXPECT_EQ(lr.Col, 3);
  EXPECT_EQ(lr.Row, 3);
}

TEST_F(GridFixture, RowHeightsFitTheirTexts) {
  SS_CELLTYPE t;
  SSSetCellTypeRange(grid, SS_ALLCOLS, SS_ALLROWS, SS_ALLCOLS, SS_ALLROWS, SSSetTypeStaticText(grid, &t, SS_TEXT_WORDWRAP));
  double one = 0, three = 0, header = 0, empty = 0;
  SSSetValue(grid, 2, 1, "1");
  // The height of a row with one short text is the measure for the checks below.
  ASSERT_TRUE(SSGetMaxTextRowHeight(grid, 1, &one));
  SSSetValue(grid, 1, 2, "A long text in a narrow cell");
  ASSERT_TRUE(SSGetMaxTextRowHeight(grid, 2, &three));
  EXPECT_GT(three, 2 * one);  // several lines in 50 pixels
  SSSetValue(grid, 2, SS_HEADER, "Column heading");
  ASSERT_TRUE(SSGetMaxTextRowHeight(grid, SS_HEADER, &header));
  EXPECT_GT(header, one);
  ASSERT_TRUE(SSGetMaxTextRowHeight(grid, 5, &empty));
  EXPECT_EQ(empty, one);  // an empty row keeps one line
  // Row 7 lies beyond the six rows, so the call fails.
  EXPECT_FALSE(SSGetMaxTextRowHeight(grid, 7, &empty));

  // As the program fits a grid: redraw off, every row from the header to the last.
  SSSetBool(grid, SSB_REDRAW, FALSE);
  // Starts at 0 to take in the header row, and ends with the last row.
  for (SS_COORD r = 0; r <= SSGetMaxRows(grid); ++r) {
    double h = 0;
    SSGetMaxTextRowHeight(grid, r, &h);
    SSSetRowHeight(grid, r, h);
  }
  SSSetBool(grid, SSB_REDRAW, TRUE);
  double got = 0;
  SSGetRowHeight(grid, 2, &got);
  // An exact comparison holds here, since the value read back is the one that was set.
  EXPECT_EQ(got, three);
  SSGetRowHeight(grid, 0, &got);
  EXPECT_EQ(got, header);

  // A wider column needs fewer lines.
  SSSetColWidthInPixels(grid, 1, 400);
  double wide = 0;
  SSGetMaxTextRowHeight(grid, 2, &wide);
  // The text now fits on one line, and the row needs no more than the one with the single digit.
  EXPECT_EQ(wide, one);
}

TEST_F(GridFixture, KeyboardAndMouseMoveTheActiveCellAndTellTheParent) {
  SSSetBool(grid, SSB_TABCELLS, TRUE);
  SSSetBool(grid, SSB_MOVEONENTER, TRUE);
  SSSetActiveCell(grid, 1, 1);
  notes.clear();
  // The table is a path: each step starts where the one before it ended. The last, left from
  // column 1, goes nowhere and must therefore send no SSN_LEAVECELL.
  struct Step {
    WPARAM key;
    SS_COORD col, row;
  } steps[] = {{VK_RIGHT, 2, 1}, {VK_DOWN, 2, 2}, {VK_TAB, 3, 2}, {VK_RETURN, 3, 3},
               {VK_END, 4, 3},   {VK_HOME, 1, 3}, {VK_UP, 1, 2},  {VK_LEFT, 1, 2}};
  SS_COORD prev_col = 1, prev_row = 1;
  for (const Step& s : steps) {
    // Emptied at each step, so a size of 1 means one notification for this key.
    notes.clear();
    SendMessage(grid, WM_KEYDOWN, s.key, 0);
    SS_COORD col = 0, row = 0;
    SSGetActiveCell(grid, &col, &row);
    EXPECT_EQ(col, s.col) << s.key;
    EXPECT_EQ(row, s.row) << s.key;
    auto moves = NotesOf(SSN_LEAVECELL);
    if (col == prev_col && row == prev_row) {
      EXPECT_TRUE(moves.empty()) << s.key;
    } else {
      ASSERT_EQ(moves.size(), 1u) << s.key;
      EXPECT_EQ(moves[0].col, col);
      EXPECT_EQ(moves[0].row, row);
      EXPECT_EQ(moves[0].prev_col, prev_col);
      EXPECT_EQ(moves[0].prev_row, prev_row);
    }
    prev_col = col;
    prev_row = row;
  }

  notes.clear();
  Click(3, 4);
  auto clicks = NotesOf(SSN_CLICK);
  ASSERT_EQ(clicks.size(), 1u);
  EXPECT_EQ(clicks[0].col, 3);
  EXPECT_EQ(clicks[0].row, 4);
  // Sent without the plain press that comes before it from a real mouse, so the double-click has
  // to move the active cell by itself.
  SendMessage(grid, WM_LBUTTONDBLCLK, MK_LBUTTON, At(2, 5));
  auto dbl = NotesOf(SSN_DBLCLK);
  ASSERT_EQ(dbl.size(), 1u);
  EXPECT_EQ(dbl[0].row, 5);
  // A double-click opens the edit cell.
  HWND edit = Editor("Edit");
  ASSERT_NE(edit, nullptr);
  EXPECT_TRUE(IsWindowVisible(edit));
  SendMessage(edit, WM_KEYDOWN, VK_ESCAPE, 0);
}

TEST_F(GridFixture, HeaderRowsSpansAndTipsThroughTheNumberedExports) {
  HMODULE lib = LoadLibrary(SS_LIBRARY);
  ASSERT_NE(lib, nullptr);
  using TextTipFn = BOOL(WINAPI*)(HWND, short, long, const LOGFONT*, COLORREF, COLORREF);
  using CellTipFn = BOOL(WINAPI*)(HWND, SS_COORD, SS_COORD, LPCSTR);
  using RangeTipFn = BOOL(WINAPI*)(HWND, SS_COORD, SS_COORD, SS_COORD, SS_COORD, LPCSTR);
  using HeaderRowsFn = BOOL(WINAPI*)(HWND, SS_COORD);
  using SpanFn = BOOL(WINAPI*)(HWND, SS_COORD, SS_COORD, SS_COORD, SS_COORD);
  // MAKEINTRESOURCE makes GetProcAddress look for an export by its number, not by name. The result
  // has no type of its own, so the aliases above must match the exported functions' parameters.
  auto proc = [&](int ordinal) { return reinterpret_cast<void*>(GetProcAddress(lib, MAKEINTRESOURCE(ordinal))); };
  auto text_tip = reinterpret_cast<TextTipFn>(proc(SS_ORD_SETTEXTTIP));
  auto cell_tip = reinterpret_cast<CellTipFn>(proc(SS_ORD_SETCELLTIP));
  auto range_tip = reinterpret_cast<RangeTipFn>(proc(SS_ORD_SETRANGETIP));
  auto header_rows = reinterpret_cast<HeaderRowsFn>(proc(SS_ORD_SETCOLHEADERROWS));
  auto span = reinterpret_cast<SpanFn>(proc(SS_ORD_ADDCELLSPAN));
  ASSERT_NE(text_tip, nullptr);
  ASSERT_NE(cell_tip, nullptr);
  ASSERT_NE(range_tip, nullptr);
  ASSERT_NE(header_rows, nullptr);
  ASSERT_NE(span, nullptr);
  // A number the library does not export gives null, so the checks above prove something.
  EXPECT_EQ(GetProcAddress(lib, MAKEINTRESOURCE(1933)), nullptr);

  NONCLIENTMETRICS ncm{};
  // The structure's size must be set before the call, or Windows refuses to fill it.
  ncm.cbSize = sizeof ncm;
  SystemParametersInfo(SPI_GETNONCLIENTMETRICS, sizeof ncm, &ncm, 0);
  EXPECT_TRUE(text_tip(grid, SS_TEXTTIP_FLOATING, 0, &ncm.lfMenuFont, GetSysColor(COLOR_INFOBK),
                       GetSysColor(COLOR_INFOTEXT)));
  EXPECT_FALSE(text_tip(grid, 9, 0, nullptr, 0, 0));
  EXPECT_TRUE(header_rows(grid, 4));
  // With four header rows the valid keys run from SS_HEADER to SS_HEADER + 3; the next one is
  // refused.
  EXPECT_TRUE(SSSetValue(grid, 1, SS_HEADER + 3, "D"));
  EXPECT_FALSE(SSSetValue(grid, 1, SS_HEADER + 4, "D"));
  EXPECT_FALSE(header_rows(grid, 0));
  EXPECT_TRUE(span(grid, 1, SS_HEADER, 4, 1));
  EXPECT_TRUE(span(grid, 1, SS_HEADER + 1, 1, 3));
  EXPECT_FALSE(span(grid, 9, 1, 1, 1));
  EXPECT_TRUE(cell_tip(grid, 4, 1, Cp1251("Расстояние до центра тяжести").c_str()));
  EXPECT_TRUE(range_tip(grid, 4, 2, 4, 6, "D"));
  EXPECT_FALSE(cell_tip(dlg, 1, 1, "x"));
  FreeLibrary(lib);
  EXPECT_TRUE(IsWindow(grid));  // the program's own reference keeps the library

  // With four header rows the first data row lies below them.
  SSSetRowHeight(grid, SS_HEADER + 1, kRow);
  SSSetRowHeight(grid, SS_HEADER + 2, kRow);
  SSSetRowHeight(grid, SS_HEADER + 3, kRow);
  notes.clear();
  // Four header rows of 20 end at y = 80, so 85 is in the first data row; x = 25 is in column 1,
  // which runs from 20 to 70.
  SendMessage(grid, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(kHeader + 5, 4 * kRow + 5));
  SendMessage(grid, WM_LBUTTONUP, 0, MAKELPARAM(kHeader + 5, 4 * kRow + 5));
  auto clicks = NotesOf(SSN_CLICK);
  ASSERT_EQ(clicks.size(), 1u);
  EXPECT_EQ(clicks[0].col, 1);
  EXPECT_EQ(clicks[0].row, 1);

  // The mouse over a cell with a tip shows it after the delay.
  POINT p{kHeader + widths[0] + widths[1] + widths[2] + 10, 4 * kRow + 5};
  POINT screen = p;
  ClientToScreen(grid, &screen);
  // The real pointer is moved as well. The grid asks Windows to tell it when the mouse leaves, and
  // with the pointer elsewhere that message would come at once and hide the tip.
  SetCursorPos(screen.x, screen.y);
  SendMessage(grid, WM_MOUSEMOVE, 0, MAKELPARAM(p.x, p.y));
  // The tip is shown from a timer, whose messages arrive through the queue.
  PumpFor(200);
  HWND tip = FindWindow("fpSpread60Tip", nullptr);
  ASSERT_NE(tip, nullptr);
  EXPECT_TRUE(IsWindowVisible(tip));
  char text[128];
  GetWindowText(tip, text, sizeof text);
  // The grid works with single-byte text, so the expected text is converted in the same way as the
  // one that was set.
  EXPECT_EQ(text, Cp1251("Расстояние до центра тяжести"));
  SendMessage(grid, WM_MOUSELEAVE, 0, 0);
  EXPECT_FALSE(IsWindowVisible(tip));

  // A cell too narrow for its text shows the whole text as its tip; one that fits shows none.
  SSSetValue(grid, 2, 1, "A text much wider than its cell");
  SSSetValue(grid, 1, 1, "1");
  POINT narrow{kHeader + widths[0] + 10, 4 * kRow + 5};
  // The point 80, 85 is in column 2, 60 pixels wide and too narrow for the text just set.
  SendMessage(grid, WM_MOUSEMOVE, 0, MAKELPARAM(narrow.x, narrow.y));
  PumpFor(200);
  EXPECT_TRUE(IsWindowVisible(tip));
  GetWindowText(tip, text, sizeof text);
  EXPECT_STREQ(text, "A text much wider than its cell");
  SendMessage(grid, WM_MOUSEMOVE, 0, MAKELPARAM(kHeader + 10, 4 * kRow + 5));
  PumpFor(200);
  EXPECT_FALSE(IsWindowVisible(tip));
}

TEST_F(GridFixture, AUserWidenedColumnAsksForRowFitting) {
  // x = 69 is the last pixel of column 1, on its edge, and y = 5 is in the header row. Dragging to
  // 99 adds 30 to the width of 50.
  SendMessage(grid, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(kHeader + widths[0] - 1, 5));
  SendMessage(grid, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(kHeader + widths[0] + 29, 5));
  SendMessage(grid, WM_LBUTTONUP, 0, MAKELPARAM(kHeader + widths[0] + 29, 5));
  int w = 0;
  SSGetColWidthInPixels(grid, 1, &w);
  EXPECT_EQ(w, widths[0] + 30);
  auto fits = NotesOf(SSN_FITROWHEIGHTS);
  // The moves set the width without a notification; the one counted here comes with the release of
  // the button.
  ASSERT_EQ(fits.size(), 1u);
  EXPECT_EQ(fits[0].col, 1);

  SSSetUserResizeCol(grid, SS_ALLCOLS, SS_RESIZE_OFF);
  // The same drag from the new edge, at 20 + 80 - 1 = 99, must now leave the width at 80.
  SendMessage(grid, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(kHeader + w - 1, 5));
  SendMessage(grid, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(kHeader + w + 40, 5));
  SendMessage(grid, WM_LBUTTONUP, 0, MAKELPARAM(kHeader + w + 40, 5));
  int after = 0;
  SSGetColWidthInPixels(grid, 1, &after);
  EXPECT_EQ(after, w);
}

TEST_F(GridFixture, TheActiveCellIsScrolledIntoViewAndOwnerDrawingFollows) {
  SSSetMaxRows(grid, 100);
  SS_CELLTYPE t;
  SSSetCellTypeRange(grid, 4, SS_ALLROWS, 4, SS_ALLROWS, SSSetTypeOwnerDraw(grid, &t, 0));
  // Set by call, not by the user, and yet the row has to be scrolled into view.
  ASSERT_TRUE(SSSetActiveCell(grid, 2, 100));
  EXPECT_TRUE(GetWindowLong(grid, GWL_STYLE) & WS_VSCROLL);
  SCROLLINFO si{};
  si.cbSize = sizeof si;
  si.fMask = SIF_POS | SIF_RANGE;
  GetScrollInfo(grid, SB_VERT, &si);
  // The position is the top row. With row 100 showing at the bottom, it can be below 100 by no
  // more than the rows that fit.
  EXPECT_GT(si.nPos, 80);
  EXPECT_EQ(si.nMax, 100);
  notes.clear();
  InvalidateRect(grid, nullptr, FALSE);
  UpdateWindow(grid);
  auto draws = NotesOf(SSN_DRAWCELL);
  ASSERT_FALSE(draws.empty());
  // The rows are drawn from top to bottom, so the last notification belongs to the last row.
  EXPECT_EQ(draws.back().row, 100);
  RECT client;
  GetClientRect(grid, &client);
  // The bottom row must be shown whole, not cut by the window's edge.
  EXPECT_LE(draws.back().rect.bottom, client.bottom);
  EXPECT_EQ(draws.back().rect.top, draws.front().rect.top + (draws.back().row - draws.front().row) * kRow);
  // Dragging a block below the grid's bottom scrolls on and takes in the rows shown.
  SSSetActiveCell(grid, 1, 1);
  // At() reckons positions from row 1 at the top, so the view is put back there before the drag.
  SendMessage(grid, WM_VSCROLL, SB_TOP, 0);
  SendMessage(grid, WM_LBUTTONDOWN, MK_LBUTTON, At(1, 1));
  // Each move below the bottom scrolls one row and stretches the block to the last cell in view.
  for (int i = 0; i < 5; ++i) SendMessage(grid, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(30, client.bottom + 10));
  SendMessage(grid, WM_LBUTTONUP, 0, MAKELPARAM(30, client.bottom + 10));
  SS_CELLCOORD ul{}, lr{};
  SSGetSelectBlock(grid, &ul, &lr);
  EXPECT_EQ(ul.Row, 1);
  // The whole rows that fit under the header: a client height of 210 gives 190 / 20 = 9. Five
  // scrolled rows bring row 14 into view, and the check asks for 13, which leaves one row of
  // slack.
  int shown = (client.bottom - kRow) / kRow;
  EXPECT_GE(lr.Row, shown + 4);
  SendMessage(grid, WM_VSCROLL, SB_TOP, 0);
  GetScrollInfo(grid, SB_VERT, &si);
  // SB_TOP asks for row 0, and the grid settles on 1, its first row.
  EXPECT_EQ(si.nPos, 1);
  SSSetMaxRows(grid, 3);  // all rows fit again: no bar
  EXPECT_FALSE(GetWindowLong(grid, GWL_STYLE) & WS_VSCROLL);
}

// Not a test: with PELMO_SHOWCASE set, a results grid with owner-drawn bars for a picture.
TEST_F(GridFixture, ShowcaseChart) {
  // Skipped in ordinary runs, since it holds the screen for half a minute.
  if (std::getenv("PELMO_SHOWCASE") == nullptr) GTEST_SKIP();
  SetWindowPos(dlg, nullptr, 40, 40, 480, 330, SWP_NOZORDER);
  SetWindowPos(grid, nullptr, 8, 8, 456, 250, SWP_NOZORDER);
  SetWindowPos(GetDlgItem(dlg, IDOK), nullptr, 384, 266, 80, 24, SWP_NOZORDER);
  SetDlgItemText(dlg, IDOK, "OK");
  SSSetGrayAreaColor(grid, 0x80000000 | COLOR_BTNFACE, 0x8000000B);
  SSSetRowHeaderDisplay(grid, SS_HEADERDISPLAY_BLANK);
  SSSetOperationMode(grid, SS_OPMODE_READONLY);
  SSSetBool(grid, SSB_KEEPSELECTION, TRUE);
  SSSetMaxCols(grid, 3);
  SSSetMaxRows(grid, 6);
  RECT rc;
  SSGetClientRect(grid, &rc);
  int w0 = 0;
  SSGetColWidthInPixels(grid, 0, &w0);
  int room = rc.right - w0;
  // The columns share the room beside the row header in twentieths, 10, 3 and 7: a room of 400
  // gives 200, 60 and 140.
  SSSetColWidthInPixels(grid, 1, room * 10 / 20);
  SSSetColWidthInPixels(grid, 2, room * 3 / 20);
  SSSetColWidthInPixels(grid, 3, room * 7 / 20);
  SSSetValue(grid, 1, 0, Cp1251("Проверка").c_str());
  SSSetValue(grid, 2, 0, Cp1251("Коэффициент").c_str());
  SSSetValue(grid, 3, 0, Cp1251("Использование").c_str());
  SS_CELLTYPE t;
  SSSetCellTypeRange(grid, SS_ALLCOLS, SS_ALLROWS, SS_ALLCOLS, SS_ALLROWS, SSSetTypeStaticText(grid, &t, SS_TEXT_WORDWRAP));
  // Columns 2 and 3 are set after the call for all columns, whose cell type they replace.
  SSSetCellTypeRange(grid, 2, SS_ALLROWS, 2, SS_ALLROWS, SSSetTypeStaticText(grid, &t, SS_TEXT_WORDWRAP | SS_TEXT_CENTER));
  SSSetCellTypeRange(grid, 3, SS_ALLROWS, 3, SS_ALLROWS, SSSetTypeOwnerDraw(grid, &t, 0));
  const char* labels[] = {"Прочность по нормальному сечению", "Прочность по наклонному сечению",
                          "Ширина раскрытия трещин", "Прогиб", "Местное сжатие", "Продавливание"};
  const char* values[] = {"0,82", "1,15", "0,47", "0,95", "0,30", "0,66"};
  for (int r = 1; r <= 6; ++r) {
    SSSetValue(grid, 1, r, Cp1251(labels[r - 1]).c_str());
    SSSetValue(grid, 2, r, values[r - 1]);
  }
  // The heights come last because the wrapping of the texts depends on the column widths, and the
  // header row is fitted too.
  for (SS_COORD r = 0; r <= 6; ++r) {
    double h = 0;
    SSGetMaxTextRowHeight(grid, r, &h);
    SSSetRowHeight(grid, r, h);
  }
  SSSetActiveCell(grid, 1, 2);
  // The focus goes to the button, so the picture shows the grid without it.
  SetFocus(GetDlgItem(dlg, IDOK));
  PumpFor(30000);
}

// Not a test: with PELMO_SHOWCASE set, a grid like the bar grids of the program stays on the
// screen for a picture.
TEST_F(GridFixture, Showcase) {
  if (std::getenv("PELMO_SHOWCASE") == nullptr) GTEST_SKIP();
  SetWindowPos(dlg, nullptr, 40, 40, 480, 330, SWP_NOZORDER);
  SetWindowPos(grid, nullptr, 8, 8, 456, 250, SWP_NOZORDER);
  SetWindowPos(GetDlgItem(dlg, IDOK), nullptr, 384, 266, 80, 24, SWP_NOZORDER);
  SetDlgItemText(dlg, IDOK, "OK");
  SetWindowText(dlg, Cp1251("Армирование").c_str());
  SSSetGrayAreaColor(grid, 0x80000000 | COLOR_BTNFACE, 0x8000000B);
  SSSetGridColor(grid, RGB(0, 0, 0));
  SSSetRowHeaderDisplay(grid, SS_HEADERDISPLAY_BLANK);
  SSSetColHeaderDisplay(grid, SS_HEADERDISPLAY_LETTERS);
  SSSetMaxCols(grid, 6);
  SSSetMaxRows(grid, 16);
  // The header rows must exist before spans and texts can be put into the second and third of
  // them.
  SSSetColHeaderRows(grid, 3);
  // The last two arguments count columns and rows: this heading covers all six columns in the
  // first header row.
  SSAddCellSpan(grid, 1, SS_HEADER, 6, 1);
  SSSetValue(grid, 1, SS_HEADER, Cp1251("Ряды стержней").c_str());
  // Columns 1 and 6 join their two lower header rows into one cell, while columns 2 and 3, and 4
  // and 5, share a heading above two cells.
  SSAddCellSpan(grid, 1, SS_HEADER + 1, 1, 2);
  SSAddCellSpan(grid, 2, SS_HEADER + 1, 2, 1);
  SSSetValue(grid, 2, SS_HEADER + 1, Cp1251("Основные").c_str());
  SSAddCellSpan(grid, 4, SS_HEADER + 1, 2, 1);
  SSSetValue(grid, 4, SS_HEADER + 1, Cp1251("Добавочные").c_str());
  SSAddCellSpan(grid, 6, SS_HEADER + 1, 1, 2);
  SSSetValue(grid, 6, SS_HEADER + 1, Cp1251("a, мм").c_str());
  SSSetValue(grid, 2, SS_HEADER + 2, Cp1251("D").c_str());
  SSSetValue(grid, 3, SS_HEADER + 2, Cp1251("n").c_str());
  SSSetValue(grid, 4, SS_HEADER + 2, Cp1251("D").c_str());
  SSSetValue(grid, 5, SS_HEADER + 2, Cp1251("n").c_str());
  // The first entry is the row header, so the index is the column number.
  int w[] = {16, 70, 70, 60, 70, 60, 70};
  for (int c = 0; c <= 6; ++c) SSSetColWidthInPixels(grid, c, w[c]);
  SS_CELLTYPE t;
  SSSetCellTypeRange(grid, 1, SS_ALLROWS, 1, SS_ALLROWS, SSSetTypeStaticText(grid, &t, SS_TEXT_CENTER));
  // The background alone is changed; the text keeps its colour.
  SSSetColorRange(grid, 1, SS_ALLROWS, 1, SS_ALLROWS, 0x80000000 | COLOR_BTNFACE, SS_COLOR_UNCHANGED);
  SSSetCellTypeRange(grid, 2, SS_ALLROWS, 5, SS_ALLROWS, SSSetTypeComboBox(grid, &t, SS_CB_AUTOWIDTH));
  const char* diameters[] = {"10", "12", "14", "16", "18", "20", "22", "25", "28", "32"};
  for (int r = 1; r <= 16; ++r) {
    char label[32];
    // The numbering starts again in the second half: row 11 is shown as 3 under the second label.
    wsprintf(label, Cp1251(r <= 8 ? "Низ %d" : "Верх %d").c_str(), r <= 8 ? r : r - 8);
    SSSetValue(grid, 1, r, label);
    for (int c : {2, 4}) {
      // Each cell has its own items, so the list is filled anew for each row.
      for (const char* d : diameters) SSComboBoxSendMessage(grid, c, r, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(d));
      // Column 2 starts on index 5, the item 20, and column 4 on the first, 10.
      SSComboBoxSendMessage(grid, c, r, CB_SETCURSEL, c == 2 ? 5 : 0, 0);
    }
    for (int c : {3, 5}) {
      // The items run from 0 to 10, so an item's index is also its number: choosing 4 below shows
      // 4.
      for (int n = 0; n <= 10; ++n) {
        char num[8];
        wsprintf(num, "%d", n);
        SSComboBoxSendMessage(grid, c, r, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(num));
      }
      SSComboBoxSendMessage(grid, c, r, CB_SETCURSEL, r <= 2 && c == 3 ? 4 : 0, 0);
    }
    SSSetValue(grid, 6, r, r <= 2 ? "3,5" : "");
  }
  // Just the three header rows are fitted to their texts; the data rows keep the default height.
  for (SS_COORD r = SS_HEADER; r < SS_HEADER + 3; ++r) {
    double h = 0;
    SSGetMaxTextRowHeight(grid, r, &h);
    SSSetRowHeight(grid, r, h);
  }
  SSSetActiveCell(grid, 2, 2);
  SetFocus(grid);
  PumpFor(30000);
}

}  // namespace
