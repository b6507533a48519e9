// The curve engine over probes that are not the library: ellipses, with and without fixed
// components, and the edge cases of the axis stage, the rays, a cancel and a failure.
#include "resistance/curve_trace.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

constexpr double kPi = 3.14159265358979323846;

// The factor g^1.5 of the ellipse norm g = |((x - x0)/a, (y - y0)/b)|: its curve is the
// ellipse about (x0, y0), seen by the rays; the axes see the ellipse about the origin.
struct Ellipse {
  double a, b, x0 = 0, y0 = 0;
  double Norm(double x, double y, bool withFixed) const {
    const double dx = (x - (withFixed ? x0 : 0)) / a, dy = (y - (withFixed ? y0 : 0)) / b;
    return std::sqrt(dx * dx + dy * dy);
  }
  static double Probe(void* context, double x, double y, bool withFixed) {
    return std::pow(static_cast<Ellipse*>(context)->Norm(x, y, withFixed), 1.5);
  }
};

double RayExtentX(const CurveTraceStats& s) {
  return 100 * std::fmax(std::fabs(s.axisExtents[0]), std::fabs(s.axisExtents[2]));
}
double RayExtentY(const CurveTraceStats& s) {
  return 100 * std::fmax(std::fabs(s.axisExtents[1]), std::fabs(s.axisExtents[3]));
}

CurveTraceSetup TraceSetup(CurveProbe probe, void* context) {
  return {probe, context, nullptr, nullptr, kConcreteMarchSteps};
}

TEST(CurveTrace, EveryPointOfAnEllipseLiesWithinATenthOfAPercentOfIt) {
  for (Ellipse e : {Ellipse{2e6, 1.5e5}, Ellipse{1.0, 1e6}, Ellipse{2e6, 1.5e5, -4e5, 3e4}}) {
    std::vector<CurvePoint> points(301);
    CurveTraceStats stats;
    ASSERT_EQ(
        TraceCurvePoints(TraceSetup(Ellipse::Probe, &e), points.data(), points.size(), &stats),
        kCurveTraced);
    for (std::size_t j = 0; j < points.size(); ++j) {
      EXPECT_NEAR(e.Norm(points[j].x, points[j].y, true), 1.0, 1e-3) << j;
      // Each point lies on its own ray, 2 pi j / 301 in the scale of the axis extents.
      const double angle =
          std::atan2(points[j].y / RayExtentY(stats), points[j].x / RayExtentX(stats));
      if (e.x0 == 0) {
        EXPECT_NEAR(std::remainder(angle - 2 * kPi * j / 301, 2 * kPi), 0, 1e-9) << j;
      }
    }
    // At most 40 axis probes (an axis still below 1 after its tenth step doubles once
    // more: the factor grows as the 1.5th power, the radius comes from far off the axis
    // before), and per ray the march and at most 101 halvings.
    EXPECT_LE(stats.axisProbes, 44);
    EXPECT_LE(stats.probes, 40 + 301 * (1 + 101));
    // The first march probe lies at twice the axis extents, beyond the curve: each ray
    // is one march probe and a bisection of a few halvings.
    EXPECT_LT(stats.probes, 40 + 301 * 16);
  }
}

TEST(CurveTrace, Ray0LiesOnThePositiveXAxisAndRay75OfThe301NotOnTheYAxis) {
  Ellipse e{3.0, 2.0};
  std::vector<CurvePoint> points(301);
  CurveTraceStats stats;
  ASSERT_EQ(TraceCurvePoints(TraceSetup(Ellipse::Probe, &e), points.data(), 301, &stats),
            kCurveTraced);
  EXPECT_EQ(points[0].y, 0.0);
  EXPECT_GT(points[0].x, 0.0);
  EXPECT_GT(points[75].x, 0.0);
  EXPECT_NEAR(std::atan2(points[75].y / RayExtentY(stats), points[75].x / RayExtentX(stats)),
              2 * kPi * 75 / 301, 1e-9);
}

