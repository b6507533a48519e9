#include "section/section_drawing.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "frame/config.h"
#include "frame/number_format.h"
#include "frame/units.h"
#include "output/plot.h"
#include "output/rtf_writer.h"  // ReportDrawing
#include "section/bar_placement.h"

BarPoint DrawBarPoints[kMaxBarPoints];

namespace {

const std::uint32_t kWhite = 0xFFFFFF;
const std::uint32_t kBlack = 0x000000;
const std::uint32_t kSilver = 0xC0C0C0;
const std::uint32_t kOutlineColor = 0x800000;  // RGB(0, 0, 128)
const int kMinDot = 4;

// The fonts of the picture being drawn: the dimension helpers switch between them.
FontSpec textFont;
FontSpec turnedFont;

int Trunc(double value) { return static_cast<int>(value); }

// By value: the section's fields are packed and may not be bound to references.
double Min(double x, double y) { return x < y ? x : y; }
double Max(double x, double y) { return x > y ? x : y; }

void OutlinePen(Canvas* canvas) { canvas->SetPen(CanvasPen{PenStyle::kSolid, 2, kOutlineColor}); }
void ThinPen(Canvas* canvas) { canvas->SetPen(CanvasPen{PenStyle::kSolid, 1, kBlack}); }

// The value in the user's section unit; a unit without a factor shows metres.
const char* DimensionText(double valueCm) {
  const double factor = UnitSettings.section.factor;
  const double metres = valueCm * 0.01;
  return FormatQuantity(factor > 0.0 ? metres / factor : metres, QuantitySection);
}

// Device point of local (x, y).
struct Local {
  int ox, oy;
  double k;
  int X(double x) const { return ox + Trunc(x * k); }
  int Y(double y) const { return oy + Trunc(y * k); }
};

// A filled polygon of local vertices and its outline along the same edges.
void FillAndOutline(Canvas* canvas, const Local& at, const double (*xy)[2], int count) {
  std::vector<CanvasPoint> points;
  for (int i = 0; i < count; ++i) points.push_back(CanvasPoint{at.X(xy[i][0]), at.Y(xy[i][1])});
  CanvasRegion region;
  AddRegionPolygon(&region, points.data(), count, false, RegionOp::kUnion);
  canvas->FillRegion(region, kSilver);
  OutlinePen(canvas);
  for (int i = 0; i < count; ++i) {
    const CanvasPoint& p = points[i];
    const CanvasPoint& q = points[(i + 1) % count];
    PlotLine(canvas, p.x, p.y, q.x, q.y);
  }
}

// The bar dots; halfWidth is half the width the bar x positions are measured across.
// lowerRaisedTop moves raised dots of the top face's first row 2 units inward.
void DrawDots(Canvas* canvas, const Local& at, double halfWidth, double height, int count,
              const BarPoint* points, bool lowerRaisedTop) {
  canvas->SetBrush(CanvasBrush{BrushStyle::kSolid, kBlack});
  canvas->SetPen(CanvasPen{PenStyle::kNull, 1, kBlack});
  for (int i = 0; i < count && i < kMaxBarPoints; ++i) {
    const BarPoint& bar = points[i];
    const int natural = Trunc(bar.d * at.k);
    const int r = std::max(natural, kMinDot);
    const int cx = at.ox + Trunc((bar.x - halfWidth) * at.k);
    int cy = at.oy + Trunc((height - bar.y) * at.k);
    if (lowerRaisedTop && natural < kMinDot && bar.face == kFaceTop && bar.row == 1) cy += 2;
    PlotEllipse(canvas, cx - r / 2, cy - r / 2, cx + r / 2, cy + r / 2);
  }
  canvas->SetBrush(CanvasBrush{BrushStyle::kHollow, kBlack});
}

bool LegsWanted(const BarSet* bars) {
  return bars->useTransverse == 1 && bars->sTrans1 != 0.0 && bars->legsTrans1 > 0;
}

void LocalLine(Canvas* canvas, const Local& at, double x1, double y1, double x2, double y2) {
  PlotLine(canvas, at.X(x1), at.Y(y1), at.X(x2), at.Y(y2));
}

void WebLegs(Canvas* canvas, const Local& at, const SectionData* s) {
  const double m = Min(s->a, s->a2);
  const double x = s->b / 2 - m;
  LocalLine(canvas, at, -x, s->a2, -x, s->h - s->a);
  LocalLine(canvas, at, x, s->a2, x, s->h - s->a);
}

// Bottom flange legs from yTop to yBottom with the line across at yBottom.
void BottomFlangeLegs(Canvas* canvas, const Local& at, const SectionData* s, double bf,
                      double hf) {
  const double m = Min(s->a, s->a2);
  const double x = bf / 2 - m;
  const double yTop = s->h - hf + s->a;
  const double yBottom = s->h - s->a;
  LocalLine(canvas, at, -x, yTop, -x, yBottom);
  LocalLine(canvas, at, x, yTop, x, yBottom);
  LocalLine(canvas, at, -x, yBottom, x, yBottom);
}

void TopFlangeLegs(Canvas* canvas, const Local& at, const SectionData* s, double bf, double hf) {
  const double m = Min(s->a, s->a2);
  const double x = bf / 2 - m;
  LocalLine(canvas, at, -x, s->a2, x, s->a2);
  LocalLine(canvas, at, -x, s->a2, -x, hf - s->a2);
  LocalLine(canvas, at, x, s->a2, x, hf - s->a2);
}

bool PictureLargeEnough(double k, double height, double width, int th) {
  return Trunc(k * height) >= 2 * th && Trunc(k * width) >= 2 * th;
}

void Arrow(Canvas* canvas, int tipX, int tipY, int baseX1, int baseY1, int baseX2, int baseY2) {
  PlotLine(canvas, tipX, tipY, baseX1, baseY1);
  PlotLine(canvas, baseX1, baseY1, baseX2, baseY2);
  PlotLine(canvas, baseX2, baseY2, tipX, tipY);
}

int TextWidth(Canvas* canvas, const char* text) {
  return canvas->TextExtent(text, static_cast<int>(std::strlen(text))).width;
}

void WriteText(Canvas* canvas, int x, int y, int align, const char* text) {
  canvas->SetTextAlign(align);
  PlotText(canvas, x, y, text);
}

}  // namespace

