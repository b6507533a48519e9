// The save dialog of the drawing file, OpenDxf and the "DXFfile" dialog.
#include "output/dxf_dialog.h"

#include <commdlg.h>

#include <cstring>
#include <string>

#include "frame/config.h"
#include "frame/file_dialog.h"
#include "frame/message_box.h"
#include "frame/messages.h"
#include "frame/profile.h"
#include "output/dxf_file.h"

namespace {

void CenterOnDesktop(HWND window) {
  RECT box, desktop;
  GetWindowRect(window, &box);
  // The work area leaves out the taskbar, and its origin need not be 0, hence the offsets added
  // below.
  SystemParametersInfoA(SPI_GETWORKAREA, 0, &desktop, 0);
  int width = box.right - box.left, height = box.bottom - box.top;
  SetWindowPos(window, nullptr, desktop.left + (desktop.right - desktop.left - width) / 2,
               desktop.top + (desktop.bottom - desktop.top - height) / 2, 0, 0,
               SWP_NOSIZE | SWP_NOZORDER);
}

// Uses the same formatter as the range message, so a field and the limits quoted for it look
// alike.
void ShowNumber(HWND dialog, int item, double value) {
  char text[32];
  FormatDxfNumber(value, text, sizeof text);
  SetDlgItemTextA(dialog, item, text);
}

// Reads one number of the style; a text that is no number within its range is refused with
// the range's message and the field focused, and *value keeps what it held.
bool ReadNumber(HWND dialog, int item, const DxfStyleRange& range, double* value) {
  char text[64];
  GetDlgItemTextA(dialog, item, text, sizeof text);
  if (ReadDxfStyleValue(text, range, value)) return true;
  char message[256];
  FormatDxfRangeMessage(range, message, sizeof message);
  AppMessageBox(dialog, message, GetMsg(kMsgProgramTitle), MB_OK | MB_ICONSTOP);
  HWND field = GetDlgItem(dialog, item);
  SetFocus(field);
  // Selects the whole text, so that typing replaces the refused value.
  SendMessageA(field, EM_SETSEL, 0, -1);
  return false;
}

// OK: the style is taken only when every number is accepted.
bool TakeTextStyle(HWND dialog) {
  // The numbers are read into locals that start from the current style. The setters run only after
  // all three have passed, so a bad oblique angle cannot leave a new height behind. The first
  // refusal ends the chain, and the user sees one message at a time.
  double height = GetDxfTextHeight(), width = GetDxfWidthFactor();
  double oblique = GetDxfObliqueAngle();
  if (!ReadNumber(dialog, 1601, kDxfTextHeightRange, &height) ||
      !ReadNumber(dialog, 1602, kDxfWidthFactorRange, &width) ||
      !ReadNumber(dialog, 1603, kDxfObliqueRange, &oblique))
    return false;
  char font[kDxfFontFileSize];
  GetDlgItemTextA(dialog, 1600, font, sizeof font);
  // The font name is taken without a check, even when empty.
  SetDxfFontFile(font);
  SetDxfTextHeight(height);
  SetDxfWidthFactor(width);
  SetDxfObliqueAngle(oblique);
  return true;
}

}  // namespace

// The result points into a static buffer, which the next call overwrites.
const char* AskDxfFileName() {
  static char path[MAX_PATH];
  char folder[MAX_PATH];
  ReadProfileText("GENERAL", "DXFDir", "", folder, sizeof folder, IniPath());
  // Clears the name left by the previous call before the buffer goes to the dialog.
  path[0] = '\0';
  // The overwrite prompt matters because OpenDxfFile empties an existing file as it opens it. An
  // empty DXFDir is passed as no folder at all.
  FileDialogSpec spec = {GetActiveWindow(), 408, 409, true, OFN_OVERWRITEPROMPT, "DXF",
                         folder[0] ? folder : nullptr};
  if (!AskFileName(spec, path, sizeof path)) return nullptr;
  return path;
}

void OpenDxf() {
  const char* path = AskDxfFileName();
  // On Cancel, a drawing file that is still open stays untouched; once a name is given,
  // OpenDxfFile closes it before trying the new one.
  if (!path || !OpenDxfFile(path)) throw 1;
  KeepDxfFolder(path);
}

INT_PTR CALLBACK DlgDXFfile(HWND dialog, UINT message, WPARAM wparam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG:
      CenterOnDesktop(dialog);
      // Limits typing to the 39 characters that fit the style's buffer beside the terminator, so
      // that OK does not cut a typed name.
      SendDlgItemMessageA(dialog, 1600, EM_LIMITTEXT, kDxfFontFileSize - 1, 0);
      SetDlgItemTextA(dialog, 1600, GetDxfFontFile());
      ShowNumber(dialog, 1601, GetDxfTextHeight());
      ShowNumber(dialog, 1602, GetDxfWidthFactor());
      ShowNumber(dialog, 1603, GetDxfObliqueAngle());
      return TRUE;
    case WM_COMMAND:
      if (LOWORD(wparam) == IDOK) {
        // A refused number leaves the dialog open with the faulty field selected. Accepted values
        // go into the drawing state only; SaveDxfTextStyle is what writes them to the
        // configuration.
        if (TakeTextStyle(dialog)) EndDialog(dialog, IDOK);
        return TRUE;
      }
      // The close box arrives here too, since the default dialog handling turns WM_CLOSE into
      // IDCANCEL.
      if (LOWORD(wparam) == IDCANCEL) {
        EndDialog(dialog, IDCANCEL);
        return TRUE;
      }
      break;
  }
  return FALSE;
}
