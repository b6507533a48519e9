#include "frame/number_format.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <string>

#include "frame/units.h"

namespace {

// Puts one precision and exponent flag on every kind, so that each case names its own.
void SetStyle(int quantityType, int precision, int exponent) {
  UnitSettingsRecord& u = UnitSettings;
  QuantityUnit* units[] = {&u.length, &u.force, &u.angle, &u.section, &u.sectionProperty,
                           &u.moment};
  if (quantityType >= 1 && quantityType <= 6) {
    units[quantityType - 1]->precision = precision;
    units[quantityType - 1]->exponent = exponent;
  } else if (quantityType == QuantityCoefficient) {
    u.coefPrecision = precision;
    u.coefExponent = exponent;
  } else {
    u.otherPrecision = precision;
    u.otherExponent = exponent;
  }
}

std::string WithSeparator(std::string text, char separator) {
  for (char& c : text)
    if (c == '.') c = separator;
  return text;
}

class NumberFormatTest : public ::testing::TestWithParam<char> {
 protected:
  void SetUp() override { DecimalSeparator = GetParam(); }
  void TearDown() override { DecimalSeparator = '.'; }
};

TEST_P(NumberFormatTest, FormatQuantityShowsTheExamples) {
  struct Case { int type, precision, exponent; double value; const char* shown; } cases[] = {
      {QuantityLength, 3, 0, 1.5, "1.5"},
      {QuantityLength, 3, 0, 2.0, "2.0"},
      {QuantityLength, 3, 0, 1.25, "1.25"},
      {QuantityLength, 3, 0, 0.0002, "0.0002"},  // hidden by the precision: six digits
      {QuantityLength, 3, 0, 0.0, "0.0"},
      {QuantityLength, 3, 0, -1234.5678, "-1234.568"},
      {QuantityLength, 3, 0, 0.123456, "0.123"},
      {QuantityLength, 3, 0, 1e-9, "1e-09"},
      {QuantityCoefficient, 2, 1, 1.0, "1.0"},
      {QuantityCoefficient, 2, 1, 1500, "1.50e+03"},
      {QuantityCoefficient, 2, 1, 1e10, "1.00e+10"},
      {QuantityCoefficient, 2, 1, 1e-20, "1.00e-20"},
      {QuantityCoefficient, 3, 1, 1.5, "1.5"},
      {QuantityCoefficient, 3, 1, 1.5e10, "1.500e+10"},
      {QuantityCoefficient, 2, 1, 1e123, "1.00e+123"},
      {QuantityForce, 0, 0, 2.0, "2"},  // precision 0: nothing trimmed
      {QuantityForce, 0, 0, 1500.4, "1500"},
      {QuantityForce, 0, 1, 1.0, "1e+00"},
      {QuantityForce, 0, 1, 1500, "2e+03"},
      {QuantityOther, 4, 0, 10.0, "10.0"},
      {QuantityMoment, 1, 0, -0.04, "-0.04"},
  };
  for (const Case& c : cases) {
    SetStyle(c.type, c.precision, c.exponent);
    EXPECT_EQ(FormatQuantity(c.value, c.type), WithSeparator(c.shown, GetParam()))
        << c.value << " type " << c.type << " precision " << c.precision;
  }
}

TEST_P(NumberFormatTest, ParseDoubleReadsTheExamples) {
  struct Case { const char* text; double value; int error; } cases[] = {
      {"1.25", 1.25, 0},  // with a comma separator the point is left alone
      {"1.25 ", 1.25, 0},
      {"  -3.5e2", -350, 0},
      {"+.5", 0.5, 0},
      {"7", 7, 0},
      {"", 0, 0},
      {"1e-999", 0, 0},  // too small to hold is 0
      {"1e999", 0, 1},
      {"1.2.5", 0, 1},
      {"12a", 0, 1},
      {"abc", 0, 1},
      {" ", 0, 1},
      {"-", 0, 1},
      {"inf", 0, 1},
      {"nan", 0, 1},
      {"0x10", 0, 1},
      {"1e", 0, 1},
  };
  for (const Case& c : cases) {
    int error = -1;
    EXPECT_DOUBLE_EQ(ParseDouble(c.text, &error), c.value) << c.text;
    EXPECT_EQ(error, c.error) << c.text;
  }
  int error = -1;
  std::string joined = std::string("1") + GetParam() + "25";
  EXPECT_DOUBLE_EQ(ParseDouble(joined.c_str(), &error), 1.25);
  EXPECT_EQ(error, 0);
  std::string twice = std::string("1") + GetParam() + "2" + GetParam() + "5";
  ParseDouble(twice.c_str(), &error);
  EXPECT_EQ(error, 1);
}

TEST_P(NumberFormatTest, EveryShownTextReadsBack) {
  const double values[] = {0.1, -2.75, 123456.789, 3e-7, 9.99e15};
  for (int exponent = 0; exponent <= 1; ++exponent)
    for (double v : values) {
      SetStyle(QuantityOther, 3, exponent);
      int error = -1;
      double back = ParseDouble(FormatQuantity(v, QuantityOther), &error);
      EXPECT_EQ(error, 0) << v;
      EXPECT_NEAR(back, v, std::abs(v) * 1e-3) << v;
    }
}

// The extremes of a double in every style: the text reads back, without error and with the
// value's sign, even where the style's rounding would pass the largest double.
TEST_P(NumberFormatTest, TheExtremesOfADoubleReadBackInEveryStyle) {
  const double values[] = {DBL_MAX,  -DBL_MAX, 1.79e308, -1.7976e308, 1.5e308,
                           DBL_MIN,  -DBL_MIN, std::numeric_limits<double>::denorm_min(),
                           -std::numeric_limits<double>::denorm_min(), 0.0, -0.0};
  for (int exponent = 0; exponent <= 1; ++exponent)
    for (int precision = 0; precision <= 9; ++precision)
      for (double v : values) {
        SetStyle(QuantityOther, precision, exponent);
        const std::string shown = FormatQuantity(v, QuantityOther);
        int error = -1;
        double back = ParseDouble(shown.c_str(), &error);
        EXPECT_EQ(error, 0) << shown;
        EXPECT_LE(std::abs(back - v), std::abs(v) * 0.5) << shown;
        EXPECT_EQ(std::signbit(back), std::signbit(v)) << shown;
      }
  SetStyle(QuantityOther, 0, 1);
  EXPECT_EQ(FormatQuantity(-DBL_MAX, QuantityOther), WithSeparator("-1.79769e+308", GetParam()));
  int error = 0;
  EXPECT_EQ(ParseDouble("-2e+308", &error), 0.0);
  EXPECT_EQ(error, 1);
  // Not a number: shown as such, and never read back as one.
  for (double v : {std::nan(""), HUGE_VAL, -HUGE_VAL}) {
    error = 0;
    ParseDouble(FormatQuantity(v, QuantityOther), &error);
    EXPECT_EQ(error, 1) << v;
  }
}

INSTANTIATE_TEST_SUITE_P(PointAndComma, NumberFormatTest, ::testing::Values('.', ','));

// A text of more than 256 characters is refused: it was cut there and read as another
// number without an error ("55" and 302 zeros read back as 5.5e254, not 5.5e303).
TEST(NumberFormat, ParseDoubleRefusesTextsLongerThan256Characters) {
  DecimalSeparator = '.';
  const struct { const char* name; std::string text; int error; double value; } cases[] = {
      {"255 blanks and two digits", std::string(255, ' ') + "12", 1, 0.0},
      {"254 blanks and two digits", std::string(254, ' ') + "12", 0, 12.0},
      {"5.5e303 in full", "55" + std::string(302, '0'), 1, 0.0},
      {"256 digits", "1" + std::string(255, '0'), 0, 1e255},
      {"256 digits, trailing blanks", "1" + std::string(255, '0') + std::string(40, ' '), 0, 1e255},
      {"a number, then 300 letters", "1" + std::string(300, 'x'), 1, 0.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    int error = -1;
    EXPECT_DOUBLE_EQ(ParseDouble(c.text.c_str(), &error), c.value);
    EXPECT_EQ(error, c.error);
  }
  int error = -1;
  EXPECT_DOUBLE_EQ(ParseDouble(nullptr, &error), 0.0);
  EXPECT_EQ(error, 0);
}

TEST(NumberFormat, ReadLeadingDoubleIgnoresWhatFollows) {
  double v = -1;
  EXPECT_TRUE(ReadLeadingDouble("12.5 мм", &v));
  EXPECT_DOUBLE_EQ(v, 12.5);
  v = -1;
  EXPECT_FALSE(ReadLeadingDouble("Ø12", &v));
  EXPECT_DOUBLE_EQ(v, -1);
}

TEST(NumberFormat, GetQuantityFormatFollowsTheStyle) {
  SetStyle(QuantityLength, 3, 0);
  EXPECT_STREQ(GetQuantityFormat(QuantityLength), "%.3lf");
  SetStyle(QuantitySection, 2, 1);
  EXPECT_STREQ(GetQuantityFormat(QuantitySection), "%.2le");
  SetStyle(QuantityOther, 5, 0);
  EXPECT_STREQ(GetQuantityFormat(42), "%.5lf");
}

}  // namespace
