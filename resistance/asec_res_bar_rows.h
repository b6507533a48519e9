// The arithmetic of the reinforced section's bar-input helpers, apart from their dialogs:
// the area of n bars of one diameter ("Square") and the area and centroid of up to eight
// rows of bars at a face ("MultLine").
#pragma once

constexpr int kSquareDiameterCount = 23;
constexpr int kSquareCountCount = 100;
// The diameters "Square" offers, mm.
extern const int kSquareDiameters[kSquareDiameterCount];
// The area in cm2 of (countIndex + 1) bars of diameter kSquareDiameters[diameterIndex]; 0
// for an index outside the lists.
double GetBarsArea(int diameterIndex, int countIndex);

constexpr int kMultLineRows = 8;
enum MultLineFace { kMultLineBottom = 1, kMultLineTop = 2 };

// One row of bars: two groups of a diameter (mm) and a count, the clear distance (mm) from
// the face (row 1) or from the previous row, and its area (cm2, computed).
struct MultLineRow {
  int diameter1, count1, diameter2, count2;
  double distance;
  double area;
};
// The rows of each face, kept for the whole run.
extern MultLineRow MultLineRows[2][kMultLineRows];

enum MultLineOutcome {
  kMultLineStored,          // area and centroid computed
  kMultLineEmpty,           // no bars: the face keeps its values
  kMultLineGapBeforeBars,   // an empty row before a filled one (`row`, from 1)
  kMultLineNoFirstDistance, // row 1 without a distance from the face
};

// Computes each row's area and, for bars that are filled in order from row 1, their total
// area (cm2) and centroid from the face (cm): each group of row 1 centred at its own
// radius beyond the distance; each further row one larger radius beyond the last one's,
// plus its distance.
MultLineOutcome ComputeMultLineFace(MultLineRow rows[kMultLineRows], double* area,
                                    double* centroid, int* row);
