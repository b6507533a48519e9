// Editing in place: an edit control over an edit cell, a drop-down list over a list cell.
// Both are made once per grid and hidden between edits.
#include "grid/grid_window.h"

#include <algorithm>
#include <vector>

namespace {

// Works on the whole span when the cell belongs to one, since GridCellRect does. The last pixel
// column and row are left out: a cell from x 100 to 180 gives right 179.
RECT EditorRect(GridWindow* gw, GridCoord cell) {
  GridRect r = GridCellRect(gw->model, cell.col, cell.row);
  return RECT{r.left, r.top, r.right - 1, r.bottom - 1};
}

// The active cell is a data cell, so its row number serves directly as the row key GridCanEdit
// works with.
bool Editable(GridWindow* gw) {
  GridModel& m = gw->model;
  return GridCanEdit(m, m.active.col, m.active.row);
}

// Ends the edit and hands the key on to the grid's own navigation.
void EndAndForward(GridWindow* gw, WPARAM key) {
  // The handle is copied first because GridEndEdit sends SSN_DATACHANGE, and the handler may
  // destroy the grid. The key is forwarded only if the window still belongs to the same gw.
  HWND grid = gw->hwnd;
  GridEndEdit(gw, true);
  SetFocus(grid);
  if (GridFromWindow(grid) == gw) SendMessage(grid, WM_KEYDOWN, key, 0);
}

LRESULT CALLBACK EditProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  GridWindow* gw = GridFromWindow(GetParent(window));
  if (gw == nullptr) return DefWindowProc(window, message, wparam, lparam);
  WNDPROC base = gw->editProc;
  switch (message) {
    // DLGC_WANTALLKEYS keeps a dialog from taking Tab, Return, Escape and the arrows before
    // WM_KEYDOWN gets here.
    case WM_GETDLGCODE: return DLGC_WANTALLKEYS | CallWindowProc(base, window, message, wparam, lparam);
    case WM_KEYDOWN:
      switch (wparam) {
        case VK_ESCAPE: {
          HWND grid = gw->hwnd;
          GridEndEdit(gw, false);
          SetFocus(grid);
          return 0;
        }
        case VK_RETURN:
          // With the option on, Return also reaches the grid as a key after the text is stored;
          // otherwise the edit just ends and the grid gets the focus.
          if (gw->model.options[GRID_OPT_ENTER_MOVES]) {
            EndAndForward(gw, VK_RETURN);
          } else {
            HWND grid = gw->hwnd;
            GridEndEdit(gw, true);
            SetFocus(grid);
          }
          return 0;
        case VK_TAB:
        case VK_UP:
        case VK_DOWN:
        case VK_PRIOR:
        case VK_NEXT: EndAndForward(gw, wparam); return 0;
        case VK_LEFT:
        case VK_RIGHT:
          // In an edit begun by typing, the side arrows store the text and move to the next cell.
          // In any other edit they move the caret, so they go on to the control.
          if (gw->typedEdit) {
            EndAndForward(gw, wparam);
            return 0;
          }
          break;
        default: break;
      }
      break;
    case WM_CHAR:
      if (wparam == '\r' || wparam == '\t' || wparam == 27) return 0;  // handled as keys; no beep
      break;
    // The control handles the focus loss first, because ending the edit hides it. Focus going to
    // the grid is left alone here; the key handlers above end the edit before they set it.
    case WM_KILLFOCUS: {
      LRESULT r = CallWindowProc(base, window, message, wparam, lparam);
      if (gw->editing && reinterpret_cast<HWND>(wparam) != gw->hwnd) GridEndEdit(gw, true);
      return r;
    }
    default: break;
  }
  return CallWindowProc(base, window, message, wparam, lparam);
}

