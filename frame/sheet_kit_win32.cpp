#include "frame/sheet_kit.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "frame/accepted_record.h"
#include "frame/bad_value_box.h"
#include "frame/config.h"
#include "frame/controls.h"
#include "frame/help.h"
#include "frame/messages.h"
#include "frame/sheet_frame.h"

HWND SheetWindow = nullptr;
WNDPROC SavedSheetProc = nullptr;
HWND SheetTip = nullptr;
HWND CalcButton = nullptr;
HWND ReportButton = nullptr;
HWND ChartButton = nullptr;
HWND FactorIcon = nullptr;
HWND FactorLabel = nullptr;
HWND FactorValue = nullptr;
HWND FactorCheck = nullptr;
int ActivePage = 0;
int RefusalBoxesShown = 0;

namespace {

void DeleteToolItems(HMENU menu) {
  HMENU tools = GetSubMenu(menu, 3);
  if (!tools) return;
  struct Tool { const char* (*find)(); int command; } list[] = {
      {FindCalc, CmdCalculator},
      {FindMirasTool, CmdMirasTool},
      {FindTovenTool, CmdTovenTool},
      {FindKaldeTool, CmdKaldeTool},
  };
  for (const Tool& t : list)
    if (!t.find()) DeleteMenu(tools, t.command, MF_BYCOMMAND);
}

HWND CreateSheetControl(HWND sheet, const char* className, const char* text, DWORD style,
                        DWORD exStyle, int id, int x, int y, int width, int height, HFONT font) {
  HWND control = CreateWindowExA(exStyle, className, text, WS_CHILD | style, x, y, width, height,
                                 sheet, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                 AppInstance, nullptr);
  if (control && font) SendMessageA(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  return control;
}

// Copies a message out of GetMsg's shared buffer.
void CopyMsg(int id, char* text, std::size_t size) {
  std::snprintf(text, size, "%s", GetMsg(id));
}

void SetItemMsg(HWND window, int id, int message) {
  char text[256];
  CopyMsg(message, text, sizeof text);
  SetDlgItemTextA(window, id, text);
}

void SwitchMode(int nextCommand) {
  NextCommand = nextCommand;
  LeaveSheet();
  PostMessageA(GetSheetWindow(), WM_COMMAND, MAKEWPARAM(SheetCancel, BN_CLICKED), 0);
}

void SetResult(HWND page, LONG_PTR value) { SetWindowLongPtrA(page, DWLP_MSGRESULT, value); }

}  // namespace

int CALLBACK SheetCallback(HWND sheet, UINT message, LPARAM) {
  if (message != PSCB_INITIALIZED) return 0;
  SheetWindow = sheet;
  SetItemMsg(sheet, SheetCancel, 10);
  SetItemMsg(sheet, SheetOk, 11);

  SetMenu(sheet, SheetMenu);
  DeleteToolItems(SheetMenu);
  SetMenuOwnerDraw(GetMenu(sheet));
  if (DebugMode == 0) {
    DeleteMenu(SheetMenu, CmdOpenState, MF_BYCOMMAND);
    DeleteMenu(SheetMenu, CmdSaveState, MF_BYCOMMAND);
  }

  RECT r;
  GetWindowRect(sheet, &r);
  SetWindowPos(sheet, nullptr, WindowRect.x, WindowRect.y, r.right - r.left,
               r.bottom - r.top + GetSystemMetrics(SM_CYMENU) + 30,
               SWP_NOZORDER | SWP_NOREDRAW | SWP_NOACTIVATE);

  LONG_PTR exStyle = GetWindowLongPtrA(sheet, GWL_EXSTYLE);
  SetWindowLongPtrA(sheet, GWL_EXSTYLE, (exStyle | WS_EX_APPWINDOW) & ~WS_EX_CONTEXTHELP);
  LONG_PTR style = GetWindowLongPtrA(sheet, GWL_STYLE);
  SetWindowLongPtrA(sheet, GWL_STYLE, style | WS_SYSMENU | WS_MINIMIZEBOX);

  if (HMENU system = GetSystemMenu(sheet, FALSE)) {
    char text[100];
    CopyMsg(8, text, sizeof text);
    InsertMenuA(system, 0, MF_BYPOSITION | MF_STRING, SC_MINIMIZE, text);
  }
  return 0;
}

HWND GetSheetWindow() { return SheetWindow; }

void InitSheetButtons(int calculate, int report, int indicator, int chart, int) {
  HWND sheet = GetSheetWindow();
  HWND ok = GetDlgItem(sheet, SheetOk);
  HWND cancel = GetDlgItem(sheet, SheetCancel);
  RECT okRect, cancelRect;
  GetWindowRect(ok, &okRect);
  GetWindowRect(cancel, &cancelRect);
  ScreenToClientRect(sheet, &okRect);
  ScreenToClientRect(sheet, &cancelRect);
  const int x1 = okRect.left, y1 = okRect.top, x2 = cancelRect.left;
  const int w = okRect.right - okRect.left, h = okRect.bottom - okRect.top;
  const int g = x2 - x1 - w;
  HFONT font = reinterpret_cast<HFONT>(SendMessageA(ok, WM_GETFONT, 0, 0));
  char text[256];

  SetWindowPos(sheet, nullptr, WindowRect.x, WindowRect.y, 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  SetItemMsg(sheet, SheetHelp, 7);

  if (report) {
    CopyMsg(12, text, sizeof text);
    ReportButton = CreateSheetControl(sheet, "BUTTON", text,
                                      WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 0, ReportButtonId,
                                      x2, y1, w, h, font);
  }
  ShowWindow(ok, SW_HIDE);
  EnableWindow(ok, FALSE);
  if (calculate) {
    CopyMsg(15, text, sizeof text);
    CalcButton = CreateSheetControl(sheet, "BUTTON", text,
                                    WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 0, CalcButtonId,
                                    x1, y1, w, h, font);
  }
  if (ReadIniInt("GENERAL", "Preferences", 0, IniPath()) != 0) {
    CopyMsg(9, text, sizeof text);
    CreateSheetControl(sheet, "BUTTON", text, WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 0,
                       PreferencesButtonId, x1 - w - 4 * g, y1, w, h, font);
  }
  SetWindowPos(cancel, nullptr, 6, y1, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);

  if (indicator) {
    FactorIcon = CreateSheetControl(sheet, "STATIC", nullptr, SS_ICON, 0, FactorIconId, w + 8,
                                    y1 - 4, 0, 0, nullptr);
    HICON warning = LoadIconA(nullptr, IDI_WARNING);
    SendMessageA(FactorIcon, STM_SETICON, reinterpret_cast<WPARAM>(warning), 0);
    SetWindowPos(FactorIcon, nullptr, 0, 0, GetSystemMetrics(SM_CXICON),
                 GetSystemMetrics(SM_CYICON), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    // The label between the icon and the value box, clear of both.
    const int iconRight = w + 8 + GetSystemMetrics(SM_CXICON);
    const int valueLeft = w + 2 * g + 60;
    const int labelLeft = std::max(w + 38, iconRight + 2);
    CopyMsg(6, text, sizeof text);
    FactorLabel = CreateSheetControl(sheet, "STATIC", text, WS_VISIBLE, 0, -1, labelLeft,
                                     y1 + 3, std::max(1, valueLeft - 2 - labelLeft), h + 6, font);
    FactorValue = CreateSheetControl(sheet, "STATIC", "", WS_VISIBLE | SS_SUNKEN, 0,
                                     FactorValueId, valueLeft, y1 - 3, w - 4, h, font);
    FactorCheck = CreateSheetControl(sheet, "STATIC", "", WS_VISIBLE | SS_SUNKEN, 0,
                                     FactorCheckId, 2 * w + 4 * g + 46, y1 - 3, 2 * w, h + 34,
                                     font);
    if (chart) {
      CopyMsg(33003, text, sizeof text);
      ChartButton = CreateSheetControl(sheet, "BUTTON", text,
                                       WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 0,
                                       ChartButtonId, x2, y1 + h + 2, w, h, font);
    }
  }

  SheetTip = CreateWindowExA(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, TOOLTIPS_CLASSA, nullptr,
                             WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT,
                             CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, sheet, nullptr,
                             AppInstance, nullptr);
  if (SheetTip) {
    SetWindowPos(SheetTip, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    SendMessageA(SheetTip, TTM_SETDELAYTIME, TTDT_RESHOW, 0);
    SendMessageA(SheetTip, TTM_SETDELAYTIME, TTDT_INITIAL, 0);
    SendMessageA(SheetTip, TTM_ACTIVATE, TRUE, 0);
  }

  SavedSheetProc = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrA(sheet, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(SheetWndProc)));
}

LRESULT CALLBACK SheetWndProc(HWND sheet, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_COMMAND:
      // Calculate and Report read the pages and check them: the record is accepted unless
      // the page refused a value meanwhile.
      if (LOWORD(wparam) == CalcButtonId || LOWORD(wparam) == ReportButtonId) {
        const int refusals = RefusalBoxesShown;
        LRESULT result = SavedSheetProc
                             ? CallWindowProcA(SavedSheetProc, sheet, message, wparam, lparam)
                             : DefDlgProcA(sheet, message, wparam, lparam);
        NoteRecordOutcome(RefusalBoxesShown == refusals);
        return result;
      }
      break;
    case WM_DRAWITEM: {
      DRAWITEMSTRUCT* item = reinterpret_cast<DRAWITEMSTRUCT*>(lparam);
      return item->CtlType == ODT_MENU ? DrawMenuItem(item) : 0;
    }
    case WM_MEASUREITEM:
      return MeasureMenuItem(sheet, reinterpret_cast<MEASUREITEMSTRUCT*>(lparam));
    case WM_SYSCOMMAND:
      if ((wparam & 0xFFF0) == SC_CLOSE) {
        // The close box ends the program as the menu's Exit does, which saves the record
        // first: the current page does that and does not return.
        if (HWND page = PropSheet_GetCurrentPageHwnd(sheet))
          SendMessageA(page, WM_COMMAND, MAKEWPARAM(CmdExit, 0), 0);
        ShutDown();
        ExitProcess(0);
      }
      break;
    case WM_CTLCOLORSTATIC: {
      HWND control = reinterpret_cast<HWND>(lparam);
      if (control && (control == FactorValue || control == FactorCheck)) {
        SetBkMode(reinterpret_cast<HDC>(wparam), TRANSPARENT);
        return reinterpret_cast<LRESULT>(BackgroundBrush);
      }
      break;
    }
  }
  if (!SavedSheetProc) return DefDlgProcA(sheet, message, wparam, lparam);
  return CallWindowProcA(SavedSheetProc, sheet, message, wparam, lparam);
}

void EndSheetButtons() {
  if (SheetTip && IsWindow(SheetTip)) DestroyWindow(SheetTip);
  SheetTip = nullptr;
  ChartButton = nullptr;
  FactorIcon = nullptr;
  FactorCheck = nullptr;
  FactorValue = nullptr;
}

void LeaveSheet() {
  HWND sheet = GetSheetWindow();
  RECT r;
  if (sheet && GetWindowRect(sheet, &r)) {
    WindowRect.x = r.left;
    WindowRect.y = r.top;
    WindowRect.width = r.right - r.left;
    WindowRect.height = r.bottom - r.top;
  }
  ShowFrameWindow(SW_SHOW);
  if (SavedSheetProc) {
    if (sheet && IsWindow(sheet))
      SetWindowLongPtrA(sheet, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(SavedSheetProc));
    SavedSheetProc = nullptr;
  }
}

int DoSheetCommand(HWND page, int command) {
  if (command >= CmdFirstMode && command <= CmdLastMode) {
    SwitchMode(command);
    return 0;
  }
  switch (command) {
    case CmdMainMenu: SwitchMode(0); break;
    case CmdExit:
      ShutDown();
      ExitProcess(0);
    case CmdHelpOnHelp: OpenHelp(page, HELP_HELPONHELP, 0); break;
    case CmdHelpContents: OpenHelp(page, HELP_FINDER, 0); break;
    case CmdAbout: DialogBoxParamA(ResourceModule, "About", page, DlgAbout, 0); break;
    case CmdCalculator: StartCalc(); break;
    case CmdMirasTool: StartMirasTool(); break;
    case CmdTovenTool: StartTovenTool(); break;
    case CmdKaldeTool: StartKaldeTool(); break;
    default: break;
  }
  return 0;
}

void RunModeSheet(const ModeSheet& mode) {
  HINSTANCE instance = mode.instance ? mode.instance : ResourceModule;
  std::vector<PROPSHEETPAGEA> pages(static_cast<std::size_t>(mode.pageCount));
  // Titles from messages live until the sheet returns.
  std::vector<std::string> titles(static_cast<std::size_t>(mode.pageCount));
  for (int i = 0; i < mode.pageCount; ++i) {
    PROPSHEETPAGEA& p = pages[static_cast<std::size_t>(i)];
    std::memset(&p, 0, sizeof p);
    p.dwSize = sizeof p;
    p.dwFlags = PSP_HASHELP;
    p.hInstance = instance;
    p.pszTemplate = mode.pages[i].templateName;
    p.pfnDlgProc = mode.pages[i].procedure;
    p.lParam = mode.pages[i].param;
    if (mode.pages[i].titleMessage) {
      titles[static_cast<std::size_t>(i)] = GetMsg(mode.pages[i].titleMessage);
      p.dwFlags |= PSP_USETITLE;
      p.pszTitle = titles[static_cast<std::size_t>(i)].c_str();
    }
  }
  static char caption[256];
  CopyMsg(mode.captionMessage, caption, sizeof caption);

  PROPSHEETHEADERA header;
  std::memset(&header, 0, sizeof header);
  header.dwSize = sizeof header;
  header.dwFlags = PSH_PROPSHEETPAGE | PSH_NOAPPLYNOW | PSH_USECALLBACK | PSH_HASHELP;
  header.hwndParent = GetDesktopWindow();
  header.hInstance = instance;
  header.pszCaption = caption;
  header.nPages = static_cast<UINT>(mode.pageCount);
  header.nStartPage = 0;
  header.ppsp = pages.data();
  header.pfnCallback = SheetCallback;

  if (mode.resetRunState) mode.resetRunState();
  if (mode.record &&
      LoadStateFile(mode.record, mode.recordSize, mode.recordName, mode.check) != 0 &&
      mode.setDefaults)
    mode.setDefaults();
  BeginAcceptedRecord(mode.record, mode.recordSize);
  PropertySheetA(&header);
  EndSheetButtons();
  SaveModeRecord(mode);
  EndAcceptedRecord();
  if (mode.freeBuffers) mode.freeBuffers();
}

void SaveModeRecord(const ModeSheet& mode) {
  if (!mode.record) return;
  const void* record = AcceptedRecordToSave();
  SaveStateFile(record ? record : mode.record, mode.recordSize, mode.recordName);
}

namespace {

// The page's index among the sheet's pages, -1 when it is not one of them. Each index is
// asked for its page: Wine's page-to-index message does not find added pages.
int PageIndexOf(HWND sheet, HPROPSHEETPAGE handle) {
  int count = TabCtrl_GetItemCount(PropSheet_GetTabControl(sheet));
  for (int i = 0; i < count; ++i)
    if (reinterpret_cast<HPROPSHEETPAGE>(PropSheet_IndexToPage(sheet, i)) == handle) return i;
  return -1;
}

// The page's index in its sheet while that sheet is the open one, else -1.
int AddedPageIndex(const SheetAddedPage& page) {
  HWND sheet = GetSheetWindow();
  if (!page.handle || !sheet || page.sheet != sheet || !IsWindow(sheet)) return -1;
  return PageIndexOf(sheet, page.handle);
}

}  // namespace

int AddSheetPage(SheetAddedPage* page, const SheetPageTemplate& source, HINSTANCE instance) {
  int index = AddedPageIndex(*page);
  if (index >= 0) return index;
  page->handle = nullptr;
  page->sheet = nullptr;
  HWND sheet = GetSheetWindow();
  if (!sheet || !IsWindow(sheet)) return -1;
  PROPSHEETPAGEA p;
  std::memset(&p, 0, sizeof p);
  p.dwSize = sizeof p;
  p.dwFlags = PSP_HASHELP;
  p.hInstance = instance ? instance : ResourceModule;
  p.pszTemplate = source.templateName;
  p.pfnDlgProc = source.procedure;
  p.lParam = source.param;
  if (source.titleMessage) {
    CopyMsg(source.titleMessage, page->title, sizeof page->title);
    p.dwFlags |= PSP_USETITLE;
    p.pszTitle = page->title;
  }
  HPROPSHEETPAGE handle = CreatePropertySheetPageA(&p);
  if (!handle) return -1;
  if (!PropSheet_AddPage(sheet, handle)) {
    DestroyPropertySheetPage(handle);
    return -1;
  }
  page->handle = handle;
  page->sheet = sheet;
  return PageIndexOf(sheet, handle);
}

void RemoveSheetPage(SheetAddedPage* page) {
  if (AddedPageIndex(*page) >= 0)
    PostMessageA(page->sheet, PSM_REMOVEPAGE, static_cast<WPARAM>(-1),
                 reinterpret_cast<LPARAM>(page->handle));
  page->handle = nullptr;
  page->sheet = nullptr;
}

void InitFirstSheetPage(HWND page, const SheetPage& info, int calculate, int report,
                        int indicator, int chart) {
  DeleteMenu(SheetMenu, info.mode->modeCommand, MF_BYCOMMAND);
  InitSheetButtons(calculate, report, indicator, chart, 0);
  AddPageTips(page);
  PostMessageA(page, WM_SHEET_SHOWN, 0, 0);
}

namespace {

// The page into the record; a read that fails or shows a refusal leaves the record refused.
// A read that succeeds accepts nothing: only Calculate and Report check the whole record, so
// a value they refused stays refused when the user only changes pages.
bool ReadsWell(HWND page, const SheetPage& info) {
  const int refusals = RefusalBoxesShown;
  const bool read = !info.read || info.read(page) == 0;
  if (!read || RefusalBoxesShown != refusals) NoteRecordOutcome(false);
  return read;
}

void OpenStateFile(HWND page, const SheetPage& info) {
  const ModeSheet* mode = info.mode;
  if (!mode || !mode->record) return;
  const char* name = AskOpenStateFile();
  if (!name) return;
  // Read into a copy: a file that does not load leaves the record being edited alone.
  std::vector<unsigned char> loaded(mode->recordSize);
  if (LoadChosenStateFile(loaded.data(), loaded.size(), name, mode->check) != 0) return;
  std::memcpy(mode->record, loaded.data(), loaded.size());
  NoteRecordOutcome(true);
  // The mode starts again on this record whatever KeepLast says.
  HandStateOver(mode->recordName, loaded.data(), loaded.size());
  DoSheetCommand(page, mode->modeCommand);
}

bool HandlePageNotify(HWND page, const NMHDR* note, const SheetPage& info) {
  switch (note->code) {
    case PSN_SETACTIVE:
      ActivePage = info.index;
      if (DebugMode) {
        UINT state = MF_BYCOMMAND | (info.index == 0 ? MF_ENABLED : MF_GRAYED);
        HMENU menu = GetMenu(GetSheetWindow());
        EnableMenuItem(menu, CmdOpenState, state);
        EnableMenuItem(menu, CmdSaveState, state);
      }
      if (info.show) info.show(page);
      SetResult(page, 0);
      return true;
    case PSN_KILLACTIVE:
      SetResult(page, ReadsWell(page, info) ? FALSE : TRUE);
      return true;
    case PSN_APPLY:
      // Through the sheet, as the button's click comes, so that its outcome is noted.
      if (ReadsWell(page, info))
        PostMessageA(GetSheetWindow(), WM_COMMAND, MAKEWPARAM(CalcButtonId, BN_CLICKED), 0);
      SetResult(page, PSNRET_INVALID);
      return true;
    case PSN_RESET:
      LeaveSheet();
      SetResult(page, 0);
      return true;
    case PSN_HELP:
      OpenHelp(page, HELP_CONTEXT, info.helpContext);
      SetResult(page, 0);
      return true;
  }
  return false;
}

bool HandlePageCommand(HWND page, int command, const SheetPage& info) {
  const ModeSheet* mode = info.mode;
  switch (command) {
    case PreferencesButtonId:
    case CmdPreferences:
      if (ReadsWell(page, info)) {
        ShowPreferences(page);
        if (info.show) info.show(page);
      }
      return true;
    case CmdOpenState:
      OpenStateFile(page, info);
      return true;
    case CmdSaveState:
      if (mode && mode->record)
        if (const char* name = AskSaveStateFile())
          SaveChosenStateFile(mode->record, mode->recordSize, name);
      return true;
    case CmdExit:
      if (mode) SaveModeRecord(*mode);
      DoSheetCommand(page, CmdExit);
      return true;
    case CmdHelpOnHelp:
    case CmdHelpContents:
    case CmdAbout:
    case CmdIgnored:
    case CmdMainMenu:
    case CmdCalculator:
    case CmdMirasTool:
    case CmdTovenTool:
    case CmdKaldeTool:
      DoSheetCommand(page, command);
      return true;
  }
  if (command >= CmdFirstMode && command <= CmdLastMode) {
    DoSheetCommand(page, command);
    return true;
  }
  return false;
}

}  // namespace

bool HandleSheetPageMessage(HWND page, UINT message, WPARAM wparam, LPARAM lparam,
                            const SheetPage& info, INT_PTR* result) {
  switch (message) {
    case WM_SHEET_SHOWN:
      if (info.index != 0) return false;
      ShowFrameWindow(SW_HIDE);
      *result = TRUE;
      return true;
    case WM_NOTIFY:
      if (!HandlePageNotify(page, reinterpret_cast<const NMHDR*>(lparam), info)) return false;
      *result = TRUE;
      return true;
    case WM_COMMAND:
      if (!HandlePageCommand(page, LOWORD(wparam), info)) return false;
      *result = TRUE;
      return true;
  }
  return false;
}
