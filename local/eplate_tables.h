// The coefficient tables of the plate checks: crack-formation, span-moment, deflection and
// strength factors of plates by their support scheme, interpolated over the span ratio
// lambda (the longer over the shorter span, at least 1) and, for table 12, L1/t.
#pragma once

constexpr int kPlateTableCount = 12;

// One table of one argument: its grid and its values.
struct PlateCoefTable {
  const double* grid;
  const double* values;
  int count;
};

// Tables 1 to 11 by number (index 0 unused).
extern const PlateCoefTable PlateCoefTables[kPlateTableCount];

// Table 1..11 at lambda; 0 for another table number.
double PlateCoef(int table, double lambda);
// Table 12: the strength factor k of a plate hinged on four edges, at L1/t and lambda.
double PlateStrengthFactor(double spanOverThickness, double lambda);
