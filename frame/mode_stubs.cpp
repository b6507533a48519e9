// Modes not built yet: each launcher returns at once, so the main menu comes back. A mode's
// folder removes its stub when it brings the real launcher.
#include "frame/launchers.h"

void RunABeam() {}
void RunAColumn() {}
void RunASecRes() {}
void RunDefl() {}
void RunEColumn() {}
void RunEPlate() {}
void RunELocal1() {}
void RunEBeam() {}
void RunELocal3() {}
void RunZaklad() {}
void RunEShort() {}
void RunPSBeam() {}
void RunBetSecRes() {}

void RegisterResWindow() {}
void RegisterBetResWindow() {}

LRESULT CALLBACK ConstrWndProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  return DefWindowProcA(window, message, wparam, lparam);
}

LRESULT CALLBACK BackToolWndProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  return DefWindowProcA(window, message, wparam, lparam);
}
