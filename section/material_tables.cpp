/*
 * Looks up strengths and moduli of concrete and reinforcement and the areas of bars, and
 * interpolates over one and two dimensional grids. A getter turns its kind or class into a table
 * row through the small helpers, picks the unit system by the first index where the table has one,
 * and scales the moduli, which are stored in thousands or ten thousands. A result of 0.0 stands
 * both for arguments outside a table and for a class not defined for the kind, so callers must
 * test before dividing. The interpolators read only the caller's arrays and hold the edge values
 * outside the grid.
 */
#include "section/material_tables.h"

#include <cmath>

// Values of the design code's tables of concrete and reinforcement strengths and moduli.
// A class that the code does not define for a kind holds 0.

const double ConcreteRbTable[2][3][kConcreteClassCount] = {
    {  // MPa
        {0, 0, 0, 0, 2.1, 2.8, 4.5, 6.0, 7.5, 8.5, 11.5, 14.5, 17.0, 19.5, 22.0, 25.0, 27.5, 30.0, 33.0},  // kinds 0-3
        {0, 0, 0, 1.5, 2.1, 2.8, 4.5, 6.0, 7.5, 8.5, 11.5, 14.5, 17.0, 19.5, 22.0, 0, 0, 0, 0},  // kind 4
        {0.63, 0.95, 1.3, 1.6, 2.2, 3.1, 4.6, 6.0, 7.0, 7.7, 0, 0, 0, 0, 0, 0, 0, 0, 0},  // kind 5
    },
    {  // kgf/cm2
        {0, 0, 0, 0, 21.4, 28.6, 45.9, 61.2, 76.5, 86.7, 117.0, 148.0, 173.0, 199.0, 224.0, 255.0, 280.0, 306.0, 336.0},  // kinds 0-3
        {0, 0, 0, 15.3, 21.4, 28.6, 45.9, 61.2, 76.5, 86.7, 117.0, 148.0, 173.0, 199.0, 224.0, 0, 0, 0, 0},  // kind 4
        {6.42, 9.69, 13.3, 16.3, 22.4, 31.6, 46.9, 61.2, 71.4, 78.5, 0, 0, 0, 0, 0, 0, 0, 0, 0},  // kind 5
    },
};

// Unlike in the Rb tables, kinds 0 to 3 have a row each, so the row number equals the kind;
// TensionRow depends on this order. At class index 12 kind 0 has 1.2 MPa and kind 2 only 1.0.
const double ConcreteRbtTable[2][7][kConcreteClassCount] = {
    {  // MPa
        {0, 0, 0, 0, 0.26, 0.37, 0.48, 0.57, 0.66, 0.75, 0.9, 1.05, 1.2, 1.3, 1.4, 1.45, 1.55, 1.6, 1.65},  // kind 0
        {0, 0, 0, 0, 0.26, 0.37, 0.48, 0.57, 0.66, 0.75, 0.9, 1.05, 1.2, 1.3, 1.4, 0, 0, 0, 0},  // kind 1
        {0, 0, 0, 0, 0.17, 0.27, 0.4, 0.45, 0.57, 0.64, 0.77, 0.9, 1.0, 0, 0, 0, 0, 0, 0},  // kind 2
        {0, 0, 0, 0, 0, 0, 0, 0, 0, 0.75, 0.9, 1.05, 1.2, 1.3, 1.4, 1.45, 1.55, 1.6, 1.65},  // kind 3
        {0, 0, 0, 0.2, 0.26, 0.37, 0.48, 0.57, 0.66, 0.75, 0.9, 1.05, 1.2, 1.3, 1.4, 0, 0, 0, 0},  // kind 4 variant 0
        {0, 0, 0, 0.2, 0.26, 0.37, 0.48, 0.57, 0.66, 0.74, 0.8, 0.9, 1.0, 1.1, 1.2, 0, 0, 0, 0},  // kind 4 variant 1
        {0.06, 0.09, 0.12, 0.14, 0.18, 0.24, 0.28, 0.39, 0.44, 0.46, 0, 0, 0, 0, 0, 0, 0, 0, 0},  // kind 5
    },
    {  // kgf/cm2
        {0, 0, 0, 0, 2.65, 3.77, 4.89, 5.81, 6.73, 7.65, 9.18, 10.7, 12.2, 13.3, 14.3, 14.8, 15.8, 16.3, 16.8},  // kind 0
        {0, 0, 0, 0, 2.65, 3.77, 4.89, 5.81, 6.73, 7.65, 9.18, 10.7, 12.2, 13.3, 14.3, 0, 0, 0, 0},  // kind 1
        {0, 0, 0, 0, 1.73, 2.75, 4.08, 4.59, 5.81, 6.53, 7.85, 9.18, 10.2, 0, 0, 0, 0, 0, 0},  // kind 2
        {0, 0, 0, 0, 0, 0, 0, 0, 0, 7.65, 9.18, 10.7, 12.2, 13.3, 14.3, 14.8, 15.8, 16.3, 16.8},  // kind 3
        {0, 0, 0, 2.04, 2.65, 3.77, 4.89, 5.81, 6.73, 7.65, 9.18, 10.7, 12.2, 13.3, 14.3, 0, 0, 0, 0},  // kind 4 variant 0
        {0, 0, 0, 2.04, 2.65, 3.77, 4.89, 5.81, 6.73, 7.55, 8.16, 9.18, 10.2, 11.2, 12.2, 0, 0, 0, 0},  // kind 4 variant 1
        {0.612, 0.918, 1.22, 1.43, 1.84, 2.45, 2.86, 4.0, 4.49, 4.69, 0, 0, 0, 0, 0, 0, 0, 0, 0},  // kind 5
    },
};

