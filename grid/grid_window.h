// The state of one grid window and the pieces of its window procedure, shared by the files
// of the grid library. Not for the program's pages: they include grid/spread.h.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "grid/grid_model.h"
#include "grid/spread.h"

struct GridWindow {
  HWND hwnd = nullptr;
  GridModel model;
  HFONT font = nullptr;  // WM_SETFONT; the default GUI font when none
  std::vector<HFONT> owned_fonts;
  COLORREF grid_color = RGB(192, 192, 192);
  COLORREF gray_back = 0x80000000 | COLOR_BTNFACE;
  COLORREF gray_fore = 0x80000000 | COLOR_BTNTEXT;
  bool row_heights_set = false;  // the default row height came from SSSetRowHeight

  // The in-place editors, made once and hidden between edits.
  HWND edit = nullptr;
  HWND combo = nullptr;
  WNDPROC edit_proc = nullptr;
  WNDPROC combo_proc = nullptr;
  bool editing = false;       // the edit control is up
  bool listing = false;       // the list control is up
  bool typed_edit = false;    // started by typing: arrows end the edit
  GridCoord edit_cell;
  HBRUSH editor_brush = nullptr;  // the edited cell's background for the editors
  COLORREF editor_color = 0;
  std::string edit_before;

  // Mouse.
  bool selecting = false;
  bool resizing = false;
  int resize_col = 0, resize_x = 0, resize_width = 0;
  bool tracking_leave = false;

  // Text tips.
  short tip_status = SS_TEXTTIP_OFF;
  long tip_delay = 0;
  HFONT tip_font = nullptr;
  COLORREF tip_back = 0x80000000 | COLOR_INFOBK;
  COLORREF tip_fore = 0x80000000 | COLOR_INFOTEXT;
  HWND tip = nullptr;
  GridCoord tip_cell{-1, -1};
  std::string tip_text;
  POINT tip_point{};
};

constexpr UINT_PTR GRID_TIP_TIMER = 1;
constexpr int GRID_EDITOR_ID = 1;

GridWindow* GridFromWindow(HWND hwnd);  // null for a window that is no grid

// Redraws and updates the scroll bars when the grid's redraw option is on.
void GridRefresh(GridWindow* gw);
void GridUpdateScrollBars(GridWindow* gw);
GridLayout GridClientLayout(GridWindow* gw);
void GridNotify(GridWindow* gw, UINT code, void* record);

// Moves the active cell by the user's hand: scrolls it into view, redraws and sends
// SSN_LEAVECELL when it changed.
void GridAfterUserMove(GridWindow* gw, GridCoord before);

// grid_paint.cpp
void GridPaint(GridWindow* gw, HDC dc, const RECT& update);
COLORREF GridSysColor(COLORREF color);
HFONT GridCellFont(GridWindow* gw, int col, int row_key);
int GridMeasureRow(GridWindow* gw, int row_key);  // pixels the row's texts need
bool GridTextFits(GridWindow* gw, int col, int row_key);
int GridFontLineHeight(HFONT font);

// grid_edit.cpp
bool GridStartEdit(GridWindow* gw, char typed, bool typed_start);
void GridEndEdit(GridWindow* gw, bool keep);
bool GridOpenList(GridWindow* gw, char typed);
void GridCloseList(GridWindow* gw);
void GridListCommand(GridWindow* gw, int code);

// grid_tip.cpp
void GridTipMouse(GridWindow* gw, int x, int y);
void GridTipTimer(GridWindow* gw);
void GridTipHide(GridWindow* gw);
void GridRegisterTipClass(HINSTANCE instance);
