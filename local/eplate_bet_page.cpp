// The plate's concrete page "PlateBet" and its crack and deflection page "PlateTr".
#include <cstdio>
#include <cstring>

#include "frame/bad_value_box.h"
#include "frame/controls.h"
#include "frame/messages.h"
#include "frame/units.h"
#include "local/eplate_ids.h"
#include "local/eplate_messages.h"
#include "local/eplate_mode.h"

namespace {

// Which of the nine classes are offered: by kind 0-2, and for kind 3 by density grade.
const unsigned char ClassAvail[14][9] = {
    {1, 1, 1, 1, 1, 1, 1, 1, 1}, {1, 1, 1, 1, 1, 1, 1, 0, 0}, {1, 1, 1, 1, 1, 0, 0, 0, 0},
    {1, 0, 0, 0, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0, 0, 0, 0}, {1, 1, 0, 0, 0, 0, 0, 0, 0},
    {1, 1, 0, 0, 0, 0, 0, 0, 0}, {1, 1, 1, 1, 1, 0, 0, 0, 0}, {1, 1, 1, 1, 1, 0, 0, 0, 0},
    {1, 1, 1, 1, 1, 1, 0, 0, 0}, {1, 1, 1, 1, 1, 1, 0, 0, 0}, {1, 1, 1, 1, 1, 1, 1, 0, 0},
    {1, 1, 1, 1, 1, 1, 1, 0, 0}, {0, 0, 1, 1, 1, 1, 1, 0, 0}};
const int kKindMessages[] = {kMsgEPlateHeavyConcrete, kMsgEPlateFineConcreteA,
                             kMsgEPlateFineConcreteB, kMsgEPlateLightConcrete};

int ClassRow() {
  if (EPlate.kind != 3) return EPlate.kind;
  return 3 + EPlate.densityGrade;
}

void FillConcreteClassList(HWND page) {
  SendDlgItemMessageA(page, IDC_PLATEBET_CLASS, CB_RESETCONTENT, 0, 0);
  const unsigned char* offered = ClassAvail[ClassRow()];
  int selection = 0, item = 0;
  for (int i = 0; i < kPlateClassCount; ++i) {
    if (!offered[i]) continue;
    SendDlgItemMessageA(page, IDC_PLATEBET_CLASS, CB_ADDSTRING, 0,
                        reinterpret_cast<LPARAM>(GetMsg(kMsgEPlateConcreteClasses + i)));
    if (i == EPlate.classIndex) selection = item;
    ++item;
  }
  SendDlgItemMessageA(page, IDC_PLATEBET_CLASS, CB_SETCURSEL, selection, 0);
}

void EnablePlateBetControls(HWND page) {
  bool light = EPlate.kind == 3;
  EnableWindow(GetDlgItem(page, IDC_PLATEBET_GRADE_LABEL), light);
  EnableWindow(GetDlgItem(page, IDC_PLATEBET_GRADE), light);
  EnableWindow(GetDlgItem(page, IDC_PLATEBET_DENSITY), !light);
}

void ShowPlateBetValues(HWND page) {
  SetItemQuantity(page, IDC_PLATEBET_GAMMA_B2, EPlate.gammaB2, QuantityCoefficient);
  SetItemQuantity(page, IDC_PLATEBET_SECOND, EPlate.gammaSecond, QuantityCoefficient);
  SetItemQuantity(page, IDC_PLATEBET_DENSITY, EPlate.density, QuantityCoefficient);
}

// The lightweight concrete's density is that of its grade's name ("D1200": 1200).
void DensityFromGrade(HWND page) {
  if (EPlate.kind != 3) return;
  double density = 0;
  if (std::sscanf(GetMsg(kMsgEPlateDensityGrades + EPlate.densityGrade) + 1, "%lf", &density) == 1)
    EPlate.density = density;
  ShowPlateBetValues(page);
}

void FillList(HWND page, int id, const int* messages, int count, int selection) {
  SendDlgItemMessageA(page, id, CB_RESETCONTENT, 0, 0);
  for (int i = 0; i < count; ++i)
    SendDlgItemMessageA(page, id, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(GetMsg(messages[i])));
  SendDlgItemMessageA(page, id, CB_SETCURSEL, selection, 0);
}

void FillRange(HWND page, int id, int first, int count, int selection) {
  int messages[16];
  for (int i = 0; i < count; ++i) messages[i] = first + i;
  FillList(page, id, messages, count, selection);
}

void InitBetPage(HWND page) {
  AddPageTips(page);
  AddMaterialPageTips(page);
  FillList(page, IDC_PLATEBET_KIND, kKindMessages, 4, EPlate.kind);
  FillConcreteClassList(page);
  FillRange(page, IDC_PLATEBET_GRADE, kMsgEPlateDensityGrades, kPlateDensityGradeCount,
            EPlate.densityGrade);
  ShowPlateBetValues(page);
  EnablePlateBetControls(page);
}

bool HandleBetCommand(HWND page, int id, int code) {
  if (code != CBN_SELCHANGE) return false;
  int selection = GetComboSelection(page, id);
  if (selection < 0) return true;
  if (id == IDC_PLATEBET_KIND) {
    EPlate.kind = selection;
    EnablePlateBetControls(page);
    FillConcreteClassList(page);
    DensityFromGrade(page);
  } else if (id == IDC_PLATEBET_GRADE) {
    EPlate.densityGrade = selection;
    FillConcreteClassList(page);
    DensityFromGrade(page);
  } else if (id == IDC_PLATEBET_CLASS) {
    char text[64] = "";
    SendDlgItemMessageA(page, id, CB_GETLBTEXT, selection, reinterpret_cast<LPARAM>(text));
    for (int i = 0; i < kPlateClassCount; ++i)
      if (std::strcmp(text, GetMsg(kMsgEPlateConcreteClasses + i)) == 0) EPlate.classIndex = i;
  } else {
    return false;
  }
  return true;
}

void EnablePlateTrControls(HWND page) {
  EnableWindow(GetDlgItem(page, IDC_PLATETR_REQUIREMENT), FALSE);
  bool on = EPlate.crackCheck != 0;
  for (int id : {IDC_PLATETR_WIDTH_RULE, IDC_PLATETR_OPTION, IDC_PLATETR_CRACK_LIMIT})
    EnableWindow(GetDlgItem(page, id), on);
}

void InitTrPage(HWND page) {
  AddPageTips(page);
  AddCrackPageTips(page);
  FillRange(page, IDC_PLATETR_REQUIREMENT, kMsgEPlateCrackRequirements, 2, EPlate.crackCheck);
  FillRange(page, IDC_PLATETR_WIDTH_RULE, kMsgEPlateCrackWidthRules, 2, EPlate.crackWidthRule);
  // The choice that sets the creep factor and nu of the deflection is the air's humidity, so
  // its list shows the humidity texts (all three: each has its own factors); the other list,
  // only shown and reported, the kind of bars.
  FillRange(page, IDC_PLATETR_OPTION, kMsgEPlateBarKinds, 3, EPlate.crackOption);
  FillRange(page, IDC_PLATETR_HUMIDITY, kMsgEPlateHumidities, 3, EPlate.humidity);
  EnablePlateTrControls(page);
  ShowCrackLimit(page);
}

bool HandleTrCommand(HWND page, int id, int code) {
  if (code != CBN_SELCHANGE) return false;
  int selection = GetComboSelection(page, id);
  if (selection < 0) return true;
  if (id == IDC_PLATETR_WIDTH_RULE) EPlate.crackWidthRule = selection;
  else if (id == IDC_PLATETR_OPTION) EPlate.crackOption = selection;
  else if (id == IDC_PLATETR_HUMIDITY) EPlate.humidity = selection;
  else return false;
  return true;
}

INT_PTR PageMessage(HWND page, UINT message, WPARAM wparam, LPARAM lparam, int index) {
  const SheetPage& info = EPlatePage(index);
  if (HandlePlateInputMessage(page, message, wparam, lparam, info)) return TRUE;
  INT_PTR result = FALSE;
  if (HandleSheetPageMessage(page, message, wparam, lparam, info, &result)) return result;
  return FALSE;
}

}  // namespace

