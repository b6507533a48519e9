// The main menu in-process: its buttons and menu items, box 600, the tooltips, the logo, the
// About box, and the bitmap utilities behind its pictures.
#include <gtest/gtest.h>

#include <string>

#include "frame/about.h"
#include "frame/app.h"
#include "frame/bitmaps.h"
#include "frame/menu_dialog.h"
#include "frame/menu_entries.h"
#include "frame/messages.h"
#include "frame/owner_menu.h"
#include "frame/wine_harness.h"

namespace {

// Saves the keys a test changes and puts them back.
class MenuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* key : {"Rebar", "ToolTip", "TimerInterval"})
      saved_.push_back({key, GetIniValue("GENERAL", key)});
    saved_debug_ = DebugMode;
    // Each tooltip window costs Wine's display a round trip; tests that need them say so.
    SetIniValue("GENERAL", "ToolTip", "0");
    WindowRect = {-5000, -5000, 0, 0};
    NextCommand = 0;
    ClearShownBoxes();
  }
  void TearDown() override {
    for (auto& [key, value] : saved_) SetIniValue("GENERAL", key.c_str(), value.empty() ? nullptr : value.c_str());
    DebugMode = saved_debug_;
    NextCommand = 0;
  }
  // Opens the menu and runs `steps` on it; the menu is `menu_` meanwhile.
  void WithMenu(const std::vector<std::function<bool(HWND)>>& steps) {
    std::vector<std::function<bool()>> run;
    run.push_back([this] { return (menu_ = FindThreadDialog(GetMsg(0))) != nullptr; });
    for (const auto& step : steps) run.push_back([this, step] { return step(menu_); });
    RunModalWithSteps([] { DialogBoxParamA(ResourceModule, "Menu", nullptr, DlgMenu, 0); }, run);
  }
  static bool Cancel(HWND menu) {
    PostMessageA(menu, WM_COMMAND, IDCANCEL, 0);
    return true;
  }
  std::vector<std::pair<std::string, std::string>> saved_;
  int saved_debug_ = 0;
  HWND menu_ = nullptr;
};

TEST_F(MenuTest, TheSingleSpanBeamButtonShowsOnlyInDebugMode) {
  for (int debug : {0, 1}) {
    DebugMode = debug;
    bool visible = !debug;
    WithMenu({[&](HWND menu) {
                visible = IsWindowVisible(GetDlgItem(menu, 21124)) != 0;
                return true;
              },
              Cancel});
    EXPECT_EQ(visible, debug == 1) << "Debug = " << debug;
    EXPECT_EQ(NextCommand, kEndCommand);
  }
}

// What the menu shows the moment it first appears, read from its window when its first
// erase has been done: each mode button shown is there whole, its bevel white at the top
// left and black at the bottom right, before any button has painted itself.
struct FirstLook {
  bool taken = false;
  int shown_buttons = 0;
  std::vector<int> missing;
};
FirstLook First;
HHOOK FirstLookHook = nullptr;

LRESULT CALLBACK TakeFirstLook(int code, WPARAM wparam, LPARAM lparam) {
  const CWPRETSTRUCT* sent = reinterpret_cast<const CWPRETSTRUCT*>(lparam);
  if (code == HC_ACTION && !First.taken && sent->message == WM_ERASEBKGND &&
      sent->hwnd == MenuDialog && IsWindowVisible(MenuDialog)) {
    First.taken = true;
    HDC dc = GetDC(MenuDialog);
    for (const ModeMenuEntry& mode : ModeMenuEntries) {
      HWND button = GetDlgItem(MenuDialog, mode.command);
      if (!button || !IsWindowVisible(button)) continue;
      ++First.shown_buttons;
      RECT r;
      GetWindowRect(button, &r);
      MapWindowPoints(nullptr, MenuDialog, reinterpret_cast<POINT*>(&r), 2);
      if (GetPixel(dc, r.left, r.top) != RGB(255, 255, 255) ||
          GetPixel(dc, r.right - 1, r.bottom - 1) != RGB(0, 0, 0))
        First.missing.push_back(mode.command);
    }
    ReleaseDC(MenuDialog, dc);
  }
  return CallNextHookEx(FirstLookHook, code, wparam, lparam);
}

