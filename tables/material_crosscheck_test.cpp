// The shipped concrete and bar tables show the values the calculations use.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>

#include "section/material_tables.h"
#include "tables/ref_table_csv.h"

namespace {

struct Value {
  bool number;
  double value;
};
using Values = std::map<std::pair<int, int>, Value>;

Values ReadShipped(const RefTableFormat& format) {
  Values values;
  auto sink = [](void* context, const RefField& field) {
    if (field.kind == kRefHeading) return;
    (*static_cast<Values*>(context))[{field.column, field.row}] = {field.kind == kRefNumber,
                                                                   field.value};
  };
  std::string path = std::string(PELMO_SOURCE_DIR) + "/tables/data/" + format.file_name;
  EXPECT_TRUE(ReadRefTableCsv(path.c_str(), format, sink, &values)) << path;
  return values;
}

// A class the code does not define is a dash in the file and 0 in the material tables.
void ExpectCell(const Values& values, int column, int row, double expected_mpa) {
  SCOPED_TRACE("column " + std::to_string(column) + " row " + std::to_string(row));
  const Value& v = values.at({column, row});
  if (expected_mpa == 0.0) {
    EXPECT_FALSE(v.number);
  } else {
    ASSERT_TRUE(v.number);
    EXPECT_DOUBLE_EQ(v.value, expected_mpa);
  }
}

// Rows of the two strength files: compression of kinds 0-3, 4, 5, then tension of kinds
// 0, 1, 2, 3, 4 on dense and on porous fine aggregate, 5.
struct StrengthRow {
  int kind, variant;
  bool tension;
};
const StrengthRow kStrengthRows[10] = {{0, 0, false}, {4, 0, false}, {5, 0, false},
                                       {0, 0, true},  {1, 0, true},  {2, 0, true},
                                       {3, 0, true},  {4, 0, true},  {4, 1, true},
                                       {5, 0, true}};

TEST(MaterialCrossCheck, StrengthTablesMatchTheDesignValues) {
  Values serviceability = ReadShipped(kSnip12Format);
  Values design = ReadShipped(kSnip13Format);
  for (int row = 1; row <= 10; ++row) {
    const StrengthRow& r = kStrengthRows[row - 1];
    for (int column = 3; column <= 21; ++column) {
      int class_index = column - 3;
      double ser = r.tension ? GetConcreteRbtSer(r.kind, class_index, r.variant, 0)
                             : GetConcreteRbSer(r.kind, class_index, 0);
      double des = r.tension ? GetConcreteRbt(r.kind, class_index, r.variant, 0)
                             : GetConcreteRb(r.kind, class_index, 0);
      ExpectCell(serviceability, column, row, ser);
      ExpectCell(design, column, row, des);
    }
  }
}

TEST(MaterialCrossCheck, ModuliMatchTheDesignValues) {
  // Columns 3 .. 19 are the classes B2 .. B60 (class index column - 1); values in MPa.
  struct Row { int kind, hardening; } dense[8] = {{0, 0}, {0, 1}, {0, 2}, {1, 0},
                                                  {1, 1}, {2, 0}, {2, 1}, {3, 0}};
  Values heavy = ReadShipped(kT11Format);
  for (int row = 1; row <= 8; ++row)
    for (int column = 3; column <= 19; ++column)
      ExpectCell(heavy, column, row,
                 GetConcreteEb(dense[row - 1].kind, column - 1, dense[row - 1].hardening, 0, 0));
  Values light = ReadShipped(kT13Format);
  for (int row = 1; row <= 7; ++row)  // D800, D1000 ... D2000
    for (int column = 3; column <= 19; ++column)
      ExpectCell(light, column, row, GetConcreteEb(4, column - 1, 0, 2 * (row - 1), 0));
}

TEST(MaterialCrossCheck, BarAssortmentMatchesTheBarAreas) {
  Values annex = ReadShipped(kAnnex4Format);
  for (int row = 1; row <= kBarAreaCount; ++row) {
    SCOPED_TRACE("row " + std::to_string(row));
    ASSERT_TRUE(annex.at({1, row}).number);
    double diameter = annex.at({1, row}).value;
    EXPECT_EQ(diameter, BarAreaTable[row - 1].diameter);
    double area_mm2 = GetBarArea(diameter);
    // One bar in cm2 as rounded in the table; nine bars from the exact area, which the
    // material table rounds to whole mm2 for the large bars.
    EXPECT_NEAR(annex.at({2, row}).value * 100.0, area_mm2, 0.5);
    EXPECT_NEAR(annex.at({10, row}).value * 100.0 / 9.0, area_mm2, 0.5 + area_mm2 * 2e-4);
    EXPECT_NEAR(annex.at({11, row}).value, area_mm2 * 7.85e-3, 0.005 + area_mm2 * 1e-4);
  }
}

}  // namespace
