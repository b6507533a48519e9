// The reinforced-section mode: its launcher, the general page in its two forms, the
// bindings of the shared concrete and load-table pages, the optional crack and Resistance
// pages, the input check and Calculate.
#include "resistance/asec_res_mode.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "column/rect_sect_dialog_win32.h"
#include "frame/app.h"
#include "frame/bad_value_box.h"
#include "frame/controls.h"
#include "frame/field_range.h"
#include "frame/launchers.h"
#include "frame/menu_dialog.h"
#include "frame/message_box.h"
#include "frame/messages.h"
#include "frame/number_format.h"
#include "frame/sheet_kit.h"
#include "frame/state_file.h"
#include "frame/units.h"
#include "output/chart.h"
#include "output/factor_indicator.h"
#include "output/gdi_canvas.h"
#include "output/report_context.h"
#include "output/report_helpers.h"
#include "output/rtf_message_box.h"
#include "output/rtf_picture.h"
#include "resistance/asec_res_bar_rows.h"
#include "resistance/asec_res_calc.h"
#include "resistance/asec_res_curve.h"
#include "resistance/asec_res_ids.h"
#include "resistance/asec_res_input.h"
#include "resistance/asec_res_messages.h"
#include "resistance/asec_res_report.h"
#include "resistance/bet_sec_res_input.h"
#include "resistance/res_window_win32.h"
#include "resistance/sec_load_page.h"
#include "resistance/sec_res_bet_page.h"
#include "resistance/sec_res_messages.h"
#include "resistance/sec_res_page_kit_win32.h"
#include "resistance/sec_res_records.h"
#include "section/layout_input.h"
#include "section/section_drawing.h"
#include "section/section_messages.h"
#include "section/section_page.h"
#include "section/section_preview.h"

// Runs the reinforced-section sheet: RunASecRes fixes the input form in Detailed, allocates the
// curve, loads the load table and starts kMode. The general page, built from InitGenPage onward,
// keeps its controls in step with ASecRes, the record every page reads into and is filled from.
// Calculate and Report read the page, then CalculateASecRes checks the whole record and runs it.
// The crack and Resistance pages are added after the sheet is up and laid out again when the
// section type or the planar flag changes. EndRun saves the loads and releases what the run held.
HBITMAP ASecResPlanarPicture = nullptr;
HBITMAP ASecResSpatialPicture = nullptr;
// Of the faces (typed areas) or of the grids' bars.
HBITMAP ASecResPagePicture = nullptr;

