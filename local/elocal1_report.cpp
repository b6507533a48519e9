// The local-compression report: the scheme's pictures and dimensions, the load, the
// concrete, the meshes, the warnings and the factors.
#include "local/elocal1_report.h"

#include <cstdio>
#include <string>

#include "frame/messages.h"
#include "frame/units.h"
#include "local/elocal1_messages.h"
#include "local/local_report.h"
#include "output/rtf_writer.h"

namespace {


void Picture(const ReportPictures& pictures, int id) {
  if (pictures.bitmap) pictures.bitmap(pictures.context, id);
}

void Length(const char* format, double metres) {
  WriteLocalValuePar(format, ShownLength(metres), LocalReportUnit(UnitSettings.length.name));
}

void Message(int id, RtfAlign alignment) { WriteRtfPar(GetMsg(id), alignment); }

void WriteDimensions(const ELocal1State& s) {
  Length("a = %s %s", s.a);
  Length("b = %s %s", s.b);
  switch (s.scheme) {
    case 2:
      Length("c = %s %s", s.c);
      if (s.scheme2Option) Length("l = %s %s", s.l);
      Message(s.scheme2Option ? kMsgELocal1Scheme2Limited : kMsgELocal1Scheme2Unlimited,
              kRtfNoAlign);
      if (s.limitC) Message(kMsgELocal1SideCLimited, kRtfNoAlign);
      break;
    case 3:
      Length("c = %s %s", s.c);
      break;
    case 4:
      Length("c = %s %s", s.c);
      Length("d = %s %s", s.d);
      if (s.scheme4Option) Length("l = %s %s", s.l);
      Message(s.scheme4Option ? kMsgELocal1Scheme4Limited : kMsgELocal1Scheme4Unlimited,
              kRtfNoAlign);
      break;
    case 5:
    case 6:
      Length("c = %s %s", s.c);
      Length("d = %s %s", s.d);
      break;
  }
}

void FormattedLength(int message, double metres, RtfAlign alignment) {
  char text[512];
  FormatMsg(text, sizeof text, message, ShownLength(metres).c_str(),
            LocalReportUnit(UnitSettings.length.name).c_str());
  WriteRtfPar(text, alignment);
}

void WriteMeshes(const ELocal1State& s, const ReportPictures& pictures) {
  char text[512];
  WriteRtfEmptyPars(1);
  WriteLocalBoldPar(kMsgELocal1ReportMeshes, kRtfLeft);
  WriteRtfEmptyPars(1);
  Message(kMsgELocal1ReportMeshLayout, kRtfNoAlign);
  Picture(pictures, 26151);
  WriteRtfEmptyPars(1);
  FormattedLength(kMsgELocal1ReportFirstMesh, s.t, kRtfNoAlign);
  FormattedLength(kMsgELocal1ReportMeshSpacing, s.s, kRtfNoAlign);
  FormatMsg(text, sizeof text, kMsgELocal1ReportMeshCount, s.meshCountIndex + 2);
  WriteRtfPar(text, kRtfNoAlign);
  WriteRtfEmptyPars(1);
  Message(kMsgELocal1ReportMesh, kRtfNoAlign);
  Picture(pictures, 26150);
  std::string steel = GetMsg(kMsgLocalBarClassFirst + s.meshClass);
  FormatMsg(text, sizeof text, kMsgELocal1ReportMeshClass, steel.c_str());
  WriteRtfPar(text, kRtfLeft);
  struct Direction { int heading, spacingMessage; double d, spacing; int n;
  } directions[] = {{kMsgELocal1ReportFirstBars, kMsgELocal1ReportSpacing1, s.d1, s.s1, s.N1},
                    {kMsgELocal1ReportSecondBars, kMsgELocal1ReportSpacing2, s.d2, s.s2, s.N2}};
  for (const Direction& d : directions) {
    WriteRtfEmptyPars(1);
    Message(d.heading, kRtfNoAlign);
    FormatMsg(text, sizeof text, kMsgELocal1ReportDiameter, d.d);
    WriteRtfPar(text, kRtfLeft);
    FormattedLength(d.spacingMessage, d.spacing, kRtfLeft);
    FormatMsg(text, sizeof text, kMsgELocal1ReportBarCount, d.n);
    WriteRtfPar(text, kRtfLeft);
  }
}

}  // namespace

int WriteELocal1Report(const ELocal1State& s, const WarningLines& warnings,
                       const ReportPictures& pictures) {
  if (!OpenRtf()) return 0;
  ReportDrawing = 1;
  WriteLocalBoldPar(kMsgELocal1ReportTitle, kRtfCentre);
  WriteRtfEmptyPars(1);
  WriteLocalBoldPar(kMsgELocal1ReportLoadScheme, kRtfLeft);
  WriteRtfEmptyPars(1);
  Picture(pictures, (s.hasMeshes ? 26000 : 26050) + s.scheme);
  WriteLocalBoldPar(kMsgELocal1ReportDesignScheme, kRtfLeft);
  WriteRtfEmptyPars(1);
  Picture(pictures, 26100 + s.scheme);
  WriteDimensions(s);
  WriteRtfEmptyPars(1);
  WriteLocalBoldPar(kMsgELocal1ReportLoad, kRtfLeft);
  WriteRtfEmptyPars(1);
  Picture(pictures, 26020);
  WriteLocalValuePar("P = %s %s", LocalReportForce(s.P), LocalReportUnit(UnitSettings.force.name));
  // The distribution the calculation took psi from.
  Message(s.loadDistribution ? kMsgELocal1LoadUneven : kMsgELocal1LoadUniform, kRtfNoAlign);
  WriteRtfEmptyPars(1);
  WriteLocalConcrete(s.concrete);
  if (s.hasMeshes) WriteMeshes(s, pictures);
  WriteLocalWarnings(warnings);
  WriteLocalFactors(s.slots, kLocalCheckSlotCount);
  ReportDrawing = 0;
  return CloseRtf();
}
