// The one main loop: the main menu, or the launcher of the mode that NextCommand names.
#include "frame/app.h"

bool RunNextCommand() {
  int command = NextCommand;
  if (command == kEndCommand) return false;
  if (command >= kFirstModeCommand && command <= kLastModeCommand) {
    NextCommand = kMainMenuCommand;
    SheetMenu = ResourceModule ? LoadMenuA(ResourceModule, "SUB_MENU") : nullptr;
    ModeTable[command - kFirstModeCommand]();
    return true;
  }
  DialogBoxParamA(ResourceModule, "Menu", nullptr, DlgMenu, 0);
  return true;
}

void RunMainLoop() {
  while (RunNextCommand()) {
  }
}
