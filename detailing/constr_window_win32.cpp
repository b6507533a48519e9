// The drawing-sheet window (see constr_window_win32.h).
#include "detailing/constr_window_win32.h"

#include <commctrl.h>

#include "detailing/detailing_messages.h"
#include "detailing/sheet_print.h"
#include "detailing/sheet_render.h"
#include "detailing/shtamp_dialogs_win32.h"
#include "detailing/shtamp_texts.h"
#include "column/column_state.h"
#include "frame/app.h"
#include "frame/config.h"
#include "frame/controls.h"
#include "frame/messages.h"
#include "frame/sheet_kit.h"
#include "output/dxf_dialog.h"
#include "output/dxf_file.h"
#include "output/gdi_canvas.h"

// Shows the detailing sheet in a window of its own and lets the user switch, zoom, scroll, print,
// export and close it. ConstrState is one global shared by all the functions here, so the code
// serves one window at a time. Menu and toolbar commands meet in DoConstrCommand, which changes
// that state and then has the window laid out and repainted. Paint and ExportSheet each build a
// fresh pass from the same view and content. While a command runs, passDepth is above zero, and a
// close asked for meanwhile waits in closePending.
ConstrWindowState ConstrState;
short AskConstrOption = 0;
double BaseLevel = 0;

namespace {

constexpr int kToolButtons = 7;  // commands 1206 ... 1212

int ToolbarHeight() {
  // Zero while there is no strip, so sizing and painting can ask at any time.
  if (!ConstrState.strip) return 0;
  RECT r;
  GetWindowRect(ConstrState.strip, &r);
  return r.bottom - r.top;
}

void CreateConstrToolbar(HWND window) {
  RECT client;
  GetClientRect(window, &client);
  // The strip is the toolbar's parent, so button clicks reach BackToolWndProc, which hands them
  // on. Its height of 20 is provisional: LayOut fits it to the toolbar.
  ConstrState.strip = CreateWindowExA(0, "BackToolWindow", "", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS,
                                      0, 0, client.right, 20, window, nullptr, AppInstance, nullptr);
  ConstrState.tooltip = CreateWindowExA(WS_EX_TOPMOST, TOOLTIPS_CLASSA, nullptr, TTS_ALWAYSTIP,
                                        CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                                        ConstrState.strip, nullptr, AppInstance, nullptr);
  SendMessageA(ConstrState.tooltip, TTM_SETDELAYTIME, TTDT_RESHOW, 0);
  SendMessageA(ConstrState.tooltip, TTM_SETDELAYTIME, TTDT_INITIAL, 0);
  // Setting a maximum width lets long tips wrap onto several lines.
  SendMessageA(ConstrState.tooltip, TTM_SETMAXTIPWIDTH, 0, 200);
  TBBUTTON buttons[kToolButtons] = {};
  for (int i = 0; i < kToolButtons; ++i) {
    buttons[i].iBitmap = i;
    // Picture, command and tip text all follow the button's index: button 4 has picture 4, command
    // 1206 + 4 = 1210 (print) and tip string kMsgFirstToolTip + 4. The commands 1206 to 1212 must
    // therefore stay consecutive and in this order.
    buttons[i].idCommand = CmdCloseSheet + i;
    buttons[i].fsState = TBSTATE_ENABLED;
    buttons[i].fsStyle = TBSTYLE_BUTTON;
  }
  ConstrState.toolbar = CreateToolbarEx(
      ConstrState.strip, WS_CHILD | WS_VISIBLE | TBSTYLE_TOOLTIPS | TBSTYLE_FLAT, 1, kToolButtons,
      ResourceModule, 200, buttons, kToolButtons, 20, 20, 20, 20, sizeof(TBBUTTON));
  if (!ConstrState.toolbar) return;
  SendMessageA(ConstrState.toolbar, TB_AUTOSIZE, 0, 0);
  SendMessageA(ConstrState.toolbar, TB_SETTOOLTIPS, reinterpret_cast<WPARAM>(ConstrState.tooltip), 0);
  for (int i = 0; i < kToolButtons; ++i) {
    TOOLINFOA tool = {};
    tool.cbSize = sizeof tool;
    // With TTF_SUBCLASS the tooltip watches the toolbar's mouse messages itself, so the window
    // procedure need not relay them.
    tool.uFlags = TTF_SUBCLASS;
    tool.hwnd = ConstrState.toolbar;
    tool.uId = CmdCloseSheet + i;
    SendMessageA(ConstrState.toolbar, TB_GETITEMRECT, i, reinterpret_cast<LPARAM>(&tool.rect));
    tool.hinst = StringModule;
    // A string number in place of a text; the tooltip loads it from the module in `hinst`.
    tool.lpszText = MAKEINTRESOURCEA(kMsgFirstToolTip + i);
    SendMessageA(ConstrState.tooltip, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&tool));
  }
}

