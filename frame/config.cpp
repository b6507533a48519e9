#include "frame/config.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "frame/profile.h"

namespace {

constexpr std::size_t kPathSize = 260;
// Room for "%lf" of any double: the largest has 309 digits before the point.
constexpr std::size_t kNumberTextSize = DBL_MAX_10_EXP + 64;
char app_path[kPathSize];
char ini_path[kPathSize];
char font_text[300];
char app_folder[kPathSize];
bool app_folder_known = false;

bool IsSeparator(char c) { return c == '\\' || c == '/' || c == ':'; }

// The drive and folder of the program, with the trailing separator.
const char* AppFolder() {
  if (!app_folder_known) {
    std::snprintf(app_folder, sizeof app_folder, "%s", GetProgramFileName());
    std::size_t cut = 0;
    for (std::size_t i = 0; app_folder[i]; ++i)
      if (IsSeparator(app_folder[i])) cut = i + 1;
    app_folder[cut] = '\0';
    app_folder_known = true;
  }
  return app_folder;
}

const char* BareFileName(const char* name) {
  const char* bare = name;
  for (const char* p = name; *p; ++p)
    if (IsSeparator(*p)) bare = p + 1;
  return bare;
}

// A file name used as a format with one integer argument: only the first conversion is taken,
// and only when it is an integer one, so that a name can never make the formatter read
// arguments that are not there.
bool FormatNameWithCode(const char* name, int code, char* out, std::size_t size) {
  const char* percent = std::strchr(name, '%');
  if (!percent) return false;
  const char* p = percent + 1;
  while (*p == '0' || *p == '-' || *p == '+' || *p == ' ') ++p;
  while (*p >= '0' && *p <= '9') ++p;
  if (*p != 'd' && *p != 'i' && *p != 'u' && *p != 'x' && *p != 'X') return false;
  if (std::strchr(p + 1, '%')) return false;
  std::snprintf(out, size, name, code);
  return true;
}

std::int32_t ClampLong(long value, long low, long high) {
  return static_cast<std::int32_t>(value < low ? low : value > high ? high : value);
}

}  // namespace

const char* MakeAppPath(const char* name, int language) {
  char file[kPathSize];
  std::snprintf(file, sizeof file, "%s", BareFileName(name ? name : ""));
  if (language != -1) {
    if (language < 0 || language >= kLanguageCount) language = 0;
    char key[32];
    char value[40];
    std::snprintf(key, sizeof key, "Language%d", language + 1);
    ReadProfileText("GENERAL", key, "", value, sizeof value, IniPath());
    if (const char* comma = std::strchr(value, ',')) {
      char* end = nullptr;
      long code = std::strtol(comma + 1, &end, 10);
      char formatted[kPathSize];
      if (end != comma + 1 && FormatNameWithCode(file, static_cast<int>(code), formatted,
                                                 sizeof formatted))
        std::snprintf(file, sizeof file, "%s", formatted);
    }
  }
  std::snprintf(app_path, sizeof app_path, "%s%s", AppFolder(), file);
  return app_path;
}

const char* ProgramFilePath(const char* name) {
  static char path[kPathSize];
  if (!name) name = "";
  const bool full = name[0] == '\\' || name[0] == '/' ||
                    (((name[0] | 0x20) >= 'a' && (name[0] | 0x20) <= 'z') && name[1] == ':');
  std::snprintf(path, sizeof path, "%s%s", full ? "" : AppFolder(), name);
  return path;
}

const char* IniPath() {
  std::snprintf(ini_path, sizeof ini_path, "%sPELMO.INI", AppFolder());
  return ini_path;
}

int GetLanguage() {
  return ReadIniIntInRange("GENERAL", "Language", 0, 0, kLanguageCount - 1, IniPath());
}

int ReadIniInt(const char* section, const char* key, int fallback, const char* path) {
  return ReadProfileInt(section, key, fallback, path);
}

int ReadIniIntInRange(const char* section, const char* key, int fallback, int low, int high,
                      const char* path) {
  int value = ReadProfileInt(section, key, fallback, path);
  return value < low || value > high ? fallback : value;
}

int ReadIniIntClamped(const char* section, const char* key, int fallback, int low, int high,
                      const char* path) {
  return std::clamp(ReadProfileInt(section, key, fallback, path), low, high);
}

double ReadIniDoubleInRange(const char* section, const char* key, double fallback, double low,
                            double high, const char* path) {
  double value = ReadIniDouble(section, key, fallback, path);
  return value < low ? low : value > high ? high : value;
}

void WriteIniInt(const char* section, const char* key, int value, const char* path) {
  char text[16];
  std::snprintf(text, sizeof text, "%d", value);
  WriteProfileText(section, key, text, path);
}

void WriteIniDouble(const char* section, const char* key, double value, const char* path) {
  char text[kNumberTextSize];
  std::snprintf(text, sizeof text, "%lf", value);
  WriteProfileText(section, key, text, path);
}

