// The window class "fpSpread60": creation, keyboard, mouse and scrolling over the cell model.
#include "grid/grid_window.h"

#include <windowsx.h>

#include <algorithm>
#include <cstring>

namespace {

// Turns the window messages of one grid into calls on its cell model, then repaints and tells the
// parent. GridWndProc looks up the GridWindow whose pointer sits in the window's extra bytes and
// hands keys, characters, mouse and scroll messages to the helpers before it. Those change the
// model, and GridAfterUserMove or GridRefresh then brings the scroll position, the scroll bars and
// the picture into line with it. The state object lives from WM_NCCREATE to WM_NCDESTROY.
// Notifications are sent, not posted, so the parent's handlers run in the middle of the grid's own
// work and may call back into it.
HINSTANCE g_instance = nullptr;

// Packs the modifiers into bits: 1 for Shift, 2 for Ctrl, 4 for Alt, so Ctrl+Shift gives 3.
// GetKeyState tells the state as of the message being handled, and a negative result means the key
// is down.
int ShiftState() {
  return (GetKeyState(VK_SHIFT) < 0 ? 1 : 0) | (GetKeyState(VK_CONTROL) < 0 ? 2 : 0) |
         (GetKeyState(VK_MENU) < 0 ? 4 : 0);
}

// The option is a negative one: when it is set, a refused key stays silent.
void Refuse(GridWindow* gw) {
  if (!gw->model.options[GRID_OPT_NO_BEEP]) MessageBeep(MB_OK);
}

// One text line of the current font plus 5 pixels: a line of 13 gives rows of 18. Once a height
// was set by call, a later font change leaves it alone.
void SetDefaultRowHeight(GridWindow* gw) {
  if (gw->rowHeightsSet) return;
  gw->model.defaultRowHeight = GridFontLineHeight(gw->font) + 5;
}

// Posted, so the focus moves after the current key has been dealt with. With FALSE as the last
// argument a dialog reads the first as a direction: 1 for the previous control, 0 for the next.
void FocusNextControl(GridWindow* gw, bool backwards) {
  HWND parent = GetParent(gw->hwnd);
  if (parent != nullptr) PostMessage(parent, WM_NEXTDLGCTL, backwards ? 1 : 0, FALSE);
}

// The font must be in place before the default row height is measured from it. The pointer is
// stored last; until then GridFromWindow gives null for this window.
GridWindow* Create(HWND hwnd) {
  auto* gw = new GridWindow;
  gw->hwnd = hwnd;
  GridInit(gw->model);
  gw->font = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
  SetDefaultRowHeight(gw);
  SetWindowLongPtr(hwnd, 0, reinterpret_cast<LONG_PTR>(gw));
  return gw;
}

// gw->font is left alone, being either a stock object or the property of whoever sent WM_SETFONT.
// The window's slot is emptied before the delete, so a late message finds null and not a dangling
// pointer.
void Destroy(GridWindow* gw) {
  GridTipHide(gw);
  if (gw->tip != nullptr) DestroyWindow(gw->tip);
  for (HFONT f : gw->ownedFonts) DeleteObject(f);
  if (gw->tipFont != nullptr) DeleteObject(gw->tipFont);
  if (gw->editorBrush != nullptr) DeleteObject(gw->editorBrush);
  SetWindowLongPtr(gw->hwnd, 0, 0);
  delete gw;
}

// Works out the wanted top row or left column and leaves it to GridScrollTo to bring it into range
// and to say whether anything moved. So a line up from the first row, or SB_TOP with 0, needs no
// check here.
void Scroll(GridWindow* gw, int bar, int code) {
  GridLayout l = GridClientLayout(gw);
  GridModel& m = gw->model;
  int top = m.topRow, left = m.leftCol;
  // A reference to one of the two copies: the switch changes that one, and the other goes to
  // GridScrollTo as it was.
  int& pos = bar == SB_VERT ? top : left;
  int page = bar == SB_VERT ? GridPageRows(m, l) : 1;
  // The position is asked for because the message itself carries just 16 bits of it.
  SCROLLINFO si{sizeof si, SIF_TRACKPOS};
  GetScrollInfo(gw->hwnd, bar, &si);
  switch (code) {
    case SB_LINEUP: pos -= 1; break;
    case SB_LINEDOWN: pos += 1; break;
    case SB_PAGEUP: pos -= page; break;
    case SB_PAGEDOWN: pos += page; break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: pos = si.nTrackPos; break;
    case SB_TOP: pos = 0; break;
    case SB_BOTTOM: pos = GRID_MAX_LINES; break;
    default: return;
  }
  // The editors are placed over a cell and would stay behind when the cells move, so they go
  // before the scroll. The typed text is kept.
  if (gw->editing) GridEndEdit(gw, true);
  if (gw->listing) GridCloseList(gw);
  if (GridScrollTo(m, l, top, left)) GridRefresh(gw);
}

// Gives true when the key is used up, so that GridWndProc does not pass it on. The parent hears of
// the key before the grid acts on it, which lets it clear a block on Delete, for instance.
bool HandleKey(GridWindow* gw, WPARAM key) {
  GridModel& m = gw->model;
  int shift = ShiftState();
  SS_KEYDOWN rec{m.active.col, m.active.row, static_cast<std::int32_t>(key), shift};
  GridNotify(gw, SSN_KEYDOWN, &rec);
  if (!IsWindow(gw->hwnd) || GridFromWindow(gw->hwnd) != gw) return true;
  // Taken after the notification, so a move made by the parent's own handler is not reported as
  // the user's.
  GridCoord before = m.active;
  bool extend = (shift & 1) != 0;
  bool ctrl = (shift & 2) != 0;
  GridLayout l = GridClientLayout(gw);
  bool moved = false;
  switch (key) {
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN: {
      int dc = key == VK_LEFT ? -1 : (key == VK_RIGHT ? 1 : 0);
      int dr = key == VK_UP ? -1 : (key == VK_DOWN ? 1 : 0);
      if ((shift & 4) != 0 && key == VK_DOWN) return GridOpenList(gw, 0);
      moved = GridMove(m, dc, dr, extend);
      // An arrow that cannot move any further may leave the grid: left and up go to the previous
      // control, right and down to the next.
      if (!moved && m.options[GRID_OPT_ARROWS_EXIT]) FocusNextControl(gw, dc < 0 || dr < 0);
      break;
    }
    case VK_PRIOR:
    case VK_NEXT: {
      int page = GridPageRows(m, l);
      moved = GridMove(m, 0, key == VK_PRIOR ? -page : page, extend);
      break;
    }
    case VK_HOME: moved = GridMoveHome(m, ctrl, extend); break;
    case VK_END: moved = GridMoveEnd(m, ctrl, extend); break;
    case VK_TAB:
      // Here extend means Shift, thus backwards. When GridTab finds no further cell, the focus
      // leaves the grid just as it does with the option off.
      if (!m.options[GRID_OPT_TAB_CELLS] || !GridTab(m, extend)) FocusNextControl(gw, extend);
      else moved = true;
      break;
    case VK_RETURN:
      // With the option off Return does nothing here, but it still counts as handled.
      if (m.options[GRID_OPT_ENTER_MOVES]) moved = GridMove(m, 0, 1, false);
      break;
    case VK_F2:
      // The list is tried when the cell takes no text edit, and the beep comes when neither opens.
      if (!GridStartEdit(gw, 0, false) && !GridOpenList(gw, 0)) Refuse(gw);
      return true;
    case VK_F4:
      if (!GridOpenList(gw, 0)) Refuse(gw);
      return true;
    default: return false;
  }
  // GridAfterUserMove compares the active cell with before on its own, so a move that leaves it in
  // place is redrawn without SSN_LEAVECELL.
  if (moved || before.col != m.active.col || before.row != m.active.row) GridAfterUserMove(gw, before);
  else GridRefresh(gw);
  return true;
}

// Return, Escape, Tab and Backspace arrive here as characters too, after their WM_KEYDOWN, and are
// dropped. Any other character is passed along to the editor it opens, so the first one typed is
// not lost.
void HandleChar(GridWindow* gw, WPARAM ch) {
  if (ch < 32 || ch == 127) return;
  GridModel& m = gw->model;
  GridCellType t = GridTypeOf(m, m.active.col, m.active.row);
  bool ok = t.kind == GRID_CELL_COMBO ? GridOpenList(gw, static_cast<char>(ch))
                                      : GridStartEdit(gw, static_cast<char>(ch), true);
  if (!ok) Refuse(gw);
}

void ButtonDown(GridWindow* gw, int x, int y, bool dbl) {
  // Taking the focus runs the WM_SETFOCUS case, which closes the editors itself; the two lines
  // after it serve when the grid had the focus already. All this comes before the hit test, which
  // must see the layout as it is afterwards.
  if (GetFocus() != gw->hwnd) SetFocus(gw->hwnd);
  if (gw->editing) GridEndEdit(gw, true);
  if (gw->listing) GridCloseList(gw);
  GridTipHide(gw);
  GridModel& m = gw->model;
  GridLayout l = GridClientLayout(gw);
  GridHit hit = GridHitTest(m, l, x, y);
  if (hit.kind == GRID_HIT_NONE) return;
  if (hit.kind == GRID_HIT_COL_EDGE && !dbl) {
    if (GridCanResizeCol(m, hit.col)) {
      gw->resizing = true;
      gw->resizeCol = hit.col;
      gw->resizeX = x;
      gw->resizeWidth = GridColWidth(m, hit.col);
      SetCapture(gw->hwnd);
      return;
    }
    // A double-click on an edge, or an edge that may not be dragged, counts as a click on the
    // column's header.
    hit.kind = GRID_HIT_COL_HEADER;
  }
  GridCoord before = m.active;
  bool shift = (ShiftState() & 1) != 0;
  switch (hit.kind) {
    case GRID_HIT_CELL:
      if (shift) {
        GridExtendBlock(m, hit.col, hit.row);
      } else {
        GridSetActive(m, hit.col, hit.row);
        // Where blocks are not allowed no drag starts, and the capture is not taken. With it,
        // moves outside the window still arrive and can scroll the block on.
        if (m.selOptions & GRID_SEL_BLOCKS) {
          gw->selecting = true;
          SetCapture(gw->hwnd);
        }
      }
      break;
    case GRID_HIT_COL_HEADER: GridSelectColumn(m, hit.col); break;
    case GRID_HIT_ROW_HEADER: GridSelectRow(m, hit.row); break;
    case GRID_HIT_CORNER: GridSelectAll(m); break;
    default: break;
  }
  // Worked out before the notifications, whose handlers may move the active cell.
  bool same = before.col == m.active.col && before.row == m.active.row;
  GridAfterUserMove(gw, before);
  SS_CELLCOORD cell{hit.col, hit.row};
  GridNotify(gw, dbl ? SSN_DBLCLK : SSN_CLICK, &cell);
  if (GridFromWindow(gw->hwnd) != gw || hit.kind != GRID_HIT_CELL || shift) return;
  GridCellType t = GridTypeOf(m, hit.col, hit.row);
  if (t.kind == GRID_CELL_COMBO && GridCanEdit(m, hit.col, hit.row)) {
    // A list opens on a click into the active cell or on its drop button.
    GridRect r = GridCellRect(m, hit.col, hit.row);
    // The drop button is as wide as the cell is high. In a cell from x 20 to 70 and 20 high, it
    // starts at 50.
    int button = r.bottom - r.top;
    if (same || x >= r.right - button) {
      // The press began a block drag; it is given up here, or moves meant for the list would go on
      // stretching the block.
      gw->selecting = false;
      ReleaseCapture();
      GridOpenList(gw, 0);
    }
  } else if (dbl && GridCanEdit(m, hit.col, hit.row)) {
    gw->selecting = false;
    ReleaseCapture();
    GridStartEdit(gw, 0, false);
  }
}

// A column being resized comes first, then a block being dragged. Text tips get the pointer just
// when neither is under way.
void MouseMove(GridWindow* gw, int x, int y) {
  GridModel& m = gw->model;
  if (gw->resizing) {
    // Reckoned from the width and place at the press, not from the last move. A column of 50
    // pressed at 69 and dragged to 99 becomes 50 + 99 - 69 = 80. The lower limit of 4 keeps an
    // edge to take hold of.
    int w = std::max(4, gw->resizeWidth + x - gw->resizeX);
    GridSetColWidth(m, gw->resizeCol, w);
    GridRefresh(gw);
    return;
  }
  if (gw->selecting) {
    GridLayout l = GridClientLayout(gw);
    // Dragging past the edge scrolls the block on.
    int header_w = GridColWidth(m, 0), header_h = 0;
    // Header rows have the keys 0, -1, -2 and so on, so four of them are rows 0 to -3.
    for (int k = 0; k < m.headerRows; ++k) header_h += GridRowHeight(m, -k);
    // One line for each mouse message, so the block scrolls on while the mouse keeps moving.
    int top = m.topRow + (y >= l.clientHeight ? 1 : (y < header_h ? -1 : 0));
    int left = m.leftCol + (x >= l.clientWidth ? 1 : (x < header_w ? -1 : 0));
    if (GridScrollTo(m, l, top, left)) GridRefresh(gw);
    // Pulls the point back into the data area, so a pointer beyond an edge still hits the cell at
    // that edge. The inner max keeps the upper bound from falling below the lower one, which
    // std::clamp does not allow, in a window smaller than its headers.
    x = std::clamp(x, header_w, std::max(header_w, l.clientWidth - 1));
    y = std::clamp(y, header_h, std::max(header_h, l.clientHeight - 1));
    GridHit hit = GridHitTest(m, l, x, y);
    if (hit.kind == GRID_HIT_CELL) {
      GridCoord old = m.extent;
      GridExtendBlock(m, hit.col, hit.row);
      if (old.col != m.extent.col || old.row != m.extent.row) GridRefresh(gw);
    }
    return;
  }
  if (!gw->trackingLeave) {
    // Windows drops this request once WM_MOUSELEAVE has been sent; that message clears the flag,
    // and the next move asks anew.
    TRACKMOUSEEVENT tme{sizeof tme, TME_LEAVE, gw->hwnd, 0};
    gw->trackingLeave = TrackMouseEvent(&tme) != FALSE;
  }
  GridTipMouse(gw, x, y);
}

// The width was already set during the drag. The release asks the parent to fit the row heights,
// since texts wrap differently in the new width. The flags are cleared first because
// ReleaseCapture sends WM_CAPTURECHANGED at once.
void ButtonUp(GridWindow* gw) {
  if (gw->resizing) {
    gw->resizing = false;
    ReleaseCapture();
    SS_CELLCOORD cell{gw->resizeCol, 0};
    GridNotify(gw, SSN_FITROWHEIGHTS, &cell);
    return;
  }
  if (gw->selecting) {
    gw->selecting = false;
    ReleaseCapture();
  }
}

// WM_SETCURSOR brings no coordinates, so the pointer is asked for its place. During a resize the
// sizing cursor stays even when the pointer has left the edge. FALSE leaves the choice to
// DefWindowProc.
BOOL SetCursorFor(GridWindow* gw) {
  POINT p;
  GetCursorPos(&p);
  ScreenToClient(gw->hwnd, &p);
  GridHit hit = GridHitTest(gw->model, GridClientLayout(gw), p.x, p.y);
  if (gw->resizing || (hit.kind == GRID_HIT_COL_EDGE && GridCanResizeCol(gw->model, hit.col))) {
    SetCursor(LoadCursor(nullptr, IDC_SIZEWE));
    return TRUE;
  }
  return FALSE;
}

LRESULT CALLBACK GridWndProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  GridWindow* gw = GridFromWindow(window);
  if (message == WM_NCCREATE) {
    Create(window);
    return DefWindowProc(window, message, wparam, lparam);
  }
  if (gw == nullptr) return DefWindowProc(window, message, wparam, lparam);
  switch (message) {
    // Freed here and not at WM_DESTROY, because the child editors are destroyed between the two
    // and may still send messages to the grid.
    case WM_NCDESTROY:
      Destroy(gw);
      return DefWindowProc(window, message, wparam, lparam);
    case WM_ERASEBKGND: return 1;  // painting covers everything, from a memory bitmap
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(window, &ps);
      GridPaint(gw, dc, ps.rcPaint);
      EndPaint(window, &ps);
      return 0;
    }
    case WM_SIZE:
      if (gw->editing) GridEndEdit(gw, true);
      if (gw->listing) GridCloseList(gw);
      GridUpdateScrollBars(gw);
      InvalidateRect(window, nullptr, FALSE);
      return 0;
    case WM_SETFONT:
      gw->font = wparam != 0 ? reinterpret_cast<HFONT>(wparam) : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
      SetDefaultRowHeight(gw);
      if (LOWORD(lparam)) GridRefresh(gw);
      return 0;
    case WM_GETFONT: return reinterpret_cast<LRESULT>(gw->font);
    case WM_GETDLGCODE: {
      LRESULT code = DLGC_WANTARROWS | DLGC_WANTCHARS;
      if (gw->model.options[GRID_OPT_TAB_CELLS]) code |= DLGC_WANTTAB;
      const MSG* m = reinterpret_cast<const MSG*>(lparam);
      // Return is claimed for its own key message alone, and just when it moves the active cell.
      // Otherwise the dialog gets it for its default button.
      if (m != nullptr && m->message == WM_KEYDOWN && m->wParam == VK_RETURN &&
          gw->model.options[GRID_OPT_ENTER_MOVES])
        code |= DLGC_WANTMESSAGE;
      return code;
    }
    case WM_SETFOCUS:
      if (gw->editing) GridEndEdit(gw, true);  // a page reading the grid first takes the focus
      if (gw->listing) GridCloseList(gw);
      InvalidateRect(window, nullptr, FALSE);
      return 0;
    case WM_KILLFOCUS:
      GridTipHide(gw);
      InvalidateRect(window, nullptr, FALSE);
      return 0;
    case WM_ENABLE: InvalidateRect(window, nullptr, FALSE); return 0;
    case WM_KEYDOWN:
      if (HandleKey(gw, wparam)) return 0;
      break;
    case WM_CHAR: HandleChar(gw, wparam); return 0;
    case WM_LBUTTONDOWN: ButtonDown(gw, GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam), false); return 0;
    case WM_LBUTTONDBLCLK: ButtonDown(gw, GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam), true); return 0;
    case WM_LBUTTONUP: ButtonUp(gw); return 0;
    // Comes also when another window takes the capture. The drag ends there, and a width set so
    // far stays.
    case WM_CAPTURECHANGED:
      gw->selecting = false;
      gw->resizing = false;
      return 0;
    case WM_MOUSEMOVE: MouseMove(gw, GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)); return 0;
    case WM_MOUSELEAVE:
      gw->trackingLeave = false;
      GridTipHide(gw);
      return 0;
    case WM_MOUSEWHEEL: {
      int lines = GET_WHEEL_DELTA_WPARAM(wparam) > 0 ? -3 : 3;
      GridLayout l = GridClientLayout(gw);
      if (gw->editing) GridEndEdit(gw, true);
      if (GridScrollTo(gw->model, l, gw->model.topRow + lines, gw->model.leftCol)) GridRefresh(gw);
      return 0;
    }
    case WM_SETCURSOR:
      if (LOWORD(lparam) == HTCLIENT && SetCursorFor(gw)) return TRUE;
      break;
    case WM_VSCROLL: Scroll(gw, SB_VERT, LOWORD(wparam)); return 0;
    case WM_HSCROLL: Scroll(gw, SB_HORZ, LOWORD(wparam)); return 0;
    case WM_TIMER:
      if (wparam == GRID_TIP_TIMER) {
        GridTipTimer(gw);
        return 0;
      }
      break;
    case WM_COMMAND:
      if (LOWORD(wparam) == GRID_EDITOR_ID && reinterpret_cast<HWND>(lparam) == gw->combo) {
        GridListCommand(gw, HIWORD(wparam));
        return 0;
      }
      break;
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
      // The editors take the colours of the cell they stand over.
      if (gw->editing || gw->listing) {
        HDC dc = reinterpret_cast<HDC>(wparam);
        std::uint32_t back = GridBackOf(gw->model, gw->editCell.col, gw->editCell.row);
        std::uint32_t fore = GridForeOf(gw->model, gw->editCell.col, gw->editCell.row);
        // GRID_COLOR_NONE is replaced by the system's window colours. With the top bit set, the
        // low part is a system colour index, which GridSysColor resolves.
        COLORREF b = GridSysColor(back == GRID_COLOR_NONE ? (0x80000000 | COLOR_WINDOW) : back);
        COLORREF f = GridSysColor(fore == GRID_COLOR_NONE ? (0x80000000 | COLOR_WINDOWTEXT) : fore);
        SetTextColor(dc, f);
        SetBkColor(dc, b);
        // A brush of its own: the list paints with it on other device contexts too.
        if (gw->editorBrush == nullptr || gw->editorColor != b) {
          if (gw->editorBrush != nullptr) DeleteObject(gw->editorBrush);
          gw->editorBrush = CreateSolidBrush(b);
          gw->editorColor = b;
        }
        return reinterpret_cast<LRESULT>(gw->editorBrush);
      }
      break;
    default: break;
  }
  return DefWindowProc(window, message, wparam, lparam);
}