// Tool strip and scroll bars after a size change or a command.
void LayOut(HWND window, int width) {
  if (ConstrState.toolbar) SendMessageA(ConstrState.toolbar, TB_AUTOSIZE, 0, 0);
  RECT client;
  GetClientRect(window, &client);
  if (ConstrState.strip && ConstrState.toolbar) {
    RECT bar;
    GetWindowRect(ConstrState.toolbar, &bar);
    ScreenToClientRect(window, &bar);
    // WM_SIZE passes the new client width; a command passes 0, and the strip then takes the
    // toolbar's own width.
    MoveWindow(ConstrState.strip, bar.left, bar.top, width > 0 ? width : bar.right - bar.left,
               bar.bottom - bar.top, TRUE);
  }
  int sw = GetSystemMetrics(SM_CXVSCROLL), sh = GetSystemMetrics(SM_CYHSCROLL);
  // The bars are tested because OnCreate sizes the window, which brings a WM_SIZE here, before it
  // creates them. The horizontal bar stops short of the vertical one, so they do not overlap in
  // the corner.
  if (ConstrState.verticalBar)
    MoveWindow(ConstrState.verticalBar, client.right - sw, 0, sw, client.bottom, TRUE);
  if (ConstrState.horizontalBar)
    MoveWindow(ConstrState.horizontalBar, 0, client.bottom - sh, client.right - sw, sh, TRUE);
  InvalidateRect(window, nullptr, TRUE);
}

// The paper of the detailing sheets: A3 landscape, or A4 portrait for the two A4 sheets and
// the cage sheet.
void SetPaper(HWND window, int paper) {
  // Going from one A4 sheet to another keeps the window's size; the repaint then comes from LayOut
  // at the end of the command.
  if (ConstrState.view.paper.paper == paper) return;
  ConstrState.view.paper = {paper, paper == kSheetPaperA3};
  SizeConstrWindow(window);
}

DetailSheetContent SheetContent() { return ConstrSheetContent(); }
FontSpec CaptionFont() { return ConstrCaptionFont(); }

void Paint(HWND window) {
  PAINTSTRUCT ps;
  // BeginPaint and EndPaint run even when the pass is not ready, because an update region left
  // standing would bring WM_PAINT again without end.
  HDC dc = BeginPaint(window, &ps);
  SheetTarget target = {};
  target.kind = CanvasKind::kScreen;
  ScreenSheetDevice& s = target.screen;
  // The cast needs `client` to have the layout of a RECT.
  GetClientRect(window, reinterpret_cast<RECT*>(&s.client));
  s.toolbarHeight = ToolbarHeight();
  s.horizontalScrollHeight = GetSystemMetrics(SM_CYHSCROLL);
  s.verticalScrollWidth = GetSystemMetrics(SM_CXVSCROLL);
  s.screenWidth = GetDeviceCaps(dc, HORZRES);
  s.screenHeight = GetDeviceCaps(dc, VERTRES);
  s.dpiX = GetDeviceCaps(dc, LOGPIXELSX);
  s.dpiY = GetDeviceCaps(dc, LOGPIXELSY);
  s.verticalPosition = ConstrState.vertical.position;
  s.horizontalPosition = ConstrState.horizontal.position;
  SheetPass pass;
  if (PrepareSheetPass(ConstrState.view, target, CaptionFont(), &pass) == kSheetPassReady) {
    GdiCanvas canvas(dc);
    DetailSheetContent content = SheetContent();
    RenderSheet(&canvas, pass, Shtamp3, Shtamp4, &content);
  }
  if (ConstrState.strip) {
    InvalidateRect(ConstrState.strip, nullptr, TRUE);
    UpdateWindow(ConstrState.strip);
  }
  EndPaint(window, &ps);
}

