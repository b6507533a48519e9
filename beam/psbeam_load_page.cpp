// The single-span beam's loads page "PSBeamLoad": the load cases with their kind and
// long-term share, the loads added one by one, and the diagram item with the case's scheme
// and curves or an envelope, with the value tip under the mouse.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "beam/beam_load_page_rules.h"
#include "beam/beam_page_kit.h"
#include "beam/beam_state.h"
#include "beam/beam_statics.h"
#include "beam/psbeam_calc.h"
#include "beam/psbeam_ids.h"
#include "beam/psbeam_messages.h"
#include "beam/psbeam_pages.h"
#include "beam/psbeam_scheme.h"
#include "datatip/datatip.h"
#include "frame/app.h"
#include "frame/bad_value_box.h"
#include "frame/bitmaps.h"
#include "frame/controls.h"
#include "frame/message_box.h"
#include "frame/messages.h"
#include "frame/number_format.h"
#include "frame/units.h"
#include "output/gdi_canvas.h"
#include "output/report_context.h"
#include "output/report_helpers.h"
#include "output/rtf_message_box.h"

namespace {

// Edits the loads of the global PSBeam in place and paints their diagram. CurLoadCase is the case
// on show, -1 for none: ReadLoadCase stores its kind and share before the selection moves on, then
// ShowLoadCase takes the new case from the combo box. Edits invalidate the diagram, and its next
// paint works out the forces again. Showing the page posts WM_CHECK_LOADS, which removes and
// reports a load that no longer fits the beam.
constexpr UINT WM_CHECK_LOADS = WM_USER + 1;
constexpr int kLoadTypeCount = 5;  // the four load types and the self weight
constexpr int kSelfWeightRadio = IDC_PSLOAD_TYPE_FIRST + 4;

// Created by InitLoadPage on the diagram item; TrackTip does nothing while it is null.
HWND DataTip = nullptr;

// A record value divided by its factor is the number shown. Distributed loads have no factor of
// their own and use force over length.
double LengthFactor() { return UnitFactor(UnitSettings.length.factor); }
double ForceFactor() { return UnitFactor(UnitSettings.force.factor); }
double MomentFactor() { return UnitFactor(UnitSettings.moment.factor); }

void Enable(HWND page, int id, bool on) { EnableWindow(GetDlgItem(page, id), on ? TRUE : FALSE); }
void Show(HWND page, int id, bool on) { ShowWindow(GetDlgItem(page, id), on ? SW_SHOW : SW_HIDE); }
void Redraw(HWND page, int id) { InvalidateRect(GetDlgItem(page, id), nullptr, TRUE); }

int CaseCount() { return UsedCaseCount(PSBeam.loads); }

// The button's index is also the record's loadType, except 4, the self weight, which is never
// stored as a load.
int CheckedLoadType(HWND page) {
  for (int k = 0; k < kLoadTypeCount; ++k)
    if (IsDlgButtonChecked(page, IDC_PSLOAD_TYPE_FIRST + k) == BST_CHECKED) return k;
  return 0;
}

// The value's unit of a load type.
void ValueUnit(int type, char* text, std::size_t size) {
  if (type == kConcentratedForce)
    std::snprintf(text, size, "%s", UnitSettings.force.name);
  else if (type == kConcentratedMoment)
    std::snprintf(text, size, "%s", UnitSettings.moment.name);
  else
    std::snprintf(text, size, "%s/%s", UnitSettings.force.name, UnitSettings.length.name);
}

// Depends on the checked radio button, so it must run after each change of type, unit or case
// count.
void ShowLoadFields(HWND page) {
  const int type = CheckedLoadType(page);
  Enable(page, IDC_PSLOAD_VALUE, type != 4 && CaseCount() > 0);
  const bool position = type == kConcentratedForce || type == kConcentratedMoment || type == kPartialLoad;
  for (int id : {IDC_PSLOAD_POSITION, IDC_PSLOAD_POSITION_LABEL, IDC_PSLOAD_POSITION_UNIT})
    Show(page, id, position);
  for (int id : {IDC_PSLOAD_LENGTH, IDC_PSLOAD_LENGTH_LABEL, IDC_PSLOAD_LENGTH_UNIT})
    Show(page, id, type == kPartialLoad);
  char unit[64];
  ValueUnit(type, unit, sizeof unit);
  SetDlgItemTextA(page, IDC_PSLOAD_VALUE_UNIT, unit);
  if (type == 4) {
    // Area times unit weight is a load per length, hence the division by force over length: 25
    // with a length factor of 100 and a force factor of 1000 shows as 2.5.
    const double weight = GetSectionArea(&PSBeam.section) *
                          GetConcreteUnitWeight(PSBeam.concreteKind, PSBeam.densityGrade, PSBeam.density);
    SetItemQuantity(page, IDC_PSLOAD_VALUE, weight * LengthFactor() / ForceFactor(), QuantityOther);
  }
}

void EnableLoadControls(HWND page) {
  const bool any = CaseCount() != 0;
  for (int id : {IDC_PSLOAD_ADD_LOAD, IDC_PSLOAD_DELETE_CASE, IDC_PSLOAD_CASE, IDC_PSLOAD_KIND,
                 IDC_PSLOAD_VALUE, IDC_PSLOAD_POSITION, IDC_PSLOAD_LENGTH})
    Enable(page, id, any);
  // Adding a case stays possible with none present, otherwise an empty record could never get its
  // first.
  Enable(page, IDC_PSLOAD_ADD_CASE, CaseCount() != kBeamMaxCases);
  // CurLoadCase may be -1 and must not index the array. This narrows the enabling above: a full
  // case takes no further load.
  if (CurLoadCase >= 0 && CurLoadCase < kBeamMaxCases)
    Enable(page, IDC_PSLOAD_ADD_LOAD,
           any && PSBeam.loads.cases[CurLoadCase].loadCount != kBeamMaxLoads);
  // Comes last because it disables the value field again when the self weight is chosen.
  ShowLoadFields(page);
}

// Setting the selection by message sends no CBN_SELCHANGE, so the caller has to run ShowLoadCase
// itself. A selection of -1 leaves the box empty.
void FillCaseCombo(HWND page, int selected) {
  SendDlgItemMessageA(page, IDC_PSLOAD_CASE, CB_RESETCONTENT, 0, 0);
  char text[16];
  for (int c = 0; c < CaseCount(); ++c) {
    std::snprintf(text, sizeof text, "%d", c + 1);
    SendDlgItemMessageA(page, IDC_PSLOAD_CASE, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
  }
  SendDlgItemMessageA(page, IDC_PSLOAD_CASE, CB_SETCURSEL, selected, 0);
}

void ShowLoadUnits(HWND page) {
  SetDlgItemTextA(page, IDC_PSLOAD_POSITION_UNIT, UnitSettings.length.name);
  SetDlgItemTextA(page, IDC_PSLOAD_LENGTH_UNIT, UnitSettings.length.name);
  ShowLoadFields(page);
  char text[256];
  FormatMsg(text, sizeof text, kMsgPSBeamDiagramUnits, UnitSettings.moment.name, UnitSettings.force.name);
  SetDlgItemTextA(page, IDC_PSLOAD_DIAGRAM_UNITS, text);
}

bool KindHasShare(int kind) { return kind == 2 || kind == 4; }

// The shown case's kind and long-term share into the record.
int ReadLoadCase(HWND page) {
  // No case on show counts as success, so that AddCase can go on to create the first one.
  if (CurLoadCase < 0 || CurLoadCase >= CaseCount()) return 0;
  BeamLoadCase& lc = PSBeam.loads.cases[CurLoadCase];
  const LRESULT selected = SendDlgItemMessageA(page, IDC_PSLOAD_KIND, LB_GETCURSEL, 0, 0);
  lc.caseKind = selected < 0 ? 0 : static_cast<int32_t>(selected);
  Enable(page, IDC_PSLOAD_SHARE, KindHasShare(lc.caseKind));
  // Kinds without a share always store 1.0, so switching to one of them drops the share entered
  // before.
  if (!KindHasShare(lc.caseKind)) {
    lc.longTermShare = 1.0;
    return 0;
  }
  // Read into a local first: when the field is refused the record keeps its old share, although
  // the new kind is already stored.
  double share = 0;
  if (!ReadBeamField(page, IDC_PSLOAD_SHARE, kLongTermShareRange, 1.0, QuantityCoefficient, &share))
    return 1;
  lc.longTermShare = share;
  return 0;
}

// The combo box is the source of CurLoadCase here, so its selection must be set before this call.
void ShowLoadCase(HWND page) {
  const LRESULT selected = SendDlgItemMessageA(page, IDC_PSLOAD_CASE, CB_GETCURSEL, 0, 0);
  CurLoadCase = selected < 0 || selected >= CaseCount() ? -1 : static_cast<int>(selected);
  if (CurLoadCase >= 0) {
    const BeamLoadCase& lc = PSBeam.loads.cases[CurLoadCase];
    SendDlgItemMessageA(page, IDC_PSLOAD_KIND, LB_SETCURSEL, lc.caseKind, 0);
    // The first load stands for the case. A case without loads, or with only the self weight,
    // falls back to type 0.
    const int type = UsedLoadCount(lc) > 0 && lc.load[0].loadType >= 0 && lc.load[0].loadType < 4
                         ? lc.load[0].loadType
                         : 0;
    CheckRadioButton(page, IDC_PSLOAD_TYPE_FIRST, kSelfWeightRadio, IDC_PSLOAD_TYPE_FIRST + type);
    // Without a load the fields keep what they held; AddCase therefore clears value and position
    // itself.
    if (UsedLoadCount(lc) > 0) {
      const BeamLoad& l = lc.load[0];
      const double factor = type == kConcentratedForce    ? ForceFactor()
                            : type == kConcentratedMoment ? MomentFactor()
                                                          : ForceFactor() / LengthFactor();
      SetItemQuantity(page, IDC_PSLOAD_VALUE, l.value / factor, QuantityOther);
      SetItemQuantity(page, IDC_PSLOAD_POSITION, l.position / LengthFactor(), QuantityLength);
      SetItemQuantity(page, IDC_PSLOAD_LENGTH, l.length / LengthFactor(), QuantityLength);
    }
    SetItemQuantity(page, IDC_PSLOAD_SHARE, lc.longTermShare, QuantityCoefficient);
    Enable(page, IDC_PSLOAD_SHARE, KindHasShare(lc.caseKind));
  }
  if (PSBeamDiagramChoice == 0) Redraw(page, IDC_PSLOAD_DIAGRAM);
  ShowLoadFields(page);
  Redraw(page, IDC_PSLOAD_TYPE_PICTURE);
}

void ShowSpanMessage(HWND page, int message, int item) {
  char span[64], text[1024];
  std::snprintf(span, sizeof span, "%s", FormatQuantity(PSBeam.spanLength / LengthFactor(), QuantityLength));
  FormatMsg(text, sizeof text, message, span, UnitSettings.length.name);
  ShowRtfText(page, text, nullptr, item);
}

// Returns 0 when the caller should go on to check and redraw, 1 when nothing was added.
int AddLoad(HWND page) {
  const LRESULT selected = SendDlgItemMessageA(page, IDC_PSLOAD_CASE, CB_GETCURSEL, 0, 0);
  if (selected < 0 || selected >= CaseCount()) return 1;
  CurLoadCase = static_cast<int>(selected);
  BeamLoadCase& lc = PSBeam.loads.cases[CurLoadCase];
  const int type = CheckedLoadType(page);
  // The self weight is a flag of the case and takes no load slot, so it can be set even when the
  // case is full. Adding it twice warns and changes nothing.
  if (type == 4) {
    if (lc.selfWeight == 1) {
      char caption[128];
      std::snprintf(caption, sizeof caption, "%s", GetMsg(kMsgWarningTitle));
      AppMessageBox(page, GetMsg(kMsgPSBeamSelfWeightTwice), caption, MB_OK | MB_ICONEXCLAMATION);
    }
    lc.selfWeight = 1;
    return 0;
  }
  // Must precede the write below, which uses loadCount as its index.
  if (UsedLoadCount(lc) >= kBeamMaxLoads) return 1;
  NewLoadFields fields = {};
  fields.loadType = type;
  fields.hasValue = GetItemDouble(page, IDC_PSLOAD_VALUE, &fields.value) != 0;
  fields.hasPosition = GetItemDouble(page, IDC_PSLOAD_POSITION, &fields.position) != 0;
  fields.hasLength = GetItemDouble(page, IDC_PSLOAD_LENGTH, &fields.length) != 0;
  BeamLoad load;
  const FieldProblem problem = MakeNewLoad(fields, PSBeam.spanLength, BeamLoadUnits(), &load);
  // Worked out before it is known whether there is a problem; it is used only in the two failing
  // branches.
  const int control = problem.field == 120   ? IDC_PSLOAD_VALUE
                      : problem.field == 121 ? IDC_PSLOAD_POSITION
                                             : IDC_PSLOAD_LENGTH;
  if (problem.message == 1 || problem.message == kMsgLoadValueOutsideRange)
    return ShowNewLoadRange(page, control, problem, type), 1;
  if (problem.message != 0) return ShowSpanMessage(page, kMsgPSBeamLoadOutside, control), 1;
  // Stored only after the checks passed. The load is the last of its case, so CheckPSBeamLoads
  // meets it first there.
  lc.load[lc.loadCount] = load;
  lc.loadCount = lc.loadCount + 1;
  return 0;
}

// The case on show is saved first, and a refused share stops the adding, because CurLoadCase then
// moves to the new case.
void AddCase(HWND page) {
  if (!(PSBeam.spanLength > 0)) {
    ShowSpanMessage(page, kMsgPSBeamNoSpan, -1);
    return;
  }
  if (ReadLoadCase(page)) return;
  if (CaseCount() >= kBeamMaxCases) return;
  const int c = CaseCount();
  // Raised before the controls are refreshed, since they and the combo box go by CaseCount.
  PSBeam.loads.caseCount = c + 1;
  BeamLoadCase& lc = PSBeam.loads.cases[c];
  lc.loadCount = 0;
  lc.selfWeight = 0;
  lc.selfWeightFactor = 0.0;
  // The slot may hold a share from earlier use; one outside 0 to 1, or NaN, becomes 1.0.
  if (!(lc.longTermShare >= 0 && lc.longTermShare <= 1)) lc.longTermShare = 1.0;
  CurLoadCase = c;
  EnableLoadControls(page);
  FillCaseCombo(page, c);
  ShowLoadCase(page);
  SetDlgItemTextA(page, IDC_PSLOAD_VALUE, "");
  SetDlgItemTextA(page, IDC_PSLOAD_POSITION, "");
  SetFocus(GetDlgItem(page, IDC_PSLOAD_VALUE));
  ShowLoadFields(page);
}

void DeleteCase(HWND page) {
  const LRESULT selected = SendDlgItemMessageA(page, IDC_PSLOAD_CASE, CB_GETCURSEL, 0, 0);
  if (selected < 0 || selected >= CaseCount()) return;
  BeamLoads& loads = PSBeam.loads;
  const int c = static_cast<int>(selected);
  const int count = CaseCount() - 1;
  if (count == 0) {
    std::memset(&loads, 0, sizeof loads);
  } else {
    // With 4 cases and c = 1, count is 3 and two cases move down, from slots 2 and 3 to 1 and 2.
    std::memmove(&loads.cases[c], &loads.cases[c + 1], sizeof(BeamLoadCase) * (count - c));
    loads.caseCount = count;
  }
  // Selects the case before the deleted one, or the new first case when the first was deleted.
  FillCaseCombo(page, count == 0 ? -1 : (c > 0 ? c - 1 : 0));
  EnableLoadControls(page);
  ShowLoadCase(page);
}

void DrawDiagram(const DRAWITEMSTRUCT* item) {
  // Worked out at each paint, so an edit needs only a redraw of the item to reach the curves.
  CalcPSBeamForces(PSBeam);
  const CanvasRect box{item->rcItem.left, item->rcItem.top, item->rcItem.right, item->rcItem.bottom};
  {
    // The inner block ends the canvas before the frame is drawn on the same device context.
    GdiCanvas canvas(item->hDC);
    const int shown = CurLoadCase >= 0 ? CurLoadCase : 0;
    DrawPSBeamDiagram(&canvas, box, CurrentReportContext(false), PSBeam, PSBeamDiagramChoice,
                      CaseCount() > 0 ? shown : -1, BeamForceTable, BeamEnvelopes);
  }
  FrameRect(item->hDC, &item->rcItem, static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH)));
}

