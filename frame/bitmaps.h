// Pictures drawn with a transparent key colour or with their own palette.
#pragma once

#include <windows.h>

constexpr COLORREF kSilverKey = RGB(192, 192, 192);
constexpr COLORREF kNoFill = 0xFFFFFFFF;

// Draws `bitmap` at its own size at the rectangle's top-left corner, every pixel of `key`
// left transparent; with a fill other than kNoFill the rectangle (one pixel wider and taller)
// is filled with it first.
void DrawTransparentBitmap(HDC dc, const RECT* rect, HBITMAP bitmap, COLORREF key, COLORREF fill);

// Bitmap `id` of `module` laid on `background` with `key` transparent: a new bitmap of the
// same size, or null when the bitmap does not load.
HBITMAP LoadTransparentBitmap(HMODULE module, int id, COLORREF key, COLORREF background);

// The palette of a device-independent bitmap's colour table (`count` gets its entries), or
// null for more than 8 bits per pixel.
HPALETTE CreateDibPalette(const BITMAPINFOHEADER* header, int* count);

// Bitmap `id` of `module` made from its device-independent form with its palette (stored in
// `palette`, null when it has none); null when it does not load.
HBITMAP LoadDibResource(HMODULE module, int id, HPALETTE* palette);

// Draws bitmap `id` (above 0 of ResourceModule, otherwise -id of the program) with its
// palette at the rectangle's left and top; right and bottom give the width and height.
void DrawDibResource(HDC dc, const RECT* rect, int id);

// A raised frame one pixel around `picture`: white along the top and left, grey
// RGB(128, 128, 128) along the bottom and right.
void DrawRaisedFrame(HDC dc, const RECT* picture);
