// Worked examples of reinforced sections under both codes, run through the reinforced-section
// mode's own path: the record, the load table, the run over its cases and the traced N-My
// curve. Each case names its source: a design manual's example where one was found, else the
// code's clause worked by hand with the numbers in its comment.
//
// Units of the hand work: MPa and cm, so forces come out in MPa*cm2 (100 N) and moments in
// MPa*cm3 (1 N*m). Materials: SP 52-101-2003 heavy concrete B25 Rb = 14.5 MPa, bars A400
// Rs = Rsc = 355 MPa (table 5.8), xiR = 0.8 / (1 + 355 / 200000 / 0.0035) = 0.531 (6.2.7);
// SNiP 2.03.01-84* B25 with gamma_b2 = 0.9, Rb = 13.05 MPa, bars A-III of 20 to 25 mm
// Rs = Rsc = 365 MPa, omega = 0.85 - 0.008 Rb = 0.7456, sigma_sc,u = 500 MPa (3.12*),
// xiR = omega / (1 + Rs / 500 (1 - omega / 1.1)) = 0.604.
//
// Every member is 1 m long with length factors 1 (but the slender rectangles): l0 / i stays
// below 14, so eta = 1 as the examples assume, and the first-order eccentricities lie above
// the accidental ones. The factors agree with the hand work to 0.05 %; the 1 % allowed
// covers the rounding of the printed numbers.
#include "resistance/asec_res_calc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "resistance/asec_res_curve.h"
#include "resistance/asec_res_input.h"
#include "resistance/resistance_test_support.h"
#include "section/bar_set_services.h"

