// The column pages both column modes share, driven on a sheet of their own bound to the
// checking record: the general page with the crack page following the planar flag, the
// second eccentricity of a planar column, a height refused on its field; the loads page
// with the signs of what is typed, Add and Delete, and edits applied when the page is left.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "beam/beam_ids.h"
#include "column/column_general_page.h"
#include "column/column_ids.h"
#include "column/column_load_page.h"
#include "column/column_material_pages.h"
#include "column/column_state.h"
#include "frame/messages.h"
#include "frame/number_format.h"
#include "frame/sheet_kit.h"
#include "frame/units.h"
#include "frame/wine_harness.h"

namespace {

constexpr int kCaption = 17009;
extern const ColumnGeneralBinding kGeneral;
extern const ColumnLoadBinding kLoads;
const BeamMaterialBinding& Materials();

const SheetPageTemplate kPages[] = {
    {"EColGen", DlgColumnGeneral, reinterpret_cast<LPARAM>(&kGeneral), 0},
    {"ColLoad", DlgColumnLoad, reinterpret_cast<LPARAM>(&kLoads), 0},
    {"BeamBet", DlgBeamBet, reinterpret_cast<LPARAM>(&Materials()), 0}};
const ModeSheet kSheet = MakeModeSheet(kCaption, 21116, kPages);

int calculations = 0;
void CountCalculation(HWND) { ++calculations; }

const BeamMaterialBinding& Materials() {
  static const BeamMaterialBinding binding =
      MakeColumnMaterialBinding(&kSheet, &EColumn, false, 2003, CountCalculation, 3);
  return binding;
}

SheetAddedPage CrackPage;
int crackAdds = 0, crackRemoves = 0;
void AddCrack() {
  static const SheetPageTemplate crack = {"BeamTr", DlgBeamTr,
                                          reinterpret_cast<LPARAM>(&Materials()), 11632};
  if (!CrackPage.handle) ++crackAdds;
  AddSheetPage(&CrackPage, crack);
}
void RemoveCrack() {
  if (CrackPage.handle) ++crackRemoves;
  RemoveSheetPage(&CrackPage);
}

ColumnGeneralPictures Pictures;
HBITMAP LoadPicture;
const ColumnGeneralBinding kGeneral = {&kSheet,    &EColumn, 2003,        {23311, 23303, 23315, 23316},
                                       25010,      &Pictures, true,       nullptr,
                                       AddCrack,   RemoveCrack, CountCalculation};
const ColumnLoadBinding kLoads = {&kSheet, &EColumn, 2003, CountCalculation, &LoadPicture};

HWND Sheet() { return FindThreadDialog(GetMsg(kCaption)); }
HWND Page() { return Sheet() ? CurrentSheetPage(Sheet()) : nullptr; }
int PageCount() {
  HWND tabs = reinterpret_cast<HWND>(SendMessageA(Sheet(), PSM_GETTABCONTROL, 0, 0));
  return static_cast<int>(SendMessageA(tabs, TCM_GETITEMCOUNT, 0, 0));
}
bool Enabled(int id) { return IsWindowEnabled(GetDlgItem(Page(), id)) != 0; }
bool Visible(int id) { return IsWindowVisible(GetDlgItem(Page(), id)) != 0; }
std::string Text(int id) { return WindowText(GetDlgItem(Page(), id)); }
void Press(int id) {
  SendMessageA(Page(), WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
               reinterpret_cast<LPARAM>(GetDlgItem(Page(), id)));
}
void ToPage(int index) { SendMessageA(Sheet(), PSM_SETCURSEL, index, 0); }
void Close() { PostMessageA(Sheet(), WM_COMMAND, IDCANCEL, 0); }
void Click(int id) {
  CheckDlgButton(Page(), id, IsDlgButtonChecked(Page(), id) ? BST_UNCHECKED : BST_CHECKED);
  SendMessageA(Page(), WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
               reinterpret_cast<LPARAM>(GetDlgItem(Page(), id)));
}
void Radio(int id) {
  CheckRadioButton(Page(), IDC_COLGEN_RECTANGLE, IDC_COLGEN_TFORM, id);
  SendMessageA(Page(), WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
               reinterpret_cast<LPARAM>(GetDlgItem(Page(), id)));
}

// Answers the bad-value box, if one is up, and says whether there was one.
bool AnswerBox() {
  HWND box = FindThreadDialog(GetMsg(151));
  if (!box) return false;
  PostMessageA(box, WM_COMMAND, IDOK, 0);
  return true;
}

class ColumnPages : public ::testing::Test {
 protected:
  void SetUp() override {
    UnitSettings.length.factor = 1.0;
    std::strcpy(UnitSettings.length.name, "m");
    UnitSettings.section.factor = 0.01;
    std::strcpy(UnitSettings.section.name, "cm");
    UnitSettings.force.factor = 1000.0;
    std::strcpy(UnitSettings.force.name, "kN");
    UnitSettings.moment.factor = 1000.0;
    std::strcpy(UnitSettings.moment.name, "kN*m");
    std::memset(&EColumn, 0, sizeof EColumn);
    SetEColumnDefaults(&EColumn);
    StartEColumnState(&EColumn);
    EColumn.Height = 3.0;
    EColumn.Section.b = 40;
    EColumn.Section.h = 50;
    EColumn.Section.a = 4;
    EColumn.Section.a2 = 4;
    EColumn.Eccentricity2 = 2.0;
    calculations = crackAdds = crackRemoves = 0;
    CrackPage = {};
    ClearShownBoxes();
    SetIniValue("GENERAL", "KeepLast", "0");
  }
};

TEST_F(ColumnPages, PlanarFlagAddsAndRemovesTheCrackPageOnce) {
  int pagesPlanar = 0, pagesSpatial = 0, pagesAgain = 0;
  bool eccentricityForced = false, eccentricityFree = false, ringFree = false;
  RunModalWithSteps(
      [] { RunModeSheet(kSheet); },
      {[] { return Page() != nullptr && CrackPage.handle != nullptr; },
       [&] {
         pagesPlanar = PageCount();
         eccentricityForced = !Enabled(IDC_COLGEN_ECCENTRICITY2) &&
                              Text(IDC_COLGEN_ECCENTRICITY2) ==
                                  FormatQuantity(0.0, QuantitySection) &&
                              Visible(IDC_COLGEN_ECC2_NOTE);
         SaveWindowPicture(Sheet(), "screenshot_column_general.bmp");
         Click(IDC_COLGEN_PLANAR);
         eccentricityFree = Enabled(IDC_COLGEN_ECCENTRICITY2) && !Visible(IDC_COLGEN_ECC2_NOTE);
         return true;
       },
       [&] {
         pagesSpatial = PageCount();
         Click(IDC_COLGEN_PLANAR);
         Radio(IDC_COLGEN_RING);
         ringFree = Enabled(IDC_COLGEN_ECCENTRICITY2) && !Visible(IDC_COLGEN_COVER2) &&
                    Text(IDC_COLGEN_B_LABEL) == "D =";
         SaveWindowPicture(Sheet(), "screenshot_column_general_ring.bmp");
         return true;
       },
       [&] {
         pagesAgain = PageCount();
         Close();
         return true;
       }});
  EXPECT_EQ(pagesPlanar, 4);
  EXPECT_EQ(pagesSpatial, 3);
  EXPECT_EQ(pagesAgain, 4);
  EXPECT_EQ(crackAdds, 2);
  EXPECT_EQ(crackRemoves, 1);
  EXPECT_TRUE(eccentricityForced);
  EXPECT_TRUE(eccentricityFree);
  EXPECT_TRUE(ringFree);
  EXPECT_EQ(+EColumn.Eccentricity2, 0.0);  // not restored by the ring
  EXPECT_EQ(+EColumn.Section.type, 4);
}

TEST_F(ColumnPages, HeightThatIsNoPositiveNumberIsRefusedOnItsField) {
  int refused = 0;
  RunModalWithSteps(
      [] { RunModeSheet(kSheet); },
      {[] { return Page() != nullptr; },
       [] {
         TypeInto(Page(), IDC_COLGEN_HEIGHT, "-2");
         ClickButton(Page(), CalcButtonId);
         return true;
       },
       [&] {
         if (!AnswerBox()) return false;
         ++refused;
         return true;
       },
       [] {
         TypeInto(Page(), IDC_COLGEN_HEIGHT, "4,5");
         TypeInto(Page(), IDC_COLGEN_COVER, "5");
         ClickButton(Page(), CalcButtonId);
         return true;
       },
       [&] {
         if (FindThreadDialog(GetMsg(151))) return false;
         Close();
         return true;
       }});
  EXPECT_EQ(refused, 1);
  EXPECT_EQ(calculations, 1);
  EXPECT_DOUBLE_EQ(+EColumn.Height, 4.5);
  EXPECT_DOUBLE_EQ(+EColumn.PartLengths[0], 4.5);  // one part takes the height
  EXPECT_DOUBLE_EQ(+EColumn.Section.a, 5.0);
}

TEST_F(ColumnPages, LoadCasesTakeWhatIsTypedAndAreAppliedWhenThePageIsLeft) {
  std::string shownN, shownQz1;
  bool emptyDisabled = false, keptOnPage = false;
  RunModalWithSteps(
      [] { RunModeSheet(kSheet); },
      {[] { return Page() != nullptr; },
       [] {
         ToPage(1);
         return true;
       },
       [&] {
         if (ActivePage != 1) return false;
         emptyDisabled = !Enabled(IDC_COLLOAD_APPLY) && !Enabled(IDC_COLLOAD_DELETE) &&
                         !Enabled(IDC_COLLOAD_N) && Enabled(IDC_COLLOAD_ADD) &&
                         Text(IDC_COLLOAD_N) == "0";
         Press(IDC_COLLOAD_ADD);
         TypeInto(Page(), IDC_COLLOAD_N, "100");
         TypeInto(Page(), IDC_COLLOAD_QZ, "6");
         Press(IDC_COLLOAD_APPLY);
         shownN = Text(IDC_COLLOAD_N);
         shownQz1 = Text(IDC_COLLOAD_QZ1);
         SaveWindowPicture(Sheet(), "screenshot_column_loads.bmp");
         // an edit left pending, then the page left: applied
         Press(IDC_COLLOAD_ADD);
         TypeInto(Page(), IDC_COLLOAD_MY2, "x");
         PostMessageA(Sheet(), PSM_SETCURSEL, 0, 0);  // the page's box waits for the next step
         return true;
       },
       [&] {
         if (!AnswerBox()) return false;
         return true;
       },
       [&] {
         if (FindThreadDialog(GetMsg(151))) return false;
         keptOnPage = ActivePage == 1;
         TypeInto(Page(), IDC_COLLOAD_MY2, "12");
         PostMessageA(Sheet(), PSM_SETCURSEL, 0, 0);
         return true;
       },
       [&] {
         if (ActivePage != 0) return false;
         Close();
         return true;
       }});
  EXPECT_TRUE(emptyDisabled);
  EXPECT_TRUE(keptOnPage);
  EXPECT_EQ(shownN, FormatQuantity(100.0, QuantityForce));
  EXPECT_EQ(shownQz1, FormatQuantity(9.0, QuantityForce));  // q L / 2 of the 6 kN/m typed (stored with the opposite sign) over 3 m
  EXPECT_EQ(+EColumn.LoadCount, 2);
  EXPECT_DOUBLE_EQ(+EColumn.Loads[0].N, -100000.0);
  EXPECT_DOUBLE_EQ(+EColumn.Loads[0].qz, -6000.0);
  EXPECT_DOUBLE_EQ(+EColumn.Loads[1].My2, 12000.0);
  EXPECT_DOUBLE_EQ(+EColumn.Loads[1].LongShare, 1.0);
}

}  // namespace
