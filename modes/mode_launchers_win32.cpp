// The executable's link of every mode: the main loop's list of the launchers, made from the
// program's table of the modes, and what start-up registers for the modes.
#include "frame/app.h"
#include "frame/launchers.h"

const ModeListEntry ModeList[kModeCount] = {
#define MODE(name, command, launcher, caption, ...) {command, launcher, caption},
#include "modes/mode_table.inc"
#undef MODE
};

namespace {
constexpr int kTableCommands[] = {
#define MODE(name, command, ...) command,
#include "modes/mode_table.inc"
#undef MODE
};
static_assert(sizeof kTableCommands / sizeof kTableCommands[0] == kModeCount &&
                  kTableCommands[0] == kFirstModeCommand &&
                  kTableCommands[kModeCount - 1] == kLastModeCommand,
              "the table holds the main loop's commands from the first to the last");
}  // namespace

// Null until the mode that brings it is built.
void (*const ResWindowRegistrar)() = RegisterResWindow;
void (*const BetResWindowRegistrar)() = RegisterBetResWindow;
const WNDPROC ConstrClassProc = ConstrWndProc;      // "ConstrClass"
const WNDPROC BackToolClassProc = BackToolWndProc;  // "BackToolWindow"