// The rows follow the Rb table, since CompressionRow serves both. The kgf/cm2 values are rounded
// entries of their own: 18.5 MPa would convert to 188.6, but the table holds 189.0, so one half
// cannot be computed from the other.
const double ConcreteRbSerTable[2][3][kConcreteClassCount] = {
    {  // MPa
        {0, 0, 0, 0, 2.7, 3.5, 5.5, 7.5, 9.5, 11.0, 15.0, 18.5, 22.0, 25.5, 29.0, 32.0, 36.0, 39.5, 43.0},  // kinds 0-3
        {0, 0, 0, 1.9, 2.7, 3.5, 5.5, 7.5, 9.5, 11.0, 15.0, 18.5, 22.0, 25.5, 29.0, 0, 0, 0, 0},  // kind 4
        {0.95, 1.4, 1.9, 2.4, 3.3, 4.6, 6.9, 9.0, 10.5, 11.5, 0, 0, 0, 0, 0, 0, 0, 0, 0},  // kind 5
    },
    {  // kgf/cm2
        {0, 0, 0, 0, 27.5, 35.7, 56.1, 76.5, 96.9, 112.0, 153.0, 189.0, 224.0, 260.0, 296.0, 326.0, 367.0, 403.0, 438.0},  // kinds 0-3
        {0, 0, 0, 19.4, 27.5, 35.7, 56.1, 76.5, 96.9, 112.0, 153.0, 189.0, 224.0, 260.0, 296.0, 0, 0, 0, 0},  // kind 4
        {9.69, 14.3, 19.4, 24.5, 33.7, 46.9, 70.4, 91.8, 107.0, 117.0, 0, 0, 0, 0, 0, 0, 0, 0, 0},  // kind 5
    },
};

