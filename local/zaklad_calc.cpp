// The embedded-part calculation: the fields' ranges, the work record, the detailing rules of
// the anchors, the anchors' cross-sections, the break-out and the anchorage.
#include "local/zaklad_calc.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <initializer_list>

#include "local/zaklad_ids.h"
#include "local/zaklad_messages.h"
#include "section/material_tables.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

constexpr int kParamPage = 1;

FieldProblem At(FieldProblem p, int page) {
  p.page = page;
  return p;
}
FieldProblem Error(int message, std::initializer_list<ProblemArgument> args, int field = -1,
                   int page = kParamPage) {
  return At(MakeFieldProblem(kProblemError, message, args, field), page);
}
FieldProblem Warning(int message, std::initializer_list<ProblemArgument> args, int field = -1) {
  return At(MakeFieldProblem(kProblemWarning, message, args, field), kParamPage);
}
ProblemArgument Length(double metres) { return ArgLength(metres); }
ProblemArgument AxisLetter(const char* letter) { return ArgLetter(letter); }

struct FieldRange {
  LocalFieldRange range;
  int page;
};
const LocalFieldRange kRy = {IDC_ZAKLAD_RY, offsetof(ZakladState, Ry), kArgLoad, 1e8, 1e9,
                             15520};
constexpr double kMaxForce = 1e8, kMaxMoment = 1e8, kMaxLength = 20;

// The ranges by kind, with the message of the field's name.
LocalFieldRange Force(int field, std::size_t offset, int name) {
  return {field, offset, kArgForce, -kMaxForce, kMaxForce, name};
}
LocalFieldRange Moment(int field, std::size_t offset, int name) {
  return {field, offset, kArgMoment, -kMaxMoment, kMaxMoment, name};
}
LocalFieldRange Distance(int field, std::size_t offset, int name, double low = 0) {
  return {field, offset, kArgLength, low, kMaxLength, name};
}
// The least spacing of anchors, edge distance and anchor length that can be built.
constexpr double kMinSpacing = 0.01, kMinEdge = 0.005, kMinAnchor = 0.01;

bool Outside(const ZakladState& s, const LocalFieldRange& range, int page, FieldProblem* p) {
  if (!FindLocalRangeProblem(&s, range, p)) return false;
  p->page = page;
  return true;
}

// A diameter of 0 is what an assortment without a diameter for the class leaves.
bool NoDiameter(double d, int field, FieldProblem* p) {
  if (std::isfinite(d) && d > 0) return false;
  *p = Error(kMsgZakladNoDiameter, {}, field, 0);
  return true;
}

double SMin(double d, int g) { return g == 3 ? 5 * d : 4 * d; }
double S7(double d, int g) { return g == 3 ? 7 * d : 6 * d; }
double C3(double d, int g) { return g == 3 ? 3.5 * d : 3 * d; }
double LMin(double d, int end, int concreteKind) {
  if (end) return std::max(concreteKind == 2 ? 15 * d : 10 * d, 0.2);
  return std::max(concreteKind == 2 ? 20 * d : 15 * d, 0.25);
}
int ClassGroup(int item) { return item == 0 ? 1 : (item == 1 ? 2 : 3); }

// Σ of the squared distances of the rows on one side of the centre.
double RowSquares(int n, double spacing) {
  double sum = 0;
  if (n % 2 == 0) {
    for (int i = 0; i < n / 2; ++i) sum += std::pow((i + 0.5) * spacing, 2);
  } else {
    for (int i = 1; i <= (n - 1) / 2; ++i) sum += std::pow(i * spacing, 2);
  }
  return sum;
}

// δ = 1/√(1 + ω), not below 0.15; a negative ω (compression) gives 43.45 and so 0.15.
double Delta(double omega) {
  if (omega < 0) omega = 43.45;
  return std::max(0.15, 1 / std::sqrt(1 + omega));
}

// λ' of an inclined anchor: 1 at 30 degrees and below, falling towards λ at 90 degrees.
double InclinedLambda(double lambda, double gamma) {
  return std::min(1.0, 1 - (1 - lambda) * (gamma - 30) / 60);
}

}  // namespace

