// The rules behind the message box, the check-factor chart and the factor indicator.
#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <string>

#include "frame/messages.h"
#include "frame/number_format.h"
#include "frame/rc_strings.h"
#include "frame/units.h"
#include "output/chart_rows.h"
#include "output/factor_indicator_rules.h"
#include "output/rtf_message_box_text.h"

namespace {

// Checks the calculations behind the chart, the indicator and the message box without opening a
// window. BuildChartRows picks and caps the factors, LayoutChartBar turns a bar and the chart's
// maximum into pixels, PlanFactorIndicator decides what is visible, and BuildRtfBoxText wraps a
// message in rich text within a buffer. Number formatting depends on the global UnitSettings and
// DecimalSeparator, so they are set before each test; a test may change the precision without
// affecting the next.
class BoxServicesTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { UseRcStringsAsMessages(PELMO_BINARY_DIR); }
  void SetUp() override {
    UnitSettings.coefPrecision = 2;
    UnitSettings.coefExponent = 0;
    DecimalSeparator = ',';
  }
  void TearDown() override { DecimalSeparator = '.'; }
  // Without the stop character find gives npos, and substr then returns the whole text.
  static std::string Before(const char* text, char stop) {
    std::string s = text;
    return s.substr(0, s.find(stop));
  }
};

TEST_F(BoxServicesTest, ChartListsTheFactorsAbove0WithTheLabelsOfTheirPositions) {
  const double factors[] = {0.5, 0.0, 1.5, 3.0, -0.2};
  ChartRows chart;
  BuildChartRows(factors, 5, 6000, &chart);
  ASSERT_EQ(chart.count, 3);
  // A label follows the factor's position in the input, not its row: with 0.0 and -0.2 dropped,
  // row 1 takes message 6002 and row 2 message 6003.
  const int positions[] = {0, 2, 3};
  const double bars[] = {0.5, 1.5, 2.0};
  const char* values[] = {"0,5", "1,5", "3,0"};
  for (int r = 0; r < 3; ++r) {
    EXPECT_EQ(chart.rows[r].label, Before(GetMsg(6000 + positions[r]), '!')) << r;
    EXPECT_EQ(chart.rows[r].barValue, bars[r]) << r;
    EXPECT_STREQ(chart.rows[r].valueText, values[r]) << r;  // 3 is shown, its bar capped
  }
  // The maximum is that of the capped bars, so the factor 3.0 leaves the scale at 2.0.
  EXPECT_EQ(chart.max, 2.0);
  EXPECT_EQ(std::strchr(chart.rows[0].label, '!'), nullptr);

  // The same chart object is filled again, so the three rows and the maximum of the call before
  // must be reset.
  BuildChartRows(factors + 1, 1, 6000, &chart);  // nothing above 0: an empty chart
  EXPECT_EQ(chart.count, 0);
  EXPECT_EQ(chart.max, 0.0);
}

TEST_F(BoxServicesTest, ChartKeepsAtMost50RowsAndLabelsFitTheirBuffer) {
  double many[60];
  for (double& f : many) f = 1.0 / 3.0;
  ChartRows chart;
  BuildChartRows(many, 60, 6000, &chart);
  EXPECT_EQ(chart.count, kChartMaxRows);
  UnitSettings.coefPrecision = 9;  // a value text longer than its buffer is cut
  // Doubles of this size step by 0.25, so .75 is held exactly and the expected digits carry no
  // rounding. The text has 19 characters.
  const double huge = 1234567890123456.75;
  BuildChartRows(&huge, 1, 6000, &chart);
  EXPECT_EQ(std::string(chart.rows[0].valueText), "1234567890123456,75");
  // Here just the length is checked: the text fills the buffer up to its terminator.
  const double larger = 12345678901234567.0;
  BuildChartRows(&larger, 1, 6000, &chart);
  EXPECT_EQ(std::strlen(chart.rows[0].valueText), sizeof chart.rows[0].valueText - 1);
}

