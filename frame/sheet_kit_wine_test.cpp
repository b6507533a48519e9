// The property-sheet kit driven through real sheets: a test mode of two pages run by the
// kit's launcher, its buttons, page protocol, sheet menu and state file.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <thread>

#include "frame/app.h"
#include "frame/bad_value_box.h"
#include "frame/controls.h"
#include "frame/launchers.h"
#include "frame/messages.h"
#include "frame/number_format.h"
#include "frame/sheet_kit.h"
#include "frame/sheet_layout_test.h"
#include "frame/units.h"
#include "frame/wine_harness.h"
#include "grid/spread.h"

namespace {

#pragma pack(push, 1)
// Packed, so the double and the 32-bit count take 8 + 4 = 12 bytes with no padding after the
// count. The tests write and read the state files as these raw bytes, so a changed or reordered
// field changes the file format too.
struct KitState {
  double value;
  std::int32_t calcCount;
};
#pragma pack(pop)
static_assert(sizeof(KitState) == 12, "raw record");

// The one record of the test mode. The kit reaches it through the pointer in kitMode, the first
// page reads and shows its value, and the tests look at it both while the sheet is open and after
// it has closed.
KitState KitRecord;
// Read when the first page gets WM_INITDIALOG, so a test must change an entry before it runs the
// sheet. SetUp puts all four back to 1.
int KitSwitches[4] = {1, 1, 1, 1};
RECT OkBefore, CancelBefore;  // the sheet's own buttons before the kit moved them
// Tells a start from the defaults apart from a start from a file: it grows by one whenever the kit
// calls SetKitDefaults, and SetUp zeroes it.
int DefaultsSet = 0;

// Returns 0 when the field was read and 1 when it holds no number. On failure the record keeps its
// former value, so "abc" typed over 2.5 leaves 2.5 in place. The sign is not checked here;
// Calculate does that.
int ReadKitPage1(HWND page) {
  double value = 0;
  if (!GetItemDouble(page, 101, &value)) return 1;
  KitRecord.value = value;
  return 0;
}
void ShowKitPage1(HWND page) { SetItemQuantity(page, 101, KitRecord.value, QuantityOther); }
// Handed to the kit as a callback. The value 1.5 differs from the zeroed record of SetUp and from
// the values the tests type, so a start from the defaults can be told from the others.
void SetKitDefaults() {
  KitRecord = {1.5, 0};
  ++DefaultsSet;
}

// Declared ahead because of a circle: the page table needs the procedures' addresses, kitMode is
// built from the table, and the procedures use kitMode through KitPage.
INT_PTR CALLBACK DlgKitPage1(HWND, UINT, WPARAM, LPARAM);
INT_PTR CALLBACK DlgKitPage2(HWND, UINT, WPARAM, LPARAM);

// The order here gives the page index that KitPage, ActivePage and PropSheet_SetCurSel work with:
// 0 is the page with the value, 1 the page with the grid.
const SheetPageTemplate KitPages[] = {{"KitTestPage1", DlgKitPage1, 0},
                                      {"KitTestPage2", DlgKitPage2, 0}};

// The record is passed by address and size, so the kit loads and saves KitRecord in place. The
// record name must agree with StateFilePath, which expects the file KitProbe.sav.
ModeSheet KitMode() {
  ModeSheet sheet = MakeModeSheet(0, 21120, KitPages);
  sheet.record = &KitRecord;
  sheet.recordSize = sizeof KitRecord;
  sheet.recordName = "KitProbe";
  sheet.setDefaults = SetKitDefaults;
  sheet.instance = GetModuleHandleA(nullptr);
  return sheet;
}
ModeSheet kitMode = KitMode();  // a test plays the next mode with another command

// Built afresh for every message, as it holds no state of its own. Index 0 alone gets a reader and
// a shower; with null for both, page 1 and the added page 2 have no value that could be refused.
SheetPage KitPage(int index) {
  return {&kitMode, index, 2002, index == 0 ? ReadKitPage1 : nullptr,
          index == 0 ? ShowKitPage1 : nullptr};
}

// GetWindowRect gives screen coordinates; turned into the sheet's client coordinates they can be
// compared with the layout's numbers wherever the sheet stands on the screen.
RECT ClientRectOf(HWND sheet, HWND control) {
  RECT r;
  GetWindowRect(control, &r);
  ScreenToClientRect(sheet, &r);
  return r;
}

INT_PTR CALLBACK DlgKitPage1(HWND page, UINT message, WPARAM wparam, LPARAM lparam) {
  SheetPage info = KitPage(0);
  if (message == WM_INITDIALOG) {
    HWND sheet = GetParent(page);
    // Both places must be taken before InitFirstSheetPage runs, since that call moves Cancel and
    // hides OK. The layout test derives its expected positions from these two rectangles.
    OkBefore = ClientRectOf(sheet, GetDlgItem(sheet, 1));
    CancelBefore = ClientRectOf(sheet, GetDlgItem(sheet, 2));
    // The list box needs a text to count as one of the three tooltip tools that
    // SheetIsDressedWhenItOpens expects.
    SetDlgItemTextA(page, 102, "List");
    InitFirstSheetPage(page, info, KitSwitches[0], KitSwitches[1], KitSwitches[2],
                       KitSwitches[3]);
    // Two ids are listed, but the tool count expected in SheetIsDressedWhenItOpens allows for one
    // tool from this list.
    static const int controls[] = {105, 9999};
    static const int messages[] = {48000, 48001};
    AddControlTips(page, 2, controls, messages);
    // By now the kit has filled the record from the state file or the defaults, so the field
    // starts with the value the mode will work on.
    ShowKitPage1(page);
    return TRUE;
  }
  if (message == WM_COMMAND && LOWORD(wparam) == CalcButtonId) {
    // As a mode does: the page into the record, then the check, which refuses a negative
    // value with the bad-value box.
    if (ReadKitPage1(page) == 0) {
      // The value is in the record already when it is refused: after -0.4 the record holds -0.4
      // and the count stays as it was. ARefusedValueIsNotSavedAndTheAcceptedOneStays depends on
      // this order.
      if (KitRecord.value < 0) ShowRtfMessage(page, 101, -1);
      else ++KitRecord.calcCount;
    }
    return TRUE;
  }
  INT_PTR result = FALSE;
  // The kit says whether it dealt with the message and leaves the answer in result. For the rest,
  // FALSE lets the dialog manager do its default work.
  if (HandleSheetPageMessage(page, message, wparam, lparam, info, &result)) return result;
  return FALSE;
}

// Without a branch for the Calculate button, since the tests press it while the first page is the
// active one.
INT_PTR CALLBACK DlgKitPage2(HWND page, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_INITDIALOG) return TRUE;
  INT_PTR result = FALSE;
  if (HandleSheetPageMessage(page, message, wparam, lparam, KitPage(1), &result)) return result;
  return FALSE;
}

