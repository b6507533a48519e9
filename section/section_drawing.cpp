#include "section/section_drawing.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "frame/units.h"
#include "output/plot.h"
#include "section/bar_placement.h"
#include "section/section_outline.h"

BarPoint DrawBarPoints[kMaxBarPoints];

namespace {

const int kMinDot = 4;

// By value: the section's fields are packed and may not be bound to references.
double Min(double x, double y) { return x < y ? x : y; }

// The value in the context's section unit; a unit without a factor shows metres.
std::string DimensionText(const SectionTextStyle& style, double valueCm) {
  const double factor = style.context->units.section.factor;
  const double metres = valueCm * 0.01;
  return Shown(*style.context, factor > 0.0 ? metres / factor : metres, QuantitySection);
}

// The section's parts filled grey and outlined.
void FillAndOutline(Canvas* canvas, const SectionLocal& at, const SectionData* s) {
  SectionPart parts[kMaxSectionParts];
  FillAndOutlineParts(canvas, at, parts, GetSectionParts(s, parts), kSectionSilver);
}

// The bar dots; halfWidth is half the width the bar x positions are measured across.
// lowerRaisedTop moves raised dots of the top face's first row 2 units inward.
void DrawDots(Canvas* canvas, const SectionLocal& at, double halfWidth, double height, int count,
              const BarPoint* points, bool lowerRaisedTop) {
  canvas->SetBrush(CanvasBrush{BrushStyle::kSolid, kSectionBlack});
  canvas->SetPen(CanvasPen{PenStyle::kNull, 1, kSectionBlack});
  for (int i = 0; i < count && i < kMaxBarPoints; ++i) {
    const BarPoint& bar = points[i];
    const int natural = DeviceUnits(bar.d * at.k);
    const int r = std::max(natural, kMinDot);
    const int cx = at.ox + DeviceUnits((bar.x - halfWidth) * at.k);
    int cy = at.oy + DeviceUnits((height - bar.y) * at.k);
    if (lowerRaisedTop && natural < kMinDot && bar.face == kFaceTop && bar.row == 1) cy += 2;
    PlotEllipse(canvas, cx - r / 2, cy - r / 2, cx + r / 2, cy + r / 2);
  }
  canvas->SetBrush(CanvasBrush{BrushStyle::kHollow, kSectionBlack});
}

bool LegsWanted(const BarSet* bars) {
  return bars->useTransverse == 1 && bars->sTrans1 != 0.0 && bars->legsTrans1 > 0;
}

void LocalLine(Canvas* canvas, const SectionLocal& at, double x1, double y1, double x2, double y2) {
  PlotLine(canvas, at.X(x1), at.Y(y1), at.X(x2), at.Y(y2));
}

void WebLegs(Canvas* canvas, const SectionLocal& at, const SectionData* s) {
  const double m = Min(s->a, s->a2);
  const double x = s->b / 2 - m;
  LocalLine(canvas, at, -x, s->a2, -x, s->h - s->a);
  LocalLine(canvas, at, x, s->a2, x, s->h - s->a);
}

// Bottom flange legs from yTop to yBottom with the line across at yBottom.
void BottomFlangeLegs(Canvas* canvas, const SectionLocal& at, const SectionData* s, double bf,
                      double hf) {
  const double m = Min(s->a, s->a2);
  const double x = bf / 2 - m;
  const double yTop = s->h - hf + s->a;
  const double yBottom = s->h - s->a;
  LocalLine(canvas, at, -x, yTop, -x, yBottom);
  LocalLine(canvas, at, x, yTop, x, yBottom);
  LocalLine(canvas, at, -x, yBottom, x, yBottom);
}

void TopFlangeLegs(Canvas* canvas, const SectionLocal& at, const SectionData* s, double bf, double hf) {
  const double m = Min(s->a, s->a2);
  const double x = bf / 2 - m;
  LocalLine(canvas, at, -x, s->a2, x, s->a2);
  LocalLine(canvas, at, -x, s->a2, -x, hf - s->a2);
  LocalLine(canvas, at, x, s->a2, x, hf - s->a2);
}

bool PictureLargeEnough(double k, double height, double width, int th) {
  return DeviceUnits(k * height) >= 2 * th && DeviceUnits(k * width) >= 2 * th;
}

void Arrow(Canvas* canvas, int tipX, int tipY, int baseX1, int baseY1, int baseX2, int baseY2) {
  PlotLine(canvas, tipX, tipY, baseX1, baseY1);
  PlotLine(canvas, baseX1, baseY1, baseX2, baseY2);
  PlotLine(canvas, baseX2, baseY2, tipX, tipY);
}

}  // namespace

