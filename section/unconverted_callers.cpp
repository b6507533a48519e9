// Today's signatures of the section pictures and texts, kept for the callers in other folders
// not yet converted to a report context; removed once every caller hands in its own. They
// draw under the settings of the moment, CurrentReportContext(ReportDrawing != 0).
#include <cstdio>
#include <string>

#include "output/report_context.h"
#include "output/rtf_writer.h"  // ReportDrawing
#include "section/bar_set_text.h"
#include "section/section_drawing.h"
#include "section/section_outline.h"
#include "section/section_result.h"

FontSpec SectionFont;
FontSpec SectionFontTurned;

void CreateSectionFonts() {
  SectionFont = CurrentReportContext(ReportDrawing != 0).font;
  SectionFontTurned = SectionFont;
  SectionFontTurned.escapement = 900;
  SectionFontTurned.orientation = 900;
}

namespace {

// The settings of the moment with the font the callers set in SectionFont.
ReportContext ContextInSectionFont() {
  ReportContext context = CurrentReportContext(ReportDrawing != 0);
  context.font = SectionFont;
  return context;
}

}  // namespace

void DrawSection(Canvas* canvas, const CanvasRect& box, const SectionData* section,
                 const BarSet* bars, int dimensionFlag) {
  CreateSectionFonts();  // its callers read SectionFont after it
  DrawSection(canvas, box, ContextInSectionFont(), section, bars, dimensionFlag);
}

int DrawSectionDimV(Canvas* canvas, int originX, int originY, double k, double x, double y,
                    double length, int offset, double value, int placement, int th) {
  const ReportContext context = ContextInSectionFont();
  const SectionTextStyle style{&context, SectionFont, SectionFontTurned};
  return DrawSectionDimV(canvas, style, originX, originY, k, x, y, length, offset, value, placement,
                         th);
}

void DrawSectionResult(Canvas* canvas, const CanvasRect& box, const SectionData* section,
                       const ArmPar* result, int th, int viewFlag) {
  DrawSectionResult(canvas, box, ContextInSectionFont(), section, result, th, viewFlag);
}

void DrawBeamSectionResult(Canvas* canvas, const CanvasRect& box, const SectionData* section,
                           const ArmPar* result, int th, int viewFlag) {
  DrawBeamSectionResult(canvas, box, ContextInSectionFont(), section, result, th, viewFlag);
}

const char* FormatBarSetText(const BarSet* bars, int kind) {
  static char text[1024];
  std::snprintf(text, sizeof text, "%s",
                FormatBarSetText(CurrentReportContext(ReportDrawing != 0), bars, kind).c_str());
  return text;
}
