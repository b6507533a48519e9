// The "Units" page and the "Moment" dialog of the preferences.
#include <cstdio>

#include "frame/app.h"
#include "frame/config.h"
#include "frame/controls.h"
#include "frame/prefs.h"
#include "frame/prefs_state.h"
#include "frame/profile.h"
#include "frame/units.h"

namespace {

// Quantity kinds as numbered on the page (QuantityType; 0 the other numbers).
constexpr int kKinds[] = {1, 2, 3, 4, 5, 6, 7, 0};

PrecisionSetting& SettingOf(int kind) {
  return PrefsState.precision[kind == 0 ? PrefsOther : kind - 1];
}

int SampleId(int kind) { return 101 + kind; }

const char* UnitsPath() { return MakeAppPath("units%02d.INI", GetLanguage()); }

void EnablePrecisionButtons(HWND page, int kind) {
  int precision = SettingOf(kind).precision;
  EnableWindow(GetDlgItem(page, 110 + kind), precision > 0);
  EnableWindow(GetDlgItem(page, 120 + kind), precision < 9);
}

void UnitName(const char* section, int index, char* name, std::size_t size) {
  char key[16];
  std::snprintf(key, sizeof key, "Name%d", index + 1);
  ReadProfileText(section, key, "", name, size, UnitsPath());
}

struct UnitCombo {
  int id;
  const char* section;
  int PrefsRecord::*index;
};
const UnitCombo kUnitCombos[] = {{192, "LENGTH", &PrefsRecord::lengthUnit},
                                 {193, "FORCE", &PrefsRecord::forceUnit},
                                 {194, "ANGLE", &PrefsRecord::angleUnit},
                                 {195, "SECTION", &PrefsRecord::sectionUnit},
                                 {196, "SECTION", &PrefsRecord::sectionPropertyUnit}};

void InitUnitsPage(HWND page) {
  AddPrefsPageTips(page);
  int controls[24], messages[24];
  for (int k = 0; k < 8; ++k) {
    controls[k] = 110 + k, messages[k] = 48012;
    controls[8 + k] = 120 + k, messages[8 + k] = 48013;
    controls[16 + k] = 130 + k, messages[16 + k] = 48014;
  }
  AddPrefsControlTips(page, 24, controls, messages);
  for (const UnitCombo& c : kUnitCombos) FillUnitCombo(c.section, page, c.id, PrefsState.*c.index);
  HGDIOBJ system_font = GetStockObject(SYSTEM_FONT);
  for (int kind : kKinds) {
    SendDlgItemMessageA(page, 110 + kind, WM_SETFONT, reinterpret_cast<WPARAM>(system_font), FALSE);
    SendDlgItemMessageA(page, 120 + kind, WM_SETFONT, reinterpret_cast<WPARAM>(system_font), FALSE);
    CheckDlgButton(page, 130 + kind, SettingOf(kind).exponent ? BST_CHECKED : BST_UNCHECKED);
    EnablePrecisionButtons(page, kind);
    ShowPrecisionSample(page, kind);
  }
  SetDlgItemTextA(page, 180, FormatMomentUnit());
}

void StepPrecision(HWND page, int kind, int step) {
  int& precision = SettingOf(kind).precision;
  precision += step;
  if (precision < 0) precision = 0;
  if (precision > 9) precision = 9;
  EnablePrecisionButtons(page, kind);
  ShowPrecisionSample(page, kind);
}

void ChooseMomentUnit(HWND page) {
  int force = PrefsState.momentForceUnit, length = PrefsState.momentLengthUnit;
  if (DialogBoxParamA(ResourceModule, "Moment", page, DlgMoment, 0) == IDOK) {
    SetDlgItemTextA(page, 180, FormatMomentUnit());
  } else {
    PrefsState.momentForceUnit = force;
    PrefsState.momentLengthUnit = length;
  }
}

int ReadUnitsPageResult(HWND page) {
  ReadUnitsPage(page);
  return 0;
}

}  // namespace

