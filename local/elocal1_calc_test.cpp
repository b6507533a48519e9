// The local-compression check: areas of the seven schemes, warnings and errors, the mesh
// rules, the bearing of the concrete alone and with welded meshes, the fall-backs.
// No published worked example of these checks was at hand: every expected value is the
// clause (SNiP 2.03.01-84*, clauses 3.39 to 3.41) worked by hand in the comment beside it.
#include "local/elocal1_calc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <vector>

#include "frame/rc_strings.h"
#include "frame/units.h"

namespace {

ProblemAnswer Record(void* context, const FieldProblem& problem) {
  static_cast<std::vector<FieldProblem>*>(context)->push_back(problem);
  return kProblemGoOn;
}

constexpr double kPi = 3.14159265358979323846;

// Heavy concrete B15 (Rb 8.5 MPa) under a load of 300 kN on 200 x 100 mm at a face.
// The record is packed: the tests read its fields as values (+s.x), never by reference.
class LocalCompression : public ::testing::Test {
 protected:
  void SetUp() override {
    UseRcStringsAsMessages(PELMO_BINARY_DIR);
    std::snprintf(UnitSettings.length.name, sizeof UnitSettings.length.name, "м");
    UnitSettings.length.factor = 1.0;
    UnitSettings.length.precision = 3;
    std::memset(&s, 0, sizeof s);
    SetELocal1Defaults(&s);
    s.P = 300e3;
    s.a = 0.2;
    s.b = 0.1;
    s.c = 0.05;
    s.d = 0.05;
    s.l = 1.0;
  }
  // Meshes of 6 x 6 bars 8 mm A-I at 50 mm (Aef 0.25 x 0.25 m), four meshes at 100 mm.
  void Meshes() {
    s.hasMeshes = 1;
    s.meshClass = 0;
    s.d1 = s.d2 = 8;
    s.N1 = s.N2 = 6;
    s.s1 = s.s2 = 0.05;
    s.t = 0.015;
    s.s = 0.1;
    s.meshCountIndex = 2;
  }
  int Calc() {
    said.clear();
    return CalcELocal1(&s, &warnings, {&said, Record});
  }
  std::vector<int> Messages(ProblemKind kind) const {
    std::vector<int> ids;
    for (const FieldProblem& p : said)
      if (p.kind == kind) ids.push_back(p.message);
    return ids;
  }
  ELocal1State s;
  WarningLines warnings;
  std::vector<FieldProblem> said;
};

TEST_F(LocalCompression, TheAreasOfTheSevenSchemes) {
  // a 0.2, b 0.5, c 0.15, d 0.1, l 0.6 m; the options as given.
  struct Case { int scheme, option; double Aloc1, Aloc2; } cases[] = {
      {0, 0, 0.2 * 0.5, (0.2 + 1.0) * 0.5},
      {1, 0, 0.2 * 0.5, 0.2 * 0.5},
      {2, 0, 0.15 * 0.5, (0.2 + 1.0) * 0.15},
      {2, 1, 0.15 * 0.5, 0.6 * 0.15},  // 2 b = 1.0 >= l: l c
      {3, 0, 0.2 * 0.15, 0.2 * 0.15},
      {4, 0, 0.2 * 0.15, (0.2 + 1.0) * 0.35},  // w = min(b, c + 2 d) = 0.35
      {4, 1, 0.2 * 0.15, 0.6 * 0.35},
      {5, 0, 0.2 * 0.1, 0.2 * 0.1},
      {6, 0, 0.2 * 0.1, (2 * 0.15 + 0.1) * 0.2},  // w = min(c, b - d - c) = 0.15
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scheme);
    s.scheme = c.scheme;
    s.a = 0.2, s.b = 0.5, s.c = 0.15, s.d = 0.1, s.l = 0.6;
    s.scheme2Option = s.scheme4Option = c.option;
    if (c.scheme == 5) s.c = 0.3, s.d = 0.1;  // d <= c, c/d <= 4
    ASSERT_EQ(Calc(), 0);
    EXPECT_NEAR(+s.Aloc1, c.Aloc1, 1e-15);
    EXPECT_NEAR(+s.Aloc2, c.Aloc2, 1e-15);
    if (c.scheme % 2 == 1) {
      EXPECT_DOUBLE_EQ(+s.Aloc2, +s.Aloc1);
    }
  }
  // Scheme 4 with l beyond 2 b: the design length is min(l, a + 2 b).
  s.scheme = 4, s.scheme4Option = 1, s.l = 1.5;
  ASSERT_EQ(Calc(), 0);
  EXPECT_NEAR(+s.Aloc2, 1.2 * 0.35, 1e-15);
  // Scheme 2 with l beyond 2 b falls back to (a + 2 b) c.
  s.scheme = 2, s.scheme2Option = 1, s.l = 1.5;
  ASSERT_EQ(Calc(), 0);
  EXPECT_NEAR(+s.Aloc2, 1.2 * 0.15, 1e-15);
}

