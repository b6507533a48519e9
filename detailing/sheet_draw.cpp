// What the drawers of the detailing sheet share (see sheet_draw.h).
#include "detailing/sheet_draw.h"

#include <cmath>
#include <cstring>

#include "detailing/sheet_texts.h"
#include "output/dxf_file.h"
#include "output/plot.h"

namespace {

bool IsFile(const Canvas* canvas) {
  return canvas == nullptr || canvas->Kind() == CanvasKind::kDrawingFile;
}

}  // namespace

int SheetAt(const SheetPass& pass, int origin, double mm) {
  return origin + DeviceUnits(mm * pass.scale);
}

void SetSheetTextAlign(Canvas* canvas, int horizontal, int fileAngle) {
  if (IsFile(canvas)) {
    PlotState.textJustification = horizontal == kAlignCenter ? 1 : horizontal == kAlignRight ? 2 : 0;
    PlotState.textAngle = static_cast<short>(fileAngle);
  } else {
    canvas->SetTextAlign(kAlignBaseline | horizontal);
  }
}

void SetSheetPen(Canvas* canvas, const SheetPass& pass, int screenWidth, int printerWidth,
                 float thickness, PenStyle style, int fileLineType) {
  if (IsFile(canvas)) {
    PlotState.lineType = static_cast<short>(fileLineType);
    SetDxfThickness(thickness);
  } else {
    canvas->SetPen({style, PassIsScreen(pass) ? screenWidth : printerWidth, 0});
  }
}

void SetSheetFont(Canvas* canvas, const SheetPass& pass, int height, int escapement) {
  if (IsFile(canvas)) return;
  FontSpec font = pass.captionFont;
  font.height = height;
  font.escapement = escapement;
  font.orientation = escapement;
  canvas->SetFont(font);
}

void SetSymbolFont(Canvas* canvas, const SheetPass& pass, int height) {
  if (IsFile(canvas)) return;
  FontSpec font = pass.symbolFont;
  font.height = height;
  canvas->SetFont(font);
}

int SheetTextWidth(Canvas* canvas, const char* text, int textHeight) {
  int length = static_cast<int>(std::strlen(text));
  if (IsFile(canvas)) return DeviceUnits((length + 1) * textHeight * 0.4);
  // The text and its terminator, as the label's room is measured.
  return canvas->TextExtent(text, length + 1).width;
}

int DiameterSignWidth(Canvas* canvas, const SheetPass& pass, int textHeight, int symbolHeight) {
  if (IsFile(canvas)) return DeviceUnits(textHeight * 0.6);
  SetSymbolFont(canvas, pass, symbolHeight);
  return canvas->TextExtent(kDeviceDiameterSign, 1).width;
}

int DrawDiameterText(Canvas* canvas, const SheetPass& pass, int x, int y, const char* rest,
                     int textHeight, int symbolHeight) {
  SetSheetTextAlign(canvas, kAlignLeft);
  int sign = DiameterSignWidth(canvas, pass, textHeight, symbolHeight);
  PlotText(canvas, x, y, IsFile(canvas) ? kFileDiameterSign : kDeviceDiameterSign);
  SetSheetFont(canvas, pass, textHeight);
  PlotText(canvas, x + sign, y, rest);
  return sign;
}

int DiameterTextWidth(Canvas* canvas, const SheetPass& pass, const char* rest, int textHeight,
                      int symbolHeight) {
  int sign = DiameterSignWidth(canvas, pass, textHeight, symbolHeight);
  if (IsFile(canvas)) return sign + DeviceUnits(std::strlen(rest) * textHeight * 0.4);
  SetSheetFont(canvas, pass, textHeight);
  return sign + canvas->TextExtent(rest, static_cast<int>(std::strlen(rest))).width;
}

const char* SteelClassName(int classCode) {
  static const char* const kNames[9] = {
      "\xC0-I",   "\xC0-II", "\xC0-III",  "\xC0-IV",  "\xC0-V",
      "\xC0-VI",  "\xC2\xF0-I", "\xC0" "400\xD1", "\xC0" "500\xD1",
  };
  if (classCode < 1 || classCode > 9) return "";
  return kNames[classCode - 1];
}
