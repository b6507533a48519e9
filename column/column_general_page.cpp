// The general page of the column modes: the planar flag, the section with its covers, the
// height, the effective lengths and eccentricities, the steel; bound to its mode by the
// template's parameter.
#include "column/column_general_page.h"

#include <cstdio>
#include <initializer_list>

#include "beam/beam_concrete_rules.h"
#include "column/column_ids.h"
#include "column/column_messages.h"
#include "column/column_page_pictures_win32.h"
#include "frame/help.h"
#include "frame/app.h"
#include "frame/bad_value_box.h"
#include "frame/config.h"
#include "frame/controls.h"
#include "frame/messages.h"
#include "frame/number_format.h"
#include "frame/units.h"
#include "output/factor_indicator.h"
#include "output/report_helpers.h"
#include "section/forces_picture.h"
#include "section/member_ranges.h"
#include "section/section_page.h"
#include "section/section_preview.h"

namespace {

constexpr double kLengthFactorSuggestions[] = {2.5, 2.0, 1.5, 1.2, 1.0, 0.9,
                                               0.8, 0.7, 0.58, 0.54, 0.365};
constexpr int kHelpIcon = 22500;
constexpr int kPreviewIcon = 70;
constexpr DWORD kSectionHelpContext = 237;
// Labels of the first two dimensions: b and h, or D and d of a ring.
constexpr int kMsgLabelB = 11540;
constexpr int kMsgLabelH = 11541;
constexpr int kMsgLabelD = 11542;
constexpr int kMsgLabelInnerD = 11543;

const ColumnGeneralBinding& BindingOf(HWND page) {
  return *GetColumnGeneralBinding(page);
}
ColumnState& RecordOf(HWND page) { return *BindingOf(page).record; }

void Show(HWND page, int id, bool on) { ShowWindow(GetDlgItem(page, id), on ? SW_SHOW : SW_HIDE); }
void Enable(HWND page, int id, bool on) { EnableWindow(GetDlgItem(page, id), on ? TRUE : FALSE); }

double LengthFactor() { return UnitFactor(UnitSettings.length.factor); }
double SectionFactor() { return UnitFactor(UnitSettings.section.factor); }

// A section dimension stored in cm, shown in the section unit.
void ShowSectionValue(HWND page, int id, double cm) {
  SetItemQuantity(page, id, cm * 0.01 / SectionFactor(), QuantitySection);
}

}  // namespace

// The ranges of the page's numbers as the record stores them (section/member_ranges.h): the
// height in m, the eccentricities in cm, the factors without a unit.
FieldRange ColumnGeneralFieldRange(int id) {
  switch (id) {
    case IDC_COLGEN_HEIGHT:
      return ColumnHeightRange();
    case IDC_COLGEN_ECCENTRICITY1:
    case IDC_COLGEN_ECCENTRICITY2:
      return {kEccentricityRange.low, kEccentricityRange.high, SectionFactor() * 100.0,
              QuantitySection, UnitSettings.section.name};
    case IDC_COLGEN_LONG_FACTOR:
    case IDC_COLGEN_TRANS_FACTOR:
      return {kSteelFactorRange.low, kSteelFactorRange.high, 1.0, QuantityCoefficient};
  }
  return {kLengthFactorRange.low, kLengthFactorRange.high, 1.0, QuantityCoefficient};
}

// The names of the fields whose labels («по z», «Коэф. усл. работы») do not tell them
// apart; the others are named by their labels.
const char* ColumnGeneralFieldName(int id) {
  switch (id) {
    case IDC_COLGEN_ECCENTRICITY1: return GetMsg(kMsgColumnEccentricityZName);
    case IDC_COLGEN_ECCENTRICITY2: return GetMsg(kMsgColumnEccentricityYName);
    case IDC_COLGEN_LONG_FACTOR: return GetMsg(kMsgColumnLongSteelFactorName);
    case IDC_COLGEN_TRANS_FACTOR: return GetMsg(kMsgColumnTransSteelFactorName);
  }
  return nullptr;
}

