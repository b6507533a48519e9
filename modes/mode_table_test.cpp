// The program's table of the modes: every message it names exists, and the places it gives
// the buttons and the menus' groups make one main menu and one mode pop-up.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <utility>

#include "frame/menu_entries.h"
#include "frame/messages.h"
#include "frame/mode_numbers.h"
#include "frame/rc_strings.h"

namespace {

TEST(ModeTable, EveryMessageItNamesExists) {
  UseRcStringsAsMessages(PELMO_BINARY_DIR);
  int before = MissingMessageCount();
  const int sheet_captions[] = {
#define MODE(name, command, launcher, caption, sheet, ...) k##name##SheetCaption,
#include "modes/mode_table.inc"
#undef MODE
  };
  for (int caption : sheet_captions) GetMsg(caption);
  for (const ModeMenuEntry& mode : ModeMenuEntries) {
    GetMsg(mode.text_message);
    GetMsg(mode.tip_message);
  }
  EXPECT_EQ(MissingMessageCount(), before);
}

// Three columns of seven buttons, each place taken once; a group of the pop-up is one run of
// buttons in reading order (down a column, then the next), so that the pop-up can follow the
// buttons with a separator between groups.
TEST(ModeTable, PlacesMakeOneMenuAndGroupsFollowThem) {
  std::map<std::pair<int, int>, int> by_place;
  for (const ModeMenuEntry& mode : ModeMenuEntries) {
    EXPECT_TRUE(mode.column >= 1 && mode.column <= 3 && mode.row >= 1 && mode.row <= 7)
        << mode.command;
    EXPECT_TRUE(by_place.emplace(std::make_pair(mode.column, mode.row), mode.command).second)
        << mode.command << " shares its place";
  }
  EXPECT_EQ(by_place.size(), 21u);
  std::set<int> closed_groups;
  int group = 0;
  for (const auto& place : by_place) {
    const ModeMenuEntry* mode = FindModeMenuEntry(place.second);
    if (mode->menu_group == 0) continue;
    EXPECT_EQ(mode->shown, kButtonShown) << mode->command << " is in the menus";
    if (mode->menu_group == group) continue;
    EXPECT_EQ(closed_groups.count(mode->menu_group), 0u) << mode->command << " splits its group";
    closed_groups.insert(group);
    group = mode->menu_group;
  }
}

}  // namespace
