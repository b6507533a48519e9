// A fixed family of sound records of every kind the program sends (sections, codes, planar
// and spatial rows, slender members, crack checks, stirrups, side bars, checks and choices),
// made by a small generator of our own so that the same index gives the same record on any
// standard library. For the tests that compare results across versions of the library.
#pragma once

#include <cstdint>
#include <cstring>

#include "armdll/arm_test_support.h"

class SampleRandom {
 public:
  explicit SampleRandom(uint32_t seed) : state_(seed * 2654435761u) {}
  // A counter through a mixing function: every bit of the result depends on every bit of it.
  uint32_t Next() {
    uint32_t z = (state_ += 0x9E3779B9u);
    z = (z ^ (z >> 16)) * 0x85EBCA6Bu;
    z = (z ^ (z >> 13)) * 0xC2B2AE35u;
    return z ^ (z >> 16);
  }
  int Below(int n) { return static_cast<int>(Next() % static_cast<uint32_t>(n)); }
  // Uniform in [lo, hi), rounded to a step of 1/64 so that the value is exact in a float.
  float Between(float lo, float hi) {
    const float steps = (hi - lo) * 64.0f;
    return lo + static_cast<float>(Below(static_cast<int>(steps) + 1)) / 64.0f;
  }

 private:
  uint32_t state_;
};

// Record `index`; `maxGroups` bounds the force groups (a choice of bars with many groups of
// six components is slow under the sanitizers).
inline ArmCall SampleRecord(int index, int maxGroups = 6) {
  SampleRandom r(static_cast<uint32_t>(index) + 1);
  ArmCall c;
  const int sectionCodes[] = {0, 0, 1, 2, 3, 4, 6, 0};
  const int code = sectionCodes[r.Below(8)];
  c.arm.codeFlag = static_cast<int16_t>(r.Below(2));
  c.arm.task = static_cast<int16_t>(r.Below(4) == 0 ? 0 : 2);
  const bool spatial = r.Below(2) == 0;
  c.chars.rowKind = spatial ? 2 : 1;
  c.arm.planar = spatial ? 0 : 1;
  const float b = 20 + 10 * r.Below(5), h = 30 + 10 * r.Below(6);
  const float a = 3 + r.Below(3), a2 = 3 + r.Below(3);
  if (code == 4 || code == 6) {
    c.Rect(h, code == 6 ? 0.5f * h : 0, a, a2);
    c.arm.sectionCode = static_cast<float>(code);
  } else if (code == 0) {
    c.Rect(b, h, a, a2);
  } else {
    c.Tee(static_cast<float>(code), b, h, b + 20 + 10 * r.Below(4), 8 + 2 * r.Below(3), a, a2);
    if (code == 3) {
      c.arm.bf2 = b + 10 + 10 * r.Below(4);
      c.arm.hf2 = 8 + 2 * r.Below(3);
    }
  }
  const float classes[] = {15, 20, 25, 30, 40};
  c.chars.concreteClassValue = classes[r.Below(5)];
  const char* steels[] = {"A400", "A3", "A500", "A2"};
  std::strcpy(c.chars.longSteelCode, steels[r.Below(4)]);
  c.chars.concreteFactors[1] = r.Below(3) == 0 ? 0.9f : 1.0f;
  c.chars.structureFlag = static_cast<int16_t>(r.Below(2));
  if (r.Below(2) == 0) {
    c.chars.effLength1 = r.Between(2, 9);
    c.chars.effLength2 = r.Between(2, 9);
    c.arm.elementLength = c.chars.effLength1;
  }
  if (r.Below(3) == 0) {
    c.cracks.crackMode = 3;
    c.cracks.crackWidth1 = r.Below(4) == 0 ? 0.0f : 0.4f;
    c.cracks.crackWidth2 = 0.3f;
  }
  c.Areas(r.Between(2, 20), r.Between(2, 20));
  if (r.Below(2) == 0) {
    c.present.areas[4] = 1.01f;
    c.present.areas[5] = 10 + 5 * r.Below(3);
    if (spatial) {
      c.present.areas[6] = 1.01f;
      c.present.areas[7] = 15;
    }
  }
  if (code == 0 && c.arm.task == 2 && r.Below(3) == 0) {
    c.withBars = true;
    c.bars.nBottom = 2 + r.Below(3);
    c.bars.nTop = 2 + r.Below(2);
    c.bars.useSide = 1;
    c.bars.nSide1 = 1 + r.Below(2);
    c.bars.dSide1 = 12 + 2 * r.Below(3);
  }
  const int groups = 1 + r.Below(maxGroups);
  const bool compressed = r.Below(2) == 0;
  for (int g = 0; g < groups; ++g) {
    const double N = compressed ? -r.Between(100, 2500) * 1e3 : (r.Between(-300, 300)) * 1e3;
    const double M1 = r.Between(-250, 250) * 1e3, M2 = spatial ? r.Between(-120, 120) * 1e3 : 0;
    const double Q = r.Between(-200, 200) * 1e3, T = spatial && r.Below(3) == 0 ? 5e3 : 0;
    const double k = r.Between(0, 1);
    if (!spatial) {
      c.AddGroup(N, M1, Q, k);
      continue;
    }
    const double rows[4] = {1.0, k, 1.0 / 1.1, k / 1.1};
    for (double f : rows) {
      const double v[6] = {N, T, M1, Q, M2, 0.5 * Q};
      for (double x : v) c.forces.push_back(static_cast<float>(x * f * kNewtonToTf));
    }
    c.flags.push_back(r.Below(6) == 0 ? 2 : 1);
    c.arm.groupCount = static_cast<int16_t>(c.flags.size());
  }
  return c;
}

// The outputs a caller reads, as doubles in a fixed order.
constexpr int kSampleOutputCount = kCheckFactorCount + 10 + 10 + 6 + 2 + 4;

inline void SampleOutputs(const ArmCall& c, double* v) {
  int n = 0;
  for (int k = 0; k < kCheckFactorCount; ++k) v[n++] = c.arm.CheckFactors[k];
  for (int k = 0; k < 10; ++k) v[n++] = c.arm.row1[k];
  for (int k = 0; k < 10; ++k) v[n++] = c.arm.row2[k];
  const float transverse[6] = {c.arm.swArea1, c.arm.swArea2, c.arm.swArea1Row2,
                               c.arm.swArea2Row2, c.arm.swSpacing1, c.arm.swSpacing2};
  for (float x : transverse) v[n++] = x;
  v[n++] = c.arm.curvature1;
  v[n++] = c.arm.curvature2;
  v[n++] = c.arm.status;
  v[n++] = c.arm.failDetail;
  v[n++] = c.arm.hasRow2;
  v[n++] = c.error;
}
