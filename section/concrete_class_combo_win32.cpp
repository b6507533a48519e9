// The concrete-class combo box of the concrete pages.
#include "section/concrete_class_combo.h"

#include <cstdio>

#include "frame/messages.h"
#include "section/concrete_classes.h"
#include "section/section_messages.h"

void FillConcreteClassCombo(HWND page, int combo, int kind, int densityGrade, int classIndex) {
  SendDlgItemMessageA(page, combo, CB_RESETCONTENT, 0, 0);
  for (int i = 0; i < kLocalClassCount; ++i) {
    char message[256], name[64];
    std::snprintf(message, sizeof message, "%s", GetMsg(kMsgConcreteClassFirst + i));
    if (LocalClassOffered(message, i, kind, densityGrade) &&
        LocalClassName(message, name, sizeof name))
      SendDlgItemMessageA(page, combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name));
  }
  char stored[64];
  LRESULT found = CB_ERR;
  if (LocalClassName(GetMsg(kMsgConcreteClassFirst + classIndex), stored, sizeof stored))
    found = SendDlgItemMessageA(page, combo, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                reinterpret_cast<LPARAM>(stored));
  SendDlgItemMessageA(page, combo, CB_SETCURSEL, found == CB_ERR ? 0 : found, 0);
  // The class handler stores what is selected now: a class no longer offered gives way.
  SendMessageA(page, WM_COMMAND, MAKEWPARAM(combo, CBN_SELENDOK),
               reinterpret_cast<LPARAM>(GetDlgItem(page, combo)));
}
