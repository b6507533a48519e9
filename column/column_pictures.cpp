// The column pictures: load diagrams, the parts with their bars, the segments with their
// required areas.
#include "column/column_messages.h"
#include "column/column_pictures.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "beam/beam_scheme.h"  // BeamPictureTextHeight
#include "frame/messages.h"
#include "frame/units.h"
#include "output/report_helpers.h"
#include "section/section_drawing.h"
#include "section/section_outline.h"
#include "section/section_result.h"

namespace {

constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kBlack = 0x000000;
constexpr std::uint32_t kBlue = 0xFF0000;   // 0x00BBGGRR
constexpr std::uint32_t kTeal = 0x808000;
// Loads below this count as zero: the diagram gets no label there, and a distributed load this
// small leaves the moment line straight. It is compared with the stored values, before conversion
// to the user's units.
constexpr double kSmallValue = 0.0001;

// Caps the count at the size of the record's arrays. There is no lower limit, so callers that
// divide by the result check Drawable first.
int Parts(int partCount) { return std::min(partCount, kColumnMaxParts); }

// Guards the divisions that follow, by the height in MakeColumnAxis and by the part count in the
// picture sizes. NaN fails the first comparison, infinity the second.
bool Drawable(double height, int partCount) {
  return height > 0 && std::isfinite(height) && partCount > 0;
}

// The null pen keeps the white fill from getting a border. The brush is left hollow so that shapes
// drawn afterwards do not paint over what lies beneath them.
void ClearBox(Canvas* canvas, const CanvasRect& box) {
  canvas->SetPen(CanvasPen{PenStyle::kNull, 0, kWhite});
  canvas->SetBrush(CanvasBrush{BrushStyle::kSolid, kWhite});
  canvas->Rectangle(box);
  canvas->SetBrush(CanvasBrush{BrushStyle::kHollow, kWhite});
}

}  // namespace

// Fits the column into nine tenths of the box height and centres it; the height must be positive.
// For a box from 0 to 200 and a height of 6 m, the scale is 180 / 6 = 30 units per metre, yBottom
// is 190 and yTop is 10, since y grows downwards.
ColumnAxis MakeColumnAxis(const CanvasRect& box, double height, int t) {
  const int h = box.bottom - box.top;
  ColumnAxis axis;
  axis.scale = (h - h / 10) / height;
  const int span = DeviceUnits(axis.scale * height);
  axis.yBottom = box.top + h - (h - span) / 2;
  axis.yTop = axis.yBottom - span;
  axis.t = t;
  return axis;
}

void DrawColumnAxisAndParts(Canvas* canvas, const ReportContext& context, const ColumnAxis& axis,
                            int x, int dimensionX, int partCount, const double* lengths) {
  canvas->SetPen(CanvasPen{PenStyle::kSolid, 2, kBlue});
  canvas->Line(x, axis.yBottom, x, axis.yTop);
  canvas->SetPen(CanvasPen{PenStyle::kSolid, 1, kBlue});
  // Splitting t this way keeps the end mark exactly t long when t is odd: for 9 it runs from x - 4
  // to x + 5.
  canvas->Line(x - axis.t / 2, axis.yBottom, x + axis.t - axis.t / 2, axis.yBottom);
  canvas->Line(x - axis.t / 2, axis.yTop, x + axis.t - axis.t / 2, axis.yTop);
  canvas->SetPen(CanvasPen{PenStyle::kSolid, 1, kBlack});
  const double sectionFactor = UnitFactor(context.units.section.factor);
  const double lengthFactor = UnitFactor(context.units.length.factor);
  const SectionTextStyle style = MakeSectionTextStyle(context);
  // The parts stack upwards from the base. The sum is kept unrounded and rounded only for each
  // position, so rounding errors do not add up along the height.
  double done = 0;
  for (int k = 0; k < Parts(partCount); ++k) {
    // A length that is not a positive finite number counts as 0, so it cannot spoil the positions
    // of the parts above it.
    const double length = std::isfinite(lengths[k]) && lengths[k] > 0 ? lengths[k] : 0;
    done += axis.scale * length;
    // The value is in cm as the section dimensions are: it shows as the length in its unit.
    DrawSectionDimV(canvas, style, dimensionX, axis.yBottom - DeviceUnits(done), 1.0, 0, 0,
                    axis.scale * length, axis.t / 2, length * sectionFactor * 100 / lengthFactor,
                    1, axis.t);
  }
}

