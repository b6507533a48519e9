// The helpers every report shares: unit factors, shown lengths, report factors and the
// names of the checks.
#include "output/report_helpers.h"

#include "frame/messages.h"
#include "frame/number_format.h"
#include "frame/units.h"
#include "output/report_context.h"

double UnitFactor(double factor) { return factor > 0 ? factor : 1.0; }

std::string ShownLength(double metres) {
  return FormatQuantity(metres / UnitFactor(UnitSettings.length.factor), QuantityLength);
}

std::string ShownLength(const ReportContext& context, double metres) {
  return Shown(context, metres / UnitFactor(context.units.length.factor), QuantityLength);
}

std::string FormatReportFactor(const ReportContext& context, double value, int quantityType) {
  return "\\fs16 " + Shown(context, value, quantityType);
}

std::string ReportCheckName(int message) {
  std::string text = GetMsg(message);
  const std::size_t mark = text.find('!');
  if (mark != std::string::npos) text.replace(mark, 1, "; ");
  return text;
}