bool FindZakladFieldProblem(const ZakladState& s, FieldProblem* p) {
  if (Outside(s, kRy, 0, p)) return true;
  struct Load { LocalFieldRange range; bool kind0; };
  const Load loads[] = {
      {Force(IDC_ZAKLAD_QX, offsetof(ZakladState, Qx), 15521), false},
      {Force(IDC_ZAKLAD_N, offsetof(ZakladState, N), 15522), false},
      {Moment(IDC_ZAKLAD_MY, offsetof(ZakladState, My), 15523), false},
      {Force(IDC_ZAKLAD_QY, offsetof(ZakladState, Qy), 15524), true},
      {Moment(IDC_ZAKLAD_MX, offsetof(ZakladState, Mx), 15525), true},
      {Moment(IDC_ZAKLAD_T, offsetof(ZakladState, T), 15526), true}};
  for (const Load& l : loads)
    if ((!l.kind0 || s.kind == 0) && Outside(s, l.range, 0, p)) return true;
  if (NoDiameter(s.d1, IDC_ZAKLAD_D1, p)) return true;
  if (Outside(s, {IDC_ZAKLAD_D1, offsetof(ZakladState, d1), kArgBarSize, 6, 40, kMsgZakladD1Name},
              0, p))
    return true;
  if (s.kind == 1) {
    if (NoDiameter(s.d2, IDC_ZAKLAD_D2, p)) return true;
    if (Outside(s, {IDC_ZAKLAD_D2, offsetof(ZakladState, d2), kArgBarSize, 6, 40, kMsgZakladD2Name},
                0, p))
      return true;
  }
  struct Length { LocalFieldRange range; bool use; };
  const Length lengths[] = {
      {Distance(IDC_ZPARAM_CX, offsetof(ZakladState, cX), 15529), s.cXGiven != 0},
      {Distance(IDC_ZPARAM_CY, offsetof(ZakladState, cY), 15530), s.cYGiven != 0},
      {Distance(IDC_ZPARAM_CZ, offsetof(ZakladState, cZ), 15531), s.cZGiven != 0},
      {{IDC_ZPARAM_T, offsetof(ZakladState, t), kArgLength, 0, 0.2, 15532}, true},
      {Distance(IDC_ZPARAM_LA, offsetof(ZakladState, La), 15533, kMinAnchor), true},
      {Distance(IDC_ZPARAM_LAN, offsetof(ZakladState, Lan), 15534, kMinAnchor), s.kind == 1},
      {{IDC_ZPARAM_GAMMA, offsetof(ZakladState, gamma), kArgAngle, 1, 90, 15535}, s.kind != 0},
      {Distance(IDC_ZPARAM_AX, offsetof(ZakladState, Ax), 15536, kMinSpacing), s.nbIndex > 0},
      {Distance(IDC_ZPARAM_AY, offsetof(ZakladState, Ay), 15537, kMinSpacing), s.naIndex > 0},
      {Distance(IDC_ZPARAM_BX, offsetof(ZakladState, Bx), 15538, kMinEdge), true},
      {Distance(IDC_ZPARAM_BY, offsetof(ZakladState, By), 15539, kMinEdge), true},
      {Distance(IDC_ZPARAM_AXN, offsetof(ZakladState, Axn), 15540, kMinSpacing),
       s.kind == 1 && s.ndIndex > 0},
      {Distance(IDC_ZPARAM_AYN, offsetof(ZakladState, Ayn), 15541, kMinSpacing),
       s.kind == 1 && s.ncIndex > 0},
      {Distance(IDC_ZPARAM_BXN, offsetof(ZakladState, Bxn), 15542, kMinEdge), s.kind == 1},
      {Distance(IDC_ZPARAM_BYN, offsetof(ZakladState, Byn), 15543, kMinEdge), s.kind == 1}};
  for (const Length& l : lengths)
    if (l.use && Outside(s, l.range, kParamPage, p)) return true;
  return false;
}

double GetAnchorLambda(const ZakladWork& w, int concreteKind, int densityGrade, double A,
                       double Rs) {
  double beta = 1.0;
  if (concreteKind == 1) beta = 0.8;
  if (concreteKind == 2 || concreteKind == 3) beta = 0.7;
  if (concreteKind == 4) beta = 100.0 * (8 + densityGrade) / 2300;
  double lambda = 4.75 * std::pow(w.Rb / 1e6, 0.333) / ((1 + 0.15 * A * 1e4) * std::sqrt(Rs / 1e6)) *
                  beta;
  return std::min(lambda, 0.7);
}

double GetEndAnchorCapacity(const ZakladWork& w, double d, double alpha) {
  return 5 * alpha * kPi * d * d * w.Rb;
}

