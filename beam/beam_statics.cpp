// Beam statics: the forces of every load case by the three-moment equations and their
// design envelopes, written into the caller's tables.
#include "beam/beam_statics.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <initializer_list>

#include "beam/beam_state.h"
#include "beam/matrix.h"

double BeamForceTable[kBeamForceRows][kBeamForceColumns];
BeamEnvelopeTables BeamEnvelopes;

namespace {

constexpr int kPoints = kBeamPointsPerPart;
constexpr double kStep = 1.0 / kBeamPointsPerPart;
constexpr int kRightCantileverRow = 6 * kPoints;   // its support; the tip is row 1680
constexpr int kCombinedRows = 7 * kPoints;         // the tip of the right cantilever stays 0
constexpr int kSupportCount = kBeamMaxSpans + 1;
// Shorter parts would overflow the carry-over and the shear of the support moments.
constexpr double kMinPartLength = 1e-6;

int MColumn(int c) { return c; }
int QColumn(int c) { return kBeamMaxCases + c; }

// One load of a part as the statics apply it; the self weight is a uniform load.
struct PartLoad {
  int type;
  double value;
  double position;
  double length;
};

// The loads of `part` in case `c`, in table order, then the self weight. Returns their count.
int CollectPartLoads(const BeamLoadCase& loadCase, int part, double selfWeight,
                     PartLoad* out) {
  int count = 0;
  const int used = UsedLoadCount(loadCase);
  for (int j = 0; j < used; ++j) {
    const BeamLoad& load = loadCase.load[j];
    if (PartIndexFromCode(load.span) != part) continue;
    if (load.loadType < kUniformLoad || load.loadType > kPartialLoad) continue;
    // A damaged number (which the load check removes) must not reach the comparisons.
    if (!std::isfinite(load.value) || !std::isfinite(load.position) || !std::isfinite(load.length))
      continue;
    out[count++] = {load.loadType, load.value, load.position, load.length};
  }
  if (loadCase.selfWeight != 0) {
    const double factor = loadCase.selfWeightFactor == 0.0 ? 1.0 : loadCase.selfWeightFactor;
    out[count++] = {kUniformLoad, selfWeight * factor, 0.0, 0.0};
  }
  return count;
}

double Resultant(const PartLoad& load, double partLength) {
  switch (load.type) {
    case kUniformLoad: return load.value * partLength;
    case kConcentratedForce: return load.value;
    case kPartialLoad: return load.value * load.length;
    default: return 0.0;
  }
}

// Left cantilever, x from the free end.
void LeftCantileverForces(const PartLoad& load, double x, double* m, double* q) {
  const double a = load.position, c = load.length, v = load.value;
  *m = 0.0;
  *q = 0.0;
  switch (load.type) {
    case kUniformLoad:
      *m = -v * x * x / 2;
      *q = -v * x;
      break;
    case kConcentratedForce:
      if (x >= a) {
        *m = -v * (x - a);
        *q = -v;
      }
      break;
    case kConcentratedMoment:
      if (x >= a) *m = v;
      break;
    case kPartialLoad:
      if (x <= a) break;
      if (x <= a + c) {
        *m = -v * (x - a) * (x - a) / 2;
        *q = -v * (x - a);
      } else {
        *m = -v * c * (x - a - c / 2);
        *q = -v * c;
      }
      break;
  }
}

// Right cantilever, y from the tip; positions are still measured from the support.
void RightCantileverForces(const PartLoad& load, double length, double y, double* m,
                           double* q) {
  const double a = load.position, c = load.length, v = load.value;
  *m = 0.0;
  *q = 0.0;
  switch (load.type) {
    case kUniformLoad:
      *m = -v * y * y / 2;
      *q = v * y;
      break;
    case kConcentratedForce:
      if (y > length - a) {
        *m = -v * (y - (length - a));
        *q = v;
      }
      break;
    case kConcentratedMoment:
      if (y > length - a) *m = -v;
      break;
    case kPartialLoad: {
      const double start = length - a - c;
      if (y < start) break;
      if (y <= length - a) {
        *m = -v * (y - start) * (y - start) / 2;
        *q = v * (y - start);
      } else {
        *m = -v * c * (y - (length - a - c / 2));
        *q = v * c;
      }
      break;
    }
  }
}

// The left reaction of a simply supported span (for a moment: the constant shear), the
// same at every point, so computed once per load.
double SpanReaction(const PartLoad& load, double length) {
  const double a = load.position, c = load.length, v = load.value;
  switch (load.type) {
    case kUniformLoad: return v * length / 2;
    case kConcentratedForce: return v * (length - a) / length;
    case kConcentratedMoment: return -v / length;
    case kPartialLoad: return v * c * (length - a - c / 2) / length;
  }
  return 0.0;
}

// Simply supported span, x from the left support; r from SpanReaction.
void SpanForces(const PartLoad& load, double r, double x, double* m, double* q) {
  const double a = load.position, c = load.length, v = load.value;
  *m = 0.0;
  *q = 0.0;
  switch (load.type) {
    case kUniformLoad:
      *m = r * x - v * x * x / 2;
      *q = r - v * x;
      break;
    case kConcentratedForce:
      if (x >= a) {
        *m = r * x - v * (x - a);
        *q = r - v;
      } else {
        *m = r * x;
        *q = r;
      }
      break;
    case kConcentratedMoment:
      *m = r * x + (x >= a ? v : 0.0);
      *q = r;
      break;
    case kPartialLoad:
      if (x <= a) {
        *m = r * x;
        *q = r;
      } else if (x <= a + c) {
        *m = r * x - v * (x - a) * (x - a) / 2;
        *q = r - v * (x - a);
      } else {
        *m = r * x - v * c * (x - a - c / 2);
        *q = r - v * c;
      }
      break;
  }
}

void ClearTables(BeamForceRow* table, BeamEnvelopeTables* envelopes) {
  std::memset(table, 0, sizeof(BeamForceRow) * kBeamForceRows);
  std::memset(envelopes, 0, sizeof *envelopes);
}

// The library takes the forces as floats (in tf); far above any force the pages' ranges
// give, and far below the floats' largest value.
constexpr double kLargestForce = 1e30;  // N, N*m

bool ForceInRange(double value) { return std::fabs(value) <= kLargestForce; }  // NaN: false

// False when a force of a used case or an envelope is not finite or beyond kLargestForce:
// loads or sizes beyond the pages' ranges have overflowed.
bool TablesAreInRange(const BeamForceRow* table, const BeamEnvelopeTables& e, int caseCount) {
  for (int r = 0; r < kBeamForceRows; ++r) {
    for (int c = 0; c < caseCount; ++c)
      if (!ForceInRange(table[r][MColumn(c)]) || !ForceInRange(table[r][QColumn(c)]))
        return false;
    for (const auto* envelope : {e.mMax, e.qAtMMax, e.mMin, e.qAtMMin, e.qMax, e.mAtQMax,
                                 e.qMin, e.mAtQMin})
      for (double v : envelope[r])
        if (!ForceInRange(v)) return false;
  }
  return true;
}

// -1 when the geometry can be computed, else the part that cannot (7 for the span count).
int FindBadPart(const BeamGeometry& geometry) {
  if (geometry.lastSpan < 0 || geometry.lastSpan >= kBeamMaxSpans) return kBeamPartCount;
  for (int p = 0; p < kBeamPartCount; ++p) {
    if (!IsBeamPartPresent(geometry, p)) continue;
    const double length = geometry.partLength[p];
    if (!std::isfinite(length) || !(length >= kMinPartLength)) return p;
  }
  return -1;
}

void ApplyLeftCantilever(const BeamGeometry& geometry, const BeamLoads& loads, double selfWeight,
                         int caseCount, PartLoad* buffer, BeamForceRow* table) {
  const double length = geometry.partLength[0], h = length * kStep;
  const double span = geometry.partLength[1], spanStep = span * kStep;
  for (int c = 0; c < caseCount; ++c) {
    const int count = CollectPartLoads(loads.cases[c], 0, selfWeight, buffer);
    for (int i = 0; i < count; ++i) {
      double ms = 0.0, qs = 0.0;
      for (int t = 0; t <= kPoints; ++t) {
        double m, q;
        LeftCantileverForces(buffer[i], t * h, &m, &q);
        table[t][MColumn(c)] += m;
        table[t][QColumn(c)] += q;
        ms = m;
        qs = q;
      }
      // Carried into span 1 as an end moment of a simply supported span.
      const double shear = qs + Resultant(buffer[i], length) - ms / span;
      for (int t = 1; t <= kPoints; ++t) {
        const double x = t * spanStep;
        table[kPoints + t][MColumn(c)] += ms * (1 - x / span);
        table[kPoints + t][QColumn(c)] += shear;
      }
    }
  }
}

void ApplyRightCantilever(const BeamGeometry& geometry, const BeamLoads& loads, double selfWeight,
                          int caseCount, PartLoad* buffer, BeamForceRow* table) {
  const int spans = geometry.lastSpan + 1;
  const double length = geometry.partLength[6], h = length * kStep;
  const double span = geometry.partLength[spans];
  const int spanEndRow = (spans + 1) * kPoints;
  for (int c = 0; c < caseCount; ++c) {
    const int count = CollectPartLoads(loads.cases[c], 6, selfWeight, buffer);
    for (int i = 0; i < count; ++i) {
      double ms = 0.0, qs = 0.0;
      for (int t = 0; t <= kPoints; ++t) {
        double m, q;
        RightCantileverForces(buffer[i], length, (kPoints - t) * h, &m, &q);
        table[kRightCantileverRow + t][MColumn(c)] += m;
        table[kRightCantileverRow + t][QColumn(c)] += q;
        if (t == 0) {
          ms = m;
          qs = q;
        }
      }
      const double shear = qs - Resultant(buffer[i], length) + ms / span;
      for (int k = 1; k < kPoints; ++k) {
        table[spanEndRow - k][MColumn(c)] += ms * (1 - k * kStep);
        table[spanEndRow - k][QColumn(c)] += shear;
      }
    }
  }
}

void ApplySpans(const BeamGeometry& geometry, const BeamLoads& loads, double selfWeight,
                int caseCount, PartLoad* buffer, BeamForceRow* table) {
  const int spans = geometry.lastSpan + 1;
  for (int p = 1; p <= spans; ++p) {
    const double length = geometry.partLength[p], h = length * kStep;
    // A support shared with a cantilever is that cantilever's row; an end support is the
    // span's own.
    const int first = p == 1 && geometry.leftCantilever != 1 ? 0 : 1;
    const int last = p == spans && geometry.rightCantilever == 1 ? kPoints - 1 : kPoints;
    for (int c = 0; c < caseCount; ++c) {
      const int count = CollectPartLoads(loads.cases[c], p, selfWeight, buffer);
      for (int i = 0; i < count; ++i) {
        const double r = SpanReaction(buffer[i], length);
        for (int t = first; t <= last; ++t) {
          double m, q;
          SpanForces(buffer[i], r, t * h, &m, &q);
          table[p * kPoints + t][MColumn(c)] += m;
          table[p * kPoints + t][QColumn(c)] += q;
        }
      }
    }
  }
}

// Weights of the samples in the integral of a diagram, linear between its samples,
// against a unit diagram rising linearly from 0 at point 0 to 1 at point 240: summing the
// exact integrals of the 240 linear pieces, h/6 (2 m1 u1 + 2 m2 u2 + m1 u2 + m2 u1), gives
// h u_t for an inner point and h/6 (2 u_t + u_neighbour) for an end point.
struct UnitWeights {
  double rising[kPoints + 1];
  UnitWeights() {
    for (int t = 1; t < kPoints; ++t) rising[t] = t * kStep;
    rising[0] = (2 * 0.0 + kStep) / 6;
    rising[kPoints] = (2 * 1.0 + (kPoints - 1) * kStep) / 6;
  }
};
const UnitWeights kUnitWeights;

// Integral of the M column of case c over `part` against the unit diagram rising from 0 to
// 1 (or falling from 1 to 0); the first and last samples come from the given rows.
double IntegrateAgainstUnit(const BeamForceRow* table, int part, double length, int c,
                            bool rising, int firstRow, int lastRow) {
  const double h = length * kStep;
  const double* w = kUnitWeights.rising;
  double sum = 0.0;
  for (int t = 1; t < kPoints; ++t)
    sum += table[part * kPoints + t][MColumn(c)] * w[rising ? t : kPoints - t];
  const double first = table[firstRow][MColumn(c)] * w[rising ? 0 : kPoints];
  const double last = table[lastRow][MColumn(c)] * w[rising ? kPoints : 0];
  return h * (sum + first + last);
}

// Continuity over the inner supports and the fixed ends, by the three-moment equations.
BeamStaticsStatus ApplySupportMoments(const BeamGeometry& geometry, int caseCount,
                                      BeamForceRow* table) {
  const int spans = geometry.lastSpan + 1;
  const int leftFixed = geometry.leftFixed == 1, rightFixed = geometry.rightFixed == 1;
  const int n = spans - 1 + leftFixed + rightFixed;
  if (n == 0) return kBeamStaticsDone;
  double ell[kBeamPartCount];
  for (int p = 0; p < kBeamPartCount; ++p)
    ell[p] = IsBeamPartPresent(geometry, p) ? geometry.partLength[p] : 0.0;
  const int first = leftFixed ? 0 : 1;

  Matrix a = NewMatrix(n, n, 0);
  Matrix b = NewMatrix(n, 1, 0);
  Matrix x = NewMatrix(n, 1, 0);
  Matrix order = NewMatrix(n, 1, -1);
  BeamStaticsStatus status = kBeamStaticsDone;
  if (!a || !b || !x || !order) status = kBeamStaticsNoMemory;
  double moment[kSupportCount][kBeamMaxCases] = {};
  if (status == kBeamStaticsDone) {
    for (int j = 0; j < n; ++j) {
      const int s = first + j;
      a[j][j] = (ell[s] + ell[s + 1]) * (1.0 / 3);
      if (j + 1 < n) a[j][j + 1] = a[j + 1][j] = ell[s + 1] * (1.0 / 6);
    }
    // One system for every case: decompose once, substitute per case.
    if (DecomposeLU(a, order) == -1) status = kBeamStaticsSingular;
  }
  if (status == kBeamStaticsDone) {
    for (int c = 0; c < caseCount; ++c) {
      for (int j = 0; j < n; ++j) {
        const int s = first + j;
        const int firstRow = j == 0 ? kPoints : s * kPoints;
        const int lastRow = j == n - 1 ? kRightCantileverRow : (s + 2) * kPoints;
        const double i1 =
            IntegrateAgainstUnit(table, s, ell[s], c, true, firstRow, (s + 1) * kPoints);
        const double i2 =
            IntegrateAgainstUnit(table, s + 1, ell[s + 1], c, false, (s + 1) * kPoints, lastRow);
        b[j][0] = -(i1 + i2);
      }
      SubstituteLU(a, b, x, order, 0);
      for (int j = 0; j < n; ++j) moment[first + j][c] = x[j][0];
    }
    for (int p = 1; p <= spans; ++p) {
      const int firstPoint = p == 1 && geometry.leftCantilever != 1 ? 0 : 1;
      for (int c = 0; c < caseCount; ++c) {
        const double left = moment[p - 1][c], right = moment[p][c];
        const double shear = (right - left) / ell[p];
        for (int t = firstPoint; t <= kPoints; ++t) {
          table[p * kPoints + t][MColumn(c)] += (1 - t * kStep) * left + t * kStep * right;
          table[p * kPoints + t][QColumn(c)] += shear;
        }
      }
    }
  }
  FreeMatrix(a);
  FreeMatrix(b);
  FreeMatrix(x);
  FreeMatrix(order);
  return status;
}

void AverageRow(BeamForceRow* table, int row, int before, int after, int caseCount) {
  for (int c = 0; c < caseCount; ++c) {
    for (int column : {MColumn(c), QColumn(c)})
      table[row][column] =
          (table[before][column] + table[after][column]) / 2;
  }
}

// What the combinations need to know of a case, the same for every row.
struct CaseRole {
  bool permanent;
  bool special;
  double psi;  // combination factor among two or more temporary members
};

// One extreme of one row and mode. Its value is the larger (for the minima the smaller) of
// two candidates: all permanent members plus every temporary member of matching sign
// weighted by psi, and all permanent members plus the one temporary member of largest
// magnitude at full value.
struct Extreme {
  double value, partner;     // the accumulated envelope and its companion force
  double best;               // the best single temporary value, starting at 0
  int bestCase;              // its case, -1 for none
};

inline void ResolveExtreme(const Extreme& x, double permanentPrimary, double permanentCompanion,
                           const double* companion, const CaseRole* role, bool largest,
                           double* value, double* partner, unsigned char* special) {
  *value = x.value;
  *partner = x.partner;
  const double single = permanentPrimary + x.best;
  if (largest ? single > x.value : single < x.value) {
    *value = single;
    *partner = permanentCompanion + (x.bestCase >= 0 ? companion[x.bestCase] : 0.0);
    *special = x.bestCase >= 0 && role[x.bestCase].special ? 1 : 0;
  }
}

// One row of one mode: m and q are the scaled forces of the cases; `member` says which
// cases take part at all in this mode. A temporary case belongs to one envelope of M and
// one of Q by its signs (a zero value counts on the minimum side), so the sums go to the
// envelope its sign picks. The sums of each envelope run in case order.
void CombineRow(int r, int mode, int caseCount, const double* m, const double* q,
                const CaseRole* role, const bool* member, BeamEnvelopeTables& e) {
  enum { kMMin, kMMax, kQMin, kQMax };
  unsigned char* special[4] = {e.mMinSpecial, e.mMaxSpecial, e.qMinSpecial, e.qMaxSpecial};
  int temporary = 0, positiveM = 0, positiveQ = 0;
  for (int c = 0; c < caseCount; ++c) {
    if (role[c].permanent) continue;
    const bool upM = m[c] > 0, upQ = q[c] > 0;
    // Joining the special load raises its flag, even in the modes that then leave it out.
    if (role[c].special) special[upM ? kMMax : kMMin][r] = special[upQ ? kQMax : kQMin][r] = 1;
    const int in = member[c] ? 1 : 0;
    temporary += in;
    positiveM += in & upM;
    positiveQ += in & upQ;
  }
  const int members[4] = {temporary - positiveM, positiveM, temporary - positiveQ, positiveQ};
  double value[4] = {e.mMin[r][mode], e.mMax[r][mode], e.qMin[r][mode], e.qMax[r][mode]};
  double partner[4] = {e.qAtMMin[r][mode], e.qAtMMax[r][mode], e.mAtQMin[r][mode],
                       e.mAtQMax[r][mode]};
  double best[4] = {0.0, 0.0, 0.0, 0.0};
  int bestCase[4] = {-1, -1, -1, -1};
  double sumM = 0.0, sumQ = 0.0;
  for (int c = 0; c < caseCount; ++c) {
    if (!member[c]) continue;
    const double mc = m[c], qc = q[c];
    if (role[c].permanent) {
      value[kMMin] += mc;
      partner[kMMin] += qc;
      value[kMMax] += mc;
      partner[kMMax] += qc;
      value[kQMin] += qc;
      partner[kQMin] += mc;
      value[kQMax] += qc;
      partner[kQMax] += mc;
      sumM += mc;
      sumQ += qc;
      continue;
    }
    const int sideM = mc > 0 ? kMMax : kMMin, sideQ = qc > 0 ? kQMax : kQMin;
    const double fM = members[sideM] <= 1 ? 1.0 : role[c].psi;
    const double fQ = members[sideQ] <= 1 ? 1.0 : role[c].psi;
    value[sideM] += fM * mc;
    partner[sideM] += fM * qc;
    value[sideQ] += fQ * qc;
    partner[sideQ] += fQ * mc;
    // Within its side a larger magnitude is the better single case; ties keep the earlier.
    const bool betterM = std::fabs(mc) > std::fabs(best[sideM]);
    best[sideM] = betterM ? mc : best[sideM];
    bestCase[sideM] = betterM ? c : bestCase[sideM];
    const bool betterQ = std::fabs(qc) > std::fabs(best[sideQ]);
    best[sideQ] = betterQ ? qc : best[sideQ];
    bestCase[sideQ] = betterQ ? c : bestCase[sideQ];
  }
  const Extreme mMax{value[kMMax], partner[kMMax], best[kMMax], bestCase[kMMax]};
  const Extreme mMin{value[kMMin], partner[kMMin], best[kMMin], bestCase[kMMin]};
  const Extreme qMax{value[kQMax], partner[kQMax], best[kQMax], bestCase[kQMax]};
  const Extreme qMin{value[kQMin], partner[kQMin], best[kQMin], bestCase[kQMin]};
  ResolveExtreme(mMax, sumM, sumQ, q, role, true, &e.mMax[r][mode], &e.qAtMMax[r][mode],
                 &e.mMaxSpecial[r]);
  ResolveExtreme(mMin, sumM, sumQ, q, role, false, &e.mMin[r][mode], &e.qAtMMin[r][mode],
                 &e.mMinSpecial[r]);
  ResolveExtreme(qMax, sumQ, sumM, m, role, true, &e.qMax[r][mode], &e.mAtQMax[r][mode],
                 &e.qMaxSpecial[r]);
  ResolveExtreme(qMin, sumQ, sumM, m, role, false, &e.qMin[r][mode], &e.mAtQMin[r][mode],
                 &e.qMinSpecial[r]);
}

// The modes of `order`, in that order, row by row; scale[mode][c] multiplies the forces of
// case c (load factor and long-term share). The flags of a row follow the order.
void CombineModes(const BeamLoads& loads, const int* order, int orderCount,
                  const double (*scale)[kBeamMaxCases], const BeamForceRow* table,
                  int rowCount, BeamEnvelopeTables* envelopes) {
  const int caseCount = UsedCaseCount(loads);
  CaseRole role[kBeamMaxCases];
  bool member[kBeamCombinationModes][kBeamMaxCases];
  for (int c = 0; c < caseCount; ++c) {
    const int kind = loads.cases[c].caseKind;
    role[c] = {kind == kPermanentKind, kind == kSpecialKind, GetCombinationFactor(kind)};
    for (int mode = 0; mode < kBeamCombinationModes; ++mode)
      // The normative modes leave out kinds 1 and 3.
      member[mode][c] = !(mode >= 2 && (kind == 1 || kind == kSpecialKind));
  }
  for (int r = 0; r < rowCount; ++r) {
    double m[kBeamMaxCases], q[kBeamMaxCases];
    for (int i = 0; i < orderCount; ++i) {
      const int mode = order[i];
      for (int c = 0; c < caseCount; ++c) {
        m[c] = table[r][MColumn(c)] * scale[mode][c];
        q[c] = table[r][QColumn(c)] * scale[mode][c];
      }
      CombineRow(r, mode, caseCount, m, q, role, member[mode], *envelopes);
    }
  }
}

}  // namespace

