// Fuzz target: the punching-shear mode's state file "ELocal2" as the mode restores it (the
// record check), then the calculation, the scheme and the report the mode makes from it.
#include <cstdint>
#include <string>

#include "fuzz/fuzz_local.h"
#include "fuzz/fuzz_support.h"
#include "local/elocal2_calc.h"
#include "local/elocal2_report.h"
#include "local/elocal2_scheme.h"
#include "output/recording_canvas.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static ELocal2State s;
  // A calculation that went on gives finite factors (one below 0 where the plate's load
  // relieves more than the punching load, as the notice says), a governing one among them;
  // the scheme is drawn from what it left.
  FuzzLocalMode(data, size,
                {"ELocal2", &s, sizeof s, CheckELocal2Record,
                 [](WarningLines* w, const FieldProblemSink& out) { return CalcELocal2(&s, w, out); },
                 s.slots, 5,
                 [](const WarningLines& w) {
                   RequireFinite(s.governing, "the governing punching factor");
                   RecordingCanvas canvas;
                   DrawELocal2Scheme(&canvas, CanvasRect{0, 0, 400, 300}, s);
                   for (const std::string& call : canvas.Calls())
                     RequireShownFinite(call, "the punching scheme");
                   return WriteELocal2Report(CurrentReportContext(true), s, w,
                                             ReportPictures{nullptr, nullptr, nullptr});
                 },
                 "punching"});
  return 0;
}