// The rows must keep the order of the Rbt table, because TensionRow picks them for both.
const double ConcreteRbtSerTable[2][7][kConcreteClassCount] = {
    {  // MPa
        {0, 0, 0, 0, 0.39, 0.55, 0.7, 0.85, 1.0, 1.15, 1.4, 1.6, 1.8, 1.95, 2.1, 2.2, 2.3, 2.4, 2.5},  // kind 0
        {0, 0, 0, 0, 0.39, 0.55, 0.7, 0.85, 1.0, 1.15, 1.4, 1.6, 1.8, 1.95, 2.1, 0, 0, 0, 0},  // kind 1
        {0, 0, 0, 0, 0.26, 0.4, 0.6, 0.7, 0.85, 0.95, 1.15, 1.35, 1.5, 0, 0, 0, 0, 0, 0},  // kind 2
        {0, 0, 0, 0, 0, 0, 0, 0, 0, 1.15, 1.4, 1.6, 1.8, 1.95, 2.1, 2.2, 2.3, 2.4, 2.5},  // kind 3
        {0, 0, 0, 0.29, 0.39, 0.55, 0.7, 0.85, 1.0, 1.15, 1.4, 1.6, 1.8, 1.95, 2.1, 0, 0, 0, 0},  // kind 4 variant 0
        {0, 0, 0, 0.29, 0.39, 0.55, 0.7, 0.85, 1.0, 1.1, 1.2, 1.35, 1.5, 1.65, 1.8, 0, 0, 0, 0},  // kind 4 variant 1
        {0.14, 0.22, 0.26, 0.31, 0.41, 0.55, 0.63, 0.89, 1.0, 1.05, 0, 0, 0, 0, 0, 0, 0, 0, 0},  // kind 5
    },
    {  // kgf/cm2
        {0, 0, 0, 0, 4.0, 5.61, 7.14, 8.67, 10.2, 11.7, 14.3, 16.3, 18.4, 19.9, 21.4, 22.4, 23.5, 24.5, 25.5},  // kind 0
        {0, 0, 0, 0, 4.0, 5.61, 7.14, 8.67, 10.2, 11.7, 14.3, 16.3, 18.4, 19.9, 21.4, 0, 0, 0, 0},  // kind 1
        {0, 0, 0, 0, 2.65, 4.08, 6.12, 7.14, 8.67, 9.69, 11.7, 13.8, 15.3, 0, 0, 0, 0, 0, 0},  // kind 2
        {0, 0, 0, 0, 0, 0, 0, 0, 0, 11.7, 14.3, 16.3, 18.4, 19.9, 21.4, 22.4, 23.5, 24.5, 25.5},  // kind 3
        {0, 0, 0, 2.96, 4.0, 5.61, 7.14, 8.67, 10.2, 11.7, 14.3, 16.3, 18.4, 19.9, 21.4, 0, 0, 0, 0},  // kind 4 variant 0
        {0, 0, 0, 2.96, 4.0, 5.61, 7.14, 8.67, 10.2, 11.2, 12.2, 13.8, 15.3, 16.8, 18.4, 0, 0, 0, 0},  // kind 4 variant 1
        {1.43, 2.24, 2.65, 3.16, 4.18, 5.61, 6.42, 9.08, 10.2, 10.7, 0, 0, 0, 0, 0, 0, 0, 0, 0},  // kind 5
    },
};

