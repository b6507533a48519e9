// The GDI back end of the canvas over a device context of a window, a printer or an
// enhanced metafile. It saves the device context's state when made and puts it back, with
// the pens, brushes and fonts it created deleted, when destroyed.
#pragma once

#include <windows.h>

#include "output/canvas.h"

class GdiCanvas : public Canvas {
 public:
  explicit GdiCanvas(HDC dc);
  ~GdiCanvas() override;
  GdiCanvas(const GdiCanvas&) = delete;
  GdiCanvas& operator=(const GdiCanvas&) = delete;

  // For what only the platform can do (bitmaps); what is selected here stays the canvas's.
  HDC Dc() const { return dc_; }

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
  HDC dc_;
  int saved_;
  CanvasKind kind_;
  HPEN pen_ = nullptr;      // created by us, selected
  HBRUSH brush_ = nullptr;  // created by us, selected
  HFONT font_ = nullptr;    // created by us, selected
};
