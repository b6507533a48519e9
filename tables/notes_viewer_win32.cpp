// The reinforcement reference: notes on steel classes and welded meshes shown as rich text,
// with the reinforcement table between them.
#include <windows.h>
#include <commctrl.h>
#include <ole2.h>
#include <prsht.h>
#include <richedit.h>
#include <richole.h>

#include <cstdio>
#include <cstdlib>
#include <new>

#include "frame/app.h"
#include "frame/config.h"
#include "frame/controls.h"
#include "frame/launchers.h"
#include "frame/messages.h"
#include "frame/sheet_kit.h"
#include "tables/notes.h"
#include "tables/page_frame_win32.h"
#include "tables/re_ole_callback.h"
#include "tables/table_pages_win32.h"
#include "tables/tables_ids.h"
#include "tables/tables_messages.h"

namespace {

// One viewer at a time.
HWND ViewerWindow;
char* ViewerText;
std::size_t ViewerLength;
std::size_t ViewerPosition;
REOLECallback* ViewerCallback;

// A note larger than this is no note of ours; it is not read.
constexpr long kLargestNote = 16L * 1024 * 1024;

DWORD CALLBACK CopyRtfChunk(DWORD_PTR, LPBYTE destination, LONG requested, LONG* copied) {
  *copied = CopyNoteChunk(ViewerText, ViewerLength, &ViewerPosition, destination, requested);
  return 0;
}

// Reads the note file whole into a zero-filled buffer 100 bytes longer than the file.
void ReadNoteFile(const char* path) {
  ViewerLength = 0;
  ViewerPosition = 0;
  std::FILE* file = std::fopen(path, "rb");
  long length = 0;
  if (file && std::fseek(file, 0, SEEK_END) == 0) length = std::ftell(file);
  if (length < 0 || length > kLargestNote) length = 0;
  ViewerText = static_cast<char*>(std::calloc(static_cast<std::size_t>(length) + 100, 1));
  if (file && ViewerText && length > 0) {
    std::rewind(file);
    ViewerLength = std::fread(ViewerText, 1, static_cast<std::size_t>(length), file);
  }
  if (file) std::fclose(file);
}

void FillNoteChoice(HWND page, bool steel) {
  if (steel) {
    for (const char* name : SteelNoteNames) AddListString(page, IDC_TABLE_OPTION, name, 1, 0);
  } else {
    for (int k = 0; k < kMeshNoteCount; ++k) {
      char text[256];
      std::snprintf(text, sizeof text, "%s", GetMsg(kMsgNoteTopics + k));
      AddListString(page, IDC_TABLE_OPTION, text, 1, 0);
    }
  }
  SendDlgItemMessageA(page, IDC_TABLE_OPTION, CB_SETCURSEL, 0, 0);
}

void ActivateNotePage(HWND page) {
  HideCalcButton();
  ShowRtfFile(nullptr);
  ShowRtfFile(page);
}

INT_PTR NotePage(HWND page, UINT message, WPARAM wparam, LPARAM lparam, bool steel) {
  const SheetPage info = {&ArmInfoSheet, steel ? 0 : 2, 3, nullptr, ActivateNotePage};
  switch (message) {
    case WM_INITDIALOG:
      if (steel) InitFirstSheetPage(page, info, 1, 0, 0, 0);
      FillNoteChoice(page, steel);
      return TRUE;
    case WM_NOTIFY:
      // The viewer goes when the page is left; the kit lets the page go.
      if (reinterpret_cast<NMHDR*>(lparam)->code == PSN_KILLACTIVE) ShowRtfFile(nullptr);
      break;
    case WM_COMMAND:
      if (LOWORD(wparam) == IDC_TABLE_OPTION) {
        if (HIWORD(wparam) == CBN_SELENDOK) ShowRtfFile(page);
        return TRUE;
      }
      if (LOWORD(wparam) == CalcButtonId) return TRUE;
      break;
  }
  INT_PTR result = FALSE;
  return HandleSheetPageMessage(page, message, wparam, lparam, info, &result) ? result : FALSE;
}

const SheetPageTemplate kArmInfoPages[] = {
    {"ArmInfo", DlgArmInfo, 0}, {"Table4", DlgTable4, 0}, {"SetkaInfo", DlgSetkaInfo, 0}};

}  // namespace

