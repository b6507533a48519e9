// Numbers shown in the format of their kind of quantity and read back from user text, with
// the locale's decimal separator and without regard to the C library's locale.
#pragma once

#include <string>

struct UnitSettingsRecord;

// The locale's decimal separator; start-up sets it from the Windows profile.
extern char DecimalSeparator;

// The display text of `value` in the format of its QuantityType (frame/units.h), in one
// static buffer that the next call overwrites. The text of a finite value always reads back
// through ParseDouble; "inf" and "nan" never do.
const char* FormatQuantity(double value, int quantityType);
// The same text under the given units and decimal separator instead of the settings of the
// moment, in the caller's storage: the form reports and pictures use with their context.
std::string FormatQuantity(const UnitSettingsRecord& units, char separator, double value,
                           int quantityType);

// The number in user text: trailing blanks ignored, DecimalSeparator or "." as the point.
// On an error (characters after the number, no number, a value too large, a text of more
// than 256 characters) the result is 0 and *error is 1; otherwise *error is 0. An empty
// text gives 0 without error.
double ParseDouble(const char* text, int* error);

// Reads the number at the start of `text` (leading white space skipped, "." as the point)
// and ignores what follows; false when the text does not start with a number.
bool ReadLeadingDouble(const char* text, double* value);
