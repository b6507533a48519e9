// The section page's readers and the section and layout checks with the program's message
// boxes.
#include "section/section_page.h"

#include <commctrl.h>

#include <cstdio>

#include "frame/bad_value_box.h"
#include "frame/messages.h"
#include "frame/sheet_kit.h"
#include "frame/units.h"
#include "output/rtf_message_box.h"
#include "section/layout_input.h"

namespace {

// The page the section items live on: the sheet goes to its first page when another one
// is active.
HWND SectionPage() {
  HWND sheet = GetSheetWindow();
  if (ActivePage != 0) SendMessage(sheet, PSM_SETCURSEL, 0, 0);
  return reinterpret_cast<HWND>(SendMessage(sheet, PSM_GETCURRENTPAGEHWND, 0, 0));
}

// A refused size or cover names its field and range in the section unit; other messages
// stand as they are. Without the section (`section` null) a ring's inner diameter is known
// by its own range message.
void ShowSectionFieldError(HWND page, const SectionData* section, int message, int item) {
  const bool ring = section ? section->type == kSectionRing : message == kMsgRingInnerOutOfRange;
  double low = 0, high = 0;
  if (SectionItemRangeCm(item, ring, &low, &high)) {
    ShowFieldRangeMessage(page, item, nullptr,
                          FieldRange{low, high, UnitSettings.section.factor * 100.0,
                                     QuantitySection, UnitSettings.section.name});
    return;
  }
  ShowRtfMessage(page, item, message);
}

void ShowSectionError(void* context, int message, int item) {
  ShowSectionFieldError(SectionPage(), static_cast<const SectionData*>(context), message, item);
}

bool AskSectionWarning(void*, int message) {
  HWND sheet = GetSheetWindow();
  HWND page = reinterpret_cast<HWND>(SendMessage(sheet, PSM_GETCURRENTPAGEHWND, 0, 0));
  char caption[256];
  std::snprintf(caption, sizeof caption, "%s", GetMsg(kMsgWarningTitle));
  char text[1024];
  std::snprintf(text, sizeof text, "%s", GetMsg(message));
  return ShowRtfErrorI(page, text, caption, -1, -1, -1) == 2;
}

bool AskLayoutWarning(void*, const char* text) {
  char caption[256];
  std::snprintf(caption, sizeof caption, "%s", GetMsg(kMsgProgramTitle));
  return ShowRtfErrorI(GetActiveWindow(), text, caption, -1, -1, -1) == 2;
}

void ShowLayoutHardError(void*, const char* text) {
  char message[256];
  std::snprintf(message, sizeof message, "%s", text);
  if (ActivePage != 0) SendMessage(GetSheetWindow(), PSM_SETCURSEL, 0, 0);
  char caption[256];
  std::snprintf(caption, sizeof caption, "%s", GetMsg(kMsgProgramTitle));
  ShowRtfError(GetActiveWindow(), message, caption, -1, -1, -1);
}

}  // namespace

int ReadSection(HWND page, SectionData* section) {
  SectionItemSource source = SectionPageItems(page);
  int failed = ReadSectionItems(&source, UnitSettings.section.factor, section);
  if (failed == 0) return 0;
  ShowSectionFieldError(page, section, kMsgInvalidValue, failed);
  return 1;
}

int ReadSectionCovers(HWND page, SectionData* section) {
  SectionItemSource source = SectionPageItems(page);
  int failed = ReadSectionCoverItems(&source, UnitSettings.section.factor, section);
  if (failed == 0) return 0;
  ShowSectionFieldError(page, section, kMsgInvalidValue, failed);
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
  const SectionCheckSink sink = {const_cast<SectionData*>(section), ShowSectionError,
                                 AskSectionWarning};
  return CheckSection(section, skipCovers, &sink);
}

int CheckBarSetLayout(const SectionData* section, const BarSet* bars, int part, int zone,
                      int quiet) {
  return CheckBarSetLayout(section, bars, part, zone, quiet, GetLayoutSheetSink());
}