void ShowRtfFile(HWND page) {
  if (ViewerWindow && IsWindow(ViewerWindow)) DestroyWindow(ViewerWindow);
  ViewerWindow = nullptr;
  std::free(ViewerText);
  ViewerText = nullptr;
  ViewerLength = ViewerPosition = 0;
  // The control gave up its reference when its window went; ours is released, not deleted,
  // so an object someone still holds stays alive.
  if (ViewerCallback) ViewerCallback->Release();
  ViewerCallback = nullptr;
  if (!page) return;

  LRESULT item = SendDlgItemMessageA(page, IDC_TABLE_OPTION, CB_GETCURSEL, 0, 0);
  char name[64];
  MakeNoteFileName(name, sizeof name, ActivePage, item == CB_ERR ? 0 : static_cast<int>(item));
  ReadNoteFile(MakeAppPath(name, -1));

  RECT place = {};
  GetWindowRect(GetDlgItem(page, IDC_TABLE_GRID), &place);
  POINT corner = {place.left, place.top};
  ScreenToClient(page, &corner);
  ViewerWindow = CreateWindowExA(
      WS_EX_CLIENTEDGE, "RICHEDIT", "",
      WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_HSCROLL | WS_TABSTOP | ES_MULTILINE |
          ES_AUTOVSCROLL | ES_AUTOHSCROLL | ES_READONLY,
      corner.x, corner.y, place.right - place.left, place.bottom - place.top, page,
      reinterpret_cast<HMENU>(static_cast<INT_PTR>(IDC_NOTES_VIEWER)), AppInstance, nullptr);
  if (!ViewerWindow) return;
  SendMessageA(ViewerWindow, EM_SETBKGNDCOLOR, 0, RGB(255, 255, 255));
  // Lines wrap at the window's edge rather than running off to the right.
  SendMessageA(ViewerWindow, EM_SETTARGETDEVICE, 0, 0);
  ViewerCallback = new (std::nothrow) REOLECallback;
  SendMessageA(ViewerWindow, EM_SETOLECALLBACK, 0, reinterpret_cast<LPARAM>(ViewerCallback));
  if (ViewerLength == 0) {
    // An empty viewer says which note is missing.
    char text[256];
    FormatMsg(text, sizeof text, kMsgNoteFileMissing, name);
    SetWindowTextA(ViewerWindow, text);
    return;
  }
  EDITSTREAM stream = {};
  stream.dwCookie = 0;
  stream.pfnCallback = CopyRtfChunk;
  SendMessageA(ViewerWindow, EM_STREAMIN, SF_RTF, reinterpret_cast<LPARAM>(&stream));
}

HWND NoteViewerWindow() { return ViewerWindow; }
const char* NoteViewerText() { return ViewerText; }
bool NoteViewerHasCallback() { return ViewerCallback != nullptr; }
long NoteCallbackReferences() { return ViewerCallback ? ViewerCallback->references() : 0; }

INT_PTR CALLBACK DlgArmInfo(HWND page, UINT message, WPARAM wparam, LPARAM lparam) {
  return NotePage(page, message, wparam, lparam, true);
}

INT_PTR CALLBACK DlgSetkaInfo(HWND page, UINT message, WPARAM wparam, LPARAM lparam) {
  return NotePage(page, message, wparam, lparam, false);
}

const ModeSheet ArmInfoSheet = MakeModeSheet(kArmInfoSheetCaption, kArmInfoCommand, kArmInfoPages);

void RunArmInfo() {
  RunModeSheet(ArmInfoSheet);
  ShowRtfFile(nullptr);
}