int DrawSectionDimV(Canvas* canvas, int originX, int originY, double k, double x, double y,
                    double length, int offset, double value, int placement, int th) {
  const Local at{originX, originY, k};
  const int v = Trunc(0.2 * th);
  const char* text = DimensionText(value);
  canvas->SetFont(turnedFont);
  if (length * k - v <= TextWidth(canvas, text)) {
    canvas->SetFont(textFont);
    return 1;
  }
  const int side = placement == 2 ? -1 : 1;
  const int x0 = at.X(x);
  const int line = x0 + side * offset;
  const int y1 = at.Y(y);
  const int y2 = at.Y(y + length);
  PlotLine(canvas, x0, y1, line + side * v, y1);
  PlotLine(canvas, x0, y2, line + side * v, y2);
  PlotLine(canvas, line, y1, line, y2);
  Arrow(canvas, line, y1, line - v / 2, y1 + v, line + v / 2, y1 + v);
  Arrow(canvas, line, y2, line - v / 2, y2 - v, line + v / 2, y2 - v);
  WriteText(canvas, line - 1, (y1 + y2) / 2, kAlignBaseline | kAlignCenter, text);
  canvas->SetFont(textFont);
  return 0;
}

int DrawSectionDimH(Canvas* canvas, int originX, int originY, double k, double x, double y,
                    double length, int offset, double value, int placement, int th) {
  const Local at{originX, originY, k};
  const int v = Trunc(0.2 * th);
  const char* text = DimensionText(value);
  if (length * k - v <= TextWidth(canvas, text)) return 1;
  const int side = placement == 2 ? 1 : -1;
  const int y0 = at.Y(y);
  const int line = y0 + side * offset;
  const int x1 = at.X(x);
  const int x2 = at.X(x + length);
  PlotLine(canvas, x1, y0, x1, line + side * v);
  PlotLine(canvas, x2, y0, x2, line + side * v);
  PlotLine(canvas, x1, line, x2, line);
  Arrow(canvas, x1, line, x1 + v, line - v / 2, x1 + v, line + v / 2);
  Arrow(canvas, x2, line, x2 - v, line - v / 2, x2 - v, line + v / 2);
  WriteText(canvas, (x1 + x2) / 2, line - 1, kAlignBaseline | kAlignCenter, text);
  return 0;
}

