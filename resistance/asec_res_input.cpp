// The ranges of the reinforced section's fields and its reinforcement rules.
#include "resistance/asec_res_input.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

#include "resistance/bet_sec_res_input.h"
#include "resistance/asec_res_ids.h"
#include "section/bar_set_services.h"

namespace {

constexpr double kPi = 3.141592653589793;
// One unit in the last place below the double nearest 1e-30: the faces' bars in sum.
constexpr double kLeastFaceArea = 9.999999999999999e-31;

// One row per numeric field: where its double sits in the record, the bounds it must keep, and the
// page and item that a problem names. The upper bound always belongs to the range; `lowIncluded`
// decides only about the lower one.
struct FieldRange {
  std::size_t offset;  // of the field: the record is packed, its doubles are copied
  double low, high;
  bool lowIncluded;
  int page, item;
};

// Searched before the crack distance, while kGeneralRanges is searched after it. Moving a row
// between the two tables changes which problem is reported first when several fields are wrong.
const FieldRange kFirstRanges[] = {
    {offsetof(ASecResState, Factor1), 0, 10, false, kASRGenPage, kASRItemFactor1},
    {offsetof(ASecResState, Factor2), 0, 10, false, kASRGenPage, kASRItemFactor2},
    {offsetof(ASecResState, ConcreteSafetyFactor), 0, 10, false, kASRBetPage, IDC_BETSR_FACTOR2},
    {offsetof(ASecResState, ConcreteWorkFactor), 0, 10, false, kASRBetPage, IDC_BETSR_FACTOR1},
    {offsetof(ASecResState, ConcreteHardeningFactor), 0, 2, true, kASRBetPage, IDC_BETSR_FACTOR3},
    {offsetof(ASecResState, Eccentricity1), 0, 1e4, true, kASRGenPage, kASRItemEcc1},
    {offsetof(ASecResState, Eccentricity2), 0, 1e4, true, kASRGenPage, kASRItemEcc2},
};

const FieldRange kGeneralRanges[] = {
    {offsetof(ASecResState, ElementLength), 0, 1000, false, kASRGenPage, kASRItemLength},
    {offsetof(ASecResState, LengthFactor1), 0, 10, false, kASRGenPage, kASRItemLFactor1},
    {offsetof(ASecResState, LengthFactor2), 0, 10, false, kASRGenPage, kASRItemLFactor2},
    {offsetof(ASecResState, NormDivisor), 0, 10, false, kASRGenPage, kASRItemDivisor},
    {offsetof(ASecResState, LongShare), 0, 1, true, kASRGenPage, kASRItemShare},
};

// The crack page's numbers, while it is there (a planar section).
const FieldRange kCrackRanges[] = {
    {offsetof(ASecResState, CrackWidth1), 0, 10, false, kASRCrackPage, kASRItemCrackWidth1},
    {offsetof(ASecResState, CrackWidth2), 0, 10, false, kASRCrackPage, kASRItemCrackWidth2},
};
const FieldRange kCrackDistanceRange = {offsetof(ASecResState, CrackBarDistance), 0, 1000, true,
                                        kASRCrackPage, kASRItemCrackDistance};

// Runs parallel to kFixedItems: one index picks the component here and its item there, so both
// lists must keep the same order and length.
const std::size_t kFixedOffsets[] = {
    offsetof(ASecResState, FixedN),  offsetof(ASecResState, FixedMy), offsetof(ASecResState, FixedQz),
    offsetof(ASecResState, FixedT),  offsetof(ASecResState, FixedMz), offsetof(ASecResState, FixedQy)};
const int kFixedItems[] = {IDC_RES_FIXED_N,  IDC_RES_FIXED_MY, IDC_RES_FIXED_QZ,
                           IDC_RES_FIXED_T,  IDC_RES_FIXED_MZ, IDC_RES_FIXED_QY};

// Copies the bytes out, since a double inside the packed record may be misaligned. `offset` must
// be that of a double field.
double Field(const ASecResState& s, std::size_t offset) {
  double v;
  std::memcpy(&v, reinterpret_cast<const unsigned char*>(&s) + offset, sizeof v);
  return v;
}

// With bounds 0 and 10 and the low end excluded, 0 fails and 10 passes; with 0 to 2 and the low
// end included, 0 passes too.
bool InRange(double v, const FieldRange& r) {
  // A value that is no number fails both comparisons.
  return (r.lowIncluded ? v >= r.low : v > r.low) && v <= r.high;
}

FieldProblem OnField(int message, int page, int item) { return SecResStop(message, page, item); }
// A rule of the reinforcement on the general page with its bound (cm2) in the message.
FieldProblem WithValue(int message, int item, double value) {
  FieldProblem p = MakeFieldProblem(kProblemError, message, {ArgNumber(value)}, item);
  // MakeFieldProblem is given no page, so it is set afterwards.
  p.page = kASRGenPage;
  return p;
}

// Stops at the first row that fails, so table order is reporting order. `p` is written only when
// the result is true.
template <std::size_t N>
bool FindInRanges(const ASecResState& s, const FieldRange (&ranges)[N], FieldProblem* p) {
  for (const FieldRange& r : ranges)
    if (!InRange(Field(s, r.offset), r)) {
      *p = OnField(1, r.page, r.item);
      return true;
    }
  return false;
}

}  // namespace