// Values are in thousands: 32.5 for kind 0, hardening 0, class index 12 means 32500 MPa.
// ModulusRow and kFirstLightModulusRow have the row order built in, so a row added or moved here
// needs a change there too.
const double ConcreteEbTable[2][15][kConcreteClassCount] = {
    {  // MPa
        {0, 0, 0, 0, 9.5, 13.0, 16.0, 18.0, 21.0, 23.0, 27.0, 30.0, 32.5, 34.5, 36.0, 37.5, 39.0, 39.5, 40.0},  // kind 0 hardening 0
        {0, 0, 0, 0, 8.5, 11.5, 14.5, 16.0, 19.0, 20.5, 24.0, 27.0, 29.0, 31.0, 32.5, 34.0, 35.0, 35.5, 36.0},  // kind 0 hardening 1
        {0, 0, 0, 0, 7.0, 9.8, 12.0, 13.5, 16.0, 17.0, 20.0, 22.5, 24.5, 26.0, 27.0, 28.0, 29.0, 29.5, 30.0},  // kind 0 hardening 2
        {0, 0, 0, 0, 7.0, 10.0, 13.5, 15.5, 17.5, 19.5, 22.0, 24.0, 26.0, 27.5, 28.5, 0, 0, 0, 0},  // kind 1 hardening 0
        {0, 0, 0, 0, 6.5, 9.0, 12.5, 14.0, 15.5, 17.0, 20.0, 21.5, 23.0, 24.0, 24.5, 0, 0, 0, 0},  // kind 1 hardening 1
        {0, 0, 0, 0, 6.5, 9.0, 12.5, 14.0, 15.5, 17.0, 20.0, 21.5, 23.0, 0, 0, 0, 0, 0, 0},  // kind 2 hardening 0
        {0, 0, 0, 0, 5.5, 8.0, 11.5, 13.0, 14.5, 15.5, 17.5, 19.0, 20.5, 0, 0, 0, 0, 0, 0},  // kind 2 hardening 1
        {0, 0, 0, 0, 0, 0, 0, 0, 0, 16.5, 18.0, 19.5, 21.0, 22.0, 23.0, 23.5, 24.0, 24.5, 25.0},  // kind 3
        {0, 0, 0, 4.0, 4.5, 5.0, 5.5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},  // kind 4 D800
        {0, 0, 0, 5.0, 5.5, 6.3, 7.2, 8.0, 8.4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},  // kind 4 D1000
        {0, 0, 0, 6.0, 6.7, 7.6, 8.7, 9.5, 10.0, 10.5, 0, 0, 0, 0, 0, 0, 0, 0, 0},  // kind 4 D1200
        {0, 0, 0, 7.0, 7.8, 8.8, 10.0, 11.0, 11.7, 12.5, 13.5, 14.5, 15.5, 0, 0, 0, 0, 0, 0},  // kind 4 D1400
        {0, 0, 0, 0, 9.0, 10.0, 11.5, 12.5, 13.2, 14.0, 15.5, 16.5, 17.5, 18.0, 0, 0, 0, 0, 0},  // kind 4 D1600
        {0, 0, 0, 0, 0, 11.2, 13.0, 14.0, 14.7, 15.5, 17.0, 18.5, 19.5, 20.5, 21.0, 0, 0, 0, 0},  // kind 4 D1800
        {0, 0, 0, 0, 0, 0, 14.5, 16.0, 17.0, 18.0, 19.5, 21.0, 22.0, 23.0, 23.5, 0, 0, 0, 0},  // kind 4 D2000
    },
    {  // kgf/cm2
        {0, 0, 0, 0, 96.9, 133.0, 163.0, 184.0, 214.0, 235.0, 275.0, 306.0, 331.0, 352.0, 367.0, 382.0, 398.0, 403.0, 408.0},  // kind 0 hardening 0
        {0, 0, 0, 0, 86.7, 117.0, 148.0, 163.0, 194.0, 209.0, 245.0, 275.0, 296.0, 316.0, 332.0, 347.0, 357.0, 362.0, 367.0},  // kind 0 hardening 1
        {0, 0, 0, 0, 71.4, 99.5, 122.0, 138.0, 163.0, 173.0, 204.0, 230.0, 250.0, 265.0, 275.0, 286.0, 296.0, 301.0, 306.0},  // kind 0 hardening 2
        {0, 0, 0, 0, 71.4, 102.0, 138.0, 158.0, 178.0, 199.0, 224.0, 245.0, 265.0, 280.0, 291.0, 0, 0, 0, 0},  // kind 1 hardening 0
        {0, 0, 0, 0, 66.3, 91.8, 127.0, 143.0, 158.0, 173.0, 204.0, 219.0, 235.0, 245.0, 250.0, 0, 0, 0, 0},  // kind 1 hardening 1
        {0, 0, 0, 0, 66.3, 91.8, 127.0, 143.0, 158.0, 173.0, 204.0, 219.0, 235.0, 0, 0, 0, 0, 0, 0},  // kind 2 hardening 0
        {0, 0, 0, 0, 56.1, 81.6, 117.0, 133.0, 148.0, 158.0, 178.0, 194.0, 209.0, 0, 0, 0, 0, 0, 0},  // kind 2 hardening 1
        {0, 0, 0, 0, 0, 0, 0, 0, 0, 168.0, 184.0, 199.0, 214.0, 224.0, 235.0, 240.0, 245.0, 250.0, 255.0},  // kind 3
        {0, 0, 0, 40.8, 45.9, 51.0, 56.1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},  // kind 4 D800
        {0, 0, 0, 51.0, 56.1, 64.2, 73.4, 81.6, 85.7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},  // kind 4 D1000
        {0, 0, 0, 61.2, 68.3, 77.5, 88.7, 96.9, 102.0, 107.0, 0, 0, 0, 0, 0, 0, 0, 0, 0},  // kind 4 D1200
        {0, 0, 0, 71.4, 79.5, 89.7, 102.0, 112.0, 119.0, 127.0, 138.0, 148.0, 158.0, 0, 0, 0, 0, 0, 0},  // kind 4 D1400
        {0, 0, 0, 0, 91.8, 102.0, 117.0, 127.0, 135.0, 143.0, 158.0, 168.0, 178.0, 184.0, 0, 0, 0, 0, 0},  // kind 4 D1600
        {0, 0, 0, 0, 0, 114.0, 133.0, 143.0, 150.0, 158.0, 173.0, 189.0, 199.0, 209.0, 214.0, 0, 0, 0, 0},  // kind 4 D1800
        {0, 0, 0, 0, 0, 0, 148.0, 163.0, 173.0, 184.0, 199.0, 214.0, 224.0, 235.0, 240.0, 0, 0, 0, 0},  // kind 4 D2000
    },
};

