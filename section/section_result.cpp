// The section with the reinforcement areas of a selection.
#include "section/section_result.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "frame/units.h"

namespace {

// Side areas at or below this are no reinforcement worth writing.
const double kSideAreaShown = 0.0001;

double Area(const ArmPar* result, int element) { return result->row1[element]; }

std::string AreaText(const SectionTextStyle& style, double area) {
  return Shown(*style.context, area, QuantityOther);
}

// A selection gave a result only with status 0 and areas that are numbers: an area that is
// not finite is never written, the picture shows the selection as failed.
bool HasResult(const ArmPar* result) {
  if (result->status != 0) return false;
  for (int element : {0, 1, 2, 3, 5, 6})
    if (!std::isfinite(Area(result, element))) return false;
  return true;
}

// One side text row: the area written just inside both sides of a part at local height y.
struct SideArea {
  int part;
  double y;
  double area;
};

void WriteSideAreas(Canvas* canvas, const SectionTextStyle& style, const SectionLocal& at,
                    const SectionPart* parts, const SideArea* rows, int count, int th) {
  canvas->SetFont(style.turned);
  for (int i = 0; i < count; ++i) {
    const SectionPart& part = parts[rows[i].part];
    const int y = at.Y(rows[i].y);
    // Turned text: its top lies toward the left, its base line toward the right.
    WriteSectionText(canvas, at.X(-part.halfWidth) + th / 2, y, kAlignTop | kAlignCenter,
                     AreaText(style, rows[i].area).c_str());
    WriteSectionText(canvas, at.X(part.halfWidth) - th / 2, y, kAlignBaseline | kAlignCenter,
                     AreaText(style, rows[i].area).c_str());
  }
  canvas->SetFont(style.plain);
}

void SetResultTextColours(Canvas* canvas) {
  canvas->SetTextColor(kSectionBlack);
  canvas->SetBackground(true, kSectionWhite);
}

// Types 0 to 3. View 1 is asked only of the rectangle and the I-form.
void DrawResultParts(Canvas* canvas, const SectionTextStyle& style, const SectionData* s, double k,
                     int originX, int originY, int th, const ArmPar* result, int viewFlag) {
  const SectionLocal at{originX, originY, k};
  SectionPart parts[kMaxSectionParts];
  const int count = GetSectionParts(s, parts);
  if (count == 0) return;
  FillAndOutlineParts(canvas, at, parts, count, kSectionWhite);
  SetResultTextColours(canvas);
  if (!HasResult(result)) {
    FillPartsInset(canvas, at, parts, count, 2, kSectionRed);
    return;
  }
  // The second view is the symmetric choice: element 5 at the bottom face, element 6 at the
  // top face (the library's A's of that choice), and no side bars.
  const bool second = viewFlag == 1;
  canvas->SetFont(style.plain);
  WriteSectionText(canvas, originX, originY + th / 2, kAlignTop | kAlignCenter,
                   AreaText(style, Area(result, second ? 6 : 1)).c_str());
  WriteSectionText(canvas, originX, at.Y(s->h) - th / 2, kAlignBottom | kAlignCenter,
                   AreaText(style, Area(result, second ? 5 : 0)).c_str());

  SideArea rows[2];
  int rowCount = 0;
  if (!second && (Area(result, 2) > kSideAreaShown || Area(result, 3) > kSideAreaShown)) {
    const SectionPart& top = parts[0];
    const SectionPart& bottom = parts[count - 1];
    if (count == 1) {
      // One part meets both faces: each side area at a quarter of the height from its face.
      rows[rowCount++] = SideArea{0, s->h / 4, Area(result, 3)};
      rows[rowCount++] = SideArea{0, s->h * 3 / 4, Area(result, 2)};
    } else {
      rows[rowCount++] = SideArea{0, (top.yTop + top.yBottom) / 2, Area(result, 3)};
      rows[rowCount++] =
          SideArea{count - 1, (bottom.yTop + bottom.yBottom) / 2, Area(result, 2)};
    }
  }
  WriteSideAreas(canvas, style, at, parts, rows, rowCount, th);
}

}  // namespace

