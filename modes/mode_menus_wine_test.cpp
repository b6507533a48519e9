// The menus and the main menu as the language library holds them, walked against the
// program's table of the modes: the mode pop-up of both menus lists the modes of the table
// in the order of their buttons with the table's texts and a separator between groups, and
// the main menu has each mode's button at the table's place, shown as the table says.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "frame/app.h"
#include "frame/menu_entries.h"
#include "frame/messages.h"
#include "frame/wine_harness.h"

namespace {

constexpr int kModePopup = 1;
constexpr int kSeparator = -1;

struct MenuLine {
  int command;  // kSeparator for a separator
  std::string text;
  bool operator==(const MenuLine& other) const {
    return command == other.command && text == other.text;
  }
};

std::vector<const ModeMenuEntry*> ByPlace() {
  std::vector<const ModeMenuEntry*> modes;
  for (const ModeMenuEntry& mode : ModeMenuEntries) modes.push_back(&mode);
  std::sort(modes.begin(), modes.end(), [](const ModeMenuEntry* a, const ModeMenuEntry* b) {
    return a->column != b->column ? a->column < b->column : a->row < b->row;
  });
  return modes;
}

std::vector<MenuLine> ExpectedModePopup() {
  std::vector<MenuLine> lines;
  int group = 0;
  for (const ModeMenuEntry* mode : ByPlace()) {
    if (mode->menu_group == 0) continue;
    if (group != 0 && mode->menu_group != group) lines.push_back({kSeparator, ""});
    group = mode->menu_group;
    lines.push_back({mode->command, GetMsg(mode->text_message)});
  }
  return lines;
}

std::vector<MenuLine> PopupLines(HMENU popup) {
  std::vector<MenuLine> lines;
  for (int item = 0; item < GetMenuItemCount(popup); ++item) {
    char text[256] = "";
    MENUITEMINFOA info = {};
    info.cbSize = sizeof info;
    info.fMask = MIIM_FTYPE | MIIM_ID | MIIM_STRING;
    info.dwTypeData = text;
    info.cch = sizeof text;
    GetMenuItemInfoA(popup, item, TRUE, &info);
    if (info.fType & MFT_SEPARATOR) lines.push_back({kSeparator, ""});
    else lines.push_back({static_cast<int>(info.wID), text});
  }
  return lines;
}

TEST(ModeTableMenus, BothModePopupsFollowTheTable) {
  const std::vector<MenuLine> expected = ExpectedModePopup();
  ASSERT_EQ(expected.size(), 22u);  // eighteen modes in five groups
  for (const char* name : {"SUB_MENU", "MainMenuBar"}) {
    HMENU menu = LoadMenuA(ResourceModule, name);
    ASSERT_NE(menu, nullptr) << name;
    std::vector<MenuLine> lines = PopupLines(GetSubMenu(menu, kModePopup));
    DestroyMenu(menu);
    ASSERT_EQ(lines.size(), expected.size()) << name;
    for (size_t i = 0; i < lines.size(); ++i) {
      EXPECT_EQ(lines[i].command, expected[i].command) << name << ", item " << i;
      EXPECT_EQ(lines[i].text, expected[i].text) << name << ", item " << i;
    }
  }
}

INT_PTR CALLBACK PlainDialog(HWND, UINT message, WPARAM, LPARAM) {
  return message == WM_INITDIALOG;
}

TEST(ModeTableMenus, TheMainMenuHasEachButtonAtItsPlace) {
  // The template as it stands, before the main menu's own start hides the debug-only button.
  HWND dialog = CreateDialogParamA(ResourceModule, "Menu", nullptr, PlainDialog, 0);
  ASSERT_NE(dialog, nullptr);
  std::vector<int> column_left(4, -1), row_top(8, -1);
  for (const ModeMenuEntry* mode : ByPlace()) {
    HWND button = GetDlgItem(dialog, mode->command);
    ASSERT_NE(button, nullptr) << mode->command;
    LONG style = GetWindowLongA(button, GWL_STYLE);
    EXPECT_EQ(style & BS_TYPEMASK, BS_OWNERDRAW) << mode->command;
    EXPECT_EQ((style & WS_VISIBLE) != 0, mode->shown != kButtonHidden) << mode->command;
    RECT r;
    GetWindowRect(button, &r);
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&r), 2);
    // A column's buttons share their left edge, a row's their top; both grow with the place.
    if (column_left[mode->column] < 0) {
      EXPECT_GT(r.left, column_left[mode->column - 1]) << mode->command;
      column_left[mode->column] = r.left;
    }
    if (row_top[mode->row] < 0) row_top[mode->row] = r.top;
    EXPECT_EQ(r.left, column_left[mode->column]) << mode->command;
    EXPECT_EQ(r.top, row_top[mode->row]) << mode->command;
    if (mode->row > 1) {
      EXPECT_GT(r.top, row_top[mode->row - 1]) << mode->command;
    }
  }
  DestroyWindow(dialog);
}

}  // namespace
