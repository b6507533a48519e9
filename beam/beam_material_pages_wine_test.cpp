// The beam modes' concrete and crack pages driven on a sheet of their own, bound to the
// checking record and to the reinforcement record: list choices stored at once, the class
// list following kind and grade, the widths of the rule, the diameters of the steel, the
// centroid distance in the Section unit and a field that is no number kept on its page.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "beam/beam_ids.h"
#include "beam/beam_material_pages.h"
#include "beam/beam_state.h"
#include "frame/messages.h"
#include "frame/sheet_kit.h"
#include "frame/units.h"
#include "frame/wine_harness.h"

namespace {

constexpr int kCaption = 5500;
extern const BeamMaterialBinding kEBeamBinding;
extern const BeamMaterialBinding kABeamBinding;

const SheetPageTemplate kEBeamPages[] = {
    {"BeamBet", DlgBeamBet, reinterpret_cast<LPARAM>(&kEBeamBinding), 0},
    {"BeamTr", DlgBeamTr, reinterpret_cast<LPARAM>(&kEBeamBinding), 11632}};
const SheetPageTemplate kABeamPages[] = {
    {"BeamBet", DlgBeamBet, reinterpret_cast<LPARAM>(&kABeamBinding), 0},
    {"BeamTr", DlgBeamTr, reinterpret_cast<LPARAM>(&kABeamBinding), 0}};
const ModeSheet kEBeamMaterials = MakeModeSheet(kCaption, 21119, kEBeamPages);
const ModeSheet kABeamMaterials = MakeModeSheet(kCaption, 21110, kABeamPages);

int calculations = 0;
void CountCalculation(HWND) { ++calculations; }

const BeamMaterialBinding kEBeamBinding = {&kEBeamMaterials, &EBeam, false, 2002,
                                           CountCalculation};
const BeamMaterialBinding kABeamBinding = {&kABeamMaterials, &ABeam, true, 4, CountCalculation};

HWND Sheet() { return FindThreadDialog(GetMsg(kCaption)); }
HWND Page() { return Sheet() ? CurrentSheetPage(Sheet()) : nullptr; }

// A list choice as the user makes it: the selection, then the selection-ended notification.
void Choose(int id, int index) {
  HWND page = Page();
  SendDlgItemMessageA(page, id, CB_SETCURSEL, index, 0);
  SendMessageA(page, WM_COMMAND, MAKEWPARAM(id, CBN_SELENDOK),
               reinterpret_cast<LPARAM>(GetDlgItem(page, id)));
}

std::string ComboEntry(int id, int index) {
  char text[128] = "";
  SendDlgItemMessageA(Page(), id, CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(text));
  return text;
}
int ComboCount(int id) { return static_cast<int>(SendDlgItemMessageA(Page(), id, CB_GETCOUNT, 0, 0)); }
bool Enabled(int id) { return IsWindowEnabled(GetDlgItem(Page(), id)) != 0; }
bool Visible(int id) { return IsWindowVisible(GetDlgItem(Page(), id)) != 0; }
std::string Text(int id) { return WindowText(GetDlgItem(Page(), id)); }

void ToPage(int index) { SendMessageA(Sheet(), PSM_SETCURSEL, index, 0); }
void Close() { PostMessageA(Sheet(), WM_COMMAND, IDCANCEL, 0); }

void SetUpRecord(BeamState* record) {
  std::memset(record, 0, sizeof *record);
  ConcreteAndCracks& c = record->concrete;
  c.workFactor = 0.9;
  c.rbFactor = 1.0;
  c.longTermBeta = 1.0;
  c.concreteClass = 9;
  c.density = 2500;
  c.crackWidth1 = 0.4;
  c.crackWidth2 = 0.3;
  c.crackCheck = 1;
  c.airHumidity = 3;
  record->section.a = 4.0;
  record->steel.longClass = 2;
  record->steel.transClass = 0;
}

class BeamMaterialPages : public ::testing::Test {
 protected:
  void SetUp() override {
    UnitSettings.section.factor = 0.01;  // centimetres
    std::strcpy(UnitSettings.section.name, "cm");
    SetUpRecord(&EBeam);
    SetUpRecord(&ABeam);
    calculations = 0;
    ClearShownBoxes();
  }
};

TEST_F(BeamMaterialPages, ConcreteKindGradeAndClassOnTheCheckingRecord) {
  std::string density4, density0;
  bool densityOffForKind4 = false, densityOnForKind0 = false;
  int classesAtGrade12 = 0;
  RunModalWithSteps(
      [] { RunModeSheet(kEBeamMaterials); },
      {[] { return Page() != nullptr; },
       [&] {
         SaveWindowPicture(Sheet(), "screenshot_beam_concrete.bmp");
         Choose(IDC_BEAMBET_KIND, 4);
         Choose(IDC_BEAMBET_GRADE, 12);
         classesAtGrade12 = ComboCount(IDC_BEAMBET_CLASS);
         Choose(IDC_BEAMBET_CLASS, 2);  // a class of grade 12
         Choose(IDC_BEAMBET_GRADE, 0);  // not offered at grade 0: the first offered instead
         densityOffForKind4 = !Enabled(IDC_BEAMBET_DENSITY) && Enabled(IDC_BEAMBET_GRADE);
         density4 = Text(IDC_BEAMBET_DENSITY);
         SaveWindowPicture(Sheet(), "screenshot_beam_concrete_light.bmp");
         Choose(IDC_BEAMBET_KIND, 0);
         densityOnForKind0 = Enabled(IDC_BEAMBET_DENSITY) && !Enabled(IDC_BEAMBET_GRADE);
         density0 = Text(IDC_BEAMBET_DENSITY);
         Choose(IDC_BEAMBET_HARDENING, 1);  // beta no longer typed
         TypeInto(Page(), IDC_BEAMBET_BETA, "abc");
         TypeInto(Page(), IDC_BEAMBET_RB_FACTOR, "0.85");
         ClickButton(Page(), CalcButtonId);
         return true;
       },
       [] {
         Close();
         return true;
       }});
  EXPECT_EQ(classesAtGrade12, 5);  // B20..B40: the classes of 7..12 whose tails list kind 4
  EXPECT_TRUE(densityOffForKind4);
  EXPECT_TRUE(densityOnForKind0);
  EXPECT_EQ(density4, density0);
  EXPECT_DOUBLE_EQ(EBeam.concrete.density, 800.0);
  EXPECT_EQ(EBeam.concrete.densityGrade, 0);
  EXPECT_EQ(EBeam.concrete.concreteKind, 0);
  EXPECT_LE(EBeam.concrete.concreteClass, 3);  // replaced by a class of grade 0
  EXPECT_EQ(EBeam.concrete.hardeningKind, 1);
  EXPECT_DOUBLE_EQ(EBeam.concrete.rbFactor, 0.85);
  EXPECT_DOUBLE_EQ(EBeam.concrete.longTermBeta, 1.0);
  EXPECT_EQ(calculations, 1);
  EXPECT_TRUE(ShownBoxes.empty());
}

TEST_F(BeamMaterialPages, AFieldThatIsNoNumberKeepsTheUserOnThePage) {
  bool refused = false;
  RunModalWithSteps(
      [] { RunModeSheet(kEBeamMaterials); },
      {[] { return Page() != nullptr; },
       [] {
         TypeInto(Page(), IDC_BEAMBET_WORK_FACTOR, "x");
         ClickButton(Page(), CalcButtonId);
         return true;
       },
       [&] {
         HWND box = FindThreadDialog(GetMsg(151));
         if (!box) return false;
         refused = true;
         PostMessageA(box, WM_COMMAND, IDOK, 0);
         return true;
       },
       [&] {
         if (FindThreadDialog(GetMsg(151))) return false;
         // The focus lies in the edit field of the factor's combo.
         EXPECT_EQ(GetDlgCtrlID(GetParent(GetFocus())), IDC_BEAMBET_WORK_FACTOR);
         Close();
         return true;
       }});
  EXPECT_TRUE(refused);
  EXPECT_EQ(calculations, 0);
  EXPECT_DOUBLE_EQ(EBeam.concrete.workFactor, 0.9);
}

TEST_F(BeamMaterialPages, CrackPageOfTheCheckingRecordHidesTheBars) {
  bool barsHidden = false, widthsOff = false;
  int humidityEntries = 0;
  RunModalWithSteps(
      [] { RunModeSheet(kEBeamMaterials); },
      {[] { return Page() != nullptr; },
       [] {
         ToPage(1);
         return true;
       },
       [&] {
         if (ActivePage != 3) return false;
         barsHidden = !Visible(IDC_BEAMTR_BAR_DIAMETER) && !Visible(IDC_BEAMTR_CENTROID) &&
                      !Visible(IDC_BEAMTR_BARS_GROUP) && !Enabled(IDC_BEAMTR_CENTROID);
         humidityEntries = ComboCount(IDC_BEAMTR_HUMIDITY);
         SaveWindowPicture(Sheet(), "screenshot_beam_cracks_checking.bmp");
         Choose(IDC_BEAMTR_WIDTH_RULE, 1);  // steel class 2: 0.4 and 0.3
         Choose(IDC_BEAMTR_CHECK, 0);
         widthsOff = !Enabled(IDC_BEAMTR_WIDTH1) && !Enabled(IDC_BEAMTR_WIDTH2);
         Choose(IDC_BEAMTR_CHECK, 1);
         Choose(IDC_BEAMTR_WIDTH_RULE, 2);  // 0.3 and 0.2
         ClickButton(Page(), CalcButtonId);
         Close();
         return true;
       }});
  EXPECT_TRUE(barsHidden);
  EXPECT_TRUE(widthsOff);
  EXPECT_EQ(humidityEntries, 3);
  EXPECT_EQ(EBeam.concrete.airHumidity, 2);  // the code's list has three entries
  EXPECT_DOUBLE_EQ(EBeam.concrete.crackWidth1, 0.3);
  EXPECT_DOUBLE_EQ(EBeam.concrete.crackWidth2, 0.2);
  EXPECT_NEAR(EBeam.concrete.barCentroidDistance, 4.0, 1e-9);  // the bottom cover, read back
  EXPECT_EQ(calculations, 1);
}

TEST_F(BeamMaterialPages, CrackPageOfTheReinforcementRecordEditsTheBars) {
  std::string unit, centroid, firstDiameter;
  int diameters = 0, wireDiameters = 0;
  ABeam.concrete.barDiameterIndex = 11;  // 16 mm
  RunModalWithSteps(
      [] { RunModeSheet(kABeamMaterials); },
      {[] { return Page() != nullptr; },
       [] {
         ToPage(1);
         return true;
       },
       [&] {
         if (ActivePage != 3) return false;
         unit = Text(IDC_BEAMTR_CENTROID_UNIT);
         centroid = Text(IDC_BEAMTR_CENTROID);
         diameters = ComboCount(IDC_BEAMTR_BAR_DIAMETER);
         firstDiameter = ComboEntry(IDC_BEAMTR_BAR_DIAMETER, 0);
         SaveWindowPicture(Sheet(), "screenshot_beam_cracks_reinforcement.bmp");
         Choose(IDC_BEAMTR_TRANS_DIAMETER, 1);
         TypeInto(Page(), IDC_BEAMTR_CENTROID, "5.5");
         ToPage(0);
         return true;
       },
       [&] {
         if (ActivePage != 2) return false;
         ABeam.steel.transClass = 9;  // a class no diameter is offered for
         ToPage(1);
         return true;
       },
       [&] {
         if (ActivePage != 3) return false;
         wireDiameters = ComboCount(IDC_BEAMTR_TRANS_DIAMETER);
         Close();
         return true;
       }});
  EXPECT_EQ(unit, "cm");
  EXPECT_EQ(centroid.substr(0, 1), "4");
  EXPECT_EQ(diameters, 14);
  EXPECT_EQ(firstDiameter, "6");
  EXPECT_EQ(ABeam.concrete.barDiameterIndex, 11);
  EXPECT_DOUBLE_EQ(ABeam.concrete.barDiameter, 16.0);
  EXPECT_NEAR(ABeam.concrete.barCentroidDistance, 5.5, 1e-9);
  EXPECT_EQ(wireDiameters, 0);
  EXPECT_DOUBLE_EQ(ABeam.concrete.transDiameter, 0.0);
}

}  // namespace
