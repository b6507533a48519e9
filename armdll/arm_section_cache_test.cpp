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

// How far a value may move from the previous library's: the check factors by the stopping
// rules of their searches (the oblique one follows its roots from load to load now); a
// choice of bars, and the factors of the bars chosen, by the stopping rules of the choice
// (its golden search ends within 1e-4 of its span, where the total is flat and the split
// between the faces is free); counts and codes not at all.
double Tolerance(bool choice, int column, double previous) {
  const double size = std::max(1.0, std::fabs(previous));
  if (column < kCheckFactorCount + 26) return (choice ? 1e-3 : 1e-7) * size;
  if (column < kCheckFactorCount + 28) return 1e-7 * size;  // curvatures
  return 0;
}

// Factors that differ from the previous library's, and why: oblique bending in tension with
// unsymmetric bars. The zone angle at which the resistance's moment lies along the load's
// was missed where the zone stops meeting the load's ray within the scanned half-turn, and
// the factor was the cap 1e6.
struct Changed {
  int record, column;
  double now;
};
const Changed kChanged[] = {
    {9, 2, 1.3166768767582335},
    {19, 2, 4.5836909539337913},
    {38, 2, 0.85458745260590885},
    {44, 2, 0.67064339062912925},
};

// Choices that those capped factors misled at trial areas (record 29: 24.18 + 20.07 cm2
// before; record 31, the choice by strength alone of its second row: 11.83 + 32.77). Their
// least total is flat over a wide range of splits between the faces, so where the choice now
// lands within it moves with the last bits of the searches: they must give no more bars
// than before, and bars that hold.
struct ChangedChoice {
  int record;
  bool secondRow;
};
const ChangedChoice kChangedChoices[] = {{29, false}, {31, true}};

// Records whose crack checks see N now (the steel stress from N and M together, the
// formation by the moment about the kern point): their crack factors k 20 to 28 are new.
// In the choices 31 and 60 the crack requirements under N decide the bars, so the choice
// and the factors of its bars are new as well: they must hold.
const int kCracksUnderN[] = {4, 7, 9, 21, 36, 40, 49, 53, 57};
const int kChoicesByCracksUnderN[] = {31, 60};
constexpr int kFirstCrackCheck = 20, kLastCrackCheck = 28;

constexpr int kRow1 = kCheckFactorCount, kRow2 = kCheckFactorCount + 10;

double Total(const double* row) { return row[0] + row[1] + 2 * row[2]; }

TEST(SectionCache, SampleRecordsGiveThePreviousLibrarysResults) {
  ClearArmCache();
  for (int i = 0; i < kPreviousCount; ++i) {
    ArmCall c = SampleRecord(i);
    const bool choice = c.arm.task == 0;
    c.Run();
    double now[kSampleOutputCount];
    SampleOutputs(c, now);
    const double* before = kPreviousResults[i];
    int from = kSampleOutputCount, to = kSampleOutputCount;  // outputs of a changed choice
    for (const ChangedChoice& changed : kChangedChoices)
      if (changed.record == i) {
        const int row = changed.secondRow ? kRow2 : kRow1;
        EXPECT_LE(Total(now + row), Total(before + row) * (1 + 1e-6)) << "record " << i;
        EXPECT_LE(now[kRow1 + 8], 1 + 1e-6) << "record " << i;  // governing factor
        from = changed.secondRow ? kRow2 : 0;
        to = changed.secondRow ? kRow2 + 8 : kRow1 + 10;
      }
    bool cracksUnderN = false;
    for (int record : kCracksUnderN) cracksUnderN = cracksUnderN || record == i;
    for (int record : kChoicesByCracksUnderN)
      if (record == i) {
        EXPECT_LE(now[kRow1 + 8], 1 + 1e-6) << "record " << i;  // governing factor
        EXPECT_EQ(now[kSampleOutputCount - 1], before[kSampleOutputCount - 1]) << "record " << i;
        from = 0;
        to = kSampleOutputCount;
      }
    for (int k = 0; k < kSampleOutputCount; ++k) {
      if (k >= from && k < to) continue;
      if (cracksUnderN && k >= kFirstCrackCheck && k <= kLastCrackCheck) continue;
      double expected = before[k];
      for (const Changed& changed : kChanged)
        if (changed.record == i && changed.column == k) expected = changed.now;
      EXPECT_NEAR(now[k], expected, Tolerance(choice, k, expected))
          << "record " << i << " output " << k;
    }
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
  // A column under oblique bending: its zone angles are kept as well.
  ArmCall column;
  column.Rect(40, 50, 4, 4);
  column.Areas(10, 6);
  column.chars.effLength1 = column.chars.effLength2 = 5;
  column.arm.elementLength = 5;
  for (int g = 0; g < 3; ++g) {
    const double N = -(6e5 + 2e5 * g), M1 = (g - 1) * 8e4 + 2e4, M2 = 5e4 - 3e4 * g;
    column.AddSpatialGroup({N, 0, M1, 0, M2, 0});
  }
  calls.push_back(column);
  const float tops[] = {6.5f, 8, 12};
  for (float top : tops) {
    ArmCall c = column;
    c.present.areas[1] = top;
    calls.push_back(c);
  }
  ArmCall tension = column;
  for (size_t k = 0; k < tension.forces.size(); k += 6) tension.forces[k] *= -0.2f;
  calls.push_back(tension);
  return calls;
}

TEST(SectionCache, ResultsDoNotDependOnTheCallsBefore) {
  std::vector<ArmCall> pool = Neighbours();
  const int neighbours = static_cast<int>(pool.size());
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
    const int i = call % 5 == 0 ? r.Below(n) : r.Below(neighbours);
    ArmCall c = pool[i];
    c.Run();
    ASSERT_EQ(c.error, 0);
    ASSERT_EQ(std::memcmp(&c.arm, &fresh[i], sizeof c.arm), 0) << "record " << i << " call " << call;
  }
}

}  // namespace
