#include "local/local_bet_page.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <vector>

#include "frame/bad_value_box.h"
#include "frame/controls.h"
#include "frame/messages.h"
#include "frame/units.h"
#include "local/local_ids.h"
#include "local/local_messages.h"
#include "output/chart.h"
#include "output/factor_indicator.h"
#include "section/concrete_class_combo.h"

namespace {

enum : int {
  kGradeCombo = IDC_LOCALBET_GRADE,
  kKindCombo = IDC_LOCALBET_KIND,
  kClassCombo = IDC_LOCALBET_CLASS,
  kHardeningCombo = IDC_LOCALBET_HARDENING,
  kGradeLabel = IDC_LOCALBET_GRADE_LABEL,
  kHardeningLabel = IDC_LOCALBET_HARDENING_LABEL,
};

void FillMessages(HWND page, int combo, int first, int count, int selected) {
  SendDlgItemMessageA(page, combo, CB_RESETCONTENT, 0, 0);
  for (int i = 0; i < count; ++i)
    SendDlgItemMessageA(page, combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(GetMsg(first + i)));
  SendDlgItemMessageA(page, combo, CB_SETCURSEL, selected, 0);
}

// The class whose name the selected item shows; the stored one when none matches.
void StoreSelectedClass(HWND page, LocalConcrete* concrete) {
  char selected[64] = "";
  LRESULT index = SendDlgItemMessageA(page, kClassCombo, CB_GETCURSEL, 0, 0);
  if (index < 0) return;
  if (SendDlgItemMessageA(page, kClassCombo, CB_GETLBTEXTLEN, index, 0) >= 63) return;
  SendDlgItemMessageA(page, kClassCombo, CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(selected));
  for (int i = 0; i < kLocalClassCount; ++i) {
    char name[64];
    if (LocalClassName(GetMsg(kMsgConcreteClassCodes + i), name, sizeof name) &&
        std::strcmp(name, selected) == 0) {
      concrete->classIndex = i;
      return;
    }
  }
}

}  // namespace

void EnableLightConcreteControls(HWND page, const LocalConcrete& concrete) {
  BOOL light = concrete.kind == 4;
  for (int id : {kGradeCombo, kHardeningCombo, kGradeLabel, kHardeningLabel})
    EnableWindow(GetDlgItem(page, id), light);
}

void FillLocalClassCombo(HWND page, const LocalConcrete& concrete) {
  FillConcreteClassCombo(page, kClassCombo, concrete.kind, concrete.densityGrade,
                         concrete.classIndex);
}

void ShowWorkingFactor(HWND page, double factor) {
  SetItemQuantity(page, IDC_LOCALBET_FACTOR, factor, QuantityCoefficient);
}


INT_PTR HandleLocalBetPage(HWND page, UINT message, WPARAM wparam, LPARAM lparam,
                           const LocalBetBinding& b) {
  LocalConcrete* c = b.concrete;
  switch (message) {
    case WM_INITDIALOG:
      AddPageTips(page);
      AddMaterialPageTips(page);
      FillMessages(page, kKindCombo, kMsgConcreteKinds, kLocalKindCount, c->kind);
      FillLocalClassCombo(page, *c);
      FillMessages(page, kGradeCombo, kMsgDensityGrades, kLocalDensityGradeCount, c->densityGrade);
      FillMessages(page, kHardeningCombo, kMsgHardenings, kLocalHardeningCount, c->hardening);
      EnableLightConcreteControls(page, *c);
      if (b.workingFactor) {
        for (int id : {IDC_LOCALBET_FACTOR, IDC_LOCALBET_FACTOR_LABEL, IDC_LOCALBET_FACTOR_NOTE})
          ShowWindow(GetDlgItem(page, id), SW_SHOW);
        SetDlgItemTextA(page, IDC_LOCALBET_FACTOR_LABEL, GetMsg(kMsgGammaB2Name));
        SetDlgItemTextA(page, IDC_LOCALBET_FACTOR_NOTE, GetMsg(kMsgGammaB2Note));
      }
      return TRUE;
    case WM_COMMAND: {
      int id = LOWORD(wparam);
      if (HIWORD(wparam) == CBN_SELENDOK) {
        if (id == kKindCombo) {
          c->kind = GetComboSelection(page, kKindCombo);
          EnableLightConcreteControls(page, *c);
          FillLocalClassCombo(page, *c);
        } else if (id == kClassCombo) {
          StoreSelectedClass(page, c);
        } else if (id == kGradeCombo) {
          c->densityGrade = GetComboSelection(page, kGradeCombo);
          FillLocalClassCombo(page, *c);
        } else if (id == kHardeningCombo) {
          c->hardening = GetComboSelection(page, kHardeningCombo);
        } else {
          break;
        }
        HideFactorIndicator();
        return TRUE;
      }
      if (id == CalcButtonId || id == ReportButtonId) {
        b.calculate(page, id == ReportButtonId);
        *b.calcOnActivate = 0;
        return TRUE;
      }
      if (id == ChartButtonId) {
        // Read out of the packed record through a copy, never as aligned doubles.
        std::vector<double> factors(b.slotCount > 0 ? b.slotCount : 0);
        if (!factors.empty()) std::memcpy(factors.data(), b.slots, factors.size() * sizeof(double));
        ShowChart(factors.data(), static_cast<int>(factors.size()), b.firstLabel);
        return TRUE;
      }
      break;
    }
    case WM_NOTIFY: {
      const NMHDR* note = reinterpret_cast<const NMHDR*>(lparam);
      if (note->code == PSN_SETACTIVE && *b.calcOnActivate) {
        PostMessageA(page, WM_COMMAND, MAKEWPARAM(CalcButtonId, BN_CLICKED), 0);
        *b.calcOnActivate = 0;
      }
      break;
    }
  }
  INT_PTR result = FALSE;
  if (HandleSheetPageMessage(page, message, wparam, lparam, *b.page, &result)) return result;
  return FALSE;
}
