// Geometry of the drawing-sheet window: its size for the paper, the scroll ranges and
// requests, the zoom steps, the menu states, the printer's paper and the sheet frame on the
// screen and on a printer. Plain functions of plain numbers, so that the window procedure
// only gathers the device's numbers and applies the results.
#pragma once

#include "output/canvas.h"

enum : int { kSheetPaperA4 = 1, kSheetPaperA3 = 2 };

// The zoom runs from 0 to kMaxSheetZoom in steps of 2; the sheet is drawn (1 + zoom / 20)
// times its fitted size.
constexpr int kMaxSheetZoom = 20;
constexpr int kSheetZoomStep = 2;

// The paper and orientation that the sheet is drawn on. Only A4 portrait and A3 landscape
// are reachable from the commands; the others are left behind by a printer page only.
struct SheetPaper {
  int paper;      // kSheetPaperA4 or kSheetPaperA3
  bool landscape;
};

// A4 portrait and A3 landscape bind at the left edge, the other two at the top edge.
bool PaperBindsLeft(const SheetPaper& paper);

// The screen's numbers that the window size depends on (pixels).
struct SheetScreenMetrics {
  int maximisedWidth, maximisedHeight;
  int menuHeight, captionHeight, toolbarHeight;
  int verticalScrollWidth, horizontalScrollHeight;
};

struct SheetWindowSize {
  int width, height;  // the window is placed at the screen's top-left corner
};

// The window size for the paper at the zoom: the sheet fills the maximised height, or the
// maximised width when it is too wide for it. Never negative.
SheetWindowSize ComputeSheetWindowSize(const SheetScreenMetrics& screen, int paper, int zoom);
// What a maximised window measures on a work area of `workWidth` x `workHeight` with the
// window's sizing frame of `frameX`, `frameY` pixels: the frame lies beyond the area.
void SetMaximisedFromWorkArea(SheetScreenMetrics* screen, int workWidth, int workHeight,
                              int frameX, int frameY);
// The window size held within the work area, so that no part of the sheet lies off the screen.
SheetWindowSize FitSheetWindow(SheetWindowSize size, int workWidth, int workHeight);

// Range and steps of one scroll bar.
struct SheetScrollBar {
  int position, maximum, page, line;
};

// Ranges and page steps for a client area at the zoom; at zoom 0 both ranges and positions
// become 0 (the bars are hidden). The line steps are kept.
void ComputeSheetScroll(int clientWidth, int clientHeight, int zoom, SheetScrollBar* vertical,
                        SheetScrollBar* horizontal);

// The scroll requests, with the platform's numbers.
enum : int {
  kScrollLineUp = 0,
  kScrollLineDown = 1,
  kScrollPageUp = 2,
  kScrollPageDown = 3,
  kScrollThumbPosition = 4,
  kScrollThumbTrack = 5,
  kScrollTop = 6,
  kScrollBottom = 7,
  kScrollEnd = 8,
};

// The bar's new position for a request, or -1 when nothing changes (nothing is redrawn).
// A thumb position outside the range is brought into it.
int ScrollRequestPosition(const SheetScrollBar& bar, int request, int thumb);

// The zoom after a step in (+1) or out (-1), within 0 and kMaxSheetZoom.
int SteppedSheetZoom(int zoom, int direction);
// The wheel: a positive distance zooms in, zero or negative out.
int WheelSheetZoom(int zoom, int wheelDistance);

struct SheetMenuStates {
  bool zoomReset, zoomIn, zoomOut;  // commands 1207, 1208, 1209
  bool cageSheet;                   // command 1203: no cage sheet for separate bars
};
SheetMenuStates ComputeSheetMenuStates(int zoom, bool separateBars);

// A printer page as the device reports it: physical size and offsets in device units, the
// printable area and the pixels per inch.
struct PrinterPage {
  int physicalWidth, physicalHeight;
  int offsetX, offsetY;
  int printableWidth, printableHeight;
  int dpiX, dpiY;
};

// 0 when the page is paper of the sheet's kind, 11136 when it is neither A4 nor A3 (or the
// device reports no pixels per inch), 11137 when it is the other of the two.
int CheckPrinterPaper(const PrinterPage& page, int sheetPaper);
// The paper kind of the page (kSheetPaperA4, kSheetPaperA3) or 0.
int PrinterPaperKind(const PrinterPage& page);

// The frame on the screen: the sheet rectangle narrowed by the binding margin of 20 mm and
// 5 mm at the other edges, at `scale` pixels per mm.
CanvasRect ScreenSheetFrame(const CanvasRect& sheet, double scale, const SheetPaper& paper);
// The frame on a printer, from the printable area 0, 0, width, height: 5 mm from the paper's
// edges (2 units where the printer's own margin is wider), the A4 frame 185 mm wide.
CanvasRect PrinterSheetFrame(const CanvasRect& sheet, const PrinterPage& page,
                             const SheetPaper& paper);

// The text fit of the title block and captions: on the screen from its pixels per inch
// (more at the zoom levels 2 to 20), on a printer from the frame's smaller side.
double ScreenPrinterFit(int dpiX, int dpiY, int paper, int zoom);
double PrinterFrameFit(const CanvasRect& frame, int paper);
