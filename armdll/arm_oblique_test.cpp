// Oblique bending: the zone line at any angle.
#include "armdll/arm_oblique.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "armdll/arm_checks.h"
#include "armdll/arm_strength.h"
#include "armdll/arm_test_support.h"

namespace {

ArmInput Decoded(ArmCall& c) {
  static ArmInput in;
  EXPECT_EQ(DecodeArmInput(c.arm, c.chars, c.cracks, c.present, c.forces.data(), c.flags.data(),
                           c.withBars ? &c.bars : nullptr, &in),
            0);
  return in;
}

TEST(ObliqueBending, SquareOnItsDiagonalAgainstTheTriangleOfTheZone) {
  // Square a = 40, one bar As = 4 cm2 at c = 4 cm from both faces of the bottom-left
  // corner, the moment along the diagonal compressing the top-right corner: the zone is a
  // right triangle of legs L, Rb L^2 / 2 = Rs As, lever arm sqrt2 (a - c) - 2 L / (3 sqrt2).
  ArmCall c;
  c.Rect(40, 40, 4, 4);
  c.AddGroup(0, 0, 0);
  ArmInput in = Decoded(c);
  const ArmBar bar{4, 4, 4.0, 1};
  const double Rb = 14.5, Rs = 355, As = 4, a = 40, cc = 4;
  const double L = std::sqrt(2 * Rs * As / Rb);
  const double z = std::sqrt(2.0) * (a - cc) - 2 * L / (3 * std::sqrt(2.0));
  const double Mu = Rs * As * z;
  const double m = Mu / std::sqrt(2.0);
  EXPECT_NEAR(ObliqueMultiplier(in, &bar, 1, 0, m, m), 1.0, 1e-6);
  EXPECT_NEAR(ObliqueMultiplier(in, &bar, 1, 0, 0.5 * m, 0.5 * m), 2.0, 1e-6);
}

TEST(ObliqueBending, ZoneOfConcreteAtAnyAngleAgainstItsShapeWorkedByHand) {
  // A 40 x 40 square without bars: N = -Rb A and M1 = Rb A (y - 20) of the part beyond the
  // zone line. Compressed towards 45 degrees, the part is a right triangle of legs
  // L = x sqrt2 (area x^2, centroid L / 3 from the corner), past the half depth the square
  // less such a triangle at the far corner, beyond it the whole square. Tilted by theta
  // from the vertical, while the line crosses both vertical faces, a trapezoid of depths
  // D0 = (x - 40 sin) / cos at the left face and D1 = x / cos at the right one:
  // A = 40 (D0 + D1) / 2, S about the bottom = 40 (40 (D0 + D1) / 2 - (D0^2 + D0 D1 + D1^2) / 6).
  // The tilts run from almost along the faces to a fair angle.
  ArmCall c;
  c.Rect(40, 40, 4, 4);
  c.AddGroup(0, 0, 0);
  const ArmInput in = Decoded(c);
  const double Rb = in.materials.Rb, r = std::sqrt(0.5);
  struct Case {
    double nx, ny, x, A, Sy;  // Sy: first moment of the part about the bottom face
  };
  std::vector<Case> cases;
  const double L = 10 * std::sqrt(2.0);
  cases.push_back({r, r, 10, 100, 100 * (40 - L / 3)});
  const double rest = 40 * std::sqrt(2.0) - 40, Lr = rest * std::sqrt(2.0);
  cases.push_back({r, r, 40, 1600 - rest * rest, 1600 * 20 - rest * rest * Lr / 3});
  cases.push_back({r, r, 60, 1600, 1600 * 20});  // beyond the far corner: all of it
  for (double theta : {1e-5, 0.9e-3, 1.1e-3, 0.2}) {
    const double s = std::sin(theta), co = std::cos(theta), x = 20;
    const double D0 = (x - 40 * s) / co, D1 = x / co;
    cases.push_back({s, co, x, 40 * (D0 + D1) / 2,
                     40 * (40 * (D0 + D1) / 2 - (D0 * D0 + D0 * D1 + D1 * D1) / 6)});
  }
  for (const Case& k : cases) {
    const ArmObliqueState st = ObliqueStateAt(in, nullptr, 0, k.nx, k.ny, k.x);
    EXPECT_NEAR(st.N, -Rb * k.A, 1e-9 * Rb * 1600) << k.nx << " " << k.x;
    EXPECT_NEAR(st.M1, Rb * (k.Sy - 20 * k.A), 1e-9 * Rb * 1600 * 40) << k.nx << " " << k.x;
  }
}

TEST(ObliqueBending, TendsToThePlanarCheck) {
  // With a vanishing second moment the oblique resistance is that of plane 1.
  ArmCall c;
  c.Rect(30, 60, 4, 4);
  c.Areas(12, 4);
  c.AddGroup(-8e5, 2e5, 0);
  ArmInput in = Decoded(c);
  ArmPlanes planes;
  BuildArmPlanes(in, in.bars, in.barCount, &planes);
  const double N = -8000, M = 2e5;
  const double planar = ResistanceMultiplier(planes.up[0], planes.down[0], in.materials, N, M);
  EXPECT_NEAR(ObliqueMultiplier(in, in.bars, in.barCount, N, M, 1e-6 * M), planar,
              1e-4 * planar);
}

TEST(ObliqueBending, FactorOfASpatialColumn) {
  // Rows (N, T, My, Qz, Mz, Qy); both moments act: the oblique factor is above each
  // planar one and proportional to the forces.
  auto make = [](double t) {
    ArmCall c;
    c.Rect(40, 40, 4, 4);
    c.Areas(10, 10);
    c.AddSpatialGroup({-1e6 * t, 0, 1e5 * t, 0, 7e4 * t, 0});
    c.Run();
    EXPECT_EQ(c.error, 0);
    return c;
  };
  const ArmCall one = make(1), two = make(2);
  const double f = +one.arm.CheckFactors[kCheckNormalBiaxial];
  EXPECT_GT(f, +one.arm.CheckFactors[kCheckNormal1]);
  EXPECT_GT(f, +one.arm.CheckFactors[kCheckNormal2]);
  EXPECT_NEAR(+two.arm.CheckFactors[kCheckNormalBiaxial] / f, 2.0, 1e-5);
}

}  // namespace