TEST_F(BoxServicesTest, BarsAreScaledToTheLargestWithTheLimitLineAtOne) {
  struct Case { double bar, max; int right, limit; std::uint32_t colour; } cases[] = {
      {2.0, 2.0, 10 + 200, 10 + 100, kChartRed},    // fills the cell, the line at half
      {1.5, 2.0, 10 + 150, 10 + 100, kChartRed},
      {0.5, 2.0, 10 + 50, 10 + 100, kChartGreen},
      {1.0, 2.0, 10 + 100, 10 + 100, kChartGreen},  // at the limit: not above it
      {0.5, 0.8, 10 + 125, 10 + 250, kChartGreen},  // all below 1: the line beyond the cell
      {0.001, 2.0, 10 + 4, 10 + 100, kChartGreen},  // below a pixel: 4 pixels
  };
  for (const Case& c : cases) {
    // The cell starts at 10 and is 200 wide, so the bar ends at 10 + 200 * bar / max and the limit
    // stands at 10 + 200 / max. For 0.5 of 0.8 that is 10 + 125 and 10 + 250.
    ChartBar bar = LayoutChartBar(10, 200, c.bar, c.max);
    EXPECT_EQ(bar.right, c.right) << c.bar << " of " << c.max;
    EXPECT_EQ(bar.limitX, c.limit) << c.bar << " of " << c.max;
    EXPECT_EQ(bar.colour, c.colour) << c.bar;
  }
  // A maximum of 0 is what an empty chart has; the bar then gets the smallest width, 10 + 4 = 14.
  ChartBar none = LayoutChartBar(10, 200, 0.5, 0.0);  // no scale: no division
  EXPECT_EQ(none.right, 14);
}

TEST_F(BoxServicesTest, IndicatorShowsTheCheckWithIconAboveOneAndChartButtonButForCheck49) {
  // Exactly 1.0 still passes. A NaN compares false with everything, so a plain "factor > 1" would
  // hide the icon; the rule has to treat whatever is not within 1 as a failure.
  struct Case { double factor; int check; bool shown, icon, chart; } cases[] = {
      {1.2, 6000, true, true, true},
      {0.8, 6000, true, false, true},
      {1.0, 6003, true, false, true},
      {1.2, kCheckWithoutChart, true, true, false},
      {1.2, 0, false, false, false},  // no check: all hidden
      {std::numeric_limits<double>::quiet_NaN(), 6000, true, true, true},  // no pass
  };
  for (const Case& c : cases) {
    FactorIndicatorView view;
    PlanFactorIndicator(c.factor, c.check, &view);
    EXPECT_EQ(view.shown, c.shown) << c.factor << " " << c.check;
    EXPECT_EQ(view.warningIcon, c.icon) << c.factor << " " << c.check;
    EXPECT_EQ(view.chartButton, c.chart) << c.factor << " " << c.check;
    if (c.check == 6000 || c.check == 6003) {
      EXPECT_EQ(view.checkText, Before(GetMsg(c.check), '!'));
    }
    if (c.check == 0) {
      EXPECT_STREQ(view.checkText, "");
    }
  }
}

TEST_F(BoxServicesTest, MessageBoxTextIsPrologueMessageAndClosingBraces) {
  char text[kRtfBoxTextSize];
  BuildRtfBoxText("\\f1 a\\f0  > 0", text, sizeof text);
  EXPECT_EQ(std::string(text), std::string(kRtfBoxPrologue) + "\\f1 a\\f0  > 0}}");
  // This length fixes the message's share: 111 + 910 + 2 closing braces make 1023 characters, 1024
  // bytes with the terminator. A longer prologue would shift the cuts expected in the next test.
  EXPECT_EQ(std::strlen(kRtfBoxPrologue), 111u);
  // A null message counts as an empty one.
  BuildRtfBoxText(nullptr, text, sizeof text);
  EXPECT_EQ(std::string(text), std::string(kRtfBoxPrologue) + "}}");
}

TEST_F(BoxServicesTest, ALongMessageIsCutWithoutBreakingTheRichText) {
  char text[kRtfBoxTextSize];
  std::string prologue = kRtfBoxPrologue;
  struct Case { std::string message, body; } cases[] = {
      {std::string(2000, 'x'), std::string(910, 'x') + "}}"},
      // The cut leaves a backslash alone: it would escape the closing brace.
      {std::string(909, 'x') + "\\par more", std::string(909, 'x') + "}}"},
      // An escaped backslash before the cut stays.
      {std::string(908, 'x') + "\\\\yz", std::string(908, 'x') + "\\\\}}"},
      // A group the cut left open is closed within the message's share.
      {"{\\b " + std::string(1000, 'x'), "{\\b " + std::string(905, 'x') + "}}}"},
      // Escaped braces open no group.
      {"\\{ " + std::string(1000, 'x'), "\\{ " + std::string(907, 'x') + "}}"},
  };
  for (const Case& c : cases) {
    BuildRtfBoxText(c.message.c_str(), text, sizeof text);
    EXPECT_EQ(std::string(text), prologue + c.body) << c.message.substr(0, 12);
  }
}

TEST_F(BoxServicesTest, ASmallBufferCutsTheWholeText) {
  char small[40];
  // Forty bytes hold 39 characters and the terminator. That ends inside the prologue of 111, so
  // neither the message nor the closing braces are reached.
  BuildRtfBoxText("message", small, sizeof small);
  EXPECT_EQ(std::string(small), std::string(kRtfBoxPrologue).substr(0, 39));
}

}  // namespace
