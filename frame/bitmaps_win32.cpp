// Pictures with a transparent key colour (the mask technique) and with their own palette.
#include "frame/bitmaps.h"

#include "frame/app.h"

namespace {

SIZE BitmapSize(HBITMAP bitmap) {
  BITMAP info = {};
  GetObjectA(bitmap, sizeof info, &info);
  return {info.bmWidth, info.bmHeight};
}

// Draws the bitmap at (x, y) of `dc` with `key` transparent: the destination is cleared
// under the picture's other pixels, then the picture with its key pixels blacked out is
// combined in. The source bitmap is left unchanged.
void BlitTransparent(HDC dc, int x, int y, HBITMAP bitmap, COLORREF key) {
  SIZE size = BitmapSize(bitmap);
  if (size.cx <= 0 || size.cy <= 0) return;
  HDC source = CreateCompatibleDC(dc);
  HDC mask_dc = CreateCompatibleDC(dc);
  HDC picture_dc = CreateCompatibleDC(dc);
  HBITMAP mask = CreateBitmap(size.cx, size.cy, 1, 1, nullptr);
  HBITMAP picture = CreateCompatibleBitmap(dc, size.cx, size.cy);
  HGDIOBJ old_source = SelectObject(source, bitmap);
  HGDIOBJ old_mask = SelectObject(mask_dc, mask);
  HGDIOBJ old_picture = SelectObject(picture_dc, picture);
  int mode = GetMapMode(dc);
  SetMapMode(source, mode);
  SetMapMode(mask_dc, mode);
  SetMapMode(picture_dc, mode);
  POINT extent = {size.cx, size.cy};
  DPtoLP(source, &extent, 1);

  // The mask: 1 where the picture has the key colour.
  SetBkColor(source, key);
  BitBlt(mask_dc, 0, 0, extent.x, extent.y, source, 0, 0, SRCCOPY);
  // The picture with its key pixels black.
  BitBlt(picture_dc, 0, 0, extent.x, extent.y, source, 0, 0, SRCCOPY);
  SetBkColor(picture_dc, RGB(0, 0, 0));
  SetTextColor(picture_dc, RGB(255, 255, 255));
  BitBlt(picture_dc, 0, 0, extent.x, extent.y, mask_dc, 0, 0, SRCAND);
  // The destination kept under the key pixels, cleared elsewhere, then the picture added.
  COLORREF old_bk = SetBkColor(dc, RGB(255, 255, 255));
  COLORREF old_text = SetTextColor(dc, RGB(0, 0, 0));
  BitBlt(dc, x, y, extent.x, extent.y, mask_dc, 0, 0, SRCAND);
  BitBlt(dc, x, y, extent.x, extent.y, picture_dc, 0, 0, SRCPAINT);
  SetBkColor(dc, old_bk);
  SetTextColor(dc, old_text);

  SelectObject(source, old_source);
  SelectObject(mask_dc, old_mask);
  SelectObject(picture_dc, old_picture);
  DeleteObject(mask);
  DeleteObject(picture);
  DeleteDC(source);
  DeleteDC(mask_dc);
  DeleteDC(picture_dc);
}

// Entries of the colour table that follows a header: the used count when given, else all
// that the bit count allows; none for more than 8 bits per pixel.
int ColourTableEntries(const BITMAPINFOHEADER* header) {
  if (header->biBitCount > 8) return 0;
  int full = 1 << header->biBitCount;
  int used = static_cast<int>(header->biClrUsed);
  return used > 0 && used < full ? used : full;
}

}  // namespace

void DrawTransparentBitmap(HDC dc, const RECT* rect, HBITMAP bitmap, COLORREF key,
                           COLORREF fill) {
  if (fill != kNoFill) {
    RECT area = {rect->left, rect->top, rect->right + 1, rect->bottom + 1};
    HBRUSH brush = CreateSolidBrush(fill);
    FillRect(dc, &area, brush);
    DeleteObject(brush);
  }
  if (bitmap) BlitTransparent(dc, rect->left, rect->top, bitmap, key);
}

HBITMAP LoadTransparentBitmap(HMODULE module, int id, COLORREF key, COLORREF background) {
  HBITMAP loaded = module ? LoadBitmapA(module, MAKEINTRESOURCEA(id)) : nullptr;
  if (!loaded) return nullptr;
  SIZE size = BitmapSize(loaded);
  HDC screen = GetDC(nullptr);
  HDC dc = CreateCompatibleDC(screen);
  HBITMAP result = CreateCompatibleBitmap(screen, size.cx, size.cy);
  HGDIOBJ old = SelectObject(dc, result);
  RECT all = {0, 0, size.cx, size.cy};
  HBRUSH brush = CreateSolidBrush(background);
  FillRect(dc, &all, brush);
  DeleteObject(brush);
  BlitTransparent(dc, 0, 0, loaded, key);
  SelectObject(dc, old);
  DeleteDC(dc);
  ReleaseDC(nullptr, screen);
  DeleteObject(loaded);
  return result;
}

