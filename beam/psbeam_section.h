// The single-span beam's bar rows: their sums for the calculation, their layout across the
// two faces for the section picture, the picture itself, and the check of the rows.
#pragma once

struct ReportContext;

#include "beam/psbeam_state.h"
#include "output/canvas.h"
#include "section/section_data.h"

// One laid-out bar: cm from the left edge of the section's widest part and up from the
// bottom face, its diameter in cm, its kind (0 a second bar, 1 a main bar).
struct PSBeamBarPoint {
  double x, y, diameter;
  int kind;
};

constexpr int kPSBeamMaxBarPoints = 250;  // the page's limits allow 224 bars
// The bars of the picture drawn last; every DrawPSBeamSection fills it anew.
extern PSBeamBarPoint PSBeamBarPoints[kPSBeamMaxBarPoints];

// A group's bars as the library takes them: the area (cm2), the number of bars, the
// centroid's distance from the group's face (cm) and the largest diameter present (mm).
struct PSBeamGroupSummary {
  double area;
  int count;
  double centroid;
  double largestDiameter;
};
PSBeamGroupSummary SummarizePSBeamGroup(const PSBeamBarRow* rows);

// The face a group lies across: its width and its left edge from the left edge of the
// widest part (cm).
struct PSBeamFace {
  double width, left;
};
PSBeamFace GetPSBeamFace(const SectionData& section, int group);  // 1 bottom, 2 top
double GetPSBeamWidestPart(const SectionData& section);

// Slot kinds of a face (kind 0 a second bar, 1 a main bar) and their positions.
constexpr int kPSBeamMaxSlots = kPSBeamMaxSecondCount + kPSBeamMaxMainCount + 1;
// Fills N slots of one face: width W, inset c, step s, left edge o, the largest second
// and main diameters D1 and D2 (cm), M second and K main slots, F the parity slot.
void LayoutFaceSlots(int* kinds, double* positions, double W, double c, double s, double o,
                     double D1, double D2, int N, int M, int K, int F);
// The slots a row of `secondCount` second and `mainCount` main bars takes, main bars
// first; returns their count. No slot is taken twice.
int PickRowSlots(const int* kinds, int N, int M, int K, int secondCount, int mainCount, int F,
                 int* chosen);

// The bars of both groups of a section of types 0 to 3 into `points` (room for
// kPSBeamMaxBarPoints); returns their count. A group whose later row holds more bars of a
// kind than its first, or whose first row is empty, lays out nothing.
int LayoutPSBeamBars(const SectionData& section, const PSBeamBarRow* bottomRows,
                     const PSBeamBarRow* topRows, PSBeamBarPoint* points);

// The section with the record's bar rows fitted into the box (dimension flag 1 draws
// dimensions): the outline as every section picture draws it, the second bars as dots,
// the main bars as crosses, texts in the context's font and units. Pictures under two text
// heights show the outline alone.
void DrawPSBeamSection(Canvas* canvas, const CanvasRect& box, const ReportContext& context,
                       const SectionData& section, const PSBeamState& state, int dimensionFlag);

// The check of the rows: code 0 when acceptable, else the rule broken (1..10) with its
// group (1 bottom, 2 top) and row (from 1). The page shows message 54000 + code.
struct PSBeamRowsCheck {
  int code, group, row;
};
PSBeamRowsCheck CheckPSBeamBarRows(const SectionData& section, const PSBeamState& state);
