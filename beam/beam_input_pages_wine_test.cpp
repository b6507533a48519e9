// The beam modes' general, loads and zone pages driven on sheets of their own, bound to the
// checking and to the reinforcement record: what the user types and chooses reaches the
// record, what it may not hold is refused on its field, and the pages look finished.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "beam/beam_ids.h"
#include "beam/beam_input_ids.h"
#include "beam/beam_input_pages.h"
#include "beam/beam_material_pages.h"
#include "beam/beam_state.h"
#include "beam/beam_wine_test_support.h"
#include "beam/beam_zone_rules.h"
#include "frame/field_range.h"
#include "frame/messages.h"
#include "frame/sheet_kit.h"
#include "frame/state_file.h"
#include "frame/units.h"
#include "frame/wine_harness.h"
#include "grid/spread.h"

namespace {

constexpr int kEBeamCaption = 17006;
constexpr int kABeamCaption = 17003;
extern const BeamInputBinding kEBeamInput;
extern const BeamInputBinding kABeamInput;

const SheetPageTemplate kEBeamPages[] = {
    {"DefGen", DlgBeamGen, reinterpret_cast<LPARAM>(&kEBeamInput), 0}};
const SheetPageTemplate kABeamPages[] = {
    {"BeamGen", DlgBeamGen, reinterpret_cast<LPARAM>(&kABeamInput), 0}};
const SheetPageTemplate kEBeamLoadPages[] = {
    {"DefGen", DlgBeamGen, reinterpret_cast<LPARAM>(&kEBeamInput), 0},
    {"BLoads", DlgBeamLoads, reinterpret_cast<LPARAM>(&kEBeamInput), 0}};
extern const BeamInputBinding kEBeamFullInput;
extern const BeamMaterialBinding kEBeamMaterials;
const SheetPageTemplate kEBeamFullPages[] = {
    {"DefGen", DlgBeamGen, reinterpret_cast<LPARAM>(&kEBeamFullInput), 0},
    {"BLoads", DlgBeamLoads, reinterpret_cast<LPARAM>(&kEBeamFullInput), 0},
    {"BeamBet", DlgBeamBet, reinterpret_cast<LPARAM>(&kEBeamMaterials), 0},
    {"BeamTr", DlgBeamTr, reinterpret_cast<LPARAM>(&kEBeamMaterials), 11632},
    {"BeamParts", DlgBeamParts, reinterpret_cast<LPARAM>(&kEBeamFullInput), 0}};
void SetUpRecord(BeamState* s);
bool forceOnSupport = false;
// No state file yet: the beam of the zone test, with a file's count beyond the lists, and
// for the load test a force on the support.
void SetTestDefaults() {
  SetUpRecord(&EBeam);
  EBeam.zoneBars[1][0].nBottom = 45;
  if (forceOnSupport) {
    EBeam.loads.cases[0].load[0] = {kConcentratedForce, 1, 5000.0, 0.0, 0.0};
    EBeam.loads.cases[0].loadCount = 1;
  }
}
ModeSheet MakeFullSheet() {
  ModeSheet sheet = MakeModeSheet(kEBeamCaption, 21119, kEBeamFullPages);
  sheet.record = &EBeam;
  sheet.recordSize = sizeof EBeam;
  sheet.recordName = "EBeamPages";
  sheet.check = CheckBeamStateRecord;
  sheet.setDefaults = SetTestDefaults;
  return sheet;
}
const ModeSheet kEBeamFullSheet = MakeFullSheet();
const ModeSheet kEBeamSheet = MakeModeSheet(kEBeamCaption, 21119, kEBeamPages);
const ModeSheet kEBeamLoadSheet = MakeModeSheet(kEBeamCaption, 21119, kEBeamLoadPages);
const ModeSheet kABeamSheet = MakeModeSheet(kABeamCaption, 21110, kABeamPages);

int calculations = 0;
// A calculation's check of the loads, as the modes' calculations run it.
bool checkLoadsOnCalculation = false;
void CountCalculation(HWND page) {
  ++calculations;
  BeamLoadCheck check = {};
  if (checkLoadsOnCalculation && CheckBeamLoadRules(&EBeam, true, &check))
    ShowBeamLoadFault(page, check.fault);
}

const BeamInputBinding kEBeamInput = {&kEBeamSheet, &EBeam, kBeamCheckingMode, 2002,
                                      CountCalculation, nullptr, nullptr};
int limitMoments = 0;
void CountLimitMoments(HWND) { ++limitMoments; }
const BeamInputBinding kEBeamFullInput = {&kEBeamFullSheet, &EBeam, kBeamCheckingMode, 2002,
                                          CountCalculation, CountLimitMoments, nullptr};
const BeamMaterialBinding kEBeamMaterials = {&kEBeamFullSheet, &EBeam, false, 2002,
                                             CountCalculation};
const BeamInputBinding kABeamInput = {&kABeamSheet, &ABeam, kBeamReinforcementMode, 4,
                                      CountCalculation, nullptr, nullptr};

int shownCaption = kEBeamCaption;
HWND Sheet() { return FindThreadDialog(GetMsg(shownCaption)); }
HWND Page() { return Sheet() ? CurrentSheetPage(Sheet()) : nullptr; }
HWND ErrorBox() { return FindThreadDialog(GetMsg(151)); }

void Choose(int id, int index, int code = CBN_SELCHANGE) {
  HWND page = Page();
  SendDlgItemMessageA(page, id, CB_SETCURSEL, index, 0);
  SendMessageA(page, WM_COMMAND, MAKEWPARAM(id, code), reinterpret_cast<LPARAM>(GetDlgItem(page, id)));
}
void Tick(int id, bool on) {
  CheckDlgButton(Page(), id, on ? BST_CHECKED : BST_UNCHECKED);
  SendMessageA(Page(), WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0);
}
void Radio(int first, int last, int id) {
  CheckRadioButton(Page(), first, last, id);
  SendMessageA(Page(), WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0);
}
void ToPage(int index) { SendMessageA(Sheet(), PSM_SETCURSEL, index, 0); }
bool Enabled(int id) { return IsWindowEnabled(GetDlgItem(Page(), id)) != 0; }
bool Visible(int id) { return IsWindowVisible(GetDlgItem(Page(), id)) != 0; }
void Close() { PostMessageA(Sheet(), WM_COMMAND, IDCANCEL, 0); }

// A refused field's box: answered, and the step goes on once it is gone.
std::function<bool()> AnswerErrorBox(std::string* text) {
  return [text] {
    HWND box = ErrorBox();
    if (!box) return false;
    if (text) *text = BoxText(box);
    PostMessageA(box, WM_COMMAND, IDOK, 0);
    return true;
  };
}

void SetUpRecord(BeamState* s) {
  std::memset(s, 0, sizeof *s);
  s->geometry.lastSpan = 0;
  for (int p = 0; p < kBeamPartCount; ++p) s->geometry.partLength[p] = 6.0;
  s->geometry.divisionCount = 3;
  s->section = SectionData{};
  s->section.type = 0;
  s->section.b = 30;
  s->section.h = 50;
  s->section.a = 4;
  s->section.a2 = 4;
  s->steel.longFactor = 1.0;
  s->steel.transFactor = 1.0;
  s->steel.longClass = 2;
  for (int p = 0; p < kBeamPartCount; ++p) s->zoneCount[p] = 1;
  s->loads.caseCount = 1;
  s->loads.cases[0].longTermShare = 1.0;
  s->concrete.density = 2500;
}

// The visible data tip of this thread, or null.
HWND DataTip() {
  HWND found = nullptr;
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND window, LPARAM out) {
        char cls[64] = "";
        GetClassNameA(window, cls, sizeof cls);
        if (std::string(cls) != "PelmoDataTip" || !IsWindowVisible(window)) return TRUE;
        *reinterpret_cast<HWND*>(out) = window;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&found));
  return found;
}