int PrepareZakladWork(const ZakladState& s, ZakladWork* w, const FieldProblemSink& out) {
  std::memset(w, 0, sizeof *w);
  auto refuse = [&](int field, int message = kMsgBadValue) {
    SayFieldProblem(out, nullptr, Error(message, {}, field));
    return 1;
  };
  w->noPlatePressure = s.noPlatePressure ? 1 : 0;
  w->skipAnchorage = s.skipAnchorage ? 1 : 0;
  w->cXGiven = s.cXGiven != 0;
  w->cYGiven = s.cYGiven != 0;
  w->cZGiven = s.cZGiven != 0;
  w->cX = w->cXGiven ? s.cX : kZakladNotGiven;
  w->cY = w->cYGiven ? s.cY : kZakladNotGiven;
  w->cZ = w->cZGiven ? s.cZ : kZakladNotGiven;
  w->Rb = GetConcreteRb(s.concreteKind, s.concreteClass + 3, 0) * 1e6;
  w->Rbt = GetConcreteRbt(s.concreteKind, s.concreteClass + 3, s.densityGrade, 0) * 1e6;
  w->na = s.naIndex + 1;
  w->nb = s.nbIndex + 1;
  w->nt1 = w->na * w->nb;
  w->nc = s.ncIndex + 1;
  w->nd = s.ndIndex + 1;
  w->nt2 = w->nc * w->nd;
  w->Ax = w->nb > 1 ? s.Ax : 0;
  w->Ay = w->na > 1 ? s.Ay : 0;
  w->Bx = s.Bx;
  w->By = s.By;
  w->Axn = w->nd > 1 ? s.Axn : 0;
  w->Ayn = w->nc > 1 ? s.Ayn : 0;
  w->Bxn = s.Bxn;
  w->Byn = s.Byn;
  w->Lx = (w->nb - 1) * w->Ax + 2 * w->Bx;
  w->Ly = (w->na - 1) * w->Ay + 2 * w->By;
  w->end1 = s.end1 || s.class1 == 0;
  w->end2 = s.end2 || s.class2 == 0;
  w->d1 = s.d1 / 1000;
  w->d2 = s.d2 / 1000;
  w->A1 = kPi * w->d1 * w->d1 / 4;
  w->A2 = kPi * w->d2 * w->d2 / 4;
  w->Ry058 = 0.58 * s.Ry;
  w->Rs1 = GetRebarRs(ZakladSteelClass(s.class1), s.d1, 0) * 1e6;
  w->Rs2 = GetRebarRs(ZakladSteelClass(s.class2), s.d2, 0) * 1e6;
  w->Rs2058 = 0.58 * w->Rs2;
  w->g1 = ClassGroup(s.class1);
  w->g2 = ClassGroup(s.class2);
  w->gamma = s.gamma;
  w->La = s.La;
  w->Lan = s.Lan;

  if (w->na > 1 && s.Ay <= 0) return refuse(IDC_ZPARAM_AY);
  if (w->nb > 1 && s.Ax <= 0) return refuse(IDC_ZPARAM_AX);
  if (s.Bx <= 0) return refuse(IDC_ZPARAM_BX);
  if (s.By <= 0) return refuse(IDC_ZPARAM_BY);
  if (s.t < 0.006) return refuse(IDC_ZPARAM_T, kMsgZakladThinPlate);
  if (s.La <= 0) return refuse(IDC_ZPARAM_LA);
  if (s.kind != 0 && s.gamma <= 0) return refuse(IDC_ZPARAM_GAMMA);
  if (s.kind == 1) {
    if (s.Lan <= 0) return refuse(IDC_ZPARAM_LAN);
    if (w->nc > 1 && s.Ayn <= 0) return refuse(IDC_ZPARAM_AYN);
    if (w->nd > 1 && s.Axn <= 0) return refuse(IDC_ZPARAM_AXN);
    if (s.Bxn <= 0) return refuse(IDC_ZPARAM_BXN);
    if (s.Byn <= 0) return refuse(IDC_ZPARAM_BYN);
  }
  // The material tables give 0 outside their ranges: every strength divides somewhere.
  if (!(w->Rb > 0) || !(w->Rbt > 0)) {
    SayFieldProblem(out, nullptr, Error(kMsgZakladNoConcrete, {}, IDC_ZAKLAD_CLASS, 0));
    return 1;
  }
  if (!(w->Rs1 > 0) || (s.kind == 1 && !(w->Rs2 > 0))) {
    SayFieldProblem(
        out, nullptr,
        Error(kMsgZakladNoSteel, {}, w->Rs1 > 0 ? IDC_ZAKLAD_CLASS2 : IDC_ZAKLAD_CLASS1, 0));
    return 1;
  }
  return 0;
}

