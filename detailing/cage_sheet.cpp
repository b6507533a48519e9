// The cage sheets (see cage_sheet.h).
#include "detailing/cage_sheet.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "detailing/detailing_messages.h"
#include "detailing/elevation.h"
#include "detailing/sheet_draw.h"
#include "detailing/sheet_tables.h"
#include "detailing/sheet_texts.h"
#include "frame/messages.h"
#include "output/dxf_file.h"
#include "output/plot.h"
#include "section/section_data.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

int T(double v) { return DeviceUnits(v); }

// A null canvas counts as a drawing file. The direct canvas calls in this file stand behind this
// test, which is what keeps them from a null pointer.
bool IsFile(const Canvas* canvas) {
  return canvas == nullptr || canvas->Kind() == CanvasKind::kDrawingFile;
}

// The virtual frame of 1000 x 1000 units over the content area; its lowest 75 mm hold the
// cage's bar schedule.
struct CageFrame {
  const SheetPass* pass;
  CanvasRect area;
  // The two scales are independent, so a unit across and a unit down may differ in device length.
  double ux, uy;  // device units per unit
  int o;          // the transverse bars' overhang beyond the outer bars
  int dot;        // a bar's diameter in the section
  int delta;      // the dots' offset
  int h0, h1;
  double S;
  int x(double X) const { return area.left + T(X * ux); }
  // U grows downwards and starts 100 units below the top of the area: with area.top = 0 and uy =
  // 0.2, U = 700 lands at 160. U = -100 is the top edge and U = 900 the lower end of the frame,
  // above the schedule.
  int y(double U) const { return T(area.top + (100 + U) * uy); }
  int mm(double v) const { return T(v * S); }
};

CageFrame MakeFrame(const SheetPass& pass, const CanvasRect& area) {
  CageFrame f = {};
  f.pass = &pass;
  f.area = area;
  f.S = pass.scale;
  f.ux = (area.right - area.left) * 0.001;
  f.uy = (area.bottom - area.top - 75 * pass.scale) * 0.001;
  // Taken from the vertical scale although it is used across the sheet; a horizontal dimension
  // that includes it must convert it back through ux.
  f.o = T(20 * f.uy);
  f.dot = T(13 * f.uy);
  f.delta = PassIsScreen(pass) ? 1 : 4;
  f.h0 = pass.textHeight[0];
  f.h1 = pass.textHeight[1];
  return f;
}

void BarStyle(Canvas* canvas, const SheetPass& pass) {
  SetDxfLayer(11);
  SetSheetPen(canvas, pass, 2, 8, 0.5f);
}

void CalloutStyle(Canvas* canvas, const SheetPass& pass) {
  SetDxfLayer(12);
  SetSheetPen(canvas, pass, 1, 1, 0.06f);
  SetSheetFont(canvas, pass, pass.textHeight[0]);
  SetSheetTextAlign(canvas, kAlignCenter);
}

// Sixteen characters hold any 32-bit int with its sign and terminator.
std::string Number(int value) {
  char text[16];
  std::snprintf(text, sizeof text, "%d", value);
  return text;
}

void Text(Canvas* canvas, int x, int y, const std::string& text) { PlotText(canvas, x, y, text.c_str()); }

// The transverse bars (rings) drawn along the cage: at the lowest one, after each part whose
// next part has ties, with the spacing of the part that starts there.
struct CageLevel {
  double U;
  float spacing;
};

// Fills `levels` and returns how many were written. The first is written whatever its tie count,
// and a later part adds at most one, so the array needs room for kColumnMaxParts entries. A part
// starts where the one below it ends, hence boundary[k - 1].
int CageLevels(const CageSheetData& g, const CageElevation& e, CageLevel* levels) {
  int count = 0;
  levels[count++] = {e.u1, g.tieSpacing[0]};
  for (int k = 1; k < kColumnMaxParts; ++k)
    if (g.tieCount[k] > 0) levels[count++] = {e.boundary[k - 1], g.tieSpacing[k]};
  return count;
}

// The callouts of a bar's two ends: at the bottom of the elevation and in the section.
void BarCallout(Canvas* canvas, const CageFrame& f, int x, double bottomU, int position) {
  const int h0 = f.h0;
  const std::string text = Number(position);
  // In the elevation the leader runs down to the left from the bar's end; in the section, at U =
  // 780, it runs up to the right from the tick that CalloutStyle's caller draws above the
  // transverse bar.
  const int yb = f.y(bottomU);
  PlotLine(canvas, x, yb + h0 / 4, x - h0 / 2, yb + h0);
  Text(canvas, x - h0, yb + h0, text);
  const int ys = f.y(780);
  PlotLine(canvas, x, ys, x + h0 / 2, ys - h0 / 2);
  Text(canvas, x + h0, ys - h0 / 2, text);
}

