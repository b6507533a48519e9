// The frame in-process: messages from the string library, the language fallback, the main
// loop's dispatch and the saved window position.
#include <gtest/gtest.h>

#include <cstring>

#include "frame/app.h"
#include "frame/config.h"
#include "frame/launchers.h"
#include "frame/menu_entries.h"
#include "frame/messages.h"
#include "frame/startup.h"
#include "frame/wine_harness.h"

namespace {

TEST(Messages, ComeFromTheStringLibraryInCodePage1251) {
  ClearShownBoxes();
  // "Резерв" in code page 1251.
  EXPECT_STREQ(GetMsg(17018), "\xD0\xE5\xE7\xE5\xF0\xE2");
  EXPECT_TRUE(ShownBoxes.empty());
}

TEST(Messages, AMissingMessageShowsTheInternalErrorBox) {
  ClearShownBoxes();
  EXPECT_STREQ(GetMsg(4711), "GetMsg(4711) Failed");
  ASSERT_EQ(ShownBoxes.size(), 1u);
  EXPECT_EQ(ShownBoxes[0].caption, "Internal error");
  EXPECT_EQ(ShownBoxes[0].text, "GetMsg(4711) Failed");
}

TEST(ExceptionTexts, FilledFromTheStringLibrary) {
  EXPECT_STREQ(ExceptionTexts[0], GetMsg(164));
  EXPECT_STREQ(ExceptionTexts[22], GetMsg(186));
}

TEST(ExceptionTexts, SlotsByCode) {
  struct Case { DWORD code; int slot; } cases[] = {
      {EXCEPTION_ACCESS_VIOLATION, 1}, {EXCEPTION_INT_DIVIDE_BY_ZERO, 12},
      {EXCEPTION_STACK_OVERFLOW, 18},  {EXCEPTION_FLT_DIVIDE_BY_ZERO, 22},
      {0xE06D7363, 1} /* a C++ exception of the runtime */, {0x12345678, 1}};
  for (const Case& c : cases) EXPECT_EQ(ExceptionTextSlot(c.code), c.slot) << std::hex << c.code;
}

TEST(ExceptionFilter, InDebugModeTheExceptionPassesOn) {
  ClearShownBoxes();
  EXCEPTION_RECORD record = {};
  record.ExceptionCode = EXCEPTION_ACCESS_VIOLATION;
  EXCEPTION_POINTERS info = {&record, nullptr};
  DebugMode = 1;
  EXPECT_EQ(FilterFatalException(&info), EXCEPTION_CONTINUE_SEARCH);
  DebugMode = 0;
  EXPECT_TRUE(ShownBoxes.empty());
}

class IniTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_language_ = GetIniValue("GENERAL", "Language");
    saved_language2_ = GetIniValue("GENERAL", "Language2");
    saved_x_ = GetIniValue("Window", "PosX");
    saved_y_ = GetIniValue("Window", "PosY");
    ClearShownBoxes();
  }
  void TearDown() override {
    SetIniValue("GENERAL", "Language", saved_language_.c_str());
    SetIniValue("GENERAL", "Language2", saved_language2_.empty() ? nullptr : saved_language2_.c_str());
    SetIniValue("Window", "PosX", saved_x_.c_str());
    SetIniValue("Window", "PosY", saved_y_.c_str());
  }
  std::string saved_language_, saved_language2_, saved_x_, saved_y_;
};

TEST_F(IniTest, AMissingLanguageLibraryFallsBackTo07) {
  SetIniValue("GENERAL", "Language", "1");
  SetIniValue("GENERAL", "Language2", "English,3");
  HMODULE resources = ResourceModule, strings = StringModule;
  ASSERT_EQ(LoadLanguageLibraries(), 1);
  ASSERT_EQ(ShownBoxes.size(), 1u);
  std::string expected = "Cannot load " + ProgramFolder() +
                         "pmdlg03.DLL\nRussian language version will be used";
  EXPECT_EQ(ShownBoxes[0].text, expected);
  EXPECT_EQ(GetIniValue("GENERAL", "Language"), "0");
  EXPECT_NE(ResourceModule, nullptr);
  EXPECT_NE(FindResourceA(ResourceModule, "Menu", MAKEINTRESOURCEA(5)), nullptr);
  EXPECT_STREQ(GetMsg(3), "PELMO");
  FreeLibrary(ResourceModule);
  FreeLibrary(StringModule);
  ResourceModule = resources;
  StringModule = strings;
}

TEST_F(IniTest, WindowPositionOffTheScreenCentresTheMenu) {
  int wide = GetSystemMetrics(SM_CXMAXIMIZED);
  struct Case { const char* x; const char* y; int want_x; int want_y; } cases[] = {
      {"-1", "10", -5000, 10}, {"0", "0", 0, 0}, {"100000", "5", -5000, 5}};
  for (const Case& c : cases) {
    SetIniValue("Window", "PosX", c.x);
    SetIniValue("Window", "PosY", c.y);
    ReadWindowPosition();
    EXPECT_EQ(WindowRect.x, c.want_x) << c.x << " of " << wide;
    EXPECT_EQ(WindowRect.y, c.want_y) << c.y;
  }
  SetIniValue("Window", "PosX", nullptr);
  ReadWindowPosition();
  EXPECT_EQ(WindowRect.x, -5000);
  EXPECT_EQ(WindowRect.width, 0);
}

