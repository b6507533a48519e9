// The rich-text message box: reports a bad input value or a notice in rich text (so that
// Greek letters of the Symbol font and formatting can appear), with the offending field
// focused and its text selected. Modal, owned by the given dialog. Win32 code.
#pragma once

#include <windows.h>

#include "frame/bad_value_box.h"

// What the box's dialog procedure is handed.
struct RtfBoxParams {
  const char* text;     // the whole rich text
  const char* caption;  // null: the template's own
  int helpContext;      // -1: no Help button
  int picture;          // -1: the system's icon below; otherwise a bitmap of ResourceModule
  int streamFormat;     // always 2: rich text
  const char* icon;     // the system's stop icon for a refusal, its warning icon for a warning
};

// ShowRtfMessage (frame/bad_value_box.h) shows its message on "RTFError".
// A ready text and caption (null: the standard one).
int ShowRtfText(HWND dialog, const char* text, const char* caption, int control);
// The general form on "RTFError"; the result is the button that closed the box (1 or 2).
int ShowRtfError(HWND dialog, const char* text, const char* caption, int control,
                 int helpContext = -1, int picture = -1, int streamFormat = 2);
// The same on "RTFErrorI", whose button 2 lets the user go on.
int ShowRtfErrorI(HWND dialog, const char* text, const char* caption, int control,
                  int helpContext = -1, int picture = -1, int streamFormat = 2);

INT_PTR CALLBACK DlgRTFError(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);

// Controls of "RTFError" and "RTFErrorI".
constexpr int kRtfBoxTextId = 101;
constexpr int kRtfBoxPictureId = 102;
constexpr int kRtfBoxHelpId = 9;
