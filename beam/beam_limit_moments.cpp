// The limit-moment search of a beam's zones.
#include "beam/beam_limit_moments.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "beam/abeam_calc.h"
#include "beam/ebeam_calc.h"

// Searches, for each zone and bending direction, the moment at which the largest moment-check
// factor reaches 1. ComputeBeamLimitMoments walks the zones of the present parts, FindLimitMoments
// runs one search per direction, and each trial goes through CheckBeamZoneAtMoment, which fills
// the library's input afresh from the record. A utilisation that is not a number travels back up
// as 1 and ends the whole walk.
BeamLimitMomentTables BeamLimitMoments;
BeamState* LimitMomentsBeam = nullptr;

namespace {

constexpr int kTrials = 40;
constexpr double kConverged = 0.0005;
constexpr double kSmallestUtilisation = 1e-10;
constexpr double kNormativeDivisor = 1.1;

int ZoneCount(const BeamState& s, int part) {
  return std::min(std::max(static_cast<int>(s.zoneCount[part]), 1), kBeamMaxZones);
}

// One direction (+1 or -1) into `stored`; 1 when a utilisation is not a number.
int SearchDirection(BeamState* record, int part, int zone, double direction,
                    const ArmCallSettings& settings, LimitMomentLibraryCall library,
                    double* stored) {
  double trial = 1.0;    // magnitude of the trial moment
  double below = 0.0;    // the largest magnitude found with a utilisation below 1, and its
  double uBelow = 0.0;   // utilisation
  double above = 0.0;    // the smallest found above 1 (0: none yet), and its utilisation
  double uAbove = 0.0;
  for (int j = 1; j <= kTrials; ++j) {
    const double u = CheckBeamZoneAtMoment(record, part, zone, direction * trial, settings, library);
    // The negated comparison catches NaN; `stored` is left untouched.
    if (!(u >= 0) || !std::isfinite(u)) return 1;
    if (std::fabs(u - 1) < kConverged) {
      *stored = -direction * trial;
      return 0;
    }
    // Both ends only ever move inwards, so the bracket never widens.
    if (u < 1 && trial > below) {
      below = trial;
      uBelow = u;
    } else if (u > 1 && (above == 0 || trial < above)) {
      above = trial;
      uAbove = u;
    }
    // With a utilisation of m / 250e3 the trial 1 gives 4e-6 and the next trial is 250e3, which
    // converges. The floor avoids division by zero: a silent library takes the trials 1, 1e10 and
    // then the bound.
    double next = trial / std::max(u, kSmallestUtilisation);
    // Rescaling assumes the utilisation proportional to the moment. Where that leaves the
    // bracket of moments below and above 1, the next trial comes from the power law
    // through the bracket's ends, or else halves the bracket's ratio.
    if (above > 0 && !(next > below && next < above)) {
      // Without a lower end there is no ratio to halve, so the trial drops to half the upper end.
      next = below > 0 ? std::sqrt(below * above) : 0.5 * above;
      // A utilisation of 0 has no logarithm, so the geometric mean stands. Otherwise, ends of 64
      // at 0.5 and 128 at 2 give a power of 2 and a guess of 64 * sqrt(2), about 90.5.
      if (below > 0 && uBelow > 0) {
        const double power = std::log(uAbove / uBelow) / std::log(above / below);
        const double guess = below * std::pow(1 / uBelow, 1 / power);
        if (power > 0 && guess > below && guess < above) next = guess;
      }
    }
    // The bound itself is tried once; if the utilisation there still asks for more, the search
    // gives up.
    if (next > kLimitMomentTrialBound) {
      if (trial >= kLimitMomentTrialBound) break;
      next = kLimitMomentTrialBound;
    }
    trial = next;
  }
  *stored = below > 0 && above > 0 ? -direction * below : kNoLimitMoment;
  return 0;
}

}  // namespace

double CheckBeamZoneAtMoment(BeamState* record, int part, int zone, double moment,
                             const ArmCallSettings& settings, LimitMomentLibraryCall library) {
  // An index out of range returns before the record is touched or the library called.
  if (part < 0 || part >= kBeamPartCount || zone < 0 || zone >= kBeamMaxZones) return 0.0;
  ArmPar arm;
  d9Char chars;
  d10Tr cracks;
  d11PA present;
  std::memset(&present, 0, sizeof present);
  FillABeamArm(*record, &arm);
  arm.task = 2;
  arm.groupCount = 1;
  const double length = record->geometry.partLength[part];
  arm.elementLength = static_cast<float>(length);
  FillABeamChars(*record, &chars);
  chars.effLength1 = chars.effLength2 = static_cast<float>(length);
  FillABeamCracks(*record, &cracks);
  cracks.crackMode = record->concrete.crackCheck != 0 ? 3 : 1;
  // A reference into the record, so the flag set next stays there after the call.
  BarSet& bars = record->zoneBars[part][zone];
  bars.secondRows = 1;
  FillEBeamZoneBars(record->section, bars, true, &chars, &cracks, &present);

  float forces[72] = {};
  // Four rows of three floats with the moment in the middle one, at indices 1, 4, 7 and 10. A
  // moment of 110 gives 110, 110, 100 and 100 before scaling.
  const double rows[4] = {moment, moment * 1.0, moment / kNormativeDivisor,
                          moment / kNormativeDivisor * 1.0};
  for (int c = 0; c < 4; ++c)
    forces[3 * c + 1] = static_cast<float>(static_cast<float>(rows[c]) * kArmForceScale);
  int16_t flags[6] = {1};
  int16_t error = 0;
  library(settings, &arm, &chars, &cracks, &present, forces, flags, &error, &bars);
  double largest = 0.0;
  for (int k = 0; k < kMomentCheckCount; ++k) {
    const double factor = arm.CheckFactors[k];
    // Returned at once because std::max would keep `largest` and hide the NaN.
    if (std::isnan(factor)) return factor;
    largest = std::max(largest, factor);
  }
  return largest;
}

int FindLimitMoments(BeamState* record, int part, int zone, const ArmCallSettings& settings,
                     double* positive, double* negative, LimitMomentLibraryCall library) {
  if (SearchDirection(record, part, zone, 1.0, settings, library, positive)) return 1;
  // If this direction fails, `positive` already holds its result.
  if (SearchDirection(record, part, zone, -1.0, settings, library, negative)) return 1;
  return 0;
}

int ComputeBeamLimitMoments(BeamState* record, const ArmCallSettings& settings,
                            BeamLimitMomentTables* tables, LimitMomentLibraryCall library) {
  // A zone never reached reads 0, which the diagram takes for a limit of zero and not for a
  // missing one.
  std::memset(tables, 0, sizeof *tables);
  for (int p = 0; p < kBeamPartCount; ++p) {
    if (!IsBeamPartPresent(record->geometry, p)) continue;
    for (int z = 0; z < ZoneCount(*record, p); ++z)
      if (FindLimitMoments(record, p, z, settings, &tables->positive[p][z], &tables->negative[p][z],
                           library))
        return 1;
  }
  return 0;
}
