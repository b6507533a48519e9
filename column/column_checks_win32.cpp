// The column calculations' messages on the sheet and in message boxes.
#include "column/column_checks_win32.h"

#include <commctrl.h>

#include <cstdio>

#include "frame/bad_value_box.h"
#include "frame/messages.h"
#include "frame/sheet_kit.h"
#include "output/rtf_message_box.h"
#include "section/section_page.h"

namespace {

HWND ProblemPage(int page) {
  HWND sheet = GetSheetWindow();
  if (ActivePage != page) SendMessage(sheet, PSM_SETCURSEL, page, 0);
  return reinterpret_cast<HWND>(SendMessage(sheet, PSM_GETCURRENTPAGEHWND, 0, 0));
}

void ShowColumnProblem(void*, const ColumnProblem& problem) {
  HWND page = ProblemPage(problem.page);
  if (problem.part < 0) {
    ShowRtfMessage(page, problem.item, problem.message);
    return;
  }
  char text[1024];
  FormatColumnProblem(problem, text, sizeof text);
  char caption[256];
  std::snprintf(caption, sizeof caption, "%s", GetMsg(0));
  ShowRtfError(page, text, caption, problem.item);
}

bool AskColumnWarning(void*, const ColumnProblem& problem) {
  HWND page = ProblemPage(problem.page);
  char text[1024];
  FormatColumnProblem(problem, text, sizeof text);
  char caption[256];
  std::snprintf(caption, sizeof caption, "%s", GetMsg(2));
  return ShowRtfErrorI(page, text, caption, problem.item) == 2;
}

}  // namespace

const ColumnCheckSink* GetColumnSheetSink() {
  static const ColumnCheckSink sink = {nullptr, ShowColumnProblem, AskColumnWarning,
                                       GetSectionSheetSink(), GetLayoutSheetSink()};
  return &sink;
}

void ShowColumnCalcStop(const ColumnCalcResult& result) {
  if (result.status != kColumnCalcStopped) return;
  char caption[256];
  std::snprintf(caption, sizeof caption, "%s", GetMsg(0));
  char text[1024];
  std::snprintf(text, sizeof text, "%s", GetMsg(result.message));
  MessageBoxA(GetActiveWindow(), text, caption, MB_OK | MB_ICONSTOP);
}