int DrawSectionDimV(Canvas* canvas, const SectionTextStyle& style, int originX, int originY,
                    double k, double x, double y, double length, int offset, double value,
                    int placement, int th) {
  const SectionLocal at{originX, originY, k};
  const int v = DeviceUnits(0.2 * th);
  const std::string shown = DimensionText(style, value);
  const char* text = shown.c_str();
  canvas->SetFont(style.turned);
  if (length * k - v <= SectionTextWidth(canvas, text)) {
    canvas->SetFont(style.plain);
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
  WriteSectionText(canvas, line - 1, (y1 + y2) / 2, kAlignBaseline | kAlignCenter, text);
  canvas->SetFont(style.plain);
  return 0;
}

int DrawSectionDimH(Canvas* canvas, const SectionTextStyle& style, int originX, int originY,
                    double k, double x, double y, double length, int offset, double value,
                    int placement, int th) {
  const SectionLocal at{originX, originY, k};
  const int v = DeviceUnits(0.2 * th);
  const std::string shown = DimensionText(style, value);
  const char* text = shown.c_str();
  if (length * k - v <= SectionTextWidth(canvas, text)) return 1;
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
  WriteSectionText(canvas, (x1 + x2) / 2, line - 1, kAlignBaseline | kAlignCenter, text);
  return 0;
}

void DrawSectionDimVAside(Canvas* canvas, const SectionTextStyle& style, int originX, int originY,
                          double k, double x, double y, double length, int offset, double value,
                          int placement, int th) {
  const SectionLocal at{originX, originY, k};
  const int v = DeviceUnits(0.2 * th);
  const std::string shown = DimensionText(style, value);
  const char* text = shown.c_str();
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
    WriteSectionText(canvas, line - 1, y1 - 2 * v, kAlignRight | kAlignBottom, text);
  } else if (placement == 3) {
    canvas->SetFont(style.turned);
    WriteSectionText(canvas, line - 1, (y1 + y2) / 2, kAlignBaseline | kAlignCenter, text);
    canvas->SetFont(style.plain);
  } else {
    WriteSectionText(canvas, line - 1, y2 + 2 * v, kAlignRight | kAlignTop, text);
  }
}

void DrawSectionDimHAside(Canvas* canvas, const SectionTextStyle& style, int originX, int originY,
                          double k, double x, double y, double length, int offset, double value,
                          int placement, int th) {
  const SectionLocal at{originX, originY, k};
  const int v = DeviceUnits(0.2 * th);
  const std::string shown = DimensionText(style, value);
  const char* text = shown.c_str();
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
    case 1: WriteSectionText(canvas, x2 + 2 * v, line - 1, kAlignLeft | kAlignBaseline, text); break;
    case 2: WriteSectionText(canvas, x1 - 2 * v, line - 1, kAlignRight | kAlignBaseline, text); break;
    case 3: WriteSectionText(canvas, middle, line - 1, kAlignCenter | kAlignBaseline, text); break;
    default: WriteSectionText(canvas, middle, line + 1, kAlignCenter | kAlignTop, text); break;
  }
}

void DrawSectionRect(Canvas* canvas, const SectionTextStyle& style, const SectionData* s, double k,
                     int originX, int originY, int th, const BarSet* bars, int dimensionFlag,
                     int count, const BarPoint* points) {
  const SectionLocal at{originX, originY, k};
  const double hb = s->b / 2;
  FillAndOutline(canvas, at, s);
  if (dimensionFlag == 1) {
    SetSectionThinPen(canvas);
    DrawSectionDimV(canvas, style, originX, originY, k, hb, 0, s->h, DeviceUnits(1.5 * th), s->h, 1,
                    th);
    DrawSectionDimH(canvas, style, originX, originY, k, -hb, 0, s->b, DeviceUnits(0.5 * th), s->b,
                    1, th);
  }
  if (!bars || !PictureLargeEnough(k, s->h, s->b, th)) return;
  DrawDots(canvas, at, hb, s->h, count, points, false);
  if (LegsWanted(bars)) {
    SetSectionThinPen(canvas);
    WebLegs(canvas, at, s);
  }
}

