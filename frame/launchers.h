// What the frame takes from the modes' folders: the mode list with the launcher and caption
// of each main-loop command (made from the program's table of the modes, modes/mode_table.inc,
// by modes/mode_launchers_win32.cpp), the launchers' declarations, the modes' commands and sheet
// captions (frame/mode_numbers.h, written by the build from the same table), and the window
// procedures and registrations that start-up needs.
#pragma once

#include <windows.h>

#include "frame/app.h"
#include "frame/mode_numbers.h"

// A mode of the main menu. A null launcher is a mode not built yet: its command brings the
// main menu back at once.
struct ModeListEntry {
  int command;
  ModeLauncher launcher;
  int captionMessage;  // on its button and in the menus
};

// In command order, kFirstModeCommand to kLastModeCommand.
extern const ModeListEntry ModeList[kModeCount];
// The entry of a mode command, null for any other command.
const ModeListEntry* FindMode(int command);

// What start-up registers for the modes; null until the mode is built (the classes then
// take the platform's default window procedure).
extern void (*const ResWindowRegistrar)();
extern void (*const BetResWindowRegistrar)();
extern const WNDPROC ConstrClassProc;
extern const WNDPROC BackToolClassProc;

// The launchers, defined in the modes' folders; the table names those that are built.
void RunBeton();
void RunArmInfo();
void RunCoef();
void RunABeam();
void RunAColumn();
void RunASecRes();
void RunDefl();
void RunLimDef();
void RunOBeton();
void RunEColumn();
void RunEPlate();
void RunELocal1();
void RunEBeam();
void RunELocal2();
void RunELocal3();
void RunZaklad();
void RunEShort();
void RunPSBeam();
void RunBetSecRes();

void RegisterResWindow();
void RegisterBetResWindow();
LRESULT CALLBACK ConstrWndProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
LRESULT CALLBACK BackToolWndProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
