// The rows of the check-factor chart and the geometry of its bars: which factors are listed,
// their labels and value texts, and how long and what colour each bar is.
#pragma once

#include <cstdint>

constexpr int kChartMaxRows = 50;
// Bars are drawn up to twice the limit; a larger factor fills its cell.
constexpr double kChartBarCap = 2.0;

struct ChartRow {
  char label[512];
  char valueText[20];
  double barValue;
};

struct ChartRows {
  ChartRow rows[kChartMaxRows];
  int count;
  double max;  // the largest bar value, 0 without rows
};

// One row per factor above 0, in array order, at most kChartMaxRows: the label is message
// firstLabel + the factor's index cut at its first '!', the value text the factor as a
// coefficient, the bar value the factor capped at kChartBarCap.
void BuildChartRows(const double* factors, int count, int firstLabel, ChartRows* chart);

// Colours as 0x00BBGGRR (a COLORREF).
constexpr std::uint32_t kChartRed = 0x0000FF;
constexpr std::uint32_t kChartGreen = 0x00FF00;
constexpr std::uint32_t kChartLimitYellow = 0x00FFFF;
constexpr std::uint32_t kChartCellWhite = 0xFFFFFF;
constexpr int kChartLimitPenWidth = 3;

struct ChartBar {
  int right;              // the bar fills from the cell's left edge to here
  int limitX;             // the line of the factor 1 on the same scale
  std::uint32_t colour;   // red above 1, green otherwise
};

// The bar of `barValue` in a cell from `left`, `width` pixels wide, on the scale where
// `chartMax` fills the cell. A bar narrower than a pixel is drawn 4 pixels wide.
ChartBar LayoutChartBar(int left, int width, double barValue, double chartMax);