double GetLoadFactor(int caseKind) { return caseKind == 0 || caseKind == 1 ? 1.1 : 1.4; }

double GetCombinationFactor(int caseKind) { return caseKind == 2 ? 0.9 : 0.95; }

void CombineBeamForces(const BeamLoads& loads, int mode, const BeamForceRow* forces,
                       BeamEnvelopeTables* envelopes) {
  if (mode < 0 || mode >= kBeamCombinationModes) return;
  double scale[kBeamCombinationModes][kBeamMaxCases];
  for (auto& row : scale)
    for (double& s : row) s = 1.0;
  CombineModes(loads, &mode, 1, scale, forces, kCombinedRows, envelopes);
}

void CombineAllBeamModes(const BeamLoads& loads, const BeamForceRow* forces, int rowCount,
                         BeamEnvelopeTables* envelopes) {
  // Modes in the order 0, 2, 1, 3: the special-load flags are those the last one leaves.
  // The forces are scaled on the fly instead of in the table, which therefore keeps the
  // design values.
  const int caseCount = UsedCaseCount(loads);
  double scale[kBeamCombinationModes][kBeamMaxCases];
  for (int c = 0; c < caseCount; ++c) {
    const double gamma = GetLoadFactor(loads.cases[c].caseKind);
    const double share = loads.cases[c].longTermShare;
    scale[0][c] = 1.0;
    scale[1][c] = share;
    scale[2][c] = 1.0 / gamma;
    scale[3][c] = share / gamma;
  }
  const int order[] = {0, 2, 1, 3};
  CombineModes(loads, order, kBeamCombinationModes, scale, forces,
               std::min(std::max(rowCount, 0), kBeamForceRows), envelopes);
}

