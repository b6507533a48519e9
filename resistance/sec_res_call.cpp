// The library records both section modes fill alike, the force rows and the factor scan.
#include "resistance/sec_res_call.h"

#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstring>

#include "frame/messages.h"

namespace {

// 1/9806.65: N and N*m to the library's tf and tf*m.
constexpr double kToTonneForce = 1.0 / 9806.65;

constexpr int kClassMessage = 1300;
constexpr int kClassCount = 16;

// Two characters each; SetSecResKindCode copies them without a terminator.
const char* const kKind4VariantCodes[4] = {"11", "12", "21", "22"};
const char* const kDensityGradeCodes[13] = {"08", "09", "10", "11", "12", "13", "14",
                                            "15", "16", "17", "18", "19", "20"};

// False also for NaN and infinity. It is asked before a cast, since converting a double outside
// the range of float is undefined.
bool FitsFloat(double v) { return std::isfinite(v) && std::fabs(v) <= FLT_MAX; }

}  // namespace

// The first character is skipped and the number read up to the first character that cannot belong
// to it: "B25|" would give 25. The test for an empty text keeps text + 1 inside the string.
float SecResConcreteClassNumber(int32_t concreteClass) {
  if (concreteClass < 0 || concreteClass >= kClassCount) return 0;
  const char* text = GetMsg(kClassMessage + concreteClass);
  float value = 0;
  if (text[0] != 0 && std::sscanf(text + 1, "%f", &value) != 1) value = 0;
  return value;
}

// For kind 4, variant 1 and grade 3 give "12" and "11", together "1211". The fifth byte stays 0
// and ends the text.
void SetSecResKindCode(int32_t kind, int32_t variant, int32_t grade, char code[5]) {
  std::memset(code, 0, 5);
  switch (kind) {
    case 0: code[0] = '0'; break;
    // The Cyrillic capitals A, BE and VE of code page 1251.
    case 1: code[0] = static_cast<char>(0xC0); break;
    case 2: code[0] = static_cast<char>(0xC1); break;
    case 3: code[0] = static_cast<char>(0xC2); break;
    case 4:
      // An index outside its table adds nothing; without a variant code the grade's code moves to
      // the front.
      if (variant >= 0 && variant < 4) std::memcpy(code, kKind4VariantCodes[variant], 2);
      if (grade >= 0 && grade < 13)
        std::memcpy(code + std::strlen(code), kDensityGradeCodes[grade], 2);
      break;
    default: break;
  }
}

void PrepareSecResCallBase(const SectionData& section, int32_t planar, double elementLength,
                           SecResCall* call) {
  // Must come first: it wipes the whole call, so whatever the caller adds, such as the share and
  // the divisor, has to be set afterwards.
  std::memset(call, 0, sizeof *call);
  // A ring gets rows of six even in the planar layout, though arm.planar is still 1 then.
  call->rowsOfThree = planar == 1 && section.type != kSectionRing;
  ArmPar& arm = call->arm;
  arm.groupCount = 1;
  arm.planar = planar == 1 ? 1 : 0;
  arm.task = 2;
  arm.elementLength = static_cast<float>(elementLength);
  const int32_t type = section.type;
  // Types 0 to 3 are passed on as they are; any other becomes 6.
  arm.sectionCode = static_cast<float>(type >= 0 && type <= 3 ? type : 6);
  SetArmSectionSizes(section, &arm);
}

// The rows lie one after another, `count` values each: with rows of three, My of the third row is
// forces[2 * 3 + 1], and the last twelve values stay 0. After false the array may be partly filled
// and must not be used.
bool PackSecResForces(const SecResCall& call, const SecResForces& f, float forces[24]) {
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
    // For N = 98066.5, a share of 0.5 and a divisor of 1.25, the four rows get 10, 5, 8 and 4 tf.
    const double rows[4] = {design, design * call.longShare, design / call.normDivisor,
                            design / call.normDivisor * call.longShare};
    for (int r = 0; r < 4; ++r) {
      const double scaled = rows[r] * kToTonneForce;
      // Also catches a divisor of 0, whose quotient is infinite or no number.
      if (!FitsFloat(rows[r]) || !FitsFloat(scaled)) return false;
      forces[r * count + k] = static_cast<float>(static_cast<float>(rows[r]) * kToTonneForce);
    }
  }
  return true;
}

// `factors` must have room for kSecResFactorCount values.
bool ScanSecResFactors(const ArmPar& arm, double factors[], double* largest, int32_t* checkId) {
  std::memcpy(factors,
              reinterpret_cast<const unsigned char*>(&arm) + offsetof(ArmPar, CheckFactors),
              kSecResFactorCount * sizeof(double));
  *largest = 0;
  *checkId = 0;
  for (int k = 0; k < kSecResFactorCount; ++k) {
    // On this return the largest factor and its check cover only the factors before the bad one.
    if (!std::isfinite(factors[k])) return false;
    // Of equal factors the first keeps its check: 0.8, 1.1, 1.1 gives 1.1 with the second check.
    if (factors[k] > *largest) {
      *largest = factors[k];
      *checkId = kSecResFirstCheckId + k;
    }
  }
  return true;
}
