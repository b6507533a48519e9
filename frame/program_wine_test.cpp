// The whole program as a user meets it: pelmo.exe started, its main menu used and left; and
// the fatal-error ends, each in a process of its own.
#include <gtest/gtest.h>

#include <math.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "frame/app.h"
#include "frame/message_box.h"
#include "frame/messages.h"
#include "frame/test_files.h"
#include "frame/wine_harness.h"

namespace {

HWND WaitForWindow(const char* caption, HWND not_this, int timeout_ms) {
  for (int waited = 0; waited < timeout_ms; waited += 50) {
    HWND found = FindWindowA("#32770", caption);
    if (found && found != not_this && IsWindowVisible(found)) return found;
    Sleep(50);
  }
  return nullptr;
}

struct ProcessWindows {
  DWORD process;
  const char* menu_title;  // the main menu is never cancelled
  HWND found;
};

BOOL CALLBACK FindProcessDialog(HWND window, LPARAM param) {
  auto* search = reinterpret_cast<ProcessWindows*>(param);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  char cls[64], caption[256];
  GetClassNameA(window, cls, sizeof cls);
  GetWindowTextA(window, caption, sizeof caption);
  if (owner != search->process || !IsWindowVisible(window) || std::string(cls) != "#32770" ||
      std::string(caption) == search->menu_title)
    return TRUE;
  search->found = window;
  return FALSE;
}

// Waits for the main menu to come back after a mode, cancelling the mode's sheet if one
// opened.
HWND WaitForMenuAfterMode(DWORD process, const char* title, HWND old_menu, int timeout_ms) {
  for (int waited = 0; waited < timeout_ms; waited += 100) {
    HWND menu = FindWindowA("#32770", title);
    if (menu && menu != old_menu && IsWindowVisible(menu)) return menu;
    ProcessWindows search = {process, title, nullptr};
    EnumWindows(FindProcessDialog, reinterpret_cast<LPARAM>(&search));
    if (search.found) PostMessageA(search.found, WM_COMMAND, IDCANCEL, 0);
    Sleep(100);
  }
  return nullptr;
}

TEST(Program, StartsShowsTheMenuRunsAModeAndEndsSavingItsPosition) {
  SetIniValue("Window", "PosX", nullptr);
  SetIniValue("Window", "PosY", nullptr);
  std::string program = ProgramFolder() + "pelmo.exe";
  STARTUPINFOA startup = {};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process = {};
  ASSERT_TRUE(CreateProcessA(program.c_str(), nullptr, nullptr, nullptr, FALSE, 0, nullptr,
                             ProgramFolder().c_str(), &startup, &process));
  std::string title = GetMsg(0);
  HWND menu = WaitForWindow(title.c_str(), nullptr, 30000);
  ASSERT_NE(menu, nullptr) << "no main menu";
  PostMessageA(menu, WM_COMMAND, 21120, 0);
  HWND again = WaitForMenuAfterMode(process.dwProcessId, title.c_str(), menu, 30000);
  ASSERT_NE(again, nullptr) << "the main menu did not come back after the mode";
  PostMessageA(again, WM_COMMAND, IDCANCEL, 0);
  ASSERT_EQ(WaitForSingleObject(process.hProcess, 30000), WAIT_OBJECT_0);
  DWORD code = 1;
  GetExitCodeProcess(process.hProcess, &code);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  EXPECT_EQ(code, 0u);
  EXPECT_NE(GetIniValue("Window", "PosX"), "");
  EXPECT_NE(GetIniValue("Window", "PosY"), "");
}

// The children write what their fatal box said into a file the parent reads.
const char kBoxFile[] = "fatal_box.txt";

int WriteBoxToFile(HWND, const char* text, const char* caption, UINT) {
  std::ofstream(kBoxFile, std::ios::binary) << caption << "|" << text;
  return IDOK;
}

std::string ReadBoxFile() { return ReadWholeFile(kBoxFile); }

TEST(Child, Fatal) {
  if (ChildRole().empty()) GTEST_SKIP() << "runs only as a child";
  SetMessageBoxHook(WriteBoxToFile);
  InstallFatalErrorHandlers();
  if (ChildRole() == "domain") {
    volatile double x = -1.0;
    std::printf("%g\n", log(x));
  } else if (ChildRole() == "overflow") {
    volatile double x = 1000.0;
    std::printf("%g\n", exp(x));
  } else if (ChildRole() == "underflow") {
    volatile double x = -1000.0;
    std::printf("%g\n", exp(x));
    ExitProcess(7);  // underflow is not fatal: the program goes on
  } else if (ChildRole() == "restart") {
    // The first run asks for the restart; the restarted one tells how it was started.
    if (GetFileAttributesA("restart_marker.txt") != INVALID_FILE_ATTRIBUTES) {
      std::ofstream("restarted.txt", std::ios::binary) << GetCommandLineA();
      ExitProcess(5);
    }
    std::ofstream("restart_marker.txt") << GetCommandLineA();
    RestartPending = 1;
    ShutDown();
    ExitProcess(8);  // ShutDown ends the process itself on a restart
  } else if (ChildRole() == "access") {
    volatile int* nowhere = nullptr;
    *nowhere = 1;
  }
  ExitProcess(9);
}

TEST(FatalErrors, EndTheProgramWithTheirMessage) {
  // GetMsg keeps one buffer: each text is copied before the next is asked for.
  std::string caption = GetMsg(0);
  std::string access_text = GetMsg(165);
  struct Case { const char* role; int exit_code; std::string box; } cases[] = {
      {"domain", 0, caption + "|"},
      {"overflow", 0, caption + "|"},
      {"underflow", 7, ""},
      {"access", 0, caption + "|" + access_text},
  };
  char domain_text[300];
  std::snprintf(domain_text, sizeof domain_text, GetMsg(164), "DOMAIN", "log", -1.0, 0.0);
  cases[0].box += domain_text;
  char overflow_text[300];
  std::snprintf(overflow_text, sizeof overflow_text, GetMsg(164), "OVERFLOW", "exp", 1000.0, 0.0);
  cases[1].box += overflow_text;
  for (const Case& c : cases) {
    std::remove(kBoxFile);
    EXPECT_EQ(RunChildTest(c.role, "Child.Fatal"), c.exit_code) << c.role;
    EXPECT_EQ(ReadBoxFile(), c.box) << c.role;
  }
}

}  // namespace

