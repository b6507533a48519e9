// The message of a refused number that names its field and the range the field takes, in
// the user's units. Portable; the bad-value box (frame/bad_value_box.h) shows it.
#pragma once

#include <string>

// A field's range as the record stores it: `low` and `high` are divided by `factor` to be
// shown in the user's unit of `quantity` (frame/units.h), whose name is `unit` (null or
// empty: a number without a unit).
struct FieldRange {
  double low;
  double high;
  double factor = 1.0;
  int quantity = 0;
  const char* unit = nullptr;
};

// The field's name as its label on the page reads: without the accelerator's "&" and the
// ":" or "=" and spaces that end it.
std::string FieldNameFromLabel(const char* label);

// "Недопустимое значение в поле «<field>»: введите число от <low> до <high>." (message
// 7016), or without a field name when `field` is null or empty (message 7017); each bound
// with the unit's name.
std::string FieldRangeMessage(const char* field, const FieldRange& range);
