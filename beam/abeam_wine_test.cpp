// The beam reinforcement calculation and report under Wine: the library's selection of a
// two-span beam with a cantilever, the report with its metafile pictures read whole by both
// rich-edit classes, and the beam pictures drawn through GDI and saved for review.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "beam/abeam_calc.h"
#include "beam/abeam_report.h"
#include "beam/abeam_report_win32.h"
#include "beam/beam_elevation.h"
#include "beam/beam_scheme.h"
#include "frame/config.h"
#include "frame/messages.h"
#include "frame/wine_harness.h"
#include "output/gdi_canvas.h"
#include "output/report_context.h"
#include "output/rich_edit_reader.h"
#include "output/rtf_writer.h"

namespace {

void SetUpBeam(BeamState* s) {
  std::memset(s, 0, sizeof *s);
  SetBeamDefaults(s, kBeamReinforcementMode);
  s->resultFlag1 = 1;
  s->geometry.lastSpan = 1;
  s->geometry.rightCantilever = 1;
  s->geometry.leftFixed = 1;
  const double lengths[] = {0, 6, 4.5, 0, 0, 0, 1.5};
  for (int p = 0; p < kBeamPartCount; ++p) s->geometry.partLength[p] = lengths[p];
  s->section.type = 0;
  s->section.b = 30;
  s->section.h = 60;
  s->section.a = s->section.a2 = 4;
  s->loads.caseCount = 2;
  BeamLoadCase& dead = s->loads.cases[0];
  dead.selfWeight = 1;
  dead.loadCount = 2;
  dead.load[0] = BeamLoad{kUniformLoad, 1, 15e3, 0, 0};
  dead.load[1] = BeamLoad{kConcentratedForce, 2, 40e3, 2, 0};
  BeamLoadCase& live = s->loads.cases[1];
  live.caseKind = 2;
  live.longTermShare = 0.3;
  live.loadCount = 3;
  live.load[0] = BeamLoad{kPartialLoad, 1, 8e3, 1, 3};
  live.load[1] = BeamLoad{kConcentratedMoment, 2, -20e3, 3, 0};
  live.load[2] = BeamLoad{kConcentratedForce, 0, 10e3, 1.5, 0};
  s->concrete.density = 2400;
  StartBeamState(s, kBeamReinforcementMode);
  s->zoneCount[1] = 3;
  s->zoneLength[1][0] = 1.5;
  s->zoneLength[1][1] = 3;
  s->zoneLength[1][2] = 1.5;
}

// A picture drawn through GDI into a bitmap and written as a 24-bit BMP for review.
template <typename Draw>
void SavePicture(const char* file, int width, int height, Draw draw) {
  HDC screen = GetDC(nullptr);
  HDC dc = CreateCompatibleDC(screen);
  BITMAPINFO info = {};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 24;
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ old = SelectObject(dc, bitmap);
  {
    GdiCanvas canvas(dc);
    draw(&canvas, CanvasRect{0, 0, width, height});
  }
  GdiFlush();
  const int stride = (width * 3 + 3) & ~3;
  BITMAPFILEHEADER head = {};
  head.bfType = 0x4D42;
  head.bfOffBits = sizeof head + sizeof info.bmiHeader;
  head.bfSize = head.bfOffBits + stride * height;
  if (std::FILE* f = std::fopen((ProgramFolder() + file).c_str(), "wb")) {
    std::fwrite(&head, sizeof head, 1, f);
    std::fwrite(&info.bmiHeader, sizeof info.bmiHeader, 1, f);
    std::fwrite(bits, stride * height, 1, f);
    std::fclose(f);
  }
  SelectObject(dc, old);
  DeleteObject(bitmap);
  DeleteDC(dc);
  ReleaseDC(nullptr, screen);
}

TEST(ABeamWine, CalculateAndReportOpenInBothRichEditClasses) {
  SetUpBeam(&ABeam);
  SectionCheckSink section{nullptr, [](void*, int, int) {}, [](void*, int) { return true; }};
  ABeamCheckSink sink{nullptr, [](void*, const FieldProblem&) { ADD_FAILURE(); },
                      [](void*, const BeamLoadFault&) { ADD_FAILURE(); }, [](void*, int) {},
                      &section};
  const ArmCallSettings settings{GetCodeFlag(), GetMaxPercent()};
  const ABeamCalcResult result =
      CalcABeam(&ABeam, settings, &sink, BeamForceTable, &BeamEnvelopes);
  ASSERT_EQ(result.status, kABeamCalcDone);
  EXPECT_EQ(+ABeam.zoneArm[1][1].status, 0);
  EXPECT_GT(+ABeam.zoneArm[1][1].row1[0], 0.0f);

  SetIniValue("GENERAL", "MessageLevel", "1");
  ASSERT_EQ(WriteABeamReport(CurrentReportContext(true), ABeam, BeamForceTable, BeamEnvelopes,
                             ABeamReportPicturesOfThePlatform()), 1);
  SetIniValue("GENERAL", "MessageLevel", nullptr);
  for (const char* cls : {"RICHEDIT", "RichEdit20A"}) {
    LoadedReport shown = LoadIntoRichEdit(cls, GetRtfReportPath());
    EXPECT_TRUE(shown.read) << cls;
    EXPECT_NE(shown.text.find(GetMsg(5500)), std::string::npos) << cls;
    EXPECT_NE(shown.text.find(GetMsg(52201)), std::string::npos) << cls;
    EXPECT_GT(shown.objects, 30) << cls;
  }

  // The pictures as a page shows them, for review.
  SavePicture("beam_scheme_case1.bmp", 600, 300, [](Canvas* c, const CanvasRect& box) {
    DrawBeamScheme(c, box, CurrentReportContext(false), ABeam.loads.cases[1], ABeam, 2);
  });
  SavePicture("beam_scheme_case0.bmp", 600, 300, [](Canvas* c, const CanvasRect& box) {
    DrawBeamScheme(c, box, CurrentReportContext(false), ABeam.loads.cases[0], ABeam, -10);
  });
  static double m[kBeamForceRows], q[kBeamForceRows];
  for (int r = 0; r < kBeamForceRows; ++r) {
    m[r] = BeamEnvelopes.mMax[r][0] / 1000;
    q[r] = BeamEnvelopes.qMax[r][0] / 1000;
  }
  SavePicture("beam_diagrams.bmp", 600, 300, [](Canvas* c, const CanvasRect& box) {
    DrawBeamDiagram(c, box, CurrentReportContext(false), m, q, ABeam.geometry,
                    kBeamPointsPerPart + 1);
  });
  SavePicture("beam_elevation.bmp", 700, 500, [](Canvas* c, const CanvasRect& box) {
    DrawABeamElevation(c, box, CurrentReportContext(false), ABeam);
  });
  SavePicture("beam_parts.bmp", 600, 400, [](Canvas* c, const CanvasRect& box) {
    DrawBeamParts(c, box, CurrentReportContext(false), ABeam);
  });
  SavePicture("beam_zone_bars.bmp", 600, 300, [](Canvas* c, const CanvasRect& box) {
    double values[kBeamPartCount * kBeamMaxZones];
    GetABeamResultValues(ABeam, 0, values);
    DrawABeamParts(c, box, CurrentReportContext(false), ABeam, values, "As");
  });
}

}  // namespace
