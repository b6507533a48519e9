// Fuzz target: the section resistance modes as their Calculate and Report run them: the
// first byte picks the mode (concrete or reinforced, typed areas or bars in grids), then
// come the mode's state file and the load table's; both restored through their record
// checks, the input rules of the page, the run over the load cases, the curve traced
// around the fixed components, and the report with its curves.
#include <cstdint>
#include <cstring>
#include <string>

#include "fuzz/fuzz_support.h"
#include "output/recording_canvas.h"
#include "output/report_context.h"
#include "resistance/asec_res_calc.h"
#include "resistance/asec_res_curve.h"
#include "resistance/asec_res_input.h"
#include "resistance/asec_res_report.h"
#include "resistance/bet_sec_res_calc.h"
#include "resistance/bet_sec_res_curve.h"
#include "resistance/bet_sec_res_input.h"
#include "resistance/bet_sec_res_report.h"
#include "resistance/curve_draw.h"
#include "resistance/sec_res_records.h"
#include "section/layout_input.h"
#include "section/section_input.h"

namespace {

bool Quiet(void*, int) { return true; }
void QuietError(void*, int, int) {}

// The report's curve drawn as the report draws it.
void DrawCurve(void*, const ReportContext& context, const CurveAxes& axes, int grid) {
  RecordingCanvas canvas;
  CurveView view;
  DrawInteractionCurve(&canvas, CanvasRect{0, 0, 600, 600}, context, axes, grid, &view);
  for (const std::string& call : canvas.Calls()) RequireShownFinite(call, "the curve picture");
}

// The run's factors: finite, -1 for a case not checked.
void RequireFiniteResults() {
  RequireFiniteTable(SecResResult.CaseLargest, kSecResCaseCount, "a load case's factor");
  RequireFinite(SecResResult.OverallLargest, "the largest factor of the load table");
}

void RequireFiniteCurve() {
  for (std::size_t i = 0; i < InteractionCurve.CurvePointCount; ++i) {
    RequireFinite(InteractionCurve.CurvePoints[i].x, "a point of the curve");
    RequireFinite(InteractionCurve.CurvePoints[i].y, "a point of the curve");
  }
}

bool LoadTableFrom(const std::uint8_t* data, std::size_t size) {
  if (size == sizeof SecResLoads)
    return LoadFuzzedStateFile(data, size, "BetSRLoad", &SecResLoads, sizeof SecResLoads,
                               CheckSecResLoadRecord);
  SetSecResLoadDefaults(&SecResLoads);
  SecResLoads.Cases[0] = SecResLoad{-8e5, 1e5, 5e4, 2e4, 1e4, 0, 1};
  SecResLoads.Cases[1] = SecResLoad{2e5, -3e4, 0, 0, 0, 0, 0.3};
  return true;
}

const SectionCheckSink kSectionSink{nullptr, QuietError, Quiet};

void RunConcrete(const std::uint8_t* data, std::size_t size) {
  if (size < sizeof BetSecRes) return;
  if (!LoadFuzzedStateFile(data, sizeof BetSecRes, "BetSecRes", &BetSecRes, sizeof BetSecRes,
                           CheckBetSecResRecord))
    return;
  MendBetSecResAtLaunch(&BetSecRes);
  if (!LoadTableFrom(data + sizeof BetSecRes, size - sizeof BetSecRes)) return;
  FieldProblem problem;
  if (FindBetSecResFieldProblem(BetSecRes, &problem)) return;
  if (CheckSection(&BetSecRes.Section, 1, &kSectionSink)) return;
  RefreshBetSecResSettings();
  ScanBetSecResCases(BetSecRes, SecResLoads);
  if (CalcBetSecResAll().message == 0) RequireFiniteResults();
  int libraryMessage = 0;
  if (CheckBetSecResFixedPoint(&libraryMessage).message == 0) {
    CurveTraceStats stats{};
    BuildBetSecResCurve(nullptr, nullptr, &stats);
    RequireFiniteCurve();
  }
  if (WriteBetSecResReport(CurrentReportContext(true), {nullptr, DrawCurve, nullptr, nullptr},
                           nullptr, nullptr) == 1)
    RequireReportFinite("the concrete section report");
}

void RunReinforced(const std::uint8_t* data, std::size_t size, bool detailed) {
  if (size < sizeof ASecRes) return;
  if (!LoadFuzzedStateFile(data, sizeof ASecRes, "ASecRes", &ASecRes, sizeof ASecRes,
                           CheckASecResRecord))
    return;
  MendASecResAtLaunch(&ASecRes);
  if (!LoadTableFrom(data + sizeof ASecRes, size - sizeof ASecRes)) return;
  FieldProblem problem;
  if (detailed && FindASecResDerivedProblem(DeriveASecResAreas(&ASecRes), &problem)) return;
  if (FindASecResFieldProblem(ASecRes, detailed, &problem)) return;
  if (CheckSection(&ASecRes.Section, 0, &kSectionSink)) return;
  if (FindASecResAreaProblem(ASecRes, &problem)) return;
  if (detailed && CheckBarSetLayout(&ASecRes.Section, &ASecRes.Bars, kNoPartOrZone,
                                    kNoPartOrZone, 1, nullptr))
    return;
  RefreshASecResSettings();
  if (CalcASecResAll(detailed).message == 0) RequireFiniteResults();
  int libraryMessage = 0;
  if (CheckASecResFixedPoint(detailed, &libraryMessage).message == 0) {
    CurveTraceStats stats{};
    BuildASecResCurve(detailed, nullptr, nullptr, &stats);
    RequireFiniteCurve();
  }
  if (WriteASecResReport(CurrentReportContext(true), detailed,
                         {nullptr, DrawCurve, nullptr, nullptr}, nullptr, nullptr) == 1)
    RequireReportFinite("the reinforced section report");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static bool allocated = AllocateInteractionCurve(kMinCurvePoints);
  if (!allocated || size == 0) return 0;
  const std::uint8_t pick = data[0] % 3;
  if (pick == 0)
    RunConcrete(data + 1, size - 1);
  else
    RunReinforced(data + 1, size - 1, pick == 2);
  return 0;
}
