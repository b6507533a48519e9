// The single-span beam's bar rows: sums, the layout of the rows across their faces on
// common slots, the section picture with the laid-out bars, and the rows' check.
#include "beam/psbeam_section.h"

#include <algorithm>
#include <cmath>

#include "output/plot.h"
#include "section/section_drawing.h"
#include "section/section_outline.h"

// Turns the typed bar rows into sums, bar positions, a picture and an error code. PlanGroup
// reduces a group to slot counts and its largest diameters, LayoutFaceSlots places those slots
// once for the face, and PickRowSlots then chooses from them for each row, so bars of different
// rows line up. LayoutPSBeamBars joins these steps with the heights from RowCentres, and
// DrawPSBeamSection scales the result onto the canvas. This array is shared by all pictures, while
// the number of filled entries stays local to the drawing call.
PSBeamBarPoint PSBeamBarPoints[kPSBeamMaxBarPoints];

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kTiny = 0.0001;
constexpr std::uint32_t kBlack = 0x000000;

// The factor 0.01 turns mm2 into cm2: a 20 mm bar gives 3.14 cm2.
double BarArea(double diameterMm) { return kPi * diameterMm * diameterMm * 0.25 * 0.01; }

// The height a row takes (mm): the larger diameter of the kinds it holds.
double RowHeight(const PSBeamBarRow& row) {
  double t = 0.0;
  // The unary plus makes a temporary value. std::max takes references, and the fields of the
  // packed row may be misaligned for one.
  if (row.secondCount > 0) t = std::max(t, +row.secondDiameter);
  if (row.mainCount > 0) t = std::max(t, +row.mainDiameter);
  return t;
}

// The distance of each used row's centre from its face, cm.
int RowCentres(const PSBeamBarRow* rows, double* centres) {
  const int used = UsedPSBeamRows(rows);
  double below = 0.0;
  for (int i = 0; i < used; ++i) {
    const double t = RowHeight(rows[i]);
    // `below` is the far edge of the previous row, so the distances are clear gaps, not centre
    // distances. A 20 mm row at 30 mm has its centre at 4 cm and ends at 50 mm; a 16 mm row 25 mm
    // further on has its centre at (50 + 25 + 8) * 0.1 = 8.3 cm.
    centres[i] = (below + rows[i].rowDistance + t / 2) * 0.1;
    below += rows[i].rowDistance + t;
  }
  return used;
}

// The inset of both faces: the smaller row-0 distance above 0.0001 mm, else the top's; cm.
double FaceInset(const PSBeamBarRow* bottom, const PSBeamBarRow* top) {
  const double a = bottom[0].rowDistance, b = top[0].rowDistance;
  double c = b;
  if (a > kTiny && b > kTiny) c = std::min(a, b);
  else if (a > kTiny) c = a;
  return c * 0.1;
}

struct GroupPlan {
  bool valid;
  int used, M, K, F, N;
  double D1, D2;  // cm
};

// Plans the common slots of one group. The early returns leave `valid` false, which makes
// LayoutPSBeamBars pass over the group. M comes from row 0, K from the first row that has main
// bars, and later rows may not exceed either.
GroupPlan PlanGroup(const PSBeamBarRow* rows) {
  GroupPlan g{};
  g.used = UsedPSBeamRows(rows);
  if (g.used == 0) return g;
  g.M = rows[0].secondCount;
  for (int i = 0; i < g.used; ++i) {
    g.D1 = std::max(g.D1, rows[i].secondDiameter * 0.1);
    g.D2 = std::max(g.D2, rows[i].mainDiameter * 0.1);
    if (rows[i].secondCount > g.M) return g;
    if (g.K == 0) g.K = rows[i].mainCount;
    else if (rows[i].mainCount > g.K) return g;
  }
  bool odd = false;
  for (int i = 0; i < kPSBeamRowsPerGroup; ++i) odd |= rows[i].mainCount % 2 != 0;
  // An even K has no middle slot for an odd row, so one is added. With K = 4 and a later row of 3
  // there are 5 main slots: the row of 4 leaves the middle one free and the row of 3 uses it.
  g.F = g.K != 0 && g.K % 2 == 0 && odd ? 1 : 0;
  g.N = g.M + g.K + g.F;
  g.valid = g.M >= 0 && g.K >= 0 && g.N <= kPSBeamMaxSlots;
  return g;
}

