// Small utilities for the controls of pages and dialogs: numbers in fields and combos, lists
// that widen to their longest entry, icons and bitmaps on buttons and statics, window
// rectangles and bitmap copies.
#pragma once

#include <windows.h>

#include <string>

#include "frame/field_range.h"

// Numbers in controls, in the format of their QuantityType (frame/units.h).
void SetWindowQuantity(HWND window, double value, int quantityType);
void SetItemQuantity(HWND dialog, int id, double value, int quantityType);
// 1 and the number when the field holds one; 0 and the value 0 when it is empty or not a
// number.
int GetItemDouble(HWND dialog, int id, double* value);
// A field's number as the record keeps it (the shown number times range.factor) when it is
// a number within the range; otherwise the bad-value box names the field (`field`, or its
// label when null) and its range, the field keeps the focus, and the result is false with
// *stored untouched.
bool ReadFieldInRange(HWND dialog, int id, const char* field, const FieldRange& range,
                      double* stored);
// The index of the selected item, whose text (with "." as its point) starts with the number
// read; 0 and the value 0 when nothing is selected or the text does not start with a number.
int GetComboDouble(HWND dialog, int id, double* value);
int GetComboInt(HWND dialog, int id, int* value);
// The index of the combo box's selected item, 0 when none is selected.
int GetComboSelection(HWND dialog, int id);

// Adds `text` with its item data to a list box (kind 0) or a combo box (any other kind) and
// widens the list to the text. A combo of kind 1 that is still empty first narrows again.
void AddListString(HWND dialog, int id, const char* text, int kind, LPARAM itemData);

// An icon of ResourceModule on a button that keeps its size, at least the icon plus the
// button frame's margin round it.
void SetButtonIcon(HWND dialog, int id, int icon);
// Icons and bitmaps at their natural size; the control takes that size.
void SetStaticIcon(HWND dialog, int id, const char* icon, HMODULE module);  // 0: system icons
void SetButtonBitmap(HWND dialog, int id, const char* bitmap, HMODULE module);
// A picture the caller keeps (and deletes) on a static control; nothing without either.
void SetStaticPicture(HWND dialog, int id, HBITMAP picture);

// The name of a field as its label reads (frame/field_range.h `FieldNameFromLabel`): the
// nearest static control with a text before it in the dialog's order; empty when none.
std::string FieldLabelName(HWND dialog, int control);

void ScreenToClientRect(HWND window, RECT* rect);
// Centres `window` over `parent` (0: the desktop), its top-left corner kept on the screen.
void CenterWindow(HWND parent, HWND window);
// Copies the bitmap from its top-left corner; the rectangle's four values are x, y, width
// and height of the target.
void DrawBitmap(HDC dc, const RECT* rect, HBITMAP bitmap);
