// The load-table grid's columns, the texts of its cells and the reading of them.
#include "resistance/sec_load_grid.h"

#include <cmath>
#include <cstring>

#include "frame/number_format.h"  // ParseDouble
#include "frame/units.h"
#include "output/report_context.h"
#include "output/report_helpers.h"

namespace {

// Each grid column is described by a byte offset into the load record, a quantity type and a
// heading message, so one pair of helpers can get and set any field. Showing a cell divides the
// stored value by the column's unit factor, and reading multiplies by the same factor before the
// range test. A read collects into a local table that replaces the caller's only after the last
// cell has passed.
const SecLoadColumn kPlanar[kPlanarLoadColumns] = {
    {offsetof(SecResLoad, N), QuantityForce, 47200},
    {offsetof(SecResLoad, My), QuantityMoment, 47201},
    {offsetof(SecResLoad, Qz), QuantityForce, 47202},
    {offsetof(SecResLoad, LongShare), QuantityCoefficient, 47203},
};
// The share stays the last column, so its grid column is 7 here and 4 in the planar layout.
const SecLoadColumn kSpatial[kSpatialLoadColumns] = {
    {offsetof(SecResLoad, N), QuantityForce, 47300},
    {offsetof(SecResLoad, My), QuantityMoment, 47301},
    {offsetof(SecResLoad, Qz), QuantityForce, 47302},
    {offsetof(SecResLoad, Mz), QuantityMoment, 47303},
    {offsetof(SecResLoad, Qy), QuantityForce, 47304},
    {offsetof(SecResLoad, T), QuantityMoment, 47305},
    {offsetof(SecResLoad, LongShare), QuantityCoefficient, 47306},
};

// The packed row's fields are copied, never referenced.
double Field(const SecResLoad& load, const SecLoadColumn& c) {
  double v;
  // memcpy works at any alignment, which a double inside a packed row may lack.
  std::memcpy(&v, reinterpret_cast<const unsigned char*>(&load) + c.offset, sizeof v);
  return v;
}
void SetField(SecResLoad* load, const SecLoadColumn& c, double v) {
  std::memcpy(reinterpret_cast<unsigned char*>(load) + c.offset, &v, sizeof v);
}

bool Blank(const char* text) {
  for (; *text; ++text)
    if (*text != ' ' && *text != '\t') return false;
  return true;
}

}  // namespace

int GetSecLoadColumns(bool planarLayout, const SecLoadColumn** columns) {
  *columns = planarLayout ? kPlanar : kSpatial;
  return planarLayout ? kPlanarLoadColumns : kSpatialLoadColumns;
}

double SecLoadColumnFactor(const ReportContext& context, const SecLoadColumn& column) {
  if (column.quantityType == QuantityForce) return UnitFactor(context.units.force.factor);
  if (column.quantityType == QuantityMoment) return UnitFactor(context.units.moment.factor);
  return 1.0;
}

FieldRange SecLoadColumnRange(const ReportContext& context, const SecLoadColumn& column) {
  if (column.quantityType == QuantityCoefficient) return {0.0, 1.0, 1.0, QuantityCoefficient};
  const char* unit =
      column.quantityType == QuantityMoment ? context.units.moment.name : context.units.force.name;
  return {-kMaxSecLoadValue, kMaxSecLoadValue, SecLoadColumnFactor(context, column),
          column.quantityType, unit};
}

std::string FormatSecLoadCell(const ReportContext& context, const SecResLoad& load,
                              const SecLoadColumn& column) {
  const double v = Field(load, column);
  // A zero share is blank too; since a blank cell reads as 0, showing and reading agree.
  if (v == 0.0) return "";
  return Shown(context, v / SecLoadColumnFactor(context, column), column.quantityType);
}

bool ReadSecLoadCells(const ReportContext& units, bool planarLayout, SecLoadCellText cell,
                      void* context, SecResLoadTable* table, int* badColumn, int* badRow) {
  const SecLoadColumn* columns;
  const int count = GetSecLoadColumns(planarLayout, &columns);
  SecResLoadTable read;
  // Zeroing the whole table first gives fields without a column in this layout their 0.
  std::memset(&read, 0, sizeof read);
  for (int row = 1; row <= kSecResCaseCount; ++row) {
    for (int c = 0; c < count; ++c) {
      const char* text = cell(context, c + 1, row);
      double value = 0.0;
      // A null text counts as an empty cell, just like one of spaces and tabs only.
      if (text && !Blank(text)) {
        int error = 0;
        const FieldRange range = SecLoadColumnRange(units, columns[c]);
        value = ParseDouble(text, &error) * range.factor;
        // The test runs on the scaled value: "2e12" in kN becomes 2e15 N, above the bound of 1e15.
        // Written as a negation it also refuses NaN, for which both comparisons are false.
        if (error || !(value >= range.low && value <= range.high)) {
          *badColumn = c + 1;
          *badRow = row;
          return false;
        }
      }
      // Grid rows count from 1, table cases from 0.
      SetField(&read.Cases[row - 1], columns[c], value);
    }
  }
  *table = read;
  return true;
}