std::string StateFilePath() { return ProgramFolder() + "KitProbe.sav"; }

KitState ReadStateFile() {
  // The -1 values stay when the file is missing, so a test that expects a saved record fails
  // instead of seeing zeros that look plausible.
  KitState state = {-1, -1};
  std::ifstream(StateFilePath(), std::ios::binary)
      .read(reinterpret_cast<char*>(&state), sizeof state);
  return state;
}

// The sheet once it is up and dressed.
HWND OpenSheet() {
  // Null until the sheet exists, is visible and has its window procedure replaced by the kit. The
  // steps return false on null and are tried again, so they do not look at a sheet that is only
  // half set up.
  HWND sheet = GetSheetWindow();
  return sheet && IsWindowVisible(sheet) && SavedSheetProc ? sheet : nullptr;
}

// The kit keeps its state in globals, so the fixture sets the ones these tests touch to known
// values before each test, whatever the test before it left behind.
class SheetKitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetIniValue("GENERAL", "KeepLast", "1");
    SetIniValue("GENERAL", "Preferences", "0");
    SetIniValue("GENERAL", "ToolTip", nullptr);
    DebugMode = 0;
    SheetWindow = nullptr;
    // As the main loop does before every launcher; a closed sheet took its menu with it.
    SheetMenu = LoadMenuA(ResourceModule, "SUB_MENU");
    // ModeSwitchRunsTheNextLauncherAtTheSamePlace changes this to 21121; the other tests rely on
    // 21120 being the mode's own command.
    kitMode.modeCommand = 21120;
    for (int& s : KitSwitches) s = 1;
    KitRecord = {0, 0};
    DefaultsSet = 0;
    // Without a file the first run of a test starts from SetKitDefaults, which is why so many
    // tests can expect DefaultsSet to be 1.
    std::remove(StateFilePath().c_str());
    // A record that an earlier test opened waits for the mode's restart: not this test's.
    KitState handed;
    // Loading takes the waiting record away; the bytes go into a local that is then dropped, so
    // KitRecord keeps its zeros.
    if (IsStateHandedOver("KitProbe")) LoadStateFile(&handed, sizeof handed, "KitProbe");
    // The sheet opens at this place: SheetIsDressedWhenItOpens expects left 40 and top 30. Width
    // and height start at 0, and the mode switch test checks that closing the sheet fills them.
    WindowRect = {40, 30, 0, 0};
    NextCommand = 0;
  }
  void TearDown() override {
    SetIniValue("GENERAL", "Preferences", nullptr);
    DebugMode = 0;
    NextCommand = 0;
  }
  // Runs the test mode's sheet through the kit's launcher while the steps run; the last
  // step is expected to close it.
  void RunKitSheet(const std::vector<std::function<bool()>>& steps) {
    // The launcher returns when the sheet has closed, so what a test checks after this call sees
    // the state left behind. A step that returns false is tried again; true goes on to the next
    // one.
    RunModalWithSteps([] { RunModeSheet(kitMode); }, steps);
  }
  static bool Cancel() {
    // Posted, not sent: the step gets to its end before the sheet starts to close. The result true
    // lets a last step end with "return Cancel()".
    PostMessageA(GetSheetWindow(), WM_COMMAND, IDCANCEL, 0);
    return true;
  }
};

TEST_F(SheetKitTest, ButtonsAndIndicatorWhereTheLayoutPutsThem) {
  // Without this setting the button 1956 is not made and its row in the table below would fail.
  SetIniValue("GENERAL", "Preferences", "1");
  RunKitSheet({[] {
                 HWND sheet = OpenSheet();
                 if (!sheet) return false;
                 // The places follow from the old OK and Cancel. With x1 = 200, x2 = 281 and w =
                 // 75 the gap g is 281 - 200 - 75 = 6, and the button 1956 stands at 200 - 75 - 4
                 // * 6 = 101.
                 const int x1 = OkBefore.left, y1 = OkBefore.top, x2 = CancelBefore.left;
                 const int w = OkBefore.right - OkBefore.left, h = OkBefore.bottom - OkBefore.top;
                 const int g = x2 - x1 - w;
                 EXPECT_GT(g, 0);
                 // Calculate takes the place of OK and Report that of Cancel, while Cancel itself
                 // goes to the left edge at 6 and Chart stands below Report. The icon button is
                 // made but stays hidden until there is something to show.
                 struct Case { int id; int x, y, width, height; bool visible; } cases[] = {
                     {1998, x1, y1, w, h, true},
                     {1987, x2, y1, w, h, true},
                     {2, 6, y1, w, h, true},
                     {1956, x1 - w - 4 * g, y1, w, h, true},
                     {999, w + 8, y1 - 4, GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON), false},
                     {1932, w + 2 * g + 60, y1 - 3, w - 4, h, true},
                     {1933, 2 * w + 4 * g + 46, y1 - 3, 2 * w, h + 34, true},
                     {1996, x2, y1 + h + 2, w, h, true},
                 };
                 for (const Case& c : cases) {
                   HWND control = GetDlgItem(sheet, c.id);
                   // A missing control is reported and passed over, so the remaining rows are
                   // still checked.
                   if (!control) {
                     ADD_FAILURE() << "no control " << c.id;
                     continue;
                   }
                   RECT r = ClientRectOf(sheet, control);
                   EXPECT_EQ(r.left, c.x) << c.id;
                   EXPECT_EQ(r.top, c.y) << c.id;
                   EXPECT_EQ(r.right - r.left, c.width) << c.id;
                   EXPECT_EQ(r.bottom - r.top, c.height) << c.id;
                   EXPECT_EQ(IsWindowVisible(control) != 0, c.visible) << c.id;
                 }
                 // The label fills the room between the icon and the value box.
                 RECT label = ClientRectOf(sheet, FactorLabel);
                 RECT icon = ClientRectOf(sheet, FactorIcon);
                 RECT value = ClientRectOf(sheet, FactorValue);
                 // The icon begins at w + 8. With an icon 32 wide it ends at w + 40, so the label
                 // starts at w + 42; an icon narrower than 28 leaves the lower bound w + 38 in
                 // force.
                 EXPECT_EQ(label.left, std::max<LONG>(w + 38, icon.right + 2));
                 EXPECT_EQ(label.top, y1 + 3);
                 EXPECT_EQ(label.right, value.left - 2);
                 EXPECT_EQ(label.bottom - label.top, h + 6);
                 HWND ok = GetDlgItem(sheet, 1);
                 // The property sheet still owns its OK button, so the kit hides and disables it
                 // instead of destroying it. The default button is now 1998.
                 EXPECT_FALSE(IsWindowVisible(ok));
                 EXPECT_FALSE(IsWindowEnabled(ok));
                 // The low four bits of the style hold the button type; the other style bits would
                 // spoil a plain comparison.
                 EXPECT_EQ(GetWindowLongPtrA(GetDlgItem(sheet, 1998), GWL_STYLE) & 0xF,
                           BS_DEFPUSHBUTTON);
                 char text[256];
                 struct Text { int id; int message; } texts[] = {
                     {2, 10}, {9, 7}, {1998, 15}, {1987, 12}, {1956, 9}, {1996, 33003}};
                 for (const Text& t : texts) {
                   GetDlgItemTextA(sheet, t.id, text, sizeof text);
                   EXPECT_STREQ(text, GetMsg(t.message)) << t.id;
                 }
                 GetWindowTextA(FactorLabel, text, sizeof text);
                 EXPECT_STREQ(text, GetMsg(6));
                 // The kit's globals must name the same windows as the ids, because other code
                 // reaches the buttons through the globals.
                 EXPECT_EQ(CalcButton, GetDlgItem(sheet, 1998));
                 EXPECT_EQ(ReportButton, GetDlgItem(sheet, 1987));
                 EXPECT_EQ(ChartButton, GetDlgItem(sheet, 1996));
                 return Cancel();
               }});
}