namespace {

// A field's number as the record stores it; a field without one in its range is named with
// its range and keeps the user there.
bool ReadNumber(HWND page, int id, double* stored) {
  return ReadFieldInRange(page, id, ColumnGeneralFieldName(id), ColumnGeneralFieldRange(id),
                          stored);
}

// The icons of the type radios: rectangle, I-form, ring, T-form with the flange at the top.
void SetTypeIcons(HWND page) {
  const struct { int radio, icon; } icons[] = {{IDC_COLGEN_RECTANGLE, 2100}, {IDC_COLGEN_IFORM, 2103},
                                                {IDC_COLGEN_RING, 2104}, {IDC_COLGEN_TFORM, 2102}};
  for (const auto& i : icons) SetButtonIcon(page, i.radio, i.icon);
}

int TypeRadio(int type) {
  switch (type) {
    case 2: return IDC_COLGEN_TFORM;
    case 3: return IDC_COLGEN_IFORM;
    case 4: return IDC_COLGEN_RING;
  }
  return IDC_COLGEN_RECTANGLE;
}

int RadioType(int radio) {
  switch (radio) {
    case IDC_COLGEN_TFORM: return 2;
    case IDC_COLGEN_IFORM: return 3;
    case IDC_COLGEN_RING: return 4;
  }
  return 0;
}

// Position of a section type in the binding's type bitmaps, -1 for none.
int TypeBitmapSlot(int type) {
  switch (type) {
    case 0: return 0;
    case 2: return 1;
    case 3: return 2;
    case 4: return 3;
  }
  return -1;
}

HBITMAP LoadPicture(int id) {
  if (!ResourceModule) return nullptr;
  return static_cast<HBITMAP>(LoadImageA(ResourceModule, MAKEINTRESOURCEA(id), IMAGE_BITMAP, 0,
                                         0, LR_LOADMAP3DCOLORS));
}

void FillClassCombo(HWND page, int id, int selected) {
  SendDlgItemMessageA(page, id, CB_RESETCONTENT, 0, 0);
  for (int i = 0; i < 9; ++i) AddListString(page, id, GetMsg(kMsgFirstSteelClass + i), 1, 0);
  SendDlgItemMessageA(page, id, CB_SETCURSEL, selected, 0);
}

void FillLengthFactorCombo(HWND page, int id) {
  SendDlgItemMessageA(page, id, CB_RESETCONTENT, 0, 0);
  for (double suggestion : kLengthFactorSuggestions)
    AddListString(page, id, FormatQuantity(suggestion, QuantityCoefficient), 1, 0);
}

// The crack page is in the sheet exactly while the column is planar.
void FollowPlanarFlag(HWND page) {
  const ColumnGeneralBinding& b = BindingOf(page);
  if (b.record->Planar == 1) {
    if (b.addCrackPage) b.addCrackPage();
  } else if (b.removeCrackPage) {
    b.removeCrackPage();
  }
}

void DrawTypePicture(HWND page, const DRAWITEMSTRUCT& item) {
  const ColumnGeneralBinding& b = BindingOf(page);
  int slot = TypeBitmapSlot(b.record->Section.type);
  if (slot >= 0) DrawItemBitmap(item, b.typeBitmaps[slot]);
}

void InitGeneralPage(HWND page) {
  const ColumnGeneralBinding& b = BindingOf(page);
  ColumnState& r = *b.record;
  const SheetPage info = {b.mode, 0, b.helpContext, ReadColumnGeneralPage, FillColumnGeneralPage};
  InitFirstSheetPage(page, info, 1, 1, 0, 0);
  const int tipControls[] = {IDC_COLGEN_BAR_CLASS,     IDC_COLGEN_TIE_CLASS,
                             IDC_COLGEN_LONG_FACTOR,   IDC_COLGEN_TRANS_FACTOR,
                             IDC_COLGEN_ECCENTRICITY1, IDC_COLGEN_ECCENTRICITY2,
                             IDC_COLGEN_COVER,         IDC_COLGEN_COVER2,
                             IDC_COLGEN_LENGTH_FACTOR1, IDC_COLGEN_LENGTH_FACTOR2};
  // The checking mode (the one that checks its section on every read) takes its covers as
  // clear covers to the bars' faces, the reinforcement mode as distances to the bars' axes.
  const int coverTip = b.checkSection ? 5846 : 48011;
  const int tipMessages[] = {48007, 48005, 48006, 48006, 48010, 48010, coverTip, coverTip, 48016, 48016};
  AddControlTips(page, 10, tipControls, tipMessages);
  if (b.initSegments) b.initSegments(page);
  FillLengthFactorCombo(page, IDC_COLGEN_LENGTH_FACTOR2);
  FillLengthFactorCombo(page, IDC_COLGEN_LENGTH_FACTOR1);
  FillColumnGeneralPage(page);
  SetTypeIcons(page);
  SetButtonIcon(page, IDC_COLUMN_HELP, kHelpIcon);
  SetButtonIcon(page, IDC_COLUMN_PREVIEW, kPreviewIcon);
  CheckDlgButton(page, IDC_COLGEN_STRUCTURE, r.StructureFlag ? BST_CHECKED : BST_UNCHECKED);
  CheckRadioButton(page, IDC_COLGEN_RECTANGLE, IDC_COLGEN_TFORM, TypeRadio(r.Section.type));
  CheckDlgButton(page, IDC_COLGEN_PLANAR, r.Planar ? BST_CHECKED : BST_UNCHECKED);
  ShowColumnSectionControls(page);
  FillClassCombo(page, IDC_COLGEN_BAR_CLASS, r.Steel.longClass);
  FillClassCombo(page, IDC_COLGEN_TIE_CLASS, r.Steel.transClass);
  if (ColumnGeneralPictures* pictures = b.pictures) {
    if (!pictures->page) pictures->page = LoadPicture(b.pageBitmap);
    SetStaticPicture(page, IDC_COLGEN_PICTURE, pictures->page);
  }
}

void PreviewSection(HWND page) {
  ColumnState& r = RecordOf(page);
  if (ReadSectionCovers(page, &r.Section) || ReadSection(page, &r.Section) ||
      CheckSection(&r.Section, 0))
    return;
  static SecPreviewParam param;
  param = {&r.Section, nullptr};
  DialogBoxParamA(ResourceModule, "SecPreview", page, DlgSecPreview,
                  reinterpret_cast<LPARAM>(&param));
}

bool HandleCommand(HWND page, int id, int code) {
  const ColumnGeneralBinding& b = BindingOf(page);
  ColumnState& r = *b.record;
  if (b.segmentCommand && b.segmentCommand(page, id, code)) return true;
  switch (id) {
    case IDC_COLGEN_RECTANGLE:
    case IDC_COLGEN_IFORM:
    case IDC_COLGEN_RING:
    case IDC_COLGEN_TFORM:
      if (IsDlgButtonChecked(page, id) == BST_CHECKED && RadioType(id) != r.Section.type) {
        r.Section.type = RadioType(id);
        ShowColumnSectionControls(page);
        InvalidateRect(GetDlgItem(page, IDC_COLGEN_TYPE_PICTURE), nullptr, TRUE);
      }
      return true;
    case IDC_COLGEN_PLANAR:
      // A ring's box only shows that it is spatial; its stored flag stays.
      if (!IsRing(r)) r.Planar = IsDlgButtonChecked(page, id) == BST_CHECKED ? 1 : 0;
      ShowColumnSectionControls(page);
      return true;
    case IDC_COLGEN_STRUCTURE:
      r.StructureFlag = IsDlgButtonChecked(page, id) == BST_CHECKED ? 1 : 0;
      return true;
    case IDC_COLGEN_BAR_CLASS:
      if (code != CBN_SELENDOK) return false;
      r.Steel.longClass = GetComboSelection(page, id);
      SetDefaultCrackWidths(&r.Concrete, r.Steel.longClass);
      return true;
    case IDC_COLGEN_TIE_CLASS:
      if (code != CBN_SELENDOK) return false;
      r.Steel.transClass = GetComboSelection(page, id);
      return true;
    case IDC_COLUMN_PREVIEW:
      PreviewSection(page);
      return true;
    case IDC_COLUMN_HELP:
      OpenHelp(page, HELP_CONTEXT, kSectionHelpContext);
      return true;
    case CalcButtonId:
    case ReportButtonId:
      if (ReadColumnGeneralPage(page) == 0 && b.calculate) b.calculate(page);
      return true;
  }
  return false;
}

// The static takes the new bitmap before the old one is freed, so it never holds a freed one.
void ShowForcesPicture(HWND page, ColumnGeneralPictures* pictures, int bitmap) {
  if (pictures->forces && pictures->forcesBitmap == bitmap) {
    SetStaticPicture(page, IDC_COLGEN_FORCES, pictures->forces);
    return;
  }
  HBITMAP shown = LoadPicture(bitmap);
  if (!shown) return;
  SetStaticPicture(page, IDC_COLGEN_FORCES, shown);
  if (pictures->forces) DeleteObject(pictures->forces);
  pictures->forces = shown;
  pictures->forcesBitmap = bitmap;
}

}  // namespace