void FillUnitCombo(const char* section, HWND dialog, int combo, int index) {
  SendDlgItemMessageA(dialog, combo, CB_RESETCONTENT, 0, 0);
  // The list ends at the entries a units file can hold or at the first one it lacks.
  int count = ReadIniIntClamped(section, "Quantity", 0, 0, kUnitEntryCount, UnitsPath());
  for (int k = 0; k < count; ++k) {
    char name[40];
    UnitName(section, k, name, sizeof name);
    if (!name[0]) break;
    SendDlgItemMessageA(dialog, combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name));
  }
  SendDlgItemMessageA(dialog, combo, CB_SETCURSEL, index, 0);
}

const char* FormatMomentUnit() {
  char force[40], length[40];
  UnitName("FORCE", PrefsState.momentForceUnit, force, sizeof force);
  UnitName("LENGTH", PrefsState.momentLengthUnit, length, sizeof length);
  // Longer names are cut at the field's 19 characters.
  std::snprintf(PrefsState.momentUnitName, sizeof PrefsState.momentUnitName, "%s*%s", force,
                length);
  return PrefsState.momentUnitName;
}

void ShowPrecisionSample(HWND page, int kind) {
  char text[32];
  const PrecisionSetting& s = SettingOf(kind);
  FormatPrecisionSample(s.precision, s.exponent, text, sizeof text);
  SetDlgItemTextA(page, SampleId(kind), text);
}

void ReadUnitsPage(HWND page) {
  for (const UnitCombo& c : kUnitCombos) {
    LRESULT selected = SendDlgItemMessageA(page, c.id, CB_GETCURSEL, 0, 0);
    if (selected != CB_ERR) PrefsState.*c.index = static_cast<int>(selected);
  }
}

INT_PTR CALLBACK DlgUnits(HWND page, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_INITDIALOG:
      InitUnitsPage(page);
      return TRUE;
    case WM_NOTIFY:
      return PrefsPageNotify(page, reinterpret_cast<NMHDR*>(lparam), ReadUnitsPageResult);
    case WM_COMMAND: {
      int id = LOWORD(wparam);
      if (id >= 110 && id <= 117) StepPrecision(page, id - 110, -1);
      else if (id >= 120 && id <= 127) StepPrecision(page, id - 120, +1);
      else if (id >= 130 && id <= 137) {
        int kind = id - 130;
        int& exponent = SettingOf(kind).exponent;
        exponent = exponent ? 0 : 1;
        CheckDlgButton(page, id, exponent ? BST_CHECKED : BST_UNCHECKED);
        ShowPrecisionSample(page, kind);
      } else if (id == 181) {
        ChooseMomentUnit(page);
      } else {
        return FALSE;
      }
      return TRUE;
    }
  }
  return FALSE;
}

INT_PTR CALLBACK DlgMoment(HWND dialog, UINT message, WPARAM wparam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG:
      CenterWindow(GetParent(dialog), dialog);
      FillUnitCombo("FORCE", dialog, 102, PrefsState.momentForceUnit);
      FillUnitCombo("LENGTH", dialog, 103, PrefsState.momentLengthUnit);
      SetDlgItemTextA(dialog, 101, FormatMomentUnit());
      return TRUE;
    case WM_COMMAND: {
      int id = LOWORD(wparam);
      if ((id == 102 || id == 103) && HIWORD(wparam) == CBN_SELENDOK) {
        int selected = static_cast<int>(SendDlgItemMessageA(dialog, id, CB_GETCURSEL, 0, 0));
        if (selected >= 0) {
          (id == 102 ? PrefsState.momentForceUnit : PrefsState.momentLengthUnit) = selected;
          SetDlgItemTextA(dialog, 101, FormatMomentUnit());
        }
        return TRUE;
      }
      if (id == IDOK || id == IDCANCEL) {
        EndDialog(dialog, id);
        return TRUE;
      }
      return FALSE;
    }
  }
  return FALSE;
}
