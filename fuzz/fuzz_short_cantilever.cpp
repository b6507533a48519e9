// Fuzz target: the short-cantilever mode's state file "EShort" as the mode restores it, then
// the calculation and the report.
#include <cstdint>

#include "fuzz/fuzz_local.h"
#include "local/eshort_calc.h"
#include "local/eshort_report.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static EShortState s;
  FuzzLocalMode(data, size,
                {"EShort", &s, sizeof s, CheckEShortRecord,
                 [](WarningLines* w, const FieldProblemSink& out) { return CalcEShort(&s, w, out); },
                 s.results, 3,
                 [](const WarningLines&) {
                   return WriteEShortReport(CurrentReportContext(true), s, {nullptr, nullptr, nullptr});
                 },
                 "the short cantilever"});
  return 0;
}