BeamStaticsResult ComputeBeamForces(const BeamGeometry& geometry, const BeamLoads& loads,
                                    double selfWeight, BeamForceRow* forces,
                                    BeamEnvelopeTables* envelopes) {
  BeamForceRow* const table = forces;
  ClearTables(table, envelopes);
  const int badPart = FindBadPart(geometry);
  if (badPart >= 0) return {kBeamStaticsBadGeometry, badPart};
  if (!ForceInRange(selfWeight)) return {kBeamStaticsOverflow, -1};

  const int caseCount = UsedCaseCount(loads);
  PartLoad buffer[kBeamMaxLoads + 1];
  if (geometry.leftCantilever == 1)
    ApplyLeftCantilever(geometry, loads, selfWeight, caseCount, buffer, table);
  if (geometry.rightCantilever == 1)
    ApplyRightCantilever(geometry, loads, selfWeight, caseCount, buffer, table);
  ApplySpans(geometry, loads, selfWeight, caseCount, buffer, table);
  const BeamStaticsStatus status = ApplySupportMoments(geometry, caseCount, table);
  if (status != kBeamStaticsDone) {
    // Partial forces must never be checked as if they were the beam's.
    ClearTables(table, envelopes);
    return {status, -1};
  }
  if (geometry.leftCantilever == 1)
    AverageRow(table, kPoints, kPoints - 1, kPoints + 1, caseCount);
  if (geometry.rightCantilever == 1) {
    const int spanEndRow = (geometry.lastSpan + 2) * kPoints;
    AverageRow(table, spanEndRow, spanEndRow - 1, kRightCantileverRow + 1, caseCount);
  }

  CombineAllBeamModes(loads, table, kCombinedRows, envelopes);
  if (!TablesAreInRange(table, *envelopes, caseCount)) {
    ClearTables(table, envelopes);
    return {kBeamStaticsOverflow, -1};
  }
  return {kBeamStaticsDone, -1};
}

