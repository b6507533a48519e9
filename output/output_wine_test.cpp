// The report writer, the canvas and the drawing-file dialogs in the real program under Wine.
#include <windows.h>
#include <richedit.h>
#include <richole.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "frame/app.h"
#include "frame/messages.h"
#include "frame/test_files.h"
#include "frame/wine_harness.h"
#include "output/dxf_dialog.h"
#include "output/dxf_file.h"
#include "output/dxf_test_state.h"
#include "output/gdi_canvas.h"
#include "output/plot.h"
#include "output/rtf_picture.h"
#include "output/rtf_writer.h"
#include "output/rich_edit_reader.h"

namespace {

// The bytes of the first picture whose words end with `words` in the report's text.
std::string PictureBytes(const std::string& file, const std::string& words) {
  std::size_t start = file.find(words);
  if (start == std::string::npos) return "";
  start += words.size();
  std::size_t end = file.find('}', start);
  std::string bytes;
  for (std::size_t i = start; i + 1 < end; i += 2)
    bytes += static_cast<char>(std::stoi(file.substr(i, 2), nullptr, 16));
  return bytes;
}

void DrawTestPicture(Canvas* canvas) {
  canvas->SetPen({PenStyle::kSolid, 2, RGB(0, 0, 128)});
  canvas->SetBrush({BrushStyle::kSolid, RGB(192, 192, 192)});
  PlotRect(canvas, 10, 10, 590, 290);
  canvas->SetBrush({BrushStyle::kSolid, RGB(0, 0, 0)});
  PlotEllipse(canvas, 280, 130, 320, 170);
  PlotArc(canvas, 300, 150, 0, 180, 100);
  canvas->SetTextAlign(kAlignCenter | kAlignBaseline);
  PlotText(canvas, 300, 280, "\xd1\xe5\xf7\xe5\xed\xe8\xe5 1-1");  // "Сечение 1-1"
}

class ReportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetIniValue("GENERAL", "RTFReport", nullptr);
    SetIniValue("GENERAL", "RTF", nullptr);
    SetIniValue("GENERAL", "Report", nullptr);
    ClearShownBoxes();
  }
  void TearDown() override { SetIniValue("GENERAL", "RTF", nullptr); }
};

// "Отчёт о расчёте" in code page 1251.
const char kTitle[] = "\xce\xf2\xf7\xb8\xf2 \xee \xf0\xe0\xf1\xf7\xb8\xf2\xe5";

