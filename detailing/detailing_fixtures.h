// Columns of the detailing tests: a record as the column checking mode leaves it, and the
// four columns the sheet's pictures are checked on.
#pragma once

#include <cstring>

#include "column/column_state.h"
#include "detailing/column_detailing.h"

// A rectangle b x h cm with covers of 4 cm, n bars of d mm on the bottom and top faces,
// heavy concrete B25 (list index 8), bars A-III, ties A-I, one part over 3 m.
inline ColumnState DetailingColumn(double b, double h, int n, double d) {
  ColumnState c;
  std::memset(&c, 0, sizeof c);
  c.PartCount = 1;
  c.Height = 3.0;
  c.PartLengths[0] = 3.0;
  c.Section.type = 0;
  c.Section.b = b;
  c.Section.h = h;
  c.Section.a = 4;
  c.Section.a2 = 4;
  c.Steel.longClass = 2;
  c.Steel.transClass = 0;
  c.Concrete.concreteKind = 0;
  c.Concrete.concreteClass = 8;
  for (BarSet& bars : c.PartBars) {
    bars.dBottom = bars.dTop = d;
    bars.nBottom = bars.nTop = n;
  }
  return c;
}

inline void SetAddBars(ColumnState* c, int n, double d) {
  for (BarSet& bars : c->PartBars) {
    bars.useAddBottom = bars.useAddTop = 1;
    bars.nAddBottom = bars.nAddTop = n;
    bars.dAddBottom = bars.dAddTop = d;
  }
}

inline void SetSideBars(ColumnState* c, int n, double d) {
  for (BarSet& bars : c->PartBars) {
    bars.useSide = 1;
    bars.nSide1 = n;
    bars.dSide1 = d;
  }
}

// Ties of the part: diameter mm, spacing cm.
inline void SetTies(ColumnState* c, int part, double d, double s) {
  BarSet& bars = c->PartBars[part];
  bars.useTransverse = 1;
  bars.dTrans1 = d;
  bars.sTrans1 = s;
}

inline void SetParts(ColumnState* c, int count, const double* lengths) {
  c->PartCount = count;
  c->Height = 0;
  for (int i = 0; i < count; ++i) {
    c->PartLengths[i] = lengths[i];
    c->Height += lengths[i];
  }
}

// The four columns of the sheet's pictures, with the detailing each is drawn with.
struct DetailingFixture {
  const char* name;
  ColumnState column;
  int option;
};

// A 40 x 40 rectangle of 3 bars of 20 mm per face in welded cages.
inline DetailingFixture WeldedRectangleFixture() {
  return {"welded_rect", DetailingColumn(40, 40, 3, 20), kDetailWeldedCages};
}

// A 40 x 60 rectangle of 3 bars of 25 and 2 additional of 20 per face, one side bar of 16,
// two parts, tied (a diamond tie).
inline DetailingFixture TiedFiveFaceFixture() {
  DetailingFixture f = {"tied_5_1", DetailingColumn(40, 60, 3, 25), kDetailTiedBars};
  SetAddBars(&f.column, 2, 20);
  SetSideBars(&f.column, 1, 16);
  const double lengths[] = {1.2, 2.4};
  SetParts(&f.column, 2, lengths);
  SetTies(&f.column, 0, 8, 20);
  return f;
}

// A 50 x 80 rectangle of 4 bars of 20 per face and 3 side bars of 20, three parts, tied
// (two closed ties and a link per level).
inline DetailingFixture TiedFourThreeFixture() {
  DetailingFixture f = {"tied_4_3", DetailingColumn(50, 80, 4, 20), kDetailTiedBars};
  SetSideBars(&f.column, 3, 20);
  const double lengths[] = {1.0, 2.0, 1.2};
  SetParts(&f.column, 3, lengths);
  return f;
}

// A circle of 50 cm with 10 bars of 20 mm, tied.
inline DetailingFixture TiedCircleFixture() {
  DetailingFixture f = {"circle_10", DetailingColumn(50, 0, 10, 20), kDetailTiedBars};
  f.column.Section.type = 4;
  for (BarSet& bars : f.column.PartBars) bars.nTop = 0, bars.dTop = 0;
  return f;
}
