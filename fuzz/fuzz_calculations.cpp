#include "fuzz/fuzz_calculations.h"

#include <string>

#include "fuzz/fuzz_support.h"
#include "output/recording_canvas.h"

namespace {

// Errors are ignored and questions answered going on, so that every rule is passed.
ProblemAnswer GoOn(void*, const FieldProblem&) { return kProblemGoOn; }

void DrawPicture(void*, const ABeamReportPicture& picture) {
  RecordingCanvas canvas;
  picture.draw(&canvas, CanvasRect{0, 0, picture.width, picture.height}, picture.data);
  for (const std::string& call : canvas.Calls()) RequireShownFinite(call, "a report picture");
}

}  // namespace

BeamState* RestoreFuzzedBeam(const std::uint8_t* data, std::size_t size, BeamMode mode) {
  BeamState& beam = *GetBeamModeState(mode);
  if (!LoadFuzzedStateFile(data, size, GetBeamStateName(mode), &beam, sizeof beam,
                           CheckBeamStateRecord))
    return nullptr;
  PrepareBeamState(mode, true);
  return &beam;
}

ColumnState* RestoreFuzzedColumn(const std::uint8_t* data, std::size_t size, ColumnMode mode) {
  ColumnState& column = *GetColumnModeState(mode);
  if (!LoadFuzzedStateFile(data, size, GetColumnStateName(mode), &column, sizeof column,
                           CheckColumnStateRecord))
    return nullptr;
  PrepareColumnState(mode, true);
  return &column;
}

int FuzzCodeFlag(const std::uint8_t* data, std::size_t size) {
  return size > 0 && (data[size - 1] & 1) ? 1 : 0;
}

void IgnoreFuzzProblem(void*, const FieldProblem&) {}
bool GoOnAtFuzzQuestion(void*, const FieldProblem&) { return true; }
void IgnoreFuzzRemovedLoad(void*, const BeamLoadFault&) {}
void IgnoreFuzzWarning(void*, int) {}

ColumnCheckSink FuzzColumnSink() { return {{nullptr, GoOn}, nullptr, nullptr}; }

ABeamReportPictures FuzzReportPictures() { return {nullptr, nullptr, DrawPicture}; }
