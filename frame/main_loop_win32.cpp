// The one main loop: the main menu, or the launcher of the mode that NextCommand names.
#include "frame/app.h"
#include "frame/launchers.h"

bool RunNextCommand() {
  int command = NextCommand;
  if (command == kEndCommand) return false;
  if (const ModeListEntry* mode = FindMode(command)) {
    NextCommand = kMainMenuCommand;
    SheetMenu = ResourceModule ? LoadMenuA(ResourceModule, "SUB_MENU") : nullptr;
    if (mode->launcher) mode->launcher();
    return true;
  }
  DialogBoxParamA(ResourceModule, "Menu", nullptr, DlgMenu, 0);
  return true;
}

void RunMainLoop() {
  while (RunNextCommand()) {
  }
}
