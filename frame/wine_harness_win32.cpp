#include "frame/wine_harness.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>

#include <commctrl.h>
#include <tlhelp32.h>

#include "frame/app.h"
#include "frame/config.h"
#include "frame/message_box.h"
#include "frame/sheet_kit.h"
#include "frame/number_format.h"
#include "frame/startup.h"
#include "grid/spread.h"

std::vector<ShownBox> ShownBoxes;
int BoxAnswer = IDOK;

namespace {

int RecordBox(HWND owner, const char* text, const char* caption, UINT type) {
  ShownBoxes.push_back({owner, text ? text : "", caption ? caption : "", type});
  return BoxAnswer;
}

// The program's services as WinMain brings them up, once for the whole test program.
class ProgramEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    SetMessageBoxHook(RecordBox);
    ASSERT_EQ(StartServices(GetModuleHandleA(nullptr)), 1) << "language libraries missing";
  }
};

const auto* registered = ::testing::AddGlobalTestEnvironment(new ProgramEnvironment);

struct StepRun {
  const std::vector<std::function<bool()>>* steps;
  size_t next;
  int tries;
  int patience;
  bool abandoned;  // a step failed: every tick closes what is still open
};
StepRun* current_run = nullptr;

void CALLBACK RunStep(HWND, UINT, UINT_PTR, DWORD) {
  StepRun* run = current_run;
  if (run && run->abandoned) {
    // Close whatever is open, one window a tick, so that the test does not hang.
    if (HWND open = FindThreadDialog(nullptr)) PostMessageA(open, WM_COMMAND, IDCANCEL, 0);
    return;
  }
  if (!run || run->next >= run->steps->size()) return;
  if ((*run->steps)[run->next]()) {
    ++run->next;
    run->tries = 0;
  } else if (++run->tries > run->patience) {
    ADD_FAILURE() << "step " << run->next << " never succeeded";
    run->next = run->steps->size();
    run->abandoned = true;
  }
}

BOOL CALLBACK CollectDialog(HWND window, LPARAM param) {
  auto* found = reinterpret_cast<std::pair<const char*, HWND>*>(param);
  char cls[64], caption[512];
  GetClassNameA(window, cls, sizeof cls);
  if (!IsWindowVisible(window) || std::string(cls) != "#32770") return TRUE;
  GetWindowTextA(window, caption, sizeof caption);
  if (found->first && std::string(caption) != found->first) return TRUE;
  found->second = window;
  return FALSE;
}

}  // namespace

void ClearShownBoxes() { ShownBoxes.clear(); }

void RunModalWithSteps(const std::function<void()>& open_modal,
                       const std::vector<std::function<bool()>>& steps, int interval_ms,
                       int patience) {
  StepRun run = {&steps, 0, 0, patience, false};
  StepRun* outer = current_run;
  current_run = &run;
  UINT_PTR timer = SetTimer(nullptr, 0, static_cast<UINT>(interval_ms), RunStep);
  open_modal();
  KillTimer(nullptr, timer);
  current_run = outer;
  EXPECT_EQ(run.next, steps.size()) << "the modal window closed before every step ran";
}

HWND FindThreadDialog(const char* caption) {
  std::pair<const char*, HWND> found(caption, nullptr);
  EnumThreadWindows(GetCurrentThreadId(), CollectDialog, reinterpret_cast<LPARAM>(&found));
  return found.second;
}

bool HelpViewerRunning() {
  HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
  if (snapshot == INVALID_HANDLE_VALUE) return false;
  PROCESSENTRY32 entry = {};
  entry.dwSize = sizeof entry;
  bool found = false;
  for (BOOL more = Process32First(snapshot, &entry); more && !found;
       more = Process32Next(snapshot, &entry)) {
    std::string name = entry.szExeFile;
    name = name.substr(name.find_last_of("\\/") + 1);
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    found = name == "winhlp32.exe" || name == "hh.exe";
  }
  CloseHandle(snapshot);
  return found;
}

void PumpMessages(int ms) {
  DWORD end = GetTickCount() + static_cast<DWORD>(ms);
  MSG msg;
  while (static_cast<int>(end - GetTickCount()) > 0) {
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
    }
    Sleep(5);
  }
}

HWND CurrentSheetPage(HWND sheet) {
  return sheet ? reinterpret_cast<HWND>(SendMessageA(sheet, PSM_GETCURRENTPAGEHWND, 0, 0)) : nullptr;
}

std::string WindowText(HWND window) {
  char text[2048] = "";
  GetWindowTextA(window, text, sizeof text);
  return text;
}