TEST_F(MenuTest, TheMenuShowsEveryButtonTheMomentItAppears) {
  First = FirstLook();
  FirstLookHook =
      SetWindowsHookExA(WH_CALLWNDPROCRET, TakeFirstLook, nullptr, GetCurrentThreadId());
  ASSERT_NE(FirstLookHook, nullptr);
  WithMenu({Cancel});
  UnhookWindowsHookEx(FirstLookHook);
  FirstLookHook = nullptr;
  ASSERT_TRUE(First.taken);
  EXPECT_EQ(First.shown_buttons, 18);  // the reserved and the debug-only buttons hidden
  EXPECT_TRUE(First.missing.empty()) << First.missing.size() << " buttons not there yet, first "
                                     << (First.missing.empty() ? 0 : First.missing[0]);
}

TEST_F(MenuTest, BoxSixHundredWritesRebarInverted) {
  SetIniValue("GENERAL", "Rebar", "1");
  bool checked_at_start = true;
  std::string after_first, after_second;
  int switch_after_first = -1;
  WithMenu({[&](HWND menu) {
              if (!IsWindowVisible(GetDlgItem(menu, 600))) return false;  // shown after WM_USER+2
              checked_at_start = IsDlgButtonChecked(menu, 600) == BST_CHECKED;
              SendDlgItemMessageA(menu, 600, BM_CLICK, 0, 0);
              after_first = GetIniValue("GENERAL", "Rebar");
              switch_after_first = RebarSwitch;
              SendDlgItemMessageA(menu, 600, BM_CLICK, 0, 0);
              after_second = GetIniValue("GENERAL", "Rebar");
              return true;
            },
            Cancel});
  EXPECT_FALSE(checked_at_start);  // Rebar 1: the detailed input, the box clear
  EXPECT_EQ(after_first, "0");     // checked: the simple input
  EXPECT_EQ(switch_after_first, 0);
  EXPECT_EQ(after_second, "1");
  EXPECT_EQ(RebarSwitch, 1);
}

TEST_F(MenuTest, EveryModeHasAnOwnerDrawnButtonWithItsCommandAsId) {
  DebugMode = 1;
  std::vector<int> missing;
  WithMenu({[&](HWND menu) {
              for (int command = kFirstModeCommand; command <= kLastModeCommand; ++command) {
                HWND button = GetDlgItem(menu, command);
                if (!button || (GetWindowLongA(button, GWL_STYLE) & BS_TYPEMASK) != BS_OWNERDRAW)
                  missing.push_back(command);
              }
              return true;
            },
            Cancel});
  EXPECT_TRUE(missing.empty()) << missing.size() << " buttons, first " << missing[0];
}

TEST_F(MenuTest, AModeButtonLeavesItsCommandAndTheMenusRectangle) {
  DebugMode = 1;
  // Each opening costs seconds under Wine: the first and last mode, the debug-only button,
  // and a reserved mode whose button is hidden (its command still works).
  for (int command : {21107, 21124, 21125, 21127}) {
    WindowRect = {-5000, -5000, 0, 0};
    WithMenu({[&](HWND menu) {
      HWND button = GetDlgItem(menu, command);
      if (IsWindowVisible(button)) SendMessageA(button, BM_CLICK, 0, 0);
      else PostMessageA(menu, WM_COMMAND, command, 0);
      return true;
    }});
    EXPECT_EQ(NextCommand, command);
    EXPECT_GT(WindowRect.width, 0) << command;
    EXPECT_GT(WindowRect.x, -4000) << command;
  }
}

