// The main menu: one owner-drawn button per mode, the title, the logo, box 600 and the
// menu bar; choosing a mode leaves its command for the main loop.
#include "frame/help.h"
#include "frame/menu_dialog.h"

#include <cstring>

#include "frame/about.h"
#include "frame/app.h"
#include "frame/bitmaps.h"
#include "frame/config.h"
#include "frame/controls.h"
#include "frame/launchers.h"
#include "frame/menu_entries.h"
#include "frame/messages.h"
#include "frame/owner_menu.h"
#include "frame/prefs.h"
#include "frame/profile.h"

int RebarSwitch = 0;
HWND MenuDialog = nullptr;
int LogoFrame = 0;
HBITMAP LogoBitmap = nullptr;

namespace {

// The menu's client area as it first shows, painted while the menu is still hidden and laid
// down whole by its first erase: the buttons appear together, never one after another as
// each paints in its turn.
HBITMAP FirstPicture = nullptr;

constexpr int kLogoTimer = 1;
// What the INI may set: the logo's frame interval in milliseconds, the title's font sizes.
constexpr int kMinLogoInterval = 50;
constexpr int kMaxLogoInterval = 60000;
constexpr int kMinTitleFontSize = 4;
constexpr int kMaxTitleFontSize = 36;
constexpr int kRebarBox = 600;
constexpr int kLogo = 101;
constexpr int kTitle = 104;
constexpr int kHelpButton = 9;
// The button that box 600 lies on.
constexpr int kRebarBoxButton = kASecResCommand;

bool IsModeCommand(int command) { return FindMode(command) != nullptr; }

SIZE BitmapSizeOf(HMODULE module, int id) {
  BITMAP info = {};
  HBITMAP bitmap = module ? LoadBitmapA(module, MAKEINTRESOURCEA(id)) : nullptr;
  if (bitmap) {
    GetObjectA(bitmap, sizeof info, &info);
    DeleteObject(bitmap);
  }
  return {info.bmWidth, info.bmHeight};
}

void PlaceMenu(HWND dialog) {
  if (WindowRect.x < -4000 || WindowRect.y < -4000) {
    CenterWindow(nullptr, dialog);
    return;
  }
  // The rectangle may be a sheet's: the menu takes its place, never its size, which would
  // leave an empty band beside the buttons or cut them off.
  SetWindowPos(dialog, nullptr, WindowRect.x, WindowRect.y, 0, 0, SWP_NOZORDER | SWP_NOSIZE);
}

void RemoveMissingTools(HMENU menu) {
  HMENU tools = menu ? GetSubMenu(menu, 3) : nullptr;
  if (!tools) return;
  if (!FindCalc()) DeleteMenu(tools, 22123, MF_BYCOMMAND);
  if (!FindMirasTool()) DeleteMenu(tools, 22124, MF_BYCOMMAND);
  if (!FindTovenTool()) DeleteMenu(tools, 22125, MF_BYCOMMAND);
  if (!FindKaldeTool()) DeleteMenu(tools, 22126, MF_BYCOMMAND);
}

// Sizes a control so that its client area holds the bitmap.
void SizeToBitmap(HWND control, int bitmap) {
  SIZE size = BitmapSizeOf(ResourceModule, bitmap);
  if (!control || size.cx <= 0) return;
  RECT r = {0, 0, size.cx, size.cy};
  AdjustWindowRectEx(&r, GetWindowLongA(control, GWL_STYLE), FALSE,
                     GetWindowLongA(control, GWL_EXSTYLE));
  SetWindowPos(control, nullptr, 0, 0, r.right - r.left, r.bottom - r.top,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void FreeFirstPicture() {
  if (FirstPicture) DeleteObject(FirstPicture);
  FirstPicture = nullptr;
}

void InitMenu(HWND dialog) {
  MenuDialog = dialog;
  SetWindowTextA(dialog, GetMsg(kMsgProgramTitle));
  for (const ModeMenuEntry& mode : ModeMenuEntries)
    if (mode.shown == kButtonInDebugMode && !DebugMode)
      ShowWindow(GetDlgItem(dialog, mode.command), SW_HIDE);
  RebarSwitch = ReadIniInt("GENERAL", "Rebar", 0, IniPath());
  CheckDlgButton(dialog, kRebarBox, RebarSwitch == 0 ? BST_CHECKED : BST_UNCHECKED);
  // The logo animates only where the platform is not NT.
  if (!(GetVersion() & 0x80000000u)) ShowWindow(GetDlgItem(dialog, kLogo), SW_HIDE);
  PlaceMenu(dialog);
  SheetMenu = GetMenu(dialog);
  RemoveMissingTools(SheetMenu);
  if (ResourceModule)
    SetClassLongPtrA(dialog, GCLP_HICON,
                     reinterpret_cast<LONG_PTR>(LoadIconA(ResourceModule, MAKEINTRESOURCEA(1))));
  HMENU system = GetSystemMenu(dialog, FALSE);
  DeleteMenu(system, SC_SIZE, MF_BYCOMMAND);
  DeleteMenu(system, SC_MAXIMIZE, MF_BYCOMMAND);
  SetMenuOwnerDraw(GetMenu(dialog));
  SizeToBitmap(GetDlgItem(dialog, kTitle), 10);
  LogoFrame = 0;
  LogoBitmap = nullptr;
  SizeToBitmap(GetDlgItem(dialog, kLogo), LogoFrames[0]);
  MenuTipsOn = ReadIniInt("General", "ToolTip", 1, IniPath());
  if (MenuTipsOn) CreateMenuTips(dialog);
  SetTimer(dialog, kLogoTimer,
           ReadIniIntClamped("General", "TimerInterval", 1000, kMinLogoInterval, kMaxLogoInterval,
                             IniPath()),
           AnimateLogo);
  PostMessageA(dialog, WM_USER + 2, 0, 0);
}

void StopMenuServices(HWND dialog) {
  KillTimer(dialog, kLogoTimer);
  if (LogoBitmap) DeleteObject(LogoBitmap);
  LogoBitmap = nullptr;
  FreeFirstPicture();
  RemoveMenuTipHook();
}

void CloseMenu(HWND dialog) {
  NextCommand = kEndCommand;
  StopMenuServices(dialog);
  MenuDialog = nullptr;
  EndDialog(dialog, 2);
}

HFONT TitleFont(const char* face, int height, int width, int weight) {
  return CreateFontA(height, width, 0, 0, weight, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, face);
}

void TitleText(HDC dc, int x, int y, int message, HFONT font, COLORREF colour) {
  const char* text = GetMsg(message);
  HGDIOBJ old = SelectObject(dc, font);
  SetTextColor(dc, colour);
  TextOutA(dc, x, y, text, static_cast<int>(std::strlen(text)));
  SelectObject(dc, old);
  DeleteObject(font);
}

void DrawTitle(const DRAWITEMSTRUCT* item) {
  HDC dc = item->hDC;
  DrawDibResource(dc, &item->rcItem, 10);
  char face[40], version_face[40];
  ReadProfileText("GENERAL", "Font", "Arial", face, sizeof face, IniPath());
  ReadProfileText("GENERAL", "FontVersion", "Arial", version_face, sizeof version_face, IniPath());
  // Sizes in points that a title can show; the fonts take twice the size as their height.
  int size = ReadIniIntClamped("GENERAL", "FontSize", 9, kMinTitleFontSize, kMaxTitleFontSize,
                               IniPath());
  int version_size = ReadIniIntClamped("GENERAL", "FontSizeVersion", 6, kMinTitleFontSize,
                                       kMaxTitleFontSize, IniPath());
  int old_mode = SetBkMode(dc, TRANSPARENT);
  TitleText(dc, 250, 1, 3, TitleFont(face, -2 * size, size, 700), RGB(0, 0, 0));
  TitleText(dc, 250, 48, 5, TitleFont(face, -9, 5, 100), RGB(0, 0, 0));
  TitleText(dc, 250, 30, 4, TitleFont(version_face, -2 * version_size, version_size + 2, 600),
            RGB(128, 0, 0));
  SetBkMode(dc, old_mode);
}

void ThinLine(HDC dc, int x0, int y0, int x1, int y1, COLORREF colour) {
  HPEN pen = CreatePen(PS_SOLID, 1, colour);
  HGDIOBJ old = SelectObject(dc, pen);
  MoveToEx(dc, x0, y0, nullptr);
  LineTo(dc, x1, y1);
  SelectObject(dc, old);
  DeleteObject(pen);
}

// The part of a button that its text may use: above box 600 when the box lies on it.
int TextBottom(HWND dialog, const DRAWITEMSTRUCT* item, int bottom) {
  HWND box = GetDlgItem(dialog, kRebarBox);
  if (!box || item->CtlID != kRebarBoxButton) return bottom;
  RECT r;
  GetWindowRect(box, &r);
  POINT top_left = {r.left, r.top};
  ScreenToClient(item->hwndItem, &top_left);
  return top_left.y > 0 && top_left.y < bottom ? top_left.y : bottom;
}

void DrawModeButton(HWND dialog, const DRAWITEMSTRUCT* item) {
  HDC dc = item->hDC;
  RECT r = item->rcItem;
  if (item->itemState & ODS_SELECTED) OffsetRect(&r, 2, 2);
  FillRect(dc, &r, GetSysColorBrush(COLOR_BTNFACE));
  // The bevel: white top and left from the item's origin, black and grey bottom and right.
  const RECT& o = item->rcItem;
  ThinLine(dc, o.left, o.bottom - 1, o.left, o.top, RGB(255, 255, 255));
  ThinLine(dc, o.left, o.top, o.right - 1, o.top, RGB(255, 255, 255));
  ThinLine(dc, r.left, r.bottom - 1, r.right - 1, r.bottom - 1, RGB(0, 0, 0));
  ThinLine(dc, r.right - 1, r.top, r.right - 1, r.bottom, RGB(0, 0, 0));
  ThinLine(dc, r.left + 1, r.bottom - 2, r.right - 2, r.bottom - 2, RGB(128, 128, 128));
  ThinLine(dc, r.right - 2, r.top + 1, r.right - 2, r.bottom - 1, RGB(128, 128, 128));

  int command = static_cast<int>(item->CtlID);
  HBITMAP bitmap =
      ResourceModule ? LoadBitmapA(ResourceModule, MAKEINTRESOURCEA(ModeButtonBitmap(command)))
                     : nullptr;
  if (bitmap) {
    BITMAP info = {};
    GetObjectA(bitmap, sizeof info, &info);
    RECT at = {r.left + 4, r.top + 4, r.left + 4 + info.bmWidth, r.top + 4 + info.bmHeight};
    DrawTransparentBitmap(dc, &at, bitmap, kSilverKey, kNoFill);
    DrawRaisedFrame(dc, &at);
    DeleteObject(bitmap);
  }

  RECT text_area = {r.left + 32, r.top + 2, r.right - 4, TextBottom(dialog, item, r.bottom - 2)};
  const char* text = GetMsg(FindMode(command)->captionMessage);
  HGDIOBJ old_font = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageA(dialog, WM_GETFONT, 0, 0)));
  // Centred in the height it may use; long names wrap.
  RECT measure = text_area;
  DrawTextA(dc, text, -1, &measure, DT_WORDBREAK | DT_CALCRECT);
  int free_height = (text_area.bottom - text_area.top) - (measure.bottom - measure.top);
  if (free_height > 0) text_area.top += free_height / 2;
  int old_mode = SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, item->itemState & ODS_DISABLED ? GetSysColor(COLOR_GRAYTEXT) : RGB(0, 0, 0));
  DrawTextA(dc, text, -1, &text_area, DT_WORDBREAK);
  SetBkMode(dc, old_mode);
  SelectObject(dc, old_font);
  if (item->itemState & ODS_FOCUS) {
    RECT focus = {r.left + 30, r.top + 3, r.right - 3, r.bottom - 3};
    DrawFocusRect(dc, &focus);
  }
  if (command == kRebarBoxButton) InvalidateRect(GetDlgItem(dialog, kRebarBox), nullptr, TRUE);
}

