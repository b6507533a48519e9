#include "section/layout_input.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

#include "frame/messages.h"
#include "section/section_messages.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kBottomClearSpacing = 25.0;  // mm, bottom rows and along a ring
constexpr double kTopClearSpacing = 30.0;     // mm, top rows
constexpr double kMinRowGap = 20.0;           // mm
constexpr double kSideBarPitch = 50.0;        // mm of height per side bar at least

double Max(double x, double y) { return x > y ? x : y; }

// Largest diameter among the groups that have bars; 0 when none has.
struct LargestDiameter {
  bool any = false;
  double d = 0.0;
  void Add(double diameter, bool present) {
    if (present && (!any || diameter > d)) {
      d = diameter;
      any = true;
    }
  }
};

double LargestPresent(double d1, int32_t n1, double d2, int32_t n2) {
  LargestDiameter largest;
  largest.Add(d1, n1 != 0);
  largest.Add(d2, n2 != 0);
  return largest.d;
}

// The problem, and the broken rule's number into `brokenRule` (may be null).
struct Finding {
  FieldProblem* problem;
  int* brokenRule;
};

bool Found(const Finding& p, ProblemKind kind, int message, int rule) {
  *p.problem = MakeFieldProblem(kind, message, {});
  p.problem->page = kind == kProblemError ? 0 : -1;
  if (p.brokenRule) *p.brokenRule = rule;
  return true;
}

bool Warning(const Finding& p, int message, int rule) {
  return Found(p, kProblemQuestion, message, rule);
}

bool FindRingProblem(const SectionData* s, const BarSet* b, int firstRule, const Finding& p) {
  const double dr = LargestPresent(b->dBottom, b->nBottom, b->dAddBottom, b->nAddBottom);
  const double spacing = Max(dr, kBottomClearSpacing);
  // Diameter of the circle through the bar centres, mm.
  const double t = 10.0 * s->b - 20.0 * s->a - dr;
  const bool innerRing = b->secondRows == 1 && b->nRow2Bottom != 0;
  const double nb = b->nBottom, nab = b->nAddBottom, n2 = b->nRow2Bottom;
  for (int rule = firstRule; rule <= 4; ++rule) {
    switch (rule) {
      case 1:
        if (b->nBottom != 0 && b->nAddBottom != 0 && b->dBottom != b->dAddBottom &&
            b->nBottom != b->nAddBottom)
          return Warning(p, kMsgRingBarsUneven, rule);
        break;
      case 2:
        if (kPi * t < nb * b->dBottom + nab * b->dAddBottom + (nb + nab) * spacing)
          return Warning(p, kMsgBottomRowTooWide, rule);
        break;
      case 3:
        if (innerRing) {
          double t2 = t - spacing;
          double innerSpacing = Max(spacing, b->dRow2Bottom);
          if (kPi * t2 < n2 * b->dRow2Bottom + n2 * innerSpacing)
            return Warning(p, kMsgBottomRow2TooWide, rule);
        }
        break;
      case 4: {
        double d2 = innerRing ? b->dRow2Bottom : 0.0;
        double g = Max(kMinRowGap, Max(dr, d2));
        if (10.0 * s->a + dr + g + d2 > 5.0 * (s->b - s->h))
          return Found(p, kProblemError, kMsgRingWallTooThin, rule);
        break;
      }
    }
  }
  return false;
}

// One face of a flat section as the rules see it.
struct FaceQuantities {
  double d;        // largest diameter present
  double spacing;  // clear spacing required between bars
  double gap;      // cover line to the near edge of the second row; 0 without one
};

FaceQuantities Face(int type, const BarSet* b, double dMain, int32_t nMain, double dAdd,
                    int32_t nAdd, double dRow2, int32_t nRow2, double gapField,
                    double clearSpacing) {
  const bool flat = type >= kSectionRect && type <= kSectionI;
  const bool row2 = flat && b->secondRows == 1 && nRow2 > 0;
  LargestDiameter largest;
  largest.Add(dMain, nMain != 0);
  largest.Add(dAdd, nAdd != 0);
  largest.Add(dRow2, row2);
  FaceQuantities f;
  f.d = largest.d;
  f.spacing = Max(f.d, clearSpacing);
  f.gap = 0.0;
  if (row2) {
    f.gap = Max(f.d, kMinRowGap);
    if (gapField > f.gap) f.gap = gapField;
  }
  return f;
}

