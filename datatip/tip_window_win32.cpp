/*
 * Keeps one heap record for each tip window, with its text, font and colours, behind the window's
 * user data. The window procedure creates the record on WM_NCCREATE and frees it on WM_NCDESTROY;
 * TipShow fills it, sizes the window round the text and asks for a repaint, and painting reads it
 * back. The class has to be registered before TipCreate can use its name.
 */
#include "datatip/tip_window.h"

#include <algorithm>
#include <string>

namespace {

constexpr int kMarginX = 4;
constexpr int kMarginY = 2;

struct Tip {
  std::string text;
  HFONT font = nullptr;
  COLORREF back = 0, fore = 0;
};

// The top bit marks a system colour whose index is the low byte: 0x80000018 asks GetSysColor for
// 24, while 0x00FF8040 passes through unchanged.
COLORREF SysColor(COLORREF c) { return (c & 0x80000000) ? GetSysColor(static_cast<int>(c & 0xFF)) : (c & 0xFFFFFF); }

Tip* TipOf(HWND hwnd) { return reinterpret_cast<Tip*>(GetWindowLongPtr(hwnd, GWLP_USERDATA)); }

// The font stays the caller's: just the handle is kept and nothing here deletes it, so it must
// outlive the showing of the tip.
HFONT FontOf(const Tip* tip) {
  return tip->font != nullptr ? tip->font : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
}

void Paint(HWND hwnd, Tip* tip) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(hwnd, &ps);
  RECT rc;
  GetClientRect(hwnd, &rc);
  // DC_BRUSH takes its colour from the device context, so no brush has to be created or deleted.
  SetDCBrushColor(dc, SysColor(tip->back));
  FillRect(dc, &rc, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
  SetDCBrushColor(dc, SysColor(tip->fore));
  FrameRect(dc, &rc, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
  HGDIOBJ old = SelectObject(dc, FontOf(tip));
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, SysColor(tip->fore));
  // Margins, font and flags must match the measuring in TipShow, or the text may be cut off.
  RECT tr{kMarginX, kMarginY, rc.right - kMarginX, rc.bottom - kMarginY};
  DrawText(dc, tip->text.c_str(), -1, &tr, DT_NOPREFIX | DT_LEFT);
  SelectObject(dc, old);
  EndPaint(hwnd, &ps);
}

LRESULT CALLBACK TipProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  Tip* tip = TipOf(window);
  switch (message) {
    case WM_NCCREATE:
      SetWindowLongPtr(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(new Tip));
      break;
    case WM_NCDESTROY:
      delete tip;
      SetWindowLongPtr(window, GWLP_USERDATA, 0);
      break;
    case WM_PAINT:
      if (tip != nullptr) {
        Paint(window, tip);
        return 0;
      }
      break;
    // Paint fills the whole client area, so erasing beforehand would just add flicker.
    case WM_ERASEBKGND: return 1;
    case WM_NCHITTEST: return HTTRANSPARENT;  // the mouse belongs to the window below
    case WM_MOUSEACTIVATE: return MA_NOACTIVATE;
    default: break;
  }
  return DefWindowProc(window, message, wparam, lparam);
}

}  // namespace

void TipRegisterClass(HINSTANCE instance, const char* class_name) {
  WNDCLASSEX wc{};
  wc.cbSize = sizeof wc;
  wc.style = CS_SAVEBITS;
  wc.lpfnWndProc = TipProc;
  wc.hInstance = instance;
  wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
  wc.lpszClassName = class_name;
  RegisterClassEx(&wc);
}

HWND TipCreate(HINSTANCE instance, const char* class_name, HWND owner) {
  return CreateWindowEx(WS_EX_TOOLWINDOW | WS_EX_TOPMOST | WS_EX_NOACTIVATE, class_name, "", WS_POPUP, 0, 0, 10, 10,
                        owner, nullptr, instance, nullptr);
}

void TipShow(HWND hwnd, const char* text, int x, int y, HFONT font, COLORREF back, COLORREF fore) {
  Tip* tip = TipOf(hwnd);
  if (tip == nullptr) return;
  tip->text = text != nullptr ? text : "";
  tip->font = font;
  tip->back = back;
  tip->fore = fore;
  SetWindowText(hwnd, tip->text.c_str());  // for accessibility tools and tests
  if (tip->text.empty()) {
    TipHide(hwnd);
    return;
  }
  HDC dc = GetDC(hwnd);
  HGDIOBJ old = SelectObject(dc, FontOf(tip));
  RECT r{0, 0, 0, 0};
  DrawText(dc, tip->text.c_str(), -1, &r, DT_NOPREFIX | DT_LEFT | DT_CALCRECT);
  SelectObject(dc, old);
  ReleaseDC(hwnd, dc);
  int w = r.right + 2 * kMarginX, h = r.bottom + 2 * kMarginY;
  // Kept on the monitor that holds the point.
  POINT p{x, y};
  MONITORINFO mi{sizeof mi};
  if (GetMonitorInfo(MonitorFromPoint(p, MONITOR_DEFAULTTONEAREST), &mi)) {
    // Right and bottom are limited first, left and top last, so a tip larger than the work area
    // keeps its beginning visible. With a work area of 0 to 1920 and a width of 200, x = 1800
    // becomes 1720.
    x = std::min<int>(x, mi.rcWork.right - w);
    y = std::min<int>(y, mi.rcWork.bottom - h);
    x = std::max<int>(x, mi.rcWork.left);
    y = std::max<int>(y, mi.rcWork.top);
  }
  SetWindowPos(hwnd, HWND_TOPMOST, x, y, w, h, SWP_NOACTIVATE | SWP_SHOWWINDOW);
  // A new text of the same size would not cause a repaint by itself.
  InvalidateRect(hwnd, nullptr, FALSE);
}

void TipHide(HWND hwnd) {
  if (hwnd != nullptr && IsWindowVisible(hwnd)) ShowWindow(hwnd, SW_HIDE);
}
