// The menus' and the main menu's tables, their rows of the modes made from the program's
// table of the modes. Portable.
#include "frame/menu_entries.h"
#include "frame/mode_numbers.h"

const MenuEntry MenuEntries[kMenuEntryCount] = {
    {21132, 40000, 22000},  // About
    {21131, 40001, 22001},  // help contents
    {21102, 40002, 22002},  // preferences
    {21130, 40007, 22001},  // help on using help
#define MODE(name, command, launcher, caption, sheet, menu, button, tip, column, row, group, \
             shown)                                                                        \
  {command, caption, menu},
#include "modes/mode_table.inc"
#undef MODE
    {22124, 40004, 22201},  // tools
    {22123, 40003, 22200},  // calculator
    {22125, 40005, 22202},
    {22126, 40006, 33},
};

const ModeMenuEntry ModeMenuEntries[kModeMenuEntryCount] = {
#define MODE(name, command, launcher, caption, sheet, menu, button, tip, column, row, group, \
             shown)                                                                        \
  {command, caption, menu, button, tip, column, row, group, shown},
#include "modes/mode_table.inc"
#undef MODE
};

namespace {

// The table holds every command from the first to the last in order, once each, and the
// header the build wrote from it is up to date.
constexpr int kTableCommands[] = {
#define MODE(name, command, ...) command,
#include "modes/mode_table.inc"
#undef MODE
};
static_assert(sizeof kTableCommands / sizeof kTableCommands[0] == kModeMenuEntryCount,
              "one line of the table per mode command");
static_assert(kModeTableCount == kModeMenuEntryCount, "frame/mode_numbers.h is out of date");

constexpr bool InCommandOrder() {
  for (int row = 1; row < kModeMenuEntryCount; ++row)
    if (kTableCommands[row] != kTableCommands[row - 1] + 1) return false;
  return true;
}
static_assert(InCommandOrder(), "the table's lines are in command order, one per command");

#define MODE(name, command, launcher, caption, sheet, ...)                          \
  static_assert(k##name##Command == (command) && k##name##SheetCaption == (sheet), \
                "frame/mode_numbers.h is out of date: " #name);
#include "modes/mode_table.inc"
#undef MODE

}  // namespace