// Slot kinds of four second slots by T = 1..11 (left to right).
const char* const kFourSecondKinds[] = {
    "00100",           "010010",          "0101010",         "01011010",
    "011010110",       "0110110110",      "01101110110",     "011101101110",
    "0111011101110",   "01110111101110",  "011101111101110",
};

}  // namespace

PSBeamGroupSummary SummarizePSBeamGroup(const PSBeamBarRow* rows) {
  PSBeamGroupSummary g{0.0, 0, 0.0, 0.0};
  double centres[kPSBeamRowsPerGroup];
  const int used = RowCentres(rows, centres);
  double moment = 0.0;
  for (int i = 0; i < used; ++i) {
    const PSBeamBarRow& row = rows[i];
    const double area = row.secondCount * BarArea(row.secondDiameter) +
                        row.mainCount * BarArea(row.mainDiameter);
    g.area += area;
    // Each row's area is weighted by its centre distance, so the division below gives the distance
    // of the common centroid from the group's own face.
    moment += area * centres[i];
    g.count += row.secondCount + row.mainCount;
    if (row.secondCount > 0) g.largestDiameter = std::max(g.largestDiameter, +row.secondDiameter);
    if (row.mainCount > 0) g.largestDiameter = std::max(g.largestDiameter, +row.mainDiameter);
  }
  // Without any area the centroid stays 0 instead of dividing by zero.
  if (g.area > 0) g.centroid = moment / g.area;
  return g;
}

double GetPSBeamWidestPart(const SectionData& s) {
  switch (s.type) {
    case kSectionTBottom:
    case kSectionTTop: return s.bf;
    case kSectionI: return std::max(+s.bf, +s.bf2);
    default: return s.b;
  }
}

// The narrower part is centred under or over the wider one. For a bottom-flange T with bf = 60 and
// b = 20, the top face is 20 cm wide and starts 20 cm from the left.
PSBeamFace GetPSBeamFace(const SectionData& s, int group) {
  const bool bottom = group == 1;
  switch (s.type) {
    case kSectionTBottom: return bottom ? PSBeamFace{s.bf, 0.0} : PSBeamFace{s.b, (s.bf - s.b) / 2};
    case kSectionTTop: return bottom ? PSBeamFace{s.b, (s.bf - s.b) / 2} : PSBeamFace{s.bf, 0.0};
    case kSectionI:
      if (bottom) return {s.bf, s.bf2 > s.bf ? (s.bf2 - s.bf) / 2 : 0.0};
      return {s.bf2, s.bf > s.bf2 ? (s.bf - s.bf2) / 2 : 0.0};
    default: return {s.b, 0.0};
  }
}

