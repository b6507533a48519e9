// What the pages of the local modes share: their pictures, the report's bitmaps and how a
// problem of a check is shown. Win32 code.
#pragma once

#include <windows.h>

#include "local/local_problem.h"
#include "output/canvas.h"
#include "output/report_context.h"

// Loads the bitmap of ResourceModule onto the static, sized to it; the handle goes into
// *kept, whose former bitmap is deleted.
void ShowLocalPagePicture(HWND page, int control, int bitmap, HBITMAP* kept);

// Deletes the pictures a page kept and clears their handles, when its sheet closes.
void FreeLocalPagePictures(HBITMAP* pictures, int count);
template <int N>
void FreeLocalPagePictures(HBITMAP (&pictures)[N]) {
  FreeLocalPagePictures(pictures, N);
}

// The report's bitmap of ResourceModule (ReportPictures.bitmap).
void WriteLocalReportBitmap(void* context, int id);
// A report picture `width` x `height` device units large, drawn by `draw` into that box under
// the report's context and set at `goalWidth` x `goalHeight` twips.
void WriteLocalReportDrawing(int width, int height, int goalWidth, int goalHeight,
                             const ReportContext& context,
                             void (*draw)(Canvas* canvas, const CanvasRect& box,
                                          const ReportContext& context));

// Shows a stored bar diameter (mm) in its combo, as ShowBarDiameter does. A diameter that no
// list of the variant offers, as a state file may hold it, is named to the user by its
// field's name (message `name`) and the first of the list taken instead.
void ShowLocalBarDiameter(HWND page, int combo, int steelClass, double* diameter,
                          BarListVariant variant, int name);

// A page's binding: the parameter of its template, kept at WM_INITDIALOG (whose lparam is
// the page's PROPSHEETPAGE) and found again by the page's handle; null before.
void KeepLocalPageBinding(HWND page, LPARAM initParam);
const void* LocalPageBindingOf(HWND page);

// What a local mode's pages do alike with the sheet's buttons.
struct LocalModeButtons {
  int (*calculate)(HWND page, bool report);  // after the page was read
  const double* slots;                       // the chart's factors, 5 from message 45000
  int* calcOnActivate;
};

// Calculate and Report (after `read` of the page) and Chart; true when `id` was one of them.
bool HandleLocalModeButton(HWND page, int id, int (*read)(HWND page),
                           const LocalModeButtons& buttons);
// On PSN_SETACTIVE, a calculation asked for on the page's activation is posted.
void PostLocalCalcOnActivate(HWND page, LPARAM notify, const LocalModeButtons& buttons);

// Draws item `item` of an owner-drawn picture combo: the bitmap (deleted again) into the
// item's rectangle and a frame, black when the item is selected.
void DrawLocalPictureItem(const DRAWITEMSTRUCT* item, int bitmap);
