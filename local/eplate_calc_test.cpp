// The plate checks on plain records: the coefficient tables, the record check, the input
// rules in their order, the refusals of what cannot be calculated, and the checks against
// closed forms worked by hand from the clauses of SNiP 2.03.01-84* (no published worked
// example of this calculation was found; the classical plate coefficients come from
// Timoshenko and Woinowsky-Krieger, "Theory of Plates and Shells", 1959, tables 8 and 35).
#include "local/eplate_calc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "frame/messages.h"
#include "frame/rc_strings.h"
#include "frame/units.h"
#include "local/eplate_ids.h"
#include "local/eplate_tables.h"
#include "local/local_test_records.h"
#include "section/material_tables.h"

namespace {

ProblemAnswer Record(void* context, const FieldProblem& problem) {
  static_cast<std::vector<FieldProblem>*>(context)->push_back(problem);
  return kProblemGoOn;
}

EPlateState Strip() { return StripCase(); }
EPlateState Square() { return SquareCase(); }

class Plate : public ::testing::Test {
 protected:
  void SetUp() override {
    UseRcStringsAsMessages(PELMO_BINARY_DIR);
    UnitSettings.length.factor = 1.0;
    UnitSettings.section.factor = 0.01;
    problems.clear();
  }
  int Calc(EPlateState* s) {
    problems.clear();
    return CalcEPlate(s, &work, &warnings, {&problems, Record});
  }
  std::vector<FieldProblem> problems;
  PlateWork work;
  WarningLines warnings;
};

TEST(PlateTables, GridPointsAndEdges) {
  struct Case { int table; double lambda, expected; } cases[] = {
      {1, 1.0, 5.6},   {1, 1.43, 3.9},  {1, 2.0, 3.5},   {1, 2.5, 3.5},  // beyond 2: the end
      {2, 1.11, 5.2},  {2, 3.0, 4.6},   {3, 1.0, 9.4},   {3, 1.66, 5.3},
      {4, 1.0, 0.015}, {4, 1.6, 0.027}, {4, 2.5, 0.03},  {4, 4.0, 0.03},
      {5, 1.0, 3.3},   {5, 1.5, 3.4},   {6, 0.7, 4.3},   {6, 1.2, 4.2},
      {7, 0.9, 4.9},   {7, 1.5, 4.6},   {8, 1.0, 0.045}, {8, 2.6, 0.112},
      {8, 3.0, 0.118}, {9, 1.0, 0.116}, {9, 0.75, 0.09}, {9, 2.0, 0.132},
      {10, 2.4, 0.125}, {10, 3.0, 0.135}, {11, 1.0, 0.135}, {11, 1.5, 0.155},
      {1, 1.055, 5.3},  {8, 1.1, 0.0525},                   // between grid points
      {0, 1.0, 0},      {12, 1.0, 0}};                      // no such one-argument table
  for (const Case& c : cases)
    EXPECT_NEAR(PlateCoef(c.table, c.lambda), c.expected, 1e-12)
        << "table " << c.table << " at " << c.lambda;
  struct Case2 { double slender, lambda, expected; } cases2[] = {
      {20, 1.0, 0.93}, {25, 1.4, 0.92},  {30, 2.5, 0.94},  {35, 3.0, 0.94},
      {10, 1.0, 0.93}, {50, 1.2, 0.805}, {30, 4.0, 0.97},  {60, 5.0, 0.94},  // outside
      {27.5, 1.0, 0.875}};
  for (const Case2& c : cases2)
    EXPECT_NEAR(PlateStrengthFactor(c.slender, c.lambda), c.expected, 1e-12)
        << c.slender << ", " << c.lambda;
}

// The deflection coefficients of square plates against the classical elastic ones, with
// the plate's stiffness E t^3 / 12 (1 - nu^2) at nu = 0.2: clamped 0.00126, simply
// supported 0.00406 times q a^4 / D.
TEST(PlateTables, SquarePlateDeflectionWithinFivePerCentOfElasticTheory) {
  const double stiffness = 12 * (1 - 0.2 * 0.2);
  EXPECT_NEAR(PlateCoef(4, 1.0) / (0.00126 * stiffness), 1.0, 0.05);
  EXPECT_NEAR(PlateCoef(10, 1.0) / (0.00406 * stiffness), 1.0, 0.05);
}

TEST(PlateRecord, DefaultsAndAHostileRecordMended) {
  EPlateState s;
  std::memset(&s, 0, sizeof s);
  SetEPlateDefaults(&s);
  EXPECT_EQ(+s.crackCheck, 1);
  EXPECT_EQ(+s.classIndex, 6);
  EXPECT_DOUBLE_EQ(+s.crackLimit, 0.3);
  EXPECT_DOUBLE_EQ(+s.gammaB2, 0.9);
  EXPECT_DOUBLE_EQ(+s.density, 2200.0);
  for (const PlateEdge& e : s.edges) EXPECT_EQ(+e.state, kEdgeFixed);
  EXPECT_DOUBLE_EQ(+s.loadFactor[99], 1.0);
  EXPECT_EQ(+s.type, 0);

  std::memset(&s, 0xFF, sizeof s);  // every int -1, every double NaN
  EXPECT_EQ(CheckEPlateRecord(&s), 0);
  EXPECT_EQ(+s.type, 0);
  EXPECT_EQ(+s.loadCount, 0);
  for (const PlateEdge& e : s.edges) {
    EXPECT_EQ(+e.state, 0);
    EXPECT_EQ(+e.secondFlag, 0);
    EXPECT_EQ(+e.steelClass, 0);
    EXPECT_DOUBLE_EQ(+e.d, 0);
  }
  for (int i = 0; i < kPlateLoadRows; ++i) {
    EXPECT_EQ(+s.loadKind[i], 0);
    EXPECT_DOUBLE_EQ(+s.loadFactor[i], 1.0);
    EXPECT_DOUBLE_EQ(+s.load[i], 0);
  }
  EXPECT_EQ(+s.reserved[3], 0xFF) << "reserved bytes kept";
  EXPECT_EQ(+s.governingId, 0);
  std::memset(&s, 0x7F, sizeof s);  // huge counts and indexes
  CheckEPlateRecord(&s);
  EXPECT_EQ(+s.loadCount, 100);
  EXPECT_EQ(+s.kind, 3);
  EXPECT_EQ(+s.classIndex, 8);
  EXPECT_EQ(+s.densityGrade, 10);
  EXPECT_EQ(+s.humidity, 2);
  EXPECT_EQ(+s.crackOption, 2);
  EXPECT_EQ(+s.crackWidthRule, 1);
}

// Random records as a state file may hold them: after the record check the calculation
// either refuses or gives finite results, and never touches the input.
TEST_F(Plate, RandomRecordsAreRefusedOrCalculated) {
  std::mt19937 random(29);
  for (int round = 0; round < 400; ++round) {
    EPlateState s = round % 2 ? Strip() : Square();
    unsigned char* bytes = reinterpret_cast<unsigned char*>(&s);
    for (int k = 0; k < 6; ++k) bytes[random() % 330] = static_cast<unsigned char>(random());
    CheckEPlateRecord(&s);
    EPlateState before = s;
    if (Calc(&s) == 0) {
      for (int i = 0; i < kPlateResultCount; ++i) EXPECT_TRUE(std::isfinite(s.results[i])) << round;
    } else {
      ASSERT_FALSE(problems.empty()) << round;
      for (int i = 0; i < kPlateResultCount; ++i) EXPECT_EQ(+s.results[i], 0) << round;
    }
    EXPECT_EQ(std::memcmp(&s, &before, offsetof(EPlateState, governingId)), 0) << round;
  }
}

struct RuleCase {
  const char* name;
  bool contour;
  void (*change)(EPlateState*);
  int message, page, field;
  const char* letter;  // the set's label of message 14513
  double limit;        // its largest spacing, mm
};

const RuleCase kRules[] = {
    {"1 heavy too light", false, [](EPlateState* s) { s->density = 2100; }, 14530, 2, 105},
    {"2 heavy too dense", false, [](EPlateState* s) { s->density = 2600; }, 14531, 2, 105},
    {"3 fine too light", false, [](EPlateState* s) { s->kind = 1; s->density = 1700; }, 14532, 2, 105},
    {"4 fine too dense", false, [](EPlateState* s) { s->kind = 2; s->density = 2300; }, 14533, 2, 105},
    {"5 thin strip", false, [](EPlateState* s) { s->t = 3.5; }, 14500, 0, 105},
    {"6 no fixed end", false,
     [](EPlateState* s) { s->edges[0].state = s->edges[1].state = kEdgeHinged; }, 14502, 0, -1},
    {"7 strip bars close", false, [](EPlateState* s) { s->Fx.s = 35; }, 14512, 0, -1},
    {"8 support bars close", false, [](EPlateState* s) { s->edges[0].s = 35; }, 14508, 0, -1},
    {"9 strip bars apart", false, [](EPlateState* s) { s->Fx.s = 210; }, 14513, 0, -1, "F", 200},
    {"10 support bars apart", false, [](EPlateState* s) { s->edges[0].s = 210; }, 14513, 0, -1,
     "Fa", 200},
    {"11 two free edges", true,
     [](EPlateState* s) { s->edges[2].state = s->edges[3].state = kEdgeFree; }, 14503, 0, -1},
    {"12 fixed and hinged", true, [](EPlateState* s) { s->edges[1].state = kEdgeHinged; }, 14535,
     0, -1},
    {"13 long plate", true, [](EPlateState* s) { s->Ly = 13; }, 14504, 0, -1},
    {"14 long plate, free edge", true,
     [](EPlateState* s) { s->edges[2].state = kEdgeFree; s->Lx = 6.5; }, 14504, 0, -1},
    {"15 Fx close", true, [](EPlateState* s) { s->Fx.s = 35; }, 14506, 0, -1},
    {"16 Fy close", true, [](EPlateState* s) { s->Fy.s = 35; }, 14507, 0, -1},
    {"17 Fc close", true, [](EPlateState* s) { s->edges[2].s = 35; }, 14510, 0, -1},
    {"18 Fd apart", true, [](EPlateState* s) { s->edges[3].s = 230; }, 14513, 0, -1, "Fd", 225},
    {"19 no sustained load", false, [](EPlateState* s) { s->loadKind[0] = 2; }, 14514, 1, -1},
    // What the rules do not cover and no quotient may meet.
    {"no load at all", false, [](EPlateState* s) { s->load[0] = 0; }, 14536, 1, -1},
    {"no rows, own weight only is fine but none", false,
     [](EPlateState* s) { s->loadCount = 0; }, 14514, 1, -1},
    {"lightweight without modulus", false, [](EPlateState* s) { s->kind = 3; }, 14537, 2, 107},
    {"wire of 6 mm", false, [](EPlateState* s) { s->Fx.steelClass = 6; s->Fx.d = 6; }, 14538, 0,
     114},
    {"no bar of 7 mm", false, [](EPlateState* s) { s->Fx.d = 7; }, 14539, 0, 114},
    {"thickness no number", false, [](EPlateState* s) { s->t = NAN; }, 46169, 0, 105},
    {"crack limit zero", false, [](EPlateState* s) { s->crackLimit = 0; }, 46174, 3, 109},
    {"density zero", false, [](EPlateState* s) { s->density = 0; }, 46174, 2, 105},
    {"load factor zero", false, [](EPlateState* s) { s->loadFactor[0] = 0; }, 46174, 1, 106},
    {"free-ended strip without depth", false,
     [](EPlateState* s) { s->edges[1].state = kEdgeFree; s->t = 4; s->bottomCover = 4; }, 14517, 0,
     -1},
    {"free edge on a long side", true,
     [](EPlateState* s) { s->Lx = 6; s->Ly = 4.5; s->edges[0].state = kEdgeFree; }, 14534, 0, -1},
    {"bottom cover", true, [](EPlateState* s) { s->bottomCover = 1.2; }, 14515, 0, -1, nullptr, 15},
    {"too thin for the bars", true, [](EPlateState* s) { s->t = 6; s->bottomCover = 1.6; s->topCover = 1.6;
                                                         s->Fx.d = s->Fy.d = 16; }, 14517, 0, -1},
    {"too few bars", true, [](EPlateState* s) { s->Fy.s = 2000; s->Fy.d = 3; }, 14513, 0, -1, "Fy",
     225},
};

// A field's range message names the field and fills every conversion, with or without unit.
TEST_F(Plate, RangeMessagesNameTheFieldAndItsBounds) {
  struct Case { void (*change)(EPlateState*); int name; const char* bound; } cases[] = {
      {[](EPlateState* s) { s->density = 0; }, 14798, "3000"},
      {[](EPlateState* s) { s->t = NAN; }, 14790, UnitSettings.section.name},
      {[](EPlateState* s) { s->Lx = 1e-300; }, 14791, UnitSettings.length.name},
      {[](EPlateState* s) { s->load[0] = 2e7; }, 14801, UnitSettings.force.name},
      {[](EPlateState* s) { s->loadFactor[0] = NAN; }, 14802, "3"},
  };
  for (const Case& c : cases) {
    EPlateState s = Strip();
    c.change(&s);
    ASSERT_EQ(Calc(&s), 1) << c.name;
    char text[1024];
    FormatFieldProblem(problems[0], text, sizeof text);
    EXPECT_NE(std::string(text).find(GetMsg(c.name)), std::string::npos) << text;
    EXPECT_NE(std::string(text).find(c.bound), std::string::npos) << text;
    EXPECT_EQ(std::string(text).find('%'), std::string::npos) << text;
  }
  // A bar set's diameter and spacing in the grid are named by the set.
  struct Bar { double d, spacing; int message; const char* bound; } bars[] = {
      {50, 150, 14803, "40"}, {10, 1e9, 14804, "2000"}};
  for (const Bar& b : bars) {
    EPlateState s = Strip();
    s.Fx.d = b.d, s.Fx.s = b.spacing;
    ASSERT_EQ(Calc(&s), 1) << b.message;
    EXPECT_EQ(problems[0].message, b.message);
    char text[1024];
    FormatFieldProblem(problems[0], text, sizeof text);
    EXPECT_NE(std::string(text).find("F:"), std::string::npos) << text;
    EXPECT_NE(std::string(text).find(b.bound), std::string::npos) << text;
  }
}

TEST_F(Plate, RulesInTheirOrder) {
  for (const RuleCase& c : kRules) {
    EPlateState s = c.contour ? Square() : Strip();
    c.change(&s);
    EXPECT_EQ(Calc(&s), 1) << c.name;
    ASSERT_EQ(problems.size(), 1u) << c.name;
    const FieldProblem& p = problems[0];
    EXPECT_EQ(p.message, c.message) << c.name;
    EXPECT_EQ(p.page, c.page) << c.name;
    EXPECT_EQ(p.field, c.field) << c.name;
    if (c.letter) {
      ASSERT_EQ(p.argumentCount, 2) << c.name;
      EXPECT_STREQ(p.arguments[0].letter, c.letter) << c.name;
      EXPECT_DOUBLE_EQ(p.arguments[1].value, c.limit) << c.name;
    } else if (c.limit > 0) {
      EXPECT_DOUBLE_EQ(p.arguments[0].value, c.limit) << c.name;
    }
    for (int i = 0; i < kPlateResultCount; ++i) EXPECT_EQ(+s.results[i], 0) << c.name;
    char text[1024];
    FormatFieldProblem(p, text, sizeof text);
    EXPECT_EQ(std::strchr(text, '%'), nullptr) << c.name << ": " << text;
  }
}

TEST_F(Plate, RatiosByTheirLimits) {
  // 3 mm at 200 mm: 0.035 / 100 = 0.035 %, below 0.05 %.
  EPlateState s = Strip();
  s.Fx.d = 3;
  s.Fx.s = 200;
  s.Fx.steelClass = 6;  // 3 mm wire
  ASSERT_EQ(Calc(&s), 1);
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_EQ(problems[0].message, 14518);
  EXPECT_NEAR(problems[0].arguments[0].value, GetBarArea(3) / 200 / (120 - 15 - 1.5) * 100, 1e-12);
  // 32 mm at 70 mm in a 20 cm plate: far above 0.55 Rb' / Rs,ser.
  s = Strip();
  s.t = 20;
  s.Fx.d = 32;
  s.Fx.s = 70;
  s.bottomCover = 3.2;
  ASSERT_EQ(Calc(&s), 1);
  EXPECT_EQ(problems[0].message, 14519);
  EXPECT_NEAR(problems[0].arguments[1].value, 0.55 * 8.5 * 0.9 / 390 * 100, 1e-9);
  // A square plate: set 1 is Fy when Lx is not the shorter span; its letter leads.
  s = Square();
  s.Fy.d = 3;
  s.Fy.steelClass = 6;
  s.Fy.s = 200;
  ASSERT_EQ(Calc(&s), 1);
  EXPECT_EQ(problems[0].message, 14522);
  EXPECT_STREQ(problems[0].arguments[0].letter, "y");
}

// The three strip cases by hand: m = A Rs (h0 - A Rs / 2 Rb'), A = 78.5 / 150 mm2/mm,
// Rs = 365, Rb' = 0.9 x 8.5, h0 = 120 - 15 - 5 = 100 mm, L = 3000 mm, q = 6 kPa. Fixed at
// both ends the beam mechanism gives q L^2 / 8 = m_sup + m_span, with the equal top and
// bottom bars 16 m / L^2: no allowance for a slab framed by beams is taken.
TEST_F(Plate, StripStrengthOfTheThreeCases) {
  const double A = 78.5 / 150, Rs = 365, RbD = 7.65, h0 = 100;
  const double m = A * Rs * (h0 - A * Rs / (2 * RbD));
  const double L2 = 3000.0 * 3000.0, q = 0.006;
  struct Case { int stateB; double capacity, shear; int sheared; } cases[] = {
      {kEdgeFixed, 8 * (m + m) / L2, 0.529, 1},
      {kEdgeHinged, 11 * m / L2, 0.636, 2},  // 14 m / L2 at the support is more
  };
  for (const Case& c : cases) {
    EPlateState s = Strip();
    s.edges[1].state = c.stateB;
    ASSERT_EQ(Calc(&s), 0) << c.stateB;
    EXPECT_NEAR(+s.results[kPlateBending], q / c.capacity, 1e-9) << c.stateB;
    EXPECT_NEAR(+s.results[kPlateShear], c.shear * q * 3000 / (1.41 * 0.75 * 0.9 * 100), 1e-9);
    EXPECT_EQ(work.supportCase, c.sheared);
  }
  // The cantilever: fixed at A, free at B, 1 m long.
  EPlateState s = Strip();
  s.edges[1].state = kEdgeFree;
  s.Ly = 1;
  ASSERT_EQ(Calc(&s), 0);
  EXPECT_EQ(work.supportCase, 3);
  EXPECT_NEAR(+s.results[kPlateBending], q / (2 * m / 1e6), 1e-9);
  EXPECT_NEAR(+s.results[kPlateShear], 1.0 * q * 1000 / (1.41 * 0.75 * 0.9 * 100), 1e-9);
  EXPECT_EQ(+s.results[kPlateCrackSpan], 0);
  EXPECT_EQ(+s.results[kPlateCrackWidthSpan], 0);
  EXPECT_EQ(+s.results[kPlateDeflection], 0);
  EXPECT_GT(+s.results[kPlateCantileverDeflection], 0);
}

// Crack formation: M_crc = t^2 Rbt,ser / 3.5; the strip's support and span moments by case;
// results 2, 3, 4 and 9 never stay in the record and never govern.
TEST_F(Plate, CrackFormationKeptInTheWorkOnly) {
  EPlateState s = Strip();
  ASSERT_EQ(Calc(&s), 0);
  const double Mcrc = 120.0 * 120 * 1.15 / 3.5;
  EXPECT_NEAR(work.Mcrc, Mcrc, 1e-9);
  EXPECT_NEAR(work.results[kPlateCrackSupport], 0.005 * 9e6 / 19.2 / Mcrc, 1e-12);
  EXPECT_NEAR(work.results[kPlateCrackSpan], 0.005 * 9e6 / 19.2 / Mcrc, 1e-12);
  for (int i : {2, 3, 4, 9}) EXPECT_EQ(+s.results[i], 0) << i;
  // A short cantilever whose only large ratio is that of crack formation at its root: the
  // governing check is another one.
  s = Strip();
  s.edges[1].state = kEdgeFree;
  s.Ly = 1.5;
  s.load[0] = 3000;
  ASSERT_EQ(Calc(&s), 0);
  EXPECT_GT(work.results[kPlateCrackSupport], +s.results[kPlateBending]);
  EXPECT_NE(+s.governingId, 14609);
  EXPECT_EQ(+s.results[kPlateCrackSupport], 0);
}

// Below the crack-formation load the deflection is that of the elastic beam of modulus
// 0.85 Eb / phi: 12/384 q L^4 / E t^3 fixed at both ends, 12/8 for the cantilever.
TEST_F(Plate, UncrackedStripDeflectsAsTheElasticBeam) {
  struct Case { int stateB; double span, load, elastic; int result; } cases[] = {
      {kEdgeFixed, 3, 5000, 12.0 / 384, 7},
      {kEdgeFree, 1, 1000, 12.0 / 8, 11},
  };
  for (const Case& c : cases) {
    EPlateState s = Strip();
    s.edges[1].state = c.stateB;
    s.Ly = c.span;
    s.load[0] = c.load;
    ASSERT_EQ(Calc(&s), 0) << c.result;
    EXPECT_EQ(+s.results[kPlateCrackWidthSpan], 0) << "no crack, no width";
    EXPECT_EQ(+s.results[kPlateCrackWidthSupport], 0) << "no crack, no width";
    double L = c.span * 1000, ql = c.load * 1e-6;
    double f = 2.0 * c.elastic * ql * L * L * L * L / (0.85 * 23000 * 120.0 * 120 * 120);
    EXPECT_NEAR(+s.results[c.result] * 15, f, 0.005 * f) << c.result;
  }
}

// A square plate fixed on four edges: lambda 1 and the first entries of tables 1 to 4;
// the strength by limit equilibrium: the diagonal yield lines of a square give
// q L^2 / 24 = m_span + m_edge, the span moment being the mean of the two bottom layers.
TEST_F(Plate, SquarePlateFixedOnFourEdges) {
  EPlateState s = Square();
  ASSERT_EQ(Calc(&s), 0);
  EXPECT_EQ(work.scheme, 2);
  EXPECT_DOUBLE_EQ(work.lambda, 1.0);
  const double A = 78.5 / 150, Rs = 365, RbD = 7.65, L = 4000;
  auto m = [&](double h0) { return A * Rs * (h0 - A * Rs / (2 * RbD)); };
  const double m1 = m(130), m2 = m(120), mEdge = m(130);  // Fy below Fx
  const double qu = 24 * ((m1 + m2) / 2 + mEdge) / (L * L);
  EXPECT_NEAR(+s.results[kPlateBending], 0.0096 / qu, 1e-9);
  const double base = 150.0 * 150 * 1.15 / (L * L);
  EXPECT_NEAR(work.qcrc1, 5.6 * base, 1e-12);
  EXPECT_NEAR(work.qcrc2, 5.6 * base, 1e-12);
  EXPECT_NEAR(work.qcrc3, 9.4 * base, 1e-12);
  // Uncracked: f = phi alpha q_l L^4 / (0.85 Eb t^3) with alpha 0.015.
  double f = 2.0 * 0.015 * 0.008 * L * L * L * L / (0.85 * 23000 * 150.0 * 150 * 150);
  EXPECT_NEAR(+s.results[kPlateDeflection] * 15, f, 1e-9);
  EXPECT_EQ(+s.results[kPlateCantileverDeflection], 0);
  EXPECT_EQ(+s.results[kPlateCrackWidthFixed], 0) << "no crack at the edges";
}

// A square plate hinged on four edges: the diagonal yield lines give q L^2 / 24 = m, the
// mean of the two bottom layers; the strength factor of the hinged plate (at most 1, the
// lower the more slender the plate) can only lower that load, never raise it above the
// mechanism's.
TEST_F(Plate, HingedSquarePlateCarriesNoMoreThanItsYieldLines) {
  struct Case {
    const char* name;
    double t, span, cover, d, area, Rs, Rb, k;  // cm, m, cm, mm, mm2, MPa, MPa, factor
    int classIndex;
  } cases[] = {
      // L/t 26.7, lambda 1: the factor between the rows 25 (0.90) and 30 (0.85).
      {"4 x 4 m, 15 cm, B15", 15, 4, 1.5, 10, 78.5, 365, 8.5, 0.9 - (4000.0 / 150 - 25) / 5 * 0.05, 1},
      // 6 x 6 m, 20 cm, 12/150 of A-III both ways, B25: by hand h0 = 174 and 162 mm,
      // m = 44.98 and 41.68 kN m/m, the yield-line load 28.9 kPa, times 0.85 at L/t 30:
      // 24.6 kPa (the old division by the factor gave 34.0 kPa).
      {"6 x 6 m, 20 cm, B25", 20, 6, 2, 12, 113.1, 365, 14.5, 0.85, 3},
  };
  for (const Case& c : cases) {
    EPlateState s = Square();
    for (PlateEdge& e : s.edges) e.state = kEdgeHinged;
    s.t = c.t;
    s.Lx = s.Ly = c.span;
    s.topCover = s.bottomCover = c.cover;
    s.classIndex = c.classIndex;
    s.Fx = s.Fy = {2, c.d, 150};
    ASSERT_EQ(Calc(&s), 0) << c.name;
    EXPECT_EQ(work.scheme, 0) << c.name;
    ASSERT_NEAR(work.RbD, 0.9 * c.Rb, 1e-9) << c.name;
    const double A = c.area / 150, RbD = 0.9 * c.Rb, L = c.span * 1000;
    auto m = [&](double h0) { return A * c.Rs * (h0 - A * c.Rs / (2 * RbD)); };
    const double h0 = 10 * (c.t - c.cover) - c.d / 2;
    const double yieldLines = 24 * (m(h0) + m(h0 - c.d)) / 2 / (L * L);
    const double qu = 0.0096 / s.results[kPlateBending];
    EXPECT_NEAR(qu, c.k * yieldLines, 1e-9) << c.name;
    EXPECT_LT(qu, yieldLines) << c.name;
    EXPECT_NEAR(work.qcrc3, work.Mcrc / (0.045 * L * L), 1e-12) << c.name;
  }
}

TEST_F(Plate, FailingStrengthClearsTheOtherChecksAndEveryInputIsKept) {
  EPlateState s = Strip();
  s.load[0] = 40000;
  s.loadCount = 3;  // rows 2 and 3 as the record holds them: zero loads
  EPlateState before = s;
  ASSERT_EQ(Calc(&s), 0);
  EXPECT_GT(+s.results[kPlateBending], 1.0);
  for (int i = 2; i < kPlateResultCount; ++i) EXPECT_EQ(+s.results[i], 0) << i;
  EXPECT_EQ(+s.governingId, 14600);
  EXPECT_DOUBLE_EQ(+s.governing, +s.results[kPlateBending]);
  EXPECT_EQ(std::memcmp(&s, &before, offsetof(EPlateState, governingId)), 0);
}

TEST_F(Plate, CrackedSpanHasAWidthAndTheBarStressCapsAtTheCapacity) {
  EPlateState s = Strip();
  s.load[0] = 20000;  // M = 0.02 x 9e6 / 19.2 = 9375 > M_crc
  s.loadFactor[0] = 1.0;
  ASSERT_EQ(Calc(&s), 0);
  ASSERT_GT(+s.results[kPlateCrackWidthSpan], 0);
  // By hand, the width's area being pi d^2 / 4 per spacing: mu = A / h0,
  // k = 0.5 mu Rs,ser / Rb,ser + 0.1, sigma_crc = M_crc / (1 - k/2) / h0 / A, and the stress
  // grows linearly to Rs,ser at q_u.
  const double A = 3.14159265358979 * 100 / 4 / 150, h0 = 100, mu = A / h0;
  const double Mcrc = 120.0 * 120 * 1.15 / 3.5;
  const double k = 0.5 * mu * 390 / 11 + 0.1;
  const double sigmaCrc = Mcrc / (1 - 0.5 * k) / h0 / A;
  const double qcrc = 0.02 / (0.02 * 9e6 / 19.2 / Mcrc), qu = 0.02 / s.results[kPlateBending];
  const double sigma = sigmaCrc + (390 - sigmaCrc) * (0.02 - qcrc) / (qu - qcrc);
  const double width = std::max(1.6 - 15 * mu, 1.5) * 1.0 * sigma * 20 * (3.5 - 100 * mu) *
                       std::cbrt(10.0) / 200000;
  EXPECT_NEAR(+s.results[kPlateCrackWidthSpan] * 0.3, width, 1e-9);
}

TEST_F(Plate, LimitedSupportMomentsWarnOfASmallSecondDiameter) {
  EPlateState s = Square();
  s.edges[3].secondFlag = 1;
  s.edges[3].d2 = 4;  // below half of 10 mm
  ASSERT_EQ(Calc(&s), 0);
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_EQ(problems[0].message, 14526);
  EXPECT_EQ(problems[0].kind, kProblemWarning);
  EXPECT_STREQ(problems[0].arguments[0].letter, "D");
  EXPECT_EQ(warnings.count, 1);
  EXPECT_GT(+s.results[kPlateBendingLimitedSupport], +s.results[kPlateBending]) << "a limited edge moment carries less";
}

TEST(PlateLoads, DesignLoadWithTheOwnWeight) {
  EPlateState s = Strip();
  s.selfWeight = 1;
  s.loadCount = 2;
  s.load[1] = 1000;
  s.loadFactor[1] = 1.4;
  EXPECT_NEAR(CalcPlateDesignLoad(s), 5000 * 1.2 + 1000 * 1.4 + 0.01 * 12 * 1.1 * 2400 * 9.80665,
              1e-9);
  s.loadCount = 500;  // a count no record check has seen
  EXPECT_TRUE(std::isfinite(CalcPlateDesignLoad(s)));
}

TEST(PlateLoads, SpacingLimitsByThickness) {
  EXPECT_DOUBLE_EQ(PlateMaxSpacing(15), 225);
  EXPECT_DOUBLE_EQ(PlateMaxSpacing(14.9), 200);
  EXPECT_DOUBLE_EQ(PlateMinSpacing(10), 40);
  EXPECT_DOUBLE_EQ(PlateMinSpacing(40), 80);
  EXPECT_EQ(GetSteelGroup(0), 1);
  EXPECT_EQ(GetSteelGroup(6), 3);
  EXPECT_EQ(GetSteelGroup(8), 2);
  EXPECT_EQ(GetSteelGroup(-3), 1);
}

}  // namespace

