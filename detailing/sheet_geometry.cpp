// Geometry of the drawing-sheet window (see sheet_geometry.h).
#include "detailing/sheet_geometry.h"

#include <algorithm>

#include "detailing/detailing_messages.h"

// Computes the sheet window's size, scrolling and zoom, and the frame and text fit on screen or
// printer, without touching a device or keeping state. Window sizing starts from the maximised
// size, which can be derived from the work area, and the result can then be held within that area.
// Scroll ranges follow from the client size and zoom, and scroll requests are answered against
// them. The binding edge decided here shapes both the screen and the printer frame.
bool PaperBindsLeft(const SheetPaper& paper) {
  return (paper.paper == kSheetPaperA4) != paper.landscape;
}

SheetWindowSize ComputeSheetWindowSize(const SheetScreenMetrics& s, int paper, int zoom) {
  bool zoomed = zoom > 0;
  // A4 stands upright and A3 lies flat, so both are 297 mm high and just the width differs.
  int paperWidth = paper == kSheetPaperA4 ? 210 : 420;
  int sheetHeight = s.maximisedHeight - s.menuHeight - (s.captionHeight - 10) - s.toolbarHeight -
                    (zoomed ? s.horizontalScrollHeight : 0);
  sheetHeight = std::max(sheetHeight, 0);
  SheetWindowSize size;
  // Multiplying before dividing keeps the precision: a sheet height of 920 on A4 gives 920 x 210 /
  // 297 = 650.
  size.width = sheetHeight * paperWidth / 297 + (zoomed ? s.verticalScrollWidth : 0);
  size.height = s.maximisedHeight - 10;
  // Too wide for the screen, so the width leads instead. On A3 a sheet height of 920 asks for
  // 1301; with 1200 available the sheet becomes 1200 x 297 / 420 = 848 high, and the bars are
  // added back to get the window height.
  if (size.width > s.maximisedWidth) {
    size.width = std::max(s.maximisedWidth - (zoomed ? s.verticalScrollWidth : 0), 0);
    sheetHeight = size.width * 297 / paperWidth;
    size.height = sheetHeight + s.menuHeight + s.captionHeight + s.toolbarHeight +
                  (zoomed ? s.horizontalScrollHeight : 0);
  }
  size.height = std::max(size.height, 0);
  return size;
}

void SetMaximisedFromWorkArea(SheetScreenMetrics* screen, int workWidth, int workHeight,
                              int frameX, int frameY) {
  // The frame lies beyond both edges, hence twice: 1920 with a frame of 8 gives 1936.
  screen->maximisedWidth = std::max(workWidth, 0) + 2 * std::max(frameX, 0);
  screen->maximisedHeight = std::max(workHeight, 0) + 2 * std::max(frameY, 0);
}

SheetWindowSize FitSheetWindow(SheetWindowSize size, int workWidth, int workHeight) {
  // The inner max keeps the upper bound from falling below 0, which std::clamp requires.
  size.width = std::clamp(size.width, 0, std::max(workWidth, 0));
  size.height = std::clamp(size.height, 0, std::max(workHeight, 0));
  return size;
}

// A client height of 800 gives a page of 40 and a range of 200, the same at every zoom above 0.
// Positions are cut to the new range, so a shrinking window cannot leave one beyond its end.
void ComputeSheetScroll(int clientWidth, int clientHeight, int zoom, SheetScrollBar* vertical,
                        SheetScrollBar* horizontal) {
  clientWidth = std::max(clientWidth, 0);
  clientHeight = std::max(clientHeight, 0);
  vertical->page = clientHeight / 20;
  horizontal->page = clientWidth / 20;
  if (zoom > 0) {
    vertical->maximum = clientHeight / 4;
    horizontal->maximum = clientWidth / 4;
    vertical->position = std::min(vertical->position, vertical->maximum);
    horizontal->position = std::min(horizontal->position, horizontal->maximum);
  } else {
    vertical->maximum = horizontal->maximum = 0;
    vertical->position = horizontal->position = 0;
  }
}

int ScrollRequestPosition(const SheetScrollBar& bar, int request, int thumb) {
  int p = bar.position, m = bar.maximum;
  switch (request) {
    case kScrollLineUp:
      // A step that would overshoot stops at the end: position 5 with a line of 10 goes to 0.
      // Already at the end, -1 spares a redraw.
      return p <= 0 ? -1 : std::max(p - bar.line, 0);
    case kScrollLineDown:
      return p >= m ? -1 : std::min(p + bar.line, m);
    case kScrollPageUp:
      return p <= 0 ? -1 : std::max(p - bar.page, 0);
    case kScrollPageDown:
      return p >= m ? -1 : std::min(p + bar.page, m);
    case kScrollThumbPosition: {
      int target = std::clamp(thumb, 0, std::max(m, 0));
      return target == p ? -1 : target;
    }
    case kScrollTop:
      return p == 0 ? -1 : 0;
    case kScrollBottom:
      return p == m ? -1 : m;
    // Thumb tracking and the end-of-scroll notice land here, so dragging moves nothing until the
    // final thumb position arrives.
    default:
      return -1;
  }
}