void FreeColumnGeneralPictures(ColumnGeneralPictures* pictures) {
  for (HBITMAP* picture : {&pictures->forces, &pictures->page}) {
    if (*picture) DeleteObject(*picture);
    *picture = nullptr;
  }
  pictures->forcesBitmap = 0;
}

const ColumnGeneralBinding* GetColumnGeneralBinding(HWND page) {
  return reinterpret_cast<const ColumnGeneralBinding*>(GetWindowLongPtrA(page, DWLP_USER));
}

void ShowColumnSectionControls(HWND page) {
  const ColumnGeneralBinding& b = BindingOf(page);
  ColumnState& r = *b.record;
  const int type = r.Section.type;
  const bool flange = type == 2 || type == 3, second = type == 3, ring = IsRing(r);
  for (int id : {IDC_COLGEN_BF, IDC_COLGEN_BF_LABEL, IDC_COLGEN_HF, IDC_COLGEN_HF_LABEL})
    Show(page, id, flange);
  for (int id : {IDC_COLGEN_BF2, IDC_COLGEN_BF2_LABEL, IDC_COLGEN_HF2, IDC_COLGEN_HF2_LABEL})
    Show(page, id, second);
  Show(page, IDC_COLGEN_COVER2, !ring);
  Show(page, IDC_COLGEN_COVER2_LABEL, !ring);
  SetDlgItemTextA(page, IDC_COLGEN_B_LABEL, GetMsg(ring ? kMsgLabelD : kMsgLabelB));
  SetDlgItemTextA(page, IDC_COLGEN_H_LABEL, GetMsg(ring ? kMsgLabelInnerD : kMsgLabelH));
  if (b.sectionShown) b.sectionShown(&r);
  FollowPlanarFlag(page);
  const bool onePlane = r.Planar == 1 && !ring;
  // A round section is always packed as spatial: its box says so, greyed. The stored flag,
  // which keeps the crack page and its data, stays as it was.
  CheckDlgButton(page, IDC_COLGEN_PLANAR, onePlane ? BST_CHECKED : BST_UNCHECKED);
  Enable(page, IDC_COLGEN_PLANAR, !ring);
  if (onePlane) {
    r.Eccentricity2 = 0;
    ShowSectionValue(page, IDC_COLGEN_ECCENTRICITY2, 0.0);
  }
  Enable(page, IDC_COLGEN_ECCENTRICITY2, !onePlane);
  Show(page, IDC_COLGEN_ECC2_NOTE, onePlane);
  if (b.pictures) ShowForcesPicture(page, b.pictures, ForcesPictureOf(type, onePlane));
}

