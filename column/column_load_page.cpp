// The column loads page: one load case at a time in the fields, written into the record by
// Apply, Calculate, OK, the preview and when the page is left with edits pending.
#include "column/column_load_page.h"

#include <cstdio>
#include <initializer_list>
#include <string>

#include "column/column_ids.h"
#include "column/column_load_rules.h"
#include "column/column_messages.h"
#include "column/column_page_pictures_win32.h"
#include "column/column_pictures.h"
#include "frame/app.h"
#include "frame/bad_value_box.h"
#include "frame/bitmaps.h"
#include "frame/controls.h"
#include "frame/messages.h"
#include "frame/number_format.h"
#include "frame/units.h"
#include "output/factor_indicator.h"
#include "output/report_context.h"
#include "output/report_helpers.h"
#include "section/member_ranges.h"

namespace {

// Runs the loads page as a property sheet page over one column record. Each window message finds
// the record through the binding pointer kept in the dialog's user data. ShowColumnLoad moves the
// selected case from the record to the controls and ApplyColumnLoad moves it back, both converting
// through the rules in column_load_rules. The Apply button doubles as the edit state: a change by
// the user enables it, ShowColumnLoad disables it. After cases are added or deleted, the combo
// must be refilled before the fields and the enabled states are refreshed, because both look up
// the selected case there.
constexpr int kLoadPageIndex = 1;
constexpr int kLoadPicture = 2460;
constexpr int kPreviewTitle = 140;

// While the page writes its own fields their change notices are no edits.
bool Filling = false;

// The pointer is null until WM_INITDIALOG stores it, so RecordOf may be called only after
// DlgColumnLoad has checked the binding.
const ColumnLoadBinding* BindingOf(HWND page) {
  return reinterpret_cast<const ColumnLoadBinding*>(GetWindowLongPtrA(page, DWLP_USER));
}
ColumnState& RecordOf(HWND page) { return *BindingOf(page)->record; }

void Enable(HWND page, int id, bool on) { EnableWindow(GetDlgItem(page, id), on ? TRUE : FALSE); }

ColumnLoadUnits Units() { return GetColumnLoadUnits(UnitSettings); }

// The distributed loads' unit: force per length.
std::string DistributedLoadUnit() {
  return std::string(UnitSettings.force.name) + "/" + UnitSettings.length.name;
}

// The fields of the values, the second plane's after the first's.
struct ValueField {
  // The table drives filling, reading and change detection alike. The end shears have `typed`
  // false: they are shown but not read back, since they follow from the moments and the
  // distributed load. QuantityOther marks a distributed load, whose factor is force over length.
  int id;
  double ColumnLoadFields::*value;
  int type;
  bool typed;
  bool secondPlane;
};
const ValueField kValueFields[] = {
    {IDC_COLLOAD_QZ, &ColumnLoadFields::qz, QuantityOther, true, false},
    {IDC_COLLOAD_N, &ColumnLoadFields::N, QuantityForce, true, false},
    {IDC_COLLOAD_MY1, &ColumnLoadFields::My1, QuantityMoment, true, false},
    {IDC_COLLOAD_QZ1, &ColumnLoadFields::Qz1, QuantityForce, false, false},
    {IDC_COLLOAD_MY2, &ColumnLoadFields::My2, QuantityMoment, true, false},
    {IDC_COLLOAD_QZ2, &ColumnLoadFields::Qz2, QuantityForce, false, false},
    {IDC_COLLOAD_QY, &ColumnLoadFields::qy, QuantityOther, true, true},
    {IDC_COLLOAD_MKR, &ColumnLoadFields::Mkr, QuantityMoment, true, true},
    {IDC_COLLOAD_MZ1, &ColumnLoadFields::Mz1, QuantityMoment, true, true},
    {IDC_COLLOAD_QY1, &ColumnLoadFields::Qy1, QuantityForce, false, true},
    {IDC_COLLOAD_MZ2, &ColumnLoadFields::Mz2, QuantityMoment, true, true},
    {IDC_COLLOAD_QY2, &ColumnLoadFields::Qy2, QuantityForce, false, true},
};

// The selected case, -1 when none is selected or there is none.
int SelectedCase(HWND page) {
  LRESULT selected = SendDlgItemMessageA(page, IDC_COLLOAD_CASE, CB_GETCURSEL, 0, 0);
  // CB_GETCURSEL gives -1 for no selection. The upper bound keeps the result a valid index into
  // Loads even when the combo still lists more cases than the record holds.
  if (selected < 0 || selected >= RecordOf(page).LoadCount) return -1;
  return static_cast<int>(selected);
}

// The enabled state of the Apply button is the only mark of unsaved edits, so enabling or
// disabling it elsewhere also decides whether ApplyPending writes anything.
bool Pending(HWND page) { return IsWindowEnabled(GetDlgItem(page, IDC_COLLOAD_APPLY)) != 0; }

// Entries are numbered from 1 while `selected` counts from 0; -1 clears the selection. Setting the
// selection by message sends no notification, so the callers run ShowColumnLoad themselves.
void FillCaseCombo(HWND page, int selected) {
  SendDlgItemMessageA(page, IDC_COLLOAD_CASE, CB_RESETCONTENT, 0, 0);
  char text[8];
  for (int k = 1; k <= RecordOf(page).LoadCount; ++k) {
    std::snprintf(text, sizeof text, "%d", k);
    SendDlgItemMessageA(page, IDC_COLLOAD_CASE, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
  }
  SendDlgItemMessageA(page, IDC_COLLOAD_CASE, CB_SETCURSEL, selected, 0);
}

void SetUnitLabels(HWND page) {
  const std::string load = DistributedLoadUnit();
  for (int id : {IDC_COLLOAD_QZ_UNIT, IDC_COLLOAD_QY_UNIT}) SetDlgItemTextA(page, id, load.c_str());
  for (int id : {IDC_COLLOAD_N_UNIT, IDC_COLLOAD_QZ1_UNIT, IDC_COLLOAD_QZ2_UNIT,
                 IDC_COLLOAD_QY1_UNIT, IDC_COLLOAD_QY2_UNIT})
    SetDlgItemTextA(page, id, UnitSettings.force.name);
  for (int id : {IDC_COLLOAD_MY1_UNIT, IDC_COLLOAD_MY2_UNIT, IDC_COLLOAD_MKR_UNIT,
                 IDC_COLLOAD_MZ1_UNIT, IDC_COLLOAD_MZ2_UNIT})
    SetDlgItemTextA(page, id, UnitSettings.moment.name);
}

// Sets what can be used from the number of cases, the second plane and the stored kind of the
// selected case. With no case the value fields are zeroed here, because ShowColumnLoad returns
// early then and would leave the last case's numbers standing.
void EnableControls(HWND page) {
  const ColumnState& r = RecordOf(page);
  const bool any = r.LoadCount != 0;
  Filling = true;
  if (!any)
    for (const ValueField& f : kValueFields) SetDlgItemTextA(page, f.id, "0");
  Filling = false;
  for (int id : {IDC_COLLOAD_CASE, IDC_COLLOAD_KIND, IDC_COLLOAD_DELETE, IDC_COLLOAD_QZ,
                 IDC_COLLOAD_N, IDC_COLLOAD_MY1, IDC_COLLOAD_MY2, IDC_COLLOAD_SELF_WEIGHT})
    Enable(page, id, any);
  if (!any) Enable(page, IDC_COLLOAD_APPLY, false);
  const bool second = any && ColumnLoadHasSecondPlane(r);
  for (int id : {IDC_COLLOAD_MKR, IDC_COLLOAD_MZ1, IDC_COLLOAD_MZ2, IDC_COLLOAD_QY})
    Enable(page, id, second);
  // Add stays available with no case, as it is the way to get the first one, and stops at
  // kColumnMaxLoads.
  Enable(page, IDC_COLLOAD_ADD, r.LoadCount < kColumnMaxLoads);
  Enable(page, IDC_COLUMN_PREVIEW, any);
  int selected = SelectedCase(page);
  Enable(page, IDC_COLLOAD_SHARE,
         any && selected >= 0 && ColumnLoadKindHasShare(r.Loads[selected].Kind));
}

// A value field's range (section/member_ranges.h) in the user's unit: a force, a moment or
// a distributed load of either sign. The range names the unit kept in `unit`.
FieldRange LoadValueRange(const ValueField& f, std::string* unit) {
  // The returned range points into the caller's `unit` string, which must therefore outlive the
  // range and stay unchanged while it is used.
  const ColumnLoadUnits u = Units();
  if (f.type == QuantityForce) {
    *unit = UnitSettings.force.name;
    return {-kMaxForce, kMaxForce, u.force, QuantityForce, unit->c_str()};
  }
  if (f.type == QuantityMoment) {
    *unit = UnitSettings.moment.name;
    return {-kMaxMoment, kMaxMoment, u.moment, QuantityMoment, unit->c_str()};
  }
  *unit = DistributedLoadUnit();
  return {-kMaxDistributedLoad, kMaxDistributedLoad, u.force / u.length, f.type, unit->c_str()};
}

// A typed number in the field's unit; one that is no number within the field's range is
// named with its range and gives false.
bool ReadNumber(HWND page, const ValueField& f, double* value) {
  std::string unit;
  // Limits are stored in base units and divided by the factor here. With kN (factor 1000) a typed
  // 100 is compared with kMaxForce / 1000 and returned as 100; StoreColumnLoadFields does the
  // conversion later. Leaving the factor in the range would scale the value twice.
  FieldRange range = LoadValueRange(f, &unit);
  // The page keeps the shown number: the range is judged on it, in the shown unit.
  range.low /= range.factor;
  range.high /= range.factor;
  range.factor = 1.0;
  return ReadFieldInRange(page, f.id, nullptr, range, value);
}

// Applies the pending edits, if any: the page's read when it is left or calculates.
int ApplyPending(HWND page) {
  if (!Pending(page) || RecordOf(page).LoadCount == 0) return 0;
  return ApplyColumnLoad(page);
}

void InitLoadPage(HWND page) {
  const ColumnLoadBinding* b = BindingOf(page);
  SetUnitLabels(page);
  AddPageTips(page);
  SetButtonIcon(page, IDC_COLUMN_PREVIEW, 70);
  // The end shears are results, so their fields stay disabled for the life of the page;
  // EnableControls leaves them out.
  for (int id : {IDC_COLLOAD_QZ1, IDC_COLLOAD_QZ2, IDC_COLLOAD_QY1, IDC_COLLOAD_QY2})
    Enable(page, id, false);
  SendDlgItemMessageA(page, IDC_COLLOAD_KIND, LB_RESETCONTENT, 0, 0);
  for (int kind = 0; kind < 5; ++kind) AddListString(page, IDC_COLLOAD_KIND, GetMsg(kMsgFirstLoadKind + kind), 0, 0);
  SendDlgItemMessageA(page, IDC_COLLOAD_KIND, LB_SETCURSEL, 0, 0);
  // The combo comes before ShowColumnLoad, which needs a selected case. With an empty record
  // nothing gets selected and the first load kind set above remains.
  FillCaseCombo(page, 0);
  ShowColumnLoad(page);
  if (b->picture && ResourceModule) {
    // The bitmap is kept through the binding, so it is loaded once and found again when the page
    // is created anew. The page does not delete it.
    if (!*b->picture)
      *b->picture = LoadTransparentBitmap(ResourceModule, kLoadPicture, RGB(192, 192, 192),
                                          GetSysColor(COLOR_BTNFACE));
    if (*b->picture) {
      BITMAP info;
      GetObjectA(*b->picture, sizeof info, &info);
      HWND item = GetDlgItem(page, IDC_COLLOAD_PICTURE);
      SendMessageA(item, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(*b->picture));
      SetWindowPos(item, nullptr, 0, 0, info.bmWidth, info.bmHeight,
                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
  }
  EnableControls(page);
}

void AddCase(HWND page) {
  // A negative result means the record is full and nothing changed. Otherwise it is the new case's
  // index, and the fields show what its slot already held.
  int added = AddColumnLoadCase(&RecordOf(page));
  if (added < 0) return;
  FillCaseCombo(page, added);
  ShowColumnLoad(page);
  EnableControls(page);
  SetFocus(GetDlgItem(page, IDC_COLLOAD_QZ));
}

void DeleteCase(HWND page) {
  int selected = DeleteColumnLoadCase(&RecordOf(page), SelectedCase(page));
  if (selected < 0) return;
  // The index returned for an emptied record is 0, which would select an entry that does not
  // exist, hence the -1.
  FillCaseCombo(page, RecordOf(page).LoadCount ? selected : -1);
  ShowColumnLoad(page);
  EnableControls(page);
  Enable(page, IDC_COLLOAD_APPLY, false);
}

// A new kind: kinds without a typed share take 1.0 at once; the kind is stored by Apply.
void KindChosen(HWND page) {
  ColumnState& r = RecordOf(page);
  Enable(page, IDC_COLLOAD_APPLY, true);
  int selected = SelectedCase(page);
  if (selected < 0) return;
  LRESULT kind = SendDlgItemMessageA(page, IDC_COLLOAD_KIND, LB_GETCURSEL, 0, 0);
  const bool share = ColumnLoadKindHasShare(static_cast<int>(kind));
  if (!share) r.Loads[selected].LongShare = 1.0;
  Enable(page, IDC_COLLOAD_SHARE, share);
  // Writing the share raises a change notice as typing does; the flag keeps HandleCommand from
  // taking it for an edit.
  Filling = true;
  SetItemQuantity(page, IDC_COLLOAD_SHARE, r.Loads[selected].LongShare, QuantityCoefficient);
  Filling = false;
}

// The diagrams of one case of the column.
struct ColumnLoadPreview {
  const ColumnState* record;
  const ColumnLoad* load;
};

void DrawLoadPreview(Canvas* canvas, const CanvasRect& box, const ReportContext& context,
                     const void* data) {
  const auto& preview = *static_cast<const ColumnLoadPreview*>(data);
  DrawColumnLoadSchemes(canvas, box, context, *preview.record, *preview.load);
}

void Preview(HWND page) {
  ColumnState& r = RecordOf(page);
  // The case is applied even when nothing is pending, so the drawing uses the shown values; a bad
  // field ends the preview before it opens.
  if (r.LoadCount == 0 || ApplyColumnLoad(page)) return;
  int selected = SelectedCase(page);
  // The binding holds a pointer to this local, which in turn points into the record, so neither
  // may be used after Preview returns.
  const ColumnLoadPreview preview = {&r, &r.Loads[selected < 0 ? 0 : selected]};
  PreviewBinding binding{DrawLoadPreview, &preview};
  binding.title = kPreviewTitle;
  ShowColumnPreview(page, binding);
}

bool IsValueEdit(int id) {
  for (const ValueField& f : kValueFields)
    if (f.id == id) return true;
  return id == IDC_COLLOAD_SHARE;
}

bool HandleCommand(HWND page, int id, int code) {
  const ColumnLoadBinding* b = BindingOf(page);
  switch (id) {
    case IDC_COLLOAD_ADD:
      AddCase(page);
      return true;
    case IDC_COLLOAD_DELETE:
      DeleteCase(page);
      return true;
    case IDC_COLLOAD_KIND:
      // Only a changed selection counts. Other list notices are still reported as handled.
      if (code == LBN_SELCHANGE) KindChosen(page);
      return true;
    case IDC_COLLOAD_CASE:
      if (code == CBN_SELENDOK) ShowColumnLoad(page);
      return true;
    case IDC_COLLOAD_APPLY:
      if (RecordOf(page).LoadCount) ApplyColumnLoad(page);
      return true;
    case IDC_COLLOAD_SELF_WEIGHT:
      Enable(page, IDC_COLLOAD_APPLY, true);
      return true;
    case IDC_COLUMN_PREVIEW:
      Preview(page);
      return true;
    case CalcButtonId:
    case ReportButtonId:
      // A bad field stops the calculation, so it does not run on values that differ from the
      // fields. The callback is optional.
      if (ApplyPending(page) == 0 && b->calculate) b->calculate(page);
      return true;
  }
  // Notices raised by the page's own filling are consumed too, but do not enable Apply.
  if (code == EN_CHANGE && IsValueEdit(id)) {
    if (!Filling && RecordOf(page).LoadCount) Enable(page, IDC_COLLOAD_APPLY, true);
    return true;
  }
  return false;
}

void ActivateLoadPage(HWND page) {
  if (CalcButton) EnableWindow(CalcButton, TRUE);
  if (ReportButton) EnableWindow(ReportButton, FALSE);
  HideFactorIndicator();
  SetUnitLabels(page);
  // The general page may have switched the plane or the section since.
  bool pending = Pending(page);
  EnableControls(page);
  if (pending && RecordOf(page).LoadCount) Enable(page, IDC_COLLOAD_APPLY, true);
}

}  // namespace

void FreeColumnPicture(HBITMAP* picture) {
  if (*picture) DeleteObject(*picture);
  *picture = nullptr;
}

void ShowColumnLoad(HWND page) {
  ColumnState& r = RecordOf(page);
  int selected = SelectedCase(page);
  if (selected < 0) return;
  ColumnLoad& load = r.Loads[selected];
  SendDlgItemMessageA(page, IDC_COLLOAD_KIND, LB_SETCURSEL, load.Kind, 0);
  // The shears are derived into the record before the conversion, so the fields show results that
  // match the current moments, loads and column height.
  DeriveColumnLoadShears(r, &load);
  const bool second = ColumnLoadHasSecondPlane(r);
  const ColumnLoadFields shown = ShowColumnLoadFields(load, Units(), second);
  Filling = true;
  for (const ValueField& f : kValueFields) {
    if (f.secondPlane && !second)
      SetDlgItemTextA(page, f.id, "0");
    else
      SetItemQuantity(page, f.id, shown.*f.value, f.type);
  }
  SetItemQuantity(page, IDC_COLLOAD_SHARE, load.LongShare, QuantityCoefficient);
  Filling = false;
  Enable(page, IDC_COLLOAD_SHARE, ColumnLoadKindHasShare(load.Kind));
  CheckDlgButton(page, IDC_COLLOAD_SELF_WEIGHT, load.SelfWeight ? BST_CHECKED : BST_UNCHECKED);
  // This comes last: the fields now equal the record, so nothing is pending.
  Enable(page, IDC_COLLOAD_APPLY, false);
}

int ApplyColumnLoad(HWND page) {
  ColumnState& r = RecordOf(page);
  const bool second = ColumnLoadHasSecondPlane(r);
  // Values are gathered in a local first, so a bad value field returns 1 before the record is
  // touched. Second-plane fields are skipped when unused and stay 0.
  ColumnLoadFields typed = {};
  for (const ValueField& f : kValueFields) {
    if (!f.typed || (f.secondPlane && !second)) continue;
    if (!ReadNumber(page, f, &(typed.*f.value))) return 1;
  }
  LRESULT kind = SendDlgItemMessageA(page, IDC_COLLOAD_KIND, LB_GETCURSEL, 0, 0);
  int selected = SelectedCase(page);
  ColumnLoad& load = r.Loads[selected < 0 ? 0 : selected];
  // With no list selection LB_GETCURSEL gives a negative value, stored as kind 0.
  load.Kind = kind < 0 ? 0 : static_cast<int>(kind);
  StoreColumnLoadFields(typed, Units(), second, &load);
  load.SelfWeight = IsDlgButtonChecked(page, IDC_COLLOAD_SELF_WEIGHT) == BST_CHECKED ? 1 : 0;
  if (ColumnLoadKindHasShare(load.Kind)) {
    double share = 0;
    const FieldRange range = {kLongTermShareRange.low, kLongTermShareRange.high, 1.0,
                              QuantityCoefficient};
    if (!ReadFieldInRange(page, IDC_COLLOAD_SHARE, nullptr, range, &share)) return 1;
    load.LongShare = share;
  } else {
    load.LongShare = 1.0;
  }
  // Showing the case again recomputes the shears from the new values and clears the pending state.
  ShowColumnLoad(page);
  return 0;
}

INT_PTR CALLBACK DlgColumnLoad(HWND page, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_INITDIALOG) {
    const auto* sheetPage = reinterpret_cast<const PROPSHEETPAGEA*>(lparam);
    SetWindowLongPtrA(page, DWLP_USER, sheetPage ? sheetPage->lParam : 0);
    if (BindingOf(page)) InitLoadPage(page);
    return TRUE;
  }
  const ColumnLoadBinding* b = BindingOf(page);
  // Windows sends a dialog some messages, such as WM_SETFONT, before WM_INITDIALOG, when no
  // binding is stored yet.
  if (!b) return FALSE;
  if (message == WM_COMMAND && HandleCommand(page, LOWORD(wparam), HIWORD(wparam))) return TRUE;
  if (message == WM_NOTIFY && reinterpret_cast<const NMHDR*>(lparam)->code == PSN_SETACTIVE)
    ActivateLoadPage(page);
  // ApplyPending is handed over as the page's read function, which is how pending edits reach the
  // record through the shared sheet handling.
  const SheetPage info = {b->mode, kLoadPageIndex, b->helpContext, ApplyPending, nullptr};
  INT_PTR result = FALSE;
  if (HandleSheetPageMessage(page, message, wparam, lparam, info, &result)) return result;
  return FALSE;
}
