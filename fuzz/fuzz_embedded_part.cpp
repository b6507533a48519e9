// Fuzz target: the embedded-part mode's state file "Zaklad" as the mode restores it, then
// the calculation with its working values and the report.
#include <cstdint>

#include "fuzz/fuzz_local.h"
#include "local/zaklad_calc.h"
#include "local/zaklad_report.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static ZakladState s;
  static ZakladWork work;
  FuzzLocalMode(data, size,
                {"Zaklad", &s, sizeof s, CheckZakladRecord,
                 [](WarningLines* w, const FieldProblemSink& out) { return CalcZaklad(&s, &work, w, out); },
                 s.results, kZakladResultCount,
                 [](const WarningLines&) {
                   return WriteZakladReport(CurrentReportContext(true), s, {nullptr, nullptr, nullptr});
                 },
                 "the embedded part"});
  return 0;
}
