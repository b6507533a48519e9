// The section pictures on real windows: the preview dialog of every section type with its
// bars, the required-area picture of every type, and the section-type bitmaps of the dialog
// library. The pictures are saved into the program folder for review.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "frame/app.h"
#include "frame/wine_harness.h"
#include "output/gdi_canvas.h"
#include "output/report_context.h"
#include "section/section_drawing.h"
#include "section/section_preview.h"
#include "section/section_result.h"

namespace {

struct TypeCase {
  const char* name;
  SectionData section;
};

// Sections of the proportions the modes meet, with a 3.5 cm cover to the bar axes.
const TypeCase kTypes[] = {
    {"rect", {0, 30, 60, 0, 0, 0, 0, 4, 4}},
    {"tbottom", {1, 20, 60, 60, 12, 0, 0, 4, 4}},
    {"ttop", {2, 20, 60, 80, 12, 0, 0, 4, 4}},
    {"iform", {3, 16, 80, 40, 14, 60, 12, 4, 4}},
    {"ring", {4, 50, 30, 0, 0, 0, 0, 4, 4}},
    // thin flanges write their thickness beside the line; a solid circle
    {"ttop_thin", {2, 20, 70, 100, 5, 0, 0, 4, 3}},
    {"iform_thin", {3, 12, 90, 50, 6, 80, 5, 4, 3}},
    {"circle", {4, 40, 0, 0, 0, 0, 0, 5, 5}},
};

BarSet PreviewBars(int type) {
  BarSet bars;
  std::memset(&bars, 0, sizeof bars);
  bars.nBottom = type == kSectionRing ? 8 : 3;
  bars.dBottom = type == kSectionRing ? 20 : 25;
  if (type != kSectionRing) {
    bars.nTop = 2;
    bars.dTop = 16;
    bars.useSide = 1;
    bars.nSide1 = 1;
    bars.nSide2 = 1;
    bars.dSide1 = 12;
    bars.dSide2 = 12;
  }
  bars.useTransverse = 1;
  bars.dTrans1 = 8;
  bars.sTrans1 = 20;
  bars.legsTrans1 = 2;
  return bars;
}

// Colour of a pixel of the window's client area.
COLORREF ClientPixel(HWND window, int x, int y) {
  HDC dc = GetDC(window);
  const COLORREF colour = GetPixel(dc, x, y);
  ReleaseDC(window, dc);
  return colour;
}

int CountPlacedBars() {
  int count = 0;
  for (const BarPoint& p : DrawBarPoints) count += p.d > 0.0;
  return count;
}

TEST(SectionPictures, PreviewOfEveryTypeShowsItsBars) {
  for (const TypeCase& t : kTypes) {
    SCOPED_TRACE(t.name);
    const BarSet bars = PreviewBars(t.section.type);
    SecPreviewParam param{&t.section, &bars};
    std::memset(DrawBarPoints, 0, sizeof DrawBarPoints);
    INT_PTR answer = 0;
    bool painted = false;
    int ticks = 0;
    RunModalWithSteps(
        [&] {
          answer = DialogBoxParamA(ResourceModule, "SecPreview", nullptr, DlgSecPreview,
                                   reinterpret_cast<LPARAM>(&param));
        },
        {[] { return FindThreadDialog(nullptr) != nullptr; },
         [&] {
           HWND dialog = FindThreadDialog(nullptr);
           SetWindowPos(dialog, nullptr, 0, 0, 420, 460, SWP_NOMOVE | SWP_NOZORDER);
           UpdateWindow(dialog);
           return true;
         },
         // the window reaches the screen some ticks after it was sized
         [&ticks] { return ++ticks > 5; },
         [&] {
           HWND dialog = FindThreadDialog(nullptr);
           const std::string file = std::string("screenshot_secpreview_") + t.name + ".bmp";
           SaveWindowPicture(dialog, file.c_str());
           RECT client;
           GetClientRect(dialog, &client);
           // white in the corner, the section's grey somewhere down the middle
           bool grey = false;
           for (int y = 0; y < client.bottom && !grey; ++y)
             grey = ClientPixel(dialog, client.right / 2, y) == RGB(192, 192, 192);
           painted = grey && ClientPixel(dialog, 2, 2) == RGB(255, 255, 255);
           return true;
         },
         [&] {
           SendMessageA(FindThreadDialog(nullptr), WM_COMMAND, IDCANCEL, 0);
           return true;
         }});
    EXPECT_EQ(answer, 2);
    EXPECT_TRUE(painted);
    EXPECT_GE(CountPlacedBars(), t.section.type == kSectionRing ? 8 : 5) << "bars placed for the paint";
  }
}

// A window that paints the required-area picture of one section into its client area.
struct ResultWindow {
  const SectionData* section;
  const ArmPar* result;
  int view;
};
ResultWindow shownResult;

LRESULT CALLBACK ResultWndProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_PAINT && shownResult.section) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    RECT client;
    GetClientRect(window, &client);
    const ReportContext context = CurrentReportContext(false);
    {
      GdiCanvas canvas(dc);
      DrawSectionResult(&canvas, CanvasRect{client.left, client.top, client.right, client.bottom},
                        context, shownResult.section, shownResult.result,
                        std::abs(context.font.height), shownResult.view);
    }
    EndPaint(window, &paint);
    return 0;
  }
  return DefWindowProcA(window, message, wparam, lparam);
}