// A press of the left button over the point of the diagram at `share` of its width.
void PressOnDiagram(double share) {
  RECT r;
  GetWindowRect(GetDlgItem(Page(), IDC_LOADS_DIAGRAM), &r);
  POINT at = {r.left + static_cast<LONG>((r.right - r.left) * share), (r.top + r.bottom) / 2};
  ScreenToClient(Page(), &at);
  SendMessageA(Page(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.x, at.y));
}

void ChooseType(int type) {
  Radio(IDC_LOADS_TYPE_FIRST, IDC_LOADS_TYPE_FIRST + 4, IDC_LOADS_TYPE_FIRST + type);
}

// The modal dialog opened over the sheet, or null.
HWND DialogOverSheet() {
  HWND found = nullptr;
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND window, LPARAM out) {
        char cls[16] = "";
        GetClassNameA(window, cls, sizeof cls);
        if (window == Sheet() || !IsWindowVisible(window) || std::string(cls) != "#32770") return TRUE;
        *reinterpret_cast<HWND*>(out) = window;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&found));
  return found;
}

// A step: the dialog over the sheet pictured and closed once it is there.
std::function<bool()> PictureAndCloseDialog(const char* file, bool* opened) {
  return [file, opened] {
    HWND dialog = DialogOverSheet();
    if (!dialog) return false;
    *opened = true;
    SaveWindowPicture(dialog, file);
    PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
    return true;
  };
}

HWND ZoneGrid() { return GetDlgItem(Page(), IDC_PARTS_GRID); }