// The callouts of the transverse bars or rings at their left end xr.
void LevelCallouts(Canvas* canvas, const CageFrame& f, int xr, const CageLevel* levels, int count,
                   int position) {
  const int h0 = f.h0;
  const std::string number = Number(position);
  for (int i = 0; i < count; ++i) {
    char spacing[64];
    FormatMsg(spacing, sizeof spacing, kMsgSpacing, static_cast<double>(levels[i].spacing));
    // The shelf is made as long as the spacing text; the position number is written above it and
    // the spacing below it, both centred on it.
    const int w = SheetTextWidth(canvas, spacing, h0);
    const int y = f.y(levels[i].U);
    PlotLine(canvas, xr - h0 / 4, y, xr - h0, y - h0);
    PlotLine(canvas, xr - h0, y - h0, xr - h0 - w, y - h0);
    Text(canvas, xr - w / 2 - h0, T(y - 1.3 * h0), number);
    Text(canvas, xr - w / 2 - h0, T(y - 0.2 * h0), spacing);
  }
  // The topmost transverse bar always sits at U = 100, where LayOutCage ends the spaced parts. No
  // spacing starts there, so its callout has the number alone.
  const int y = f.y(100);
  PlotLine(canvas, xr - h0 / 4, y - h0 / 4, xr - h0, y - h0);
  Text(canvas, xr - h0 - h0 / 3, y - h0 / 2 - h0 / 4, number);
}

// The height chain right of the cage: the end distance, the parts with their ties, the bars.
void HeightChain(Canvas* canvas, const CageFrame& f, const CageSheetData& g, const CageElevation& e,
                 int xv, int extensionFrom, double bottomU, double firstUnits) {
  // The dimensions run upwards, each starting where the last one ended. `firstUnits` is passed
  // apart from `bottomU` because the round cage draws its bars 10 units lower than the rectangular
  // one, and the first dimension has to cover that too.
  const SheetPass& pass = *f.pass;
  SetDxfLayer(1);
  SetSheetPen(canvas, pass, 1, 1, 0.0f);
  if (!IsFile(canvas)) canvas->SetFont(pass.verticalFont);
  SetSheetTextAlign(canvas, kAlignCenter, 90);
  auto extension = [&](double U, int to) { PlotLine(canvas, extensionFrom, f.y(U), to, f.y(U)); };
  DrawDimVertical(canvas, pass, 0, 0, xv, f.y(bottomU), firstUnits, g.endDistance, f.uy, kDimLabelBefore);
  extension(e.u1, xv + f.mm(1.5));
  double below = e.u1;
  for (int k = 0; k < kColumnMaxParts; ++k) {
    // Skips the same parts as CageLevels, so the chain's divisions meet the drawn bars.
    if (k > 0 && g.tieCount[k] <= 0) continue;
    // In the topmost part with ties the last tie closes the part, so there is one spacing fewer
    // than ties; lower down, the next part's first tie closes the last spacing. Ten ties at 200
    // over a spaced length of 1800 give "200x9=1800".
    const bool topmost = k == kColumnMaxParts - 1 || g.tieCount[k + 1] <= 0;
    const short count = static_cast<short>(topmost ? std::max(0, g.tieCount[k] - 1) : g.tieCount[k]);
    char label[64];
    std::snprintf(label, sizeof label, "%gx%hd=%g", g.tieSpacing[k], count, g.spacedLength[k]);
    const double units = e.K * g.spacedLength[k];
    // A return of 1 makes the code draw the dimension again with the plain length in place of the
    // longer label.
    if (DrawDimVerticalText(canvas, pass, 0, 0, xv, f.y(below), units, label, f.uy, kDimLabelInside) == 1)
      DrawDimVertical(canvas, pass, 0, 0, xv, f.y(below), units, g.spacedLength[k], f.uy, kDimLabelInside);
    below = e.boundary[k];
    extension(below, xv + f.mm(1.5));
  }
  // From the topmost ring or transverse bar to the bar's top, so that the chain closes on the
  // bar's length.
  const double rest = CageChainTop(g);
  // The stretch above U = 100 is drawn 100 units high whatever its real length, so it is not to
  // scale. Below half a millimetre it gets no dimension and the chain ends with a tick at U = 100.
  if (rest >= 0.5) {
    if (DrawDimVertical(canvas, pass, 0, 0, xv, f.y(100), 100, rest, f.uy, kDimLabelInside) == 1)
      DrawDimVertical(canvas, pass, 0, 0, xv, f.y(100), 100, rest, f.uy, kDimLabelInside, true);
    DrawDimVertical(canvas, pass, 0, 0, xv, f.y(0), 0, 0, f.uy, kDimTickOnly);
  } else {
    DrawDimVertical(canvas, pass, 0, 0, xv, f.y(100), 0, 0, f.uy, kDimTickOnly);
  }
  const int xo = xv + f.mm(8);
  DrawDimVertical(canvas, pass, 0, 0, xo, f.y(bottomU), bottomU, g.barLength, f.uy, kDimLabelInside, true);
  DrawDimVertical(canvas, pass, 0, 0, xo, f.y(0), 0, 0, f.uy, kDimTickOnly);
  extension(0, xo + f.mm(1.5));
  extension(bottomU, xo + f.mm(1.5));
  // The chain turned the text by 90 degrees; what is drawn next expects it level again.
  SetSheetFont(canvas, pass, f.h0);
  SetSheetTextAlign(canvas, kAlignCenter, 0);
}

