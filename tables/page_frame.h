// What the pages of the reference sheets share: the frame of messages every page handles,
// the sheet's buttons and menu as these read-only sheets use them, and the launcher.
// Win32 code.
#pragma once

#include <windows.h>

constexpr UINT kHideFrameMessage = WM_USER + 2;
constexpr int kCalcCommand = 1998;

// What sets one page apart inside the frame of messages that all pages share.
struct PageRole {
  int index;          // ActivePage while it is shown
  int help_context;
  bool debug_items;   // enables Open and Save of the sheet menu in debug mode
  bool posts_calc;    // OK posts the Calculate command first
  void (*activate)(HWND page);
};

// Handles the messages every page shares; true when it did, with the answer in *answer.
bool HandlePageFrame(HWND page, UINT message, WPARAM wparam, LPARAM lparam,
                     const PageRole& role, INT_PTR* answer);

void SetPageResult(HWND page, LONG_PTR result);
void HideCalcButton();
// The first page of a sheet: only the Calculate button, the mode's own menu item removed,
// the frame window hidden once the sheet is up.
void InitFirstPage(HWND page, int mode_command);

struct PageSpec {
  const char* template_name;
  DLGPROC procedure;
  int title_message;  // 0: the template's caption
};

// Builds and runs a sheet of up to three pages with the caption message; returns when it
// has closed (the sheet's buttons forgotten).
void RunReferenceSheet(int caption_message, const PageSpec* specs, int count);
