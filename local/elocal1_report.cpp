// The local-compression report: the scheme's pictures and dimensions, the load, the
// concrete, the meshes, the warnings and the factors.
#include "local/elocal1_report.h"

#include <cstdio>
#include <string>

#include "frame/messages.h"
#include "frame/units.h"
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
      Message(s.scheme2Option ? 45156 : 45155, kRtfNoAlign);
      if (s.limitC) Message(45157, kRtfNoAlign);
      break;
    case 3:
      Length("c = %s %s", s.c);
      break;
    case 4:
      Length("c = %s %s", s.c);
      Length("d = %s %s", s.d);
      if (s.scheme4Option) Length("l = %s %s", s.l);
      Message(s.scheme4Option ? 45154 : 45153, kRtfNoAlign);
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
  WriteLocalBoldPar(45161, kRtfLeft);
  WriteRtfEmptyPars(1);
  Message(45162, kRtfNoAlign);
  Picture(pictures, 26151);
  WriteRtfEmptyPars(1);
  FormattedLength(45164, s.t, kRtfNoAlign);
  FormattedLength(45165, s.s, kRtfNoAlign);
  FormatMsg(text, sizeof text, 45166, s.meshCountIndex + 2);
  WriteRtfPar(text, kRtfNoAlign);
  WriteRtfEmptyPars(1);
  Message(45163, kRtfNoAlign);
  Picture(pictures, 26150);
  std::string steel = GetMsg(45200 + s.meshClass);
  FormatMsg(text, sizeof text, 45167, steel.c_str());
  WriteRtfPar(text, kRtfLeft);
  struct Direction { int heading, spacingMessage; double d, spacing; int n; } directions[] = {
      {45168, 45171, s.d1, s.s1, s.N1}, {45169, 45172, s.d2, s.s2, s.N2}};
  for (const Direction& d : directions) {
    WriteRtfEmptyPars(1);
    Message(d.heading, kRtfNoAlign);
    FormatMsg(text, sizeof text, 45170, d.d);
    WriteRtfPar(text, kRtfLeft);
    FormattedLength(d.spacingMessage, d.spacing, kRtfLeft);
    FormatMsg(text, sizeof text, 45173, d.n);
    WriteRtfPar(text, kRtfLeft);
  }
}

}  // namespace

int WriteELocal1Report(const ELocal1State& s, const WarningLines& warnings,
                       const ReportPictures& pictures) {
  if (!OpenRtf()) return 0;
  ReportDrawing = 1;
  WriteLocalBoldPar(45150, kRtfCentre);
  WriteRtfEmptyPars(1);
  WriteLocalBoldPar(45151, kRtfLeft);
  WriteRtfEmptyPars(1);
  Picture(pictures, (s.hasMeshes ? 26000 : 26050) + s.scheme);
  WriteLocalBoldPar(45152, kRtfLeft);
  WriteRtfEmptyPars(1);
  Picture(pictures, 26100 + s.scheme);
  WriteDimensions(s);
  WriteRtfEmptyPars(1);
  WriteLocalBoldPar(45158, kRtfLeft);
  WriteRtfEmptyPars(1);
  Picture(pictures, 26020);
  WriteLocalValuePar("P = %s %s", LocalReportForce(s.P), LocalReportUnit(UnitSettings.force.name));
  // The distribution the calculation took psi from.
  Message(s.loadDistribution ? 45160 : 45159, kRtfNoAlign);
  WriteRtfEmptyPars(1);
  WriteLocalConcrete(s.concrete);
  if (s.hasMeshes) WriteMeshes(s, pictures);
  WriteLocalWarnings(warnings);
  WriteLocalFactors(s.slots, kLocalCheckSlotCount);
  ReportDrawing = 0;
  return CloseRtf();
}
