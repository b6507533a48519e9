// The one procedure of every picture preview: the picture of its binding fills the client
// area, drawn afresh at every paint and after every resize; Cancel, Enter and the close box
// end it. Each preview keeps its own template and binds what it draws.
#pragma once

#include <windows.h>

#include "output/canvas.h"

struct ReportContext;

struct PreviewBinding {
  // Draws the picture into `box` on the screen, from `data`.
  void (*draw)(Canvas* canvas, const CanvasRect& box, const ReportContext& context,
               const void* data);
  const void* data;
  int title = 0;           // message of the caption; 0 keeps the template's
  bool maximised = false;  // shown maximised rather than centred on its owner
  INT_PTR endResult = 0;   // what the dialog ends with
};

// WM_INITDIALOG's lparam is a PreviewBinding that stays valid while the dialog is open.
INT_PTR CALLBACK DlgPreview(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);

// For a named preview procedure that is handed its own data at WM_INITDIALOG: keeps
// `binding` (its data set from that lparam) in `kept`, which outlives the modal dialog, and
// answers the message through DlgPreview.
INT_PTR PreviewMessage(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam,
                       const PreviewBinding& binding, PreviewBinding* kept);
