// The concrete page of the section modes.
#include "resistance/sec_res_bet_page.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "frame/bad_value_box.h"
#include "frame/controls.h"
#include "frame/messages.h"
#include "frame/number_format.h"
#include "frame/prefs.h"
#include "frame/units.h"
#include "output/chart.h"
#include "output/factor_indicator.h"
#include "resistance/resistance_ids.h"
#include "resistance/sec_load_page.h"
#include "resistance/sec_res_messages.h"
#include "resistance/sec_res_page_kit_win32.h"
#include "resistance/sec_res_records.h"
#include "section/concrete_class_combo.h"
#include "section/concrete_classes.h"
#include "section/section_messages.h"

namespace {

// Adds the messages from `first` on in their order, so the position in the list is the code kept
// in the record. This holds only while the combo does not sort its items. The old content is
// removed first, so a refill makes no duplicates.
void FillMessages(HWND page, int combo, int first, int count, int selected) {
  SendDlgItemMessageA(page, combo, CB_RESETCONTENT, 0, 0);
  for (int i = 0; i < count; ++i)
    SendDlgItemMessageA(page, combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(GetMsg(first + i)));
  SendDlgItemMessageA(page, combo, CB_SETCURSEL, selected, 0);
}

// Density grade and variant apply to kind 4 alone, and the third factor can be edited only while
// the hardening is 0. To be called after each change of kind or hardening.
void Enable(HWND page, const SecResConcreteFields& f) {
  const BOOL light = f.kind == 4;
  for (int id : {IDC_BETSR_GRADE_LABEL, IDC_BETSR_VARIANT_LABEL, IDC_BETSR_GRADE, IDC_BETSR_VARIANT})
    EnableWindow(GetDlgItem(page, id), light);
  EnableWindow(GetDlgItem(page, IDC_BETSR_FACTOR3), f.hardening == 0);
}

// The list depends on the kind and the density grade, so it must be refilled when either changes.
void FillClassCombo(HWND page, const SecResConcreteFields& f) {
  FillConcreteClassCombo(page, IDC_BETSR_CLASS, f.kind, f.densityGrade, f.concreteClass);
}

// The choice is identified by its text, not by its position in the list: the text is compared with
// the name of each class, and the number of the match is stored. With no selection or no match the
// field keeps its class.
void StoreSelectedClass(HWND page, SecResConcreteFields* f) {
  char selected[64] = "";
  const LRESULT index = SendDlgItemMessageA(page, IDC_BETSR_CLASS, CB_GETCURSEL, 0, 0);
  if (index < 0) return;
  // CB_GETLBTEXT is given no buffer size, so the length is checked beforehand; texts of up to 62
  // characters are taken.
  if (SendDlgItemMessageA(page, IDC_BETSR_CLASS, CB_GETLBTEXTLEN, index, 0) >= 63) return;
  SendDlgItemMessageA(page, IDC_BETSR_CLASS, CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(selected));
  for (int i = 0; i < kLocalClassCount; ++i) {
    char name[64];
    if (LocalClassName(GetMsg(kMsgConcreteClassFirst + i), name, sizeof name) &&
        std::strcmp(name, selected) == 0) {
      f->concreteClass = i;
      return;
    }
  }
}

// The control numbers do not follow the field order: FACTOR2 is the safety factor and FACTOR1 the
// work factor. ReadSecResBetPage uses the same pairing.
void FillFactors(HWND page, const SecResConcreteFields& f) {
  SetItemQuantity(page, IDC_BETSR_FACTOR2, f.safetyFactor, QuantityCoefficient);
  SetItemQuantity(page, IDC_BETSR_FACTOR1, f.workFactor, QuantityCoefficient);
  SetItemQuantity(page, IDC_BETSR_FACTOR3, f.hardeningFactor, QuantityCoefficient);
}

// Fills the combos from the record, then the factors, then sets which controls are enabled.
void InitPage(HWND page, const SecResBetBinding& b) {
  AddPageTips(page);
  AddMaterialPageTips(page);
  SecResConcreteFields f;
  b.get(&f);
  FillMessages(page, IDC_BETSR_KIND, kMsgConcreteKindFirst, kLocalKindCount, f.kind);
  FillClassCombo(page, f);
  b.get(&f);
  FillMessages(page, IDC_BETSR_GRADE, kMsgDensityGradeFirst, kLocalDensityGradeCount,
               f.densityGrade);
  FillMessages(page, IDC_BETSR_VARIANT, kMsgKind4VariantFirst, 4, f.variant);
  SendDlgItemMessageA(page, IDC_BETSR_FACTOR1, CB_RESETCONTENT, 0, 0);
  // The two factors of the working conditions the codes give most often.
  for (double v : {1.0, 0.9})
    SendDlgItemMessageA(page, IDC_BETSR_FACTOR1, CB_ADDSTRING, 0,
                        reinterpret_cast<LPARAM>(FormatQuantity(v, QuantityCoefficient)));
  FillMessages(page, IDC_BETSR_HARDENING, kMsgHardeningFirst, 3, f.hardening);
  // Must follow the reset of the FACTOR1 list, because CB_RESETCONTENT also empties the combo's
  // edit field.
  FillFactors(page, f);
  Enable(page, f);
}

// A selection of a combo into the fields; true when the message was one of the page's.
bool Select(HWND page, int id, const SecResBetBinding& b) {
  // The binding passes the fields as a whole, so all are fetched, one is changed and all are
  // written back; otherwise the other fields would be lost.
  SecResConcreteFields f;
  b.get(&f);
  switch (id) {
    case IDC_BETSR_KIND:
      f.kind = GetComboSelection(page, id);
      b.set(f);
      // The kind decides both which controls are enabled and which classes are offered.
      Enable(page, f);
      FillClassCombo(page, f);
      break;
    case IDC_BETSR_GRADE:
      f.densityGrade = GetComboSelection(page, id);
      b.set(f);
      FillClassCombo(page, f);
      break;
    case IDC_BETSR_CLASS:
      StoreSelectedClass(page, &f);
      b.set(f);
      break;
    case IDC_BETSR_VARIANT:
      f.variant = GetComboSelection(page, id);
      b.set(f);
      break;
    case IDC_BETSR_HARDENING:
      f.hardening = GetComboSelection(page, id);
      b.set(f);
      Enable(page, f);
      break;
    // Not one of these combos: nothing is stored, and the caller goes on with the message.
    default:
      return false;
  }
  // A changed material makes the factor on show out of date.
  HideFactorIndicator();
  return true;
}

}  // namespace

