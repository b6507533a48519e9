// The control and window utilities on a real dialog (the first page of the sheet kit's test
// mode, from frame/sheet_kit_test.rc).
#define OEMRESOURCE  // the system's own bitmaps, for the bitmap button
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "frame/app.h"
#include "frame/controls.h"
#include "frame/number_format.h"
#include "frame/units.h"
#include "frame/wine_harness.h"

namespace {

INT_PTR CALLBACK DlgPlain(HWND, UINT message, WPARAM, LPARAM) {
  // TRUE for WM_INITDIALOG lets the system set the first focus; FALSE for the others leaves them
  // to the dialog's default handling.
  return message == WM_INITDIALOG;
}

class ControlsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Never shown, as WS_VISIBLE is missing; it serves just as the dialog's owner.
    owner_ = CreateWindowExA(0, "STATIC", "owner", WS_POPUP, 0, 0, 600, 400, nullptr, nullptr,
                             GetModuleHandleA(nullptr), nullptr);
    dialog_ = CreateDialogParamA(GetModuleHandleA(nullptr), "KitTestPage1", owner_, DlgPlain, 0);
    // A fatal failure here skips the test's body, but TearDown still runs, which is why both
    // handles start as null.
    ASSERT_NE(dialog_, nullptr);
  }
  void TearDown() override {
    // The dialog goes first, because destroying the owner would destroy its owned windows too and
    // leave this handle stale.
    DestroyWindow(dialog_);
    DestroyWindow(owner_);
  }
  HWND owner_ = nullptr;
  HWND dialog_ = nullptr;
};

TEST_F(ControlsTest, ItemNumbersReadWithTheDecimalSeparator) {
  // An empty field and a "0" give the same value and differ in the result alone. "12a" shows that
  // the whole text has to be a number, unlike a combo's entry.
  struct Case { const char* text; int result; double value; } cases[] = {
      {"", 0, 0}, {"0", 1, 0}, {"2.25", 1, 2.25}, {"12a", 0, 0}, {"  ", 0, 0}};
  for (const Case& c : cases) {
    SetDlgItemTextA(dialog_, 101, DecimalText(c.text).c_str());
    // Starts at -1, so the expected 0 of the failing cases must have been written by the call.
    double value = -1;
    EXPECT_EQ(GetItemDouble(dialog_, 101, &value), c.result) << c.text;
    EXPECT_DOUBLE_EQ(value, c.value) << c.text;
  }
  SetDlgItemTextA(dialog_, 101, "1.5");  // the point is read too
  double value = 0;
  EXPECT_EQ(GetItemDouble(dialog_, 101, &value), 1);
  EXPECT_DOUBLE_EQ(value, 1.5);

  // These settings are global and outlive a test, so the ones this check depends on are set here.
  UnitSettings.length.precision = 3;
  UnitSettings.length.exponent = 0;
  SetItemQuantity(dialog_, 101, 1.25, QuantityLength);
  char text[64];
  GetDlgItemTextA(dialog_, 101, text, sizeof text);
  // Three digits of precision show 1.25 without padding it with zeros.
  EXPECT_EQ(std::string(text), DecimalText("1.25"));
  SetItemQuantity(dialog_, 4711, 1.0, QuantityLength);  // no such control: nothing
}

