// The models behind the reference-table pages: the two stress tables, the built-in table of
// concrete classes and grades, the stress unit, the choice of a concrete cell and the
// cross-links between the coefficient pages.
#pragma once

#include <cstddef>
#include <cstdio>

#include "tables/ref_table_csv.h"

constexpr int kStressColumns = 21;
constexpr int kStressRows = 10;

// Stresses in Pa by grid cell: grid column c, grid row r is element [c - 1][r - 1]. An element
// holds a stress for a numeric field, -1.0 for a text or empty field and 0.0 where no field
// was read. Both "Beton" pages share BetonTable; OBetonTable uses 19 of its columns.
extern double BetonTable[kStressColumns][kStressRows];
extern double OBetonTable[kStressColumns][kStressRows];

// Clears `table`, then reads the file at `path`: every data field marks its element -1.0,
// a numeric field stores its value (MPa in the file) times 1e6. Every field also goes to
// `sink`, numbers with their value in Pa. False when the file cannot be opened.
bool ReadStressTable(const char* path, const RefTableFormat& format,
                     double (*table)[kStressRows], RefFieldSink sink, void* context);
// The same from a file the caller opened (null: the table is only cleared).
void ReadStressTableFile(std::FILE* file, const RefTableFormat& format,
                         double (*table)[kStressRows], RefFieldSink sink, void* context);

constexpr int kConcreteGradeRows = 15;
// Class and corresponding grade, "B3,5" .. "B60" and "M50" .. "M800" (Latin letters).
extern const char* const ConcreteClassGradeTable[kConcreteGradeRows][2];

// What a stress in Pa is divided by to be shown: 1e6 (MPa) with the box clear, otherwise
// force factor / section factor squared (the user's force per section length squared). A
// units file with a zero, negative or unusable factor falls back to MPa.
double StressDisplayDivisor(bool user_units, double force_factor, double section_factor);

// The unit beside the "Beton" grids: "МПа" (code page 1251), or the force unit, "/", the
// section unit and "^2".
void FormatStressUnitLabel(char* buffer, std::size_t size, bool user_units,
                           const char* force_unit, const char* section_unit);

// The rule of the Calculate button of the "Beton" pages: a cell of column 6 or beyond, not in
// row 3 and above row 9, whose element of BetonTable is a stress (or was not read).
bool IsBetonCellSelectable(int column, int row);

// Keys Class (column - 2) and Type (row) of section "Beton" in the configuration file.
void StoreBetonChoice(int column, int row, const char* ini_path);

// The page a click on the first coefficient page leads to: 1 for column 3 row 1, 2 for
// column 3 row 11, -1 for any other cell.
int CoefCrossLinkPage(int column, int row);

// The text a page shows in place of a table whose data file could not be opened.
void FormatMissingTableFile(char* buffer, std::size_t size, const char* file_name);

// Width in pixels of a column that takes `share` twentieths of `available` (truncated).
int GridShareWidth(int available, int share);