// The item typed over the open list, as a list box finds it: the characters typed within the
// double-click time make one prefix.
void TypeOverList(GridWindow* gw, HWND combo, char typed) {
  // The cell is looked up by editCell, where the list was opened, not by the active cell.
  GridCellData* cell = GridCellFor(gw->model, gw->editCell.col, gw->editCell.row);
  if (cell == nullptr) return;
  int found = GridComboTypeAhead(gw->typeAhead, *cell, typed,
                                 static_cast<unsigned long>(GetMessageTime()), GetDoubleClickTime());
  // CB_SETCURSEL sends no CBN_SELCHANGE, so the model stays as it is until the choice is taken.
  // With no match the shown item stays.
  if (found >= 0) SendMessage(combo, CB_SETCURSEL, static_cast<WPARAM>(found), 0);
}

LRESULT CALLBACK ComboProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  GridWindow* gw = GridFromWindow(GetParent(window));
  if (gw == nullptr) return DefWindowProc(window, message, wparam, lparam);
  WNDPROC base = gw->comboProc;
  switch (message) {
    case WM_GETDLGCODE: return DLGC_WANTALLKEYS | CallWindowProc(base, window, message, wparam, lparam);
    case WM_KEYDOWN:
      // Return takes the item shown and Escape drops the list, open or closed: neither is
      // the dialog's default or cancel button.
      if (wparam == VK_RETURN) {
        GridTakeListChoice(gw);
        return 0;
      }
      // Tab leaves the cell only when the list is closed; with the list open it goes on to the
      // combo box. Nothing is stored here, and Tab is then passed to the grid.
      if (wparam == VK_ESCAPE || (wparam == VK_TAB && !SendMessage(window, CB_GETDROPPEDSTATE, 0, 0))) {
        HWND grid = gw->hwnd;
        GridCloseList(gw);
        SetFocus(grid);
        if (wparam == VK_TAB && GridFromWindow(grid) == gw) SendMessage(grid, WM_KEYDOWN, wparam, 0);
        return 0;
      }
      break;
    case WM_CHAR:
      if (wparam == '\r' || wparam == '\t' || wparam == 27) return 0;  // handled as keys
      // Printable characters are kept from the combo box, so its own first-letter search cannot
      // compete with the prefix search in TypeOverList.
      if (wparam >= 32 && wparam != 127 && gw->listing) {
        TypeOverList(gw, window, static_cast<char>(wparam));
        return 0;
      }
      break;
    case WM_KILLFOCUS: {
      LRESULT r = CallWindowProc(base, window, message, wparam, lparam);
      HWND to = reinterpret_cast<HWND>(wparam);
      // Focus that goes to no window of this program arrives as null and closes the list too. The
      // grid itself and children of the combo box do not.
      if (gw->listing && to != gw->hwnd && GetParent(to) != window) GridCloseList(gw);
      return r;
    }
    default: break;
  }
  return CallWindowProc(base, window, message, wparam, lparam);
}

// Makes a hidden child of the grid and puts proc in front of the class procedure, which is
// returned through base for the calls in EditProc and ComboProc. On failure the result is null and
// base is untouched. The 10 by 10 size is replaced each time the editor is placed.
HWND MakeEditor(GridWindow* gw, const char* cls, DWORD style, WNDPROC proc, WNDPROC* base) {
  HWND h = CreateWindowEx(0, cls, "", WS_CHILD | style, 0, 0, 10, 10, gw->hwnd,
                          reinterpret_cast<HMENU>(static_cast<INT_PTR>(GRID_EDITOR_ID)),
                          reinterpret_cast<HINSTANCE>(GetWindowLongPtr(gw->hwnd, GWLP_HINSTANCE)), nullptr);
  if (h != nullptr)
    *base = reinterpret_cast<WNDPROC>(SetWindowLongPtr(h, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(proc)));
  return h;
}

// Expects the new text to be in the model already. It compares what was stored, so an entry that
// is cut back to the old text sends no SSN_DATACHANGE. The notification comes last, since its
// handler may change or destroy the grid.
void Commit(GridWindow* gw, GridCoord cell, const std::string& before) {
  const std::string* now = GridGetText(gw->model, cell.col, cell.row);
  GridRefresh(gw);
  if (now != nullptr && *now != before) {
    SS_CELLCOORD rec{cell.col, cell.row};
    GridNotify(gw, SSN_DATACHANGE, &rec);
  }
}

}  // namespace