// The indicator as Calculate leaves it at its fullest: every part shown, the icon too, with
// the longest check text of the indicator's messages.
void ShowWholeIndicator() {
  // A mode may lack some of these parts, and their globals are null then.
  for (HWND part : {FactorIcon, FactorLabel, FactorValue, FactorCheck, ChartButton})
    if (part) ShowWindow(part, SW_SHOW);
  SetWindowTextA(FactorValue, "1.06");
  SetWindowTextA(FactorCheck, GetMsg(45004));
}

// Every mode of the mode table whose sheet has the indicator, and the kit's own test mode:
// after Calculate at the default font no part of the indicator covers a button, and the
// bottom row lies inside the sheet, with and without the Preferences button.
std::vector<std::string> IndicatorFaults;
// Counts the sheets that were really examined; an empty fault list would prove nothing if no sheet
// with an indicator had opened.
int IndicatorSheets = 0;
// Runs on the timer inside the launcher's own message loop. Ticks that come before the sheet is
// ready do nothing, and a later one examines the sheet and closes it.
void CALLBACK CheckIndicatorSheet(HWND, UINT, UINT_PTR, DWORD) {
  HWND sheet = OpenSheet();
  if (!sheet) return;
  // A sheet without the indicator is closed unexamined. This works because the test sets
  // FactorValue to null before each launch.
  if (FactorValue) {
    ++IndicatorSheets;
    ShowWholeIndicator();
    char caption[256] = "";
    GetWindowTextA(sheet, caption, sizeof caption);
    for (const std::string& fault : SheetLayoutFaults(sheet))
      IndicatorFaults.push_back(std::string(caption) + ": " + fault);
  }
  // Windows makes a timer message only when no posted message is waiting, so the sheet takes this
  // Cancel before another tick could examine it again.
  PostMessageA(sheet, WM_COMMAND, IDCANCEL, 0);
}

TEST_F(SheetKitTest, NoIndicatorCoversAButtonInAnyMode) {
  for (const char* preferences : {"0", "1"}) {
    SetIniValue("GENERAL", "Preferences", preferences);
    IndicatorFaults.clear();
    IndicatorSheets = 0;
    std::vector<void (*)()> launchers;
    // Entries without a launcher have no sheet to open and are left out.
    for (const ModeListEntry& mode : ModeList)
      if (mode.launcher) launchers.push_back(mode.launcher);
    // The lambda captures nothing, so it converts to the plain function pointer that the list
    // holds.
    launchers.push_back([] { RunModeSheet(kitMode); });
    for (void (*launch)() : launchers) {
      // A closing sheet destroys the menu attached to it, so each launch needs a newly loaded one.
      SheetMenu = LoadMenuA(ResourceModule, "SUB_MENU");
      SheetWindow = nullptr;
      // A pointer left from the sheet before would make a mode without an indicator look as if it
      // had one.
      FactorValue = nullptr;
      // With no window given, Windows chooses the timer's id, and KillTimer needs that very id.
      // The timer must be running before launch, which does not return until the sheet closes.
      UINT_PTR timer = SetTimer(nullptr, 0, 30, CheckIndicatorSheet);
      launch();
      KillTimer(nullptr, timer);
      // The frame window is visible again after a sheet closes; hidden, it does not stay in the
      // way of the next one.
      ShowFrameWindow(SW_HIDE);
    }
    EXPECT_GE(IndicatorSheets, 2) << "the punching mode and the kit's own";
    EXPECT_TRUE(IndicatorFaults.empty()) << "Preferences " << preferences << "\n"
                                         << SheetLayoutReport(IndicatorFaults);
  }
  NextCommand = 0;
}

TEST_F(SheetKitTest, SwitchedOffPartsAreNotMade) {
  // Set before the sheet runs, as the first page hands the switches to the kit while it
  // initialises.
  KitSwitches[1] = 0;  // no Report
  KitSwitches[2] = 0;  // no indicator: no Chart either
  RunKitSheet({[] {
                 HWND sheet = OpenSheet();
                 if (!sheet) return false;
                 EXPECT_NE(GetDlgItem(sheet, 1998), nullptr);
                 // The button 1956 is missing for another reason than the rest: SetUp has put
                 // Preferences at 0.
                 for (int id : {1987, 999, 1932, 1933, 1996, 1956})
                   EXPECT_EQ(GetDlgItem(sheet, id), nullptr) << id;
                 return Cancel();
               }});
}

