// The main loop's lookup of a mode command in the list of the modes (ModeList, made from the
// program's table of the modes by modes/mode_launchers_win32.cpp).
#include "frame/launchers.h"

const ModeListEntry* FindMode(int command) {
  if (command < kFirstModeCommand || command > kLastModeCommand) return nullptr;
  return &ModeList[command - kFirstModeCommand];
}