namespace {

// The rules of one kind; each returns true when the input is refused.
struct Rules {
  const ZakladState& s;
  ZakladWork* w;
  WarningLines* warnings;
  const FieldProblemSink& out;

  bool Refuse(const FieldProblem& p) {
    SayFieldProblem(out, warnings, p);
    return true;
  }
  void Warn(int message, std::initializer_list<ProblemArgument> args, int field = -1) {
    SayFieldProblem(out, warnings, Warning(message, args, field));
  }
  // Spacing, edge and edge-sum rules of one group along one axis.
  struct Axis {
    const char* letter;
    int count;        // anchors along the spacing
    double spacing, edge, d;
    bool edgeGiven;
    double edgeDistance;  // the distance to the concrete edge
    double spacingMin, edgeSumMin;
    int spacingMessage, nearMessage, sumMessage, wideMessage, farMessage;
    int sumPage;      // -1: the error is shown without switching pages
  };
  bool CheckAxis(const Axis& a) {
    if (a.count > 1 && a.spacing < a.spacingMin)
      return Refuse(Error(a.spacingMessage, {AxisLetter(a.letter), Length(a.spacingMin)}));
    if (a.edge < 2.5 * a.d) Warn(a.nearMessage, {AxisLetter(a.letter), Length(2.5 * a.d)});
    if (a.edgeGiven && a.edge + a.edgeDistance < a.edgeSumMin)
      return Refuse(Error(a.sumMessage, {AxisLetter(a.letter), Length(a.edgeSumMin)}, -1, a.sumPage));
    if (a.count > 1 && a.spacing > 20 * a.d)
      Warn(a.wideMessage, {AxisLetter(a.letter), Length(20 * a.d)});
    if (a.edge > 10 * a.d) Warn(a.farMessage, {AxisLetter(a.letter), Length(10 * a.d)});
    return false;
  }
  Axis Group1(const char* letter, int count, double spacing, double edge, bool given,
              double distance, double spacingMin, double sumMin, int sumMessage) const {
    return {letter,
            count,
            spacing,
            edge,
            w->d1,
            given,
            distance,
            spacingMin,
            sumMin,
            kMsgZakladSpacing,
            kMsgZakladEdgeNear,
            sumMessage,
            kMsgZakladSpacingWide,
            kMsgZakladEdgeFar,
            kParamPage};
  }
  double LMinOf(double d, int end) const { return LMin(d, end, s.concreteKind); }

  bool Kind0() {
    const double d1 = w->d1;
    bool shearX = s.Qx >= s.N, shearY = s.Qy >= s.N;
    Axis x = Group1("X", w->na, w->Ay, w->Bx, w->cXGiven, w->cX,
                    shearX ? S7(d1, w->g1) : SMin(d1, w->g1), shearX ? 8 * d1 : C3(d1, w->g1),
                    kMsgZakladEdgeSum);
    if (CheckAxis(x)) return true;
    Axis y = Group1("Y", w->nb, w->Ax, w->By, w->cYGiven, w->cY,
                    shearY ? S7(d1, w->g1) : SMin(d1, w->g1), shearY ? 8 * d1 : C3(d1, w->g1),
                    kMsgZakladEdgeSum);
    y.sumPage = -1;
    if (CheckAxis(y)) return true;
    if (w->La >= w->cZ) return Refuse(Error(kMsgZakladTooLong, {}));
    double lmin = LMinOf(d1, w->end1);
    if (w->La < lmin) return Refuse(Error(kMsgZakladTooShort, {Length(lmin)}));
    if (s.Mx != 0 && w->na == 1) return Refuse(Error(kMsgZakladMomentOneRow, {}));
    if (s.My != 0 && w->nb == 1) return Refuse(Error(kMsgZakladMomentOneColumn, {}));
    if (w->nt1 == 1) return Refuse(Error(kMsgZakladOneAnchor, {}));
    return false;
  }

