// The preferences record: loaded from and written to section "GENERAL".
#include "frame/prefs_state.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "frame/config.h"
#include "frame/profile.h"
#include "frame/units.h"

PrefsRecord PrefsState;

namespace {

const char kGeneral[] = "GENERAL";

// Keys of the precision pairs, in the kinds' order.
const char* const kPointKeys[PrefsKindCount] = {"LengthPoint",  "ForcePoint",   "AnglePoint",
                                                "SectionPoint", "SecPropPoint", "MomentPoint",
                                                "CoefPoint",    "OtherPoint"};
const char* const kExpKeys[PrefsKindCount] = {"LengthExp",  "ForceExp",  "AngleExp",
                                              "SectionExp", "SecPropExp", "MomentExp",
                                              "CoefExp",    "OtherExp"};

int Read(const char* key, int fallback, const char* path) {
  return ReadIniInt(kGeneral, key, fallback, path);
}

// A unit index of the file past the units file's entries is the first unit, as a missing one.
int ReadUnitIndex(const char* key, const char* path) {
  return ReadIniIntInRange(kGeneral, key, 0, 0, kUnitEntryCount - 1, path);
}

void Write(const char* key, int value, const char* path) {
  WriteIniInt(kGeneral, key, value, path);
}

}  // namespace

void LoadPrefsState(PrefsRecord* prefs, int language, const char* path) {
  *prefs = PrefsRecord{};
  prefs->language = language;
  prefs->messageLevel = Read("MessageLevel", 0, path);
  prefs->reportAction = Read("Report", 0, path);
  prefs->pictureFormat = Read("RTF", 97, path);
  prefs->keepLast = Read("KeepLast", 0, path) != 0 ? 1 : 0;
  prefs->tooltips = ReadIniInt("General", "ToolTip", 1, path);
  prefs->paper = std::clamp(Read("PaperSize", 0, path), 0, kPaperSizeCount - 1);
  ReadProfileText(kGeneral, "RTFHeader", "header.rtf", prefs->rtfHeader, sizeof prefs->rtfHeader,
                  path);
  prefs->lengthUnit = ReadUnitIndex("InputLength", path);
  prefs->forceUnit = ReadUnitIndex("InputForce", path);
  prefs->angleUnit = ReadUnitIndex("InputAngle", path);
  prefs->sectionUnit = ReadUnitIndex("InputSection", path);
  prefs->sectionPropertyUnit = ReadUnitIndex("SecProp", path);
  prefs->momentForceUnit = ReadUnitIndex("MomentForce", path);
  prefs->momentLengthUnit = ReadUnitIndex("MomentLength", path);
  for (int k = 0; k < PrefsKindCount; ++k) {
    // A precision outside 0 to 9 in the file is brought to the nearest one the page offers.
    int precision = Read(kPointKeys[k], 3, path);
    prefs->precision[k].precision = precision < 0 ? 0 : precision > 9 ? 9 : precision;
    prefs->precision[k].exponent = Read(kExpKeys[k], 0, path) != 0 ? 1 : 0;
  }
  prefs->codeType = Read("CodeType", 0, path);
  prefs->maxPercent = ReadIniDouble(kGeneral, "MaxPercent", 10.0, path);
}

bool WritePrefsState(const PrefsRecord& p, const char* path) {
  bool restart = Read("Language", 0, path) != p.language;
  Write("Language", p.language, path);
  Write("ToolTip", p.tooltips, path);
  Write("MessageLevel", p.messageLevel, path);
  Write("Report", p.reportAction, path);
  Write("RTF", p.pictureFormat, path);
  Write("InputLength", p.lengthUnit, path);
  Write("InputForce", p.forceUnit, path);
  Write("InputAngle", p.angleUnit, path);
  Write("InputSection", p.sectionUnit, path);
  Write("SecProp", p.sectionPropertyUnit, path);
  WriteProfileText(kGeneral, "RTFHeader", p.rtfHeader, path);
  for (int k = 0; k < PrefsKindCount; ++k) Write(kPointKeys[k], p.precision[k].precision, path);
  // The moment units sit between the moment's exponent flag and the coefficient's.
  for (int k = 0; k <= PrefsMoment; ++k) Write(kExpKeys[k], p.precision[k].exponent, path);
  Write("MomentForce", p.momentForceUnit, path);
  Write("MomentLength", p.momentLengthUnit, path);
  Write(kExpKeys[PrefsCoefficient], p.precision[PrefsCoefficient].exponent, path);
  Write(kExpKeys[PrefsOther], p.precision[PrefsOther].exponent, path);
  Write("KeepLast", p.keepLast ? 1 : 0, path);
  Write("PaperSize", p.paper, path);
  Write("CodeType", p.codeType, path);
  WriteIniDouble(kGeneral, "MaxPercent", p.maxPercent, path);
  return restart;
}

void FormatPrecisionSample(int precision, int exponent, char* text, std::size_t size) {
  static const char kSample[] = "1.123456789";
  if (precision < 0) precision = 0;
  if (precision > 9) precision = 9;
  int length = precision == 0 ? 1 : precision + 2;
  std::snprintf(text, size, "%.*s%s", length, kSample, exponent ? "e+000" : "");
}

bool IsMaxPercentAllowed(double value) {
  return value >= kMinMaxPercent && value <= kMaxMaxPercent;
}

void LanguageDisplayText(const char* entry, char* text, std::size_t size) {
  const char* comma = std::strchr(entry, ',');
  int length = comma ? static_cast<int>(comma - entry) : static_cast<int>(std::strlen(entry));
  std::snprintf(text, size, "%.*s", length, entry);
}
