// The curve engine: axis stage, then march and bisection along every ray.
#include "resistance/curve_trace.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>

namespace {

constexpr double kPi = 3.14159265358979323846;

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
      double previous = -1;
      for (int step = 1; step <= 10; ++step) {
        double x = r * std::cos(angle), y = r * std::sin(angle);
        double f;
        ++stats.axisProbes;
        if (!Probe(x, y, false, &f)) return false;
        if (std::fabs(f - 1) < 0.005) {
          stats.axisExtents[axis] = r;
          break;
        }
        if (step == 10) stats.axisExtents[axis] = r;
        // A factor below 1 that the grown load left as it was belongs to a check that does
        // not grow with the load (a detailing rule of the bars): dividing by it would creep
        // outward by that ratio alone, so the load grows a hundredfold until the factors
        // that do grow with it take over.
        const bool unchanged = f > 0 && f < 1 && std::fabs(f - previous) <= 1e-9 * f;
        previous = f;
        if (unchanged) {
          x *= 100;
          y *= 100;
        } else {
          f = std::max(f, 1e-10);
          x /= f;
          y /= f;
        }
        r = std::min(std::sqrt(x * x + y * y), kMaxAxisRadius);
      }
    }
    return true;
  }

  // One ray: false after a library error; the point stays (0, 0) when the factor never
  // exceeds 1 within the step limit.
  bool Ray(double angle, double ex, double ey, CurvePoint* point) {
    const double c = std::cos(angle), s = std::sin(angle);
    for (int step = 1; step <= setup.marchSteps; ++step) {
      const double t = 0.02 * step;
      const double x = c * t * ex, y = s * t * ey;
      double f;
      if (!Probe(x, y, true, &f)) return false;
      if (std::fabs(f - 1) < 0.001) {
        *point = {x, y};
        return true;
      }
      if (f > 1) return Bisect(c, s, ex, ey, 0.02 * (step - 1), t, {x, y}, point);
    }
    return true;
  }

  bool Bisect(double c, double s, double ex, double ey, double low, double high,
              CurvePoint closest, CurvePoint* point) {
    double distance = 1e50;
    for (int probe = 1;; ++probe) {
      const double t = (low + high) / 2;
      const double x = c * t * ex, y = s * t * ey;
      double f;
      if (!Probe(x, y, true, &f)) return false;
      const double off = std::fabs(f - 1);
      if (off < 0.001) {
        *point = {x, y};
        return true;
      }
      if (probe == 101) {
        *point = closest;  // the closest of the first 100
        return true;
      }
      if (f > 1) high = t;
      else low = t;
      if (off < distance) {
        closest = {x, y};
        distance = off;
      }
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

SecResProblem CurveTraceProblem(CurveTraceOutcome outcome) {
  switch (outcome) {
    case kCurveLibraryError: return {kMsgLibraryError, -1, -1};
    case kCurveNoMemory: return {kMsgNoMemory, -1, -1};
    default: return kSecResNoProblem;
  }
}
