// The column pages both column modes share, driven on a sheet of their own bound to the
// checking record: the general page with the crack page following the planar flag, the
// second eccentricity of a planar column, a height refused on its field; the loads page
// with the signs of what is typed, Add and Delete, and edits applied when the page is left;
// the previews of the loads and the parts pages opened by their button; the section types
// as icon radios with their names as tips, and the layout button's picture.
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>

#include <cstring>
#include <string>
#include <vector>

#include "beam/beam_ids.h"
#include "column/column_general_page.h"
#include "column/column_ids.h"
#include "column/column_load_page.h"
#include "column/column_material_pages_win32.h"
#include "column/column_parts_page.h"
#include "column/column_parts_rules.h"
#include "column/column_state.h"
#include "column/column_test_column.h"
#include "column/column_wine_texts.h"
#include "frame/app.h"
#include "frame/field_range.h"
#include "frame/messages.h"
#include "frame/number_format.h"
#include "frame/sheet_kit.h"
#include "frame/units.h"
#include "frame/wine_harness.h"
#include "grid/spread.h"

namespace {

// Runs the column pages in a live sheet and walks through them with lists of steps, executed while
// the modal loop runs. A step that returns false is tried again later, and one that returns true
// hands over to the next. Steps store what they see in locals, and most checks follow once the
// sheet has closed. The pages edit the one record EColumn through their bindings, so the fixture
// resets it, the units and the counters before a test. The small helpers look up the sheet and its
// current page at each call, which keeps them right after a page change.
constexpr int kCaption = 17009;
// Declared ahead because kPages needs the addresses of the bindings, while the bindings need the
// address of kSheet, which is built from kPages. `extern` lets a const object be declared here and
// initialised further down.
extern const ColumnGeneralBinding kGeneral;
extern const ColumnLoadBinding kLoads;
extern const ColumnPartsBinding kParts;
const BeamMaterialBinding& Materials();

// The order gives the page indices used below: 0 general, 1 loads, 2 materials, 3 parts. The crack
// page is no entry here; it is added while the sheet runs and then has index 4. The third value of
// an entry is the address of the page's binding.
const SheetPageTemplate kPages[] = {
    {"EColGen", DlgColumnGeneral, reinterpret_cast<LPARAM>(&kGeneral), 0},
    {"ColLoad", DlgColumnLoad, reinterpret_cast<LPARAM>(&kLoads), 0},
    {"BeamBet", DlgBeamBet, reinterpret_cast<LPARAM>(&Materials()), 0},
    {"ColParts", DlgColParts, reinterpret_cast<LPARAM>(&kParts), 0}};
const ModeSheet kSheet = MakeModeSheet(kCaption, 21116, kPages);

// Raised by the callback that the bindings carry. A test expects 0 after refused input and 1 when
// a single press of Calculate went through.
int calculations = 0;
void CountCalculation(HWND) { ++calculations; }

const BeamMaterialBinding& Materials() {
  // A function static, so the binding is built at the first call. That call comes from the
  // initialiser of kPages, before main, and a plain global defined down here would not be
  // initialised by then.
  static const BeamMaterialBinding binding =
      MakeColumnMaterialBinding(&kSheet, &EColumn, false, 2003, CountCalculation, 4);
  return binding;
}

// A handle that is not null stands for a crack page present in the sheet. The first step of two
// tests waits for it, because the general page adds the crack page only while it opens on a planar
// record.
SheetAddedPage CrackPage;
// Count real changes rather than calls, since both callbacks look at the handle first.
int crackAdds = 0, crackRemoves = 0;
// The handle is tested before AddSheetPage, which gets the page to fill in; tested afterwards, a
// new page could not be told from one already there. The template is static because its lParam and
// the page may be used after this function has returned.
void AddCrack() {
  static const SheetPageTemplate crack = {"BeamTr", DlgBeamTr,
                                          reinterpret_cast<LPARAM>(&Materials()), 11632};
  if (!CrackPage.handle) ++crackAdds;
  AddSheetPage(&CrackPage, crack);
}
// Counts before the page goes, while the handle still tells that it was there. The planar test can
// reach two additions only if RemoveSheetPage leaves the handle null.
void RemoveCrack() {
  if (CrackPage.handle) ++crackRemoves;
  RemoveSheetPage(&CrackPage);
}

// The bindings are const but point to these two, so a page can change them through its binding.
// They stay at namespace scope because the bindings keep their addresses for the whole run.
ColumnGeneralPictures Pictures;
HBITMAP LoadPicture;
// The callbacks AddCrack and RemoveCrack enter here, so the general page decides when the crack
// page comes and goes, while the counting stays in this test.
const ColumnGeneralBinding kGeneral = {&kSheet,    &EColumn, 2003,        {23311, 23303, 23315, 23316},
                                       25010,      &Pictures, true,       nullptr,
                                       AddCrack,   RemoveCrack, CountCalculation};
const ColumnLoadBinding kLoads = {&kSheet, &EColumn, 2003, CountCalculation, &LoadPicture};
const ColumnPartsBinding kParts = {&kSheet, &EColumn, 2003, 3, CountCalculation};

// Finds the sheet by its caption, so the result is null before it opens and after it closes. The
// caption does not single it out while the preview of the parts page is up, which carries the same
// one.
HWND Sheet() { return FindThreadDialog(GetMsg(kCaption)); }
// The null result before the sheet exists is what the first step of the tests polls for.
HWND Page() { return Sheet() ? CurrentSheetPage(Sheet()) : nullptr; }
// Asks the tab control for its items, so the count is what the user sees and not what the
// templates list.
int PageCount() {
  HWND tabs = reinterpret_cast<HWND>(SendMessageA(Sheet(), PSM_GETTABCONTROL, 0, 0));
  return static_cast<int>(SendMessageA(tabs, TCM_GETITEMCOUNT, 0, 0));
}
// A control missing from the current page gives a null handle, which reads as disabled here and as
// hidden in Visible(). A check for "not enabled" therefore passes for a wrong id too.
bool Enabled(int id) { return IsWindowEnabled(GetDlgItem(Page(), id)) != 0; }
bool Visible(int id) { return IsWindowVisible(GetDlgItem(Page(), id)) != 0; }
std::string Text(int id) { return WindowText(GetDlgItem(Page(), id)); }
// Sends the page the notice a button would send and returns when the page has handled it. The
// button's own tick is left alone, so a radio must be checked first, as the parts test does with
// CheckRadioButton.
void Press(int id) {
  SendMessageA(Page(), WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
               reinterpret_cast<LPARAM>(GetDlgItem(Page(), id)));
}
// Sent, so the page being left is handled before this returns. Where leaving or opening a page is
// expected to raise a box, the tests post PSM_SETCURSEL instead; the box's loop would otherwise
// run inside the step.
void ToPage(int index) { SendMessageA(Sheet(), PSM_SETCURSEL, index, 0); }
// Posted, so the step returns before the sheet starts to close under it.
void Close() { PostMessageA(Sheet(), WM_COMMAND, IDCANCEL, 0); }
// Flips the tick by hand and then notifies the page, because the WM_COMMAND alone would not change
// it. It flips a greyed box as well, so a test of greying must use BM_CLICK.
void Click(int id) {
  CheckDlgButton(Page(), id, IsDlgButtonChecked(Page(), id) ? BST_UNCHECKED : BST_CHECKED);
  SendMessageA(Page(), WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
               reinterpret_cast<LPARAM>(GetDlgItem(Page(), id)));
}
// CheckRadioButton unticks the ids from the first to the last given and ticks `id`, so the section
// radios need ids lying between those of the rectangle and the T-form. The page is then told, as
// in Click().
void Radio(int id) {
  CheckRadioButton(Page(), IDC_COLGEN_RECTANGLE, IDC_COLGEN_TFORM, id);
  SendMessageA(Page(), WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
               reinterpret_cast<LPARAM>(GetDlgItem(Page(), id)));
}

// Answers the bad-value box, if one is up, and says whether there was one.
bool AnswerBox() {
  // The box runs its own modal loop on the same thread, which is why a step can find it at all. OK
  // is posted, so the box is usually still there when this returns, and a later step waits for it
  // to go.
  HWND box = FindThreadDialog(GetMsg(151));
  if (!box) return false;
  PostMessageA(box, WM_COMMAND, IDOK, 0);
  return true;
}

class ColumnPages : public ::testing::Test {
 protected:
  // Also called directly by the tests that loop over cases, so that each case starts from the same
  // record and from zeroed counters. Anything a case changes in the units has to be set again
  // after the call.
  void SetUp() override {
    // A factor is the number of base units in one shown unit: 100 typed as kN becomes 100 * 1000 =
    // 100000 N in the record. The section sizes are an exception, being stored in cm, so 5 typed
    // as cm is stored as 5.
    UnitSettings.length.factor = 1.0;
    std::strcpy(UnitSettings.length.name, "m");
    UnitSettings.section.factor = 0.01;
    std::strcpy(UnitSettings.section.name, "cm");
    UnitSettings.force.factor = 1000.0;
    std::strcpy(UnitSettings.force.name, "kN");
    UnitSettings.moment.factor = 1000.0;
    std::strcpy(UnitSettings.moment.name, "kN*m");
    // Cleared first, so that fields which the defaults and the start state do not set cannot carry
    // over from an earlier test.
    std::memset(&EColumn, 0, sizeof EColumn);
    SetEColumnDefaults(&EColumn);
    StartEColumnState(&EColumn);
    // Several expected numbers rest on this height: the shear of 9 kN in the loads test, and the
    // two parts of 1.5 m that add up to it.
    EColumn.Height = 3.0;
    EColumn.Section.b = 40;
    EColumn.Section.h = 50;
    EColumn.Section.a = 4;
    EColumn.Section.a2 = 4;
    // Not zero on purpose: the planar test has to see it forced to 0 both in the field and in the
    // record.
    EColumn.Eccentricity2 = 2.0;
    calculations = crackAdds = crackRemoves = 0;
    // The handle of the previous sheet's crack page must not survive, or AddCrack would take the
    // new sheet for one that has the page already and not count it.
    CrackPage = {};
    ClearShownBoxes();
    SetIniValue("GENERAL", "KeepLast", "0");
  }
};

// The record starts planar, so the crack page is there at opening, goes with the first click on
// the box and returns with the second. The ring chosen after that must not add it once more.
TEST_F(ColumnPages, PlanarFlagAddsAndRemovesTheCrackPageOnce) {
  int pagesPlanar = 0, pagesSpatial = 0, pagesAgain = 0;
  bool eccentricityForced = false, eccentricityFree = false, ringFree = false;
  RunModalWithSteps(
      [] { RunModeSheet(kSheet); },
      {[] { return Page() != nullptr && CrackPage.handle != nullptr; },
       [&] {
         // Four templates and the crack page make 5.
         pagesPlanar = PageCount();
         eccentricityForced = !Enabled(IDC_COLGEN_ECCENTRICITY2) &&
                              Text(IDC_COLGEN_ECCENTRICITY2) ==
                                  FormatQuantity(0.0, QuantitySection) &&
                              Visible(IDC_COLGEN_ECC2_NOTE);
         SaveWindowPicture(Sheet(), "screenshot_column_general.bmp");
         // Unticks the box. The field and its note are read at once, but the tabs are counted in
         // the next step, when the sheet has had time to settle.
         Click(IDC_COLGEN_PLANAR);
         eccentricityFree = Enabled(IDC_COLGEN_ECCENTRICITY2) && !Visible(IDC_COLGEN_ECC2_NOTE);
         return true;
       },
       [&] {
         pagesSpatial = PageCount();
         Click(IDC_COLGEN_PLANAR);
         Radio(IDC_COLGEN_RING);
         // The flag is ticked again here, yet the ring frees the second eccentricity, drops the
         // second cover and labels its one size as a diameter.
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
  EXPECT_EQ(pagesPlanar, 5);
  EXPECT_EQ(pagesSpatial, 4);
  EXPECT_EQ(pagesAgain, 5);
  // One addition when the sheet opens and one at the second click on the box.
  EXPECT_EQ(crackAdds, 2);
  EXPECT_EQ(crackRemoves, 1);
  EXPECT_TRUE(eccentricityForced);
  EXPECT_TRUE(eccentricityFree);
  EXPECT_TRUE(ringFree);
  // Unary plus hands the check a temporary value instead of a reference to the record's field; the
  // other checks on the record do the same.
  EXPECT_EQ(+EColumn.Eccentricity2, 0.0);  // not restored by the ring
  EXPECT_EQ(+EColumn.Section.type, 4);
}

// A ring is packed as spatial whatever the stored flag: its box is unticked and greyed, a
// click on it changes nothing, and the stored flag with its crack page stays; back on a
// rectangle the box shows the stored flag again.
TEST_F(ColumnPages, TheRingsPlanarBoxIsUntickedAndGreyedAndKeepsTheStoredFlag) {
  // The starting values match no expected result as a set: -1 is no tick state, flag or page
  // count. A look that did not take place therefore fails the checks.
  struct Seen {
    int checked = -1, stored = -1, pages = -1;
    bool enabled = true;
  } ring, clicked, rectangle;
  const auto look = [](Seen* seen) {
    seen->checked = IsDlgButtonChecked(Page(), IDC_COLGEN_PLANAR);
    seen->enabled = Enabled(IDC_COLGEN_PLANAR);
    seen->stored = EColumn.Planar;
    seen->pages = PageCount();
  };
  RunModalWithSteps(
      [] { RunModeSheet(kSheet); },
      {[] { return Page() != nullptr && CrackPage.handle != nullptr; },
       [&] {
         // BM_CLICK makes the button act as under the mouse and lets it change its own tick.
         // Click() would flip the greyed planar box by force, and the step below would prove
         // nothing.
         SendDlgItemMessageA(Page(), IDC_COLGEN_RING, BM_CLICK, 0, 0);
         look(&ring);
         SaveWindowPicture(Sheet(), "screenshot_column_general_ring_spatial.bmp");
         SendDlgItemMessageA(Page(), IDC_COLGEN_PLANAR, BM_CLICK, 0, 0);
         look(&clicked);
         return true;
       },
       [&] {
         SendDlgItemMessageA(Page(), IDC_COLGEN_RECTANGLE, BM_CLICK, 0, 0);
         look(&rectangle);
         // Index 4 exists only because the crack page stayed while the ring was chosen.
         ToPage(4);
         return true;
       },
       [&] {
         if (ActivePage != 4) return false;
         SaveWindowPicture(Sheet(), "screenshot_column_crack.bmp");  // the crack page's labels
         Close();
         return true;
       }});
  // Box and record differ on purpose here: the box is unticked while the stored flag is still 1.
  EXPECT_EQ(ring.checked, BST_UNCHECKED);
  EXPECT_FALSE(ring.enabled);
  EXPECT_EQ(ring.stored, 1);
  EXPECT_EQ(ring.pages, 5);  // the crack page stays
  EXPECT_EQ(clicked.checked, BST_UNCHECKED);
  EXPECT_EQ(clicked.stored, 1);
  EXPECT_EQ(clicked.pages, 5);
  EXPECT_EQ(rectangle.checked, BST_CHECKED);
  EXPECT_TRUE(rectangle.enabled);
  EXPECT_EQ(rectangle.stored, 1);
  EXPECT_EQ(crackRemoves, 0);
}

// Two rounds: "-2" must raise the box and calculate nothing, then corrected values must pass. The
// single calculation expected at the end belongs to the second press.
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
         // Polls until the box is up. If the height were accepted, the step would never finish and
         // `refused` would stay 0.
         if (!FindThreadDialog(GetMsg(151))) return false;
         SaveWindowPicture(Sheet(), "screenshot_column_general_refused.bmp");
         AnswerBox();
         ++refused;
         return true;
       },
       [] {
         // The decimal comma is part of the test: "4,5" has to be read as 4.5.
         TypeInto(Page(), IDC_COLGEN_HEIGHT, "4,5");
         TypeInto(Page(), IDC_COLGEN_COVER, "5");
         ClickButton(Page(), CalcButtonId);
         return true;
       },
       [&] {
         // Waits for the first box to go. A second refusal would also keep the step from passing,
         // so the sheet is closed only after the corrected values were taken.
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
         // Without a load case there is nothing to edit: the fields and the Apply and Delete
         // buttons are greyed, the force reads 0, and only Add can be used. The later typing
         // therefore has to follow Add.
         emptyDisabled = !Enabled(IDC_COLLOAD_APPLY) && !Enabled(IDC_COLLOAD_DELETE) &&
                         !Enabled(IDC_COLLOAD_N) && Enabled(IDC_COLLOAD_ADD) &&
                         Text(IDC_COLLOAD_N) == "0";
         Press(IDC_COLLOAD_ADD);
         TypeInto(Page(), IDC_COLLOAD_N, "100");
         TypeInto(Page(), IDC_COLLOAD_QZ, "6");
         Press(IDC_COLLOAD_APPLY);
         // Read after Apply and before the next Add, which makes another case the current one and
         // changes what the fields show.
         shownN = Text(IDC_COLLOAD_N);
         shownQz1 = Text(IDC_COLLOAD_QZ1);
         SaveWindowPicture(Sheet(), "screenshot_column_loads.bmp");
         // an edit left pending, then the page left: applied
         Press(IDC_COLLOAD_ADD);
         // No number, so leaving the page must be refused; Apply is not pressed for this case at
         // all.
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
         // Taken after the box has gone: the refusal must have left the loads page in front, with
         // the field open to correction.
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
  // The second case counts although Apply was not pressed for it; leaving the page stored it.
  EXPECT_EQ(+EColumn.LoadCount, 2);
  // 100 kN typed is stored as -100000 N, and the line load also changes its sign, while the moment
  // keeps its own: 12 kN*m becomes 12000.
  EXPECT_DOUBLE_EQ(+EColumn.Loads[0].N, -100000.0);
  EXPECT_DOUBLE_EQ(+EColumn.Loads[0].qz, -6000.0);
  EXPECT_DOUBLE_EQ(+EColumn.Loads[1].My2, 12000.0);
  // Nothing was typed for the share, so this is what the added case holds without the user's
  // doing.
  EXPECT_DOUBLE_EQ(+EColumn.Loads[1].LongShare, 1.0);
}

// Escape in the load preview closes the preview, and the sheet stays.
TEST_F(ColumnPages, EscapeClosesTheLoadPreviewOnly) {
  bool previewShown = false, previewFocused = false, sheetStays = false;
  HWND preview = nullptr;
  int ticksAfter = 0;
  RunModalWithSteps(
      [] { RunModeSheet(kSheet); },
      {[] { return Page() != nullptr; },
       [] {
         ToPage(1);
         return true;
       },
       [] {
         if (ActivePage != 1) return false;
         Press(IDC_COLLOAD_ADD);
         TypeInto(Page(), IDC_COLLOAD_N, "100");
         Press(IDC_COLLOAD_APPLY);
         // Posted, because the button opens a modal dialog; a sent click would not return until
         // the preview had closed, and the next step's work would run inside this one.
         PostMessageA(GetDlgItem(Page(), IDC_COLUMN_PREVIEW), BM_CLICK, 0, 0);
         return true;
       },
       [&] {
         preview = FindThreadDialog(GetMsg(140));
         if (!preview) return false;
         previewShown = true;
         HWND focus = GetFocus();
         // The key goes to whatever has the focus. If that were still the sheet, Escape would
         // close the sheet, so the focus is recorded before the key is pressed.
         previewFocused = focus == preview || IsChild(preview, focus);
         PressKeyAtFocus(VK_ESCAPE);
         return true;
       },
       [&] {
         // A preview that is hidden but not yet destroyed counts as closed too.
         return !(IsWindow(preview) && IsWindowVisible(preview));
       },
       [&] {
         // Gives up four ticks and goes on at the fifth. An Escape passed on to the sheet would
         // have closed it by then.
         if (++ticksAfter < 5) return false;  // what the key left behind has been handled
         sheetStays = Sheet() != nullptr && ActivePage == 1;
         // If the key did close the sheet, there is nothing left to cancel and the step must still
         // end.
         if (Sheet()) Close();
         return true;
       }});
  EXPECT_TRUE(previewShown);
  EXPECT_TRUE(previewFocused);
  EXPECT_TRUE(sheetStays);
}

// The loads page's and the parts page's previews, opened by their button: each is a window
// of its own under its caption (the parts' the sheet's) that shows a picture, and Escape or
// the close box end it and leave the sheet on its page.
TEST_F(ColumnPages, PreviewsOpenByTheirButtonShowAPictureAndCloseByEscapeOrTheCloseBox) {
  // One part with bars and one load case, so that both previews have something to draw. The record
  // is not reset between the runs below, which only look at it.
  EColumn.PartCount = 1;
  EColumn.PartLengths[0] = 3.0;
  EColumn.PartBars[0] = FourCornerBars(20);
  EColumn.LoadCount = 1;
  EColumn.Loads[0].N = -500e3;
  EColumn.Loads[0].My2 = 60e3;
  const struct {
    const char* what;
    int page;
    int caption;
    const char* picture;
  } previews[] = {{"loads", 1, 140, "screenshot_column_load_preview.bmp"},
                  {"parts", 3, kCaption, "screenshot_column_parts_preview.bmp"}};
  for (const auto& c : previews) {
    for (const PreviewClosing& closing : kPreviewClosings) {
      SCOPED_TRACE(std::string(c.what) + ", " + closing.what);
      HWND sheet = nullptr, preview = nullptr;
      std::string caption;
      bool painted = false, sheetStays = false;
      RunModalWithSteps(
          [] { RunModeSheet(kSheet); },
          {[] { return Page() != nullptr; },
           [&] {
             ToPage(c.page);
             return true;
           },
           [&] {
             if (ActivePage != c.page) return false;
             // Kept for the later steps, because the parts preview has the caption of the sheet
             // and a search by caption could return either.
             sheet = Sheet();
             PostMessageA(GetDlgItem(Page(), IDC_COLUMN_PREVIEW), BM_CLICK, 0, 0);
             return true;
           },
           [&] {
             // The preview is recognised as the active window that is not the sheet, which works
             // for both pages whatever their captions.
             preview = GetActiveWindow();
             if (!preview || preview == sheet) return false;
             caption = WindowText(preview);
             SaveWindowPicture(preview, c.picture);
             painted = PaintedInClient(preview);
             closing.close(preview);
             return true;
           },
           [&] {
             // Waits for the window to be destroyed, since the check that the sheet is active
             // again means nothing earlier.
             if (IsWindow(preview)) return false;
             sheetStays = GetActiveWindow() == sheet && ActivePage == c.page;
             PostMessageA(sheet, WM_COMMAND, IDCANCEL, 0);
             return true;
           }});
      EXPECT_EQ(caption, GetMsg(c.caption));
      EXPECT_TRUE(painted);
      EXPECT_TRUE(sheetStays);
    }
  }
}

HWND PartsGrid() { return GetDlgItem(Page(), IDC_COLPARTS_GRID); }
// A cell typed as the user leaves it: the grid tells the page.
void TypeCell(int col, int row, const char* text) {
  SSSetValue(PartsGrid(), col, row, text);
  SS_CELLCOORD cell = {col, row};
  SendMessageA(Page(), SSN_DATACHANGE, IDC_COLPARTS_GRID, reinterpret_cast<LPARAM>(&cell));
}

// In the grid, row 2 is the first part and row 3 the second; column 2 holds the length and column
// 3 the bottom diameter. The steps go from metres to percent, then through a refused length and a
// refused gap to values that are accepted.
TEST_F(ColumnPages, PartsGridTakesLengthsAndBarsAndRefusesWhatIsNoLength) {
  EColumn.PartCount = 2;
  EColumn.Height = 6.0;
  EColumn.PartLengths[0] = 3.0;
  EColumn.PartLengths[1] = 3.0;
  // Every bar set is filled, not just the two in use, so that the checks at the end can see that
  // switching the stirrups off reaches all of them.
  for (BarSet& b : EColumn.PartBars) {
    b.useTransverse = 1;
    b.dBottom = b.dTop = 20;
    b.nBottom = b.nTop = 3;
    b.dTrans1 = 8;
    b.sTrans1 = 20;
    b.legsTrans1 = 2;
  }
  EColumn.PartBars[4].sTrans1 = 30;  // beyond the parts: cleared all the same
  std::string percent, bottom;
  bool refusedCell = false, refusedGap = false, spacingHidden = false;
  RunModalWithSteps(
      [] { RunModeSheet(kSheet); },
      {[] { return Page() != nullptr; },
       [] {
         ToPage(3);
         return true;
       },
       [&] {
         if (ActivePage != 3) return false;
         bottom = GridCellText(PartsGrid(), 3, 2);
         SaveWindowPicture(Sheet(), "screenshot_column_parts.bmp");
         // The radios are set by hand because Press() only notifies the page.
         CheckRadioButton(Page(), IDC_COLUMN_ABSOLUTE, IDC_COLUMN_PERCENT, IDC_COLUMN_PERCENT);
         Press(IDC_COLUMN_PERCENT);
         // The second part is 3 m of 6 m, so the cell must change to 50 percent.
         percent = GridCellText(PartsGrid(), 2, 3);
         Click(IDC_COLPARTS_TRANSVERSE);  // off
         spacingHidden = !ColumnPartGridColumnShown(EColumn, 20);
         // Put in without the change notice, so it is the reading at Calculate that has to refuse
         // it.
         SSSetValue(PartsGrid(), 2, 2, "-5");
         ClickButton(Page(), CalcButtonId);
         return true;
       },
       [&] {
         if (!AnswerBox()) return false;
         refusedCell = true;
         return true;
       },
       [&] {
         if (FindThreadDialog(GetMsg(151))) return false;
         TypeCell(2, 2, "40");  // read once the grid is done with it
         return true;
       },
       [&] {
         Click(IDC_COLPARTS_ROW2_BOTTOM);  // on, with a gap that is no number
         TypeInto(Page(), IDC_COLPARTS_GAP_BOTTOM, "x");
         ClickButton(Page(), CalcButtonId);
         return true;
       },
       [&] {
         if (!AnswerBox()) return false;
         refusedGap = true;
         return true;
       },
       [&] {
         if (FindThreadDialog(GetMsg(151))) return false;
         TypeInto(Page(), IDC_COLPARTS_GAP_BOTTOM, "30");
         // With the 40 typed before, the parts add up to 100 percent.
         TypeCell(2, 3, "60");
         ClickButton(Page(), CalcButtonId);
         return true;
       },
       [&] {
         SaveWindowPicture(Sheet(), "screenshot_column_parts_rows.bmp");
         Close();
         return true;
       }});
  EXPECT_EQ(bottom, "20");
  EXPECT_EQ(percent, FormatQuantity(50.0, QuantityCoefficient));
  EXPECT_TRUE(spacingHidden);
  EXPECT_TRUE(refusedCell);
  EXPECT_TRUE(refusedGap);
  // Three presses of Calculate, two of them refused.
  EXPECT_EQ(calculations, 1);
  EXPECT_EQ(+EColumn.LengthsInPercent, 1);
  // 40 percent of the 6 m height is 2.4 m, and the remaining 60 percent is 3.6 m. The record keeps
  // metres although the grid shows percent.
  EXPECT_DOUBLE_EQ(+EColumn.PartLengths[0], 2.4);
  EXPECT_DOUBLE_EQ(+EColumn.PartLengths[1], 3.6);
  for (const BarSet& b : EColumn.PartBars) {
    EXPECT_EQ(b.sTrans1, 0.0);  // every part, not only the rows shown
    EXPECT_EQ(b.legsTrans1, 0);
    EXPECT_EQ(b.gapBottom, 30.0);
    EXPECT_EQ(b.secondRows, 1);
  }
  EXPECT_EQ(+EColumn.PartBars[1].nBottom, 3);
}

// A length of 0 typed into the parts grid as the user types it (the key to the cell, then
// Return or Tab to the editor, or Calculate with the editor still open) is refused once, in
// one box naming the grid's column and its range; no second box follows, the grid keeps the
// focus, the record keeps its length and nothing is calculated.
TEST_F(ColumnPages, ZeroTypedIntoThePartsGridIsRefusedInOneBox) {
  const struct {
    const char* name;
    WPARAM key;  // 0: Calculate with the editor open
  } cases[] = {{"Return", VK_RETURN}, {"Tab", VK_TAB}, {"Calculate", 0}};
  for (const auto& c : cases) {
    // Starts each way of ending the edit from a fresh record, with `calculations` back at 0.
    SetUp();
    EColumn.PartCount = 2;
    EColumn.PartLengths[0] = EColumn.PartLengths[1] = 1.5;
    std::vector<std::string> boxes;
    std::string heading;
    bool gridFocused = false;
    int ticks = 0;
    HWND lastBox = nullptr;
    // Answers a box if a new one is up; true when there was one.
    auto answer = [&] {
      // A box that was answered may still be up at the next tick. Comparing its handle with the
      // last one keeps it from being counted as a second box.
      HWND box = FindThreadDialog(GetMsg(151));
      if (!box || box == lastBox) return false;
      lastBox = box;
      if (boxes.empty() && c.key == VK_RETURN)
        SaveWindowPicture(box, "screenshot_column_parts_zero_box.bmp");
      boxes.push_back(WindowText(GetDlgItem(box, 101)));
      PostMessageA(box, WM_COMMAND, IDOK, 0);
      return true;
    };
    RunModalWithSteps(
        [] { RunModeSheet(kSheet); },
        {[] { return Page() != nullptr; },
         [] {
           ToPage(3);
           return true;
         },
         [&] {
           if (ActivePage != 3) return false;
           heading = GridCellText(PartsGrid(), 2, 0);
           // The grid needs the focus and an active cell before the character arrives, because
           // typing is what opens its cell editor.
           SetFocus(PartsGrid());
           SSSetActiveCell(PartsGrid(), 2, 2);
           PostMessageA(PartsGrid(), WM_CHAR, '0', 0);
           return true;
         },
         [&] {
           HWND editor = GetFocus();
           // The editor is a child of the grid, so a focus held by such a child shows that the
           // cell is being edited. Until then the key would go to the wrong window.
           if (!editor || GetParent(editor) != PartsGrid()) return false;
           if (c.key) PostMessageA(editor, WM_KEYDOWN, c.key, 0);
           else PostMessageA(GetDlgItem(Sheet(), CalcButtonId), BM_CLICK, 0, 0);
           return true;
         },
         [&] { return answer(); },
         [&] {
           // A second box would come within these ticks.
           if (FindThreadDialog(GetMsg(151))) {
             // Notes the box if it is new and keeps the step waiting, so a second box ends up in
             // `boxes` and fails the count below.
             answer();
             return false;
           }
           // Only ticks without a box are counted; the step passes at the fifteenth.
           if (++ticks < 15) return false;
           HWND focus = GetFocus();
           gridFocused = focus == PartsGrid() || IsChild(PartsGrid(), focus);
           Close();
           return true;
         }},
        30, 400);
    // Built by the page's own range rule from the column height, and joined with the heading read
    // from the grid, so the expected text follows both if they change.
    FieldRange range = ColumnPartLengthRange(false, EColumn.Height, 1.0, "m");
    EXPECT_EQ(boxes.size(), 1u) << c.name;
    if (!boxes.empty()) {
      EXPECT_EQ(boxes[0], FieldRangeMessage(heading.c_str(), range)) << c.name;
    }
    EXPECT_TRUE(gridFocused) << c.name;
    EXPECT_EQ(calculations, 0) << c.name;
    EXPECT_EQ(+EColumn.PartLengths[0], 1.5) << c.name;
  }
}

// A stored diameter that no list holds (13 mm) is named when the parts page opens and kept
// when the page is read back, never replaced by the list's first diameter in silence.
TEST_F(ColumnPages, StoredDiameterBeyondTheListsIsNamedAndKept) {
  EColumn.PartCount = 1;
  EColumn.PartLengths[0] = EColumn.Height;
  BarSet& b = EColumn.PartBars[0];
  // The top diameter of 20 beside it is an ordinary one and shows that only the odd value is
  // reported, while the other still reaches the grid.
  b.dBottom = 13;
  b.dTop = 20;
  b.nBottom = b.nTop = 2;
  std::string named, top;
  RunModalWithSteps(
      [] { RunModeSheet(kSheet); },
      {[] { return Page() != nullptr; },
       [] {
         // Posted: the page's box then runs its loop after this step has returned.
         PostMessageA(Sheet(), PSM_SETCURSEL, 3, 0);
         return true;
       },
       [&] {
         HWND box = FindThreadDialog(GetMsg(151));
         if (!box) return false;
         named = WindowText(GetDlgItem(box, 101));
         PostMessageA(box, WM_COMMAND, IDOK, 0);
         return true;
       },
       [&] {
         // Both conditions are needed: the box has gone and the switch to the parts page, held up
         // by the box, has finished.
         if (FindThreadDialog(GetMsg(151)) || ActivePage != 3) return false;
         top = GridCellText(PartsGrid(), 7, 2);
         ToPage(0);  // the parts page is read back
         return true;
       },
       [&] {
         Close();
         return true;
       }});
  EXPECT_NE(named.find("13"), std::string::npos) << named;
  // The box must name the grid's heading for the bottom diameter as well as the number.
  EXPECT_NE(named.find(GetMsg(ColumnPartGridHeading(EColumn, 3))), std::string::npos) << named;
  EXPECT_EQ(top, "20");
  EXPECT_EQ(+EColumn.PartBars[0].dBottom, 13.0);
  EXPECT_EQ(+EColumn.PartBars[0].dTop, 20.0);
}

TEST_F(ColumnPages, SymmetricLayoutGivesFiveBarsOnEachFaceAndKeepsTheStirrups) {
  // The stirrups are set beforehand so that the checks can tell values kept by the layout dialog
  // from values it wrote.
  for (BarSet& b : EColumn.PartBars) {
    b.useTransverse = 1;
    b.dTrans1 = 8;
    b.sTrans1 = 20;
    b.legsTrans1 = 2;
  }
  int areaRows = 0;
  std::string areaBottom;
  RunModalWithSteps(
      [] { RunModeSheet(kSheet); },
      {[] { return Page() != nullptr; },
       [] {
         ToPage(3);
         return true;
       },
       [] {
         if (ActivePage != 3) return false;
         ClickButton(Page(), IDC_COLPARTS_RECTSECT);
         return true;
       },
       [] {
         HWND dialog = FindThreadDialog(GetMsg(11545));
         if (!dialog) return false;
         SendDlgItemMessageA(dialog, IDC_RECTSECT_COUNT, CB_SETCURSEL, 3, 0);  // 5 per face
         // CB_SETCURSEL sends no CBN_SELCHANGE of its own, so the dialog would not learn of the
         // new choice without this message.
         SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDC_RECTSECT_COUNT, CBN_SELCHANGE), 0);
         return true;
       },
       [] { return true; },  // painted meanwhile
       [] {
         HWND dialog = FindThreadDialog(GetMsg(11545));
         SaveWindowPicture(dialog, "screenshot_column_rectsect.bmp");
         PostMessageA(dialog, WM_COMMAND, IDOK, 0);
         return true;
       },
       [] {
         // The second dialog is opened only once the first has gone and its layout has been
         // stored.
         if (FindThreadDialog(GetMsg(11545))) return false;
         ClickButton(Page(), IDC_COLPARTS_SQTABLE);
         return true;
       },
       [&] {
         HWND dialog = FindThreadDialog(GetMsg(11544));
         if (!dialog) return false;
         HWND grid = GetDlgItem(dialog, IDC_SQTABLE_GRID);
         // One row of the grid is the heading and is not counted as an area row.
         areaRows = SSGetMaxRows(grid) - 1;
         areaBottom = GridCellText(grid, 2, 2);
         return true;
       },
       [] { return true; },
       [] {
         HWND dialog = FindThreadDialog(GetMsg(11544));
         SaveWindowPicture(dialog, "screenshot_column_sqtable.bmp");
         PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
         return true;
       },
       [] {
         if (FindThreadDialog(GetMsg(11544))) return false;
         Close();
         return true;
       }});
  const BarSet& b = EColumn.PartBars[0];
  // The five bars of a face may be split between main and additional ones, so only their sum is
  // checked.
  EXPECT_EQ(b.nBottom + b.nAddBottom, 5);
  EXPECT_EQ(b.nTop + b.nAddTop, 5);
  // The corner bars are already counted at the bottom and the top, which leaves 5 - 2 = 3 for the
  // side.
  EXPECT_EQ(+b.nSide1, 3);
  EXPECT_EQ(+b.useSide, 1);
  EXPECT_EQ(+b.useTransverse, 1);
  EXPECT_EQ(+b.sTrans1, 20.0);
  // The fourth bar set has the layout too, so the dialog does not write to the first part alone.
  EXPECT_EQ(+EColumn.PartBars[3].useAddTop, 1);
  EXPECT_EQ(areaRows, 1);
  EXPECT_FALSE(areaBottom.empty());
}

bool HasImage(int id, int kind) {
  return SendDlgItemMessageA(Page(), id, BM_GETIMAGE, kind, 0) != 0;
}
// Asks the sheet's tooltip for the text of one control, which is identified by its window handle
// and the page that owns it. The result is empty when there is no tooltip or no such tool. The V2
// size leaves out the last, reserved field, which older common controls do not accept.
std::string TipOf(int id) {
  char text[1024] = "";
  TOOLINFOA tool = {};
  tool.cbSize = TTTOOLINFOA_V2_SIZE;
  tool.hwnd = Page();
  tool.uId = reinterpret_cast<UINT_PTR>(GetDlgItem(Page(), id));
  tool.lpszText = text;
  if (SheetTip) SendMessageA(SheetTip, TTM_GETTEXTA, sizeof text, reinterpret_cast<LPARAM>(&tool));
  return text;
}

TEST_F(ColumnPages, SectionTypesAreIconRadiosAndTheLayoutButtonShowsItsPicture) {
  // The rectangle comes last because the parts page opened afterwards shows the layout button for
  // it.
  const struct { int radio, type; } radios[] = {{IDC_COLGEN_IFORM, 3}, {IDC_COLGEN_RING, 4},
                                                {IDC_COLGEN_TFORM, 2}, {IDC_COLGEN_RECTANGLE, 0}};
  struct Seen {
    bool icon;
    std::string tip, name;
    int stored, checked;
  } seen[4] = {};
  bool helpIcon = false, layoutBitmap = false, layoutShown = false;
  std::string layoutTip, layoutName, coverTip;
  RunModalWithSteps(
      [] { RunModeSheet(kSheet); },
      {[] { return Page() != nullptr; },
       [&] {
         for (int k = 0; k < 4; ++k) {
           const int id = radios[k].radio;
           seen[k].icon = HasImage(id, IMAGE_ICON);
           seen[k].tip = TipOf(id);
           seen[k].name = Text(id);
           SendDlgItemMessageA(Page(), id, BM_CLICK, 0, 0);
           seen[k].stored = EColumn.Section.type;
           // Counts the ticked radios of the group after the click; anything but 1 means that the
           // radios do not exclude each other.
           for (const auto& r : radios) seen[k].checked += IsDlgButtonChecked(Page(), r.radio) == BST_CHECKED;
         }
         helpIcon = HasImage(IDC_COLUMN_HELP, IMAGE_ICON);
         coverTip = TipOf(IDC_COLGEN_COVER);
         ToPage(3);
         return true;
       },
       [&] {
         if (ActivePage != 3) return false;
         layoutBitmap = HasImage(IDC_COLPARTS_RECTSECT, IMAGE_BITMAP);
         layoutShown = Visible(IDC_COLPARTS_RECTSECT);
         layoutTip = TipOf(IDC_COLPARTS_RECTSECT);
         layoutName = Text(IDC_COLPARTS_RECTSECT);
         Close();
         return true;
       }});
  for (int k = 0; k < 4; ++k) {
    SCOPED_TRACE(radios[k].type);
    EXPECT_TRUE(seen[k].icon);
    EXPECT_FALSE(seen[k].name.empty());
    EXPECT_EQ(seen[k].tip, seen[k].name);
    EXPECT_EQ(seen[k].stored, radios[k].type);
    EXPECT_EQ(seen[k].checked, 1);
  }
  EXPECT_TRUE(helpIcon);
  // The checking mode's covers are clear covers, and the tip says so.
  EXPECT_EQ(coverTip, GetMsg(5846));
  EXPECT_TRUE(layoutBitmap);
  EXPECT_TRUE(layoutShown);  // the rectangle chosen last
  EXPECT_FALSE(layoutName.empty());
  EXPECT_EQ(layoutTip, layoutName);
}

// The pixels of a bitmap, or nothing when it cannot be read.
std::vector<unsigned> PixelsOf(HBITMAP bitmap) {
  BITMAP info = {};
  if (!bitmap || !GetObjectA(bitmap, sizeof info, &info)) return {};
  BITMAPINFO format = {};
  // At 32 bits a row needs no padding, so the image is one unsigned per pixel, width times height.
  // The positive height gives the rows bottom up, which does not matter as both sides of the
  // comparison are read the same way.
  format.bmiHeader.biSize = sizeof format.bmiHeader;
  format.bmiHeader.biWidth = info.bmWidth;
  format.bmiHeader.biHeight = info.bmHeight;
  format.bmiHeader.biPlanes = 1;
  format.bmiHeader.biBitCount = 32;
  format.bmiHeader.biCompression = BI_RGB;
  std::vector<unsigned> pixels(static_cast<size_t>(info.bmWidth) * info.bmHeight);
  HDC screen = GetDC(nullptr);
  const int rows = GetDIBits(screen, bitmap, 0, info.bmHeight, pixels.data(), &format, DIB_RGB_COLORS);
  ReleaseDC(nullptr, screen);
  // A partial read counts as unreadable; the rest of the buffer would be zeros taken for pixels.
  if (rows != info.bmHeight) return {};
  return pixels;
}

// Whether the forces static shows the library's bitmap `id`, pixel for pixel.
bool ForcesShow(int id) {
  // This handle still belongs to the control and must not be deleted here, unlike the copy loaded
  // next.
  HBITMAP shown = reinterpret_cast<HBITMAP>(
      SendDlgItemMessageA(Page(), IDC_COLGEN_FORCES, STM_GETIMAGE, IMAGE_BITMAP, 0));
  // The flag maps certain greys to the system's 3D colours, so the comparison holds only if the
  // page's picture was mapped in the same way.
  HBITMAP expected = static_cast<HBITMAP>(
      LoadImageA(ResourceModule, MAKEINTRESOURCEA(id), IMAGE_BITMAP, 0, 0, LR_LOADMAP3DCOLORS));
  const std::vector<unsigned> a = PixelsOf(shown), b = PixelsOf(expected);
  if (expected) DeleteObject(expected);
  // Without the test for empty, two bitmaps that both failed to read would compare as equal.
  return !a.empty() && a == b;
}

// The forces picture beside the planar box is that of the section type and layout shown,
// and follows a click on a type's radio or on the box.
TEST_F(ColumnPages, ForcesPictureFollowsTheSectionTypeAndTheLayout) {
  // The steps build on each other. The planar flag cleared for the spatial I-form stays cleared
  // through the ring, the T-form and the rectangle until the last click sets it, so the order
  // cannot be changed freely.
  const struct {
    const char* step;
    int click;   // 0: the page as it opens (a planar rectangle)
    int bitmap;  // the picture expected after the click
  } steps[] = {
      {"planar rectangle", 0, 25002},
      {"T-form, flange at the top", IDC_COLGEN_TFORM, 25012},
      {"I-form", IDC_COLGEN_IFORM, 25013},
      {"spatial I-form", IDC_COLGEN_PLANAR, 25016},
      {"ring", IDC_COLGEN_RING, 25017},
      {"spatial T-form", IDC_COLGEN_TFORM, 25015},
      {"spatial rectangle", IDC_COLGEN_RECTANGLE, 25006},
      {"planar rectangle again", IDC_COLGEN_PLANAR, 25002},
  };
  constexpr int kSteps = sizeof steps / sizeof steps[0];
  bool shown[kSteps] = {};
  RunModalWithSteps(
      [] { RunModeSheet(kSheet); },
      {[] { return Page() != nullptr; },
       [&] {
         // All clicks fit in one step because a sent BM_CLICK returns after the page has handled
         // it.
         for (int k = 0; k < kSteps; ++k) {
           if (steps[k].click) SendDlgItemMessageA(Page(), steps[k].click, BM_CLICK, 0, 0);
           shown[k] = ForcesShow(steps[k].bitmap);
           if (k == 1) SaveWindowPicture(Sheet(), "screenshot_column_general_tform.bmp");
           if (k == 5) SaveWindowPicture(Sheet(), "screenshot_column_general_tform_spatial.bmp");
         }
         Close();
         return true;
       }});
  for (int k = 0; k < kSteps; ++k) EXPECT_TRUE(shown[k]) << steps[k].step;
}

// A refused number names its field and the field's range in the user's units (here the
// section in mm, so that the eccentricities' bounds are shown converted from the stored cm),
// whatever was wrong with it, and the field keeps the focus.
TEST_F(ColumnPages, RefusedNumberNamesItsFieldAndRangeAndKeepsTheFocus) {
  UnitSettings.section.factor = 0.001;
  std::strcpy(UnitSettings.section.name, "mm");
  struct Case {
    int page, id;
    const char* typed;
    const char* name;   // UTF-8, or null for the message of `nameMessage`
    int nameMessage;
    FieldRange shown;  // in the units the page shows
  };
  // The five heights (empty, zero, negative, text, too large) expect the same message, since it
  // states the field and its range and not the kind of mistake. For the eccentricities the upper
  // bound of 100000 mm is 10000 cm in the record.
  const Case cases[] = {
      {0, IDC_COLGEN_HEIGHT, "", "Высота колонны H", 0, {0.01, 100, 1, QuantityLength, "m"}},
      {0, IDC_COLGEN_HEIGHT, "0", "Высота колонны H", 0, {0.01, 100, 1, QuantityLength, "m"}},
      {0, IDC_COLGEN_HEIGHT, "-2", "Высота колонны H", 0, {0.01, 100, 1, QuantityLength, "m"}},
      {0, IDC_COLGEN_HEIGHT, "abc", "Высота колонны H", 0, {0.01, 100, 1, QuantityLength, "m"}},
      {0, IDC_COLGEN_HEIGHT, "150", "Высота колонны H", 0, {0.01, 100, 1, QuantityLength, "m"}},
      {0, IDC_COLGEN_LENGTH_FACTOR1, "11", "Коэффициент расчётной длины в плоскости zx", 0,
       {0, 10, 1, QuantityCoefficient, nullptr}},
      {0, IDC_COLGEN_ECCENTRICITY1, "-1", nullptr, 11547, {0, 100000, 1, QuantitySection, "mm"}},
      {0, IDC_COLGEN_ECCENTRICITY1, "200000", nullptr, 11547,
       {0, 100000, 1, QuantitySection, "mm"}},
      {0, IDC_COLGEN_LONG_FACTOR, "0", nullptr, 11549, {0.01, 10, 1, QuantityCoefficient, nullptr}},
      {0, IDC_COLGEN_TRANS_FACTOR, "x", nullptr, 11597, {0.01, 10, 1, QuantityCoefficient, nullptr}},
      {1, IDC_COLLOAD_N, "2000000", "N", 0, {-1e6, 1e6, 1, QuantityForce, "kN"}},
      {1, IDC_COLLOAD_QZ, "", "qz", 0, {-1e5, 1e5, 1, QuantityOther, "kN/m"}},
      {1, IDC_COLLOAD_MY1, "y", "My1", 0, {-1e6, 1e6, 1, QuantityMoment, "kN*m"}},
      {3, IDC_COLPARTS_GAP_BOTTOM, "-3", "у нижней грани", 0, {0, 10000, 1, QuantityOther, "мм"}},
  };
  for (const Case& c : cases) {
    SetUp();
    // Has to come after SetUp(), which puts the section unit back to cm.
    UnitSettings.section.factor = 0.001;
    std::strcpy(UnitSettings.section.name, "mm");
    EColumn.PartCount = 2;
    EColumn.PartLengths[0] = EColumn.PartLengths[1] = 1.5;
    for (BarSet& b : EColumn.PartBars) {
      b.useTransverse = 1;
      b.dTrans1 = 8;
      b.sTrans1 = 20;
      b.legsTrans1 = 2;
    }
    std::string boxText;
    std::vector<std::string> extra;  // boxes after the first: none
    HWND lastBox = nullptr;
    bool focused = false, open = false;
    RunModalWithSteps(
        [] { RunModeSheet(kSheet); },
        {[] { return Page() != nullptr; },
         [&] {
           ToPage(c.page);
           return true;
         },
         [&] {
           if (ActivePage != c.page) return false;
           // The fields of the loads page are greyed until there is a case to edit.
           if (c.page == 1) Press(IDC_COLLOAD_ADD);
           // The gap belongs to the second row of bars, so that row is switched on before anything
           // is typed.
           if (c.id == IDC_COLPARTS_GAP_BOTTOM) Click(IDC_COLPARTS_ROW2_BOTTOM);
           TypeInto(Page(), c.id, c.typed);
           ClickButton(Page(), CalcButtonId);
           return true;
         },
         [&] {
           HWND box = FindThreadDialog(GetMsg(151));
           if (!box) return false;
           if (c.page == 0 && c.id == IDC_COLGEN_HEIGHT && c.typed[0] == '-')
             SaveWindowPicture(box, "screenshot_column_general_range_box.bmp");
           if (c.id == IDC_COLLOAD_QZ) SaveWindowPicture(box, "screenshot_column_loads_range_box.bmp");
           boxText = WindowText(GetDlgItem(box, 101));
           lastBox = box;
           PostMessageA(box, WM_COMMAND, IDOK, 0);
           return true;
         },
         [&] {
           // Any further box is noted, answered and waited for, so an unexpected one fails the
           // test with its text instead of blocking the sheet. The visibility test skips a box
           // that is already closing.
           if (HWND again = FindThreadDialog(GetMsg(151))) {
             if (IsWindowVisible(again) && again != lastBox) {
               lastBox = again;
               extra.push_back(WindowText(GetDlgItem(again, 101)));
               PostMessageA(again, WM_COMMAND, IDOK, 0);
             }
             return false;
           }
           // A combo's edit holds the focus within the combo.
           HWND field = GetDlgItem(Page(), c.id), focus = GetFocus();
           focused = focus == field || IsChild(field, focus);
           open = ActivePage == c.page;
           Close();
           return true;
         }});
    const std::string name = c.name ? Cp1251(c.name) : std::string(GetMsg(c.nameMessage));
    FieldRange shown = c.shown;
    // Kept in a variable of its own because `shown.unit` is a bare pointer into it; a temporary
    // string would be gone before the message is built.
    const std::string unit = shown.unit ? Cp1251(shown.unit) : "";
    shown.unit = shown.unit ? unit.c_str() : nullptr;
    EXPECT_EQ(boxText, FieldRangeMessage(name.c_str(), shown)) << c.id << " «" << c.typed << "»";
    EXPECT_TRUE(focused) << c.id << " «" << c.typed << "»";
    EXPECT_TRUE(open) << c.id << " «" << c.typed << "»";
    EXPECT_EQ(calculations, 0) << c.id << " «" << c.typed << "»";
    EXPECT_TRUE(extra.empty()) << c.id << " «" << c.typed << "» " << (extra.empty() ? "" : extra[0]);
  }
}

}  // namespace