// The export: the text style, then the file's name, both before the pass, so that nothing
// of the pass waits on a dialog.
void ExportSheet(HWND window) {
  if (DialogBoxParamA(ResourceModule, "DXFfile", window, DlgDXFfile, 0) != IDOK) return;
  const char* path = AskDxfFileName();
  if (!path) return;  // Cancel: nothing written, nothing shown
  // The file is opened before the pass starts, so a path that cannot be written ends the export
  // with a message and no drawing work.
  if (!BeginSheetExport(path, ConstrState.view.paper.paper)) {
    MessageBoxA(window, GetMsg(kMsgDrawingFileFailed), GetMsg(kMsgDetailingCaption), MB_OK | MB_ICONERROR);
    return;  // the folder that refused the file is not the next default
  }
  KeepDxfFolder(path);
  ConstrState.exportFlag = 1;
  SheetTarget target = {};
  target.kind = CanvasKind::kDrawingFile;
  target.acadHeight = GetDxfTextHeight();
  SheetPass pass;
  PrepareSheetPass(ConstrState.view, target, CaptionFont(), &pass);
  DetailSheetContent content = SheetContent();
  RenderSheet(nullptr, pass, Shtamp3, Shtamp4, &content);  // closes the file, reporting a failed write
  ConstrState.exportFlag = 0;
}

void EditShtamp(HWND window) {
  // The cage sheet has its own title block, so the view decides which of the two editors opens.
  INT_PTR answer = ConstrState.view.cage
                       ? DialogBoxParamA(ResourceModule, "DShtamp4", window, DlgSelShtamp4, 0)
                       : DialogBoxParamA(ResourceModule, "DShtamp3", window, DlgSelShtamp3, 0);
  if (answer == IDOK) UpdateConstrMenu(window);
}

void Scroll(HWND window, HWND bar, SheetScrollBar* state, WPARAM wparam) {
  // At zoom 0 the scroll bars are hidden and scroll requests, those from keys included, do
  // nothing.
  if (ConstrState.view.zoom <= 0) return;
  int position = ScrollRequestPosition(*state, LOWORD(wparam), static_cast<short>(HIWORD(wparam)));
  // A negative answer means that the request moves nothing.
  if (position < 0) return;
  state->position = position;
  SetScrollPos(bar, SB_CTL, position, TRUE);
  InvalidateRect(window, nullptr, TRUE);
  // Painting at once, not when the queue empties, keeps the sheet in step with the bar.
  UpdateWindow(window);
}

void ZoomTo(HWND window, int zoom) {
  // A wheel turn at the limit gives the same zoom back and costs no repaint.
  if (zoom == ConstrState.view.zoom) return;
  ConstrState.view.zoom = zoom;
  // Must come before the repaint: it also recomputes the scroll positions that Paint reads.
  UpdateConstrMenu(window);
  InvalidateRect(window, nullptr, TRUE);
  UpdateWindow(window);
}

