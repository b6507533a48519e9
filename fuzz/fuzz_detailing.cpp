// Fuzz target: the detailing sheet of a column checking record as the window opens it: the
// record restored through its check, the check before the sheet opens, the detailing of
// both options, then every sheet (A3, both A4 sheets, the cage sheets) rendered whole, frame
// and title block included, on the recording canvas.
#include <cstdint>
#include <string>

#include "column/column_state.h"
#include "detailing/column_detailing.h"
#include "detailing/sheet_render.h"
#include "detailing/shtamp_texts.h"
#include "fuzz/fuzz_sheet_pass.h"
#include "fuzz/fuzz_support.h"
#include "output/recording_canvas.h"

namespace {

void RenderAll(const ColumnState& column, int option) {
  struct Sheet {
    int paper, variant;
    bool cage;
  } const sheets[] = {{kSheetPaperA3, 1, false}, {kSheetPaperA4, 1, false},
                      {kSheetPaperA4, 2, false}, {kSheetPaperA3, 1, true},
                      {kSheetPaperA4, 1, true}};
  for (const Sheet& s : sheets) {
    SheetPass pass;
    if (!PrepareFuzzSheetPass(s.paper, s.cage, &pass)) continue;
    RecordingCanvas canvas(CanvasKind::kPrinter);
    const DetailSheetContent content = {&column, option, s.variant, 0.0, "0123-KJ"};
    RenderSheet(&canvas, pass, Shtamp3, Shtamp4, &content);
    for (const std::string& call : canvas.Calls()) RequireShownFinite(call, "the detailing sheet");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static bool titles = (LoadShtamp3(), LoadShtamp4(), true);
  (void)titles;
  const ColumnMode mode = kColumnCheckingMode;
  ColumnState& column = *GetColumnModeState(mode);
  if (!LoadFuzzedStateFile(data, size, GetColumnStateName(mode), &column, sizeof column,
                           CheckColumnStateRecord))
    return 0;
  PrepareColumnState(mode, true);
  if (FindConstrInputProblem(column).message != 0) return 0;
  for (int option : {kDetailWeldedCages, kDetailTiedBars}) RenderAll(column, option);
  return 0;
}
