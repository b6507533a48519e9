// The plan of the anchors of an embedded part.
#include "local/zaklad_scheme.h"

#include <algorithm>
#include <cstring>

#include "frame/config.h"

namespace {

constexpr std::uint32_t kBlack = 0x000000, kWhite = 0xFFFFFF, kPlate = 0xE8E0D8,
                        kSteel = 0x303080, kInclined = 0x2020B0;

int T(double v) { return DeviceUnits(v); }

// One group of anchors: its rows and columns, where they stand and how they are drawn.
struct Group {
  int rows, columns;
  double left, right, top, bottom;  // the part of the plate they take
  bool inclined, ends;
  // The centre of column i (row i): spread from one edge distance to the other.
  double X(int i) const { return Spread(left, right, columns, i); }
  double Y(int i) const { return Spread(top, bottom, rows, i); }
  static double Spread(double from, double to, int n, int i) {
    if (n <= 1) return (from + to) / 2;
    double edge = (to - from) * 0.18;
    return from + edge + (to - from - 2 * edge) * i / (n - 1);
  }
};

void DrawGroup(Canvas* c, const Group& g, double r) {
  for (int row = 0; row < g.rows; ++row)
    for (int column = 0; column < g.columns; ++column) {
      double x = g.X(column), y = g.Y(row);
      c->SetPen(CanvasPen{PenStyle::kSolid, 1, kBlack});
      c->SetBrush(CanvasBrush{BrushStyle::kSolid, g.inclined ? kInclined : kSteel});
      c->Ellipse(CanvasRect{T(x - r), T(y - r), T(x + r), T(y + r)});
      if (g.inclined) c->Line(T(x), T(y), T(x + 2.5 * r), T(y + 3.5 * r));
      if (g.ends) {
        c->SetBrush(CanvasBrush{BrushStyle::kHollow, kBlack});
        c->Ellipse(CanvasRect{T(x - 1.8 * r), T(y - 1.8 * r), T(x + 1.8 * r), T(y + 1.8 * r)});
      }
    }
}

void Text(Canvas* c, double x, double y, const char* text) {
  c->Text(T(x), T(y), text, static_cast<int>(std::strlen(text)));
}

}  // namespace

void DrawZakladLayout(Canvas* c, const CanvasRect& box, const ReportContext& context,
                      const ZakladState& s) {
  const FontSpec& font = context.font;
  c->SetFont(font);
  c->SetBackground(false, kWhite);
  c->SetPen(CanvasPen{PenStyle::kNull, 1, kWhite});
  c->SetBrush(CanvasBrush{BrushStyle::kSolid, kWhite});
  c->Rectangle(box);
  const double w = box.right - box.left, h = box.bottom - box.top;
  const double q = std::max(8, std::abs(font.height));  // the text height
  // The plate, with room below it for Ax and Bx and right of it for Ay and By.
  const double L = box.left + 0.06 * w, R = box.right - 2.2 * q;
  const double Tp = box.top + 0.06 * h, B = box.bottom - 2.4 * q;
  c->SetPen(CanvasPen{PenStyle::kSolid, 1, kBlack});
  c->SetBrush(CanvasBrush{BrushStyle::kSolid, kPlate});
  c->Rectangle(CanvasRect{T(L), T(Tp), T(R), T(B)});
  const double r = std::max(2.0, std::min(w, h) * 0.022);
  bool end1 = s.end1 || s.class1 == 0, end2 = s.end2 || s.class2 == 0;
  bool two = s.kind == 1;
  double split = two ? L + 0.62 * (R - L) : R;
  Group first = {std::clamp(s.naIndex, 0, 9) + 1, std::clamp(s.nbIndex, 0, 9) + 1, L, split, Tp,
                 B, s.kind == 2, end1};
  DrawGroup(c, first, r);
  if (two) {
    Group second = {std::clamp(s.ncIndex, 0, 9) + 1, std::clamp(s.ndIndex, 0, 9) + 1, split, R,
                    Tp, B, true, end2};
    DrawGroup(c, second, r);
  }
  // Bx from the plate's edge to the first column and Ax to the next, under the plate.
  c->SetPen(CanvasPen{PenStyle::kSolid, 1, kBlack});
  c->SetTextColor(kBlack);
  c->SetTextAlign(kAlignCenter | kAlignTop);
  const double yDim = B + 0.5 * q, x0 = first.X(0), y0 = first.Y(0);
  c->Line(T(L), T(yDim), T(x0), T(yDim));
  for (double x : {L, x0}) c->Line(T(x), T(yDim - 0.3 * q), T(x), T(yDim + 0.3 * q));
  Text(c, (L + x0) / 2, yDim + 0.4 * q, "Bx");
  if (first.columns > 1) {
    double x1 = first.X(1);
    c->Line(T(x0), T(yDim), T(x1), T(yDim));
    c->Line(T(x1), T(yDim - 0.3 * q), T(x1), T(yDim + 0.3 * q));
    Text(c, (x0 + x1) / 2, yDim + 0.4 * q, "Ax");
  }
  // By from the top edge to the first row and Ay to the next, right of the plate.
  c->SetTextAlign(kAlignLeft | kAlignTop);
  const double xDim = R + 0.5 * q;
  c->Line(T(xDim), T(Tp), T(xDim), T(y0));
  for (double y : {Tp, y0}) c->Line(T(xDim - 0.3 * q), T(y), T(xDim + 0.3 * q), T(y));
  Text(c, xDim + 0.3 * q, (Tp + y0) / 2 - 0.5 * q, "By");
  if (first.rows > 1) {
    double y1 = first.Y(1);
    c->Line(T(xDim), T(y0), T(xDim), T(y1));
    c->Line(T(xDim - 0.3 * q), T(y1), T(xDim + 0.3 * q), T(y1));
    Text(c, xDim + 0.3 * q, (y0 + y1) / 2 - 0.5 * q, "Ay");
  }
}
