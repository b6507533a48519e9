// The tear-off report: the scheme's pictures and dimensions, the load, the compression
// zone, the bars, the warnings and the factor; and the pictures the pages show.
#include "local/elocal3_report.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "frame/messages.h"
#include "local/elocal3_messages.h"
#include "local/local_report.h"
#include "output/rtf_writer.h"

namespace {


void Picture(const ReportPictures& pictures, int id) {
  if (pictures.bitmap) pictures.bitmap(pictures.context, id);
}

void Length(const ReportContext& context, const char* format, double metres) {
  WriteLocalValuePar(format, ShownLength(context, metres),
                     LocalReportUnit(context.units.length.name), kRtfLeft);
}

void Formatted(int message, const std::string& value, const std::string& unit) {
  char text[512];
  FormatMsg(text, sizeof text, message, value.c_str(), unit.c_str());
  WriteRtfPar(text, kRtfLeft);
}

}  // namespace

int ELocal3SchemePicture(int scheme, int kind) {
  int id = 28000 + scheme;
  if (kind == 0 && scheme != 3) id += 10;
  if (kind == 1 && scheme != 1) id += 20;
  return id;
}

int GetL3ArmPicture(const ELocal3State& s, int* id) {
  int index;
  if (s.kind == 0) {
    int scheme = std::clamp(s.scheme, 0, 2);
    index = 2 * scheme + (s.countIndex == 0 ? 1 : 0);
  } else {
    index = 6 + (s.scheme == 3 ? 2 : (s.scheme == 2 ? 1 : 0));
  }
  if (id) *id = index < 6 ? 29200 + index : 29300 + index - 6;
  return index;
}

int WriteELocal3Report(const ReportContext& context, const ELocal3State& s,
                       const WarningLines& warnings, const ReportPictures& pictures) {
  if (!OpenRtf()) return 0;
  std::string length = LocalReportUnit(context.units.length.name);
  WriteLocalBoldPar(kMsgELocal3ReportTitle, kRtfCentre);
  WriteRtfEmptyPars(1);
  WriteLocalBoldPar(kMsgELocal3ReportScheme, kRtfLeft);
  WriteRtfEmptyPars(1);
  Picture(pictures, ELocal3SchemePicture(s.scheme, s.kind));
  WriteRtfEmptyPars(1);
  Picture(pictures, 28100 + s.scheme);
  WriteRtfEmptyPars(1);
  WriteRtfPar(GetMsg(kMsgELocal3ReportSection), kRtfLeft);
  Length(context, s.depthKind == 0 ? "     H = %s %s" : "     h = %s %s", s.depth);
  if (s.scheme <= 2) {
    WriteRtfPar(GetMsg(kMsgELocal3ReportLoadingMember), kRtfLeft);
    Length(context, "     Hn = %s %s", s.Hn);
    Length(context, "      B = %s %s", s.B);
    if (s.scheme == 2) Length(context, "      A = %s %s", s.A);
  } else {
    Length(context, "     a = %s %s", s.a3);
    Length(context, "     d = %s %s", s.d3);
  }
  WriteRtfEmptyPars(1);
  Formatted(kMsgELocal3ReportForce, LocalReportForce(context, s.P),
            LocalReportUnit(context.units.force.name));
  WriteRtfEmptyPars(1);
  // Scheme 3 has no compression zone: x' is not set for it.
  if (s.scheme != 3) Formatted(kMsgELocal3ReportX, ShownLength(context, s.xWork), length);
  WriteLocalBoldPar(kMsgELocal3ReportBars + s.kind, kRtfLeft);
  WriteRtfEmptyPars(1);
  int armPicture = 0;
  GetL3ArmPicture(s, &armPicture);
  Picture(pictures, armPicture);
  WriteRtfEmptyPars(1);
  char text[512];
  std::string steel = GetMsg(kMsgLocalBarClassFirst + s.barClass);
  FormatMsg(text, sizeof text, kMsgELocal3ReportBarClass, steel.c_str());
  WriteRtfPar(text, kRtfLeft);
  FormatMsg(text, sizeof text, kMsgELocal3ReportDiameter, s.diameter);
  WriteRtfPar(text, kRtfLeft);
  FormatMsg(text, sizeof text, kMsgELocal3ReportBarCount + s.kind, s.countIndex + 1);
  WriteRtfPar(text, kRtfLeft);
  bool bent = s.kind == 1;
  if (!bent || s.scheme <= 2) Length(context, "a = %s %s", s.a);
  if (bent || s.countIndex > 0) Length(context, "b = %s %s", s.b);
  if (bent) Length(context, "c = %s %s", s.c);
  WriteLocalWarnings(warnings);
  WriteLocalFactors(context, s.slots, kLocalCheckSlotCount);
  return CloseRtf();
}
