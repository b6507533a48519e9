// The reinforced-section mode's single check and its load-table run.
#include "resistance/asec_res_calc.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "beam/beam_concrete_rules.h"
#include "frame/config.h"
#include "section/bar_set_services.h"

namespace {

// The bars a ring's typed area is spread over: the count the library checks its own choice
// of a ring's bars with.
constexpr int kSimpleRingBars = 8;

const char* const kSteelNames[9] = {"A1", "A2", "A3", "A4", "A5", "A6", "BP1", "A400", "A500"};

void SetSteelCode(int32_t steelClass, char code[5]) {
  std::memset(code, 0, 5);
  const char* name = ASecResSteelName(steelClass);
  std::memcpy(code, name, std::min<std::size_t>(std::strlen(name), 4));
}

// The distance of a face's crack block with second rows: the cover, or with bars in the
// face's second row the cover, the larger of 2 cm and the first row's radii, and the
// second row's radius.
double SecondRowFaceDistance(double cover, double d1, int n1, double dAdd, int nAdd, double d2,
                             int n2) {
  if (n2 <= 0) return cover;
  double m = 2.0;
  if (n1 > 0) m = std::max(m, 0.05 * d1);
  if (nAdd > 0) m = std::max(m, 0.05 * dAdd);
  return cover + m + 0.05 * d2;
}

void FillCracks(const ASecResState& s, bool detailed, d10Tr* t) {
  const SectionData& d = s.Section;
  const BarSet& b = s.Bars;
  t->crackMode = s.CrackCheck != 0 ? 3 : 1;
  t->crackWidth1 = static_cast<float>(s.CrackWidth1);
  t->crackWidth2 = static_cast<float>(s.CrackWidth2);
  if (!detailed) {
    t->barDiamBottom = static_cast<float>(s.BarDiameter);
    t->transBarDiam = static_cast<float>(s.TieDiameter);
    t->barDiamTop = static_cast<float>(s.BarDiameter);
    t->crackAxisBottom = static_cast<float>(s.CrackBarDistance);
    t->crackAxisTop = static_cast<float>(s.CrackBarDistance);
  } else {
    t->barDiamBottom = static_cast<float>(GetBottomEquivDiameter(&b));
    t->transBarDiam = static_cast<float>(b.dTrans1);
    t->barDiamTop = static_cast<float>(GetTopEquivDiameter(&b));
    if (b.secondRows == 1) {
      t->crackAxisBottom = static_cast<float>(SecondRowFaceDistance(
          d.a, b.dBottom, b.nBottom, b.dAddBottom, b.nAddBottom, b.dRow2Bottom, b.nRow2Bottom));
      t->crackAxisTop = static_cast<float>(SecondRowFaceDistance(
          d.a2, b.dTop, b.nTop, b.dAddTop, b.nAddTop, b.dRow2Top, b.nRow2Top));
    } else {
      t->crackAxisBottom = static_cast<float>(d.a + 0.1 * GetBottomBarsCentroid(&b));
      t->crackAxisTop = static_cast<float>(d.a2 + 0.1 * GetTopBarsCentroid(&b));
    }
  }
  t->barSurface = static_cast<float>(s.CrackChoice2);
  t->airHumidity = static_cast<float>(ASecResCrackChoice3(s, CodeFlag));
}

void ClearBarCounts(BarSet* b) {
  b->nBottom = b->nTop = b->nSide1 = b->nSide2 = 0;
  b->nAddBottom = b->nAddTop = b->nAddSide1 = b->nAddSide2 = 0;
  b->nRow2Bottom = b->nRow2Top = 0;
  b->legsTrans1 = b->legsTrans2 = 0;
  b->secondRows = 0;
  b->useSide = 0;
}

// One case of the load-table run; `context` is the run's SecResCall.
bool CheckCase(void* context, const SecResForces& f, double longShare, double* factors) {
  SecResCall call = *static_cast<const SecResCall*>(context);
  call.longShare = longShare;
  ASecRes.LongShare = longShare;
  if (CheckASecResLoad(call, f.N, f.My, f.Qz, f.T, f.Mz, f.Qy) < 0) return false;
  std::memcpy(factors,
              reinterpret_cast<const unsigned char*>(&ASecRes) + offsetof(ASecResState, Factors),
              kSecResFactorCount * sizeof(double));
  return true;
}

}  // namespace

const char* ASecResSteelName(int32_t steelClass) {
  return steelClass >= 0 && steelClass < 9 ? kSteelNames[steelClass] : "";
}

int32_t ASecResCrackChoice3(const ASecResState& s, int codeFlag) {
  const int32_t last = codeFlag == kCodeSnip ? 2 : 3;
  return std::clamp<int32_t>(s.CrackChoice3, 0, last);
}

void SetASecResCrackWidths(ASecResState* s) {
  ConcreteAndCracks c{};
  c.crackWidthRule = s->CrackChoice1;
  c.crackWidth1 = s->CrackWidth1;
  c.crackWidth2 = s->CrackWidth2;
  SetDefaultCrackWidths(&c, s->BarClass);
  s->CrackWidth1 = c.crackWidth1;
  s->CrackWidth2 = c.crackWidth2;
}

