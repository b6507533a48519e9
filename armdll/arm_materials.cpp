#include "armdll/arm_materials.h"

#include <cmath>
#include <cstring>

#include "section/material_tables.h"

namespace {

// B values of the class indices of the common tables.
const double kClassValues[kConcreteClassCount] = {1,  1.5, 2,  2.5, 3.5, 5,  7.5, 10, 12.5, 15,
                                                  20, 25,  30, 35,  40,  45, 50,  55, 60};

const char* const kSteelCodes[kSteelClassCount] = {"A1", "A2", "A3",  "A4",  "A5",
                                                    "A6", "BP1", "A400", "A500"};

// SP 52-101-2003, heavy concrete of classes B10 ... B60 (tables 5.1, 5.2, 5.4), MPa.
const double kSpClass[11] = {10, 15, 20, 25, 30, 35, 40, 45, 50, 55, 60};
const double kSpRb[11] = {6.0, 8.5, 11.5, 14.5, 17.0, 19.5, 22.0, 25.0, 27.5, 30.0, 33.0};
const double kSpRbt[11] = {0.56, 0.75, 0.9, 1.05, 1.15, 1.3, 1.4, 1.5, 1.6, 1.7, 1.8};
const double kSpRbn[11] = {7.5, 11.0, 15.0, 18.5, 22.0, 25.5, 29.0, 32.0, 36.0, 39.5, 43.0};
const double kSpRbtn[11] = {0.85, 1.1, 1.35, 1.55, 1.75, 1.95, 2.1, 2.25, 2.45, 2.6, 2.75};
const double kSpEb[11] = {19000, 24000, 27500, 30000, 32500, 34500,
                          36000, 37000, 38000, 39000, 39500};

// SP 52-101-2003, reinforcement of table 5.8 by the program's labels: A1 as A240, A2 as
// A300, A3 and A400 as A400, A500, BP1 as B500 (Rs, Rsc, Rsw, Rs,n), MPa. The classes A4 to
// A6 lie outside that code and keep the values of the common tables.
struct SpSteel {
  int steelClass;
  double Rs, Rsc, Rsw, Rsn;
};
const SpSteel kSpSteel[] = {
    {0, 215, 215, 170, 240}, {1, 270, 270, 215, 300}, {2, 355, 355, 285, 400},
    {7, 355, 355, 285, 400}, {8, 435, 400, 300, 500}, {6, 415, 360, 300, 500},
};

int FindClassIndex(double value) {
  for (int i = 0; i < kConcreteClassCount; ++i)
    if (std::fabs(kClassValues[i] - value) < 0.01) return i;
  return -1;
}

int FindSpClass(double value) {
  for (int i = 0; i < 11; ++i)
    if (std::fabs(kSpClass[i] - value) < 0.01) return i;
  return -1;
}

// Kind, lightweight variant and density grade from the kind code; false when unknown.
bool ParseKindCode(const char code[5], int* kind, int* variant, int* grade) {
  char text[6];
  std::memcpy(text, code, 5);
  text[5] = 0;
  const unsigned char first = static_cast<unsigned char>(text[0]);
  *variant = 0;
  *grade = 0;
  if (std::strcmp(text, "0") == 0) { *kind = kConcreteHeavy; return true; }
  if (first == 0xC0 && text[1] == 0) { *kind = kConcreteFineA; return true; }
  if (first == 0xC1 && text[1] == 0) { *kind = kConcreteFineB; return true; }
  if (first == 0xC2 && text[1] == 0) { *kind = kConcreteFineC; return true; }
  // Lightweight: an optional sub-kind of two digits, then the grade "08" ... "20".
  const size_t length = std::strlen(text);
  const char* gradeText = text;
  if (length == 4) {
    static const char* const subKinds[4] = {"11", "12", "21", "22"};
    int sub = -1;
    for (int i = 0; i < 4; ++i)
      if (text[0] == subKinds[i][0] && text[1] == subKinds[i][1]) sub = i;
    if (sub < 0) return false;
    *variant = (text[1] == '2') ? 1 : 0;  // second digit 2: porous fine aggregate
    gradeText = text + 2;
  } else if (length != 2) {
    return false;
  }
  if (gradeText[0] < '0' || gradeText[0] > '9' || gradeText[1] < '0' || gradeText[1] > '9')
    return false;
  const int g = (gradeText[0] - '0') * 10 + (gradeText[1] - '0') - 8;
  if (g < 0 || g >= kDensityGradeCount) return false;
  *kind = kConcreteLight;
  *grade = g;
  return true;
}

int TransverseClassOf(int steelClass) {
  switch (steelClass) {
    case 0: return 0;
    case 1: return 1;
    case 2: return 2;
    case 6: return 3;
    case 7: return 4;
    default: return -1;
  }
}

}  // namespace