void RegisterGridClass(HINSTANCE instance) {
  WNDCLASSEX wc{};
  wc.cbSize = sizeof wc;
  // CS_GLOBALCLASS lets windows made with another module's instance, such as a program's dialogs,
  // find the class. Without CS_DBLCLKS no WM_LBUTTONDBLCLK would come.
  wc.style = CS_GLOBALCLASS | CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW;
  wc.lpfnWndProc = GridWndProc;
  wc.cbWndExtra = sizeof(void*);
  wc.hInstance = instance;
  wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
  wc.lpszClassName = SS_CLASSNAME;
  RegisterClassEx(&wc);
  GridRegisterTipClass(instance);
}

}  // namespace

// Callers may pass any handle. The class name is checked before the extra bytes are read, as
// another class keeps other things there. A grid of another thread also gives null, since the
// model has no lock.
GridWindow* GridFromWindow(HWND hwnd) {
  if (hwnd == nullptr || !IsWindow(hwnd)) return nullptr;
  char name[32];
  if (GetClassName(hwnd, name, sizeof name) == 0 || std::strcmp(name, SS_CLASSNAME) != 0) return nullptr;
  if (GetWindowThreadProcessId(hwnd, nullptr) != GetCurrentThreadId()) return nullptr;
  return reinterpret_cast<GridWindow*>(GetWindowLongPtr(hwnd, 0));
}

