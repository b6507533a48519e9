#include "section/bar_set_services.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "section/section_data.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kMinRowGap = 20.0;  // mm

// The bars of one face, as the services see them.
struct FaceBars {
  double dMain;
  int32_t nMain;
  double dAdd;
  int32_t nAdd;
  double dRow2;
  int32_t nRow2;
  double gap;
};

FaceBars Bottom(const BarSet* b) {
  return {b->dBottom, b->nBottom, b->dAddBottom, b->nAddBottom, b->dRow2Bottom, b->nRow2Bottom,
          b->gapBottom};
}

FaceBars Top(const BarSet* b) {
  return {b->dTop, b->nTop, b->dAddTop, b->nAddTop, b->dRow2Top, b->nRow2Top, b->gapTop};
}

bool SecondRowsCount(const BarSet* b) { return b->secondRows == 1; }

// Sum of n d^power over the groups given.
double Moment(double n1, double d1, double n2, double d2, int power) {
  double p1 = 1.0, p2 = 1.0;
  for (int i = 0; i < power; ++i) {
    p1 *= d1;
    p2 *= d2;
  }
  return n1 * p1 + n2 * p2;
}

double EquivDiameter(double n1, double d1, double n2, double d2) {
  double s = Moment(n1, d1, n2, d2, 1);
  return s > 0.0 ? Moment(n1, d1, n2, d2, 2) / s : 0.0;
}

double FaceEquivDiameter(const FaceBars& f, bool withSecondRow) {
  double s = Moment(f.nMain, f.dMain, f.nAdd, f.dAdd, 1);
  double s2 = Moment(f.nMain, f.dMain, f.nAdd, f.dAdd, 2);
  if (withSecondRow) {
    s += f.nRow2 * f.dRow2;
    s2 += f.nRow2 * f.dRow2 * f.dRow2;
  }
  return s > 0.0 ? s2 / s : 0.0;
}

float EquivBarArea(const FaceBars& f) {
  return static_cast<float>(GetOneBarArea(EquivDiameter(f.nMain, f.dMain, f.nAdd, f.dAdd)));
}

// Half of sum n d^3 over sum n d^2: each bar's centre lies half its diameter off the line.
double FirstRowCentroid(double n1, double d1, double n2, double d2) {
  double s = Moment(n1, d1, n2, d2, 2);
  return s > 0.0 ? 0.5 * Moment(n1, d1, n2, d2, 3) / s : 0.0;
}

double FaceCentroid(const FaceBars& f, bool withSecondRow) {
  if (!withSecondRow) return FirstRowCentroid(f.nMain, f.dMain, f.nAdd, f.dAdd);
  // The second row's near edge lies g from the cover line.
  double g = 0.0;
  if (f.nMain != 0) g = f.dMain;
  if (f.nAdd != 0 && f.dAdd > g) g = f.dAdd;
  if (g < kMinRowGap) g = kMinRowGap;
  if (f.gap > g) g = f.gap;
  double row2 = f.nRow2 * f.dRow2 * f.dRow2;
  double s = Moment(f.nMain, f.dMain, f.nAdd, f.dAdd, 2) + row2;
  if (!(s > 0.0)) return 0.0;
  return 0.5 * (Moment(f.nMain, f.dMain, f.nAdd, f.dAdd, 3) + row2 * (f.dRow2 + 2.0 * g)) / s;
}

double DefaultRowGap(const FaceBars& f) {
  double d = 0.0;
  if (f.nMain != 0 && f.nAdd != 0)
    d = f.dMain > f.dAdd ? f.dMain : f.dAdd;
  else if (f.nMain != 0)
    d = f.dMain;
  else if (f.nAdd != 0)
    d = f.dAdd;
  return d > kMinRowGap ? d : kMinRowGap;
}

// Bars counted against the capacity of the position arrays. A negative count (a damaged
// record) must not make room for another group's bars.
int64_t Bars(int32_t n) { return n > 0 ? n : 0; }

// Sum of two counts of a record, held within int32 whatever the record holds.
int32_t AddCounts(int32_t a, int32_t b) {
  int64_t sum = static_cast<int64_t>(a) + b;
  if (sum > INT32_MAX) return INT32_MAX;
  if (sum < INT32_MIN) return INT32_MIN;
  return static_cast<int32_t>(sum);
}

}  // namespace