// A grid cell changed as the user changes it: the value, then the grid's notification.
void ChooseCell(int column, int row, int index) {
  SSComboBoxSendMessage(ZoneGrid(), column, row, CB_SETCURSEL, index, 0);
  SS_CELLCOORD cell = {column, row};
  SendMessageA(Page(), SSN_COMBOSELCHANGE, IDC_PARTS_GRID, reinterpret_cast<LPARAM>(&cell));
}
void TypeCell(int column, int row, const char* text) {
  SSSetValue(ZoneGrid(), column, row, text);
  SS_CELLCOORD cell = {column, row};
  SendMessageA(Page(), SSN_DATACHANGE, IDC_PARTS_GRID, reinterpret_cast<LPARAM>(&cell));
}
bool ColumnShown(int column) {
  int width = 0;
  SSGetColWidthInPixels(ZoneGrid(), column, &width);
  return width > 0;
}

class BeamInputPages : public ::testing::Test {
 protected:
  void SetUp() override {
    UnitSettings.length.factor = 1.0;
    std::strcpy(UnitSettings.length.name, "m");
    UnitSettings.force.factor = 1000.0;
    std::strcpy(UnitSettings.force.name, "kN");
    UnitSettings.moment.factor = 1000.0;
    std::strcpy(UnitSettings.moment.name, "kN*m");
    UnitSettings.section.factor = 0.01;
    std::strcpy(UnitSettings.section.name, "cm");
    SetUpRecord(&EBeam);
    SetUpRecord(&ABeam);
    calculations = 0;
    limitMoments = 0;
    forceOnSupport = false;
    checkLoadsOnCalculation = false;
    ClearShownBoxes();
  }
};

TEST_F(BeamInputPages, GeneralPageOfTheCheckingRecordReadsWhatWasTyped) {
  shownCaption = kEBeamCaption;
  EBeam.section.a = 30;  // over half the height: only the covers typed now may count
  bool flangesForT = false, zoneBlockHidden = false, leftOffWhenFixed = false;
  bool span4Off = false;
  std::string refusal;
  RunModalWithSteps(
      [] { RunModeSheet(kEBeamSheet); },
      {[] { return Page() != nullptr; },
       [] { return true; },  // the sheet painted
       [&] {
         SaveWindowPicture(Sheet(), "screenshot_beam_defgen.bmp");
         zoneBlockHidden = !Visible(IDC_GEN_ZONE_COUNT) && !Visible(IDC_GEN_ZONE_COUNT_LABEL);
         Choose(IDC_GEN_SPANS, 2);  // three spans
         span4Off = Enabled(IDC_GEN_LENGTH_FIRST + 3) && !Enabled(IDC_GEN_LENGTH_FIRST + 4);
         Tick(IDC_GEN_LEFT_CANTILEVER, true);
         Tick(IDC_GEN_RIGHT_CANTILEVER, true);
         Tick(IDC_GEN_LEFT_FIXED, true);  // a fixed end has no cantilever
         leftOffWhenFixed = !Enabled(IDC_GEN_LEFT_CANTILEVER) && !Enabled(IDC_GEN_LENGTH_FIRST);
         Radio(IDC_GEN_TYPE_FIRST, IDC_GEN_TYPE_FIRST + 3, IDC_GEN_TYPE_FIRST + 1);
         flangesForT = Visible(IDC_GEN_BF) && Visible(IDC_GEN_HF) && !Visible(IDC_GEN_BF2);
         TypeInto(Page(), IDC_GEN_BF, "90");
         TypeInto(Page(), IDC_GEN_HF, "12");
         TypeInto(Page(), IDC_GEN_COVER, "3");
         TypeInto(Page(), IDC_GEN_LENGTH_FIRST + 1, "4,5");
         TypeInto(Page(), IDC_GEN_LENGTH_FIRST + 6, "1.2");
         TypeInto(Page(), IDC_GEN_LONG_FACTOR, "0.9");
         TypeInto(Page(), IDC_GEN_LENGTH_FIRST + 2, "0");  // not a length
         ClickButton(Page(), CalcButtonId);
         return true;
       },
       AnswerErrorBox(&refusal),
       [&] {
         if (ErrorBox()) return false;
         EXPECT_EQ(GetDlgCtrlID(GetFocus()), IDC_GEN_LENGTH_FIRST + 2);
         return true;
       },
       [&] {
         SaveWindowPicture(Sheet(), "screenshot_beam_defgen_refused.bmp");
         TypeInto(Page(), IDC_GEN_LENGTH_FIRST + 2, "5");
         ClickButton(Page(), CalcButtonId);
         Close();
         return true;
       }});
  EXPECT_TRUE(zoneBlockHidden);
  EXPECT_TRUE(span4Off);
  EXPECT_TRUE(leftOffWhenFixed);
  EXPECT_TRUE(flangesForT);
  EXPECT_NE(refusal.find("0,01"), std::string::npos) << refusal;
  EXPECT_EQ(calculations, 1);
  const BeamGeometry& g = EBeam.geometry;
  EXPECT_EQ(g.lastSpan, 2);
  EXPECT_EQ(g.leftCantilever, 0);
  EXPECT_EQ(g.rightCantilever, 1);
  EXPECT_EQ(g.leftFixed, 1);
  EXPECT_DOUBLE_EQ(g.partLength[1], 4.5);
  EXPECT_DOUBLE_EQ(g.partLength[2], 5.0);
  EXPECT_DOUBLE_EQ(g.partLength[6], 1.2);
  EXPECT_DOUBLE_EQ(g.partLength[4], 6.0);  // an absent span keeps its length
  EXPECT_EQ(EBeam.section.type, 1);
  EXPECT_DOUBLE_EQ(EBeam.section.bf, 90.0);
  EXPECT_DOUBLE_EQ(EBeam.section.a, 3.0);
  EXPECT_DOUBLE_EQ(EBeam.steel.longFactor, 0.9);
  EXPECT_DOUBLE_EQ(EBeam.zoneLength[1][0], 4.5);  // one zone: the part's length
  EXPECT_EQ(ShownBoxes.size(), 0u);
}