// The cage's bar schedule under the drawing: its bars and its transverse bars or rings.
void DrawCageSchedule(Canvas* canvas, const CageFrame& f, const CageSheetData& g, bool round) {
  const SheetPass& pass = *f.pass;
  const int L = f.area.left, B = f.area.bottom;
  // Height of the first row's baseline above the area's bottom, in millimetres. The grid reserves
  // five rows of 8 mm and a 15 mm header, so its first row lies between 40 and 32 mm; 34 puts the
  // text 2 mm above the row's lower line, and 35 puts it 3 mm above.
  const double t = PassIsScreen(pass) ? 35 : 34;
  const int h1 = f.h1, textHeight = PassIsScreen(pass) ? h1 : T(0.8 * h1);
  SetDxfLayer(10);
  SetSheetPen(canvas, pass, 1, 1, 0.0f);
  SetSheetFont(canvas, pass, textHeight);
  SetSheetTextAlign(canvas, kAlignCenter);
  // The lambdas below share this counter; barRow advances it, and its final value is the number of
  // rows ruled in the grid.
  int row = 0;
  auto baseline = [&](int k) { return B - f.mm(t - 8 * k); };
  auto at = [&](double mm) { return SheetAt(pass, L, mm); };
  char text[128];
  FormatMsg(text, sizeof text, round ? kMsgSpatialCage : kMsgFlatCage, static_cast<int>(g.markNumber));
  PlotText(canvas, at(107), baseline(row), text);
  std::snprintf(text, sizeof text, "%4.2f", g.cageMass);
  PlotText(canvas, at(158), baseline(row), text);
  ++row;
  PlotText(canvas, at(107), baseline(row), GetMsg(kMsgDetails));
  ++row;
  auto barRow = [&](int position, float diameter, const char* className, const char* standard,
                    float length, int quantity) {
    SetSheetTextAlign(canvas, kAlignCenter);
    PlotText(canvas, at(8), baseline(row), Number(position).c_str());
    char callout[128];
    std::snprintf(callout, sizeof callout, kBarCalloutFormat, diameter, className, standard, length);
    DrawFittedDiameterText(canvas, pass, at(78), baseline(row), callout, textHeight, h1,
                           DeviceUnits(kScheduleNameRoom * pass.scale));
    // The fitted callout may have been drawn with another font and alignment, so both are set
    // again for the remaining cells.
    SetSheetFont(canvas, pass, textHeight);
    SetSheetTextAlign(canvas, kAlignCenter);
    std::snprintf(callout, sizeof callout, "%hd", static_cast<short>(quantity));
    PlotText(canvas, at(145), baseline(row), callout);
    // The mass of one bar, not of the whole quantity.
    std::snprintf(callout, sizeof callout, "%4.2f", BarMass(diameter, length));
    PlotText(canvas, at(158), baseline(row), callout);
    ++row;
  };
  int position = 1;
  barRow(position++, g.faceDiameter, g.mainClassName, g.mainStandard, g.barLength, g.faceCount);
  // For a round cage this field holds the ring's radius, as the R label of that sheet shows, so it
  // must not be listed as a bar. Without an added bar the ties take position 2, otherwise 3, in
  // step with the callouts.
  if (!round && g.addCount > 0)
    barRow(position++, g.addDiameterOrRadius, g.mainClassName, g.mainStandard, g.barLength, g.addCount);
  int ties = 0;
  for (short n : g.tieCount) ties += n;
  barRow(position, g.tieDiameter, g.tieClassName, g.tieStandard, g.transverseLength, ties);
  // Five rows are reserved above the bottom but just the written ones are ruled: with four, the
  // grid ends 8 mm above the area's bottom.
  DrawSpecificationGrid(canvas, pass, L, B, 8.0f, 5, row, 0);
  SetDxfLayer(10);
  SetSheetFont(canvas, pass, h1);
  SetSheetTextAlign(canvas, kAlignCenter);
  PlotText(canvas, (f.area.left + f.area.right) / 2, B - f.mm(t + 20) - h1, GetMsg(kMsgCageSchedule));
}

