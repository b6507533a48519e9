// The coefficient tables of the plate checks and their lookups.
#include "local/eplate_tables.h"

#include "section/material_tables.h"

namespace {

const double kGridA[] = {1.0, 1.11, 1.25, 1.43, 1.66, 2.0};  // tables 1-3
const double kGridB[] = {1.0, 1.2, 1.4, 1.6, 1.8, 2.0, 3.0};  // table 4
const double kGridC[] = {0.7, 0.8, 0.9, 1.0, 1.2, 1.5};  // tables 5-7
const double kGridD[] = {1.0, 1.2, 1.4, 1.6, 1.8, 2.0, 2.2, 2.4, 2.6, 2.8, 3.0};  // table 8
const double kGridE[] = {0.75, 0.8, 1.0, 1.2, 1.4, 1.6, 1.8, 2.0};  // table 9
const double kGridF[] = {1.0, 1.2, 1.4, 1.6, 1.8, 2.0, 2.4, 2.6, 3.0};  // table 10
const double kGridG[] = {0.7, 0.8, 1.0, 1.2, 1.4, 1.5};  // table 11

// Fixed edges, no free edge: crack formation at the first and second edge pair, in the span;
// deflection.
const double kTable1[] = {5.6, 5.0, 4.3, 3.9, 3.6, 3.5};
const double kTable2[] = {5.6, 5.2, 4.9, 4.7, 4.6, 4.6};
const double kTable3[] = {9.4, 8.0, 6.8, 6.0, 5.3, 4.9};
const double kTable4[] = {0.015, 0.02, 0.023, 0.027, 0.029, 0.03, 0.03};
// Fixed edges and one free edge: crack formation at the two edge pairs and in the span.
const double kTable5[] = {3.3, 3.3, 3.3, 3.3, 3.4, 3.4};
const double kTable6[] = {4.3, 4.2, 4.2, 4.2, 4.2, 4.2};
const double kTable7[] = {5.6, 5.1, 4.9, 4.8, 4.7, 4.6};
// Span moment, four hinged edges; three hinged edges and one free edge.
const double kTable8[] = {0.045, 0.06, 0.073, 0.083, 0.092, 0.1, 0.105, 0.11, 0.112, 0.116, 0.118};
const double kTable9[] = {0.09, 0.095, 0.116, 0.12, 0.126, 0.13, 0.131, 0.132};
// Deflection, four hinged edges; three hinged edges and one free edge.
const double kTable10[] = {0.045, 0.065, 0.08, 0.095, 0.107, 0.115, 0.125, 0.13, 0.135};
const double kTable11[] = {0.107, 0.12, 0.135, 0.147, 0.153, 0.155};

// Table 12: lambda across, L1/t down.
const double kGrid12Lambda[] = {1.0, 1.2, 1.4, 1.6, 1.8, 2.0, 2.5, 3.0};
const double kGrid12Slender[] = {20, 25, 30, 35};
const double kTable12[] = {
    0.93, 0.937, 0.944, 0.95,  0.955, 0.96, 0.98,  1.0,
    0.9,  0.91,  0.92,  0.93,  0.94,  0.95, 0.965, 0.98,
    0.85, 0.86,  0.873, 0.885, 0.89,  0.91, 0.94,  0.97,
    0.78, 0.805, 0.82,  0.832, 0.84,  0.85, 0.895, 0.94};

template <int N>
constexpr PlateCoefTable Table(const double (&grid)[N], const double (&values)[N]) {
  return {grid, values, N};
}

}  // namespace

const PlateCoefTable PlateCoefTables[kPlateTableCount] = {
    {nullptr, nullptr, 0},      Table(kGridA, kTable1), Table(kGridA, kTable2),
    Table(kGridA, kTable3),     Table(kGridB, kTable4), Table(kGridC, kTable5),
    Table(kGridC, kTable6),     Table(kGridC, kTable7), Table(kGridD, kTable8),
    Table(kGridE, kTable9),     Table(kGridF, kTable10), Table(kGridG, kTable11)};

double PlateCoef(int table, double lambda) {
  if (table < 1 || table > 11) return 0;
  const PlateCoefTable& t = PlateCoefTables[table];
  return Interpolate1D(lambda, t.grid, t.values, t.count, 1);
}

double PlateStrengthFactor(double spanOverThickness, double lambda) {
  return Interpolate2D(lambda, spanOverThickness, kGrid12Lambda, kGrid12Slender, kTable12, 8, 4);
}
