// The two result window classes of the section modes and their read-out of the pair under
// the mouse.
#include "resistance/res_window_win32.h"

#include <cstdio>
#include <cstring>

#include "frame/app.h"
#include "frame/config.h"
#include "frame/controls.h"
#include "frame/message_box.h"
#include "frame/messages.h"
#include "frame/units.h"
#include "output/chart.h"
#include "output/gdi_canvas.h"
#include "output/report_context.h"
#include "output/rtf_picture.h"
#include "output/rtf_writer.h"
#include "resistance/bet_sec_res_readout.h"
#include "resistance/resistance_ids.h"
#include "resistance/sec_res_axes.h"
#include "resistance/sec_res_problem.h"
#include "resistance/sec_res_records.h"

// Both exported window procedures lead into one shared handler, which is given the static record
// of its window class. A paint draws the curve and leaves its mapping in that record's view; a
// mouse move or right click uses the view to turn the pixel back into a pair, has the mode check
// it and writes the outcome to controls on the parent page. A class has to be registered before
// its window is created, and the read-out stays off until a mode with a checkPair is bound. The
// report picture uses the same drawing routine with a view of its own.
HWND BetResWindowHandle = nullptr;
HWND ResWindowHandle = nullptr;

namespace {

constexpr char kBetClass[] = "BetResWindow";
constexpr char kResClass[] = "ResWindow";

// One brush per class: a window's creation replaces its own class's brush only, so the
// other class never paints with a deleted brush.
struct WindowClass {
  const char* name;
  WNDPROC procedure;
  HWND* handle;
  // Null until a mode is bound: Paint then draws with unnamed axes and grid 1, and Readout returns
  // at once.
  const ResWindowMode* mode;
  // Written by Paint and read by Readout, so a read-out refers to the last drawing.
  CurveView view;
  HBRUSH brush;
  bool libraryErrorShown;  // 8050 once per drawing, not once per mouse move
};

WindowClass BetWindow = {kBetClass, BetSRWndProc, &BetResWindowHandle, nullptr, {}, nullptr, false};
WindowClass ResWindow = {kResClass, SRWndProc, &ResWindowHandle, nullptr, {}, nullptr, false};

// The caller owns the brush and has to free it with DeleteObject.
HBRUSH NewWindowBrush() {
  const std::uint32_t color = ReadIniColor("GENERAL", "ResWindow", 0xFFFFFF, IniPath());
  return CreateSolidBrush(static_cast<COLORREF>(color));
}

void Register(WindowClass* c) {
  if (c->brush) DeleteObject(c->brush);
  c->brush = NewWindowBrush();
  WNDCLASSA wc;
  std::memset(&wc, 0, sizeof wc);
  wc.lpfnWndProc = c->procedure;
  wc.hInstance = AppInstance;
  wc.hCursor = LoadCursorA(nullptr, IDC_CROSS);
  wc.hbrBackground = c->brush;
  wc.lpszClassName = c->name;
  RegisterClassA(&wc);
}

HWND Create(WindowClass* c, HWND page) {
  RECT r;
  HWND placeholder = GetDlgItem(page, IDC_RES_PLACEHOLDER);
  if (!placeholder || !GetWindowRect(placeholder, &r)) return nullptr;
  // GetWindowRect gives screen coordinates, while a child window is placed in its parent's client
  // coordinates.
  ScreenToClientRect(page, &r);
  // The inset of two borders on each side takes four off the size: with a border of 1, a
  // placeholder 200 wide gives a window 196 wide.
  const int bx = GetSystemMetrics(SM_CXBORDER), by = GetSystemMetrics(SM_CYBORDER);
  *c->handle = CreateWindowExA(0, c->name, "", WS_CHILD | WS_VISIBLE, r.left + 2 * bx,
                               r.top + 2 * by, r.right - r.left - 4 * bx,
                               r.bottom - r.top - 4 * by, page, nullptr, AppInstance, nullptr);
  // WM_CREATE is handled inside CreateWindowExA, before the global handle is assigned; a failed
  // creation leaves null there.
  return *c->handle;
}

void Paint(WindowClass* c, HWND window) {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(window, &paint);
  RECT client;
  GetClientRect(window, &client);
  const ReportContext context = CurrentReportContext(false);
  char xName[64] = "", yName[64] = "";
  // The axes point to the two local buffers, so names the mode writes there reach the drawing
  // without further assignment. One size is passed for both, so the buffers must stay equally
  // long.
  CurveAxes axes = {xName, yName, QuantityForce, QuantityMoment, 1.0, 1.0};
  int grid = 1;
  if (c->mode) {
    c->mode->axes(context, &axes, xName, yName, sizeof xName);
    grid = c->mode->grid();
    c->mode->drawn();
  }
  {
    // The scope ends the canvas before EndPaint gives back the device context it was built on.
    GdiCanvas canvas(dc);
    DrawInteractionCurve(&canvas, CanvasRect{client.left, client.top, client.right, client.bottom},
                         context, axes, grid, &c->view);
  }
  EndPaint(window, &paint);
  // A new drawing allows the library error to be reported once more.
  c->libraryErrorShown = false;
}

// The check text of `checkId`, on a mouse move only up to its first "!".
void ShowCheckText(HWND page, int checkId, bool whole) {
  char text[1024] = "";
  // The message goes through "%s", so a percent sign in it is not taken as a format. An id of 0
  // leaves the text empty, which clears the control.
  if (checkId > 0) std::snprintf(text, sizeof text, "%s", GetMsg(checkId));
  if (!whole)
    if (char* mark = std::strchr(text, '!')) *mark = 0;
  SetDlgItemTextA(page, IDC_RES_READ_CHECK, text);
}

void Readout(WindowClass* c, HWND window, LPARAM lparam, bool rightButton) {
  const CurveView& v = c->view;
  double x = 0, y = 0;
  // The null tests come first because the later ones rely on the mode. The casts to short keep the
  // sign of mouse coordinates: a low word of 0xFFFF is -1, not 65535.
  if (!c->mode || !c->mode->checkPair || TraceRunning ||
      !CurveViewPair(v, static_cast<short>(LOWORD(lparam)), static_cast<short>(HIWORD(lparam)),
                     &x, &y))
    return;
  HWND page = GetParent(window);
  ReadoutShown = 1;
  int checkId = 0;
  double largest = 0;
  if (!c->mode->checkPair(x, y, &largest, &checkId) && !c->libraryErrorShown) {
    // Set before the box opens, so a read-out entered while it is up would find the error already
    // reported.
    c->libraryErrorShown = true;
    AppMessageBox(page, GetMsg(kMsgLibraryError), GetMsg(kMsgProgramTitle), MB_OK | MB_ICONSTOP);
  }
  const double* factors = c->mode->factors();
  // The warning shows above 1 and also for a negative factor: 1.0 hides it, 1.01 and -1 show it.
  ShowWindow(GetDlgItem(page, IDC_RES_READ_WARNING), largest > 1 || largest < 0 ? SW_SHOW : SW_HIDE);
  // The divisor comes from the view, not from the current settings, so the numbers stay in the
  // units of the drawn axes.
  SetItemQuantity(page, IDC_RES_READ_X, x / v.factorX, v.typeX);
  SetItemQuantity(page, IDC_RES_READ_Y, y / v.factorY, v.typeY);
  SetItemQuantity(page, IDC_RES_READ_FACTOR, largest, QuantityCoefficient);
  ShowCheckText(page, checkId, rightButton);
  if (rightButton) {
    ShowChart(factors, kSecResFactorCount, kSecResFirstCheckId);
    DebugLog("\n");
    for (int i = 0; i < kSecResFactorCount; ++i) DebugLog("%lg\t", factors[i]);
  }
}

LRESULT HandleWindow(WindowClass* c, HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_CREATE: {
      // The colour may have changed in the preferences since start-up.
      HBRUSH old = c->brush;
      c->brush = NewWindowBrush();
      // The class gets its new brush before the old one is deleted, so it never refers to a
      // deleted brush.
      SetClassLongPtrA(window, GCLP_HBRBACKGROUND, reinterpret_cast<LONG_PTR>(c->brush));
      if (old) DeleteObject(old);
      return 0;
    }
    case WM_PAINT:
      Paint(c, window);
      return 0;
    case WM_MOUSEMOVE:
    case WM_RBUTTONDOWN:
      Readout(c, window, lparam, message == WM_RBUTTONDOWN);
      break;
    case WM_DESTROY:
      // A newer window of the class may already have taken over the handle; only the window that
      // still owns it clears it.
      if (*c->handle == window) *c->handle = nullptr;
      // The record outlives the window, so the mapping of the old drawing is dropped here; the
      // next paint fills it again.
      c->view.scaleX = c->view.scaleY = 0;
      break;
  }
  return DefWindowProcA(window, message, wparam, lparam);
}

