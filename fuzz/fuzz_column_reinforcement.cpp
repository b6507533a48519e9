// Fuzz target: the column reinforcement mode's state file as the mode restores it, then the
// selection of every segment by the library and the report with its pictures.
#include <cstdint>

#include "column/acolumn_calc.h"
#include "column/acolumn_report.h"
#include "column/column_forces.h"
#include "fuzz/fuzz_calculations.h"
#include "fuzz/fuzz_support.h"
#include "output/report_context.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  ColumnState* column = RestoreFuzzedColumn(data, size, kColumnReinforcementMode);
  if (!column) return 0;
  const ColumnCheckSink sink = FuzzColumnSink();
  const ArmCallSettings settings{FuzzCodeFlag(data, size), 10.0};
  if (CalcAColumn(column, settings, &sink, ColumnStationForces, &ColumnEnvelopes).status !=
      kColumnCalcDone)
    return 0;
  if (WriteAColumnReport(CurrentReportContext(true), *column, FuzzReportPictures()) == 1)
    RequireReportFinite("the column reinforcement report");
  return 0;
}
