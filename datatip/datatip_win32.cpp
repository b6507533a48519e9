// datatip.dll: value tips over the diagrams, shown while the mouse button is held.
#include "datatip/datatip.h"

#include <cstring>

#include "datatip/tip_window.h"

namespace {

// Keeps one window class and one font for the tips and places each tip relative to its control.
// InitDataTip prepares both once, and CreateDataTip calls it before tying the new window to its
// control through a window property. SetDataTip reads that property to turn client coordinates
// into screen ones.
const char kTipClass[] = "PelmoDataTip";
const char kControlProp[] = "PelmoDataTipControl";
HINSTANCE g_instance = nullptr;
bool g_ready = false;
HFONT g_font = nullptr;

bool IsDataTip(HWND tip) {
  char name[32];
  return tip != nullptr && IsWindow(tip) && GetClassName(tip, name, sizeof name) != 0 &&
         std::strcmp(name, kTipClass) == 0;
}

}  // namespace

extern "C" {

BOOL WINAPI InitDataTip(void) {
  if (g_ready) return TRUE;
  TipRegisterClass(g_instance, kTipClass);
  NONCLIENTMETRICS ncm{};
  ncm.cbSize = sizeof ncm;
  // If the metrics cannot be read, g_font stays null and is passed to TipShow as null.
  if (SystemParametersInfo(SPI_GETNONCLIENTMETRICS, sizeof ncm, &ncm, 0)) g_font = CreateFontIndirect(&ncm.lfStatusFont);
  g_ready = true;
  return TRUE;
}

HWND WINAPI CreateDataTip(HWND control) {
  if (control == nullptr || !IsWindow(control)) return nullptr;
  InitDataTip();
  HWND tip = TipCreate(g_instance, kTipClass, GetAncestor(control, GA_ROOT));
  if (tip != nullptr) SetProp(tip, kControlProp, control);
  return tip;
}

BOOL WINAPI SetDataTip(HWND tip, int x, int y, LPCSTR text) {
  if (!IsDataTip(tip)) return FALSE;
  char shown[DATATIP_MAX_TEXT + 1] = "";
  if (text != nullptr) {
    std::strncpy(shown, text, DATATIP_MAX_TEXT);
    shown[DATATIP_MAX_TEXT] = '\0';
  }
  // Tested after the copy, so null and empty text take the same path.
  if (shown[0] == '\0') return HideDataTip(tip);
  POINT p{x, y};
  HWND control = static_cast<HWND>(GetProp(tip, kControlProp));
  // Once the control is gone, x and y are used unchanged as screen coordinates.
  if (control != nullptr && IsWindow(control)) ClientToScreen(control, &p);
  // Below and to the right of the pointer, so that the point itself stays in sight.
  TipShow(tip, shown, p.x + 12, p.y + 16, g_font, 0x80000000 | COLOR_INFOBK, 0x80000000 | COLOR_INFOTEXT);
  return TRUE;
}

BOOL WINAPI HideDataTip(HWND tip) {
  if (!IsDataTip(tip)) return FALSE;
  TipHide(tip);
  return TRUE;
}

}  // extern "C"

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
  if (reason == DLL_PROCESS_ATTACH) {
    // Process attach comes before a call to the exports, so the class is registered with this
    // module's handle.
    g_instance = instance;
    DisableThreadLibraryCalls(instance);
  } else if (reason == DLL_PROCESS_DETACH && g_font != nullptr) {
    DeleteObject(g_font);
  }
  return TRUE;
}