TEST_F(ReportTest, AReportOpensInRichEditWithItsTextAndPictures) {
  ASSERT_EQ(OpenRtf(), 1);
  WriteRtfPar(kTitle, kRtfCentre);
  WriteRtfPar(("b = \\f2 30 \\f0 " + EscapeRtfText("cm {user}")).c_str(), kRtfLeft);
  WriteRtfPar("3 \\f1 \\'c6\\f0 20", kRtfLeft);  // the bars' diameter sign
  // As the generators do: a paragraph of its own before a table.
  WriteRtfEmptyPars(1);
  BeginRtfRow3(20, 60);
  WriteRtfCell("a", kRtfPlain, kRtfLeft);
  WriteRtfCell("\\f1 s\\f0  = 1", kRtfBold, kRtfCentre);
  WriteRtfCell("\xea\xcd", kRtfPlain, kRtfRight);
  EndRtfRow();
  HDC reference;
  HDC dc = BeginRtfPicture(600, 300, &reference);
  ASSERT_NE(dc, nullptr);
  {
    GdiCanvas canvas(dc);
    EXPECT_EQ(canvas.Kind(), CanvasKind::kMetafile);
    DrawTestPicture(&canvas);
  }
  EndRtfPicture(dc, reference, 600, 300, 6000, 2500, 0, 0);
  SetIniValue("GENERAL", "RTF", "95");
  dc = BeginRtfPicture(200, 200, &reference);
  {
    GdiCanvas canvas(dc);
    DrawTestPicture(&canvas);
  }
  EndRtfPicture(dc, reference, 200, 200, 2000, 2000, 0, 0);
  HDC screen = GetDC(nullptr);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, 16, 10);
  ReleaseDC(nullptr, screen);
  WriteRtfBitmap(bitmap);
  ASSERT_EQ(CloseRtf(), 1);
  EXPECT_TRUE(ShownBoxes.empty());

  std::string path = GetRtfReportPath();
  EXPECT_EQ(path, ProgramFolder() + "pelmo.rtf");
  std::string file = ReadWholeFile(path);
  EXPECT_NE(file.find("{\\*\\shppict{\\pict\\picwgoal6000\\pichgoal2500\\picw600\\pich300\\emfblip\r\n"),
            std::string::npos);
  std::size_t wmf = file.find("{\\pict\\picwgoal2000\\pichgoal2000\\picw200\\pich200\\wmetafile8\r\n");
  ASSERT_NE(wmf, std::string::npos);
  EXPECT_NE(file.compare(wmf - 11, 11, "{\\*\\shppict"), 0);
  EXPECT_EQ(file.find("{\\*\\shppict", wmf), std::string::npos);
  EXPECT_NE(file.find("\\picwgoal320\\pichgoal200\\picw16\\pich10\\wmetafile8\r\n\\picbmp\\picbpp24\r\n"),
            std::string::npos);
  EXPECT_NE(file.find("{\\header "), std::string::npos);

  for (const char* window_class : {"RichEdit20A", "RichEdit"}) {
    if (!GetModuleHandleA(window_class[8] == '2' ? "riched20.dll" : "riched32.dll"))
      LoadLibraryA(window_class[8] == '2' ? "riched20.dll" : "riched32.dll");
    LoadedReport report = LoadIntoRichEdit(window_class, path);
    SCOPED_TRACE(window_class);
    EXPECT_TRUE(report.read);
    EXPECT_NE(report.text.find(kTitle), std::string::npos) << report.text;
    EXPECT_NE(report.text.find("cm {user}"), std::string::npos) << report.text;
    EXPECT_NE(report.text.find("\xea\xcd"), std::string::npos) << report.text;
    EXPECT_GE(report.objects, 2);
    EXPECT_GT(report.dark_pixels, 200);  // the text is shown
  }
  CopyFileA(path.c_str(), "wine_sample_report.rtf", FALSE);

  // The Windows metafile in the report is one that the platform reads back.
  std::string wmf_bytes = PictureBytes(file, "\\wmetafile8\r\n");
  HENHMETAFILE converted = SetWinMetaFileBits(static_cast<UINT>(wmf_bytes.size()),
                                              reinterpret_cast<const BYTE*>(wmf_bytes.data()),
                                              nullptr, nullptr);
  EXPECT_NE(converted, nullptr);
  if (converted) DeleteEnhMetaFile(converted);

  // The enhanced metafile in the report holds the drawing: played back, it paints the grey
  // rectangle with its navy outline and the black bar.
  std::string bytes = PictureBytes(file, "\\emfblip\r\n");
  ASSERT_FALSE(bytes.empty());
  HENHMETAFILE metafile =
      SetEnhMetaFileBits(static_cast<UINT>(bytes.size()), reinterpret_cast<const BYTE*>(bytes.data()));
  ASSERT_NE(metafile, nullptr);
  HDC memory = CreateCompatibleDC(nullptr);
  HDC screen_dc = GetDC(nullptr);
  HBITMAP surface = CreateCompatibleBitmap(screen_dc, 600, 300);
  ReleaseDC(nullptr, screen_dc);
  HGDIOBJ kept = SelectObject(memory, surface);
  PatBlt(memory, 0, 0, 600, 300, WHITENESS);
  RECT frame{0, 0, 600, 300};
  EXPECT_TRUE(PlayEnhMetaFile(memory, metafile, &frame));
  EXPECT_EQ(GetPixel(memory, 100, 100), RGB(192, 192, 192));
  EXPECT_EQ(GetPixel(memory, 300, 150), RGB(0, 0, 0));
  EXPECT_EQ(GetPixel(memory, 3, 3), RGB(255, 255, 255));
  SelectObject(memory, kept);
  DeleteObject(surface);
  DeleteDC(memory);
  DeleteEnhMetaFile(metafile);
}