TEST_F(SheetKitTest, SheetIsDressedWhenItOpens) {
  // Kept outside the steps, because SheetTip is null after the close and the old handle is needed
  // to see that the window is gone.
  HWND tip = nullptr;
  RunKitSheet({[&] {
                 HWND sheet = OpenSheet();
                 if (!sheet) return false;
                 RECT r;
                 GetWindowRect(sheet, &r);
                 EXPECT_EQ(r.left, 40);
                 EXPECT_EQ(r.top, 30);
                 HMENU menu = GetMenu(sheet);
                 EXPECT_EQ(menu, SheetMenu);
                 // GetMenuState answers -1 for a command that is not in the menu, which is not the
                 // same as one that is there but greyed.
                 auto has = [&](int command) {
                   return GetMenuState(menu, command, MF_BYCOMMAND) != static_cast<UINT>(-1);
                 };
                 EXPECT_FALSE(has(21120));  // the mode's own command
                 EXPECT_TRUE(has(21121));
                 EXPECT_FALSE(has(21700));  // Open and Save only in the debug mode
                 EXPECT_FALSE(has(21701));
                 EXPECT_FALSE(has(22124));  // tools that are not there
                 EXPECT_FALSE(has(22125));
                 EXPECT_FALSE(has(22126));
                 // The entry depends on the machine: it must be there exactly when FindCalc finds
                 // a program.
                 EXPECT_EQ(has(22123), FindCalc() != nullptr);
                 LONG_PTR ex = GetWindowLongPtrA(sheet, GWL_EXSTYLE);
                 EXPECT_TRUE(ex & WS_EX_APPWINDOW);
                 EXPECT_FALSE(ex & WS_EX_CONTEXTHELP);
                 EXPECT_TRUE(GetWindowLongPtrA(sheet, GWL_STYLE) & WS_MINIMIZEBOX);
                 HMENU system = GetSystemMenu(sheet, FALSE);
                 // Minimize must be the first entry of the system menu; its text comes from the
                 // program's own messages, not from Windows.
                 EXPECT_EQ(GetMenuItemID(system, 0), static_cast<UINT>(SC_MINIMIZE));
                 char text[256] = "";
                 GetMenuStringA(system, 0, text, sizeof text, MF_BYPOSITION);
                 EXPECT_STREQ(text, GetMsg(8));
                 // The icon button, the list box with a text and the listed control.
                 tip = SheetTip;
                 EXPECT_EQ(SendMessageA(SheetTip, TTM_GETTOOLCOUNT, 0, 0), 3);
                 EXPECT_FALSE(IsWindowVisible(FrameWindow));
                 EXPECT_EQ(ActivePage, 0);
                 return Cancel();
               }});
  // After the close the kit's pointers must be null again, or the next sheet would work with
  // windows that no longer exist.
  EXPECT_EQ(SheetTip, nullptr);
  EXPECT_FALSE(IsWindow(tip));
  EXPECT_EQ(ChartButton, nullptr);
  EXPECT_EQ(FactorValue, nullptr);
  EXPECT_EQ(SavedSheetProc, nullptr);
  EXPECT_TRUE(IsWindowVisible(FrameWindow));  // between two modal windows
  ShowFrameWindow(SW_HIDE);
}

TEST_F(SheetKitTest, NoTooltipsWhenTheyAreSwitchedOff) {
  SetIniValue("General", "ToolTip", "0");
  RunKitSheet({[] {
                 if (!OpenSheet()) return false;
                 EXPECT_EQ(SendMessageA(SheetTip, TTM_GETTOOLCOUNT, 0, 0), 0);
                 return Cancel();
               }});
}

TEST_F(SheetKitTest, OkPostsCalculateAndNeverClosesTheSheet) {
  HWND sheet = nullptr;
  RunKitSheet({[&] {
                 if (!(sheet = OpenSheet())) return false;
                 HWND page = PropSheet_GetCurrentPageHwnd(sheet);
                 SetDlgItemTextA(page, 101, DecimalText("2.5").c_str());
                 // The message presses OK as the property sheet itself would. The kit turns this
                 // into a posted Calculate, so the result is looked at in the next step and not
                 // here.
                 SendMessageA(sheet, PSM_PRESSBUTTON, PSBTN_OK, 0);
                 return true;
               },
               [&] {
                 EXPECT_TRUE(IsWindowVisible(sheet));
                 EXPECT_EQ(KitRecord.calcCount, 1);
                 EXPECT_DOUBLE_EQ(KitRecord.value, 2.5);
                 // A click that is sent has run its whole course when the call returns, so the
                 // count can be checked on the next line.
                 SendDlgItemMessageA(sheet, 1998, BM_CLICK, 0, 0);  // the sheet passes it on
                 EXPECT_EQ(KitRecord.calcCount, 2);
                 HWND page = PropSheet_GetCurrentPageHwnd(sheet);
                 // ReadKitPage1 fails on this text, so neither the value nor the count changes:
                 // they stay at 2.5 and 2.
                 SetDlgItemTextA(page, 101, "abc");
                 SendMessageA(sheet, PSM_PRESSBUTTON, PSBTN_OK, 0);
                 return true;
               },
               [&] {
                 EXPECT_TRUE(IsWindowVisible(sheet));
                 EXPECT_EQ(KitRecord.calcCount, 2);  // a bad value is not calculated
                 HWND page = PropSheet_GetCurrentPageHwnd(sheet);
                 // Typed but not read, since Cancel does not take the page into the record. The
                 // file therefore gets 2.5 and not 3.
                 SetDlgItemTextA(page, 101, "3");
                 return Cancel();
               }});
  EXPECT_EQ(DefaultsSet, 1);  // no state file yet
  // Cancel saves the record as it stands: the last value that was read.
  KitState saved = ReadStateFile();
  EXPECT_DOUBLE_EQ(saved.value, 2.5);
  EXPECT_EQ(saved.calcCount, 2);
}

TEST_F(SheetKitTest, ABadValueKeepsItsPage) {
  RunKitSheet({[] {
                 HWND sheet = OpenSheet();
                 if (!sheet) return false;
                 HWND page = PropSheet_GetCurrentPageHwnd(sheet);
                 SetDlgItemTextA(page, 101, "x1");
                 // The page is asked to give up its place and its reader fails, so the change is
                 // refused and ActivePage stays 0. With "1" in the field the same call goes
                 // through.
                 PropSheet_SetCurSel(sheet, nullptr, 1);
                 EXPECT_EQ(ActivePage, 0);
                 SetDlgItemTextA(page, 101, "1");
                 PropSheet_SetCurSel(sheet, nullptr, 1);
                 EXPECT_EQ(ActivePage, 1);
                 return Cancel();
               }});
}

// A page added while the sheet is open, as a results page is: it takes itself out as soon
// as another page is chosen.
SheetAddedPage AddedPage;
// The property sheet makes a page's dialog when the page is first chosen, so this counts the
// choices that created it, not the calls to AddSheetPage.
int AddedPageInits = 0;
// Built like the other page procedures, except that it catches PSN_KILLACTIVE ahead of the kit in
// order to remove its page.
INT_PTR CALLBACK DlgKitAddedPage(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    ++AddedPageInits;
    return TRUE;
  }
  // lParam points to an NMHDR only for WM_NOTIFY, so the message must be tested before the cast is
  // used.
  if (message == WM_NOTIFY && reinterpret_cast<const NMHDR*>(lParam)->code == PSN_KILLACTIVE) {
    RemoveSheetPage(&AddedPage);
    // FALSE in DWLP_MSGRESULT permits the change of page, while the returned TRUE tells the dialog
    // manager that the answer has been set.
    SetWindowLongPtrA(page, DWLP_MSGRESULT, FALSE);
    return TRUE;
  }
  INT_PTR result = FALSE;
  if (HandleSheetPageMessage(page, message, wParam, lParam, KitPage(2), &result)) return result;
  return FALSE;
}
// Uses the dialog of the second page again. The last value is the number of the message that gives
// the tab its title, as the test compares the title with GetMsg(12).
const SheetPageTemplate KitAddedPage = {"KitTestPage2", DlgKitAddedPage, 0, 12};

