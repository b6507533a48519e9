// The functions that SPR32D60.DLL exports: thin calls into the cell model of one grid window.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "grid/grid_window.h"

namespace {

GridWindow* Grid(HWND grid) { return GridFromWindow(grid); }

// Ends an edit before the program changes what the grid shows, keeping what was typed.
void StopEditing(GridWindow* gw) {
  if (gw->editing) GridEndEdit(gw, true);
  if (gw->listing) GridCloseList(gw);
}

BOOL Done(GridWindow* gw, bool ok) {
  if (ok) GridRefresh(gw);
  return ok ? TRUE : FALSE;
}

bool KnownOption(short option) {
  switch (option) {
    case SSB_ARROWSEXITGRID:
    case SSB_REDRAW:
    case SSB_AUTOGROW:
    case SSB_NOBEEP:
    case SSB_MOVEONENTER:
    case SSB_SCROLLBARS:
    case SSB_TABCELLS:
    case SSB_KEEPSELECTION: return true;
    default: return false;
  }
}

LPSS_CELLTYPE FillType(LPSS_CELLTYPE type, std::int32_t kind, long style, int max_length) {
  if (type == nullptr) return nullptr;
  type->Type = kind;
  type->Style = static_cast<std::int32_t>(style);
  type->MaxLength = std::clamp(max_length, 0, SS_MAXTEXT);
  return type;
}

GridCellType ModelType(const SS_CELLTYPE& t) {
  GridCellType g;
  g.kind = std::clamp<std::int32_t>(t.Type, GRID_CELL_EDIT, GRID_CELL_OWNERDRAW);
  g.style = t.Style;
  g.maxLength = t.MaxLength;
  return g;
}

void CopyOut(const std::string& text, char* buffer, std::size_t size) {
  if (buffer == nullptr || size == 0) return;
  std::size_t n = std::min(text.size(), size - 1);
  std::memcpy(buffer, text.data(), n);
  buffer[n] = '\0';
}

}  // namespace

