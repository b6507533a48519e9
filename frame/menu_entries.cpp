// The lookups of the main menu's and the owner-drawn menu items' tables.
#include "frame/menu_entries.h"

int FindMenuEntry(int command) {
  for (int row = 0; row < kMenuEntryCount; ++row)
    if (MenuEntries[row].command == command) return row;
  return -1;
}

const ModeMenuEntry* FindModeMenuEntry(int command) {
  for (const ModeMenuEntry& mode : ModeMenuEntries)
    if (mode.command == command) return &mode;
  return nullptr;
}

int ModeButtonBitmap(int command) {
  const ModeMenuEntry* mode = FindModeMenuEntry(command);
  return mode ? mode->button_bitmap : 0;
}

int MenuTipMessage(int control_id) {
  if (const ModeMenuEntry* mode = FindModeMenuEntry(control_id)) return mode->tip_message;
  switch (control_id) {
    case 21102: return 35041;
    case 2: return 35040;
    case 9: return 35042;
    default: return 0;
  }
}

const int LogoFrames[kLogoFrameCount] = {
    20001, 20001, 20001, 20002, 20003, 20004, 20005, 20016, 20017, 20018, 20006,
    20006, 20006, 20007, 20008, 20009, 20010, 20019, 20020, 20021, 20011, 20011,
    20011, 20012, 20013, 20014, 20015, 20015, 20015, 20015, 20015};

int NextLogoFrame(int frame) { return (frame + 1) % kLogoFrameCount; }