int TabCount(HWND sheet) { return TabCtrl_GetItemCount(PropSheet_GetTabControl(sheet)); }

std::string TabTitle(HWND sheet, int index) {
  // Empty from the start, so a tab that cannot be read gives an empty title.
  char text[128] = "";
  TCITEMA item = {};
  item.mask = TCIF_TEXT;
  item.pszText = text;
  item.cchTextMax = sizeof text;
  TabCtrl_GetItem(PropSheet_GetTabControl(sheet), index, &item);
  return text;
}

TEST_F(SheetKitTest, APageAddedWhileTheSheetIsOpenIsThereOnceAndLeavesWhenAsked) {
  // The added page is a global that outlives a sheet, so the test starts it from an empty state.
  AddedPage = {};
  AddedPageInits = 0;
  EXPECT_EQ(AddSheetPage(&AddedPage, KitAddedPage, GetModuleHandleA(nullptr)), -1)
      << "no sheet is open";
  HWND sheet = nullptr;
  RunKitSheet({[&] {
                 if (!(sheet = OpenSheet())) return false;
                 HINSTANCE self = GetModuleHandleA(nullptr);
                 // The two fixed pages have the indexes 0 and 1, so the added one gets 2. The
                 // second call returns the same index and makes no second tab.
                 EXPECT_EQ(AddSheetPage(&AddedPage, KitAddedPage, self), 2);
                 EXPECT_EQ(AddSheetPage(&AddedPage, KitAddedPage, self), 2) << "added once";
                 EXPECT_EQ(TabCount(sheet), 3);
                 EXPECT_EQ(TabTitle(sheet, 2), GetMsg(12));
                 PropSheet_SetCurSel(sheet, nullptr, 2);
                 EXPECT_EQ(AddedPageInits, 1);
                 // The page is left right away and takes itself out; the next step looks at the
                 // tab count.
                 PropSheet_SetCurSel(sheet, nullptr, 0);  // the page removes itself
                 return true;
               },
               [&] {
                 EXPECT_EQ(TabCount(sheet), 2);
                 EXPECT_EQ(ActivePage, 0);
                 EXPECT_EQ(AddedPage.handle, nullptr);
                 RemoveSheetPage(&AddedPage);  // not there: nothing happens
                 // Added again but not chosen, so AddedPageInits stays 1 in this sheet.
                 EXPECT_EQ(AddSheetPage(&AddedPage, KitAddedPage, GetModuleHandleA(nullptr)), 2);
                 EXPECT_EQ(TabCount(sheet), 3);
                 return Cancel();  // the sheet ends with the page in it
               }});
  // The next sheet gets the page anew: the handle of the closed sheet is not sent to it.
  ASSERT_NE(AddedPage.handle, nullptr);
  RunKitSheet({[&] {
                 if (!(sheet = OpenSheet())) return false;
                 EXPECT_EQ(TabCount(sheet), 2);
                 // The handle from the closed sheet is still set here; the kit must see that it
                 // belongs to no open sheet and add the page anew.
                 EXPECT_EQ(AddSheetPage(&AddedPage, KitAddedPage, GetModuleHandleA(nullptr)), 2);
                 EXPECT_EQ(TabCount(sheet), 3);
                 PropSheet_SetCurSel(sheet, nullptr, 2);
                 // One creation in the first sheet and one in this one.
                 EXPECT_EQ(AddedPageInits, 2);
                 return Cancel();
               }});
}

TEST_F(SheetKitTest, DebugModeOffersOpenAndSaveOnTheFirstPageOnly) {
  DebugMode = 1;
  RunKitSheet({[] {
                 HWND sheet = OpenSheet();
                 if (!sheet) return false;
                 HMENU menu = GetMenu(sheet);
                 for (int command : {21700, 21701}) {
                   UINT state = GetMenuState(menu, command, MF_BYCOMMAND);
                   EXPECT_NE(state, static_cast<UINT>(-1)) << command;
                   EXPECT_FALSE(state & MF_GRAYED) << command;
                 }
                 // The two commands stay in the menu on the second page but are greyed, and going
                 // back to the first page must enable them again.
                 PropSheet_SetCurSel(sheet, nullptr, 1);
                 for (int command : {21700, 21701})
                   EXPECT_TRUE(GetMenuState(menu, command, MF_BYCOMMAND) & MF_GRAYED) << command;
                 PropSheet_SetCurSel(sheet, nullptr, 0);
                 EXPECT_FALSE(GetMenuState(menu, 21700, MF_BYCOMMAND) & MF_GRAYED);
                 return Cancel();
               }});
}