// Aloc1 = 0.2 x 0.1 = 0.02 m2 and Aloc2 = (2 x 0.15 + 0.1) x 0.2 = 0.08 m2 (scheme 6):
// cbrt 4 = 1.587, capped at 1.5 up to B7.5 and at 2.5 above; Rb reduced by 0.9 without
// meshes before the formula's 0.9: Rb,loc = 0.81 Rb phi_b.
TEST_F(LocalCompression, ConcreteAloneByClause3_39) {
  s.scheme = 6;
  s.b = 0.5, s.c = 0.15, s.d = 0.1;
  struct Case { int classIndex; double Rb, phiB; } cases[] = {
      {6, 8.5e6, std::cbrt(4.0)}, {3, 4.5e6, 1.5}};
  for (const Case& c : cases) {
    s.concrete.classIndex = c.classIndex;
    ASSERT_EQ(Calc(), 0);
    EXPECT_NEAR(+s.Aloc1, 0.02, 1e-15);
    EXPECT_NEAR(+s.Aloc2, 0.08, 1e-15);
    EXPECT_NEAR(+s.slots[kSlotLocalCompression], 300e3 / (0.81 * c.Rb * c.phiB * 0.02), 1e-12);
    EXPECT_EQ(+s.governingId, 45000);
    EXPECT_EQ(+s.slots[kSlotMeshCompression], 0.0);
  }
  // The uneven load: psi 0.75.
  s.loadDistribution = 1;
  ASSERT_EQ(Calc(), 0);
  EXPECT_NEAR(+s.slots[kSlotLocalCompression], 300e3 / (0.81 * 4.5e6 * 1.5 * 0.75 * 0.02), 1e-12);
  // From B25 on alpha = 13.5 Rbt / Rb (B25: Rb 14.5, Rbt 1.05 MPa; both reduced by 0.9,
  // which cancels in alpha).
  s.loadDistribution = 0;
  s.concrete.classIndex = 8;
  ASSERT_EQ(Calc(), 0);
  double alpha = 13.5 * 1.05 / 14.5;
  EXPECT_NEAR(+s.slots[kSlotLocalCompression], 300e3 / (0.81 * 14.5e6 * alpha * std::cbrt(4.0) * 0.02), 1e-12);
  // Schemes 1, 3 and 5 do not spread: phi_b = 1.
  s.scheme = 1;
  s.concrete.classIndex = 6;
  ASSERT_EQ(Calc(), 0);
  EXPECT_NEAR(+s.slots[kSlotLocalCompression], 300e3 / (0.81 * 8.5e6 * 0.2 * 0.5), 1e-12);
}

TEST_F(LocalCompression, RatioWarningsAreStrict) {
  struct Case { int scheme; double a, b, c, d; std::vector<int> warnings; } cases[] = {
      {0, 0.5, 0.1, 0.05, 0.05, {}},
      {0, 0.501, 0.1, 0.05, 0.05, {45102}},
      {1, 0.1, 1.0, 0.05, 0.05, {}},
      {1, 0.1, 1.001, 0.05, 0.05, {45103}},
      {3, 0.5, 0.1, 0.05, 0.05, {}},
      {3, 0.501, 0.1, 0.05, 0.05, {45102, 45106}},
      {5, 0.2, 0.5, 0.4, 0.1, {}},
      {5, 0.2, 0.5, 0.401, 0.1, {45118}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.a);
    s.scheme = c.scheme;
    s.a = c.a, s.b = c.b, s.c = c.c, s.d = c.d;
    ASSERT_EQ(Calc(), 0);
    EXPECT_EQ(Messages(kProblemWarning), c.warnings);
    EXPECT_EQ(warnings.count, static_cast<int>(c.warnings.size()));
  }
}