// A section whose factor depends on x alone: the y axis grows by 1e10 a step, held at the
// cap, and the rays along y never reach 1 and keep (0, 0).
TEST(CurveTrace, AZeroFactorGrowsTheAxisOnlyToTheCapAndARayThatNeverExceedsKeepsTheOrigin) {
  struct Band {
    double largest = 0;
    static double Probe(void* context, double x, double y, bool) {
      Band& b = *static_cast<Band*>(context);
      b.largest = std::fmax(b.largest, std::fmax(std::fabs(x), std::fabs(y)));
      return std::fabs(x) / 1e5;
    }
  } band;
  std::vector<CurvePoint> points(304);  // rays 76 and 228 lie on the y axis
  CurveTraceStats stats;
  ASSERT_EQ(TraceCurvePoints(TraceSetup(Band::Probe, &band), points.data(), 304, &stats),
            kCurveTraced);
  EXPECT_EQ(stats.axisExtents[1], kMaxAxisRadius);
  EXPECT_EQ(stats.axisExtents[3], kMaxAxisRadius);
  EXPECT_LE(band.largest, 4.0001 * 100 * kMaxAxisRadius);
  EXPECT_EQ(points[76].x, 0.0);
  EXPECT_EQ(points[76].y, 0.0);
  EXPECT_EQ(points[228].y, 0.0);
  EXPECT_NEAR(std::fabs(points[75].x), 1e5, 100);  // close to the axis, still reached
  EXPECT_NEAR(points[0].x, 1e5, 100);
}

// A factor that stays 2: no axis probe comes within 0.005 of 1, and the tenth radius is
// the extent, the radius carried on halved once more.
TEST(CurveTrace, AxisProbesThatNeverComeNearOneTakeTheRadiusOfTheTenthStep) {
  struct Two {
    static double Probe(void*, double, double, bool) { return 2.0; }
  };
  std::vector<CurvePoint> points(301);
  CurveTraceStats stats;
  ASSERT_EQ(TraceCurvePoints(TraceSetup(Two::Probe, nullptr), points.data(), 301, &stats),
            kCurveTraced);
  EXPECT_EQ(stats.axisProbes, 40);
  EXPECT_DOUBLE_EQ(stats.axisExtents[0], std::ldexp(1.0, -9));
  EXPECT_DOUBLE_EQ(stats.axisExtents[1], std::ldexp(1.0, -19));
  EXPECT_DOUBLE_EQ(stats.axisExtents[3], std::ldexp(1.0, -39));
  // Every ray bisects 101 times and takes the safe end of its bracket, the origin.
  EXPECT_EQ(stats.probes, 40 + 301 * (1 + 101));
}

// A check that does not follow the load (a stirrup spacing against its limit, 0.96; a
// detailing rule of the bars, 0.88) holds the factor below 1 until the ellipse of a
// section's size takes over: the axes grow past it, the rays reach the curve in a few
// probes each, and every point lies on the ellipse. With the axis extents of the tenth
// step alone (a few newtons) the rays would creep in steps of that size and stop at their
// step limit far inside the ellipse, at the origin.
TEST(CurveTrace, AFactorThatDoesNotFollowTheLoadNeitherHoldsTheAxesNorTheRaysShort) {
  struct Floor {
    double floor;
    Ellipse e;
    int marchSteps;
    static double Probe(void* context, double x, double y, bool withFixed) {
      Floor& f = *static_cast<Floor*>(context);
      return std::fmax(f.floor, Ellipse::Probe(&f.e, x, y, withFixed));
    }
  };
  for (Floor floor : {Floor{0.96, {1.6e5, 9e4}, kReinforcedMarchSteps},
                      Floor{0.88, {3.6e6, 4e5}, kConcreteMarchSteps}}) {
    std::vector<CurvePoint> points(301);
    CurveTraceStats stats;
    const CurveTraceSetup setup{Floor::Probe, &floor, nullptr, nullptr, floor.marchSteps};
    ASSERT_EQ(TraceCurvePoints(setup, points.data(), points.size(), &stats), kCurveTraced);
    for (std::size_t j = 0; j < points.size(); ++j)
      EXPECT_NEAR(floor.e.Norm(points[j].x, points[j].y, true), 1.0, 1e-3) << j;
    // Each axis crosses the ellipse's factor of the floor within twice its crossing.
    const double crossing[4] = {floor.e.a, floor.e.b, floor.e.a, floor.e.b};
    for (int axis = 0; axis < 4; ++axis) {
      EXPECT_GE(stats.axisExtents[axis], std::pow(floor.floor, 2.0 / 3) * crossing[axis]) << axis;
      EXPECT_LE(stats.axisExtents[axis], 2 * crossing[axis]) << axis;
    }
    EXPECT_LE(stats.axisProbes, 4 * (10 + 50));
    EXPECT_LT(stats.probes, 4 * 60 + 301 * 16);
  }
}

