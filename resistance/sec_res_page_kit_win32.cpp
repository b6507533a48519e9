// The section modes' shared page pieces.
#include "resistance/sec_res_page_kit_win32.h"

#include <cstdio>
#include <string>

#include "beam/beam_ids.h"
#include "frame/app.h"
#include "frame/bad_value_box.h"
#include "frame/config.h"
#include "frame/controls.h"
#include "frame/help.h"
#include "frame/message_box.h"
#include "frame/messages.h"
#include "frame/number_format.h"
#include "frame/units.h"
#include "output/factor_indicator.h"
#include "output/report_helpers.h"
#include "output/rtf_message_box.h"
#include "output/rtf_picture.h"
#include "output/rtf_writer.h"
#include "resistance/res_window_win32.h"
#include "resistance/resistance_ids.h"
#include "resistance/sec_res_messages.h"
#include "resistance/sec_res_problem.h"
#include "resistance/sec_res_records.h"
#include "section/forces_picture.h"

namespace {

// Supplies the shared page pieces of the section modes, from pictures and run outcomes to the
// reading of number fields against a range. A field's id selects its shown unit; the typed number
// is multiplied by that unit's factor, compared with the range in the record's unit and stored
// only if it fits. A refusal goes the other way, dividing the bounds by the same factor so that
// the box speaks in the unit on the page. The indicator relies on SecResResult having been filled
// by a run.
constexpr int kSectionTypeIcons = 2100;  // 2100 + type
constexpr int kHelpIcon = 22500;
constexpr int kPreviewIcon = 70;
constexpr DWORD kSectionHelpContext = 237;

const double kLengthFactorSuggestions[] = {2.5, 2.0, 1.5, 1.2, 1.0, 0.9, 0.8, 0.7, 0.58, 0.54, 0.365};

}  // namespace

// The caller owns the result: without LR_SHARED each call makes a new bitmap, even for the same
// id.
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

void LoadSecResForcesPictures(int sectionType, HBITMAP* planar, HBITMAP* spatial) {
  // Freeing first keeps a change of section type from leaking the previous pair; the slots must
  // therefore start as null, not uninitialised.
  FreeSecResPictures(planar, spatial);
  *planar = LoadSecResPicture(ForcesPictureOf(sectionType, true));
  *spatial = LoadSecResPicture(ForcesPictureOf(sectionType, false));
}

void WriteSecResReportBitmap(void*, int id) {
  // A picture that does not load is left out of the report without a message.
  if (HBITMAP picture = LoadSecResPicture(id)) WriteRtfBitmap(picture);
}
void WriteSecResReportCurve(void*, const ReportContext& context, const CurveAxes& axes, int grid) {
  WriteRtfCurve(context, axes, grid);
}

void ShowSecResStop(HWND owner, int message) {
  AppMessageBox(owner, GetMsg(message), GetMsg(kMsgProgramTitle), MB_OK | MB_ICONSTOP);
}

void ShowSecResRunOutcome(HWND page, int stopMessage) {
  if (stopMessage) ShowSecResStop(page, stopMessage);
  // Nothing was checked: no factor to show, not even a 0.
  if (stopMessage == kMsgNoLoadCase) {
    HideFactorIndicator();
    return;
  }
  // A single unchecked case overrides the governing check id, so a largest factor of 0.8 from the
  // remaining cases cannot pass for the result of the whole table.
  const int check = SecResResult.NotCheckedCount > 0 ? kMsgLibraryError
                                                     : static_cast<int>(SecResResult.OverallCheckId);
  ShowFactorIndicator(SecResResult.OverallLargest, check);
}

void FillSecResLengthFactors(HWND page, int combo1, int combo2) {
  for (int combo : {combo2, combo1}) {
    // Emptying the list first keeps a repeated call from doubling the suggestions.
    SendDlgItemMessageA(page, combo, CB_RESETCONTENT, 0, 0);
    for (double v : kLengthFactorSuggestions)
      SendDlgItemMessageA(page, combo, CB_ADDSTRING, 0,
                          reinterpret_cast<LPARAM>(FormatQuantity(v, QuantityCoefficient)));
  }
}

