#include "frame/units.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "frame/config.h"
#include "frame/profile.h"

UnitSettingsRecord UnitSettings = {
    {"", 1.0, 3, 0}, {"", 1.0, 3, 0}, {"", 1.0, 3, 0}, {"", 1.0, 3, 0},
    {"", 1.0, 3, 0}, {"", 1.0, 3, 0}, 3, 0, 3, 0};

namespace {

// The preferences offer 0 to 9 decimals; anything else in the file would only make texts
// that no field can hold.
int ClampPrecision(int precision) {
  if (precision < 0) return 0;
  if (precision > 9) return 9;
  return precision;
}

// Pages divide by a factor and multiply by it, so a factor far from any unit of measure
// (1e-320 would divide a value to infinity, 1e308 multiply it there) counts as missing.
double UsableFactor(double factor, double low, double high) {
  return std::isfinite(factor) && factor >= low && factor <= high ? factor : 1.0;
}

// Entry index + 1 of a units-file section: its name and factor. An index past the entries
// a units file can hold is the first entry, as a missing index is.
void ReadUnitEntry(const char* section, int index, const char* unitsPath, QuantityUnit* unit) {
  if (index < 0 || index >= kUnitEntryCount) index = 0;
  char key[32];
  std::snprintf(key, sizeof key, "Name%d", index + 1);
  ReadProfileText(section, key, "", unit->name, sizeof unit->name, unitsPath);
  std::snprintf(key, sizeof key, "Factor%d", index + 1);
  unit->factor =
      UsableFactor(ReadIniDouble(section, key, 1.0, unitsPath), kMinUnitFactor, kMaxUnitFactor);
}

void ReadStyle(const char* pointKey, const char* expKey, const char* ini, int* precision,
               int* exponent) {
  *precision = ClampPrecision(ReadIniInt("GENERAL", pointKey, 3, ini));
  *exponent = ReadIniInt("GENERAL", expKey, 0, ini) != 0 ? 1 : 0;
}

void ReadQuantity(const char* indexKey, const char* section, const char* pointKey,
                  const char* expKey, const char* ini, const char* unitsPath,
                  QuantityUnit* unit) {
  int index = ReadIniInt("GENERAL", indexKey, 0, ini);
  ReadUnitEntry(section, index, unitsPath, unit);
  ReadStyle(pointKey, expKey, ini, &unit->precision, &unit->exponent);
}

char quantity_format[16];

}  // namespace

void LoadUnits() {
  char ini[260];
  char unitsPath[260];
  std::snprintf(ini, sizeof ini, "%s", IniPath());
  std::snprintf(unitsPath, sizeof unitsPath, "%s", MakeAppPath("units%02d.INI", GetLanguage()));

  UnitSettingsRecord& u = UnitSettings;
  ReadQuantity("InputLength", "LENGTH", "LengthPoint", "LengthExp", ini, unitsPath, &u.length);
  ReadQuantity("InputForce", "FORCE", "ForcePoint", "ForceExp", ini, unitsPath, &u.force);
  ReadQuantity("InputAngle", "ANGLE", "AnglePoint", "AngleExp", ini, unitsPath, &u.angle);
  ReadQuantity("InputSection", "SECTION", "SectionPoint", "SectionExp", ini, unitsPath,
               &u.section);
  ReadQuantity("SecProp", "SECTION", "SecPropPoint", "SecPropExp", ini, unitsPath,
               &u.sectionProperty);

  QuantityUnit momentForce{}, momentLength{};
  ReadUnitEntry("FORCE", ReadIniInt("GENERAL", "MomentForce", 0, ini), unitsPath, &momentForce);
  ReadUnitEntry("LENGTH", ReadIniInt("GENERAL", "MomentLength", 0, ini), unitsPath,
                &momentLength);
  std::snprintf(u.moment.name, sizeof u.moment.name, "%s*%s", momentForce.name,
                momentLength.name);
  u.moment.factor = UsableFactor(momentForce.factor * momentLength.factor,
                                 kMinUnitFactor * kMinUnitFactor,
                                 kMaxUnitFactor * kMaxUnitFactor);
  ReadStyle("MomentPoint", "MomentExp", ini, &u.moment.precision, &u.moment.exponent);

  ReadStyle("CoefPoint", "CoefExp", ini, &u.coefPrecision, &u.coefExponent);
  ReadStyle("OtherPoint", "OtherExp", ini, &u.otherPrecision, &u.otherExponent);
}

void GetQuantityStyle(int quantityType, int* precision, int* exponent) {
  GetQuantityStyle(UnitSettings, quantityType, precision, exponent);
}

void GetQuantityStyle(const UnitSettingsRecord& u, int quantityType, int* precision,
                      int* exponent) {
  const QuantityUnit* unit = nullptr;
  switch (quantityType) {
    case QuantityLength: unit = &u.length; break;
    case QuantityForce: unit = &u.force; break;
    case QuantityAngle: unit = &u.angle; break;
    case QuantitySection: unit = &u.section; break;
    case QuantitySectionProperty: unit = &u.sectionProperty; break;
    case QuantityMoment: unit = &u.moment; break;
    case QuantityCoefficient:
      *precision = u.coefPrecision;
      *exponent = u.coefExponent;
      return;
    default:
      *precision = u.otherPrecision;
      *exponent = u.otherExponent;
      return;
  }
  *precision = unit->precision;
  *exponent = unit->exponent;
}

const char* GetQuantityFormat(int quantityType) {
  int precision = 3, exponent = 0;
  GetQuantityStyle(quantityType, &precision, &exponent);
  std::snprintf(quantity_format, sizeof quantity_format, exponent ? "%%.%dle" : "%%.%dlf",
                ClampPrecision(precision));
  return quantity_format;
}