// Edits the active cell, starting from its text or, with typed_start, from the typed character in
// its place. If an edit is already running it returns true and does nothing with the character.
bool GridStartEdit(GridWindow* gw, char typed, bool typed_start) {
  GridModel& m = gw->model;
  if (gw->editing) return true;
  // Editable also accepts list cells, so the kind has to be checked as well.
  if (!Editable(gw) || GridTypeOf(m, m.active.col, m.active.row).kind != GRID_CELL_EDIT) return false;
  GridTipHide(gw);
  // Scrolling comes before EditorRect is asked for, or the control would be placed where the cell
  // was before.
  GridScrollToActive(m, GridClientLayout(gw));
  GridUpdateScrollBars(gw);
  GridCellType type = GridTypeOf(m, m.active.col, m.active.row);
  DWORD style = ES_AUTOHSCROLL;
  // Dropping ES_AUTOHSCROLL is what makes a multiline control wrap at its width.
  if (type.style & GRID_TEXT_WORDWRAP) style = ES_MULTILINE | ES_AUTOVSCROLL;
  if (type.style & GRID_TEXT_CENTER) style |= ES_CENTER;
  else if (type.style & GRID_TEXT_RIGHT) style |= ES_RIGHT;
  // The alignment styles of an edit control are fixed at its creation.
  if (gw->edit != nullptr && static_cast<DWORD>(GetWindowLong(gw->edit, GWL_STYLE) & 0xFFFF) != style) {
    // The comparison uses the low 16 bits, which hold the control's own styles, so WS_CHILD and
    // WS_VISIBLE do not force a new control.
    DestroyWindow(gw->edit);
    gw->edit = nullptr;
  }
  if (gw->edit == nullptr) gw->edit = MakeEditor(gw, "EDIT", style, EditProc, &gw->editProc);
  if (gw->edit == nullptr) return false;
  // GridEndEdit writes to this cell, even if the active cell has moved by then.
  gw->editCell = m.active;
  const std::string* text = GridGetText(m, m.active.col, m.active.row);
  gw->editBefore = text != nullptr ? *text : std::string();
  gw->typedEdit = typed_start;
  SendMessage(gw->edit, WM_SETFONT, reinterpret_cast<WPARAM>(GridCellFont(gw, m.active.col, m.active.row)), FALSE);
  // A limit of 0 would mean the control's largest size, so at least 1 is passed. A maxLength of 0
  // is enforced when the edit ends.
  SendMessage(gw->edit, EM_LIMITTEXT, static_cast<WPARAM>(std::max(1, type.maxLength)), 0);
  std::string start = gw->editBefore;
  if (typed_start) start = std::string(1, typed);
  // EM_LIMITTEXT holds back typing but not SetWindowText, so the starting text is cut here.
  if (static_cast<int>(start.size()) > type.maxLength) start.resize(static_cast<std::size_t>(std::max(0, type.maxLength)));
  SetWindowText(gw->edit, start.c_str());
  RECT r = EditorRect(gw, gw->editCell);
  // The control sits one pixel inside the cell: for a cell from x 100 to 180 it starts at 101 and
  // is 78 wide. Very small cells still give a size of 1.
  SetWindowPos(gw->edit, HWND_TOP, r.left + 1, r.top + 1, std::max(1L, r.right - r.left - 1),
               std::max(1L, r.bottom - r.top - 1), SWP_SHOWWINDOW);
  SendMessage(gw->edit, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, MAKELPARAM(2, 2));
  int len = GetWindowTextLength(gw->edit);
  // After a typed character the caret goes behind it, so typing continues; otherwise the whole
  // text is selected and the next key replaces it.
  SendMessage(gw->edit, EM_SETSEL, typed_start ? len : 0, len);
  // Set before SetFocus, so that losing the focus at once already ends the edit.
  gw->editing = true;
  SetFocus(gw->edit);
  InvalidateRect(gw->hwnd, nullptr, FALSE);
  return true;
}

