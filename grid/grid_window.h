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
  std::vector<HFONT> ownedFonts;
  COLORREF gridColor = RGB(192, 192, 192);
  COLORREF grayBack = 0x80000000 | COLOR_BTNFACE;
  COLORREF grayFore = 0x80000000 | COLOR_BTNTEXT;
  bool rowHeightsSet = false;    // the default row height came from SSSetRowHeight

  // The in-place editors, made once and hidden between edits.
  HWND edit = nullptr;
  HWND combo = nullptr;
  WNDPROC editProc = nullptr;
  WNDPROC comboProc = nullptr;
  bool editing = false;       // the edit control is up
  bool listing = false;       // the list control is up
  bool typedEdit = false;     // started by typing: arrows end the edit
  GridCoord editCell;
  HBRUSH editorBrush = nullptr;   // the edited cell's background for the editors
  COLORREF editorColor = 0;
  std::string editBefore;
  GridTypeAhead typeAhead;    // what was typed over the open list

  // Mouse.
  bool selecting = false;
  bool resizing = false;
  int resizeCol = 0, resizeX = 0, resizeWidth = 0;
  bool trackingLeave = false;

  // Text tips.
  short tipStatus = SS_TEXTTIP_OFF;
  long tipDelay = 0;
  HFONT tipFont = nullptr;
  COLORREF tipBack = 0x80000000 | COLOR_INFOBK;
  COLORREF tipFore = 0x80000000 | COLOR_INFOTEXT;
  HWND tip = nullptr;
  GridCoord tipCell{-1, -1};
  std::string tipText;
  POINT tipPoint{};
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

// grid_paint_win32.cpp
void GridPaint(GridWindow* gw, HDC dc, const RECT& update);
COLORREF GridSysColor(COLORREF color);
HFONT GridCellFont(GridWindow* gw, int col, int row_key);
int GridMeasureRow(GridWindow* gw, int row_key);  // pixels the row's texts need
bool GridTextFits(GridWindow* gw, int col, int row_key);
int GridFontLineHeight(HFONT font);

// grid_edit_win32.cpp
bool GridStartEdit(GridWindow* gw, char typed, bool typed_start);
void GridEndEdit(GridWindow* gw, bool keep);
bool GridOpenList(GridWindow* gw, char typed);
void GridCloseList(GridWindow* gw);
void GridListCommand(GridWindow* gw, int code);
// The item the open list shows becomes the cell's choice, the list closes and the grid has
// the focus again.
void GridTakeListChoice(GridWindow* gw);

// grid_tip_win32.cpp
void GridTipMouse(GridWindow* gw, int x, int y);
void GridTipTimer(GridWindow* gw);
void GridTipHide(GridWindow* gw);
void GridRegisterTipClass(HINSTANCE instance);
