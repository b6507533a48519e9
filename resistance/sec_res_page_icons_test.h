// What the Wine tests of the section modes' pages share: a cell typed as the user types it,
// the UTF-8 texts of the tests in the pages' code page, a pair chosen on the Resistance
// page, the section-type radios clicked one by one as the user does, the images the page's
// buttons carry, the tips the sheet keeps for its controls, and the refusal of a stored value
// outside its field's range.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <functional>
#include <string>
#include <vector>

#include "frame/field_range.h"
#include "frame/messages.h"
#include "frame/number_format.h"
#include "frame/sheet_kit.h"
#include "frame/wine_harness.h"
#include "grid/spread.h"
#include "resistance/resistance_ids.h"

// The refusal of a stored value outside [low, high] of the field `label` (in `unit` when it
// has one): the range message, or message 47316 where the low end is not part of the range.
inline std::string StoredValueRefusal(const std::string& label, double low, double high,
                                      bool lowIncluded, int quantity, const char* unit) {
  if (lowIncluded)
    return FieldRangeMessage(label.c_str(), FieldRange{low, high, 1.0, quantity, unit});
  const std::string lowText = FormatQuantity(low, quantity);  // one buffer for each call
  const std::string highText = FormatQuantity(high, quantity);
  char text[512];
  FormatMsg(text, sizeof text, 47316, label.c_str(), lowText.c_str(), highText.c_str());
  return text;
}

// Types `text` into a cell of a grid as the user does: the cell made current, the first
// key to the grid (which opens its editor), the rest to the editor, Return to end.
inline void TypeIntoCell(HWND grid, int col, int row, const char* text) {
  SetFocus(grid);
  SSSetActiveCell(grid, col, row);
  SendMessageA(grid, WM_CHAR, static_cast<unsigned char>(text[0]), 0);
  HWND editor = GetFocus();
  for (const char* c = text + 1; *c; ++c)
    SendMessageA(editor, WM_CHAR, static_cast<unsigned char>(*c), 0);
  SendMessageA(editor, WM_KEYDOWN, VK_RETURN, 0);
}

// Texts of the tests are UTF-8; the pages show code page 1251.
inline std::string Cp1251(const char* utf8) {
  wchar_t wide[512];
  char narrow[512];
  MultiByteToWideChar(CP_UTF8, 0, utf8, -1, wide, 512);
  WideCharToMultiByte(1251, 0, wide, -1, narrow, sizeof narrow, nullptr, nullptr);
  return narrow;
}

// Chooses a pair in the list of a Resistance page as the user does: the selection, then the
// list's notice; with the curve on, the page traces it.
inline void ChooseResistancePair(HWND page, int choice) {
  HWND combo = GetDlgItem(page, IDC_RES_PLANE);
  SendMessageA(combo, CB_SETCURSEL, choice, 0);
  SendMessageA(page, WM_COMMAND, MAKEWPARAM(IDC_RES_PLANE, CBN_SELENDOK),
               reinterpret_cast<LPARAM>(combo));
}

// What the page shows after a click on the radio of one section type.
struct ClickedTypeRadio {
  int type;           // the radio clicked, 0 to 4
  int storedType;     // the record's section type after the click
  int checkedRadios;  // radios checked after the click: exactly one
  int pages;          // the sheet's pages after the click
  bool pictureShown;  // the page's picture (1922), where the page has one
};

// Steps that click the types in an order that leaves every radio and comes back to the
// rectangle, each seen a step later, once the sheet has made its posted page changes; the
// sheet's picture with the I-form, which shows the most fields, is saved as `iFormPicture`.
inline std::vector<std::function<bool()>> TypeRadioSteps(HWND (*page)(), int (*storedType)(),
                                                         const char* iFormPicture,
                                                         std::vector<ClickedTypeRadio>* seen) {
  std::vector<std::function<bool()>> steps;
  for (int type : {3, 4, 1, 2, 0}) {
    steps.push_back([=] {
      SendDlgItemMessageA(page(), IDC_BETSR_TYPE_FIRST + type, BM_CLICK, 0, 0);
      return true;
    });
    steps.push_back([=] {
      HWND p = page();
      ClickedTypeRadio c = {type, storedType(), 0, 0, false};
      for (int k = 0; k < 5; ++k)
        if (IsDlgButtonChecked(p, IDC_BETSR_TYPE_FIRST + k) == BST_CHECKED) ++c.checkedRadios;
      HWND tabs = PropSheet_GetTabControl(GetParent(p));
      c.pages = tabs ? TabCtrl_GetItemCount(tabs) : 0;
      c.pictureShown = IsWindowVisible(GetDlgItem(p, 1922)) != 0;
      seen->push_back(c);
      if (type == 3) SaveWindowPicture(GetParent(p), iFormPicture);
      return true;
    });
  }
  return steps;
}

inline bool HasButtonImage(HWND page, int id, int kind) {
  return SendDlgItemMessageA(page, id, BM_GETIMAGE, kind, 0) != 0;
}

// The tip the sheet's tooltip window keeps for a control of the page; empty when none.
inline std::string TipOf(HWND page, int id) {
  char text[1024] = "";
  TOOLINFOA tool = {};
  tool.cbSize = TTTOOLINFOA_V2_SIZE;
  tool.hwnd = page;
  tool.uId = reinterpret_cast<UINT_PTR>(GetDlgItem(page, id));
  tool.lpszText = text;
  if (SheetTip) SendMessageA(SheetTip, TTM_GETTEXTA, sizeof text, reinterpret_cast<LPARAM>(&tool));
  return text;
}

// The two steps after a bad value was typed into `field` of the first page and Calculate was
// pressed: the refusing box awaited, the sheet's picture saved under it and the box
// answered; then `good` typed into the field again and the sheet cancelled.
inline std::vector<std::function<bool()>> RefusalSteps(HWND (*sheet)(), int field, const char* good,
                                                       const char* picture, bool* refused) {
  return {[=] {
            HWND box = FindThreadDialog(GetMsg(151));
            if (!box) return false;
            *refused = true;
            SaveWindowPicture(sheet(), picture);
            PostMessageA(box, WM_COMMAND, IDOK, 0);
            return true;
          },
          [=] {
            if (FindThreadDialog(GetMsg(151))) return false;
            TypeInto(CurrentSheetPage(sheet()), field, good);
            PostMessageA(sheet(), WM_COMMAND, IDCANCEL, 0);
            return true;
          }};
}

// The size of a window in pixels.
inline SIZE WindowSize(HWND window) {
  RECT r = {};
  GetWindowRect(window, &r);
  return {r.right - r.left, r.bottom - r.top};
}