HPALETTE CreateDibPalette(const BITMAPINFOHEADER* header, int* count) {
  *count = ColourTableEntries(header);
  if (*count == 0) return nullptr;
  const RGBQUAD* table = reinterpret_cast<const RGBQUAD*>(
      reinterpret_cast<const BYTE*>(header) + header->biSize);
  // LOGPALETTE holds one entry; the rest follow it.
  BYTE storage[sizeof(LOGPALETTE) + 256 * sizeof(PALETTEENTRY)] = {};
  LOGPALETTE* palette = reinterpret_cast<LOGPALETTE*>(storage);
  palette->palVersion = 0x300;
  palette->palNumEntries = static_cast<WORD>(*count);
  for (int k = 0; k < *count; ++k) {
    palette->palPalEntry[k].peRed = table[k].rgbRed;
    palette->palPalEntry[k].peGreen = table[k].rgbGreen;
    palette->palPalEntry[k].peBlue = table[k].rgbBlue;
    palette->palPalEntry[k].peFlags = 0;
  }
  return CreatePalette(palette);
}

HBITMAP LoadDibResource(HMODULE module, int id, HPALETTE* palette) {
  *palette = nullptr;
  if (!module) return nullptr;
  HRSRC found = FindResourceA(module, MAKEINTRESOURCEA(id), MAKEINTRESOURCEA(2) /* RT_BITMAP */);
  if (!found) return nullptr;
  DWORD size = SizeofResource(module, found);
  HGLOBAL loaded = LoadResource(module, found);
  const BITMAPINFOHEADER* header =
      loaded ? static_cast<const BITMAPINFOHEADER*>(LockResource(loaded)) : nullptr;
  if (!header || size < sizeof(BITMAPINFOHEADER) || header->biSize > size) return nullptr;
  int entries = 0;
  HPALETTE made = CreateDibPalette(header, &entries);
  DWORD bits_offset = header->biSize + entries * sizeof(RGBQUAD);
  if (bits_offset >= size) {
    if (made) DeleteObject(made);
    return nullptr;
  }
  HDC screen = GetDC(nullptr);
  HPALETTE old_palette = nullptr;
  if (made) {
    old_palette = SelectPalette(screen, made, FALSE);
    RealizePalette(screen);
  }
  HBITMAP bitmap = CreateDIBitmap(screen, header, CBM_INIT,
                                  reinterpret_cast<const BYTE*>(header) + bits_offset,
                                  reinterpret_cast<const BITMAPINFO*>(header), DIB_RGB_COLORS);
  if (made) SelectPalette(screen, old_palette, FALSE);
  ReleaseDC(nullptr, screen);
  if (!bitmap) {
    if (made) DeleteObject(made);
    return nullptr;
  }
  *palette = made;
  return bitmap;
}

void DrawDibResource(HDC dc, const RECT* rect, int id) {
  HMODULE module = id > 0 ? ResourceModule : AppInstance;
  HPALETTE palette = nullptr;
  HBITMAP bitmap = LoadDibResource(module, id > 0 ? id : -id, &palette);
  if (!bitmap) return;
  HDC memory = CreateCompatibleDC(dc);
  HPALETTE old_target = nullptr, old_memory = nullptr;
  if (palette) {
    old_target = SelectPalette(dc, palette, FALSE);
    RealizePalette(dc);
    old_memory = SelectPalette(memory, palette, FALSE);
    RealizePalette(memory);
  }
  HGDIOBJ old_bitmap = SelectObject(memory, bitmap);
  BitBlt(dc, rect->left, rect->top, rect->right, rect->bottom, memory, 0, 0, SRCCOPY);
  SelectObject(memory, old_bitmap);
  if (palette) {
    SelectPalette(dc, old_target, FALSE);
    SelectPalette(memory, old_memory, FALSE);
    DeleteObject(palette);
  }
  DeleteObject(bitmap);
  DeleteDC(memory);
}

void DrawRaisedFrame(HDC dc, const RECT* picture) {
  int left = picture->left - 1, top = picture->top - 1;
  int right = picture->right, bottom = picture->bottom;
  HPEN white = CreatePen(PS_SOLID, 1, RGB(255, 255, 255));
  HPEN grey = CreatePen(PS_SOLID, 1, RGB(128, 128, 128));
  HGDIOBJ old = SelectObject(dc, white);
  MoveToEx(dc, left, bottom, nullptr);
  LineTo(dc, left, top);
  LineTo(dc, right, top);
  SelectObject(dc, grey);
  LineTo(dc, right, bottom);
  LineTo(dc, left - 1, bottom);
  SelectObject(dc, old);
  DeleteObject(white);
  DeleteObject(grey);
}
