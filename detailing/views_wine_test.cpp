// The section views and the cage sheets in the real drawing-sheet window: a welded
// rectangle and its cage sheet, a tied rectangle with the hexagonal diamond tie, one with a
// second closed tie and links, one with inner ties, a round
// column and its cage sheet, each saved as a picture for review.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "detailing/constr_ask_win32.h"
#include "detailing/constr_window_win32.h"
#include "detailing/detailing_fixtures.h"
#include "detailing/sheet_window_test_support.h"
#include "frame/wine_harness.h"

namespace {

void Command(int command) { SendMessageA(SheetHandle, WM_COMMAND, MAKEWPARAM(command, 0), 0); }

bool Greyed(int command) {
  return (GetMenuState(GetMenu(SheetHandle), command, MF_BYCOMMAND) & MF_GRAYED) != 0;
}

// The picture at a size within the test screen, then the size back.
void Picture(const std::string& file) {
  RECT r;
  GetWindowRect(SheetHandle, &r);
  int width = r.right - r.left, height = r.bottom - r.top;
  double shrink = std::min(1.0, std::min(1200.0 / width, 960.0 / height));
  SetWindowPos(SheetHandle, nullptr, 0, 0, static_cast<int>(width * shrink),
               static_cast<int>(height * shrink), SWP_NOZORDER);
  UpdateWindow(SheetHandle);
  SaveWindowPicture(SheetHandle, file.c_str());
  SetWindowPos(SheetHandle, nullptr, 0, 0, width, height, SWP_NOZORDER);
}

void ShowColumn(const ColumnState& column, int option, const std::string& name) {
  AskConstrOption = option;
  EColumn = column;
  RunModalWithSteps(RunSheetWindow,
                    {[] { return SheetHandle != nullptr && IsWindowVisible(SheetHandle); },
                     [&] {
                       Picture("screenshot_views_" + name + ".bmp");
                       EXPECT_EQ(Greyed(CmdCageSheet), option != kDetailWeldedCages);
                       if (option == kDetailWeldedCages) {
                         Command(CmdCageSheet);
                         InvalidateRect(SheetHandle, nullptr, TRUE);
                         Picture("screenshot_cage_" + name + ".bmp");
                       }
                       Command(CmdCloseSheet);
                       return true;
                     }});
  EXPECT_EQ(SheetHandle, nullptr);
}

TEST(SectionViews, ShowOnTheSheetAndTheCageSheet) {
  ShowColumn(WeldedRectangleFixture().column, kDetailWeldedCages, "rect_welded");
  ColumnState hexagon = DetailingColumn(60, 80, 7, 20);
  SetSideBars(&hexagon, 1, 20);
  const double lengths[] = {1.5, 1.5};
  SetParts(&hexagon, 2, lengths);
  ShowColumn(hexagon, kDetailTiedBars, "rect_hexagon");
  // Starter bars among a second closed tie and links, and among the V inner ties.
  ShowColumn(TiedFourThreeFixture().column, kDetailTiedBars, "rect_tied_4_3");
  ColumnState inner = DetailingColumn(50, 80, 5, 20);
  SetSideBars(&inner, 2, 20);
  SetParts(&inner, 2, lengths);
  ShowColumn(inner, kDetailTiedBars, "rect_inner_ties");
  ColumnState round = TiedCircleFixture().column;
  SetParts(&round, 2, lengths);
  ShowColumn(round, kDetailWeldedCages, "round_welded");
}

}  // namespace