int ReadPlateBetPage(HWND page) {
  struct Field { int id; double EPlateState::*member; } fields[] = {
      {IDC_PLATEBET_GAMMA_B2, &EPlateState::gammaB2},
      {IDC_PLATEBET_SECOND, &EPlateState::gammaSecond},
      {IDC_PLATEBET_DENSITY, &EPlateState::density}};
  EPlateState read = EPlate;
  for (const Field& f : fields)
    if (IsWindowEnabled(GetDlgItem(page, f.id)) && !ReadPlateField(page, &read, f.id, f.member, 1))
      return 1;
  EPlate = read;
  return 0;
}

void ShowCrackLimit(HWND page) {
  SetItemQuantity(page, IDC_PLATETR_CRACK_LIMIT, EPlate.crackLimit, QuantitySection);
}

int ReadCrackLimit(HWND page) {
  EPlateState read = EPlate;
  if (!ReadPlateField(page, &read, IDC_PLATETR_CRACK_LIMIT, &EPlateState::crackLimit, 1)) return 1;
  EPlate = read;
  return 0;
}

INT_PTR CALLBACK DlgPlateBet(HWND page, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_INITDIALOG) {
    InitBetPage(page);
    return TRUE;
  }
  if (message == WM_COMMAND && HandleBetCommand(page, LOWORD(wparam), HIWORD(wparam)))
    return TRUE;
  return PageMessage(page, message, wparam, lparam, PLATE_PAGE_BET);
}

INT_PTR CALLBACK DlgPlateTr(HWND page, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_INITDIALOG) {
    InitTrPage(page);
    return TRUE;
  }
  if (message == WM_COMMAND && HandleTrCommand(page, LOWORD(wparam), HIWORD(wparam)))
    return TRUE;
  return PageMessage(page, message, wparam, lparam, PLATE_PAGE_TR);
}
