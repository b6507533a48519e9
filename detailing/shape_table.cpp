// The bar-shape table of the detailing sheet: one row per tie or bar shape with its position
// and a dimensioned sketch.
#include <cmath>
#include <cstdio>

#include "detailing/sheet_draw.h"
#include "detailing/detailing_messages.h"
#include "detailing/sheet_tables.h"
#include "frame/messages.h"
#include "output/dxf_file.h"
#include "output/plot.h"

namespace {

// Draws the table of bar shapes in millimetres of paper, scaled by the sheet pass. DrawShapeTable
// anchors the table to the frame's right and bottom edges, writes the title, has the header draw
// the whole grid, then fills it row by row. A row counter passed by pointer carries the position
// from one DrawShapeRow call to the next. The sketches have fixed proportions chosen by the item's
// kind, and the real measures appear just as text. Lines go on layer 6 and dimension texts on
// layer 7, so the order of pen, layer and font calls matters.
constexpr double kTableWidth = 80, kHeaderHeight = 10, kRowHeight = 24;
constexpr double kDegree = 3.14159265358979323846 / 180;

// Sketch coordinates are millimetres from the row's corner with y growing downwards. The pass is
// held by reference, so a RowFrame must not outlive it.
struct RowFrame {
  Canvas* canvas;
  const SheetPass& pass;
  int left, top;  // the row's top-left corner
  int X(double mm) const { return SheetAt(pass, left, mm); }
  int Y(double mm) const { return SheetAt(pass, top, mm); }
};

void Sketch(const RowFrame& f, double x1, double y1, double x2, double y2) {
  PlotPolyline(f.canvas, f.X(x1), f.Y(y1), f.X(x2), f.Y(y2));
}

// Angles are degrees, counterclockwise from the right, so 90 to 270 is the left half. The centre
// is truncated to device units while the radius keeps its fraction.
void Arc(const RowFrame& f, double cx, double cy, double start, double end, double radius) {
  PlotArc(f.canvas, static_cast<float>(f.X(cx)), static_cast<float>(f.Y(cy)),
          static_cast<float>(start), static_cast<float>(end),
          static_cast<float>(radius * f.pass.scale));
}

// A dimension text of the sketch, horizontal, vertical (90) or sloped by `angle` degrees.
void Dimension(const RowFrame& f, double x, double y, float value, int angle) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", value);
  SetDxfLayer(7);
  int height = f.pass.textHeight[0];
  // The font takes tenths of a degree and the alignment whole degrees, hence the factor of 10 here
  // and none in the next call.
  SetSheetFont(f.canvas, f.pass, height, angle * 10);
  SetSheetTextAlign(f.canvas, kAlignCenter, angle);
  PlotText(f.canvas, f.X(x), f.Y(y), text);
  // Back to the layer that SketchPen chose, so that lines drawn after a dimension do not land on
  // the text layer.
  SetDxfLayer(6);
}

void SketchPen(const RowFrame& f) {
  SetDxfLayer(6);
  SetSheetPen(f.canvas, f.pass, 3, 6, 0.5f);
}

// A circle of radius 9 with two hooked ends. Each hook is a bend of radius 1 centred on radius 8,
// so it joins the outer circle at 9 to a 10 degree tail at 7. dims[1] is used in radians and
// dims[2] in degrees; both must describe the same angle or the bends come away from their tails.
void DrawRoundTie(const RowFrame& f, const BarShapeItem& item) {
  Arc(f, 45, 13, 0, 360, 9);
  int k = item.circleBars / 2;
  // With 8 bars at 45 degrees, k is 4: a1 is -90 degrees, which puts the first bend at the bottom
  // (45, 21), and d1 is 180. The second bend lies two steps further, at -180 degrees, centred on
  // (37, 13). An odd count rounds k down.
  double a1 = 3.14159265358979323846 / 2 - k * item.dims[1];
  double d1 = k * item.dims[2];
  Arc(f, 45 + 8 * std::cos(a1), 13 - 8 * std::sin(a1), 90 - d1, 270 - d1, 1);
  Arc(f, 45, 13, 80 - d1, 90 - d1, 7);
  double a2 = a1 - 2 * item.dims[1], d2 = d1 + 2 * item.dims[2];
  Arc(f, 45 + 8 * std::cos(a2), 13 - 8 * std::sin(a2), 270 - d2, 90 - d2, 1);
  Arc(f, 45, 13, 90 - d2, 100 - d2, 7);
  const double c = std::cos(30 * kDegree), s = std::sin(30 * kDegree);
  SetDxfLayer(1);
  SetSheetPen(f.canvas, f.pass, 1, 1, 0.06f, PenStyle::kDash, 2);
  Sketch(f, 32, 13, 58, 13);
  Sketch(f, 45, 1, 45, 24);
  SetSheetPen(f.canvas, f.pass, 1, 1, 0.06f);
  // The radius leader rises at 30 degrees from the lower left to the circle. The two short strokes
  // end at the same point and form its arrowhead.
  Sketch(f, 45 - 20 * c, 13 + 20 * s, 45 - 9 * c, 13 + 9 * s);
  Sketch(f, 45 - 11 * c, 13 + 10 * s, 45 - 9 * c, 13 + 9 * s);
  Sketch(f, 45 - 10.5 * c, 13 + 11.5 * s, 45 - 9 * c, 13 + 9 * s);
  char text[32];
  std::snprintf(text, sizeof text, "R%g", item.radius);
  SetDxfLayer(7);
  int height = f.canvas ? DeviceUnits(0.9 * f.pass.textHeight[0]) : f.pass.textHeight[0];
  SetSheetFont(f.canvas, f.pass, height, 300);
  SetSheetTextAlign(f.canvas, kAlignCenter, 30);
  PlotText(f.canvas, f.X(45 - 15 * c), f.Y(13 + 14.5 * s), text);
}

}  // namespace