TEST_F(BeamInputPages, GeneralPageOfTheReinforcementRecordDividesThePartsIntoZones) {
  shownCaption = kABeamCaption;
  ABeam.geometry.lastSpan = 2;
  ABeam.zoneCount[1] = 2;
  ABeam.zoneLength[1][0] = 2.0;
  ABeam.zoneLength[1][1] = 4.0;
  ABeam.geometry.partLength[2] = 8.0;
  std::string percent1, percent2, unitCell;
  bool oneZoneHidesGrid = false;
  RunModalWithSteps(
      [] { RunModeSheet(kABeamSheet); },
      {[] { return Page() != nullptr; },
       [] { return true; },  // the sheet painted
       [&] {
         HWND grid = GetDlgItem(Page(), IDC_GEN_ZONE_GRID);
         SaveWindowPicture(Sheet(), "screenshot_beam_beamgen.bmp");
         Radio(IDC_GEN_ZONES_IN_LENGTH, IDC_GEN_ZONES_IN_PERCENT, IDC_GEN_ZONES_IN_PERCENT);
         percent1 = GridCellText(grid, 2, 2);
         percent2 = GridCellText(grid, 2, 3);
         unitCell = GridCellText(grid, 2, 1);
         SSSetValue(grid, 2, 2, "50");
         SSSetValue(grid, 2, 3, "50");
         Choose(IDC_GEN_ZONE_PART, 1);  // span 2: span 1's grid is stored first
         oneZoneHidesGrid = !Visible(IDC_GEN_ZONE_GRID) && !Visible(IDC_GEN_ZONES_IN_PERCENT);
         Choose(IDC_GEN_ZONE_COUNT, 1);  // two zones of span 2
         SSSetValue(grid, 2, 2, "3");
         SSSetValue(grid, 2, 3, "5");
         Radio(IDC_GEN_TYPE_FIRST, IDC_GEN_TYPE_FIRST + 3, IDC_GEN_TYPE_FIRST + 2);
         SaveWindowPicture(Sheet(), "screenshot_beam_beamgen_zones.bmp");
         ClickButton(Page(), CalcButtonId);
         Close();
         return true;
       }});
  EXPECT_EQ(percent1.substr(0, 4), "33,3");
  EXPECT_EQ(percent2.substr(0, 4), "66,6");
  EXPECT_EQ(unitCell, "%");
  EXPECT_TRUE(oneZoneHidesGrid);
  EXPECT_EQ(ABeam.zonePercent[1], 1);
  EXPECT_DOUBLE_EQ(ABeam.zoneLength[1][0], 3.0);
  EXPECT_DOUBLE_EQ(ABeam.zoneLength[1][1], 3.0);
  EXPECT_EQ(ABeam.zoneCount[2], 2);
  EXPECT_DOUBLE_EQ(ABeam.zoneLength[2][0], 3.0);
  EXPECT_DOUBLE_EQ(ABeam.zoneLength[2][1], 5.0);
  EXPECT_EQ(ABeam.resultFlag1, 0);  // a T-form
  EXPECT_EQ(calculations, 1);
}

