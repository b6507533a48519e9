// Tests' reader of report files: a report streamed into a real rich-edit control, as a word
// processor opens it.
#pragma once

#include <windows.h>

#include <string>

struct LoadedReport {
  bool read;         // the control took the whole file without an error
  std::string text;  // what it shows, in code page 1251
  LONG objects;      // pictures and other objects it holds
  int dark_pixels;   // of what the control shows
};

// Streams the RTF file into a rich-edit control of the given class ("RICHEDIT" of
// RICHED32.DLL, "RichEdit20A"); a picture of what it shows goes to "<class>_report.bmp".
LoadedReport LoadIntoRichEdit(const char* window_class, const std::string& path);