void LayoutFaceSlots(int* kinds, double* pos, double W, double c, double s, double o, double D1,
                     double D2, int N, int M, int K, int F) {
  if (N <= 0 || N > kPSBeamMaxSlots) return;
  const int T = K + F;
  const double mid = o + W / 2;
  // L counts slots from the left edge and R from the right. With the step of LayoutPSBeamBars both
  // give the same place for the same slot, as i steps from one side are N - 1 - i from the other.
  auto L = [&](int i) { return o + c + D1 / 2 + i * s; };
  auto R = [&](int i) { return o + W - c - D1 / 2 - i * s; };
  auto set = [&](int slot, int kind, double x) {
    if (slot < 0 || slot >= N) return;
    kinds[slot] = kind;
    pos[slot] = x;
  };
  // Slots no rule below names (counts beyond the page's limits) stay evenly spaced mains.
  for (int i = 0; i < N; ++i) set(i, 1, L(i));
  // This runs first because the rules below overwrite single slots; without it a slot they miss
  // would hold uninitialised values.
  if (M == 0) {
    // A lone main slot goes to the middle, since the step is 0 and would leave it at the left
    // edge. Otherwise the edge distance uses D2, matching the step computed for groups without
    // second bars.
    if (T == 1) set(0, 1, mid);
    else
      for (int i = 0; i < T; ++i) set(i, 1, o + c + D2 / 2 + i * s);
    return;
  }
  if (K == 0 && M >= 2) {
    for (int i = 0; i < M; ++i) set(i, 0, L(i));
    return;
  }
  if (M == 1) {
    if (T % 2 == 0) {
      set(N / 2, 0, mid);
    } else {
      set(N / 2 - 1, 1, mid - D1);
      set(N / 2, 0, mid + D1);
    }
    if (T >= 2) {
      // The middle slot, or the two beside the middle when N is even, is already set, so only the
      // outer pairs remain. For T = 3, N is 4 and one pair is left: slots 0 and 3.
      const int pairs = N % 2 ? N / 2 : N / 2 - 1;
      for (int i = 0; i < pairs; ++i) {
        set(i, 1, L(i));
        set(N - 1 - i, 1, R(i));
      }
    }
    return;
  }
  set(0, 0, L(0));
  set(N - 1, 0, R(0));
  if (T % 2 == 1 && M % 2 == 0) set(N / 2, 1, mid);
  if (M == 2) {
    for (int i = 1; i <= T; ++i) set(i, 1, L(i));
  } else if (M == 3) {
    // An even T leaves a true middle slot for the third second bar. An odd T makes N even, so a
    // main and a second bar share the middle, D1 to each side of it: T = 3 gives the kinds 0 1 1 0
    // 1 0.
    if (T % 2 == 0) {
      set(N / 2, 0, mid);
      for (int i = 1; i <= N / 2 - 1; ++i) {
        set(i, 1, L(i));
        set(N - 1 - i, 1, R(i));
      }
    } else {
      set(N / 2 - 1, 1, mid - D1);
      set(N / 2, 0, mid + D1);
      for (int i = 1; i <= N / 2 - 2; ++i) {
        set(i, 1, L(i));
        set(N - 1 - i, 1, R(i));
      }
    }
  } else if (M == 4 && T >= 1 && T <= 11) {
    const char* pattern = kFourSecondKinds[T - 1];
    for (int i = 0; i < N; ++i) {
      // The two halves are measured from their own edges and an odd N puts its centre slot exactly
      // in the middle.
      const double x = N % 2 == 1 && i == N / 2 ? mid : i < N / 2 ? L(i) : R(N - 1 - i);
      set(i, pattern[i] - '0', x);
    }
  }
}

int PickRowSlots(const int* kinds, int N, int M, int K, int secondCount, int mainCount, int F,
                 int* chosen) {
  if (N <= 0 || N > kPSBeamMaxSlots) return 0;
  const int T = K + F;
  bool taken[kPSBeamMaxSlots] = {false};
  int count = 0;
  // Refuses slots out of range or already taken, so callers may pass the -1 of a failed search and
  // `chosen` never gets more than N entries.
  auto take = [&](int slot) {
    if (slot < 0 || slot >= N || taken[slot]) return false;
    taken[slot] = true;
    chosen[count++] = slot;
    return true;
  };
  const int m = mainCount;
  if (m > 0 && m == T) {
    for (int i = 0; i < N; ++i)
      if (kinds[i] == 1) take(i);
  } else if (m > 0) {
    const int leftWanted = m % 2 ? (m + 1) / 2 : m / 2;
    // An odd row starts at the middle, an even one left of it. When T is odd and N even, slot N/2
    // - 1 is the main bar beside the middle, so an even row skips it too: kinds 1 1 0 1 with two
    // main bars give slots 0 and 3.
    const int start = m % 2 ? N / 2 : (T % 2 == 1 && N % 2 == 0 ? N / 2 - 2 : N / 2 - 1);
    int held = 0;
    for (int i = start; i >= 0 && held < leftWanted; --i)
      if (kinds[i] == 1 && take(i)) ++held;
    for (int i = N % 2 == 0 ? N / 2 : N / 2 + 1; i < N && held < m; ++i)
      if (kinds[i] == 1 && take(i)) ++held;
  }
  // Starting at N/2 - 1 finds the second slot nearest the middle from there rightwards, which
  // serves rows with one or three second bars.
  auto firstSecondFrom = [&](int from) {
    for (int i = std::max(from, 0); i < N; ++i)
      if (kinds[i] == 0) return i;
    return -1;
  };
  const int s2 = secondCount;
  if (s2 > 0 && s2 == M) {
    for (int i = 0; i < N; ++i)
      if (kinds[i] == 0) take(i);
  } else if (s2 == 1) {
    take(firstSecondFrom(N / 2 - 1));
  } else if (s2 == 2) {
    take(0);
    take(N - 1);
  } else if (s2 == 3) {
    take(0);
    take(firstSecondFrom(N / 2 - 1));
    take(N - 1);
  }
  return count;
}