BeamStaticsResult CalcBeamForces(const BeamState& state, const BeamLoads& loads,
                                 BeamForceRow* forces, BeamEnvelopeTables* envelopes) {
  // Lightweight concrete reads its density from a message: ask only when a case needs it.
  bool selfWeightUsed = false;
  for (int c = 0; c < UsedCaseCount(loads); ++c) selfWeightUsed |= loads.cases[c].selfWeight != 0;
  const double selfWeight =
      selfWeightUsed ? GetSectionArea(&state.section) *
                           GetConcreteUnitWeight(state.concrete.concreteKind, state.concrete.densityGrade, state.concrete.density)
                     : 0.0;
  return ComputeBeamForces(state.geometry, loads, selfWeight, forces, envelopes);
}

bool BeamForcesInRange(const BeamForceRow* forces, const BeamEnvelopeTables& envelopes,
                       int caseCount) {
  return TablesAreInRange(forces, envelopes, caseCount);
}

int GetBeamStaticsMessage(BeamStaticsStatus status) {
  switch (status) {
    case kBeamStaticsDone: return 0;
    case kBeamStaticsBadGeometry: return 307;
    case kBeamStaticsNoMemory: return 36;
    case kBeamStaticsSingular: return 308;
    case kBeamStaticsOverflow: return 309;
  }
  return 308;
}
