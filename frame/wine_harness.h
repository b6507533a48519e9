// In-process test harness of the Win32 program under Wine: the program's services started
// as WinMain starts them, message boxes recorded and answered, modal windows driven by
// steps that run inside their message loops.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

struct ShownBox {
  HWND owner;
  std::string text;
  std::string caption;
  UINT type;
};

// Every box shown since the last ClearShownBoxes; the answer given to each is BoxAnswer.
extern std::vector<ShownBox> ShownBoxes;
extern int BoxAnswer;
void ClearShownBoxes();

// Runs `open_modal` (which shows a modal window and returns when it closes) while `steps`
// run one after the other from its message loop, `interval_ms` apart. A step that returns
// false is tried again at the next tick (waiting for a window, say), up to `patience` ticks.
void RunModalWithSteps(const std::function<void()>& open_modal,
                       const std::vector<std::function<bool()>>& steps, int interval_ms = 30,
                       int patience = 200);

// The visible top-level dialog of this thread with the given caption (null: any), or null.
HWND FindThreadDialog(const char* caption);

// The current page of a property sheet.
HWND CurrentSheetPage(HWND sheet);

// What a window shows as its text, and what a grid cell holds.
std::string WindowText(HWND window);
std::string GridCellText(HWND grid, int column, int row);
// The text of the sheet's tooltip (SheetTip) on control `control` of `page`; empty without one.
std::string SheetTipText(HWND page, int control);

// `text` with its "." as the user's decimal separator, as a user types a number.
std::string DecimalText(const char* text);

// A field filled as typing leaves it, and a button pressed, on a dialog or page.
void TypeInto(HWND dialog, int control, const char* text);
void ClickButton(HWND dialog, int command);
// A key pressed and let go at the window with the focus, as the keyboard sends it.
void PressKeyAtFocus(WPARAM key);

// Whether a help viewer runs (which, with no help file, says that it cannot find one).
bool HelpViewerRunning();

// Processes this thread's messages for about `ms` milliseconds.
void PumpMessages(int ms);

// The folder of the running test program, with a trailing backslash.
std::string ProgramFolder();

// Sets or, with a null value, removes a key of the program folder's PELMO.INI; with a null
// key and value the whole section goes.
void SetIniValue(const char* section, const char* key, const char* value);
std::string GetIniValue(const char* section, const char* key);

// A picture of the window as the user sees it (moved to the screen's corner, brought to the
// front and painted first),
// written as a 24-bit BMP named `file` in the program folder, for review.
void SaveWindowPicture(HWND window, const char* file);
// Whether anything but the colour of the client area's top left corner was drawn there: a
// picture was painted.
bool PaintedInClient(HWND window);

// Runs this test program again as a child with PELMO_CHILD=<name> in its environment and
// only the tests named by `filter`; returns its exit code (-1 when it did not end within
// `timeout_ms`).
int RunChildTest(const char* name, const char* filter, int timeout_ms = 60000);
// The child's role, empty in the parent.
std::string ChildRole();
