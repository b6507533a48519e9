// The input blocks that both column reports write: the title, the general data, the
// section with its picture, the steel and the concrete, the crack requirements and the load
// cases, in the units and separator of the report's context. Portable; the pictures come
// through the platform's hooks (beam/abeam_report.h).
#pragma once

#include <string>

#include "beam/abeam_report.h"
#include "column/column_state.h"
#include "output/report_context.h"

// 2: a planar column that is not round (the planar forces only), else 3.
int ColumnReportLayout(const ColumnState& record);

// The title message, in layout 2 the planar note, and the design code.
void WriteColumnReportTitle(const ColumnState& record, int titleMessage);
// Height, effective-length factors, eccentricities, the structure's kind.
void WriteColumnGeneralData(const ReportContext& context, const ColumnState& record);
// The section: its type's bitmap `typeBitmap`, its sizes, and its picture with dimensions.
void WriteColumnSection(const ReportContext& context, const ColumnState& record, int typeBitmap,
                        const ABeamReportPictures& pictures);
// Steel classes and factors, then the concrete.
void WriteColumnMaterials(const ReportContext& context, const ColumnState& record);
// The crack requirements of a planar column (nothing for a spatial one); `withBars` adds
// the bar diameters and the centroid distance of the reinforcement mode.
void WriteColumnCracks(const ReportContext& context, const ColumnState& record, int headingMessage,
                       bool withBars);
// The heading, the loads picture and the load tables.
void WriteColumnLoads(const ReportContext& context, const ColumnState& record,
                      const ABeamReportPictures& pictures);
// The load cases as the loads page shows them (N > 0 compression, said below the tables):
// number, kind, the six values of plane zx and the self weight; a spatial column (`spatial`)
// has the torsion and the values of plane yx in a second table with number and kind.
void WriteColumnLoadTables(const ReportContext& context, const ColumnState& record,
                           bool spatial);

// "\fs16 " and the message, or the value in its format: a cell's text.
std::string ColumnCellMsg(int id);
std::string ColumnCellNumber(const ReportContext& context, double value, int type);
// A section size, stored in cm, in the context's section unit.
std::string ColumnSectionSize(const ReportContext& context, double cm);