double GetOneBarArea(double d) { return kPi * d * d * 0.25 * 0.01; }

float GetBottomEquivBarArea(const BarSet* b) { return EquivBarArea(Bottom(b)); }
float GetTopEquivBarArea(const BarSet* b) { return EquivBarArea(Top(b)); }

double GetBottomEquivDiameter(const BarSet* b) {
  return FaceEquivDiameter(Bottom(b), SecondRowsCount(b));
}
double GetTopEquivDiameter(const BarSet* b) {
  return FaceEquivDiameter(Top(b), SecondRowsCount(b));
}

double GetBottomBarsCentroid(const BarSet* b) { return FaceCentroid(Bottom(b), SecondRowsCount(b)); }
double GetTopBarsCentroid(const BarSet* b) { return FaceCentroid(Top(b), SecondRowsCount(b)); }

double GetSide1BarsCentroid(const BarSet* b) {
  return FirstRowCentroid(b->nSide1, b->dSide1, b->nAddSide1, b->dAddSide1);
}
double GetSide2BarsCentroid(const BarSet* b) {
  return FirstRowCentroid(b->nSide2, b->dSide2, b->nAddSide2, b->dAddSide2);
}

double GetSide1EquivDiameter(const BarSet* b) {
  return EquivDiameter(b->nSide1, b->dSide1, b->nAddSide1, b->dAddSide1);
}
double GetSide2EquivDiameter(const BarSet* b) {
  return EquivDiameter(b->nSide2, b->dSide2, b->nAddSide2, b->dAddSide2);
}

namespace {

// The diameter of a face's first row that takes the corner positions: the main bars when
// the face has them, else the additional bars; 0 for an empty face.
double CornerDiameter(int nMain, double dMain, int nAdd, double dAdd) {
  return nMain > 0 ? dMain : nAdd > 0 ? dAdd : 0.0;
}

}  // namespace

double GetSideBarsAxis(const BarSet* b, double coverCm, double sideCentroidMm) {
  if (b->useSide == 1 && sideCentroidMm > 0) return coverCm + 0.1 * sideCentroidMm;
  const double bottom = CornerDiameter(b->nBottom, b->dBottom, b->nAddBottom, b->dAddBottom);
  const double top = CornerDiameter(b->nTop, b->dTop, b->nAddTop, b->dAddTop);
  const double squares = bottom * bottom + top * top;
  if (!(squares > 0)) return coverCm;
  return coverCm + 0.1 * 0.5 * (bottom * bottom * bottom + top * top * top) / squares;
}

double GetBottomRowGap(const BarSet* b) { return DefaultRowGap(Bottom(b)); }
double GetTopRowGap(const BarSet* b) { return DefaultRowGap(Top(b)); }

