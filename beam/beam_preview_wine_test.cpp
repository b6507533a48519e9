// The zone pages' views driven through their messages: the beam preview paints the
// record's zones and ends with 0 by its cancel command and by its close box; each of the
// beam's previews paints and ends as its caller expects; the table of bar areas lists every
// zone of the present parts.
#include <gtest/gtest.h>

#include <windows.h>

#include "beam/abeam_test_beam.h"
#include "beam/beam_ids.h"
#include "beam/beam_limit_moments.h"
#include "beam/beam_limit_moments_win32.h"
#include "beam/beam_preview.h"
#include "beam/beam_wine_test_support.h"
#include "beam/psbeam_pages.h"
#include "beam/psbeam_state.h"
#include "beam/beam_sqtable.h"
#include "frame/messages.h"
#include "frame/app.h"
#include "frame/wine_harness.h"
#include "grid/spread.h"

namespace {

// The modal call blocks until the dialog ends, so the window is examined by steps that run inside
// its loop. They store what they see in locals, and the expectations follow once the call has
// returned.
TEST(BeamPreview, PaintsTheZonesAndEndsWithZero) {
  std::unique_ptr<BeamState> beam = MakeTestABeam(20000);
  beam->geometry.leftCantilever = 1;
  beam->geometry.partLength[0] = 1.5;
  beam->zoneCount[1] = 3;
  // The bottom bars of zone z are 16 + 4z thick, that is 16, 20 and 24, so the three sections of
  // span 1 differ from one another.
  for (int z = 0; z < 3; ++z) {
    beam->zoneLength[1][z] = 2;
    beam->zoneBars[1][z].dBottom = 16 + 4 * z;
    beam->zoneBars[1][z].nBottom = 3;
    beam->zoneBars[1][z].dTop = 12;
    beam->zoneBars[1][z].nTop = 2;
  }
  const struct {
    UINT message;
    WPARAM wparam;
  } closings[] = {{WM_COMMAND, IDCANCEL}, {WM_SYSCOMMAND, SC_CLOSE}};
  for (const auto& closing : closings) {
    // DialogBoxParamA also returns -1 when it cannot create the dialog, so neither that failure
    // nor a run that never opened it can pass for the expected 0.
    INT_PTR answer = -1;
    bool painted = false;
    RunModalWithSteps(
        [&] {
          answer = DialogBoxParamA(ResourceModule, "PreviewBeam", nullptr, DlgPreviewBeam,
                                   reinterpret_cast<LPARAM>(beam.get()));
        },
        {[] { return FindThreadDialog(nullptr) != nullptr; },
         [&] {
           HWND dialog = FindThreadDialog(nullptr);
           SaveWindowPicture(dialog, "screenshot_beam_preview.bmp");
           // The picture and the paint check come before the closing message, which ends the
           // dialog and takes its window away.
           painted = PaintedInClient(dialog);
           SendMessageA(dialog, closing.message, closing.wparam, 0);
           return true;
         }});
    EXPECT_EQ(answer, 0);
    EXPECT_TRUE(painted);
  }
}

// Opens each row of the table twice, by Escape and by the close box, because the two ways may end
// the same dialog with different results.
TEST(BeamPreviews, EachPaintsItsPictureAndEndsAsItsCallerExpects) {
  std::unique_ptr<BeamState> beam = MakeTestABeam(20000);
  beam->zoneCount[1] = 2;
  beam->zoneLength[1][0] = beam->zoneLength[1][1] = 3;
  for (int z = 0; z < 2; ++z) {
    beam->zoneBars[1][z].dBottom = 16;
    beam->zoneBars[1][z].nBottom = 3;
  }
  // The limit moments' row hands its dialog 0 as data, so the beam and its moments have to be set
  // in these globals before the loop.
  LimitMomentsBeam = beam.get();
  for (int z = 0; z < kBeamMaxZones; ++z) {
    BeamLimitMoments.positive[1][z] = -60e3;  // stored negated
    BeamLimitMoments.negative[1][z] = 30e3;
  }
  const char* kTemplateCaption = "\xC0\xF0\xEC\xE8\xF0\xEE\xE2\xE0\xED\xE8\xE5 \xE1\xE0\xEB\xEA\xE8";
  // PSBeam is global: it is cleared and given its defaults first, and the section and bars set
  // afterwards override them. In the other order the defaults could overwrite the test's values.
  std::memset(&PSBeam, 0, sizeof PSBeam);
  SetPSBeamDefaults(&PSBeam);
  PSBeam.section.b = 30;
  PSBeam.section.h = 60;
  PSBeam.section.a = PSBeam.section.a2 = 4;
  PSBeam.barRows1[0] = {0.0, 0, 16.0, 3, 30.0};
  // A row holds what to open and what to expect of it. The last two fields are the results by
  // Escape and by the close box, which differ just for the limit moments, 0 and 2.
  const struct {
    const char* name;
    const char* picture;
    const char* dialogTemplate;
    DLGPROC procedure;
    LPARAM data;
    std::string caption;
    INT_PTR byEscape, byCloseBox;
  } previews[] = {
      // The zone pages' preview and the reinforcement mode's, over the record handed in.
      {"zones", "screenshot_beam_preview_zones.bmp", "PreviewBeam", DlgPreviewBeam,
       reinterpret_cast<LPARAM>(beam.get()), kTemplateCaption, 0, 0},
      {"selected areas", "screenshot_beam_preview_areas.bmp", "PreviewBeam", DlgABeamPreview,
       reinterpret_cast<LPARAM>(beam.get()), kTemplateCaption, 0, 0},
      // The limit moments of the last search: its own caption, 2 from its close box.
      {"limit moments", "screenshot_beam_preview_limits.bmp", "PreviewBeam", DlgPreviewBeamLimits,
       0, GetMsg(49100), 0, 2},
      // The single-span beam's section: 2 however it is closed.
      {"single-span section", "screenshot_beam_preview_psbeam.bmp", "SecPreview",
       DlgPSBeamSecPreview, 0, "", 2, 2},
  };
  for (const auto& preview : previews) {
    for (const bool closeBox : {false, true}) {
      INT_PTR answer = -1;
      bool painted = false;
      // The single-span section is expected to have an empty caption, so the start value is a
      // non-empty one: a caption that was never read then fails the comparison.
      std::string caption = "?";
      RunModalWithSteps(
          [&] {
            answer = DialogBoxParamA(ResourceModule, preview.dialogTemplate, nullptr,
                                     preview.procedure, preview.data);
          },
          {[] { return FindThreadDialog(nullptr) != nullptr; },
           [&] {
             HWND dialog = FindThreadDialog(nullptr);
             SaveWindowPicture(dialog, preview.picture);
             painted = PaintedInClient(dialog);
             caption = WindowText(dialog);
             if (closeBox) {
               // Both closings are posted, so they reach the dialog through the message queue as a
               // user's input would, after this step has returned.
               PostMessageA(dialog, WM_SYSCOMMAND, SC_CLOSE, 0);
             } else {
               // The modal loop turns Escape into IDCANCEL as it takes the key from the queue; a
               // key sent straight to the window procedure would bypass that. The key goes to the
               // focused control, or to the dialog when nothing has the focus.
               HWND focus = GetFocus();
               PostMessageA(focus ? focus : dialog, WM_KEYDOWN, VK_ESCAPE, 1);
             }
             return true;
           }});
      EXPECT_EQ(answer, closeBox ? preview.byCloseBox : preview.byEscape)
          << preview.name << (closeBox ? ", the close box" : ", Escape");
      EXPECT_TRUE(painted) << preview.name;
      EXPECT_EQ(caption, preview.caption) << preview.name;
    }
  }
  // The record is freed at the end of the test, so the global pointer to it is cleared first.
  LimitMomentsBeam = nullptr;
}

// Loads the bitmaps by number and compares their sizes in pixels. A missing one stops the test at
// once, since there is no size to read from it.
TEST(BeamPictures, TheLoadTypesTheBeamAndTheZoneSectionsAreInTheDialogLibrary) {
  const struct {
    int number, width, height;
  } pictures[] = {{2613, 64, 40}, {2623, 64, 40}, {2633, 64, 40}, {2643, 64, 40},
                  {2653, 64, 40}, {25000, 300, 56},
                  {23400, 90, 110}, {23401, 90, 110}, {23402, 90, 110}, {23403, 90, 110}};
  for (const auto& p : pictures) {
    HBITMAP picture = LoadBitmapA(ResourceModule, MAKEINTRESOURCEA(p.number));
    ASSERT_NE(picture, nullptr) << p.number;
    // Zeroed, so that a failed GetObjectA leaves sizes of 0, which match no row of the table.
    BITMAP info = {};
    GetObjectA(picture, sizeof info, &info);
    EXPECT_EQ(info.bmWidth, p.width) << p.number;
    EXPECT_EQ(info.bmHeight, p.height) << p.number;
    DeleteObject(picture);
  }
}

// Part 1 has two zones, part 2 and the right cantilever (part 6) one row apiece. With the units in
// row 1, part 1 takes rows 2 and 3, part 2 row 4 and the cantilever row 5, which is where the
// cells below are read.
TEST(BeamSqTable, ListsTheZonesOfThePresentParts) {
  std::unique_ptr<BeamState> beam = MakeTestABeam(20000);
  beam->geometry.lastSpan = 1;
  beam->geometry.partLength[2] = 4;
  beam->geometry.rightCantilever = 1;
  beam->geometry.partLength[6] = 1.2;
  beam->zoneCount[1] = 2;
  beam->zoneBars[1][1].dBottom = 20;
  beam->zoneBars[1][1].nBottom = 2;  // 6.28 cm2
  beam->zoneBars[1][1].useSide = 1;
  // One bar of 10 mm has an area of 3.14 x 1 / 4 = 0.785 cm2, and the table is expected to show it
  // undoubled.
  beam->zoneBars[1][1].dSide1 = 10;
  beam->zoneBars[1][1].nSide1 = 1;
  std::string part1, zone2, bottom, side, right, heading;
  int rows = 0;
  bool closeShown = false;
  INT_PTR answer = -1;
  RunModalWithSteps(
      [&] {
        answer = DialogBoxParamA(ResourceModule, "SqTable", nullptr, DlgBeamSqTable,
                                 reinterpret_cast<LPARAM>(beam.get()));
      },
      {[] { return FindThreadDialog(nullptr) != nullptr; },
       [&] {
         HWND dialog = FindThreadDialog(nullptr);
         HWND grid = GetDlgItem(dialog, IDC_SQTABLE_GRID);
         // The cells are copied into strings while the dialog is open, because the grid is
         // destroyed with it.
         rows = SSGetMaxRows(grid);
         heading = GridCellText(grid, 3, 0);
         part1 = GridCellText(grid, 1, 2);
         zone2 = GridCellText(grid, 2, 3);
         bottom = GridCellText(grid, 3, 3);
         side = GridCellText(grid, 5, 3);
         right = GridCellText(grid, 1, 5);
         closeShown = IsWindowVisible(GetDlgItem(dialog, IDCANCEL)) != 0;
         SaveWindowPicture(dialog, "screenshot_beam_sqtable.bmp");
         SendMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
         return true;
       }});
  // 2 is the value of IDCANCEL, the command that closed the table.
  EXPECT_EQ(answer, 2);
  EXPECT_TRUE(closeShown);
  EXPECT_EQ(rows, 1 + 4);  // the units row, two zones of span 1, span 2, the right cantilever
  EXPECT_EQ(heading, GetMsg(2002));
  EXPECT_EQ(part1, "1");
  EXPECT_EQ(zone2, "2");
  // Compares the first four characters, comma included, so further decimals do not matter.
  EXPECT_EQ(bottom.substr(0, 4), "6,28") << bottom;
  // A rectangle's side group stands for both sides: the table shows its whole area.
  EXPECT_EQ(side.substr(0, 4), "0,78") << side;
  EXPECT_EQ(right, GetMsg(1001));
}

}  // namespace