namespace {

// The moment at the distance x above the base, from the base values M and Q and the uniform load
// q. With M = 10, Q = 5 and q = 2, it is 10 - 10 + 4 = 4 at x = 2.
double MomentAt(double M, double Q, double q, double x) { return M - Q * x + q * x * x * 0.5; }

void Label(Canvas* canvas, const ReportContext& context, int x, int y, double value, bool moment) {
  const QuantityUnit& unit = moment ? context.units.moment : context.units.force;
  const std::string text =
      Shown(context, value / UnitFactor(unit.factor), moment ? QuantityMoment : QuantityForce);
  canvas->Text(x, y, text.c_str(), static_cast<int>(text.size()));
}

// Indexed by the scheme number, so the order has to follow the kColumnScheme constants, and the
// check for 0 to 4 in DrawColumnLoadScheme relies on these five entries.
const char* const kSchemeTitles[] = {"My", "Qz", "Mz", "Qy", "N"};

}  // namespace

// Draws one diagram over the column axis, with base values at the bottom and top values derived
// from them. The box is cleared before the checks, so a column that cannot be drawn leaves an
// empty white box.
void DrawColumnLoadScheme(Canvas* canvas, const CanvasRect& box, const ReportContext& context,
                          double M, double Q, double q, double N, double Nbase, int partCount,
                          double height, const double* partLengths, int scheme) {
  canvas->SetBackground(false, kWhite);
  ClearBox(canvas, box);
  if (!Drawable(height, partCount) || scheme < 0 || scheme > 4) return;
  const FontSpec font = context.font;
  const int t = BeamPictureTextHeight(font);
  canvas->SetFont(font);
  const ColumnAxis axis = MakeColumnAxis(box, height, t);
  const int xc = (box.left + box.right) / 2, w2 = (box.right - box.left) / 2;
  DrawColumnAxisAndParts(canvas, context, axis, xc, xc + w2 - 2 * t, partCount, partLengths);
  canvas->SetFont(font);

  const bool moment = scheme == kColumnSchemeMy || scheme == kColumnSchemeMz;
  // Without a distributed load the moment is linear and its largest value lies at an end. With
  // one, the peak may lie in between, so the curve is sampled at 21 points from base to top.
  const bool curved = moment && std::fabs(q) >= kSmallValue;
  double largest = 0;
  if (moment && !curved) largest = std::max(std::fabs(M), std::fabs(M - Q * height));
  else if (curved)
    for (int i = 0; i <= 20; ++i) largest = std::max(largest, std::fabs(MomentAt(M, Q, q, 0.05 * height * i)));
  else if (scheme == kColumnSchemeN) largest = std::max(std::fabs(N), std::fabs(Nbase));
  else largest = std::max(std::fabs(Q), std::fabs(Q - q * height));
  // The largest value reaches to 4t short of the box edge, which leaves room for labels and
  // dimensions. With w2 = 150, t = 10 and a largest value of 55, one unit is 2 wide. A diagram
  // that is zero throughout takes 1.0 to avoid dividing by zero.
  const double k = largest < 1e-10 ? 1.0 : (w2 - 4 * t) / largest;
  auto X = [&](double v) { return xc + DeviceUnits(v * k); };

  canvas->SetPen(CanvasPen{PenStyle::kSolid, 1, kTeal});
  canvas->SetTextColor(kTeal);
  canvas->SetTextAlign(kAlignCenter | kAlignBaseline);
  canvas->Text(xc, box.top + t, kSchemeTitles[scheme], static_cast<int>(std::strlen(kSchemeTitles[scheme])));
  canvas->SetTextColor(kBlack);
  // An opaque background from here on keeps the axis and lines already drawn from showing through
  // the labels.
  canvas->SetBackground(true, kWhite);

  // Straight lines: the base value, the top value, back to the axis; labels where not 0.
  auto straight = [&](double base, double top, bool isMoment) {
    const CanvasPoint points[] = {{xc, axis.yBottom}, {X(base), axis.yBottom}, {X(top), axis.yTop},
                                  {xc, axis.yTop}};
    canvas->Polyline(points, 4);
    // The base label sits just above the base line and the top label a text height below the top
    // line, so both stay within the column's height.
    if (std::fabs(base) > kSmallValue) Label(canvas, context, X(base), axis.yBottom - t / 4, base, isMoment);
    if (std::fabs(top) > kSmallValue) Label(canvas, context, X(top), axis.yTop + t, top, isMoment);
  };
  if (curved) {
    std::vector<CanvasPoint> points{{xc, axis.yBottom}};
    double x = 0;
    for (int i = 0; i <= 20; ++i, x += 0.05 * height) {
      const double m = MomentAt(M, Q, q, x);
      points.push_back({X(m), axis.yBottom - DeviceUnits(x * axis.scale)});
      // Every sample as large as the peak gets a label, whatever its sign. With M = 9, Q = 12, q =
      // 4 and a height of 6, the base, the middle and the top give 9, -9 and 9, and all three are
      // labelled. The tolerance also absorbs the rounding in the summed x.
      if (std::fabs(std::fabs(m) - largest) <= kSmallValue) Label(canvas, context, points.back().x, points.back().y, m, true);
    }
    points.push_back({xc, axis.yTop});
    canvas->Polyline(points.data(), static_cast<int>(points.size()));
  } else if (moment) {
    straight(M, M - Q * height, true);
  } else if (scheme == kColumnSchemeN) {
    straight(Nbase, N, false);
  } else {
    straight(Q, Q - q * height, false);
  }
  // Puts the background mode and text alignment back, since the next diagram or picture draws on
  // the same canvas.
  canvas->SetBackground(false, kWhite);
  canvas->SetTextAlign(kAlignLeft | kAlignTop);
}

