// Areas, centroids, equivalent diameters and row gaps of a bar arrangement. Diameters and
// distances in mm, areas in cm2. Empty groups give 0; nothing here changes the BarSet.
#pragma once

#include "armdll/arm_records.h"  // d11PA
#include "section/bar_set.h"

// Area in cm2 of one bar of d mm.
double GetOneBarArea(double d);

// Area of one bar of the equivalent diameter of the face's main and additional bars (the
// second row left out).
float GetBottomEquivBarArea(const BarSet* bars);
float GetTopEquivBarArea(const BarSet* bars);

// Sum of n d^2 over sum of n d of the face's bars, the second row included when
// `secondRows` is 1.
double GetBottomEquivDiameter(const BarSet* bars);
double GetTopEquivDiameter(const BarSet* bars);

// Distance from the face's cover line to the area-weighted centroid of its bars.
double GetBottomBarsCentroid(const BarSet* bars);
double GetTopBarsCentroid(const BarSet* bars);
double GetSide1BarsCentroid(const BarSet* bars);
double GetSide2BarsCentroid(const BarSet* bars);

double GetSide1EquivDiameter(const BarSet* bars);
double GetSide2EquivDiameter(const BarSet* bars);

// Distance in cm from a side face to the axes of the bars along it, `coverCm` the clear
// cover to the bars' faces and `sideCentroidMm` that side's GetSide1/2BarsCentroid: side
// bars stand half their diameter in; without side bars the corner bars of the bottom and
// top faces (the first row's main bars, else its additional bars) are the side's bars,
// each half its own diameter in, taken at their area-weighted centroid.
double GetSideBarsAxis(const BarSet* bars, double coverCm, double sideCentroidMm);

// Default gap of the face's second row: the larger first-row diameter, at least 20 mm.
double GetBottomRowGap(const BarSet* bars);
double GetTopRowGap(const BarSet* bars);

// Result of SumBarSetAreas when the arrangement holds more bars than the bar-position
// arrays; otherwise 0 plus these bits.
constexpr int kBarSetTooManyBars = 100;
constexpr int kBarSetNoBottomBars = 1;
constexpr int kBarSetNoTopBars = 2;

// Fills the summary of `bars` for a section of `sectionType`. The bottom equivalent
// diameter is written only when the bottom face has bars; the first transverse diameter
// always.
int SumBarSetAreas(int sectionType, const BarSet* bars, BarSetAreas* areas,
                   double* bottomEquivDiameter, double* transDiameter);

// The areas as the library takes them in its record of present bars: the first eight as
// floats, the rest of BarSetAreas (from eqAreaBottom) byte for byte.
void SetPresentAreas(const BarSetAreas& areas, d11PA* present);
