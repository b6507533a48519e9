// Fuzz target: the plate mode's state file "EPlate" as the mode restores it, then the
// calculation with its working values, the scheme of each variant and the report.
#include <cstdint>
#include <string>

#include "fuzz/fuzz_local.h"
#include "fuzz/fuzz_support.h"
#include "local/eplate_calc.h"
#include "local/eplate_report.h"
#include "local/eplate_scheme.h"
#include "output/recording_canvas.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static EPlateState s;
  static PlateWork work;
  FuzzLocalMode(data, size,
                {"EPlate", &s, sizeof s, CheckEPlateRecord,
                 [](WarningLines* w, const FieldProblemSink& out) { return CalcEPlate(&s, &work, w, out); },
                 s.results, kPlateResultCount,
                 [](const WarningLines&) {
                   const ReportContext screen = CurrentReportContext(false);
                   for (int variant = 0; variant < 3; ++variant) {
                     RecordingCanvas canvas;
                     DrawPlateScheme(&canvas, CanvasRect{0, 0, 400, 300}, screen, s, variant);
                     for (const std::string& call : canvas.Calls())
                       RequireShownFinite(call, "the plate scheme");
                   }
                   return WriteEPlateReport(CurrentReportContext(true), s, {nullptr, nullptr});
                 },
                 "the plate"});
  return 0;
}