void DrawSectionTBottom(Canvas* canvas, const SectionTextStyle& style, const SectionData* s,
                        double k, int originX, int originY, int th, const BarSet* bars,
                        int dimensionFlag, int count, const BarPoint* points) {
  const SectionLocal at{originX, originY, k};
  const double hb = s->b / 2;
  const double hbf = s->bf / 2;
  const double yf = s->h - s->hf;
  FillAndOutline(canvas, at, s);
  if (dimensionFlag == 1) {
    SetSectionThinPen(canvas);
    DrawSectionDimV(canvas, style, originX, originY, k, hbf, 0, s->h, DeviceUnits(1.5 * th), s->h,
                    1, th);
    if (DrawSectionDimV(canvas, style, originX, originY, k, -hbf, yf, s->hf, th, s->hf, 2, th) == 1)
      DrawSectionDimVAside(canvas, style, originX, originY, k, -hbf, yf, s->hf, th, s->hf, 3, th);
    DrawSectionDimH(canvas, style, originX, originY, k, -hbf, s->h, s->bf, DeviceUnits(1.5 * th),
                    s->bf, 2, th);
    DrawSectionDimHAside(canvas, style, originX, originY, k, -hb, yf / 2, s->b, 0, s->b, 3, th);
  }
  if (!bars || !PictureLargeEnough(k, s->h, s->bf, th)) return;
  DrawDots(canvas, at, hbf, s->h, count, points, true);
  if (LegsWanted(bars)) {
    SetSectionThinPen(canvas);
    WebLegs(canvas, at, s);
    BottomFlangeLegs(canvas, at, s, s->bf, s->hf);
  }
}

void DrawSectionTTop(Canvas* canvas, const SectionTextStyle& style, const SectionData* s, double k,
                     int originX, int originY, int th, const BarSet* bars, int dimensionFlag,
                     int count, const BarPoint* points) {
  const SectionLocal at{originX, originY, k};
  const double hb = s->b / 2;
  const double hbf = s->bf / 2;
  FillAndOutline(canvas, at, s);
  if (dimensionFlag == 1) {
    SetSectionThinPen(canvas);
    DrawSectionDimV(canvas, style, originX, originY, k, hbf, 0, s->h, DeviceUnits(1.5 * th), s->h,
                    1, th);
    if (DrawSectionDimV(canvas, style, originX, originY, k, -hbf, 0, s->hf, th, s->hf, 2, th) == 1)
      DrawSectionDimVAside(canvas, style, originX, originY, k, -hbf, 0, s->hf, th, s->hf, 3, th);
    DrawSectionDimH(canvas, style, originX, originY, k, -hbf, 0, s->bf, th, s->bf, 1, th);
    DrawSectionDimHAside(canvas, style, originX, originY, k, -hb, 0.8 * s->h, s->b, 0, s->b, 3, th);
  }
  if (!bars || !PictureLargeEnough(k, s->h, s->bf, th)) return;
  DrawDots(canvas, at, hbf, s->h, count, points, true);
  if (LegsWanted(bars)) {
    SetSectionThinPen(canvas);
    WebLegs(canvas, at, s);
    TopFlangeLegs(canvas, at, s, s->bf, s->hf);
  }
}

void DrawSectionI(Canvas* canvas, const SectionTextStyle& style, const SectionData* s, double k,
                  int originX, int originY, int th, const BarSet* bars, int dimensionFlag,
                  int count, const BarPoint* points) {
  const SectionLocal at{originX, originY, k};
  const double hb = s->b / 2;
  const double hbf = s->bf / 2;
  const double hbf2 = s->bf2 / 2;
  const double widest = s->bf > s->bf2 ? s->bf : s->bf2;
  const double yf = s->h - s->hf;
  FillAndOutline(canvas, at, s);
  if (dimensionFlag == 1) {
    SetSectionThinPen(canvas);
    DrawSectionDimV(canvas, style, originX, originY, k, widest / 2, 0, s->h, 2 * th, s->h, 1, th);
    if (DrawSectionDimV(canvas, style, originX, originY, k, -hbf2, 0, s->hf2, th, s->hf2, 2, th) ==
        1)
      DrawSectionDimVAside(canvas, style, originX, originY, k, -hbf2, 0, s->hf2, th, s->hf2, 3, th);
    if (DrawSectionDimV(canvas, style, originX, originY, k, -hbf, yf, s->hf, th, s->hf, 2, th) == 1)
      DrawSectionDimVAside(canvas, style, originX, originY, k, -hbf, yf, s->hf, th, s->hf, 4, th);
    DrawSectionDimH(canvas, style, originX, originY, k, -hbf2, 0, s->bf2, DeviceUnits(0.5 * th),
                    s->bf2, 1, th);
    DrawSectionDimH(canvas, style, originX, originY, k, -hbf, s->h, s->bf, DeviceUnits(1.5 * th),
                    s->bf, 2, th);
    DrawSectionDimHAside(canvas, style, originX, originY, k, -hb, yf, s->b, 0, s->b, 1, th);
  }
  if (!bars || !PictureLargeEnough(k, s->h, widest, th)) return;
  DrawDots(canvas, at, widest / 2, s->h, count, points, true);
  if (LegsWanted(bars)) {
    SetSectionThinPen(canvas);
    WebLegs(canvas, at, s);
    TopFlangeLegs(canvas, at, s, s->bf2, s->hf2);
    BottomFlangeLegs(canvas, at, s, s->bf, s->hf);
  }
}