double ReadIniDouble(const char* section, const char* key, double fallback, const char* path) {
  char text[kNumberTextSize];
  ReadProfileText(section, key, "NotFound", text, sizeof text, path);
  if (std::strcmp(text, "NotFound") == 0) return fallback;
  // strtod, unlike sscanf, is defined for numbers too large to hold; those and "inf" or
  // "nan" are no setting.
  char* end = nullptr;
  double value = std::strtod(text, &end);
  if (end == text || !std::isfinite(value)) return fallback;
  return value;
}

std::uint32_t ReadIniColor(const char* section, const char* key, std::uint32_t fallback,
                           const char* path) {
  char text[256];
  ReadProfileText(section, key, "NotFound", text, sizeof text, path);
  if (std::strcmp(text, "NotFound") == 0) return fallback;
  // A colour that is not given whole is not a colour. strtol, unlike sscanf, is defined for
  // numbers too large to hold.
  long parts[3];
  const char* p = text;
  for (int i = 0; i < 3; ++i) {
    char* end = nullptr;
    parts[i] = std::strtol(p, &end, 10);
    if (end == p || (i < 2 && *end != ',')) return fallback;
    p = end + 1;
  }
  return static_cast<std::uint32_t>((parts[0] & 0xFF) | ((parts[1] & 0xFF) << 8) |
                                    ((parts[2] & 0xFF) << 16));
}

const char* FormatFontString(const FontSpec& f) {
  std::snprintf(font_text, sizeof font_text, "%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%.31s",
                static_cast<int>(f.height), static_cast<int>(f.width),
                static_cast<int>(f.escapement), static_cast<int>(f.orientation),
                static_cast<int>(f.weight), f.italic, f.underline, f.strike_out, f.char_set,
                f.out_precision, f.clip_precision, f.quality, f.pitch_and_family, f.face_name);
  return font_text;
}

bool ParseFontString(const char* text, FontSpec* f) {
  long numbers[13];
  const char* p = text;
  for (int i = 0; i < 13; ++i) {
    char* end = nullptr;
    numbers[i] = std::strtol(p, &end, 10);
    if (end == p || *end != ',') return false;
    p = end + 1;
  }
  f->height = ClampLong(numbers[0], -1000, 1000);
  f->width = ClampLong(numbers[1], -1000, 1000);
  f->escapement = ClampLong(numbers[2], -3600, 3600);  // tenths of a degree
  f->orientation = ClampLong(numbers[3], -3600, 3600);
  f->weight = ClampLong(numbers[4], 0, 1000);
  std::uint8_t* bytes[8] = {&f->italic,        &f->underline,      &f->strike_out, &f->char_set,
                            &f->out_precision, &f->clip_precision, &f->quality,
                            &f->pitch_and_family};
  for (int i = 0; i < 8; ++i) *bytes[i] = static_cast<std::uint8_t>(numbers[5 + i] & 0xFF);
  std::snprintf(f->face_name, sizeof f->face_name, "%s", p);
  return true;
}

void WriteIniFont(const char* section, const char* key, const FontSpec& font, const char* path) {
  WriteProfileText(section, key, FormatFontString(font), path);
}

void ReadIniFont(const char* section, const char* key, FontSpec* font, const char* path) {
  char text[256];
  ReadProfileText(section, key, "-15,0,0,0,400,0,0,0,204,3,2,1,34,Arial", text, sizeof text, path);
  ParseFontString(text, font);
}

int GetMessageLevel() { return ReadIniIntInRange("GENERAL", "MessageLevel", 0, 0, 1, IniPath()); }
int GetPaperSize() {
  return std::clamp(ReadProfileInt("GENERAL", "PaperSize", 0, IniPath()), 0, kPaperSizeCount - 1);
}
int GetCodeFlag() { return ReadProfileInt("GENERAL", "CodeType", 0, IniPath()) == 0 ? 1 : 0; }
double GetMaxPercent() {
  return ReadIniDoubleInRange("GENERAL", "MaxPercent", 10.0, kMinMaxPercent, kMaxMaxPercent,
                              IniPath());
}

namespace {
std::FILE* trace_file = nullptr;
bool trace_first_call = true;
}  // namespace

void DebugLog(const char* format, ...) {
  if (!format) {
    if (trace_file) std::fclose(trace_file);
    trace_file = nullptr;
    return;
  }
  if (trace_first_call) {
    trace_first_call = false;
    char path[kPathSize];
    std::snprintf(path, sizeof path, "%s", MakeAppPath("debug.txt", -1));
    std::remove(path);
    trace_file = std::fopen(path, "w");
  }
  if (!trace_file) return;
  va_list args;
  va_start(args, format);
  std::vfprintf(trace_file, format, args);
  va_end(args);
  std::fflush(trace_file);
}