void DrawTypePicture(HWND page, const DRAWITEMSTRUCT* item) {
  FillRect(item->hDC, &item->rcItem, GetSysColorBrush(COLOR_BTNFACE));
  const int type = CheckedLoadType(page);
  // The pictures are numbered ten apart: type 0 loads 2613 and type 2 loads 2633. If none loads,
  // the plain background remains.
  HBITMAP bitmap = static_cast<HBITMAP>(LoadImageA(ResourceModule, MAKEINTRESOURCEA(2613 + 10 * type),
                                                   IMAGE_BITMAP, 0, 0, 0));
  if (!bitmap) return;
  BITMAP info = {};
  GetObjectA(bitmap, sizeof info, &info);
  RECT at = {item->rcItem.left, item->rcItem.top, info.bmWidth, info.bmHeight};
  DrawTransparentBitmap(item->hDC, &at, bitmap, RGB(192, 192, 192), GetSysColor(COLOR_BTNFACE));
  // Loaded without sharing, so it belongs to this function; keeping it would leak a bitmap at each
  // paint.
  DeleteObject(bitmap);
}

// The tip of the diagram while the left button is held over it.
void TrackTip(HWND page, LPARAM lparam, bool buttonHeld) {
  if (!DataTip) return;
  HWND diagram = GetDlgItem(page, IDC_PSLOAD_DIAGRAM);
  RECT r;
  GetWindowRect(diagram, &r);
  // The mouse position comes in the page's client coordinates, so the screen rectangle is brought
  // into the same system.
  MapWindowPoints(nullptr, page, reinterpret_cast<POINT*>(&r), 2);
  // A twentieth is cut from each side: of a width of 400, 20 go left and right. The tip's text is
  // worked out from the same narrowed edges.
  const int narrow = (r.right - r.left) / 20;
  r.left += narrow;
  r.right -= narrow;
  // The casts keep the sign: without them -5 would arrive as 65531.
  POINT at = {static_cast<short>(LOWORD(lparam)), static_cast<short>(HIWORD(lparam))};
  if (!buttonHeld || CaseCount() == 0 || !PtInRect(&r, at)) {
    HideDataTip(DataTip);
    return;
  }
  const int shown = CurLoadCase >= 0 ? CurLoadCase : 0;
  const std::string text =
      FormatPSBeamDiagramTip(CurrentReportContext(false), r.left, r.right, at.x, PSBeam,
                             PSBeamDiagramChoice, shown, BeamForceTable, BeamEnvelopes);
  // The tip was created on the diagram, so its position is given relative to that item.
  POINT inside = at;
  MapWindowPoints(page, diagram, &inside, 1);
  SetDataTip(DataTip, inside.x, inside.y, text.c_str());
}