void RefreshASecResSettings() {
  CodeFlag = static_cast<int16_t>(GetCodeFlag());
  ASecResMaxPercent = GetMaxPercent();
}

void PrepareASecResCall(const ASecResState& s, bool detailed, SecResCall* call) {
  PrepareSecResCommon(s, call);
  d9Char& c = call->chars;
  SetSteelCode(s.BarClass, c.longSteelCode);
  SetSteelCode(s.TieClass, c.transSteelCode);
  c.longSteelFactor = static_cast<float>(s.Factor1);
  c.transSteelFactor = static_cast<float>(s.Factor2);
  const double a = s.Section.a, a2 = s.Section.a2;
  const double least = a < a2 ? a : a2;
  const BarSet& b = s.Bars;
  // The centroids are in mm from the cover lines, the distances in cm from the faces.
  c.axisBottom = static_cast<float>(detailed ? a + 0.1 * GetBottomBarsCentroid(&b) : a);
  c.axisTop = static_cast<float>(detailed ? a2 + 0.1 * GetTopBarsCentroid(&b) : a2);
  c.axisSide1 = static_cast<float>(detailed ? least + 0.1 * GetSide1BarsCentroid(&b) : least);
  c.axisSide2 = static_cast<float>(detailed ? least + 0.1 * GetSide2BarsCentroid(&b) : least);
  if (s.Planar == 1) FillCracks(s, detailed, &call->cracks);
  d11PA& p = call->present;
  const double areas[8] = {s.Areas.areaBottom, s.Areas.areaTop,       s.Areas.areaSide1,
                           s.Areas.areaSide2,  s.Areas.areaTrans1,    s.Areas.spacingTrans1,
                           s.Areas.areaTrans2, s.Areas.spacingTrans2};
  for (int k = 0; k < 8; ++k) p.areas[k] = static_cast<float>(areas[k]);
  if (detailed) {
    std::memcpy(p.areaTail,
                reinterpret_cast<const unsigned char*>(&s.Areas) + offsetof(BarSetAreas, eqAreaBottom),
                sizeof p.areaTail);
    p.coverBottom = static_cast<float>(a);
    p.coverTop = static_cast<float>(a2);
    p.coverMin = static_cast<float>(least);
  }
  // The library spreads the face areas over the counts of Rebar and adds its side groups:
  // bars left from a detailed input must not reach a check of typed areas.
  call->bars = s.Bars;
  if (!detailed) {
    ClearBarCounts(&call->bars);
    // A ring's typed area lies evenly on its circle, as the codes' circular sections take
    // it; without a count the library would lay it on four bars only.
    if (s.Section.type == kSectionRing) call->bars.nBottom = kSimpleRingBars;
  }
}

void CallMainArmASecRes(ArmPar* arm, d9Char* chars, d10Tr* cracks, d11PA* present,
                        float* forces, int16_t* groupFlags, int16_t* error, BarSet* rebar) {
  chars->maxPercent = static_cast<float>(ASecResMaxPercent);
  chars->rowKind = SecResRowsOfThree(ASecRes.Planar, ASecRes.Section) ? 1 : 2;
  arm->codeFlag = CodeFlag;
  double user = ASecRes.UserValueFlag != 0 ? ASecRes.UserValue : 0.0;
  MainArm(arm, chars, cracks, present, forces, groupFlags, error, &user, rebar);
}

double CheckASecResLoad(const SecResCall& call, double N, double My, double Qz, double T,
                        double Mz, double Qy) {
  ArmPar arm = call.arm;
  d9Char chars = call.chars;
  d10Tr cracks = call.cracks;
  d11PA present = call.present;
  BarSet bars = call.bars;
  float forces[24];
  int16_t flag = 1;
  int16_t error = 0;
  if (!PackSecResForces(call, {N, My, Qz, T, Mz, Qy}, forces)) return -1.0;
  CallMainArmASecRes(&arm, &chars, &cracks, &present, forces, &flag, &error, &bars);
  if (error != 0) return -1.0;
  double factors[kSecResFactorCount];
  double largest = 0;
  int32_t id = 0;
  if (!ScanSecResFactors(arm, factors, &largest, &id)) return -1.0;
  ASecRes.CheckId = id;
  ASecRes.LargestFactor = largest;
  std::memcpy(reinterpret_cast<unsigned char*>(&ASecRes) + offsetof(ASecResState, Factors),
              factors, sizeof factors);
  return largest;
}

FieldProblem CalcASecResAll(bool detailed) {
  const double share = ASecRes.LongShare;
  RefreshASecResSettings();
  const ASecResState saved = ASecRes;
  SecResCall call;
  PrepareASecResCall(ASecRes, detailed, &call);
  const FieldProblem problem =
      RunSecResCases(SecResLoads, call.rowsOfThree, CheckCase, &call, &SecResResult);
  ASecRes = saved;
  ASecRes.LongShare = share;
  return problem;
}
