// The values of one render of the drawing sheet (the screen, a printer or the drawing file):
// what the render driver works out for its target before drawing and hands to every drawer.
// Each pass has its own, so a repaint in the middle of a printer or drawing-file pass cannot
// change what that pass draws.
#pragma once

#include "detailing/sheet_geometry.h"
#include "frame/config.h"
#include "output/canvas.h"

struct SheetPass {
  CanvasKind target;     // kScreen, kPrinter or kDrawingFile
  SheetPaper paper;
  bool cage;             // the cage sheet (title block form 4) instead of the detailing sheet
  CanvasRect frame;      // the sheet's frame in device units, y downwards
  double scale;          // device units per mm of paper (the drawing file: 10)
  double fit;            // drawn sheet to device (the drawing file: 1)
  double printerFit;     // text fit of the device (the drawing file: 1)
  int textHeight[4];     // device units
  FontSpec captionFont, verticalFont;
};

// The pass draws with a canvas on a device and writes the drawing file without one.
inline bool PassIsDevice(const SheetPass& pass) { return pass.target != CanvasKind::kDrawingFile; }
inline bool PassIsScreen(const SheetPass& pass) { return pass.target == CanvasKind::kScreen; }

// Millimetres of paper in device units, truncated toward zero.
inline int PassUnits(const SheetPass& pass, double mm) { return DeviceUnits(mm * pass.scale); }