TEST_F(LocalCompression, GeometryThatDoesNotFitTheSchemeIsRefusedOnTheFirstPage) {
  struct Case { int scheme, option; double b, c, d, l; int message; } cases[] = {
      {2, 1, 0.5, 0.1, 0.05, 0.19, 45104},
      {2, 0, 0.5, 0.51, 0.05, 1.0, 45105},
      {4, 0, 0.5, 0.3, 0.21, 1.0, 45117},
      {4, 1, 0.5, 0.1, 0.1, 0.19, 45107},
      {5, 0, 0.5, 0.1, 0.11, 1.0, 45108},
      {6, 0, 0.5, 0.3, 0.21, 1.0, 45117},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    s.scheme = c.scheme;
    s.scheme2Option = s.scheme4Option = c.option;
    s.b = c.b, s.c = c.c, s.d = c.d, s.l = c.l;
    EXPECT_EQ(Calc(), 1);
    ASSERT_EQ(Messages(kProblemError), std::vector<int>{c.message});
    EXPECT_EQ(said.back().page, kELocal1SchemePage);
    EXPECT_EQ(+s.governingId, 0);
    EXPECT_EQ(+s.slots[kSlotLocalCompression], 0.0);
  }
}

TEST_F(LocalCompression, Scheme2LimitsCForTheCalculationAndPutsItBack) {
  s.scheme = 2;
  s.limitC = 1;
  s.b = 0.5;
  s.c = 0.3;
  ASSERT_EQ(Calc(), 0);
  EXPECT_NEAR(+s.Aloc1, 0.2 * 0.5, 1e-15);
  EXPECT_DOUBLE_EQ(+s.c, 0.3);
  EXPECT_DOUBLE_EQ(+s.cEntered, 0.3);
  // Put back after a refusal as well.
  s.b = 0.25;
  EXPECT_EQ(Calc(), 1);
  EXPECT_DOUBLE_EQ(+s.c, 0.3);
}

// Scheme 0, a = b = 0.2 m: Aloc1 = 0.04, Aloc2 = 0.6 x 0.2 = 0.12 m2. Meshes 6 x 6 bars 8 mm
// A-I (Rs 225 MPa) at 50 mm: L1 = L2 = 0.25 m, Aef = 0.0625 m2; s = 0.1 m:
// mu = pi/4 (6 x 64 x 0.25 x 2) 1e-6 / (0.0625 x 0.1) = 0.024127;
// psi = mu 225 / (0.9 x 8.5 + 10) = 0.30757, phi = 1 / (0.23 + psi) = 1.8602;
// phi_b,m = cbrt 3 = 1.4422, phi_s = 4.5 - 3.5 x 0.04 / 0.0625 = 2.26;
// Rb,red = 0.9 x 8.5 x 1.4422 + 1.8602 x 0.024127 x 225 x 2.26 = 33.855 MPa;
// 1000 kN / (33.855 MPa x 0.04 m2) = 0.7384.
TEST_F(LocalCompression, WeldedMeshesByClause3_41) {
  s.a = s.b = 0.2;
  s.P = 1000e3;
  Meshes();
  ASSERT_EQ(Calc(), 0);
  double mu = kPi / 4 * 1e-6 * (6 * 64 * 0.25 * 2) / (0.0625 * 0.1);
  EXPECT_NEAR(+s.mu, mu, 1e-15);
  EXPECT_NEAR(mu, 0.024127, 1e-6);
  EXPECT_NEAR(+s.Aef, 0.0625, 1e-15);
  double psi = mu * 225 / (0.9 * 8.5 + 10), phi = 1 / (0.23 + psi);
  EXPECT_NEAR(psi, 0.30757, 1e-5);
  double RbRed = 0.9 * 8.5e6 * std::cbrt(3.0) + phi * mu * 225e6 * 2.26;
  EXPECT_NEAR(RbRed, 33.855e6, 2e3);
  EXPECT_NEAR(+s.slots[kSlotMeshCompression], 1000e3 / (RbRed * 0.04), 1e-12);
  EXPECT_NEAR(+s.slots[kSlotMeshCompression], 0.7384, 1e-4);
  EXPECT_EQ(+s.governingId, 45001);
  EXPECT_EQ(+s.slots[kSlotLocalCompression], 0.0);
  EXPECT_TRUE(said.empty());
  // Fine-grained concrete (kinds 1 to 3) caps phi at 1.0.
  s.concrete.kind = 1;
  ASSERT_EQ(Calc(), 0);
  EXPECT_NEAR(+s.slots[kSlotMeshCompression], 1000e3 / ((0.9 * 8.5e6 * std::cbrt(3.0) + mu * 225e6 * 2.26) * 0.04),
              1e-12);
}