// Values are in ten thousands: 21.0 means 210000 MPa. The columns are the rows that RebarRow
// returns.
const double RebarEsTable[2][kRebarRowCount] = {
    {21.0, 21.0, 20.0, 20.0, 19.0, 19.0, 19.0, 17.0, 17.0, 17.0, 20.0, 20.0},  // MPa
    {210.0, 210.0, 200.0, 200.0, 190.0, 190.0, 190.0, 170.0, 170.0, 170.0, 200.0, 200.0},  // kgf/cm2
};

// One steel class may own several columns: 2 and 3 are class 2 up to and above 8 mm (355 and 365),
// and 7 to 9 are class 6 wire of 3, 4 and 5 mm (375, 365 and 360).
const double RebarRsTable[2][kRebarRowCount] = {
    {225.0, 280.0, 355.0, 365.0, 510.0, 680.0, 815.0, 375.0, 365.0, 360.0, 365.0, 400.0},
    {2300.0, 2850.0, 3600.0, 3750.0, 5200.0, 6950.0, 8300.0, 3850.0, 3750.0, 3700.0, 3750.0,
     4080.0},
};

const double RebarRsSerTable[2][kRebarRowCount] = {
    {235.0, 295.0, 390.0, 390.0, 590.0, 785.0, 980.0, 410.0, 405.0, 395.0, 400.0, 500.0},
    {2400.0, 3000.0, 4000.0, 4000.0, 6000.0, 8000.0, 10000.0, 4200.0, 4150.0, 4050.0, 4080.0,
     5100.0},
};

// This table has its own order, with wire at 4 to 6 and the last class at 7, so it must be indexed
// through RebarRswRow and not RebarRow.
const double RebarRswTable[kRebarRswRowCount] = {175.0, 225.0, 285.0, 290.0,
                                                 270.0, 265.0, 260.0, 290.0};

// Diameter in mm and area in mm2, for example 3.1416 x 10 x 10 / 4 = 78.5. FindBarArea compares
// with a truncated diameter, so only whole diameters can be found.
const BarAreaRow BarAreaTable[kBarAreaCount] = {
    {3, 7.1},      {4, 12.6},     {5, 19.6},     {6, 28.3},     {8, 50.3},     {10, 78.5},
    {12, 113.1},   {14, 153.9},   {16, 201.1},   {18, 254.5},   {20, 314.2},   {22, 380.1},
    {25, 490.9},   {28, 615.8},   {32, 804.3},   {36, 1017.9},  {40, 1256.6},  {45, 1590.4},
    {50, 1963.5},  {55, 2376.0},  {60, 2827.0},  {70, 3848.0},  {80, 5027.0},
};

