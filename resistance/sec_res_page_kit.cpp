// The section modes' shared page pieces.
#include "resistance/sec_res_page_kit.h"

#include "frame/help.h"
#include "frame/app.h"
#include "frame/bad_value_box.h"
#include "frame/config.h"
#include "frame/controls.h"
#include "frame/message_box.h"
#include "frame/messages.h"
#include "frame/number_format.h"
#include "frame/units.h"
#include "output/factor_indicator.h"
#include "output/rtf_picture.h"
#include "output/rtf_writer.h"
#include "resistance/res_window.h"
#include "resistance/resistance_ids.h"
#include "resistance/sec_res_problem.h"
#include "resistance/sec_res_records.h"
#include "section/forces_picture.h"

namespace {

// Supplies the pieces that the pages of the section modes share: pictures from the resource
// module, message boxes, the factor indicator after a run, length-factor lists, number fields and
// icons. The run outcome is read from the shared SecResResult, so a run must have filled it before
// the indicator is shown. Field readers report a bad entry themselves and return false, so a
// caller only has to stop.
constexpr int kSectionTypeIcons = 2100;  // 2100 + type
constexpr int kHelpIcon = 22500;
constexpr int kPreviewIcon = 70;
constexpr DWORD kSectionHelpContext = 237;

const double kLengthFactorSuggestions[] = {2.5, 2.0, 1.5, 1.2, 1.0, 0.9, 0.8, 0.7, 0.58, 0.54, 0.365};

}  // namespace

// Without LR_SHARED each call creates a bitmap of its own, which the caller has to delete.
HBITMAP LoadSecResPicture(int id) {
  if (!ResourceModule) return nullptr;
  return static_cast<HBITMAP>(
      LoadImageA(ResourceModule, MAKEINTRESOURCEA(id), IMAGE_BITMAP, 0, 0, LR_LOADMAP3DCOLORS));
}

void FreeSecResPictures(HBITMAP* planar, HBITMAP* spatial) {
  for (HBITMAP* b : {planar, spatial}) {
    if (*b) DeleteObject(*b);
    *b = nullptr;
  }
}

// The old pair is deleted before the slots are overwritten, so both must hold null or a live
// bitmap on entry. A picture that fails to load leaves its slot null.
void LoadSecResForcesPictures(int sectionType, HBITMAP* planar, HBITMAP* spatial) {
  FreeSecResPictures(planar, spatial);
  *planar = LoadSecResPicture(ForcesPictureOf(sectionType, true));
  *spatial = LoadSecResPicture(ForcesPictureOf(sectionType, false));
}

void WriteSecResReportBitmap(void*, int id) {
  if (HBITMAP picture = LoadSecResPicture(id)) WriteRtfBitmap(picture);
}
void WriteSecResReportCurve(void*, const CurveAxes& axes, int grid) { WriteRtfCurve(axes, grid); }

void ShowSecResStop(HWND owner, int message) {
  AppMessageBox(owner, GetMsg(message), GetMsg(0), MB_OK | MB_ICONSTOP);
}

void ShowSecResRunOutcome(HWND page, int stopMessage) {
  if (stopMessage) ShowSecResStop(page, stopMessage);
  // Nothing was checked: no factor to show, not even a 0.
  if (stopMessage == kMsgNoLoadCase) {
    HideFactorIndicator();
    return;
  }
  // One unchecked case is enough to put the library error in place of the governing check, though
  // the largest factor is still passed on.
  const int check = SecResResult.NotCheckedCount > 0 ? kMsgLibraryError
                                                     : static_cast<int>(SecResResult.OverallCheckId);
  ShowFactorIndicator(SecResResult.OverallLargest, check);
}

void FillSecResLengthFactors(HWND page, int combo1, int combo2) {
  for (int combo : {combo2, combo1}) {
    SendDlgItemMessageA(page, combo, CB_RESETCONTENT, 0, 0);
    for (double v : kLengthFactorSuggestions)
      SendDlgItemMessageA(page, combo, CB_ADDSTRING, 0,
                          reinterpret_cast<LPARAM>(FormatQuantity(v, QuantityCoefficient)));
  }
}

bool ReadSecResNumber(HWND page, int id, double* value) {
  // The combo reading is tried only when the plain reading fails, so the box appears only after
  // both have failed.
  if (!GetItemDouble(page, id, value) && !GetComboDouble(page, id, value)) {
    ShowRtfMessage(page, id, -1);
    return false;
  }
  return true;
}

bool ReadSecResPositive(HWND page, int id, double* value) {
  // The negated comparison also refuses NaN, which a test for <= 0 would let through. A readable
  // -3 is already in *value when it is refused.
  if (!GetItemDouble(page, id, value) || !(*value > 0)) {
    ShowRtfMessage(page, id, -1);
    return false;
  }
  return true;
}

void DrawSecResTypePicture(const DRAWITEMSTRUCT* item, int id, int fallback) {
  HBITMAP picture = LoadSecResPicture(id);
  if (!picture && fallback) picture = LoadSecResPicture(fallback);
  if (!picture) return;
  BITMAP info;
  GetObjectA(picture, sizeof info, &info);
  SetWindowPos(item->hwndItem, nullptr, 0, 0, info.bmWidth, info.bmHeight,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  RECT r = {0, 0, info.bmWidth, info.bmHeight};
  DrawBitmap(item->hDC, &r, picture);
  // The bitmap was loaded for this one drawing; without the deletion each repaint would leak a GDI
  // object.
  DeleteObject(picture);
}

void SetSecResPageIcons(HWND page) {
  // The radio ids must stay consecutive in type order: type 3 pairs IDC_BETSR_TYPE_FIRST + 3 with
  // icon 2103.
  for (int type = 0; type < 5; ++type)
    SetButtonIcon(page, IDC_BETSR_TYPE_FIRST + type, kSectionTypeIcons + type);
  SetButtonIcon(page, IDC_BETSR_HELP, kHelpIcon);
  SetButtonIcon(page, IDC_BETSR_PREVIEW, kPreviewIcon);
}

void OpenSecResHelp(HWND page) {
  OpenHelp(page, HELP_CONTEXT, kSectionHelpContext);
}