TEST_F(BeamInputPages, LoadsPageAddsLoadsAndCasesAndShowsTheValueUnderTheMouse) {
  shownCaption = kEBeamCaption;
  std::string tipAtMidspan, outside, onSupport, selfWeightValue;
  bool selfWeightOff = false, lengthShownForPartial = false, noTipOutside = false;
  RunModalWithSteps(
      [] { RunModeSheet(kEBeamLoadSheet); },
      {[] { return Page() != nullptr; },
       [] {
         ToPage(1);
         return true;
       },
       [&] {
         if (ActivePage != 1) return false;
         TypeInto(Page(), IDC_LOADS_VALUE, "10");  // 10 kN/m over span 1
         ClickButton(Page(), IDC_LOADS_ADD_LOAD);
         return true;
       },
       [] { return true; },  // the diagram painted
       [&] {
         PressOnDiagram(0.5);
         if (HWND tip = DataTip()) tipAtMidspan = WindowText(tip);
         PressOnDiagram(0.02);  // beside the narrowed range
         noTipOutside = DataTip() == nullptr;
         SaveWindowPicture(Sheet(), "screenshot_beam_loads.bmp");
         ChooseType(3);
         lengthShownForPartial = Visible(IDC_LOADS_LENGTH) && Visible(IDC_LOADS_POSITION);
         TypeInto(Page(), IDC_LOADS_VALUE, "5");
         TypeInto(Page(), IDC_LOADS_POSITION, "2");
         TypeInto(Page(), IDC_LOADS_LENGTH, "4");  // to the end of the span exactly
         ClickButton(Page(), IDC_LOADS_ADD_LOAD);
         return true;
       },
       [&] {
         TypeInto(Page(), IDC_LOADS_LENGTH, "4,01");
         ClickButton(Page(), IDC_LOADS_ADD_LOAD);
         return true;
       },
       AnswerErrorBox(&outside),
       [&] {
         if (ErrorBox()) return false;
         SaveWindowPicture(Sheet(), "screenshot_beam_loads_refused.bmp");
         ChooseType(1);
         TypeInto(Page(), IDC_LOADS_VALUE, "20");
         TypeInto(Page(), IDC_LOADS_POSITION, "0");  // on the support: the rules remove it
         ClickButton(Page(), IDC_LOADS_ADD_LOAD);
         return true;
       },
       AnswerErrorBox(&onSupport),
       [&] {
         if (ErrorBox()) return false;
         ChooseType(2);
         TypeInto(Page(), IDC_LOADS_VALUE, "-8");  // a moment at 2 m
         TypeInto(Page(), IDC_LOADS_POSITION, "2");
         ClickButton(Page(), IDC_LOADS_ADD_LOAD);
         return true;
       },
       [&] {
         ChooseType(4);
         selfWeightOff = !Enabled(IDC_LOADS_VALUE) && !Enabled(IDC_LOADS_PART);
         selfWeightValue = WindowText(GetDlgItem(Page(), IDC_LOADS_VALUE));
         ClickButton(Page(), IDC_LOADS_ADD_LOAD);
         return true;
       },
       [&] {
         ClickButton(Page(), IDC_LOADS_ADD_LOAD);  // twice: one warning
         return true;
       },
       [&] {
         // A second case of kind 2 with a share of 0.6.
         SendDlgItemMessageA(Page(), IDC_LOADS_KIND, LB_SETCURSEL, 2, 0);
         SendMessageA(Page(), WM_COMMAND, MAKEWPARAM(IDC_LOADS_KIND, LBN_SELCHANGE), 0);
         TypeInto(Page(), IDC_LOADS_SHARE, "0,6");
         ClickButton(Page(), IDC_LOADS_ADD_CASE);
         return true;
       },
       [&] {
         Choose(IDC_LOADS_CHOICE, 5);
         return true;
       },
       [&] {
         SaveWindowPicture(Sheet(), "screenshot_beam_loads_envelope.bmp");
         Choose(IDC_LOADS_CHOICE, 0);
         ClickButton(Page(), CalcButtonId);
         return true;
       },
       [&] {
         Close();
         return true;
       }});
  EXPECT_EQ(tipAtMidspan, "L=3,0,M=45,0,Q=0,0");
  EXPECT_TRUE(noTipOutside);
  EXPECT_TRUE(lengthShownForPartial);
  EXPECT_NE(outside.find("6,0 m"), std::string::npos) << outside;
  EXPECT_NE(onSupport.find(GetMsg(305)), std::string::npos) << onSupport;
  EXPECT_TRUE(selfWeightOff);
  // 0.3 x 0.5 m x 2500 kg/m3 x 9.80665 m/s2 x 1.1 = 4.045 kN/m, the design self weight.
  EXPECT_EQ(selfWeightValue.substr(0, 4), "4,04");
  const BeamLoads& loads = EBeam.loads;
  ASSERT_EQ(loads.caseCount, 2);
  ASSERT_EQ(loads.cases[0].loadCount, 3);  // the uniform, the partial load, the moment; no force
  EXPECT_DOUBLE_EQ(loads.cases[0].load[0].value, 10000.0);
  EXPECT_EQ(loads.cases[0].load[1].loadType, kPartialLoad);
  EXPECT_DOUBLE_EQ(loads.cases[0].load[1].length, 4.0);
  EXPECT_EQ(loads.cases[0].load[2].loadType, kConcentratedMoment);
  EXPECT_DOUBLE_EQ(loads.cases[0].load[2].value, -8000.0);
  EXPECT_DOUBLE_EQ(loads.cases[0].load[2].position, 2.0);
  EXPECT_EQ(loads.cases[0].selfWeight, 1);
  EXPECT_EQ(loads.cases[0].caseKind, 2);
  EXPECT_DOUBLE_EQ(loads.cases[0].longTermShare, 0.6);
  EXPECT_EQ(loads.cases[1].caseKind, 2);  // the kind still shown, read into the new case
  EXPECT_DOUBLE_EQ(loads.cases[1].longTermShare, 0.6);
  int warnings = 0;
  for (const ShownBox& box : ShownBoxes) warnings += box.text == GetMsg(141);
  EXPECT_EQ(warnings, 1);
  EXPECT_EQ(calculations, 1);
}

