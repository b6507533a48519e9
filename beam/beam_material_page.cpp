// The concrete page "BeamBet" and the crack page "BeamTr" of the beam modes, bound to the
// mode's record: they show the record, store each list choice at once and read the numbers
// when the page is left; the rules live in beam/beam_concrete_rules.
#include "beam/beam_material_pages.h"

#include <cstdio>
#include <initializer_list>

#include "beam/beam_concrete_rules.h"
#include "beam/beam_ids.h"
#include "beam/beam_messages.h"
#include "beam/beam_page_kit.h"
#include "frame/bad_value_box.h"
#include "frame/config.h"
#include "frame/controls.h"
#include "frame/messages.h"
#include "frame/number_format.h"
#include "frame/units.h"
#include "output/factor_indicator.h"
#include "section/member_ranges.h"

namespace {

constexpr int kConcretePageIndex = 2;
constexpr int kCrackPageIndex = 3;
// The working-condition factor without and with the long-lasting load's reduction.
constexpr double kWorkFactorSuggestions[] = {1.0, 0.9};

const BeamMaterialBinding& BindingOf(HWND page) {
  return *reinterpret_cast<const BeamMaterialBinding*>(GetWindowLongPtrA(page, DWLP_USER));
}

// The fields the pages edit, of a beam record or of the binding's own record.
ConcreteAndCracks& ConcreteOf(const BeamMaterialBinding& b) {
  return b.record ? b.record->concrete : *b.concrete;
}
const SteelChoice& SteelOf(const BeamMaterialBinding& b) {
  return b.record ? b.record->steel : *b.steel;
}
const SectionData& SectionOf(const BeamMaterialBinding& b) {
  return b.record ? b.record->section : *b.section;
}
ConcreteAndCracks& ConcreteOf(HWND page) { return ConcreteOf(BindingOf(page)); }

void SetDefaultCrackWidthsOf(const BeamMaterialBinding& b, HWND crackPage);

void TakeBinding(HWND page, LPARAM lparam) {
  const auto* sheetPage = reinterpret_cast<const PROPSHEETPAGEA*>(lparam);
  SetWindowLongPtrA(page, DWLP_USER, sheetPage->lParam);
}

// The selection of a list, 0 when none.
int Selection(HWND page, int id) { return GetComboSelection(page, id); }

void FillMessages(HWND page, int id, int first, int count, int selected) {
  SendDlgItemMessageA(page, id, CB_RESETCONTENT, 0, 0);
  for (int i = 0; i < count; ++i) AddListString(page, id, GetMsg(first + i), 1, 0);
  SendDlgItemMessageA(page, id, CB_SETCURSEL, selected, 0);
}

// Fills a combo with the shown texts of the offered entries of a tailed list and selects
// the stored one (the first when it is not offered); false when nothing is offered.
bool FillTailedCombo(HWND page, int id, int firstMessage, const int* offered, int count,
                     int stored) {
  SendDlgItemMessageA(page, id, CB_RESETCONTENT, 0, 0);
  char shown[128];
  for (int i = 0; i < count; ++i)
    if (ListEntryText(GetMsg(firstMessage + offered[i]), shown, sizeof shown))
      AddListString(page, id, shown, 1, 0);
  if (count == 0) return false;
  SendDlgItemMessageA(page, id, CB_SETCURSEL,
                      OfferedPosition(firstMessage, offered, count, stored), 0);
  return true;
}

// The index of the tailed entry the combo shows; -1 when none matches.
int SelectedTailedEntry(HWND page, int id, int firstMessage, int messageCount) {
  char selected[128] = "";
  LRESULT index = SendDlgItemMessageA(page, id, CB_GETCURSEL, 0, 0);
  if (index < 0 || SendDlgItemMessageA(page, id, CB_GETLBTEXTLEN, index, 0) >= 127) return -1;
  SendDlgItemMessageA(page, id, CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(selected));
  return MatchListEntry(firstMessage, messageCount, selected);
}

void Enable(HWND page, int id, bool on) { EnableWindow(GetDlgItem(page, id), on ? TRUE : FALSE); }
void Show(HWND page, int id, bool on) { ShowWindow(GetDlgItem(page, id), on ? SW_SHOW : SW_HIDE); }

// A page read: the first field without a number in its range is reported and keeps the
// user there. The labels of the fields below carry their units where they have one.
bool ReadField(HWND page, int id, ValueRange range, double* value) {
  return ReadBeamField(page, id, range, 1.0, QuantityCoefficient, value, "");
}
bool ReadConcreteField(HWND page, int id, double* value) {
  ValueRange range = {};
  FindBeamItemRange(id, true, &range);
  return ReadField(page, id, range, value);
}

void DressActivePage() {
  if (CalcButton) EnableWindow(CalcButton, TRUE);
  if (ReportButton) EnableWindow(ReportButton, FALSE);
  HideFactorIndicator();
}

// ---- The concrete page ------------------------------------------------------------

void ShowDensityOfGrade(HWND page) {
  ConcreteAndCracks& c = ConcreteOf(page);
  if (c.concreteKind != 4) return;
  double density = 0;
  if (DensityOfGradeText(GetMsg(kMsgFirstDensityGrade + c.densityGrade), &density))
    c.density = density;
  SetItemQuantity(page, IDC_BEAMBET_DENSITY, c.density, QuantityCoefficient);
}

void ShowConcretePage(HWND page) {
  const ConcreteAndCracks& c = ConcreteOf(page);
  SetItemQuantity(page, IDC_BEAMBET_RB_FACTOR, c.rbFactor, QuantityCoefficient);
  SetItemQuantity(page, IDC_BEAMBET_WORK_FACTOR, c.workFactor, QuantityCoefficient);
  SetItemQuantity(page, IDC_BEAMBET_BETA, c.longTermBeta, QuantityCoefficient);
  SetItemQuantity(page, IDC_BEAMBET_DENSITY, c.density, QuantityCoefficient);
  ShowDensityOfGrade(page);
}

int ReadConcretePage(HWND page) {
  ConcreteAndCracks& c = ConcreteOf(page);
  if (!ReadConcreteField(page, IDC_BEAMBET_RB_FACTOR, &c.rbFactor)) return 1;
  if (!ReadConcreteField(page, IDC_BEAMBET_WORK_FACTOR, &c.workFactor)) return 1;
  if (c.hardeningKind == 0 && !ReadConcreteField(page, IDC_BEAMBET_BETA, &c.longTermBeta))
    return 1;
  if (IsWindowEnabled(GetDlgItem(page, IDC_BEAMBET_DENSITY)) &&
      !ReadConcreteField(page, IDC_BEAMBET_DENSITY, &c.density))
    return 1;
  return 0;
}

void EnableConcreteControls(HWND page) {
  ConcreteControlStates on = ConcreteControlsFor(ConcreteOf(page));
  for (int id : {IDC_BEAMBET_GRADE_LABEL, IDC_BEAMBET_SUBKIND_LABEL, IDC_BEAMBET_GRADE,
                 IDC_BEAMBET_SUBKIND})
    Enable(page, id, on.lightweightLists);
  Enable(page, IDC_BEAMBET_BETA, on.betaField);
  Enable(page, IDC_BEAMBET_DENSITY, on.densityField);
}

void FillConcreteClassCombo(HWND page) {
  const ConcreteAndCracks& c = ConcreteOf(page);
  int offered[kConcreteClassCount];
  int count = OfferedClassEntries(c.concreteKind, c.densityGrade, offered);
  FillTailedCombo(page, IDC_BEAMBET_CLASS, kConcreteClassMessage, offered, count, c.concreteClass);
  // The class handler stores what is selected now: a class no longer offered gives way.
  SendMessageA(page, WM_COMMAND, MAKEWPARAM(IDC_BEAMBET_CLASS, CBN_SELENDOK),
               reinterpret_cast<LPARAM>(GetDlgItem(page, IDC_BEAMBET_CLASS)));
}

void InitConcretePage(HWND page) {
  const ConcreteAndCracks& c = ConcreteOf(page);
  AddPageTips(page);
  AddMaterialPageTips(page);
  FillMessages(page, IDC_BEAMBET_KIND, 1180, 5, c.concreteKind);
  FillConcreteClassCombo(page);
  FillMessages(page, IDC_BEAMBET_GRADE, 1220, 13, c.densityGrade);
  FillMessages(page, IDC_BEAMBET_SUBKIND, 1200, 4, c.lightweightVariant);
  // The factor's usual values offered as numbers, so that a choice reads back as one.
  SendDlgItemMessageA(page, IDC_BEAMBET_WORK_FACTOR, CB_RESETCONTENT, 0, 0);
  for (double suggestion : kWorkFactorSuggestions)
    AddListString(page, IDC_BEAMBET_WORK_FACTOR, FormatQuantity(suggestion, QuantityCoefficient), 1, 0);
  FillMessages(page, IDC_BEAMBET_HARDENING, 1190, 3, c.hardeningKind);
  ShowConcretePage(page);
  EnableConcreteControls(page);
}

bool ConcreteChoice(HWND page, int id) {
  ConcreteAndCracks& c = ConcreteOf(page);
  switch (id) {
    case IDC_BEAMBET_KIND:
      c.concreteKind = Selection(page, id);
      EnableConcreteControls(page);
      FillConcreteClassCombo(page);
      ShowDensityOfGrade(page);
      return true;
    case IDC_BEAMBET_GRADE:
      c.densityGrade = Selection(page, id);
      FillConcreteClassCombo(page);
      ShowDensityOfGrade(page);
      return true;
    case IDC_BEAMBET_SUBKIND:
      c.lightweightVariant = Selection(page, id);
      return true;
    case IDC_BEAMBET_HARDENING:
      c.hardeningKind = Selection(page, id);
      EnableConcreteControls(page);
      return true;
    case IDC_BEAMBET_CLASS: {
      int index = SelectedTailedEntry(page, id, kConcreteClassMessage, kConcreteClassCount);
      if (index >= 0) c.concreteClass = index;
      return true;
    }
  }
  return false;
}

// ---- The crack page ---------------------------------------------------------------

void ShowCrackPage(HWND page) {
  const BeamMaterialBinding& b = BindingOf(page);
  ConcreteAndCracks& c = ConcreteOf(b);
  SetItemQuantity(page, IDC_BEAMTR_WIDTH1, c.crackWidth1, QuantitySection);
  SetItemQuantity(page, IDC_BEAMTR_WIDTH2, c.crackWidth2, QuantitySection);
  if (b.reinforcement) SetDlgItemTextA(page, IDC_BEAMTR_CENTROID_UNIT, UnitSettings.section.name);
  SetItemQuantity(page, IDC_BEAMTR_CENTROID,
                  c.barCentroidDistance * 0.01 / UnitSettings.section.factor, QuantitySection);
  HumidityList list = CrackHumidityList(GetCodeFlag(), &c.airHumidity);
  FillMessages(page, IDC_BEAMTR_HUMIDITY, list.firstMessage, list.count, c.airHumidity);
}

int ReadCrackPage(HWND page) {
  ConcreteAndCracks& c = ConcreteOf(page);
  if (!ReadField(page, IDC_BEAMTR_WIDTH1, kCrackWidthRange, &c.crackWidth1)) return 1;
  if (!ReadField(page, IDC_BEAMTR_WIDTH2, kCrackWidthRange, &c.crackWidth2)) return 1;
  return ReadBeamField(page, IDC_BEAMTR_CENTROID, kBarCentroidRange,
                       UnitSettings.section.factor * 100.0, QuantitySection,
                       &c.barCentroidDistance)
             ? 0
             : 1;
}

void EnableCrackControls(HWND page) {
  const BeamMaterialBinding& b = BindingOf(page);
  bool on = ConcreteOf(b).crackCheck != 0;
  for (int id : {IDC_BEAMTR_WIDTH_RULE, IDC_BEAMTR_HUMIDITY, IDC_BEAMTR_BAR_DIAMETER,
                 IDC_BEAMTR_TRANS_DIAMETER, IDC_BEAMTR_SURFACE, IDC_BEAMTR_WIDTH1,
                 IDC_BEAMTR_WIDTH2})
    Enable(page, id, on);
  if (b.reinforcement) {
    Enable(page, IDC_BEAMTR_CENTROID, on);
    return;
  }
  for (int id = IDC_BEAMTR_BAR_DIAMETER; id <= IDC_BEAMTR_CENTROID; ++id) {
    Show(page, id, false);
    Enable(page, id, false);
  }
  for (int id = IDC_BEAMTR_BARS_GROUP; id <= IDC_BEAMTR_CENTROID_UNIT; ++id) Show(page, id, false);
}

// The diameter the combo shows as the record's index and size; 0 mm when it is empty.
void StoreDiameter(HWND page, int id, int32_t* index, double* diameter) {
  int entry = SelectedTailedEntry(page, id, kBarDiameterMessage, kBarDiameterCount);
  if (entry >= 0) *index = entry;
  double size = 0;
  GetComboDouble(page, id, &size);
  *diameter = size;
}

void FillCrackDiameterCombos(HWND page) {
  const BeamMaterialBinding& b = BindingOf(page);
  ConcreteAndCracks& c = ConcreteOf(b);
  int offered[kBarDiameterCount];
  int count = OfferedDiameterEntries(SteelOf(b).longClass, offered);
  FillTailedCombo(page, IDC_BEAMTR_BAR_DIAMETER, kBarDiameterMessage, offered, count,
                  c.barDiameterIndex);
  StoreDiameter(page, IDC_BEAMTR_BAR_DIAMETER, &c.barDiameterIndex, &c.barDiameter);
  count = OfferedDiameterEntries(SteelOf(b).transClass, offered);
  FillTailedCombo(page, IDC_BEAMTR_TRANS_DIAMETER, kBarDiameterMessage, offered, count,
                  c.transDiameterIndex);
  StoreDiameter(page, IDC_BEAMTR_TRANS_DIAMETER, &c.transDiameterIndex, &c.transDiameter);
}

void InitCrackPage(HWND page) {
  const BeamMaterialBinding& b = BindingOf(page);
  ConcreteAndCracks& c = ConcreteOf(b);
  AddPageTips(page);
  AddCrackPageTips(page);
  FillMessages(page, IDC_BEAMTR_CHECK, 1320, 2, c.crackCheck);
  FillMessages(page, IDC_BEAMTR_WIDTH_RULE, 1340, 3, c.crackWidthRule);
  FillMessages(page, IDC_BEAMTR_SURFACE, 1350, 3, c.barSurface);
  TakeBottomCoverAsCentroid(&c, SectionOf(b).a);
  ShowCrackPage(page);
  EnableCrackControls(page);
}

bool CrackChoice(HWND page, int id) {
  const BeamMaterialBinding& b = BindingOf(page);
  ConcreteAndCracks& c = ConcreteOf(b);
  switch (id) {
    case IDC_BEAMTR_CHECK:
      c.crackCheck = Selection(page, id);
      EnableCrackControls(page);
      return true;
    case IDC_BEAMTR_WIDTH_RULE:
      c.crackWidthRule = Selection(page, id);
      SetDefaultCrackWidthsOf(b, page);
      return true;
    case IDC_BEAMTR_HUMIDITY:
      c.airHumidity = Selection(page, id);
      return true;
    case IDC_BEAMTR_SURFACE:
      c.barSurface = Selection(page, id);
      return true;
    case IDC_BEAMTR_BAR_DIAMETER:
      if (b.reinforcement) StoreDiameter(page, id, &c.barDiameterIndex, &c.barDiameter);
      return true;
    case IDC_BEAMTR_TRANS_DIAMETER:
      if (b.reinforcement) StoreDiameter(page, id, &c.transDiameterIndex, &c.transDiameter);
      return true;
  }
  return false;
}

void ShowCrackPageActive(HWND page) {
  if (BindingOf(page).reinforcement) FillCrackDiameterCombos(page);
  ShowCrackPage(page);
}

// ---- The procedures ---------------------------------------------------------------

struct PageKind {
  int index;
  int (*read)(HWND);
  void (*show)(HWND);
  void (*init)(HWND);
  bool (*choice)(HWND, int);
};

const PageKind kConcretePage = {kConcretePageIndex, ReadConcretePage, ShowConcretePage,
                                InitConcretePage, ConcreteChoice};
const PageKind kCrackPage = {kCrackPageIndex, ReadCrackPage, ShowCrackPageActive, InitCrackPage,
                             CrackChoice};

INT_PTR HandleMaterialMessage(HWND page, UINT message, WPARAM wparam, LPARAM lparam,
                              const PageKind& kind) {
  const BeamMaterialBinding& b = BindingOf(page);
  if (message == WM_COMMAND) {
    int id = LOWORD(wparam);
    if (HIWORD(wparam) == CBN_SELENDOK && kind.choice(page, id)) return TRUE;
    if (id == CalcButtonId) {
      if (kind.read(page) == 0 && b.calculate) b.calculate(page);
      return TRUE;
    }
  }
  if (message == WM_NOTIFY && reinterpret_cast<const NMHDR*>(lparam)->code == PSN_SETACTIVE)
    DressActivePage();
  const int index = kind.index == kCrackPageIndex && b.crackPage ? b.crackPage : kind.index;
  const SheetPage info = {b.mode, index, b.helpContext, kind.read, kind.show};
  INT_PTR result = FALSE;
  if (HandleSheetPageMessage(page, message, wparam, lparam, info, &result)) return result;
  return FALSE;
}

INT_PTR HandleMaterialPage(HWND page, UINT message, WPARAM wparam, LPARAM lparam,
                           const PageKind& kind) {
  if (message == WM_INITDIALOG) {
    TakeBinding(page, lparam);
    // A template without a binding stays empty rather than reach for a record.
    if (!GetWindowLongPtrA(page, DWLP_USER)) return TRUE;
    if (BindingOf(page).sync) BindingOf(page).sync(false);
    kind.init(page);
    return TRUE;
  }
  if (!GetWindowLongPtrA(page, DWLP_USER)) return FALSE;
  const BeamMaterialBinding& b = BindingOf(page);
  const bool notify = message == WM_NOTIFY;
  if (b.sync && notify && reinterpret_cast<const NMHDR*>(lparam)->code == PSN_SETACTIVE)
    b.sync(false);
  const INT_PTR result = HandleMaterialMessage(page, message, wparam, lparam, kind);
  if (b.sync && (notify || message == WM_COMMAND)) b.sync(true);
  return result;
}

}  // namespace

namespace {

void SetDefaultCrackWidthsOf(const BeamMaterialBinding& b, HWND crackPage) {
  SetDefaultCrackWidths(&ConcreteOf(b), SteelOf(b).longClass);
  if (crackPage) ShowCrackPage(crackPage);
}

}  // namespace

void SetDefaultCrackWidthsOf(BeamState* record, HWND crackPage) {
  SetDefaultCrackWidths(&record->concrete, record->steel.longClass);
  if (crackPage) ShowCrackPage(crackPage);
}

INT_PTR CALLBACK DlgBeamBet(HWND page, UINT message, WPARAM wparam, LPARAM lparam) {
  return HandleMaterialPage(page, message, wparam, lparam, kConcretePage);
}

INT_PTR CALLBACK DlgBeamTr(HWND page, UINT message, WPARAM wparam, LPARAM lparam) {
  return HandleMaterialPage(page, message, wparam, lparam, kCrackPage);
}
