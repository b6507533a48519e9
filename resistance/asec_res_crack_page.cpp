// The reinforced section's crack page "BeamTr" (a planar section only): the crack check,
// the width rule with its default widths, the bar surface and the humidity of the design
// code, and with typed areas the bars' diameters and distance for the crack widths.
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "beam/beam_concrete_rules.h"
#include "beam/beam_ids.h"
#include "frame/bad_value_box.h"
#include "frame/config.h"
#include "frame/controls.h"
#include "frame/messages.h"
#include "frame/number_format.h"
#include "frame/prefs.h"
#include "frame/sheet_kit.h"
#include "frame/units.h"
#include "output/chart.h"
#include "output/factor_indicator.h"
#include "output/report_helpers.h"
#include "resistance/asec_res_calc.h"
#include "resistance/asec_res_input.h"
#include "resistance/asec_res_mode.h"
#include "resistance/sec_load_page.h"
#include "resistance/sec_res_page_kit_win32.h"
#include "resistance/sec_res_records.h"
#include "section/section_messages.h"

namespace {

// Handed to the sheet code in CrackPageInfo together with the page's two callbacks.
constexpr int kHelpContext = 6;
// True while FillPage writes the edit fields. Setting their text sends EN_CHANGE just as typing
// does, and the dialog procedure hides the factor indicator only when this is false, so a refill
// alone does not count as an edit.
bool Filling = false;

// The number of shown section units in one centimetre. With a unit factor of 0.001 it is 10, so a
// stored 4 cm shows as 40; ReadPage uses the reciprocal to get back to cm.
double SectionShown() { return 0.01 / UnitFactor(UnitSettings.section.factor); }

// The entries are consecutive messages added in order, so a list position is the offset from
// `first` and can be stored in the record as the choice itself. This holds only while the combo
// does not sort its entries.
void FillMessages(HWND page, int combo, int first, int count, int selected) {
  SendDlgItemMessageA(page, combo, CB_RESETCONTENT, 0, 0);
  for (int i = 0; i < count; ++i)
    SendDlgItemMessageA(page, combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(GetMsg(first + i)));
  SendDlgItemMessageA(page, combo, CB_SETCURSEL, selected, 0);
}

// The list's selected diameter: its message index (when one shows that text) and number.
void SelectedDiameter(HWND page, int combo, int32_t* index, double* diameter) {
  char text[64] = "";
  const LRESULT sel = SendDlgItemMessageA(page, combo, CB_GETCURSEL, 0, 0);
  // CB_GETLBTEXTLEN leaves out the terminating zero, so at most 62 characters are copied into the
  // 64 bytes. With nothing selected or a longer text both outputs keep the caller's values.
  if (sel < 0 || SendDlgItemMessageA(page, combo, CB_GETLBTEXTLEN, sel, 0) >= 63) return;
  SendDlgItemMessageA(page, combo, CB_GETLBTEXT, sel, reinterpret_cast<LPARAM>(text));
  const int match = MatchListEntry(kBarDiameterMessage, kBarDiameterCount, text);
  // A text that matches no message keeps the old index, while the diameter is still taken from the
  // list.
  if (match >= 0) *index = match;
  double v = 0;
  GetComboDouble(page, combo, &v);
  *diameter = v;
}

// A diameter list of the messages 1400 + i offered for the steel class; the stored entry
// selected (the first when it is not offered).
void FillDiameters(HWND page, int combo, int steelClass, int32_t* index, double* diameter) {
  // Holds offsets from the first diameter message, not diameters.
  int offered[kBarDiameterCount];
  const int count = OfferedDiameterEntries(steelClass, offered);
  SendDlgItemMessageA(page, combo, CB_RESETCONTENT, 0, 0);
  char shown[64];
  for (int k = 0; k < count; ++k)
    if (ListEntryText(GetMsg(kBarDiameterMessage + offered[k]), shown, sizeof shown))
      SendDlgItemMessageA(page, combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(shown));
  // The list shows only the offered part of the messages, so a position in it differs from the
  // stored message index and has to be looked up.
  SendDlgItemMessageA(page, combo, CB_SETCURSEL, OfferedPosition(kBarDiameterMessage, offered, count, *index), 0);
  // Read back what is really selected: when the steel class no longer offers the stored entry,
  // index and diameter move to the one now shown.
  SelectedDiameter(page, combo, index, diameter);
}

// Works on copies, because the lists always give both an index and a diameter, but the record
// takes the diameters only with typed areas. The indices are stored in either case.
void FillCrackDiameters(HWND page) {
  int32_t bar = ASecRes.BarDiameterIndex, tie = ASecRes.TieDiameterIndex;
  double barD = ASecRes.BarDiameter, tieD = ASecRes.TieDiameter;
  FillDiameters(page, IDC_BEAMTR_BAR_DIAMETER, ASecRes.BarClass, &bar, &barD);
  FillDiameters(page, IDC_BEAMTR_TRANS_DIAMETER, ASecRes.TieClass, &tie, &tieD);
  ASecRes.BarDiameterIndex = bar;
  ASecRes.TieDiameterIndex = tie;
  // With bars in grids the input check takes the diameters from the bars.
  if (!ASecResDetailed()) {
    ASecRes.BarDiameter = barD;
    ASecRes.TieDiameter = tieD;
  }
}

// Writes the record to the page, the reverse of ReadPage. The diameter lists are filled apart, in
// FillCrackDiameters.
void FillPage(HWND page) {
  Filling = true;
  SetItemQuantity(page, IDC_BEAMTR_WIDTH1, ASecRes.CrackWidth1, QuantitySection);
  SetItemQuantity(page, IDC_BEAMTR_WIDTH2, ASecRes.CrackWidth2, QuantitySection);
  SetItemQuantity(page, IDC_BEAMTR_CENTROID, ASecRes.CrackBarDistance * SectionShown(), QuantitySection);
  SetDlgItemTextA(page, IDC_BEAMTR_CENTROID_UNIT, UnitSettings.section.name);
  const int code = GetCodeFlag();
  // SNiP lists three humidities and SP four, so a stored choice may not exist after a change of
  // code: a stored 3 becomes 2 under SNiP and stays 3 under SP.
  const int32_t choice = ASecResCrackChoice3(ASecRes, code);
  ASecRes.CrackChoice3 = choice;  // the page, the library and the report read one choice
  FillMessages(page, IDC_BEAMTR_HUMIDITY,
               code == kCodeSnip ? kMsgHumiditySnipFirst : kMsgHumiditySpFirst,
               code == kCodeSnip ? 3 : 4, choice);
  Filling = false;
}

// The crack check switches the fields on or off first; the input mode then hides those that only
// typed areas need. The order matters, since the first loop would enable the hidden ones again.
void EnableControls(HWND page) {
  const bool on = ASecRes.CrackCheck != 0;
  for (int id : {IDC_BEAMTR_WIDTH_RULE, IDC_BEAMTR_HUMIDITY, IDC_BEAMTR_BAR_DIAMETER,
                 IDC_BEAMTR_TRANS_DIAMETER, IDC_BEAMTR_SURFACE, IDC_BEAMTR_WIDTH1,
                 IDC_BEAMTR_WIDTH2, IDC_BEAMTR_CENTROID})
    EnableWindow(GetDlgItem(page, id), on ? TRUE : FALSE);
  if (ASecResDetailed()) {
    // Relies on the resource ids from the bars' group to the centroid unit being consecutive; an
    // id inserted between them would be hidden too.
    for (int id = IDC_BEAMTR_BARS_GROUP; id <= IDC_BEAMTR_CENTROID_UNIT; ++id)
      ShowWindow(GetDlgItem(page, id), SW_HIDE);
    for (int id : {IDC_BEAMTR_BAR_DIAMETER, IDC_BEAMTR_TRANS_DIAMETER, IDC_BEAMTR_CENTROID}) {
      ShowWindow(GetDlgItem(page, id), SW_HIDE);
      // Hidden controls are disabled as well, so that they cannot be reached from the keyboard.
      EnableWindow(GetDlgItem(page, id), FALSE);
    }
  }
}

// Returns 0 when every field was accepted and 1 at the first refusal. Fields read before the
// refused one are already in the record by then.
int ReadPage(HWND page) {
  // Each field judged by the range the input check holds for it: the widths in mm (their
  // labels say so), the distance in the section unit (kept in cm).
  const auto read = [page](int id, double factor, int quantity, const char* unit, double* stored) {
    // Starts practically unbounded, so an id whose range is not filled in is not limited here.
    SecResRange range = {-1e300, 1e300, true};
    FindASecResItemRange(kASRCrackPage, id, &range);
    return ReadSecResInRange(page, id, range, factor, quantity, unit, stored);
  };
  double v = 0;
  if (!read(IDC_BEAMTR_WIDTH1, 1.0, QuantityOther, nullptr, &v)) return 1;
  ASecRes.CrackWidth1 = v;
  if (!read(IDC_BEAMTR_WIDTH2, 1.0, QuantityOther, nullptr, &v)) return 1;
  ASecRes.CrackWidth2 = v;
  if (!ASecResDetailed()) {
    // The inverse of FillPage's factor: 40 shown in mm times 0.1 is stored as 4 cm.
    if (!read(IDC_BEAMTR_CENTROID, 1.0 / SectionShown(), QuantitySection, UnitSettings.section.name, &v))
      return 1;
    ASecRes.CrackBarDistance = v;
  }
  return 0;
}

// Begins with the stored pair because SelectedDiameter leaves its outputs alone when nothing is
// selected.
void StoreDiameter(HWND page, int combo) {
  const bool bar = combo == IDC_BEAMTR_BAR_DIAMETER;
  int32_t index = bar ? ASecRes.BarDiameterIndex : ASecRes.TieDiameterIndex;
  double d = bar ? ASecRes.BarDiameter : ASecRes.TieDiameter;
  SelectedDiameter(page, combo, &index, &d);
  if (bar) {
    ASecRes.BarDiameterIndex = index;
    ASecRes.BarDiameter = d;
  } else {
    ASecRes.TieDiameterIndex = index;
    ASecRes.TieDiameter = d;
  }
}

// Returns true for the page's own lists, which ends the message. Each such change also hides the
// factor indicator, as its factors belong to the earlier input.
bool Select(HWND page, int id) {
  switch (id) {
    case IDC_BEAMTR_CHECK:
      // Position 1 is the message for the check switched on; any other result counts as off.
      ASecRes.CrackCheck = GetComboSelection(page, id) == 1 ? 1 : 0;
      EnableControls(page);
      break;
    case IDC_BEAMTR_WIDTH_RULE:
      ASecRes.CrackChoice1 = GetComboSelection(page, id);
      // The default widths depend on this choice, so it is stored before they are set.
      SetASecResCrackDefaults(page);
      break;
    case IDC_BEAMTR_SURFACE:
      ASecRes.CrackChoice2 = GetComboSelection(page, id);
      break;
    case IDC_BEAMTR_HUMIDITY:
      ASecRes.CrackChoice3 = GetComboSelection(page, id);
      break;
    case IDC_BEAMTR_BAR_DIAMETER:
    case IDC_BEAMTR_TRANS_DIAMETER:
      StoreDiameter(page, id);
      break;
    default:
      return false;
  }
  HideFactorIndicator();
  return true;
}

// The steel classes and the input mode are set outside this page, so the lists, fields and visible
// controls are rebuilt from the record.
void Activate(HWND page) {
  HideFactorIndicator();
  FillCrackDiameters(page);
  FillPage(page);
  EnableControls(page);
}

const SheetPage& CrackPageInfo() {
  static SheetPage info;
  // Assigned on each call, not once at initialisation, so the page handle is the current one. The
  // static storage keeps the returned reference valid.
  info = {&ASecResSheet, GetASecResBeamTrPage(), kHelpContext, ReadPage, Activate};
  return info;
}

void InitPage(HWND page) {
  AddPageTips(page);
  AddCrackPageTips(page);
  // Messages 1320 and 1321: the check off, then on.
  FillMessages(page, IDC_BEAMTR_CHECK, kMsgNoCrackLimit, 2, ASecRes.CrackCheck != 0 ? 1 : 0);
  FillMessages(page, IDC_BEAMTR_WIDTH_RULE, kMsgCrackWidthRuleFirst, 3, ASecRes.CrackChoice1);
  FillMessages(page, IDC_BEAMTR_SURFACE, kMsgBarSurfaceFirst, 3, ASecRes.CrackChoice2);
  // A distance of 0 counts as not yet given and takes the section's cover; this must come before
  // FillPage shows it.
  if (ASecRes.CrackBarDistance == 0) ASecRes.CrackBarDistance = ASecRes.Section.a;
  FillPage(page);
  EnableControls(page);
}

}  // namespace