int LayoutPSBeamBars(const SectionData& s, const PSBeamBarRow* bottomRows,
                     const PSBeamBarRow* topRows, PSBeamBarPoint* points) {
  if (s.type < kSectionRect || s.type > kSectionI) return 0;
  const double c = FaceInset(bottomRows, topRows);
  int count = 0;
  for (int group = 1; group <= 2; ++group) {
    const PSBeamBarRow* rows = group == 1 ? bottomRows : topRows;
    const GroupPlan g = PlanGroup(rows);
    if (!g.valid || g.N <= 0) continue;
    const PSBeamFace face = GetPSBeamFace(s, group);
    double step = 0.0;
    if (g.N > 1) {
      // The step divides the distance between the outermost bar centres. Two 20 mm bars on 30 cm
      // with a 3 cm inset give (30 - 6 - 2) / 1 = 22 cm, that is 4 and 26 cm.
      step = (face.width - 2 * c - (g.M > 0 ? g.D1 : g.D2)) / (g.N - 1);
      if (s.type == kSectionRect && group == 1 && step < kTiny) continue;
    }
    int kinds[kPSBeamMaxSlots];
    double positions[kPSBeamMaxSlots];
    LayoutFaceSlots(kinds, positions, face.width, c, step, face.left, g.D1, g.D2, g.N, g.M, g.K,
                    g.F);
    double centres[kPSBeamRowsPerGroup];
    RowCentres(rows, centres);
    for (int i = 0; i < g.used; ++i) {
      const PSBeamBarRow& row = rows[i];
      // Centres are measured from each group's own face, so the top group's are turned into
      // heights above the bottom.
      const double y = group == 1 ? centres[i] : s.h - centres[i];
      int chosen[kPSBeamMaxSlots];
      const int n = PickRowSlots(kinds, g.N, g.M, g.K, row.secondCount, row.mainCount, g.F, chosen);
      for (int j = 0; j < n && count < kPSBeamMaxBarPoints; ++j) {
        const int slot = chosen[j];
        // The bar keeps its own row's diameter; the group's largest ones only set the spacing.
        const double d = (kinds[slot] == 0 ? row.secondDiameter : row.mainDiameter) * 0.1;
        points[count++] = {positions[slot], y, d, kinds[slot]};
      }
    }
  }
  return count;
}

void DrawPSBeamSection(Canvas* canvas, const CanvasRect& box, const ReportContext& context,
                       const SectionData& s, const PSBeamState& state, int dimensionFlag) {
  // The outline, fill and dimensions as every section picture draws them, without bars.
  DrawSection(canvas, box, context, &s, nullptr, dimensionFlag);
  if (s.type < kSectionRect || s.type > kSectionI) return;
  const int th = std::abs(context.font.height);
  const double W = box.right - box.left - 2 * th;
  const double H = box.bottom - box.top - 2 * th;
  double across = 0.0, down = 0.0;
  if (W <= 0 || H <= 0 || !GetSectionExtent(&s, &across, &down)) return;
  const double f = dimensionFlag == 1 ? 0.8 : 1.0;
  // The scale and the origin below must agree with the fit DrawSection uses, or the bars would not
  // lie on the outline.
  const double k = std::min(f * W / across, f * H / down);
  const int originX = box.left + th + static_cast<int>(W) / 2;
  const int originY = box.top + th + static_cast<int>(H) / 2 - DeviceUnits(s.h * 0.5 * k);
  const double widest = GetPSBeamWidestPart(s);
  if (DeviceUnits(k * s.h) < 2 * th || DeviceUnits(k * widest) < 2 * th) return;

  const int count = LayoutPSBeamBars(s, state.barRows1, state.barRows2, PSBeamBarPoints);
  canvas->SetBrush(CanvasBrush{BrushStyle::kSolid, kBlack});
  canvas->SetPen(CanvasPen{PenStyle::kSolid, 1, kBlack});
  for (int i = 0; i < count; ++i) {
    const PSBeamBarPoint& bar = PSBeamBarPoints[i];
    // originX is the middle of the section and originY its top edge, while bars are measured from
    // the left and the bottom. At k = 5, a bar at x = 4, y = 4 on a 30 x 60 section lies 55 units
    // left of the middle and 280 below the top.
    const int cx = originX + DeviceUnits((bar.x - widest / 2) * k);
    const int cy = originY + DeviceUnits((s.h - bar.y) * k);
    const int natural = DeviceUnits(bar.diameter * k);
    if (bar.kind == 0) {
      // The minimum sizes here and for the crosses keep thin bars visible at small scales.
      const int r = std::max(natural, 4);
      PlotEllipse(canvas, cx - r / 2, cy - r / 2, cx + r / 2, cy + r / 2);
    } else {
      const int r = std::max(natural, 5);
      PlotLine(canvas, cx - r / 2, cy, cx + r / 2, cy);
      PlotLine(canvas, cx, cy - r / 2, cx, cy + r / 2);
    }
  }
  // Shapes drawn later on this canvas would otherwise be filled black.
  canvas->SetBrush(CanvasBrush{BrushStyle::kHollow, kBlack});
}

