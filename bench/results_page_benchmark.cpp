// Speed of Calculate as the user sees it on a real sheet under Wine: the plate mode opened
// from its command in the mode list on the strip of its tests, Calculate pressed, the results
// page added, made current and painted. Every iteration starts from the first page again
// (leaving the results page removes it), outside the timed part.
#include <windows.h>

#include <benchmark/benchmark.h>

#include <commctrl.h>

#include <cstdio>
#include <string>

#include "cmake/benchmark_check.h"
#include "frame/launchers.h"
#include "frame/message_box.h"
#include "frame/messages.h"
#include "frame/sheet_kit.h"
#include "frame/startup.h"
#include "frame/state_file.h"
#include "frame/wine_harness.h"
#include "local/eplate_ids.h"
#include "local/eplate_mode.h"
#include "local/local_test_records.h"

namespace {

int boxes = 0;
int CountBox(HWND, const char*, const char*, UINT) {
  ++boxes;
  return IDOK;
}

HWND Sheet() { return FindThreadDialog(GetMsg(14000)); }
HWND Page() { return CurrentSheetPage(Sheet()); }
int Tabs() { return TabCtrl_GetItemCount(PropSheet_GetTabControl(Sheet())); }

void OpenPlateMode() {
  for (const ModeListEntry& mode : ModeList)
    if (mode.command == 21117 && mode.launcher) mode.launcher();
}

// Processes this thread's messages until `done` or about two seconds have passed. The ticks
// of the step runner's thread timer are dropped: the timed loop runs inside one of its steps.
bool PumpUntil(bool (*done)()) {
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

bool ResultsShown() { return Tabs() == 5 && ActivePage == PLATE_PAGE_RESULTS; }
bool FirstPageShown() { return Tabs() == 4; }

// Calculate pressed as the user presses it; true when the results page came up painted.
bool CalculateAndShow() {
  SendMessageA(GetDlgItem(Sheet(), CalcButtonId), BM_CLICK, 0, 0);  // the sheet's button
  if (!PumpUntil(ResultsShown)) return false;
  RedrawWindow(Sheet(), nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  GdiFlush();
  return true;
}

void PlateCalculateWithResultsPage(benchmark::State& bench) {
  static const int started = StartServices(GetModuleHandleA(nullptr));
  if (!BenchmarkSucceeded(bench, started == 1, "the language libraries are missing")) return;
  SetMessageBoxHook(CountBox);
  boxes = 0;
  SetIniValue("GENERAL", "KeepLast", "1");
  EPlateState strip = StripCase();
  SaveStateFile(&strip, sizeof strip, "EPlate");
  std::string failure;
  RunModalWithSteps(
      OpenPlateMode,
      {[] { return Page() != nullptr; },
       [&] {
         // The strip's first result is its bending factor, a positive number.
         if (!CalculateAndShow()) failure = "the results page did not come up";
         else if (!(EPlate.results[kPlateBending] > 0 && EPlate.results[kPlateBending] < 1))
           failure = "the strip's factor is out of range";
         for (auto _ : bench) {
           if (!failure.empty()) break;
           bench.PauseTiming();
           PropSheet_SetCurSel(Sheet(), nullptr, 0);
           const bool back = PumpUntil(FirstPageShown);
           bench.ResumeTiming();
           if (!back) failure = "the results page stayed";
           else if (!CalculateAndShow()) failure = "the results page did not come up";
         }
         PostMessageA(Sheet(), WM_COMMAND, IDCANCEL, 0);
         return true;
       }});
  SetMessageBoxHook(nullptr);
  if (failure.empty() && boxes > 0) failure = "a message box came up";
  if (!failure.empty()) bench.SkipWithError(failure.c_str());
}
BENCHMARK(PlateCalculateWithResultsPage)->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