// With a null page only the record's widths change; otherwise the fields are refilled to match.
void SetASecResCrackDefaults(HWND crackPage) {
  SetASecResCrackWidths(&ASecRes);
  if (crackPage) FillPage(crackPage);
}

INT_PTR CALLBACK DlgASecResBeamTr(HWND page, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_INITDIALOG:
      InitPage(page);
      return TRUE;
    case WM_COMMAND: {
      const int id = LOWORD(wparam), code = HIWORD(wparam);
      if (code == CBN_SELENDOK && Select(page, id)) return TRUE;
      if ((id == IDC_BEAMTR_CENTROID || id == IDC_BEAMTR_WIDTH1 || id == IDC_BEAMTR_WIDTH2) &&
          code == EN_CHANGE) {
        if (!Filling) HideFactorIndicator();
        return TRUE;
      }
      switch (id) {
        case CalcButtonId:
        case ReportButtonId:
          // A refused field stops the calculation and the report alike.
          if (ReadPage(page) == 0) CalculateASecRes(page, id == ReportButtonId);
          return TRUE;
        case ChartButtonId:
          ShowChart(SecResResult.CheckLargest, kSecResFactorCount, kSecResFirstCheckId);
          return TRUE;
        case PreferencesButtonId:
        case CmdPreferences:
          ShowPreferences(page);
          HideFactorIndicator();
          // The units may have changed in the preferences, so the numbers and the unit label are
          // written again.
          FillPage(page);
          return TRUE;
        case CmdExit:
          // Saves the load table, then leaves the switch so that the sheet's common handler still
          // gets the command.
          SaveSecLoadTable(kASecResLoadName);
          break;
      }
      break;
    }
  }
  INT_PTR result = FALSE;
  if (HandleSheetPageMessage(page, message, wparam, lparam, CrackPageInfo(), &result)) return result;
  return FALSE;
}