std::string SheetTipText(HWND page, int control) {
  char text[1024] = "";
  TOOLINFOA tool = {};
  tool.cbSize = TTTOOLINFOA_V2_SIZE;
  tool.hwnd = page;
  tool.uId = reinterpret_cast<UINT_PTR>(GetDlgItem(page, control));
  tool.lpszText = text;
  if (SheetTip) SendMessageA(SheetTip, TTM_GETTEXTA, sizeof text, reinterpret_cast<LPARAM>(&tool));
  return text;
}

std::string GridCellText(HWND grid, int column, int row) {
  char text[1024] = "";
  SSGetValue(grid, column, row, text, sizeof text);
  return text;
}

std::string DecimalText(const char* text) {
  std::string s = text;
  for (char& c : s)
    if (c == '.') c = DecimalSeparator;
  return s;
}

void TypeInto(HWND dialog, int control, const char* text) { SetDlgItemTextA(dialog, control, text); }

void ClickButton(HWND dialog, int command) {
  PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(command, BN_CLICKED), 0);
}

void PressKeyAtFocus(WPARAM key) {
  const LPARAM scan = static_cast<LPARAM>(MapVirtualKeyA(static_cast<UINT>(key), MAPVK_VK_TO_VSC)) << 16;
  HWND focus = GetFocus();
  PostMessageA(focus, WM_KEYDOWN, key, 1 | scan);
  PostMessageA(focus, WM_KEYUP, key, 1 | scan | (3L << 30));
}

std::string ProgramFolder() {
  std::string path = MakeAppPath("x", -1);
  return path.substr(0, path.size() - 1);
}

void SetIniValue(const char* section, const char* key, const char* value) {
  WritePrivateProfileStringA(section, key, value, IniPath());
}

std::string GetIniValue(const char* section, const char* key) {
  char text[256];
  GetPrivateProfileStringA(section, key, "", text, sizeof text, IniPath());
  return text;
}

std::string ChildRole() {
  const char* role = std::getenv("PELMO_CHILD");
  return role ? role : "";
}

int RunChildTest(const char* name, const char* filter, int timeout_ms) {
  char program[MAX_PATH];
  GetModuleFileNameA(nullptr, program, sizeof program);
  std::string command = std::string("\"") + program + "\" --gtest_filter=" + filter;
  SetEnvironmentVariableA("PELMO_CHILD", name);
  STARTUPINFOA startup = {};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process = {};
  std::vector<char> line(command.begin(), command.end());
  line.push_back('\0');
  BOOL started = CreateProcessA(program, line.data(), nullptr, nullptr, FALSE, 0, nullptr,
                                nullptr, &startup, &process);
  SetEnvironmentVariableA("PELMO_CHILD", nullptr);
  if (!started) return -2;
  DWORD code = static_cast<DWORD>(-1);
  if (WaitForSingleObject(process.hProcess, static_cast<DWORD>(timeout_ms)) == WAIT_OBJECT_0)
    GetExitCodeProcess(process.hProcess, &code);
  else
    TerminateProcess(process.hProcess, 1);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return static_cast<int>(code);
}

bool PaintedInClient(HWND window) {
  HDC dc = GetDC(window);
  RECT client;
  GetClientRect(window, &client);
  const COLORREF background = GetPixel(dc, 1, 1);
  bool painted = false;
  for (int y = client.top; y < client.bottom && !painted; y += 2)
    for (int x = client.left; x < client.right && !painted; x += 2)
      painted = GetPixel(dc, x, y) != background;
  ReleaseDC(window, dc);
  return painted;
}

void SaveWindowPicture(HWND window, const char* file) {
  SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOSIZE | SWP_SHOWWINDOW);  // on the corner
  RedrawWindow(window, nullptr, nullptr,
               RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  RECT r;
  GetWindowRect(window, &r);
  int width = r.right - r.left, height = r.bottom - r.top;
  if (width <= 0 || height <= 0) return;
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  BITMAPINFO info = {};
  info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, height, 1, 24, BI_RGB, 0, 0, 0, 0, 0};
  void* bits = nullptr;
  HBITMAP picture = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ old = SelectObject(memory, picture);
  BitBlt(memory, 0, 0, width, height, screen, r.left, r.top, SRCCOPY);
  SelectObject(memory, old);
  DWORD size = static_cast<DWORD>(((width * 3 + 3) & ~3) * height);
  BITMAPFILEHEADER header = {};
  header.bfType = 0x4D42;
  header.bfOffBits = sizeof header + sizeof info.bmiHeader;
  header.bfSize = header.bfOffBits + size;
  std::string path = ProgramFolder() + file;
  if (std::FILE* out = std::fopen(path.c_str(), "wb")) {
    std::fwrite(&header, sizeof header, 1, out);
    std::fwrite(&info.bmiHeader, sizeof info.bmiHeader, 1, out);
    std::fwrite(bits, 1, size, out);
    std::fclose(out);
  }
  DeleteObject(picture);
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
}
