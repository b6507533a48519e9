// Fuzz target: the title blocks' texts as PELMO.INI holds them: read into both forms, drawn
// on the recording canvas in their cells, written back and read again unchanged.
#include <cstdint>
#include <cstring>
#include <string>

#include "detailing/shtamp_texts.h"
#include "detailing/title_block.h"
#include "frame/config.h"
#include "fuzz/fuzz_sheet_pass.h"
#include "fuzz/fuzz_support.h"
#include "output/recording_canvas.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  WriteFuzzFile(IniPath(), data, size);
  LoadShtamp3();
  LoadShtamp4();
  for (int paper : {kSheetPaperA3, kSheetPaperA4}) {
    SheetPass pass;
    if (!PrepareFuzzSheetPass(paper, false, &pass)) continue;
    RecordingCanvas canvas(CanvasKind::kPrinter);
    DrawShtamp3(&canvas, pass, Shtamp3);
    DrawShtamp4(&canvas, pass, Shtamp4);
  }
  // What was read is saved and read back as it was.
  const Shtamp3Texts form3 = Shtamp3;
  const Shtamp4Texts form4 = Shtamp4;
  SaveShtamp3();
  SaveShtamp4();
  LoadShtamp3();
  LoadShtamp4();
  for (int n = 1; n <= kShtamp3Count; ++n)
    if (std::strcmp(Shtamp3Text(form3, n), Shtamp3Text(Shtamp3, n)) != 0)
      FuzzFault("form-3 text %d read back as \"%s\", saved as \"%s\"", n, Shtamp3Text(Shtamp3, n),
                Shtamp3Text(form3, n));
  for (int n = 1; n <= kShtamp4Count; ++n)
    if (std::strcmp(Shtamp4Text(form4, n), Shtamp4Text(Shtamp4, n)) != 0)
      FuzzFault("form-4 text %d read back as \"%s\", saved as \"%s\"", n, Shtamp4Text(Shtamp4, n),
                Shtamp4Text(form4, n));
  return 0;
}
