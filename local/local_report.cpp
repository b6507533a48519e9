#include "local/local_report.h"

#include <cstdio>

#include "frame/number_format.h"

const char* FormatReportFactor(double value, int quantityType) {
  static char text[128];
  std::snprintf(text, sizeof text, "\\fs16 %s", FormatQuantity(value, quantityType));
  return text;
}
