// Speed of a repaint of the detailing sheets through GDI, as the sheet's window paints them:
// the A3 sheet, the first and the second A4 sheet and the cage sheet of each column of the
// sheet's pictures, drawn into a memory device context of the window's size. The native
// benchmarks time the same render on the recording canvas; this one adds the platform.
#include <windows.h>

#include <benchmark/benchmark.h>

#include <vector>

#include "cmake/benchmark_check.h"
#include "detailing/detailing_fixtures.h"
#include "detailing/sheet_geometry.h"
#include "detailing/sheet_render.h"
#include "detailing/shtamp_texts.h"
#include "frame/rc_strings.h"
#include "output/gdi_canvas.h"

namespace {

constexpr int kToolbarHeight = 26;  // the sheet window's tool strip
constexpr int kSheetCount = 4;
const char* const kSheetNames[kSheetCount] = {"A3", "A4 sheet 1", "A4 sheet 2", "cage sheet"};

SheetView ViewOf(int sheet) {
  if (sheet == 0) return {{kSheetPaperA3, true}, false, 0};
  return {{kSheetPaperA4, false}, sheet == 3, 0};
}

// The client area of the sheet window sized for the paper as the window sizes itself.
RECT ClientOf(const SheetView& view) {
  SheetScreenMetrics m;
  m.maximisedWidth = GetSystemMetrics(SM_CXMAXIMIZED);
  m.maximisedHeight = GetSystemMetrics(SM_CYMAXIMIZED);
  m.menuHeight = GetSystemMetrics(SM_CYMENU);
  m.captionHeight = GetSystemMetrics(SM_CYCAPTION);
  m.toolbarHeight = kToolbarHeight;
  m.verticalScrollWidth = GetSystemMetrics(SM_CXVSCROLL);
  m.horizontalScrollHeight = GetSystemMetrics(SM_CYHSCROLL);
  const SheetWindowSize size = ComputeSheetWindowSize(m, view.paper.paper, view.zoom);
  RECT frame = {0, 0, 0, 0};
  AdjustWindowRect(&frame, WS_OVERLAPPEDWINDOW, TRUE);
  return {0, 0, size.width - (frame.right - frame.left), size.height - (frame.bottom - frame.top)};
}

// A memory device context with a bitmap of the screen's format.
struct MemoryDc {
  HDC dc = nullptr;
  HBITMAP bitmap = nullptr;
  HGDIOBJ old = nullptr;
  int width, height;
  MemoryDc(int w, int h) : width(w), height(h) {
    HDC screen = GetDC(nullptr);
    dc = CreateCompatibleDC(screen);
    bitmap = CreateCompatibleBitmap(screen, w, h);
    ReleaseDC(nullptr, screen);
    if (dc && bitmap) old = SelectObject(dc, bitmap);
  }
  ~MemoryDc() {
    if (old) SelectObject(dc, old);
    if (bitmap) DeleteObject(bitmap);
    if (dc) DeleteDC(dc);
  }
  bool Ready() const { return dc && bitmap && old; }
  // The pixels that are not white, after the drawing has been flushed.
  double InkedPixels() const {
    GdiFlush();
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    std::vector<DWORD> pixels(static_cast<size_t>(width) * height);
    SelectObject(dc, old);  // GetDIBits wants the bitmap out of the device context
    const int lines = GetDIBits(dc, bitmap, 0, height, pixels.data(), &info, DIB_RGB_COLORS);
    SelectObject(dc, bitmap);
    if (lines != height) return -1;
    double inked = 0;
    for (DWORD p : pixels) inked += (p & 0xFFFFFF) != 0xFFFFFF;
    return inked;
  }
};

// One paint as the window's: the background erased, the pass prepared from the device, the
// sheet rendered through the GDI canvas. False when the pass or the render failed.
bool Repaint(const MemoryDc& memory, const SheetView& view, const DetailSheetContent* content) {
  PatBlt(memory.dc, 0, 0, memory.width, memory.height, WHITENESS);
  SheetTarget target = {};
  target.kind = CanvasKind::kScreen;
  ScreenSheetDevice& s = target.screen;
  s.client = {0, 0, memory.width, memory.height};
  s.toolbarHeight = kToolbarHeight;
  s.horizontalScrollHeight = GetSystemMetrics(SM_CYHSCROLL);
  s.verticalScrollWidth = GetSystemMetrics(SM_CXVSCROLL);
  s.screenWidth = GetDeviceCaps(memory.dc, HORZRES);
  s.screenHeight = GetDeviceCaps(memory.dc, VERTRES);
  s.dpiX = GetDeviceCaps(memory.dc, LOGPIXELSX);
  s.dpiY = GetDeviceCaps(memory.dc, LOGPIXELSY);
  SheetPass pass;
  if (PrepareSheetPass(view, target, FontSpec{}, &pass) != kSheetPassReady) return false;
  GdiCanvas canvas(memory.dc);
  const bool drawn = RenderSheet(&canvas, pass, Shtamp3, Shtamp4, content);
  GdiFlush();
  return drawn;
}

DetailingFixture Fixture(int index) {
  const DetailingFixture all[] = {WeldedRectangleFixture(), TiedFiveFaceFixture(),
                                  TiedFourThreeFixture(), TiedCircleFixture()};
  return all[index];
}

// range(0): the sheet (0 A3, 1 and 2 the A4 sheets, 3 the cage sheet); range(1): the column
// (0 welded rectangle, 1 tied 5 + 1, 2 tied 4 + 3, 3 tied circle). The cage sheet shows welded
// cages, so its columns are detailed with them.
void DetailingSheetRepaint(benchmark::State& bench) {
  UseRcStringsAsMessages(PELMO_BINARY_DIR);
  const int sheet = static_cast<int>(bench.range(0));
  DetailingFixture f = Fixture(static_cast<int>(bench.range(1)));
  if (sheet == 3) f.option = kDetailWeldedCages;
  bench.SetLabel(std::string(kSheetNames[sheet]) + ", " + f.name);
  const SheetView view = ViewOf(sheet);
  const RECT client = ClientOf(view);
  MemoryDc memory(client.right, client.bottom);
  if (!BenchmarkSucceeded(bench, memory.Ready(), "no memory device context")) return;
  const DetailSheetContent content = {&f.column, f.option, sheet == 2 ? 2 : 1, 0.0, nullptr};
  // The frame and title block alone ink some pixels; the column's drawings, tables and texts
  // a third as many again at least.
  if (!BenchmarkSucceeded(bench, Repaint(memory, view, nullptr), "the empty sheet was not drawn")) return;
  const double empty = memory.InkedPixels();
  if (!BenchmarkSucceeded(bench, Repaint(memory, view, &content), "the sheet was not drawn")) return;
  const double full = memory.InkedPixels();
  const double area = static_cast<double>(memory.width) * memory.height;
  if (!BenchmarkInRange(bench, "the empty sheet's inked share of the window", empty / area, 0.002, 0.5) ||
      !BenchmarkInRange(bench, "the column's inked pixels over the empty sheet's", full / empty, 1.3, 1e3))
    return;
  for (auto _ : bench)
    if (!BenchmarkSucceeded(bench, Repaint(memory, view, &content), "the sheet was not drawn")) break;
  bench.counters["width"] = memory.width;
  bench.counters["height"] = memory.height;
}
BENCHMARK(DetailingSheetRepaint)
    ->ArgsProduct({{0, 1, 2, 3}, {0, 1, 2, 3}})
    ->ArgNames({"sheet", "column"})
    ->Unit(benchmark::kMillisecond);

}  // namespace
