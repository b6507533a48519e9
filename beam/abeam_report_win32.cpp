// The pictures of the beam reinforcement report as the platform makes them: each picture an
// enhanced metafile drawn through a GDI canvas, each bitmap one of the dialog library.
#include "beam/abeam_report_win32.h"

#include <windows.h>

#include "frame/app.h"  // ResourceModule
#include "output/gdi_canvas.h"
#include "output/rtf_picture.h"

namespace {

void WriteBitmap(void*, int id) {
  if (!ResourceModule) return;
  if (HBITMAP bitmap = LoadBitmapA(ResourceModule, MAKEINTRESOURCEA(id))) WriteRtfBitmap(bitmap);
}

void WritePicture(void*, const ABeamReportPicture& picture) {
  HDC reference = nullptr;
  HDC dc = BeginRtfPicture(picture.width, picture.height, &reference);
  if (dc) {
    GdiCanvas canvas(dc);
    picture.draw(&canvas, CanvasRect{0, 0, picture.width, picture.height}, picture.data);
  }
  // Without a metafile this only gives the screen's device context back.
  EndRtfPicture(dc, reference, picture.width, picture.height, picture.goalWidth,
                picture.goalHeight, 0, 0);
}

}  // namespace

ABeamReportPictures ABeamReportPicturesOfThePlatform() {
  return ABeamReportPictures{nullptr, WriteBitmap, WritePicture};
}
