// The tables of the main menu and of the owner-drawn menu items.
#include "frame/menu_entries.h"

const MenuEntry MenuEntries[kMenuEntryCount] = {
    {21132, 40000, 22000},  // About
    {21131, 40001, 22001},  // help contents
    {21102, 40002, 22002},  // preferences
    {21130, 40007, 22001},  // help on using help
    {21107, 17000, 20},     {21108, 17001, 21}, {21109, 17002, 22}, {21110, 17003, 23},
    {21111, 17004, 24},     {21112, 17005, 25}, {21113, 17006, 26}, {21114, 17007, 27},
    {21115, 17008, 28},     {21116, 17009, 29}, {21117, 17010, 30}, {21118, 17011, 34},
    {21119, 17012, 32},     {21120, 17013, 35}, {21121, 17014, 36}, {21122, 17015, 37},
    {21123, 17016, 38},     {21124, 17017, 32}, {21125, 17018, 26}, {21126, 17019, 31},
    {21127, 17020, 25},
    {22124, 40004, 22201},  // tools
    {22123, 40003, 22200},  // calculator
    {22125, 40005, 22202},
    {22126, 40006, 33},
};

int FindMenuEntry(int command) {
  for (int row = 0; row < kMenuEntryCount; ++row)
    if (MenuEntries[row].command == command) return row;
  return -1;
}

namespace {
constexpr int kFirstMode = 21107;
constexpr int kLastMode = 21127;
}  // namespace

int ModeButtonBitmap(int command) {
  if (command < kFirstMode || command > kLastMode) return 0;
  if (command <= 21117) return 20 + (command - kFirstMode);
  if (command >= 21120 && command <= 21122) return 35 + (command - 21120);
  switch (command) {
    case 21118: return 34;
    case 21119: return 32;
    case 21123: return 39;
    case 21124: return 32;
    case 21125: return 26;
    case 21126: return 31;
    default: return 25;  // 21127
  }
}

int MenuTipMessage(int control_id) {
  // The tips of beam checking and of the deflections have each other's numbers.
  if (control_id == 21113) return 35013;
  if (control_id == 21119) return 35007;
  if (control_id >= kFirstMode && control_id <= kLastMode) return control_id + 13894;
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
