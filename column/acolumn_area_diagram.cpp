// The diagram of one result quantity of the column reinforcement mode along the height.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "beam/beam_scheme.h"  // BeamPictureTextHeight
#include "column/acolumn_results.h"
#include "column/column_pictures.h"
#include "section/section_outline.h"

namespace {

// Draws one value per column part as a stepped outline to the left of a vertical axis, after the
// axis and the parts themselves. The frame is blanked before the input is judged, so an unusable
// height or part count leaves a white picture. The largest value then sets the horizontal scale,
// and the parts are stacked from the bottom up. Colours keep red in the lowest byte.
constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kTeal = 0x808000;
constexpr std::uint32_t kRed = 0x0000FF;

void Text(Canvas* canvas, int x, int y, const char* text) {
  canvas->Text(x, y, text, static_cast<int>(std::strlen(text)));
}

}  // namespace

// Both arrays must hold an entry for each part drawn, up to kColumnMaxParts.
void DrawAColumnAreaDiagram(Canvas* canvas, const CanvasRect& frame, const ReportContext& context,
                            const ColumnState& record, const double* values,
                            const double* lengths, const char* title) {
  canvas->SetBackground(false, kWhite);
  canvas->SetPen(CanvasPen{PenStyle::kNull, 0, kWhite});
  canvas->SetBrush(CanvasBrush{BrushStyle::kSolid, kWhite});
  canvas->Rectangle(frame);
  canvas->SetBrush(CanvasBrush{BrushStyle::kHollow, kWhite});
  const double height = record.Height;
  const int n = std::min(+record.PartCount, kColumnMaxParts);
  // The negated comparison also turns away a height that is not a number.
  if (!(height > 0) || !std::isfinite(height) || n < 1) return;
  const FontSpec font = context.font;
  const int fh = BeamPictureTextHeight(font);
  canvas->SetFont(font);
  canvas->SetTextColor(0x000000);  // the lengths in black whatever the last picture left
  const ColumnAxis axis = MakeColumnAxis(frame, height, fh);
  const int x = (frame.left + frame.right) / 2;
  DrawColumnAxisAndParts(canvas, context, axis, x, x + 3 * fh, n, lengths);
  canvas->SetFont(font);

  double vmax = -100;
  for (int i = 0; i < n; ++i)
    if (std::isfinite(values[i])) vmax = std::max(vmax, values[i]);
  // The largest value takes a sixth of the frame's width: at 600 wide and a largest value of 25, h
  // is 100 / 25 = 4, so a value of 10 reaches 40 to the left. When no finite value reaches 1e-10,
  // h is 1 and nothing is divided by zero.
  const double h = vmax < 1e-10 ? 1.0 : ((frame.right - frame.left) / 6) / vmax;
  const CanvasPen result{PenStyle::kSolid, 1, kTeal}, missing{PenStyle::kSolid, 2, kRed};
  canvas->SetTextColor(kTeal);
  if (title) {
    canvas->SetTextAlign(kAlignLeft | kAlignBaseline);
    Text(canvas, frame.left + fh, frame.top + fh, title);
  }
  canvas->SetTextAlign(kAlignRight | kAlignBaseline);
  double done = 0;
  for (int i = 0; i < n; ++i) {
    // An unusable length counts as 0, so a part other than the last gets no height.
    const double length = std::isfinite(lengths[i]) && lengths[i] > 0 ? lengths[i] : 0;
    const int yb = axis.yBottom - DeviceUnits(axis.scale * done);
    done += length;
    // The last segment reaches the top whatever the lengths add up to.
    const int yt = i == n - 1 ? axis.yTop : axis.yBottom - DeviceUnits(axis.scale * done);
    const double v = values[i];
    // Zero is a result too and gets its label; negative and non-finite values get the red line on
    // the axis.
    if (v >= 0 && std::isfinite(v)) {
      canvas->SetPen(result);
      const int xv = x - DeviceUnits(v * h);
      const CanvasPoint outline[] = {{x, yb}, {xv, yb}, {xv, yt}, {x, yt}};
      canvas->Polyline(outline, 4);
      Text(canvas, x - DeviceUnits(fh / 2 + v * h), (yb + yt) / 2,
           Shown(context, v, QuantityOther).c_str());
    } else {
      canvas->SetPen(missing);
      canvas->Line(x, yb, x, yt);
    }
  }
  canvas->SetFont(font);
}