// A force file imported from another folder, or a start from elsewhere, moves the working
// folder: the report is still written in the program folder, with the header of its
// template there.
TEST_F(ReportTest, TheReportKeepsItsPlaceAndHeaderWhereverTheWorkingFolderIs) {
  char kept[MAX_PATH];
  GetCurrentDirectoryA(sizeof kept, kept);
  const std::string elsewhere = ProgramFolder() + "imports";
  CreateDirectoryA(elsewhere.c_str(), nullptr);
  ASSERT_TRUE(SetCurrentDirectoryA(elsewhere.c_str()));
  ASSERT_EQ(OpenRtf(), 1);
  WriteRtfPar(kTitle, kRtfCentre);
  ASSERT_EQ(CloseRtf(), 1);
  SetCurrentDirectoryA(kept);
  EXPECT_EQ(GetRtfReportPath(), ProgramFolder() + "pelmo.rtf");
  EXPECT_NE(ReadWholeFile(ProgramFolder() + "pelmo.rtf").find("{\\header "), std::string::npos);
  EXPECT_EQ(GetFileAttributesA((elsewhere + "\\pelmo.rtf").c_str()), INVALID_FILE_ATTRIBUTES);
  RemoveDirectoryA(elsewhere.c_str());
}

TEST_F(ReportTest, HeldNamesAreSkipped) {
  HANDLE held[12];
  char name[32];
  for (int i = 0; i < 12; ++i) {
    if (i == 0) std::snprintf(name, sizeof name, "pelmo.rtf");
    else std::snprintf(name, sizeof name, "pelmo%d.rtf", i);
    held[i] = CreateFileA((ProgramFolder() + name).c_str(), GENERIC_WRITE, 0, nullptr,
                          CREATE_ALWAYS, 0, nullptr);
    ASSERT_NE(held[i], INVALID_HANDLE_VALUE);
    if (i == 1) {
      ASSERT_EQ(OpenRtf(), 1);
      EXPECT_EQ(GetRtfReportPath(), ProgramFolder() + "pelmo2.rtf");
      EXPECT_EQ(CloseRtf(), 1);
    }
  }
  EXPECT_EQ(OpenRtf(), 0);
  ASSERT_EQ(ShownBoxes.size(), 1u);
  EXPECT_EQ(ShownBoxes[0].text, GetMsg(30));
  for (HANDLE h : held) CloseHandle(h);
}

TEST_F(ReportTest, ShowRtfReportHandsOnlyWholeReportsToTheShell) {
  static std::string verb, file;
  static int calls;
  calls = 0;
  SetShellExecuteHook([](SHELLEXECUTEINFOA* info) -> BOOL {
    ++calls;
    verb = info->lpVerb;
    file = info->lpFile;
    EXPECT_EQ(info->nShow, SW_SHOWNORMAL);
    EXPECT_EQ(info->fMask, static_cast<ULONG>(SEE_MASK_FLAG_DDEWAIT));
    return TRUE;
  });
  ASSERT_EQ(OpenRtf(), 1);
  ASSERT_EQ(CloseRtf(), 1);
  ShowRtfReport();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(verb, "open");
  EXPECT_EQ(file, ProgramFolder() + "pelmo.rtf");
  SetIniValue("GENERAL", "Report", "1");
  ShowRtfReport();
  EXPECT_EQ(verb, "print");
  // A body call after the close abandons nothing that could be shown.
  WriteRtfPar("x", kRtfLeft);
  EXPECT_EQ(CloseRtf(), 0);
  ASSERT_EQ(ShownBoxes.size(), 1u);
  EXPECT_EQ(ShownBoxes[0].text, GetMsg(406));
  EXPECT_EQ(ShownBoxes[0].caption, GetMsg(0));
  EXPECT_TRUE(ShownBoxes[0].type & MB_ICONSTOP);
  ASSERT_EQ(OpenRtf(), 1);
  WriteRtfPar("x", kRtfLeft);
  WriteRtfPar("y", kRtfLeft);  // ...and the open report is abandoned by nobody: still whole
  ASSERT_EQ(CloseRtf(), 1);
  SetShellExecuteHook(nullptr);
}

