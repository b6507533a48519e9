// The plate's three schemes and the ticks of their supports and dimensions.
#include "local/eplate_scheme.h"

#include <cstdlib>
#include <cstring>

#include "frame/config.h"

namespace {

constexpr std::uint32_t kBlack = 0x000000;
constexpr std::uint32_t kWhite = 0xFFFFFF;

// Every coordinate is worked out in floating point and truncated toward zero once.
int T(double v) { return static_cast<int>(v); }

// The frame of one picture: the grid steps, the anchors and the text height.
struct Frame {
  Canvas* canvas;
  double f, g, q;
  double xL, xR, yT, yB;
  void Line(double x1, double y1, double x2, double y2) const {
    canvas->Line(T(x1), T(y1), T(x2), T(y2));
  }
  void Text(double x, double y, const char* text) const {
    canvas->Text(T(x), T(y), text, static_cast<int>(std::strlen(text)));
  }
  void Thin() const { canvas->SetPen(CanvasPen{PenStyle::kSolid, 1, kBlack}); }
  void Thick() const { canvas->SetPen(CanvasPen{PenStyle::kSolid, 2, kBlack}); }
};

bool Fixed(const EPlateState& s, int e) { return s.edges[e].state == kEdgeFixed; }
bool Supported(const EPlateState& s, int e) { return s.edges[e].state != kEdgeFree; }
bool Flagged(const EPlateState& s, int e) { return s.edges[e].secondFlag == 1; }

void DrawPlan(const Frame& fr, const EPlateState& s) {
  const double f = fr.f, g = fr.g, q = fr.q, xL = fr.xL, xR = fr.xR, yT = fr.yT, yB = fr.yB;
  bool contour = s.type == kPlateContour;
  fr.Thick();
  fr.canvas->Rectangle(CanvasRect{T(xL + f), T(yT + g), T(xR - f), T(yB - 1.5 * g)});
  fr.Text(xL + 4 * f, yT + g + q, "A");
  fr.Text(xL + 4 * f, yB - 1.5 * g - 0.2 * q, "B");
  fr.Text(xL + f + 0.8 * q, yT + 4 * g, "C");
  fr.Text(xR - f - 0.7 * q, yT + 4 * g, "D");
  if (Supported(s, 0)) fr.Line(xL + f, yT + 0.5 * g, xR - f, yT + 0.5 * g);
  if (Supported(s, 1)) fr.Line(xL + f, yB - g, xR - f, yB - g);
  if (contour && Supported(s, 2)) fr.Line(xL + f - 0.5 * g, yT + g, xL + f - 0.5 * g, yB - 1.5 * g);
  if (contour && Supported(s, 3)) fr.Line(xR - f + 0.5 * g, yT + g, xR - f + 0.5 * g, yB - 1.5 * g);
  fr.Thin();
  int size = T(q);
  if (Fixed(s, 0))
    DrawSupportHatch(fr.canvas, T(xL + f), T(yT + 0.5 * g - 0.2 * q), T(6 * f), size, 1);
  if (Fixed(s, 1))
    DrawSupportHatch(fr.canvas, T(xL + f), T(yB - g + 0.2 * q), T(6 * f), size, 1);
  if (contour && Fixed(s, 2))
    DrawSupportHatch(fr.canvas, T(xL + f - 0.5 * g - 0.2 * q), T(yT + g), T(5.5 * g), size, 2);
  if (contour && Fixed(s, 3))
    DrawSupportHatch(fr.canvas, T(xR - f + 0.5 * g + 0.2 * q), T(yT + g), T(5.5 * g), size, 2);
  // Lx below the plate, with a gap for its name.
  fr.Line(xL + f, yB + 0.3 * g, xL + 4 * f - q, yB + 0.3 * g);
  fr.Line(xL + 4 * f + q, yB + 0.3 * g, xR - f, yB + 0.3 * g);
  fr.Line(xL + f, yB - 0.5 * g, xL + f, yB + 0.6 * g);
  fr.Line(xR - f, yB - 0.5 * g, xR - f, yB + 0.6 * g);
  DrawSupportHatch(fr.canvas, T(xL + f), T(yB + 0.3 * g), 0, size, 0);
  DrawSupportHatch(fr.canvas, T(xR - f), T(yB + 0.3 * g), 0, size, 0);
  fr.Text(xL + 4 * f, yB + 0.6 * g, "Lx");
  // Ly left of the plate.
  fr.Line(xL + g, yT + g, xL + g, yT + 4 * g - 0.5 * q);
  fr.Line(xL + g, yT + 4 * g + 0.8 * q, xL + g, yB - 1.5 * g);
  fr.Line(xL + 0.7 * g, yT + g, xL + 1.8 * g, yT + g);
  fr.Line(xL + 0.7 * g, yB - 1.5 * g, xL + 1.8 * g, yB - 1.5 * g);
  DrawSupportHatch(fr.canvas, T(xL + g), T(yT + g), 0, size, 0);
  DrawSupportHatch(fr.canvas, T(xL + g), T(yB - 1.5 * g), 0, size, 0);
  fr.Text(xL + g, yT + 4 * g + 0.5 * q, "Ly");
}

// The heights of the four bars across the span of the bottom picture and of the short top
// bars over C and D.
void BarHeights(const Frame& fr, int y[4]) {
  int y1 = T(fr.yT + 2 * fr.g);
  int e = (T(fr.yB - 2 * fr.g) - y1) / 3;
  y[0] = y1;
  y[1] = y1 + e;
  y[2] = y1 + 2 * e;
  y[3] = T(fr.yB - 2 * fr.g);
}

void DrawBottomBars(const Frame& fr, const EPlateState& s) {
  const double f = fr.f, g = fr.g, q = fr.q, xL = fr.xL, xR = fr.xR, yT = fr.yT, yB = fr.yB;
  fr.Thin();
  fr.canvas->Rectangle(CanvasRect{T(xL), T(yT), T(xR), T(yB)});
  fr.Thick();
  for (int i = 0; i < 6; ++i) fr.Line(xL + f * (i + 1), yT + 1.5 * g, xL + f * (i + 1), yB - 1.5 * g);
  if (s.type == kPlateContour) {
    int y[4];
    BarHeights(fr, y);
    for (int h : y) fr.Line(xL + f - 0.5 * g, h, xR - f + 0.5 * g, h);
    fr.Thin();
    fr.Line(xR - f + 0.5 * g, yT + 2 * g, xR + 0.5 * f, yT + 3 * g);
    fr.Line(xR + 0.5 * f, yT + 3 * g, xR + 1.5 * f, yT + 3 * g);
    fr.Text(xR + f, yT + 3 * g - 0.1 * q, "Fx");
    fr.Line(xR - f, yB - 1.5 * g, xR + 1.5 * f, yB - 1.5 * g);
    fr.Text(xR + f, yB - 1.5 * g - 0.1 * q, "Fy");
    return;
  }
  fr.Thin();
  fr.Line(xL + f, yT + 4 * g, xR + f, yT + 4 * g);
  for (int i = 0; i < 6; ++i)
    DrawSupportHatch(fr.canvas, T(xL + f * (i + 1)), T(yT + 4 * g), 0, T(q), 0);
  fr.Text(xR + f, yT + 4 * g - 0.1 * q, "F");
}

void DrawTopBars(const Frame& fr, const EPlateState& s) {
  const double f = fr.f, g = fr.g, q = fr.q, xL = fr.xL, xR = fr.xR, yT = fr.yT, yB = fr.yB;
  bool contour = s.type == kPlateContour;
  fr.Thin();
  fr.canvas->Rectangle(CanvasRect{T(xL + f), T(yT + g), T(xR - f), T(yB - g)});
  if (!contour && (s.edges[0].state == kEdgeFree || s.edges[1].state == kEdgeFree)) return;
  fr.Thick();
  if (Fixed(s, 0)) {
    for (int i = 0; i < 5; ++i) fr.Line(xL + f * (i + 2), yT + 0.5 * g, xL + f * (i + 2), yT + 1.5 * g);
    if (contour && Flagged(s, 0)) fr.Line(xL + 2 * f, yT + 0.5 * g, xR - 2 * f, yT + 0.5 * g);
    fr.Text(xR - f + g + 0.5 * q, yT + g, "Fa");
  }
  if (Fixed(s, 1)) {
    for (int i = 0; i < 5; ++i) fr.Line(xL + f * (i + 2), yB - 1.5 * g, xL + f * (i + 2), yB - 0.5 * g);
    if (contour && Flagged(s, 1)) fr.Line(xL + 2 * f, yB - 0.5 * g, xR - 2 * f, yB - 0.5 * g);
    fr.Text(xL + f - q, yB, contour ? "Fb" : "Fa");
  }
  int y[4];
  BarHeights(fr, y);
  if (contour && Fixed(s, 2)) {
    for (int h : y) fr.Line(xL + f - 0.5 * g, h, xL + f + 0.5 * g, h);
    if (Flagged(s, 2)) fr.Line(xL + f - 0.5 * g, yT + 2 * g, xL + f - 0.5 * g, yB - 2 * g);
    fr.Text(xL + f - g - q, yT + 4 * g + 0.5 * q, "Fc");
  }
  if (contour && Fixed(s, 3)) {
    for (int h : y) fr.Line(xR - f - 0.5 * g, h, xR - f + 0.5 * g, h);
    if (Flagged(s, 3)) fr.Line(xR - f + 0.5 * g, yT + 2 * g, xR - f + 0.5 * g, yB - 2 * g);
    fr.Text(xR - f + g + q, yT + 4 * g + 0.5 * q, "Fd");
  }
  fr.Thin();
  if (Fixed(s, 0)) fr.Line(xR - 2 * f, yT + 0.5 * g, xR - f, yT + 0.5 * g);
  if (Fixed(s, 1)) fr.Line(xL + f, yB - 0.5 * g, xL + 2 * f, yB - 0.5 * g);
}

}  // namespace

