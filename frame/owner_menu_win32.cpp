// Owner-drawn menu items: the item's picture transparent on silver, then its text.
#include "frame/owner_menu.h"

#include <cstring>

#include "frame/app.h"
#include "frame/bitmaps.h"
#include "frame/menu_entries.h"
#include "frame/messages.h"

HFONT MenuFont = nullptr;

namespace {

// Room between the picture and the text, so that the text does not touch the highlight.
constexpr int kTextInset = 4;

void EnsureMenuFont() {
  if (MenuFont) return;
  NONCLIENTMETRICSA metrics = {};
  metrics.cbSize = sizeof metrics;
  if (SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0))
    MenuFont = CreateFontIndirectA(&metrics.lfMenuFont);
  if (!MenuFont) MenuFont = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
}

const MenuEntry* EntryOf(ULONG_PTR item_data) {
  int row = FindMenuEntry(static_cast<int>(item_data));
  return row < 0 ? nullptr : &MenuEntries[row];
}

HBITMAP LoadEntryBitmap(const MenuEntry& entry) {
  return ResourceModule ? LoadBitmapA(ResourceModule, MAKEINTRESOURCEA(entry.bitmap)) : nullptr;
}

SIZE SizeOfBitmap(HBITMAP bitmap) {
  BITMAP info = {};
  if (bitmap) GetObjectA(bitmap, sizeof info, &info);
  return {info.bmWidth, info.bmHeight};
}

}  // namespace

void SetMenuOwnerDraw(HMENU menu) {
  EnsureMenuFont();
  if (!menu) return;
  for (const MenuEntry& entry : MenuEntries) {
    if (GetMenuState(menu, entry.command, MF_BYCOMMAND) == static_cast<UINT>(-1)) continue;
    MENUITEMINFOA info = {};
    info.cbSize = sizeof info;
    info.fMask = MIIM_FTYPE | MIIM_DATA;
    info.fType = MFT_OWNERDRAW;
    info.dwItemData = entry.command;
    SetMenuItemInfoA(menu, entry.command, FALSE, &info);
  }
}

LRESULT MeasureMenuItem(HWND window, MEASUREITEMSTRUCT* item) {
  if (item->CtlType != ODT_MENU) return 0;
  const MenuEntry* entry = EntryOf(item->itemData);
  if (!entry) return 0;
  EnsureMenuFont();
  const char* text = GetMsg(entry->text_message);
  HDC dc = GetDC(window);
  HGDIOBJ old = SelectObject(dc, MenuFont);
  SIZE extent = {};
  GetTextExtentPoint32A(dc, text, static_cast<int>(std::strlen(text)), &extent);
  SelectObject(dc, old);
  ReleaseDC(window, dc);
  HBITMAP bitmap = LoadEntryBitmap(*entry);
  SIZE picture = SizeOfBitmap(bitmap);
  if (bitmap) DeleteObject(bitmap);
  item->itemWidth = GetSystemMetrics(SM_CXMENUCHECK) + extent.cx + picture.cx + 2 + kTextInset;
  int height = extent.cy;
  if (GetSystemMetrics(SM_CYMENU) > height) height = GetSystemMetrics(SM_CYMENU);
  if (picture.cy > height) height = picture.cy;
  if (GetSystemMetrics(SM_CYMENUCHECK) > height) height = GetSystemMetrics(SM_CYMENUCHECK);
  item->itemHeight = height;
  return 0;
}

LRESULT DrawMenuItem(DRAWITEMSTRUCT* item) {
  if (item->CtlType != ODT_MENU) return 0;
  const MenuEntry* entry = EntryOf(item->itemData);
  if (!entry) return 0;
  EnsureMenuFont();
  HDC dc = item->hDC;
  RECT r = item->rcItem;
  FillRect(dc, &r, GetSysColorBrush(COLOR_MENU));

  HBITMAP bitmap = LoadEntryBitmap(*entry);
  SIZE picture = SizeOfBitmap(bitmap);
  bool selected = (item->itemState & ODS_SELECTED) != 0;
  if (bitmap) {
    RECT at = {r.left + 1, r.top + (r.bottom - r.top - picture.cy) / 2, 0, 0};
    at.right = at.left + picture.cx;
    at.bottom = at.top + picture.cy;
    DrawTransparentBitmap(dc, &at, bitmap, kSilverKey, kNoFill);
    DeleteObject(bitmap);
    if (selected) DrawRaisedFrame(dc, &at);
  }
  int text_left = r.left + picture.cx + 2;
  COLORREF colour;
  if (selected) {
    RECT band = {r.left + 1 + picture.cx + 2, r.top, r.right, r.bottom};
    FillRect(dc, &band, GetSysColorBrush(COLOR_HIGHLIGHT));
    colour = GetSysColor(COLOR_HIGHLIGHTTEXT);
  } else if (item->itemState & (ODS_GRAYED | ODS_DISABLED)) {
    colour = GetSysColor(COLOR_GRAYTEXT);
  } else {
    colour = RGB(0, 0, 0);
  }
  const char* text = GetMsg(entry->text_message);
  int length = static_cast<int>(std::strlen(text));
  HGDIOBJ old_font = SelectObject(dc, MenuFont);
  SIZE extent = {};
  GetTextExtentPoint32A(dc, text, length, &extent);
  int old_mode = SetBkMode(dc, TRANSPARENT);
  COLORREF old_colour = SetTextColor(dc, colour);
  TextOutA(dc, text_left + 1 + kTextInset, r.top + (r.bottom - r.top - extent.cy) / 2, text,
           length);
  SetTextColor(dc, old_colour);
  SetBkMode(dc, old_mode);
  SelectObject(dc, old_font);
  return 0;
}