// The title or a mode button drawn as one piece: composed in memory and copied at once, so
// that the screen never shows it half drawn.
void DrawWhole(HWND dialog, const DRAWITEMSTRUCT* item) {
  const RECT& r = item->rcItem;
  HDC memory = CreateCompatibleDC(item->hDC);
  HBITMAP picture = CreateCompatibleBitmap(item->hDC, r.right - r.left, r.bottom - r.top);
  HGDIOBJ old = SelectObject(memory, picture);
  DRAWITEMSTRUCT in_memory = *item;
  in_memory.hDC = memory;
  OffsetRect(&in_memory.rcItem, -r.left, -r.top);
  FillRect(memory, &in_memory.rcItem, GetSysColorBrush(COLOR_BTNFACE));
  if (item->CtlID == kTitle) DrawTitle(&in_memory);
  else DrawModeButton(dialog, &in_memory);
  BitBlt(item->hDC, r.left, r.top, r.right - r.left, r.bottom - r.top, memory, 0, 0, SRCCOPY);
  SelectObject(memory, old);
  DeleteObject(picture);
  DeleteDC(memory);
}

// A push button as it first shows, before it can paint itself.
void DrawPushButton(HWND button, HDC dc, RECT face) {
  DrawFrameControl(dc, &face, DFC_BUTTON, DFCS_BUTTONPUSH);
  char text[64];
  GetWindowTextA(button, text, sizeof text);
  HGDIOBJ old_font =
      SelectObject(dc, reinterpret_cast<HFONT>(SendMessageA(button, WM_GETFONT, 0, 0)));
  int old_mode = SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
  DrawTextA(dc, text, -1, &face, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  SetBkMode(dc, old_mode);
  SelectObject(dc, old_font);
}

// The menu's client area as it is about to show: the background and every child shown,
// bottom first, at its place. The title and the mode buttons are ours to draw; the others
// print themselves.
void PaintFirstPicture(HWND dialog) {
  FreeFirstPicture();
  RECT client;
  GetClientRect(dialog, &client);
  HDC window_dc = GetDC(dialog);
  HDC memory = CreateCompatibleDC(window_dc);
  HBITMAP picture = CreateCompatibleBitmap(window_dc, client.right, client.bottom);
  ReleaseDC(dialog, window_dc);
  HGDIOBJ old = SelectObject(memory, picture);
  SendMessageA(dialog, WM_ERASEBKGND, reinterpret_cast<WPARAM>(memory), 0);
  for (HWND child = GetWindow(GetWindow(dialog, GW_CHILD), GW_HWNDLAST); child;
       child = GetWindow(child, GW_HWNDPREV)) {
    if (!(GetWindowLongA(child, GWL_STYLE) & WS_VISIBLE)) continue;
    RECT r;
    GetWindowRect(child, &r);
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&r), 2);
    POINT origin;
    SetViewportOrgEx(memory, r.left, r.top, &origin);
    int id = GetDlgCtrlID(child);
    char class_name[16] = "";
    DRAWITEMSTRUCT item = {};
    item.CtlID = static_cast<UINT>(id);
    item.itemAction = ODA_DRAWENTIRE;
    item.itemState = IsWindowEnabled(child) ? 0 : ODS_DISABLED;
    item.hwndItem = child;
    item.hDC = memory;
    item.rcItem = {0, 0, r.right - r.left, r.bottom - r.top};
    if (IsModeCommand(id)) {
      item.CtlType = ODT_BUTTON;
      DrawModeButton(dialog, &item);
    } else if (id == kTitle) {
      item.CtlType = ODT_STATIC;
      DrawTitle(&item);
    } else if ((GetWindowLongA(child, GWL_STYLE) & BS_TYPEMASK) <= BS_DEFPUSHBUTTON &&
               GetClassNameA(child, class_name, sizeof class_name) &&
               lstrcmpiA(class_name, "Button") == 0) {
      DrawPushButton(child, memory, item.rcItem);
    } else {
      SendMessageA(child, WM_PRINT, reinterpret_cast<WPARAM>(memory),
                   PRF_NONCLIENT | PRF_CLIENT | PRF_ERASEBKGND);
    }
    SetViewportOrgEx(memory, origin.x, origin.y, nullptr);
  }
  SelectObject(memory, old);
  DeleteDC(memory);
  FirstPicture = picture;
}

