// Records filled as the program fills them, for the tests and the benchmark.
#pragma once

#include <cstring>
#include <vector>

#include "armdll/arm_records.h"

constexpr double kNewtonToTf = 0.00010197162129779283;

struct ArmCall {
  ArmPar arm;
  d9Char chars;
  d10Tr cracks;
  d11PA present;
  std::vector<float> forces;
  std::vector<int16_t> flags;
  int16_t error;
  double user;
  BarSet bars;
  bool withBars;

  ArmCall() {
    std::memset(&arm, 0, sizeof arm);
    std::memset(&chars, 0, sizeof chars);
    std::memset(&cracks, 0, sizeof cracks);
    std::memset(&present, 0, sizeof present);
    std::memset(&bars, 0, sizeof bars);
    error = -1;
    user = 0;
    withBars = false;
    arm.planar = 1;
    arm.task = 2;
    arm.codeFlag = 0;
    chars.rowKind = 1;
    chars.concreteClassValue = 25;
    std::strcpy(chars.concreteKindCode, "0");
    chars.concreteFactors[0] = 0;
    chars.concreteFactors[1] = 1;
    chars.concreteFactors[2] = 1;
    std::strcpy(chars.longSteelCode, "A400");
    std::strcpy(chars.transSteelCode, "A1");
    chars.longSteelFactor = 1;
    chars.transSteelFactor = 1;
    chars.maxPercent = 10;
    cracks.crackMode = 1;
    cracks.barDiamBottom = 20;
    cracks.barDiamTop = 20;
    cracks.transBarDiam = 8;
    cracks.airHumidity = 1;
  }

  void Rect(float b, float h, float a, float a2) {
    arm.sectionCode = 0;
    arm.b = b;
    arm.h = h;
    chars.axisBottom = a;
    chars.axisTop = a2;
    present.coverBottom = a;
    present.coverTop = a2;
  }
  void Tee(float code, float b, float h, float bf, float hf, float a, float a2) {
    Rect(b, h, a, a2);
    arm.sectionCode = code;
    arm.bf = bf;
    arm.hf = hf;
  }
  // As the concrete-section mode calls: its option flag set.
  void SetSectionModeFlag() { arm.sectionModeFlag = 1; }
  // Areas of the bars under check (cm2), two bars a face.
  void Areas(float bottom, float top) {
    present.areas[0] = bottom;
    present.areas[1] = top;
  }
  // One group of four rows (N, M, Q) from forces in N and N*m; long-term share k, the
  // normative values the design ones divided by 1.1.
  void AddGroup(double N, double M, double Q, double k = 1.0) {
    const double rows[4] = {1.0, k, 1.0 / 1.1, k / 1.1};
    for (double f : rows) {
      forces.push_back(static_cast<float>(static_cast<float>(N * f) * kNewtonToTf));
      forces.push_back(static_cast<float>(static_cast<float>(M * f) * kNewtonToTf));
      forces.push_back(static_cast<float>(static_cast<float>(Q * f) * kNewtonToTf));
    }
    flags.push_back(1);
    arm.groupCount = static_cast<int16_t>(flags.size());
  }
  // One group of rows of six (N, T, My, Qz, Mz, Qy) from forces in N and N*m, as the column
  // and section modes send them; the four rows are `v` times scale[0..3] (design, its
  // long-term part, normative, its long-term part), all alike when no scale is given.
  void AddSpatialGroup(const double (&v)[6]) {
    const double alike[4] = {1, 1, 1, 1};
    AddSpatialGroup(v, alike);
  }
  void AddSpatialGroup(const double (&v)[6], const double (&scale)[4]) {
    chars.rowKind = 2;
    arm.planar = 0;
    for (int r = 0; r < 4; ++r)
      for (double x : v) forces.push_back(static_cast<float>(x * scale[r] * kNewtonToTf));
    flags.push_back(1);
    arm.groupCount = static_cast<int16_t>(flags.size());
  }
  void Run() {
    MainArm(&arm, &chars, &cracks, &present, forces.empty() ? nullptr : forces.data(),
            flags.empty() ? nullptr : flags.data(), &error, &user, withBars ? &bars : nullptr);
  }
};

// A 4 m column, 40 x 40, a = 4 cm, two bars of 22.6 mm at each face and one of 16 mm at
// each side given (withBars), B25, A400 (SP), l0 4 m in both planes; no forces yet.
inline ArmCall SlenderSquareColumn(int task) {
  ArmCall c;
  c.arm.task = static_cast<int16_t>(task);
  c.Rect(40, 40, 4, 4);
  c.Areas(8, 8);
  c.withBars = true;
  c.bars.nBottom = c.bars.nTop = 2;
  c.bars.dBottom = c.bars.dTop = 22.6f;
  c.bars.useSide = 1;
  c.bars.nSide1 = 1;
  c.bars.dSide1 = 16;
  c.chars.effLength1 = c.chars.effLength2 = 4;
  c.arm.elementLength = 4;
  return c;
}