void InitLoadPage(HWND page) {
  DataTip = CreateDataTip(GetDlgItem(page, IDC_PSLOAD_DIAGRAM));
  AddPageTips(page);
  SendDlgItemMessageA(page, IDC_PSLOAD_KIND, LB_RESETCONTENT, 0, 0);
  for (int k = 0; k < 5; ++k) AddListString(page, IDC_PSLOAD_KIND, GetMsg(kMsgPSBeamLoadKindFirst + k), 0, 0);
  SendDlgItemMessageA(page, IDC_PSLOAD_KIND, LB_SETCURSEL, 0, 0);
  // A type must be checked before ShowLoadUnits, which picks the value's unit by it.
  CheckRadioButton(page, IDC_PSLOAD_TYPE_FIRST, kSelfWeightRadio, IDC_PSLOAD_TYPE_FIRST);
  FillCaseCombo(page, CaseCount() > 0 ? 0 : -1);
  ShowLoadUnits(page);
  SendDlgItemMessageA(page, IDC_PSLOAD_CHOICE, CB_RESETCONTENT, 0, 0);
  for (int k = 0; k < kPSBeamDiagramChoices; ++k) AddListString(page, IDC_PSLOAD_CHOICE, GetMsg(kMsgPSBeamDiagramChoiceFirst + k), 1, 0);
  SendDlgItemMessageA(page, IDC_PSLOAD_CHOICE, CB_SETCURSEL, PSBeamDiagramChoice, 0);
  EnableLoadControls(page);
}

