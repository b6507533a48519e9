// The canvas: the one drawing surface of the program.
//
// Every picture (sections, beam schemes and diagrams, result curves, detailing sheets, report
// pictures) draws through this interface, so the same drawing routine serves the window, the
// printer, a report metafile, the drawing file and the tests. Back ends:
//   - GdiCanvas (output/gdi_canvas.h, Windows only): a device context of a window, a printer
//     or an enhanced metafile; the kind comes from the device.
//   - DxfCanvas (output/dxf_canvas.h): entities of the open drawing file (output/dxf_file.h).
//   - RecordingCanvas (output/recording_canvas.h): keeps every call as a line of text, so the
//     native tests check a picture by what it draws.
//
// Conventions, the same for every back end:
//   - Coordinates are ints in device units, x to the right and y downwards (the sheet's
//     0.1 mm, the report canvas's pixels, a window's pixels). The drawing file turns y up
//     itself (see SetDxfYOrigin in output/dxf_file.h).
//   - Colours are 0x00BBGGRR (red in the low byte), as ReadIniColor gives them.
//   - State is selected, not passed: SetPen, SetBrush, SetFont, SetTextColor, SetBackground
//     and SetTextAlign stay in force until changed. A new canvas has a black solid pen of
//     width 1, a hollow brush, the device's default font, black text, a transparent
//     background and alignment kAlignLeft | kAlignTop.
//   - Outlines use the pen, fills the brush: Polygon, Rectangle and Ellipse are outlined and
//     filled; Line, Polyline and Arc are outlined only; regions are filled or framed with a
//     colour of their own and touch neither the pen nor the brush.
//   - Rotated text: the font's escapement (tenths of a degree, counter-clockwise) turns the
//     text about its reference point; the alignment is taken along the turned base line.
//   - A back end selects nothing the caller did not ask for and restores the device when it
//     is done (GdiCanvas on destruction).
//
// How a picture is written against it: a drawing routine takes the canvas and its box,
//   void DrawSomething(Canvas* canvas, const CanvasRect& box, ...);
// sets pens, brushes and fonts on the canvas and draws with the canvas calls or with the
// primitives of output/plot.h (PlotLine, PlotText and their sisters), which also serve the
// drawing file when the canvas is null. It asks Kind() where the output differs (pen widths
// on a printer, layers and thicknesses in a drawing file). The window's paint handler wraps
// its device context in a GdiCanvas, a report picture wraps the metafile's device context
// of BeginRtfPicture (output/rtf_picture.h), and the native tests hand in a RecordingCanvas
// and compare the calls.
#pragma once

#include <cstdint>
#include <vector>

#include "frame/config.h"  // FontSpec

struct CanvasPoint {
  int x, y;
};

struct CanvasRect {
  int left, top, right, bottom;
};

struct CanvasSize {
  int width, height;
};

// The largest device coordinate the drawing code hands a canvas: far beyond any sheet,
// inside what GDI draws (2^27) and still inside int after an origin or a width is added.
constexpr int kDeviceLimit = 100000000;

// Device units of a computed coordinate or length: truncated toward zero, kept within
// +-kDeviceLimit, and 0 for a value that is not a number. Every conversion of a computed
// value to device units goes through here, so that none overflows an int.
int DeviceUnits(double value);

// What the canvas draws on; pictures choose pen widths and detail by it.
enum class CanvasKind {
  kScreen,       // a raster display (a window)
  kPrinter,      // a printer page
  kMetafile,     // a report picture
  kDrawingFile,  // entities of the drawing file
  kRecording,    // the tests' recording
};

enum class PenStyle { kSolid, kDash, kDot, kDashDot, kNull };

struct CanvasPen {
  PenStyle style;
  int width;  // device units; 0 and 1 both give the thinnest line
  std::uint32_t color;
};

