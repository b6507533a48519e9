// The language libraries: dialogs, menus and pictures from "pmdlg%02d.DLL", messages from
// "pmstr%02d.DLL", with language 07 as the fallback.
#include <cstdio>

#include "frame/app.h"
#include "frame/config.h"
#include "frame/message_box.h"
#include "frame/messages.h"

namespace {

HMODULE LoadAsData(const char* path) {
  return LoadLibraryExA(path, nullptr, LOAD_LIBRARY_AS_DATAFILE);
}

bool LookupString(int id, char* buffer, std::size_t size) {
  if (!StringModule || id < 0 || id > 0xFFFF) return false;
  return LoadStringA(StringModule, static_cast<UINT>(id), buffer, static_cast<int>(size)) > 0;
}

void ReportMissingMessage(const char* text) {
  AppMessageBox(GetActiveWindow(), text, "Internal error", MB_OK);
}

}  // namespace

void InstallMessageLookup() { SetMessageLookup(LookupString, ReportMissingMessage); }

int LoadLanguageLibraries() {
  char path[MAX_PATH];
  // The dialog library of the configured language as an ordinary library, its fallback as
  // data only; the string library the other way round.
  std::snprintf(path, sizeof path, "%s", MakeAppPath("pmdlg%02d.DLL", GetLanguage()));
  ResourceModule = LoadLibraryA(path);
  if (!ResourceModule) {
    ShowErrorBox("Cannot load %s\nRussian language version will be used", path);
    WriteIniInt("GENERAL", "Language", 0, IniPath());
    ResourceModule = LoadAsData(MakeAppPath("pmdlg07.DLL", -1));
    if (!ResourceModule) {
      ShowErrorBox("Cannot load pmdlg07.DLL");
      return 0;
    }
  }
  std::snprintf(path, sizeof path, "%s", MakeAppPath("pmstr%02d.DLL", GetLanguage()));
  StringModule = LoadAsData(path);
  if (!StringModule) {
    ShowErrorBox("Cannot load %s\nRussian language version will be used", path);
    WriteIniInt("GENERAL", "Language", 0, IniPath());
    StringModule = LoadLibraryA(MakeAppPath("pmstr07.DLL", -1));
    if (!StringModule) {
      ShowErrorBox("Cannot load pmstr07.DLL");
      return 0;
    }
  }
  InstallMessageLookup();
  return 1;
}