int ReadLoadPage(HWND page) { return ReadLoadCase(page); }

void ShowLoadPage(HWND page) {
  ShowLoadUnits(page);
  ShowLoadCase(page);
  // Posted rather than called, so the check and its message box wait until this function has
  // returned.
  PostMessageA(page, WM_CHECK_LOADS, 0, 0);
}

// True means the command is used up; anything else goes on to FinishPSBeamPageMessage.
bool HandleLoadCommand(HWND page, int id, int code) {
  switch (id) {
    case CalcButtonId:
    case ReportButtonId:
      if (ReadLoadCase(page) == 0) CalcPSBeam(page);
      return true;
    case IDC_PSLOAD_CHOICE:
      if (code != CBN_SELCHANGE) return false;
      PSBeamDiagramChoice = static_cast<int>(SendDlgItemMessageA(page, id, CB_GETCURSEL, 0, 0));
      // No selection gives -1, which becomes choice 0 like any other value off the list.
      if (PSBeamDiagramChoice < 0 || PSBeamDiagramChoice >= kPSBeamDiagramChoices) PSBeamDiagramChoice = 0;
      Redraw(page, IDC_PSLOAD_DIAGRAM);
      return true;
    case IDC_PSLOAD_CASE:
      if (code != CBN_SELCHANGE) return false;
      // The box already shows the new case while CurLoadCase still names the old one, so the
      // fields are stored where they belong. If the share is refused, the box is set back.
      if (ReadLoadCase(page)) {
        SendDlgItemMessageA(page, id, CB_SETCURSEL, CurLoadCase, 0);
        return true;
      }
      ShowLoadCase(page);
      EnableLoadControls(page);
      return true;
    case IDC_PSLOAD_KIND:
      if (code != LBN_SELCHANGE) return false;
      ReadLoadCase(page);
      Redraw(page, IDC_PSLOAD_DIAGRAM);
      return true;
    case IDC_PSLOAD_ADD_LOAD:
      if (ReadLoadCase(page) || AddLoad(page)) return true;
      // MakeNewLoad is given the span but not the support scheme, so a force on a support is found
      // only here. With a null sink the load goes without a message.
      if (CheckPSBeamLoads(&PSBeam, nullptr) == 0) Redraw(page, IDC_PSLOAD_DIAGRAM);
      EnableLoadControls(page);
      return true;
    case IDC_PSLOAD_DELETE_CASE:
      DeleteCase(page);
      return true;
    case IDC_PSLOAD_ADD_CASE:
      AddCase(page);
      return true;
    case IDC_PSLOAD_VALUE:
    case IDC_PSLOAD_POSITION:
      // Any edit enables the button, even for a full case; AddLoad checks the limit itself.
      if (code == EN_CHANGE && CaseCount() > 0) Enable(page, IDC_PSLOAD_ADD_LOAD, true);
      return code == EN_CHANGE;
  }
  // Relies on the five radio buttons having consecutive ids.
  if (id >= IDC_PSLOAD_TYPE_FIRST && id <= kSelfWeightRadio && code == BN_CLICKED) {
    ShowLoadFields(page);
    Enable(page, IDC_PSLOAD_ADD_LOAD, CaseCount() > 0);
    Redraw(page, IDC_PSLOAD_TYPE_PICTURE);
    SetFocus(GetDlgItem(page, IDC_PSLOAD_VALUE));
    return true;
  }
  return false;
}