TEST_F(LocalCompression, MeshBoundsAreInclusive) {
  s.a = s.b = 0.2;
  Meshes();
  struct Case { double s1, s2, t, s; int message, field; } cases[] = {
      {0.05, 0.05, 0.01, 0.06, 0, -1},   {0.1, 0.1, 0.02, 0.15, 0, -1},
      {0.049, 0.05, 0.01, 0.1, 45110, 119}, {0.05, 0.101, 0.01, 0.1, 45110, 128},
      {0.05, 0.05, 0.009, 0.1, 45111, 103}, {0.05, 0.05, 0.021, 0.1, 45111, 103},
      {0.05, 0.05, 0.01, 0.059, 45112, 106}, {0.05, 0.05, 0.01, 0.151, 45112, 106},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.s1 + c.s2 + c.t + c.s);
    s.s1 = c.s1, s.s2 = c.s2, s.t = c.t, s.s = c.s;
    s.N1 = s.N2 = c.s1 > 0.06 || c.s2 > 0.06 ? 4 : 6;  // the mesh stays over the load
    s.P = 10e3;
    int refused = Calc();
    if (c.message == 0) {
      EXPECT_EQ(refused, 0);
      EXPECT_TRUE(Messages(kProblemError).empty());
      continue;
    }
    EXPECT_EQ(refused, 1);
    ASSERT_EQ(Messages(kProblemError), std::vector<int>{c.message});
    EXPECT_EQ(said.back().page, kELocal1MeshPage);
    EXPECT_EQ(said.back().field, c.field);
    EXPECT_EQ(said.back().argumentCount, 2);
  }
}

TEST_F(LocalCompression, TheTwoDirectionsMustBeBalanced) {
  // N1 = 3 at 50 mm, N2 = 2 at 100 mm, equal bars: L1 = L2 = 0.1 m, r = 3/2 exactly.
  s.a = s.b = 0.05;
  Meshes();
  s.N1 = 3, s.s1 = 0.05, s.N2 = 2, s.s2 = 0.1;
  s.P = 10e3;
  EXPECT_EQ(Calc(), 0);
  EXPECT_TRUE(Messages(kProblemError).empty());
  s.d1 = 8 * std::sqrt(1.51 / 1.5);  // r = 1.51
  EXPECT_EQ(Calc(), 1);
  EXPECT_EQ(Messages(kProblemError), std::vector<int>{45113});
  s.d1 = 8, s.N1 = 2, s.s1 = 0.1, s.N2 = 3, s.s2 = 0.05;  // r = 2/3 passes
  EXPECT_EQ(Calc(), 0);
  s.d2 = 8 * std::sqrt(1.51 / 1.5);
  EXPECT_EQ(Calc(), 1);
}

