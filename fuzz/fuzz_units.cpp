// Fuzz target: the units of measure. The input is PELMO.INI, a NUL byte, and the units file
// of the language that PELMO.INI names; after LoadUnits every unit has a factor that the
// pages can divide by and multiply with, and a format within the offered precisions.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "frame/config.h"
#include "frame/number_format.h"
#include "frame/units.h"
#include "fuzz/fuzz_support.h"

namespace {

// A stored value divided by the factor to be shown and a shown one multiplied to be stored
// stay finite and keep their precision: the factor is a normal number well inside the range.
void CheckFactor(const QuantityUnit& unit, const char* what) {
  const double f = unit.factor;
  if (!std::isnormal(f) || f <= 0 || !std::isfinite(f * 1e10) || !std::isfinite(1e10 / f) ||
      !std::isnormal(f * 1e-10) || !std::isnormal(1e-10 / f))
    FuzzFault("the %s unit \"%s\" has the factor %g", what, unit.name, f);
  if (std::memchr(unit.name, '\0', sizeof unit.name) == nullptr)
    FuzzFault("the %s unit's name has no end", what);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzInput input(data, size);
  const std::string ini = input.UntilNul();
  const std::string units = input.UntilNul();
  WriteFuzzFile(IniPath(), ini.data(), ini.size());
  const std::string units_path = MakeAppPath("units%02d.INI", GetLanguage());
  WriteFuzzFile(units_path, units.data(), units.size());

  LoadUnits();
  const UnitSettingsRecord& u = UnitSettings;
  CheckFactor(u.length, "length");
  CheckFactor(u.force, "force");
  CheckFactor(u.angle, "angle");
  CheckFactor(u.section, "section");
  CheckFactor(u.sectionProperty, "section property");
  CheckFactor(u.moment, "moment");
  for (int type = QuantityOther; type <= QuantityCoefficient; ++type) {
    int precision = -1, exponent = -1;
    GetQuantityStyle(type, &precision, &exponent);
    if (precision < 0 || precision > 9)
      FuzzFault("quantity %d is shown with %d decimals", type, precision);
    const char* format = GetQuantityFormat(type);
    char expected[16];
    std::snprintf(expected, sizeof expected, exponent ? "%%.%dle" : "%%.%dlf", precision);
    if (std::strcmp(format, expected) != 0)
      FuzzFault("quantity %d has the format \"%s\"", type, format);
    int error = 0;
    ParseDouble(FormatQuantity(1234.5, type), &error);
    if (error) FuzzFault("quantity %d shows 1234.5 as unreadable \"%s\"", type,
                         FormatQuantity(1234.5, type));
  }
  std::remove(units_path.c_str());
  return 0;
}
