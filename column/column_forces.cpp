// Column forces along the height and their design combinations, written into the caller's
// tables; the packing of one station's combinations for the reinforcement library.
#include "column/column_forces.h"

#include <cmath>
#include <cstring>
#include <initializer_list>

#include "beam/beam_arm_contract.h"
#include "beam/beam_statics.h"

ColumnStationTable ColumnStationForces[kColumnStations];
ColumnEnvelopeTables ColumnEnvelopes;

namespace {

constexpr int kPermanentKind = 0;
constexpr int kSpecialKind = 3;
// Forces beyond this are beyond what the library's floats carry.
constexpr double kLargestForce = 1e30;

int UsedCaseCount(int loadCount) {
  return loadCount < 0 ? 0 : loadCount > kColumnMaxLoads ? kColumnMaxLoads : loadCount;
}

void ClearTables(ColumnStationTable* forces, ColumnEnvelopeTables* envelopes) {
  std::memset(forces, 0, sizeof(ColumnStationTable) * kColumnStations);
  std::memset(envelopes, 0, sizeof *envelopes);
}

bool InRange(double value) { return std::fabs(value) <= kLargestForce; }  // NaN: false

bool TablesAreInRange(const ColumnStationTable* forces, int caseCount) {
  for (int j = 0; j < kColumnStations; ++j)
    for (int k = 0; k < kColumnComponents; ++k)
      for (int c = 0; c < caseCount; ++c)
        if (!InRange(forces[j][k][c])) return false;
  return true;
}

// The combinations of one station and mode. f[k][c] are the forces of case c scaled for
// the mode; `member` says which cases take part at all in the mode.
void CombineStation(int station, int mode, int caseCount, const double (*f)[kColumnMaxLoads],
                    const int* kinds, const bool* member, ColumnEnvelopeTables* e) {
  for (int g = 0; g < kColumnGroups; ++g) {
    const int lead = g / 2;
    const double sense = g % 2 == 0 ? 1.0 : -1.0;
    // Membership by the sign of the lead component (0 counts as negative); a special load
    // raises the flag even in the modes that then leave it out.
    bool in[kColumnMaxLoads];
    int temporary = 0;
    for (int c = 0; c < caseCount; ++c) {
      const bool permanent = kinds[c] == kPermanentKind;
      const bool bySign = permanent || (f[lead][c] > 0) == (sense > 0);
      if (!permanent && bySign && kinds[c] == kSpecialKind) e->special[g][station] = 1;
      in[c] = bySign && member[c];
      temporary += in[c] && !permanent ? 1 : 0;
    }
    double value[kColumnComponents] = {};
    double permanentSum[kColumnComponents] = {};
    double best = 0.0;
    int bestCase = -1;
    for (int c = 0; c < caseCount; ++c) {
      if (!in[c]) continue;
      if (kinds[c] == kPermanentKind) {
        for (int k = 0; k < kColumnComponents; ++k) {
          value[k] += f[k][c];
          permanentSum[k] += f[k][c];
        }
        continue;
      }
      const double psi = temporary <= 1 ? 1.0 : GetCombinationFactor(kinds[c]);
      for (int k = 0; k < kColumnComponents; ++k) value[k] += psi * f[k][c];
      if (sense * f[lead][c] > sense * best) {
        best = f[lead][c];
        bestCase = c;
      }
    }
    // The one worst temporary case in full, when it is more unfavourable.
    const double single = permanentSum[lead] + (bestCase >= 0 ? f[lead][bestCase] : 0.0);
    if (sense * single > sense * value[lead]) {
      for (int k = 0; k < kColumnComponents; ++k)
        value[k] = permanentSum[k] + (bestCase >= 0 ? f[k][bestCase] : 0.0);
      e->special[g][station] = bestCase >= 0 && kinds[bestCase] == kSpecialKind ? 1 : 0;
    }
    for (int k = 0; k < kColumnComponents; ++k) e->values[g][k][station][mode] = value[k];
  }
}

// Mode `mode` over all stations, each case's forces multiplied by scale[c].
void CombineMode(int mode, int caseCount, const ColumnLoad* loads, const double* scale,
                 const ColumnStationTable* forces, ColumnEnvelopeTables* envelopes) {
  int kinds[kColumnMaxLoads];
  bool member[kColumnMaxLoads];
  for (int c = 0; c < caseCount; ++c) {
    kinds[c] = loads[c].Kind;
    // The normative modes leave out kinds 1 and 3.
    member[c] = !(mode >= 2 && (kinds[c] == 1 || kinds[c] == kSpecialKind));
  }
  for (int j = 0; j < kColumnStations; ++j) {
    double f[kColumnComponents][kColumnMaxLoads];
    for (int k = 0; k < kColumnComponents; ++k)
      for (int c = 0; c < caseCount; ++c) f[k][c] = forces[j][k][c] * scale[c];
    CombineStation(j, mode, caseCount, f, kinds, member, envelopes);
  }
}

// A force as the library takes it: a float, then scaled to tf as a float again.
float ToArmForce(double value) {
  const float stored = static_cast<float>(value);
  return static_cast<float>(stored * kArmForceScale);
}

void PackGroups(float* forces, int16_t* flags, int station, const ColumnEnvelopeTables& e,
                int groupCount, const int* order, int width) {
  for (int g = 0; g < groupCount; ++g) {
    for (int mode = 0; mode < kColumnModes; ++mode)
      for (int i = 0; i < width; ++i)
        forces[(g * kColumnModes + mode) * width + i] =
            ToArmForce(e.values[g][order[i]][station][mode]);
    flags[g] = static_cast<int16_t>(1 + e.special[g][station]);
  }
}

}  // namespace

