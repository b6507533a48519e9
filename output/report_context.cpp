// The report context from the settings of the moment.
#include "output/report_context.h"

#include <cstring>

#include "frame/number_format.h"

ReportContext CurrentReportContext(bool report) {
  const char* ini = IniPath();
  ReportContext context;
  context.units = UnitSettings;
  context.decimalSeparator = DecimalSeparator;
  context.report = report;
  std::memset(&context.font, 0, sizeof context.font);
  ReadIniFont("GENERAL", report ? "ReportFont" : "ScreenFont", &context.font, ini);
  context.fillsRegions = !report || ReadIniInt("GENERAL", "RTF", 97, ini) == 97;
  context.curveFill = ReadIniColor("GENERAL", "CurveFill", kDefaultCurveFill, ini);
  return context;
}

std::string Shown(const ReportContext& context, double value, int quantityType) {
  return FormatQuantity(context.units, context.decimalSeparator, value, quantityType);
}
