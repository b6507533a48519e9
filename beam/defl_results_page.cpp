// The deflection mode's results page "DefRes": the largest deflection, the deflection line,
// the report, the table per part and the hand-over to beam checking. The page is seen right
// after its calculation only.
#include "beam/abeam_report_win32.h"
#include "beam/beam_page_kit.h"
#include "beam/beam_scheme.h"
#include "beam/defl_calc.h"
#include "beam/defl_ids.h"
#include "beam/defl_mode_win32.h"
#include "beam/defl_report.h"
#include "frame/app.h"
#include "frame/messages.h"
#include "frame/prefs.h"
#include "frame/state_file.h"
#include "frame/units.h"
#include "frame/mode_numbers.h"
#include "output/gdi_canvas.h"
#include "output/report_context.h"
#include "output/report_helpers.h"
#include "output/rtf_message_box.h"
#include "output/rtf_picture.h"

namespace {

// Turns the finished deflection table into what the user sees. DlgDefRes fills in the largest
// value when the page becomes active, draws the line on WM_DRAWITEM and passes the buttons on to
// the report, the table dialog or beam checking. All figures are read from the globals Defl,
// BeamForceTable and DeflectionTable, so a calculation must have filled them first. Leaving the
// page removes it, which keeps old results from being seen beside changed input.
constexpr int kBeamCheckingCommand = kEBeamCommand;

double SectionFactor() { return UnitFactor(UnitSettings.section.factor); }

void Redraw(HWND page, int id) { InvalidateRect(GetDlgItem(page, id), nullptr, TRUE); }

// GetLargestDeflection gives centimetres, downward positive, while FormatDeflection expects a
// table entry, downward negative; hence the minus. With millimetres as the section unit, 1.25 goes
// in as -1.25 and reads 12.5.
void ShowLargestDeflection(HWND page) {
  SetDlgItemTextA(page, IDC_DEFRES_LARGEST,
                  FormatDeflection(CurrentReportContext(false), -GetLargestDeflection(DeflectionTable))
                      .c_str());
  SetDlgItemTextA(page, IDC_DEFRES_UNIT, UnitSettings.section.name);
}

void DrawDeflDiagram(const DRAWITEMSTRUCT* item) {
  static double values[kBeamForceRows];
  // Entries are centimetres, downward negative; the line is drawn downward positive in the section
  // unit. The 0.01 makes metres, which the unit's factor divides: -1.25 cm with a factor of 0.001
  // becomes 12.5.
  for (int r = 0; r < kBeamForceRows; ++r) values[r] = -DeflectionTable[r] / SectionFactor() * 0.01;
  const RECT& rect = item->rcItem;
  FillRect(item->hDC, &rect, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  GdiCanvas canvas(item->hDC);
  DrawBeamLine(&canvas, {rect.left, rect.top, rect.right, rect.bottom}, CurrentReportContext(false),
               values, Defl.geometry, kBeamPointsPerPart + 1, FormatShownDeflection);
}

void WriteReport() {
  HCURSOR arrow = SetCursor(LoadCursor(nullptr, IDC_WAIT));
  const int complete = WriteDeflReport(CurrentReportContext(true), Defl, BeamForceTable,
                                       DeflectionTable, ABeamReportPicturesOfThePlatform());
  SetCursor(arrow);
  // An abandoned or unopened report returns 0 and is not shown.
  if (complete) ShowRtfReport();
}

// The beam goes to beam checking: its record as the checking mode's, which takes it on its
// next start; the self weight's factor of the case is read as 1 there.
void HandOverToChecking(HWND page) {
  // Written before the hand-over, so that the record passed on carries the 0; Defl itself keeps it
  // as well.
  Defl.loads.cases[0].selfWeightFactor = 0;
  HandStateOver(GetBeamStateName(kBeamCheckingMode), &Defl, sizeof Defl);
  DoSheetCommand(page, kBeamCheckingCommand);
}

}  // namespace

INT_PTR CALLBACK DlgDefRes(HWND page, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_INITDIALOG:
      AddPageTips(page);
      return TRUE;
    case WM_DRAWITEM:
      if (wparam == IDC_DEFRES_DIAGRAM) DrawDeflDiagram(reinterpret_cast<const DRAWITEMSTRUCT*>(lparam));
      return TRUE;

    case WM_NOTIFY: {
      const NMHDR* note = reinterpret_cast<const NMHDR*>(lparam);
      switch (note->code) {
        case PSN_SETACTIVE:
          ActivePage = kDeflResultsPage;
          if (CalcButton) EnableWindow(CalcButton, FALSE);
          if (ReportButton) EnableWindow(ReportButton, TRUE);
          if (DebugMode && GetSheetWindow()) {
            HMENU menu = GetMenu(GetSheetWindow());
            EnableMenuItem(menu, CmdOpenState, MF_BYCOMMAND | MF_GRAYED);
            EnableMenuItem(menu, CmdSaveState, MF_BYCOMMAND | MF_GRAYED);
          }
          ShowLargestDeflection(page);
          // The page's answer goes through DWLP_MSGRESULT, since the return value only tells that
          // the message was handled; 0 accepts the activation.
          SetWindowLongPtrA(page, DWLP_MSGRESULT, 0);
          return TRUE;
        case PSN_KILLACTIVE:
          // The results are seen right after their calculation only.
          RemoveDeflResultsPage();
          SetWindowLongPtrA(page, DWLP_MSGRESULT, FALSE);
          return TRUE;
        case PSN_APPLY:
          // PSNRET_INVALID keeps the sheet open when it asks to apply.
          SetWindowLongPtrA(page, DWLP_MSGRESULT, PSNRET_INVALID);
          return TRUE;
      }
      break;
    }
    case WM_COMMAND:
      switch (LOWORD(wparam)) {
        case ReportButtonId:
          WriteReport();
          return TRUE;
        case IDC_DEFRES_TABLE:
          DialogBoxParamA(ResourceModule, "DeflTable", page, DlgDeflTable, 0);
          return TRUE;
        case IDC_DEFRES_HAND_OVER:
          HandOverToChecking(page);
          return TRUE;
        case CalcButtonId:
          // Swallowed here, so it does not reach HandleSheetPageMessage.
          return TRUE;
        case PreferencesButtonId:
        case CmdPreferences:
          ShowPreferences(page);
          // The units may have changed, so the number, its unit name and the diagram are renewed.
          ShowLargestDeflection(page);
          Redraw(page, IDC_DEFRES_DIAGRAM);
          return TRUE;
      }
      break;
  }
  const SheetPage info = {&kDeflSheet, kDeflResultsPage, kDeflHelp, nullptr, nullptr};
  INT_PTR result = FALSE;
  if (HandleSheetPageMessage(page, message, wparam, lparam, info, &result)) return result;
  return FALSE;
}