// A planar section has the crack page at index 3, which moves the Resistance page to 4.
int ASecResResistancePageIndex(const ASecResState& s) { return s.Planar == 1 ? 4 : 3; }

int DeriveASecResAreas(ASecResState* s) {
  // The switches are only turned on here, never off, and this must happen before Bars is copied
  // for the summing below.
  if (s->Bars.nAddBottom != 0) s->Bars.useAddBottom = 1;
  if (s->Bars.nAddTop != 0) s->Bars.useAddTop = 1;
  BarSetAreas areas;
  std::memcpy(&areas, &s->Areas, sizeof areas);
  // The sum works on local copies, whose addresses are properly aligned. They start from the
  // stored values, so whatever the call leaves untouched is written back unchanged.
  double bottomDiameter = s->BarDiameter, transDiameter = s->TieDiameter;
  const BarSet bars = s->Bars;
  const int result = SumBarSetAreas(s->Section.type, &bars, &areas, &bottomDiameter, &transDiameter);
  std::memcpy(&s->Areas, &areas, sizeof areas);
  s->BarDiameter = bottomDiameter;
  s->TieDiameter = transDiameter;
  return result;
}

bool FindASecResDerivedProblem(int sumResult, FieldProblem* p) {
  // Results up to 2 let the input go on. Above that, every code other than kBarSetTooManyBars is
  // reported as missing face bars.
  if (sumResult <= 2) return false;
  *p = SecResStop(sumResult == kBarSetTooManyBars ? kMsgTooManyBars : kMsgNoFaceBars, kASRGenPage);
  return true;
}

bool FindASecResStirrupProblem(const ASecResState& s, FieldProblem* p, int* direction) {
  const BarSet& b = s.Bars;
  const bool second = s.Planar != 1 && s.Section.type != kSectionRing;
  const struct {
    double diameterMm, spacingCm;
    int legs, withoutSpacing, belowDiameter;
  } sets[2] = {{b.dTrans1, b.sTrans1, b.legsTrans1, kMsgStirrupsWithoutSpacing1,
                kMsgStirrupsBelowDiameter1},
               {b.dTrans2, b.sTrans2, b.legsTrans2, kMsgStirrupsWithoutSpacing2,
                kMsgStirrupsBelowDiameter2}};
  for (int k = 0; k < (second ? 2 : 1); ++k) {
    const auto& t = sets[k];
    // A set without a diameter or without legs has no stirrups, so its spacing is not judged.
    if (!(t.diameterMm > 0) || t.legs <= 0) continue;
    int message = 0;
    // Spacing is in cm and diameter in mm, hence the factor 10: 8 mm bars at 0.7 cm give 7 < 8 and
    // are refused. Zero is tested first to get its own message; a negative spacing falls to the
    // second test.
    if (t.spacingCm == 0) message = t.withoutSpacing;
    else if (!(10 * t.spacingCm >= t.diameterMm)) message = t.belowDiameter;
    if (message) {
      *p = SecResStop(message, kASRGenPage, IDC_ASR_TRANS_GRID);
      *direction = k + 1;
      return true;
    }
  }
  return false;
}

namespace {

template <std::size_t N>
bool FindItemIn(const FieldRange (&ranges)[N], int page, int item, SecResRange* range) {
  // Page and item must both match, because separate dialogs reuse the same control numbers.
  for (const FieldRange& r : ranges)
    if (r.page == page && r.item == item) {
      *range = {r.low, r.high, r.lowIncluded};
      return true;
    }
  return false;
}

}  // namespace

bool FindASecResItemRange(int page, int item, SecResRange* range) {
  // The single crack distance range is wrapped in an array so that the same template can search
  // it.
  const FieldRange distance[] = {kCrackDistanceRange};
  return FindItemIn(kFirstRanges, page, item, range) ||
         FindItemIn(kGeneralRanges, page, item, range) ||
         FindItemIn(kCrackRanges, page, item, range) || FindItemIn(distance, page, item, range);
}