void DrawShapeTableHeader(Canvas* canvas, const SheetPass& pass, int left, int top, int rows,
                          float rowHeight) {
  // For 3 rows of 24 mm the height is 10 + 72 = 82 mm. The loop below runs to `rows` inclusive,
  // since its first line closes the header and its last closes the table.
  const double height = kHeaderHeight + rowHeight * rows;
  auto X = [&](double mm) { return SheetAt(pass, left, mm); };
  auto Y = [&](double mm) { return SheetAt(pass, top, mm); };
  SetDxfLayer(5);
  SetSheetPen(canvas, pass, 2, 4, 0.25f);
  PlotLine(canvas, X(0), Y(0), X(kTableWidth), Y(0));
  for (int i = 0; i <= rows; ++i) {
    double y = kHeaderHeight + rowHeight * i;
    PlotLine(canvas, X(0), Y(y), X(kTableWidth), Y(y));
  }
  for (double x : {0.0, 10.0, kTableWidth}) PlotLine(canvas, X(x), Y(0), X(x), Y(height));
  SetDxfLayer(10);
  SetSheetFont(canvas, pass, pass.textHeight[0]);
  SetSheetTextAlign(canvas, kAlignCenter);
  PlotText(canvas, X(5), Y(7), GetMsg(kMsgPosition));
  PlotText(canvas, X(45), Y(7), GetMsg(kMsgSketch));
}

