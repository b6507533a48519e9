// A field problem shown on its page, with its field focused.
#include "output/field_problem_box.h"

#include <commctrl.h>
#include <cstdio>

#include "frame/app.h"
#include "frame/bad_value_box.h"
#include "frame/message_box.h"
#include "frame/messages.h"
#include "frame/sheet_kit.h"
#include "output/rtf_message_box.h"

ProblemAnswer ShowFieldProblem(HWND page, const FieldProblem& problem, int warningCaption) {
  char text[1024], caption[100];
  FormatFieldProblem(problem, text, sizeof text);
  if (problem.kind == kProblemQuestion) {
    std::snprintf(caption, sizeof caption, "%s", GetMsg(kMsgProgramTitle));
    int answer = AppMessageBox(page, text, caption, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2);
    return answer == IDYES ? kProblemGoOn : kProblemStop;
  }
  HWND sheet = GetSheetWindow();
  if (problem.page >= 0 && sheet && ActivePage != problem.page)
    PropSheet_SetCurSel(sheet, nullptr, problem.page);
  HWND current = sheet ? PropSheet_GetCurrentPageHwnd(sheet) : nullptr;
  if (!current) current = page;
  if (problem.kind == kProblemWarning) {
    std::snprintf(caption, sizeof caption, "%s", GetMsg(warningCaption));
    AppMessageBox(current, text, caption, MB_OK | MB_ICONEXCLAMATION);
    return kProblemGoOn;
  }
  if (problem.message == 1) {
    ShowRtfMessage(current, problem.field, -1);
    return kProblemGoOn;
  }
  std::snprintf(caption, sizeof caption, "%s", GetMsg(kMsgInvalidValue));
  ShowRtfText(current, text, caption, problem.field);
  return kProblemGoOn;
}