void DrawSectionRing(Canvas* canvas, const SectionTextStyle& style, const SectionData* s, double k,
                     int originX, int originY, int th, const BarSet* bars, int dimensionFlag,
                     int count, const BarPoint* points) {
  const SectionLocal at{originX, originY, k};
  FillAndOutlineRing(canvas, at, s, kSectionSilver);
  if (dimensionFlag == 1) {
    SetSectionThinPen(canvas);
    DrawSectionDimH(canvas, style, originX, originY, k, -s->b / 2, 0.1 * s->b, s->b,
                    DeviceUnits(0.4 * s->b * k + 1.5 * th), s->b, 2, th);
    const double wall = (s->b - s->h) / 2;
    if (wall > 0.1)
      DrawRingLeader(canvas, at, s->h / 2 * k - th / 2.0, s->b / 2 * k + th,
                     DimensionText(style, wall).c_str(), th);
  }
  if (!bars) return;
  // Bar heights run up from the ring's bottom: the centre stands at b/2.
  DrawDots(canvas, at, s->b / 2, s->b / 2, count, points, false);
  // The stirrup touches the outside of the bar circle, measured at its first (top) bar;
  // with no bar placed there is nothing to measure it by.
  if (LegsWanted(bars) && count > 0) {
    SetSectionThinPen(canvas);
    const double radius = points[0].y - s->b / 2 + points[0].d / 2;
    PlotCircle(canvas, static_cast<float>(originX), static_cast<float>(originY), 0.0f, 360.0f,
               static_cast<float>(DeviceUnits(radius * k)));
  }
}

void DrawSection(Canvas* canvas, const CanvasRect& box, const ReportContext& context,
                 const SectionData* s, const BarSet* bars, int dimensionFlag) {
  canvas->SetBackground(false, kSectionWhite);
  const SectionTextStyle style = MakeSectionTextStyle(context);
  canvas->SetFont(style.plain);
  const int th = std::abs(style.plain.height);

  CanvasRegion whole;
  AddRegionRect(&whole, box, RegionOp::kUnion);
  canvas->FillRegion(whole, kSectionWhite);
  if (!s || s->type < kSectionRect || s->type > kSectionRing) return;

  const int left = box.left + th;
  const int top = box.top + th;
  const double W = box.right - box.left - 2 * th;
  const double H = box.bottom - box.top - 2 * th;
  if (W <= 0 || H <= 0) return;
  const double f = dimensionFlag == 1 ? 0.8 : 1.0;
  double across = 0.0;
  double down = 0.0;
  // A size that is not a positive number gives no scale (and would divide by zero).
  if (!GetSectionExtent(s, &across, &down)) return;
  const double k = std::min(f * W / across, f * H / down);
  const int originX = left + static_cast<int>(W) / 2;
  int originY = top + static_cast<int>(H) / 2;
  if (s->type != kSectionRing) originY -= DeviceUnits(s->h * 0.5 * k);

  const int count = LayoutSectionBars(s, bars, DrawBarPoints);
  // The drawers by section type, 0 to 4.
  using TypeDrawer = void (*)(Canvas*, const SectionTextStyle&, const SectionData*, double, int,
                              int, int, const BarSet*, int, int, const BarPoint*);
  static const TypeDrawer kDrawers[] = {DrawSectionRect, DrawSectionTBottom, DrawSectionTTop,
                                        DrawSectionI, DrawSectionRing};
  kDrawers[s->type](canvas, style, s, k, originX, originY, th, bars, dimensionFlag, count,
                    DrawBarPoints);
}
