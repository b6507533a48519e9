// The beam pictures' font from the program's settings.
#include "beam/beam_picture_font.h"

#include <cstring>

#include "output/rtf_writer.h"  // ReportDrawing

FontSpec BeamPictureFont() {
  FontSpec font;
  std::memset(&font, 0, sizeof font);
  ReadIniFont("GENERAL", ReportDrawing ? "ReportFont" : "ScreenFont", &font, IniPath());
  return font;
}