bool UsesPlanarPacking(const ColumnState& record) {
  return record.Planar == 1 && record.Section.type != kSectionRing;
}

void CombineColumnForces(int mode, int loadCount, const ColumnLoad* loads,
                         const ColumnStationTable* forces, ColumnEnvelopeTables* envelopes) {
  if (mode < 0 || mode >= kColumnModes) return;
  const double scale[kColumnMaxLoads] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
  CombineMode(mode, UsedCaseCount(loadCount), loads, scale, forces, envelopes);
}

ColumnForcesStatus CalcColumnForces(const ColumnState& record, double height, int loadCount,
                                    const ColumnLoad* loads, ColumnStationTable* forces,
                                    ColumnEnvelopeTables* envelopes) {
  ClearTables(forces, envelopes);
  if (!(height > 0.0) || !std::isfinite(height)) return kColumnForcesBadHeight;
  const int caseCount = UsedCaseCount(loadCount);
  bool selfWeightUsed = false;
  for (int c = 0; c < caseCount; ++c) selfWeightUsed |= loads[c].SelfWeight == 1;
  // Lightweight concrete reads its density from a message: ask only when a case needs it.
  const double weight = selfWeightUsed ? GetSectionArea(&record.Section) *
                                             GetConcreteUnitWeight(record.Concrete.concreteKind,
                                                                   record.Concrete.densityGrade,
                                                                   record.Concrete.density)
                                       : 0.0;
  if (!InRange(weight)) return kColumnForcesNotFinite;

  const double step = height * (1.0 / kColumnSteps);
  for (int c = 0; c < caseCount; ++c) {
    const ColumnLoad& load = loads[c];
    const double w = load.SelfWeight == 1 ? weight : 0.0;
    for (int j = 0; j < kColumnStations; ++j) {
      const double x = j * step;
      double* const row[kColumnComponents] = {
          &forces[j][kColumnMy][c], &forces[j][kColumnQz][c], &forces[j][kColumnN][c],
          &forces[j][kColumnMz][c], &forces[j][kColumnQy][c], &forces[j][kColumnT][c]};
      *row[kColumnMy] = load.My2 - load.Qz2 * x + load.qz * x * x * 0.5;
      *row[kColumnQz] = load.Qz2 - load.qz * x;
      *row[kColumnN] = load.N - (height - x) * w;
      *row[kColumnMz] = load.Mz2 - load.Qy2 * x + load.qy * x * x * 0.5;
      *row[kColumnQy] = load.Qy2 - load.qy * x;
      *row[kColumnT] = load.Mkr;
    }
  }
  if (!TablesAreInRange(forces, caseCount)) {
    ClearTables(forces, envelopes);
    return kColumnForcesNotFinite;
  }

  // Modes in the order 0, 2, 1, 3: the special flags are those the last one leaves.
  double scale[kColumnModes][kColumnMaxLoads];
  for (int c = 0; c < caseCount; ++c) {
    const double factor = GetLoadFactor(loads[c].Kind);
    const double share = loads[c].LongShare;
    scale[0][c] = 1.0;
    scale[1][c] = share;
    scale[2][c] = 1.0 / factor;
    scale[3][c] = share / factor;
  }
  for (const int mode : {0, 2, 1, 3})
    CombineMode(mode, caseCount, loads, scale[mode], forces, envelopes);
  return kColumnForcesDone;
}

void PackColumnForcesPlanar(float* forces, int16_t* flags, int station,
                            const ColumnEnvelopeTables& envelopes) {
  const int order[] = {kColumnN, kColumnMy, kColumnQz};
  PackGroups(forces, flags, station, envelopes, kColumnPlanarGroups, order, 3);
}

void PackColumnForcesSpatial(float* forces, int16_t* flags, int station,
                             const ColumnEnvelopeTables& envelopes) {
  const int order[] = {kColumnN, kColumnT, kColumnMy, kColumnQz, kColumnMz, kColumnQy};
  PackGroups(forces, flags, station, envelopes, kColumnGroups, order, 6);
}

bool DeriveColumnLoadShears(ColumnLoad* load, double height, bool secondPlane) {
  if (!(height > 0.0) || !std::isfinite(height)) return false;
  const double h = height;
  load->Qz1 = ((load->My2 - load->My1) - load->qz * h * h * 0.5) / h;
  load->Qz2 = load->qz * h + load->Qz1;
  if (secondPlane) {
    load->Qy1 = ((load->Mz2 - load->Mz1) - load->qy * h * h * 0.5) / h;
    load->Qy2 = load->qy * h + load->Qy1;
  }
  return true;
}
