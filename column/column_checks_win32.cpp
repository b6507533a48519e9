// The column calculations' messages on the sheet and in message boxes.
#include "column/column_checks_win32.h"

#include <commctrl.h>

#include <cstdio>

#include "beam/beam_page_kit.h"
#include "column/column_general_page.h"
#include "column/column_messages.h"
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

// A number the calculation refuses is named with its field's range, as the page's reading
// names it: the general page's by their own ranges, the concrete page's by the beam pages'.
void ShowBadNumber(HWND page, const FieldProblem& problem) {
  if (problem.page == kColumnGeneralPage) {
    ShowFieldRangeMessage(page, problem.field, ColumnGeneralFieldName(problem.field),
                          ColumnGeneralFieldRange(problem.field));
    return;
  }
  ShowBeamItemProblem(page, problem.field, problem.page == kColumnConcretePage);
}

ProblemAnswer ShowColumnProblem(void*, const FieldProblem& problem) {
  HWND page = ProblemPage(problem.page);
  char text[1024];
  FormatColumnProblem(problem, text, sizeof text);
  char caption[256];
  if (problem.kind == kProblemQuestion) {
    std::snprintf(caption, sizeof caption, "%s", GetMsg(kMsgWarningTitle));
    return ShowRtfErrorI(page, text, caption, problem.field) == 2 ? kProblemGoOn : kProblemStop;
  }
  if (problem.message == kMsgInvalidValue) {
    ShowBadNumber(page, problem);
    return kProblemStop;
  }
  if (ColumnProblemPart(problem) < 0) {
    ShowRtfMessage(page, problem.field, problem.message);
    return kProblemStop;
  }
  std::snprintf(caption, sizeof caption, "%s", GetMsg(kMsgProgramTitle));
  ShowRtfError(page, text, caption, problem.field);
  return kProblemStop;
}

}  // namespace

const ColumnCheckSink* GetColumnSheetSink() {
  static const ColumnCheckSink sink = {{nullptr, ShowColumnProblem}, GetSectionSheetSink(),
                                       GetLayoutSheetSink()};
  return &sink;
}

void ShowColumnCalcStop(const ColumnCalcResult& result) {
  if (result.status != kColumnCalcStopped) return;
  char caption[256];
  std::snprintf(caption, sizeof caption, "%s", GetMsg(kMsgProgramTitle));
  char text[1024];
  std::snprintf(text, sizeof text, "%s", GetMsg(result.message));
  MessageBoxA(GetActiveWindow(), text, caption, MB_OK | MB_ICONSTOP);
}
