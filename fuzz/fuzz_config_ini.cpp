// Fuzz target: the configuration file PELMO.INI through the profile functions and the typed
// readers of frame/config.h: paths of the language's files, integers, numbers, colours and
// fonts, and what the writers put back is what the readers read.
#include <cstdint>
#include <cstring>
#include <string>

#include "frame/config.h"
#include "frame/profile.h"
#include "fuzz/fuzz_support.h"

namespace {

// The face name as a profile value keeps it: without the blanks at its end, which the
// profile functions take off every value (a name cut at 31 characters may end in one).
std::string FaceName(const FontSpec& font) {
  std::string face(font.face_name, strnlen(font.face_name, sizeof font.face_name));
  while (!face.empty() && std::strchr(" \t\r\n", face.back())) face.pop_back();
  return face;
}

bool SameFont(const FontSpec& a, const FontSpec& b) {
  return a.height == b.height && a.width == b.width && a.escapement == b.escapement &&
         a.orientation == b.orientation && a.weight == b.weight && a.italic == b.italic &&
         a.underline == b.underline && a.strike_out == b.strike_out &&
         a.char_set == b.char_set && a.out_precision == b.out_precision &&
         a.clip_precision == b.clip_precision && a.quality == b.quality &&
         a.pitch_and_family == b.pitch_and_family &&
         FaceName(a) == FaceName(b);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string ini = IniPath();
  WriteFuzzFile(ini, data, size);

  // The files of the current language; every name stays in the program folder.
  for (const char* name : {"units%02d.INI", "pmstr%02d.DLL", "pmdlg%02d.DLL", "../x%d.INI"}) {
    const std::string path = MakeAppPath(name, GetLanguage());
    if (path.compare(0, FuzzFolder().size(), FuzzFolder()) != 0 ||
        path.find('/', FuzzFolder().size()) != std::string::npos)
      FuzzFault("MakeAppPath(%s) leaves the program folder: %s", name, path.c_str());
  }
  GetMessageLevel();
  GetPaperSize();
  GetCodeFlag();
  GetMaxPercent();
  // Counts drive loops: whatever the file says, one stays within its range.
  const int languages = ReadIniIntClamped("GENERAL", "nLanguage", 0, 0, kLanguageCount, ini.c_str());
  if (languages < 0 || languages > kLanguageCount)
    FuzzFault("nLanguage read as %d", languages);
  // The files that settings name, whatever their text.
  for (const char* key : {"RTFReport", "RTFHeader"}) {
    char name[260];
    ReadProfileText("GENERAL", key, "", name, sizeof name, ini.c_str());
    ProgramFilePath(name);
  }
  ReadIniDouble("FONT", "ACADHeight", 2.5, ini.c_str());
  ReadIniColor("COLOR", "Section", 0x808080, ini.c_str());

  FontSpec font{};
  ReadIniFont("FONT", "Screen", &font, ini.c_str());
  WriteIniFont("FONT", "Screen", font, ini.c_str());
  FontSpec again{};
  ReadIniFont("FONT", "Screen", &again, ini.c_str());
  if (!SameFont(font, again))
    FuzzFault("the font written back reads as another: %s", FormatFontString(again));

  // A value written is the value read, whatever else the file holds.
  const char* const values[] = {"1", "-2.5", "text with = sign"};
  const char* value = values[size % 3];
  if (!WriteProfileText("FUZZ", "Key", value, ini.c_str())) FuzzFault("profile not written");
  char read[64];
  ReadProfileText("FUZZ", "Key", "missing", read, sizeof read, ini.c_str());
  if (std::strcmp(read, value) != 0)
    FuzzFault("profile key written as \"%s\" reads as \"%s\"", value, read);
  return 0;
}