  bool Kind1() {
    const double d1 = w->d1, d2 = w->d2, sg = std::sin(w->gamma * kPi / 180);
    Axis x1 = Group1("X", w->na, w->Ay, w->Bx, w->cXGiven, w->cX, SMin(d1, w->g1), C3(d1, w->g1),
                     kMsgZakladEdgeSum);
    Axis x2 = {"X",
               w->nc,
               w->Ayn,
               w->Bxn,
               d2,
               w->cXGiven != 0,
               w->cX,
               SMin(d2, w->g2),
               8 * d2,
               kMsgZakladSpacing2,
               kMsgZakladEdgeNear2,
               kMsgZakladEdgeSum2X,
               kMsgZakladSpacingWide2,
               kMsgZakladEdgeFar2,
               kParamPage};
    Axis y1 = Group1("Y", w->nb, w->Ax, w->By, false, 0, SMin(d1, w->g1), 0, kMsgZakladEdgeSum);
    Axis y2 = {"Y",
               w->nd,
               w->Axn,
               w->Byn,
               d2,
               w->cYGiven != 0,
               w->cY,
               SMin(d2, w->g2),
               C3(d2, w->g2),
               kMsgZakladSpacing2,
               kMsgZakladEdgeNear2,
               kMsgZakladEdgeSum2,
               kMsgZakladSpacingWide2,
               kMsgZakladEdgeFar2,
               kParamPage};
    for (const Axis& a : {x1, x2, y1, y2})
      if (CheckAxis(a)) return true;
    if (w->La >= w->cZ) return Refuse(Error(kMsgZakladTooLong, {}));
    double lmin1 = LMinOf(d1, w->end1);
    if (w->La < lmin1) return Refuse(Error(kMsgZakladTooShort, {Length(lmin1)}, IDC_ZPARAM_LA));
    if (w->gamma < 15 || w->gamma > 30)
      return Refuse(Error(kMsgZakladAngle30, {}, IDC_ZPARAM_GAMMA));
    if (w->nd > 1 && sg * w->Axn < SMin(d2, w->g2))
      return Refuse(
          Error(kMsgZakladInclinedSpacing, {Length(SMin(d2, w->g2) / sg)}, IDC_ZPARAM_AXN));
    if (sg * w->Lan < S7(d2, w->g2))
      return Refuse(Error(kMsgZakladInclinedReach, {Length(S7(d2, w->g2) / sg)}));
    if (sg * w->Lan > w->cZ) return Refuse(Error(kMsgZakladInclinedTooLong, {}));
    double lmin2 = LMinOf(d2, w->end2);
    if (w->Lan < lmin2)
      return Refuse(Error(kMsgZakladInclinedTooShort, {Length(lmin2)}, IDC_ZPARAM_LAN));
    return false;
  }

  bool Kind2() {
    const double d1 = w->d1, sg = std::sin(w->gamma * kPi / 180);
    Axis x = Group1("X", w->na, w->Ay, w->Bx, w->cXGiven, w->cX, SMin(d1, w->g1), C3(d1, w->g1),
                    kMsgZakladEdgeSumInclined);
    Axis y = Group1("Y", w->nb, w->Ax, w->By, false, 0, SMin(d1, w->g1), 0, kMsgZakladEdgeSum);
    if (CheckAxis(x) || CheckAxis(y)) return true;
    if (w->gamma < 15 || w->gamma > 45)
      return Refuse(Error(kMsgZakladAngle45, {}, IDC_ZPARAM_GAMMA));
    if (w->nb > 1 && sg * w->Ax < SMin(d1, w->g1))
      return Refuse(
          Error(kMsgZakladInclinedSpacing, {Length(SMin(d1, w->g1) / sg)}, IDC_ZPARAM_AX));
    if (sg * w->La < S7(d1, w->g1))
      return Refuse(Error(kMsgZakladInclinedReach, {Length(S7(d1, w->g1) / sg)}));
    if (w->cXGiven && w->Bx + w->cX < 8 * d1)
      return Refuse(Error(kMsgZakladEdgeSumInclined, {AxisLetter("X"), Length(8 * d1)}));
    if (sg * w->La > w->cZ) return Refuse(Error(kMsgZakladTooLong, {}));
    double lmin = LMinOf(d1, w->end1);
    if (w->La < lmin) return Refuse(Error(kMsgZakladTooShort, {Length(lmin)}));
    if (s.My != 0 && w->nb == 1) return Refuse(Error(kMsgZakladMomentOneRowInclined, {}));
    return false;
  }
};

}  // namespace

int CheckZakladInput(const ZakladState& s, ZakladWork* w, WarningLines* warnings,
                     const FieldProblemSink& out) {
  FieldProblem field;
  if (FindZakladFieldProblem(s, &field)) {
    SayFieldProblem(out, warnings, field);
    return 1;
  }
  if (PrepareZakladWork(s, w, out)) return 1;
  double tmin = 0.25 * w->d1 * w->Rs1 / w->Ry058;
  if (tmin > s.t) {
    double mm = std::ceil(tmin * 1000 - 1e-9);
    SayFieldProblem(out, warnings,
                    Warning(kMsgZakladThickerPlate, {{kArgBarSize, mm, nullptr}}, IDC_ZPARAM_T));
  }
  Rules rules{s, w, warnings, out};
  bool refused = s.kind == 0 ? rules.Kind0() : (s.kind == 1 ? rules.Kind1() : rules.Kind2());
  return refused ? 1 : 0;
}