// Works on a copy of the fields and writes it back only after every factor has been read, so a bad
// value leaves the record as it was. Reading stops at the first bad one.
int ReadSecResBetPage(HWND page, const SecResBetBinding& b) {
  SecResConcreteFields f;
  b.get(&f);
  // Each factor judged by the range the mode's input check holds for it; the factor
  // suggestions of 104 start with their number.
  const auto read = [&](int id, double* stored) {
    // Practically no limits; they apply when the binding has no range function or it leaves the
    // range untouched.
    SecResRange range = {-1e300, 1e300, true};
    if (b.range) b.range(id, &range);
    return ReadSecResInRange(page, id, range, 1.0, QuantityCoefficient, nullptr, stored);
  };
  double value = 0;
  if (!read(IDC_BETSR_FACTOR2, &value)) return 1;
  f.safetyFactor = value;
  if (!read(IDC_BETSR_FACTOR1, &value)) return 1;
  f.workFactor = value;
  // With another hardening the third factor's control is disabled, so its text is not judged and
  // the stored factor is kept.
  if (f.hardening == 0) {
    if (!read(IDC_BETSR_FACTOR3, &value)) return 1;
    f.hardeningFactor = value;
  }
  b.set(f);
  return 0;
}

// Combo choices are stored at once by Select; the factors stay in their controls until
// ReadSecResBetPage reads them for Calculate or Report.
INT_PTR HandleSecResBetPage(HWND page, UINT message, WPARAM wparam, LPARAM lparam,
                            const SecResBetBinding& b) {
  switch (message) {
    case WM_INITDIALOG:
      InitPage(page, b);
      return TRUE;
    case WM_NOTIFY:
      if (reinterpret_cast<const NMHDR*>(lparam)->code == PSN_SETACTIVE) HideFactorIndicator();
      break;
    case WM_COMMAND: {
      const int id = LOWORD(wparam), code = HIWORD(wparam);
      if (code == CBN_SELENDOK && Select(page, id, b)) return TRUE;
      if ((id == IDC_BETSR_FACTOR2 || id == IDC_BETSR_FACTOR3) && code == EN_CHANGE) {
        HideFactorIndicator();
        return TRUE;
      }
      // This factor is a combo, whose typed changes arrive as CBN_EDITCHANGE and not as EN_CHANGE.
      if (id == IDC_BETSR_FACTOR1 && (code == CBN_EDITCHANGE)) {
        HideFactorIndicator();
        return TRUE;
      }
      switch (id) {
        case CalcButtonId:
        case ReportButtonId:
          // Nothing is calculated until all factors have been read into the record; after a bad
          // one its box has already been shown.
          if (ReadSecResBetPage(page, b) == 0) b.calculate(page, id == ReportButtonId);
          return TRUE;
        case ChartButtonId:
          ShowChart(b.chartFactors, kSecResFactorCount, kSecResFirstCheckId);
          return TRUE;
        case PreferencesButtonId:
        case CmdPreferences:
          ShowPreferences(page);
          // The result on show may not fit the preferences any more.
          HideFactorIndicator();
          return TRUE;
        case CmdExit:
          // The load table has its own state file, so it is saved from this page too; the break
          // then lets the kit carry on with the exit.
          SaveSecLoadTable(b.loadStateName);
          break;
      }
      break;
    }
  }
  INT_PTR result = FALSE;
  if (HandleSheetPageMessage(page, message, wparam, lparam, *b.page, &result)) return result;
  return FALSE;
}
