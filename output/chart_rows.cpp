#include "output/chart_rows.h"

#include <cstdio>
#include <cstring>

#include "frame/messages.h"
#include "frame/number_format.h"
#include "frame/units.h"

void BuildChartRows(const double* factors, int count, int firstLabel, ChartRows* chart) {
  chart->count = 0;
  chart->max = 0.0;
  for (int i = 0; i < count && chart->count < kChartMaxRows; ++i) {
    double factor = factors[i];
    if (!(factor > 0.0)) continue;
    ChartRow& row = chart->rows[chart->count++];
    std::snprintf(row.label, sizeof row.label, "%s", GetMsg(firstLabel + i));
    if (char* bang = std::strchr(row.label, '!')) *bang = '\0';
    std::snprintf(row.valueText, sizeof row.valueText, "%s",
                  FormatQuantity(factor, QuantityCoefficient));
    row.barValue = factor < kChartBarCap ? factor : kChartBarCap;
    if (row.barValue > chart->max) chart->max = row.barValue;
  }
}

ChartBar LayoutChartBar(int left, int width, double barValue, double chartMax) {
  ChartBar bar;
  bar.colour = barValue > 1.0 ? kChartRed : kChartGreen;
  // Rows exist only for factors above 0, so chartMax is positive whenever a bar is drawn.
  double scale = chartMax > 0.0 ? width / chartMax : 0.0;
  double length = barValue * scale;
  if (length < 1.0) length = 4.0;
  bar.right = left + static_cast<int>(length);
  bar.limitX = left + static_cast<int>(1.0 * scale);
  return bar;
}