// The first erase once the menu shows lays the whole picture at once; false when there is
// none left to lay.
bool LayFirstPicture(HWND dialog, HDC dc) {
  if (!FirstPicture || !IsWindowVisible(dialog)) return false;
  HDC memory = CreateCompatibleDC(dc);
  HGDIOBJ old = SelectObject(memory, FirstPicture);
  BITMAP info = {};
  GetObjectA(FirstPicture, sizeof info, &info);
  BitBlt(dc, 0, 0, info.bmWidth, info.bmHeight, memory, 0, 0, SRCCOPY);
  SelectObject(memory, old);
  DeleteDC(memory);
  FreeFirstPicture();
  return true;
}

void ChangePreferences(HWND dialog) {
  ShowPreferences(dialog);
  int tips = ReadIniInt("General", "ToolTip", 1, IniPath());
  if (tips != MenuTipsOn) {
    MenuTipsOn = tips;
    if (MenuTipsOn && !MenuTipHook) CreateMenuTips(dialog);
  }
}

void OnCommand(HWND dialog, int command) {
  if (IsModeCommand(command)) {
    NextCommand = command;
    LeaveMenu(dialog);
    return;
  }
  switch (command) {
    case IDCANCEL: CloseMenu(dialog); break;
    case kRebarBox:
      RebarSwitch = IsDlgButtonChecked(dialog, kRebarBox) == BST_CHECKED ? 0 : 1;
      WriteIniInt("GENERAL", "Rebar", RebarSwitch, IniPath());
      break;
    case kHelpButton: OpenHelp(dialog, HELP_CONTEXT, 1); break;
    case 21130: OpenHelp(dialog, HELP_HELPONHELP, 0); break;
    case 21131: OpenHelp(dialog, HELP_FINDER, 0); break;
    case 21132: DialogBoxParamA(ResourceModule, "About", dialog, DlgAbout, 0); break;
    case 21102: ChangePreferences(dialog); break;
    case 22123: StartCalc(); break;
    case 22124: StartMirasTool(); break;
    case 22125: StartTovenTool(); break;
    case 22126: StartKaldeTool(); break;
  }
}

}  // namespace