// Room a row of bars needs across a face: both side covers, the bars, the clear spacings.
double RowWidth(double m, double n1, double d1, double n2, double d2, double spacing) {
  return 20.0 * m + n1 * d1 + n2 * d2 + (n1 + n2 - 1.0) * spacing;
}

bool FindFlatProblem(const SectionData* s, const BarSet* b, int firstRule, const Finding& p) {
  const int type = s->type;
  const double m = s->a >= s->a2 ? s->a2 : s->a;
  const FaceQuantities bottom = Face(type, b, b->dBottom, b->nBottom, b->dAddBottom,
                                     b->nAddBottom, b->dRow2Bottom, b->nRow2Bottom,
                                     b->gapBottom, kBottomClearSpacing);
  const FaceQuantities top = Face(type, b, b->dTop, b->nTop, b->dAddTop, b->nAddTop,
                                  b->dRow2Top, b->nRow2Top, b->gapTop, kTopClearSpacing);
  double wB = s->b, wT = s->b;
  if (type == kSectionTBottom) wB = s->bf;
  if (type == kSectionTTop) wT = s->bf;
  if (type == kSectionI) {
    wB = s->bf;
    wT = s->bf2;
  }
  const double dS1 = LargestPresent(b->dSide1, b->nSide1, b->dAddSide1, b->nAddSide1);
  const double dS2 = LargestPresent(b->dSide2, b->nSide2, b->dAddSide2, b->nAddSide2);
  const double nS1 = static_cast<double>(b->nSide1) + b->nAddSide1;
  const double nS2 = static_cast<double>(b->nSide2) + b->nAddSide2;

  // Free heights of the part that meets the bottom face (F1) and the top face (F2); a
  // rectangle has one (F1 = F2). A flange that holds a row holds the cover on both faces.
  double f1 = 0.0, f2 = 0.0;
  int firstHeightMessage = 0, secondHeightMessage = 0;
  switch (type) {
    case kSectionRect:
      f1 = f2 = 10.0 * s->h - (10.0 * (s->a + s->a2) + bottom.d + top.d + bottom.gap + top.gap);
      firstHeightMessage = kMsgRowsTooHigh;
      break;
    case kSectionTBottom:
      f1 = 10.0 * s->hf - (20.0 * s->a + bottom.d + bottom.gap);
      f2 = 10.0 * (s->h - s->hf) - (10.0 * s->a2 + top.d + top.gap);
      firstHeightMessage = kMsgTBottomFlangeTooThin;
      secondHeightMessage = kMsgTBottomWebTooLow;
      break;
    case kSectionTTop:
      f2 = 10.0 * s->hf - (20.0 * s->a2 + top.d + top.gap);
      f1 = 10.0 * (s->h - s->hf) - (10.0 * s->a + bottom.d + bottom.gap);
      firstHeightMessage = kMsgTTopFlangeTooThin;
      secondHeightMessage = kMsgTTopWebTooLow;
      break;
    case kSectionI:
      f1 = 10.0 * s->hf - (20.0 * s->a + bottom.d + bottom.gap);
      f2 = 10.0 * s->hf2 - (20.0 * s->a2 + top.d + top.gap);
      firstHeightMessage = kMsgIBottomFlangeTooThin;
      secondHeightMessage = kMsgITopFlangeTooThin;
      break;
  }
  // The T-form with the flange at the top face checks the top part first.
  const double firstHeight = type == kSectionTTop ? f2 : f1;
  const double secondHeight = type == kSectionTTop ? f1 : f2;
  const bool flanged = type == kSectionTBottom || type == kSectionTTop || type == kSectionI;

  for (int rule = firstRule; rule <= 8; ++rule) {
    switch (rule) {
      case 1:
        if (10.0 * wB < RowWidth(m, b->nBottom, b->dBottom, b->nAddBottom, b->dAddBottom,
                                 bottom.spacing))
          return Warning(p, kMsgBottomRowTooWide, rule);
        break;
      case 2:
        if (b->secondRows == 1 && b->nRow2Bottom > 0 &&
            10.0 * wB < RowWidth(m, b->nRow2Bottom, b->dRow2Bottom, 0, 0, bottom.spacing))
          return Warning(p, kMsgBottomRow2TooWide, rule);
        break;
      case 3:
        if (10.0 * wT < RowWidth(m, b->nTop, b->dTop, b->nAddTop, b->dAddTop, top.spacing))
          return Warning(p, kMsgTopRowTooWide, rule);
        break;
      case 4:
        if (b->secondRows == 1 && b->nRow2Top > 0 &&
            10.0 * wT < RowWidth(m, b->nRow2Top, b->dRow2Top, 0, 0, top.spacing))
          return Warning(p, kMsgTopRow2TooWide, rule);
        break;
      case 5:
        if (firstHeightMessage != 0 && firstHeight < 0.0)
          return Warning(p, firstHeightMessage, rule);
        break;
      case 6:
        if (secondHeightMessage != 0 && secondHeight < 0.0)
          return Warning(p, secondHeightMessage, rule);
        break;
      case 7:
        if ((type == kSectionRect || flanged) && nS1 > 0 && nS1 * Max(dS1, kSideBarPitch) > f1)
          return Warning(p, kMsgSide1TooHigh, rule);
        break;
      case 8:
        if (flanged && nS2 > 0 && nS2 * Max(dS2, kSideBarPitch) > f2)
          return Warning(p, kMsgSide2TooHigh, rule);
        break;
    }
  }
  return false;
}

