// The end of the program on a fatal error: math-library errors of kind domain, singularity
// and overflow, and structured exceptions (hardware faults) anywhere in the thread.
#include <math.h>

#include <cstdarg>
#include <cstdio>

#include "frame/app.h"
#include "frame/message_box.h"
#include "frame/messages.h"

namespace {

// The runtime's error record; the handler answers 1 when the function's result stands.
int __cdecl HandleMathError(struct _exception* error) {
  const char* kind = nullptr;
  switch (error->type) {
    case 1: kind = "DOMAIN"; break;
    case 2: kind = "SIGN"; break;
    case 3: kind = "OVERFLOW"; break;
    default: return 1;
  }
  if (DebugMode && IsDebuggerPresent()) DebugBreak();
  char text[264];
  // Slot 0 comes from the string library: it is used as a format only when it asks for
  // exactly what is passed (two texts and two doubles).
  if (FormatHasConversions(ExceptionTexts[0], "ssff"))
    std::snprintf(text, sizeof text, ExceptionTexts[0], kind, error->name, error->arg1,
                  error->arg2);
  else
    std::snprintf(text, sizeof text, "%s", ExceptionTexts[0]);
  char caption[100];
  std::snprintf(caption, sizeof caption, "%s", GetMsg(kMsgProgramTitle));
  AppMessageBox(nullptr, text, caption, MB_OK | MB_ICONSTOP | MB_TASKMODAL);
  ShutDown();
  ExitProcess(0);
}

}  // namespace

LONG WINAPI FilterFatalException(EXCEPTION_POINTERS* info) {
  if (DebugMode) return EXCEPTION_CONTINUE_SEARCH;
  ShowFatalException(info->ExceptionRecord->ExceptionCode);
}

int ExceptionTextSlot(DWORD code) {
  switch (code) {
    case EXCEPTION_ACCESS_VIOLATION: return 1;
    case EXCEPTION_DATATYPE_MISALIGNMENT: return 2;
    case EXCEPTION_BREAKPOINT: return 3;
    case EXCEPTION_SINGLE_STEP: return 4;
    case EXCEPTION_ARRAY_BOUNDS_EXCEEDED: return 5;
    case EXCEPTION_FLT_DENORMAL_OPERAND: return 6;
    case EXCEPTION_FLT_INEXACT_RESULT: return 7;
    case EXCEPTION_FLT_INVALID_OPERATION: return 8;
    case EXCEPTION_FLT_OVERFLOW: return 9;
    case EXCEPTION_FLT_STACK_CHECK: return 10;
    case EXCEPTION_FLT_UNDERFLOW: return 11;
    case EXCEPTION_INT_DIVIDE_BY_ZERO: return 12;
    case EXCEPTION_INT_OVERFLOW: return 13;
    case EXCEPTION_PRIV_INSTRUCTION: return 14;
    case EXCEPTION_IN_PAGE_ERROR: return 15;
    case EXCEPTION_ILLEGAL_INSTRUCTION: return 16;
    case EXCEPTION_NONCONTINUABLE_EXCEPTION: return 17;
    case EXCEPTION_STACK_OVERFLOW: return 18;
    case EXCEPTION_INVALID_DISPOSITION: return 19;
    case EXCEPTION_GUARD_PAGE: return 20;
    case EXCEPTION_INVALID_HANDLE: return 21;
    case EXCEPTION_FLT_DIVIDE_BY_ZERO: return 22;
    default: return 1;
  }
}

void ShowFatalException(DWORD code) {
  char caption[100];
  std::snprintf(caption, sizeof caption, "%s", GetMsg(kMsgProgramTitle));
  AppMessageBox(nullptr, ExceptionTexts[ExceptionTextSlot(code)], caption,
                MB_OK | MB_ICONSTOP | MB_SYSTEMMODAL);
  ShutDown();
  ExitProcess(0);
}

void InstallFatalErrorHandlers() {
  __setusermatherr(HandleMathError);
  SetUnhandledExceptionFilter(FilterFatalException);
}

void ShowErrorBox(const char* format, ...) {
  char text[256];
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  AppMessageBox(nullptr, text, nullptr, MB_OK | MB_ICONSTOP);
}