TEST_F(SheetKitTest, ModeSwitchRunsTheNextLauncherAtTheSamePlace) {
  RunKitSheet({[] {
                 HWND sheet = OpenSheet();
                 if (!sheet) return false;
                 // Moved away from the starting place 40, 30, so that the next sheet's place can
                 // only come from what was stored at the close.
                 SetWindowPos(sheet, nullptr, 123, 77, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
                 HWND page = PropSheet_GetCurrentPageHwnd(sheet);
                 SetDlgItemTextA(page, 101, "7");
                 // Calculate takes the 7 into the record; without it the field's text would not
                 // reach the state file.
                 SendDlgItemMessageA(sheet, 1998, BM_CLICK, 0, 0);
                 // The sheet menu's item of another mode.
                 SendMessageA(sheet, WM_COMMAND, MAKEWPARAM(21121, 0), 0);
                 return true;
               }});
  EXPECT_EQ(NextCommand, 21121);
  EXPECT_EQ(WindowRect.x, 123);
  EXPECT_EQ(WindowRect.y, 77);
  EXPECT_GT(WindowRect.width, 0);
  EXPECT_GT(WindowRect.height, 0);
  EXPECT_EQ(SavedSheetProc, nullptr);
  EXPECT_DOUBLE_EQ(ReadStateFile().value, 7.0);  // the launcher saved the record

  // The main loop's step: the next mode's launcher runs with NextCommand back at 0.
  kitMode.modeCommand = NextCommand;
  NextCommand = 0;
  SheetMenu = LoadMenuA(ResourceModule, "SUB_MENU");
  // Zeroed so that the 7 seen in the second sheet must have come from the file.
  KitRecord = {0, 0};
  RunKitSheet({[] {
                 HWND sheet = OpenSheet();
                 if (!sheet) return false;
                 RECT r;
                 GetWindowRect(sheet, &r);
                 EXPECT_EQ(r.left, 123);
                 EXPECT_EQ(r.top, 77);
                 HMENU menu = GetMenu(sheet);
                 EXPECT_EQ(GetMenuState(menu, 21121, MF_BYCOMMAND), static_cast<UINT>(-1));
                 EXPECT_NE(GetMenuState(menu, 21120, MF_BYCOMMAND), static_cast<UINT>(-1));
                 EXPECT_DOUBLE_EQ(KitRecord.value, 7.0);  // restored from the state file
                 SendMessageA(sheet, WM_COMMAND, MAKEWPARAM(21998, 0), 0);  // main menu
                 return true;
               }});
  // The second run found a state file and did not ask for the defaults, so only the first run
  // counts.
  EXPECT_EQ(DefaultsSet, 1);
  EXPECT_EQ(NextCommand, 0);
  ShowFrameWindow(SW_HIDE);
}

// Types a file name into the open or save dialog with the given title and confirms it.
bool AnswerFileDialog(int titleMessage, const char* name) {
  HWND dialog = FindThreadDialog(GetMsg(titleMessage));
  // The dialog may not be up yet; false has the step tried again.
  if (!dialog) return false;
  HWND field = GetDlgItem(dialog, 1148);  // the file name box of the explorer-style dialog
  // The second id is for a dialog that has no control with the first one.
  if (!field) field = GetDlgItem(dialog, 1152);
  EXPECT_NE(field, nullptr);
  SetWindowTextA(field, name);
  // Posted so that the step is over before the dialog closes. The message carries the button's
  // handle, as a real click does.
  PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
               reinterpret_cast<LPARAM>(GetDlgItem(dialog, IDOK)));
  return true;
}

// Opened as binary so that the bytes of a record are not changed by line-end translation.
void WriteProgramFile(const char* name, const std::string& bytes) {
  std::ofstream(ProgramFolder() + name, std::ios::binary) << bytes;
}

TEST_F(SheetKitTest, OpenLoadsAStateFileAndRestartsTheMode) {
  DebugMode = 1;
  KitState other = {9.5, 4};
  WriteProgramFile("KitOther.sav", std::string(reinterpret_cast<char*>(&other), sizeof other));
  // Five bytes against the twelve of a record, so the load must fail.
  WriteProgramFile("KitShort.sav", "short");
  HWND sheet = nullptr;
  RunKitSheet({[&] {
                 if (!(sheet = OpenSheet())) return false;
                 HWND page = PropSheet_GetCurrentPageHwnd(sheet);
                 SetDlgItemTextA(page, 101, "3");
                 SendDlgItemMessageA(sheet, 1998, BM_CLICK, 0, 0);
                 PostMessageA(sheet, WM_COMMAND, MAKEWPARAM(21700, 0), 0);
                 return true;
               },
               [] { return AnswerFileDialog(7001, "KitShort.sav"); },
               [&] {
                 // Waits until the dialog has gone; the record is settled only then.
                 if (FindThreadDialog(GetMsg(7001))) return false;
                 // A file that does not load leaves the record being edited alone.
                 EXPECT_TRUE(IsWindowVisible(sheet));
                 EXPECT_DOUBLE_EQ(KitRecord.value, 3.0);
                 EXPECT_EQ(KitRecord.calcCount, 1);
                 // The second Open gets a good file. Loading it closes the sheet by itself, so the
                 // step after this one is the last and needs no Cancel.
                 PostMessageA(sheet, WM_COMMAND, MAKEWPARAM(21700, 0), 0);
                 return true;
               },
               [] { return AnswerFileDialog(7001, "KitOther.sav"); }});
  EXPECT_EQ(NextCommand, 21120);  // the mode starts again with the loaded record
  // The loaded record also becomes the state file, from which the restarted mode takes it: 9.5 and
  // 4 instead of the 3 and 1 of the edited record.
  KitState saved = ReadStateFile();
  EXPECT_DOUBLE_EQ(saved.value, 9.5);
  EXPECT_EQ(saved.calcCount, 4);
  std::remove((ProgramFolder() + "KitOther.sav").c_str());
  std::remove((ProgramFolder() + "KitShort.sav").c_str());
  ShowFrameWindow(SW_HIDE);
}

TEST_F(SheetKitTest, SaveWritesTheRecordUnderTheChosenName) {
  DebugMode = 1;
  // A file left by an earlier run could bring up a question about overwriting, or pass for the
  // result of this one.
  std::remove((ProgramFolder() + "KitSaved.sav").c_str());
  RunKitSheet({[] {
                 HWND sheet = OpenSheet();
                 if (!sheet) return false;
                 HWND page = PropSheet_GetCurrentPageHwnd(sheet);
                 SetDlgItemTextA(page, 101, "6");
                 SendDlgItemMessageA(sheet, 1998, BM_CLICK, 0, 0);
                 PostMessageA(sheet, WM_COMMAND, MAKEWPARAM(21701, 0), 0);
                 return true;
               },
               [] { return AnswerFileDialog(7002, "KitSaved.sav"); },
               [] {
                 // The sheet may be cancelled only when the save dialog is gone, and the file is
                 // written by then.
                 if (FindThreadDialog(GetMsg(7002))) return false;
                 return Cancel();
               }});
  KitState saved = {0, 0};
  std::ifstream(ProgramFolder() + "KitSaved.sav", std::ios::binary)
      .read(reinterpret_cast<char*>(&saved), sizeof saved);
  EXPECT_DOUBLE_EQ(saved.value, 6.0);
  EXPECT_EQ(saved.calcCount, 1);
  std::remove((ProgramFolder() + "KitSaved.sav").c_str());
}