TEST(SectionPictures, RequiredAreasOfEveryTypeAndAFailure) {
  WNDCLASSA wc = {};
  wc.lpfnWndProc = ResultWndProc;
  wc.hInstance = GetModuleHandleA(nullptr);
  wc.lpszClassName = "SectionResultTest";
  wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
  RegisterClassA(&wc);

  ArmPar result;
  std::memset(&result, 0, sizeof result);
  const float areas[7] = {12.57f, 3.08f, 1.13f, 0.79f, 0, 6.28f, 2.01f};
  std::memcpy(result.row1, areas, sizeof areas);
  ArmPar failed = result;
  failed.status = 1;

  struct Shot {
    const TypeCase* type;
    const ArmPar* result;
    int view;
    const char* file;
  };
  const Shot shots[] = {
      {&kTypes[0], &result, 0, "screenshot_secresult_rect.bmp"},
      {&kTypes[0], &result, 1, "screenshot_secresult_rect_view1.bmp"},
      {&kTypes[1], &result, 0, "screenshot_secresult_tbottom.bmp"},
      {&kTypes[2], &result, 0, "screenshot_secresult_ttop.bmp"},
      {&kTypes[3], &result, 0, "screenshot_secresult_iform.bmp"},
      {&kTypes[3], &result, 1, "screenshot_secresult_iform_view1.bmp"},
      {&kTypes[4], &result, 0, "screenshot_secresult_ring.bmp"},
      {&kTypes[2], &failed, 0, "screenshot_secresult_failed.bmp"},
  };
  for (const Shot& s : shots) {
    SCOPED_TRACE(s.file);
    shownResult = ResultWindow{&s.type->section, s.result, s.view};
    HWND window = CreateWindowExA(0, "SectionResultTest", "", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                                  0, 0, 260, 300, nullptr, nullptr, GetModuleHandleA(nullptr),
                                  nullptr);
    ASSERT_NE(window, nullptr);
    UpdateWindow(window);
    PumpMessages(200);
    SaveWindowPicture(window, s.file);
    RECT client;
    GetClientRect(window, &client);
    const COLORREF middle = ClientPixel(window, client.right / 2, client.bottom / 2);
    // a failed selection fills the section red; otherwise the section stays white
    EXPECT_EQ(middle == RGB(255, 0, 0), s.result->status != 0);
    DestroyWindow(window);
  }
  shownResult = ResultWindow{};
}

TEST(SectionPictures, SectionTypeBitmapsAreInTheDialogLibrary) {
  const int ids[] = {23001, 23002, 23003, 23005, 23006, 23301, 23302, 23303, 23305,
                     23306, 23311, 23315, 23316, 32500, 32501, 32502, 32503, 32504};
  for (int id : ids) {
    SCOPED_TRACE(id);
    HBITMAP bitmap = static_cast<HBITMAP>(
        LoadImageA(ResourceModule, MAKEINTRESOURCEA(id), IMAGE_BITMAP, 0, 0, 0));
    ASSERT_NE(bitmap, nullptr);
    BITMAP info;
    ASSERT_NE(GetObjectA(bitmap, sizeof info, &info), 0);
    // small enough for the general pages, all of one size
    EXPECT_EQ(info.bmWidth, 140);
    EXPECT_EQ(info.bmHeight, 120);
    DeleteObject(bitmap);
  }
}

}  // namespace