// A 24-bit white picture of 100 x 100 pixels to draw on.
struct Surface {
  Surface() {
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = 100;
    info.bmiHeader.biHeight = -100;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    dc = CreateCompatibleDC(nullptr);
    bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, reinterpret_cast<void**>(&bits), nullptr, 0);
    kept = SelectObject(dc, bitmap);
    PatBlt(dc, 0, 0, 100, 100, WHITENESS);
  }
  ~Surface() {
    SelectObject(dc, kept);
    DeleteObject(bitmap);
    DeleteDC(dc);
  }
  COLORREF At(int x, int y) { return GetPixel(dc, x, y); }
  HDC dc;
  HBITMAP bitmap;
  HGDIOBJ kept;
  DWORD* bits = nullptr;
};

TEST(GdiCanvas, DrawsWithWhatIsSelectedAndRestoresTheDevice) {
  Surface surface;
  HGDIOBJ pen_before = GetCurrentObject(surface.dc, OBJ_PEN);
  {
    GdiCanvas canvas(surface.dc);
    EXPECT_EQ(canvas.Kind(), CanvasKind::kScreen);
    canvas.SetPen({PenStyle::kSolid, 1, RGB(0, 0, 0)});
    PlotLine(&canvas, 0, 5, 100, 5);
    CanvasRegion ring;
    AddRegionEllipse(&ring, {20, 20, 80, 80}, RegionOp::kUnion);
    AddRegionEllipse(&ring, {35, 35, 65, 65}, RegionOp::kDifference);
    canvas.FillRegion(ring, RGB(255, 0, 0));
    canvas.SetBrush({BrushStyle::kSolid, RGB(0, 0, 255)});
    PlotRect(&canvas, 85, 85, 95, 95);
    CanvasSize size = canvas.TextExtent("W", 1);
    EXPECT_GT(size.width, 0);
    EXPECT_GT(size.height, 0);
    EXPECT_EQ(canvas.TextExtent("", 0).width, 0);
  }
  EXPECT_EQ(surface.At(50, 5), RGB(0, 0, 0));
  EXPECT_EQ(surface.At(50, 6), RGB(255, 255, 255));
  EXPECT_EQ(surface.At(50, 50), RGB(255, 255, 255));  // the hole of the ring
  EXPECT_EQ(surface.At(50, 25), RGB(255, 0, 0));
  EXPECT_EQ(surface.At(90, 90), RGB(0, 0, 255));
  EXPECT_EQ(GetCurrentObject(surface.dc, OBJ_PEN), pen_before);
}

class DxfDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetUpDxfExportState();
  }
};

// A step on the open text-style dialog: checks the field the last refusal focused (0: the
// first step, which waits for the dialog), types `typed` and presses OK.
std::function<bool()> TypeAndPressOk(int focused, std::vector<std::pair<int, const char*>> typed) {
  return [=] {
    HWND dialog = FindThreadDialog(nullptr);
    if (!dialog && focused == 0) return false;
    EXPECT_NE(dialog, nullptr) << "the dialog closed after a refused number";
    if (!dialog) return true;
    if (focused != 0) {
      EXPECT_EQ(GetFocus(), GetDlgItem(dialog, focused));
    }
    for (const auto& item : typed) SetDlgItemTextA(dialog, item.first, item.second);
    SendMessageA(dialog, WM_COMMAND, IDOK, 0);
    return true;
  };
}