TEST_F(ControlsTest, ComboNumbersComeFromTheSelectedItem) {
  // One entry without a number, one with a unit behind it and one plain number. The indices below
  // count in this order.
  for (const char* item : {"Ø", "12.5 mm", "40"})
    SendDlgItemMessageA(dialog_, 107, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
  double d = -1;
  int i = -1;
  EXPECT_EQ(GetComboDouble(dialog_, 107, &d), 0);  // nothing selected
  EXPECT_EQ(d, 0);
  SendDlgItemMessageA(dialog_, 107, CB_SETCURSEL, 1, 0);
  EXPECT_EQ(GetComboDouble(dialog_, 107, &d), 1);
  EXPECT_DOUBLE_EQ(d, 12.5);
  // The same entry read as an integer stops at the point: 12 rather than 12.5 or 13.
  EXPECT_EQ(GetComboInt(dialog_, 107, &i), 1);
  EXPECT_EQ(i, 12);
  SendDlgItemMessageA(dialog_, 107, CB_SETCURSEL, 2, 0);
  EXPECT_EQ(GetComboInt(dialog_, 107, &i), 2);
  EXPECT_EQ(i, 40);
  SendDlgItemMessageA(dialog_, 107, CB_SETCURSEL, 0, 0);
  // Reset, because the result 0 is both this entry's index and the sign of failure; only the value
  // changing to 0 shows that the call did its work.
  d = -1;
  EXPECT_EQ(GetComboDouble(dialog_, 107, &d), 0);
  EXPECT_EQ(d, 0);
}

TEST_F(ControlsTest, ListsWidenToTheirLongestEntry) {
  HWND list = GetDlgItem(dialog_, 102);
  AddListString(dialog_, 102, "a", 0, 11);
  LRESULT narrow = SendMessageA(list, LB_GETHORIZONTALEXTENT, 0, 0);
  // The sizing frame's width is added to the text's, so even a single letter has to come out wider
  // than the frame.
  EXPECT_GT(narrow, GetSystemMetrics(SM_CXFRAME));
  AddListString(dialog_, 102, "a much longer entry of the list", 0, 12);
  LRESULT wide = SendMessageA(list, LB_GETHORIZONTALEXTENT, 0, 0);
  EXPECT_GT(wide, narrow);
  AddListString(dialog_, 102, "b", 0, 13);
  // "b" is narrower than the entry before it, and the extent must not follow it down.
  EXPECT_EQ(SendMessageA(list, LB_GETHORIZONTALEXTENT, 0, 0), wide);
  // The longer entry is at index 1 whether the list sorts or not, as its text falls between "a"
  // and "b".
  EXPECT_EQ(SendMessageA(list, LB_GETITEMDATA, 1, 0), 12);

  HWND combo = GetDlgItem(dialog_, 104);
  RECT box;
  GetWindowRect(combo, &box);
  const LRESULT boxWidth = box.right - box.left;
  // An empty combo of kind 1 narrows again; of another kind it keeps its width.
  SendMessageA(combo, CB_SETDROPPEDWIDTH, 500, 0);
  // The width of 500 is first dropped to the least possible, and since "x" fits the box, the box's
  // own width remains.
  AddListString(dialog_, 104, "x", 1, 21);
  EXPECT_EQ(SendMessageA(combo, CB_GETDROPPEDWIDTH, 0, 0), boxWidth);
  EXPECT_EQ(SendMessageA(combo, CB_GETITEMDATA, 0, 0), 21);
  // Emptied before each new attempt, because the narrowing happens only for a combo without
  // entries.
  SendMessageA(combo, CB_RESETCONTENT, 0, 0);
  SendMessageA(combo, CB_SETDROPPEDWIDTH, 500, 0);
  // Kind 2 skips the narrowing, so the 500 set above survives.
  AddListString(dialog_, 104, "x", 2, 22);
  EXPECT_EQ(SendMessageA(combo, CB_GETDROPPEDWIDTH, 0, 0), 500);
  SendMessageA(combo, CB_RESETCONTENT, 0, 0);
  // Starts from 500 again, so a result between the box's width and 500 needs both steps: narrowing
  // first, then widening to the text.
  AddListString(dialog_, 104, "an entry far wider than the box of the list", 1, 23);
  LRESULT widened = SendMessageA(combo, CB_GETDROPPEDWIDTH, 0, 0);
  EXPECT_GT(widened, boxWidth);
  EXPECT_LT(widened, 500);
  AddListString(dialog_, 104, "y", 1, 24);  // narrower: the width stays
  EXPECT_EQ(SendMessageA(combo, CB_GETDROPPEDWIDTH, 0, 0), widened);
}

TEST_F(ControlsTest, IconsAndBitmapsSizeTheirControls) {
  SetStaticIcon(dialog_, 108, IDI_WARNING, nullptr);
  RECT r;
  GetWindowRect(GetDlgItem(dialog_, 108), &r);
  // The system icon is loaded at the system's icon size, and the static takes exactly that, with
  // no margin.
  EXPECT_EQ(r.right - r.left, GetSystemMetrics(SM_CXICON));
  EXPECT_EQ(r.bottom - r.top, GetSystemMetrics(SM_CYICON));
  EXPECT_NE(SendDlgItemMessageA(dialog_, 108, STM_GETICON, 0, 0), 0);
  // A missing icon or bitmap leaves the button alone.
  HWND button = GetDlgItem(dialog_, 103);
  RECT before, after;
  GetWindowRect(button, &before);
  // Both loads fail before the button is touched, so it keeps its size and has no image.
  SetButtonIcon(dialog_, 103, 32001);
  SetButtonBitmap(dialog_, 103, MAKEINTRESOURCEA(32002), GetModuleHandleA(nullptr));
  GetWindowRect(button, &after);
  EXPECT_EQ(after.right - after.left, before.right - before.left);
  EXPECT_EQ(SendMessageA(button, BM_GETIMAGE, IMAGE_ICON, 0), 0);

  // Loaded a second time by the test just to learn the size that the button is expected to take.
  HBITMAP check = LoadBitmapA(nullptr, MAKEINTRESOURCEA(OBM_CHECK));
  BITMAP size = {};
  ASSERT_NE(GetObjectA(check, sizeof size, &size), 0);
  // With no module the name refers to the system's own bitmaps. The button takes the bitmap's
  // exact size, unlike a button with an icon.
  SetButtonBitmap(dialog_, 103, MAKEINTRESOURCEA(OBM_CHECK), nullptr);
  GetWindowRect(button, &after);
  EXPECT_EQ(after.right - after.left, size.bmWidth);
  EXPECT_EQ(after.bottom - after.top, size.bmHeight);
  EXPECT_NE(SendMessageA(button, BM_GETIMAGE, IMAGE_BITMAP, 0), 0);
  // Deletes the test's own handle; the button shows the one that SetButtonBitmap loaded.
  DeleteObject(check);
}

// An icon on a button shows the button's frame round it: a button of the template's size
// keeps that size, one too small for the icon grows to the icon plus the frame's margin.
TEST_F(ControlsTest, AnIconButtonKeepsItsFrameRoundTheIcon) {
  const int kPreviewIcon = 70;
  // Loaded with the same arguments as in SetButtonIcon, so the size measured here is the one that
  // function works with.
  HICON icon = static_cast<HICON>(LoadImageA(ResourceModule, MAKEINTRESOURCEA(kPreviewIcon),
                                             IMAGE_ICON, 0, 0, LR_DEFAULTCOLOR));
  ASSERT_NE(icon, nullptr);
  ICONINFO info = {};
  ASSERT_TRUE(GetIconInfo(icon, &info));
  BITMAP bitmap = {};
  GetObjectA(info.hbmColor ? info.hbmColor : info.hbmMask, sizeof bitmap, &bitmap);
  const int iconWidth = bitmap.bmWidth;
  // Without a colour bitmap the mask holds two images one above the other, so its height is
  // halved.
  const int iconHeight = info.hbmColor ? bitmap.bmHeight : bitmap.bmHeight / 2;
  if (info.hbmColor) DeleteObject(info.hbmColor);
  DeleteObject(info.hbmMask);
  // The margin is counted once for each side, hence the 2 * margin in the limits below.
  const int margin = 2 * GetSystemMetrics(SM_CXEDGE);

  // A button as large as the icon with room to spare, and one smaller than the icon.
  struct Case { int id, width, height; bool keepsItsSize; } cases[] = {
      {120, iconWidth + 4 * margin + 10, iconHeight + 4 * margin, true},
      {121, iconWidth / 2, iconHeight / 2, false}};
  for (const Case& c : cases) {
    // Names the button's id in a failure message, since both cases run through the same checks.
    SCOPED_TRACE(c.id);
    // For a child window the menu argument carries the control's id, by which SetButtonIcon finds
    // it. The dialog destroys its children, so the buttons need no clean-up.
    HWND button = CreateWindowExA(0, "BUTTON", "", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON | BS_ICON,
                                  300, 20, c.width, c.height, dialog_,
                                  reinterpret_cast<HMENU>(static_cast<INT_PTR>(c.id)),
                                  GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(button, nullptr);
    RECT before, after;
    GetWindowRect(button, &before);
    SetButtonIcon(dialog_, c.id, kPreviewIcon);
    GetWindowRect(button, &after);
    EXPECT_NE(SendMessageA(button, BM_GETIMAGE, IMAGE_ICON, 0), 0);
    // Holds for both cases: the large button meets it from the start, the small one only after
    // growing.
    EXPECT_GE(after.right - after.left, iconWidth + 2 * margin);
    EXPECT_GE(after.bottom - after.top, iconHeight + 2 * margin);
    // The growth goes to the right and downwards; a button that moved would leave its place in the
    // layout.
    EXPECT_EQ(after.left, before.left);
    EXPECT_EQ(after.top, before.top);
    if (c.keepsItsSize) {
      EXPECT_EQ(after.right, before.right);
      EXPECT_EQ(after.bottom, before.bottom);
    }
  }
}

TEST(NumberFormatOnWindows, ExponentsHaveTwoDigitsAsEverywhere) {
  // Set here because the unit settings are shared by the whole run and other tests change them.
  UnitSettings.coefPrecision = 2;
  UnitSettings.coefExponent = 1;
  // The exponent has at least two digits: 3 is shown as 03, while 123 keeps its three. 1.0 is
  // shown without an exponent.
  struct Case { double value; const char* shown; } cases[] = {
      {1500, "1.50e+03"}, {1e-20, "1.00e-20"}, {1e123, "1.00e+123"}, {1.0, "1.0"}};
  for (const Case& c : cases)
    EXPECT_EQ(std::string(FormatQuantity(c.value, QuantityCoefficient)), DecimalText(c.shown));
  UnitSettings.otherPrecision = 3;
  UnitSettings.otherExponent = 0;
  // With the exponent setting at 0 a very small number still gets one, again with two digits.
  EXPECT_EQ(std::string(FormatQuantity(1e-9, QuantityOther)), "1e-09");
  // Starts at -1, so the 0 expected below must have been set by ParseDouble.
  int error = -1;
  EXPECT_DOUBLE_EQ(ParseDouble(DecimalText("-2.5e-3").c_str(), &error), -0.0025);
  EXPECT_EQ(error, 0);
}

TEST(WindowUtilities, CenterWindowKeepsTheCornerOnTheScreen) {
  HINSTANCE instance = GetModuleHandleA(nullptr);
  // The odd width of 301 makes the division round: (301 - 100) / 2 is 100, so the left edge is
  // expected at 200. Vertically (200 - 51) / 2 is 74, which gives 124.
  HWND parent = CreateWindowExA(0, "STATIC", "", WS_POPUP, 100, 50, 301, 200, nullptr, nullptr,
                                instance, nullptr);
  HWND window = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 100, 51, nullptr, nullptr,
                                instance, nullptr);
  CenterWindow(parent, window);
  RECT r;
  GetWindowRect(window, &r);
  EXPECT_EQ(r.left, 100 + (301 - 100) / 2);
  EXPECT_EQ(r.top, 50 + (200 - 51) / 2);
  EXPECT_EQ(r.right - r.left, 100);
  // Assumes a desktop smaller than 9000 pixels each way: the centred corner would then be
  // negative, and 0 has to come out instead.
  SetWindowPos(window, nullptr, 0, 0, 9000, 9000, SWP_NOMOVE | SWP_NOZORDER);
  CenterWindow(nullptr, window);
  GetWindowRect(window, &r);
  EXPECT_EQ(r.left, 0);
  EXPECT_EQ(r.top, 0);

  SetWindowPos(parent, nullptr, 100, 50, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  // The parent is a popup without a frame, so its client area starts at its corner (100, 50): 110
  // becomes 10 and 70 becomes 20, and the size of 40 by 20 stays.
  RECT rect = {110, 70, 150, 90};
  ScreenToClientRect(parent, &rect);
  EXPECT_EQ(rect.left, 10);
  EXPECT_EQ(rect.top, 20);
  EXPECT_EQ(rect.right, 50);
  EXPECT_EQ(rect.bottom, 40);
  DestroyWindow(window);
  DestroyWindow(parent);
}

TEST(WindowUtilities, DrawBitmapTakesTheRectangleAsPlaceAndSize) {
  HDC screen = GetDC(nullptr);
  HDC target = CreateCompatibleDC(screen);
  // Made from the screen's context, because a new memory context holds a monochrome bitmap and one
  // made to match it could not show red.
  HBITMAP canvas = CreateCompatibleBitmap(screen, 64, 64);
  HGDIOBJ oldCanvas = SelectObject(target, canvas);
  RECT all = {0, 0, 64, 64};
  // White marks the pixels that no copy has reached.
  FillRect(target, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  HBITMAP red = CreateCompatibleBitmap(screen, 48, 48);
  HDC source = CreateCompatibleDC(screen);
  HGDIOBJ oldSource = SelectObject(source, red);
  HBRUSH brush = CreateSolidBrush(RGB(255, 0, 0));
  RECT block = {0, 0, 48, 48};
  FillRect(source, &block, brush);
  // A bitmap can be selected into one context at a time, so DrawBitmap could not use it while it
  // is still in this one.
  SelectObject(source, oldSource);
  DeleteDC(source);

  // Smaller than the bitmap of 48 by 48, so a part is copied without scaling. The last red pixel
  // is at (31, 15), and the ones just outside stay white.
  RECT place = {0, 0, 32, 16};
  DrawBitmap(target, &place, red);
  EXPECT_EQ(GetPixel(target, 31, 15), RGB(255, 0, 0));
  EXPECT_EQ(GetPixel(target, 0, 0), RGB(255, 0, 0));
  EXPECT_EQ(GetPixel(target, 32, 0), RGB(255, 255, 255));
  EXPECT_EQ(GetPixel(target, 0, 16), RGB(255, 255, 255));
  // Starting at 40 with a size of 8, the copy ends at pixel 47, so 47 is red and 48 is white.
  // Taken as edges, the two 8s would lie before the start.
  RECT offset = {40, 40, 8, 8};  // x, y, width, height
  DrawBitmap(target, &offset, red);
  EXPECT_EQ(GetPixel(target, 47, 47), RGB(255, 0, 0));
  EXPECT_EQ(GetPixel(target, 48, 48), RGB(255, 255, 255));

  // The canvas has to leave the context before it can be deleted.
  SelectObject(target, oldCanvas);
  DeleteObject(brush);
  DeleteObject(red);
  DeleteObject(canvas);
  DeleteDC(target);
  // The screen's context came from GetDC and is given back with ReleaseDC; the created ones are
  // removed with DeleteDC.
  ReleaseDC(nullptr, screen);
}

}  // namespace