void BetSecResAxes(const ReportContext& context, CurveAxes* axes, char* xName, char* yName,
                   int size) {
  GetBetSecResAxisNames(xName, yName, static_cast<std::size_t>(size));
  GetBetSecResAxisUnits(&axes->xType, &axes->yType);
  GetBetSecResAxisFactors(context, &axes->xFactor, &axes->yFactor);
}
int BetSecResGrid() { return BetSecRes.CurveGrid; }
const double* BetSecResFactors() { return BetSecRes.Factors; }
// The initialisers follow the field order of ResWindowMode.
const ResWindowMode kBetSecResWindowMode = {BetSecResAxes, BetSecResGrid, CheckBetSecResPair,
                                            BetSecResFactors, ForgetBetSecResReadoutCall};

}  // namespace

// Keeps the pointer, not a copy, so the mode must outlive the window's use of it. Nothing is
// repainted here.
void BindResWindowMode(const ResWindowMode* mode) { ResWindow.mode = mode; }

void RegisterBetResWindow() {
  BetWindow.mode = &kBetSecResWindowMode;
  Register(&BetWindow);
}
void RegisterResWindow() { Register(&ResWindow); }

HWND CreateBetResWindow(HWND page) { return Create(&BetWindow, page); }
HWND CreateResWindow(HWND page) { return Create(&ResWindow, page); }

