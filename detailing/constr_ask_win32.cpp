// The detailing options (see constr_ask_win32.h).
#include "detailing/constr_ask_win32.h"

#include <cmath>
#include <cstdio>

#include "detailing/column_detailing.h"
#include "detailing/constr_window_win32.h"
#include "frame/app.h"
#include "frame/bad_value_box.h"
#include "frame/controls.h"
#include "frame/field_range.h"
#include "frame/messages.h"
#include "frame/units.h"
#include "output/rtf_message_box.h"

namespace {

// Asks for the detailing options and opens the sheet window only after a good answer.
// OpenColumnSheet runs the dialog, whose OK goes through TakeOptions into the globals
// AskConstrOption and BaseLevel, which the sheet reads later. CheckConstrInput is a separate step
// that shows the first problem found in a column.
constexpr int kSeparateBarsBox = 1301;
constexpr int kBaseLevelField = 103;
constexpr int kBaseLevelUnit = 104;

// A factor that is zero, negative or not finite counts as 1, since the dialog divides by it to
// fill the field.
double LengthFactor() {
  double factor = UnitSettings.length.factor;
  return factor > 0 && std::isfinite(factor) ? factor : 1.0;
}

// OK: the box and the level; a field that is no number, or a level beyond its range, keeps
// the dialog open on the field.
void TakeOptions(HWND dialog) {
  double shown = 0;
  const bool number = GetItemDouble(dialog, kBaseLevelField, &shown) != 0;
  // The level is kept in metres: with a factor of 0.01, typing 250 stores 2.5.
  const double level = shown * LengthFactor();
  if (!number || !std::isfinite(level) || std::fabs(level) > kMaxBaseLevel) {
    const FieldRange range = {-kMaxBaseLevel, kMaxBaseLevel, LengthFactor(), QuantityLength,
                              UnitSettings.length.name};
    ShowFieldRangeMessage(dialog, kBaseLevelField, nullptr, range);
    return;
  }
  // Both options are stored only after the level has passed, so a refused OK changes neither.
  AskConstrOption = IsDlgButtonChecked(dialog, kSeparateBarsBox) == BST_CHECKED ? 1 : 0;
  BaseLevel = level;
  EndDialog(dialog, IDOK);
}

}  // namespace

INT_PTR CALLBACK DlgAskConstr(HWND dialog, UINT message, WPARAM wparam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG:
      CenterWindow(GetParent(dialog), dialog);
      CheckDlgButton(dialog, kSeparateBarsBox, AskConstrOption == 1 ? BST_CHECKED : BST_UNCHECKED);
      SetItemQuantity(dialog, kBaseLevelField, BaseLevel / LengthFactor(), QuantityLength);
      SetDlgItemTextA(dialog, kBaseLevelUnit, UnitSettings.length.name);
      return TRUE;
    case WM_COMMAND:
      if (LOWORD(wparam) == IDOK) {
        TakeOptions(dialog);
        return TRUE;
      }
      if (LOWORD(wparam) == IDCANCEL) {
        EndDialog(dialog, IDCANCEL);
        return TRUE;
      }
      return FALSE;
    default:
      return FALSE;
  }
}

HWND OpenColumnSheet(HWND page, HWND* handle) {
  // Cancel and a dialog that could not be created both give a value other than IDOK; `handle` is
  // then left untouched.
  if (DialogBoxParamA(ResourceModule, "AskConstr", page, DlgAskConstr, 0) != IDOK) return nullptr;
  return OpenConstrWindow(handle);
}

int CheckConstrInput(HWND window, const ColumnState* column) {
  const FieldProblem problem = FindConstrInputProblem(*column);
  if (problem.message == 0) return 0;
  char text[512];
  FormatFieldProblem(problem, text, sizeof text);
  ShowRtfText(window, text, nullptr, -1);
  return 1;
}
