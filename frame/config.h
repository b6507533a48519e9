// Paths in the program folder and typed values of the configuration file "PELMO.INI".
#pragma once

#include <cstdint>

// Full path of file `name` in the program folder, in one static buffer that the next call
// overwrites. Any drive or folder in `name` is dropped. With a language number other than -1
// the name is used as a format with that language's code (key Language<n+1> of "GENERAL":
// display text, comma, code), so "pmdlg%02d.DLL" becomes "pmdlg07.DLL".
const char* MakeAppPath(const char* name, int language);

// A file that a setting names: a full path (with a drive, or from the root) as it stands,
// any other name in the program folder, so that neither depends on the working folder. In
// one static buffer that the next call overwrites.
const char* ProgramFilePath(const char* name);

// Path of "PELMO.INI" (MakeAppPath with no language), in its own static buffer.
const char* IniPath();

// Languages are numbered 0 to kLanguageCount - 1 (keys Language1 to Language<count>).
constexpr int kLanguageCount = 100;

// Key Language of section "GENERAL", default 0, read at each call; a number that is no
// language gives 0.
int GetLanguage();

int ReadIniInt(const char* section, const char* key, int fallback, const char* path);
void WriteIniInt(const char* section, const char* key, int value, const char* path);
// `fallback` when the key is missing or its value is not a finite number.
double ReadIniDouble(const char* section, const char* key, double fallback, const char* path);

// A setting with a range: an integer outside [low, high] (an index past its list, say) is
// taken as missing and gives `fallback`; a number outside it is brought to the nearer end.
int ReadIniIntInRange(const char* section, const char* key, int fallback, int low, int high,
                      const char* path);
// A count or a size: a number outside [low, high] is brought to the nearer end, so that a
// loop over it or a font made from it stays within what the program can hold.
int ReadIniIntClamped(const char* section, const char* key, int fallback, int low, int high,
                      const char* path);
double ReadIniDoubleInRange(const char* section, const char* key, double fallback, double low,
                            double high, const char* path);
void WriteIniDouble(const char* section, const char* key, double value, const char* path);

// A colour: red in the low byte, green in the second, blue in the third.
std::uint32_t ReadIniColor(const char* section, const char* key, std::uint32_t fallback,
                           const char* path);

// The fields of a Windows LOGFONT in their order, without windows.h.
struct FontSpec {
  std::int32_t height, width, escapement, orientation, weight;
  std::uint8_t italic, underline, strike_out, char_set, out_precision, clip_precision, quality,
      pitch_and_family;
  char face_name[32];
};

// "13 numbers, each followed by a comma, then the face name", in its own static buffer.
const char* FormatFontString(const FontSpec& font);
// Fills `font` from that text form; false when it holds fewer than 13 numbers (the fields
// not supplied keep what they had). Sizes and angles are brought into what a font can be
// (at most 1000 units high or wide, weight 0 to 1000, angles within a full turn).
bool ParseFontString(const char* text, FontSpec* font);
void WriteIniFont(const char* section, const char* key, const FontSpec& font, const char* path);
void ReadIniFont(const char* section, const char* key, FontSpec* font, const char* path);

// The limits of the maximum percentage of reinforcement.
constexpr double kMinMaxPercent = 1.0;
constexpr double kMaxMaxPercent = 50.0;

// Settings of section "GENERAL" read at every call; a message level out of its range gives
// the default, a paper size or a percentage is brought to the nearer end of its range.
constexpr int kPaperSizeCount = 4;
int GetMessageLevel();  // MessageLevel 0 or 1, default 0
int GetPaperSize();     // PaperSize, default 0 (0 A4, 1 Letter, 2 Legal, 3 Executive)
int GetCodeFlag();      // 1 when CodeType is 0 (the default), else 0
double GetMaxPercent(); // MaxPercent, default 10.0

// Appends a formatted line to the trace file "debug.txt" in the program folder, made anew on
// the first call of the run; a null format closes the file.
void DebugLog(const char* format, ...);