void DrawSectionDimVAside(Canvas* canvas, int originX, int originY, double k, double x,
                          double y, double length, int offset, double value, int placement,
                          int th) {
  const Local at{originX, originY, k};
  const int v = Trunc(0.2 * th);
  const char* text = DimensionText(value);
  const int x0 = at.X(x);
  const int line = x0 - offset;
  const int y1 = at.Y(y);
  const int y2 = at.Y(y + length);
  PlotLine(canvas, x0, y1, line - v, y1);
  PlotLine(canvas, x0, y2, line - v, y2);
  PlotLine(canvas, line, y1 - 2 * v, line, y2 + 2 * v);
  Arrow(canvas, line, y1, line - v / 2, y1 - v, line + v / 2, y1 - v);
  Arrow(canvas, line, y2, line - v / 2, y2 + v, line + v / 2, y2 + v);
  if (placement == 1) {
    WriteText(canvas, line - 1, y1 - 2 * v, kAlignRight | kAlignBottom, text);
  } else if (placement == 3) {
    canvas->SetFont(turnedFont);
    WriteText(canvas, line - 1, (y1 + y2) / 2, kAlignBaseline | kAlignCenter, text);
    canvas->SetFont(textFont);
  } else {
    WriteText(canvas, line - 1, y2 + 2 * v, kAlignRight | kAlignTop, text);
  }
}

void DrawSectionDimHAside(Canvas* canvas, int originX, int originY, double k, double x,
                          double y, double length, int offset, double value, int placement,
                          int th) {
  const Local at{originX, originY, k};
  const int v = Trunc(0.2 * th);
  const char* text = DimensionText(value);
  const int y0 = at.Y(y);
  const int line = y0 - offset;
  const int x1 = at.X(x);
  const int x2 = at.X(x + length);
  if (offset != 0) {
    PlotLine(canvas, x1, y0, x1, line - v);
    PlotLine(canvas, x2, y0, x2, line - v);
  }
  PlotLine(canvas, x1 - 2 * v, line, x2 + 2 * v, line);
  Arrow(canvas, x1, line, x1 - v, line - v / 2, x1 - v, line + v / 2);
  Arrow(canvas, x2, line, x2 + v, line - v / 2, x2 + v, line + v / 2);
  const int middle = (x1 + x2) / 2;
  switch (placement) {
    case 1: WriteText(canvas, x2 + 2 * v, line - 1, kAlignLeft | kAlignBaseline, text); break;
    case 2: WriteText(canvas, x1 - 2 * v, line - 1, kAlignRight | kAlignBaseline, text); break;
    case 3: WriteText(canvas, middle, line - 1, kAlignCenter | kAlignBaseline, text); break;
    default: WriteText(canvas, middle, line + 1, kAlignCenter | kAlignTop, text); break;
  }
}