// A direction of 0 counts as a step out. An odd zoom of 19 steps in to 20, not 21.
int SteppedSheetZoom(int zoom, int direction) {
  if (direction > 0) return zoom < kMaxSheetZoom ? std::min(zoom + kSheetZoomStep, kMaxSheetZoom) : zoom;
  return zoom > 0 ? std::max(zoom - kSheetZoomStep, 0) : zoom;
}

int WheelSheetZoom(int zoom, int wheelDistance) {
  return SteppedSheetZoom(zoom, wheelDistance > 0 ? 1 : -1);
}

SheetMenuStates ComputeSheetMenuStates(int zoom, bool separateBars) {
  SheetMenuStates states;
  states.zoomReset = zoom > 0;
  states.zoomOut = zoom > 0;
  states.zoomIn = zoom < kMaxSheetZoom;
  states.cageSheet = !separateBars;
  return states;
}

int PrinterPaperKind(const PrinterPage& page) {
  // Guards the divisions below against a device that reports no resolution.
  if (page.dpiX <= 0 || page.dpiY <= 0) return 0;
  double w = static_cast<double>(page.physicalWidth) / page.dpiX;
  double h = static_cast<double>(page.physicalHeight) / page.dpiY;
  auto within = [](double v, double low, double high) { return v > low && v < high; };
  // Sizes are in inches, in either orientation, with strict bounds: A4 at about 8.27 x 11.69
  // passes, while 8.5 x 11 fails because 11 is not above 11.
  if ((within(w, 8, 9) && within(h, 11, 12)) || (within(w, 11, 12) && within(h, 8, 9)))
    return kSheetPaperA4;
  if ((within(w, 11, 12) && within(h, 16, 17)) || (within(w, 16, 17) && within(h, 11, 12)))
    return kSheetPaperA3;
  return 0;
}

int CheckPrinterPaper(const PrinterPage& page, int sheetPaper) {
  int kind = PrinterPaperKind(page);
  if (kind == 0) return kMsgPrinterPaperNotA4OrA3;
  return kind == sheetPaper ? 0 : kMsgPrinterPaperDiffers;
}

CanvasRect ScreenSheetFrame(const CanvasRect& sheet, double scale, const SheetPaper& paper) {
  // At 4 pixels per mm the binding is 80 and the margin 20, so an upright A4 sheet of 840 x 1188
  // gets the frame 80, 20, 820, 1168.
  int binding = DeviceUnits(20 * scale), margin = DeviceUnits(5 * scale);
  CanvasRect frame = sheet;
  if (PaperBindsLeft(paper)) {
    frame.left += binding;
    frame.top += margin;
  } else {
    frame.top += binding;
    frame.left += margin;
  }
  frame.right -= margin;
  frame.bottom -= margin;
  return frame;
}

CanvasRect PrinterSheetFrame(const CanvasRect& sheet, const PrinterPage& page,
                             const SheetPaper& paper) {
  double d = page.dpiX * 0.03937007874015748;  // device units per mm
  int five = DeviceUnits(5 * d);
  // A printer that cannot print within 5 mm of the edge gets a small margin, not a negative one.
  int my = page.offsetY < five ? five - page.offsetY : 2;
  // Coordinates start at the printable area, so the part the printer already leaves blank is
  // deducted. At 600 dpi 5 mm is 118 units; an offset of 100 leaves 18.
  int mx = page.offsetX < five ? five - page.offsetX : 2;
  CanvasRect frame = sheet;
  if (PaperBindsLeft(paper)) {
    frame.top += my;
    frame.right -= mx;
    frame.bottom -= my;
    // Must follow the change to frame.right, since the 185 mm are measured back from the narrowed
    // edge. The sum gives that width because the sheet's left is 0.
    if (paper.paper == kSheetPaperA4) frame.left += frame.right - DeviceUnits(185 * d);
    else frame.left += DeviceUnits(20 * d) - page.offsetX;
  } else {
    frame.top += DeviceUnits(20 * d) - page.offsetY;
    frame.right -= mx;
    frame.bottom -= my;
    frame.left += mx;
  }
  return frame;
}

double ScreenPrinterFit(int dpiX, int dpiY, int paper, int zoom) {
  int p = std::min(dpiX, dpiY);
  bool a4 = paper == kSheetPaperA4;
  double fit = p * 2 * (a4 ? 0.0033333333333333335 : 0.002352941176470588);
  // One fixed increase for each even level from 2 to 20, not growing with the zoom: A4 at 96 dpi
  // has 0.64 at zoom 0 and 0.672 at any of those levels.
  if (zoom >= 2 && zoom <= 20 && zoom % 2 == 0) fit *= a4 ? 1.05 : 1.1;
  return fit;
}

// Proportional to the frame's smaller side; on A3 a side of 4200 units gives a fit of 1.
double PrinterFrameFit(const CanvasRect& frame, int paper) {
  int m = std::min(frame.right - frame.left, frame.bottom - frame.top);
  return m * (paper == kSheetPaperA4 ? 0.00033588606744592236 : 0.0002380952380952381);
}
