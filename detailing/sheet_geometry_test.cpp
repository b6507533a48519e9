// The drawing-sheet window's geometry: window size, scroll ranges and requests, zoom steps,
// menu states, the printer's paper, the frame on the screen and on printers and the fit
// factors, each worked by hand from the window's sizing rules.
#include "detailing/sheet_geometry.h"

#include <gtest/gtest.h>

namespace {

// A maximised window of a 1280 x 1024 and of a 1920 x 1080 screen; menu 20, caption 23,
// toolbar 26, scroll bars 17 pixels.
const SheetScreenMetrics kScreen1280 = {1288, 1002, 20, 23, 26, 17, 17};
const SheetScreenMetrics kScreen1920 = {1936, 1056, 20, 23, 26, 17, 17};

TEST(SheetWindowSize, FillsTheHeightOrTheWidth) {
  struct Case {
    const SheetScreenMetrics* screen;
    int paper, zoom, width, height;
  } cases[] = {
      // H = 1002 - 20 - 13 - 26 = 943; A4: 943 x 210 / 297 = 666, height 1002 - 10.
      {&kScreen1280, kSheetPaperA4, 0, 666, 992},
      // Zoomed: H = 926, 926 x 210 / 297 = 654 plus the vertical bar.
      {&kScreen1280, kSheetPaperA4, 2, 671, 992},
      // A3: 943 x 420 / 297 = 1333 > 1288: the width is the screen's, 1288 x 297 / 420 = 910
      // high plus menu, caption and toolbar.
      {&kScreen1280, kSheetPaperA3, 0, 1288, 979},
      // Zoomed: 1288 - 17 = 1271 wide, 1271 x 297 / 420 = 898 + 69 + 17.
      {&kScreen1280, kSheetPaperA3, 20, 1271, 984},
      // H = 997: 997 x 420 / 297 = 1409 fits.
      {&kScreen1920, kSheetPaperA3, 0, 1409, 1046},
      {&kScreen1920, kSheetPaperA3, 4, 1402, 1046},
      {&kScreen1920, kSheetPaperA4, 0, 704, 1046},
  };
  for (const Case& c : cases) {
    SheetWindowSize size = ComputeSheetWindowSize(*c.screen, c.paper, c.zoom);
    EXPECT_EQ(size.width, c.width) << c.paper << " zoom " << c.zoom;
    EXPECT_EQ(size.height, c.height) << c.paper << " zoom " << c.zoom;
  }
  // A screen too small for toolbar and menu gives an empty window, never a negative one.
  SheetWindowSize tiny = ComputeSheetWindowSize({10, 30, 20, 23, 26, 17, 17}, kSheetPaperA3, 4);
  EXPECT_GE(tiny.width, 0);
  EXPECT_GE(tiny.height, 0);
}

// The window is sized on the work area, the maximised size being the area plus the sizing
// frame beyond each edge, and held within the area: on a 1280 x 1024 screen with no task
// bar the A4 window ends on the screen whatever the frame.
TEST(SheetWindowSize, StaysWithinTheWorkArea) {
  struct Case {
    int frame, paper, width, height;
  } cases[] = {
      // Maximised 1032 high: H = 1032 - 20 - 13 - 26 = 973, 973 x 210 / 297 = 687; 1022 high.
      {4, kSheetPaperA4, 687, 1022},
      // Maximised 1040: H = 981, 693 wide; 1030 high is held at 1024.
      {8, kSheetPaperA4, 693, 1024},
      // A3: 973 x 420 / 297 = 1375 > 1288: 1288 x 297 / 420 = 910 + 69; 1288 wide held at 1280.
      {4, kSheetPaperA3, 1280, 979},
  };
  for (const Case& c : cases) {
    SheetScreenMetrics m = {0, 0, 20, 23, 26, 17, 17};
    SetMaximisedFromWorkArea(&m, 1280, 1024, c.frame, c.frame);
    SheetWindowSize size = FitSheetWindow(ComputeSheetWindowSize(m, c.paper, 0), 1280, 1024);
    EXPECT_EQ(size.width, c.width) << c.frame << " " << c.paper;
    EXPECT_EQ(size.height, c.height) << c.frame << " " << c.paper;
  }
  SheetWindowSize none = FitSheetWindow({700, 900}, -5, 0);
  EXPECT_EQ(none.width, 0);
  EXPECT_EQ(none.height, 0);
}

TEST(SheetScroll, RangesFollowTheClientAreaAndTheZoom) {
  SheetScrollBar vertical = {300, 0, 0, 5}, horizontal = {40, 0, 0, 5};
  ComputeSheetScroll(1271, 920, 4, &vertical, &horizontal);
  EXPECT_EQ(vertical.page, 46);
  EXPECT_EQ(horizontal.page, 63);
  EXPECT_EQ(vertical.maximum, 230);
  EXPECT_EQ(horizontal.maximum, 317);
  EXPECT_EQ(vertical.position, 230);  // brought into the new range
  EXPECT_EQ(horizontal.position, 40);
  EXPECT_EQ(vertical.line, 5);
  ComputeSheetScroll(1271, 920, 0, &vertical, &horizontal);
  EXPECT_EQ(vertical.maximum, 0);
  EXPECT_EQ(horizontal.maximum, 0);
  EXPECT_EQ(vertical.position, 0);
  EXPECT_EQ(horizontal.position, 0);
}

TEST(SheetScroll, RequestsMoveWithinTheRangeOrChangeNothing) {
  struct Case {
    int position, request, thumb, result;
  } cases[] = {
      {10, kScrollLineUp, 0, 5},        {3, kScrollLineUp, 0, 0},
      {0, kScrollLineUp, 0, -1},        {10, kScrollLineDown, 0, 15},
      {228, kScrollLineDown, 0, 230},   {230, kScrollLineDown, 0, -1},
      {10, kScrollPageUp, 0, 0},        {0, kScrollPageUp, 0, -1},
      {10, kScrollPageDown, 0, 56},     {230, kScrollPageDown, 0, -1},
      {10, kScrollThumbPosition, 100, 100}, {10, kScrollThumbPosition, 10, -1},
      {10, kScrollThumbPosition, 999, 230}, {10, kScrollThumbPosition, -5, 0},
      {10, kScrollTop, 0, 0},           {0, kScrollTop, 0, -1},
      {10, kScrollBottom, 0, 230},      {230, kScrollBottom, 0, -1},
      {10, kScrollThumbTrack, 50, -1},  {10, kScrollEnd, 0, -1},
  };
  for (const Case& c : cases) {
    SheetScrollBar bar = {c.position, 230, 46, 5};
    EXPECT_EQ(ScrollRequestPosition(bar, c.request, c.thumb), c.result)
        << "position " << c.position << " request " << c.request;
  }
}

TEST(SheetZoom, StepsAndWheelStopAtTheLimits) {
  EXPECT_EQ(SteppedSheetZoom(0, 1), 2);
  EXPECT_EQ(SteppedSheetZoom(18, 1), 20);
  EXPECT_EQ(SteppedSheetZoom(20, 1), 20);
  EXPECT_EQ(SteppedSheetZoom(2, -1), 0);
  EXPECT_EQ(SteppedSheetZoom(0, -1), 0);
  EXPECT_EQ(WheelSheetZoom(20, 120), 20);
  EXPECT_EQ(WheelSheetZoom(6, 120), 8);
  EXPECT_EQ(WheelSheetZoom(6, 0), 4);
  EXPECT_EQ(WheelSheetZoom(6, -120), 4);
  EXPECT_EQ(WheelSheetZoom(0, -120), 0);
}

TEST(SheetMenu, ZoomItemsAndCageSheetFollowTheState) {
  struct Case {
    int zoom;
    bool separateBars, reset, in, out, cage;
  } cases[] = {
      {0, false, false, true, false, true},
      {10, false, true, true, true, true},
      {20, true, true, false, true, false},
  };
  for (const Case& c : cases) {
    SheetMenuStates states = ComputeSheetMenuStates(c.zoom, c.separateBars);
    EXPECT_EQ(states.zoomReset, c.reset) << c.zoom;
    EXPECT_EQ(states.zoomIn, c.in) << c.zoom;
    EXPECT_EQ(states.zoomOut, c.out) << c.zoom;
    EXPECT_EQ(states.cageSheet, c.cage) << c.zoom;
  }
}

PrinterPage Page(int width, int height, int dpi, int offset = 0) {
  return {width, height, offset, offset, width - 2 * offset, height - 2 * offset, dpi, dpi};
}

TEST(PrinterPaper, OnlyA4AndA3OfTheSheetsKindPrint) {
  struct Case {
    PrinterPage page;
    int sheet, result;
  } cases[] = {
      {Page(4960, 7016, 600), kSheetPaperA4, 0},      // A4, 8.27 x 11.69 in
      {Page(7016, 4960, 600), kSheetPaperA4, 0},      // A4 landscape
      {Page(3508, 4961, 300), kSheetPaperA3, 0},      // A3, 11.69 x 16.54 in
      {Page(4961, 3508, 300), kSheetPaperA3, 0},
      {Page(3508, 4961, 300), kSheetPaperA4, 11137},  // A3 paper for the A4 sheet
      {Page(4960, 7016, 600), kSheetPaperA3, 11137},
      {Page(2550, 3300, 300), kSheetPaperA4, 11136},  // Letter, 8.5 x 11 in: bounds exclusive
      {Page(2550, 4200, 300), kSheetPaperA4, 11136},  // Legal, 8.5 x 14 in
      {Page(4960, 7016, 0), kSheetPaperA4, 11136},    // a device without pixels per inch
  };
  for (const Case& c : cases)
    EXPECT_EQ(CheckPrinterPaper(c.page, c.sheet), c.result)
        << c.page.physicalWidth << " x " << c.page.physicalHeight << " at " << c.page.dpiX;
}

TEST(SheetFrame, PrinterMarginsFromThePage) {
  struct Case {
    PrinterPage page;
    SheetPaper paper;
    CanvasRect frame;
  } cases[] = {
      // 600 dpi: 23.622 units per mm, 5 mm = 118; the A4 frame is 185 mm = 4370 wide.
      {Page(4960, 7016, 600), {kSheetPaperA4, false}, {472, 118, 4842, 6898}},
      // Offsets of 6 mm (142 units) exceed 5 mm: 2-unit margins.
      {Page(4960, 7016, 600, 142), {kSheetPaperA4, false}, {304, 2, 4674, 6730}},
      // 300 dpi: 5 mm = 59, 185 mm = 2185.
      {Page(2480, 3508, 300), {kSheetPaperA4, false}, {236, 59, 2421, 3449}},
      // A3 landscape binds 20 mm (236) from the paper's left edge.
      {Page(4961, 3508, 300), {kSheetPaperA3, true}, {236, 59, 4902, 3449}},
      {Page(4961, 3508, 300, 20), {kSheetPaperA3, true}, {216, 39, 4882, 3429}},
  };
  for (const Case& c : cases) {
    CanvasRect printable = {0, 0, c.page.printableWidth, c.page.printableHeight};
    CanvasRect frame = PrinterSheetFrame(printable, c.page, c.paper);
    EXPECT_EQ(frame.left, c.frame.left) << c.page.dpiX << " offset " << c.page.offsetX;
    EXPECT_EQ(frame.top, c.frame.top) << c.page.dpiX << " offset " << c.page.offsetX;
    EXPECT_EQ(frame.right, c.frame.right) << c.page.dpiX << " offset " << c.page.offsetX;
    EXPECT_EQ(frame.bottom, c.frame.bottom) << c.page.dpiX << " offset " << c.page.offsetX;
  }
}

TEST(SheetFrame, ScreenMarginsBindByThePaper) {
  // 2.5 pixels per mm: binding 50, other margins 12.
  CanvasRect sheet = {0, 20, 1000, 720};
  CanvasRect a3 = ScreenSheetFrame(sheet, 2.5, {kSheetPaperA3, true});
  EXPECT_EQ(a3.left, 50);
  EXPECT_EQ(a3.top, 32);
  EXPECT_EQ(a3.right, 988);
  EXPECT_EQ(a3.bottom, 708);
  CanvasRect a4Landscape = ScreenSheetFrame(sheet, 2.5, {kSheetPaperA4, true});
  EXPECT_EQ(a4Landscape.left, 12);
  EXPECT_EQ(a4Landscape.top, 70);
}

TEST(SheetFit, ScreenByPixelsPerInchPrinterByTheFrame) {
  EXPECT_DOUBLE_EQ(ScreenPrinterFit(96, 120, kSheetPaperA4, 0), 96 / 150.0);
  EXPECT_DOUBLE_EQ(ScreenPrinterFit(96, 96, kSheetPaperA4, 2), 96 / 150.0 * 1.05);
  EXPECT_DOUBLE_EQ(ScreenPrinterFit(96, 96, kSheetPaperA4, 20), 96 / 150.0 * 1.05);
  EXPECT_NEAR(ScreenPrinterFit(96, 96, kSheetPaperA3, 0), 96 / 212.5, 1e-12);
  EXPECT_NEAR(ScreenPrinterFit(96, 96, kSheetPaperA3, 8), 96 / 212.5 * 1.1, 1e-12);
  // The A4 frame of 600 and 300 dpi printers: its width is the smaller side.
  EXPECT_NEAR(PrinterFrameFit({472, 118, 4842, 6898}, kSheetPaperA4), 4370 / 2977.2, 1e-6);
  EXPECT_NEAR(PrinterFrameFit({236, 59, 2421, 3449}, kSheetPaperA4), 2185 / 2977.2, 1e-6);
  EXPECT_NEAR(PrinterFrameFit({236, 59, 4902, 3449}, kSheetPaperA3), 3390 / 4200.0, 1e-9);
}

}  // namespace
