// The section page's readers and the section and layout checks with the program's message
// boxes.
#include "section/section_page.h"

#include <commctrl.h>

#include <cstdio>

#include "frame/messages.h"
#include "frame/sheet_kit.h"
#include "frame/units.h"
#include "output/rtf_message_box.h"
#include "section/layout_check.h"

namespace {

// The page the section items live on: the sheet goes to its first page when another one
// is active.
HWND SectionPage() {
  HWND sheet = GetSheetWindow();
  if (ActivePage != 0) SendMessage(sheet, PSM_SETCURSEL, 0, 0);
  return reinterpret_cast<HWND>(SendMessage(sheet, PSM_GETCURRENTPAGEHWND, 0, 0));
}

void ShowSectionError(void*, int message, int item) {
  HWND page = SectionPage();
  ShowRtfMessage(page, item, message);
}

bool AskSectionWarning(void*, int message) {
  HWND sheet = GetSheetWindow();
  HWND page = reinterpret_cast<HWND>(SendMessage(sheet, PSM_GETCURRENTPAGEHWND, 0, 0));
  char caption[256];
  std::snprintf(caption, sizeof caption, "%s", GetMsg(2));
  char text[1024];
  std::snprintf(text, sizeof text, "%s", GetMsg(message));
  return ShowRtfErrorI(page, text, caption, -1, -1, -1) == 2;
}

bool AskLayoutWarning(void*, const char* text) {
  char caption[256];
  std::snprintf(caption, sizeof caption, "%s", GetMsg(0));
  return ShowRtfErrorI(GetActiveWindow(), text, caption, -1, -1, -1) == 2;
}

void ShowLayoutHardError(void*, const char* text) {
  char message[256];
  std::snprintf(message, sizeof message, "%s", text);
  if (ActivePage != 0) SendMessage(GetSheetWindow(), PSM_SETCURSEL, 0, 0);
  char caption[256];
  std::snprintf(caption, sizeof caption, "%s", GetMsg(0));
  ShowRtfError(GetActiveWindow(), message, caption, -1, -1, -1);
}

}  // namespace

int ReadSection(HWND page, SectionData* section) {
  SectionItemSource source = SectionPageItems(page);
  int failed = ReadSectionItems(&source, UnitSettings.section.factor, section);
  if (failed == 0) return 0;
  ShowRtfMessage(page, failed, -1);
  return 1;
}

int ReadSectionCovers(HWND page, SectionData* section) {
  SectionItemSource source = SectionPageItems(page);
  int failed = ReadSectionCoverItems(&source, UnitSettings.section.factor, section);
  if (failed == 0) return 0;
  ShowRtfMessage(page, failed, -1);
  return 1;
}

const SectionCheckSink* GetSectionSheetSink() {
  static const SectionCheckSink sink = {nullptr, ShowSectionError, AskSectionWarning};
  return &sink;
}

const LayoutCheckSink* GetLayoutSheetSink() {
  static const LayoutCheckSink sink = {nullptr, AskLayoutWarning, ShowLayoutHardError};
  return &sink;
}

int CheckSection(const SectionData* section, int skipCovers) {
  return CheckSection(section, skipCovers, GetSectionSheetSink());
}

int CheckBarSetLayout(const SectionData* section, const BarSet* bars, int part, int zone,
                      int quiet) {
  return CheckBarSetLayout(section, bars, part, zone, quiet, GetLayoutSheetSink());
}