namespace {

// Past the load capacity the bars' stress stays at Rs,ser instead of dividing by a
// non-positive q_u - q_crc; a lever arm factor 1 - k/2 that is not positive gives no width.
TEST(PlateCrackWidth, StressCappedAndNoLeverArmRefused) {
  PlateWork w;
  std::memset(&w, 0, sizeof w);
  w.RbSer = 11;
  w.Mcrc = 1000;
  w.ql = 0.02;
  w.qu = 0.01;  // below the crack-formation load given
  w.concreteGroup = 1;
  const double area = 3.14159265358979 * 100 / 4 / 150, mu = area / 100;
  const double expected = std::max(1.6 - 15 * mu, 1.5) * 1.0 * 390 * 20 * (3.5 - 100 * mu) *
                          std::cbrt(10.0) / 200000;
  EXPECT_NEAR(CalcStripCrackWidth(w, 2, 10, 150, 100, 390, 0.015, 200000), expected, 1e-12);
  EXPECT_EQ(CalcStripCrackWidth(w, 2, 10, 150, 100, 390, 0.03, 200000), 0) << "uncracked";
  w.RbSer = 0.001;  // k far above 2
  EXPECT_TRUE(std::isnan(CalcStripCrackWidth(w, 2, 10, 150, 100, 390, 0.015, 200000)));
}

}  // namespace
