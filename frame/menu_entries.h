// The tables of the main menu and of the owner-drawn menu items: which picture and text each
// command has, which tooltip each control of the main menu shows, and the logo's frames.
// Portable: no windows.h.
#pragma once

struct MenuEntry {
  int command;
  int text_message;
  int bitmap;  // of the dialog library
};

constexpr int kMenuEntryCount = 29;
extern const MenuEntry MenuEntries[kMenuEntryCount];

// The row of MenuEntries with this command, -1 when none.
int FindMenuEntry(int command);

// The picture of a mode button of the main menu (it differs from the menus' in part), 0 when
// the command is no mode.
int ModeButtonBitmap(int command);

// The tooltip message of a control of the main menu, 0 when it has none.
int MenuTipMessage(int control_id);

constexpr int kLogoFrameCount = 31;
extern const int LogoFrames[kLogoFrameCount];
// The frame after `frame`, going round.
int NextLogoFrame(int frame);
