// The columns of the load-table page's grid and the reading of its cells, apart from the
// grid control: the planar layout (N, My, Qz, share) of a planar section that is no ring,
// the spatial layout (N, My, Qz, Mz, Qy, T, share) otherwise.
#pragma once

#include <cstddef>
#include <string>

#include "frame/field_range.h"
#include "output/report_context.h"
#include "resistance/sec_res_records.h"

struct SecLoadColumn {
  std::size_t offset;  // of the field in SecResLoad
  int quantityType;    // 2 force, 6 moment, 7 the share
  int headingMessage;  // a format with the unit's name, except for the share
};

// The largest force or moment a load case takes, N or N*m: beyond it a value no longer fits
// the library's floats with room to spare; the same bound holds the curve's axis radius.
constexpr double kMaxSecLoadValue = 1e15;
// The long-term share of a case's load: from 0 to 1.
inline bool IsSecLoadShareValid(double share) { return share >= 0 && share <= 1; }

// Refused shares (a text that is no number, a value outside 0 to 1) are told so.
constexpr int kMsgLoadShareRange = 47314;

constexpr int kPlanarLoadColumns = 4;
constexpr int kSpatialLoadColumns = 7;

// The layout's columns in grid order (grid column = index + 1); returns their count.
int GetSecLoadColumns(bool planarLayout, const SecLoadColumn** columns);

// The divisor of a column's shown value: the context's force or moment unit's factor, 1 for
// the share.
double SecLoadColumnFactor(const ReportContext& context, const SecLoadColumn& column);
// A column's range as the table keeps it (N, N*m, the share), shown in the context's unit
// (the unit's name points into the context): a force or moment of at most kMaxSecLoadValue
// either way, a share from 0 to 1.
FieldRange SecLoadColumnRange(const ReportContext& context, const SecLoadColumn& column);

// A cell's text for the grid: empty for 0.0, else the value in the context's unit.
std::string FormatSecLoadCell(const ReportContext& context, const SecResLoad& load,
                              const SecLoadColumn& column);

// Reads every row of the layout's cells into `table`: an empty cell is 0.0, a number (at
// most kMaxSecLoadValue in size, a share from 0 to 1) is taken times its column's factor
// under `units`, fields without a column stay 0. `cell` gives the text of grid cell
// (column, row), both from 1. The table changes only when every cell reads: otherwise false
// with the first bad cell in *badColumn, *badRow.
using SecLoadCellText = const char* (*)(void* context, int column, int row);
bool ReadSecLoadCells(const ReportContext& units, bool planarLayout, SecLoadCellText cell,
                      void* context, SecResLoadTable* table, int* badColumn, int* badRow);
