// Fuzz target: the punching-shear mode's state file "ELocal2" as the mode restores it (the
// record check), then the calculation, the scheme and the report the mode makes from it.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "frame/units.h"
#include "fuzz/fuzz_support.h"
#include "local/elocal2_calc.h"
#include "local/elocal2_report.h"
#include "local/elocal2_scheme.h"
#include "local/local_problem.h"
#include "output/recording_canvas.h"
#include "output/rtf_writer.h"

namespace {

void RequireShownFinite(const std::string& text, const char* what) {
  std::size_t at = FindNonFiniteWord(text);
  if (at != std::string::npos)
    FuzzFault("%s shows a number that is not finite: ...%s", what, text.substr(at, 40).c_str());
}

// Every problem is shown as the page shows it, and answered "go on", so that a question does
// not hide the rest.
LocalAnswer GoOn(void*, const LocalProblem& problem) {
  char text[1024];
  FormatLocalProblem(problem, text, sizeof text);
  RequireShownFinite(text, "a problem's message");
  return kLocalGoOn;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::snprintf(UnitSettings.length.name, sizeof UnitSettings.length.name, "m");
  ELocal2State s;
  if (!LoadFuzzedStateFile(data, size, "ELocal2", &s, sizeof s, CheckELocal2Record)) return 0;

  WarningLines warnings;
  ClearWarningLines(&warnings);
  if (CalcELocal2(&s, &warnings, {nullptr, GoOn}) != 0) return 0;
  // A calculation that went on gives finite factors (one below 0 where the plate's load
  // relieves more than the punching load, as the notice says), a governing one among them.
  for (int slot = 0; slot < 5; ++slot) RequireFinite(s.slots[slot], "a punching factor");
  RequireFinite(s.governing, "the governing punching factor");

  RecordingCanvas canvas;
  DrawELocal2Scheme(&canvas, CanvasRect{0, 0, 400, 300}, s);
  for (const std::string& call : canvas.Calls()) RequireShownFinite(call, "the punching scheme");

  if (WriteELocal2Report(s, warnings, ReportPictures{nullptr, nullptr, nullptr}) == 1)
    RequireShownFinite(ReadFuzzFile(GetRtfReportPath()), "the punching report");
  return 0;
}
