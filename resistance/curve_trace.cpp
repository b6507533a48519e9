// The curve engine: axis stage, then march and bisection along every ray.
#include "resistance/curve_trace.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>

namespace {

constexpr double kPi = 3.14159265358979323846;
// The rays are scaled so that t = 0.01 reaches an axis's crossing; the step limit counts in
// units of 0.02 (twice the crossing).
constexpr double kMarchUnit = 0.02;
// The march's first step and its least one: an eighth of an axis's crossing; further out it
// grows with the radius, an eighth of it a step, so a long ray costs tens of probes.
constexpr double kFirstMarchStep = 0.00125;

struct Tracer {
  const CurveTraceSetup& setup;
  CurveTraceStats stats;
  bool failed = false;

  // The factor, or false after a library error (a factor that is no finite number too).
  bool Probe(double x, double y, bool withFixed, double* factor) {
    ++stats.probes;
    *factor = setup.probe(setup.probeContext, x, y, withFixed);
    if (!std::isfinite(*factor) || *factor < 0) failed = true;
    return !failed;
  }

  bool AxisStage() {
    double r = 1.0;
    for (int axis = 0; axis < 4; ++axis) {
      const double angle = axis * kPi / 2;
      for (int step = 1; step <= 10; ++step) {
        double x = r * std::cos(angle), y = r * std::sin(angle);
        double f;
        ++stats.axisProbes;
        if (!Probe(x, y, false, &f)) return false;
        if (std::fabs(f - 1) < 0.005) {
          stats.axisExtents[axis] = r;
          break;
        }
        if (step == 10) {
          stats.axisExtents[axis] = r;
          if (f < 1 && !GrowPastLoadFreeFactor(angle, &stats.axisExtents[axis])) return false;
        }
        f = std::max(f, 1e-10);
        x /= f;
        y /= f;
        r = std::min(std::sqrt(x * x + y * y), kMaxAxisRadius);
      }
    }
    return true;
  }

  // A check that does not follow the load (the spacing of the stirrups, say) holds the
  // factor just below 1 at any small load; dividing by it grows the radius by a few percent
  // a step, and rays scaled on such an extent would creep towards the curve or stop short
  // of it at their step limit. An axis still below 1 after its tenth step doubles its
  // radius until the factor reaches 1 (or the radius its cap): the extent is then within
  // twice the curve's crossing of the axis.
  bool GrowPastLoadFreeFactor(double angle, double* extent) {
    double r = *extent;
    while (r < kMaxAxisRadius) {
      r = std::min(2 * r, kMaxAxisRadius);
      double f;
      ++stats.axisProbes;
      if (!Probe(r * std::cos(angle), r * std::sin(angle), false, &f)) return false;
      if (f >= 1 - 0.005) break;
    }
    *extent = r;
    return true;
  }

  // One ray: false after a library error; the point stays (0, 0) when the factor never
  // exceeds 1 within the step limit. The march starts at the origin and takes its first
  // crossing of 1: a factor that falls below 1 again further out (a check whose boundary is
  // not star-shaped, a notch) never lets the ray pass a stretch beyond 1, and each ray is
  // traced on its own, so that a check symmetric about an axis gives a mirrored curve.
  bool Ray(double angle, double ex, double ey, CurvePoint* point) {
    const double c = std::cos(angle), s = std::sin(angle);
    const double last = kMarchUnit * setup.marchSteps;
    double low = 0;
    for (double t = kFirstMarchStep;; t = std::min(last, t + std::max(kFirstMarchStep, t / 8))) {
      const double x = c * t * ex, y = s * t * ey;
      double f;
      if (!Probe(x, y, true, &f)) return false;
      if (std::fabs(f - 1) < 0.001) {
        *point = {x, y};
        return true;
      }
      if (f > 1) return Bisect(c, s, ex, ey, low, t, point);
      if (t >= last) return true;
      low = t;
    }
  }

  // Halves [low, high] (factor below 1 at low, above at high) until a probe comes within
  // 0.001 of 1. Where the factor jumps over 1 (a clause that takes over at a line of the
  // section), no probe ever does: once the bracket has shrunk to a billionth of its radius
  // (or after 101 probes) it holds the jump, and its safe end is the point.
  bool Bisect(double c, double s, double ex, double ey, double low, double high,
              CurvePoint* point) {
    for (int probe = 1;; ++probe) {
      if (probe == 102 || high - low <= 1e-9 * high) {
        *point = {c * low * ex, s * low * ey};
        return true;
      }
      const double t = (low + high) / 2;
      const double x = c * t * ex, y = s * t * ey;
      double f;
      if (!Probe(x, y, true, &f)) return false;
      if (std::fabs(f - 1) < 0.001) {
        *point = {x, y};
        return true;
      }
      if (f > 1) high = t;
      else low = t;
    }
  }
};

}  // namespace

CurveTraceOutcome TraceCurvePoints(const CurveTraceSetup& setup, CurvePoint* points,
                                   std::size_t count, CurveTraceStats* stats) {
  std::memset(points, 0, count * sizeof *points);
  Tracer tracer{setup, {}};
  CurveTraceOutcome outcome = kCurveTraced;
  if (!tracer.AxisStage()) {
    outcome = kCurveLibraryError;
  } else {
    const double* e = tracer.stats.axisExtents;
    const double ex = 100 * std::max(std::fabs(e[0]), std::fabs(e[2]));
    const double ey = 100 * std::max(std::fabs(e[1]), std::fabs(e[3]));
    for (std::size_t j = 0; j < count; ++j) {
      if (setup.poll && setup.poll(setup.pollContext, static_cast<int>(j * 100 / count))) {
        outcome = kCurveCancelled;
        break;
      }
      const double angle = 2 * kPi * static_cast<double>(j) / static_cast<double>(count);
      if (!tracer.Ray(angle, ex, ey, &points[j])) {
        outcome = kCurveLibraryError;
        break;
      }
    }
  }
  // A curve that was not traced to its end is left empty.
  if (outcome != kCurveTraced) std::memset(points, 0, count * sizeof *points);
  if (stats) *stats = tracer.stats;
  return outcome;
}

CurveTraceOutcome TraceInteractionCurve(const CurveTraceSetup& setup, CurveTraceStats* stats) {
  if (stats) std::memset(stats, 0, sizeof *stats);
  ClearInteractionCurve();
  const std::size_t count = InteractionCurve.CurvePointCount;
  if (InteractionCurve.CurvePoints == nullptr || count == 0) return kCurveNoMemory;
  CurvePoint* work = new (std::nothrow) CurvePoint[count]();
  // Without a working copy there is nothing to copy: the curve stays cleared.
  if (work == nullptr) return kCurveNoMemory;
  const CurveTraceOutcome outcome = TraceCurvePoints(setup, work, count, stats);
  std::memcpy(InteractionCurve.CurvePoints, work, count * sizeof *work);
  delete[] work;
  return outcome;
}

FieldProblem CurveTraceProblem(CurveTraceOutcome outcome) {
  switch (outcome) {
    case kCurveLibraryError: return SecResStop(kMsgLibraryError);
    case kCurveNoMemory: return SecResStop(kMsgNoMemory);
    default: return kSecResNoProblem;
  }
}