namespace {

TEST(ShutDown, AfterAChangeOfLanguageRestartsWithTheSameCommandLine) {
  std::remove("restart_marker.txt");
  std::remove("restarted.txt");
  std::remove(kBoxFile);
  std::string message = GetMsg(34);
  std::string caption = GetMsg(3);
  EXPECT_EQ(RunChildTest("restart", "Child.Fatal"), 0);
  EXPECT_EQ(ReadBoxFile(), caption + "|" + message);
  for (int waited = 0; waited < 30000 && ReadWholeFile("restarted.txt").empty(); waited += 100)
    Sleep(100);
  EXPECT_EQ(ReadWholeFile("restarted.txt"), ReadWholeFile("restart_marker.txt"));
  std::remove("restart_marker.txt");
  std::remove("restarted.txt");
}

TEST(ExternalTools, AToolIsFoundOnlyWhereItIs) {
  std::string tool = ProgramFolder() + "TOVEN.EXE";
  std::remove(tool.c_str());
  EXPECT_EQ(FindTovenTool(), nullptr);
  std::ofstream(tool, std::ios::binary) << "MZ";
  const char* found = FindTovenTool();
  ASSERT_NE(found, nullptr);
  EXPECT_STRCASEEQ(found, tool.c_str());
  std::remove(tool.c_str());
}

}  // namespace
