// The tests' back end of the canvas: every call becomes one line of text.
//
// Lines, with colours as r,g,b and points as x,y:
//   pen solid|dash|dot|dashdot|null WIDTH R,G,B     brush solid|hollow|hatchdiag|hatchcross R,G,B
//   font HEIGHT WEIGHT ESCAPEMENT FACE               textcolor R,G,B
//   background transparent | background opaque R,G,B align N
//   line X1 Y1 X2 Y2        polyline X,Y X,Y ...    polygon X,Y X,Y ...
//   rect L T R B            ellipse L T R B          arc L T R B XS YS XE YE
//   fillregion R,G,B SHAPES frameregion R,G,B THICKNESS SHAPES
//     (each shape: +, -, & or ^ for union, difference, intersection, xor, then
//      rect(L T R B), ellipse(L T R B) or polygon[w](X,Y ...), w for the winding rule)
//   text X Y "TEXT"         textbox L T R B PLACEMENT "TEXT"
// Text extents are fixed so that layouts are reproducible: each character is 3/5 of the
// font's height wide (the absolute height, 16 when the font has none), the height is that.
#pragma once

#include <string>
#include <vector>

#include "output/canvas.h"

class RecordingCanvas : public Canvas {
 public:
  explicit RecordingCanvas(CanvasKind kind = CanvasKind::kRecording) : kind_(kind) {}

  // What was drawn, one call per line; Take also forgets it.
  const std::vector<std::string>& Calls() const { return calls_; }
  std::vector<std::string> Take();

  CanvasKind Kind() const override { return kind_; }
  void SetPen(const CanvasPen& pen) override;
  void SetBrush(const CanvasBrush& brush) override;
  void SetFont(const FontSpec& font) override;
  void SetTextColor(std::uint32_t color) override;
  void SetBackground(bool opaque, std::uint32_t color) override;
  void SetTextAlign(int align) override;
  void Line(int x1, int y1, int x2, int y2) override;
  void Polyline(const CanvasPoint* points, int count) override;
  void Polygon(const CanvasPoint* points, int count) override;
  void Rectangle(const CanvasRect& box) override;
  void Ellipse(const CanvasRect& box) override;
  void Arc(const CanvasRect& box, CanvasPoint start, CanvasPoint end) override;
  void FillRegion(const CanvasRegion& region, std::uint32_t color) override;
  void FrameRegion(const CanvasRegion& region, std::uint32_t color, int thickness) override;
  void Text(int x, int y, const char* text, int length) override;
  void TextInBox(const CanvasRect& box, const char* text, int length, int placement) override;
  CanvasSize TextExtent(const char* text, int length) override;

 private:
  CanvasKind kind_;
  int font_height_ = 16;
  std::vector<std::string> calls_;
};