// Save As and Open in debug mode take the folder the user chose, with KeepLast 0 too, and
// the dialogs leave the working folder where it was.
TEST_F(SheetKitTest, SaveAsAndOpenUseTheChosenFolderWhateverKeepLastSays) {
  SetIniValue("GENERAL", "KeepLast", "0");
  DebugMode = 1;
  const std::string folder = ProgramFolder() + "chosen";
  const std::string chosen = folder + "\\KitMine.sav";
  CreateDirectoryA(folder.c_str(), nullptr);
  DeleteFileA(chosen.c_str());
  char working[MAX_PATH], after[MAX_PATH];
  // File dialogs can change the working folder of the process, so it is noted here and compared
  // after both dialogs.
  GetCurrentDirectoryA(sizeof working, working);
  // Emptied first, so that each box found in the list at the end was shown during this test and is
  // reported with its text.
  ClearShownBoxes();
  HWND sheet = nullptr;
  RunKitSheet({[&] {
                 if (!(sheet = OpenSheet())) return false;
                 TypeInto(PropSheet_GetCurrentPageHwnd(sheet), 101, "6");
                 SendDlgItemMessageA(sheet, 1998, BM_CLICK, 0, 0);
                 PostMessageA(sheet, WM_COMMAND, MAKEWPARAM(21701, 0), 0);
                 return true;
               },
               [&] { return AnswerFileDialog(7002, chosen.c_str()); },
               [&] {
                 if (FindThreadDialog(GetMsg(7002))) return false;
                 KitState saved = {0, 0};
                 std::ifstream(chosen, std::ios::binary)
                     .read(reinterpret_cast<char*>(&saved), sizeof saved);
                 EXPECT_DOUBLE_EQ(saved.value, 6.0);
                 EXPECT_FALSE(std::ifstream(ProgramFolder() + "KitMine.sav").good());
                 // The record now differs from the saved file, 8 against 6, so the restart can
                 // show a 6 only if the file was really opened.
                 TypeInto(PropSheet_GetCurrentPageHwnd(sheet), 101, "8");
                 SendDlgItemMessageA(sheet, 1998, BM_CLICK, 0, 0);
                 PostMessageA(sheet, WM_COMMAND, MAKEWPARAM(21700, 0), 0);
                 return true;
               },
               [&] { return AnswerFileDialog(7001, chosen.c_str()); }});
  EXPECT_EQ(NextCommand, 21120);
  for (const ShownBox& box : ShownBoxes) ADD_FAILURE() << box.text;
  GetCurrentDirectoryA(sizeof after, after);
  EXPECT_STREQ(after, working);
  // The mode starts again on the opened record although no state file is kept.
  NextCommand = 0;
  SheetMenu = LoadMenuA(ResourceModule, "SUB_MENU");
  KitRecord = {0, 0};
  RunKitSheet({[] {
                 if (!OpenSheet()) return false;
                 EXPECT_DOUBLE_EQ(KitRecord.value, 6.0);
                 return Cancel();
               }});
  // With KeepLast at 0 a plain start takes the defaults. The restart must use the opened record
  // instead, so the count does not grow to 2.
  EXPECT_EQ(DefaultsSet, 1);  // the first run's only
  DeleteFileA(chosen.c_str());
  RemoveDirectoryA(folder.c_str());
  // TearDown does not put this setting back, so the test does it itself.
  SetIniValue("GENERAL", "KeepLast", "1");
  ShowFrameWindow(SW_HIDE);
}

// Closes the bad-value box once it is up; false until then.
bool AnswerRefusalBox() {
  HWND box = FindThreadDialog(GetMsg(151));
  if (!box) return false;
  ClickButton(box, IDOK);
  return true;
}

// A value that Calculate refused reaches the record while the page is read, but never the
// state file: closing the sheet keeps the last value the mode accepted.
TEST_F(SheetKitTest, ARefusedValueIsNotSavedAndTheAcceptedOneStays) {
  HWND sheet = nullptr;
  RunKitSheet({[&] {
                 if (!(sheet = OpenSheet())) return false;
                 HWND page = PropSheet_GetCurrentPageHwnd(sheet);
                 TypeInto(page, 101, DecimalText("0.47").c_str());
                 // Sent, since 0.47 is accepted and no box opens. This is the value that must
                 // outlast the refusal.
                 SendDlgItemMessageA(sheet, 1998, BM_CLICK, 0, 0);
                 TypeInto(page, 101, DecimalText("-0.4").c_str());
                 // Posted, because the refusal opens a modal box: a sent click would not return
                 // until the box closed, and the step that closes it could not run.
                 PostMessageA(GetDlgItem(sheet, 1998), BM_CLICK, 0, 0);
                 return true;
               },
               [&] {
                 if (!AnswerRefusalBox()) return false;
                 EXPECT_DOUBLE_EQ(KitRecord.value, -0.4);
                 return true;
               },
               [&] {
                 if (FindThreadDialog(GetMsg(151))) return false;
                 // Changing pages reads the page but checks nothing: still refused.
                 PropSheet_SetCurSel(sheet, nullptr, 1);
                 PropSheet_SetCurSel(sheet, nullptr, 0);
                 return Cancel();
               }});
  EXPECT_DOUBLE_EQ(ReadStateFile().value, 0.47);
  // The record in memory goes back to the accepted value as well, not just the file.
  EXPECT_DOUBLE_EQ(KitRecord.value, 0.47);
  // A refusal mended by the next Calculate is saved as mended.
  RunKitSheet({[&] {
                 if (!(sheet = OpenSheet())) return false;
                 HWND page = PropSheet_GetCurrentPageHwnd(sheet);
                 EXPECT_DOUBLE_EQ(KitRecord.value, 0.47);
                 TypeInto(page, 101, DecimalText("-1").c_str());
                 PostMessageA(GetDlgItem(sheet, 1998), BM_CLICK, 0, 0);
                 return true;
               },
               AnswerRefusalBox,
               [&] {
                 if (FindThreadDialog(GetMsg(151))) return false;
                 // An accepted value ends the refusal, so the close saves 0.52 and not the older
                 // 0.47.
                 TypeInto(PropSheet_GetCurrentPageHwnd(sheet), 101, DecimalText("0.52").c_str());
                 SendDlgItemMessageA(sheet, 1998, BM_CLICK, 0, 0);
                 return Cancel();
               }});
  EXPECT_DOUBLE_EQ(ReadStateFile().value, 0.52);
}

// A key as the user presses it on the focused control: queued, for the sheet's own loop to
// hand to the dialog manager and to make its character.
void PressKeyInSheet(WPARAM key) {
  // The scan code belongs in bits 16 to 23 of lParam, and the low word is the repeat count of 1.
  const LPARAM scan = static_cast<LPARAM>(MapVirtualKeyA(static_cast<UINT>(key), MAPVK_VK_TO_VSC)) << 16;
  HWND focus = GetFocus();
  PostMessageA(focus, WM_KEYDOWN, key, 1 | scan);
  // Bits 30 and 31 say that the key was down before and is now being released.
  PostMessageA(focus, WM_KEYUP, key, 1 | scan | (3L << 30));
}

std::string CellValue(HWND grid, SS_COORD col, SS_COORD row) {
  char text[SS_MAXTEXT + 1] = "";
  SSGetValue(grid, col, row, text, sizeof text);
  return text;
}

