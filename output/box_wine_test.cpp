// The rich-text message box, the check-factor chart and the factor indicator in-process.
#include <gtest/gtest.h>

#include <richedit.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "frame/app.h"
#include "frame/messages.h"
#include "frame/number_format.h"
#include "frame/sheet_kit.h"
#include "frame/units.h"
#include "frame/wine_harness.h"
#include "grid/spread.h"
#include "output/chart.h"
#include "output/chart_rows.h"
#include "output/factor_indicator.h"
#include "output/rtf_message_box.h"

namespace {

// Opens the real box, chart and indicator windows and examines them while they are up.
// RunModalWithSteps runs the call that opens a modal window and polls steps that find the window,
// inspect it and post the command that closes it; findings needed later are copied to locals,
// because the window is gone by then. PageTest lends the boxes and the indicator a shared page
// whose fields are reset before each test, while ChartTest looks after the globals WindowRect and
// NextCommand. Icons and chart bars are compared by pixels drawn on memory bitmaps, which does not
// depend on what covers the screen.
INT_PTR CALLBACK PlainPage(HWND, UINT message, WPARAM, LPARAM) { return message == WM_INITDIALOG; }

// Message texts carry more after the stop character than the windows show; a text without it is
// returned whole.
std::string Before(const char* text, char stop) {
  std::string s = text;
  return s.substr(0, s.find(stop));
}



// The pixels of a 32x32 square drawn by `draw` on a white memory bitmap.
std::vector<COLORREF> SquarePixels(const std::function<void(HDC, const RECT&)>& draw) {
  HDC screen = GetDC(nullptr);
  HDC dc = CreateCompatibleDC(screen);
  // Made compatible with the screen, not with dc: a new memory DC holds a monochrome bitmap, and
  // one made to match it would lose the colours.
  HBITMAP bitmap = CreateCompatibleBitmap(screen, 32, 32);
  HGDIOBJ old = SelectObject(dc, bitmap);
  RECT square = {0, 0, 32, 32};
  // A new bitmap's contents are undefined, and an icon leaves its transparent pixels alone, so
  // without the white ground two drawings of one icon could differ.
  FillRect(dc, &square, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  draw(dc, square);
  std::vector<COLORREF> pixels;
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) pixels.push_back(GetPixel(dc, x, y));
  // A bitmap cannot be deleted while it is selected into a DC, so the old one goes back first.
  SelectObject(dc, old);
  DeleteObject(bitmap);
  DeleteDC(dc);
  ReleaseDC(nullptr, screen);
  return pixels;
}

std::vector<COLORREF> SystemIconPixels(const char* icon) {
  // Icons loaded with a null instance are shared system icons and must not be destroyed.
  return SquarePixels([&](HDC dc, const RECT&) {
    DrawIconEx(dc, 0, 0, LoadIconA(nullptr, icon), 32, 32, 0, nullptr, DI_NORMAL);
  });
}

// What the box draws in its picture control, asked to draw it on our own bitmap.
std::vector<COLORREF> BoxPicturePixels(HWND box) {
  return SquarePixels([&](HDC dc, const RECT& square) {
    // A handmade copy of the request Windows sends for an owner-drawn control, with hDC pointing
    // at our bitmap instead of the control.
    DRAWITEMSTRUCT item = {};
    item.CtlType = ODT_STATIC;
    item.CtlID = kRtfBoxPictureId;
    item.itemAction = ODA_DRAWENTIRE;
    item.hwndItem = GetDlgItem(box, kRtfBoxPictureId);
    item.hDC = dc;
    item.rcItem = square;
    SendMessageA(box, WM_DRAWITEM, kRtfBoxPictureId, reinterpret_cast<LPARAM>(&item));
  });
}

// A page with fields that the boxes report on, one for all cases (a window that shows costs
// Wine seconds).
class PageTest : public ::testing::Test {
 protected:
  // Static set-up runs once per suite, and IndicatorTest inherits it, so that suite gets a page of
  // its own after this one is destroyed.
  static void SetUpTestSuite() {
    page_ = CreateDialogParamA(GetModuleHandleA(nullptr), "BoxTestPage", nullptr, PlainPage, 0);
  }
  static void TearDownTestSuite() {
    DestroyWindow(page_);
    page_ = nullptr;
  }
  // The page is shared, so what a test may have changed is put back: the texts, the focus on field
  // 201 and an empty selection there. A test of field 200 can then see the focus move.
  void SetUp() override {
    ClearShownBoxes();
    ASSERT_NE(page_, nullptr);
    SetDlgItemTextA(page_, 200, "12,5x");
    SetDlgItemTextA(page_, 201, "7");
    SetFocus(GetDlgItem(page_, 201));
    SendDlgItemMessageA(page_, 201, EM_SETSEL, 0, 0);
  }