// Returns the first broken rule, going through the bottom group before the top one and each group
// from its face inwards.
PSBeamRowsCheck CheckPSBeamBarRows(const SectionData& s, const PSBeamState& state) {
  const double c = std::min(+state.barRows1[0].rowDistance, +state.barRows2[0].rowDistance) * 0.1;
  // The codes of the width and height rules by section type, bottom group then top.
  struct GroupRules {
    int widthCode;
    double faceWidth;
    int heightCode;
    double room;  // cm the group's rows may fill
  };
  GroupRules rules[2];
  switch (s.type) {
    case kSectionTBottom:
      rules[0] = {7, s.bf, 9, s.hf};
      rules[1] = {8, s.b, 10, s.h - s.hf};
      break;
    case kSectionTTop:
      rules[0] = {8, s.b, 10, s.h - s.hf};
      rules[1] = {7, s.bf, 9, s.hf};
      break;
    case kSectionI:
      rules[0] = {7, s.bf, 9, s.hf};
      rules[1] = {7, s.bf2, 9, s.hf2};
      break;
    default:
      rules[0] = {3, s.b, 4, s.h / 2};
      rules[1] = {3, s.b, 4, s.h / 2};
      break;
  }
  for (int group = 1; group <= 2; ++group) {
    const PSBeamBarRow* rows = group == 1 ? state.barRows1 : state.barRows2;
    const GroupRules& rule = rules[group - 1];
    const PSBeamBarRow& first = rows[0];
    if (group == 1 && first.rowDistance < kTiny && (first.secondCount != 0 || first.mainCount != 0))
      return {1, 1, 1};
    // The top distance is required even without top bars, whereas an empty bottom group passes the
    // test above.
    if (group == 2 && first.rowDistance < kTiny) return {5, 2, 1};
    const double r0 = first.rowDistance * 0.1;
    const int used = UsedPSBeamRows(rows);
    double H = 0.0;
    int firstMain = 0;
    for (int i = 0; i < used; ++i) {
      const PSBeamBarRow& row = rows[i];
      H += row.rowDistance * 0.1;
      // The layout spreads every row over the first row's second-bar slots: a later row
      // with more second bars than the first has no slots (also when the first has none).
      if (row.secondCount > first.secondCount) return {6, group, i + 1};
      if (firstMain != 0 && row.mainCount > firstMain) return {2, group, i + 1};
      // As in PlanGroup, the limit comes from the first row that has main bars, not necessarily
      // row 0.
      if (firstMain == 0) firstMain = row.mainCount;
      const double left = rule.faceWidth - 2 * c - row.secondCount * row.secondDiameter * 0.1 -
                          row.mainCount * row.mainDiameter * 0.1;
      // Written as a negated comparison so that a NaN fails as well. Ten 40 mm bars on 30 cm with
      // a 3 cm inset leave 30 - 6 - 40 = -16 cm.
      if (!(left >= kTiny)) return {rule.widthCode, group, i + 1};
      H += std::max(+row.secondDiameter, +row.mainDiameter) * 0.1;
      // The first distance is needed again beyond the last row. In a 15 cm flange, a 16 mm row at
      // 130 mm gives 15 - 14.6 - 13 = -12.6 cm and is refused.
      if (!(rule.room - H - r0 >= kTiny)) return {rule.heightCode, group, i + 1};
    }
  }
  return {0, 0, 0};
}