// Cancels whatever modal window a launcher opens, so that a built mode returns too.
void CALLBACK CancelOpenDialog(HWND, UINT, UINT_PTR, DWORD) {
  if (HWND open = FindThreadDialog(nullptr)) PostMessageA(open, WM_COMMAND, IDCANCEL, 0);
}

TEST(MainLoop, AModeCommandRunsItsLauncherWithNextCommandBackAtZero) {
  for (int command : {21125, 21126, 21127}) {
    NextCommand = command;
    UINT_PTR closer = SetTimer(nullptr, 0, 50, CancelOpenDialog);
    EXPECT_TRUE(RunNextCommand());
    KillTimer(nullptr, closer);
    EXPECT_EQ(NextCommand, 0) << command;
  }
  NextCommand = kEndCommand;
  EXPECT_FALSE(RunNextCommand());
}

// The mode list names every mode command once, in order, with the caption the menus show.
TEST(ModeList, EveryModeCommandInOrderWithTheMenusCaption) {
  for (int command = kFirstModeCommand; command <= kLastModeCommand; ++command) {
    const ModeListEntry* mode = FindMode(command);
    ASSERT_NE(mode, nullptr) << command;
    EXPECT_EQ(mode->command, command);
    EXPECT_EQ(mode->captionMessage, 17000 + command - kFirstModeCommand);
    EXPECT_EQ(mode->captionMessage, MenuEntries[FindMenuEntry(command)].text_message) << command;
  }
  for (int other : {0, kFirstModeCommand - 1, kLastModeCommand + 1, kEndCommand})
    EXPECT_EQ(FindMode(other), nullptr) << other;
}

TEST(MainLoop, OtherCommandsShowTheMainMenu) {
  for (int command : {21106, 21128, 1}) {
    NextCommand = command;
    HWND menu = nullptr;
    bool hidden_single_span = false;
    RunModalWithSteps([] { EXPECT_TRUE(RunNextCommand()); },
                      {[&] { return (menu = FindThreadDialog(GetMsg(0))) != nullptr; },
                       [&] {
                         hidden_single_span = !IsWindowVisible(GetDlgItem(menu, 21124));
                         SendDlgItemMessageA(menu, 21120, BM_CLICK, 0, 0);
                         return true;
                       }});
    EXPECT_EQ(NextCommand, 21120) << command;
    EXPECT_TRUE(hidden_single_span);
  }
  NextCommand = 0;
}

// A closed sheet leaves its rectangle behind: the menu comes back at its place in its own
// size, with no empty band.
TEST(MainLoop, TheMenuTakesTheSheetsPlaceButKeepsItsOwnSize) {
  SIZE own = {0, 0}, after = {0, 0};
  POINT at = {0, 0};
  auto look = [](SIZE* size, POINT* corner) {
    return [size, corner] {
      HWND menu = FindThreadDialog(GetMsg(0));
      if (!menu) return false;
      RECT r;
      GetWindowRect(menu, &r);
      *size = {r.right - r.left, r.bottom - r.top};
      if (corner) *corner = {r.left, r.top};
      SendMessageA(menu, WM_COMMAND, 21107, 0);
      return true;
    };
  };
  WindowRect = {-5000, -5000, 0, 0};
  NextCommand = 0;
  RunModalWithSteps([] { RunNextCommand(); }, {look(&own, nullptr)});
  WindowRect = {60, 50, own.cx + 300, own.cy + 200};  // a sheet larger than the menu
  NextCommand = 0;
  RunModalWithSteps([] { RunNextCommand(); }, {look(&after, &at)});
  EXPECT_EQ(after.cx, own.cx);
  EXPECT_EQ(after.cy, own.cy);
  EXPECT_EQ(at.x, 60);
  EXPECT_EQ(at.y, 50);
  NextCommand = 0;
}

TEST(MainLoop, TheMenuRemembersWhereItWasLeft) {
  WindowRect = {-5000, -5000, 0, 0};
  NextCommand = 0;
  RunModalWithSteps([] { RunNextCommand(); },
                    {[] {
                       HWND menu = FindThreadDialog(GetMsg(0));
                       if (!menu) return false;
                       SetWindowPos(menu, nullptr, 33, 44, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
                       SendDlgItemMessageA(menu, 21107, BM_CLICK, 0, 0);
                       return true;
                     }});
  EXPECT_EQ(WindowRect.x, 33);
  EXPECT_EQ(WindowRect.y, 44);
  EXPECT_GT(WindowRect.width, 0);
  NextCommand = 0;
}

}  // namespace
