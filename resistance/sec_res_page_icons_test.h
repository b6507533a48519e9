// What the Wine tests of the section modes' pages share: a pair chosen on the Resistance
// page, the section-type radios clicked one by one as the user does, the images the page's buttons carry and the tips the
// sheet keeps for its controls.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <functional>
#include <string>
#include <vector>

#include "frame/messages.h"
#include "frame/sheet_kit.h"
#include "frame/wine_harness.h"
#include "resistance/resistance_ids.h"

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