namespace {

constexpr int kMsgAboveRange = 47316;  // %s the field, %s the bound it must exceed, %s the highest

// A stored bound in the shown unit, with the unit's name.
std::string ShownBound(double stored, double factor, int quantity, const char* unit) {
  // The factor converts shown to stored, so a bound is divided by it: 5 cm with a factor of 0.1
  // shows as 50 mm. A factor of 0 leaves the stored number instead of dividing by zero.
  std::string text = FormatQuantity(factor != 0 ? stored / factor : stored, quantity);
  if (unit && unit[0]) text += std::string(" ") + unit;
  return text;
}

// The refusal of a number outside `range`, its bounds shown in the field's unit.
void ShowRangeRefusal(HWND page, int id, const SecResRange& range, double factor, int quantity,
                      const char* unit) {
  const FieldRange shownRange = {range.low, range.high, factor, quantity, unit};
  if (range.lowIncluded) {
    ShowFieldRangeMessage(page, id, nullptr, shownRange);
    return;
  }
  // A bound the value must exceed: the range message's "from" would promise it.
  char text[1024];
  // The temporary strings live until the end of this call, so their c_str() pointers stay valid
  // while the text is built.
  FormatMsg(text, sizeof text, kMsgAboveRange, FieldLabelName(page, id).c_str(),
            ShownBound(range.low, factor, quantity, unit).c_str(),
            ShownBound(range.high, factor, quantity, unit).c_str());
  char caption[80];
  std::snprintf(caption, sizeof caption, "%s", GetMsg(kMsgInputErrorTitle));
  // The label and unit are plain text going into RTF, where a bare backslash or brace would be
  // read as markup.
  ShowRtfText(page, EscapeRtfText(text).c_str(), caption, id);
}

// How a general page's field shows its number: the factor to the record's, the quantity,
// the unit.
struct ShownUnit {
  double factor;
  int quantity;
  const char* unit;
};

ShownUnit GeneralFieldUnit(int id) {
  switch (id) {
    case IDC_BETSR_LENGTH:
      return {UnitFactor(UnitSettings.length.factor), QuantityLength, UnitSettings.length.name};
    case IDC_BETSR_ECC1:
    case IDC_BETSR_ECC2:
      // The record keeps centimetres while the section unit's factor leads to metres, hence the
      // 100: with millimetres shown, 0.001 * 100 gives 0.1, and 50 typed is kept as 5.
      return {UnitFactor(UnitSettings.section.factor) * 100.0, QuantitySection,
              UnitSettings.section.name};
  }
  return {1.0, QuantityCoefficient, nullptr};
}

ShownUnit FieldUnit(SecResFieldPage fields, int id) {
  switch (fields) {
    case kSecResGeneralFields:
      return GeneralFieldUnit(id);
    case kSecResConcreteFields:
      return {1.0, QuantityCoefficient, nullptr};
    case kSecResCrackFields:
      if (id == IDC_BEAMTR_CENTROID)
        return {UnitFactor(UnitSettings.section.factor) * 100.0, QuantitySection,
                UnitSettings.section.name};
      return {1.0, QuantityOther, nullptr};  // the widths' labels say mm
    case kSecResFixedFields:
      break;
  }
  // Among the fixed fields, an id not listed here is shown as a force, so a further moment field
  // has to be added to this test.
  const bool moment = id == IDC_RES_FIXED_MY || id == IDC_RES_FIXED_MZ || id == IDC_RES_FIXED_T;
  if (moment)
    return {UnitFactor(UnitSettings.moment.factor), QuantityMoment, UnitSettings.moment.name};
  return {UnitFactor(UnitSettings.force.factor), QuantityForce, UnitSettings.force.name};
}

}  // namespace

// Unreadable and out-of-range entries end in the same box. *stored is written only on success, so
// a refused entry leaves the caller's value as it was.
bool ReadSecResInRange(HWND page, int id, const SecResRange& range, double factor, int quantity,
                       const char* unit, double* stored) {
  double shown = 0;
  if (GetItemDouble(page, id, &shown) || GetComboDouble(page, id, &shown)) {
    const double value = shown * factor;
    // The comparison is made in the record's unit. With a range of 0 to 2 and the low end
    // excluded, 0 is refused and 2 accepted; NaN fails both comparisons.
    if ((range.lowIncluded ? value >= range.low : value > range.low) && value <= range.high) {
      *stored = value;
      return true;
    }
  }
  ShowRangeRefusal(page, id, range, factor, quantity, unit);
  return false;
}

// Reads nothing from the item: the range was judged elsewhere, and only the field's unit is looked
// up here to word the refusal.
void ShowSecResFieldRefusal(HWND page, SecResFieldPage fields, int id, const SecResRange& range) {
  const ShownUnit shown = FieldUnit(fields, id);
  ShowRangeRefusal(page, id, range, shown.factor, shown.quantity, shown.unit);
}

bool ReadSecResGeneralField(HWND page, int id, const SecResRange& range, double* stored) {
  // One lookup serves both the conversion and the refusal, so the typed number and the stated
  // bounds cannot differ in unit.
  const ShownUnit shown = GeneralFieldUnit(id);
  return ReadSecResInRange(page, id, range, shown.factor, shown.quantity, shown.unit, stored);
}

void DrawSecResTypePicture(const DRAWITEMSTRUCT* item, int id, int fallback) {
  HBITMAP picture = LoadSecResPicture(id);
  // A fallback of 0 means none; if neither bitmap loads, the item keeps its size and nothing is
  // drawn.
  if (!picture && fallback) picture = LoadSecResPicture(fallback);
  if (!picture) return;
  BITMAP info;
  GetObjectA(picture, sizeof info, &info);
  SetWindowPos(item->hwndItem, nullptr, 0, 0, info.bmWidth, info.bmHeight,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  RECT r = {0, 0, info.bmWidth, info.bmHeight};
  DrawBitmap(item->hDC, &r, picture);
  // Loaded anew for each drawing, so it must be deleted here or repaints would use up GDI objects.
  DeleteObject(picture);
}

void SetSecResPageIcons(HWND page) {
  // Depends on five consecutive radio ids in the same type order as the icons from 2100.
  for (int type = 0; type < 5; ++type)
    SetButtonIcon(page, IDC_BETSR_TYPE_FIRST + type, kSectionTypeIcons + type);
  SetButtonIcon(page, IDC_BETSR_HELP, kHelpIcon);
  SetButtonIcon(page, IDC_BETSR_PREVIEW, kPreviewIcon);
}

void OpenSecResHelp(HWND page) {
  OpenHelp(page, HELP_CONTEXT, kSectionHelpContext);
}