// Recomputes the detailing for welded cages and hands out the cage if the section type matches and
// both validity flags are set. On false `cage` is left untouched, so the sheets return before
// reading it.
bool CageOf(const ColumnState& column, int type, CageSheetData* cage) {
  if (column.Section.type != type) return false;
  ColumnDetailing d = ComputeDetailing(column, kDetailWeldedCages);
  if (!d.detail.valid || !d.cageValid) return false;
  *cage = d.cage;
  return true;
}

// Leaves a plain pen, a hollow brush and the small font for whatever is drawn next. For a drawing
// file just the layer is put back, as there may be no canvas to call.
void LeaveDrawing(Canvas* canvas, const SheetPass& pass) {
  SetDxfLayer(10);
  if (IsFile(canvas)) return;
  canvas->SetPen({PenStyle::kSolid, 1, 0});
  canvas->SetBrush({BrushStyle::kHollow, 0});
  SetSheetFont(canvas, pass, pass.textHeight[0]);
}

}  // namespace

// Length of bar left above the topmost tie: a 3000 bar with an end distance of 50 and parts of
// 1000 and 1800 leaves 150. Negative part lengths count as 0, and a negative or non-finite
// remainder gives 0.
double CageChainTop(const CageSheetData& g) {
  double below = g.endDistance;
  for (float L : g.spacedLength) below += std::max(0.0f, L);
  const double rest = g.barLength - below;
  return std::isfinite(rest) ? std::max(0.0, rest) : 0.0;
}

// Scales the end distance and the spaced parts together onto the 600 units between U = 700 and U =
// 100. An end distance of 50 with parts of 1000 and 1950 totals 3000, so K = 0.2, u1 = 690 and the
// boundaries are 490 and 100. A part without length repeats the boundary before it.
CageElevation LayOutCage(const CageSheetData& g) {
  CageElevation e = {};
  double total = g.endDistance;
  for (float L : g.spacedLength) total += std::max(0.0f, L);
  // The end distance is at least 20 mm, so the cage's height is never 0.
  e.K = total > 0 && std::isfinite(total) ? 600.0 / total : 0.0;
  e.u1 = 700 - e.K * g.endDistance;
  double below = 0;
  for (int k = 0; k < kColumnMaxParts; ++k) {
    below += std::max(0.0f, g.spacedLength[k]);
    e.boundary[k] = e.u1 - e.K * below;
  }
  return e;
}

// Draws a slanted leader from (x, y), a shelf as long as the text and the note above it. Direction
// 0 leads to the right and 1 to the left; other values draw nothing.
void DrawLeaderNote(Canvas* canvas, const SheetPass& pass, int x, int y, int d, int h, int direction) {
  if (direction != 0 && direction != 1) return;
  (void)pass;
  // A copy: the drawing file's layer names come through the same message buffer.
  const std::string note = GetMsg(kMsgWeldCrossings);
  const char* text = note.c_str();
  const int w = SheetTextWidth(canvas, text, h);
  const int side = direction == 0 ? 1 : -1;
  const int ex = x + side * T(d * 0.5), ey = y - d;
  PlotLine(canvas, x, y, ex, ey);
  PlotLine(canvas, ex, ey, ex + side * w, ey);
  SetSheetTextAlign(canvas, kAlignCenter);
  PlotText(canvas, x + side * T(d * 0.5 + w * 0.5), y - d - h / 5, text);
  // One short stroke beside the leader forms half an arrowhead at the point.
  PlotLine(canvas, x, y, x + side * T(h * 0.18), y - T(h * 0.7));
}