TEST_F(MenuTest, TheMenuBarIsOwnerDrawnWithItsCommandsAndWithoutMissingTools) {
  std::vector<int> owner_drawn_missing;
  bool tool_missing_removed = false, has_tools_popup = false;
  int absent = 0;
  WithMenu({[&](HWND menu) {
              HMENU bar = GetMenu(menu);
              EXPECT_EQ(bar, SheetMenu);
              for (const MenuEntry& e : MenuEntries) {
                // Tools come and go with their files; the debug and reserved modes have no item.
                if (e.command >= 22123 || GetMenuState(bar, e.command, MF_BYCOMMAND) == UINT(-1)) {
                  ++absent;
                  continue;
                }
                MENUITEMINFOA info = {};
                info.cbSize = sizeof info;
                info.fMask = MIIM_FTYPE | MIIM_DATA;
                if (!GetMenuItemInfoA(bar, e.command, FALSE, &info) ||
                    !(info.fType & MFT_OWNERDRAW) || info.dwItemData != ULONG_PTR(e.command))
                  owner_drawn_missing.push_back(e.command);
              }
              has_tools_popup = GetSubMenu(bar, 3) != nullptr;
              tool_missing_removed = GetMenuState(bar, 22124, MF_BYCOMMAND) == UINT(-1);
              return true;
            },
            // A mode chosen from the menu bar leaves the menu like its button.
            [](HWND menu) {
              PostMessageA(menu, WM_COMMAND, MAKEWPARAM(21116, 0), 0);
              return true;
            }});
  EXPECT_TRUE(owner_drawn_missing.empty()) << owner_drawn_missing.size() << " items, first "
                                           << (owner_drawn_missing.empty() ? 0 : owner_drawn_missing[0]);
  EXPECT_EQ(absent, 3 + 4);  // 21124 to 21126 and the four tools
  EXPECT_TRUE(has_tools_popup);
  EXPECT_TRUE(tool_missing_removed);  // no MIRAS.EXE anywhere
  EXPECT_EQ(NextCommand, 21116);
}

TEST_F(MenuTest, MenuItemsAreMeasuredWithTheirPicture) {
  HWND window = GetDesktopWindow();
  SetMenuOwnerDraw(nullptr);  // makes the menu font
  ASSERT_NE(MenuFont, nullptr);
  MEASUREITEMSTRUCT mode = {ODT_MENU, 0, 21119, 0, 0, 21119};
  MEASUREITEMSTRUCT about = {ODT_MENU, 0, 21132, 0, 0, 21132};
  MEASUREITEMSTRUCT other = {ODT_MENU, 0, 21999, 0, 0, 21999};
  MeasureMenuItem(window, &mode);
  MeasureMenuItem(window, &about);
  MeasureMenuItem(window, &other);
  EXPECT_GE(mode.itemHeight, 24u);  // the mode pictures are 24 pixels high
  EXPECT_GE(about.itemHeight, UINT(GetSystemMetrics(SM_CYMENU)));
  EXPECT_GT(mode.itemWidth, 24u + UINT(GetSystemMetrics(SM_CXMENUCHECK)));
  EXPECT_EQ(other.itemWidth, 0u);  // not ours: left to the default
}

