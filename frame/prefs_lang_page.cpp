// The "Lang" and "Code" pages of the preferences.
#include <windows.h>
#include <commdlg.h>

#include <cctype>
#include <cstdio>
#include <cstring>

#include "frame/app.h"
#include "frame/bad_value_box.h"
#include "frame/bitmaps.h"
#include "frame/config.h"
#include "frame/controls.h"
#include "frame/file_dialog.h"
#include "frame/messages.h"
#include "frame/prefs.h"
#include "frame/prefs_state.h"
#include "frame/profile.h"
#include "frame/units.h"

static_assert(sizeof(FontSpec) == sizeof(LOGFONTA), "FontSpec mirrors LOGFONT");

namespace {

constexpr int kMsgReportFileFilter = 40;  // the file dialog's filter of reports

// The owner-drawn pictures of the page and their bitmaps.
struct PagePicture {
  int control;
  int bitmap;
};
const PagePicture kLangPictures[] = {
    {112, 22300}, {113, 22304}, {114, 22303}, {115, 22301}, {116, 22302}};

void InitLangPage(HWND page) {
  AddPrefsPageTips(page);
  FillLanguageCombo(page);
  CheckRadioButton(page, 100, 101, 100 + (PrefsState.messageLevel ? 1 : 0));
  CheckRadioButton(page, 103, 104, 103 + (PrefsState.reportAction ? 1 : 0));
  CheckRadioButton(page, 107, 108, PrefsState.pictureFormat == 95 ? 107 : 108);
  CheckDlgButton(page, 109, PrefsState.keepLast == 1 ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(page, 110, PrefsState.tooltips ? BST_CHECKED : BST_UNCHECKED);
  SendDlgItemMessageA(page, 102, CB_SETCURSEL, PrefsState.language, 0);
  for (int id = 800; id <= 803; ++id)
    SendDlgItemMessageA(page, 111, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(GetMsg(id)));
  SendDlgItemMessageA(page, 111, CB_SETCURSEL, PrefsState.paper, 0);
  SendDlgItemMessageA(page, 106, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(SYSTEM_FONT)),
                      FALSE);
}

// The font of `key` offered in the font dialog; confirmed, it is written at once.
void ChooseIniFont(HWND page, const char* key) {
  FontSpec spec = {};
  ReadIniFont("GENERAL", key, &spec, IniPath());
  LOGFONTA font;
  std::memcpy(&font, &spec, sizeof font);
  CHOOSEFONTA choice = {};
  choice.lStructSize = sizeof choice;
  choice.hwndOwner = page;
  choice.lpLogFont = &font;
  choice.Flags = CF_BOTH | CF_INITTOLOGFONTSTRUCT | CF_NOSCRIPTSEL;
  if (!ChooseFontA(&choice)) return;
  std::memcpy(&spec, &font, sizeof spec);
  WriteIniFont("GENERAL", key, spec, IniPath());
}

void DrawPagePicture(const DRAWITEMSTRUCT* item) {
  for (const PagePicture& p : kLangPictures) {
    if (p.control != static_cast<int>(item->CtlID)) continue;
    HBITMAP bitmap = LoadBitmapA(ResourceModule, MAKEINTRESOURCEA(p.bitmap));
    if (!bitmap) return;
    BITMAP info = {};
    GetObjectA(bitmap, sizeof info, &info);
    RECT at = {item->rcItem.left + 1, item->rcItem.top + 1, item->rcItem.left + 1 + info.bmWidth,
               item->rcItem.top + 1 + info.bmHeight};
    DrawTransparentBitmap(item->hDC, &at, bitmap, kSilverKey, GetSysColor(COLOR_BTNFACE));
    DrawRaisedFrame(item->hDC, &at);
    DeleteObject(bitmap);
    return;
  }
}

int ReadLangPageResult(HWND page) {
  ReadLangPage(page);
  return 0;
}

int CheckCodePage(HWND page) { return CheckMaxPercent(page); }

}  // namespace

void FillLanguageCombo(HWND page) {
  SendDlgItemMessageA(page, 102, CB_RESETCONTENT, 0, 0);
  // The list ends at the languages the program knows or at the first one the file lacks.
  int count = ReadIniIntClamped("GENERAL", "nLanguage", 0, 0, kLanguageCount, IniPath());
  for (int n = 1; n <= count; ++n) {
    char key[24], entry[40], shown[40];
    std::snprintf(key, sizeof key, "Language%d", n);
    ReadProfileText("GENERAL", key, "", entry, sizeof entry, IniPath());
    if (!entry[0]) break;
    LanguageDisplayText(entry, shown, sizeof shown);
    SendDlgItemMessageA(page, 102, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(shown));
  }
  SendDlgItemMessageA(page, 102, CB_SETCURSEL, PrefsState.language, 0);
  SetDlgItemTextA(page, 105, PrefsState.rtfHeader);
}

