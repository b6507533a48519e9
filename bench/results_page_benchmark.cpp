// Speed of Calculate and of the results pages as the user sees them on the real sheets under
// Wine: a mode opened from its command in the mode list on its realistic case, Calculate
// pressed on the sheet's button, the results page added, made current and painted (the
// plate, beam checking, the beam and the column reinforcement); and the page that shows the
// results, once shown, repainted whole as a window moved away from it makes it (the plate's
// and the beam's results pages, the short cantilever's and the reinforced section's page
// with the factor indicator, the reinforced section's Resistance page). Every Calculate
// iteration starts from the first page again (leaving the results page removes it), outside
// the timed part.
#include <windows.h>

#include <benchmark/benchmark.h>

#include <commctrl.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <functional>
#include <memory>
#include <string>

#include "beam/abeam_calc.h"
#include "beam/abeam_test_beam.h"
#include "beam/beam_results_ids.h"
#include "beam/beam_state.h"
#include "beam/beam_statics.h"
#include "beam/ebeam_test_beam.h"
#include "cmake/benchmark_check.h"
#include "column/acolumn_calc.h"
#include "column/column_state.h"
#include "column/column_test_column.h"
#include "frame/config.h"
#include "frame/expert_res_ids.h"
#include "frame/launchers.h"
#include "frame/menu_dialog.h"
#include "frame/message_box.h"
#include "frame/messages.h"
#include "frame/sheet_kit.h"
#include "frame/startup.h"
#include "frame/state_file.h"
#include "frame/wine_harness.h"
#include "local/eplate_ids.h"
#include "local/eplate_mode.h"
#include "local/eshort_mode.h"
#include "local/local_test_records.h"
#include "resistance/asec_res_mode.h"
#include "resistance/asec_res_test_records.h"
#include "resistance/sec_res_records.h"

namespace {

int boxes = 0;
int CountBox(HWND, const char*, const char*, UINT) {
  ++boxes;
  return IDOK;
}

int sheetCaption = 0;  // the message of the open sheet's caption
HWND Sheet() { return FindThreadDialog(GetMsg(sheetCaption)); }
HWND Page() { return Sheet() ? CurrentSheetPage(Sheet()) : nullptr; }
int Tabs() { return Sheet() ? TabCtrl_GetItemCount(PropSheet_GetTabControl(Sheet())) : 0; }

// Processes this thread's messages until `done` or about two seconds have passed. The ticks
// of the step runner's thread timer are dropped: the timed loop runs inside one of its steps.
bool PumpUntil(const std::function<bool()>& done) {
  for (DWORD start = GetTickCount(); GetTickCount() - start < 2000;) {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
      if (msg.message == WM_TIMER && !msg.hwnd) continue;
      if (!IsDialogMessageA(Sheet(), &msg)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
      }
    }
    if (done()) return true;
  }
  return false;
}