namespace {

// Any value but 0 selects kgf/cm2, so the first index stays within the two halves of a table.
int UnitsRow(int units) { return units == 0 ? 0 : 1; }

// Each concrete getter calls this first; the row helpers and the table accesses after it do no
// range check of their own.
bool IsConcrete(int kind, int classIndex) {
  return kind >= 0 && kind < kConcreteKindCount && classIndex >= 0 &&
         classIndex < kConcreteClassCount;
}

// Row of the Rb and Rb,ser tables.
int CompressionRow(int kind) {
  if (kind == kConcreteLight) return 1;
  if (kind == kConcreteCellular) return 2;
  return 0;
}

// Row of the Rbt and Rbt,ser tables.
int TensionRow(int kind, int lightVariant) {
  // Any variant other than 0 takes row 5, so no variant number can lead outside the table.
  if (kind == kConcreteLight) return lightVariant == 0 ? 4 : 5;
  if (kind == kConcreteCellular) return 6;
  return kind;
}

// A whole diameter in mm, truncated toward zero; compared as a double so that no diameter
// from a record can overflow a conversion.
double WholeDiameter(double diameter) { return std::trunc(diameter); }

// BP1 wire goes by its diameter: 3, 4 or 5 mm; any other diameter counts as 3 mm.
int WireRow(double diameter, int row3mm) {
  // Truncation makes 4.9 count as 4 mm, the second of the three wire rows.
  double d = WholeDiameter(diameter);
  if (d == 4.0) return row3mm + 1;
  if (d == 5.0) return row3mm + 2;
  return row3mm;
}

// Row of the Es, Rs and Rs,ser tables; -1 outside the classes.
int RebarRow(int steelClass, double diameter) {
  // Three wire rows stand between classes 5 and 7, so the row runs ahead of the class: class 6
  // with 5 mm gives 7 + 2 = 9, and class 7 gives 10.
  switch (steelClass) {
    case 0: return 0;
    case 1: return 1;
    // The diameter is compared untruncated here: 8.0 takes row 2, but 8.5 already takes row 3.
    case 2: return diameter > 8.0 ? 3 : 2;
    case 3: return 4;
    case 4: return 5;
    case 5: return 6;
    case 6: return WireRow(diameter, 7);
    case 7: return 10;
    case 8: return 11;
    default: return -1;
  }
}

// Transverse classes have their own numbers: wire is 3 here but 6 in RebarRow, so the two class
// arguments must not be exchanged.
int RebarRswRow(int transverseClass, double diameter) {
  switch (transverseClass) {
    case 0: return 0;
    case 1: return 1;
    case 2: return diameter > 8.0 ? 3 : 2;
    case 3: return WireRow(diameter, 4);
    case 4: return 7;
    default: return -1;
  }
}

// Row of the Eb table for kinds 0 to 3; -1 for a hardening outside the kind's range.
int ModulusRow(int kind, int hardening) {
  // Kind 0 has three hardening rows, the next two kinds two each, and the last a single row that
  // ignores hardening. Light and cellular concrete end in the default; the light kind is served by
  // LightConcreteModulus instead.
  switch (kind) {
    case kConcreteHeavy: return hardening >= 0 && hardening <= 2 ? hardening : -1;
    case kConcreteFineA: return hardening == 0 || hardening == 1 ? 3 + hardening : -1;
    case kConcreteFineB: return hardening == 0 || hardening == 1 ? 5 + hardening : -1;
    case kConcreteFineC: return 7;
    default: return -1;
  }
}

// The rows before it are 3 + 2 + 2 + 1 = 8.
constexpr int kFirstLightModulusRow = 8;

// Even grades have a table row, odd ones lie between two. For class index 6 in MPa, grade 1 takes
// (5.5 + 7.2) / 2 x 1000 = 6350; for class index 7 grade 0 holds 0, so grade 1 gives 0.0 as well.
double LightConcreteModulus(int classIndex, int densityGrade, int units) {
  const double* rows = &ConcreteEbTable[UnitsRow(units)][0][0];
  auto at = [&](int grade) {
    // Integer division maps grades 0, 2, 4 to rows 8, 9, 10. The table is read as one flat run, so
    // a grade past the last row would leave it; GetConcreteEb checks the grade beforehand.
    return rows[(kFirstLightModulusRow + grade / 2) * kConcreteClassCount + classIndex];
  };
  if (densityGrade % 2 == 0) return at(densityGrade) * 1000.0;
  // A grade between two tabulated ones takes their mean, but only where both define the
  // class: half of one neighbour is no modulus of the code.
  double lower = at(densityGrade - 1);
  double upper = at(densityGrade + 1);
  if (lower == 0.0 || upper == 0.0) return 0.0;
  return (lower + upper) * 0.5 * 1000.0;
}

}  // namespace