// A check symmetric about the x axis whose boundary is not star-shaped from the origin: a
// band of factor 1.3 stands inside the ellipse at either sense of y, from 0.55 to 0.7 of
// its radius over a sector of the turn (a clause that governs only where the force passes
// a row of bars, say), so that along the rays through it the factor passes 1, falls below
// 1 beyond the band and passes 1 again at the ellipse. Each ray must stop at its first
// crossing, and the two senses must give mirrored curves.
struct Banded {
  Ellipse e{2e6, 1.5e5};
  static constexpr double kInner = 0.55, kOuter = 0.7;
  bool InBand(double x, double y) const {
    const double u = x / e.a, v = std::fabs(y) / e.b;
    const double r = std::sqrt(u * u + v * v), angle = std::atan2(v, u) * 180 / kPi;
    return r >= kInner && r <= kOuter && angle >= 25 && angle <= 50;
  }
  static double Probe(void* context, double x, double y, bool withFixed) {
    const Banded& b = *static_cast<Banded*>(context);
    const double ellipse = Ellipse::Probe(const_cast<Ellipse*>(&b.e), x, y, withFixed);
    return b.InBand(x, y) ? std::fmax(1.3, ellipse) : ellipse;
  }
};

TEST(CurveTrace, EachRayStopsAtItsFirstCrossingAndASymmetricCheckGivesAMirroredCurve) {
  Banded banded;
  const std::size_t count = 301;
  std::vector<CurvePoint> points(count);
  ASSERT_EQ(TraceCurvePoints(TraceSetup(Banded::Probe, &banded), points.data(), count, nullptr),
            kCurveTraced);
  int atBand = 0;
  for (std::size_t j = 0; j < count; ++j) {
    const CurvePoint p = points[j];
    // Nothing between the origin and the point is beyond the boundary.
    for (int k = 1; k < 400; ++k) {
      const double u = k / 400.0;
      EXPECT_LT(Banded::Probe(&banded, u * p.x, u * p.y, true), 1.001) << j << " at " << u;
    }
    // The point lies on the band's inner edge or on the ellipse.
    const double r = banded.e.Norm(p.x, p.y, true);
    if (r < 0.99) {
      ++atBand;
      EXPECT_NEAR(r, Banded::kInner, 2e-3) << j;
    } else {
      EXPECT_NEAR(r, 1.0, 1e-3) << j;
    }
    // Ray count - j is ray j mirrored in the x axis.
    if (j > 0) {
      const CurvePoint m = points[count - j];
      EXPECT_NEAR(m.x, p.x, 1e-6 * banded.e.a) << j;
      EXPECT_NEAR(m.y, -p.y, 1e-6 * banded.e.b) << j;
    }
  }
  // Both bands are met, by the same number of rays.
  EXPECT_GE(atBand, 20);
  EXPECT_EQ(atBand % 2, 0);
}

struct CancelAt {
  int ray;
  std::vector<int> percents;
  static int Poll(void* context, int percent) {
    CancelAt& c = *static_cast<CancelAt*>(context);
    c.percents.push_back(percent);
    return static_cast<int>(c.percents.size()) - 1 == c.ray ? 1 : 0;
  }
};