void FillColumnGeneralPage(HWND page) {
  const ColumnGeneralBinding& b = BindingOf(page);
  const ColumnState& r = *b.record;
  SetDlgItemTextA(page, IDC_COLGEN_HEIGHT_UNIT, UnitSettings.length.name);
  for (int id : {IDC_COLGEN_SECTION_UNIT1, IDC_COLGEN_SECTION_UNIT2, IDC_COLGEN_SECTION_UNIT3,
                 IDC_COLGEN_SECTION_UNIT4})
    SetDlgItemTextA(page, id, UnitSettings.section.name);
  SetItemQuantity(page, IDC_COLGEN_HEIGHT, r.Height / LengthFactor(), QuantityLength);
  const SectionData& s = r.Section;
  ShowSectionValue(page, IDC_COLGEN_B, s.b);
  ShowSectionValue(page, IDC_COLGEN_H, s.h);
  ShowSectionValue(page, IDC_COLGEN_BF, s.bf);
  ShowSectionValue(page, IDC_COLGEN_HF, s.hf);
  ShowSectionValue(page, IDC_COLGEN_BF2, s.bf2);
  ShowSectionValue(page, IDC_COLGEN_HF2, s.hf2);
  ShowSectionValue(page, IDC_COLGEN_COVER, s.a);
  ShowSectionValue(page, IDC_COLGEN_COVER2, s.a2);
  ShowSectionValue(page, IDC_COLGEN_ECCENTRICITY1, r.Eccentricity1);
  ShowSectionValue(page, IDC_COLGEN_ECCENTRICITY2, r.Eccentricity2);
  SetItemQuantity(page, IDC_COLGEN_LENGTH_FACTOR1, r.LengthFactor1, QuantityCoefficient);
  SetItemQuantity(page, IDC_COLGEN_LENGTH_FACTOR2, r.LengthFactor2, QuantityCoefficient);
  SetItemQuantity(page, IDC_COLGEN_LONG_FACTOR, r.Steel.longFactor, QuantityCoefficient);
  SetItemQuantity(page, IDC_COLGEN_TRANS_FACTOR, r.Steel.transFactor, QuantityCoefficient);
  if (b.showSegments) b.showSegments(page);
}

