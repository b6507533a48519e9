// Painting of the grid, from a memory bitmap so that a redraw never flickers, and the
// measuring of texts for row heights and tips.
#include "grid/grid_window.h"

#include <algorithm>
#include <set>
#include <utility>

namespace {

// DrawCell takes these margins off when drawing, GridMeasureRow and GridTextFits when measuring,
// so both must go on using the same values.
constexpr int kPadX = 3;
constexpr int kPadY = 2;

bool IsHeader(int col, int key) { return col == 0 || key <= 0; }

COLORREF Blend(COLORREF a, COLORREF b, int percent_b) {
  auto mix = [&](int x, int y) { return (x * (100 - percent_b) + y * percent_b) / 100; };
  return RGB(mix(GetRValue(a), GetRValue(b)), mix(GetGValue(a), GetGValue(b)), mix(GetBValue(a), GetBValue(b)));
}

void Fill(HDC dc, const RECT& r, COLORREF color) {
  SetDCBrushColor(dc, color);
  FillRect(dc, &r, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
}

// LineTo leaves out the end point, so callers pass a coordinate one past the last pixel wanted.
void Line(HDC dc, int x1, int y1, int x2, int y2, COLORREF color) {
  SetDCPenColor(dc, color);
  HGDIOBJ old = SelectObject(dc, GetStockObject(DC_PEN));
  MoveToEx(dc, x1, y1, nullptr);
  LineTo(dc, x2, y2);
  SelectObject(dc, old);
}

std::string ShownText(GridWindow* gw, int col, int key) {
  const std::string* text = GridGetText(gw->model, col, key);
  std::string s = text == nullptr ? std::string() : *text;
  if (s.empty() && IsHeader(col, key)) s = GridHeaderLabel(gw->model, col, key);
  return s;
}

// DrawText centres vertically only with DT_SINGLELINE, so wrapped texts, which headings have
// whatever their style, are centred by DrawCell with the help of TextHeight.
UINT TextFlags(const GridCellType& t, bool header) {
  UINT flags = DT_NOPREFIX;
  if (t.style & GRID_TEXT_CENTER) flags |= DT_CENTER;
  else if (t.style & GRID_TEXT_RIGHT) flags |= DT_RIGHT;
  if (header || (t.style & GRID_TEXT_WORDWRAP)) flags |= DT_WORDBREAK | DT_WORD_ELLIPSIS;
  else flags |= DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS;
  return flags;
}

// Height of a text drawn with `flags` into `width` pixels.
int TextHeight(HDC dc, const std::string& text, int width, UINT flags) {
  RECT r{0, 0, std::max(1, width), 0};
  const char* s = text.empty() ? " " : text.c_str();
  // The flags that place or shorten a text come off for measuring, so the height of the full text
  // is found.
  DrawText(dc, s, -1, &r, (flags & ~(DT_VCENTER | DT_END_ELLIPSIS | DT_WORD_ELLIPSIS)) | DT_CALCRECT);
  return r.bottom - r.top;
}

void DrawDropButton(HDC dc, const RECT& content) {
  int h = content.bottom - content.top;
  int w = std::min(h, GetSystemMetrics(SM_CXVSCROLL));
  RECT b{content.right - w, content.top, content.right, content.bottom};
  DrawFrameControl(dc, &b, DFC_SCROLL, DFCS_SCROLLCOMBOBOX);
}

// Takes a row key and expects the anchor of a span, as GridPaint passes it. GridCellRect then
// gives the rectangle of the whole span.
void DrawCell(GridWindow* gw, HDC dc, int col, int key, bool show_selection) {
  GridModel& m = gw->model;
  GridRect gr = GridCellRect(m, col, key);
  RECT cell{gr.left, gr.top, gr.right, gr.bottom};
  if (cell.right <= cell.left || cell.bottom <= cell.top) return;
  bool header = IsHeader(col, key);
  GridCellType type = GridTypeOf(m, col, key);
  std::uint32_t back = GridBackOf(m, col, key), fore = GridForeOf(m, col, key);
  COLORREF b = GridSysColor(back != GRID_COLOR_NONE ? back : (0x80000000 | (header ? COLOR_BTNFACE : COLOR_WINDOW)));
  COLORREF f = GridSysColor(fore != GRID_COLOR_NONE ? fore : (0x80000000 | (header ? COLOR_BTNTEXT : COLOR_WINDOWTEXT)));
  int row = GridRowFromKey(key);
  bool active = !header && col == m.active.col && key == m.active.row;
  if (!header && show_selection && !active && GridBlockContains(m, col, row))
    b = Blend(b, GetSysColor(COLOR_HIGHLIGHT), 30);
  if (header && show_selection && GridCanBeActive(m, m.active.col, m.active.row)) {
    // The headings of the active cell's row and column stand out, as in a spreadsheet.
    GridSpan s = GridSpanAt(m, col, key);
    bool marks_col = key <= 0 && col >= 1 && m.active.col >= s.col && m.active.col < s.col + s.colCount &&
                     GridRowLine(m, s.row) + s.rowCount == m.headerRows;
    bool marks_row = col == 0 && key >= 1 && m.active.row == key;
    if (marks_col || marks_row) b = Blend(b, GetSysColor(COLOR_BTNSHADOW), 25);
  }
  if (!IsWindowEnabled(gw->hwnd)) f = GetSysColor(COLOR_GRAYTEXT);
  Fill(dc, cell, b);

  RECT content{cell.left, cell.top, cell.right - 1, cell.bottom - 1};
  if (header) {
    Line(dc, cell.left, cell.bottom - 1, cell.right - 1, cell.bottom - 1, GetSysColor(COLOR_BTNSHADOW));
    Line(dc, cell.right - 1, cell.top, cell.right - 1, cell.bottom, GetSysColor(COLOR_BTNSHADOW));
    Line(dc, cell.left, cell.top, cell.right - 1, cell.top, GetSysColor(COLOR_BTNHIGHLIGHT));
    Line(dc, cell.left, cell.top, cell.left, cell.bottom - 1, GetSysColor(COLOR_BTNHIGHLIGHT));
  } else {
    COLORREF g = GridSysColor(gw->gridColor);
    Line(dc, cell.left, cell.bottom - 1, cell.right, cell.bottom - 1, g);
    Line(dc, cell.right - 1, cell.top, cell.right - 1, cell.bottom, g);
  }

  if (!header && type.kind == GRID_CELL_OWNERDRAW) {
    // The handler may change the font, colours or clipping of this DC, and RestoreDC puts them
    // back for the cells drawn next. It is given the row number, not the key.
    int saved = SaveDC(dc);
    IntersectClipRect(dc, content.left, content.top, content.right, content.bottom);
    SS_DRAWCELL rec{col, row, dc, content};
    GridNotify(gw, SSN_DRAWCELL, &rec);
    RestoreDC(dc, saved);
    return;
  }
  RECT text_rect{content.left + kPadX, content.top + kPadY, content.right - kPadX, content.bottom - kPadY};
  bool button = !header && type.kind == GRID_CELL_COMBO && active && GridCanEdit(m, col, row) && !gw->listing;
  // This must be the same width as in DrawDropButton, or the text would run under the button.
  if (button) text_rect.right -= std::min<int>(content.bottom - content.top, GetSystemMetrics(SM_CXVSCROLL));
  std::string text = ShownText(gw, col, key);
  if (!text.empty()) {
    HGDIOBJ old = SelectObject(dc, GridCellFont(gw, col, key));
    SetTextColor(dc, f);
    SetBkMode(dc, TRANSPARENT);
    UINT flags = TextFlags(type, header);
    // With 40 pixels of room and 16 of text, the top moves down by 12. A text taller than the room
    // starts at the top and is clipped below.
    if (flags & DT_WORDBREAK) {
      int h = TextHeight(dc, text, text_rect.right - text_rect.left, flags);
      int room = text_rect.bottom - text_rect.top;
      if (h < room) text_rect.top += (room - h) / 2;
    }
    int saved = SaveDC(dc);
    IntersectClipRect(dc, content.left, content.top, content.right, content.bottom);
    DrawText(dc, text.c_str(), -1, &text_rect, flags);
    RestoreDC(dc, saved);
    SelectObject(dc, old);
  }
  if (button) DrawDropButton(dc, content);
}

// The lines of one part of the grid: the fixed ones (headers, frozen) or the scrolled ones
// as far as they reach into the client area.
std::vector<int> FixedCols(const GridModel& m) {
  std::vector<int> v;
  for (int c = 0; c <= m.frozenCols; ++c) v.push_back(c);
  return v;
}

std::vector<int> ScrolledCols(const GridModel& m, int width) {
  std::vector<int> v;
  for (int c = m.leftCol; c <= m.maxCols && GridColX(m, c) < width; ++c) v.push_back(c);
  return v;
}

std::vector<int> FixedRows(const GridModel& m) {
  std::vector<int> v;
  // Header keys run downwards from 0, so 4 header rows give 0, -1, -2, -3 from top to bottom,
  // ahead of the frozen rows.
  for (int k = 0; k > -m.headerRows; --k) v.push_back(k);
  for (int r = 1; r <= m.frozenRows; ++r) v.push_back(r);
  return v;
}

std::vector<int> ScrolledRows(const GridModel& m, int height) {
  std::vector<int> v;
  for (int r = m.topRow; r <= m.maxRows && GridRowY(m, r) < height; ++r) v.push_back(r);
  return v;
}

}  // namespace

// The high bit marks a system colour whose index is in the low byte; any other value is taken as
// an RGB colour.
COLORREF GridSysColor(COLORREF color) {
  if (color & 0x80000000) return GetSysColor(static_cast<int>(color & 0xFF));
  return color & 0x00FFFFFF;
}

HFONT GridCellFont(GridWindow* gw, int col, int key) {
  std::uintptr_t f = GridFontOf(gw->model, col, key);
  return f != 0 ? reinterpret_cast<HFONT>(f) : gw->font;
}

int GridFontLineHeight(HFONT font) {
  HDC dc = GetDC(nullptr);
  HGDIOBJ old = SelectObject(dc, font);
  TEXTMETRIC tm{};
  GetTextMetrics(dc, &tm);
  SelectObject(dc, old);
  ReleaseDC(nullptr, dc);
  return std::max<int>(tm.tmHeight, 8);
}

// The update rectangle is ignored and the whole client area is drawn anew.
void GridPaint(GridWindow* gw, HDC dc, const RECT&) {
  GridModel& m = gw->model;
  RECT rc;
  GetClientRect(gw->hwnd, &rc);
  if (rc.right <= 0 || rc.bottom <= 0) return;
  HDC mem = CreateCompatibleDC(dc);
  // The bitmap has to match the window's DC: a new memory DC holds a one-pixel monochrome bitmap,
  // and one made to match that would lose the colours.
  HBITMAP bmp = CreateCompatibleBitmap(dc, rc.right, rc.bottom);
  HGDIOBJ old_bmp = SelectObject(mem, bmp);
  Fill(mem, rc, GridSysColor(gw->grayBack));

  GridLayout l = GridClientLayout(gw);
  // While the cell editor or the list has the focus, the grid window itself does not, yet the grid
  // still counts as focused.
  bool focus = GetFocus() == gw->hwnd || (gw->editing && GetFocus() == gw->edit) ||
               (gw->listing && GetFocus() == gw->combo);
  bool show_selection = focus || m.options[GRID_OPT_KEEP_SELECTION];
  std::vector<int> fixed_cols = FixedCols(m), scrolled_cols = ScrolledCols(m, rc.right);
  std::vector<int> fixed_rows = FixedRows(m), scrolled_rows = ScrolledRows(m, rc.bottom);
  // The client area splits at the fixed width and height. Clipping each part keeps a partly
  // scrolled cell from painting over headings and frozen lines.
  struct Part {
    RECT clip;
    const std::vector<int>* cols;
    const std::vector<int>* rows;
  } parts[] = {
      {{l.fixedWidth, l.fixedHeight, rc.right, rc.bottom}, &scrolled_cols, &scrolled_rows},
      {{l.fixedWidth, 0, rc.right, l.fixedHeight}, &scrolled_cols, &fixed_rows},
      {{0, l.fixedHeight, l.fixedWidth, rc.bottom}, &fixed_cols, &scrolled_rows},
      {{0, 0, l.fixedWidth, l.fixedHeight}, &fixed_cols, &fixed_rows},
  };
  for (const Part& p : parts) {
    if (p.clip.right <= p.clip.left || p.clip.bottom <= p.clip.top) continue;
    int saved = SaveDC(mem);
    IntersectClipRect(mem, p.clip.left, p.clip.top, p.clip.right, p.clip.bottom);
    // Kept per part, so a span is drawn once however many of its cells are listed, but again in
    // another part it reaches into, where the clip shows the rest. The anchor may itself be
    // scrolled out of view.
    std::set<std::pair<int, int>> drawn;
    for (int key : *p.rows) {
      if (GridRowHeight(m, key) == 0) continue;
      for (int col : *p.cols) {
        if (GridColWidth(m, col) == 0) continue;
        GridSpan s = GridSpanAt(m, col, key);
        if (!drawn.insert({s.col, s.row}).second) continue;
        DrawCell(gw, mem, s.col, s.row, show_selection);
      }
    }
    // The active cell's frame, where the cell lies in this part.
    if (show_selection && !gw->editing && !gw->listing && GridCanBeActive(m, m.active.col, m.active.row) &&
        drawn.count({m.active.col, m.active.row}) != 0) {
      // Drawn after the cells, since the frame starts one pixel up and left, on the neighbours'
      // lines, and they would paint over it. Two nested frames make it two pixels thick. The brush
      // belongs to the system and must not be deleted.
      GridRect a = GridCellRect(m, m.active.col, m.active.row);
      RECT r{a.left - 1, a.top - 1, a.right, a.bottom};
      HBRUSH frame = GetSysColorBrush(focus ? COLOR_WINDOWTEXT : COLOR_BTNSHADOW);
      FrameRect(mem, &r, frame);
      InflateRect(&r, -1, -1);
      FrameRect(mem, &r, frame);
    }
    RestoreDC(mem, saved);
  }
  BitBlt(dc, 0, 0, rc.right, rc.bottom, mem, 0, 0, SRCCOPY);
  // A bitmap cannot be deleted properly while a DC holds it, so the old one goes back first.
  SelectObject(mem, old_bmp);
  DeleteObject(bmp);
  DeleteDC(mem);
}

int GridMeasureRow(GridWindow* gw, int key) {
  GridModel& m = gw->model;
  HDC dc = GetDC(gw->hwnd);
  int tallest = 0;
  for (int col = 0; col <= m.maxCols; ++col) {
    if (GridColWidth(m, col) == 0) continue;
    GridSpan s = GridSpanAt(m, col, key);
    // Covered cells are skipped, and so are spans of several rows, whose height says nothing about
    // one row.
    if (s.col != col || s.row != key || s.rowCount > 1) continue;  // measured at its anchor row
    int width = 0;
    for (int c = s.col; c < s.col + s.colCount; ++c) width += GridColWidth(m, c);
    HFONT font = GridCellFont(gw, col, key);
    HGDIOBJ old = SelectObject(dc, font);
    GridCellType type = GridTypeOf(m, col, key);
    // Owner-drawn cells count as one blank line, since the handler, not the model's text, decides
    // what they show.
    std::string text = type.kind == GRID_CELL_OWNERDRAW && !IsHeader(col, key) ? std::string() : ShownText(gw, col, key);
    int h = TextHeight(dc, text, width - 1 - 2 * kPadX, TextFlags(type, IsHeader(col, key)));
    SelectObject(dc, old);
    // A text 16 pixels high needs 16 + 2 * 2 + 1 = 21; the last pixel is the grid line.
    tallest = std::max(tallest, h + 2 * kPadY + 1);
  }
  ReleaseDC(gw->hwnd, dc);
  if (tallest == 0) tallest = GridFontLineHeight(gw->font) + 2 * kPadY + 1;
  return tallest;
}

bool GridTextFits(GridWindow* gw, int col, int key) {
  GridModel& m = gw->model;
  std::string text = ShownText(gw, col, key);
  if (text.empty()) return true;
  GridRect r = GridCellRect(m, col, key);
  int width = r.right - r.left - 1 - 2 * kPadX;
  int height = r.bottom - r.top - 1 - 2 * kPadY;
  HDC dc = GetDC(gw->hwnd);
  HGDIOBJ old = SelectObject(dc, GridCellFont(gw, col, key));
  GridCellType type = GridTypeOf(m, col, key);
  UINT flags = TextFlags(type, IsHeader(col, key));
  bool fits;
  // A wrapped text is judged by its height, with one pixel of overrun allowed, and a single line
  // by its width alone.
  if (flags & DT_WORDBREAK) {
    fits = TextHeight(dc, text, width, flags) <= height + 1;
  } else {
    SIZE sz{};
    GetTextExtentPoint32(dc, text.c_str(), static_cast<int>(text.size()), &sz);
    fits = sz.cx <= width;
  }
  SelectObject(dc, old);
  ReleaseDC(gw->hwnd, dc);
  return fits;
}
