// What the results page of the column reinforcement mode and its report show of each
// segment's selection: the result quantities along the height, the list of quantities to
// draw, the results table with its columns taken out by the result sets and the section,
// and the diagram of a quantity along the height.
#pragma once

#include <vector>

#include "beam/beam_results.h"
#include "column/column_state.h"
#include "output/canvas.h"
#include "output/report_context.h"

// Value of a segment without a result in GetAColumnQuantity.
constexpr double kNoSegmentValue = -1.0;

// out[i] = quantity q of segment i for i < n (n is clamped to 0..5), -1.0 when the segment
// has no result.
void GetAColumnQuantity(const ColumnState& record, int n, int quantity, double* out);
// Empty when no segment of the record has the value above 0.001 and none is without result.
bool IsAColumnQuantityEmpty(const ColumnState& record, int quantity);
// Result set 1 clear leaves out quantities 5 to 7; set 2 clear 0, 2, 3 and 4.
bool IsAColumnQuantityOffered(const ColumnState& record, int quantity);
std::vector<QuantityEntry> BuildAColumnQuantityList(const ColumnState& record);

// The table of the grid: 16 columns, then those the record does not use taken out (a
// planar column or a ring: the second direction's stirrups; result set 1 or 2 clear: their
// quantities; a ring: the column of quantity 6). Numbers with the context's separator.
ResultsTable BuildAColumnTable(const ReportContext& context, const ColumnState& record);
// The table of the report: the same rows with the report's headings, where only the result
// sets and the planar or ring columns are taken out.
ResultsTable BuildAColumnReportTable(const ReportContext& context, const ColumnState& record);

// The values of each segment as steps left of an axis along the height, the segments'
// lengths beside it, `title` (null for none) at the top left. A negative value (no result)
// is a red line along the axis over its segment.
void DrawAColumnAreaDiagram(Canvas* canvas, const CanvasRect& frame, const ReportContext& context,
                            const ColumnState& record, const double* values,
                            const double* lengths, const char* title);