TEST_F(BeamInputPages, ALoadTheCalculationRemovesIsShownOnTheLoadsPage) {
  shownCaption = kEBeamCaption;
  forceOnSupport = true;
  checkLoadsOnCalculation = true;
  std::string message;
  int pageOfMessage = -1;
  RunModalWithSteps(
      [] { RunModeSheet(kEBeamFullSheet); },
      {[] { return Page() != nullptr; },
       [] {
         ClickButton(Page(), CalcButtonId);  // from the general page
         return true;
       },
       [&] {
         HWND box = ErrorBox();
         if (!box) return false;
         pageOfMessage = ActivePage;
         message = BoxText(box);
         PostMessageA(box, WM_COMMAND, IDOK, 0);
         return true;
       },
       [] { return ErrorBox() == nullptr; },
       [] {
         Close();
         return true;
       }});
  EXPECT_EQ(pageOfMessage, kBeamLoadsPageIndex);
  EXPECT_NE(message.find(GetMsg(305)), std::string::npos) << message;
  EXPECT_EQ(EBeam.loads.cases[0].loadCount, 0);
}

TEST_F(BeamInputPages, ZonePageKeepsThreeZonesWithSideBarsAndSecondRowsOverARestart) {
  shownCaption = kEBeamCaption;
  SetIniValue("GENERAL", "KeepLast", "1");
  std::string diameter, count45, spacingRefused, gapRefused, gapLabel, gapUnit;
  int gapFocused = 0;
  bool sideColumns = false, tColumnsHidden = false, previewOpened = false, tableOpened = false;
  RunModalWithSteps(
      [] { RunModeSheet(kEBeamFullSheet); },
      {[] { return Page() != nullptr; },
       [] {
         ToPage(4);
         return true;
       },
       [&] {
         if (ActivePage != 4) return false;
         SaveWindowPicture(Sheet(), "screenshot_beam_parts.bmp");
         count45 = GridCellText(ZoneGrid(), 4, 2);
         Choose(IDC_PARTS_ZONE_COUNT, 2, CBN_SELENDOK);  // three zones
         Tick(IDC_PARTS_SWITCH_FIRST + kZoneSideBars, true);
         Tick(IDC_PARTS_SWITCH_FIRST + kZoneRow2Bottom, true);
         Tick(IDC_PARTS_SWITCH_FIRST + kZoneTransverse, true);
         sideColumns = ColumnShown(11) && ColumnShown(12) && ColumnShown(15);
         tColumnsHidden = !ColumnShown(13) && !ColumnShown(14);  // a rectangle has one side pair
         for (int row = 2; row <= 4; ++row) {
           TypeCell(2, row, "2");
           ChooseCell(3, row, 3);
           ChooseCell(4, row, 2 + row);
           ChooseCell(11, row, 1);
           ChooseCell(12, row, 2);
           ChooseCell(15, row, 2);
           ChooseCell(16, row, 2);
           TypeCell(20, row, "15");
           ChooseCell(21, row, 2);
         }
         diameter = GridCellText(ZoneGrid(), 3, 2);
         TypeInto(Page(), IDC_PARTS_GAP_BOTTOM, "25");
         SaveWindowPicture(Sheet(), "screenshot_beam_parts_zones.bmp");
         SSSetValue(ZoneGrid(), 20, 3, "-5");  // a negative spacing
         ClickButton(Page(), CalcButtonId);
         return true;
       },
       AnswerErrorBox(&spacingRefused),
       [&] {
         return ErrorBox() == nullptr;
       },
       [&] {
         SaveWindowPicture(Sheet(), "screenshot_beam_parts_refused.bmp");
         SSSetValue(ZoneGrid(), 20, 3, "15");
         TypeInto(Page(), IDC_PARTS_GAP_BOTTOM, "-1");
         ClickButton(Page(), CalcButtonId);
         return true;
       },
       [] {
         HWND box = ErrorBox();
         if (box) SaveWindowPicture(box, "screenshot_beam_parts_gap_refused.bmp");
         return box != nullptr;
       },
       AnswerErrorBox(&gapRefused),
       [&] {
         if (ErrorBox()) return false;
         gapFocused = GetDlgCtrlID(GetFocus());
         gapLabel = WindowText(GetDlgItem(Page(), IDC_PARTS_GAP_BOTTOM_LABEL));
         gapUnit = WindowText(GetDlgItem(Page(), IDC_PARTS_GAP_BOTTOM_UNIT));
         TypeInto(Page(), IDC_PARTS_GAP_BOTTOM, "25");
         ClickButton(Page(), IDC_PARTS_PREVIEW);
         return true;
       },
       PictureAndCloseDialog("screenshot_beam_parts_preview.bmp", &previewOpened),
       [] {
         if (DialogOverSheet()) return false;
         ClickButton(Page(), IDC_PARTS_AREAS);
         return true;
       },
       PictureAndCloseDialog("screenshot_beam_parts_areas.bmp", &tableOpened),
       [&] {
         if (DialogOverSheet()) return false;
         ClickButton(Page(), IDC_PARTS_LIMIT_MOMENTS);
         ClickButton(Page(), CalcButtonId);
         return true;
       },
       [] {
         Close();
         return true;
       }});
  EXPECT_EQ(count45, "45");
  EXPECT_TRUE(sideColumns);
  EXPECT_TRUE(tColumnsHidden);
  // The cell by its column's heading and the range in the column's unit.
  const FieldRange spacing = {0.0, 10000.0, 1.0, QuantitySection, GetMsg(11569)};
  EXPECT_NE(spacingRefused.find(FieldRangeMessage(GetMsg(11519), spacing)), std::string::npos)
      << spacingRefused;
  // A negative gap by its label and the range in the unit after the field (mm).
  const FieldRange gap = {0.0, 10000.0, 1.0, QuantityOther, gapUnit.c_str()};
  EXPECT_FALSE(gapUnit.empty());
  EXPECT_NE(gapRefused.find(FieldRangeMessage(FieldNameFromLabel(gapLabel.c_str()).c_str(), gap)),
            std::string::npos)
      << gapRefused;
  EXPECT_EQ(gapFocused, IDC_PARTS_GAP_BOTTOM);
  EXPECT_TRUE(previewOpened);
  EXPECT_TRUE(tableOpened);
  EXPECT_EQ(limitMoments, 1);
  EXPECT_EQ(calculations, 1);
  const BarSet& zone = EBeam.zoneBars[1][1];
  EXPECT_EQ(EBeam.zoneCount[1], 3);
  EXPECT_DOUBLE_EQ(EBeam.zoneLength[1][2], 2.0);
  EXPECT_EQ(std::to_string(static_cast<int>(zone.dBottom)), diameter);
  EXPECT_EQ(zone.nBottom, 5);
  EXPECT_EQ(zone.nSide1, 2);
  EXPECT_EQ(zone.nRow2Bottom, 2);
  EXPECT_EQ(zone.secondRows, 1);
  EXPECT_DOUBLE_EQ(zone.gapBottom, 25.0);
  EXPECT_DOUBLE_EQ(zone.sTrans1, 15.0);
  EXPECT_EQ(zone.legsTrans1, 2);

  // The next start finds the record as it was left.
  BeamState left = EBeam;
  std::memset(&EBeam, 0, sizeof EBeam);
  RunModalWithSteps([] { RunModeSheet(kEBeamFullSheet); },
                    {[] { return Page() != nullptr; },
                     [] {
                       Close();
                       return true;
                     }});
  EXPECT_EQ(std::memcmp(EBeam.zoneBars, left.zoneBars, sizeof left.zoneBars), 0);
  EXPECT_EQ(std::memcmp(EBeam.zoneLength, left.zoneLength, sizeof left.zoneLength), 0);
  EXPECT_EQ(std::memcmp(&EBeam.loads, &left.loads, sizeof left.loads), 0);
  EXPECT_EQ(std::memcmp(&EBeam.geometry, &left.geometry, sizeof left.geometry), 0);
  SetIniValue("GENERAL", "KeepLast", nullptr);
}