FieldRange ColumnHeightRange() {
  return {kMemberLengthRange.low, kMemberLengthRange.high, LengthFactor(), QuantityLength,
          UnitSettings.length.name};
}

int ReadColumnGeneralPage(HWND page) {
  const ColumnGeneralBinding& b = BindingOf(page);
  ColumnState& r = *b.record;
  double value = 0;
  if (!ReadNumber(page, IDC_COLGEN_HEIGHT, &value)) return 1;
  r.Height = value;
  struct Field {
    int id;
    double* target;
  };
  double lengthFactor1 = r.LengthFactor1, lengthFactor2 = r.LengthFactor2;
  double eccentricity1 = r.Eccentricity1, eccentricity2 = r.Eccentricity2;
  double longFactor = r.Steel.longFactor, transFactor = r.Steel.transFactor;
  const Field fields[] = {{IDC_COLGEN_LENGTH_FACTOR1, &lengthFactor1},
                          {IDC_COLGEN_LENGTH_FACTOR2, &lengthFactor2},
                          {IDC_COLGEN_ECCENTRICITY1, &eccentricity1},
                          {IDC_COLGEN_ECCENTRICITY2, &eccentricity2},
                          {IDC_COLGEN_LONG_FACTOR, &longFactor},
                          {IDC_COLGEN_TRANS_FACTOR, &transFactor}};
  // The record is packed: the fields go through copies, each stored as soon as it is read.
  for (const Field& f : fields) {
    if (!ReadNumber(page, f.id, &value)) return 1;
    *f.target = value;
    r.LengthFactor1 = lengthFactor1;
    r.LengthFactor2 = lengthFactor2;
    r.Eccentricity1 = eccentricity1;
    r.Eccentricity2 = eccentricity2;
    r.Steel.longFactor = longFactor;
    r.Steel.transFactor = transFactor;
  }
  if (ReadSection(page, &r.Section)) return 1;
  // The covers are read before the section's rules judge them, so that the rules see what
  // the page shows.
  if (ReadSectionCovers(page, &r.Section)) return 1;
  if (b.checkSection && CheckSection(&r.Section, 0)) return 1;
  if (b.readSegments) return b.readSegments(page);
  if (r.PartCount == 1) r.PartLengths[0] = r.Height;
  return 0;
}

INT_PTR CALLBACK DlgColumnGeneral(HWND page, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_INITDIALOG) {
    const auto* sheetPage = reinterpret_cast<const PROPSHEETPAGEA*>(lparam);
    SetWindowLongPtrA(page, DWLP_USER, sheetPage ? sheetPage->lParam : 0);
    // A template without a binding stays empty rather than reach for a record.
    if (GetColumnGeneralBinding(page)) InitGeneralPage(page);
    return TRUE;
  }
  const ColumnGeneralBinding* b = GetColumnGeneralBinding(page);
  if (!b) return FALSE;
  switch (message) {
    case WM_DRAWITEM:
      if (wparam == IDC_COLGEN_TYPE_PICTURE) {
        DrawTypePicture(page, *reinterpret_cast<const DRAWITEMSTRUCT*>(lparam));
        return TRUE;
      }
      break;
    case WM_SHEET_SHOWN:
      // The sheet is up now: a crack page that the set-up could not add yet joins it.
      FollowPlanarFlag(page);
      break;
    case WM_COMMAND:
      if (HandleCommand(page, LOWORD(wparam), HIWORD(wparam))) return TRUE;
      break;
    case WM_NOTIFY:
      if (reinterpret_cast<const NMHDR*>(lparam)->code == PSN_SETACTIVE) {
        if (CalcButton) EnableWindow(CalcButton, TRUE);
        if (ReportButton) EnableWindow(ReportButton, FALSE);
        HideFactorIndicator();
      }
      break;
  }
  const SheetPage info = {b->mode, 0, b->helpContext, ReadColumnGeneralPage, FillColumnGeneralPage};
  INT_PTR result = FALSE;
  if (HandleSheetPageMessage(page, message, wparam, lparam, info, &result)) return result;
  return FALSE;
}
