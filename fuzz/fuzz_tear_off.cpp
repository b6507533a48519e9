// Fuzz target: the tear-off mode's state file "ELocal3" as the mode restores it, then the
// calculation and the report.
#include <cstdint>

#include "fuzz/fuzz_local.h"
#include "local/elocal3_calc.h"
#include "local/elocal3_report.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static ELocal3State s;
  FuzzLocalMode(data, size,
                {"ELocal3", &s, sizeof s, CheckELocal3Record,
                 [](WarningLines* w, const FieldProblemSink& out) { return CalcELocal3(&s, w, out); },
                 s.slots, 5,
                 [](const WarningLines& w) {
                   return WriteELocal3Report(CurrentReportContext(true), s, w, {nullptr, nullptr, nullptr});
                 },
                 "tear-off"});
  return 0;
}
