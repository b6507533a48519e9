#include "fuzz/fuzz_local.h"

#include <cstdio>
#include <string>

#include "frame/units.h"
#include "fuzz/fuzz_support.h"

namespace {

ProblemAnswer GoOn(void*, const FieldProblem& problem) {
  char text[1024];
  FormatFieldProblem(problem, text, sizeof text);
  RequireShownFinite(text, "a problem's message");
  return kProblemGoOn;
}

}  // namespace

FieldProblemSink FuzzLocalSink() { return {nullptr, GoOn}; }

void FuzzLocalMode(const std::uint8_t* data, std::size_t size, const LocalModeRun& run) {
  std::snprintf(UnitSettings.length.name, sizeof UnitSettings.length.name, "m");
  if (!LoadFuzzedStateFile(data, size, run.name, run.record, run.recordSize, run.check)) return;
  WarningLines warnings;
  ClearWarningLines(&warnings);
  if (run.calculate(&warnings, FuzzLocalSink()) != 0) return;
  const std::string what = std::string("a factor of ") + run.what;
  RequireFiniteTable(run.factors, static_cast<std::size_t>(run.factorCount), what.c_str());
  const std::string report = std::string("the report of ") + run.what;
  if (run.report(warnings) == 1) RequireReportFinite(report.c_str());
}