// Keys typed into a field of the current page as the user types them.
void TypeKeys(int control, const std::string& text) { TypeKeysInto(Page(), control, text); }

// Every refused number names its field by its label and the field's range in the units
// shown (here m, cm and kN), whatever was wrong with it, and the field keeps the focus.
// Each field's label is the text just before it on its page.
TEST_F(BeamInputPages, ARefusedNumberNamesItsFieldAndItsRange) {
  shownCaption = kEBeamCaption;
  const FieldRange span = {0.01, 100.0, 1.0, QuantityLength, "m"};
  const FieldRange size = {0.1, 1000.0, 1.0, QuantitySection, "cm"};    // cm stored and shown
  const FieldRange cover = {0.0, 100.0, 1.0, QuantitySection, "cm"};
  const FieldRange steelFactor = {0.01, 10.0, 1.0, QuantityCoefficient, nullptr};
  const FieldRange uniformLoad = {-1e8, 1e8, 1000.0, QuantityOther, "kN/m"};  // N/m stored
  const FieldRange alongSpan = {0.0, 6.0, 1.0, QuantityLength, "m"};
  const FieldRange concreteFactor = {0.01, 10.0, 1.0, QuantityCoefficient, ""};
  const struct {
    int page, type, field, button;
    const char* typed;
    FieldRange range;
  } cases[] = {
      {0, -1, IDC_GEN_LENGTH_FIRST + 1, CalcButtonId, "", span},
      {0, -1, IDC_GEN_LENGTH_FIRST + 1, CalcButtonId, "0", span},
      {0, -1, IDC_GEN_LENGTH_FIRST + 1, CalcButtonId, "-3", span},
      {0, -1, IDC_GEN_LENGTH_FIRST + 1, CalcButtonId, "six", span},
      {0, -1, IDC_GEN_LENGTH_FIRST + 1, CalcButtonId, "150", span},
      {0, -1, IDC_GEN_B, CalcButtonId, "0", size},
      {0, -1, IDC_GEN_B, CalcButtonId, "2000", size},
      {0, -1, IDC_GEN_COVER, CalcButtonId, "a", cover},
      {0, -1, IDC_GEN_LONG_FACTOR, CalcButtonId, "0", steelFactor},
      {1, 0, IDC_LOADS_VALUE, IDC_LOADS_ADD_LOAD, "", uniformLoad},
      {1, 0, IDC_LOADS_VALUE, IDC_LOADS_ADD_LOAD, "200000", uniformLoad},
      {1, 1, IDC_LOADS_POSITION, IDC_LOADS_ADD_LOAD, "x", alongSpan},
      {2, -1, IDC_BEAMBET_RB_FACTOR, CalcButtonId, "20", concreteFactor},
  };
  for (const auto& c : cases) {
    std::string box, label;
    int focused = 0;
    RunModalWithSteps(
        [] { RunModeSheet(kEBeamFullSheet); },
        {[] { return Page() != nullptr; },
         [&] {
           ToPage(c.page);
           return true;
         },
         [&] {
           if (ActivePage != c.page) return false;
           if (c.type >= 0) SendDlgItemMessageA(Page(), IDC_LOADS_TYPE_FIRST + c.type, BM_CLICK, 0, 0);
           if (c.field == IDC_LOADS_POSITION) TypeKeys(IDC_LOADS_VALUE, "10");
           TypeKeys(c.field, c.typed);
           label = WindowText(GetWindow(GetDlgItem(Page(), c.field), GW_HWNDPREV));
           ClickButton(Page(), c.button);
           return true;
         },
         [&] {
           HWND shown = ErrorBox();
           if (!shown) return false;
           if (&c == cases) SaveWindowPicture(shown, "screenshot_beam_range_box.bmp");
           return true;
         },
         AnswerErrorBox(&box),
         [&] {
           if (ErrorBox()) return false;
           focused = GetDlgCtrlID(GetFocus());
           Close();
           return true;
         }});
    const std::string name = FieldNameFromLabel(label.c_str());
    EXPECT_FALSE(name.empty()) << c.field;
    EXPECT_NE(box.find(FieldRangeMessage(name.c_str(), c.range)), std::string::npos)
        << c.field << " '" << c.typed << "': " << box;
    EXPECT_EQ(focused, c.field) << c.field << " '" << c.typed << "'";
  }
}