void DrawSectionRect(Canvas* canvas, const SectionData* s, double k, int originX, int originY,
                     int th, const BarSet* bars, int dimensionFlag, int count,
                     const BarPoint* points) {
  const Local at{originX, originY, k};
  const double hb = s->b / 2;
  const double outline[4][2] = {{-hb, 0}, {hb, 0}, {hb, s->h}, {-hb, s->h}};
  FillAndOutline(canvas, at, outline, 4);
  if (dimensionFlag == 1) {
    ThinPen(canvas);
    DrawSectionDimV(canvas, originX, originY, k, hb, 0, s->h, Trunc(1.5 * th), s->h, 1, th);
    DrawSectionDimH(canvas, originX, originY, k, -hb, 0, s->b, Trunc(0.5 * th), s->b, 1, th);
  }
  if (!bars || !PictureLargeEnough(k, s->h, s->b, th)) return;
  DrawDots(canvas, at, hb, s->h, count, points, false);
  if (LegsWanted(bars)) {
    ThinPen(canvas);
    WebLegs(canvas, at, s);
  }
}

void DrawSectionTBottom(Canvas* canvas, const SectionData* s, double k, int originX,
                        int originY, int th, const BarSet* bars, int dimensionFlag, int count,
                        const BarPoint* points) {
  const Local at{originX, originY, k};
  const double hb = s->b / 2;
  const double hbf = s->bf / 2;
  const double yf = s->h - s->hf;
  const double outline[8][2] = {{-hb, 0},   {hb, 0},    {hb, yf},  {hbf, yf},
                                {hbf, s->h}, {-hbf, s->h}, {-hbf, yf}, {-hb, yf}};
  FillAndOutline(canvas, at, outline, 8);
  if (dimensionFlag == 1) {
    ThinPen(canvas);
    DrawSectionDimV(canvas, originX, originY, k, hbf, 0, s->h, Trunc(1.5 * th), s->h, 1, th);
    if (DrawSectionDimV(canvas, originX, originY, k, -hbf, yf, s->hf, th, s->hf, 2, th) == 1)
      DrawSectionDimVAside(canvas, originX, originY, k, -hbf, yf, s->hf, th, s->hf, 3, th);
    DrawSectionDimH(canvas, originX, originY, k, -hbf, s->h, s->bf, Trunc(1.5 * th), s->bf, 2,
                    th);
    DrawSectionDimHAside(canvas, originX, originY, k, -hb, yf / 2, s->b, 0, s->b, 3, th);
  }
  if (!bars || !PictureLargeEnough(k, s->h, s->bf, th)) return;
  DrawDots(canvas, at, hbf, s->h, count, points, true);
  if (LegsWanted(bars)) {
    ThinPen(canvas);
    WebLegs(canvas, at, s);
    BottomFlangeLegs(canvas, at, s, s->bf, s->hf);
  }
}

void DrawSectionTTop(Canvas* canvas, const SectionData* s, double k, int originX, int originY,
                     int th, const BarSet* bars, int dimensionFlag, int count,
                     const BarPoint* points) {
  const Local at{originX, originY, k};
  const double hb = s->b / 2;
  const double hbf = s->bf / 2;
  const double outline[8][2] = {{-hbf, 0},  {hbf, 0},    {hbf, s->hf},  {hb, s->hf},
                                {hb, s->h}, {-hb, s->h}, {-hb, s->hf}, {-hbf, s->hf}};
  FillAndOutline(canvas, at, outline, 8);
  if (dimensionFlag == 1) {
    ThinPen(canvas);
    DrawSectionDimV(canvas, originX, originY, k, hbf, 0, s->h, Trunc(1.5 * th), s->h, 1, th);
    if (DrawSectionDimV(canvas, originX, originY, k, -hbf, 0, s->hf, th, s->hf, 2, th) == 1)
      DrawSectionDimVAside(canvas, originX, originY, k, -hbf, 0, s->hf, th, s->hf, 3, th);
    DrawSectionDimH(canvas, originX, originY, k, -hbf, 0, s->bf, th, s->bf, 1, th);
    DrawSectionDimHAside(canvas, originX, originY, k, -hb, 0.8 * s->h, s->b, 0, s->b, 3, th);
  }
  if (!bars || !PictureLargeEnough(k, s->h, s->bf, th)) return;
  DrawDots(canvas, at, hbf, s->h, count, points, true);
  if (LegsWanted(bars)) {
    ThinPen(canvas);
    WebLegs(canvas, at, s);
    TopFlangeLegs(canvas, at, s, s->bf, s->hf);
  }
}

