// Fuzz target: the column checking mode's state file as the mode restores it, then the check
// of every station by the library and the report with its pictures.
#include <cstdint>

#include "column/column_forces.h"
#include "column/ecolumn_calc.h"
#include "column/ecolumn_report.h"
#include "fuzz/fuzz_calculations.h"
#include "fuzz/fuzz_support.h"
#include "output/report_context.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  ColumnState* column = RestoreFuzzedColumn(data, size, kColumnCheckingMode);
  if (!column) return 0;
  const ColumnCheckSink sink = FuzzColumnSink();
  const ArmCallSettings settings{FuzzCodeFlag(data, size), 10.0};
  if (CheckEColumn(column, settings, &sink, ColumnStationForces, &ColumnEnvelopes).status !=
      kColumnCalcDone)
    return 0;
  const ColumnFactorResults& r = column->ColumnPartFactors;
  RequireFiniteTable(&r.Factors[0][0], sizeof r.Factors / sizeof(double), "a column factor");
  const ReportContext context = CurrentReportContext(true);
  for (int level = 0; level < 2; ++level)
    if (WriteEColumnReport(context, *column, FuzzReportPictures(), level, size % 2) == 1)
      RequireReportFinite("the column checking report");
  return 0;
}
