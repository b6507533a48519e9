#include "frame/help.h"

#include <cstdio>

#include "frame/config.h"

void OpenHelp(HWND owner, UINT command, ULONG_PTR data) {
  char path[MAX_PATH];
  std::snprintf(path, sizeof path, "%s", MakeAppPath("pm%02d.hlp", GetLanguage()));
  // A missing file would make the help viewer complain that it cannot find it.
  DWORD attributes = GetFileAttributesA(path);
  if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY)) return;
  WinHelpA(owner, path, command, data);
}