void DrawColumnLoadSchemes(Canvas* canvas, const CanvasRect& box, const ReportContext& context,
                           const ColumnState& r, const ColumnLoad& load) {
  ClearBox(canvas, box);
  double nBase = load.N;
  const bool selfWeight = load.SelfWeight != 0;
  // The weight is subtracted, so compression counts as negative here and grows towards the base.
  // Without self weight N is constant along the height and gets no diagram.
  if (selfWeight)
    nBase = load.N - GetSectionArea(&r.Section) *
                         GetConcreteUnitWeight(r.Concrete.concreteKind, r.Concrete.densityGrade,
                                               r.Concrete.density) *
                         r.Height;
  // A ring gets the diagrams of both planes even when Planar is 1. The count is therefore between
  // 2 and 5, which the array holds and the division below needs.
  const bool onePlane = r.Planar == 1 && r.Section.type != kSectionRing;
  int schemes[5], count = 0;
  if (selfWeight) schemes[count++] = kColumnSchemeN;
  schemes[count++] = kColumnSchemeMy;
  schemes[count++] = kColumnSchemeQz;
  if (!onePlane) {
    schemes[count++] = kColumnSchemeMz;
    schemes[count++] = kColumnSchemeQy;
  }
  // Whole-number division: five diagrams in a width of 503 get 100 each, and the last 3 stay blank
  // at the right.
  const int width = (box.right - box.left) / count;
  for (int i = 0; i < count; ++i) {
    const CanvasRect slice{box.left + i * width, box.top, box.left + (i + 1) * width, box.bottom};
    const bool second = schemes[i] == kColumnSchemeMz || schemes[i] == kColumnSchemeQy;
    DrawColumnLoadScheme(canvas, slice, context, second ? load.Mz2 : load.My2, second ? load.Qy2 : load.Qz2,
                         second ? load.qy : load.qz, load.N, nBase, r.PartCount, r.Height,
                         r.PartLengths, schemes[i]);
  }
}