double GetConcreteRb(int kind, int classIndex, int units) {
  if (!IsConcrete(kind, classIndex)) return 0.0;
  return ConcreteRbTable[UnitsRow(units)][CompressionRow(kind)][classIndex];
}

// The variant matters for light concrete only: at class index 10 variant 0 gives 0.9 MPa and
// variant 1 gives 0.8.
double GetConcreteRbt(int kind, int classIndex, int lightVariant, int units) {
  if (!IsConcrete(kind, classIndex)) return 0.0;
  return ConcreteRbtTable[UnitsRow(units)][TensionRow(kind, lightVariant)][classIndex];
}

double GetConcreteRbSer(int kind, int classIndex, int units) {
  if (!IsConcrete(kind, classIndex)) return 0.0;
  return ConcreteRbSerTable[UnitsRow(units)][CompressionRow(kind)][classIndex];
}

double GetConcreteRbtSer(int kind, int classIndex, int lightVariant, int units) {
  if (!IsConcrete(kind, classIndex)) return 0.0;
  return ConcreteRbtSerTable[UnitsRow(units)][TensionRow(kind, lightVariant)][classIndex];
}

double GetConcreteEb(int kind, int classIndex, int hardening, int densityGrade, int units) {
  if (!IsConcrete(kind, classIndex)) return 0.0;
  // Light concrete is chosen by density grade and ignores hardening; the other kinds do the
  // reverse. This branch must come before ModulusRow, which knows no row for the light kind.
  if (kind == kConcreteLight) {
    if (densityGrade < 0 || densityGrade >= kDensityGradeCount) return 0.0;
    return LightConcreteModulus(classIndex, densityGrade, units);
  }
  int row = ModulusRow(kind, hardening);
  if (row < 0) return 0.0;
  return ConcreteEbTable[UnitsRow(units)][row][classIndex] * 1000.0;
}

double GetRebarEs(int steelClass, int units) {
  // A diameter of 0 is enough because the columns that differ only by diameter, 2 and 3 as well as
  // 7 to 9, hold equal moduli. Should they ever differ, this function would need the real
  // diameter.
  int row = RebarRow(steelClass, 0.0);
  if (row < 0) return 0.0;
  return RebarEsTable[UnitsRow(units)][row] * 10000.0;
}

double GetRebarRs(int steelClass, double diameter, int units) {
  int row = RebarRow(steelClass, diameter);
  if (row < 0) return 0.0;
  return RebarRsTable[UnitsRow(units)][row];
}

double GetRebarRsSer(int steelClass, double diameter, int units) {
  int row = RebarRow(steelClass, diameter);
  if (row < 0) return 0.0;
  return RebarRsSerTable[UnitsRow(units)][row];
}

double GetRebarRsw(int transverseClass, double diameter) {
  int row = RebarRswRow(transverseClass, diameter);
  if (row < 0) return 0.0;
  return RebarRswTable[row];
}

// Truncates before the search, so 12.7 finds the 12 mm row and 113.1 mm2. On a miss *area is left
// untouched.
bool FindBarArea(double diameter, double* area) {
  double d = WholeDiameter(diameter);
  for (const BarAreaRow& row : BarAreaTable) {
    if (static_cast<double>(row.diameter) == d) {
      *area = row.area;
      return true;
    }
  }
  return false;
}

double GetBarArea(double diameter) {
  // The start value is the result for a diameter that is not in the table, such as 7 mm.
  double area = 0.0;
  FindBarArea(diameter, &area);
  return area;
}