void DrawResultRect(Canvas* canvas, const SectionTextStyle& style, const SectionData* s, double k,
                    int originX, int originY, int th, const ArmPar* result, int viewFlag) {
  DrawResultParts(canvas, style, s, k, originX, originY, th, result, viewFlag);
}

void DrawResultTBottom(Canvas* canvas, const SectionTextStyle& style, const SectionData* s,
                       double k, int originX, int originY, int th, const ArmPar* result) {
  DrawResultParts(canvas, style, s, k, originX, originY, th, result, 0);
}

void DrawResultTTop(Canvas* canvas, const SectionTextStyle& style, const SectionData* s, double k,
                    int originX, int originY, int th, const ArmPar* result) {
  DrawResultParts(canvas, style, s, k, originX, originY, th, result, 0);
}

void DrawResultI(Canvas* canvas, const SectionTextStyle& style, const SectionData* s, double k,
                 int originX, int originY, int th, const ArmPar* result, int viewFlag) {
  DrawResultParts(canvas, style, s, k, originX, originY, th, result, viewFlag);
}

void DrawResultRing(Canvas* canvas, const SectionTextStyle& style, const SectionData* s, double k,
                    int originX, int originY, int th, const ArmPar* result) {
  const SectionLocal at{originX, originY, k};
  const bool failed = !HasResult(result);
  FillAndOutlineRing(canvas, at, s, failed ? kSectionRed : kSectionWhite);
  SetResultTextColours(canvas);
  if (failed) return;
  SetSectionThinPen(canvas);
  canvas->SetFont(style.plain);
  // From half a text height inside the middle of the wall to a text height outside.
  const double wall = (s->b - s->h) / 2;
  DrawRingLeader(canvas, at, (s->b / 2 - wall / 2) * k - th / 2.0, s->b / 2 * k + th,
                 AreaText(style, Area(result, 5)).c_str(), th);
}

void DrawSectionResult(Canvas* canvas, const CanvasRect& box, const ReportContext& context,
                       const SectionData* s, const ArmPar* result, int th, int viewFlag) {
  const SectionTextStyle style = MakeSectionTextStyle(context);
  CanvasRegion whole;
  AddRegionRect(&whole, box, RegionOp::kUnion);
  canvas->FillRegion(whole, kSectionWhite);
  if (!s || !result || s->type < kSectionRect || s->type > kSectionRing) return;

  const int W = box.right - box.left - 2 * th;
  const int H = box.bottom - box.top - 2 * th;
  double across = 0.0;
  double down = 0.0;
  // An empty area or a size that is not a positive number gives no scale.
  if (W <= 0 || H <= 0 || !GetSectionExtent(s, &across, &down)) return;
  const double k = std::min(H / down, W / across);
  const int originX = box.left + th + W / 2;
  int originY = box.top + th + H / 2;
  if (s->type != kSectionRing) originY -= DeviceUnits(s->h * 0.5 * k);

  switch (s->type) {
    case kSectionRect:
      DrawResultRect(canvas, style, s, k, originX, originY, th, result, viewFlag);
      break;
    case kSectionTBottom:
      DrawResultTBottom(canvas, style, s, k, originX, originY, th, result);
      break;
    case kSectionTTop:
      DrawResultTTop(canvas, style, s, k, originX, originY, th, result);
      break;
    case kSectionI:
      DrawResultI(canvas, style, s, k, originX, originY, th, result, viewFlag);
      break;
    default:
      DrawResultRing(canvas, style, s, k, originX, originY, th, result);
      break;
  }
}

void DrawBeamSectionResult(Canvas* canvas, const CanvasRect& box, const ReportContext& context,
                           const SectionData* s, const ArmPar* result, int th, int viewFlag) {
  DrawSectionResult(canvas, box, context, s, result, th, viewFlag);
}
