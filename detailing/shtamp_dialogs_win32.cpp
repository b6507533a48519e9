// The title-block editors (see shtamp_dialogs_win32.h).
#include "detailing/shtamp_dialogs_win32.h"

#include "detailing/shtamp_ids.h"
#include "detailing/shtamp_texts.h"
#include "frame/controls.h"

namespace {

// The form's fields, its record and the id of its Text1 control minus 1.
struct ShtampEditor {
  int form, count, base;
  char* fields;
};

// Each field takes no more characters than its text keeps, so what is typed is what OK takes.
void ShowTexts(HWND dialog, const ShtampEditor& editor) {
  for (int n = 1; n <= editor.count; ++n) {
    SendDlgItemMessageA(dialog, editor.base + n, EM_LIMITTEXT, ShtampFieldSize(editor.form, n) - 1, 0);
    SetDlgItemTextA(dialog, editor.base + n, editor.fields + ShtampFieldOffset(editor.form, n));
  }
}

void TakeTexts(HWND dialog, const ShtampEditor& editor) {
  for (int n = 1; n <= editor.count; ++n)
    GetDlgItemTextA(dialog, editor.base + n, editor.fields + ShtampFieldOffset(editor.form, n),
                    ShtampFieldSize(editor.form, n));
}

INT_PTR EditorMessage(const ShtampEditor& editor, HWND dialog, UINT message, WPARAM wparam) {
  switch (message) {
    case WM_INITDIALOG:
      CenterWindow(GetDesktopWindow(), dialog);
      ShowTexts(dialog, editor);
      return TRUE;
    case WM_COMMAND:
      if (LOWORD(wparam) == IDOK) {
        TakeTexts(dialog, editor);
        EndDialog(dialog, IDOK);
        return TRUE;
      }
      if (LOWORD(wparam) == IDCANCEL) {
        EndDialog(dialog, IDCANCEL);
        return TRUE;
      }
      return FALSE;
    case WM_SYSCOMMAND:
      if ((wparam & 0xFFF0) == SC_CLOSE) EndDialog(dialog, IDCANCEL);
      return FALSE;
    default:
      return FALSE;
  }
}

}  // namespace

extern "C" __declspec(dllexport) INT_PTR CALLBACK DlgSelShtamp3(HWND dialog, UINT message,
                                                                 WPARAM wparam, LPARAM) {
  return EditorMessage({3, kShtamp3Count, IDC_SHTAMP3_BASE, Shtamp3.fields}, dialog, message,
                       wparam);
}

INT_PTR CALLBACK DlgSelShtamp4(HWND dialog, UINT message, WPARAM wparam, LPARAM) {
  return EditorMessage({4, kShtamp4Count, IDC_SHTAMP4_BASE, Shtamp4.fields}, dialog, message,
                       wparam);
}
