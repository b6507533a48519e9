// Fuzz target: the local-compression mode's state file "ELocal1" as the mode restores it,
// then the calculation and the report.
#include <cstdint>

#include "fuzz/fuzz_local.h"
#include "local/elocal1_calc.h"
#include "local/elocal1_report.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static ELocal1State s;
  FuzzLocalMode(data, size,
                {"ELocal1", &s, sizeof s, CheckELocal1Record,
                 [](WarningLines* w, const FieldProblemSink& out) { return CalcELocal1(&s, w, out); },
                 s.slots, 5,
                 [](const WarningLines& w) {
                   return WriteELocal1Report(CurrentReportContext(true), s, w, {nullptr, nullptr, nullptr});
                 },
                 "local compression"});
  return 0;
}
