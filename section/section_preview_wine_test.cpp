// The section preview dialog driven through its messages.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>

#include "frame/app.h"
#include "frame/wine_harness.h"
#include "section/section_drawing.h"
#include "section/section_preview.h"

namespace {

struct PreviewCase {
  const char* what;
  UINT message;
  WPARAM wparam;
};

// Opens the dialog once for each way of closing it, checks that a paint has placed the bars, and
// expects the same result from both.
TEST(SectionPreview, PaintsTheSectionAndEndsWithTwo) {
  const SectionData section{0, 30, 50, 0, 0, 0, 0, 4, 3};
  BarSet bars;
  std::memset(&bars, 0, sizeof bars);
  bars.nBottom = 3;
  bars.dBottom = 16;
  SecPreviewParam param{&section, &bars};
  const PreviewCase cases[] = {{"cancel", WM_COMMAND, IDCANCEL},
                               {"close box", WM_SYSCOMMAND, SC_CLOSE}};
  for (const PreviewCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Cleared before each case, so that points left by the previous one cannot satisfy the bar
    // check.
    std::memset(DrawBarPoints, 0, sizeof DrawBarPoints);
    INT_PTR answer = 0;
    // DialogBoxParamA returns only once the dialog has ended, so the steps have to find, size and
    // close it while that call is still running.
    RunModalWithSteps(
        [&] {
          answer = DialogBoxParamA(ResourceModule, "SecPreview", nullptr, DlgSecPreview,
                                   reinterpret_cast<LPARAM>(&param));
        },
        {[] { return FindThreadDialog(nullptr) != nullptr; },
         [] {
           HWND dialog = FindThreadDialog(nullptr);
           SetWindowPos(dialog, nullptr, 0, 0, 500, 400, SWP_NOMOVE | SWP_NOZORDER);
           // Sends any pending paint at once instead of leaving it in the queue.
           UpdateWindow(dialog);
           return true;
         },
         [&] {
           // the paint placed the three bottom bars of the section it was given
           EXPECT_GT(DrawBarPoints[2].d, 0.0);
           SendMessageA(FindThreadDialog(nullptr), c.message, c.wparam, 0);
           return true;
         }});
    // 2 is the value of IDCANCEL.
    EXPECT_EQ(answer, 2);
  }
}

}  // namespace
