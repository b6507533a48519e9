// The tables of the main menu and of the owner-drawn menu items: which picture and text each
// command has, which tooltip each control of the main menu shows, and the logo's frames.
// The rows of the modes come from the program's table of the modes (modes/mode_table.inc),
// which defines MenuEntries and ModeMenuEntries. Portable: no windows.h.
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

// Whether a mode's button shows on the main menu.
enum ModeButtonShown : int {
  kButtonShown,
  kButtonInDebugMode,  // hidden unless the debug mode is on
  kButtonHidden,
};

// A mode as the main menu and the menus show it.
struct ModeMenuEntry {
  int command;
  int text_message;   // on its button and in the menus
  int menu_bitmap;    // of its menu items
  int button_bitmap;  // of its button; it differs from the menus' in part
  int tip_message;    // of its button's tooltip
  int column, row;    // the button's place on the main menu, from 1
  int menu_group;     // its group in the menus' mode pop-up, 0 when it is not there
  ModeButtonShown shown;
};

// The modes in command order, kFirstModeCommand to kLastModeCommand.
constexpr int kModeMenuEntryCount = 21;
extern const ModeMenuEntry ModeMenuEntries[kModeMenuEntryCount];

// The row of ModeMenuEntries with this command, null when the command is no mode.
const ModeMenuEntry* FindModeMenuEntry(int command);

// The picture of a mode button of the main menu, 0 when the command is no mode.
int ModeButtonBitmap(int command);

// The tooltip message of a control of the main menu, 0 when it has none.
int MenuTipMessage(int control_id);

constexpr int kLogoFrameCount = 31;
extern const int LogoFrames[kLogoFrameCount];
// The frame after `frame`, going round.
int NextLogoFrame(int frame);