TEST_F(MenuTest, TooltipsTellEachButtonsTextAndShowUnderTheMouse) {
  SetIniValue("GENERAL", "ToolTip", "1");
  std::string beam_check, deflections, exit_tip, shown_text;
  int tools = 0;
  bool shown = false;
  WithMenu({[&](HWND menu) {
              if (!MenuTip) return false;
              tools = int(SendMessageA(MenuTip, TTM_GETTOOLCOUNT, 0, 0));
              auto ask = [&](int id) {
                NMTTDISPINFOA request = {};
                request.hdr.hwndFrom = MenuTip;
                request.hdr.idFrom = reinterpret_cast<UINT_PTR>(GetDlgItem(menu, id));
                request.hdr.code = TTN_GETDISPINFOA;
                request.uFlags = TTF_IDISHWND;
                SendMessageA(menu, WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&request));
                return std::string(request.lpszText ? request.lpszText : "");
              };
              beam_check = ask(21119);
              deflections = ask(21113);
              exit_tip = ask(IDCANCEL);
              return true;
            },
            // The mouse over a button: the hook relays each move and the tip shows.
            [&](HWND menu) {
              HWND button = GetDlgItem(menu, 21117);
              RECT r;
              GetWindowRect(button, &r);
              SetCursorPos((r.left + r.right) / 2, (r.top + r.bottom) / 2);
              PostMessageA(button, WM_MOUSEMOVE, 0, MAKELPARAM((r.right - r.left) / 2, (r.bottom - r.top) / 2));
              if (!IsWindowVisible(MenuTip)) return false;
              shown = true;
              return true;
            },
            Cancel});
  EXPECT_GE(tools, 24);  // the buttons, the box and the three push buttons at least
  EXPECT_EQ(beam_check, std::string(GetMsg(35007)));
  EXPECT_EQ(deflections, std::string(GetMsg(35013)));
  EXPECT_EQ(exit_tip, std::string(GetMsg(35040)));
  EXPECT_TRUE(shown);
  EXPECT_EQ(MenuTipHook, nullptr);  // removed with the menu
}

TEST_F(MenuTest, WithTooltipsOffThereIsNoTooltipWindow) {
  SetIniValue("GENERAL", "ToolTip", "0");
  MenuTip = nullptr;
  bool none = false;
  WithMenu({[&](HWND) {
              none = MenuTip == nullptr && MenuTipHook == nullptr && MenuTipsOn == 0;
              return true;
            },
            Cancel});
  EXPECT_TRUE(none);
}

TEST_F(MenuTest, ThePreferencesTurnTheTooltipsOnAndOffWhileTheMenuIsOpen) {
  struct Case { const char* before; bool tips_after; } cases[] = {{"0", true}, {"1", false}};
  for (const Case& c : cases) {
    SetIniValue("GENERAL", "ToolTip", c.before);
    bool tips_after = !c.tips_after;
    WithMenu({[](HWND menu) {
                PostMessageA(menu, WM_COMMAND, 21102, 0);
                return true;
              },
              [](HWND) {
                HWND sheet = FindThreadDialog(GetMsg(20));
                if (!sheet) return false;
                SendMessageA(sheet, PSM_SETCURSEL, 1, 0);
                HWND page = reinterpret_cast<HWND>(SendMessageA(sheet, PSM_GETCURRENTPAGEHWND, 0, 0));
                SendDlgItemMessageA(page, 110, BM_CLICK, 0, 0);
                PostMessageA(sheet, PSM_PRESSBUTTON, PSBTN_OK, 0);
                return true;
              },
              [&](HWND menu) {
                if (FindThreadDialog(GetMsg(20))) return false;
                tips_after = MenuTipsOn != 0 && MenuTipHook != nullptr && MenuTip != nullptr;
                return Cancel(menu);
              }});
    EXPECT_EQ(tips_after, c.tips_after) << "ToolTip was " << c.before;
    EXPECT_EQ(GetIniValue("GENERAL", "ToolTip"), c.tips_after ? "1" : "0");
  }
}

TEST_F(MenuTest, TheLogoShowsTheNextFrameAtEachTick) {
  SetIniValue("GENERAL", "TimerInterval", "20");
  int frame_after_ticks = 0;
  HBITMAP shown = nullptr, current = nullptr;
  WithMenu({[&](HWND menu) {
              if (LogoFrame < 3) return false;  // the timer runs at 20 ms
              frame_after_ticks = LogoFrame;
              shown = reinterpret_cast<HBITMAP>(SendDlgItemMessageA(menu, 101, STM_GETIMAGE, IMAGE_BITMAP, 0));
              current = LogoBitmap;
              return true;
            },
            Cancel});
  EXPECT_GE(frame_after_ticks, 3);
  EXPECT_NE(current, nullptr);
  EXPECT_EQ(shown, current);
  EXPECT_EQ(LogoBitmap, nullptr);  // freed with the menu
}

