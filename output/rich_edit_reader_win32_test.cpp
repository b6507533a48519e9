#include "output/rich_edit_reader.h"

#include <richedit.h>
#include <richole.h>

#include <gtest/gtest.h>

#include <cstdio>

#include "frame/wine_harness.h"

namespace {

DWORD CALLBACK ReadStream(DWORD_PTR cookie, LPBYTE buffer, LONG size, LONG* got) {
  std::FILE* file = reinterpret_cast<std::FILE*>(cookie);
  *got = static_cast<LONG>(std::fread(buffer, 1, size, file));
  return 0;
}

// Shows the control on the display, copies what it shows into a BMP file for a look by eye
// and counts the dark pixels.
int RenderShown(HWND edit, const char* bmp_path) {
  const int width = 800, height = 600;
  SetWindowPos(edit, HWND_TOP, 0, 0, width, height, SWP_SHOWWINDOW);
  UpdateWindow(edit);
  PumpMessages(300);
  BITMAPINFO info = {};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  DWORD* bits = nullptr;
  HDC dc = CreateCompatibleDC(nullptr);
  HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, reinterpret_cast<void**>(&bits), nullptr, 0);
  HGDIOBJ kept = SelectObject(dc, bitmap);
  HDC shown = GetDC(edit);
  BitBlt(dc, 0, 0, width, height, shown, 0, 0, SRCCOPY);
  ReleaseDC(edit, shown);
  GdiFlush();
  int dark = 0;
  for (int i = 0; i < width * height; ++i)
    if ((bits[i] & 0xFF) < 128) ++dark;
  BITMAPFILEHEADER head = {};
  head.bfType = 0x4D42;
  head.bfOffBits = sizeof head + sizeof info.bmiHeader;
  head.bfSize = head.bfOffBits + width * height * 4;
  if (std::FILE* out = std::fopen(bmp_path, "wb")) {
    std::fwrite(&head, sizeof head, 1, out);
    std::fwrite(&info.bmiHeader, sizeof info.bmiHeader, 1, out);
    std::fwrite(bits, 4, static_cast<std::size_t>(width) * height, out);
    std::fclose(out);
  }
  SelectObject(dc, kept);
  DeleteObject(bitmap);
  DeleteDC(dc);
  return dark;
}

}  // namespace

// Streams the RTF file into a rich-edit control of the given class, as a reader opens it.
LoadedReport LoadIntoRichEdit(const char* window_class, const std::string& path) {
  LoadedReport result{false, "", -1, 0};
  HWND edit = CreateWindowExA(0, window_class, "", WS_POPUP | ES_MULTILINE, 0, 0, 600, 400,
                              nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
  EXPECT_NE(edit, nullptr) << window_class;
  if (!edit) return result;
  std::FILE* file = std::fopen(path.c_str(), "rb");
  EDITSTREAM stream = {reinterpret_cast<DWORD_PTR>(file), 0, ReadStream};
  LRESULT count = SendMessageA(edit, EM_STREAMIN, SF_RTF, reinterpret_cast<LPARAM>(&stream));
  std::fclose(file);
  result.read = count > 0 && stream.dwError == 0;
  char text[8192] = "";
  GetWindowTextA(edit, text, sizeof text);
  result.text = text;
  IRichEditOle* ole = nullptr;
  if (SendMessageA(edit, EM_GETOLEINTERFACE, 0, reinterpret_cast<LPARAM>(&ole)) && ole) {
    result.objects = ole->GetObjectCount();
    ole->Release();
  }
  result.dark_pixels = RenderShown(edit, (std::string(window_class) + "_report.bmp").c_str());
  DestroyWindow(edit);
  return result;
}