void GridEndEdit(GridWindow* gw, bool keep) {
  if (!gw->editing) return;
  // Cleared before anything else, because hiding the focused control sends it WM_KILLFOCUS, which
  // would call this function again.
  gw->editing = false;
  GridCoord cell = gw->editCell;
  if (keep) {
    int len = GetWindowTextLength(gw->edit);
    std::vector<char> buf(static_cast<std::size_t>(std::max(len, 0)) + 1, '\0');
    GetWindowText(gw->edit, buf.data(), static_cast<int>(buf.size()));
    GridCellType type = GridTypeOf(gw->model, cell.col, cell.row);
    std::string text(buf.data());
    // GridSetText cuts only at GRID_MAX_TEXT, so the cell's own limit is applied here: with
    // maxLength 3, "abcd" is stored as "abc".
    if (static_cast<int>(text.size()) > type.maxLength) text.resize(static_cast<std::size_t>(std::max(0, type.maxLength)));
    GridSetText(gw->model, cell.col, cell.row, text.c_str());
  }
  ShowWindow(gw->edit, SW_HIDE);
  if (keep) Commit(gw, cell, gw->editBefore);
  else GridRefresh(gw);
}

// The list counterpart of GridStartEdit. A typed value of 0 means the list was opened without a
// character.
bool GridOpenList(GridWindow* gw, char typed) {
  GridModel& m = gw->model;
  if (gw->listing) return true;
  if (!Editable(gw) || GridTypeOf(m, m.active.col, m.active.row).kind != GRID_CELL_COMBO) return false;
  GridTipHide(gw);
  GridScrollToActive(m, GridClientLayout(gw));
  GridUpdateScrollBars(gw);
  if (gw->combo == nullptr)
    gw->combo = MakeEditor(gw, "COMBOBOX", CBS_DROPDOWNLIST | WS_VSCROLL, ComboProc, &gw->comboProc);
  if (gw->combo == nullptr) return false;
  gw->editCell = m.active;
  // GridCellFor makes the entry if the cell has none yet, so null means an address outside the
  // grid.
  GridCellData* cell = GridCellFor(m, m.active.col, m.active.row);
  if (cell == nullptr) return false;
  gw->editBefore = cell->text;
  HFONT font = GridCellFont(gw, m.active.col, m.active.row);
  SendMessage(gw->combo, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  SendMessage(gw->combo, CB_RESETCONTENT, 0, 0);
  HDC dc = GetDC(gw->combo);
  // The cell's font must be selected for the measured widths to match the list. The old font goes
  // back before the DC is released.
  HGDIOBJ old = SelectObject(dc, font);
  int widest = 0;
  for (const std::string& item : cell->items) {
    SendMessage(gw->combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
    SIZE sz{};
    GetTextExtentPoint32(dc, item.c_str(), static_cast<int>(item.size()), &sz);
    widest = std::max<int>(widest, sz.cx);
  }
  SelectObject(dc, old);
  ReleaseDC(gw->combo, dc);
  int sel = cell->selection;
  // Each opening starts a new prefix, so characters typed over an earlier list do not count.
  gw->typeAhead = GridTypeAhead{};
  if (typed != 0) {
    // Typing over a list chooses the first item that starts with what was typed.
    int found = GridComboTypeAhead(gw->typeAhead, *cell, typed,
                                   static_cast<unsigned long>(GetMessageTime()), GetDoubleClickTime());
    if (found >= 0) sel = found;
  }
  SendMessage(gw->combo, CB_SETCURSEL, static_cast<WPARAM>(sel), 0);
  RECT r = EditorRect(gw, gw->editCell);
  int item_height = GridFontLineHeight(font) + 2;
  int shown = std::min<int>(std::max<int>(1, static_cast<int>(cell->items.size())), 12);
  // The height of a combo box includes its drop-down part. With a cell 20 high, items 18 high and
  // 30 entries, 12 are shown: 19 + 2 + 216 + 4 = 241.
  SetWindowPos(gw->combo, HWND_TOP, r.left, r.top, r.right - r.left + 1, r.bottom - r.top + 2 + shown * item_height + 4,
               SWP_SHOWWINDOW);
  // Index -1 addresses the closed field rather than the items in the list.
  SendMessage(gw->combo, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), std::max(1L, r.bottom - r.top - 6));
  SendMessage(gw->combo, CB_SETDROPPEDWIDTH, static_cast<WPARAM>(std::max<LONG>(r.right - r.left + 1, widest + 24)), 0);
  gw->listing = true;
  SetFocus(gw->combo);
  SendMessage(gw->combo, CB_SHOWDROPDOWN, TRUE, 0);
  InvalidateRect(gw->hwnd, nullptr, FALSE);
  return true;
}

// Hides the list without storing what it shows; choices GridListCommand has already stored stay.
// The flag is cleared first so that messages sent while closing find no open list.
void GridCloseList(GridWindow* gw) {
  if (!gw->listing) return;
  gw->listing = false;
  if (SendMessage(gw->combo, CB_GETDROPPEDSTATE, 0, 0)) SendMessage(gw->combo, CB_SHOWDROPDOWN, FALSE, 0);
  ShowWindow(gw->combo, SW_HIDE);
  GridRefresh(gw);
}

void GridTakeListChoice(GridWindow* gw) {
  if (!gw->listing) return;
  // The choice and the cell's old selection are both read before the list closes and before
  // GridComboSelect overwrites the selection.
  int sel = static_cast<int>(SendMessage(gw->combo, CB_GETCURSEL, 0, 0));
  GridCoord at = gw->editCell;
  GridCellData* cell = GridCellFor(gw->model, at.col, at.row);
  int before = cell ? cell->selection : -1;
  if (cell && sel >= 0) GridComboSelect(*cell, sel);
  HWND grid = gw->hwnd;
  GridCloseList(gw);
  SetFocus(grid);
  // SSN_COMBOSELCHANGE goes out only for a real change, and only if the grid outlived the closing
  // and the focus change.
  if (cell && sel >= 0 && sel != before && GridFromWindow(grid) == gw) {
    SS_CELLCOORD rec{at.col, at.row};
    GridNotify(gw, SSN_COMBOSELCHANGE, &rec);
  }
}

// The list's notifications: a choice is taken when it is made for good (an item clicked or
// Enter in the open list, or an arrow key in the closed one).
void GridListCommand(GridWindow* gw, int code) {
  // Closing the combo box can itself send notifications; they arrive with listing false and are
  // dropped.
  if (!gw->listing) return;
  bool dropped = SendMessage(gw->combo, CB_GETDROPPEDSTATE, 0, 0) != 0;
  if (code == CBN_SELENDOK || (code == CBN_SELCHANGE && !dropped)) {
    int sel = static_cast<int>(SendMessage(gw->combo, CB_GETCURSEL, 0, 0));
    GridCoord at = gw->editCell;
    GridCellData* cell = GridCellFor(gw->model, at.col, at.row);
    if (cell == nullptr || sel < 0) return;
    int before = cell->selection;
    GridComboSelect(*cell, sel);
    GridRefresh(gw);
    if (sel != before) {
      SS_CELLCOORD rec{at.col, at.row};
      GridNotify(gw, SSN_COMBOSELCHANGE, &rec);
    }
    if (code == CBN_SELENDOK && GridFromWindow(gw->hwnd) == gw && gw->listing) {
      HWND grid = gw->hwnd;
      GridCloseList(gw);
      // If the notification handler gave the focus to another window, that window keeps it.
      if (GetFocus() == gw->combo || GetFocus() == nullptr) SetFocus(grid);
    }
  }
}