  // Runs `show` with a box expected to open; `inside` looks at it, then `button` closes it.
  int RunBox(const std::function<int()>& show, const std::function<void(HWND)>& inside,
             int button) {
    // Stays -1 unless the call returns, a value that no button's command has.
    int result = -1;
    RunModalWithSteps([&] { result = show(); },
                      {[&] {
                         // The topmost dialog may not be the box yet, so it is recognised by its
                         // rich-text control; until that exists the step returns false and is
                         // tried again.
                         HWND box = GetDlgItem(FindThreadDialog(nullptr), kRtfBoxTextId)
                                        ? FindThreadDialog(nullptr)
                                        : nullptr;
                         if (!box) return false;
                         inside(box);
                         // Posted, so that the step has returned before the box handles the button
                         // and leaves its modal loop.
                         PostMessageA(box, WM_COMMAND, button, 0);
                         return true;
                       }});
    return result;
  }
  static HWND page_;
};
HWND PageTest::page_ = nullptr;

TEST_F(PageTest, AFieldsMessageLeavesTheFieldFocusedAndSelectedWhenTheBoxCloses) {
  HWND field = GetDlgItem(page_, 200);
  bool selected_meanwhile = false;
  // With -1 for the message the box shows message 1 under the caption of message 151; the next
  // test passes a number of its own and gets that text.
  int result = RunBox([&] { return ShowRtfMessage(page_, 200, -1); },
                      [&](HWND box) {
                        EXPECT_EQ(WindowText(box), GetMsg(151));
                        EXPECT_EQ(WindowText(GetDlgItem(box, kRtfBoxTextId)), GetMsg(1));
                        EXPECT_FALSE(IsWindowVisible(GetDlgItem(box, kRtfBoxHelpId)));
                        EXPECT_EQ(GetParent(box), page_);
                        // The start values are the reverse of a selection from 0, so a query that
                        // fills in nothing cannot pass.
                        DWORD from = 1, to = 0;
                        SendMessageA(field, EM_GETSEL, reinterpret_cast<WPARAM>(&from),
                                     reinterpret_cast<LPARAM>(&to));
                        // "12,5x" has five characters, so 0 to 5 is the whole text, selected
                        // already while the box is open.
                        selected_meanwhile = from == 0 && to == 5;
                      },
                      IDOK);
  EXPECT_EQ(result, IDOK);
  EXPECT_TRUE(selected_meanwhile);
  EXPECT_EQ(GetFocus(), field);
  DWORD from = 1, to = 0;
  SendMessageA(field, EM_GETSEL, reinterpret_cast<WPARAM>(&from), reinterpret_cast<LPARAM>(&to));
  EXPECT_EQ(from, 0u);
  EXPECT_EQ(to, 5u);
  EXPECT_TRUE(ShownBoxes.empty());
}

TEST_F(PageTest, WithoutAFieldTheBoxOnlyShowsTheMessage) {
  HWND other = GetDlgItem(page_, 201);
  int result = RunBox([&] { return ShowRtfMessage(page_, -1, 17018); },
                      [&](HWND box) {
                        EXPECT_EQ(WindowText(GetDlgItem(box, kRtfBoxTextId)), GetMsg(17018));
                      },
                      IDCANCEL);
  EXPECT_EQ(result, IDCANCEL);
  EXPECT_EQ(GetFocus(), other);
  // Starts at 1, so the 0 checked below has to come from the field itself.
  DWORD from = 1, to = 1;
  SendMessageA(GetDlgItem(page_, 200), EM_GETSEL, reinterpret_cast<WPARAM>(&from),
               reinterpret_cast<LPARAM>(&to));
  EXPECT_EQ(to, 0u);  // the other field's text is not selected
}

TEST_F(PageTest, TheWarningBoxLetsTheUserGoOnAndOffersHelpWhenThereIsSome) {
  // The 1234 is the help topic that brings up the Help button; the first test, which gives none,
  // expects that button hidden.
  int result = RunBox([&] { return ShowRtfErrorI(page_, "text", "Warning", -1, 1234, -1, 2); },
                      [&](HWND box) {
                        EXPECT_EQ(WindowText(box), "Warning");
                        EXPECT_TRUE(IsWindowVisible(GetDlgItem(box, kRtfBoxHelpId)));
                        EXPECT_TRUE(IsWindowVisible(GetDlgItem(box, IDCANCEL)));
                      },
                      IDCANCEL);
  EXPECT_EQ(result, 2);
  // A picture that the language library lacks: the box shows without it.
  result = RunBox([&] { return ShowRtfError(page_, "text", "No picture", 200, -1, 4711); },
                  [&](HWND box) { EXPECT_TRUE(IsWindowVisible(GetDlgItem(box, kRtfBoxTextId))); },
                  IDOK);
  EXPECT_EQ(result, IDOK);
  // A null caption leaves the one from the dialog template, so the test asks just that it is not
  // empty.
  result = RunBox([&] { return ShowRtfText(page_, "text", nullptr, -1); },
                  [&](HWND box) { EXPECT_FALSE(WindowText(box).empty()); },  // the template's caption
                  IDOK);
  EXPECT_EQ(result, IDOK);
}

// A refusal shows the stop icon; a warning, whose caption says so, the warning icon.
TEST_F(PageTest, EachBoxShowsTheIconOfWhatItSays) {
  // If the system drew both icons alike, the comparisons below would accept the wrong one, so the
  // difference is established first.
  ASSERT_NE(SystemIconPixels(IDI_WARNING), SystemIconPixels(IDI_HAND));
  struct Case {
    const char* name;
    std::function<int()> show;
    const char* icon;
  } cases[] = {
      {"refusal", [&] { return ShowRtfError(page_, "text", "Refusal", -1); }, IDI_HAND},
      {"warning", [&] { return ShowRtfErrorI(page_, "text", "Warning", -1); }, IDI_WARNING},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Stays false if the box does not open, so a missing box fails the case too.
    bool drawn = false;
    RunBox(c.show,
           [&](HWND box) { drawn = BoxPicturePixels(box) == SystemIconPixels(c.icon); },
           IDOK);
    EXPECT_TRUE(drawn);
  }
}

TEST_F(PageTest, FontOneShowsTheFollowingLettersInSymbol) {
  std::string faces[2];
  RunBox([&] { return ShowRtfText(page_, "ab \\f1 abg\\f0  cd", "Symbol", -1); },
         [&](HWND box) {
           SaveWindowPicture(box, "rtf_box.bmp");
           HWND text = GetDlgItem(box, kRtfBoxTextId);
           // The space after a font switch ends the control word and is not text, so the box holds
           // "ab abg cd": position 0 is the first a, position 4 the b of "abg" in font 1.
           const int at[2] = {0, 4};
           for (int i = 0; i < 2; ++i) {
             // One character at a time, because the format query describes the selection and a
             // mixed one has no single font.
             SendMessageA(text, EM_SETSEL, at[i], at[i] + 1);
             CHARFORMATA format = {};
             format.cbSize = sizeof format;
             SendMessageA(text, EM_GETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&format));
             faces[i] = format.szFaceName;
           }
         },
         IDOK);
  EXPECT_EQ(faces[0], "Arial");
  EXPECT_EQ(faces[1], "Symbol");
}