void OnCreate(HWND window) {
  LoadShtamp3();
  LoadShtamp4();
  LoadDxfTextStyle();
  // The view must be set before SizeConstrWindow, which reads its paper and zoom.
  ConstrState.view = {{kSheetPaperA3, true}, false, 0};
  ConstrState.a4Variant = 1;
  ConstrState.vertical = {0, 0, 0, 5};
  ConstrState.horizontal = {0, 0, 0, 5};
  ConstrState.exportFlag = 0;
  ConstrState.passDepth = 0;
  ConstrState.closePending = false;
  SetDxfLineType(0);
  SetDxfTextAngle(0);
  SetDxfTextJustification(0);
  // The toolbar comes before the sizing, so that its height is counted in the window's.
  CreateConstrToolbar(window);
  SizeConstrWindow(window);
  // Both bars are created hidden; SetConstrScroll shows them once the zoom is above 0.
  ConstrState.verticalBar =
      CreateWindowExA(0, "SCROLLBAR", nullptr, WS_CHILD | WS_CLIPSIBLINGS | SBS_VERT, 30, 30,
                      GetSystemMetrics(SM_CXVSCROLL), 100, window, nullptr, AppInstance, nullptr);
  ConstrState.horizontalBar =
      CreateWindowExA(0, "SCROLLBAR", nullptr, WS_CHILD | WS_CLIPSIBLINGS, 30, 30, 100,
                      GetSystemMetrics(SM_CYHSCROLL), window, nullptr, AppInstance, nullptr);
  UpdateConstrMenu(window);
  // This window stays hidden until OnDestroy shows it again.
  if (HWND sheet = GetSheetWindow()) ShowWindow(sheet, SW_HIDE);
}

void OnDestroy() {
  SaveDxfTextStyle();
  ConstrState.view.zoom = 0;
  DestroyWindow(ConstrState.verticalBar);
  DestroyWindow(ConstrState.horizontalBar);
  ConstrState.verticalBar = ConstrState.horizontalBar = nullptr;
  // Only the handles are cleared here: Windows destroys the strip with its parent, and the toolbar
  // and tooltip with the strip.
  ConstrState.toolbar = ConstrState.strip = ConstrState.tooltip = nullptr;
  SaveShtamp3();
  SaveShtamp4();
  // Clears the opener's copy, so that it does not keep the handle of a destroyed window.
  if (ConstrState.openerHandle) *ConstrState.openerHandle = nullptr;
  ConstrState.openerHandle = nullptr;
  if (HWND sheet = GetSheetWindow()) ShowWindow(sheet, SW_SHOW);
}

void OnKey(HWND window, WPARAM key) {
  // Keys become the scroll messages that the bars send, so they follow the same rules in Scroll.
  // Home and End move sideways, Page Up and Page Down vertically.
  struct KeyScroll {
    WPARAM key;
    UINT message;
    int request;
  } static const kKeys[] = {
      {VK_PRIOR, WM_VSCROLL, SB_PAGEUP},  {VK_NEXT, WM_VSCROLL, SB_PAGEDOWN},
      {VK_END, WM_HSCROLL, SB_RIGHT},     {VK_HOME, WM_HSCROLL, SB_LEFT},
      {VK_LEFT, WM_HSCROLL, SB_LINELEFT}, {VK_UP, WM_VSCROLL, SB_LINEUP},
      {VK_RIGHT, WM_HSCROLL, SB_LINERIGHT}, {VK_DOWN, WM_VSCROLL, SB_LINEDOWN},
  };
  for (const KeyScroll& k : kKeys)
    if (k.key == key) SendMessageA(window, k.message, k.request, 0);
}

}  // namespace

// What the detailing sheet shows: the column of the column checking mode as it is now.
DetailSheetContent ConstrSheetContent() {
  // The content points at the live EColumn, so a later change to the column appears at the next
  // paint.
  return {&EColumn, AskConstrOption, ConstrState.a4Variant, BaseLevel, nullptr};
}

FontSpec ConstrCaptionFont() {
  FontSpec font = {};
  ReadIniFont("GENERAL", "DrawFont", &font, IniPath());
  return font;
}

// Sized on the live work area (what the screen leaves beside task bars), not on the reported
// maximised size, which may exceed the screen.
void SizeConstrWindow(HWND window) {
  RECT work;
  SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
  const int workWidth = work.right - work.left, workHeight = work.bottom - work.top;
  SheetScreenMetrics m;
  // The padded border is part of the visible frame's thickness, so it is added to both frame
  // sizes.
  const int padding = GetSystemMetrics(SM_CXPADDEDBORDER);
  SetMaximisedFromWorkArea(&m, workWidth, workHeight, GetSystemMetrics(SM_CXSIZEFRAME) + padding,
                           GetSystemMetrics(SM_CYSIZEFRAME) + padding);
  m.menuHeight = GetSystemMetrics(SM_CYMENU);
  m.captionHeight = GetSystemMetrics(SM_CYCAPTION);
  m.toolbarHeight = ToolbarHeight();
  m.verticalScrollWidth = GetSystemMetrics(SM_CXVSCROLL);
  m.horizontalScrollHeight = GetSystemMetrics(SM_CYHSCROLL);
  SheetWindowSize size = FitSheetWindow(
      ComputeSheetWindowSize(m, ConstrState.view.paper.paper, ConstrState.view.zoom), workWidth,
      workHeight);
  // Placed at the work area's corner, not at 0, 0: with a task bar 40 pixels high at the top, the
  // window starts at 40.
  MoveWindow(window, work.left, work.top, size.width, size.height, TRUE);
}