TEST(CurveTrace, ACancelAtAnyRayLeavesAnEmptyCurveAndStopsProbing) {
  for (int ray : {0, 150, 300}) {
    Ellipse e{2.0, 1.0};
    CancelAt cancel{ray, {}};
    CurveTraceSetup setup = TraceSetup(Ellipse::Probe, &e);
    setup.poll = CancelAt::Poll;
    setup.pollContext = &cancel;
    std::vector<CurvePoint> points(301);
    CurveTraceStats stats;
    EXPECT_EQ(TraceCurvePoints(setup, points.data(), 301, &stats), kCurveCancelled);
    for (const CurvePoint& p : points) EXPECT_TRUE(p.x == 0 && p.y == 0);
    EXPECT_EQ(cancel.percents.size(), static_cast<std::size_t>(ray + 1));
    EXPECT_EQ(cancel.percents.back(), ray * 100 / 301);
    EXPECT_LE(stats.probes, stats.axisProbes + ray * 16);
  }
}

TEST(CurveTrace, AFailedProbeOnAnAxisOrARayLeavesAnEmptyCurve) {
  struct FailAfter {
    int probes, failAt;
    double value;
    static double Probe(void* context, double x, double y, bool withFixed) {
      FailAfter& f = *static_cast<FailAfter*>(context);
      if (++f.probes == f.failAt) return f.value;
      Ellipse e{2.0, 1.0};
      return Ellipse::Probe(&e, x, y, withFixed);
    }
  };
  const double nan = std::nan("");
  const double inf = std::numeric_limits<double>::infinity();
  for (FailAfter f : {FailAfter{0, 3, -1.0}, FailAfter{0, 500, -1.0}, FailAfter{0, 500, nan},
                      FailAfter{0, 2, inf}}) {
    std::vector<CurvePoint> points(301);
    CurveTraceStats stats;
    EXPECT_EQ(TraceCurvePoints(TraceSetup(FailAfter::Probe, &f), points.data(), 301, &stats),
              kCurveLibraryError);
    EXPECT_EQ(stats.probes, f.failAt);
    for (const CurvePoint& p : points) EXPECT_TRUE(p.x == 0 && p.y == 0);
  }
}

TEST(CurveTrace, TheSharedCurveIsClearedAtOnceAndFilledOnlyByATraceToItsEnd) {
  ASSERT_TRUE(AllocateInteractionCurve(301));
  Ellipse e{2.0, 1.0};
  struct Watch {
    Ellipse* e;
    bool sawFilled = false;
    static double Probe(void* context, double x, double y, bool withFixed) {
      Watch& w = *static_cast<Watch*>(context);
      for (std::size_t j = 0; j < InteractionCurve.CurvePointCount; ++j)
        if (InteractionCurve.CurvePoints[j].x != 0) w.sawFilled = true;
      return Ellipse::Probe(w.e, x, y, withFixed);
    }
  } watch{&e};
  InteractionCurve.CurvePoints[10] = {5, 5};
  EXPECT_EQ(TraceInteractionCurve(TraceSetup(Watch::Probe, &watch), nullptr), kCurveTraced);
  EXPECT_FALSE(watch.sawFilled);  // the drawing saw the cleared curve meanwhile
  EXPECT_NEAR(e.Norm(InteractionCurve.CurvePoints[10].x, InteractionCurve.CurvePoints[10].y,
                     true), 1.0, 1e-3);

  CancelAt cancel{5, {}};
  CurveTraceSetup setup = TraceSetup(Ellipse::Probe, &e);
  setup.poll = CancelAt::Poll;
  setup.pollContext = &cancel;
  EXPECT_EQ(TraceInteractionCurve(setup, nullptr), kCurveCancelled);
  for (std::size_t j = 0; j < 301; ++j) EXPECT_EQ(InteractionCurve.CurvePoints[j].x, 0.0);
  FreeInteractionCurve();

  EXPECT_EQ(TraceInteractionCurve(TraceSetup(Ellipse::Probe, &e), nullptr), kCurveNoMemory);
  EXPECT_EQ(CurveTraceProblem(kCurveNoMemory).message, 36);
  EXPECT_EQ(CurveTraceProblem(kCurveLibraryError).message, 8050);
  EXPECT_EQ(CurveTraceProblem(kCurveCancelled).message, 0);
}

}  // namespace
