// The symmetric layout dialog of a rectangle's bars.
#include "column/rect_sect_dialog_win32.h"

#include <cstdio>
#include <cstring>

#include "beam/beam_concrete_rules.h"
#include "column/column_ids.h"
#include "column/rect_sect_layout.h"
#include "frame/controls.h"
#include "frame/messages.h"
#include "output/gdi_canvas.h"
#include "output/report_context.h"
#include "section/section_drawing.h"

namespace {

// Runs a modal choice of bar count and diameter and turns the pair into a layout drawn as it
// changes. WM_INITDIALOG checks the parameter and fills both lists; after that a list selection
// updates its remembered value and rebuilds the layout in State, which WM_DRAWITEM paints and OK
// copies to the caller. The remembered values and State are shared, so two such dialogs open at
// once would overwrite each other.
constexpr int kRectSectTitle = 11545;

// What was chosen last, offered again.
double LastDiameter = 0.0;
int LastCount = kRectSectFewestBars;

// The parameter is held by pointer, so it and the section and bars it points to must outlive the
// dialog.
struct RectSectState {
  const RectSectParam* param;
  BarSet layout;
};
RectSectState State;

// Rebuilds the whole layout from the remembered pair; invalidating the picture then brings the
// WM_DRAWITEM that draws it.
void Relayout(HWND dialog) {
  State.layout = MakeRectSectLayout(LastDiameter, LastCount);
  InvalidateRect(GetDlgItem(dialog, IDC_RECTSECT_PICTURE), nullptr, TRUE);
}

// The entry whose text is the whole diameter, the first when none is.
void SelectLastDiameter(HWND dialog) {
  char wanted[32];
  std::snprintf(wanted, sizeof wanted, "%d", static_cast<int>(LastDiameter));
  // Starting at -1 searches the whole list. A remembered 25.0 is sought as "25"; if that is not
  // offered, the negative CB_ERR selects entry 0.
  LRESULT found = SendDlgItemMessageA(dialog, IDC_RECTSECT_DIAMETER, CB_FINDSTRINGEXACT,
                                      static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(wanted));
  SendDlgItemMessageA(dialog, IDC_RECTSECT_DIAMETER, CB_SETCURSEL, found < 0 ? 0 : found, 0);
  // Read back because the fallback may have selected another diameter than the remembered one.
  double diameter = 0;
  GetComboDouble(dialog, IDC_RECTSECT_DIAMETER, &diameter);
  LastDiameter = diameter;
}

void Init(HWND dialog, const RectSectParam* param) {
  State.param = param;
  CenterWindow(GetParent(dialog), dialog);
  SetWindowTextA(dialog, GetMsg(kRectSectTitle));
  SendDlgItemMessageA(dialog, IDC_RECTSECT_COUNT, CB_RESETCONTENT, 0, 0);
  char text[8];
  for (int n = kRectSectFewestBars; n <= kRectSectMostBars; ++n) {
    std::snprintf(text, sizeof text, "%d", n);
    AddListString(dialog, IDC_RECTSECT_COUNT, text, 1, 0);
  }
  FillClassDiameterList(dialog, param->barClass);
  SelectLastDiameter(dialog);
  if (LastCount < kRectSectFewestBars || LastCount > kRectSectMostBars)
    LastCount = kRectSectFewestBars;
  // Entries were added from the fewest count upward, so 5 bars select index 5 - 2 = 3.
  SendDlgItemMessageA(dialog, IDC_RECTSECT_COUNT, CB_SETCURSEL, LastCount - kRectSectFewestBars, 0);
  Relayout(dialog);
}

void DrawLayout(const DRAWITEMSTRUCT& item) {
  GdiCanvas canvas(item.hDC);
  const RECT& r = item.rcItem;
  DrawSection(&canvas, CanvasRect{r.left, r.top, r.right, r.bottom}, CurrentReportContext(false),
              State.param->section, &State.layout, 1);
}

}  // namespace

void FillClassDiameterList(HWND dialog, int barClass) {
  SendDlgItemMessageA(dialog, IDC_RECTSECT_DIAMETER, CB_RESETCONTENT, 0, 0);
  int offered[kBarDiameterCount];
  int count = OfferedDiameterEntries(barClass, offered);
  char shown[64];
  // Entries without text are skipped, so a list position need not match an index in offered.
  for (int i = 0; i < count; ++i)
    if (ListEntryText(GetMsg(kBarDiameterMessage + offered[i]), shown, sizeof shown))
      AddListString(dialog, IDC_RECTSECT_DIAMETER, shown, 1, 0);
  SendDlgItemMessageA(dialog, IDC_RECTSECT_DIAMETER, CB_SETCURSEL, 0, 0);
}

INT_PTR CALLBACK DlgRectSect(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_INITDIALOG: {
      const auto* param = reinterpret_cast<const RectSectParam*>(lparam);
      // Ends with the same result as Cancel, before State is touched.
      if (!param || !param->section || !param->bars) {
        EndDialog(dialog, 2);
        return TRUE;
      }
      Init(dialog, param);
      return TRUE;
    }
    case WM_DRAWITEM:
      if (wparam == IDC_RECTSECT_PICTURE && State.param) {
        DrawLayout(*reinterpret_cast<const DRAWITEMSTRUCT*>(lparam));
        return TRUE;
      }
      break;
    case WM_COMMAND: {
      const int id = LOWORD(wparam), code = HIWORD(wparam);
      if (id == IDC_RECTSECT_COUNT && code == CBN_SELCHANGE) {
        int count = 0;
        GetComboInt(dialog, id, &count);
        LastCount = count;
        Relayout(dialog);
        return TRUE;
      }
      if (id == IDC_RECTSECT_DIAMETER && code == CBN_SELCHANGE) {
        double diameter = 0;
        GetComboDouble(dialog, id, &diameter);
        LastDiameter = diameter;
        Relayout(dialog);
        return TRUE;
      }
      if (id == IDOK) {
        // The caller's bars are written only here, so Cancel and closing leave them as they were,
        // though the remembered choice still changes.
        ApplyRectSectLayout(State.layout, State.param->bars);
        EndDialog(dialog, 1);
        return TRUE;
      }
      if (id == IDCANCEL) {
        EndDialog(dialog, 2);
        return TRUE;
      }
      break;
    }
    case WM_CLOSE:
      EndDialog(dialog, 2);
      return TRUE;
  }
  return FALSE;
}