void SetConstrScroll(HWND window) {
  RECT client;
  GetClientRect(window, &client);
  // Ranges depend on both client size and zoom, so they are worked out afresh before the bars are
  // set.
  ComputeSheetScroll(client.right, client.bottom, ConstrState.view.zoom, &ConstrState.vertical,
                     &ConstrState.horizontal);
  bool zoomed = ConstrState.view.zoom > 0;
  HWND bars[2] = {ConstrState.verticalBar, ConstrState.horizontalBar};
  SheetScrollBar* states[2] = {&ConstrState.vertical, &ConstrState.horizontal};
  for (int i = 0; i < 2; ++i) {
    if (!bars[i]) continue;
    SetScrollRange(bars[i], SB_CTL, 0, states[i]->maximum, TRUE);
    SetScrollPos(bars[i], SB_CTL, states[i]->position, TRUE);
    ShowWindow(bars[i], zoomed ? SW_SHOW : SW_HIDE);
  }
}

void UpdateConstrMenu(HWND window) {
  // The option goes in beside the zoom because the cage sheet is open only to columns with
  // AskConstrOption 0.
  SheetMenuStates states = ComputeSheetMenuStates(ConstrState.view.zoom, AskConstrOption != 0);
  if (HMENU menu = GetMenu(window)) {
    auto set = [&](int command, bool enabled) {
      EnableMenuItem(menu, command, MF_BYCOMMAND | (enabled ? MF_ENABLED : MF_GRAYED));
    };
    set(CmdZoomReset, states.zoomReset);
    set(CmdZoomIn, states.zoomIn);
    set(CmdZoomOut, states.zoomOut);
    set(CmdCageSheet, states.cageSheet);
    DrawMenuBar(window);
  }
  if (ConstrState.toolbar) {
    // The cage command, 1203, has no button among 1206 to 1212, so only its menu item is set.
    SendMessageA(ConstrState.toolbar, TB_ENABLEBUTTON, CmdZoomReset, states.zoomReset);
    SendMessageA(ConstrState.toolbar, TB_ENABLEBUTTON, CmdZoomIn, states.zoomIn);
    SendMessageA(ConstrState.toolbar, TB_ENABLEBUTTON, CmdZoomOut, states.zoomOut);
  }
  SetConstrScroll(window);
}

