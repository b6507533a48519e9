// The render driver of the drawing sheet: one routine for the screen, a printer and the
// drawing file. It works out the pass's values for its target (sheet rectangle, frame,
// scale, fit factors, text heights, fonts), draws the frame, the format captions, the title
// block with its side strip and the author caption, and closes the drawing file of an export.
// The sheet's content (views and tables) is drawn by the detailing drawers between frame and
// captions.
#pragma once

#include "detailing/detail_sheet.h"
#include "detailing/sheet_pass.h"
#include "detailing/shtamp_texts.h"

// What the window shows.
struct SheetView {
  SheetPaper paper;
  bool cage;  // the cage sheet, else the detailing sheet
  int zoom;
};

// What the screen pass needs of the window (pixels).
struct ScreenSheetDevice {
  CanvasRect client;
  int toolbarHeight, horizontalScrollHeight, verticalScrollWidth;
  int screenWidth, screenHeight;  // the screen's resolution
  int dpiX, dpiY;
  int verticalPosition, horizontalPosition;  // of the scroll bars, used when zoomed
};

struct SheetTarget {
  CanvasKind kind;  // kScreen, kPrinter or kDrawingFile
  ScreenSheetDevice screen;
  PrinterPage printer;
  double acadHeight;  // FONT/ACADHeight, mm: the drawing file's text height
};

// The drawing file's text heights come from ACADHeight x 18, held at most this.
constexpr double kMaxAcadHeight = 100.0;

enum : int { kSheetPassReady = 0, kSheetPassEmpty = -1 };

// The pass's values: kSheetPassReady, kSheetPassEmpty when there is nothing to draw on (a
// minimised window, a device that reports no size), or the message of a printer paper that
// does not fit the sheet (11136, 11137).
int PrepareSheetPass(const SheetView& view, const SheetTarget& target,
                     const FontSpec& captionFont, SheetPass* pass);

// Draws the sheet of a prepared pass: on `canvas` for a device, into the open drawing file
// for a file pass (canvas null), which it then ends and closes. The detailing sheet shows
// the column of `content` (none: the frame and title block alone). False when the file pass
// found no file open or the file could not be written (CloseDxf has told the user).
bool RenderSheet(Canvas* canvas, const SheetPass& pass, const Shtamp3Texts& form3,
                 const Shtamp4Texts& form4, const DetailSheetContent* content = nullptr);

// Opens the drawing file of a sheet export: the file's y flip for the paper's page and its
// extent, then the file with its header. False when it cannot be created.
bool BeginSheetExport(const char* path, int paper);