namespace {

constexpr const char* kSpCodeIni = "[GENERAL]\r\nCodeType=1\r\n";

enum Code { kSp, kSnip };

// One load case and what its source concludes: the utilisation of the normal section in
// the plane of My (factor 0) and whether the section holds.
struct ExampleCase {
  const char* source;
  Code code;
  double N, My;  // kN, kN*m; N positive in tension, My positive stretches the bottom face
  double utilisation;
  bool holds;
};

// B25 under either code, the steel of the code's materials above, no crack check, a short
// member of a frame (statically indeterminate).
ASecResState ExampleSection(Code code, const SectionData& section) {
  ASecResState s;
  std::memset(&s, 0, sizeof s);
  SetASecResDefaults(&s);
  MendASecResAtLaunch(&s);
  s.ElementLength = 1.0;
  s.LengthFactor1 = s.LengthFactor2 = 1.0;
  s.StructureFlag = 1;  // the library's 0: e0 = max(e1, ea)
  s.Section = section;
  s.ConcreteKind = 0;
  s.ConcreteClass = 8;  // B25
  s.ConcreteWorkFactor = code == kSnip ? 0.9 : 1.0;
  s.BarClass = code == kSnip ? 2 : 7;  // A-III, A400
  s.TieClass = s.BarClass;
  s.BarDiameter = 25;  // selects Rs of A-III by diameter
  s.CrackCheck = 0;
  s.Planar = 1;
  return s;
}

SectionData Rectangle(double b, double h, double a, double a2) {
  return {kSectionRect, b, h, 0, 0, 0, 0, a, a2};
}

void UseCode(Code code) {
  UseResistanceTestFolder(code == kSp ? kSpCodeIni : kSnipIni);
  RefreshASecResSettings();
}

// The verdict of the examples is that of strength: the largest of the strength factors
// (0 to 19) of case `i`. The detailing rules (29 to 44) judge the bars' layout, which the
// examples leave aside: the simple input's areas go to the library as two bars a face, and
// even the manual's own 3 d32 at a = 40 mm have less clear cover (24 mm) than their diameter.
double LargestStrengthFactor(std::size_t i) {
  double largest = 0;
  for (int k = 0; k < 20; ++k) largest = std::max(largest, SecResResult.CaseFactors[i][k]);
  return largest;
}

// Runs the cases of one code on ASecRes through the load table and checks each verdict and
// factor 0 against its source.
void ExpectCases(const std::vector<ExampleCase>& cases, Code code, bool detailed) {
  UseCode(code);
  SetSecResLoadDefaults(&SecResLoads);
  std::vector<const ExampleCase*> run;
  for (const ExampleCase& c : cases) {
    if (c.code != code) continue;
    SecResLoads.Cases[run.size()] = {c.N * 1e3, c.My * 1e3, 0, 0, 0, 0, 1.0};
    run.push_back(&c);
  }
  ASSERT_FALSE(run.empty());
  ASSERT_EQ(CalcASecResAll(detailed).message, 0);
  for (std::size_t i = 0; i < run.size(); ++i) {
    const ExampleCase& c = *run[i];
    EXPECT_EQ(SecResResult.CaseNotChecked[i], 0) << c.source;
    EXPECT_NEAR(SecResResult.CaseFactors[i][0], c.utilisation, 0.01 * c.utilisation)
        << c.source << " N " << c.N << " My " << c.My;
    EXPECT_EQ(LargestStrengthFactor(i) <= 1.0, c.holds) << c.source;
  }
}

class ASecResExamples : public ::testing::Test {
 protected:
  void TearDown() override { FreeInteractionCurve(); }
};

// Eccentric compression of a rectangle b = 40 cm, h = 50 cm, a = a' = 4 cm, h0 = 46 cm.
//
// "Пособие по проектированию бетонных и железобетонных конструкций из тяжелого бетона без
// предварительного напряжения арматуры (к СП 52-101-2003)", example 27 (unsymmetric bars):
// N = 800 kN, M = 400 kN*m, eta = 1, B25, A400, alpha_R = 0.39, xiR = 0.531; the manual
// takes A's = 628 mm2 (2 d20) and As = 2413 mm2 (3 d32). Their utilisation, worked from
// the manual's numbers by SP 6.2.17: e = e0 + h/2 - a = 50 + 21 = 71 cm; with sigma_s = Rs
// the zone x = (N + Rs As - Rsc A's) / (Rb b) comes out at 0.53 h0, right at xiR (the bars
// were chosen for it), so the stress law of the bars above xiR, sigma_s = (2 (1 - xi) /
// (1 - xiR) - 1) Rs, is kept on the ray of the load: lambda N e = Rb b x (h0 - x/2) +
// Rsc A's (h0 - a') with lambda N = Rb b x + Rsc A's - sigma_s As gives x = 24.61 cm and
// lambda = 1.0117: utilisation 0.988, the bars the manual chose hold.
//
// Symmetric bars, As = A's = 14.73 cm2 (3 d25), worked by hand from the same formulas (SP
// 6.2.17, SNiP 3.20 with formula (68) of the bars' stress above xiR):
// - e0 = 40 cm (N = 800 kN, M = 320 kN*m), e = 61 cm: SP x = 16.34 cm (xi 0.355 <= xiR),
//   lambda N e = Rb b x (h0 - x/2) + Rsc A's (h0 - a'): utilisation 0.8440; SNiP x = 18.02
//   cm, 0.8506. Under 1000 kN and 400 kN*m the same ray fails: 1.0550 and 1.0632.
// - e0 = 6 cm (N = 2500 kN, M = 150 kN*m), small eccentricity: SP x = 39.70 cm (xi 0.863 >
//   xiR), sigma_s = (2 (1 - xi) / (1 - xiR) - 1) Rs: utilisation 0.8214; SNiP x = 40.38 cm,
//   0.8768.
// - slender in the plane of bending, l0 = 6 m (l0 / i = 41.6), the whole load long-term:
//   eta = 1 / (1 - N / Ncr) on the ray, e = e0 eta + h/2 - a. SP 6.2.16: I = 416667 cm4,
//   Is = 2 As (h/2 - a)^2 = 12992 cm4, Eb = 30000, Es = 200000 MPa, phi_l = 2, delta_e =
//   e0 / h within 0.15 ... 1.5, kb = 0.15 / (phi_l (0.3 + delta_e)), D = kb Eb I + 0.7 Es
//   Is, Ncr = pi^2 D / l0^2. SNiP (58): Ncr = 6.4 Eb / l0^2 (I / phi_l (0.11 / (0.1 +
//   delta_e) + 0.1) + alpha Is), delta_e not below 0.5 - 0.01 l0 / h - 0.01 Rb = 0.2495.
//   e0 = 40 cm (N = 800 kN, M = 320 kN*m): SP Ncr = 7323 kN, eta = 1.125 at the resistance,
//   0.9838; SNiP Ncr = 7088 kN, eta = 1.129, 0.9886; 900 kN with 360 kN*m fails (1.107,
//   1.112). e0 = 6 cm (N = 1500 kN, M = 90 kN*m): SP Ncr = 10698 kN, eta = 1.352, 0.5383;
//   SNiP Ncr = 9227 kN, eta = 1.391, 0.5779.
TEST_F(ASecResExamples, EccentricCompressionOfARectangleMeetsTheManualAndTheCodes) {
  const std::vector<ExampleCase> manual = {
      {"SP manual example 27", kSp, -800, 400, 0.9885, true},
  };
  const std::vector<ExampleCase> symmetric = {
      {"SP 6.2.17 symmetric, e0 40 cm", kSp, -800, 320, 0.8440, true},
      {"SP 6.2.17 symmetric, e0 40 cm, 1.25 times", kSp, -1000, 400, 1.0550, false},
      {"SP 6.2.17 symmetric, e0 6 cm", kSp, -2500, 150, 0.8214, true},
      {"SNiP 3.20 symmetric, e0 40 cm", kSnip, -800, 320, 0.8506, true},
      {"SNiP 3.20 symmetric, e0 40 cm, 1.25 times", kSnip, -1000, 400, 1.0632, false},
      {"SNiP 3.20 symmetric, e0 6 cm", kSnip, -2500, 150, 0.8768, true},
  };
  ASecRes = ExampleSection(kSp, Rectangle(40, 50, 4, 4));
  ASecRes.BarDiameter = 32;
  ASecRes.Areas.areaBottom = 24.13;
  ASecRes.Areas.areaTop = 6.28;
  ExpectCases(manual, kSp, false);
  const std::vector<ExampleCase> slender = {
      {"SP 6.2.16 slender, e0 40 cm", kSp, -800, 320, 0.9838, true},
      {"SP 6.2.16 slender, e0 40 cm, fails", kSp, -900, 360, 1.1068, false},
      {"SP 6.2.16 slender, e0 6 cm", kSp, -1500, 90, 0.5383, true},
      {"SNiP 3.24 slender, e0 40 cm", kSnip, -800, 320, 0.9886, true},
      {"SNiP 3.24 slender, e0 40 cm, fails", kSnip, -900, 360, 1.1122, false},
      {"SNiP 3.24 slender, e0 6 cm", kSnip, -1500, 90, 0.5779, true},
  };
  for (Code code : {kSp, kSnip}) {
    ASecRes = ExampleSection(code, Rectangle(40, 50, 4, 4));
    ASecRes.Areas.areaBottom = ASecRes.Areas.areaTop = 14.73;
    ExpectCases(symmetric, code, false);
    ASecRes.LengthFactor1 = 6.0;  // l0 = 6 m in the plane of bending, 1 m out of it
    ExpectCases(slender, code, false);
  }
}

// The outermost point where the ray of the origin through (x, y) crosses the traced curve,
// as a multiple of (x, y); -1 when no segment of the curve crosses it. (Where the curve
// shrinks to the origin on one side, its segments from there cross the ray near it too.)
double CurveCrossing(double x, double y) {
  const std::size_t n = InteractionCurve.CurvePointCount;
  double outermost = -1;
  for (std::size_t j = 0; j < n; ++j) {
    const CurvePoint p = InteractionCurve.CurvePoints[j];
    const CurvePoint q = InteractionCurve.CurvePoints[(j + 1) % n];
    // p + s (q - p) = t (x, y), 0 <= s <= 1, t > 0.
    const double det = (q.x - p.x) * (-y) - (q.y - p.y) * (-x);
    if (det == 0) continue;
    const double s = ((-p.x) * (-y) - (-p.y) * (-x)) / det;
    const double t = ((q.x - p.x) * (-p.y) - (q.y - p.y) * (-p.x)) / det;
    if (s >= 0 && s <= 1 && t > 0) outermost = std::max(outermost, t);
  }
  return outermost;
}

// The traced N-My curve of the symmetric rectangle passes through the resistance the codes
// give on the rays of the worked cases above, (N, M) / utilisation. The curve is the line
// of the largest factor 1, detailing rules included, so the covers here are a = a' = 5 cm:
// the simple input's two bars a face (d 31 mm for 7.37 cm2) keep the clear cover the
// codes ask for. Worked as above with h0 = 45 cm, e = e0 + 20 cm: e0 = 40 cm SP x = 15.76
// cm, 0.8751, SNiP x = 17.39 cm, 0.8814; e0 = 6 cm SP x = 39.13 cm, 0.8265, SNiP x = 39.74
// cm, 0.8827. The cover rule's factor (0.88 here) does not grow with the load: the trace's
// axis stage must not stall on it, or the rays near the N axis never reach the curve.
TEST_F(ASecResExamples, TheNMyCurveOfASymmetricRectanglePassesThroughTheCodesResistance) {
  const struct { Code code; double N, My, utilisation; } cases[] = {
      {kSp, -800, 320, 0.8751}, {kSp, -2500, 150, 0.8265},
      {kSnip, -800, 320, 0.8814}, {kSnip, -2500, 150, 0.8827}};
  for (const auto& c : cases) {
    UseCode(c.code);
    ASecRes = ExampleSection(c.code, Rectangle(40, 50, 5, 5));
    ASecRes.Areas.areaBottom = ASecRes.Areas.areaTop = 14.73;
    ASecRes.DiagramChoice = 0;
    ASSERT_EQ(GetASecResDiagram(ASecRes), 0);
    ASSERT_TRUE(AllocateInteractionCurve(301));
    ASSERT_EQ(BuildASecResCurve(false, nullptr, nullptr, nullptr), kCurveTraced);
    const double t = CurveCrossing(c.N * 1e3, c.My * 1e3);
    EXPECT_NEAR(t, 1.0 / c.utilisation, 0.01 / c.utilisation) << c.code << " " << c.N;
    FreeInteractionCurve();
  }
}

// The column D = 40 cm with 8 d20 given bar by bar, 3 cm of cover to them.
ASecResState CircularColumn(Code code) {
  ASecResState s = ExampleSection(code, {kSectionRing, 40, 0, 0, 0, 0, 0, 3, 3});
  s.Planar = 0;
  s.BarDiameter = 20;
  s.Bars.dBottom = 20;
  s.Bars.nBottom = 8;
  return s;
}

// A circular column D = 40 cm with 8 d20 (As,tot = 25.13 cm2) evenly on the circle of
// radius 16 cm (cover 3 cm to the bars, axis 4 cm): no manual example of a circle was found,
// so the general case of the normal section (SNiP 3.28, the rectangular block of SP 6.2.9
// over any zone) is worked by hand at the zone depth x = 10 cm from the compressed top.
// The segment: cos a = (R - x) / R = 0.5, A = R^2 (a - sin a cos a) = 245.67 cm2, its
// centroid 4 R sin^3 a / (3 (2a - sin 2a)) = 14.100 cm above the centre. The bars at
// heights 16, 11.31 (two), 0 (two), -11.31 (two), -16 cm lie at depths t = 4, 8.69, 20,
// 31.31, 36 cm: x / t is above 1 for the three upper ones (Rsc) and below xiR for the rest
// (Rs; 20 cm gives 0.5 under both codes). So N = Rb A + 3 Rsc Ab - 5 Rs Ab and M = Rb A
// 14.100 + (Rsc + Rs) Ab (16 + 2 x 11.314), Ab = 3.1416 cm2:
// SP N = 133.17 kN (compression), M = 136.39 kN*m; SNiP N = 91.27 kN, M = 133.79 kN*m.
// The cases take 0.9 and 1.1 times that point: utilisation 0.9 and 1.1.
TEST_F(ASecResExamples, ACircularColumnMeetsTheGeneralCaseOfTheNormalSection) {
  const std::vector<ExampleCase> cases = {
      {"SP circle by hand, 0.9", kSp, -0.9 * 133.17, 0.9 * 136.39, 0.9, true},
      {"SP circle by hand, 1.1", kSp, -1.1 * 133.17, 1.1 * 136.39, 1.1, false},
      {"SNiP circle by hand, 0.9", kSnip, -0.9 * 91.27, 0.9 * 133.79, 0.9, true},
      {"SNiP circle by hand, 1.1", kSnip, -1.1 * 91.27, 1.1 * 133.79, 1.1, false},
  };
  for (Code code : {kSp, kSnip}) {
    ASecRes = CircularColumn(code);
    ASSERT_EQ(DeriveASecResAreas(&ASecRes), kBarSetNoTopBars);
    ASSERT_NEAR(ASecRes.Areas.areaBottom, 8 * 3.1416, 0.01);
    ExpectCases(cases, code, true);
    // The same area typed, its bars' axis 4 cm inside the face: spread evenly on the
    // circle too (it once lay on four bars only, 4.6 % weaker on this ray).
    ASecRes.Section.a = 4;
    ASecRes.Bars.nBottom = 0;
    ExpectCases(cases, code, false);
  }
}

// Eccentric tension of a rectangle b = 30 cm, h = 50 cm, a = a' = 4 cm, h0 - a' = 42 cm,
// worked by hand (no manual example was found):
// - the force between the bars (SP 6.2.20a, SNiP 3.27a): As = 9.82 cm2 (2 d25) at the
//   bottom, A's = 4.02 cm2 (2 d16) at the top, N = 300 kN with M = 15 kN*m: e0 = 5 cm
//   towards As, e = 21 - 5 = 16 cm, e' = 26 cm; N e <= Rs A's (h0 - a') governs: SP 48000 /
//   59938 = 0.8008, SNiP 48000 / 61626 = 0.7789 (N e' against Rs As (h0 - a') is 0.53).
//   400 kN with 20 kN*m fails: 1.0678 and 1.0385.
// - the force beyond the bars (SP 6.2.20b, SNiP 3.27b): As = 19.64 cm2 (4 d25), A's = 2.26
//   cm2 (2 d12), N = 250 kN with M = 200 kN*m: e0 = 80 cm, e = 59 cm; on the ray lambda N
//   e = Rb b x (h0 - x/2) + Rsc A's (h0 - a') with x = (Rs As - Rsc A's - lambda N) / (Rb b):
//   SP x = 7.50 cm, utilisation 0.8599; SNiP x = 8.62 cm, 0.8415.
TEST_F(ASecResExamples, EccentricTensionBetweenTheBarsAndBeyondThemMeetsTheCodes) {
  const std::vector<ExampleCase> between = {
      {"SP 6.2.20a by hand", kSp, 300, 15, 0.8008, true},
      {"SP 6.2.20a by hand, fails", kSp, 400, 20, 1.0678, false},
      {"SNiP 3.27a by hand", kSnip, 300, 15, 0.7789, true},
      {"SNiP 3.27a by hand, fails", kSnip, 400, 20, 1.0385, false},
  };
  const std::vector<ExampleCase> beyond = {
      {"SP 6.2.20b by hand", kSp, 250, 200, 0.8599, true},
      {"SNiP 3.27b by hand", kSnip, 250, 200, 0.8415, true},
  };
  for (Code code : {kSp, kSnip}) {
    ASecRes = ExampleSection(code, Rectangle(30, 50, 4, 4));
    ASecRes.Areas.areaBottom = 9.82;
    ASecRes.Areas.areaTop = 4.02;
    ExpectCases(between, code, false);
    ASecRes.Areas.areaBottom = 19.64;
    ASecRes.Areas.areaTop = 2.26;
    ExpectCases(beyond, code, false);
  }
}

// Bending of a beam b = 30 cm, h = 80 cm with side bars, bars given one by one: 3 d25 at
// the bottom and 2 d12 at the top (covers 4 cm: axes 5.25 and 4.6 cm), 2 d12 up each side
// dividing the height between those axes into three, at depths t = 51.37 and 27.98 cm from
// the compressed top; h0 = 74.75 cm. Worked by hand by the general case (SNiP 3.28, SP
// 6.2.9 with the bars at their own depths; no manual example was found): with every side
// bar stretched to Rs, x = Rs (As + As,side - A's) / (Rb b), As = 14.727, As,side = 4.524,
// A's = 2.262 cm2: SP x = 13.86 cm (x / 27.98 = 0.50 <= xiR), SNiP x = 15.84 cm (0.57 <=
// 0.604); Mu = Rb b x (h0 - x/2) + Rsc A's (h0 - a') - Rs As,side,i (h0 - t_i): SP 409.0,
// SNiP 414.4 kN*m (without the side bars 364.6 and 371.6). M = 350 kN*m: 0.8557 and
// 0.8446; 450 kN*m fails under SP: 1.1002.
TEST_F(ASecResExamples, BendingWithSideBarsCountsThemAtTheirDepths) {
  const std::vector<ExampleCase> cases = {
      {"SP side bars by hand", kSp, 0, 350, 0.8557, true},
      {"SP side bars by hand, fails", kSp, 0, 450, 1.1002, false},
      {"SNiP side bars by hand", kSnip, 0, 350, 0.8446, true},
  };
  for (Code code : {kSp, kSnip}) {
    ASecRes = ExampleSection(code, Rectangle(30, 80, 4, 4));
    BarSet& b = ASecRes.Bars;
    b.dBottom = 25;
    b.nBottom = 3;
    b.dTop = 12;
    b.nTop = 2;
    b.useSide = 1;
    b.dSide1 = 12;
    b.nSide1 = 2;
    ASSERT_EQ(DeriveASecResAreas(&ASecRes), 0);
    ExpectCases(cases, code, true);
  }
}

// A T-section with the flange in compression, b = 20 cm, h = 60 cm, b'f = 80 cm, h'f =
// 10 cm, As = 15.20 cm2 (4 d22) at a = 5 cm, h0 = 55 cm, no top bars. Worked by hand (SP
// 6.2.11, SNiP 3.16; no manual example was found): Rs As <= Rb b'f h'f, so the zone lies
// in the flange and the section is a rectangle b'f wide: x = Rs As / (Rb b'f), Mu = Rs As
// (h0 - x/2). SP x = 4.653 cm, Mu = 284.30 kN*m; SNiP x = 5.316 cm, Mu = 290.47 kN*m.
// M = 250 kN*m: 0.8793 and 0.8607; 320 kN*m fails: 1.1256 and 1.1017.
TEST_F(ASecResExamples, ATSectionWithTheZoneInTheFlangeIsARectangleAsWideAsTheFlange) {
  const std::vector<ExampleCase> cases = {
      {"SP T-section by hand", kSp, 0, 250, 0.8793, true},
      {"SP T-section by hand, fails", kSp, 0, 320, 1.1256, false},
      {"SNiP T-section by hand", kSnip, 0, 250, 0.8607, true},
      {"SNiP T-section by hand, fails", kSnip, 0, 320, 1.1017, false},
  };
  for (Code code : {kSp, kSnip}) {
    ASecRes = ExampleSection(code, {kSectionTTop, 20, 60, 80, 10, 0, 0, 5, 3});
    ASecRes.BarDiameter = 22;
    ASecRes.Areas.areaBottom = 15.20;
    ExpectCases(cases, code, false);
  }
}

// The traced N-My curves of the other worked sections pass through their resistance on the
// rays of their cases: the circle (detailed bars, the spatial N-My diagram) and the
// rectangle with the tension between its bars. Their bars meet the detailing rules, which
// the curve counts too. (The T-section above has no top bars, which a member in tension or
// in compression must have at each face: those rules give their cap along both N axes, so
// its curve shrinks to the origin and only the load table checks it.)
TEST_F(ASecResExamples, TheNMyCurvesOfTheOtherSectionsPassThroughTheirResistance) {
  enum Section { kCircle, kTensionBetween };
  const struct { Section section; Code code; double N, My, utilisation; } cases[] = {
      {kCircle, kSp, -0.9 * 133.17, 0.9 * 136.39, 0.9},
      {kCircle, kSnip, -0.9 * 91.27, 0.9 * 133.79, 0.9},
      {kTensionBetween, kSp, 300, 15, 0.8008},
      {kTensionBetween, kSnip, 300, 15, 0.7789},
  };
  for (const auto& c : cases) {
    UseCode(c.code);
    const bool detailed = c.section == kCircle;
    if (c.section == kCircle) {
      ASecRes = CircularColumn(c.code);
      ASSERT_EQ(DeriveASecResAreas(&ASecRes), kBarSetNoTopBars);
    } else {
      ASecRes = ExampleSection(c.code, Rectangle(30, 50, 4, 4));
      ASecRes.Areas.areaBottom = 9.82;
      ASecRes.Areas.areaTop = 4.02;
    }
    ASecRes.DiagramChoice = 0;
    ASSERT_EQ(GetASecResDiagram(ASecRes), detailed ? 2 : 0);
    ASSERT_TRUE(AllocateInteractionCurve(301));
    ASSERT_EQ(BuildASecResCurve(detailed, nullptr, nullptr, nullptr), kCurveTraced);
    const double t = CurveCrossing(c.N * 1e3, c.My * 1e3);
    EXPECT_NEAR(t, 1.0 / c.utilisation, 0.01 / c.utilisation) << c.section << " " << c.code;
    FreeInteractionCurve();
  }
}

}  // namespace
