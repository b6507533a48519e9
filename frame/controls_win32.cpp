/*
 * Moves values between dialog controls and the program: it formats numbers into fields, parses and
 * range-checks what was typed or selected, fills lists, and fits controls to their pictures. The
 * public functions find the control by its dialog id and leave the shared work to the helpers in
 * the unnamed namespace, which measure text, fetch a combo's selected text and determine an icon's
 * size. Nothing is kept between calls; list widths, for instance, are read back from the control
 * itself. Readers set their output to 0 before they try, so a failed read leaves a defined value,
 * whereas ReadFieldInRange writes its output on success only.
 */
#include "frame/controls.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "frame/bad_value_box.h"
#include "frame/number_format.h"
#include "frame/sheet_frame.h"

namespace {

// The width of `text` in the control's own font, with a sizing frame's room.
int TextWidth(HWND control, const char* text) {
  HDC dc = GetDC(control);
  // A width of 0 never exceeds the list's present width, so the caller then leaves it alone.
  if (!dc) return 0;
  HFONT font = reinterpret_cast<HFONT>(SendMessageA(control, WM_GETFONT, 0, 0));
  // A control without a font of its own draws in the system font, which a fresh device context
  // already holds.
  HGDIOBJ old = font ? SelectObject(dc, font) : nullptr;
  SIZE size = {0, 0};
  GetTextExtentPoint32A(dc, text, lstrlenA(text), &size);
  // The font belongs to the control, so it must be out of the context before that is released.
  if (old) SelectObject(dc, old);
  ReleaseDC(control, dc);
  return size.cx + GetSystemMetrics(SM_CXFRAME);
}

// The selected item's text of a combo box; false when none is selected or it does not fit.
bool SelectedComboText(HWND dialog, int id, char* text, std::size_t size, int* index) {
  HWND combo = GetDlgItem(dialog, id);
  LRESULT selected = SendMessageA(combo, CB_GETCURSEL, 0, 0);
  if (selected < 0) return false;
  LRESULT length = SendMessageA(combo, CB_GETLBTEXTLEN, selected, 0);
  // The length does not count the closing zero, so a buffer of 256 takes at most 255 characters.
  if (length < 0 || static_cast<std::size_t>(length) >= size) return false;
  if (SendMessageA(combo, CB_GETLBTEXT, selected, reinterpret_cast<LPARAM>(text)) < 0)
    return false;
  *index = static_cast<int>(selected);
  return true;
}

void SizeWindow(HWND window, int width, int height) {
  // SWP_NOMOVE makes the two zeros meaningless: the top-left corner stays and the control grows or
  // shrinks to the right and downwards.
  SetWindowPos(window, nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The size of an icon's colour bitmap (of its mask's upper half for a monochrome icon).
bool IconSize(HICON icon, int* width, int* height) {
  ICONINFO info;
  if (!GetIconInfo(icon, &info)) return false;
  BITMAP bitmap = {};
  bool known;
  if (info.hbmColor) {
    known = GetObjectA(info.hbmColor, sizeof bitmap, &bitmap) != 0;
    *height = bitmap.bmHeight;
  } else {
    // A monochrome icon keeps two masks one above the other: a 32 by 32 icon has a bitmap 64 high,
    // hence the half.
    known = GetObjectA(info.hbmMask, sizeof bitmap, &bitmap) != 0;
    *height = bitmap.bmHeight / 2;
  }
  *width = bitmap.bmWidth;
  // GetIconInfo creates both bitmaps for its caller; without these deletions each call would lose
  // two GDI objects.
  if (info.hbmColor) DeleteObject(info.hbmColor);
  if (info.hbmMask) DeleteObject(info.hbmMask);
  return known;
}

void PutIcon(HWND control, HICON icon, UINT message) {
  int width = 0, height = 0;
  // If the size cannot be found, the control keeps its own and still gets the icon.
  if (IconSize(icon, &width, &height)) SizeWindow(control, width, height);
  SendMessageA(control, message, IMAGE_ICON, reinterpret_cast<LPARAM>(icon));
}

}  // namespace

void SetWindowQuantity(HWND window, double value, int quantityType) {
  // The check also covers SetItemQuantity, whose GetDlgItem gives null for an id the dialog does
  // not have.
  if (window && IsWindow(window)) SetWindowTextA(window, FormatQuantity(value, quantityType));
}

void SetItemQuantity(HWND dialog, int id, double value, int quantityType) {
  SetWindowQuantity(GetDlgItem(dialog, id), value, quantityType);
}

int GetItemDouble(HWND dialog, int id, double* value) {
  char text[256] = "";
  GetDlgItemTextA(dialog, id, text, sizeof text);
  *value = 0;
  if (!text[0]) return 0;
  int error = 0;
  // The result goes through a local variable, so a text that is refused leaves the caller's 0 in
  // place. A typed "0" also gives the value 0, but with the result 1.
  double number = ParseDouble(text, &error);
  if (error) return 0;
  *value = number;
  return 1;
}

bool ReadFieldInRange(HWND dialog, int id, const char* field, const FieldRange& range,
                      double* stored) {
  double shown = 0;
  if (GetItemDouble(dialog, id, &shown)) {
    // The limits are in the record's unit, not in the shown one. With a factor of 0.001, a typed
    // 250 is compared as 0.25.
    const double value = shown * range.factor;
    // The product can overflow to infinity even when the typed number is finite, and an infinite
    // limit would let that through.
    if (std::isfinite(value) && value >= range.low && value <= range.high) {
      *stored = value;
      return true;
    }
  }
  // Reached both for a text that is no number and for a number out of range; the box is the same.
  ShowFieldRangeMessage(dialog, id, field, range);
  return false;
}

int GetComboDouble(HWND dialog, int id, double* value) {
  char text[256];
  int index = 0;
  *value = 0;
  if (!SelectedComboText(dialog, id, text, sizeof text, &index)) return 0;
  double number = 0;
  if (!ReadLeadingDouble(text, &number)) return 0;
  *value = number;
  // The first item has index 0, which is also the result of a failure, so a caller that must tell
  // them apart has to look at the value.
  return index;
}

int GetComboSelection(HWND dialog, int id) {
  LRESULT index = SendDlgItemMessageA(dialog, id, CB_GETCURSEL, 0, 0);
  return index < 0 ? 0 : static_cast<int>(index);
}

int GetComboInt(HWND dialog, int id, int* value) {
  char text[256];
  int index = 0;
  *value = 0;
  if (!SelectedComboText(dialog, id, text, sizeof text, &index)) return 0;
  char* end = nullptr;
  // Stops at the first character that is no digit, so "12.5 mm" gives 12.
  long number = std::strtol(text, &end, 10);
  if (end == text) return 0;
  // Matters where long is wider than int; the cast below would otherwise change the number.
  if (number > INT_MAX) number = INT_MAX;
  if (number < INT_MIN) number = INT_MIN;
  *value = static_cast<int>(number);
  return index;
}

void AddListString(HWND dialog, int id, const char* text, int kind, LPARAM itemData) {
  HWND control = GetDlgItem(dialog, id);
  if (!control) return;
  if (kind == 0) {
    LRESULT index = SendMessageA(control, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
    if (index < 0) return;
    // A sorted list may put the entry anywhere, so the data goes to the index returned by the
    // insertion and not to the last item.
    SendMessageA(control, LB_SETITEMDATA, index, itemData);
    int width = TextWidth(control, text);
    // The extent only ever grows here, so a short entry added later does not cut off a longer one.
    if (width > SendMessageA(control, LB_GETHORIZONTALEXTENT, 0, 0))
      SendMessageA(control, LB_SETHORIZONTALEXTENT, width, 0);
    return;
  }
  // Any width below the box's own is the box's width; 1 rather than 0, which some versions
  // of the control ignore.
  if (kind == 1 && SendMessageA(control, CB_GETCOUNT, 0, 0) == 0)
    SendMessageA(control, CB_SETDROPPEDWIDTH, 1, 0);
  LRESULT index = SendMessageA(control, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
  if (index < 0) return;
  SendMessageA(control, CB_SETITEMDATA, index, itemData);
  int width = TextWidth(control, text);
  // The control never reports less than its box's width, so an entry that fits the box changes
  // nothing.
  if (width > SendMessageA(control, CB_GETDROPPEDWIDTH, 0, 0))
    SendMessageA(control, CB_SETDROPPEDWIDTH, width, 0);
}

void SetButtonIcon(HWND dialog, int id, int icon) {
  // With sizes of 0 and no LR_DEFAULTSIZE, the icon is loaded at the size stored in the resource.
  HICON image = static_cast<HICON>(
      LoadImageA(ResourceModule, MAKEINTRESOURCEA(icon), IMAGE_ICON, 0, 0, LR_DEFAULTCOLOR));
  if (!image) return;
  HWND button = GetDlgItem(dialog, id);
  // The button keeps its own size, so that its frame shows round the icon; a button too
  // small for that grows to the icon plus the frame's margin on each side.
  int width = 0, height = 0;
  RECT own = {};
  if (IconSize(image, &width, &height) && GetWindowRect(button, &own)) {
    // With an edge of 2 the margin is 4, so a 32 by 32 icon needs 40 by 40. A button of 75 by 23
    // then becomes 75 by 40, since each direction grows on its own.
    int margin = 2 * GetSystemMetrics(SM_CXEDGE);
    int needWidth = width + 2 * margin, needHeight = height + 2 * margin;
    int ownWidth = own.right - own.left, ownHeight = own.bottom - own.top;
    if (ownWidth < needWidth || ownHeight < needHeight)
      SizeWindow(button, std::max(ownWidth, needWidth), std::max(ownHeight, needHeight));
  }
  SendMessageA(button, BM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(image));
}

void SetStaticIcon(HWND dialog, int id, const char* icon, HMODULE module) {
  // A system icon's natural size is the system's icon size, whatever sizes it comes in.
  HICON image = module ? static_cast<HICON>(
                             LoadImageA(module, icon, IMAGE_ICON, 0, 0, LR_DEFAULTCOLOR))
                       : LoadIconA(nullptr, icon);
  if (!image) return;
  PutIcon(GetDlgItem(dialog, id), image, STM_SETIMAGE);
}

void SetButtonBitmap(HWND dialog, int id, const char* bitmap, HMODULE module) {
  // LR_LOADMAP3DCOLORS replaces the bitmap's standard greys by the system's 3D colours, so that
  // its background matches the button.
  HBITMAP image = static_cast<HBITMAP>(
      LoadImageA(module, bitmap, IMAGE_BITMAP, 0, 0, LR_LOADMAP3DCOLORS));
  if (!image) return;
  HWND button = GetDlgItem(dialog, id);
  BITMAP info = {};
  if (GetObjectA(image, sizeof info, &info)) SizeWindow(button, info.bmWidth, info.bmHeight);
  SendMessageA(button, BM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(image));
}

void SetStaticPicture(HWND dialog, int id, HBITMAP picture) {
  HWND statics = GetDlgItem(dialog, id);
  if (!statics || !picture) return;
  SendMessageA(statics, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(picture));
  BITMAP info = {};
  // Sized after the image is set, so the bitmap's size holds whatever the control did on receiving
  // it.
  if (GetObjectA(picture, sizeof info, &info)) SizeWindow(statics, info.bmWidth, info.bmHeight);
}

void ScreenToClientRect(HWND window, RECT* rect) {
  // ScreenToClient converts a single point, so the two corners are moved separately and the
  // rectangle keeps its size.
  POINT corners[2] = {{rect->left, rect->top}, {rect->right, rect->bottom}};
  ScreenToClient(window, &corners[0]);
  ScreenToClient(window, &corners[1]);
  rect->left = corners[0].x;
  rect->top = corners[0].y;
  rect->right = corners[1].x;
  rect->bottom = corners[1].y;
}

void CenterWindow(HWND parent, HWND window) {
  if (!parent) parent = GetDesktopWindow();
  RECT p, w;
  if (!GetWindowRect(parent, &p) || !GetWindowRect(window, &w)) return;
  // Half the difference in width, in whole pixels: a window 100 wide over a parent 301 wide at 100
  // starts at 200.
  int x = p.left + ((p.right - p.left) - (w.right - w.left)) / 2;
  int y = p.top + ((p.bottom - p.top) - (w.bottom - w.top)) / 2;
  // A window larger than its parent would start at a negative place; its right and lower edges may
  // still run off the screen.
  if (x < 0) x = 0;
  if (y < 0) y = 0;
  SetWindowPos(window, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void DrawBitmap(HDC dc, const RECT* rect, HBITMAP bitmap) {
  HDC memory = CreateCompatibleDC(dc);
  if (!memory) return;
  // Both contexts must measure in the same units, or the copied area would differ from the one
  // asked for.
  SetMapMode(memory, GetMapMode(dc));
  HGDIOBJ old = SelectObject(memory, bitmap);
  // Selecting fails for a bitmap that is still selected into another device context; nothing is
  // drawn then.
  if (old) {
    BitBlt(dc, rect->left, rect->top, rect->right, rect->bottom, memory, 0, 0, SRCCOPY);
    SelectObject(memory, old);
  }
  DeleteDC(memory);
}

std::string FieldLabelName(HWND dialog, int control) {
  HWND field = dialog && control >= 0 ? GetDlgItem(dialog, control) : nullptr;
  // Goes backwards through the sibling windows, which for a dialog follow the order of its
  // template.
  for (HWND w = field ? GetWindow(field, GW_HWNDPREV) : nullptr; w; w = GetWindow(w, GW_HWNDPREV)) {
    char cls[16] = "";
    GetClassNameA(w, cls, sizeof cls);
    if (lstrcmpiA(cls, "Static") != 0) continue;
    char text[256] = "";
    GetWindowTextA(w, text, sizeof text);
    const std::string name = FieldNameFromLabel(text);
    // Pictures and statics without a usable text give an empty name, and the search goes on to the
    // control before.
    if (!name.empty()) return name;
  }
  return "";
}