// Linear interpolation over an ascending grid; x at or below the first point takes the first
// value. The stride applies to values only, which lets Interpolate2D run along a column of its
// table. With grid {10, 20} and values {1, 3}, x = 15 gives 1 + 2 / 10 x 5 = 2.
double Interpolate1D(double x, const double* grid, const double* values, int count, int stride) {
  if (count < 1) return 0.0;
  if (stride < 1) stride = 1;
  if (x <= grid[0]) return values[0];
  for (int k = 1; k < count; ++k) {
    // Both ends belong to the cell and the first match wins: in the grid {1, 2, 2, 3}, x = 2
    // returns the value of the first 2.
    if (grid[k - 1] <= x && x <= grid[k]) {
      double v0 = values[(k - 1) * stride];
      double v1 = values[k * stride];
      // A cell of zero width would divide by zero below, so it gives the mean of its two values.
      if (grid[k] == grid[k - 1]) return (v0 + v1) * 0.5;
      return v0 + (v1 - v0) / (grid[k] - grid[k - 1]) * (x - grid[k - 1]);
    }
  }
  // Reached for x beyond the last point, and for NaN, which fails each comparison above.
  return values[(count - 1) * stride];
}

namespace {

// 0 at or below the first point, n beyond the last, else the first k with
// grid[k - 1] <= x <= grid[k].
int LocateInGrid(double x, const double* grid, int n) {
  // With a single grid point the result is 0 or n, so such a grid has edges but no inner cell.
  if (x <= grid[0]) return 0;
  for (int k = 1; k < n; ++k)
    if (grid[k - 1] <= x && x <= grid[k]) return k;
  return n;
}

// Share of x between two grid points; the middle for equal points, as in Interpolate1D.
double CellShare(double x, double low, double high) {
  if (high == low) return 0.5;
  return (x - low) / (high - low);
}

}  // namespace

// Bilinear interpolation over values stored with x running fastest: point (i, j) is at i + nx * j.
// Outside the grid the nearest edge counts, so the surface goes on flat in that direction. Both
// grids must ascend.
double Interpolate2D(double x, double y, const double* gridX, const double* gridY,
                     const double* values, int nx, int ny) {
  if (nx < 1 || ny < 1) return 0.0;
  int i = LocateInGrid(x, gridX, nx);
  int j = LocateInGrid(y, gridY, ny);
  // Only two of the four outer corners need a line here. For the other two, one of the edge calls
  // below runs with its coordinate outside the grid, and Interpolate1D holds it at the end value.
  if (i == 0 && j == 0) return values[0];
  if (i == nx && j == ny) return values[nx * ny - 1];
  // The first column is nx entries apart from row to row, hence the stride; the last column starts
  // nx - 1 further on.
  if (i == 0) return Interpolate1D(y, gridY, values, ny, nx);
  if (i == nx) return Interpolate1D(y, gridY, values + (nx - 1), ny, nx);
  if (j == 0) return Interpolate1D(x, gridX, values, nx, 1);
  if (j == ny) return Interpolate1D(x, gridX, values + nx * (ny - 1), nx, 1);
  // Both coordinates now lie inside, so the loops stop at the cell that LocateInGrid found, jj = j
  // and ii = i.
  for (int jj = 1; jj < ny; ++jj) {
    if (!(gridY[jj - 1] <= y && y <= gridY[jj])) continue;
    for (int ii = 1; ii < nx; ++ii) {
      if (!(gridX[ii - 1] <= x && x <= gridX[ii])) continue;
      double t = values[(ii - 1) + nx * (jj - 1)];
      double u = values[ii + nx * (jj - 1)];
      double v = values[(ii - 1) + nx * jj];
      double w = values[ii + nx * jj];
      double cx = CellShare(x, gridX[ii - 1], gridX[ii]);
      double cy = CellShare(y, gridY[jj - 1], gridY[jj]);
      // At a share of 0 or 1 this gives the corner values. With corners 0, 10, 20 and 40 and both
      // shares 0.5 it gives 0 + 5 + 10 + 0.25 x 10 = 17.5, the mean of the four.
      return t + cx * (u - t) + cy * (v - t) + cx * cy * (t - u - v + w);
    }
  }
  return values[nx * ny - 1];
}
