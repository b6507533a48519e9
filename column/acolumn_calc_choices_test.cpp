// The bars the column reinforcement calculation chose for a few realistic columns (planar
// and spatial, rectangles and rings, one to five segments), recorded from the library as it
// was: a faster choice must give every segment's results bit for bit as before.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

#include "column/acolumn_calc.h"
#include "column/column_test_column.h"
#include "frame/rc_strings.h"

namespace {

struct DesignRow {
  const char* name;
  int type;    // SectionType
  int planar;  // 1 forces in one plane
  int parts;
  double height;  // m
  double N, My1, My2, Mz1, Mz2;  // the permanent case: N, kN compression negative; kN*m
  double liveN;                  // a live case of the same moments with this N (0: none)
  int cracks;                    // crack checks on (a planar column)
};

// The column of the design benchmark first, then heavier ones whose segments differ.
const DesignRow kDesigns[] = {
    {"spatial rectangle, five segments", kSectionRect, 0, 5, 3.0, -500, 30, 60, 20, 40, 0, 0},
    {"spatial rectangle, four segments, two cases", kSectionRect, 0, 4, 4.8, -900, 120, -150, 20,
     60, -200, 0},
    {"planar rectangle, three segments", kSectionRect, 1, 3, 6.0, -900, 120, 200, 0, 0, -200, 0},
    {"planar rectangle with crack checks", kSectionRect, 1, 2, 4.0, -300, 60, 150, 0, 0, -100, 1},
    {"spatial ring, three segments", kSectionRing, 0, 3, 4.0, -900, 120, -150, 20, 40, -200, 0},
    {"planar ring, one segment", kSectionRing, 1, 1, 4.0, -900, 120, 200, 0, 0, 0, 0},
};
constexpr int kDesignCount = sizeof kDesigns / sizeof kDesigns[0];
constexpr int kMaxSegments = 5;
// Per segment: status, failDetail, row1[0 ... 9], hasRow2, row2[0 ... 9].
constexpr int kValues = 24;

const double kRecorded[kDesignCount][kMaxSegments][kValues] = {
#include "column/acolumn_calc_choices.inc"
};

void MakeDesign(const DesignRow& row, ColumnState* s) {
  MakeTestColumn(s);
  s->Planar = row.planar;
  s->Concrete.concreteClass = 8;  // B25
  s->Concrete.crackCheck = row.cracks;
  s->Concrete.barDiameter = 20;
  s->Concrete.transDiameter = 8;
  s->Concrete.barCentroidDistance = 5;
  s->Steel.longClass = s->Steel.transClass = 7;  // A400
  s->Height = row.height;
  s->PartCount = row.parts;
  for (int k = 0; k < row.parts; ++k) s->PartLengths[k] = row.height / row.parts;
  s->Section.type = row.type;
  if (row.type == kSectionRing) {
    s->Section.b = 50;
    s->Section.h = 0;
  }
  ColumnLoad& load = s->Loads[0];
  load.N = row.N * 1e3;
  load.My1 = row.My1 * 1e3;
  load.My2 = row.My2 * 1e3;
  load.Mz1 = row.Mz1 * 1e3;
  load.Mz2 = row.Mz2 * 1e3;
  load.LongShare = row.liveN != 0 ? 0.8 : 1;
  DeriveColumnLoadShears(&load, s->Height, !UsesPlanarPacking(*s));
  if (row.liveN != 0) {
    s->LoadCount = 2;
    s->Loads[1] = load;
    s->Loads[1].Kind = 2;
    s->Loads[1].SelfWeight = 0;
    s->Loads[1].N = row.liveN * 1e3;
    s->Loads[1].LongShare = 0.3;
  }
}

// The column the sheet opens in the speed figures, designed by the SNiP rules (code flag 1,
// the program's default) at the default 10 % limit.
const double kSheetRecorded[kMaxSegments][kValues] = {
#include "column/acolumn_calc_sheet_choice.inc"
};

void DesignedRecord(ColumnState* record, ArmCallSettings settings, const char* name,
                    double values[kMaxSegments][kValues]) {
  ColumnState& s = *record;
  const ColumnCalcResult r = CalcAColumn(&s, settings, nullptr, ColumnStationForces, &ColumnEnvelopes);
  EXPECT_EQ(r.status, kColumnCalcDone) << name;
  std::memset(values, 0, sizeof(double) * kMaxSegments * kValues);
  for (int k = 0; k < s.PartCount && k < kMaxSegments; ++k) {
    const ArmPar& a = s.SegmentResults[k];
    double* v = values[k];
    v[0] = a.status;
    v[1] = a.failDetail;
    for (int i = 0; i < 10; ++i) v[2 + i] = a.row1[i];
    v[12] = a.hasRow2;
    for (int i = 0; i < 10; ++i) v[13 + i] = a.row2[i];
  }
}

void Designed(const DesignRow& row, double values[kMaxSegments][kValues]) {
  static ColumnState s;
  MakeDesign(row, &s);
  DesignedRecord(&s, ArmCallSettings{0, 10.0}, row.name, values);
}

void DesignedSheetColumn(double values[kMaxSegments][kValues]) {
  static ColumnState s;
  MakeFiveSegmentColumn(&s);
  DesignedRecord(&s, ArmCallSettings{1, 10.0}, "the sheet's column", values);
}

void PrintSegments(const double values[kMaxSegments][kValues]) {
  for (int k = 0; k < kMaxSegments; ++k) {
    std::printf("  {");
    for (int i = 0; i < kValues; ++i) std::printf("%s%.17g", i ? ", " : "", values[k][i]);
    std::printf("},\n");
  }
}

TEST(AColumnChoices, SegmentsGetTheBarsRecordedBefore) {
  UseRcStringsAsMessages(PELMO_BINARY_DIR);
  for (int d = 0; d < kDesignCount; ++d) {
    double values[kMaxSegments][kValues];
    Designed(kDesigns[d], values);
    for (int k = 0; k < kMaxSegments; ++k)
      for (int i = 0; i < kValues; ++i)
        EXPECT_EQ(values[k][i], kRecorded[d][k][i])
            << kDesigns[d].name << ", segment " << k << ", value " << i;
  }
  double sheet[kMaxSegments][kValues];
  DesignedSheetColumn(sheet);
  for (int k = 0; k < kMaxSegments; ++k)
    for (int i = 0; i < kValues; ++i)
      EXPECT_EQ(sheet[k][i], kSheetRecorded[k][i]) << "the sheet's column, segment " << k
                                                   << ", value " << i;
}

// Writes the table above from the calculation as it stands.
TEST(AColumnChoices, DISABLED_PrintTable) {
  UseRcStringsAsMessages(PELMO_BINARY_DIR);
  std::printf("// Generated by AColumnChoices.DISABLED_PrintTable (acolumn_calc_choices_test.cpp).\n");
  for (int d = 0; d < kDesignCount; ++d) {
    double values[kMaxSegments][kValues];
    Designed(kDesigns[d], values);
    std::printf("{  // %s\n", kDesigns[d].name);
    PrintSegments(values);
    std::printf("},\n");
  }
  double sheet[kMaxSegments][kValues];
  DesignedSheetColumn(sheet);
  std::printf("// The sheet's column (acolumn_calc_sheet_choice.inc).\n");
  PrintSegments(sheet);
}

}  // namespace