void DrawRectCageSheet(Canvas* canvas, const SheetPass& pass, const CanvasRect& area,
                       const ColumnState& column) {
  CageSheetData g;
  // At least two face bars are needed, since the spacing below divides by Tn - 1.
  if (!CageOf(column, kSectionRect, &g) || g.faceCount < 2) return;
  const CageFrame f = MakeFrame(pass, area);
  const CageElevation e = LayOutCage(g);
  const int n = g.faceCount, na = std::max<int>(0, g.addCount), Tn = n + na;
  // The bars share the 300 units from 200 to 500 evenly, whatever their real spacing: n = 3 and na
  // = 2 give Tn = 5 and s = 75, with the second bar at 275.
  const double s = 300.0 / (Tn - 1);
  auto barX = [&](int i) { return f.x(200 + i * s); };
  CageLevel levels[kColumnMaxParts];
  const int levelCount = CageLevels(g, e, levels);
  const int left = f.x(200) - f.o, right = f.x(500) + f.o;

  // The bars, the transverse bars and the section with its dots.
  BarStyle(canvas, pass);
  for (int i = 0; i < Tn; ++i) PlotPolyline(canvas, barX(i), f.y(0), barX(i), f.y(700));
  for (int i = 0; i < levelCount; ++i) PlotPolyline(canvas, left, f.y(levels[i].U), right, f.y(levels[i].U));
  PlotPolyline(canvas, left, f.y(100), right, f.y(100));
  PlotPolyline(canvas, left, f.y(800), right, f.y(800));
  // The dots are filled. LeaveDrawing sets the hollow brush back at the end of the sheet.
  if (!IsFile(canvas)) canvas->SetBrush({BrushStyle::kSolid, 0});
  for (int i = 0; i < Tn; ++i) {
    // The dots hang just under the transverse bar's line, delta device units below it.
    const int top = f.y(800) + f.delta;
    PlotEllipse(canvas, barX(i) - f.dot / 2, top, barX(i) - f.dot / 2 + f.dot, top + f.dot);
  }

  // Ticks, callouts and the note.
  CalloutStyle(canvas, pass);
  for (int i = 0; i < Tn; ++i) PlotLine(canvas, barX(i), f.y(790), barX(i), f.y(800));
  // Face bars carry position 1 and added bars position 2, with the added ones in the middle. For n
  // = 4 and na = 2 the bars 0, 5, 1 and 4 get 1, while 2 and 3 get 2.
  std::vector<int> face = {0, Tn - 1}, add;
  if (n > 2 && na == 0) {
    for (int i = 1; i < Tn - 1; ++i) face.push_back(i);
  } else if (n > 2) {
    for (int i = 1; i <= n / 2 - 1; ++i) face.push_back(i), face.push_back(Tn - 1 - i);
  }
  for (int i : face) BarCallout(canvas, f, barX(i), 700, 1);
  // With an odd n one face bar stands at the centre, X = 350, and the added bars are split on
  // either side of it. For n = 5 and na = 2 the step is 50, so the added bars are those at 300 and
  // 400.
  if (n > 2 && na > 0 && n % 2 == 1) BarCallout(canvas, f, f.x(350), 700, 1);
  if (na > 0) {
    if (n % 2 == 0) {
      for (int i = n / 2; i < n / 2 + na; ++i) BarCallout(canvas, f, barX(i), 700, 2);
    } else {
      for (int i = n / 2; i < n / 2 + na / 2; ++i) BarCallout(canvas, f, barX(i), 700, 2);
      for (int j = 1; j <= na / 2; ++j) BarCallout(canvas, f, f.x(350 + j * s), 700, 2);
    }
  }
  const int xr = area.left + T(200 * f.ux - f.o);
  // The number must agree with the last bar row of DrawCageSchedule.
  LevelCallouts(canvas, f, xr, levels, levelCount, na > 0 ? 3 : 2);
  DrawLeaderNote(canvas, pass, area.left + T(500 * f.ux) - f.delta, f.y(100), T(2 * f.o), f.h0, 1);

  // The widths below the section.
  SetDxfLayer(1);
  SetSheetPen(canvas, pass, 1, 1, 0.0f);
  // Two dimension lines under the section: the single distances 15 mm below it, the total 8 mm
  // further down.
  const int yh = f.y(800) + f.mm(15), yo = yh + f.mm(8);
  auto extension = [&](int x, int to) { PlotLine(canvas, x, f.y(800) + f.mm(4), x, to + f.mm(1.5)); };
  // Real overhang on one side, used for the label: a transverse bar of 360 over a clear width of
  // 300 shows 30. Its drawn length is independent of this.
  const double overhang = (g.transverseLength - g.clearFaceWidth) / 2;
  const int x0 = area.left + T(200 * f.ux - f.o);
  DrawDimHorizontal(canvas, pass, 0, 0, x0, yh, 20, overhang, f.ux, kDimLabelBefore);
  extension(x0, yh);
  extension(f.x(200), yh);
  extension(f.x(500), yh);
  if (Tn > 2) {
    const double p = g.clearFaceWidth / (Tn - 1);
    // A spacing whose whole part is a multiple of 5 gets one label for the full width: 400 over 4
    // gaps prints "100x4=400". A spacing of 87.5 fails the test, and its gaps are labelled one by
    // one with the value after RoundToStep.
    if (static_cast<long long>(std::trunc(p)) % 5 == 0) {
      char label[64];
      std::snprintf(label, sizeof label, "%gx%hd=%g", p, static_cast<short>(Tn - 1), g.clearFaceWidth);
      if (DrawDimHorizontalText(canvas, pass, 0, 0, f.x(200), yh, 300, label, f.ux, kDimLabelInside) == 1)
        DrawDimHorizontal(canvas, pass, 0, 0, f.x(200), yh, 300, g.clearFaceWidth, f.ux, kDimLabelInside);
    } else {
      float rounded = static_cast<float>(p);
      RoundToStep(&rounded, 0, 5.0f);
      // Gaps are labelled from both ends towards the middle, and one is left without a figure,
      // where the rounding difference falls. With Tn = 5 the first two gaps and the last are
      // labelled; with Tn = 6 it is two at either end.
      const int half = (Tn - 1) / 2;
      for (int i = 0; i < half; ++i) {
        DrawDimHorizontal(canvas, pass, 0, 0, barX(i), yh, s, rounded, f.ux, kDimLabelInside, true);
        extension(barX(i + 1), yh);
      }
      // Closes the left half of the chain, which would otherwise end without a tick.
      DrawDimHorizontal(canvas, pass, 0, 0, barX(half), yh, 0, 0, f.ux, kDimTickOnly);
      const int last = Tn % 2 == 0 ? half : half - 1;
      for (int i = 1; i <= last; ++i) {
        DrawDimHorizontal(canvas, pass, 0, 0, f.x(500 - i * s), yh, s, rounded, f.ux, kDimLabelInside, true);
        extension(f.x(500 - i * s), yh);
      }
    }
  }
  DrawDimHorizontal(canvas, pass, 0, 0, f.x(500), yh, 20, overhang, f.ux, kDimLabelBeyond);
  DrawDimHorizontal(canvas, pass, 0, 0, T(area.left + 500 * f.ux + f.o), yh, 0, 0, f.ux, kDimTickOnly);
  extension(right, yh);
  extension(left, yo);
  extension(right, yo);
  // The overhang f.o is in device units, so it is divided by ux to become horizontal units before
  // the 300 between the outer bars is added.
  DrawDimHorizontal(canvas, pass, 0, 0, x0, yo, 2.0 * f.o / f.ux + 300, g.transverseLength, f.ux,
                    kDimLabelInside, true);
  DrawDimHorizontal(canvas, pass, 0, 0, right, yo, 0, 0, f.ux, kDimTickOnly);

  // The heights right of the cage.
  const int xv = T(area.left + 500 * f.ux + f.o + 15 * f.S);
  // The bars end at U = 700 here, so the first dimension covers exactly the end distance.
  HeightChain(canvas, f, g, e, xv, right + f.mm(4), 700, e.K * g.endDistance);
  DrawCageSchedule(canvas, f, g, false);
  LeaveDrawing(canvas, pass);
}