void WriteRtfCurve(const ReportContext& context, const CurveAxes& axes, int grid) {
  WriteRtfEmptyPars(1);
  HDC reference = nullptr;
  // The reference context received here must go back to EndRtfPicture together with the picture's
  // own. Without a picture context only the empty paragraph is written.
  HDC dc = BeginRtfPicture(600, 300, &reference);
  if (!dc) return;
  {
    GdiCanvas canvas(dc);
    // A local view keeps the report's mapping out of the on-screen window's read-out.
    CurveView view{};
    DrawInteractionCurve(&canvas, CanvasRect{0, 0, 600, 300}, context, axes, grid, &view);
  }
  EndRtfPicture(dc, reference, 600, 300, 7000, 3000, 0, 0);
}

void ClearResWindowReadout(HWND page) {
  for (int id : {IDC_RES_READ_X, IDC_RES_READ_Y, IDC_RES_READ_FACTOR, IDC_RES_READ_CHECK})
    SetDlgItemTextA(page, id, "");
  ShowWindow(GetDlgItem(page, IDC_RES_READ_WARNING), SW_HIDE);
}

extern "C" {
// The procedure's only task is to pick the record; the window itself carries no pointer to it.
__declspec(dllexport) LRESULT CALLBACK BetSRWndProc(HWND window, UINT message, WPARAM wparam,
                                                   LPARAM lparam) {
  return HandleWindow(&BetWindow, window, message, wparam, lparam);
}
__declspec(dllexport) LRESULT CALLBACK SRWndProc(HWND window, UINT message, WPARAM wparam,
                                                LPARAM lparam) {
  return HandleWindow(&ResWindow, window, message, wparam, lparam);
}
}
