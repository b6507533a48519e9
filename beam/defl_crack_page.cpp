// The deflection mode's crack page "DefTr": the two crack choices the library receives, the
// bars' surface and the air's humidity, each stored as it is chosen.
#include "beam/beam_concrete_rules.h"
#include "beam/beam_page_kit.h"
#include "beam/defl_calc.h"
#include "beam/defl_ids.h"
#include "beam/defl_mode_win32.h"
#include "frame/app.h"
#include "frame/config.h"
#include "frame/controls.h"
#include "frame/prefs.h"

namespace {

// Runs the dialog page on which two crack choices are picked from lists and written straight into
// Defl. The surface list is the same for every code and is filled once, when the page is made. The
// humidity list depends on the current code flag, so it is filled at the start and again after the
// preferences have been shown. Messages the page does not take itself go on to the shared sheet
// page handler.
void FillDeflTrCombo(HWND page) {
  int& choice = Defl.concrete.airHumidity;
  const HumidityList list = CrackHumidityList(GetCodeFlag(), &choice);
  FillBeamMessages(page, IDC_DEFTR_HUMIDITY, list.firstMessage, list.count, choice);
}

void ShowDefTrActive(HWND) { DressBeamInputPage(); }

}  // namespace

INT_PTR CALLBACK DlgDefTr(HWND page, UINT message, WPARAM wparam, LPARAM lparam) {
  const SheetPage info = {&kDeflSheet, kDeflCrackPage, kDeflHelp, nullptr, ShowDefTrActive};
  switch (message) {
    case WM_INITDIALOG: {
      AddPageTips(page);
      int& surface = Defl.concrete.barSurface;
      // A stored index outside 0 to 2 falls back to the first of the three entries: 5 becomes 0 in
      // the record as well.
      if (surface < 0 || surface > 2) surface = 0;
      FillBeamMessages(page, IDC_DEFTR_SURFACE, 1350, 3, surface);
      FillDeflTrCombo(page);
      return TRUE;
    }
    case WM_COMMAND: {
      const int id = LOWORD(wparam), code = HIWORD(wparam);
      if ((id == IDC_DEFTR_SURFACE || id == IDC_DEFTR_HUMIDITY) && code == CBN_SELCHANGE) {
        // A combo box without a selection reports a negative index, which is stored as 0.
        const int selected = GetComboSelection(page, id);
        (id == IDC_DEFTR_SURFACE ? Defl.concrete.barSurface : Defl.concrete.airHumidity) =
            selected < 0 ? 0 : selected;
        return TRUE;
      }
      if (id == CalcButtonId || id == ReportButtonId) {
        CalculateDefl(page);
        return TRUE;
      }
      if (id == PreferencesButtonId || id == CmdPreferences) {
        ShowPreferences(page);
        FillDeflTrCombo(page);  // the code may have changed
        return TRUE;
      }
      break;
    }
  }
  INT_PTR result = FALSE;
  if (HandleSheetPageMessage(page, message, wparam, lparam, info, &result)) return result;
  return FALSE;
}
