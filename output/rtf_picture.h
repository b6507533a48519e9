// Pictures of the report and the hand-over of the finished report (Windows).
//
// A picture is drawn on an enhanced-metafile canvas in pixels and written at a goal size in
// twips:
//   HDC reference;
//   HDC dc = BeginRtfPicture(600, 300, &reference);
//   { GdiCanvas canvas(dc); DrawSomething(&canvas, CanvasRect{0, 0, 600, 300}); }
//   EndRtfPicture(dc, reference, 600, 300, 6000, 2500, 0, 0);
#pragma once

#include <windows.h>

// Hands back the reference device context (the screen's) and returns the metafile's.
HDC BeginRtfPicture(int width, int height, HDC* reference);
// Closes the metafile and writes it: enhanced (key RTF 97, the default) or converted to a
// Windows metafile (any other value). Releases both device contexts.
void EndRtfPicture(HDC canvas, HDC reference, int width, int height, int goal_width,
                   int goal_height, int bitmap_flag, int bits_per_pixel);
// Writes `bitmap` at 20 twips per pixel and deletes it; the writer owns it from the call on.
void WriteRtfBitmap(HBITMAP bitmap);

// Opens (key Report 0) or prints the last report, when it was written complete.
void ShowRtfReport();
// Tests take the shell's part; the hook returns what ShellExecuteExA would.
using ShellExecuteHook = BOOL (*)(SHELLEXECUTEINFOA* info);
void SetShellExecuteHook(ShellExecuteHook hook);