bool FindASecResFieldProblem(const ASecResState& s, bool detailed, FieldProblem* p) {
  if (FindInRanges(s, kFirstRanges, p)) return true;
  const bool planar = s.Planar == 1;
  // The distance is judged only when the crack check is on and the input is not detailed; the
  // crack widths further down are judged for every planar section.
  if (planar && s.CrackCheck != 0 && !detailed) {
    if (!InRange(s.CrackBarDistance, kCrackDistanceRange)) {
      *p = OnField(1, kASRCrackPage, kASRItemCrackDistance);
      return true;
    }
    // The larger cover decides: covers of 3 and 5 refuse a distance of 4 but accept 5.
    if (std::max(s.Section.a, s.Section.a2) > s.CrackBarDistance) {
      *p = OnField(kMsgCrackDistanceBelowCover, kASRCrackPage, kASRItemCrackDistance);
      return true;
    }
  }
  if (FindInRanges(s, kGeneralRanges, p)) return true;
  if (planar && FindInRanges(s, kCrackRanges, p)) return true;
  for (std::size_t k = 0; k < sizeof kFixedOffsets / sizeof kFixedOffsets[0]; ++k) {
    const double v = Field(s, kFixedOffsets[k]);
    // Written as a negated comparison so that a value that is no number is refused as well.
    if (!(std::fabs(v) <= kMaxFixedComponent)) {
      *p = OnField(1, ASecResResistancePageIndex(s), kFixedItems[k]);
      return true;
    }
  }
  return false;
}

bool FindASecResAreaProblem(const ASecResState& s, FieldProblem* p) {
  const BarSetAreas& A = s.Areas;
  const SectionData& d = s.Section;
  const bool ring = d.type == kSectionRing;
  // Rules 10 and 11, then every value the library takes: none below 0, none beyond reason.
  const double values[8] = {A.areaBottom, A.areaTop,    A.areaSide1, A.areaSide2,
                            A.areaTrans1, A.spacingTrans1, A.areaTrans2, A.spacingTrans2};
  for (int k = 0; k < 8; ++k) {
    // A ring's bars are all in areaBottom, so the top and side areas are passed over, while the
    // transverse values are still checked.
    if (ring && k >= 1 && k <= 3) continue;
    if (!(values[k] >= 0 && values[k] <= kLargestArea)) {
      *p = OnField(1, kASRGenPage, kASRItemAreaFirst + k);
      return true;
    }
  }
  if (ring) {
    // The ring's concrete area, with b as outer and h as inner diameter. For b = 100 and h = 60 it
    // is about 5026.5, so the bars must lie between about 2.51 and 2513 cm2.
    const double R = (d.b * d.b - d.h * d.h) * kPi / 4;
    if (!(A.areaBottom >= 0.0005 * R)) {
      *p = WithValue(kMsgAreaBelowLeast, kASRItemAreaFirst, 0.0005 * R);
      return true;
    }
    if (!(A.areaBottom <= 0.5 * R)) {
      *p = WithValue(kMsgAreaOverLargest, kASRItemAreaFirst, 0.5 * R);
      return true;
    }
    return false;
  }
  // The width times the depth left after the larger cover: b = 30, h = 50 and covers of 3 and 5
  // give 30 * 45 = 1350, so the largest area is 675 cm2.
  const double R = d.b * (d.h - std::max(d.a, d.a2));
  if (!(A.areaBottom + A.areaTop >= kLeastFaceArea)) {
    *p = SecResStop(kMsgNoFaceBars, kASRGenPage);
    return true;
  }
  // Each side area counts twice in the total. The item is -1 because the sum belongs to no single
  // field.
  if (!(0.5 * R >= A.areaBottom + A.areaTop + 2 * (A.areaSide1 + A.areaSide2))) {
    *p = WithValue(kMsgAreaOverLargest, -1, 0.5 * R);
    return true;
  }
  if (!(0.5 * R >= A.areaTrans1)) {
    *p = WithValue(kMsgAreaOverLargest, kASRItemAreaFirst + 4, 0.5 * R);
    return true;
  }
  // Spacing matters only where there is transverse area; without it a spacing of 0 is accepted.
  if (A.areaTrans1 > 0 && !(A.spacingTrans1 > 0)) {
    *p = OnField(1, kASRGenPage, kASRItemAreaFirst + 5);
    return true;
  }
  if (A.areaTrans1 > 0 && !(A.spacingTrans1 <= kLargestSpacing)) {
    *p = SecResStop(kMsgSpacingOver60, kASRGenPage, kASRItemAreaFirst + 5);
    return true;
  }
  return false;
}