TEST_F(PageTest, ALongTextIsCutAtTheBoxsBuffer) {
  std::string text(3000, 'x');
  std::string shown;
  RunBox([&] { return ShowRtfText(page_, text.c_str(), "Long", 200); },
         [&](HWND box) { shown = WindowText(GetDlgItem(box, kRtfBoxTextId)); }, IDOK);
  // The window text comes without the rich-text codes, so the message's share of the buffer can be
  // counted directly: 910 of the 3000 letters.
  EXPECT_EQ(shown, std::string(910, 'x'));
}

// ---- the chart ----

class ChartTest : public ::testing::Test {
 protected:
  // WindowRect is a global shared with the rest of the program, so it is saved here and restored
  // afterwards; 60 and 50 are the corner at which the chart is expected to open.
  void SetUp() override {
    ClearShownBoxes();
    saved_ = WindowRect;
    WindowRect = {60, 50, 0, 0};
  }
  void TearDown() override {
    WindowRect = saved_;
    // The close box leaves the end command here, which would otherwise carry over into the next
    // test.
    NextCommand = 0;
  }
  ScreenRect saved_;
};


TEST_F(ChartTest, ListsTheFactorsAbove0WithTheirLabelsValuesAndFittedRows) {
  const double factors[] = {0.5, 0.0, 1.5, 3.0};
  // The middle step counts its own calls and passes on the eleventh, which gives the chart time to
  // paint before its picture is saved.
  int ticks = 0;
  RunModalWithSteps(
      [&] { ShowChart(factors, 4, 6000); },
      {[&] {
         HWND chart = FindThreadDialog(nullptr);
         // The chart is ready to be examined once its grid exists; before that the step is tried
         // again.
         if (!chart || !GetDlgItem(chart, kChartGridId)) return false;
         HWND grid = GetDlgItem(chart, kChartGridId);
         char cls[32];
         GetClassNameA(grid, cls, sizeof cls);
         EXPECT_STREQ(cls, SS_CLASSNAME);
         RECT place;
         GetWindowRect(chart, &place);
         EXPECT_EQ(place.left, 60);
         EXPECT_EQ(place.top, 50);
         EXPECT_EQ(SSGetMaxRows(grid), 3);
         EXPECT_EQ(SSGetMaxCols(grid), 3);
         // The 0.0 at position 1 gets no row, so message 6001 is skipped. The 3.0 keeps its true
         // value in the text although its bar is capped.
         const int positions[] = {6000, 6002, 6003};
         const double values[] = {0.5, 1.5, 3.0};
         for (int r = 1; r <= 3; ++r) {
           EXPECT_EQ(GridCellText(grid, 1, r), Before(GetMsg(positions[r - 1]), '!')) << r;
           EXPECT_EQ(GridCellText(grid, 2, r), FormatQuantity(values[r - 1], QuantityCoefficient)) << r;
         }
         // Row 0 is the header row, with its captions in consecutive messages from 33000.
         for (int c = 1; c <= 3; ++c) EXPECT_EQ(GridCellText(grid, c, 0), GetMsg(33000 + c - 1)) << c;
         int w[4] = {};
         for (int c = 0; c <= 3; ++c) SSGetColWidthInPixels(grid, c, &w[c]);
         EXPECT_EQ(w[0], 0);  // no row headers
         RECT client;
         SSGetClientRect(grid, &client);
         // The three columns share the client width as 10 : 3 : 7. The divisions drop fractions: a
         // width of 410 gives 205, 61 and 143, one pixel short of the whole.
         EXPECT_EQ(w[1], client.right * 10 / 20);
         EXPECT_EQ(w[2], client.right * 3 / 20);
         EXPECT_EQ(w[3], client.right * 7 / 20);
         for (int r = 0; r <= 3; ++r) {
           double height = 0, wanted = 0;
           SSGetRowHeight(grid, r, &height);
           SSGetMaxTextRowHeight(grid, r, &wanted);
           EXPECT_EQ(height, wanted) << r;
         }
         // A column made narrower by the user: the grid asks for the heights again.
         double before = 0, after = 0;
         SSGetRowHeight(grid, 1, &before);
         // At a third of its width the label column has to wrap its text, so the refitted row must
         // come out taller. The notification is sent by hand because the width was set by code.
         SSSetColWidthInPixels(grid, 1, w[1] / 3);
         SendMessageA(chart, SSN_FITROWHEIGHTS, kChartGridId, 0);
         SSGetRowHeight(grid, 1, &after);
         EXPECT_GT(after, before);
         // The width is put back and the rows fitted again, so the saved picture shows the chart
         // as it opens.
         SSSetColWidthInPixels(grid, 1, w[1]);
         SendMessageA(chart, SSN_FITROWHEIGHTS, kChartGridId, 0);
         return true;
       },
       [&] { return ++ticks > 10; },  // painted meanwhile
       [&] {
         HWND chart = FindThreadDialog(nullptr);
         SaveWindowPicture(chart, "chart.bmp");
         PostMessageA(chart, WM_COMMAND, IDCANCEL, 0);
         return true;
       }});
  // Closing by the Cancel command leaves NextCommand alone, unlike the window's close box in the
  // next test.
  EXPECT_EQ(NextCommand, 0);
  EXPECT_TRUE(ShownBoxes.empty());

  // The rows stay until the next chart: the bars of its cells, 200 pixels wide.
  HDC screen = GetDC(nullptr);
  HDC dc = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, 220, 20);
  // The screen DC was needed just to give the memory DC and the bitmap their colour format.
  ReleaseDC(nullptr, screen);
  HGDIOBJ old = SelectObject(dc, bitmap);
  // The scale ends at 2 over 200 pixels: row 3, capped from 3.0 to 2.0, fills 200 in red, row 2
  // with 1.5 reaches 150 in red, and row 1 with 0.5 reaches 50 in green.
  struct Case { int row; int redUntil, greenUntil; } cases[] = {{3, 200, 0}, {2, 150, 0}, {1, 0, 50}};
  for (const Case& c : cases) {
    // Column 3 holds the bars. The rectangle from 10 to 210 is 200 wide, which is why the pixel
    // positions below add 10.
    SS_DRAWCELL cell = {3, c.row, dc, {10, 0, 210, 20}};
    DrawChartBarCell(&cell);
    COLORREF barColour = c.redUntil ? RGB(255, 0, 0) : RGB(0, 255, 0);
    int end = c.redUntil ? c.redUntil : c.greenUntil;
    EXPECT_EQ(GetPixel(dc, 10 + 2, 10), barColour) << c.row;
    // The bar's right edge is exclusive, so its last coloured pixel is at end - 1.
    EXPECT_EQ(GetPixel(dc, 10 + end - 1, 10), barColour) << c.row;
    // A bar of 200 leaves no free cell to its right. For the others, nothing here clears the
    // bitmap, so the white has to be painted by DrawChartBarCell.
    if (end < 200) {
      EXPECT_EQ(GetPixel(dc, 10 + end + 5, 10), RGB(255, 255, 255)) << c.row;
    }
    // The limit 1 on the scale where 2 fills the cell: at half its width.
    EXPECT_EQ(GetPixel(dc, 10 + 100, 10), RGB(255, 255, 0)) << c.row;
    // Together with the line before, this bounds the limit line: it covers pixel 100 and has ended
    // by 103.
    EXPECT_NE(GetPixel(dc, 10 + 103, 10), RGB(255, 255, 0)) << c.row;
  }
  SelectObject(dc, old);
  DeleteObject(bitmap);
  DeleteDC(dc);
}

