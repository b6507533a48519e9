// The concrete-section mode's single check and its load-table run.
#include "resistance/bet_sec_res_check.h"

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "frame/config.h"
#include "frame/messages.h"
#include "section/section_arm.h"

namespace {

// 1/9806.65: N and N*m to the library's tf and tf*m.
constexpr double kToTonneForce = 1.0 / 9806.65;

constexpr int kClassMessage = 1300;
constexpr int kClassCount = 16;

const char* const kKind4VariantCodes[4] = {"11", "12", "21", "22"};
const char* const kDensityGradeCodes[13] = {"08", "09", "10", "11", "12", "13", "14",
                                            "15", "16", "17", "18", "19", "20"};

// The class number of message 1300 + class: from its second character up to '|'. A class
// of no message gives 0, which the library refuses.
float ConcreteClassNumber(int32_t concreteClass) {
  if (concreteClass < 0 || concreteClass >= kClassCount) return 0;
  const char* text = GetMsg(kClassMessage + concreteClass);
  float value = 0;
  if (text[0] != 0 && std::sscanf(text + 1, "%f", &value) != 1) value = 0;
  return value;
}

void SetKindCode(const BetSecResState& s, char code[5]) {
  std::memset(code, 0, 5);
  switch (s.ConcreteKind) {
    case 0: code[0] = '0'; break;
    // The Cyrillic capitals A, BE and VE of code page 1251.
    case 1: code[0] = static_cast<char>(0xC0); break;
    case 2: code[0] = static_cast<char>(0xC1); break;
    case 3: code[0] = static_cast<char>(0xC2); break;
    case 4:
      if (s.Kind4Variant >= 0 && s.Kind4Variant < 4)
        std::memcpy(code, kKind4VariantCodes[s.Kind4Variant], 2);
      if (s.DensityGrade >= 0 && s.DensityGrade < 13)
        std::memcpy(code + std::strlen(code), kDensityGradeCodes[s.DensityGrade], 2);
      break;
    default: break;
  }
}

bool FitsFloat(double v) { return std::isfinite(v) && std::fabs(v) <= FLT_MAX; }

// One case of the load-table run; `context` is the run's BetSecResCall.
bool CheckCase(void* context, const SecResForces& f, double longShare, double* factors) {
  BetSecResCall call = *static_cast<const BetSecResCall*>(context);
  call.longShare = longShare;
  BetSecRes.LongShare = longShare;
  if (CheckBetSecResLoad(call, f.N, f.My, f.Qz, f.T, f.Mz, f.Qy) < 0) return false;
  std::memcpy(factors, reinterpret_cast<const unsigned char*>(&BetSecRes) +
                           offsetof(BetSecResState, Factors),
              kSecResFactorCount * sizeof(double));
  return true;
}

}  // namespace

void RefreshBetSecResSettings() {
  CodeFlag = static_cast<int16_t>(GetCodeFlag());
  BetSecResMaxPercent = GetMaxPercent();
}

void PrepareBetSecResCall(const BetSecResState& s, BetSecResCall* call) {
  std::memset(call, 0, sizeof *call);
  call->rowsOfThree = SecResRowsOfThree(s.Planar, s.Section);
  call->longShare = s.LongShare;
  call->normDivisor = s.NormDivisor;

  ArmPar& arm = call->arm;
  arm.groupCount = 1;
  arm.planar = s.Planar == 1 ? 1 : 0;
  arm.task = 2;
  arm.elementLength = static_cast<float>(s.ElementLength);
  const int32_t type = s.Section.type;
  arm.sectionCode = static_cast<float>(type >= 0 && type <= 3 ? type : 6);
  SetArmSectionSizes(s.Section, &arm);

  d9Char& c = call->chars;
  c.concreteClassValue = ConcreteClassNumber(s.ConcreteClass);
  SetKindCode(s, c.concreteKindCode);
  c.concreteFactors[0] = static_cast<float>(s.ConcreteFactor3);
  c.concreteFactors[1] = static_cast<float>(s.ConcreteFactor1);
  c.concreteFactors[2] = static_cast<float>(s.ConcreteFactor2);
  // A length factor of 0 means none: both effective lengths are the element's.
  const bool noFactors = s.LengthFactor1 == 0.0 || s.LengthFactor2 == 0.0;
  const double length = s.ElementLength;
  c.effLength1 = static_cast<float>(noFactors ? length : length * s.LengthFactor1);
  c.effLength2 = static_cast<float>(noFactors ? length : length * s.LengthFactor2);
  c.structureFlag = s.StructureFlag == 1 ? 0 : 1;
  c.memberValue1 = static_cast<float>(s.Eccentricity1);
  c.memberValue2 = static_cast<float>(s.Eccentricity2);

  call->cracks.crackMode = s.Planar == 1 ? 1 : 0;
}

