// The beam modes' side of the library contract: the wrappers of MainArm, the packing of
// the beam forces and the bars made from a selection result.
#include "beam/beam_arm_contract.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "beam/beam_messages.h"
#include "beam/beam_state.h"
#include "beam/beam_statics.h"
#include "frame/messages.h"

namespace {

void PrepareCall(const ArmCallSettings& settings, ArmPar* arm, d9Char* chars) {
  chars->maxPercent = static_cast<float>(settings.maxPercent);
  chars->rowKind = 1;
  arm->codeFlag = static_cast<int16_t>(settings.codeFlag);
}

float Scaled(double value) {
  const float f = static_cast<float>(value);
  return static_cast<float>(f * kArmForceScale);
}

// Bars needed for `area` of bars of `unitArea` each: whole bars, one more for a remainder.
int32_t CountFor(float area, double unitArea) {
  if (!(unitArea > 0) || !std::isfinite(area) || !(area > 0)) return 0;
  const double n = area / unitArea;
  if (n >= 1e6) return 1000000;
  int32_t count = static_cast<int32_t>(n);
  if (count * unitArea < area) ++count;
  return count;
}

}  // namespace

void CallMainArmEBeam(const ArmCallSettings& settings, const BeamState& beam, ArmPar* arm,
                      d9Char* chars, d10Tr* cracks, d11PA* present, float* forces,
                      int16_t* groupFlags, int16_t* error, BarSet* rebar) {
  PrepareCall(settings, arm, chars);
  double user = beam.userValueOn != 0 ? beam.userValue : 0.0;
  MainArm(arm, chars, cracks, present, forces, groupFlags, error, &user, rebar);
}

void CallMainArmLimitMoment(const ArmCallSettings& settings, ArmPar* arm, d9Char* chars,
                            d10Tr* cracks, d11PA* present, float* forces, int16_t* groupFlags,
                            int16_t* error, BarSet* rebar) {
  PrepareCall(settings, arm, chars);
  double user = 0.0;
  MainArm(arm, chars, cracks, present, forces, groupFlags, error, &user, rebar);
}

float* PackEBeamForces(float* forces, int16_t* groupFlags, int point,
                       const BeamEnvelopeTables& envelopes) {
  if (point < 0 || point >= kBeamForceRows) return forces;
  const BeamEnvelopeTables& e = envelopes;
  const double (*moments[4])[kBeamCombinationModes] = {e.mMax, e.mMin, e.mAtQMax, e.mAtQMin};
  const double (*shears[4])[kBeamCombinationModes] = {e.qAtMMax, e.qAtMMin, e.qMax, e.qMin};
  const unsigned char* special[4] = {e.mMaxSpecial, e.mMinSpecial, e.qMaxSpecial, e.qMinSpecial};
  for (int g = 0; g < 4; ++g) {
    for (int c = 0; c < kBeamCombinationModes; ++c) {
      float* row = forces + 12 * g + 3 * c;
      row[0] = 0.0f;
      row[1] = Scaled(moments[g][point][c]);
      row[2] = Scaled(shears[g][point][c]);
    }
    groupFlags[g] = static_cast<int16_t>(1 + special[g][point]);
  }
  return forces;
}

void FillBarSetFromAreas(BarSet* bars, const ArmPar* result, double barDiameter,
                         double transDiameter) {
  std::memset(bars, 0, sizeof *bars);
  float row1[10], swArea1, swArea2, swSpacing1, swSpacing2;
  std::memcpy(row1, result->row1, sizeof row1);
  std::memcpy(&swArea1, &result->swArea1, sizeof swArea1);
  std::memcpy(&swArea2, &result->swArea2, sizeof swArea2);
  std::memcpy(&swSpacing1, &result->swSpacing1, sizeof swSpacing1);
  std::memcpy(&swSpacing2, &result->swSpacing2, sizeof swSpacing2);
  const double pi = 3.14159265358979323846;
  const double bar = pi * barDiameter * barDiameter * 0.25 * 0.01;
  const double trans = pi * transDiameter * transDiameter * 0.25 * 0.01;
  bars->nBottom = CountFor(row1[0] == 0.0f ? row1[5] : row1[0], bar);
  bars->nTop = CountFor(row1[1], bar);
  bars->nSide1 = CountFor(row1[2], bar);
  bars->nSide2 = CountFor(row1[3], bar);
  bars->dBottom = bars->dTop = bars->dSide1 = bars->dSide2 = barDiameter;
  bars->dTrans1 = bars->dTrans2 = transDiameter;
  bars->sTrans1 = swSpacing1;
  bars->sTrans2 = swSpacing2;
  bars->legsTrans1 = CountFor(swArea1, trans);
  bars->legsTrans2 = CountFor(swArea2, trans);
}

const char* GetSteelClassCode(int index) {
  static const char* const kCodes[] = {"A1", "A2", "A3", "A4", "A5", "A6", "BP1", "A400", "A500"};
  return index >= 0 && index < 9 ? kCodes[index] : "";
}

float GetConcreteClassValue(int classIndex) {
  const char* text = GetMsg(kMsgFirstConcreteClass + std::min(std::max(classIndex, 0), 15));
  if (!text[0]) return 0;
  char number[64];
  std::snprintf(number, sizeof number, "%s", text + 1);
  if (char* bar = std::strchr(number, '|')) *bar = 0;
  return static_cast<float>(std::strtod(number, nullptr));
}

void SetConcreteKindCode(const ConcreteAndCracks& c, char (&code)[5]) {
  static const char* const kKinds[] = {"0", "\xC0", "\xC1", "\xC2"};
  static const char* const kVariants[] = {"11", "12", "21", "22"};
  if (c.concreteKind >= 0 && c.concreteKind <= 3) {
    std::snprintf(code, sizeof code, "%s", kKinds[c.concreteKind]);
    return;
  }
  const int variant = std::min(std::max(static_cast<int>(c.lightweightVariant), 0), 3);
  const int grade = std::min(std::max(static_cast<int>(c.densityGrade), 0), 12);
  char text[8];
  std::snprintf(text, sizeof text, "%s%02d", kVariants[variant], 8 + grade);
  std::snprintf(code, sizeof code, "%s", text);
}
