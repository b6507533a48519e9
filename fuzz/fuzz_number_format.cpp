// Fuzz target: numbers read from user text and shown in every display style. The first byte
// chooses the style (decimals, exponent form, decimal separator), eight bytes are a value,
// the rest is a user's text. What ParseDouble accepts is finite; what FormatQuantity shows
// reads back, near the value it shows.
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <string>

#include "frame/number_format.h"
#include "frame/units.h"
#include "fuzz/fuzz_support.h"

namespace {

// Largest magnitude whose shown text must read back: every value a field can hold.
constexpr double kLargestShownValue = DBL_MAX;

void CheckShown(double value) {
  if (!std::isfinite(value) || std::fabs(value) > kLargestShownValue) return;
  const std::string shown = FormatQuantity(value, QuantityOther);
  int error = 0;
  const double back = ParseDouble(shown.c_str(), &error);
  if (error) FuzzFault("%.17g is shown as \"%s\", which does not read back", value, shown.c_str());
  // Shown to the style's decimals, or to six significant digits where those would hide it.
  const int precision = UnitSettings.otherPrecision;
  const double step = UnitSettings.otherExponent ? std::fabs(value) * std::pow(10.0, -precision)
                                                 : std::pow(10.0, -precision);
  // Values far below any physical one may read back as 0 (the reader's underflow).
  const double tolerance =
      std::fmax(step, std::fabs(value) * 1e-5) + std::fabs(value) * 1e-15 + 1e-290;
  if (!(std::fabs(back - value) <= tolerance))
    FuzzFault("%.17g is shown as \"%s\", which reads back as %.17g", value, shown.c_str(), back);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzInput input(data, size);
  const std::uint8_t style = input.Byte();
  UnitSettings.otherPrecision = style % 10;
  UnitSettings.otherExponent = (style / 10) % 2;
  DecimalSeparator = (style / 20) % 2 ? ',' : '.';
  const double raw = input.Double();
  std::string text(input.Left(), '\0');
  input.Bytes(&text[0], text.size());
  text = text.c_str();

  int error = 0;
  const double value = ParseDouble(text.c_str(), &error);
  if (!error) {
    RequireFinite(value, "ParseDouble's number");
    CheckShown(value);
  } else if (value != 0) {
    FuzzFault("ParseDouble(\"%s\") reports an error and returns %g", text.c_str(), value);
  }
  double leading = 0;
  if (ReadLeadingDouble(text.c_str(), &leading)) {
    RequireFinite(leading, "ReadLeadingDouble's number");
    CheckShown(leading);
  }
  CheckShown(raw);
  DecimalSeparator = '.';
  return 0;
}
