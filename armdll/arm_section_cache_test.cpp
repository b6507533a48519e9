// The work kept between calls changes no result: the same outputs, bit for bit, whatever
// came before, and the outputs of the library from before it kept anything.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "armdll/arm_sample_records.h"
#include "armdll/arm_section_cache.h"

namespace {

const double kPreviousResults[][kSampleOutputCount] = {
#include "armdll/arm_sample_results.inc"
};
constexpr int kPreviousCount = sizeof kPreviousResults / sizeof kPreviousResults[0];

// How far a value may move from the previous library's: the factors by the stopping rules of
// their searches (the oblique one refines its roots differently now), the chosen areas by
// those of the choice (its golden search ends within 1e-4 of its span, where the total is
// flat and the split between the faces is free); counts and codes not at all.
double Tolerance(int column, double previous) {
  const double size = std::max(1.0, std::fabs(previous));
  if (column < kCheckFactorCount) return 1e-7 * size;
  if (column < kCheckFactorCount + 26) return 2e-4 * size;
  if (column < kCheckFactorCount + 28) return 1e-7 * size;  // curvatures
  return 0;
}

TEST(SectionCache, SampleRecordsGiveThePreviousLibrarysResults) {
  ClearArmCache();
  for (int i = 0; i < kPreviousCount; ++i) {
    ArmCall c = SampleRecord(i);
    c.Run();
    double now[kSampleOutputCount];
    SampleOutputs(c, now);
    for (int k = 0; k < kSampleOutputCount; ++k)
      EXPECT_NEAR(now[k], kPreviousResults[i][k], Tolerance(k, kPreviousResults[i][k]))
          << "record " << i << " output " << k;
  }
}

// Prints the table above from the library as it stands; for when a new check rightly
// changes the results (run with --gtest_also_run_disabled_tests).
TEST(SectionCache, DISABLED_PrintSampleResults) {
  for (int i = 0; i < kPreviousCount; ++i) {
    ArmCall c = SampleRecord(i);
    c.Run();
    double v[kSampleOutputCount];
    SampleOutputs(c, v);
    std::printf("  {");
    for (int k = 0; k < kSampleOutputCount; ++k) std::printf("%s%.17g", k ? ", " : "", v[k]);
    std::printf("},\n");
  }
}

// Records that share a section with others and differ from them in one of the inputs the
// kept work is made from, or in the forces alone.
std::vector<ArmCall> Neighbours() {
  std::vector<ArmCall> calls;
  ArmCall base;
  base.Rect(30, 60, 4, 4);
  base.Areas(12, 4);
  base.chars.effLength1 = base.chars.effLength2 = 7;
  base.arm.elementLength = 7;
  base.cracks.crackMode = 3;
  base.cracks.crackWidth1 = 0.4f;
  base.cracks.crackWidth2 = 0.3f;
  base.AddGroup(-400e3, 180e3, 60e3, 0.7);
  base.AddGroup(-100e3, -60e3, -20e3, 0.7);
  calls.push_back(base);
  auto vary = [&](void (*change)(ArmCall*)) {
    ArmCall c = base;
    change(&c);
    calls.push_back(c);
  };
  vary([](ArmCall* c) { c->present.areas[0] = 12.5f; });
  vary([](ArmCall* c) { c->present.areas[1] = 4.5f; });
  vary([](ArmCall* c) { c->chars.concreteClassValue = 30; });
  vary([](ArmCall* c) { std::strcpy(c->chars.longSteelCode, "A500"); });
  vary([](ArmCall* c) { c->chars.concreteFactors[1] = 0.9f; });
  vary([](ArmCall* c) { c->arm.codeFlag = 1; });
  vary([](ArmCall* c) { c->chars.axisBottom = 5; });
  vary([](ArmCall* c) { c->chars.axisTop = 3; });
  vary([](ArmCall* c) { c->arm.h = 61; });
  vary([](ArmCall* c) { c->arm.b = 31; });
  vary([](ArmCall* c) { c->arm.sectionCode = 2, c->arm.bf = 60, c->arm.hf = 10; });
  vary([](ArmCall* c) { c->arm.sectionCode = 2, c->arm.bf = 60, c->arm.hf = 12; });
  vary([](ArmCall* c) {
    c->withBars = true;
    c->bars.nBottom = 4;
    c->bars.nTop = 2;
  });
  vary([](ArmCall* c) {
    c->withBars = true;
    c->bars.nBottom = 4;
    c->bars.nTop = 2;
    c->bars.useSide = 1;
    c->bars.nSide1 = 2;
    c->bars.dSide1 = 12;
  });
  vary([](ArmCall* c) { c->forces[1] *= 1.5f; });
  vary([](ArmCall* c) { c->forces[0] *= 0.5f; });
  vary([](ArmCall* c) { c->chars.effLength1 = 3; });
  return calls;
}

TEST(SectionCache, ResultsDoNotDependOnTheCallsBefore) {
  std::vector<ArmCall> pool = Neighbours();
  for (int i = 0; i < 40; ++i) pool.push_back(SampleRecord(i, 3));
  // Each record alone, nothing kept from before.
  std::vector<ArmPar> fresh;
  for (ArmCall c : pool) {
    ClearArmCache();
    c.Run();
    ASSERT_EQ(c.error, 0);
    fresh.push_back(c.arm);
  }
  // Then in a long mixed order, with runs on one section and many sections in turn, more
  // than are kept at once.
  SampleRandom r(7);
  const int n = static_cast<int>(pool.size());
  for (int call = 0; call < 6 * n; ++call) {
    const int i = call % 5 == 0 ? r.Below(n) : r.Below(19 < n ? 19 : n);
    ArmCall c = pool[i];
    c.Run();
    ASSERT_EQ(c.error, 0);
    ASSERT_EQ(std::memcmp(&c.arm, &fresh[i], sizeof c.arm), 0) << "record " << i << " call " << call;
  }
}

}  // namespace
