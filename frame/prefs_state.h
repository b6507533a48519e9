// The record that the preferences sheet edits, its keys in section "GENERAL", and the rules
// of its fields. Portable: no windows.h.
#pragma once

#include <cstddef>

#include "frame/config.h"

struct PrecisionSetting {
  int precision;  // 0 to 9
  int exponent;   // 0 or 1
};

// Quantity kinds in the order of their precision pairs (as the QuantityType numbers 1 to 7,
// then the other numbers).
enum PrefsKind : int {
  PrefsLength, PrefsForce, PrefsAngle, PrefsSection, PrefsSectionProperty, PrefsMoment,
  PrefsCoefficient, PrefsOther, PrefsKindCount
};

struct PrefsRecord {
  int language;
  int messageLevel;
  int reportAction;
  int pictureFormat;  // 95 Windows metafile, 97 enhanced metafile
  int tooltips;
  int lengthUnit, forceUnit, angleUnit, sectionUnit, sectionPropertyUnit;
  int momentForceUnit, momentLengthUnit;
  char momentUnitName[20];
  int keepLast;
  int paper;
  PrecisionSetting precision[PrefsKindCount];
  int codeType;
  double maxPercent;
  char rtfHeader[260];
};

extern PrefsRecord PrefsState;

// Fills `prefs` from the configuration file at `path`; `language` is the current one.
void LoadPrefsState(PrefsRecord* prefs, int language, const char* path);

// Writes every key of `prefs` to the configuration file in the fixed order. True when the
// language differs from the one the file held, so that the program must restart.
bool WritePrefsState(const PrefsRecord& prefs, const char* path);

// The sample of a precision: "1" and as many digits of ".123456789" as the precision,
// "e+000" after it with the exponent flag. Always with ".".
void FormatPrecisionSample(int precision, int exponent, char* text, std::size_t size);

// Within the limits of the maximum percentage of reinforcement (frame/config.h).
bool IsMaxPercentAllowed(double value);

// The display text of a language list entry: the text before its first comma.
void LanguageDisplayText(const char* entry, char* text, std::size_t size);
