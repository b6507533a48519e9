// The beam preview driven through its messages: it paints the record's zones and ends
// with 0 by its cancel command and by its close box.
#include <gtest/gtest.h>

#include <windows.h>

#include "beam/abeam_test_beam.h"
#include "beam/beam_preview.h"
#include "frame/app.h"
#include "frame/wine_harness.h"

namespace {

TEST(BeamPreview, PaintsTheZonesAndEndsWithZero) {
  std::unique_ptr<BeamState> beam = MakeTestABeam(20000);
  beam->geometry.leftCantilever = 1;
  beam->geometry.partLength[0] = 1.5;
  beam->zoneCount[1] = 3;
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
           // Something other than the background was drawn.
           HDC dc = GetDC(dialog);
           RECT client;
           GetClientRect(dialog, &client);
           COLORREF background = GetPixel(dc, 1, 1);
           for (int y = client.top; y < client.bottom && !painted; y += 3)
             for (int x = client.left; x < client.right && !painted; x += 3)
               painted = GetPixel(dc, x, y) != background;
           ReleaseDC(dialog, dc);
           SendMessageA(dialog, closing.message, closing.wparam, 0);
           return true;
         }});
    EXPECT_EQ(answer, 0);
    EXPECT_TRUE(painted);
  }
}

}  // namespace