namespace {

constexpr int kModeCommand = kASecResCommand;
constexpr int kHelpContext = 6;
constexpr UINT WM_ADD_OPTIONAL_PAGES = WM_USER + 20;
constexpr int kAreasPicture = 25008;
constexpr int kGridsPicture = 25009;
constexpr int kAreaPickerIcon = 60;
constexpr int kRectSectBitmap = 31000;

// Set once in RunASecRes before the sheet opens and constant while it runs. The page template, the
// picture, the tips and the way the bars are read all hang on it, so changing it under an open
// sheet would leave controls and code disagreeing.
bool Detailed = false;

// The record is mended whatever the check says, and the result returned is the one found before
// mending.
int CheckRecord(void* record) {
  const int result = CheckASecResRecord(record);
  MendASecResAtLaunch(static_cast<ASecResState*>(record));
  return result;
}
// The record is zeroed first, so a field that SetASecResDefaults does not set starts at 0 and not
// at a value from an earlier run.
void SetDefaults() {
  std::memset(&ASecRes, 0, sizeof ASecRes);
  SetASecResDefaults(&ASecRes);
  MendASecResAtLaunch(&ASecRes);
}
SheetAddedPage CrackPage;
SheetAddedPage ResistancePageAdded;
// Meaningful only while CrackPage has a handle; GetASecResBeamTrPage tests the handle and not this
// number.
int CrackPageIndex = -1;
// Page handles belong to one sheet. Forgetting them keeps a later run from removing or asking for
// pages of a sheet that is gone.
void ResetRunState() {
  CrackPage = SheetAddedPage();
  ResistancePageAdded = SheetAddedPage();
  CrackPageIndex = -1;
}
// The counterpart of RunASecRes: it saves the load table and frees the curve allocated there. The
// loads are written before the rest is released.
void EndRun() {
  SaveSecLoadTable(kASecResLoadName);
  FreeSecResPictures(&ASecResPlanarPicture, &ASecResSpatialPicture);
  if (ASecResPagePicture) DeleteObject(ASecResPagePicture);
  // ShowPagePicture loads a bitmap only when this is null, so the reset both avoids a second
  // delete and lets the next run pick the picture of its own input form.
  ASecResPagePicture = nullptr;
  ResetRunState();
  FreeInteractionCurve();
}

// The first page's template follows GENERAL "Rebar" as the mode starts.
SheetPageTemplate kPages[] = {{"SRGen", DlgSRGen, 0},
                              {"BeamBet", DlgASecResBeamBet, 0},
                              {"SecLoad", DlgASecResSecLoad, 0}};
const SheetPageTemplate kCrackTemplate = {"BeamTr", DlgASecResBeamTr, 0};
const SheetPageTemplate kResistanceTemplate = {"Resistance", DlgASecResResistance, 0};

// The sheet is built from kPages, whose first template name RunASecRes replaces before each start;
// that is why the array is not const.
ModeSheet MakeASecResSheet() {
  ModeSheet sheet = MakeModeSheet(kASecResSheetCaption, kModeCommand, kPages);
  sheet.record = &ASecRes;
  sheet.recordSize = sizeof ASecRes;
  sheet.recordName = "ASecRes";
  sheet.check = CheckRecord;
  sheet.setDefaults = SetDefaults;
  sheet.resetRunState = ResetRunState;
  sheet.freeBuffers = EndRun;
  return sheet;
}
const ModeSheet kMode = MakeASecResSheet();

// Declared ahead because the definitions form a ring: the page descriptions name these functions,
// the functions use the bindings, and the bindings point back to the page descriptions.
int ReadBetPage(HWND page);
int ReadLoadPage(HWND page);
void ShowLoadPage(HWND page);

const SheetPage kGenPage = {&kMode, kASRGenPage, kHelpContext, ReadSRGenPage, FillSRGenPage};
const SheetPage kBetPage = {&kMode, kASRBetPage, kHelpContext, ReadBetPage, nullptr};
const SheetPage kLoadPage = {&kMode, kASRLoadPage, kHelpContext, ReadLoadPage, ShowLoadPage};

void GetConcrete(SecResConcreteFields* f) { GetSecResConcreteOf(ASecRes, f); }
void SetConcrete(const SecResConcreteFields& f) { SetSecResConcreteOf(&ASecRes, f); }
// Gives the concrete page the same limits that the input check uses, so a value accepted while
// typing is not refused by Calculate for its range.
bool ConcreteRange(int item, SecResRange* range) { return FindASecResItemRange(kASRBetPage, item, range); }
const SecResBetBinding kBetBinding = {&kBetPage, GetConcrete, SetConcrete, CalculateASecRes,
                                      SecResResult.CheckLargest, kASecResLoadName, ConcreteRange};

// The load table's layout is asked for through a function because the planar flag and the section
// type can change while the sheet is open.
bool PlanarLayout() { return SecResRowsOfThree(ASecRes.Planar, ASecRes.Section); }
bool ShowTorsion() { return true; }
const SecLoadBinding kLoadBinding = {&kLoadPage, PlanarLayout, ShowTorsion, CalculateASecRes,
                                     SecResResult.CheckLargest, kASecResLoadName,
                                     &ASecResPlanarPicture, &ASecResSpatialPicture};

int ReadBetPage(HWND page) { return ReadSecResBetPage(page, kBetBinding); }
int ReadLoadPage(HWND page) { return ReadSecLoadGrid(page, kLoadBinding); }
void ShowLoadPage(HWND page) { FillSecLoadGrid(page, kLoadBinding); }

void WriteReportSection(void*, const ReportContext& context, const SectionData& section,
                        const BarSet* bars) {
  HDC reference = nullptr;
  HDC dc = BeginRtfPicture(200, 200, &reference);
  // Without a drawing context the report simply goes on without this picture.
  if (!dc) return;
  GdiCanvas canvas(dc);
  DrawSection(&canvas, CanvasRect{0, 0, 200, 200}, context, &section, bars, 1);
  EndRtfPicture(dc, reference, 200, 200, 2000, 2000, 0, 4);
}

// A rule broken on page p: the sheet goes there first, then the message over it; a field
// outside its range is named with the range. A rule of the reinforcement as a whole is told
// as a text in the stop box (its bound, cm2, formatted into it), the spacing beyond 60 cm
// under the warning's caption; the others on their field.
void ShowInputProblem(const FieldProblem& p, bool asText) {
  HWND sheet = GetSheetWindow();
  // SetCurSel comes before the current page's window is fetched below; the other way round the
  // message would look for its field on the page just left.
  if (sheet && p.page >= 0 && ActivePage != p.page) PropSheet_SetCurSel(sheet, nullptr, p.page);
  HWND current = sheet ? PropSheet_GetCurrentPageHwnd(sheet) : nullptr;
  SecResRange range;
  // Must be tested before the item ranges. The Resistance page's index is 4 for a planar section
  // and 3 for a spatial one, and 3 is also where a planar sheet has its crack page, so the page
  // number alone does not tell which fields are meant.
  if (p.message == 1 && p.page == ASecResResistancePageIndex(ASecRes)) {
    ShowSecResFieldRefusal(current, kSecResFixedFields, p.field,
                           {-kMaxFixedComponent, kMaxFixedComponent, true});
    return;
  }
  // An item number is not unique over the sheet: 104 is a concrete factor on one page and the
  // bars' distance on another. The page therefore goes into the lookup and also selects the set of
  // field names.
  if (p.message == 1 && FindASecResItemRange(p.page, p.field, &range)) {
    const SecResFieldPage fields = p.page == kASRBetPage     ? kSecResConcreteFields
                                   : p.page == kASRCrackPage ? kSecResCrackFields
                                                             : kSecResGeneralFields;
    ShowSecResFieldRefusal(current, fields, p.field, range);
    return;
  }
  if (p.message == 1 && p.field >= kASRItemAreaFirst && p.field < kASRItemAreaFirst + 8) {
    // A typed area or spacing, judged as the page's own reading judges it.
    ShowFieldRangeMessage(current, p.field, nullptr,
                          FieldRange{0.0, kLargestArea, 1.0, QuantitySectionProperty, nullptr});
    return;
  }
  // Message 1 stands for a plain field error, which is passed on as -1; other numbers name their
  // own message. A message 1 comes here even when text was asked for, since it has no text of its
  // own to format.
  if (!asText || p.message == 1) {
    ShowRtfMessage(current, p.field, p.message == 1 ? -1 : p.message);
    return;
  }
  char text[1024], caption[256];
  // Only a rule with a bound carries an argument. For b = 30, h = 50 and covers of 4 cm the bound
  // is 30 x 46 / 2 = 690 cm2, and that number goes into the text.
  if (p.argumentCount > 0)
    FormatMsg(text, sizeof text, p.message, FormatQuantity(p.arguments[0].value, QuantitySection));
  else
    std::snprintf(text, sizeof text, "%s", GetMsg(p.message));
  std::snprintf(caption, sizeof caption, "%s", GetMsg(kMsgWarningTitle));
  ShowRtfError(current, text, p.message == kMsgSpacingOver60 ? caption : nullptr, p.field);
}

// ---- the general page ----------------------------------------------------------------

const int kAreaTypes[8] = {QuantitySectionProperty, QuantitySectionProperty,
                           QuantitySectionProperty, QuantitySectionProperty,
                           QuantitySectionProperty, QuantitySection,
                           QuantitySectionProperty, QuantitySection};

// Factor from the record's centimetres to the unit shown: 0.01 turns cm into metres, and the
// division turns metres into the unit. With a unit factor of 0.001 (mm) it is 10, so a width of 30
// cm is shown as 300.
double SectionShown() { return 0.01 / UnitFactor(UnitSettings.section.factor); }
void ShowItem(HWND page, int id, bool show) { ShowWindow(GetDlgItem(page, id), show ? SW_SHOW : SW_HIDE); }
void EnableItem(HWND page, int id, bool on) { EnableWindow(GetDlgItem(page, id), on ? TRUE : FALSE); }

// The order is that of the page's items from IDC_ASR_AREA_FIRST on: index 0 is item 5111, index 5
// the first spacing, 5116. ArrayToAreas, kAreaTypes and the loops that fill and read the page rely
// on the same order, so a change here has to be made in all of them.
void AreasToArray(const BarSetAreas& A, double v[8]) {
  const double a[8] = {A.areaBottom, A.areaTop,       A.areaSide1, A.areaSide2,
                       A.areaTrans1, A.spacingTrans1, A.areaTrans2, A.spacingTrans2};
  std::memcpy(v, a, sizeof a);
}
void ArrayToAreas(const double v[8], BarSetAreas* A) {
  A->areaBottom = v[0];
  A->areaTop = v[1];
  A->areaSide1 = v[2];
  A->areaSide2 = v[3];
  A->areaTrans1 = v[4];
  A->spacingTrans1 = v[5];
  A->areaTrans2 = v[6];
  A->spacingTrans2 = v[7];
}

// The list index is the class number itself: it is selected from BarClass or TieClass here and
// stored back from the selection by HandleGenCommand. The nine names must therefore stay
// consecutive messages in class order.
void FillClassCombo(HWND page, int id, int selected) {
  SendDlgItemMessageA(page, id, CB_RESETCONTENT, 0, 0);
  for (int i = 0; i < 9; ++i)
    SendDlgItemMessageA(page, id, CB_ADDSTRING, 0,
                        reinterpret_cast<LPARAM>(GetMsg(kMsgSteelClassFirst + i)));
  SendDlgItemMessageA(page, id, CB_SETCURSEL, selected, 0);
}

// The tips of the steel, the eccentricities, the length factors and the covers; with the
// grids only the covers'.
void AddGenPageTips(HWND page) {
  const int controls[] = {IDC_ASR_BAR_CLASS,  IDC_ASR_TIE_CLASS,  IDC_ASR_FACTOR1,
                          IDC_ASR_FACTOR2,    IDC_BETSR_ECC1,     IDC_BETSR_ECC2,
                          IDC_BETSR_LFACTOR1, IDC_BETSR_LFACTOR2, IDC_ASR_COVER_A,
                          IDC_ASR_COVER_A2};
  const int messages[] = {48007, 48005, 48006, 48006, 48010, 48010, 48016, 48016, 48011, 48011};
  // The two arrays run in parallel with the covers last. With grids, first is 8, which leaves 10 -
  // 8 = 2 entries, both with message 48011.
  const int first = Detailed ? 8 : 0;
  AddControlTips(page, 10 - first, controls + first, messages + first);
}

// Item 1922, sized to its picture; EnableSRGenControls shows it.
void ShowPagePicture(HWND page) {
  if (!ASecResPagePicture) ASecResPagePicture = LoadSecResPicture(Detailed ? kGridsPicture : kAreasPicture);
  SetStaticPicture(page, IDC_ASR_PICTURE, ASecResPagePicture);
}

void InitGenPage(HWND page) {
  InitFirstSheetPage(page, kGenPage, 1, 1, 1, 1);
  AddGenPageTips(page);
  FillSecResLengthFactors(page, IDC_BETSR_LFACTOR1, IDC_BETSR_LFACTOR2);
  if (Detailed) {
    // The grids exist before the diameter lists are put into them.
    CreateSRGenGrids(page);
    FillSRGenDiameterLists(page);
    SetButtonBitmap(page, IDC_ASR_RECTSECT, MAKEINTRESOURCEA(kRectSectBitmap), ResourceModule);
  } else {
    // Typed areas are for planar sections only. The flag is forced before the check box is set and
    // before the optional pages are laid out, so a record saved as spatial from the grid form
    // opens here as planar.
    ASecRes.Planar = 1;
    EnableItem(page, IDC_BETSR_PLANAR, false);
    for (int k = 0; k < 6; ++k) SetButtonIcon(page, IDC_ASR_PICK_FIRST + k, kAreaPickerIcon);
  }
  SetSecResPageIcons(page);
  int type = ASecRes.Section.type;
  if (type < 0 || type > 4) type = 0;
  CheckRadioButton(page, IDC_BETSR_TYPE_FIRST, IDC_BETSR_TYPE_FIRST + 4, IDC_BETSR_TYPE_FIRST + type);
  LoadSecResForcesPictures(type, &ASecResPlanarPicture, &ASecResSpatialPicture);
  CheckDlgButton(page, IDC_BETSR_PLANAR, ASecRes.Planar == 1 ? BST_CHECKED : BST_UNCHECKED);
  FillClassCombo(page, IDC_ASR_BAR_CLASS, ASecRes.BarClass);
  FillClassCombo(page, IDC_ASR_TIE_CLASS, ASecRes.TieClass);
  CheckDlgButton(page, IDC_ASR_SECOND_ROWS, ASecRes.Bars.secondRows == 1 ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(page, IDC_BETSR_STRUCTURE, ASecRes.StructureFlag == 1 ? BST_CHECKED : BST_UNCHECKED);
  ShowPagePicture(page);
  EnableSRGenControls(page);
  // Posted and not called, so that the pages are added once WM_INITDIALOG has returned and the
  // message loop is running, not while the sheet is still creating this page.
  PostMessageA(page, WM_ADD_OPTIONAL_PAGES, 0, 0);
  HideFactorIndicator();
}

void DrawTypePicture(const DRAWITEMSTRUCT* item) {
  // Indexed by section type; the numbers are not consecutive, so they cannot be computed. With
  // grids the picture with bars is 310 higher, 23001 becoming 23311, and the plain number goes
  // along as the fallback.
  static const int kBitmaps[5] = {23001, 23002, 23003, 23005, 23006};
  const int type = ASecRes.Section.type;
  if (type < 0 || type > 4) return;
  // The forms whose bars are not drawn show the bare outline.
  DrawSecResTypePicture(item, kBitmaps[type] + (Detailed ? 310 : 0), kBitmaps[type]);
}

void PreviewSection(HWND page) {
  // Each step stops the preview at the first failure. What was read up to then is already in the
  // record, so a preview also updates ASecRes.
  if (ReadSection(page, &ASecRes.Section) || ReadSectionCovers(page, &ASecRes.Section) ||
      CheckSection(&ASecRes.Section, 1))
    return;
  if (Detailed && ReadSRGenGrids(page, true)) return;
  // The pointers lead straight into the record and param lives on the stack; both hold because
  // DialogBoxParamA returns only after the preview is closed. Typed areas have no bars to draw,
  // hence the null.
  SecPreviewParam param = {&ASecRes.Section, Detailed ? &ASecRes.Bars : nullptr};
  DialogBoxParamA(ResourceModule, "SecPreview", page, DlgSecPreview, reinterpret_cast<LPARAM>(&param));
}


// The ring keeps the bars of its one face and the first transverse direction.
void ClearCountsForRing() {
  BarSet& b = ASecRes.Bars;
  b.nTop = b.nSide1 = b.nSide2 = 0;
  b.nAddTop = b.nAddSide1 = b.nAddSide2 = 0;
  b.nRow2Top = 0;
  b.legsTrans2 = 0;
}

// Pickers 102 to 106 fill the areas 5111 to 5115; 107 the second direction's stirrups 5117.
void PickArea(HWND page, int k) {
  char text[256] = "";
  // The dialog hands its result back as text and a cancel leaves the field alone. The record gets
  // the value only when the page is next read. Index 5 skips the spacing 5116: it goes to 5111 + 6
  // = 5117.
  if (DialogBoxParamA(ResourceModule, "Square", page, DlgSquare, reinterpret_cast<LPARAM>(text)) == 1)
    SetDlgItemTextA(page, IDC_ASR_AREA_FIRST + (k < 5 ? k : 6), text);
}

// The symmetric layout of a rectangle's bars, the dialog the column pages open too; the
// stirrups and second rows stay as they are.
void OpenRectSect(HWND page) {
  // The page is read first so that the dialog works from what is on the screen, and a section that
  // fails its check does not reach it.
  if (!Detailed || ReadSRGenPage(page) || CheckSection(&ASecRes.Section, 1)) return;
  // The dialog edits a copy, which replaces the record's bars only when it ends with 1; a cancel
  // loses nothing.
  BarSet bars = ASecRes.Bars;
  const SectionData section = ASecRes.Section;
  RectSectParam param = {ASecRes.BarClass, &section, &bars};
  if (DialogBoxParamA(ResourceModule, "RectSect", page, DlgRectSect,
                      reinterpret_cast<LPARAM>(&param)) != 1)
    return;
  ASecRes.Bars = bars;
  FillSRGenGrids(page);
  HideFactorIndicator();
}

void OpenMultLine(HWND page) {
  if (DialogBoxParamA(ResourceModule, "MultLine", page, DlgMultLine, 0) == 1) FillSRGenPage(page);
}

// Returns true when the command is finished with. On false DlgSRGen passes the message on to the
// sheet kit, which CmdExit depends on.
bool HandleGenCommand(HWND page, int id, int code) {
  if (id >= IDC_BETSR_TYPE_FIRST && id <= IDC_BETSR_TYPE_FIRST + 4) {
    const int k = id - IDC_BETSR_TYPE_FIRST;
    // A click on the type already chosen changes nothing, so the bars are not read and refilled
    // for it.
    if (k != ASecRes.Section.type && IsDlgButtonChecked(page, id) == BST_CHECKED) {
      // The order matters: the grids are read while the record still has the type they were laid
      // out for, then the type changes, a ring drops its extra counts, and only then are the grids
      // filled again. Filling first would lose what was typed; clearing before reading would bring
      // the old counts back.
      if (Detailed) ReadSRGenGrids(page, true);
      ASecRes.Section.type = k;
      LoadSecResForcesPictures(k, &ASecResPlanarPicture, &ASecResSpatialPicture);
      if (k == kSectionRing) ClearCountsForRing();
      if (Detailed) FillSRGenGrids(page);
      EnableSRGenControls(page);
      InvalidateRect(GetDlgItem(page, IDC_BETSR_TYPE_PICTURE), nullptr, TRUE);
      LayoutASecResOptionalPages();
    }
    HideFactorIndicator();
    return true;
  }
  if (id >= IDC_ASR_PICK_FIRST && id < IDC_ASR_PICK_FIRST + 6 && !Detailed) {
    PickArea(page, id - IDC_ASR_PICK_FIRST);
    return true;
  }
  switch (id) {
    case IDC_BETSR_PLANAR:
      // As with the type, the cells go into the record under the old flag before the grids are
      // laid out and filled for the new one.
      if (Detailed) ReadSRGenGrids(page, true);
      ASecRes.Planar = IsDlgButtonChecked(page, id) == BST_CHECKED ? 1 : 0;
      EnableSRGenControls(page);
      if (Detailed) FillSRGenGrids(page);
      LayoutASecResOptionalPages();
      HideFactorIndicator();
      return true;
    case IDC_BETSR_STRUCTURE:
      ASecRes.StructureFlag = IsDlgButtonChecked(page, id) == BST_CHECKED ? 1 : 0;
      HideFactorIndicator();
      return true;
    case IDC_ASR_SECOND_ROWS:
      if (Detailed) ReadSRGenGrids(page, true);
      ASecRes.Bars.secondRows = IsDlgButtonChecked(page, id) == BST_CHECKED ? 1 : 0;
      EnableSRGenControls(page);
      HideFactorIndicator();
      return true;
    case IDC_ASR_BAR_CLASS:
    case IDC_ASR_TIE_CLASS:
      // Only a confirmed choice counts; a list closed without one leaves the class and the
      // indicator as they were.
      if (code != CBN_SELENDOK) return false;
      // The diameter lists are rebuilt below for the new class, so the current cells are saved
      // first.
      if (Detailed) ReadSRGenGrids(page, true);
      if (id == IDC_ASR_BAR_CLASS) {
        ASecRes.BarClass = GetComboSelection(page, id);
        // The allowed crack widths depend on the steel of the main bars, hence no such call for
        // the ties. Null is passed because the crack page's controls are not at hand here; only
        // the record is brought up to date.
        SetASecResCrackDefaults(nullptr);
      } else {
        ASecRes.TieClass = GetComboSelection(page, id);
      }
      if (Detailed) FillSRGenDiameterLists(page);
      HideFactorIndicator();
      return true;
    case IDC_BETSR_PREVIEW:
      PreviewSection(page);
      return true;
    case IDC_BETSR_HELP:
      OpenSecResHelp(page);
      return true;
    case IDC_ASR_TABLE:
      if (ReadSRGenPage(page) == 0)
        DialogBoxParamA(ResourceModule, "SqTableSR", page, DlgSqTableSR, 0);
      return true;
    case IDC_ASR_MULTLINE:
      OpenMultLine(page);
      return true;
    case IDC_ASR_RECTSECT:
      OpenRectSect(page);
      return true;
    case CalcButtonId:
    case ReportButtonId:
      // A refused field ends the command here, so the run never works on a half-read page.
      if (ReadSRGenPage(page) == 0) CalculateASecRes(page, id == ReportButtonId);
      return true;
    case ChartButtonId:
      ShowChart(SecResResult.CheckLargest, kSecResFactorCount, kSecResFirstCheckId);
      return true;
    case CmdExit:
      SaveSecLoadTable(kASecResLoadName);
      return false;  // the kit saves the record and ends the program
  }
  // Any edited field makes the shown factor out of date, so the indicator goes until the next run.
  if (code == EN_CHANGE || code == CBN_EDITCHANGE) {
    HideFactorIndicator();
    return true;
  }
  return false;
}

}  // namespace

const ModeSheet& ASecResSheet = kMode;

bool ASecResDetailed() { return Detailed; }

// ---- the mode ------------------------------------------------------------------------

void RunASecRes() {
  // The curve buffer is needed before any page can trace. If it cannot be had the mode does not
  // start, and nothing has been allocated that would need freeing.
  if (!AllocateInteractionCurve(ReadCurvePointCount())) {
    ShowSecResStop(nullptr, kMsgNoMemory);
    return;
  }
  // The switch is copied once, so a change of the setting takes effect at the next start of the
  // mode. The template name must be in place before RunModeSheet creates the pages.
  Detailed = RebarSwitch != 0;
  kPages[0].templateName = Detailed ? "SRGenD" : "SRGen";
  if (LoadStateFile(&SecResLoads, sizeof SecResLoads, kASecResLoadName, CheckSecResLoadRecord) != 0)
    SetSecResLoadDefaults(&SecResLoads);
  RunModeSheet(kMode);
}

int GetASecResBeamTrPage() { return CrackPage.handle ? CrackPageIndex : -1; }
int GetASecResResistancePage() { return ASecResResistancePageIndex(ASecRes); }

void LayoutASecResOptionalPages() {
  // The Resistance page goes out and comes back last, after the crack page of a plane.
  RemoveSheetPage(&ResistancePageAdded);
  // After the Resistance page has been taken out, the crack page lands right behind the load
  // table. A negative result from AddSheetPage leaves the earlier index as it is.
  if (ASecRes.Planar == 1) {
    const int index = AddSheetPage(&CrackPage, kCrackTemplate);
    if (index >= 0) CrackPageIndex = index;
  } else {
    RemoveSheetPage(&CrackPage);
    CrackPageIndex = -1;
  }
  AddSheetPage(&ResistancePageAdded, kResistanceTemplate);
}

int CheckASecResInput() {
  FieldProblem problem;
  // Runs first because it writes the areas that FindASecResAreaProblem judges further down;
  // without it that check would see sums from earlier bars. A missing top face alone is not a
  // problem, missing bars on both faces are.
  if (Detailed && FindASecResDerivedProblem(DeriveASecResAreas(&ASecRes), &problem)) {
    ShowInputProblem(problem, false);
    return 1;
  }
  int direction = 0;
  // Checked on its own because stirrups with a diameter and legs but a spacing of 0 would drop out
  // of the calculation unnoticed: 8 mm bars with 2 legs at 0 are refused, at 0.8 cm they pass.
  if (Detailed && FindASecResStirrupProblem(ASecRes, &problem, &direction)) {
    ShowInputProblem(problem, true);
    ActivateSRGenSpacingCell(direction);
    return 1;
  }
  // Detailed is passed on because the crack page's bar distance is judged only for typed areas;
  // with grids the bars themselves give it.
  if (FindASecResFieldProblem(ASecRes, Detailed, &problem)) {
    ShowInputProblem(problem, false);
    return 1;
  }
  // The section's dimensions are checked before the area limits, which are derived from them.
  if (CheckSection(&ASecRes.Section, 0)) return 1;
  if (FindASecResAreaProblem(ASecRes, &problem)) {
    ShowInputProblem(problem, true);
    return 1;
  }
  // Comes last, since fitting the bars into the outline needs a section and bar counts that have
  // passed the rules above. Typed areas have no positions to check.
  if (Detailed) return CheckBarSetLayout(&ASecRes.Section, &ASecRes.Bars, kNoPartOrZone, kNoPartOrZone, 0);
  return 0;
}

int CalculateASecRes(HWND page, bool report) {
  // The caller has already read its own page; this judges the record as a whole, including pages
  // not open now.
  if (CheckASecResInput()) return 1;
  HCURSOR old = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
  const FieldProblem problem = CalcASecResAll(Detailed);
  SetCursor(old ? old : LoadCursorA(nullptr, IDC_ARROW));
  // Shown before the report is written, so the indicator or the message appears even if no report
  // comes out. A problem of the run does not stop the report.
  ShowSecResRunOutcome(page, problem.message);
  if (report) {
    // From the Resistance page its traces show their progress and take Escape.
    const bool resistance = ActivePage == GetASecResResistancePage();
    const SecResReportPictures pictures = {WriteSecResReportBitmap, WriteSecResReportCurve, nullptr,
                                           WriteReportSection};
    old = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
    const int written =
        WriteASecResReport(CurrentReportContext(true), Detailed, pictures,
                           resistance ? PollCancelASecRes : nullptr, resistance ? page : nullptr);
    SetCursor(old ? old : LoadCursorA(nullptr, IDC_ARROW));
    if (resistance && ResWindowHandle) InvalidateRect(ResWindowHandle, nullptr, TRUE);
    if (written) ShowRtfReport();
  }
  return 0;
}

// Works from the record and not from the controls, so a caller stores the new type or flag first.
// It can be repeated freely; each call sets both the shown and the hidden state.
void EnableSRGenControls(HWND page) {
  const int type = ASecRes.Section.type;
  // Types 1 to 3 have one flange; only type 3 shows the fields of the second as well.
  const bool flange = type >= 1 && type <= 3;
  const bool ring = type == kSectionRing;
  const bool planar = ASecRes.Planar == 1;
  for (int id : {IDC_BETSR_BF, IDC_BETSR_BF_LABEL, IDC_BETSR_HF, IDC_BETSR_HF_LABEL})
    ShowItem(page, id, flange);
  for (int id : {IDC_BETSR_BF2, IDC_BETSR_BF2_LABEL, IDC_BETSR_HF2, IDC_BETSR_HF2_LABEL})
    ShowItem(page, id, type == 3);
  SetDlgItemTextA(page, IDC_BETSR_B_LABEL, GetMsg(ring ? kMsgLabelOuterDiameter : kMsgLabelB));
  SetDlgItemTextA(page, IDC_BETSR_H_LABEL, GetMsg(ring ? kMsgLabelInnerDiameter : kMsgLabelH));
  ShowItem(page, IDC_ASR_COVER_A2, !ring);
  ShowItem(page, IDC_ASR_COVER_A2_LABEL, !ring);
  // A planar section other than a ring has no second eccentricity. The 0 goes into the field as
  // well as the record because ReadSRGenPage reads this field even when it is disabled and would
  // otherwise store the old number again.
  if (!ring && planar) {
    EnableItem(page, IDC_BETSR_ECC2, false);
    ASecRes.Eccentricity2 = 0;
    SetDlgItemTextA(page, IDC_BETSR_ECC2, "0");
  } else {
    EnableItem(page, IDC_BETSR_ECC2, true);
  }
  EnableItem(page, IDC_BETSR_PLANAR, Detailed);
  ShowItem(page, IDC_ASR_PICTURE, ASecResPagePicture && type != kSectionI);
  if (Detailed) {
    const bool rows = ASecRes.Bars.secondRows == 1;
    ShowItem(page, IDC_ASR_ROW2_GRID, rows);
    ShowItem(page, IDC_ASR_ROW2_LABEL, rows);
    ShowItem(page, IDC_ASR_RECTSECT, type == kSectionRect);
    LayoutSRGenGrids(page);
  } else {
    // For a ring the two loops shut everything but the first area, and the next one reopens the
    // first stirrups. What remains is 5111, 5115 and 5116 with their pickers 102 and 106. The
    // order of the loops gives this result.
    for (int k = 1; k < 8; ++k) EnableItem(page, IDC_ASR_AREA_FIRST + k, !ring);
    for (int k = 1; k < 6; ++k) EnableItem(page, IDC_ASR_PICK_FIRST + k, !ring);
    // The first direction's stirrups stay open for a ring too.
    for (int id : {IDC_ASR_PICK_FIRST + 4, IDC_ASR_AREA_FIRST + 4, IDC_ASR_AREA_FIRST + 5})
      EnableItem(page, id, true);
    // The second direction is hidden, not just disabled, for a planar section; ReadSRGenPage skips
    // hidden items, so their stored values survive.
    for (int id : {IDC_ASR_TRANS2_LABEL1, IDC_ASR_TRANS2_LABEL2, IDC_ASR_TRANS2_LABEL3,
                   IDC_ASR_TRANS2_LABEL4, IDC_ASR_AREA_FIRST + 6, IDC_ASR_AREA_FIRST + 7,
                   IDC_ASR_PICK_FIRST + 5})
      ShowItem(page, id, !planar);
    ShowItem(page, IDC_ASR_MULTLINE, !ring);
  }
}

void FillSRGenPage(HWND page) {
  SetDlgItemTextA(page, IDC_BETSR_LENGTH_UNIT, UnitSettings.length.name);
  for (int id : {IDC_BETSR_SECTION_UNIT1, IDC_BETSR_SECTION_UNIT2, IDC_BETSR_SECTION_UNIT3})
    SetDlgItemTextA(page, id, UnitSettings.section.name);
  // The length is kept in metres, unlike the section's centimetres, so it is divided by its unit
  // factor without the 0.01 of SectionShown.
  SetItemQuantity(page, IDC_BETSR_LENGTH,
                  ASecRes.ElementLength / UnitFactor(UnitSettings.length.factor), QuantityLength);
  const SectionData s = ASecRes.Section;
  const struct { int id; double cm; } dims[] = {
      {IDC_BETSR_B, s.b},   {IDC_BETSR_H, s.h},     {IDC_BETSR_BF, s.bf},
      {IDC_BETSR_HF, s.hf}, {IDC_BETSR_BF2, s.bf2}, {IDC_BETSR_HF2, s.hf2},
      {IDC_ASR_COVER_A, s.a}, {IDC_ASR_COVER_A2, s.a2},
      {IDC_BETSR_ECC1, ASecRes.Eccentricity1}, {IDC_BETSR_ECC2, ASecRes.Eccentricity2}};
  for (const auto& d : dims) SetItemQuantity(page, d.id, d.cm * SectionShown(), QuantitySection);
  SetItemQuantity(page, IDC_BETSR_LFACTOR1, ASecRes.LengthFactor1, QuantityCoefficient);
  SetItemQuantity(page, IDC_BETSR_LFACTOR2, ASecRes.LengthFactor2, QuantityCoefficient);
  SetItemQuantity(page, IDC_BETSR_DIVISOR, ASecRes.NormDivisor, QuantityCoefficient);
  SetItemQuantity(page, IDC_BETSR_SHARE, ASecRes.LongShare, QuantityCoefficient);
  SetItemQuantity(page, IDC_ASR_FACTOR1, ASecRes.Factor1, QuantityCoefficient);
  SetItemQuantity(page, IDC_ASR_FACTOR2, ASecRes.Factor2, QuantityCoefficient);
  if (Detailed) {
    FillSRGenGrids(page);
  } else {
    double v[8];
    AreasToArray(ASecRes.Areas, v);
    // Areas and spacings are shown as stored, in cm2 and cm, with no unit conversion;
    // ReadSRGenPage takes them back the same way.
    for (int k = 0; k < 8; ++k) SetItemQuantity(page, IDC_ASR_AREA_FIRST + k, v[k], kAreaTypes[k]);
  }
  // Follows the filling because it may overwrite the second eccentricity with 0 and, with grids,
  // lays them out for the current section.
  EnableSRGenControls(page);
  HideFactorIndicator();
}

// Returns 1 at the first refused field. The fields before it are already in the record and those
// after it keep their old values, so the record must not be calculated after a 1.
int ReadSRGenPage(HWND page) {
  // Each field judged by the range the input check holds for it.
  const auto read = [page](int id, double* stored) {
    // The starting range lets practically any number through and serves an item for which no range
    // is stated.
    SecResRange range = {-1e300, 1e300, true};
    FindASecResItemRange(kASRGenPage, id, &range);
    return ReadSecResGeneralField(page, id, range, stored);
  };
  double v = 0;
  if (!read(IDC_BETSR_LENGTH, &v)) return 1;
  ASecRes.ElementLength = v;
  if (ReadSection(page, &ASecRes.Section)) return 1;
  if (ReadSectionCovers(page, &ASecRes.Section)) return 1;
  if (!read(IDC_BETSR_LFACTOR1, &v)) return 1;
  ASecRes.LengthFactor1 = v;
  if (!read(IDC_BETSR_LFACTOR2, &v)) return 1;
  ASecRes.LengthFactor2 = v;
  if (!read(IDC_BETSR_ECC1, &v)) return 1;
  ASecRes.Eccentricity1 = v;
  if (!read(IDC_BETSR_ECC2, &v)) return 1;
  ASecRes.Eccentricity2 = v;
  if (!read(IDC_ASR_FACTOR1, &v)) return 1;
  ASecRes.Factor1 = v;
  if (!read(IDC_ASR_FACTOR2, &v)) return 1;
  ASecRes.Factor2 = v;
  if (!read(IDC_BETSR_DIVISOR, &v)) return 1;
  ASecRes.NormDivisor = v;
  if (!read(IDC_BETSR_SHARE, &v)) return 1;
  ASecRes.LongShare = v;
  if (Detailed) return ReadSRGenGrids(page, false);
  double areas[8];
  // Starts from the stored values, since items skipped below are written back unchanged with the
  // others.
  AreasToArray(ASecRes.Areas, areas);
  for (int k = 0; k < 8; ++k) {
    const int id = IDC_ASR_AREA_FIRST + k;
    HWND item = GetDlgItem(page, id);
    // A disabled or hidden item does not belong to the current section, so an old or empty text in
    // it cannot block the page.
    if (!item || !IsWindowEnabled(item) || !IsWindowVisible(item)) continue;
    // Items 5 and 7 are the stirrups' spacings (cm), the others areas (cm2); the labels
    // name the units.
    const bool spacing = k == 5 || k == 7;
    const double largest = spacing ? kLargestSpacing : kLargestArea;
    // Written as a negated test so that a NaN, which fails both comparisons, is refused too.
    if (!GetItemDouble(page, id, &v) || !(v >= 0 && v <= largest)) {
      ShowFieldRangeMessage(page, id, nullptr,
                            FieldRange{0.0, largest, 1.0, QuantitySectionProperty, nullptr});
      // Keeps the items accepted before the bad one: if index 3 fails, 0 to 2 are stored as typed
      // and 3 to 7 stay as they were.
      ArrayToAreas(areas, &ASecRes.Areas);
      return 1;
    }
    areas[k] = v;
  }
  ArrayToAreas(areas, &ASecRes.Areas);
  return 0;
}

INT_PTR CALLBACK DlgSRGen(HWND page, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_INITDIALOG:
      InitGenPage(page);
      return TRUE;
    case WM_ADD_OPTIONAL_PAGES:
      LayoutASecResOptionalPages();
      return TRUE;
    case WM_DRAWITEM:
      if (wparam == IDC_BETSR_TYPE_PICTURE) {
        DrawTypePicture(reinterpret_cast<const DRAWITEMSTRUCT*>(lparam));
        return TRUE;
      }
      break;
    case WM_COMMAND:
      // A command not handled here leaves the switch and goes on to the kit below, as do messages
      // without a case of their own.
      if (HandleGenCommand(page, LOWORD(wparam), HIWORD(wparam))) return TRUE;
      break;
    // Changes in the grids arrive as these messages and not as EN_CHANGE, so they need their own
    // way to clear the indicator.
    case SSN_DATACHANGE:
    case SSN_COMBOSELCHANGE:
      HideFactorIndicator();
      return TRUE;
  }
  INT_PTR result = FALSE;
  if (HandleSheetPageMessage(page, message, wparam, lparam, kGenPage, &result)) return result;
  return FALSE;
}

INT_PTR CALLBACK DlgASecResBeamBet(HWND page, UINT message, WPARAM wparam, LPARAM lparam) {
  return HandleSecResBetPage(page, message, wparam, lparam, kBetBinding);
}

INT_PTR CALLBACK DlgASecResSecLoad(HWND page, UINT message, WPARAM wparam, LPARAM lparam) {
  return HandleSecLoadPage(page, message, wparam, lparam, kLoadBinding);
}
