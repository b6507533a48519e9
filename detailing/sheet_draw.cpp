// What the drawers of the detailing sheet share (see sheet_draw.h).
#include "detailing/sheet_draw.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "detailing/sheet_texts.h"
#include "output/dxf_file.h"
#include "output/plot.h"

namespace {

// Gives the drawers one set of calls for two kinds of output: a device canvas, and the drawing
// file, which is a null canvas or one of the file kind. Each call branches on that test; the file
// branch sets DXF state or estimates widths from character counts, while the device branch selects
// pens and fonts and measures with them. The selected font is shared state, so measuring functions
// that select one change what later text looks like. The diameter callouts build on the width and
// font helpers, which keeps measured and drawn widths in step.
bool IsFile(const Canvas* canvas) {
  return canvas == nullptr || canvas->Kind() == CanvasKind::kDrawingFile;
}

}  // namespace

int SheetAt(const SheetPass& pass, int origin, double mm) {
  return origin + DeviceUnits(mm * pass.scale);
}

// On a device the angle is ignored, because there the slope comes from the font's escapement.
// Sloped text therefore needs both this call and SetSheetFont.
void SetSheetTextAlign(Canvas* canvas, int horizontal, int fileAngle) {
  if (IsFile(canvas)) {
    SetDxfTextJustification(horizontal == kAlignCenter ? 1 : horizontal == kAlignRight ? 2 : 0);
    SetDxfTextAngle(static_cast<std::int16_t>(fileAngle));
  } else {
    canvas->SetTextAlign(kAlignBaseline | horizontal);
  }
}

// The file ignores `style` and a device ignores `fileLineType`, so a dashed line must be asked for
// in both arguments.
void SetSheetPen(Canvas* canvas, const SheetPass& pass, int screenWidth, int printerWidth,
                 float thickness, PenStyle style, int fileLineType) {
  if (IsFile(canvas)) {
    SetDxfLineType(static_cast<std::int16_t>(fileLineType));
    SetDxfThickness(thickness);
  } else {
    canvas->SetPen({style, PassIsScreen(pass) ? screenWidth : printerWidth, 0});
  }
}

void SetSheetFont(Canvas* canvas, const SheetPass& pass, int height, int escapement) {
  if (IsFile(canvas)) return;
  // A copy, so the pass keeps its caption font unchanged for other heights.
  FontSpec font = pass.captionFont;
  font.height = height;
  font.escapement = escapement;
  font.orientation = escapement;
  canvas->SetFont(font);
}

// The file estimate for "250" at height 10 is 4 x 10 x 0.4 = 16. On a device the caller must have
// selected the font beforehand.
int SheetTextWidth(Canvas* canvas, const char* text, int textHeight) {
  int length = static_cast<int>(std::strlen(text));
  if (IsFile(canvas)) return DeviceUnits((length + 1) * textHeight * 0.4);
  // The text and its terminator, as the label's room is measured.
  return canvas->TextExtent(text, length + 1).width;
}

// On a device this leaves the font selected at the full `height`, not the returned one, so the
// caller has to select the fitted height itself before drawing.
int FittedTextHeight(Canvas* canvas, const SheetPass& pass, const char* text, int height, int room) {
  if (IsFile(canvas) || height <= 1) return height;
  SetSheetFont(canvas, pass, height);
  const int width = canvas->TextExtent(text, static_cast<int>(std::strlen(text))).width;
  if (width <= room || width <= 0) return height;
  // Width is taken as proportional to height: 20 high and 80 wide in a room of 60 gives 15. The
  // product is widened to avoid overflow, and a negative room ends at height 1.
  return std::max(1, static_cast<int>(static_cast<long long>(height) * std::max(room, 0) / width));
}

int DiameterSignWidth(Canvas* canvas, const SheetPass& pass, int textHeight, int symbolHeight) {
  (void)pass;
  if (IsFile(canvas)) return DeviceUnits(textHeight * 0.6);
  return DeviceUnits(0.75 * symbolHeight);
}

