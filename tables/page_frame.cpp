#include "tables/page_frame.h"

#include <prsht.h>

#include <cstdio>

#include "frame/app.h"
#include "frame/messages.h"

namespace {

constexpr int kMostPages = 3;

// The titles live until the sheet returns.
char PageTitles[kMostPages][80];

}  // namespace

void RunTitledModeSheet(const ModeSheet& mode, const int* titles) {
  PROPSHEETPAGEA pages[kMostPages] = {};
  int count = mode.pageCount < kMostPages ? mode.pageCount : kMostPages;
  HINSTANCE instance = mode.instance ? mode.instance : ResourceModule;
  for (int i = 0; i < count; ++i) {
    std::snprintf(PageTitles[i], sizeof PageTitles[i], "%s", GetMsg(titles[i]));
    pages[i].dwSize = sizeof pages[i];
    pages[i].dwFlags = PSP_HASHELP | PSP_USETITLE;
    pages[i].hInstance = instance;
    pages[i].pszTemplate = mode.pages[i].templateName;
    pages[i].pfnDlgProc = mode.pages[i].procedure;
    pages[i].pszTitle = PageTitles[i];
  }
  char caption[256];
  std::snprintf(caption, sizeof caption, "%s", GetMsg(mode.captionMessage));
  PROPSHEETHEADERA header = {};
  header.dwSize = sizeof header;
  header.dwFlags = PSH_PROPSHEETPAGE | PSH_NOAPPLYNOW | PSH_USECALLBACK | PSH_HASHELP;
  header.hwndParent = GetDesktopWindow();
  header.hInstance = instance;
  header.pszCaption = caption;
  header.nPages = static_cast<UINT>(count);
  header.nStartPage = 0;
  header.ppsp = pages;
  header.pfnCallback = SheetCallback;
  PropertySheetA(&header);
  EndSheetButtons();
}

void HideCalcButton() {
  if (!CalcButton) return;
  ShowWindow(CalcButton, SW_HIDE);
  EnableWindow(CalcButton, FALSE);
}
