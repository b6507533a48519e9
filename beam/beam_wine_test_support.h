// What the beam modes' Wine tests share: a field typed as the user types it, what a box
// shows, and whether a window drew a picture.
#pragma once

#include <windows.h>

#include <string>

#include "frame/wine_harness.h"

// Keys typed into a field of `page` as the user types them: its text selected, a backspace
// clears it, then one character after another, "." as the user's decimal separator.
inline void TypeKeysInto(HWND page, int control, const std::string& text) {
  HWND field = GetDlgItem(page, control);
  SetFocus(field);
  SendMessageA(field, EM_SETSEL, 0, -1);
  SendMessageA(field, WM_CHAR, '\b', 1);
  for (unsigned char c : DecimalText(text.c_str())) SendMessageA(field, WM_CHAR, c, 1);
}

// What a box shows: the texts of its controls, one a line.
inline std::string BoxText(HWND box) {
  std::string text;
  EnumChildWindows(
      box,
      [](HWND child, LPARAM all) {
        *reinterpret_cast<std::string*>(all) += WindowText(child) + "\n";
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&text));
  return text;
}