// The whole sheet painted now, as after a window moved away from it.
void RepaintSheet() {
  RedrawWindow(Sheet(), nullptr, nullptr,
               RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  GdiFlush();
}

// What the sheet has left to paint, painted now: every window with a part to redraw, as
// the user's screen shows it, and nothing that did not change.
void PaintPending() {
  RedrawWindow(Sheet(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
  GdiFlush();
}

// Calculate pressed as the user presses it; true when `shown` came true and what it changed
// on the sheet has been painted. (The repaint rows below time the whole sheet painted anew.)
bool CalculateAndShow(const std::function<bool()>& shown) {
  SendMessageA(GetDlgItem(Sheet(), CalcButtonId), BM_CLICK, 0, 0);  // the sheet's button
  if (!PumpUntil(shown)) return false;
  PaintPending();
  return true;
}

// Runs the mode of `command`, whose sheet has the caption `caption`, from the mode list with
// the state file that `save` writes; `work` runs once the first page is up and returns what
// failed (empty when nothing did). A message box, or a failure, stops the benchmark.
void OnModeSheet(benchmark::State& bench, int command, int caption,
                 const std::function<void()>& save, const std::function<std::string()>& work) {
  static const int started = StartServices(GetModuleHandleA(nullptr));
  if (!BenchmarkSucceeded(bench, started == 1, "the language libraries are missing")) return;
  SetMessageBoxHook(CountBox);
  boxes = 0;
  SetIniValue("GENERAL", "KeepLast", "1");
  save();
  sheetCaption = caption;
  std::string failure;
  RunModalWithSteps(
      [command] {
        for (const ModeListEntry& mode : ModeList)
          if (mode.command == command && mode.launcher) mode.launcher();
      },
      {[] { return Page() != nullptr; },
       [&] {
         failure = work();
         PostMessageA(Sheet(), WM_COMMAND, IDCANCEL, 0);
         return true;
       }});
  SetMessageBoxHook(nullptr);
  if (failure.empty() && boxes > 0) failure = "a message box came up";
  if (!failure.empty()) bench.SkipWithError(failure.c_str());
}

// The timed loop of Calculate on a sheet of `inputPages` pages: `shown` tells the results
// page is up, `check` what is wrong with the results (empty when nothing).
std::string TimeCalculate(benchmark::State& bench, int inputPages,
                          const std::function<bool()>& shown,
                          const std::function<std::string()>& check) {
  if (!CalculateAndShow(shown)) return "the results page did not come up";
  std::string failure = check();
  for (auto _ : bench) {
    if (!failure.empty()) break;
    bench.PauseTiming();
    PropSheet_SetCurSel(Sheet(), nullptr, 0);
    const bool back = PumpUntil([inputPages] { return Tabs() == inputPages; });
    bench.ResumeTiming();
    if (!back) failure = "the results page stayed";
    else if (!CalculateAndShow(shown)) failure = "the results page did not come up";
  }
  return failure;
}

// Calculate pressed once; when `shown` came and `check` finds nothing wrong, the timed loop
// of the shown page repainted whole.
std::string TimeRepaintAfterCalculate(benchmark::State& bench, const std::function<bool()>& shown,
                                      const std::function<std::string()>& check) {
  if (!CalculateAndShow(shown)) return "the results did not come up";
  std::string failure = check();
  if (failure.empty())
    for (auto _ : bench) RepaintSheet();
  return failure;
}

// The best of five runs of `run` (ms), each after `prepare` outside the time; -1 when a run
// fails. A calculation alone as Calculate runs it, beside the row of the whole sheet.
double BestOfFiveMs(const std::function<void()>& prepare, const std::function<bool()>& run) {
  double best = 1e9;
  for (int i = 0; i < 5; ++i) {
    prepare();
    const auto start = std::chrono::steady_clock::now();
    const bool done = run();
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    if (!done) return -1;
    best = std::min(best, took.count());
  }
  return best;
}

// ---- The plate ----------------------------------------------------------------------

void SavePlate() {
  EPlateState strip = StripCase();
  SaveStateFile(&strip, sizeof strip, "EPlate");
}

bool PlateResultsShown() { return Tabs() == 5 && ActivePage == PLATE_PAGE_RESULTS; }

// The strip's first result is its bending factor, a positive number.
std::string PlateFactor() {
  const double factor = EPlate.results[kPlateBending];
  return factor > 0 && factor < 1 ? "" : "the strip's factor is out of range";
}

void PlateCalculateWithResultsPage(benchmark::State& bench) {
  OnModeSheet(bench, 21117, 14000, SavePlate,
              [&] { return TimeCalculate(bench, 4, PlateResultsShown, PlateFactor); });
}
BENCHMARK(PlateCalculateWithResultsPage)->Iterations(20)->Unit(benchmark::kMillisecond);

// ---- Beam reinforcement: five spans and two cantilevers of five zones each --------------

constexpr int kBeamInputPages = 4;

void SaveFiveSpanBeam() {
  std::unique_ptr<BeamState> s(new BeamState);
  std::memset(s.get(), 0, sizeof *s);
  SetBeamDefaults(s.get(), kBeamReinforcementMode);
  s->resultFlag1 = s->resultFlag2 = 1;
  s->section.type = 0;
  s->section.b = 30;
  s->section.h = 60;
  s->section.a = s->section.a2 = 4;
  SetFiveSpansTwoCantilevers(s.get());
  SaveStateFile(s.get(), sizeof *s, "ABeam");
}

bool BeamResultsShown() {
  return Tabs() == kBeamInputPages + 1 && ActivePage == kBeamInputPages && Page() &&
         GetDlgItem(Page(), IDC_BEAMRES_DIAGRAM);
}

// Every zone designed: for 15 kN/m and the beam's weight on spans of 5 to 7 m (M about
// q l^2 / 10, some 90 kN*m) bottom bars of a few cm2 at the largest moment, the governing
// zone at its strength (factor 1) or the least reinforcement.
std::string BeamDesigned() {
  double bottom = 0, factor = 0;
  for (int p = 0; p < kBeamPartCount; ++p) {
    if (ABeam.zoneCount[p] != 5) return "a part lost its zones";
    for (int z = 0; z < 5; ++z) {
      bottom = std::max<double>(bottom, ABeam.zoneArm[p][z].row1[0]);
      factor = std::max<double>(factor, ABeam.zoneArm[p][z].row1[8]);
    }
  }
  if (!(bottom >= 2 && bottom <= 15)) return "the largest bottom area is outside 2 ... 15 cm2";
  if (!(factor >= 0.9 && factor <= 1 + 1e-6)) return "the largest strength factor is outside 0.9 ... 1";
  return "";
}

// The calculation alone, the statics and the 35 zones as Calculate runs them on the record
// the sheet holds, the best of five (ms): the rest of the row is the sheet and its page.
double BeamCalculationMs() {
  static BeamForceRow forces[kBeamForceRows];
  static BeamEnvelopeTables envelopes;
  static BeamState copy;
  const ArmCallSettings settings{GetCodeFlag(), GetMaxPercent()};
  return BestOfFiveMs([&] { copy = ABeam; }, [&] {
    const BeamStaticsResult statics = CalcBeamForces(copy, copy.loads, forces, &envelopes);
    const ABeamCalcResult r = CalcABeamZones(&copy, settings, envelopes);
    return statics.status == kBeamStaticsDone && r.status == kABeamCalcDone;
  });
}

void BeamReinforcementCalculateWithResultsPage(benchmark::State& bench) {
  OnModeSheet(bench, 21110, 17003, SaveFiveSpanBeam, [&] {
    std::string failure = TimeCalculate(bench, kBeamInputPages, BeamResultsShown, BeamDesigned);
    if (failure.empty()) {
      const double ms = BeamCalculationMs();
      if (ms < 0) return std::string("the calculation alone stopped");
      bench.counters["calculation_ms"] = ms;
    }
    return failure;
  });
}
BENCHMARK(BeamReinforcementCalculateWithResultsPage)->Iterations(20)->Unit(benchmark::kMillisecond);

// ---- Beam checking: the same beam with its bars, on its results page "ExpertRes" --------

// The reinforcement mode's beam with three bars of 20 mm at the bottom and three at the top
// in every zone, stirrups of 8 mm at 10 cm with two legs.
void SaveFiveSpanCheckedBeam() {
  std::unique_ptr<BeamState> s = MakeTestEBeam(15e3);
  SetFiveSpansTwoCantilevers(s.get());
  for (int p = 0; p < kBeamPartCount; ++p)
    for (int z = 0; z < 5; ++z) {
      BarSet& b = s->zoneBars[p][z];
      b.dBottom = b.dTop = 20;
      b.nBottom = b.nTop = 3;
      b.sTrans1 = 10;
    }
  SaveStateFile(s.get(), sizeof *s, "EBeam");
}

int checkingInputPages = 0;
bool CheckingResultsShown() {
  return Tabs() == checkingInputPages + 1 && Page() && GetDlgItem(Page(), IDC_RESULTS_GRID);
}

// Every zone checked, the bars holding: the governing factor of the beam is some two thirds.
std::string BeamChecked() {
  double largest = 0;
  for (int p = 0; p < kBeamPartCount; ++p)
    for (int z = 0; z < 5; ++z) largest = std::max(largest, EBeam.checkResults.zoneMaxFactor[p][z]);
  return largest > 0.5 && largest < 0.8 ? "" : "the largest factor is outside 0.5 ... 0.8";
}

void BeamCheckingCalculateWithResultsPage(benchmark::State& bench) {
  OnModeSheet(bench, 21119, 17012, SaveFiveSpanCheckedBeam, [&] {
    checkingInputPages = Tabs();
    return TimeCalculate(bench, checkingInputPages, CheckingResultsShown, BeamChecked);
  });
}
BENCHMARK(BeamCheckingCalculateWithResultsPage)->Iterations(20)->Unit(benchmark::kMillisecond);

// ---- Column reinforcement: a spatial column of five segments ---------------------------

constexpr int kColumnInputPages = 3;  // general, loads, concrete: no crack page

// A spatial rectangle 40 x 60 cm, 4 m high in five segments, bent in both planes.
void SaveFiveSegmentColumn() {
  static ColumnState s;
  MakeFiveSegmentColumn(&s);
  SaveStateFile(&s, sizeof s, "AColumn");
}

bool ColumnResultsShown() {
  return Tabs() == kColumnInputPages + 1 && ActivePage == kColumnInputPages && Page() &&
         GetDlgItem(Page(), IDC_BEAMRES_DIAGRAM);
}

// Every segment gets bars that hold: its governing strength factor above 0 and at most 1.
std::string ColumnDesigned() {
  if (AColumn.PartCount != 5) return "the column lost its segments";
  for (int k = 0; k < 5; ++k) {
    if (AColumn.SegmentResults[k].status != 0) return "a segment found no bars";
    const double factor = AColumn.SegmentResults[k].row1[8];
    if (!(factor >= 0.05 && factor <= 1 + 1e-6)) return "a segment's factor is outside 0.05 ... 1";
  }
  return "";
}

// The calculation alone, the check, the forces along the height and the five segments' library
// calls as Calculate runs them on the record the sheet holds, with the program's settings, the
// best of five (ms): the rest of the row is the sheet and its page.
double ColumnCalculationMs() {
  static ColumnState copy;
  const ArmCallSettings settings{GetCodeFlag(), GetMaxPercent()};
  return BestOfFiveMs([&] { copy = AColumn; }, [&] {
    return CalcAColumn(&copy, settings, nullptr, ColumnStationForces, &ColumnEnvelopes).status ==
           kColumnCalcDone;
  });
}

void ColumnReinforcementCalculateWithResultsPage(benchmark::State& bench) {
  OnModeSheet(bench, 21111, 17004, SaveFiveSegmentColumn, [&] {
    std::string failure = TimeCalculate(bench, kColumnInputPages, ColumnResultsShown, ColumnDesigned);
    if (failure.empty()) {
      const double ms = ColumnCalculationMs();
      if (ms < 0) return std::string("the calculation alone stopped");
      bench.counters["calculation_ms"] = ms;
    }
    return failure;
  });
}
BENCHMARK(ColumnReinforcementCalculateWithResultsPage)->Iterations(10)->Unit(benchmark::kMillisecond);

// ---- Results pages repainted whole -----------------------------------------------------

void PlateResultsPageRepaint(benchmark::State& bench) {
  OnModeSheet(bench, 21117, 14000, SavePlate,
              [&] { return TimeRepaintAfterCalculate(bench, PlateResultsShown, PlateFactor); });
}
BENCHMARK(PlateResultsPageRepaint)->Iterations(20)->Unit(benchmark::kMillisecond);

void BeamReinforcementResultsPageRepaint(benchmark::State& bench) {
  OnModeSheet(bench, 21110, 17003, SaveFiveSpanBeam,
              [&] { return TimeRepaintAfterCalculate(bench, BeamResultsShown, BeamDesigned); });
}
BENCHMARK(BeamReinforcementResultsPageRepaint)->Iterations(20)->Unit(benchmark::kMillisecond);

void SaveShortCantilever() {
  EShortState s = ShortCantileverCase();
  SaveStateFile(&s, sizeof s, "EShort");
}

// The case's governing factor is some 0.6.
std::string ShortCantileverChecked() {
  return EShort.governing > 0.4 && EShort.governing < 0.8
             ? "" : "the governing factor is outside 0.4 ... 0.8";
}

// The short cantilever shows its results on its page, with the indicator of the governing
// factor.
void ShortCantileverResultsRepaint(benchmark::State& bench) {
  OnModeSheet(bench, 21123, 17016, SaveShortCantilever, [&] {
    return TimeRepaintAfterCalculate(bench, [] { return EShort.governingId != 0; },
                                     ShortCantileverChecked);
  });
}
BENCHMARK(ShortCantileverResultsRepaint)->Iterations(20)->Unit(benchmark::kMillisecond);

// A rectangle 30 x 50 cm of B25 with A400 bars of 6.28 cm2 at each face, 1 m long, planar,
// under two load cases.
void SaveReinforcedSection() {
  ASecResState s = ReinforcedRectangle();
  SaveStateFile(&s, sizeof s, "ASecRes");
  SecResLoadTable t;
  SetTwoLoadCases(&t);
  SaveStateFile(&t, sizeof t, "ASRLoad");
}

// Calculate on the first page, where the indicator shows the governing factor, and (with
// resistance:1) the Resistance page after it, the sheet's last.
void ReinforcedSectionResultsRepaint(benchmark::State& bench) {
  const bool resistance = bench.range(0) != 0;
  RebarSwitch = 0;  // typed areas
  OnModeSheet(bench, 21112, 17005, SaveReinforcedSection, [&] {
    const int last = Tabs() - 1;
    // The case's governing factor is some two thirds; the Resistance page, when wanted,
    // chosen before the timed loop.
    return TimeRepaintAfterCalculate(
        bench, [] { return FactorValue && IsWindowVisible(FactorValue); },
        [&]() -> std::string {
          if (!(SecResResult.OverallLargest > 0.5 && SecResResult.OverallLargest < 0.8))
            return "the largest factor is outside 0.5 ... 0.8";
          if (!resistance) return "";
          PropSheet_SetCurSel(Sheet(), nullptr, last);
          if (!PumpUntil([last] { return ActivePage == last; }))
            return "the Resistance page did not come up";
          RepaintSheet();
          return "";
        });
  });
}
BENCHMARK(ReinforcedSectionResultsRepaint)
    ->Arg(0)->Arg(1)->ArgName("resistance")->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
