// Design values of concrete and reinforcement by the design code, in MPa (units flag 0) or
// kgf/cm2 (any other units flag), and the interpolation routines over callers' tables.
// Every lookup is a pure function; an index outside its range, or a class the code does
// not define for a kind, gives 0.
#pragma once

#include <cstdint>

// Concrete kinds.
enum ConcreteKind {
  kConcreteHeavy = 0,
  kConcreteFineA = 1,  // fine-grained, group A
  kConcreteFineB = 2,  // fine-grained, group B
  kConcreteFineC = 3,  // fine-grained, group C
  kConcreteLight = 4,  // lightweight
  kConcreteCellular = 5,
};

constexpr int kConcreteKindCount = 6;
// Class indices 0..18: B1, B1.5, B2, B2.5, B3.5, B5, B7.5, B10, B12.5, B15, B20, B25, B30,
// B35, B40, B45, B50, B55, B60.
constexpr int kConcreteClassCount = 19;
// Density grades of lightweight concrete, D800 to D2000 in steps of 100 kg/m3.
constexpr int kDensityGradeCount = 13;
// Steel classes 0..8: "A1", "A2", "A3", "A4", "A5", "A6", "BP1", "A400", "A500".
constexpr int kSteelClassCount = 9;
// Transverse steel classes 0..4: "A1", "A2", "A3", "BP1", "A400".
constexpr int kTransverseSteelClassCount = 5;
constexpr int kBarAreaCount = 23;

// Rows of the concrete tables, [units][row][class index]; kinds that share values share a
// row. Rb and Rb,ser: kinds 0-3, kind 4, kind 5. Rbt and Rbt,ser: kinds 0, 1, 2, 3, kind 4
// with dense fine aggregate, kind 4 with porous fine aggregate, kind 5.
extern const double ConcreteRbTable[2][3][kConcreteClassCount];
extern const double ConcreteRbtTable[2][7][kConcreteClassCount];
extern const double ConcreteRbSerTable[2][3][kConcreteClassCount];
extern const double ConcreteRbtSerTable[2][7][kConcreteClassCount];
// Eb / 1000: kind 0 by hardening 0-2, kind 1 by hardening 0-1, kind 2 by hardening 0-1,
// kind 3, kind 4 grades D800, D1000 ... D2000.
extern const double ConcreteEbTable[2][15][kConcreteClassCount];

// Rows of the steel tables, [units][row]: A1, A2, A3 up to 8 mm, A3 above 8 mm, A4, A5, A6,
// BP1 of 3, 4 and 5 mm, A400, A500. Es is held divided by 10000.
constexpr int kRebarRowCount = 12;
extern const double RebarEsTable[2][kRebarRowCount];
extern const double RebarRsTable[2][kRebarRowCount];
extern const double RebarRsSerTable[2][kRebarRowCount];
// Rsw in MPa: A1, A2, A3 up to 8 mm, A3 above 8 mm, BP1 of 3, 4 and 5 mm, A400.
constexpr int kRebarRswRowCount = 8;
extern const double RebarRswTable[kRebarRswRowCount];

struct BarAreaRow {
  int32_t diameter;  // mm
  double area;       // mm2 of one bar
};
extern const BarAreaRow BarAreaTable[kBarAreaCount];

double GetConcreteRb(int kind, int classIndex, int units);
double GetConcreteRbt(int kind, int classIndex, int lightVariant, int units);
double GetConcreteRbSer(int kind, int classIndex, int units);
double GetConcreteRbtSer(int kind, int classIndex, int lightVariant, int units);
// Initial modulus. Hardening: kind 0 natural, heat, autoclave (0-2); kinds 1 and 2 natural,
// heat (0-1); ignored for kinds 3 and 4. Kind 4 goes by density grade: a grade between two
// tabulated ones (D900, D1100 ...) takes their mean where both define the class, else 0.
double GetConcreteEb(int kind, int classIndex, int hardening, int densityGrade, int units);

double GetRebarEs(int steelClass, int units);
double GetRebarRs(int steelClass, double diameter, int units);
double GetRebarRsSer(int steelClass, double diameter, int units);
// Always MPa.
double GetRebarRsw(int transverseClass, double diameter);

// Area in mm2 of one bar of the diameter truncated to whole mm; 0 when the table has no
// such bar. Callers that divide by an area use FindBarArea and refuse a missing bar.
double GetBarArea(double diameter);
// False, with *area left alone, when the table has no bar of the (truncated) diameter.
bool FindBarArea(double diameter, double* area);

// Linear interpolation; values[k * stride] belongs to grid[k] (stride below 1 counts as 1).
// Outside the grid the end value; equal neighbouring grid points give their mean.
double Interpolate1D(double x, const double* grid, const double* values, int count, int stride);
// Bilinear interpolation; values[i + nx * j] belongs to (gridX[i], gridY[j]). Outside one
// grid it runs along the nearest edge, outside both it takes the corner.
double Interpolate2D(double x, double y, const double* gridX, const double* gridY,
                     const double* values, int nx, int ny);