TEST_F(MenuTest, OpensCentredAndComesBackWhereItWasWithoutShrinking) {
  RECT centred = {}, placed = {};
  WithMenu({[&](HWND menu) {
              GetWindowRect(menu, &centred);
              return Cancel(menu);
            }});
  RECT desktop;
  GetWindowRect(GetDesktopWindow(), &desktop);
  EXPECT_LE(std::abs((centred.left + centred.right) / 2 - (desktop.right / 2)), 1);
  EXPECT_LE(std::abs((centred.top + centred.bottom) / 2 - (desktop.bottom / 2)), 1);
  // A sheet smaller than the menu was left at (40, 50).
  WindowRect = {40, 50, 100, 80};
  WithMenu({[&](HWND menu) {
              GetWindowRect(menu, &placed);
              return Cancel(menu);
            }});
  EXPECT_EQ(placed.left, 40);
  EXPECT_EQ(placed.top, 50);
  EXPECT_EQ(placed.right - placed.left, centred.right - centred.left);
  EXPECT_EQ(placed.bottom - placed.top, centred.bottom - centred.top);
}

BOOL CALLBACK FindOwned(HWND window, LPARAM param) {
  auto* search = reinterpret_cast<std::pair<HWND, HWND>*>(param);
  if (GetWindow(window, GW_OWNER) == search->first && IsWindowVisible(window)) {
    search->second = window;
    return FALSE;
  }
  return TRUE;
}

// The visible window of this thread that `owner` owns, or null.
HWND OwnedDialog(HWND owner) {
  std::pair<HWND, HWND> search = {owner, nullptr};
  EnumThreadWindows(GetCurrentThreadId(), FindOwned, reinterpret_cast<LPARAM>(&search));
  return search.second;
}

TEST_F(MenuTest, TheAboutBoxOpensWithTheVersionAndClosesWithOk) {
  std::string version;
  HWND about = nullptr;
  WithMenu({[](HWND menu) {
              PostMessageA(menu, WM_COMMAND, 21132, 0);
              return true;
            },
            [&](HWND menu) {
              about = OwnedDialog(menu);
              if (!about) return false;
              char text[256] = "";
              GetDlgItemTextA(about, 299, text, sizeof text);
              version = text;
              SendDlgItemMessageA(about, IDOK, BM_CLICK, 0, 0);
              return true;
            },
            [&](HWND menu) {
              if (IsWindow(about)) return false;
              return Cancel(menu);
            }});
  EXPECT_EQ(version, std::string(GetMsg(4)));
}

// -- the bitmap utilities --------------------------------------------------------------

// A memory canvas of `width` x 1 pixels filled with `colour`.
struct Canvas {
  HDC dc;
  HBITMAP bitmap;
  HGDIOBJ old;
  Canvas(int width, COLORREF colour) {
    HDC screen = GetDC(nullptr);
    dc = CreateCompatibleDC(screen);
    bitmap = CreateCompatibleBitmap(screen, width, 2);
    ReleaseDC(nullptr, screen);
    old = SelectObject(dc, bitmap);
    RECT all = {0, 0, width, 2};
    HBRUSH brush = CreateSolidBrush(colour);
    FillRect(dc, &all, brush);
    DeleteObject(brush);
  }
  ~Canvas() {
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
  }
};

HBITMAP MakeBitmap(std::initializer_list<COLORREF> pixels) {
  HDC screen = GetDC(nullptr);
  HBITMAP made = CreateCompatibleBitmap(screen, int(pixels.size()), 1);
  HDC dc = CreateCompatibleDC(screen);
  ReleaseDC(nullptr, screen);
  HGDIOBJ old = SelectObject(dc, made);
  int x = 0;
  for (COLORREF p : pixels) SetPixel(dc, x++, 0, p);
  SelectObject(dc, old);
  DeleteDC(dc);
  return made;
}

