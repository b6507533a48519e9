#include "output/report_context.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "frame/number_format.h"
#include "output/output_test_env.h"
#include "output/report_helpers.h"

namespace {

QuantityUnit Unit(const char* name, double factor, int precision) {
  QuantityUnit unit{};
  std::strcpy(unit.name, name);
  unit.factor = factor;
  unit.precision = precision;
  return unit;
}

// A context's fonts and fills follow the settings for a report and for the screen.
TEST(ReportContext, TakesTheFontAndFillsOfWhereItDraws) {
  SetUpOutputTest(
      "[GENERAL]\r\n"
      "ReportFont=-20,0,0,0,700,0,0,0,204,0,0,0,0,Times New Roman\r\n"
      "ScreenFont=-11,0,0,0,400,0,0,0,204,0,0,0,0,Arial\r\n"
      "RTF=95\r\nCurveFill=255,0,0\r\n");
  const ReportContext report = CurrentReportContext(true);
  const ReportContext screen = CurrentReportContext(false);
  EXPECT_TRUE(report.report);
  EXPECT_STREQ(report.font.face_name, "Times New Roman");
  EXPECT_EQ(report.font.height, -20);
  EXPECT_FALSE(report.fillsRegions) << "the metafiles of RTF 95 lose filled regions";
  EXPECT_FALSE(screen.report);
  EXPECT_STREQ(screen.font.face_name, "Arial");
  EXPECT_TRUE(screen.fillsRegions);
  EXPECT_EQ(report.curveFill, 0x0000FFu) << "red in the low byte";

  SetUpOutputTest("[GENERAL]\r\n");
  EXPECT_TRUE(CurrentReportContext(true).fillsRegions) << "RTF 97 is the default";
  EXPECT_EQ(CurrentReportContext(false).curveFill, kDefaultCurveFill);
}

// A report shows its numbers in the units it was handed, whatever the settings become.
TEST(ReportContext, ShowsNumbersInItsOwnUnitsAndSeparator) {
  const UnitSettingsRecord saved = UnitSettings;
  const char savedSeparator = DecimalSeparator;
  UnitSettings.length = Unit("m", 1.0, 3);
  DecimalSeparator = '.';
  ReportContext context = CurrentReportContext(true);
  context.units.length = Unit("mm", 0.001, 0);
  context.decimalSeparator = ',';
  UnitSettings.coefPrecision = 2;
  context.units.coefPrecision = 4;

  const struct { double value; int type; const char* context; const char* settings; } cases[] = {
      {1500.4, QuantityLength, "1500", "1500.4"},
      {0.12345, QuantityCoefficient, "0,1235", "0.12"},
      {-2.5, QuantityCoefficient, "-2,5", "-2.5"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Shown(context, c.value, c.type), c.context) << c.value;
    EXPECT_STREQ(FormatQuantity(c.value, c.type), c.settings) << c.value;
  }
  // 2.5 m in millimetres, and the report factor's size mark before it.
  EXPECT_EQ(ShownLength(context, 2.5), "2500");
  EXPECT_EQ(FormatReportFactor(context, 0.5, QuantityCoefficient), "\\fs16 0,5");
  UnitSettings = saved;
  DecimalSeparator = savedSeparator;
}

}  // namespace