GridLayout GridClientLayout(GridWindow* gw) {
  RECT rc;
  GetClientRect(gw->hwnd, &rc);
  return GridMakeLayout(gw->model, rc.right, rc.bottom);
}

void GridUpdateScrollBars(GridWindow* gw) {
  GridModel& m = gw->model;
  if (!m.options[GRID_OPT_REDRAW]) return;
  bool want_v = false, want_h = false;
  if (m.options[GRID_OPT_SCROLL_BARS]) {
    // Whether each bar is needed depends on the room the other leaves.
    RECT wr;
    GetWindowRect(gw->hwnd, &wr);
    RECT rc;
    GetClientRect(gw->hwnd, &rc);
    LONG style = GetWindowLong(gw->hwnd, GWL_STYLE);
    // The room as it would be without bars: the client area plus the bars showing now. So the
    // outcome does not depend on what is currently shown.
    int cw = rc.right + ((style & WS_VSCROLL) ? GetSystemMetrics(SM_CXVSCROLL) : 0);
    int ch = rc.bottom + ((style & WS_HSCROLL) ? GetSystemMetrics(SM_CYHSCROLL) : 0);
    int tw = GridTotalWidth(m), th = GridTotalHeight(m);
    // The second pass catches a horizontal bar that makes the vertical one needed. With room 200
    // by 100, contents 210 by 95 and bars of 17, the first pass wants only the horizontal bar; the
    // second finds 95 > 83 and wants both.
    for (int pass = 0; pass < 2; ++pass) {
      want_v = th > ch - (want_h ? GetSystemMetrics(SM_CYHSCROLL) : 0);
      want_h = tw > cw - (want_v ? GetSystemMetrics(SM_CXVSCROLL) : 0);
    }
  }
  // This can send WM_SIZE, which calls this function again; the same bars are wanted then, so it
  // settles.
  ShowScrollBar(gw->hwnd, SB_VERT, want_v);
  ShowScrollBar(gw->hwnd, SB_HORZ, want_h);
  GridLayout l = GridClientLayout(gw);
  // Without a bar the user could not scroll back, so the view returns to the first line after the
  // frozen ones: row 3 with two frozen rows.
  if (!want_v && m.topRow != m.frozenRows + 1) m.topRow = m.frozenRows + 1;
  if (!want_h && m.leftCol != m.frozenCols + 1) m.leftCol = m.frozenCols + 1;
  GridScrollTo(m, l, m.topRow, m.leftCol);
  if (want_v) {
    SCROLLINFO si{sizeof si, SIF_RANGE | SIF_PAGE | SIF_POS};
    si.nMin = m.frozenRows + 1;
    si.nMax = std::max(m.maxRows, si.nMin);
    si.nPage = static_cast<UINT>(GridLastTopRow(m, l) > si.nMin ? GridPageRows(m, l) : si.nMax - si.nMin + 1);
    si.nPos = m.topRow;
    SetScrollInfo(gw->hwnd, SB_VERT, &si, TRUE);
  }
  if (want_h) {
    SCROLLINFO si{sizeof si, SIF_RANGE | SIF_PAGE | SIF_POS};
    si.nMin = m.frozenCols + 1;
    si.nMax = std::max(m.maxCols, si.nMin);
    // Columns differ in width, so the page is worked back from the last useful left column.
    // Windows lets the thumb go up to nMax - nPage + 1: with 10 columns and 7 as the last left
    // one, the page is 4 and the thumb stops at 7.
    si.nPage = static_cast<UINT>(std::max(1, GridLastLeftCol(m, l) > si.nMin ? si.nMax - GridLastLeftCol(m, l) + 1 : si.nMax - si.nMin + 1));
    si.nPos = m.leftCol;
    SetScrollInfo(gw->hwnd, SB_HORZ, &si, TRUE);
  }
}