// Takes `top` before `left`, the reverse of DrawShapeTableHeader; both are int, so a swap compiles
// silently. The counter advances even for a kind without a sketch, which keeps later rows on the
// grid.
void DrawShapeRow(Canvas* canvas, const SheetPass& pass, const BarShapeItem& item, int* row,
                  int top, int left, float rowHeight) {
  // Uses the counter before it is advanced: row 2 at 24 mm starts 10 + 48 = 58 mm below the
  // table's top.
  RowFrame f = {canvas, pass, left, SheetAt(pass, top, kHeaderHeight + rowHeight * *row)};
  ++*row;
  char text[16];
  std::snprintf(text, sizeof text, "%d", item.position);
  SetDxfLayer(10);
  SetSheetFont(canvas, pass, pass.textHeight[0]);
  SetSheetTextAlign(canvas, kAlignCenter);
  PlotText(canvas, f.X(5), f.Y(12), text);
  SketchPen(f);
  const float* dim = item.dims;
  switch (item.kind) {
    case 1:
      // Other hook values leave the sketch cell empty, but the position number is already written.
      if (item.hooks != 1) break;
      Sketch(f, 25, 16, 65, 16);
      Arc(f, 25, 15, 90, 270, 1);
      Sketch(f, 25, 14, 27, 14);
      Arc(f, 65, 15, 270, 90, 1);
      Sketch(f, 65, 14, 63, 14);
      Dimension(f, 45, 14, item.developedLength, 0);
      break;
    case 4:
      Sketch(f, 29, 10, 55, 10);
      Sketch(f, 35, 21, 55, 21);
      Sketch(f, 35, 4, 35, 21);
      Sketch(f, 55, 10, 55, 21);
      Dimension(f, 45, 19, dim[0], 0);
      // The upper leg is not stored; it is what remains of the developed length. With 2000 in all
      // and legs of 500, 400 and 450 the text reads 650.
      Dimension(f, 45, 8, item.developedLength - dim[0] - dim[1] - dim[2], 0);
      Dimension(f, 32, 16, dim[1], 90);
      Dimension(f, 61, 16, dim[2], 90);
      break;
    case 5:
      // A first dimension of practically zero means no flats, so four sides are drawn; otherwise
      // two vertical flats make it six.
      if (dim[0] < 0.001f) {
        Sketch(f, 25, 15, 43, 4);
        Sketch(f, 25, 15, 45, 20);
        Sketch(f, 47, 4, 65, 15);
        Sketch(f, 45, 20, 65, 15);
        Dimension(f, 32, 8, dim[1], 33);
        Dimension(f, 58, 8, dim[1], -33);
        Dimension(f, 38, 16, dim[2], -15);
        Dimension(f, 52, 16, dim[2], 15);
      } else {
        Sketch(f, 25, 12, 43, 4);
        Sketch(f, 25, 12, 25, 16);
        Sketch(f, 25, 16, 45, 20);
        Sketch(f, 47, 4, 65, 12);
        Sketch(f, 65, 12, 65, 16);
        Sketch(f, 45, 20, 65, 16);
        Dimension(f, 22, 14, dim[0], 90);
        Dimension(f, 71, 14, dim[0], 90);
        Dimension(f, 32, 7.5, dim[1], 33);
        Dimension(f, 58, 7.5, dim[1], -33);
        Dimension(f, 38, 16.5, dim[2], -15);
        Dimension(f, 52, 16.5, dim[2], 15);
      }
      break;
    case 6:
      DrawRoundTie(f, item);
      break;
    case 7:
      Sketch(f, 25, 16, 65, 16);
      Arc(f, 25, 17.5, 90, 270, 1.5);
      Sketch(f, 25, 19, 27, 19);
      Arc(f, 65, 14.5, 270, 90, 1.5);
      Sketch(f, 65, 13, 63, 13);
      Dimension(f, 45, 14, dim[0], 0);
      break;
    case 8:
      // The same test as in kind 5: two legs meeting in a point, or a flat of dims[0] between two
      // equal legs.
      if (dim[0] < 0.001f) {
        Sketch(f, 35, 13, 55, 6);
        Sketch(f, 35, 13, 55, 20);
        Dimension(f, 45, 8, dim[1], 20);
        Dimension(f, 48, 16, dim[1], -20);
      } else {
        Sketch(f, 35, 11, 55, 6);
        Sketch(f, 35, 11, 35, 15);
        Sketch(f, 35, 15, 55, 20);
        Dimension(f, 33, 13, dim[0], 90);
        Dimension(f, 45, 7, dim[1], 12);
        Dimension(f, 48, 16, dim[1], -12);
      }
      break;
    default:
      break;
  }
  // Dimensions can leave a sloped font and text angle behind, so both are set back to horizontal
  // for whatever is drawn next.
  SetSheetFont(canvas, pass, pass.textHeight[0]);
  SetSheetTextAlign(canvas, kAlignCenter);
}

void DrawShapeTable(Canvas* canvas, const SheetPass& pass, const BarShapeItem* items, int count) {
  if (count <= 0) return;
  const CanvasRect& frame = pass.frame;
  const bool a4 = pass.paper.paper == kSheetPaperA4;
  // On A4 the 80 mm table ends 5 mm inside the frame's right edge; on A3 it starts 270 mm from
  // that edge.
  const int left = frame.right - DeviceUnits((a4 ? 85 : 270) * pass.scale);
  const int bottom = a4 ? frame.bottom - DeviceUnits(55 * pass.scale) : frame.bottom;
  // The table grows upwards from a fixed bottom, so more items move the top and the title, not the
  // last row.
  const int top = bottom - DeviceUnits((kHeaderHeight + kRowHeight * count) * pass.scale);
  SetDxfLayer(10);
  if (canvas) canvas->SetBackground(false, 0);
  SetSheetFont(canvas, pass, pass.textHeight[0]);
  SetSheetTextAlign(canvas, kAlignCenter);
  PlotText(canvas, SheetAt(pass, left, 42.5), top - pass.textHeight[0], GetMsg(kMsgDetailsTable));
  DrawShapeTableHeader(canvas, pass, left, top, count, static_cast<float>(kRowHeight));
  int row = 0;
  for (int i = 0; i < count; ++i)
    DrawShapeRow(canvas, pass, items[i], &row, top, left, static_cast<float>(kRowHeight));
}