// A value refused by the sheet's Calculate never reaches the state file: b = 35 cm is taken by
// Calculate, 0 typed is refused, the box answered, the sheet closed; the file holds 35 cm.
TEST_F(BeamInputPages, ARefusedWidthIsNotSavedAndTheAcceptedOneStays) {
  shownCaption = kEBeamCaption;
  SetIniValue("GENERAL", "KeepLast", "1");
  std::string refusal;
  RunModalWithSteps(
      [] { RunModeSheet(kEBeamFullSheet); },
      {[] { return Page() != nullptr; },
       [] {
         TypeKeys(IDC_GEN_B, "35");
         PostMessageA(GetDlgItem(Sheet(), CalcButtonId), BM_CLICK, 0, 0);
         return true;
       },
       [] {
         if (calculations == 0) return false;
         TypeKeys(IDC_GEN_B, "0");
         PostMessageA(GetDlgItem(Sheet(), CalcButtonId), BM_CLICK, 0, 0);
         return true;
       },
       AnswerErrorBox(&refusal),
       [] {
         if (ErrorBox()) return false;
         Close();
         return true;
       }});
  EXPECT_FALSE(refusal.empty());
  static BeamState saved;
  std::memset(&saved, 0, sizeof saved);
  ASSERT_EQ(LoadStateFile(&saved, sizeof saved, "EBeamPages", CheckBeamStateRecord), 0);
  const double b = saved.section.b;
  EXPECT_DOUBLE_EQ(b, 35.0);
}

}  // namespace
