// The elevation of the detailed column and the shared dimension pieces (see elevation.h).
#include "detailing/elevation.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "detailing/detailing_messages.h"
#include "detailing/section_view_rect.h"
#include "detailing/section_view_round.h"
#include "detailing/sheet_draw.h"
#include "frame/messages.h"
#include "output/dxf_file.h"
#include "output/plot.h"
#include "section/section_data.h"

// Draws a column's elevation with its bars, ties, dimension chains, marks, notes and section
// views, and supplies the dimension and mark pieces. LayOutElevation first fixes the scale and the
// main heights, ElevationZones gives the tie zones, and DrawElevation then draws layer by layer
// from them. Heights in the layout are offsets from y0, y grows downwards, and sf is device units
// per metre of column. A null canvas means the drawing-file pass, where layer, line type and
// thickness replace pen and font. The denominators here run from the largest picture to the
// smallest, so the first that fits is the largest possible.
const int ElevationScales[kElevationScaleCount] = {10, 20, 25, 50, 75, 100, 200, 500};

namespace {

constexpr int kFallbackDenominator = 500;

// Each rounding to device units goes through this one function, so coordinates built from the same
// expression in different places coincide.
int T(double v) { return DeviceUnits(v); }

// Pens of a device pass: thin (1 unit) and thick (2 on the screen, 6 on a printer).
void ThinPen(Canvas* canvas) {
  // Without a canvas there is no pen to set; the line's weight then comes from the thickness given
  // to FileStyle.
  if (canvas) canvas->SetPen({PenStyle::kSolid, 1, 0});
}
void ThickPen(Canvas* canvas, const SheetPass& pass) {
  if (canvas) canvas->SetPen({PenStyle::kSolid, PassIsScreen(pass) ? 2 : 6, 0});
}

// The layer is set in both passes, but line type and thickness only when there is no canvas.
void FileStyle(Canvas* canvas, int layer, float thickness) {
  SetDxfLayer(static_cast<short>(layer));
  if (!canvas) {
    SetDxfLineType(0);
    SetDxfThickness(thickness);
  }
}

// The alignment is shared state that the next texts inherit, so it has to be set again after each
// change of font or direction.
void CaptionText(Canvas* canvas, const SheetPass& pass, int align) {
  if (canvas) canvas->SetFont(pass.captionFont);
  SetSheetTextAlign(canvas, align);
}

void VerticalText(Canvas* canvas, const SheetPass& pass) {
  if (canvas) canvas->SetFont(pass.verticalFont);
  SetSheetTextAlign(canvas, kAlignCenter, 90);
}

// The value is rounded before formatting, and %g then drops trailing zeros, so a whole number is
// printed without a decimal point.
std::string LabelOfValue(double value) {
  float rounded = static_cast<float>(value);
  RoundToStep(&rounded, 1, 1.0f);
  char text[32];
  std::snprintf(text, sizeof text, "%g", rounded);
  return text;
}

// The shared scheme of the four segment routines.
int DrawSegment(Canvas* canvas, const SheetPass& pass, int X0, int Y0, double x, double y,
                double L, const std::string& label, bool isText, double sf, int placement,
                bool forced, bool vertical, int lift = 0) {
  // The segment starts at (x, y), offset from X0 and Y0, and runs up when vertical and right when
  // horizontal. L is in metres and becomes device units through sf: 0.4 m at 500 units per metre
  // is 200 units.
  const double s = pass.scale;
  const int TH = pass.textHeight[0];
  // The slanting stroke is drawn only at the segment's start. A chain is therefore closed either
  // by the next segment's stroke or by a last call with kDimTickOnly.
  auto tick = [&]() {
    if (vertical) PlotLine(canvas, X0 + T(x + s), Y0 + T(y + s), X0 + T(x - s), Y0 + T(y - s));
    else PlotLine(canvas, X0 + T(x + s), Y0 + T(y - s), X0 + T(x - s), Y0 + T(y + s));
  };
  if (placement == kDimTickOnly) {
    tick();
    return 0;
  }
  const int w = SheetTextWidth(canvas, label.c_str(), TH);
  const double length = L * sf;
  // Returning 1 means that the label is wider than the segment and nothing has been drawn, so the
  // caller can try again with another placement or with forced set, without drawing anything
  // twice.
  if (placement == kDimLabelInside && !forced && T(length) < w) return 1;
  const char* text = label.c_str();
  if (vertical) {
    const int lx = X0 + T(x) - TH / 4;
    const int lineX = X0 + T(x);
    // With the label outside, the dimension line is lengthened by the label's width on that side
    // so that it runs under the text; the other end keeps the usual overshoot of 1.5 mm.
    if (placement == kDimLabelBefore) {
      PlotText(canvas, lx, Y0 + T(y + 0.7 * w), text);
      PlotLine(canvas, lineX, Y0 + T(y) + w, lineX, Y0 + T(y - length - 1.5 * s));
    } else if (placement == kDimLabelBeyond) {
      PlotText(canvas, lx, Y0 + T(y - length - 0.75 * w), text);
      PlotLine(canvas, lineX, Y0 + T(y + 1.5 * s), lineX, Y0 + T(y - length) - w);
    } else {
      // The lift moves the text off its normal place beside the line and takes effect only in this
      // inside placement.
      PlotText(canvas, lx + lift, Y0 + T(y - length * 0.5), text);
      PlotLine(canvas, lineX, Y0 + T(y + 1.5 * s), lineX, Y0 + T(y - length - 1.5 * s));
    }
  } else {
    const int ly = Y0 + T(y) - TH / 4;
    const int lineY = Y0 + T(y);
    if (placement == kDimLabelBefore) {
      PlotText(canvas, X0 + T(x - (isText ? 0.6 : 0.5) * w), ly, text);
      PlotLine(canvas, X0 + T(x) - w, lineY, X0 + T(x + length + 1.5 * s), lineY);
    } else if (placement == kDimLabelBeyond) {
      PlotText(canvas, X0 + T(x + length + (isText ? 0.65 : 0.55) * w), ly, text);
      PlotLine(canvas, X0 + T(x - 1.5 * s), lineY, X0 + T(x + length) + w, lineY);
    } else {
      PlotText(canvas, X0 + T(x + length * 0.5), ly + lift, text);
      PlotLine(canvas, X0 + T(x - 1.5 * s), lineY, X0 + T(x + length + 1.5 * s), lineY);
    }
  }
  tick();
  return 0;
}

void DrawElevationOutline(Canvas* canvas, int y0, int xL, int xR, int yBottom, int yConcreteTop) {
  const int yT = y0 + yConcreteTop, yB = y0 + yBottom;
  PlotLine(canvas, xL, yT, xL, yB);
  PlotLine(canvas, xR, yT, xR, yB);
  PlotLine(canvas, xL, yB, xR, yB);
  PlotLine(canvas, xL, yT, xR, yT);
}

// The tie zones' real lengths (mm, without the end distance) and the counts they use.
void RealZones(const ColumnDetail& c, int parts, double lengths[], int counts[]) {
  // In the topmost part the count includes the tie that closes the chain, so there is one interval
  // fewer: 7 ties at 200 mm make 6 x 200 = 1200 mm. In the parts below, the count is the number of
  // intervals itself. The floor of zero covers a topmost part with no ties.
  for (int k = 0; k < parts; ++k) {
    counts[k] = k == parts - 1 ? std::max(0, c.tieCount[k] - 1) : c.tieCount[k];
    lengths[k] = static_cast<double>(c.tieSpacing[k]) * counts[k];
  }
}

}  // namespace