// A number that does not parse or lies outside its range is refused with the message naming
// the range and its field focused; the dialog stays and the style is unchanged until every
// number is accepted.
TEST_F(DxfDialogTest, TextStyleDialogRefusesNumbersOutsideTheirRanges) {
  ClearShownBoxes();
  char message[256];
  INT_PTR answer = 0;
  RunModalWithSteps(
      [&] { answer = DialogBoxParamA(ResourceModule, "DXFfile", nullptr, DlgDXFfile, 0); },
      {[] {
         HWND dialog = FindThreadDialog(nullptr);
         if (!dialog) return false;
         char text[32];
         GetDlgItemTextA(dialog, 1601, text, sizeof text);
         EXPECT_STREQ(text, "2.5");
         GetDlgItemTextA(dialog, 1603, text, sizeof text);
         EXPECT_STREQ(text, "15");
         return true;
       },
       TypeAndPressOk(0, {{1600, "gost.shx"}, {1601, "3.5"}, {1602, "abc"}, {1603, "0"}}),
       [] {
         EXPECT_STREQ(GetDxfFontFile(), "Romans.shx");
         EXPECT_EQ(GetDxfTextHeight(), 2.5);
         return true;
       },
       TypeAndPressOk(1602, {{1601, "1e300"}, {1602, "0.8"}}),
       TypeAndPressOk(1601, {{1601, "3.5"}})});
  EXPECT_EQ(answer, IDOK);
  ASSERT_EQ(ShownBoxes.size(), 2u);
  FormatDxfRangeMessage(kDxfWidthFactorRange, message, sizeof message);
  EXPECT_EQ(ShownBoxes[0].text, message);
  FormatDxfRangeMessage(kDxfTextHeightRange, message, sizeof message);
  EXPECT_EQ(ShownBoxes[1].text, message);
  EXPECT_TRUE(ShownBoxes[1].type & MB_ICONSTOP);
  EXPECT_STREQ(GetDxfFontFile(), "gost.shx");
  EXPECT_EQ(GetDxfTextHeight(), 3.5);
  EXPECT_EQ(GetDxfWidthFactor(), 0.8);
  EXPECT_EQ(GetDxfObliqueAngle(), 0.0);

  RunModalWithSteps(
      [&] { answer = DialogBoxParamA(ResourceModule, "DXFfile", nullptr, DlgDXFfile, 0); },
      {[] {
         HWND dialog = FindThreadDialog(nullptr);
         if (!dialog) return false;
         SetDlgItemTextA(dialog, 1601, "9");
         PostMessageA(dialog, WM_CLOSE, 0, 0);
         return true;
       }});
  EXPECT_EQ(answer, IDCANCEL);
  EXPECT_EQ(GetDxfTextHeight(), 3.5);
}

TEST_F(DxfDialogTest, OpenDxfAsksForTheFileAndFailsOnCancel) {
  std::string title = GetMsg(409);
  bool thrown = false;
  RunModalWithSteps(
      [&] {
        try {
          OpenDxf();
        } catch (int code) {
          thrown = code == 1;
        }
      },
      {[&] {
         HWND dialog = FindThreadDialog(title.c_str());
         if (!dialog) return false;
         PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
         return true;
       }});
  EXPECT_TRUE(thrown);
  EXPECT_FALSE(DxfFileOpen());

  std::string path = ProgramFolder() + "wine_sheet.dxf";
  DeleteFileA(path.c_str());
  thrown = false;
  RunModalWithSteps(
      [&] {
        try {
          OpenDxf();
        } catch (int) {
          thrown = true;
        }
      },
      {[&] {
         HWND dialog = FindThreadDialog(title.c_str());
         if (!dialog) return false;
         // The name field of the explorer-style dialog.
         SetDlgItemTextA(dialog, 0x480, path.c_str());
         SetDlgItemTextA(dialog, 0x47c, path.c_str());
         PostMessageA(dialog, WM_COMMAND, IDOK, 0);
         return true;
       }});
  ASSERT_FALSE(thrown);
  ASSERT_TRUE(DxfFileOpen());
  SetDxfLayer(3);
  PlotLine(nullptr, 1000, 500, 2000, 500);
  PlotText(nullptr, 1000, 600, kTitle);
  PlotArc(nullptr, 1500, 1500, 0, 360, 200);
  EXPECT_TRUE(CloseDxf());
  std::string file = ReadWholeFile(path);
  EXPECT_NE(file.find("LINE\r\n 100\r\nAcDbEntity\r\n 8\r\nCONCRETE\r\n"), std::string::npos);
  EXPECT_NE(file.find(" 20\r\n242.000000\r\n"), std::string::npos);
  std::string folder = ProgramFolder();
  folder.pop_back();
  EXPECT_STRCASEEQ(GetIniValue("GENERAL", "DXFDir").c_str(), folder.c_str());
}

}  // namespace
