// Metafile pictures of the report and its hand-over to the shell.
#include "output/rtf_picture.h"

#include <shellapi.h>

#include <new>

#include "frame/config.h"
#include "output/rtf_writer.h"

namespace {
// While this is null, ShowRtfReport calls the real ShellExecuteExA.
ShellExecuteHook shell_hook = nullptr;
}

// The metafile's frame is in hundredths of a millimetre. 600 pixels on a screen 1920 pixels and
// 508 mm wide give 600 * 508 * 100 / 1920 = 15875, that is 158.75 mm. The screen's context stays
// open until EndRtfPicture releases it.
HDC BeginRtfPicture(int width, int height, HDC* reference) {
  HDC screen = GetDC(nullptr);
  *reference = screen;
  int horizontal = GetDeviceCaps(screen, HORZRES), vertical = GetDeviceCaps(screen, VERTRES);
  RECT frame{0, 0, 0, 0};
  if (horizontal > 0) frame.right = width * GetDeviceCaps(screen, HORZSIZE) * 100 / horizontal;
  if (vertical > 0) frame.bottom = height * GetDeviceCaps(screen, VERTSIZE) * 100 / vertical;
  return CreateEnhMetaFileA(screen, nullptr, &frame, "\0");
}

void EndRtfPicture(HDC canvas, HDC reference, int width, int height, int goal_width,
                   int goal_height, int bitmap_flag, int bits_per_pixel) {
  // Closing ends the drawing; the canvas handle is invalid from here on.
  HENHMETAFILE metafile = canvas ? CloseEnhMetaFile(canvas) : nullptr;
  bool enhanced = ReadIniInt("GENERAL", "RTF", 97, IniPath()) == 97;
  UINT size = 0;
  if (metafile) {
    size = enhanced ? GetEnhMetaFileBits(metafile, 0, nullptr)
                    : GetWinMetaFileBits(metafile, 0, nullptr, MM_ANISOTROPIC, reference);
  }
  // The calls above only asked for the size; the bits are fetched now, and a different length on
  // the second call drops the picture.
  unsigned char* bits = size ? new (std::nothrow) unsigned char[size] : nullptr;
  if (bits) {
    UINT got = enhanced ? GetEnhMetaFileBits(metafile, size, bits)
                        : GetWinMetaFileBits(metafile, size, bits, MM_ANISOTROPIC, reference);
    if (got != size) size = 0;
  }
  // Released only now, because fetching the bits needs the metafile and, for the Windows form, the
  // reference context.
  if (metafile) DeleteEnhMetaFile(metafile);
  if (reference) ReleaseDC(nullptr, reference);
  if (bits && size)
    WriteRtfPictureData(bits, size, width, height, goal_width, goal_height, enhanced,
                        bitmap_flag, bits_per_pixel);
  delete[] bits;
}

void WriteRtfBitmap(HBITMAP bitmap) {
  if (!bitmap) return;
  BITMAP info;
  if (!GetObjectA(bitmap, sizeof info, &info)) {
    DeleteObject(bitmap);
    return;
  }
  int depth = info.bmPlanes * info.bmBitsPixel;
  // Depths are rounded up to 1, 4, 8 or 24, and anything above 8 becomes 24: both 16 and 32 bits
  // are written as 24.
  int bits_per_pixel = depth <= 1 ? 1 : depth <= 4 ? 4 : depth <= 8 ? 8 : 24;
  HDC reference;
  HDC canvas = BeginRtfPicture(info.bmWidth, info.bmHeight, &reference);
  HDC source = CreateCompatibleDC(reference);
  HGDIOBJ kept = SelectObject(source, bitmap);
  BitBlt(canvas, 0, 0, info.bmWidth, info.bmHeight, source, 0, 0, SRCCOPY);
  // A bitmap still selected into a context cannot be deleted, so the former one goes back first.
  SelectObject(source, kept);
  DeleteDC(source);
  WriteRtfEmptyPars(1);
  // 20 twips are one point, so 100 pixels are shown 2000 twips or 100 points wide.
  EndRtfPicture(canvas, reference, info.bmWidth, info.bmHeight, info.bmWidth * 20,
                info.bmHeight * 20, 1, bits_per_pixel);
  DeleteObject(bitmap);
}

void SetShellExecuteHook(ShellExecuteHook hook) { shell_hook = hook; }

void ShowRtfReport() {
  // A report abandoned after a failed write is not handed on as if it were whole.
  if (!RtfReportComplete()) return;
  SHELLEXECUTEINFOA info = {};
  info.cbSize = sizeof info;
  info.fMask = SEE_MASK_FLAG_DDEWAIT;
  // Any value other than 0 prints.
  info.lpVerb = ReadIniInt("GENERAL", "Report", 0, IniPath()) ? "print" : "open";
  info.lpFile = GetRtfReportPath();
  info.nShow = SW_SHOWNORMAL;
  if (shell_hook) shell_hook(&info);
  else ShellExecuteExA(&info);
}