void DrawColumnParts(Canvas* canvas, const CanvasRect& box, const ReportContext& context,
                     const ColumnState& r) {
  canvas->SetBackground(false, kWhite);
  ClearBox(canvas, box);
  if (!Drawable(r.Height, r.PartCount)) return;
  const FontSpec font = context.font;
  const int t = BeamPictureTextHeight(font);
  const ColumnAxis axis = MakeColumnAxis(box, r.Height, t);
  const int xAxis = box.left + (box.right - box.left) / 10;
  DrawColumnAxisAndParts(canvas, context, axis, xAxis, xAxis + 2 * t, r.PartCount, r.PartLengths);
  const int n = Parts(r.PartCount);
  // Each part gets a square of the same size, whatever its length; only the dimensions beside the
  // axis show the true proportions.
  const int u = (axis.yBottom - axis.yTop) / n;
  const int left = box.left + 2 * (xAxis - box.left);
  for (int k = 0; k < n; ++k) {
    CanvasRect picture;
    // Two parts are stacked in one column with a gap of t between them. Any other count alternates
    // between two columns, so that squares next to each other in height do not crowd their texts.
    if (n == 2) {
      picture = {left, axis.yBottom - (u + t) * k - u, left + u, axis.yBottom - (u + t) * k};
    } else {
      const int x = k % 2 == 0 ? left : left + u + t;
      picture = {x, axis.yBottom - u * k - u, x + u, axis.yBottom - u * k};
    }
    DrawSection(canvas, picture, context, &r.Section, &r.PartBars[k], 0);
  }
}

void DrawColumnPreview(Canvas* canvas, const CanvasRect& box, const ReportContext& context,
                       const ColumnState& r) {
  canvas->SetBackground(false, kWhite);
  ClearBox(canvas, box);
  if (!Drawable(r.Height, r.PartCount)) return;
  FontSpec font = context.font;
  font.height = static_cast<int>(font.height * 0.9);
  const int t = BeamPictureTextHeight(font);
  // The dimensions and the sections' texts in the preview's smaller font.
  ReportContext smaller = context;
  // Both the copied context and t must use the reduced height, or the texts would not fit the
  // spacing computed from t.
  smaller.font.height = font.height;
  const ColumnAxis axis = MakeColumnAxis(box, r.Height, t);
  const int xa = (box.right - box.left) / 10;
  const int xAxis = box.left + xa;
  DrawColumnAxisAndParts(canvas, smaller, axis, xAxis, xAxis + 2 * t, r.PartCount, r.PartLengths);
  canvas->SetBackground(true, kWhite);
  // Right of the axis strip the width is divided into four columns. For a box 1000 wide, xa is
  // 100, x0 is 200 and c is 200, so the second half starts at 600.
  const int c = (box.right - box.left - 2 * xa) / 4;
  const int n = Parts(r.PartCount);
  const int u = (axis.yBottom - axis.yTop) / n;
  const bool twoPlanes = r.Section.type == kSectionRect || r.Section.type == kSectionI;
  const int x0 = box.left + 2 * xa;
  for (int k = 0; k < n; ++k) {
    CanvasRect first, second;
    if (n == 2) {
      const int bottom = axis.yBottom - (u + t) * k;
      first = {x0, bottom - u, x0 + c, bottom};
      second = {x0 + 2 * c, bottom - u, x0 + 3 * c, bottom};
    } else {
      const int bottom = axis.yBottom - u * k;
      // Odd parts move one column to the right. With c = 200, x0 = 200 and t = 10, the first
      // part's picture runs from 220 to 380, the second's from 420 to 580, and their counterparts
      // lie 2c = 400 further right.
      const int x = x0 + 2 * t + (k % 2 == 0 ? 0 : c);
      first = {x, bottom - u, x + c - 4 * t, bottom};
      second = {x + 2 * c, bottom - u, x + 3 * c - 4 * t, bottom};
    }
    DrawSectionResult(canvas, first, smaller, &r.Section, &r.SegmentResults[k], t, 0);
    // The last argument selects the result shown: 0 in the left half, titled asymmetric below, and
    // 1 in the right half, titled symmetric.
    if (twoPlanes) DrawSectionResult(canvas, second, smaller, &r.Section, &r.SegmentResults[k], t, 1);
  }
  if (twoPlanes) {
    canvas->SetBackground(true, kWhite);
    canvas->SetFont(font);
    const char* plane1 = GetMsg(kMsgColumnAsymmetric);
    canvas->Text(x0 + c, box.top + t, plane1, static_cast<int>(std::strlen(plane1)));
    const char* plane2 = GetMsg(kMsgColumnSymmetric);
    canvas->Text(x0 + 3 * c, box.top + t, plane2, static_cast<int>(std::strlen(plane2)));
    canvas->SetPen(CanvasPen{PenStyle::kSolid, 1, kBlack});
    canvas->Line(x0 + 2 * c, box.top, x0 + 2 * c, box.bottom);
  }
  canvas->SetBackground(false, kWhite);
}
