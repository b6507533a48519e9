#include "frame/file_dialog.h"

#include <commdlg.h>

#include <cstdio>
#include <cstring>

#include "frame/messages.h"

bool AskFileName(const FileDialogSpec& spec, char* path, std::size_t size, int* fileOffset) {
  // Parts separated by NULs, the list ended by two.
  char filter[512] = "";
  std::snprintf(filter, sizeof filter - 1, "%s", GetMsg(spec.filterMessage));
  std::size_t length = std::strlen(filter);
  filter[length + 1] = '\0';
  if (length > 0) {
    char separator = filter[length - 1];
    for (std::size_t i = 0; i < length; ++i)
      if (filter[i] == separator) filter[i] = '\0';
  }
  char title[256];
  std::snprintf(title, sizeof title, "%s", GetMsg(spec.titleMessage));
  char fileTitle[256] = "";
  OPENFILENAMEA dialog = {};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = spec.owner;
  dialog.lpstrFilter = filter;
  dialog.nFilterIndex = 1;
  dialog.lpstrFile = path;
  dialog.nMaxFile = static_cast<DWORD>(size);
  dialog.lpstrFileTitle = fileTitle;
  dialog.nMaxFileTitle = sizeof fileTitle;
  dialog.lpstrTitle = title;
  dialog.lpstrDefExt = spec.defaultExtension;
  dialog.lpstrInitialDir = spec.initialFolder;
  // The working folder stays where it was: files of the program are never named by it.
  dialog.Flags = OFN_EXPLORER | OFN_LONGNAMES | OFN_HIDEREADONLY | OFN_PATHMUSTEXIST |
                 OFN_NOCHANGEDIR | spec.flags;
  BOOL chosen = spec.save ? GetSaveFileNameA(&dialog) : GetOpenFileNameA(&dialog);
  if (!chosen) return false;
  if (fileOffset) *fileOffset = dialog.nFileOffset;
  return true;
}