void CalcZakladBreakout(const ZakladState& state, const ZakladWork& w, double* results) {
  const ZakladState* s = &state;
  double k;
  if (s->kind == 0) {
    k = s->concreteKind == 0 ? 0.5 : 0.4;
    if (w.noPlatePressure) k *= 0.8;
  } else {
    k = s->concreteKind == 0 ? 0.35 : 0.3;
    if (w.noPlatePressure && s->concreteKind != 0) k *= 0.8;
  }
  const double sg = std::sin(w.gamma * kPi / 180);
  if (s->kind == 0) {
    if (w.cXGiven) {
      double D = std::min((w.nb - 1) * w.Ax + w.Bx + w.cX, w.cZ);
      double W = std::min(2 * D + (w.na - 1) * w.Ay, 2 * w.cY + w.Ly);
      results[kZakladBreakoutQx] = std::fabs(s->Qx) / (k * w.Rbt * D * W);
    }
    if (w.cYGiven) {
      double D = std::min((w.na - 1) * w.Ay + w.By + w.cY, w.cZ);
      double W = std::min(2 * D + (w.nb - 1) * w.Ax, 2 * w.cX + w.Lx);
      results[kZakladBreakoutQy] = std::fabs(s->Qy) / (k * w.Rbt * D * W);
    }
  } else if (s->kind == 1) {
    if (w.cXGiven && s->Qx > 0) {
      double e = w.end2 ? 3 * w.d2 : 0;
      // Unlike kinds 0 and 2, the depth of the inclined group is not capped by cZ.
      double D = (w.nd - 1) * w.Axn + w.cX + w.Bxn + e + sg * w.Lan;
      double W = std::min(2 * D + e + (w.nc - 1) * w.Ayn, 2 * w.cY + w.Ly);
      results[kZakladBreakoutQ] = s->Qx / (k * w.Rbt * D * W);
    }
  } else if (w.cXGiven && s->Qx > 0) {
    double e = w.end1 ? 3 * w.d1 : 0;
    double D = std::min((w.nb - 1) * w.Ax + w.cX + w.Bx + e + sg * w.La, w.cZ);
    double W = std::min(2 * D + e + (w.na - 1) * w.Ay, 2 * w.cY + w.Ly);
    results[kZakladBreakoutQ] = s->Qx / (k * w.Rbt * D * W);
  }
}

void CalcZakladAnchorage(const ZakladState& state, const ZakladWork& w, double* r) {
  const ZakladState* s = &state;
  if (w.skipAnchorage) return;
  const double dLambda = s->concreteKind == 2 ? 10 : 0;
  const double alpha = s->concreteClass >= 8 ? 13.5 * w.Rbt / w.Rb : 1.0;
  auto required = [&](double sigma, double d, int end) {
    return (0.7 * sigma / w.Rb + 11 + dLambda) * d - (end ? 5 * d : 0);
  };
  if (s->kind == 0) {
    if (w.Nan > 0) {
      r[kZakladNormalAnchorage] = required(r[kZakladRowAnchors] * w.Rs1, w.d1, w.end1) / w.La;
      if (w.end1) r[kZakladEndBearing] = w.Nan / GetEndAnchorCapacity(w, w.d1, alpha);
    }
  } else if (s->kind == 1) {
    if (w.Nan > 0) {
      r[kZakladNormalAnchorage] = required(r[kZakladNormalAnchors] * w.Rs1, w.d1, w.end1) / w.La;
      if (w.end1) r[kZakladEndBearing] = w.Nan / GetEndAnchorCapacity(w, w.d1, alpha);
    }
    if (w.F > 0) {
      r[kZakladInclinedAnchorage] = required(r[kZakladInclinedAnchors] * w.Rs2, w.d2, w.end2) / w.Lan;
      if (w.end2) r[kZakladEndBearing] = std::max(r[kZakladEndBearing], w.F / GetEndAnchorCapacity(w, w.d2, alpha));
    }
  } else if (w.Nan > 0) {
    r[kZakladInclinedAnchorage] = required(r[kZakladRowAnchors] * w.Rs1, w.d1, w.end1) / w.La;
    if (w.end1) r[kZakladEndBearing] = w.F / GetEndAnchorCapacity(w, w.d1, alpha);
  }
}