TEST(Bitmaps, TheKeyColourIsTransparentAndTheRestIsCopied) {
  const COLORREF red = RGB(255, 0, 0), blue = RGB(0, 0, 255), green = RGB(0, 160, 0);
  HBITMAP picture = MakeBitmap({kSilverKey, blue, kSilverKey, RGB(0, 0, 0)});
  struct Case { COLORREF fill; COLORREF under_key; } cases[] = {{kNoFill, red}, {green, green}};
  for (const Case& c : cases) {
    Canvas target(6, red);
    RECT at = {1, 0, 5, 1};
    DrawTransparentBitmap(target.dc, &at, picture, kSilverKey, c.fill);
    EXPECT_EQ(GetPixel(target.dc, 1, 0), c.under_key);
    EXPECT_EQ(GetPixel(target.dc, 2, 0), blue);
    EXPECT_EQ(GetPixel(target.dc, 3, 0), c.under_key);
    EXPECT_EQ(GetPixel(target.dc, 4, 0), RGB(0, 0, 0));  // black stays black
    EXPECT_EQ(GetPixel(target.dc, 0, 0), red);            // nothing outside the picture
  }
  // The picture itself is not changed by drawing it.
  Canvas check(4, red);
  HGDIOBJ old = SelectObject(check.dc, picture);
  EXPECT_EQ(GetPixel(check.dc, 0, 0), kSilverKey);
  SelectObject(check.dc, old);
  DeleteObject(picture);
}

TEST(Bitmaps, LoadTransparentBitmapLaysTheLogoOnItsBackground) {
  const COLORREF background = RGB(10, 200, 30);
  HBITMAP logo = LoadTransparentBitmap(ResourceModule, 20001, kSilverKey, background);
  ASSERT_NE(logo, nullptr);
  BITMAP info = {};
  GetObjectA(logo, sizeof info, &info);
  EXPECT_EQ(info.bmWidth, 40);
  Canvas c(1, 0);
  HGDIOBJ old = SelectObject(c.dc, logo);
  EXPECT_EQ(GetPixel(c.dc, 0, 39), background);  // a silver corner of the frame
  SelectObject(c.dc, old);
  DeleteObject(logo);
  EXPECT_EQ(LoadTransparentBitmap(ResourceModule, 4711, kSilverKey, background), nullptr);
}

TEST(Bitmaps, TheTitleComesWithItsOwnPalette) {
  HPALETTE palette = nullptr;
  HBITMAP title = LoadDibResource(ResourceModule, 10, &palette);
  ASSERT_NE(title, nullptr);
  ASSERT_NE(palette, nullptr);
  EXPECT_EQ(GetPaletteEntries(palette, 0, 0, nullptr), 256u);
  BITMAP info = {};
  GetObjectA(title, sizeof info, &info);
  EXPECT_EQ(info.bmWidth, 600);
  EXPECT_EQ(info.bmHeight, 62);
  DeleteObject(title);
  DeleteObject(palette);
  // A true-colour picture has no palette.
  title = LoadDibResource(ResourceModule, 20, &palette);
  EXPECT_NE(title, nullptr);
  EXPECT_EQ(palette, nullptr);
  DeleteObject(title);
  EXPECT_EQ(LoadDibResource(ResourceModule, 4711, &palette), nullptr);
}

TEST(Bitmaps, CreateDibPaletteTakesNoMoreEntriesThanTheTableHolds) {
  struct { BITMAPINFOHEADER header; RGBQUAD table[4]; } dib = {};
  dib.header.biSize = sizeof dib.header;
  dib.header.biBitCount = 8;
  dib.header.biClrUsed = 4;
  dib.table[3] = {30, 20, 10, 0};
  int count = 0;
  HPALETTE palette = CreateDibPalette(&dib.header, &count);
  ASSERT_NE(palette, nullptr);
  EXPECT_EQ(count, 4);
  PALETTEENTRY last = {};
  GetPaletteEntries(palette, 3, 1, &last);
  EXPECT_EQ(last.peRed, 10);
  EXPECT_EQ(last.peBlue, 30);
  DeleteObject(palette);
  dib.header.biBitCount = 24;
  EXPECT_EQ(CreateDibPalette(&dib.header, &count), nullptr);
}

}  // namespace