namespace {

// The diameter sign on a device: a circle crossed by a stroke, as high as the digits that
// follow, drawn rather than taken from a font so that it shows whatever fonts are installed.
void DrawDeviceDiameterSign(Canvas* canvas, int x, int baseline, int height) {
  // At height 20 the circle is 11 units across, from x + 1 to x + 12, and the stroke reaches 1
  // unit beyond. DiameterSignWidth gives 15 for the same height, which leaves a gap before the
  // digits.
  const int size = std::max(3, DeviceUnits(0.55 * height));
  const int left = x + DeviceUnits(0.05 * height), right = left + size;
  const int top = baseline - size, middle = baseline - size / 2;
  const int over = std::max(1, DeviceUnits(0.15 * size));
  canvas->SetPen({PenStyle::kSolid, std::max(1, DeviceUnits(height / 14.0)), 0});
  // Equal start and end points make the arc a full circle.
  canvas->Arc({left, top, right, baseline}, {right, middle}, {right, middle});
  canvas->Line(left - over, baseline + over, right + over, top - over);
}

}  // namespace

int DrawDiameterText(Canvas* canvas, const SheetPass& pass, int x, int y, const char* rest,
                     int textHeight, int symbolHeight) {
  SetSheetTextAlign(canvas, kAlignLeft);
  int sign = DiameterSignWidth(canvas, pass, textHeight, symbolHeight);
  if (IsFile(canvas)) {
    // One text with the sign in it, as a CAD user edits a callout.
    PlotText(canvas, x, y, (std::string(kFileDiameterSign) + rest).c_str());
    return sign;
  }
  DrawDeviceDiameterSign(canvas, x, y, symbolHeight);
  SetSheetFont(canvas, pass, textHeight);
  PlotText(canvas, x + sign, y, rest);
  return sign;
}

// Both heights shrink by the ratio measured at full size: 100 wide in a room of 80 turns 20 and 25
// into 16 and 20. A room of zero or less leaves them as they are.
int DrawFittedDiameterText(Canvas* canvas, const SheetPass& pass, int x, int y, const char* rest,
                           int textHeight, int symbolHeight, int room) {
  const int width = DiameterTextWidth(canvas, pass, rest, textHeight, symbolHeight);
  if (!IsFile(canvas) && width > room && width > 0 && room > 0) {
    textHeight = std::max(1, static_cast<int>(static_cast<long long>(textHeight) * room / width));
    symbolHeight = std::max(1, static_cast<int>(static_cast<long long>(symbolHeight) * room / width));
  }
  return DrawDiameterText(canvas, pass, x, y, rest, textHeight, symbolHeight);
}

// Unlike SheetTextWidth this adds no extra character. On a device it leaves the caption font
// selected at `textHeight`.
int DiameterTextWidth(Canvas* canvas, const SheetPass& pass, const char* rest, int textHeight,
                      int symbolHeight) {
  int sign = DiameterSignWidth(canvas, pass, textHeight, symbolHeight);
  if (IsFile(canvas)) return sign + DeviceUnits(std::strlen(rest) * textHeight * 0.4);
  SetSheetFont(canvas, pass, textHeight);
  return sign + canvas->TextExtent(rest, static_cast<int>(std::strlen(rest))).width;
}

const char* SteelClassName(int classCode) {
  // Single-byte texts for codes 1 to 9. The last two literals are split because a hex escape would
  // otherwise swallow the digits that follow it.
  static const char* const kNames[9] = {
      "\xC0-I",   "\xC0-II", "\xC0-III",  "\xC0-IV",  "\xC0-V",
      "\xC0-VI",  "\xC2\xF0-I", "\xC0" "400\xD1", "\xC0" "500\xD1",
  };
  if (classCode < 1 || classCode > 9) return "";
  return kNames[classCode - 1];
}
