// The platform's Open and Save dialogs over a filter and a title from the string library.
#pragma once

#include <windows.h>

#include <cstddef>

struct FileDialogSpec {
  HWND owner;
  int filterMessage;  // its last character separates the parts: "Файлы (*.sav)|*.sav|"
  int titleMessage;
  bool save;                     // the Save dialog, else the Open dialog
  DWORD flags;                   // besides explorer style, long names, no read-only box,
                                 // an existing folder and the working folder kept
  const char* defaultExtension;  // null: none
  const char* initialFolder;     // null: the platform's choice
};

// Shows the dialog with `path` as the name it starts from; the name chosen replaces it (at
// most size - 1 characters). False when the user cancels. *fileOffset, when given, receives
// where the file name starts in the path.
bool AskFileName(const FileDialogSpec& spec, char* path, std::size_t size,
                 int* fileOffset = nullptr);
