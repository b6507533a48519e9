#include "local/elocal2_report.h"

#include <cstdio>
#include <string>

#include "frame/messages.h"
#include "frame/units.h"
#include "local/elocal2_messages.h"
#include "local/local_report.h"
#include "output/rtf_writer.h"

namespace {


std::string Msg(int id) { return GetMsg(id); }
std::string Unit(const char* name) { return LocalReportUnit(name); }
void Paragraph(const char* format, const std::string& value, const std::string& unit) {
  WriteLocalValuePar(format, value, unit);
}
void BoldPar(int id, RtfAlign align) { WriteLocalBoldPar(id, align); }
void MessagePar(int id, const char* argument) { WriteLocalMessagePar(id, argument); }

void WriteInput(const ReportContext& context, const ELocal2State& s) {
  const UnitSettingsRecord& units = context.units;
  std::string length = Unit(units.length.name), force = Unit(units.force.name);
  Paragraph("P = %s %s", LocalReportForce(context, s.P), force);
  double qFactor = UnitFactor(units.force.factor) /
                   (UnitFactor(units.length.factor) * UnitFactor(units.length.factor));
  char text[512];
  std::snprintf(text, sizeof text, "q = %s %s/%s\\super 2\\nosupersub ",
                Shown(context, s.q / qFactor, QuantityForce).c_str(), force.c_str(),
                length.c_str());
  WriteRtfPar(text, kRtfNoAlign);
  Paragraph("A = %s %s", ShownLength(context, s.A), length);
  Paragraph("a = %s %s", ShownLength(context, s.a), length);
  Paragraph("B = %s %s", ShownLength(context, s.B), length);
  Paragraph("b = %s %s", ShownLength(context, s.b), length);
  Paragraph(s.depthKind == 0 ? "H = %s %s" : "h = %s %s", ShownLength(context, s.depth), length);
}

void Row3(const std::string& label, const std::string& first, const std::string& second,
          RtfFormat valueFormat) {
  BeginRtfRow3(33, 33);
  WriteRtfCell(label.c_str(), kRtfPlain, kRtfLeft);
  WriteRtfCell(first.c_str(), valueFormat, kRtfCentre);
  WriteRtfCell(second.c_str(), valueFormat, kRtfCentre);
  EndRtfRow();
}

std::string WithUnit(const ReportContext& context, int id) {
  char text[256];
  FormatMsg(text, sizeof text, id, Unit(context.units.length.name).c_str());
  return text;
}

void WriteBars(const ReportContext& context, const ELocal2State& s,
               const ReportPictures& pictures) {
  auto shown = [&context](double metres) { return ShownLength(context, metres); };
  WriteRtfEmptyPars(1);
  BoldPar(kMsgELocal2ReportBars, kRtfLeft);
  WriteRtfEmptyPars(1);
  if (pictures.bitmap) pictures.bitmap(pictures.context, 27001);
  MessagePar(kMsgReportBarClass, Msg(kMsgLocalBarClassFirst + s.barClass).c_str());
  char text[256];
  FormatMsg(text, sizeof text, kMsgReportBarDiameter, s.barDiameter);
  WriteRtfPar(text, kRtfLeft);
  WriteRtfEmptyPars(2);
  int rowsA = RowCounts[s.rowsAIndex], rowsB = RowCounts[s.rowsBIndex];
  Row3(Msg(kMsgELocal2ReportRowGroup), "A", "B", kRtfBold);
  Row3(Msg(kMsgELocal2ReportRowCount), std::to_string(rowsA), std::to_string(rowsB), kRtfPlain);
  Row3(WithUnit(context, kMsgELocal2FirstRow), "b1 = " + shown(s.b1), "a1 = " + shown(s.a1),
       kRtfPlain);
  if (rowsA > 2 || rowsB > 2)
    Row3(WithUnit(context, kMsgELocal2RowGap), rowsA > 2 ? "b2 = " + shown(s.b2) : " ",
         rowsB > 2 ? "a2 = " + shown(s.a2) : " ", kRtfPlain);
  Row3(Msg(kMsgELocal2ReportBarCount), std::to_string(s.barsAIndex + 2), std::to_string(s.barsBIndex + 2), kRtfPlain);
  Row3(WithUnit(context, kMsgELocal2BarSpacing), shown(s.sA), shown(s.sB), kRtfPlain);
  if (pictures.scheme) pictures.scheme(pictures.context);
}

}  // namespace

int WriteELocal2Report(const ReportContext& context, const ELocal2State& s,
                       const WarningLines& warnings, const ReportPictures& pictures) {
  if (!OpenRtf()) return 0;
  BoldPar(kMsgELocal2ReportTitle, kRtfCentre);
  WriteRtfEmptyPars(1);
  BoldPar(kMsgELocal2ReportInput, kRtfLeft);
  WriteRtfEmptyPars(1);
  if (pictures.bitmap) pictures.bitmap(pictures.context, 27000);
  WriteInput(context, s);
  WriteLocalConcrete(s.concrete);
  if (s.hasBars) WriteBars(context, s, pictures);
  WriteLocalWarnings(warnings);
  WriteLocalFactors(context, s.slots, kLocalCheckSlotCount);
  return CloseRtf();
}
