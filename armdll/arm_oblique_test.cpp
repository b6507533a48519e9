// Oblique bending: the zone line at any angle.
#include "armdll/arm_oblique.h"

#include <gtest/gtest.h>

#include <cmath>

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