int FindSteelClass(const char code[5]) {
  char text[6];
  std::memcpy(text, code, 5);
  text[5] = 0;
  for (int i = 0; i < kSteelClassCount; ++i)
    if (std::strcmp(text, kSteelCodes[i]) == 0) return i;
  return -1;
}

bool ResolveArmMaterials(const ArmPar& arm, const d9Char& chars, const d10Tr& cracks,
                         ArmMaterials* m) {
  *m = ArmMaterials();
  m->code = arm.codeFlag != 0 ? kCodeSnip : kCodeSp;
  if (!std::isfinite(chars.concreteClassValue)) return false;
  m->classValue = chars.concreteClassValue;
  const int classIndex = FindClassIndex(m->classValue);
  int variant = 0, grade = 0;
  if (classIndex < 0 || !ParseKindCode(chars.concreteKindCode, &m->concreteKind, &variant, &grade))
    return false;
  const int kind = m->concreteKind;

  // Working-condition factors: item 104 on Rb and Rbt, item 106 on Rb alone; 0 counts as 1
  // for callers that leave a factor unset.
  const double gammaB2 = chars.concreteFactors[1] == 0.0f ? 1.0 : chars.concreteFactors[1];
  const double gammaB = chars.concreteFactors[2] == 0.0f ? 1.0 : chars.concreteFactors[2];
  if (!(std::isfinite(gammaB2) && gammaB2 > 0) || !(std::isfinite(gammaB) && gammaB > 0))
    return false;
  const float betaInput = chars.concreteFactors[0];
  if (!std::isfinite(betaInput) || betaInput < 0.0f || betaInput > 2.0f) return false;

  const int spClass = FindSpClass(m->classValue);
  if (m->code == kCodeSp && kind == kConcreteHeavy && spClass >= 0) {
    m->Rb = kSpRb[spClass];
    m->Rbt = kSpRbt[spClass];
    m->RbSer = kSpRbn[spClass];
    m->RbtSer = kSpRbtn[spClass];
    m->Eb = kSpEb[spClass];
  } else {
    m->Rb = GetConcreteRb(kind, classIndex, 0);
    m->Rbt = GetConcreteRbt(kind, classIndex, variant, 0);
    m->RbSer = GetConcreteRbSer(kind, classIndex, 0);
    m->RbtSer = GetConcreteRbtSer(kind, classIndex, variant, 0);
    m->Eb = GetConcreteEb(kind, classIndex, 0, grade, 0);
  }
  if (!(m->Rb > 0) || !(m->Eb > 0)) return false;
  m->Rb *= gammaB2 * gammaB;
  m->Rbt *= gammaB2;

  // No steel class at all: a concrete section (the concrete-section mode sends none).
  m->plainConcrete = chars.longSteelCode[0] == 0;
  const int steel = m->plainConcrete ? 7 : FindSteelClass(chars.longSteelCode);
  if (steel < 0) return false;
  m->steelClass = steel;
  const double factorS = chars.longSteelFactor == 0.0f ? 1.0 : chars.longSteelFactor;
  const double factorSw = chars.transSteelFactor == 0.0f ? 1.0 : chars.transSteelFactor;
  if (!(std::isfinite(factorS) && factorS > 0) || !(std::isfinite(factorSw) && factorSw > 0))
    return false;
  double diameter = cracks.barDiamBottom;
  if (!std::isfinite(diameter) || diameter <= 0 || diameter > 100) diameter = 10.0;

  const SpSteel* sp = nullptr;
  if (m->code == kCodeSp)
    for (const SpSteel& s : kSpSteel)
      if (s.steelClass == steel) sp = &s;
  if (sp) {
    m->Rs = sp->Rs;
    m->Rsc = sp->Rsc;
    m->RsSer = sp->Rsn;
    m->Es = 200000.0;
  } else {
    m->Rs = GetRebarRs(steel, diameter, 0);
    m->RsSer = GetRebarRsSer(steel, diameter, 0);
    m->Es = GetRebarEs(steel, 0);
    // SNiP: compressed bars above 400 MPa are not counted on.
    m->Rsc = m->Rs < 400.0 ? m->Rs : 400.0;
  }
  if (!(m->Rs > 0) || !(m->Es > 0)) return false;
  m->Rs *= factorS;
  m->Rsc *= factorS;
  if (m->plainConcrete) {
    // Concrete structures: gamma_b9 = 0.9 (SNiP table 15), gamma_b3 = 0.9 (SP 5.1.10); no
    // bars carry anything.
    m->Rb *= 0.9;
    m->Rs = m->Rsc = m->RsSer = 0;
  }

  const int trans = FindSteelClass(chars.transSteelCode);
  m->EsW = m->Es;
  m->RsSerW = 0;
  m->transSteelClass = trans;
  if (trans >= 0) {
    if (m->code == kCodeSnip && GetRebarEs(trans, 0) > 0) m->EsW = GetRebarEs(trans, 0);
    const SpSteel* spw = nullptr;
    if (m->code == kCodeSp)
      for (const SpSteel& s : kSpSteel)
        if (s.steelClass == trans) spw = &s;
    double transDiameter = cracks.transBarDiam;
    if (!std::isfinite(transDiameter) || transDiameter <= 0 || transDiameter > 100)
      transDiameter = 8.0;
    const int transIndex = TransverseClassOf(trans);
    if (spw) m->Rsw = spw->Rsw;
    else if (transIndex >= 0) m->Rsw = GetRebarRsw(transIndex, transDiameter);
    else m->Rsw = 300.0;  // high-strength bars as stirrups: SNiP caps Rsw at 300 MPa
    m->Rsw *= factorSw;
    m->RsSerW = spw ? spw->Rsn : GetRebarRsSer(trans, transDiameter, 0);
  }

  // Limiting depth of the compressed zone.
  if (m->code == kCodeSnip) {
    double alpha = 0.85;
    if (kind == kConcreteFineA || kind == kConcreteLight) alpha = 0.80;
    if (kind == kConcreteFineB || kind == kConcreteCellular) alpha = 0.75;
    m->omega = alpha - 0.008 * m->Rb;
    m->sigmaScu = gammaB2 < 1.0 ? 500.0 : 400.0;
    m->xiR = m->omega / (1.0 + m->Rs / m->sigmaScu * (1.0 - m->omega / 1.1));
    m->linearSteelLaw = m->classValue <= 30.0 && m->Rs <= 400.0;
  } else {
    const double epsEl = m->Rs / m->Es;
    m->xiR = 0.8 / (1.0 + epsEl / 0.0035);
    m->linearSteelLaw = true;
  }
  if (!(m->xiR > 0.05 && m->xiR < 1.0)) return false;

  // phi_l = 1 + beta M1l / M1: SP fixes beta at 1; SNiP takes it by the kind of concrete
  // unless the caller gives one (item 105).
  if (m->code == kCodeSp) {
    m->beta = 1.0;
  } else if (betaInput > 0.0f) {
    m->beta = betaInput;
  } else {
    static const double byKind[kConcreteKindCount] = {1.0, 1.3, 1.5, 1.0, 1.5, 1.5};
    m->beta = byKind[kind];
  }
  return true;
}