TEST_F(ChartTest, TheCloseBoxAsksForTheEndOfTheProgram) {
  // Neither value is above 0, so the chart opens with no rows. The count starts at -1 to tell that
  // result from a chart that was not found.
  const double none[] = {0.0, -1.0};
  int rows = -1;
  RunModalWithSteps([&] { ShowChart(none, 2, 6000); },
                    {[&] {
                       HWND chart = FindThreadDialog(nullptr);
                       if (!chart || !GetDlgItem(chart, kChartGridId)) return false;
                       rows = SSGetMaxRows(GetDlgItem(chart, kChartGridId));
                       // SC_CLOSE is what the title bar's close box sends, a different way out
                       // from the Cancel command, and the one that sets kEndCommand.
                       PostMessageA(chart, WM_SYSCOMMAND, SC_CLOSE, 0);
                       return true;
                     }});
  EXPECT_EQ(rows, 0);
  EXPECT_EQ(NextCommand, kEndCommand);
}

// Not a test: with PELMO_SHOWCASE set, a chart stays on the screen for a picture.
TEST_F(ChartTest, Showcase) {
  if (std::getenv("PELMO_SHOWCASE") == nullptr) GTEST_SKIP();
  const double factors[] = {0.62, 0.0, 1.18, 0.0, 0.0, 0.35, 0.0, 0.0, 0.91, 2.4};
  // Taken before the chart opens, so the 8000 milliseconds include its opening. The unsigned
  // difference stays right even if the tick count wraps round.
  DWORD start = GetTickCount();
  RunModalWithSteps([&] { ShowChart(factors, 10, 6000); },
                    {[&] { return GetTickCount() - start > 8000; },
                     [&] {
                       PostMessageA(FindThreadDialog(nullptr), WM_COMMAND, IDCANCEL, 0);
                       return true;
                     }},
                    100, 1000);
}

