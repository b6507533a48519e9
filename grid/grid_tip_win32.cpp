// Text tips over the cells: the tip text given for a cell, or the whole text of a cell too
// narrow for it, after the tip delay; floating tips follow the mouse.
#include "grid/grid_window.h"

#include <algorithm>

#include "datatip/tip_window.h"

namespace {

const char kTipClass[] = "fpSpread60Tip";
// Set by GridRegisterTipClass, which has to run before GridTipTimer creates the first tip window.
HINSTANCE g_tip_instance = nullptr;

// An empty result means no tip. A tip given for the cell wins even when the cell's text fits.
std::string TipTextFor(GridWindow* gw, int col, int key) {
  const char* tip = GridTipOf(gw->model, col, key);
  if (tip[0] != '\0') return tip;
  if (GridTextFits(gw, col, key)) return std::string();
  const std::string* text = GridGetText(gw->model, col, key);
  return text == nullptr ? std::string() : *text;
}

POINT TipPoint(GridWindow* gw) {
  POINT p;
  if (gw->tipStatus == SS_TEXTTIP_FIXED) {
    GridRect r = GridCellRect(gw->model, gw->tipCell.col, gw->tipCell.row);
    p = POINT{r.left, r.bottom + 1};
    // GridCellRect gives client pixels, while GetCursorPos below already gives screen ones.
    ClientToScreen(gw->hwnd, &p);
  } else {
    GetCursorPos(&p);
    p.x += 12;
    p.y += 20;
  }
  return p;
}

}  // namespace

void GridRegisterTipClass(HINSTANCE instance) {
  g_tip_instance = instance;
  TipRegisterClass(instance, kTipClass);
}

void GridTipMouse(GridWindow* gw, int x, int y) {
  if (gw->tipStatus == SS_TEXTTIP_OFF || gw->editing || gw->listing) return;
  GridHit hit = GridHitTest(gw->model, GridClientLayout(gw), x, y);
  int key = 0;
  bool on_cell = (hit.kind == GRID_HIT_CELL || hit.kind == GRID_HIT_COL_HEADER || hit.kind == GRID_HIT_ROW_HEADER) &&
                 GridRowKey(gw->model, hit.row, &key);
  if (on_cell && key == gw->tipCell.row && hit.col == gw->tipCell.col) {
    if (gw->tipStatus == SS_TEXTTIP_FLOATING && gw->tip != nullptr && IsWindowVisible(gw->tip)) {
      POINT p = TipPoint(gw);
      SetWindowPos(gw->tip, HWND_TOPMOST, p.x, p.y, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
    }
    return;
  }
  // Must come before tipCell is set, because GridTipHide resets it. The cell is then noted even
  // when it has no tip text, so that further moves within it return early without measuring again.
  GridTipHide(gw);
  if (!on_cell) return;
  gw->tipCell = GridCoord{hit.col, key};
  gw->tipText = TipTextFor(gw, hit.col, key);
  if (gw->tipText.empty()) return;
  SetTimer(gw->hwnd, GRID_TIP_TIMER, static_cast<UINT>(std::max<long>(gw->tipDelay, 10)), nullptr);
}

// A window timer repeats until it is killed, so it is stopped at once and the tip is shown a
// single time.
void GridTipTimer(GridWindow* gw) {
  KillTimer(gw->hwnd, GRID_TIP_TIMER);
  if (gw->tipText.empty() || gw->tipStatus == SS_TEXTTIP_OFF) return;
  if (gw->tip == nullptr) gw->tip = TipCreate(g_tip_instance, kTipClass, gw->hwnd);
  if (gw->tip == nullptr) return;
  POINT p = TipPoint(gw);
  TipShow(gw->tip, gw->tipText.c_str(), p.x, p.y, gw->tipFont, gw->tipBack, gw->tipFore);
}

void GridTipHide(GridWindow* gw) {
  KillTimer(gw->hwnd, GRID_TIP_TIMER);
  // Column -1 matches no cell, so the next mouse move over a cell starts afresh; key -1 alone
  // could be the second header row.
  gw->tipCell = GridCoord{-1, -1};
  if (gw->tip != nullptr) TipHide(gw->tip);
}
