// The main menu's tables: tooltips by control, pictures by command, the logo's cycle, and
// that every text and tip they name exists in the string library.
#include "frame/menu_entries.h"

#include <gtest/gtest.h>

#include <set>

#include "frame/messages.h"
#include "frame/rc_strings.h"

namespace {

TEST(MenuTips, MessageByControl) {
  struct Case { int control; int message; } cases[] = {
      {21107, 35001}, {21112, 35006}, {21113, 35013},  // deflections take beam checking's number
      {21114, 35008}, {21118, 35012}, {21119, 35007},  // and beam checking the deflections'
      {21120, 35014}, {21124, 35018}, {21127, 35021},
      {21102, 35041}, {2, 35040},     {9, 35042},
      {600, 0},       {104, 0},       {1, 0},          {21106, 0}, {21128, 0}, {21132, 0}};
  for (const Case& c : cases) EXPECT_EQ(MenuTipMessage(c.control), c.message) << c.control;
}

TEST(MenuTips, EveryModeHasATipOfItsOwn) {
  std::set<int> seen;
  for (int command = 21107; command <= 21127; ++command) seen.insert(MenuTipMessage(command));
  EXPECT_EQ(seen.size(), 21u);
  EXPECT_EQ(*seen.begin(), 35001);
  EXPECT_EQ(*seen.rbegin(), 35021);
}

TEST(MenuEntries, FindByCommand) {
  struct Case { int command; int row; } cases[] = {
      {21132, 0}, {21130, 3}, {21107, 4}, {21127, 24}, {22124, 25}, {22126, 28},
      {21106, -1}, {21999, -1}, {0, -1}};
  for (const Case& c : cases) EXPECT_EQ(FindMenuEntry(c.command), c.row) << c.command;
}

TEST(MenuEntries, ModesAreNamedByTheirNumberInTheMenus) {
  for (int command = 21107; command <= 21127; ++command) {
    const MenuEntry& e = MenuEntries[FindMenuEntry(command)];
    EXPECT_EQ(e.text_message, 17000 + command - 21107);
  }
}

TEST(MenuButtons, PicturesDifferFromTheMenusInPart) {
  struct Case { int command; int button; int menu; } cases[] = {
      {21107, 20, 20}, {21117, 30, 30}, {21118, 34, 34}, {21119, 32, 32}, {21120, 35, 35},
      {21122, 37, 37}, {21123, 39, 38}, {21124, 32, 32}, {21125, 26, 26}, {21126, 31, 31},
      {21127, 25, 25}};
  for (const Case& c : cases) {
    EXPECT_EQ(ModeButtonBitmap(c.command), c.button) << c.command;
    EXPECT_EQ(MenuEntries[FindMenuEntry(c.command)].bitmap, c.menu) << c.command;
  }
  EXPECT_EQ(ModeButtonBitmap(21106), 0);
  EXPECT_EQ(ModeButtonBitmap(21128), 0);
}

TEST(Logo, CyclesThroughItsFramesInOrder) {
  int frame = 0;
  int first_shown = LogoFrames[NextLogoFrame(frame)];
  EXPECT_EQ(first_shown, 20001);  // the first tick shows frame 1 (the second slot)
  for (int tick = 0; tick < kLogoFrameCount; ++tick) frame = NextLogoFrame(frame);
  EXPECT_EQ(frame, 0);
  std::set<int> pictures(LogoFrames, LogoFrames + kLogoFrameCount);
  EXPECT_EQ(pictures.size(), 21u);
  EXPECT_EQ(*pictures.begin(), 20001);
  EXPECT_EQ(*pictures.rbegin(), 20021);
}

TEST(MenuTexts, EveryMessageTheTablesNameExists) {
  UseRcStringsAsMessages(PELMO_BINARY_DIR);
  int before = MissingMessageCount();
  for (const MenuEntry& e : MenuEntries) GetMsg(e.text_message);
  for (int control : {2, 9, 21102}) GetMsg(MenuTipMessage(control));
  for (int command = 21107; command <= 21127; ++command) GetMsg(MenuTipMessage(command));
  for (int id : {3, 4, 5}) GetMsg(id);
  EXPECT_EQ(MissingMessageCount(), before);
}

}  // namespace