// ---- the factor indicator ----

class IndicatorTest : public PageTest {
 protected:
  // The indicator works through these global handles, so they are pointed at the page's controls,
  // after the base class has made sure that the page exists.
  void SetUp() override {
    PageTest::SetUp();
    FactorValue = GetDlgItem(page_, 1932);
    FactorCheck = GetDlgItem(page_, 1933);
    FactorLabel = GetDlgItem(page_, 1934);
    FactorIcon = GetDlgItem(page_, 999);
    ChartButton = GetDlgItem(page_, 1996);
  }
  // Cleared so that no handle outlives the page; null is also how a sheet without an indicator
  // looks, as the last test shows.
  void TearDown() override {
    FactorValue = FactorCheck = FactorLabel = FactorIcon = ChartButton = nullptr;
    PageTest::TearDown();
  }
  // Reads the control's own style bit, because IsWindowVisible is also false for a shown control
  // whose parent is hidden.
  static bool Shown(HWND w) { return (GetWindowLongA(w, GWL_STYLE) & WS_VISIBLE) != 0; }
};

TEST_F(IndicatorTest, ShowsTheFactorTheCheckAndTheWarningAboveOne) {
  // Check 49 is the one without a chart, so its button stays hidden although the factor is above
  // 1.
  struct Case { double factor; int check; bool icon, chart; } cases[] = {
      {1.2, 6000, true, true}, {0.8, 6003, false, true}, {1.2, 49, true, false}};
  for (const Case& c : cases) {
    // The cases run on the same controls without a reset, so the second has to hide the icon the
    // first showed, and the third to show it again and hide the chart button.
    ShowFactorIndicator(c.factor, c.check);
    EXPECT_TRUE(Shown(FactorValue) && Shown(FactorCheck) && Shown(FactorLabel)) << c.check;
    EXPECT_EQ(WindowText(FactorValue), FormatQuantity(c.factor, QuantityCoefficient));
    EXPECT_EQ(WindowText(FactorCheck), Before(GetMsg(c.check), '!'));
    EXPECT_EQ(Shown(FactorIcon), c.icon) << c.factor;
    EXPECT_EQ(Shown(ChartButton), c.chart) << c.check;
  }
  HideFactorIndicator();
  for (HWND w : {FactorValue, FactorCheck, FactorLabel, FactorIcon, ChartButton})
    EXPECT_FALSE(Shown(w));
  EXPECT_EQ(WindowText(FactorValue), "");
  EXPECT_EQ(WindowText(FactorCheck), "");
  // The 1.5 would call for the warning icon, but check 0 takes precedence and keeps the whole
  // indicator hidden.
  ShowFactorIndicator(1.5, 0);  // no check: stays hidden, no icon
  for (HWND w : {FactorValue, FactorCheck, FactorLabel, FactorIcon, ChartButton})
    EXPECT_FALSE(Shown(w));
}

TEST_F(IndicatorTest, ASheetWithoutIndicatorControlsIsLeftAlone) {
  // Both calls have to cope with null handles and return without a message box.
  FactorValue = FactorCheck = FactorLabel = FactorIcon = ChartButton = nullptr;
  ShowFactorIndicator(1.2, 6000);
  HideFactorIndicator();
  EXPECT_TRUE(ShownBoxes.empty());
}

}  // namespace