constexpr std::size_t kTextSize = 256;
char layoutText[kTextSize];
char partLabel[kTextSize];

}  // namespace

bool FindLayoutProblem(const SectionData* section, const BarSet* bars, int firstRule,
                       FieldProblem* problem, int* brokenRule) {
  if (firstRule < 1) firstRule = 1;
  const Finding p = {problem, brokenRule};
  if (section->type == kSectionRing) return FindRingProblem(section, bars, firstRule, p);
  return FindFlatProblem(section, bars, firstRule, p);
}

int CheckBarSetLayout(const SectionData* section, const BarSet* bars, int part, int zone,
                      int quiet, const LayoutCheckSink* sink) {
  FieldProblem problem;
  int rule = 1, broken = 0;
  while (FindLayoutProblem(section, bars, rule, &problem, &broken)) {
    if (quiet) return 1;
    const char* text = FormatLayoutMessage(problem.message, part, zone);
    if (problem.kind == kProblemError) {
      sink->showHardError(sink->context, text);
      return 1;
    }
    if (!sink->askToGoOn(sink->context, text)) return 1;
    rule = broken + 1;
  }
  return 0;
}

const char* FormatLayoutMessage(int message, int part, int zone) {
  std::snprintf(layoutText, kTextSize, "%s", GetMsg(message));
  if (part == kNoPartOrZone && zone == kNoPartOrZone) return layoutText;
  char where[kTextSize];
  if (part == kNoPartOrZone)
    FormatMsg(where, sizeof where, kMsgZoneNumber, zone + 1);
  else
    FormatMsg(where, sizeof where, kMsgPartAndZone, GetBeamPartLabel(part), zone + 1);
  std::size_t used = std::strlen(layoutText);
  std::snprintf(layoutText + used, kTextSize - used, "%s", where);
  return layoutText;
}

const char* GetBeamPartLabel(int part) {
  if (part == 0)
    std::snprintf(partLabel, kTextSize, "%s", GetMsg(kMsgLeftCantilever));
  else if (part >= 1 && part <= 5)
    FormatMsg(partLabel, kTextSize, kMsgSpanNumber, part);
  else if (part == 6)
    std::snprintf(partLabel, kTextSize, "%s", GetMsg(kMsgRightCantilever));
  else
    partLabel[0] = '\0';
  return partLabel;
}