void DrawSectionI(Canvas* canvas, const SectionData* s, double k, int originX, int originY,
                  int th, const BarSet* bars, int dimensionFlag, int count,
                  const BarPoint* points) {
  const Local at{originX, originY, k};
  const double hb = s->b / 2;
  const double hbf = s->bf / 2;
  const double hbf2 = s->bf2 / 2;
  const double widest = Max(s->bf, s->bf2);
  const double yf = s->h - s->hf;
  const double outline[12][2] = {{-hbf2, 0},     {hbf2, 0},     {hbf2, s->hf2}, {hb, s->hf2},
                                 {hb, yf},       {hbf, yf},     {hbf, s->h},    {-hbf, s->h},
                                 {-hbf, yf},     {-hb, yf},     {-hb, s->hf2},  {-hbf2, s->hf2}};
  FillAndOutline(canvas, at, outline, 12);
  if (dimensionFlag == 1) {
    ThinPen(canvas);
    DrawSectionDimV(canvas, originX, originY, k, widest / 2, 0, s->h, 2 * th, s->h, 1, th);
    if (DrawSectionDimV(canvas, originX, originY, k, -hbf2, 0, s->hf2, th, s->hf2, 2, th) == 1)
      DrawSectionDimVAside(canvas, originX, originY, k, -hbf2, 0, s->hf2, th, s->hf2, 3, th);
    if (DrawSectionDimV(canvas, originX, originY, k, -hbf, yf, s->hf, th, s->hf, 2, th) == 1)
      DrawSectionDimVAside(canvas, originX, originY, k, -hbf, yf, s->hf, th, s->hf, 4, th);
    DrawSectionDimH(canvas, originX, originY, k, -hbf2, 0, s->bf2, Trunc(0.5 * th), s->bf2, 1,
                    th);
    DrawSectionDimH(canvas, originX, originY, k, -hbf, s->h, s->bf, Trunc(1.5 * th), s->bf, 2,
                    th);
    DrawSectionDimHAside(canvas, originX, originY, k, -hb, yf, s->b, 0, s->b, 1, th);
  }
  if (!bars || !PictureLargeEnough(k, s->h, widest, th)) return;
  DrawDots(canvas, at, widest / 2, s->h, count, points, true);
  if (LegsWanted(bars)) {
    ThinPen(canvas);
    WebLegs(canvas, at, s);
    TopFlangeLegs(canvas, at, s, s->bf2, s->hf2);
    BottomFlangeLegs(canvas, at, s, s->bf, s->hf);
  }
}