namespace {

// Result 0 of kind 0: the anchors of the most stressed row.
void NormalAnchors(const ZakladState* s, ZakladWork* w, double* results) {
  double sumY = RowSquares(w->na, w->Ay), sumX = RowSquares(w->nb, w->Ax);
  double Ip = 2 * (w->nb * sumY + w->na * sumX);
  double ymax = (w->na - 1) * w->Ay / 2, xmax = (w->nb - 1) * w->Ax / 2;
  double zx = (w->nb - 1) * w->Ax, zy = (w->na - 1) * w->Ay;
  double Nm = 0;
  if (std::fabs(zx) > 1e-10) Nm += std::fabs(s->My) / (w->na * zx);
  if (std::fabs(zy) > 1e-10) Nm += std::fabs(s->Mx) / (w->nb * zy);
  w->Nan = Nm + s->N / w->nt1;
  double Ncomp = Nm - s->N / w->nt1;
  if (Ncomp < 0 || w->noPlatePressure) Ncomp = 0;
  // A single anchor is refused before: Ip > 0 whenever a torque can act.
  double torque = Ip > 0 ? s->T / Ip : 0;
  double Qxan = std::fabs(s->Qx) < 1e-10 ? 0 : s->Qx / w->nt1 + torque * ymax;
  double Qyan = std::fabs(s->Qy) < 1e-10 ? 0 : s->Qy / w->nt1 + torque * xmax;
  double Qan = std::hypot(Qxan, Qyan);
  double Qp = std::fabs(Qan) < 1e-10 ? 0 : Qan - 0.3 * Ncomp;
  double delta = 0.15;
  if (std::fabs(Qan) >= 1e-10 && std::fabs(Qp) >= 1e-10)
    delta = Delta(w->Nan >= 0 ? 0.6 * w->Nan / Qan : 0.3 * w->Nan / Qp);
  double lambda = GetAnchorLambda(*w, s->concreteKind, s->densityGrade, w->A1, w->Rs1);
  results[kZakladRowAnchors] =
      1.1 * std::sqrt(w->Nan * w->Nan + std::pow(Qp / (lambda * delta), 2)) / w->Rs1 / w->A1;
}

// Results 1 and 2 of kind 1 by the shape of the two groups; false when refused.
bool TwoGroups(const ZakladState* s, ZakladWork* w, double* r, const FieldProblemSink& out) {
  const double Q = s->Qx, N = s->N, M = s->My;
  const double sg = std::sin(w->gamma * kPi / 180);
  auto inclinedLambda = [&] {
    return InclinedLambda(GetAnchorLambda(*w, s->concreteKind, s->densityGrade, w->A2, w->Rs2),
                          w->gamma);
  };
  auto pullOfNormal = [&] { return N / w->nt2 + (Q > 0 ? 0.1 * Q / w->nt2 : 0); };
  if (w->nb == 1 && w->nd == 1) {
    if (std::fabs(M) > 1e-10) {
      SayFieldProblem(out, nullptr, Error(kMsgZakladMomentSingleRows, {}, -1, -1));
      return false;
    }
    if (Q > 0) r[kZakladInclinedAnchors] = Q / (w->nt2 * w->Rs2058 * w->A2);
    w->Nan = 0;
    if (N > 0) {
      w->Nan = pullOfNormal();
      r[kZakladNormalAnchors] = w->Nan / (w->A1 * w->Rs1);
    }
    w->F = Q;
  } else if (w->nb == 1) {
    double Nm2 = std::fabs(M) / (w->nc * sg * (w->nd - 1) * w->Axn);
    double Qs = sg * std::fabs(Q) / w->nt2, lambda2 = inclinedLambda();
    double shear = Qs / (lambda2 * 0.15);
    r[kZakladInclinedAnchors] = 1.1 * std::sqrt(Nm2 * Nm2 + shear * shear) / w->Rs2 / w->A2;
    w->Nan = 0;
    if (N > 0) {
      w->Nan = pullOfNormal();
      r[kZakladNormalAnchors] = w->Nan / (w->A1 * w->Rs1);
    }
    w->F = std::sqrt(w->Nan * w->Nan + shear * shear);
  } else if (w->nd == 1) {
    if (Q > 0) r[kZakladInclinedAnchors] = Q / (w->nt2 * w->Rs2058 * w->A2);
    w->Nan = std::fabs(M) / (w->na * (w->nb - 1) * w->Ax) + N / w->nt1;
    if (w->Nan > 0) r[kZakladNormalAnchors] = 1.1 * w->Nan / w->Rs1 / w->A1;
    w->F = Q / w->nt2;
  } else {
    double K1 = w->Ax * w->A1 * w->Rs1, K2 = sg * w->Axn * w->A2 * w->Rs2;
    double M1 = std::fabs(M) * K1 / (K1 + K2), M2 = std::fabs(M) * K2 / (K1 + K2);
    double Nm2 = M2 / (w->nc * sg * (w->nd - 1) * w->Axn);
    double Qs = sg * std::fabs(Q) / w->nt2, lambda2 = inclinedLambda();
    double shear = Qs / (lambda2 * 0.15);
    r[kZakladInclinedAnchors] = 1.1 * std::sqrt(Nm2 * Nm2 + shear * shear) / w->Rs2 / w->A2;
    w->Nan = M1 / (w->na * (w->nb - 1) * w->Ax) + N / w->nt1;
    if (w->Nan > 0) r[kZakladNormalAnchors] = 1.1 * w->Nan / w->Rs1 / w->A1;
    w->F = 1.1 * std::sqrt(w->Nan * w->Nan + shear * shear);
  }
  return true;
}

// Result 0 of kind 2: the inclined anchors.
void InclinedAnchors(const ZakladState* s, ZakladWork* w, double* results,
                     WarningLines* warnings, const FieldProblemSink& out) {
  const double Q = s->Qx, N = s->N, M = s->My;
  const double sg = std::sin(w->gamma * kPi / 180), cg = std::cos(w->gamma * kPi / 180);
  double Qg = Q * cg + N * sg, Ng = Q * sg + N * cg, zg = sg * (w->nb - 1) * w->Ax;
  double Nm = std::fabs(zg) > 1e-10 ? std::fabs(M) / (w->na * zg) : 0;
  w->Nan = Nm + Ng / w->nt1;
  double Ncomp = Nm - Ng / w->nt1;
  if (Ncomp < 0 || w->noPlatePressure) Ncomp = 0;
  double Qp = Qg / w->nt1 - 0.3 * Ncomp;
  double lambda = InclinedLambda(
      GetAnchorLambda(*w, s->concreteKind, s->densityGrade, w->A1, w->Rs1), w->gamma);
  // A shear that the compression cancels (Q' = 0) would divide: δ then takes its least value.
  double delta = 0.15;
  if (std::fabs(Qg) >= 1e-20 && std::fabs(Qp) >= 1e-10)
    delta = Delta(w->Nan >= 0 ? 0.6 * w->Nan / (Qg / w->nt1) : 0.3 * w->Nan / Qp);
  double Aan = 1.1 * std::sqrt(w->Nan * w->Nan + std::pow(Qp / (lambda * delta), 2)) / w->Rs1;
  w->F = Aan * w->Rs1;
  results[kZakladRowAnchors] = Aan / w->A1;
  if (results[kZakladRowAnchors] == 0)
    SayFieldProblem(out, warnings, Warning(kMsgZakladNoLoad, {}));
}

}  // namespace