enum class BrushStyle {
  kSolid,
  kHollow,        // no fill
  kHatchDiagonal, // lines from bottom left to top right (45 degrees)
  kHatchCross,    // horizontal and vertical lines
};

struct CanvasBrush {
  BrushStyle style;
  std::uint32_t color;
};

// Text alignment of Text: one horizontal and one vertical choice, or-ed; the values are
// those of the platform's text alignment flags.
enum : int {
  kAlignLeft = 0,
  kAlignRight = 2,
  kAlignCenter = 6,
  kAlignTop = 0,
  kAlignBottom = 8,
  kAlignBaseline = 24,
};

// Placement of TextInBox: one horizontal and one vertical choice, or-ed; one line only.
// kBoxClip, or-ed in, cuts what lies outside the box (a title block's cells on a device).
enum : int {
  kBoxLeft = 0,
  kBoxCenter = 1,
  kBoxRight = 2,
  kBoxTop = 0,
  kBoxMiddle = 4,
  kBoxBottom = 8,
  kBoxClip = 16,
};

// A region: shapes combined in order into one area, then filled or framed in one piece
// (a ring is an ellipse with a smaller ellipse taken away).
enum class RegionOp { kUnion, kDifference, kIntersect, kXor };
enum class RegionShapeKind { kRect, kEllipse, kPolygon };

struct RegionShape {
  RegionShapeKind kind;
  RegionOp op;                     // how the shape joins what came before (the first: kUnion)
  std::vector<CanvasPoint> points; // rect and ellipse: the box's two corners; polygon: vertices
  bool winding;                    // polygon fill rule: winding (true) or alternate (false)
};

struct CanvasRegion {
  std::vector<RegionShape> shapes;
};

void AddRegionRect(CanvasRegion* region, const CanvasRect& box, RegionOp op);
void AddRegionEllipse(CanvasRegion* region, const CanvasRect& box, RegionOp op);
void AddRegionPolygon(CanvasRegion* region, const CanvasPoint* points, int count, bool winding,
                      RegionOp op);

class Canvas {
 public:
  virtual ~Canvas() = default;

  virtual CanvasKind Kind() const = 0;

  virtual void SetPen(const CanvasPen& pen) = 0;
  virtual void SetBrush(const CanvasBrush& brush) = 0;
  virtual void SetFont(const FontSpec& font) = 0;
  virtual void SetTextColor(std::uint32_t color) = 0;
  // Opaque fills the text's cell with `color` behind it; transparent leaves what is there.
  virtual void SetBackground(bool opaque, std::uint32_t color) = 0;
  virtual void SetTextAlign(int align) = 0;

  virtual void Line(int x1, int y1, int x2, int y2) = 0;
  virtual void Polyline(const CanvasPoint* points, int count) = 0;
  // Closed polygon, outlined and filled (alternate rule).
  virtual void Polygon(const CanvasPoint* points, int count) = 0;
  virtual void Rectangle(const CanvasRect& box) = 0;
  virtual void Ellipse(const CanvasRect& box) = 0;
  // Arc of the ellipse in `box`, counter-clockwise (on the screen) from the ray to `start`
  // to the ray to `end`; equal rays give the whole ellipse.
  virtual void Arc(const CanvasRect& box, CanvasPoint start, CanvasPoint end) = 0;

  virtual void FillRegion(const CanvasRegion& region, std::uint32_t color) = 0;
  virtual void FrameRegion(const CanvasRegion& region, std::uint32_t color, int thickness) = 0;

  // `length` bytes of `text` (code page 1251) at the reference point, by the alignment.
  virtual void Text(int x, int y, const char* text, int length) = 0;
  // One line placed in `box` by `placement` (kBox* flags), cut by nothing unless kBoxClip.
  virtual void TextInBox(const CanvasRect& box, const char* text, int length, int placement) = 0;
  // Width and height that Text would cover with the current font, unturned.
  virtual CanvasSize TextExtent(const char* text, int length) = 0;
};
