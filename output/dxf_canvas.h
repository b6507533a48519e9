// The drawing-file back end of the canvas: entities of the open drawing file
// (output/dxf_file.h), on its current layer and with its current thickness.
//
// What a drawing file can hold of a canvas call:
//   - the pen's style gives the line type of lines (solid CONTINUOUS, dash and dot DASHED,
//     dash-dot CENTER); a null pen draws no outlines; widths and colours are the layer's;
//   - polylines and outlines of polygons and rectangles are LINE entities per edge;
//   - ellipses and whole arcs are circles of half the box's smaller side, arcs ARC entities
//     with the angles of their end rays;
//   - fills (brushes, filled regions) are left out; a framed region writes the outlines of
//     its shapes;
//   - texts are TEXT entities in the file's text style: the font's escapement gives the
//     angle, the horizontal alignment the justification (left 0, centre 1, right 2); the
//     extent is estimated from the style's height and width factor.
#pragma once

#include "output/canvas.h"

class DxfCanvas : public Canvas {
 public:
  CanvasKind Kind() const override { return CanvasKind::kDrawingFile; }
  void SetPen(const CanvasPen& pen) override { pen_ = pen; }
  void SetBrush(const CanvasBrush&) override {}
  void SetFont(const FontSpec& font) override { escapement_ = font.escapement; }
  void SetTextColor(std::uint32_t) override {}
  void SetBackground(bool, std::uint32_t) override {}
  void SetTextAlign(int align) override { align_ = align; }
  void Line(int x1, int y1, int x2, int y2) override;
  void Polyline(const CanvasPoint* points, int count) override;
  void Polygon(const CanvasPoint* points, int count) override;
  void Rectangle(const CanvasRect& box) override;
  void Ellipse(const CanvasRect& box) override;
  void Arc(const CanvasRect& box, CanvasPoint start, CanvasPoint end) override;
  void FillRegion(const CanvasRegion&, std::uint32_t) override {}
  void FrameRegion(const CanvasRegion& region, std::uint32_t color, int thickness) override;
  void Text(int x, int y, const char* text, int length) override;
  void TextInBox(const CanvasRect& box, const char* text, int length, int placement) override;
  CanvasSize TextExtent(const char* text, int length) override;

 private:
  void TextAt(int x, int y, const char* text, int length, int justification);
  CanvasPen pen_{PenStyle::kSolid, 1, 0};
  int escapement_ = 0;
  int align_ = kAlignLeft | kAlignTop;
};
