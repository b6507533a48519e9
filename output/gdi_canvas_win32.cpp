// The GDI back end of the canvas.
#include "output/gdi_canvas.h"

#include <cstring>
#include <vector>

namespace {

// Points and boxes handed to GDI are kept within kDeviceLimit, inside the range GDI draws.
POINT ToPoint(CanvasPoint p) { return POINT{DeviceUnits(p.x), DeviceUnits(p.y)}; }

RECT ToRect(const CanvasRect& b) {
  return RECT{DeviceUnits(b.left), DeviceUnits(b.top), DeviceUnits(b.right), DeviceUnits(b.bottom)};
}

std::vector<POINT> ToPoints(const CanvasPoint* points, int count) {
  std::vector<POINT> out(count > 0 ? count : 0);
  for (int i = 0; i < count; ++i) out[i] = ToPoint(points[i]);
  return out;
}

HRGN ShapeRegion(const RegionShape& s) {
  if (s.kind == RegionShapeKind::kPolygon) {
    if (s.points.size() < 3) return nullptr;
    std::vector<POINT> points = ToPoints(s.points.data(), static_cast<int>(s.points.size()));
    return CreatePolygonRgn(points.data(), static_cast<int>(points.size()),
                            s.winding ? WINDING : ALTERNATE);
  }
  if (s.points.size() != 2) return nullptr;
  const POINT a = ToPoint(s.points[0]);
  const POINT b = ToPoint(s.points[1]);
  return s.kind == RegionShapeKind::kRect ? CreateRectRgn(a.x, a.y, b.x, b.y)
                                          : CreateEllipticRgn(a.x, a.y, b.x, b.y);
}

HRGN MakeRegion(const CanvasRegion& region) {
  static const int modes[] = {RGN_OR, RGN_DIFF, RGN_AND, RGN_XOR};
  HRGN result = CreateRectRgn(0, 0, 0, 0);
  for (const RegionShape& s : region.shapes) {
    HRGN part = ShapeRegion(s);
    if (!part) continue;
    CombineRgn(result, result, part, modes[static_cast<int>(s.op)]);
    DeleteObject(part);
  }
  return result;
}

}  // namespace

GdiCanvas::GdiCanvas(HDC dc) : dc_(dc), saved_(SaveDC(dc)) {
  DWORD type = GetObjectType(dc);
  int technology = GetDeviceCaps(dc, TECHNOLOGY);
  if (type == OBJ_ENHMETADC || type == OBJ_METADC) kind_ = CanvasKind::kMetafile;
  else if (technology == DT_RASPRINTER || technology == DT_PLOTTER) kind_ = CanvasKind::kPrinter;
  else kind_ = CanvasKind::kScreen;
  SetPen(CanvasPen{PenStyle::kSolid, 1, 0});
  SetBrush(CanvasBrush{BrushStyle::kHollow, 0});
  SetTextColor(0);
  SetBackground(false, 0);
  SetTextAlign(kAlignLeft | kAlignTop);
}

GdiCanvas::~GdiCanvas() {
  RestoreDC(dc_, saved_);
  if (pen_) DeleteObject(pen_);
  if (brush_) DeleteObject(brush_);
  if (font_) DeleteObject(font_);
}

void GdiCanvas::SetPen(const CanvasPen& pen) {
  static const int styles[] = {PS_SOLID, PS_DASH, PS_DOT, PS_DASHDOT, PS_NULL};
  HPEN made = CreatePen(styles[static_cast<int>(pen.style)], pen.width, pen.color);
  if (!made) return;
  SelectObject(dc_, made);
  if (pen_) DeleteObject(pen_);
  pen_ = made;
}

void GdiCanvas::SetBrush(const CanvasBrush& brush) {
  HBRUSH made = nullptr;
  switch (brush.style) {
    case BrushStyle::kSolid: made = CreateSolidBrush(brush.color); break;
    case BrushStyle::kHatchDiagonal: made = CreateHatchBrush(HS_BDIAGONAL, brush.color); break;
    case BrushStyle::kHatchCross: made = CreateHatchBrush(HS_CROSS, brush.color); break;
    case BrushStyle::kHollow: break;
  }
  SelectObject(dc_, made ? static_cast<HGDIOBJ>(made) : GetStockObject(NULL_BRUSH));
  if (brush_) DeleteObject(brush_);
  brush_ = made;
}