void ReadLangPage(HWND page) {
  LRESULT language = SendDlgItemMessageA(page, 102, CB_GETCURSEL, 0, 0);
  if (language != CB_ERR) PrefsState.language = static_cast<int>(language);
  PrefsState.messageLevel = IsDlgButtonChecked(page, 101) == BST_CHECKED ? 1 : 0;
  PrefsState.reportAction = IsDlgButtonChecked(page, 103) == BST_CHECKED ? 0 : 1;
  GetDlgItemTextA(page, 105, PrefsState.rtfHeader, sizeof PrefsState.rtfHeader);
  PrefsState.tooltips = IsDlgButtonChecked(page, 110) == BST_CHECKED ? 1 : 0;
  LRESULT paper = SendDlgItemMessageA(page, 111, CB_GETCURSEL, 0, 0);
  if (paper != CB_ERR) PrefsState.paper = static_cast<int>(paper);
}

int AskRtfHeaderFile(HWND owner, char* path) {
  // The default extension: the letters and digits after the filter's first ".".
  char filter[256], extension[16] = "";
  std::snprintf(filter, sizeof filter, "%s", GetMsg(kMsgReportFileFilter));
  if (const char* dot = std::strchr(filter, '.')) {
    std::size_t n = 0;
    for (++dot; n + 1 < sizeof extension && std::isalnum(static_cast<unsigned char>(*dot)); ++dot)
      extension[n++] = *dot;
    extension[n] = '\0';
  }
  char file[256] = "";
  FileDialogSpec spec = {owner, 40, 41, false, OFN_FILEMUSTEXIST,
                         extension[0] ? extension : nullptr, nullptr};
  if (!AskFileName(spec, file, sizeof file)) return 0;
  std::snprintf(path, 260, "%s", file);
  return 1;
}

int CheckMaxPercent(HWND page) {
  FieldRange range = {kMinMaxPercent, kMaxMaxPercent};
  range.quantity = QuantityCoefficient;
  range.unit = "%";
  return ReadFieldInRange(page, 101, nullptr, range, &PrefsState.maxPercent) ? 0 : 1;
}

INT_PTR CALLBACK DlgLang(HWND page, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_INITDIALOG:
      InitLangPage(page);
      return TRUE;
    case WM_NOTIFY:
      return PrefsPageNotify(page, reinterpret_cast<NMHDR*>(lparam), ReadLangPageResult);
    case WM_DRAWITEM:
      DrawPagePicture(reinterpret_cast<DRAWITEMSTRUCT*>(lparam));
      return TRUE;
    case WM_COMMAND:
      switch (LOWORD(wparam)) {
        case 107: PrefsState.pictureFormat = 95; break;
        case 108: PrefsState.pictureFormat = 97; break;
        case 109: PrefsState.keepLast = IsDlgButtonChecked(page, 109) == BST_CHECKED ? 1 : 0; break;
        case 106: {
          char path[260];
          if (AskRtfHeaderFile(page, path)) SetDlgItemTextA(page, 105, path);
          break;
        }
        case 201: ChooseIniFont(page, "ScreenFont"); break;
        case 202: ChooseIniFont(page, "ReportFont"); break;
        default: return FALSE;
      }
      return TRUE;
  }
  return FALSE;
}

INT_PTR CALLBACK DlgCode(HWND page, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_INITDIALOG: {
      AddPrefsPageTips(page);
      CheckRadioButton(page, 102, 103, PrefsState.codeType == 0 ? 102 : 103);
      char text[64];
      std::snprintf(text, sizeof text, "%lg", PrefsState.maxPercent);
      SetDlgItemTextA(page, 101, text);
      for (int k = 0; k < 2; ++k) {
        HWND icon = GetDlgItem(page, 104 + k);
        SendMessageA(icon, STM_SETICON,
                     reinterpret_cast<WPARAM>(LoadIconA(ResourceModule, MAKEINTRESOURCEA(31001 + k))), 0);
        SetWindowPos(icon, nullptr, 0, 0, 30, 20, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
      }
      return TRUE;
    }
    case WM_NOTIFY:
      return PrefsPageNotify(page, reinterpret_cast<NMHDR*>(lparam), CheckCodePage);
    case WM_COMMAND:
      if (LOWORD(wparam) == 102) PrefsState.codeType = 0;
      else if (LOWORD(wparam) == 103) PrefsState.codeType = 1;
      else return FALSE;
      return TRUE;
  }
  return FALSE;
}