// The load check's problem on this page: the case shown, the message, the load removed.
void ShowLoadProblem(void* context, const FieldProblem& problem, int loadCase) {
  HWND page = static_cast<HWND>(context);
  ShowPSBeamLoadCaseOf(page, loadCase);
  char text[1024];
  FormatFieldProblem(problem, text, sizeof text);
  ShowRtfText(page, text, nullptr, problem.field);
  Redraw(page, IDC_PSLOAD_DIAGRAM);
}

}  // namespace

// Does nothing for a case out of range or a window without the case box, so the selection on show
// stays.
void ShowPSBeamLoadCaseOf(HWND page, int loadCase) {
  if (loadCase < 0 || loadCase >= CaseCount() || !GetDlgItem(page, IDC_PSLOAD_CASE)) return;
  SendDlgItemMessageA(page, IDC_PSLOAD_CASE, CB_SETCURSEL, loadCase, 0);
  ShowLoadCase(page);
}

INT_PTR CALLBACK DlgPSBeamLoad(HWND page, UINT message, WPARAM wparam, LPARAM lparam) {
  const SheetPage base = PSBeamPage(kPSBeamLoadPage);
  // Keeps the base page's mode, index and help context but puts in this page's own read and show
  // functions.
  const SheetPage info = {base.mode, base.index, base.helpContext, ReadLoadPage, ShowLoadPage};
  switch (message) {
    case WM_INITDIALOG:
      InitLoadPage(page);
      return TRUE;
    case WM_CHECK_LOADS: {
      // The section member can be null because the loads' check never uses it. One load at most is
      // removed and reported each time the page is shown.
      const PSBeamCheckSink sink = {page, ShowLoadProblem, nullptr};
      CheckPSBeamLoads(&PSBeam, &sink);
      return TRUE;
    }
    case WM_LBUTTONDOWN:
    case WM_MOUSEMOVE:
      TrackTip(page, lparam, (wparam & MK_LBUTTON) != 0);
      return TRUE;
    case WM_DRAWITEM: {
      const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lparam);
      if (item->CtlID == IDC_PSLOAD_DIAGRAM) DrawDiagram(item);
      else if (item->CtlID == IDC_PSLOAD_TYPE_PICTURE) DrawTypePicture(page, item);
      return TRUE;
    }
    case WM_COMMAND:
      if (HandleLoadCommand(page, LOWORD(wparam), HIWORD(wparam))) return TRUE;
      break;
  }
  return FinishPSBeamPageMessage(page, message, wparam, lparam, info);
}
