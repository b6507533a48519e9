// The embedded-part input: the fields' ranges, the work record and the detailing rules of
// the anchors.
#include "local/zaklad_input.h"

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

int PrepareZakladWork(const ZakladState& s, ZakladWork* w, const FieldProblemSink& out) {
  std::memset(w, 0, sizeof *w);
  auto refuse = [&](int field, int message = kMsgInvalidValue) {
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