void DrawRoundCageSheet(Canvas* canvas, const SheetPass& pass, const CanvasRect& area,
                        const ColumnState& column) {
  CageSheetData g;
  if (!CageOf(column, kSectionRing, &g) || g.faceCount < 1) return;
  const CageFrame f = MakeFrame(pass, area);
  const CageElevation e = LayOutCage(g);
  const int n = g.faceCount;
  // The same step twice: the first value goes into sines and cosines in radians, the second into
  // arcs and labels in degrees.
  const double step = g.angleSteps[0], stepDeg = g.angleSteps[1];
  CageLevel levels[kColumnMaxParts];
  const int levelCount = CageLevels(g, e, levels);

  // The bars from the side, the rings, the section.
  BarStyle(canvas, pass);
  // Three lines stand for the bars whatever their number. They are 200 units apart at the outside,
  // the same width as the circle of bars in the section.
  for (double X : {150.0, 250.0, 350.0}) PlotPolyline(canvas, f.x(X), f.y(0), f.x(X), f.y(710));
  for (int i = 0; i < levelCount; ++i)
    PlotPolyline(canvas, f.x(150), f.y(levels[i].U), f.x(350), f.y(levels[i].U));
  PlotPolyline(canvas, f.x(150), f.y(100), f.x(350), f.y(100));
  // The radius uses ux in both directions, so the section stays a circle even where uy differs.
  const double Cx = f.x(750), Cy = f.y(350), R = 100 * f.ux, r = f.dot / 2.0;
  if (!IsFile(canvas)) canvas->SetBrush({BrushStyle::kSolid, 0});
  for (int i = 0; i < n; ++i) {
    // The first bar is at the top and the rest follow clockwise for a positive step. The later
    // formulas with kPi / 2 - k * step and a plus sign before the cosine give the same points.
    const double a = kPi / 2 + i * step;
    const int x = T(Cx - R * std::cos(a)), y = T(Cy - R * std::sin(a));
    PlotEllipse(canvas, x - f.dot / 2, y - f.dot / 2, x - f.dot / 2 + f.dot, y - f.dot / 2 + f.dot);
  }
  // The ring is an outline, so the filled brush used for the dots is taken away first.
  if (!IsFile(canvas)) canvas->SetBrush({BrushStyle::kHollow, 0});
  const float cx = static_cast<float>(Cx), cy = static_cast<float>(Cy);
  // The ring touches the bars from outside: bar circle R plus half a dot.
  PlotArc(canvas, cx, cy, 0, 360, static_cast<float>(R + r));
  // For ties thinner than 10 the ring's bent ends are drawn too, round bar k and the bar two steps
  // further. Each is a half circle of radius r about the bar, followed by a 10 degree piece inside
  // the bars; the two pieces point towards each other. With 8 bars and a 45 degree step, k = 4 is
  // the bottom bar and the other is the one on the left.
  if (g.tieDiameter < 10) {
    const int k = n / 2;
    const double a = kPi / 2 - k * step, deg = k * stepDeg;
    const double a2 = a - 2 * step, deg2 = deg + 2 * stepDeg;
    PlotArc(canvas, static_cast<float>(Cx + R * std::cos(a)), static_cast<float>(Cy - R * std::sin(a)),
            static_cast<float>(90 - deg), static_cast<float>(270 - deg), static_cast<float>(r));
    PlotArc(canvas, cx, cy, static_cast<float>(80 - deg), static_cast<float>(90 - deg), static_cast<float>(R - r));
    PlotArc(canvas, static_cast<float>(Cx + R * std::cos(a2)), static_cast<float>(Cy - R * std::sin(a2)),
            static_cast<float>(270 - deg2), static_cast<float>(450 - deg2), static_cast<float>(r));
    PlotArc(canvas, cx, cy, static_cast<float>(90 - deg2), static_cast<float>(100 - deg2), static_cast<float>(R - r));
  }

  // Centre lines and the bar axes.
  SetDxfLayer(12);
  SetSheetPen(canvas, pass, 1, 1, 0.06f, PenStyle::kDash, 2);
  const int ten = f.mm(10);
  PlotLine(canvas, T(Cx - R) - ten, T(Cy), T(Cx + R) + ten, T(Cy));
  PlotLine(canvas, T(Cx), T(Cy - R) - ten, T(Cx), T(Cy + R) + ten);
  // Axes from the centre through the first bar after the top one, and through the second when
  // there are more than 8. At a step of 45 degrees the second lies on the horizontal centre line
  // drawn above.
  for (int bar = 1; bar <= (n > 8 ? 2 : 1); ++bar) {
    const double a = kPi / 2 - bar * step;
    PlotLine(canvas, T(Cx), T(Cy), T(Cx + (R + ten) * std::cos(a)), T(Cy - (R + ten) * std::sin(a)));
  }

  // The angle step, the radius, the cut and the title.
  SetSheetPen(canvas, pass, 1, 1, 0.0f);
  // Spans the gap between the first and second bars after the top one, 8 mm outside their circle;
  // its label is placed at the middle, 1.5 steps from the top.
  PlotArc(canvas, cx, cy, static_cast<float>(90 - 2 * stepDeg), static_cast<float>(90 - stepDeg),
          static_cast<float>(R + f.mm(8)));
  char text[64];
  std::snprintf(text, sizeof text, "%g\xB0", stepDeg);  // "%g°"
  const double b = kPi / 2 - 1.5 * step, far = R + 9 * f.S;
  // The font takes its angle in tenths of a degree and the alignment in whole degrees, and the two
  // must describe the same angle: a step of 30 gives 2700 and 270.
  SetSheetFont(canvas, pass, f.h0, (2250 + T(15 * stepDeg)) % 3600);
  SetSheetTextAlign(canvas, kAlignCenter, T(225 + 1.5 * stepDeg) % 360);
  PlotText(canvas, T(Cx + far * std::cos(b)), T(Cy - far * std::sin(b)), text);
  SetSheetPen(canvas, pass, 1, 1, 0.06f);
  // The radius leader comes in from the lower left at 30 degrees and ends on the ring's outer
  // line. The two short strokes after it are the arrowhead, and the text is turned by the same 30
  // degrees.
  const double Rp = R + r, c30 = std::cos(kPi / 6), s30 = std::sin(kPi / 6), S = f.S;
  std::snprintf(text, sizeof text, "R%g", g.addDiameterOrRadius);
  SetSheetFont(canvas, pass, T(0.9 * f.h0), 300);
  SetSheetTextAlign(canvas, kAlignCenter, 30);
  PlotText(canvas, T(Cx - (Rp + 8.5 * S) * c30), T(Cy + (Rp + 7.5 * S) * s30), text);
  SetSheetFont(canvas, pass, f.h0);
  SetSheetTextAlign(canvas, kAlignCenter, 0);
  const int ex = T(Cx - Rp * c30), ey = T(Cy + Rp * s30);
  PlotLine(canvas, T(Cx - (Rp + 16 * S) * c30), T(Cy + (Rp + 16 * S) * s30), ex, ey);
  PlotLine(canvas, T(Cx - (Rp + 2 * S) * c30), T(Cy + (Rp + 1 * S) * s30), ex, ey);
  PlotLine(canvas, T(Cx - (Rp + 1.5 * S) * c30), T(Cy + (Rp + 2.5 * S) * s30), ex, ey);
  // The cut line runs through the middle of the elevation and extends 3 mm past the ring on either
  // side; the section's title repeats its number.
  DrawCutMark(canvas, pass, f.x(250), f.y(350), -(100 * f.ux + 3 * S), 100 * f.ux + 3 * S, 0, 1);
  PlotText(canvas, T(Cx), T(Cy - Rp - 15 * S), "1 - 1");

  // Callouts of the bars and the rings, the note.
  CalloutStyle(canvas, pass);
  for (double X : {150.0, 250.0, 350.0}) {
    const int x = f.x(X), yb = f.y(710), h0 = f.h0;
    // Drawn here and not with BarCallout, which would also put a callout at U = 780 for a section
    // lying under the elevation.
    PlotLine(canvas, x, yb + h0 / 4, x - h0 / 2, yb + h0);
    Text(canvas, x - h0, yb + h0, "1");
  }
  LevelCallouts(canvas, f, f.x(150), levels, levelCount, 2);
  DrawLeaderNote(canvas, pass, area.left + T(350 * f.ux) - f.delta, f.y(100), T(2 * f.o), f.h0, 1);

  // The heights right of the cage.
  if (!IsFile(canvas)) {
    FontSpec font = pass.verticalFont;
    font.height = T(0.9 * f.h0);
    canvas->SetFont(font);
  }
  const int xv = T(area.left + 350 * f.ux + 15 * S);
  // The bars reach down to 710, 10 units past the 700 that LayOutCage counts from, so the first
  // dimension is 10 units longer to meet u1.
  HeightChain(canvas, f, g, e, xv, f.x(350) + f.mm(4), 710, 10 + e.K * g.endDistance);
  DrawCageSchedule(canvas, f, g, true);
  LeaveDrawing(canvas, pass);
}
