#include "beam/beam_statics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <initializer_list>
#include <limits>
#include <memory>

#include "beam/matrix.h"

namespace {

constexpr int kP = kBeamPointsPerPart;
constexpr double kQ = 10000.0;  // N/m

double M(int row, int c = 0) { return BeamForceTable[row][c]; }
double Q(int row, int c = 0) { return BeamForceTable[row][kBeamMaxCases + c]; }

struct Beam {
  BeamGeometry geometry{};
  BeamLoads loads{};

  explicit Beam(std::initializer_list<double> spans) {
    int p = 1;
    for (double length : spans) geometry.partLength[p++] = length;
    geometry.lastSpan = static_cast<int32_t>(spans.size()) - 1;
  }
  Beam& LeftCantilever(double length) {
    geometry.leftCantilever = 1;
    geometry.partLength[0] = length;
    return *this;
  }
  Beam& RightCantilever(double length) {
    geometry.rightCantilever = 1;
    geometry.partLength[6] = length;
    return *this;
  }
  Beam& Fixed(bool left, bool right) {
    geometry.leftFixed = left;
    geometry.rightFixed = right;
    return *this;
  }
  Beam& Load(int type, int code, double value, double position = 0, double length = 0,
             int c = 0) {
    if (loads.caseCount <= c) loads.caseCount = c + 1;
    BeamLoadCase& lc = loads.cases[c];
    lc.load[lc.loadCount++] = {type, code, value, position, length};
    return *this;
  }
  BeamStaticsResult Run(double selfWeight = 0.0) {
    return ComputeBeamForces(geometry, loads, selfWeight, BeamForceTable, &BeamEnvelopes);
  }
};

// Relative closeness for the sampled integration of the support moments.
void ExpectClose(double actual, double expected, double relative = 1e-4) {
  EXPECT_NEAR(actual, expected, std::fabs(expected) * relative + 1e-9);
}

TEST(BeamStatics, SimplySupportedSpanUnderUniformLoad) {
  const double L = 6.0;
  Beam beam({L});
  beam.Load(kUniformLoad, 1, kQ);
  ASSERT_EQ(beam.Run().status, kBeamStaticsDone);
  const double h = L * (1.0 / kP);
  EXPECT_NEAR(M(kP + 120), kQ * L * L / 8, 1e-6);
  for (int t : {1, 37, 200, 239}) {
    const double x = t * h;
    EXPECT_NEAR(M(kP + t), kQ * x * (L - x) / 2, 1e-6) << t;
    EXPECT_NEAR(Q(kP + t), kQ * L / 2 - kQ * x, 1e-6) << t;
  }
  // The end supports are the span's own rows: their reactions, no moment.
  EXPECT_EQ(M(kP), 0.0);
  EXPECT_NEAR(Q(kP), kQ * L / 2, 1e-6);
  EXPECT_NEAR(M(2 * kP), 0.0, 1e-6);
  EXPECT_NEAR(Q(2 * kP), -kQ * L / 2, 1e-6);
  // Absent parts stay empty.
  EXPECT_EQ(M(0), 0.0);
  EXPECT_EQ(M(3 * kP), 0.0);
  EXPECT_EQ(M(6 * kP + 10), 0.0);
}

TEST(BeamStatics, FixedEndsGiveMinusQLSquaredOverTwelve) {
  const double L = 5.0;
  Beam beam({L});
  beam.Fixed(true, true).Load(kUniformLoad, 1, kQ);
  ASSERT_EQ(beam.Run().status, kBeamStaticsDone);
  ExpectClose(M(2 * kP), -kQ * L * L / 12);
  ExpectClose(M(kP + 1), -kQ * L * L / 12 + kQ * (L / kP) * (L - L / kP) / 2);
  ExpectClose(M(kP + 120), kQ * L * L / 24);
  // Without a left cantilever row 240 is the clamp itself.
  ExpectClose(M(kP), -kQ * L * L / 12);
  ExpectClose(Q(kP), kQ * L / 2);
  ExpectClose(Q(2 * kP), -kQ * L / 2);
}

TEST(BeamStatics, ProppedCantileverFixedEndMoment) {
  const double L = 4.0;
  Beam beam({L});
  beam.Fixed(false, true).Load(kUniformLoad, 1, kQ);
  ASSERT_EQ(beam.Run().status, kBeamStaticsDone);
  ExpectClose(M(2 * kP), -kQ * L * L / 8);
  ExpectClose(Q(2 * kP), -5 * kQ * L / 8);  // the clamp's reaction, at its own row
  ExpectClose(Q(kP + 1), 3 * kQ * L / 8 - kQ * L / kP);
  EXPECT_EQ(M(kP), 0.0);
  ExpectClose(Q(kP), 3 * kQ * L / 8);
}

TEST(BeamStatics, ForceAtASamplePointTakesTheShearAfterIt) {
  const double L = 7.0, P = 50000.0;
  const double h = L * (1.0 / kP), a = 100 * h;
  Beam beam({L});
  beam.Load(kConcentratedForce, 1, P, a);
  ASSERT_EQ(beam.Run().status, kBeamStaticsDone);
  const double R = P * (L - a) / L;
  EXPECT_DOUBLE_EQ(Q(kP + 99), R);
  EXPECT_DOUBLE_EQ(Q(kP + 100), R - P);
  EXPECT_NEAR(M(kP + 100), R * a, 1e-6);
  EXPECT_NEAR(M(kP + 200), R * 200 * h - P * (200 * h - a), 1e-6);
}

TEST(BeamStatics, MomentAndPartialLoadInASpan) {
  const double L = 8.0, m = 20000.0, a = 3.0, c = 2.0;
  const double h = L * (1.0 / kP);
  Beam beam({L});
  beam.Load(kConcentratedMoment, 1, m, a, 0, 0).Load(kPartialLoad, 1, kQ, a, c, 1);
  ASSERT_EQ(beam.Run().status, kBeamStaticsDone);
  for (int t : {30, 89, 90, 150}) {
    const double x = t * h;
    EXPECT_NEAR(M(kP + t, 0), -m * x / L + (x >= a ? m : 0.0), 1e-6) << t;
    EXPECT_NEAR(Q(kP + t, 0), -m / L, 1e-9);
  }
  const double R = kQ * c * (L - a - c / 2) / L;
  for (int t : {60, 100, 140, 200}) {
    const double x = t * h;
    double expected = R * x;
    if (x > a + c) expected -= kQ * c * (x - a - c / 2);
    else if (x > a) expected -= kQ * (x - a) * (x - a) / 2;
    EXPECT_NEAR(M(kP + t, 1), expected, 1e-6) << t;
  }
}

// Three-moment equation of two spans under one uniform load: M_B = -q (L1^3 + L2^3) / (8 (L1 + L2)).
TEST(BeamStatics, TwoSpansAgainstTheThreeMomentSolution) {
  const double L1 = 6.0, L2 = 4.0;
  Beam beam({L1, L2});
  beam.Load(kUniformLoad, 1, kQ).Load(kUniformLoad, 2, kQ);
  ASSERT_EQ(beam.Run().status, kBeamStaticsDone);
  const double mb = -kQ * (L1 * L1 * L1 + L2 * L2 * L2) / (8 * (L1 + L2));
  ExpectClose(M(2 * kP), mb);
  // Shear just left of the inner support and just right of it.
  const double h2 = L2 / kP;
  ExpectClose(Q(2 * kP), -kQ * L1 / 2 + mb / L1);
  ExpectClose(Q(2 * kP + 1), kQ * L2 / 2 - kQ * h2 - mb / L2);
  ExpectClose(M(kP + 120), kQ * 3 * (L1 - 3) / 2 + mb * 3 / L1);  // x = 3
  // Spans beyond the last are absent: the end row keeps only the end moment 0.
  EXPECT_NEAR(M(3 * kP), 0.0, 1e-9);
  // Symmetric loading of equal spans: qL^2/8 at the middle support.
  Beam equal({5.0, 5.0});
  equal.Load(kUniformLoad, 1, kQ).Load(kUniformLoad, 2, kQ);
  ASSERT_EQ(equal.Run().status, kBeamStaticsDone);
  ExpectClose(M(2 * kP), -kQ * 25 / 8);
}

// The classic coefficients of five equal spans under a uniform load: -0.1053 and -0.0789 qL^2.
TEST(BeamStatics, FiveEqualSpans) {
  const double L = 6.0;
  Beam beam({L, L, L, L, L});
  for (int p = 1; p <= 5; ++p) beam.Load(kUniformLoad, p, kQ);
  ASSERT_EQ(beam.Run().status, kBeamStaticsDone);
  const double qll = kQ * L * L;
  ExpectClose(M(2 * kP), -4.0 / 38 * qll);
  ExpectClose(M(3 * kP), -3.0 / 38 * qll);
  ExpectClose(M(4 * kP), -3.0 / 38 * qll);
  ExpectClose(M(5 * kP), -4.0 / 38 * qll);
  EXPECT_NEAR(M(6 * kP), 0.0, 1e-6);  // right end, pinned
}

TEST(BeamStatics, LeftCantileverCarriesItsMomentIntoSpanOne) {
  const double a = 2.0, L = 6.0;
  Beam beam({L});
  beam.LeftCantilever(a).Load(kUniformLoad, -1, kQ);
  ASSERT_EQ(beam.Run().status, kBeamStaticsDone);
  const double h = a / kP;
  EXPECT_NEAR(M(0), 0.0, 1e-12);
  EXPECT_NEAR(M(200), -kQ * (200 * h) * (200 * h) / 2, 1e-6);
  EXPECT_NEAR(Q(200), -kQ * 200 * h, 1e-6);
  const double ms = -kQ * a * a / 2;
  // The joint row is the mean of its neighbours.
  EXPECT_DOUBLE_EQ(M(kP), (M(kP - 1) + M(kP + 1)) / 2);
  EXPECT_NEAR(M(kP + 120), ms / 2, 1e-6);
  EXPECT_NEAR(Q(kP + 120), -ms / L, 1e-6);
}

TEST(BeamStatics, RightCantileverWithATipForce) {
  const double L = 5.0, c = 1.5, P = 8000.0;
  Beam beam({L});
  beam.RightCantilever(c).Load(kConcentratedForce, 0, P, c);
  ASSERT_EQ(beam.Run().status, kBeamStaticsDone);
  const int support = 6 * kP;
  EXPECT_NEAR(M(support), -P * c, 1e-6);
  EXPECT_NEAR(Q(support), P, 1e-9);
  EXPECT_EQ(M(support + kP), 0.0);  // the tip
  EXPECT_NEAR(M(kP + 120), -P * c / 2, 1e-6);
  EXPECT_NEAR(Q(kP + 120), -P * c / L, 1e-6);
  // The right end of the one span is the mean of the row before it and the cantilever's.
  EXPECT_DOUBLE_EQ(M(2 * kP), (M(2 * kP - 1) + M(support + 1)) / 2);
  // Spans 2 to 5 are absent.
  EXPECT_EQ(M(3 * kP), 0.0);
}

TEST(BeamStatics, PartialLoadFromTheRightCantileverSupport) {
  const double L = 5.0, c = 2.0, len = 1.0;
  Beam beam({L});
  beam.RightCantilever(c).Load(kPartialLoad, 0, kQ, 0.0, len);
  ASSERT_EQ(beam.Run().status, kBeamStaticsDone);
  const int support = 6 * kP;
  EXPECT_NEAR(M(support), -kQ * len * len / 2, 1e-6);
  EXPECT_NEAR(Q(support), kQ * len, 1e-9);
  EXPECT_NEAR(Q(2 * kP - 10), -kQ * len * len / 2 / L, 1e-6);
  EXPECT_EQ(M(support + 200), 0.0);  // beyond the loaded length towards the tip
}

// Two spans with a right cantilever: the last sample of the last span is the cantilever's
// support moment, so the inner support follows the three-moment equation with M_C given.
TEST(BeamStatics, ContinuousBeamWithACantileverMoment) {
  const double L = 4.0, c = 1.2, P = 30000.0;
  Beam beam({L, L});
  beam.RightCantilever(c)
      .Load(kUniformLoad, 1, kQ)
      .Load(kUniformLoad, 2, kQ)
      .Load(kConcentratedForce, 0, P, c);
  ASSERT_EQ(beam.Run().status, kBeamStaticsDone);
  const double mc = -P * c;
  const double mb = (-kQ * L * L * L / 2 - mc * L) / (4 * L);
  ExpectClose(M(2 * kP), mb);
  ExpectClose(M(3 * kP - 1), mc * (1 - 1.0 / kP) + mb * (1.0 / kP) +
                                 kQ * (L / kP) * (L - L / kP) / 2,
              1e-3);
}

// Five equal spans and a right cantilever with a tip force: the cantilever's moment m at
// the last support decays along the spans as m/209 (1, -4, 15, -56) from the left.
TEST(BeamStatics, FiveSpansWithACantileverAtTheRightEnd) {
  const double L = 5.0, c = 1.0, P = 20900.0;
  Beam beam({L, L, L, L, L});
  beam.RightCantilever(c).LeftCantilever(0.5).Load(kConcentratedForce, 0, P, c);
  ASSERT_EQ(beam.Run().status, kBeamStaticsDone);
  const double m = -P * c;
  ExpectClose(M(2 * kP), m / 209);
  ExpectClose(M(3 * kP), -4 * m / 209);
  ExpectClose(M(4 * kP), 15 * m / 209);
  ExpectClose(M(5 * kP), -56 * m / 209);
  // The last support is the cantilever's: the mean of the rows on both sides of it.
  EXPECT_DOUBLE_EQ(M(6 * kP), (M(6 * kP - 1) + M(6 * kP + 1)) / 2);
  ExpectClose(M(6 * kP), m, 1e-2);
  EXPECT_NEAR(Q(6 * kP + 1), P, 1e-9);
  // The unloaded left cantilever carries nothing; its joint row is the mean of its neighbours.
  EXPECT_EQ(M(100), 0.0);
  EXPECT_DOUBLE_EQ(M(kP), (M(kP - 1) + M(kP + 1)) / 2);
}

TEST(BeamStatics, SelfWeightActsOnEveryPresentPartWithItsFactor) {
  const double L = 6.0, g = 3000.0;
  Beam beam({L});
  beam.LeftCantilever(1.0);
  beam.loads.caseCount = 2;
  beam.loads.cases[0].selfWeight = 1;                 // factor 0 reads as 1
  beam.loads.cases[1].selfWeight = 1;
  beam.loads.cases[1].selfWeightFactor = 2.0;
  beam.Load(kUniformLoad, 3, kQ);                      // span 3 is absent: ignored
  beam.Load(kUniformLoad, 0, kQ);                      // no right cantilever: ignored
  ASSERT_EQ(beam.Run(g).status, kBeamStaticsDone);
  const double ms = -g * 1.0 / 2;
  EXPECT_NEAR(M(kP + 120, 0), g * L * L / 8 + ms / 2, 1e-6);
  EXPECT_NEAR(M(kP + 120, 1), 2 * (g * L * L / 8 + ms / 2), 1e-6);
  EXPECT_NEAR(M(100, 1), -2 * g * (100 * (1.0 / kP)) * (100 * (1.0 / kP)) / 2, 1e-6);
}

TEST(BeamStatics, TableHoldsDesignValuesAfterTheCombinations) {
  Beam beam({6.0});
  beam.Load(kUniformLoad, 1, kQ);
  beam.loads.cases[0].caseKind = 2;
  beam.loads.cases[0].longTermShare = 0.5;
  ASSERT_EQ(beam.Run().status, kBeamStaticsDone);
  EXPECT_NEAR(M(kP + 120), kQ * 36 / 8, 1e-6);
  EXPECT_NEAR(BeamEnvelopes.mMax[kP + 120][0], kQ * 36 / 8, 1e-6);
  EXPECT_NEAR(BeamEnvelopes.mMax[kP + 120][1], kQ * 36 / 8 * 0.5, 1e-6);
  EXPECT_NEAR(BeamEnvelopes.mMax[kP + 120][2], kQ * 36 / 8 / 1.4, 1e-6);
  EXPECT_NEAR(BeamEnvelopes.mMax[kP + 120][3], kQ * 36 / 8 * 0.5 / 1.4, 1e-6);
}

void FillStaleValues() {
  for (auto& row : BeamForceTable)
    for (double& v : row) v = 123.0;
  BeamEnvelopes.mMax[300][0] = 123.0;
}

bool TablesAreClear() {
  for (auto& row : BeamForceTable)
    for (double v : row)
      if (v != 0.0) return false;
  return BeamEnvelopes.mMax[300][0] == 0.0;
}

TEST(BeamStatics, RefusesWhatItCannotComputeAndLeavesNoStaleForces) {
  struct Case {
    const char* name;
    void (*setup)(Beam&);
    BeamStaticsStatus status;
    int part;
  };
  const Case cases[] = {
      {"present span of length 0", [](Beam& b) { b.geometry.partLength[2] = 0.0; },
       kBeamStaticsBadGeometry, 2},
      {"present cantilever of length 0", [](Beam& b) { b.LeftCantilever(0.0); },
       kBeamStaticsBadGeometry, 0},
      {"negative length", [](Beam& b) { b.geometry.partLength[1] = -3.0; },
       kBeamStaticsBadGeometry, 1},
      {"length not a number", [](Beam& b) { b.geometry.partLength[1] = std::nan(""); },
       kBeamStaticsBadGeometry, 1},
      {"span count beyond five", [](Beam& b) { b.geometry.lastSpan = 5; },
       kBeamStaticsBadGeometry, 7},
      {"negative span count", [](Beam& b) { b.geometry.lastSpan = -1; },
       kBeamStaticsBadGeometry, 7},
      {"no memory for the system", [](Beam&) { SetMatrixAllocationLimit(2); },
       kBeamStaticsNoMemory, -1},
  };
  for (const Case& c : cases) {
    Beam beam({4.0, 4.0});
    beam.Load(kUniformLoad, 1, kQ);
    c.setup(beam);
    FillStaleValues();
    const BeamStaticsResult result = beam.Run();
    SetMatrixAllocationLimit(-1);
    EXPECT_EQ(result.status, c.status) << c.name;
    EXPECT_EQ(result.part, c.part) << c.name;
    EXPECT_TRUE(TablesAreClear()) << c.name;
    EXPECT_NE(GetBeamStaticsMessage(result.status), 0) << c.name;
  }
  // An absent part of length 0 is no reason to refuse.
  Beam beam({4.0});
  beam.geometry.partLength[2] = 0.0;
  beam.geometry.partLength[0] = 0.0;
  EXPECT_EQ(beam.Run().status, kBeamStaticsDone);
  EXPECT_EQ(GetBeamStaticsMessage(kBeamStaticsDone), 0);
  EXPECT_EQ(GetBeamStaticsMessage(kBeamStaticsNoMemory), 36);
}

// The forces go into the tables the caller hands over; the mode's own tables stay as they
// were, and two beams computed into two tables keep their own forces.
TEST(BeamStatics, FillsTheCallersTables) {
  struct Tables {
    BeamForceRow forces[kBeamForceRows];
    BeamEnvelopeTables envelopes;
  };
  std::unique_ptr<Tables> first(new Tables()), second(new Tables());
  FillStaleValues();
  Beam six({6.0}), four({4.0});
  six.Load(kUniformLoad, 1, kQ);
  four.Load(kUniformLoad, 1, kQ);
  ASSERT_EQ(ComputeBeamForces(six.geometry, six.loads, 0.0, first->forces, &first->envelopes)
                .status,
            kBeamStaticsDone);
  ASSERT_EQ(ComputeBeamForces(four.geometry, four.loads, 0.0, second->forces,
                              &second->envelopes)
                .status,
            kBeamStaticsDone);
  EXPECT_NEAR(first->forces[kP + 120][0], kQ * 36 / 8, 1e-6);
  EXPECT_NEAR(first->envelopes.mMax[kP + 120][0], kQ * 36 / 8, 1e-6);
  EXPECT_NEAR(second->forces[kP + 120][0], kQ * 16 / 8, 1e-6);
  EXPECT_EQ(M(kP + 120), 123.0);
  EXPECT_EQ(BeamEnvelopes.mMax[300][0], 123.0);
}

// Loads and a self weight that the record check would have brought into the pages' ranges
// but a caller may still hand over: the forces overflow (or leave the library's floats),
// and the statics say so instead of returning them.
TEST(BeamStatics, ForcesThatOverflowAreReportedNeverReturned) {
  const double huge = std::numeric_limits<double>::max();
  struct Case {
    const char* name;
    void (*setup)(Beam&);
    double selfWeight;
  };
  const Case cases[] = {
      {"uniform load", [](Beam& b) { b.Load(kUniformLoad, 1, 1.7e308); }, 0.0},
      {"force", [](Beam& b) { b.Load(kConcentratedForce, 1, -1.7e308, 1.0); }, 0.0},
      {"moment on a cantilever",
       [](Beam& b) { b.LeftCantilever(2.0).Load(kConcentratedMoment, -1, 1.7e308, 1.0); }, 0.0},
      {"partial load", [](Beam& b) { b.Load(kPartialLoad, 2, 1.7e308, 0.5, 2.0); }, 0.0},
      {"self weight of huge sections", [](Beam& b) { b.loads.cases[0].selfWeight = 1; }, huge},
      {"self weight not a number", [](Beam& b) { b.loads.cases[0].selfWeight = 1; },
       std::numeric_limits<double>::infinity()},
      // Finite, but beyond the floats the library takes the forces in.
      {"force beyond the library's floats",
       [](Beam& b) { b.Load(kConcentratedForce, 1, 1e300, 2.0); }, 0.0},
  };
  for (const Case& c : cases) {
    Beam beam({4.0, 5.0});
    beam.Load(kUniformLoad, 1, kQ);
    c.setup(beam);
    FillStaleValues();
    const BeamStaticsResult result = beam.Run(c.selfWeight);
    EXPECT_EQ(result.status, kBeamStaticsOverflow) << c.name;
    EXPECT_TRUE(TablesAreClear()) << c.name;
    EXPECT_EQ(GetBeamStaticsMessage(result.status), 309) << c.name;
  }
  // The largest loads the pages accept compute.
  Beam beam({100.0, 100.0});
  beam.LeftCantilever(100.0).RightCantilever(100.0);
  beam.Load(kUniformLoad, 1, 1e8).Load(kConcentratedForce, 2, -1e9, 50.0);
  beam.Load(kConcentratedMoment, 0, 1e9, 20.0).Load(kPartialLoad, -1, 1e8, 0.0, 100.0);
  EXPECT_EQ(beam.Run(2.5e8).status, kBeamStaticsDone);
}

TEST(BeamStatics, CountsFromAFileAreBounded) {
  Beam beam({4.0});
  beam.Load(kUniformLoad, 1, kQ);
  beam.loads.caseCount = 1000;
  beam.loads.cases[0].loadCount = 5000;
  beam.loads.cases[1].loadCount = -7;
  EXPECT_EQ(beam.Run().status, kBeamStaticsDone);
  beam.loads.caseCount = -3;
  EXPECT_EQ(beam.Run().status, kBeamStaticsDone);
  EXPECT_EQ(M(kP + 120), 0.0);
}

TEST(BeamStatics, DamagedNumbersOfALoadAreLeftOut) {
  Beam beam({4.0});
  beam.Load(kUniformLoad, 1, kQ).Load(kConcentratedForce, 1, std::nan(""), 1.0);
  beam.Load(kPartialLoad, 1, kQ, 1.0, std::numeric_limits<double>::infinity());
  ASSERT_EQ(beam.Run().status, kBeamStaticsDone);
  EXPECT_NEAR(M(kP + 120), kQ * 16 / 8, 1e-6);
  EXPECT_FALSE(std::isnan(BeamEnvelopes.mMax[kP + 120][0]));
}

}  // namespace