// Gives the millimetres left between the last tie and the concrete top. A height of 3.0 m with an
// end distance of 50 and 14 intervals of 200 leaves 3000 - 2850 = 150. A chain longer than the
// column gives 0. The number of parts is clamped so that the fixed arrays are never overrun.
double TopOfTieChain(const ColumnDetail& c, int parts) {
  double lengths[kColumnMaxParts] = {};
  int counts[kColumnMaxParts] = {};
  RealZones(c, std::clamp(parts, 1, kColumnMaxParts), lengths, counts);
  double below = c.endDistance;
  for (int k = 0; k < std::clamp(parts, 1, kColumnMaxParts); ++k) below += lengths[k];
  return std::max(0.0, c.columnHeight * 1000.0 - below);
}

namespace {

// What a mark covers on the device, for the texts that must keep clear of it.
struct MarkBox {
  int left, top, right, bottom;
};

// The comparisons are strict, so boxes that merely share an edge do not overlap.
bool MarkBoxesOverlap(const MarkBox& a, const MarkBox& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// The left half of a cut mark (see DrawCutMark): its arrow and its number.
MarkBox CutMarkBox(Canvas* canvas, const SheetPass& pass, int X0, int Y0, double xLeft, double y,
                   int number) {
  // These offsets repeat those of DrawCutMark for its left side and must change together with
  // them, or the boundary note will be placed against a mark that is no longer there. The number
  // is taken as centred on its x. The extra unit at the bottom keeps the mark's horizontal line
  // inside the box.
  const double s = pass.scale;
  const int TH = pass.textHeight[0];
  const std::string text = std::to_string(number);
  const int w = SheetTextWidth(canvas, text.c_str(), TH);
  const int x = X0 + T(xLeft - 4.8 * s);
  return {std::min(X0 + T(xLeft - 6 * s), x - w / 2), std::min(Y0 + T(y - 8 * s), Y0 + T(y - 5.5 * s) - TH),
          X0 + T(xLeft), Y0 + T(y) + 1};
}

// A level mark (see DrawLevelMark): its triangle, its shelf and its text.
MarkBox LevelMarkBox(Canvas* canvas, const SheetPass& pass, int x, int y, double level) {
  // Follows the geometry of DrawLevelMark: 13 mm plus the text's width plus one text height to the
  // left, and up to the top of the text. The two must stay in step.
  const double S = pass.scale;
  const int TH = pass.textHeight[0];
  const int w = SheetTextWidth(canvas, FormatLevel(level).c_str(), TH);
  return {x - (T(13 * S) + w + TH), y - T(5 * S) - TH / 4 - TH, x, y + 1};
}

void DrawElevationDims(Canvas* canvas, const SheetPass& pass, int y0, const ElevationLayout& e,
                       const ColumnDetail& c, const ColumnState& column, int option,
                       double baseLevel) {
  // hs is half the drawn width in device units, so the concrete's edges lie at -hs and +hs from
  // the axis.
  const double S = pass.scale, sf = e.sf, hs = e.hw * sf;
  const int TH = pass.textHeight[0];
  const int xc = e.xc;
  const int parts = std::clamp(column.PartCount, 1, kColumnMaxParts);
  // The inner chain stands 20 mm to the right of the concrete.
  const double xA = hs + 20 * S;
  const double face = std::min(c.width, c.depth);
  const int xL = xc + T(-hs), xR = xc + T(hs);
  auto extension = [&](int y, double from, double to) {
    PlotLine(canvas, xc + T(hs + from), y, xc + T(hs + to), y);
  };
  SetDxfLayer(1);
  CaptionText(canvas, pass, kAlignCenter);
  PlotText(canvas, xc, T(y0 + e.yBarTop - 10 * S), GetMsg(kMsgFirstColumnMark));
  // The width, 15 mm below the bottom.
  const int widthY = y0 + e.yBottom + T(15 * S);
  // The first call draws nothing when the number is too wide, and the second then puts it to the
  // left of the segment.
  if (DrawDimHorizontal(canvas, pass, xL, widthY, 0, 0, face * 0.001, face, sf, kDimLabelInside) == 1)
    DrawDimHorizontal(canvas, pass, xL, widthY, 0, 0, face * 0.001, face, sf, kDimLabelBefore);
  // Closes the width dimension at the right edge, which the segment itself leaves without a
  // stroke.
  DrawDimHorizontal(canvas, pass, xc, widthY, hs, 0, 0, 0, sf, kDimTickOnly);
  PlotLine(canvas, xL, y0 + e.yBottom + T(4 * S), xL, y0 + e.yBottom + T(16.5 * S));
  PlotLine(canvas, xR, y0 + e.yBottom + T(4 * S), xR, y0 + e.yBottom + T(16.5 * S));

  VerticalText(canvas, pass);
  // Stays zero for welded cages, which have no inner chain; with tied bars it moves the height
  // dimension outwards past that chain.
  double dx = 0;
  if (option == kDetailTiedBars) {
    // The end distance is drawn as a fixed 2 mm on paper whatever its real size, because at small
    // scales the true length would vanish; the label still carries the real value.
    DrawDimVertical(canvas, pass, xc, y0, xA, e.yBottom, 2 * S / sf, c.endDistance, sf, kDimLabelBefore);
    extension(T(y0 + e.yBottom - 2 * S), 5 * S, 22 * S);
    double lengths[kColumnMaxParts] = {}, below = c.endDistance;
    int counts[kColumnMaxParts] = {};
    RealZones(c, parts, lengths, counts);
    for (int k = 0; k < parts; ++k) {
      char label[64];
      std::snprintf(label, sizeof label, "%gx%hd=%g", c.tieSpacing[k], static_cast<short>(counts[k]),
                    lengths[k]);
      double start, L;
      // The first zone starts above the fixed 2 mm and is shortened by the same amount, so its
      // upper end stays true. At 10 units per mm and 500 units per metre, an end distance of 30
      // and a zone of 1000 give 1.03 - 0.04 = 0.99 m, or 495 units; with the 20 below that is 515,
      // exactly 1.03 m.
      if (k == 0) {
        start = e.yBottom - 2 * S;
        L = (c.endDistance + lengths[0]) * 0.001 - 2 * S / sf;
      } else {
        start = e.yBottom - below * 0.001 * sf;
        L = lengths[k] * 0.001;
      }
      // The full label reads like 200x5=1000. If it does not fit, the sum is dropped and the
      // shorter text is drawn even if it is still too wide.
      if (DrawDimVerticalText(canvas, pass, xc, y0, xA, start, L, label, sf, kDimLabelInside) == 1) {
        std::snprintf(label, sizeof label, "%gx%hd", c.tieSpacing[k], static_cast<short>(counts[k]));
        DrawDimVerticalText(canvas, pass, xc, y0, xA, start, L, label, sf, kDimLabelInside, true);
      }
      below += lengths[k];
      extension(y0 + e.yBottom - T(below * 0.001 * sf), 5 * S, 22 * S);
    }
    // The piece above the last tie, so that the chain closes on the column's height.
    const double rest = TopOfTieChain(c, parts);
    // Under half a millimetre there is no piece worth a number, so only the closing stroke is
    // drawn.
    if (rest >= 0.5) {
      const double from = e.yBottom - below * 0.001 * sf;
      if (DrawDimVertical(canvas, pass, xc, y0, xA, from, rest * 0.001, rest, sf, kDimLabelInside) == 1)
        DrawDimVertical(canvas, pass, xc, y0, xA, from, rest * 0.001, rest, sf, kDimLabelInside, true);
    } else {
      DrawDimVertical(canvas, pass, xc, y0, xA, e.yBottom - below * 0.001 * sf, 0, 0, sf, kDimTickOnly);
    }
    extension(y0 + e.yConcreteTop, 5 * S, 22 * S);
    // The chain goes on above the concrete with the lap of the bars; a number that does not fit
    // goes above it, where no further segment follows.
    if (DrawDimVertical(canvas, pass, xc, y0, xA, e.yConcreteTop, c.lapLength * 0.001, c.lapLength,
                        sf, kDimLabelInside) == 1)
      DrawDimVertical(canvas, pass, xc, y0, xA, e.yConcreteTop, c.lapLength * 0.001, c.lapLength, sf,
                      kDimLabelBeyond);
    DrawDimVertical(canvas, pass, xc, y0, xA, e.yBarTop, 0, 0, sf, kDimTickOnly);
    extension(y0 + e.yBarTop, 5 * S, 22 * S);
    // The inner chain now occupies the 20 mm position, so the height goes 8 mm further out.
    dx = 8 * S;
  }
  // The column's height.
  const double xB = hs + 20 * S + dx;
  extension(y0 + e.yBottom, 5 * S, 22 * S + dx);
  // With tied bars the first 22 mm of this extension line were already drawn for the inner chain,
  // so only the rest is added.
  extension(y0 + e.yConcreteTop, option == kDetailTiedBars ? 22 * S : 2 * TH + 4 * S, 22 * S + dx);
  DrawDimVertical(canvas, pass, xc, y0, xB, e.yBottom, c.columnHeight, c.columnHeight * 1000.0, sf,
                  kDimLabelInside);
  DrawDimVertical(canvas, pass, xc, y0, xB, e.yConcreteTop, 0, 0, sf, kDimTickOnly);

  // The chains left the text turned by 90 degrees; the level marks need it level and centred.
  CaptionText(canvas, pass, kAlignCenter);
  DrawLevelMark(canvas, pass, T(xc - hs), y0 + e.yBottom, baseLevel);
  DrawLevelMark(canvas, pass, T(xc - hs), y0 + e.yConcreteTop, baseLevel + c.columnHeight);

  // The note on the inner line of part 1, at the boundary's height unless a cut mark or a
  // level mark stands there: then at the nearest height clear of them.
  const double part1 = column.PartLengths[0];
  const int textRight = xc + T(-hs - 7 * S);
  // Both lines of the note share one right edge, so the wider of them decides the space needed.
  const int w = std::max(SheetTextWidth(canvas, GetMsg(kMsgPartBoundary), TH), SheetTextWidth(canvas, GetMsg(kMsgOfPartOne), TH));
  std::vector<MarkBox> marks;
  marks.push_back(LevelMarkBox(canvas, pass, T(xc - hs), y0 + e.yBottom, baseLevel));
  marks.push_back(LevelMarkBox(canvas, pass, T(xc - hs), y0 + e.yConcreteTop, baseLevel + c.columnHeight));
  int zones[kColumnMaxParts];
  ElevationZones(c, parts, zones);
  double zonesBelow = 0;
  for (int k = 0; k < parts; ++k) {
    // The cut marks are drawn only later, by DrawElevation, so their places are worked out here in
    // advance from the same zones and the same 4 mm gap. If one formula changes, the other must
    // follow.
    marks.push_back(CutMarkBox(canvas, pass, xc, y0, -hs - 4 * S,
                               e.yBottom - (zonesBelow + zones[k] * 0.5) * 0.001 * sf, k + 1));
    zonesBelow += zones[k];
  }
  const int margin = T(S);
  // The box covers two lines of text, from one text height above the first baseline to a quarter
  // height below the second, with 1 mm of air all round.
  auto noteBox = [&](int y) { return MarkBox{textRight - w - margin, y - TH - margin, textRight + margin, y + TH + TH / 4 + margin}; };
  const int yBoundary = y0 + e.yBottom - T(part1 * sf);
  int yP = yBoundary;
  // Heights are tried in steps of a quarter text height, alternately above and below the boundary:
  // 0, -1, +1, -2, +2 and so on up to 40 steps each way. The first clear one is therefore the
  // nearest. If none is clear, the note stays at the boundary.
  for (int k = 0; k <= 80; ++k) {
    // The step is at least one unit; with a text height below 4 the division would give zero and
    // every try would test the same place.
    const int y = yBoundary + (k + 1) / 2 * (k % 2 == 1 ? -1 : 1) * std::max(1, TH / 4);
    bool clear = true;
    for (const MarkBox& m : marks) clear = clear && !MarkBoxesOverlap(noteBox(y), m);
    if (clear) {
      yP = y;
      break;
    }
  }
  // The leader starts on the inner line of part 1, 4 mm below its upper end, and slopes to the
  // height found; a 2 mm shelf then leads to the text.
  PlotLine(canvas, xc + T(-hs + 2 * e.inset), y0 + e.yBottom - T(part1 * sf - 4 * S),
           xc + T(-hs - 4 * S), yP);
  PlotLine(canvas, xc + T(-hs - 4 * S), yP, xc + T(-hs - 6 * S), yP);
  SetSheetTextAlign(canvas, kAlignRight);
  PlotText(canvas, textRight, yP, GetMsg(kMsgPartBoundary));
  PlotText(canvas, textRight, yP + TH, GetMsg(kMsgOfPartOne));

  // The note at the bottom right.
  const int shelfY = T(y0 + e.yBottom + 10 * S);
  // The leader runs from 4 mm above the column's bottom to a shelf 10 mm below it, and the three
  // lines of text follow from the shelf downwards.
  PlotLine(canvas, xc + T(hs - 2 * e.inset), T(y0 + e.yBottom - 4 * S), xc + T(hs + 10 * S), shelfY);
  PlotLine(canvas, xc + T(hs + 10 * S), shelfY, xc + T(hs + 12 * S), shelfY);
  SetSheetTextAlign(canvas, kAlignLeft);
  const int noteX = xc + T(hs + 13 * S);
  PlotText(canvas, noteX, shelfY, GetMsg(kMsgBarsBottom));
  PlotText(canvas, noteX, shelfY + TH, GetMsg(kMsgBarsJoin));
  PlotText(canvas, noteX, shelfY + 2 * TH, GetMsg(kMsgBarsWithStarters));
  // Centring is restored because the callout below gives the middle of its text, not its left
  // edge.
  SetSheetTextAlign(canvas, kAlignCenter);

  // The cages' callout at the bar top.
  if (option == kDetailWeldedCages) {
    SetDxfLayer(12);
    char text[64];
    if (column.Section.type == kSectionRing) FormatMsg(text, sizeof text, kMsgSpatialCageCount, 1);
    else FormatMsg(text, sizeof text, kMsgFlatCageCount, 1, 2);
    const int w = SheetTextWidth(canvas, text, TH);
    const int right = xc + T(hs);
    PlotText(canvas, right + w / 2 + TH, y0 + e.yBarTop, text);
    const int lineY = y0 + e.yBarTop + TH / 4;
    // The line starts on the right-hand bar, where the dot marks the spot, and underlines the
    // whole callout.
    PlotLine(canvas, xc + T(hs - e.inset), lineY, right + w + TH, lineY);
    DrawBarEndDot(canvas, pass, xc + T(hs - e.inset), lineY);
  }
}

}  // namespace

// Lengths are in millimetres and the limits in device units. The bars may take less than 80% of
// the height, and the narrow face less than half of halfWidth. Bars of 3600 at 10 units per mm in
// a height of 2870 fail at 1:10 (3600 against 2296) and fit at 1:20 (1800).
int ChooseElevationScale(double barLength, double narrowFace, double scale, int height,
                         int halfWidth) {
  for (int n : ElevationScales) {
    if (barLength * scale / n < 0.8 * height && narrowFace * scale / n < halfWidth / 2)
      return n;
  }
  // Not even the smallest scale fits: the column is drawn at it all the same.
  return kFallbackDenominator;
}

ElevationLayout LayOutElevation(const SheetPass& pass, int x0, int H, int W, const ColumnDetail& c) {
  ElevationLayout e = {};
  const double S = pass.scale;
  const double face = std::min(c.width, c.depth);
  e.denominator = ChooseElevationScale(c.barLength, face, S, H, W);
  // At 10 units per mm and 1:20 one metre of column is 500 units.
  e.sf = S * 1000.0 / e.denominator;
  // On A3 the tables take the right of the frame, so the elevation stands at an eighth of its
  // width instead of a quarter. With W of 1975 that is 493 units from the left, close to the 462
  // that A4 gives with W of 925.
  e.xc = x0 + (pass.paper.paper == kSheetPaperA4 ? W / 2 : W / 4);
  // The bars are centred in the height and then raised 15 mm, leaving room for the width dimension
  // below. With H of 2870 and 3600 mm of bar at 500 units per metre: (2870 - 1800) / 2 - 150 =
  // 385, which puts the bottom at 2185.
  e.yBarTop = T((H - c.barLength * 0.001 * e.sf) * 0.5 - 15 * S);
  e.yBottom = T(e.yBarTop + c.barLength * 0.001 * e.sf);
  e.yConcreteTop = T(e.yBottom - c.columnHeight * e.sf);
  e.hw = face * 0.5 * 0.001;
  // The bars lie 2 mm inside the concrete's edge, or 1 mm when the drawn face is narrower than 15
  // mm, so that the lines stay apart on a thin column.
  e.inset = T((2 * e.hw * e.sf >= 15 * S ? 2 : 1) * S);
  return e;
}

// Unlike RealZones, this counts the end distance into the first zone, so a running sum gives
// heights from the column's bottom. Zones are whole millimetres and never negative. Entries past
// the last part are zeroed, which lets a caller add up the whole array.
void ElevationZones(const ColumnDetail& c, int parts, int zones[kColumnMaxParts]) {
  for (int k = 0; k < kColumnMaxParts; ++k) {
    zones[k] = 0;
    if (k >= parts) continue;
    double count = k == parts - 1 ? c.tieCount[k] - 1 : c.tieCount[k];
    double length = count * c.tieSpacing[k] + (k == 0 ? c.endDistance : 0);
    zones[k] = std::max(0, T(length));
  }
}

void DrawElevation(Canvas* canvas, const SheetPass& pass, int x0, int y0, int H, int W,
                   const ColumnDetail& c, const ColumnState& column, int option, double baseLevel) {
  if (!c.valid || H <= 0 || W <= 0) return;
  const ElevationLayout e = LayOutElevation(pass, x0, H, W, c);
  const double S = pass.scale, sf = e.sf, hs = e.hw * sf;
  const int xc = e.xc, i = e.inset;
  const int parts = std::clamp(column.PartCount, 1, kColumnMaxParts);
  const int xL = xc + T(-hs), xR = xc + T(hs);
  // The solid brush fills the bar-end dot of the cages' callout drawn with the dimensions.
  if (canvas) canvas->SetBrush({BrushStyle::kSolid, 0});

  // 1: the concrete outline.
  FileStyle(canvas, 3, 0.06f);
  SetSheetTextAlign(canvas, kAlignCenter);
  ThinPen(canvas);
  DrawElevationOutline(canvas, y0, xL, xR, e.yBottom, e.yConcreteTop);

  // 2: bars, the first and the last tie, part boundaries.
  FileStyle(canvas, 11, 0.5f);
  ThickPen(canvas, pass);
  const int barTop = y0 + e.yBarTop, bottom = y0 + e.yBottom;
  PlotPolyline(canvas, xc + T(-hs + i), barTop, xc + T(-hs + i), bottom);
  PlotPolyline(canvas, xc + T(hs - i), barTop, xc + T(hs - i), bottom);
  if (column.Section.type == kSectionRect) {
    int n = 0;
    // n is the number of gaps between bars across the visible face. 3 bars and 2 additional ones
    // give 4 gaps and so 3 inner lines; in the other orientation, one side bar between two corner
    // bars gives 2 gaps and 1 line. The outermost bars are already drawn.
    if (c.orientation == 0 && c.faceCount + c.addCount > 2) n = c.faceCount + c.addCount - 1;
    if (c.orientation == 1 && c.sideCount + 1 > 2) n = c.sideCount + 1;
    if (n > 1) {
      const double step = (2 * hs - 2 * i) / n;
      for (int k = 1; k < n; ++k) {
        int x = xc + T(k * step + (-hs + i));
        PlotPolyline(canvas, x, barTop, x, bottom);
      }
    }
  }
  const double part1 = column.PartLengths[0];
  // The inner line that ends at the top of part 1; the boundary note's leader points to it.
  PlotPolyline(canvas, xc + T(-hs + 2 * i), bottom - T(part1 * sf), xc + T(-hs + 2 * i), bottom);
  int zones[kColumnMaxParts];
  ElevationZones(c, parts, zones);
  const int tieLeft = xc + T(-hs + i / 2), tieRight = xc + T(hs - i / 2);
  // The lowest tie is kept at least 2 mm above the bottom on paper, in step with the fixed 2 mm of
  // the end distance in the dimension chain.
  const double first = std::max(2 * S, c.endDistance * 0.001 * sf);
  PlotPolyline(canvas, tieLeft, T(bottom - first), tieRight, T(bottom - first));
  int Z = 0;
  for (int z : zones) Z += z;
  PlotPolyline(canvas, tieLeft, bottom - T(Z * 0.001 * sf), tieRight, bottom - T(Z * 0.001 * sf));
  if (option == kDetailTiedBars) {
    // After part 1 always, after each part below the topmost.
    int sum = 0;
    // With three parts this draws the ties after parts 1 and 2. With one part it falls on the last
    // tie already drawn.
    for (int k = 0; k < std::max(1, parts - 1); ++k) {
      sum += zones[k];
      PlotPolyline(canvas, tieLeft, bottom - T(sum * 0.001 * sf), tieRight, bottom - T(sum * 0.001 * sf));
    }
  }

  // 3: the dimension chains.
  FileStyle(canvas, 1, 0.0f);
  ThinPen(canvas);
  DrawElevationDims(canvas, pass, y0, e, c, column, option, baseLevel);

  // 4: the cut marks at the middles of the zones.
  if (!canvas) {
    SetDxfLineType(0);
    SetDxfThickness(0.5f);
  }
  // The cut marks' numbers are centred on their x, which CutMarkBox also assumes.
  CaptionText(canvas, pass, kAlignCenter);
  ThickPen(canvas, pass);
  double below = 0;
  for (int k = 0; k < parts; ++k) {
    // Each mark stands at its zone's middle: zones of 1050 and 2000 mm put the marks at 525 and
    // 2050 above the bottom.
    DrawCutMark(canvas, pass, xc, y0, -hs - 4 * S, hs + 4 * S,
                e.yBottom - (below + zones[k] * 0.5) * 0.001 * sf, k + 1);
    below += zones[k];
  }

  // 5: the note on ties welded at their crossings.
  if (c.tieDiameter > 8.0f && option == kDetailWeldedCages) {
    FileStyle(canvas, 10, 0.25f);
    CaptionText(canvas, pass, kAlignLeft);
    const int TH = pass.textHeight[0];
    PlotText(canvas, x0 + TH, y0 + H - 2 * TH, GetMsg(kMsgWeldThickTies));
    PlotText(canvas, x0 + TH, y0 + H - TH, GetMsg(kMsgWeldThickTiesTo));
  }
  SetDxfLayer(10);
  if (canvas) {
    canvas->SetBrush({BrushStyle::kHollow, 0});
    canvas->SetPen({PenStyle::kSolid, 1, 0});
  }

  // 6: the section views beside the elevation, at the first of five scales that fits them
  // in their band.
  const int hb = T(H * 0.3333333333333333);
  const double small = std::min(c.width, c.depth), large = std::max(c.width, c.depth);
  // If none of the five scales fits, the views keep the elevation's own scale.
  double viewSf = sf;
  for (int k = 0; k < 5; ++k) {
    const int n = ElevationScales[k];
    // Each view must stay under 40% of W across and half the band in height. A 400 x 600 column at
    // 10 units per mm, with W of 925 and a band of about 773, fails at 1:10 (400 against 370) and
    // fits at 1:20.
    if (small * S / n < 0.8 * W * 0.5 && large * S / n < hb * 0.5) {
      viewSf = S * 1000.0 / n;
      break;
    }
  }
  // No more than two views are drawn, even for three or more parts. With two, view 1 starts about
  // a third of the way down and view 2 at the top; a single view starts about 0.07 of H down.
  const int views = parts == 1 ? 1 : 2;
  const int u = parts == 1 ? T(0.6 * H) : 0;
  // Half a sheet's share to the right of the axis: with W of 1975 on A3 that is 493 + 987 = 1480
  // from the left.
  const int viewX = pass.paper.paper == kSheetPaperA4 ? xc + W : xc + W / 2;
  for (int j = 0; j < views; ++j) {
    const int viewY = y0 + H - u - (views + j) * hb;
    if (column.Section.type == kSectionRect)
      DrawRectSection(canvas, pass, viewX, viewY, hb, viewSf, viewSf, c, column, option, j + 1);
    else if (column.Section.type == kSectionRing)
      DrawRoundSection(canvas, pass, viewX, viewY, hb, viewSf, viewSf, c, column, option, j + 1);
  }
  SetDxfLayer(10);
  if (canvas) canvas->SetBrush({BrushStyle::kHollow, 0});
}

// Passes on DrawSegment's result, so callers must check for 1 if they want a label that is too
// wide to appear elsewhere.
int DrawDimVertical(Canvas* canvas, const SheetPass& pass, int X0, int Y0, double x, double y,
                    double L, double value, double sf, int placement, bool forced, int lift) {
  return DrawSegment(canvas, pass, X0, Y0, x, y, L, LabelOfValue(value), false, sf, placement,
                     forced, true, lift);
}
int DrawDimVerticalText(Canvas* canvas, const SheetPass& pass, int X0, int Y0, double x, double y,
                        double L, const char* text, double sf, int placement, bool forced) {
  return DrawSegment(canvas, pass, X0, Y0, x, y, L, text, true, sf, placement, forced, true);
}
int DrawDimHorizontal(Canvas* canvas, const SheetPass& pass, int X0, int Y0, double x, double y,
                      double L, double value, double sf, int placement, bool forced, int lift) {
  return DrawSegment(canvas, pass, X0, Y0, x, y, L, LabelOfValue(value), false, sf, placement,
                     forced, false, lift);
}
// A ready text, unlike a number, is set slightly further out when its label stands before or
// beyond the segment.
int DrawDimHorizontalText(Canvas* canvas, const SheetPass& pass, int X0, int Y0, double x,
                          double y, double L, const char* text, double sf, int placement,
                          bool forced) {
  return DrawSegment(canvas, pass, X0, Y0, x, y, L, text, true, sf, placement, forced, false);
}

void DrawCutMark(Canvas* canvas, const SheetPass& pass, int X0, int Y0, double xLeft,
                 double xRight, double y, int number) {
  const double s = pass.scale;
  char text[16];
  std::snprintf(text, sizeof text, "%d", number);
  // Both halves come from one set of offsets: multiplying by side turns them outwards, so each
  // half starts at its own x and grows away from the column. The arrow points down to the cut
  // line.
  for (int side = -1; side <= 1; side += 2) {
    const double x = side < 0 ? xLeft : xRight;
    auto X = [&](double offset) { return X0 + T(x + side * offset); };
    auto Y = [&](double offset) { return Y0 + T(y + offset); };
    PlotText(canvas, X(4.8 * s), Y(-5.5 * s), text);
    PlotLine(canvas, X(6 * s), Y(0), X(0), Y(0));
    PlotLine(canvas, X(3 * s), Y(0), X(3 * s), Y(-8 * s));
    PlotLine(canvas, X(3.3 * s), Y(-4 * s), X(3 * s), Y(0));
    PlotLine(canvas, X(3 * s), Y(0), X(2.7 * s), Y(-4 * s));
  }
}

// The sign is written separately and the number padded to six places, so 3.0 becomes "+ 3.000" and
// 12.5 becomes "+12.500". Levels within 0.0001 of zero get no sign, so rounding noise cannot print
// a signed zero.
std::string FormatLevel(double level) {
  char text[32];
  if (level > 0.0001) std::snprintf(text, sizeof text, "+%6.3f", level);
  else if (level < -0.0001) std::snprintf(text, sizeof text, "-%6.3f", std::fabs(level));
  else std::snprintf(text, sizeof text, "0.000");
  return text;
}

void DrawLevelMark(Canvas* canvas, const SheetPass& pass, int x, int y, double level) {
  const double S = pass.scale;
  const int TH = pass.textHeight[0];
  const std::string text = FormatLevel(level);
  const int w = SheetTextWidth(canvas, text.c_str(), TH);
  const int a = T(3 * S), c = T(5 * S), d = T(10 * S), e = T(6 * S);
  const int g = x - (T(13 * S) + w + TH);
  PlotText(canvas, x - d - (w + TH) / 2, y - c - TH / 4, text.c_str());
  PlotLine(canvas, x - d, y, g, y);
  PlotLine(canvas, g, y - a, g + a, y);
  PlotLine(canvas, g + a, y, g + e, y - a);
  PlotLine(canvas, g + a, y, g + a, y - c);
  PlotLine(canvas, g + a, y - c, x - d, y - c);
}

// Only the outline is given here; the canvas brush current at the call decides whether the dot is
// filled.
void DrawBarEndDot(Canvas* canvas, const SheetPass& pass, int x, int y) {
  const int r = T(0.6 * pass.scale);
  PlotEllipse(canvas, x - r, y - r, x + r, y + r);
}