int CalcZaklad(ZakladState* s, ZakladWork* w, WarningLines* warnings,
               const FieldProblemSink& out) {
  std::memset(s->results, 0, sizeof s->results);
  s->governingId = 0;
  s->governing = 0;
  ClearWarningLines(warnings);
  if (CheckZakladInput(*s, w, warnings, out)) return 1;
  // The record is packed: the factors are worked out in an aligned copy.
  double results[kZakladResultCount] = {};
  if (s->kind == 0) {
    NormalAnchors(s, w, results);
  } else if (s->kind == 1) {
    if (!TwoGroups(s, w, results, out)) return 1;
  } else {
    InclinedAnchors(s, w, results, warnings, out);
  }
  CalcZakladBreakout(*s, *w, results);
  CalcZakladAnchorage(*s, *w, results);
  for (double value : results) {
    if (!std::isfinite(value)) {
      SayFieldProblem(out, warnings, Error(kMsgZakladNoFactor, {}, -1, -1));
      return 1;
    }
  }
  double governing = 0;
  int governingId = 0;
  for (int i = 0; i < kZakladResultCount; ++i) {
    if (results[i] > governing) {
      governing = results[i];
      governingId = kMsgZakladResultNames + i;
    }
  }
  std::memcpy(s->results, results, sizeof results);
  s->governing = governing;
  s->governingId = governingId;
  return 0;
}