void DrawSectionRing(Canvas* canvas, const SectionData* s, double k, int originX, int originY,
                     int th, const BarSet* bars, int dimensionFlag, int count,
                     const BarPoint* points) {
  const int ro = Trunc(s->b / 2 * k);
  const int ri = Trunc(s->h / 2 * k);
  CanvasRegion region;
  AddRegionEllipse(&region, CanvasRect{originX - ro, originY - ro, originX + ro, originY + ro},
                   RegionOp::kUnion);
  if (ri > 0)
    AddRegionEllipse(&region,
                     CanvasRect{originX - ri, originY - ri, originX + ri, originY + ri},
                     RegionOp::kDifference);
  canvas->FillRegion(region, kSilver);
  OutlinePen(canvas);
  const float cx = static_cast<float>(originX);
  const float cy = static_cast<float>(originY);
  PlotCircle(canvas, cx, cy, 0.0f, 360.0f, static_cast<float>(ro));
  if (ri > 0) PlotCircle(canvas, cx, cy, 0.0f, 360.0f, static_cast<float>(ri));
  if (dimensionFlag == 1) {
    ThinPen(canvas);
    DrawSectionDimH(canvas, originX, originY, k, -s->b / 2, 0.1 * s->b,
                    s->b, Trunc(0.4 * s->b * k + 1.5 * th), s->b, 2, th);
    const double wall = (s->b - s->h) / 2;
    if (wall > 0.1) {
      const double c = std::sqrt(0.5);  // 45 degrees toward the upper left
      const double inner = s->h / 2 * k - th / 2.0;
      const double outer = s->b / 2 * k + th;
      const int x1 = originX - Trunc(inner * c);
      const int y1 = originY - Trunc(inner * c);
      const int x2 = originX - Trunc(outer * c);
      const int y2 = originY - Trunc(outer * c);
      const char* text = DimensionText(wall);
      const int width = TextWidth(canvas, text);
      PlotLine(canvas, x1, y1, x2, y2);
      PlotLine(canvas, x2, y2, x2 - width, y2);
      WriteText(canvas, x2 - width / 2, y2 - Trunc(0.3 * th), kAlignCenter | kAlignBaseline,
                text);
    }
  }
  if (!bars) return;
  // Bar heights run up from the ring's bottom: the centre stands at b/2.
  DrawDots(canvas, Local{originX, originY, k}, s->b / 2, s->b / 2, count, points, false);
  // The stirrup touches the outside of the bar circle, measured at its first (top) bar;
  // with no bar placed there is nothing to measure it by.
  if (LegsWanted(bars) && count > 0) {
    ThinPen(canvas);
    const double radius = points[0].y - s->b / 2 + points[0].d / 2;
    PlotCircle(canvas, cx, cy, 0.0f, 360.0f, static_cast<float>(radius * k));
  }
}

void DrawSection(Canvas* canvas, const CanvasRect& box, const SectionData* s,
                 const BarSet* bars, int dimensionFlag) {
  canvas->SetBackground(false, kWhite);
  ReadIniFont("GENERAL", ReportDrawing ? "ReportFont" : "ScreenFont", &textFont, IniPath());
  turnedFont = textFont;
  turnedFont.escapement = 900;
  turnedFont.orientation = 900;
  canvas->SetFont(textFont);
  const int th = std::abs(textFont.height);

  CanvasRegion whole;
  AddRegionRect(&whole, box, RegionOp::kUnion);
  canvas->FillRegion(whole, kWhite);
  if (!s || s->type < 0 || s->type > 4) return;

  const int left = box.left + th;
  const int top = box.top + th;
  const double W = box.right - box.left - 2 * th;
  const double H = box.bottom - box.top - 2 * th;
  if (W <= 0 || H <= 0) return;
  const double f = dimensionFlag == 1 ? 0.8 : 1.0;
  double across = s->b;
  double down = s->h;
  if (s->type == 1 || s->type == 2) across = s->bf;
  if (s->type == 3) across = Max(s->bf, s->bf2);
  if (s->type == 4) down = s->b;
  // A size that is not positive gives no scale (and would divide by zero).
  if (!(across > 0.0) || !(down > 0.0)) return;
  const double k = std::min(f * W / across, f * H / down);
  const int originX = left + static_cast<int>(W) / 2;
  int originY = top + static_cast<int>(H) / 2;
  if (s->type != 4) originY -= Trunc(s->h * 0.5 * k);

  const int count = LayoutSectionBars(s, bars, DrawBarPoints);
  switch (s->type) {
    case 0: DrawSectionRect(canvas, s, k, originX, originY, th, bars, dimensionFlag, count,
                            DrawBarPoints); break;
    case 1: DrawSectionTBottom(canvas, s, k, originX, originY, th, bars, dimensionFlag, count,
                               DrawBarPoints); break;
    case 2: DrawSectionTTop(canvas, s, k, originX, originY, th, bars, dimensionFlag, count,
                            DrawBarPoints); break;
    case 3: DrawSectionI(canvas, s, k, originX, originY, th, bars, dimensionFlag, count,
                         DrawBarPoints); break;
    default: DrawSectionRing(canvas, s, k, originX, originY, th, bars, dimensionFlag, count,
                             DrawBarPoints); break;
  }
}