void DrawSupportHatch(Canvas* canvas, int x, int y, int length, int size, int style) {
  const double c = 0.2 * size;
  if (style == 0) {
    canvas->Line(T(x - c), T(y + c), T(x + c), T(y - c));
    return;
  }
  // A small text would give a step of 0 and no end: one unit at least.
  int step = size / (style == 1 ? 2 : 3);
  if (step < 1) step = 1;
  for (int i = T(c); i < length; i += step) {
    if (style == 1)
      canvas->Line(T(x - c + i), T(y + c), T(x + c + i), T(y - c));
    else
      canvas->Line(T(x - c), T(y + c + i), T(x + c), T(y - c + i));
  }
}

void DrawPlateScheme(Canvas* canvas, const CanvasRect& box, const ReportContext& context,
                     const EPlateState& s, int variant) {
  canvas->SetBackground(false, kWhite);
  const FontSpec& font = context.font;
  canvas->SetFont(font);
  canvas->SetPen(CanvasPen{PenStyle::kNull, 1, kWhite});
  canvas->SetBrush(CanvasBrush{BrushStyle::kSolid, kWhite});
  canvas->Rectangle(box);
  Frame fr;
  fr.canvas = canvas;
  fr.f = (box.right - box.left) / 10;
  fr.g = (box.bottom - box.top) / 10;
  fr.q = std::abs(font.height);
  fr.xL = box.left + fr.f;
  fr.xR = box.left + (variant == 1 ? 8 : 9) * fr.f;
  fr.yT = box.top + fr.g;
  fr.yB = box.bottom - fr.g;
  canvas->SetTextAlign(kAlignCenter | kAlignBaseline);
  canvas->SetTextColor(kBlack);
  switch (variant) {
    case 0: DrawPlan(fr, s); break;
    case 1: DrawBottomBars(fr, s); break;
    case 2: DrawTopBars(fr, s); break;
    default: break;
  }
  canvas->SetPen(CanvasPen{PenStyle::kSolid, 1, kBlack});
}