TEST_F(LocalCompression, FieldsTheFormulasDivideByAreRefused) {
  Meshes();
  struct Case { void (*spoil)(ELocal1State*); int message, page, field; } cases[] = {
      {[](ELocal1State* r) { r->d1 = 0; }, 45120, kELocal1MeshPage, 116},
      {[](ELocal1State* r) { r->d2 = 0; }, 45120, kELocal1MeshPage, 125},
      {[](ELocal1State* r) { r->N1 = 1; }, 45119, kELocal1MeshPage, 122},
      {[](ELocal1State* r) { r->N2 = 0; }, 45119, kELocal1MeshPage, 132},
      {[](ELocal1State* r) { r->s = 0; }, 46169, kELocal1MeshPage, 106},
      {[](ELocal1State* r) { r->b = 0; }, 46169, kELocal1SchemePage, 124},
      // Not a number: the record check makes it 0, which the range refuses.
      {[](ELocal1State* r) { r->a = std::numeric_limits<double>::quiet_NaN(); }, 46169,
       kELocal1SchemePage, 119},
      {[](ELocal1State* r) { r->scheme = 5, r->d = 0; }, 46169, kELocal1SchemePage, 126},
      {[](ELocal1State* r) { r->concrete.classIndex = 0; }, 45122, kELocal1ConcretePage, -1},
      {[](ELocal1State* r) { r->hasMeshes = 0, r->concrete.classIndex = 0; }, 45122,
       kELocal1ConcretePage, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    SetUp();
    Meshes();
    s.a = s.b = 0.2;
    c.spoil(&s);
    EXPECT_EQ(Calc(), 1);
    ASSERT_EQ(Messages(kProblemError), std::vector<int>{c.message});
    EXPECT_EQ(said.back().page, c.page);
    EXPECT_EQ(said.back().field, c.field);
    if (c.message == 46169) {
      EXPECT_EQ(said.back().arguments[0].kind, kArgName);
    }
    EXPECT_EQ(+s.governingId, 0);
  }
  // A count the page read beyond the largest (a file's is clamped by the record check).
  SetUp();
  Meshes();
  s.N2 = kELocal1MaxBars + 1;
  FieldProblem problem;
  ASSERT_TRUE(FindELocal1FieldProblem(s, &problem));
  EXPECT_EQ(problem.message, 45121);
  EXPECT_EQ(problem.field, 132);
  s.N2 = kELocal1MaxBars;
  EXPECT_FALSE(FindELocal1FieldProblem(s, &problem));
  // A hidden field is not the scheme's: scheme 0 ignores d and l.
  SetUp();
  s.d = 0, s.l = std::numeric_limits<double>::quiet_NaN();
  EXPECT_EQ(Calc(), 0);
}

// A mesh that does not do its work: the concrete alone with the unreduced Rb (meshes are
// there) and phi_b of the concrete alone, capped at 2.5 for B15, never phi_b,m's 3.5.
TEST_F(LocalCompression, MeshesThatFailFallBackToTheConcreteAlone) {
  s.a = s.b = 0.2;
  s.P = 1000e3;
  Meshes();
  s.N1 = s.N2 = 4;  // L = 0.15 m, Aef = 0.0225 < Aloc1 = 0.04
  ASSERT_EQ(Calc(), 0);
  EXPECT_EQ(Messages(kProblemWarning), std::vector<int>{45114});
  EXPECT_EQ(+s.slots[kSlotMeshCompression], 0.0);
  EXPECT_NEAR(+s.slots[kSlotLocalCompression], 1000e3 / (0.9 * 8.5e6 * std::cbrt(3.0) * 0.04), 1e-12);
  EXPECT_EQ(+s.governingId, 45000);
  // A wide spread: scheme 6 with cbrt(Aloc2/Aloc1) = cbrt 41 = 3.45 takes 2.5, not 3.45.
  s.scheme = 6;
  s.a = 0.2, s.b = 2.5, s.c = 1.0, s.d = 0.05;  // w = 1.0, Aloc2 = 2.05 x 0.2 = 0.41
  s.N1 = s.N2 = 2;                              // Aef = 0.0025 < Aloc1 = 0.01
  ASSERT_EQ(Calc(), 0);
  EXPECT_EQ(Messages(kProblemWarning), std::vector<int>{45114});
  EXPECT_NEAR(+s.slots[kSlotLocalCompression], 1000e3 / (0.9 * 8.5e6 * 2.5 * 0.01), 1e-12);
}

TEST_F(LocalCompression, AMeshBeyondTheDesignAreaIsTakenAsTheDesignArea) {
  s.a = 0.2, s.b = 0.05;  // Aloc1 0.01, Aloc2 0.3 x 0.05 = 0.015 < Aef 0.0625
  s.P = 100e3;
  Meshes();
  ASSERT_EQ(Calc(), 0);
  EXPECT_EQ(Messages(kProblemWarning), std::vector<int>{45115});
  EXPECT_NEAR(+s.Aef, 0.015, 1e-15);
  double mu = +s.mu, psi = mu * 225 / (0.9 * 8.5 + 10), phi = 1 / (0.23 + psi);
  double phiS = 4.5 - 3.5 * 0.01 / 0.015;
  double RbRed = 0.9 * 8.5e6 * std::cbrt(1.5) + phi * mu * 225e6 * phiS;
  EXPECT_NEAR(+s.slots[kSlotMeshCompression], 100e3 / (RbRed * 0.01), 1e-12);
  EXPECT_EQ(said.back().argumentCount, 2);
  EXPECT_EQ(said.back().arguments[0].kind, kArgArea);
}

// The meshes must reach the depth at which the load, spread at 45 degrees along the face
// (scheme 0: both sides, half the widening each), lies on the area P / (0.9 Rb) that the
// concrete alone carries: z = 0.5 (P / (0.9 Rb) - Aloc1) / b. With a = b = 0.2 m and four
// meshes at 0.1 m (0.3 m spanned) the load that needs exactly 0.3 m is
// P = 0.9 x 8.5 MPa x (0.04 + 2 x 0.3 x 0.2) = 1224 kN.
TEST_F(LocalCompression, TheMeshesMustSpanTheDepthOfTheSpread) {
  s.a = s.b = 0.2;
  Meshes();
  s.P = 1224e3 * (1 - 1e-9);
  ASSERT_EQ(Calc(), 0);
  EXPECT_NEAR(ELocal1RequiredMeshDepth(s, 8.5e6), 0.3, 1e-8);
  EXPECT_NEAR(ELocal1MeshDepth(s), 0.3, 1e-15);
  EXPECT_GT(+s.slots[kSlotMeshCompression], 0.0);
  EXPECT_TRUE(Messages(kProblemWarning).empty());
  s.P = 1224e3 * (1 + 1e-6);
  ASSERT_EQ(Calc(), 0);
  EXPECT_EQ(Messages(kProblemWarning), std::vector<int>{45116});
  EXPECT_EQ(+s.slots[kSlotMeshCompression], 0.0);
  EXPECT_NEAR(+s.slots[kSlotLocalCompression], s.P / (0.9 * 8.5e6 * std::cbrt(3.0) * 0.04), 1e-12);
  // Two meshes span one spacing only.
  s.P = 1000e3;
  s.meshCountIndex = 0;
  ASSERT_EQ(Calc(), 0);
  EXPECT_EQ(Messages(kProblemWarning), std::vector<int>{45116});
  // Schemes 2, 3 and 4 widen over the sides: 0.75 (sqrt(P / 0.9 Rb) - sqrt(Aloc1)) for 2.
  s.scheme = 2;
  s.c = 0.2;
  s.b = 0.2;
  EXPECT_NEAR(ELocal1RequiredMeshDepth(s, 8.5e6),
              0.75 * (std::sqrt(1000e3 / (0.9 * 8.5e6)) - std::sqrt(+s.Aloc1)), 1e-15);
}

TEST_F(LocalCompression, Scheme5WarnsOfAMeshBesideTheLoadAndGoesOn) {
  s.scheme = 5;
  s.a = 0.1, s.b = 0.05, s.c = 0.1, s.d = 0.1;  // b + c = 0.15 < a + d = 0.2
  s.P = 10e3;
  Meshes();
  ASSERT_EQ(Calc(), 0);
  EXPECT_EQ(Messages(kProblemWarning), std::vector<int>{45109});
  EXPECT_GT(+s.slots[kSlotMeshCompression], 0.0);
}

TEST(ELocal1Record, AHostileFileIsMended) {
  ELocal1State s;
  std::memset(&s, 0xFF, sizeof s);
  s.N1 = 1 << 30;
  s.N2 = -5;
  s.scheme = 99;
  double nan = std::numeric_limits<double>::quiet_NaN();
  s.P = nan;
  s.d1 = std::numeric_limits<double>::infinity();
  EXPECT_EQ(CheckELocal1Record(&s), 0);
  EXPECT_EQ(+s.scheme, 6);
  EXPECT_EQ(+s.N1, kELocal1MaxBars);
  EXPECT_EQ(+s.N2, 0);
  EXPECT_EQ(+s.P, 0.0);
  EXPECT_EQ(+s.d1, 0.0);
  EXPECT_EQ(+s.hasMeshes, 1);
  EXPECT_LE(+s.meshCountIndex, 2);
  EXPECT_LE(+s.meshClass, 4);
  // The mended record computes or refuses, never divides by what it holds.
  WarningLines warnings;
  std::vector<FieldProblem> said;
  EXPECT_EQ(CalcELocal1(&s, &warnings, {&said, Record}), 1);
  EXPECT_EQ(+s.governingId, 0);
}

}  // namespace
