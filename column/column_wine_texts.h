// What the column modes' Wine tests share: their UTF-8 texts in the pages' code page.
#pragma once

#include <windows.h>

#include <string>

// Texts of the tests are UTF-8; the pages show code page 1251.
inline std::string Cp1251(const char* utf8) {
  wchar_t wide[512];
  char narrow[512];
  MultiByteToWideChar(CP_UTF8, 0, utf8, -1, wide, 512);
  WideCharToMultiByte(1251, 0, wide, -1, narrow, sizeof narrow, nullptr, nullptr);
  return narrow;
}
