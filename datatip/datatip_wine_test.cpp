// The data tips driven over a real control: shown at a point, moved, hidden.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "datatip/datatip.h"

namespace {

struct TipFixture : ::testing::Test {
  HWND frame = nullptr, diagram = nullptr;
  void SetUp() override {
    ASSERT_TRUE(InitDataTip());
    // Not activated: Wine takes seconds to destroy an active top-level window.
    frame = CreateWindowEx(WS_EX_NOACTIVATE, "STATIC", "beam", WS_POPUP | WS_BORDER, 100, 100, 400, 300, nullptr,
                           nullptr, GetModuleHandle(nullptr), nullptr);
    ShowWindow(frame, SW_SHOWNA);
    diagram = CreateWindowEx(0, "STATIC", "", WS_CHILD | WS_VISIBLE, 20, 30, 300, 150, frame, nullptr,
                             GetModuleHandle(nullptr), nullptr);
    ASSERT_NE(diagram, nullptr);
  }
  void TearDown() override { DestroyWindow(frame); }
};

// The shown text of a tip, "" while it is hidden.
std::string TipText(HWND tip) {
  char text[1024] = "";
  if (IsWindowVisible(tip)) GetWindowText(tip, text, sizeof text);
  return text;
}

RECT ScreenRect(HWND w) {
  RECT r;
  GetWindowRect(w, &r);
  return r;
}

TEST_F(TipFixture, ATipIsShownAtThePointMovedAndHidden) {
  HWND tip = CreateDataTip(diagram);
  ASSERT_NE(tip, nullptr);
  EXPECT_FALSE(IsWindowVisible(tip));

  ASSERT_TRUE(SetDataTip(tip, 50, 40, "L=1,50,M=12,3,Q=4,0"));
  EXPECT_TRUE(IsWindowVisible(tip));
  EXPECT_EQ(TipText(tip), "L=1,50,M=12,3,Q=4,0");
  POINT p{50, 40};
  ClientToScreen(diagram, &p);
  RECT r = ScreenRect(tip);
  EXPECT_GT(r.left, p.x);  // beside the point, not over it
  EXPECT_LT(r.left, p.x + 40);
  EXPECT_GT(r.top, p.y);
  EXPECT_LT(r.top, p.y + 40);
  EXPECT_GT(r.right - r.left, 40);  // wide enough for the text
  EXPECT_NE(GetForegroundWindow(), tip);

  ASSERT_TRUE(SetDataTip(tip, 150, 60, "L=3,00"));
  RECT moved = ScreenRect(tip);
  EXPECT_EQ(moved.left - r.left, 100);
  EXPECT_EQ(moved.top - r.top, 20);
  EXPECT_EQ(TipText(tip), "L=3,00");

  EXPECT_TRUE(HideDataTip(tip));
  EXPECT_FALSE(IsWindowVisible(tip));
  EXPECT_TRUE(SetDataTip(tip, 10, 10, ""));  // an empty text hides as well
  EXPECT_FALSE(IsWindowVisible(tip));
}

TEST_F(TipFixture, LongTextsAreCutAndOtherWindowsRefused) {
  HWND tip = CreateDataTip(diagram);
  std::string text(1000, '7');
  ASSERT_TRUE(SetDataTip(tip, 5, 5, text.c_str()));
  EXPECT_EQ(TipText(tip).size(), static_cast<size_t>(DATATIP_MAX_TEXT));
  EXPECT_FALSE(SetDataTip(diagram, 5, 5, "x"));
  EXPECT_FALSE(HideDataTip(nullptr));
  EXPECT_EQ(CreateDataTip(nullptr), nullptr);
  // The tip goes with the window that owns it.
  DestroyWindow(frame);
  frame = nullptr;
  EXPECT_FALSE(IsWindow(tip));
}

}  // namespace

namespace {

// Not a test: with PELMO_SHOWCASE set, a tip stays on the screen for a picture.
TEST_F(TipFixture, Showcase) {
  if (std::getenv("PELMO_SHOWCASE") == nullptr) GTEST_SKIP();
  HWND tip = CreateDataTip(diagram);
  SetDataTip(tip, 120, 60, "L=2,40,M=-35,6,Q=12,0");
  DWORD end = GetTickCount() + 20000;
  while (static_cast<int>(end - GetTickCount()) > 0) {
    MSG m;
    while (PeekMessage(&m, nullptr, 0, 0, PM_REMOVE)) DispatchMessage(&m);
    Sleep(10);
  }
}

}  // namespace
