#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "beam/beam_statics.h"

namespace {

struct CaseForces {
  int kind;
  double m;
  double q;
};

struct Expected {
  double mMax, qAtMMax, mMin, qAtMMin, qMax, mAtQMax, qMin, mAtQMin;
  unsigned char mMaxSpecial, mMinSpecial, qMaxSpecial, qMinSpecial;
};

struct CombinationCase {
  const char* name;
  int mode;
  std::vector<CaseForces> cases;
  Expected expected;
};

constexpr int kRow = 300;

void RunOneRow(const CombinationCase& c, BeamLoads& loads) {
  std::memset(BeamForceTable, 0, sizeof BeamForceTable);
  std::memset(&BeamEnvelopes, 0, sizeof BeamEnvelopes);
  std::memset(&loads, 0, sizeof loads);
  loads.caseCount = static_cast<int32_t>(c.cases.size());
  for (std::size_t i = 0; i < c.cases.size(); ++i) {
    loads.cases[i].caseKind = c.cases[i].kind;
    BeamForceTable[kRow][i] = c.cases[i].m;
    BeamForceTable[kRow][kBeamMaxCases + i] = c.cases[i].q;
  }
  CombineBeamForces(loads, c.mode, BeamForceTable, &BeamEnvelopes);
}

TEST(CombineBeamForces, RulesOfTheEnvelopes) {
  const CombinationCase table[] = {
      {"only permanent cases: plain sums everywhere", 0, {{0, 10, 2}, {0, -4, 3}},
       {6, 5, 6, 5, 5, 6, 5, 6, 0, 0, 0, 0}},
      {"one temporary case of each sign: factor 1, the sum governs", 0,
       {{0, 1, 1}, {2, 10, 4}, {4, -6, -3}},
       {11, 5, -5, -2, 5, 11, -2, -5, 0, 0, 0, 0}},
      {"two kind-2 cases: 0.9 x 18 = 16.2 beats the single 10", 0, {{2, 10, 1}, {2, 8, 1}},
       {16.2, 1.8, 0, 0, 1.8, 16.2, 0, 0, 0, 0, 0, 0}},
      {"two kind-4 cases 10 and 1: 0.95 x 11 = 10.45 governs", 0, {{4, 10, 5}, {4, 1, 1}},
       {10.45, 5.7, 0, 0, 5.7, 10.45, 0, 0, 0, 0, 0, 0}},
      {"two kind-4 cases 10 and 0.5: the single 10 governs with its own Q", 0,
       {{4, 10, 5}, {4, 0.5, 1}},
       {10, 5, 0, 0, 5.7, 9.975, 0, 0, 0, 0, 0, 0}},
      {"a zero value joins the minimum envelopes", 0, {{2, 0, 0}, {2, -3, -1}},
       {0, 0, -3, -1, 0, 0, -1, -3, 0, 0, 0, 0}},
      {"the special load governing alone sets the flag", 0, {{0, 2, 1}, {3, 9, 4}},
       {11, 5, 2, 1, 5, 11, 1, 2, 1, 0, 1, 0}},
      {"the special load in a sum keeps the flag of joining", 0,
       {{3, 5, 1}, {1, 5, 1}},
       {9.5, 1.9, 0, 0, 1.9, 9.5, 0, 0, 1, 0, 1, 0}},
      {"a single ordinary case governing clears the special flag", 0,
       {{3, 1, 1}, {2, 10, 10}},
       {10, 10, 0, 0, 10, 10, 0, 0, 0, 0, 0, 0}},
      {"normative modes leave out kinds 1 and 3", 2, {{0, 1, 1}, {1, 10, 10}, {3, -10, -10}},
       {1, 1, 1, 1, 1, 1, 1, 1, 0, 1, 0, 1}},
      {"kinds 1 and 3 take part in the design modes", 1, {{1, 10, 10}, {3, -10, -10}},
       {10, 10, -10, -10, 10, 10, -10, -10, 0, 1, 0, 1}},
      {"mixed signs of M and Q go to different envelopes", 0, {{2, 6, -2}, {4, -3, 5}},
       {6, -2, -3, 5, 5, -3, -2, 6, 0, 0, 0, 0}},
  };
  BeamLoads loads;
  for (const CombinationCase& c : table) {
    RunOneRow(c, loads);
    const int m = c.mode;
    const BeamEnvelopeTables& e = BeamEnvelopes;
    EXPECT_NEAR(e.mMax[kRow][m], c.expected.mMax, 1e-12) << c.name;
    EXPECT_NEAR(e.qAtMMax[kRow][m], c.expected.qAtMMax, 1e-12) << c.name;
    EXPECT_NEAR(e.mMin[kRow][m], c.expected.mMin, 1e-12) << c.name;
    EXPECT_NEAR(e.qAtMMin[kRow][m], c.expected.qAtMMin, 1e-12) << c.name;
    EXPECT_NEAR(e.qMax[kRow][m], c.expected.qMax, 1e-12) << c.name;
    EXPECT_NEAR(e.mAtQMax[kRow][m], c.expected.mAtQMax, 1e-12) << c.name;
    EXPECT_NEAR(e.qMin[kRow][m], c.expected.qMin, 1e-12) << c.name;
    EXPECT_NEAR(e.mAtQMin[kRow][m], c.expected.mAtQMin, 1e-12) << c.name;
    EXPECT_EQ(e.mMaxSpecial[kRow], c.expected.mMaxSpecial) << c.name;
    EXPECT_EQ(e.mMinSpecial[kRow], c.expected.mMinSpecial) << c.name;
    EXPECT_EQ(e.qMaxSpecial[kRow], c.expected.qMaxSpecial) << c.name;
    EXPECT_EQ(e.qMinSpecial[kRow], c.expected.qMinSpecial) << c.name;
    // Other columns and the tip of the right cantilever stay untouched.
    for (int other = 0; other < kBeamCombinationModes; ++other)
      if (other != m) {
        EXPECT_EQ(e.mMax[kRow][other], 0.0) << c.name;
      }
  }
}

TEST(CombineBeamForces, TipOfTheRightCantileverIsNotCombined) {
  BeamLoads loads{};
  loads.caseCount = 1;
  std::memset(&BeamEnvelopes, 0, sizeof BeamEnvelopes);
  std::memset(BeamForceTable, 0, sizeof BeamForceTable);
  BeamForceTable[1679][0] = 5.0;
  BeamForceTable[1680][0] = 5.0;
  CombineBeamForces(loads, 0, BeamForceTable, &BeamEnvelopes);
  EXPECT_EQ(BeamEnvelopes.mMax[1679][0], 5.0);
  EXPECT_EQ(BeamEnvelopes.mMax[1680][0], 0.0);
}

// The four modes of one calculation scale the cases by their load factor and long-term share.
TEST(CombineBeamForces, ModesOfACalculation) {
  BeamGeometry geometry{};
  geometry.partLength[1] = 4.0;
  BeamLoads loads{};
  loads.caseCount = 3;
  const int kinds[] = {0, 2, 3};
  const double shares[] = {1.0, 0.4, 1.0};
  for (int c = 0; c < 3; ++c) {
    loads.cases[c].caseKind = kinds[c];
    loads.cases[c].longTermShare = shares[c];
    loads.cases[c].loadCount = 1;
    loads.cases[c].load[0] = {kUniformLoad, 1, 1000.0 * (c + 1), 0, 0};
  }
  ASSERT_EQ(ComputeBeamForces(geometry, loads, 0, BeamForceTable, &BeamEnvelopes).status,
            kBeamStaticsDone);
  const int row = 240 + 120;
  const double m0 = 1000.0 * 16 / 8;  // per 1000 N/m
  // Two temporary members (kinds 2 and 3) in the design modes.
  const double design = m0 + 0.9 * 2 * m0 + 0.95 * 3 * m0;
  EXPECT_NEAR(BeamEnvelopes.mMax[row][0], std::max(design, m0 + 3 * m0), 1e-6);
  const double longTerm = m0 + 0.9 * 0.4 * 2 * m0 + 0.95 * 3 * m0;
  EXPECT_NEAR(BeamEnvelopes.mMax[row][1], std::max(longTerm, m0 + 3 * m0), 1e-6);
  // Normative: kind 3 leaves, kind 2 alone gets factor 1.
  EXPECT_NEAR(BeamEnvelopes.mMax[row][2], m0 / 1.1 + 2 * m0 / 1.4, 1e-6);
  EXPECT_NEAR(BeamEnvelopes.mMax[row][3], m0 / 1.1 + 0.4 * 2 * m0 / 1.4, 1e-6);
  // The design modes were governed by the special load alone; the flag stays from them.
  EXPECT_EQ(BeamEnvelopes.mMaxSpecial[row], 1);
}

}  // namespace