void GdiCanvas::SetFont(const FontSpec& font) {
  LOGFONTA log = {};
  log.lfHeight = font.height;
  log.lfWidth = font.width;
  log.lfEscapement = font.escapement;
  log.lfOrientation = font.orientation;
  log.lfWeight = font.weight;
  log.lfItalic = font.italic;
  log.lfUnderline = font.underline;
  log.lfStrikeOut = font.strike_out;
  log.lfCharSet = font.char_set;
  log.lfOutPrecision = font.out_precision;
  log.lfClipPrecision = font.clip_precision;
  log.lfQuality = font.quality;
  log.lfPitchAndFamily = font.pitch_and_family;
  std::memcpy(log.lfFaceName, font.face_name, sizeof log.lfFaceName);
  log.lfFaceName[sizeof log.lfFaceName - 1] = '\0';
  HFONT made = CreateFontIndirectA(&log);
  if (!made) return;
  SelectObject(dc_, made);
  if (font_) DeleteObject(font_);
  font_ = made;
}

void GdiCanvas::SetTextColor(std::uint32_t color) { ::SetTextColor(dc_, color); }

void GdiCanvas::SetBackground(bool opaque, std::uint32_t color) {
  SetBkMode(dc_, opaque ? OPAQUE : TRANSPARENT);
  SetBkColor(dc_, color);
}

void GdiCanvas::SetTextAlign(int align) { ::SetTextAlign(dc_, static_cast<UINT>(align)); }

void GdiCanvas::Line(int x1, int y1, int x2, int y2) {
  MoveToEx(dc_, DeviceUnits(x1), DeviceUnits(y1), nullptr);
  LineTo(dc_, DeviceUnits(x2), DeviceUnits(y2));
}

void GdiCanvas::Polyline(const CanvasPoint* points, int count) {
  if (count < 2) return;
  std::vector<POINT> p = ToPoints(points, count);
  ::Polyline(dc_, p.data(), count);
}

void GdiCanvas::Polygon(const CanvasPoint* points, int count) {
  if (count < 2) return;
  std::vector<POINT> p = ToPoints(points, count);
  SetPolyFillMode(dc_, ALTERNATE);
  ::Polygon(dc_, p.data(), count);
}

void GdiCanvas::Rectangle(const CanvasRect& box) {
  const RECT b = ToRect(box);
  ::Rectangle(dc_, b.left, b.top, b.right, b.bottom);
}

void GdiCanvas::Ellipse(const CanvasRect& box) {
  const RECT b = ToRect(box);
  ::Ellipse(dc_, b.left, b.top, b.right, b.bottom);
}

void GdiCanvas::Arc(const CanvasRect& box, CanvasPoint start, CanvasPoint end) {
  const RECT b = ToRect(box);
  const POINT s = ToPoint(start), e = ToPoint(end);
  ::Arc(dc_, b.left, b.top, b.right, b.bottom, s.x, s.y, e.x, e.y);
}

void GdiCanvas::FillRegion(const CanvasRegion& region, std::uint32_t color) {
  HRGN made = MakeRegion(region);
  HBRUSH brush = CreateSolidBrush(color);
  FillRgn(dc_, made, brush);
  DeleteObject(brush);
  DeleteObject(made);
}

void GdiCanvas::FrameRegion(const CanvasRegion& region, std::uint32_t color, int thickness) {
  HRGN made = MakeRegion(region);
  HBRUSH brush = CreateSolidBrush(color);
  int t = thickness > 0 ? thickness : 1;
  FrameRgn(dc_, made, brush, t, t);
  DeleteObject(brush);
  DeleteObject(made);
}

void GdiCanvas::Text(int x, int y, const char* text, int length) {
  if (text && length > 0) TextOutA(dc_, DeviceUnits(x), DeviceUnits(y), text, length);
}

void GdiCanvas::TextInBox(const CanvasRect& b, const char* text, int length, int placement) {
  if (!text || length <= 0) return;
  UINT format = DT_SINGLELINE | DT_NOPREFIX;
  if (!(placement & kBoxClip)) format |= DT_NOCLIP;
  int horizontal = placement & 3, vertical = placement & 12;
  if (horizontal == kBoxCenter) format |= DT_CENTER;
  if (horizontal == kBoxRight) format |= DT_RIGHT;
  if (vertical == kBoxMiddle) format |= DT_VCENTER;
  if (vertical == kBoxBottom) format |= DT_BOTTOM;
  RECT rect = ToRect(b);
  // DrawText places by its own rules; the point alignment must not move it.
  UINT kept = GetTextAlign(dc_);
  ::SetTextAlign(dc_, TA_LEFT | TA_TOP);
  DrawTextA(dc_, text, length, &rect, format);
  ::SetTextAlign(dc_, kept);
}

CanvasSize GdiCanvas::TextExtent(const char* text, int length) {
  SIZE size = {0, 0};
  if (text && length > 0) GetTextExtentPoint32A(dc_, text, length, &size);
  else {
    TEXTMETRICA metrics;
    if (GetTextMetricsA(dc_, &metrics)) size.cy = metrics.tmHeight;
  }
  return CanvasSize{size.cx, size.cy};
}