void CALLBACK AnimateLogo(HWND dialog, UINT, UINT_PTR, DWORD) {
  LogoFrame = NextLogoFrame(LogoFrame);
  if (LogoBitmap) DeleteObject(LogoBitmap);
  LogoBitmap = LoadTransparentBitmap(ResourceModule, LogoFrames[LogoFrame], kSilverKey,
                                     GetSysColor(COLOR_BTNFACE));
  if (LogoBitmap)
    SendDlgItemMessageA(dialog, kLogo, STM_SETIMAGE, IMAGE_BITMAP,
                        reinterpret_cast<LPARAM>(LogoBitmap));
}

void LeaveMenu(HWND dialog) {
  RECT r;
  GetWindowRect(dialog, &r);
  WindowRect = {r.left, r.top, r.right - r.left, r.bottom - r.top};
  ShowFrameWindow(SW_SHOW);
  ShowWindow(dialog, SW_HIDE);
  StopMenuServices(dialog);
  MenuDialog = nullptr;
  EndDialog(dialog, 1);
}

INT_PTR CALLBACK DlgMenu(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_INITDIALOG:
      InitMenu(dialog);
      PaintFirstPicture(dialog);
      return TRUE;
    case WM_CTLCOLORBTN:
      // A mode button paints all of itself: it is never erased first, so that its repaint
      // goes straight from the picture laid before to the same picture.
      if (!IsModeCommand(GetDlgCtrlID(reinterpret_cast<HWND>(lparam)))) return FALSE;
      return reinterpret_cast<INT_PTR>(GetStockObject(NULL_BRUSH));
    case WM_ERASEBKGND:
      if (!LayFirstPicture(dialog, reinterpret_cast<HDC>(wparam))) return FALSE;
      SetWindowLongPtrA(dialog, DWLP_MSGRESULT, TRUE);
      return TRUE;
    case WM_USER + 2:
      ShowWindow(GetDlgItem(dialog, kRebarBox), SW_SHOW);
      ShowFrameWindow(SW_HIDE);
      return TRUE;
    case WM_MOVE: {
      RECT r;
      GetWindowRect(dialog, &r);
      WindowRect.x = r.left;
      WindowRect.y = r.top;
      return TRUE;
    }
    case WM_SYSCOMMAND:
      if ((wparam & 0xFFF0) == SC_CLOSE) {
        CloseMenu(dialog);
        return TRUE;
      }
      return FALSE;
    case WM_CLOSE:
      if (MenuTipsOn) {
        RemoveMenuTipHook();
        if (MenuTip) DestroyWindow(MenuTip);
        MenuTip = nullptr;
      }
      return FALSE;
    case WM_NOTIFY: {
      NMHDR* header = reinterpret_cast<NMHDR*>(lparam);
      if (header->code == TTN_GETDISPINFOA && MenuTipsOn && MenuTipHook)
        GetMenuTipText(reinterpret_cast<NMTTDISPINFOA*>(lparam));
      return TRUE;
    }
    case WM_MEASUREITEM: {
      MEASUREITEMSTRUCT* item = reinterpret_cast<MEASUREITEMSTRUCT*>(lparam);
      if (item->CtlType != ODT_MENU) return FALSE;
      MeasureMenuItem(dialog, item);
      return TRUE;
    }
    case WM_DRAWITEM: {
      DRAWITEMSTRUCT* item = reinterpret_cast<DRAWITEMSTRUCT*>(lparam);
      if (item->CtlType == ODT_MENU) DrawMenuItem(item);
      else if (item->CtlID == kTitle || IsModeCommand(static_cast<int>(item->CtlID)))
        DrawWhole(dialog, item);
      else return FALSE;
      return TRUE;
    }
    case WM_COMMAND:
      OnCommand(dialog, LOWORD(wparam));
      return TRUE;
  }
  return FALSE;
}