// In a grid's list cell on a page, Return takes the item typed and Escape drops the list:
// neither is the sheet's Calculate or Cancel.
TEST_F(SheetKitTest, ReturnAndEscapeInAGridListStayInTheList) {
  HWND sheet = nullptr, grid = nullptr;
  // Makes a step that presses one key. The key is captured by value, as the step runs long after
  // this call has returned.
  auto key = [](WPARAM k) {
    return [k] {
      PressKeyInSheet(k);
      return true;
    };
  };
  RunKitSheet({[&] {
                 if (!(sheet = OpenSheet())) return false;
                 PropSheet_SetCurSel(sheet, nullptr, 1);
                 grid = GetDlgItem(PropSheet_GetCurrentPageHwnd(sheet), 202);
                 EXPECT_NE(grid, nullptr);
                 SSSetMaxCols(grid, 2);
                 SSSetMaxRows(grid, 3);
                 SS_CELLTYPE type;
                 SSSetCellTypeRange(grid, 1, SS_ALLROWS, 1, SS_ALLROWS,
                                    SSSetTypeComboBox(grid, &type, 0));
                 // Typing 1 alone fits both 10 and 16; the 6 that follows settles it. The cell
                 // starts with 6, so a later 16 must come from the keys.
                 for (const char* d : {"6", "10", "16"})
                   SSComboBoxSendMessage(grid, 1, 1, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(d));
                 SSComboBoxSendMessage(grid, 1, 1, CB_SETCURSEL, 0, 0);
                 SSSetActiveCell(grid, 1, 1);
                 SetFocus(grid);
                 // The keys are queued one to a step, so the sheet's loop handles each before the
                 // next is pressed.
                 PressKeyInSheet('1');
                 return true;
               },
               key('6'), key(VK_RETURN),
               [&] {
                 EXPECT_TRUE(IsWindowVisible(sheet));
                 EXPECT_EQ(KitRecord.calcCount, 0);  // no Calculate
                 EXPECT_EQ(CellValue(grid, 1, 1), "16");
                 EXPECT_EQ(GetFocus(), grid);
                 // Starts another search in the list, which Escape must drop: the cell keeps 16.
                 PressKeyInSheet('1');
                 return true;
               },
               key(VK_ESCAPE),
               [&] {
                 EXPECT_TRUE(IsWindowVisible(sheet));  // the sheet stays
                 EXPECT_EQ(CellValue(grid, 1, 1), "16");
                 EXPECT_EQ(KitRecord.calcCount, 0);
                 // If Escape closed the sheet after all, there is nothing left to cancel; true
                 // ends the steps and the failed check above reports it.
                 return IsWindowVisible(sheet) ? Cancel() : true;
               }});
}

TEST_F(SheetKitTest, KeepLastZeroStartsFromTheDefaultsAndWritesNothing) {
  SetIniValue("GENERAL", "KeepLast", "0");
  RunKitSheet({[] { return OpenSheet() ? Cancel() : false; }});
  EXPECT_EQ(DefaultsSet, 1);
  // Looked for after the close, which is when a kept record would have been written.
  EXPECT_FALSE(std::ifstream(StateFilePath()).good());
  SetIniValue("GENERAL", "KeepLast", "1");
}

TEST_F(SheetKitTest, ASaveReplacesTheOldFileOnlyWhenComplete) {
  KitState first = {1.0, 1}, second = {2.0, 2};
  // Called directly, without a sheet, to test how the file is replaced.
  SaveStateFile(&first, sizeof first, "KitProbe");
  SaveStateFile(&second, sizeof second, "KitProbe");  // over an existing file
  EXPECT_DOUBLE_EQ(ReadStateFile().value, 2.0);
  // The new bytes go first to a file with this ending; after a good save it must not be left over.
  EXPECT_FALSE(std::ifstream(StateFilePath() + ".new").good());
  // The new file cannot be made: the old one stays as it was.
  ASSERT_TRUE(CreateDirectoryA((StateFilePath() + ".new").c_str(), nullptr));
  // A folder now has the name of the temporary file, so the file cannot be created. The save must
  // give up before it touches the old record.
  SaveStateFile(&first, sizeof first, "KitProbe");
  RemoveDirectoryA((StateFilePath() + ".new").c_str());
  EXPECT_DOUBLE_EQ(ReadStateFile().value, 2.0);
}

// The child's part of the end-of-program tests: the process ends inside the sheet.
TEST(SheetKitChild, EndsTheProgramFromTheSheet) {
  // An ordinary run has no role and skips this test, which would otherwise end the whole test
  // program.
  std::string role = ChildRole();
  if (role.empty()) GTEST_SKIP() << "run as a child only";
  // This is a plain test without the fixture, so it prepares the setting, the menu and the record
  // itself.
  SetIniValue("GENERAL", "KeepLast", "1");
  SheetMenu = LoadMenuA(ResourceModule, "SUB_MENU");
  KitRecord = {0, 0};
  RunModalWithSteps([] { RunModeSheet(kitMode); },
                    {[&] {
                      HWND sheet = OpenSheet();
                      if (!sheet) return false;
                      HWND page = PropSheet_GetCurrentPageHwnd(sheet);
                      SetDlgItemTextA(page, 101, DecimalText("4.75").c_str());
                      SendDlgItemMessageA(sheet, 1998, BM_CLICK, 0, 0);
                      // Two ways out of the program: the close box of the window or the menu's
                      // Exit.
                      if (role == "closebox")
                        PostMessageA(sheet, WM_SYSCOMMAND, SC_CLOSE, 0);
                      else
                        PostMessageA(sheet, WM_COMMAND, MAKEWPARAM(21999, 0), 0);
                      return true;
                    }});
  // Reached only if the launcher returns, which means that the process outlived the sheet.
  ADD_FAILURE() << "the program did not end";
}

TEST(SheetKitEnd, CloseBoxAndExitSaveTheRecordAndEndTheProgram) {
  // A child process must not start children of its own.
  if (!ChildRole().empty()) GTEST_SKIP();
  for (const char* role : {"closebox", "exit"}) {
    // Removed for each role, so that the record checked below was written by this child and not by
    // the one before.
    std::remove(StateFilePath().c_str());
    // The child's windows talk to this thread's (activation), so it keeps pumping.
    std::atomic<int> code{-3};
    std::atomic<bool> done{false};
    // RunChildTest blocks until the child has ended, so it runs on a thread of its own. The code
    // is stored before done is set, so it is final once the loop ends.
    std::thread child([&] {
      code = RunChildTest(role, "SheetKitChild.*");
      done = true;
    });
    while (!done) PumpMessages(20);
    child.join();
    EXPECT_EQ(code, 0) << role;
    // 4.75 is the typed value, and the count is 1 because the child starts from the defaults with
    // 0 and calculates once.
    KitState saved = ReadStateFile();
    EXPECT_DOUBLE_EQ(saved.value, 4.75) << role;
    EXPECT_EQ(saved.calcCount, 1) << role;
  }
}

}  // namespace
