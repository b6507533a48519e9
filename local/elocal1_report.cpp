// The local-compression report: the scheme's pictures and dimensions, the load, the
// concrete, the meshes, the warnings and the factors.
#include "local/elocal1_report.h"

#include <cstdio>
#include <string>

#include "frame/messages.h"
#include "local/elocal1_messages.h"
#include "local/local_report.h"
#include "output/rtf_writer.h"

namespace {


void Picture(const ReportPictures& pictures, int id) {
  if (pictures.bitmap) pictures.bitmap(pictures.context, id);
}

void Length(const ReportContext& context, const char* format, double metres) {
  WriteLocalValuePar(format, ShownLength(context, metres),
                     LocalReportUnit(context.units.length.name));
}

void Message(int id, RtfAlign alignment) { WriteRtfPar(GetMsg(id), alignment); }

void WriteDimensions(const ReportContext& context, const ELocal1State& s) {
  Length(context, "a = %s %s", s.a);
  Length(context, "b = %s %s", s.b);
  switch (s.scheme) {
    case 2:
      Length(context, "c = %s %s", s.c);
      if (s.scheme2Option) Length(context, "l = %s %s", s.l);
      Message(s.scheme2Option ? kMsgELocal1Scheme2Limited : kMsgELocal1Scheme2Unlimited,
              kRtfNoAlign);
      if (s.limitC) Message(kMsgELocal1SideCLimited, kRtfNoAlign);
      break;
    case 3:
      Length(context, "c = %s %s", s.c);
      break;
    case 4:
      Length(context, "c = %s %s", s.c);
      Length(context, "d = %s %s", s.d);
      if (s.scheme4Option) Length(context, "l = %s %s", s.l);
      Message(s.scheme4Option ? kMsgELocal1Scheme4Limited : kMsgELocal1Scheme4Unlimited,
              kRtfNoAlign);
      break;
    case 5:
    case 6:
      Length(context, "c = %s %s", s.c);
      Length(context, "d = %s %s", s.d);
      break;
  }
}

void FormattedLength(const ReportContext& context, int message, double metres,
                     RtfAlign alignment) {
  char text[512];
  FormatMsg(text, sizeof text, message, ShownLength(context, metres).c_str(),
            LocalReportUnit(context.units.length.name).c_str());
  WriteRtfPar(text, alignment);
}

void WriteMeshes(const ReportContext& context, const ELocal1State& s,
                 const ReportPictures& pictures) {
  char text[512];
  WriteRtfEmptyPars(1);
  WriteLocalBoldPar(kMsgELocal1ReportMeshes, kRtfLeft);
  WriteRtfEmptyPars(1);
  Message(kMsgELocal1ReportMeshLayout, kRtfNoAlign);
  Picture(pictures, 26151);
  WriteRtfEmptyPars(1);
  FormattedLength(context, kMsgELocal1ReportFirstMesh, s.t, kRtfNoAlign);
  FormattedLength(context, kMsgELocal1ReportMeshSpacing, s.s, kRtfNoAlign);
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
    FormattedLength(context, d.spacingMessage, d.spacing, kRtfLeft);
    FormatMsg(text, sizeof text, kMsgELocal1ReportBarCount, d.n);
    WriteRtfPar(text, kRtfLeft);
  }
}

}  // namespace

int WriteELocal1Report(const ReportContext& context, const ELocal1State& s,
                       const WarningLines& warnings, const ReportPictures& pictures) {
  if (!OpenRtf()) return 0;
  WriteLocalBoldPar(kMsgELocal1ReportTitle, kRtfCentre);
  WriteRtfEmptyPars(1);
  WriteLocalBoldPar(kMsgELocal1ReportLoadScheme, kRtfLeft);
  WriteRtfEmptyPars(1);
  Picture(pictures, (s.hasMeshes ? 26000 : 26050) + s.scheme);
  WriteLocalBoldPar(kMsgELocal1ReportDesignScheme, kRtfLeft);
  WriteRtfEmptyPars(1);
  Picture(pictures, 26100 + s.scheme);
  WriteDimensions(context, s);
  WriteRtfEmptyPars(1);
  WriteLocalBoldPar(kMsgELocal1ReportLoad, kRtfLeft);
  WriteRtfEmptyPars(1);
  Picture(pictures, 26020);
  WriteLocalValuePar("P = %s %s", LocalReportForce(context, s.P),
                     LocalReportUnit(context.units.force.name));
  // The distribution the calculation took psi from.
  Message(s.loadDistribution ? kMsgELocal1LoadUneven : kMsgELocal1LoadUniform, kRtfNoAlign);
  WriteRtfEmptyPars(1);
  WriteLocalConcrete(s.concrete);
  if (s.hasMeshes) WriteMeshes(context, s, pictures);
  WriteLocalWarnings(warnings);
  WriteLocalFactors(context, s.slots, kLocalCheckSlotCount);
  return CloseRtf();
}