void CallMainArmBetSecRes(ArmPar* arm, d9Char* chars, d10Tr* cracks, d11PA* present,
                          float* forces, int16_t* groupFlags, int16_t* error, BarSet* rebar) {
  chars->maxPercent = static_cast<float>(BetSecResMaxPercent);
  chars->rowKind = SecResRowsOfThree(BetSecRes.Planar, BetSecRes.Section) ? 1 : 2;
  arm->codeFlag = CodeFlag;
  arm->sectionModeFlag = BetSecRes.ArmParFlag == 1 ? 1 : 0;
  double user = 0.0;
  MainArm(arm, chars, cracks, present, forces, groupFlags, error, &user, rebar);
}

bool PackBetSecResForces(const BetSecResCall& call, const SecResForces& f, float forces[24]) {
  std::memset(forces, 0, 24 * sizeof *forces);
  double values[6];
  int count;
  if (call.rowsOfThree) {
    const double row[3] = {f.N, f.My, f.Qz};
    std::memcpy(values, row, sizeof row);
    count = 3;
  } else {
    const double row[6] = {f.N, f.T, f.My, f.Qz, f.Mz, f.Qy};
    std::memcpy(values, row, sizeof row);
    count = 6;
  }
  for (int k = 0; k < count; ++k) {
    // Never narrow a value a float cannot hold: that case goes the library-error way.
    if (!FitsFloat(values[k])) return false;
    const float design = static_cast<float>(values[k]);
    const double rows[4] = {design, design * call.longShare, design / call.normDivisor,
                            design / call.normDivisor * call.longShare};
    for (int r = 0; r < 4; ++r) {
      const double scaled = rows[r] * kToTonneForce;
      if (!FitsFloat(rows[r]) || !FitsFloat(scaled)) return false;
      forces[r * count + k] = static_cast<float>(static_cast<float>(rows[r]) * kToTonneForce);
    }
  }
  return true;
}

double CheckBetSecResLoad(const BetSecResCall& call, double N, double My, double Qz, double T,
                          double Mz, double Qy) {
  ArmPar arm = call.arm;
  d9Char chars = call.chars;
  d10Tr cracks = call.cracks;
  d11PA present = call.present;
  float forces[24];
  int16_t flag = 1;
  int16_t error = 0;
  if (!PackBetSecResForces(call, {N, My, Qz, T, Mz, Qy}, forces)) return -1.0;
  CallMainArmBetSecRes(&arm, &chars, &cracks, &present, forces, &flag, &error, nullptr);
  if (error != 0) return -1.0;
  double factors[kSecResFactorCount];
  std::memcpy(factors,
              reinterpret_cast<const unsigned char*>(&arm) + offsetof(ArmPar, CheckFactors),
              sizeof factors);
  double largest = 0;
  int32_t id = 0;
  for (int k = 0; k < kSecResFactorCount; ++k) {
    // A factor that is no number would compare as a pass.
    if (!std::isfinite(factors[k])) return -1.0;
    if (factors[k] > largest) {
      largest = factors[k];
      id = kSecResFirstCheckId + k;
    }
  }
  BetSecRes.CheckId = id;
  BetSecRes.LargestFactor = largest;
  std::memcpy(reinterpret_cast<unsigned char*>(&BetSecRes) + offsetof(BetSecResState, Factors),
              factors, sizeof factors);
  return largest;
}

SecResProblem CalcBetSecResAll() {
  const double share = BetSecRes.LongShare;
  RefreshBetSecResSettings();
  const BetSecResState saved = BetSecRes;
  BetSecResCall call;
  PrepareBetSecResCall(BetSecRes, &call);
  const SecResProblem problem =
      RunSecResCases(SecResLoads, call.rowsOfThree, CheckCase, &call, &SecResResult);
  BetSecRes = saved;
  BetSecRes.LongShare = share;
  return problem;
}
