// The pictures and exports of the beam and column records (fuzz/fuzz_members.h).
#include "fuzz/fuzz_members.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "fuzz/fuzz_support.h"
#include "output/recording_canvas.h"
#include "output/report_context.h"
#include "section/section_drawing.h"

void DrawFuzzedSection(const SectionData& section, const BarSet& bars) {
  RecordingCanvas canvas;
  DrawSection(&canvas, CanvasRect{0, 0, 320, 240}, CurrentReportContext(false), &section, &bars, 1);
  for (const std::string& call : canvas.Calls()) {
    std::size_t at = FindNonFiniteWord(call);
    if (at != std::string::npos)
      FuzzFault("the section picture shows a number that is not finite: %s", call.c_str());
  }
}

void ExportFuzzedMember(const ExportMember& member) {
  char* text = nullptr;
  std::size_t size = 0;
  std::FILE* file = open_memstream(&text, &size);
  if (!file) FuzzFault("no memory stream");
  WriteReinforcementExport(file, member, kDefaultCircleFacets);
  std::fclose(file);
  std::string written(text, size);
  std::free(text);
  std::size_t at = FindNonFiniteWord(written);
  if (at != std::string::npos)
    FuzzFault("the reinforcement export writes a number that is not finite: ...%s",
              written.substr(at > 60 ? at - 60 : 0, 100).c_str());
}