void DoConstrCommand(HWND window, int command) {
  // A pass under way (its dialogs dispatch messages) keeps the sheet as it is.
  if (ConstrState.passDepth > 0) {
    // A close is remembered; other commands arriving during a pass are dropped, not queued.
    if (command == CmdCloseSheet) ConstrState.closePending = true;
    return;
  }
  ConstrState.exportFlag = 0;
  // Counted for every command, since the print, export and title-block dialogs all dispatch
  // messages that could bring a second command or a close.
  ++ConstrState.passDepth;
  switch (command) {
    case CmdSheetA3:
      ConstrState.view.cage = false;
      ConstrState.a4Variant = 1;
      SetPaper(window, kSheetPaperA3);
      break;
    case CmdSheetA4First:
    case CmdSheetA4Second:
      ConstrState.view.cage = false;
      ConstrState.a4Variant = command == CmdSheetA4First ? 1 : 2;
      SetPaper(window, kSheetPaperA4);
      break;
    case CmdCageSheet:
      // Tested here as well as in the menu, so a command message sent directly cannot bring up the
      // cage sheet for separate bars.
      if (AskConstrOption == 0) {
        ConstrState.view.cage = true;
        SetPaper(window, kSheetPaperA4);
      }
      break;
    case CmdCloseSheet:
      // Closing only sets the flag; the window is destroyed below, once the depth is back to what
      // it was.
      ConstrState.closePending = true;
      break;
    case CmdZoomReset:
      ConstrState.view.zoom = 0;
      UpdateConstrMenu(window);
      break;
    case CmdZoomIn:
    case CmdZoomOut:
      ConstrState.view.zoom = SteppedSheetZoom(ConstrState.view.zoom, command == CmdZoomIn ? 1 : -1);
      UpdateConstrMenu(window);
      break;
    case CmdPrintSheet:
      if (HDC printer = AskConstrPrinter(window)) PrintSheet(printer, window);
      break;
    case CmdExportDxf:
      ExportSheet(window);
      break;
    case CmdEditShtamp:
      EditShtamp(window);
      break;
    default:
      break;
  }
  --ConstrState.passDepth;
  if (ConstrState.closePending) {
    ShowWindow(window, SW_HIDE);
    DestroyWindow(window);
    // The window is gone, so the layout below must not run.
    return;
  }
  LayOut(window, 0);
}

void CloseConstrWindow(HWND window) {
  // A null handle, or one whose window has already gone, is ignored.
  if (!window || !IsWindow(window)) return;
  if (ConstrState.passDepth > 0) ConstrState.closePending = true;
  else DestroyWindow(window);
}

HWND OpenConstrWindow(HWND* handle) {
  HMENU menu = LoadMenuA(ResourceModule, "ConstrMenu");
  // WM_CREATE runs inside this call, so OnCreate has set up the state and given the window its
  // real size before the handle is returned.
  HWND window = CreateWindowExA(0, "ConstrClass", GetMsg(kMsgDetailingCaption),
                                WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN | WS_CAPTION | WS_SYSMENU |
                                    WS_MINIMIZEBOX,
                                CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, nullptr,
                                menu, AppInstance, nullptr);
  if (handle) *handle = window;
  // A failed creation writes null to the opener and keeps no pointer to its variable.
  ConstrState.openerHandle = window ? handle : nullptr;
  return window;
}

LRESULT CALLBACK ConstrWndProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_CREATE:
      OnCreate(window);
      break;
    case WM_DESTROY:
      OnDestroy();
      break;
    case WM_CLOSE:
      // The close box during a pass waits for the pass to end.
      if (ConstrState.passDepth > 0) {
        ConstrState.closePending = true;
        return 0;
      }
      // With no pass under way, the default handling destroys the window, which leads to
      // OnDestroy.
      break;
    case WM_SIZE:
      LayOut(window, LOWORD(lparam));
      return 0;
    case WM_COMMAND:
      DoConstrCommand(window, LOWORD(wparam));
      return 0;
    case WM_KEYDOWN:
      OnKey(window, wparam);
      return 0;
    case WM_VSCROLL:
      Scroll(window, ConstrState.verticalBar, &ConstrState.vertical, wparam);
      return 0;
    case WM_HSCROLL:
      Scroll(window, ConstrState.horizontalBar, &ConstrState.horizontal, wparam);
      return 0;
    case WM_MOUSEWHEEL:
      // The wheel does not go through DoConstrCommand, so it needs its own test to leave the zoom
      // alone during a pass.
      if (ConstrState.passDepth == 0)
        ZoomTo(window, WheelSheetZoom(ConstrState.view.zoom, GET_WHEEL_DELTA_WPARAM(wparam)));
      return 0;
    case WM_PAINT:
      Paint(window);
      return 0;
    default:
      break;
  }
  return DefWindowProcA(window, message, wparam, lparam);
}

LRESULT CALLBACK BackToolWndProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  // Toolbar clicks arrive at the strip and are passed to the sheet window, where they run as menu
  // commands do.
  if (message == WM_COMMAND) return ConstrWndProc(GetParent(window), message, wparam, lparam);
  return DefWindowProcA(window, message, wparam, lparam);
}