namespace {

// The combination rules as the design practice states them, one envelope at a time.
struct ReferenceEnvelopes {
  double value[8][4];
  unsigned char flag[4];
};

void ReferenceExtreme(const std::vector<int>& kind, const std::vector<double>& primary,
                      const std::vector<double>& companion, const std::vector<bool>& member,
                      bool largest, double& value, double& partner, unsigned char& flag) {
  int n = 0;
  for (std::size_t c = 0; c < kind.size(); ++c) n += member[c] && kind[c] != 0;
  double sp = 0, sc = 0, best = 0;
  int bestCase = -1;
  for (std::size_t c = 0; c < kind.size(); ++c) {
    if (!member[c]) continue;
    if (kind[c] == 0) {
      value += primary[c];
      partner += companion[c];
      sp += primary[c];
      sc += companion[c];
      continue;
    }
    const double psi = n <= 1 ? 1.0 : kind[c] == 2 ? 0.9 : 0.95;
    value += psi * primary[c];
    partner += psi * companion[c];
    if (largest ? primary[c] > best : primary[c] < best) {
      best = primary[c];
      bestCase = static_cast<int>(c);
    }
  }
  if (largest ? sp + best > value : sp + best < value) {
    value = sp + best;
    partner = sc + (bestCase >= 0 ? companion[bestCase] : 0.0);
    flag = bestCase >= 0 && kind[bestCase] == 3;
  }
}

void ReferenceRow(const std::vector<int>& kind, const std::vector<double>& m,
                  const std::vector<double>& q, int mode, ReferenceEnvelopes& out) {
  const std::size_t count = kind.size();
  std::vector<bool> inMMax(count), inMMin(count), inQMax(count), inQMin(count);
  for (std::size_t c = 0; c < count; ++c) {
    if (kind[c] == 0) {
      inMMax[c] = inMMin[c] = inQMax[c] = inQMin[c] = true;
    } else {
      inMMax[c] = m[c] > 0;
      inMMin[c] = !inMMax[c];
      inQMax[c] = q[c] > 0;
      inQMin[c] = !inQMax[c];
      if (kind[c] == 3) {
        out.flag[inMMax[c] ? 0 : 1] = 1;
        out.flag[inQMax[c] ? 2 : 3] = 1;
      }
    }
    if (mode >= 2 && (kind[c] == 1 || kind[c] == 3))
      inMMax[c] = inMMin[c] = inQMax[c] = inQMin[c] = false;
  }
  ReferenceExtreme(kind, m, q, inMMax, true, out.value[0][mode], out.value[1][mode], out.flag[0]);
  ReferenceExtreme(kind, m, q, inMMin, false, out.value[2][mode], out.value[3][mode], out.flag[1]);
  ReferenceExtreme(kind, q, m, inQMax, true, out.value[4][mode], out.value[5][mode], out.flag[2]);
  ReferenceExtreme(kind, q, m, inQMin, false, out.value[6][mode], out.value[7][mode], out.flag[3]);
}

// Many rows of small whole values (ties and zeros included) against the reference, with the
// special-load flags carried through the modes in the order of a calculation.
TEST(CombineBeamForces, AgreesWithTheRulesOnManyRows) {
  unsigned seed = 12345;
  auto next = [&seed](int range) {
    seed = seed * 1103515245u + 12345u;
    return static_cast<int>((seed >> 16) % static_cast<unsigned>(range));
  };
  BeamLoads loads{};
  for (int trial = 0; trial < 40; ++trial) {
    std::memset(BeamForceTable, 0, sizeof BeamForceTable);
    std::memset(&BeamEnvelopes, 0, sizeof BeamEnvelopes);
    loads.caseCount = 1 + next(kBeamMaxCases);
    std::vector<int> kind(loads.caseCount);
    for (int c = 0; c < loads.caseCount; ++c) loads.cases[c].caseKind = kind[c] = next(5);
    const int rows = 50;
    std::vector<ReferenceEnvelopes> expected(rows);
    std::memset(expected.data(), 0, sizeof(ReferenceEnvelopes) * rows);
    for (int r = 0; r < rows; ++r)
      for (int c = 0; c < loads.caseCount; ++c) {
        BeamForceTable[r][c] = next(7) - 3;
        BeamForceTable[r][kBeamMaxCases + c] = next(7) - 3;
      }
    for (int mode : {0, 2, 1, 3}) {
      CombineBeamForces(loads, mode, BeamForceTable, &BeamEnvelopes);
      for (int r = 0; r < rows; ++r) {
        std::vector<double> m(loads.caseCount), q(loads.caseCount);
        for (int c = 0; c < loads.caseCount; ++c) {
          m[c] = BeamForceTable[r][c];
          q[c] = BeamForceTable[r][kBeamMaxCases + c];
        }
        ReferenceRow(kind, m, q, mode, expected[r]);
      }
    }
    const BeamEnvelopeTables& e = BeamEnvelopes;
    for (int r = 0; r < rows; ++r) {
      for (int mode = 0; mode < 4; ++mode) {
        const double actual[8] = {e.mMax[r][mode], e.qAtMMax[r][mode], e.mMin[r][mode],
                                  e.qAtMMin[r][mode], e.qMax[r][mode], e.mAtQMax[r][mode],
                                  e.qMin[r][mode], e.mAtQMin[r][mode]};
        for (int k = 0; k < 8; ++k)
          ASSERT_NEAR(actual[k], expected[r].value[k][mode], 1e-12)
              << "trial " << trial << " row " << r << " mode " << mode << " table " << k;
      }
      const unsigned char flags[4] = {e.mMaxSpecial[r], e.mMinSpecial[r], e.qMaxSpecial[r],
                                      e.qMinSpecial[r]};
      for (int k = 0; k < 4; ++k)
        ASSERT_EQ(flags[k], expected[r].flag[k]) << "trial " << trial << " row " << r << " flag " << k;
    }
  }
}

}  // namespace
