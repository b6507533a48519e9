// The user's units of measure, read from the configuration and the units file at start-up
// and again after the preferences change. Values are stored in fixed units; pages divide by
// a unit's factor to show a value and multiply by it to read one back.
#pragma once

// Selects a display format: the kind of quantity a number is.
enum QuantityType : int {
  QuantityOther = 0,
  QuantityLength = 1,
  QuantityForce = 2,
  QuantityAngle = 3,
  QuantitySection = 4,
  QuantitySectionProperty = 5,
  QuantityMoment = 6,
  QuantityCoefficient = 7,
};

struct QuantityUnit {
  char name[20];   // at most 19 characters
  double factor;   // how many base units of the units file one such unit is
  int precision;   // decimals shown
  int exponent;    // non-zero: exponent form
};

struct UnitSettingsRecord {
  QuantityUnit length;
  QuantityUnit force;
  QuantityUnit angle;
  QuantityUnit section;
  QuantityUnit sectionProperty;
  QuantityUnit moment;
  int coefPrecision;
  int coefExponent;
  int otherPrecision;
  int otherExponent;
};

extern UnitSettingsRecord UnitSettings;

// The entries of a units-file section are Name1, Factor1 to Name<count>, Factor<count>.
constexpr int kUnitEntryCount = 100;
// A unit is between a millionth and a million of the base unit of its kind (the shipped
// units span 0.001 to about 1e4); a factor beyond is an error of the file and counts as 1.
constexpr double kMinUnitFactor = 1e-6;
constexpr double kMaxUnitFactor = 1e6;

// Fills UnitSettings from section "GENERAL" of "PELMO.INI" and from "units%02d.INI" of the
// current language.
void LoadUnits();

// The precision and exponent flag that a quantity type is shown with: under the settings of
// the moment, or under `units`.
void GetQuantityStyle(int quantityType, int* precision, int* exponent);
void GetQuantityStyle(const UnitSettingsRecord& units, int quantityType, int* precision,
                      int* exponent);

// "%.<precision>lf", or "%.<precision>le" in exponent form, in one static buffer.
const char* GetQuantityFormat(int quantityType);