int SumBarSetAreas(int t, const BarSet* b, BarSetAreas* areas, double* bottomEquivDiameter,
                   double* transDiameter) {
  BarSetAreas sum;
  std::memset(&sum, 0, sizeof sum);
  const bool ring = t == kSectionRing;
  const bool rows2 = SecondRowsCount(b);
  int64_t bars = 0;

  sum.areaBottom =
      GetOneBarArea(b->dBottom) * b->nBottom + GetOneBarArea(b->dAddBottom) * b->nAddBottom;
  bars += Bars(b->nBottom) + Bars(b->nAddBottom);
  sum.areaTop = GetOneBarArea(b->dTop) * b->nTop + GetOneBarArea(b->dAddTop) * b->nAddTop;
  if (!ring) bars += Bars(b->nTop) + Bars(b->nAddTop);
  if (rows2) {
    sum.areaBottom += GetOneBarArea(b->dRow2Bottom) * b->nRow2Bottom;
    sum.areaTop += GetOneBarArea(b->dRow2Top) * b->nRow2Top;
    bars += Bars(b->nRow2Bottom) + Bars(b->nRow2Top);
  }

  sum.countBottom = AddCounts(b->nBottom, b->useAddBottom == 1 ? b->nAddBottom : 0);
  if (!ring) sum.countTop = AddCounts(b->nTop, b->useAddTop == 1 ? b->nAddTop : 0);

  const int64_t side1 = Bars(b->nSide1) + Bars(b->nAddSide1);
  const int64_t side2 = Bars(b->nSide2) + Bars(b->nAddSide2);
  const double n1 = static_cast<double>(b->nSide1) + b->nAddSide1;
  const double n2 = static_cast<double>(b->nSide2) + b->nAddSide2;
  if (t == kSectionRect) {
    sum.eqAreaBottom = GetBottomEquivBarArea(b);
    sum.eqAreaTop = GetTopEquivBarArea(b);
    if (b->dSide1 > 0.0) {
      // Group 1 stands for both sides: each holds half of its area.
      double e = GetSide1EquivDiameter(b);
      sum.areaSide1 = kPi * e * e * n1 * 0.25 * 0.01 * 0.5;
      sum.areaSide2 = sum.areaSide1;
      if (b->useSide == 1) sum.countSide1 = AddCounts(b->nSide1, b->nAddSide1);
      sum.barAreaSide1 = static_cast<float>(GetOneBarArea(b->dSide1));
      bars += 2 * side1;
    }
  } else if (t == kSectionTBottom || t == kSectionTTop || t == kSectionI) {
    sum.eqAreaBottom = GetBottomEquivBarArea(b);
    sum.eqAreaTop = GetTopEquivBarArea(b);
    if (b->dSide1 > 0.0) {
      double e1 = GetSide1EquivDiameter(b);
      sum.areaSide1 = kPi * e1 * e1 * n1 * 0.25 * 0.01;
    }
    if (b->dSide2 > 0.0) {
      double e2 = GetSide2EquivDiameter(b);
      sum.areaSide2 = kPi * e2 * e2 * n2 * 0.25 * 0.01;
    }
    if (b->useSide == 1) {
      sum.countSide1 = AddCounts(b->nSide1, b->nAddSide1);
      sum.countSide2 = AddCounts(b->nSide2, b->nAddSide2);
      sum.barAreaSide1 = static_cast<float>(GetOneBarArea(b->dSide1));
      sum.barAreaSide2 = static_cast<float>(GetOneBarArea(b->dSide2));
    }
    bars += side1 + side2;
  } else if (ring) {
    sum.eqAreaBottom = GetBottomEquivBarArea(b);
  }

  sum.areaTrans1 = b->sTrans1 == 0.0 ? 0.0 : b->legsTrans1 * GetOneBarArea(b->dTrans1);
  sum.spacingTrans1 = b->sTrans1;
  sum.areaTrans2 = b->sTrans2 == 0.0 ? 0.0 : b->legsTrans2 * GetOneBarArea(b->dTrans2);
  sum.spacingTrans2 = b->sTrans2;
  *areas = sum;
  *transDiameter = b->dTrans1;

  int result = 0;
  const FaceBars bottom = Bottom(b);
  double s = Moment(bottom.nMain, bottom.dMain, bottom.nAdd, bottom.dAdd, 1) +
             (rows2 ? bottom.nRow2 * bottom.dRow2 : 0.0);
  if (s > 0.0)
    *bottomEquivDiameter = FaceEquivDiameter(bottom, rows2);
  else
    result += kBarSetNoBottomBars;
  const FaceBars top = Top(b);
  double st = Moment(top.nMain, top.dMain, top.nAdd, top.dAdd, 1) +
              (rows2 ? top.nRow2 * top.dRow2 : 0.0);
  if (!(st > 0.0)) result += kBarSetNoTopBars;

  return bars > kMaxBarPoints ? kBarSetTooManyBars : result;
}

void SetPresentAreas(const BarSetAreas& areas, d11PA* present) {
  const double firstEight[8] = {areas.areaBottom, areas.areaTop,    areas.areaSide1,
                                areas.areaSide2,  areas.areaTrans1, areas.spacingTrans1,
                                areas.areaTrans2, areas.spacingTrans2};
  for (int i = 0; i < 8; ++i) present->areas[i] = static_cast<float>(firstEight[i]);
  static_assert(sizeof present->areaTail == sizeof(BarSetAreas) - offsetof(BarSetAreas, eqAreaBottom),
                "the tail of the areas goes to the library unchanged");
  std::memcpy(present->areaTail,
              reinterpret_cast<const unsigned char*>(&areas) + offsetof(BarSetAreas, eqAreaBottom),
              sizeof present->areaTail);
}