extern "C" {

BOOL WINAPI SSSetMaxCols(HWND grid, SS_COORD cols) {
  GridWindow* gw = Grid(grid);
  if (gw == nullptr || cols < 0) return FALSE;
  StopEditing(gw);
  GridSetMaxCols(gw->model, cols);
  return Done(gw, true);
}

BOOL WINAPI SSSetMaxRows(HWND grid, SS_COORD rows) {
  GridWindow* gw = Grid(grid);
  if (gw == nullptr || rows < 0) return FALSE;
  StopEditing(gw);
  GridSetMaxRows(gw->model, rows);
  return Done(gw, true);
}

SS_COORD WINAPI SSGetMaxCols(HWND grid) {
  GridWindow* gw = Grid(grid);
  return gw == nullptr ? 0 : gw->model.maxCols;
}

SS_COORD WINAPI SSGetMaxRows(HWND grid) {
  GridWindow* gw = Grid(grid);
  return gw == nullptr ? 0 : gw->model.maxRows;
}

BOOL WINAPI SSSetValue(HWND grid, SS_COORD col, SS_COORD row, LPCSTR text) {
  GridWindow* gw = Grid(grid);
  if (gw == nullptr) return FALSE;
  int key = 0;
  if ((gw->editing || gw->listing) && GridRowKey(gw->model, row, &key) && gw->editCell.col == col &&
      gw->editCell.row == key) {
    // The program's value replaces what is being typed there.
    if (gw->editing) GridEndEdit(gw, false);
    if (gw->listing) GridCloseList(gw);
  }
  return Done(gw, GridSetText(gw->model, col, row, text));
}

int WINAPI SSGetValue(HWND grid, SS_COORD col, SS_COORD row, LPSTR buffer, int size) {
  GridWindow* gw = Grid(grid);
  if (buffer != nullptr && size > 0) buffer[0] = '\0';
  if (gw == nullptr) return -1;
  return GridCopyText(gw->model, col, row, buffer, size > 0 ? static_cast<std::size_t>(size) : 0);
}

BOOL WINAPI SSClearData(HWND grid, SS_COORD col, SS_COORD row) { return SSClearDataRange(grid, col, row, col, row); }

BOOL WINAPI SSClearDataRange(HWND grid, SS_COORD col1, SS_COORD row1, SS_COORD col2, SS_COORD row2) {
  GridWindow* gw = Grid(grid);
  if (gw == nullptr) return FALSE;
  StopEditing(gw);
  GridClearRange(gw->model, col1, row1, col2, row2);
  return Done(gw, true);
}

BOOL WINAPI SSSetBool(HWND grid, short option, BOOL value) {
  GridWindow* gw = Grid(grid);
  if (gw == nullptr || !KnownOption(option)) return FALSE;
  bool before = gw->model.options[option];
  gw->model.options[option] = value != FALSE;
  if (option == SSB_REDRAW && value && !before) {
    GridRefresh(gw);
    UpdateWindow(gw->hwnd);
  } else if (option != SSB_REDRAW) {
    GridRefresh(gw);
  }
  return before ? TRUE : FALSE;
}

BOOL WINAPI SSGetBool(HWND grid, short option) {
  GridWindow* gw = Grid(grid);
  return gw != nullptr && KnownOption(option) && gw->model.options[option] ? TRUE : FALSE;
}

LPSS_CELLTYPE WINAPI SSSetTypeEdit(HWND, LPSS_CELLTYPE type, long style, int maxLength) {
  return FillType(type, SS_TYPE_EDIT, style, maxLength);
}

LPSS_CELLTYPE WINAPI SSSetTypeStaticText(HWND, LPSS_CELLTYPE type, long style) {
  return FillType(type, SS_TYPE_STATICTEXT, style, 0);
}

LPSS_CELLTYPE WINAPI SSSetTypeComboBox(HWND, LPSS_CELLTYPE type, long style) {
  return FillType(type, SS_TYPE_COMBOBOX, style, SS_MAXITEM);
}

LPSS_CELLTYPE WINAPI SSSetTypeOwnerDraw(HWND, LPSS_CELLTYPE type, long style) {
  return FillType(type, SS_TYPE_OWNERDRAW, style, 0);
}

BOOL WINAPI SSSetCellType(HWND grid, SS_COORD col, SS_COORD row, LPSS_CELLTYPE type) {
  return SSSetCellTypeRange(grid, col, row, col, row, type);
}

BOOL WINAPI SSSetCellTypeRange(HWND grid, SS_COORD col1, SS_COORD row1, SS_COORD col2, SS_COORD row2,
                               LPSS_CELLTYPE type) {
  GridWindow* gw = Grid(grid);
  if (gw == nullptr || type == nullptr) return FALSE;
  StopEditing(gw);
  return Done(gw, GridSetTypeRange(gw->model, col1, row1, col2, row2, ModelType(*type)));
}

LRESULT WINAPI SSComboBoxSendMessage(HWND grid, SS_COORD col, SS_COORD row, UINT message,
                                     WPARAM wparam, LPARAM lparam) {
  GridWindow* gw = Grid(grid);
  if (gw == nullptr) return CB_ERR;
  GridCellData* cell = GridCellFor(gw->model, col, row);
  if (cell == nullptr) return CB_ERR;
  int count = static_cast<int>(cell->items.size());
  int index = static_cast<int>(static_cast<INT_PTR>(wparam));
  const char* text = reinterpret_cast<const char*>(lparam);
  LRESULT result = CB_ERR;
  bool changed = false;
  switch (message) {
    case CB_RESETCONTENT:
      GridComboReset(*cell);
      result = CB_OKAY;
      changed = true;
      break;
    case CB_ADDSTRING: result = GridComboAdd(*cell, text, -1); break;
    case CB_INSERTSTRING:
      if (index <= count) result = GridComboAdd(*cell, text, index);
      break;
    case CB_DELETESTRING:
      if (index >= 0 && index < count) {
        cell->items.erase(cell->items.begin() + index);
        if (cell->selection == index) GridComboSelect(*cell, -1);
        else if (cell->selection > index) --cell->selection;
        result = count - 1;
        changed = true;
      }
      break;
    case CB_GETCOUNT: result = count; break;
    case CB_SETCURSEL:
      if (GridComboSelect(*cell, index)) result = index;
      else GridComboSelect(*cell, -1);
      changed = true;
      break;
    case CB_GETCURSEL: result = cell->selection; break;
    case CB_GETLBTEXT:
      if (index >= 0 && index < count && lparam != 0) {
        // Items are kept at most SS_MAXITEM long, so SS_ITEMBUFFER bytes always suffice.
        CopyOut(cell->items[index], reinterpret_cast<char*>(lparam), SS_ITEMBUFFER);
        result = static_cast<LRESULT>(std::min<std::size_t>(cell->items[index].size(), SS_MAXITEM));
      }
      break;
    case CB_GETLBTEXTLEN:
      if (index >= 0 && index < count) result = static_cast<LRESULT>(cell->items[index].size());
      break;
    case CB_FINDSTRINGEXACT: result = GridComboFind(*cell, text, index); break;
    case CB_SELECTSTRING: {
      // The first item that begins with the text, as the list control does.
      int start = index < 0 || index >= count ? 0 : index + 1;
      std::size_t n = text == nullptr ? 0 : std::strlen(text);
      for (int i = 0; i < count && text != nullptr; ++i) {
        int k = (start + i) % count;
        if (CompareString(LOCALE_USER_DEFAULT, NORM_IGNORECASE, cell->items[k].c_str(),
                          static_cast<int>(std::min(n, cell->items[k].size())), text, static_cast<int>(n)) ==
                CSTR_EQUAL &&
            cell->items[k].size() >= n) {
          GridComboSelect(*cell, k);
          result = k;
          changed = true;
          break;
        }
      }
      break;
    }
    default: break;
  }
  if (changed) GridRefresh(gw);
  return result;
}

BOOL WINAPI SSSetColWidthInPixels(HWND grid, SS_COORD col, int width) {
  GridWindow* gw = Grid(grid);
  if (gw == nullptr) return FALSE;
  StopEditing(gw);
  return Done(gw, GridSetColWidth(gw->model, col, width));
}

BOOL WINAPI SSGetColWidthInPixels(HWND grid, SS_COORD col, LPINT width) {
  GridWindow* gw = Grid(grid);
  if (width != nullptr) *width = 0;
  if (gw == nullptr || width == nullptr || !GridValidCol(gw->model, col)) return FALSE;
  *width = GridColWidth(gw->model, col);
  return TRUE;
}

BOOL WINAPI SSSetRowHeight(HWND grid, SS_COORD row, double height) {
  GridWindow* gw = Grid(grid);
  if (gw == nullptr || !std::isfinite(height)) return FALSE;
  StopEditing(gw);
  int pixels = static_cast<int>(std::lround(std::clamp(height, 1.0, 2000.0)));
  if (row == SS_ALLROWS) gw->rowHeightsSet = true;
  return Done(gw, GridSetRowHeight(gw->model, row, pixels));
}

BOOL WINAPI SSGetRowHeight(HWND grid, SS_COORD row, double* height) {
  GridWindow* gw = Grid(grid);
  int key = 0;
  if (height != nullptr) *height = 0.0;
  if (gw == nullptr || height == nullptr || !GridRowKey(gw->model, row, &key)) return FALSE;
  *height = GridRowHeight(gw->model, key);
  return TRUE;
}

BOOL WINAPI SSGetMaxTextRowHeight(HWND grid, SS_COORD row, double* height) {
  GridWindow* gw = Grid(grid);
  int key = 0;
  if (height != nullptr) *height = 0.0;
  if (gw == nullptr || height == nullptr || !GridRowKey(gw->model, row, &key)) return FALSE;
  *height = GridMeasureRow(gw, key);
  return TRUE;
}

BOOL WINAPI SSGetClientRect(HWND grid, LPRECT rect) {
  GridWindow* gw = Grid(grid);
  if (gw == nullptr || rect == nullptr) return FALSE;
  return GetClientRect(gw->hwnd, rect);
}

BOOL WINAPI SSSetFreeze(HWND grid, SS_COORD cols, SS_COORD rows) {
  GridWindow* gw = Grid(grid);
  if (gw == nullptr || cols < 0 || rows < 0) return FALSE;
  StopEditing(gw);
  GridSetFreeze(gw->model, cols, rows);
  return Done(gw, true);
}

BOOL WINAPI SSShowCol(HWND grid, SS_COORD col, BOOL show) {
  GridWindow* gw = Grid(grid);
  if (gw == nullptr) return FALSE;
  StopEditing(gw);
  return Done(gw, GridShowCol(gw->model, col, show != FALSE));
}

BOOL WINAPI SSShowRow(HWND grid, SS_COORD row, BOOL show) {
  GridWindow* gw = Grid(grid);
  if (gw == nullptr) return FALSE;
  StopEditing(gw);
  return Done(gw, GridShowRow(gw->model, row, show != FALSE));
}

BOOL WINAPI SSSetLock(HWND grid, SS_COORD col, SS_COORD row, BOOL lock) {
  return SSSetLockRange(grid, col, row, col, row, lock);
}

BOOL WINAPI SSSetLockRange(HWND grid, SS_COORD col1, SS_COORD row1, SS_COORD col2, SS_COORD row2, BOOL lock) {
  GridWindow* gw = Grid(grid);
  if (gw == nullptr) return FALSE;
  StopEditing(gw);
  return Done(gw, GridSetLockRange(gw->model, col1, row1, col2, row2, lock != FALSE));
}

BOOL WINAPI SSSetColor(HWND grid, SS_COORD col, SS_COORD row, COLORREF background, COLORREF foreground) {
  return SSSetColorRange(grid, col, row, col, row, background, foreground);
}

BOOL WINAPI SSSetColorRange(HWND grid, SS_COORD col1, SS_COORD row1, SS_COORD col2, SS_COORD row2,
                            COLORREF background, COLORREF foreground) {
  GridWindow* gw = Grid(grid);
  if (gw == nullptr) return FALSE;
  return Done(gw, GridSetColorRange(gw->model, col1, row1, col2, row2, background, foreground));
}

BOOL WINAPI SSSetGridColor(HWND grid, COLORREF color) {
  GridWindow* gw = Grid(grid);
  if (gw == nullptr) return FALSE;
  gw->gridColor = color;
  return Done(gw, true);
}

BOOL WINAPI SSSetGrayAreaColor(HWND grid, COLORREF background, COLORREF foreground) {
  GridWindow* gw = Grid(grid);
  if (gw == nullptr) return FALSE;
  if (background != SS_COLOR_UNCHANGED) gw->grayBack = background;
  if (foreground != SS_COLOR_UNCHANGED) gw->grayFore = foreground;
  return Done(gw, true);
}

BOOL WINAPI SSSetFontRange(HWND grid, SS_COORD col1, SS_COORD row1, SS_COORD col2, SS_COORD row2, HFONT font,
                           BOOL deleteFont) {
  GridWindow* gw = Grid(grid);
  if (gw == nullptr) return FALSE;
  StopEditing(gw);
  if (!GridSetFontRange(gw->model, col1, row1, col2, row2, reinterpret_cast<std::uintptr_t>(font))) return FALSE;
  if (deleteFont && font != nullptr &&
      std::find(gw->ownedFonts.begin(), gw->ownedFonts.end(), font) == gw->ownedFonts.end())
    gw->ownedFonts.push_back(font);
  if (col1 == SS_ALLCOLS && row1 == SS_ALLROWS && font != nullptr && !gw->rowHeightsSet)
    gw->model.defaultRowHeight = GridFontLineHeight(font) + 5;
  return Done(gw, true);
}

BOOL WINAPI SSSetRowHeaderDisplay(HWND grid, short mode) {
  GridWindow* gw = Grid(grid);
  if (gw == nullptr || mode < SS_HEADERDISPLAY_BLANK || mode > SS_HEADERDISPLAY_LETTERS) return FALSE;
  gw->model.rowHeaderDisplay = mode;
  // A blank header column is a narrow row selector.
  gw->model.defaultHeaderColWidth = mode == SS_HEADERDISPLAY_BLANK ? 16 : 32;
  return Done(gw, true);
}

BOOL WINAPI SSSetColHeaderDisplay(HWND grid, short mode) {
  GridWindow* gw = Grid(grid);
  if (gw == nullptr || mode < SS_HEADERDISPLAY_BLANK || mode > SS_HEADERDISPLAY_LETTERS) return FALSE;
  gw->model.colHeaderDisplay = mode;
  return Done(gw, true);
}

BOOL WINAPI SSSetOperationMode(HWND grid, short mode) {
  GridWindow* gw = Grid(grid);
  if (gw == nullptr || (mode != SS_OPMODE_NORMAL && mode != SS_OPMODE_READONLY)) return FALSE;
  StopEditing(gw);
  gw->model.operationMode = mode;
  return Done(gw, true);
}

BOOL WINAPI SSSetSelBlockOptions(HWND grid, short options) {
  GridWindow* gw = Grid(grid);
  if (gw == nullptr) return FALSE;
  gw->model.selOptions = options & (SS_SELBLOCK_COLS | SS_SELBLOCK_ROWS | SS_SELBLOCK_BLOCKS | SS_SELBLOCK_ALL);
  gw->model.extent = gw->model.active;
  return Done(gw, true);
}

BOOL WINAPI SSSetUserResize(HWND grid, short flags) {
  GridWindow* gw = Grid(grid);
  if (gw == nullptr) return FALSE;
  gw->model.userResize = flags & (SS_USERRESIZE_COLS | SS_USERRESIZE_ROWS);
  return TRUE;
}

BOOL WINAPI SSSetUserResizeCol(HWND grid, SS_COORD col, short mode) {
  GridWindow* gw = Grid(grid);
  if (gw == nullptr || mode < SS_RESIZE_DEFAULT || mode > SS_RESIZE_OFF) return FALSE;
  if (col == SS_ALLCOLS) {
    gw->model.colResize.clear();
    if (mode == SS_RESIZE_ON) gw->model.userResize |= SS_USERRESIZE_COLS;
    if (mode == SS_RESIZE_OFF) gw->model.userResize &= ~SS_USERRESIZE_COLS;
    return TRUE;
  }
  if (!GridValidCol(gw->model, col)) return FALSE;
  gw->model.colResize[col] = mode;
  return TRUE;
}

BOOL WINAPI SSSetEditMode(HWND grid, BOOL edit) {
  GridWindow* gw = Grid(grid);
  if (gw == nullptr) return FALSE;
  if (!edit) {
    StopEditing(gw);
    return TRUE;
  }
  return GridStartEdit(gw, 0, false) || GridOpenList(gw, 0) ? TRUE : FALSE;
}

BOOL WINAPI SSSetActiveCell(HWND grid, SS_COORD col, SS_COORD row) {
  GridWindow* gw = Grid(grid);
  if (gw == nullptr) return FALSE;
  StopEditing(gw);
  if (!GridSetActive(gw->model, col, row)) return FALSE;
  GridScrollToActive(gw->model, GridClientLayout(gw));
  return Done(gw, true);
}

BOOL WINAPI SSGetActiveCell(HWND grid, SS_COORD* col, SS_COORD* row) {
  GridWindow* gw = Grid(grid);
  if (gw == nullptr) return FALSE;
  if (col != nullptr) *col = gw->model.active.col;
  if (row != nullptr) *row = gw->model.active.row;
  return TRUE;
}

BOOL WINAPI SSGetSelectBlock(HWND grid, LPSS_CELLCOORD upperLeft, LPSS_CELLCOORD lowerRight) {
  GridWindow* gw = Grid(grid);
  if (gw == nullptr || !GridCanBeActive(gw->model, gw->model.active.col, gw->model.active.row)) return FALSE;
  GridBlock b = GridSelectedBlock(gw->model);
  if (upperLeft != nullptr) *upperLeft = SS_CELLCOORD{b.col1, b.row1};
  if (lowerRight != nullptr) *lowerRight = SS_CELLCOORD{b.col2, b.row2};
  return TRUE;
}

BOOL WINAPI SSSetTextTip(HWND grid, short status, long delay, const LOGFONT* font, COLORREF background,
                         COLORREF foreground) {
  GridWindow* gw = Grid(grid);
  if (gw == nullptr || status < SS_TEXTTIP_OFF || status > SS_TEXTTIP_FLOATING) return FALSE;
  GridTipHide(gw);
  gw->tipStatus = status;
  gw->tipDelay = std::max(0L, delay);
  if (font != nullptr) {
    HFONT f = CreateFontIndirect(font);
    if (f != nullptr) {
      if (gw->tipFont != nullptr) DeleteObject(gw->tipFont);
      gw->tipFont = f;
    }
  }
  gw->tipBack = background;
  gw->tipFore = foreground;
  return TRUE;
}

BOOL WINAPI SSSetCellTip(HWND grid, SS_COORD col, SS_COORD row, LPCSTR text) {
  return SSSetRangeTip(grid, col, row, col, row, text);
}

BOOL WINAPI SSSetRangeTip(HWND grid, SS_COORD col1, SS_COORD row1, SS_COORD col2, SS_COORD row2, LPCSTR text) {
  GridWindow* gw = Grid(grid);
  if (gw == nullptr) return FALSE;
  GridTipHide(gw);
  return GridSetTipRange(gw->model, col1, row1, col2, row2, text) ? TRUE : FALSE;
}

BOOL WINAPI SSSetColHeaderRows(HWND grid, SS_COORD rows) {
  GridWindow* gw = Grid(grid);
  if (gw == nullptr) return FALSE;
  StopEditing(gw);
  return Done(gw, GridSetHeaderRows(gw->model, rows));
}

BOOL WINAPI SSAddCellSpan(HWND grid, SS_COORD col, SS_COORD row, SS_COORD cols, SS_COORD rows) {
  GridWindow* gw = Grid(grid);
  if (gw == nullptr) return FALSE;
  StopEditing(gw);
  bool ok = GridAddSpan(gw->model, col, row, cols, rows);
  // The active cell must not lie inside a span.
  if (ok) GridSetActive(gw->model, gw->model.active.col, gw->model.active.row);
  return Done(gw, ok);
}

}  // extern "C"
