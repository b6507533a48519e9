// The Open and Save dialogs of state files (debug mode's items of the sheet menu).
#include <windows.h>
#include <commdlg.h>

#include <cstdio>
#include <cstring>

#include "frame/messages.h"
#include "frame/sheet_kit.h"
#include "frame/state_file.h"

namespace {

char state_file_name[260];

const char* AskStateFile(bool save) {
  // The filter's last character separates its parts.
  char filter[512];
  std::snprintf(filter, sizeof filter - 1, "%s", GetMsg(7000));
  std::size_t length = std::strlen(filter);
  filter[length + 1] = '\0';
  if (length > 0) {
    char separator = filter[length - 1];
    for (std::size_t i = 0; i < length; ++i)
      if (filter[i] == separator) filter[i] = '\0';
  }
  char title[256];
  std::snprintf(title, sizeof title, "%s", GetMsg(save ? 7002 : 7001));
  char fileTitle[256] = "";

  OPENFILENAMEA dialog = {};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = GetActiveWindow();
  dialog.lpstrFilter = filter;
  dialog.nFilterIndex = 1;
  dialog.lpstrFile = state_file_name;
  dialog.nMaxFile = sizeof state_file_name;
  dialog.lpstrFileTitle = fileTitle;
  dialog.nMaxFileTitle = sizeof fileTitle;
  dialog.lpstrTitle = title;
  dialog.Flags = OFN_EXPLORER | OFN_LONGNAMES | OFN_HIDEREADONLY | OFN_PATHMUSTEXIST;
  BOOL chosen;
  if (save) {
    dialog.Flags |= OFN_OVERWRITEPROMPT;
    chosen = GetSaveFileNameA(&dialog);
  } else {
    dialog.Flags |= OFN_FILEMUSTEXIST;
    dialog.lpstrDefExt = "SAV";
    chosen = GetOpenFileNameA(&dialog);
  }
  if (!chosen) return nullptr;
  CutStateFileExtension(state_file_name);
  return state_file_name;
}

}  // namespace

const char* AskOpenStateFile() { return AskStateFile(false); }
const char* AskSaveStateFile() { return AskStateFile(true); }