// With redraw off nothing happens, so a program can make many changes and pay for one repaint. The
// bars come first because updating them can move the scroll position.
void GridRefresh(GridWindow* gw) {
  if (!gw->model.options[GRID_OPT_REDRAW]) return;
  GridUpdateScrollBars(gw);
  InvalidateRect(gw->hwnd, nullptr, FALSE);
}

// The record may live on the caller's stack, since SendMessage returns after the parent is done
// with it.
void GridNotify(GridWindow* gw, UINT code, void* record) {
  HWND parent = GetParent(gw->hwnd);
  if (parent == nullptr) return;
  SendMessage(parent, code, static_cast<WPARAM>(GetDlgCtrlID(gw->hwnd)), reinterpret_cast<LPARAM>(record));
}

// The view is brought up to date before the parent is told. The record holds the new cell first,
// then the one left.
void GridAfterUserMove(GridWindow* gw, GridCoord before) {
  GridModel& m = gw->model;
  GridScrollToActive(m, GridClientLayout(gw));
  GridRefresh(gw);
  if (before.col != m.active.col || before.row != m.active.row) {
    SS_LEAVECELL rec{m.active.col, m.active.row, before.col, before.row};
    GridNotify(gw, SSN_LEAVECELL, &rec);
  }
}

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID reserved) {
  if (reason == DLL_PROCESS_ATTACH) {
    // Kept for UnregisterClass, which needs the instance the class was registered with.
    g_instance = instance;
    DisableThreadLibraryCalls(instance);
    RegisterGridClass(instance);
  } else if (reason == DLL_PROCESS_DETACH && reserved == nullptr) {
    UnregisterClass(SS_CLASSNAME, g_instance);  // unloaded by FreeLibrary, not at exit
  }
  return TRUE;
}
