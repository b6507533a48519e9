// What the column modes' Wine tests share: their UTF-8 texts in the pages' code page, and
// how they see a preview's picture and end the preview as a user does.
#pragma once

#include <windows.h>

#include <string>

#include "frame/wine_harness.h"

// Texts of the tests are UTF-8; the pages show code page 1251.
inline std::string Cp1251(const char* utf8) {
  wchar_t wide[512];
  char narrow[512];
  MultiByteToWideChar(CP_UTF8, 0, utf8, -1, wide, 512);
  WideCharToMultiByte(1251, 0, wide, -1, narrow, sizeof narrow, nullptr, nullptr);
  return narrow;
}

// The two ways a user ends a preview: Escape at the focus and the close box.
struct PreviewClosing {
  const char* what;
  void (*close)(HWND preview);
};
inline void PressEscape(HWND) { PressKeyAtFocus(VK_ESCAPE); }
inline void ClickTheCloseBox(HWND preview) { PostMessageA(preview, WM_SYSCOMMAND, SC_CLOSE, 0); }
inline constexpr PreviewClosing kPreviewClosings[] = {{"Escape", PressEscape},
                                                      {"close box", ClickTheCloseBox}};
