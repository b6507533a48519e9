// The warning lines of a mode's report: the first twenty kept, the rest counted.
#include "output/warning_lines.h"

#include <cstdio>
#include <cstring>

void ClearWarningLines(WarningLines* warnings) { std::memset(warnings, 0, sizeof *warnings); }

void AddWarningLine(WarningLines* warnings, const char* text) {
  if (warnings->count < 0) warnings->count = 0;
  if (warnings->count >= kWarningLineCount) {
    ++warnings->dropped;
    return;
  }
  std::snprintf(warnings->lines[warnings->count], kWarningLineSize, "%s", text);
  ++warnings->count;
}
