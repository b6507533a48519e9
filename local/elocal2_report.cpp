#include "local/elocal2_report.h"

#include <cstdio>
#include <string>

#include "frame/messages.h"
#include "frame/number_format.h"
#include "frame/units.h"
#include "local/elocal2_messages.h"
#include "local/local_report.h"
#include "output/rtf_writer.h"

namespace {


std::string Msg(int id) { return GetMsg(id); }
std::string Force(double newtons) { return LocalReportForce(newtons); }
std::string Unit(const char* name) { return LocalReportUnit(name); }
void Paragraph(const char* format, const std::string& value, const std::string& unit) {
  WriteLocalValuePar(format, value, unit);
}
void BoldPar(int id, RtfAlign align) { WriteLocalBoldPar(id, align); }
void MessagePar(int id, const char* argument) { WriteLocalMessagePar(id, argument); }

void WriteInput(const ELocal2State& s) {
  std::string length = Unit(UnitSettings.length.name), force = Unit(UnitSettings.force.name);
  Paragraph("P = %s %s", Force(s.P), force);
  double qFactor = UnitFactor(UnitSettings.force.factor) /
                   (UnitFactor(UnitSettings.length.factor) * UnitFactor(UnitSettings.length.factor));
  char text[512];
  std::snprintf(text, sizeof text, "q = %s %s/%s\\super 2\\nosupersub ",
                FormatQuantity(s.q / qFactor, QuantityForce), force.c_str(), length.c_str());
  WriteRtfPar(text, kRtfNoAlign);
  Paragraph("A = %s %s", ShownLength(s.A), length);
  Paragraph("a = %s %s", ShownLength(s.a), length);
  Paragraph("B = %s %s", ShownLength(s.B), length);
  Paragraph("b = %s %s", ShownLength(s.b), length);
  Paragraph(s.depthKind == 0 ? "H = %s %s" : "h = %s %s", ShownLength(s.depth), length);
}

void Row3(const std::string& label, const std::string& first, const std::string& second,
          RtfFormat valueFormat) {
  BeginRtfRow3(33, 33);
  WriteRtfCell(label.c_str(), kRtfPlain, kRtfLeft);
  WriteRtfCell(first.c_str(), valueFormat, kRtfCentre);
  WriteRtfCell(second.c_str(), valueFormat, kRtfCentre);
  EndRtfRow();
}

std::string WithUnit(int id) {
  char text[256];
  FormatMsg(text, sizeof text, id, Unit(UnitSettings.length.name).c_str());
  return text;
}

void WriteBars(const ELocal2State& s, const ReportPictures& pictures) {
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
  Row3(WithUnit(kMsgELocal2FirstRow), "b1 = " + ShownLength(s.b1), "a1 = " + ShownLength(s.a1), kRtfPlain);
  if (rowsA > 2 || rowsB > 2)
    Row3(WithUnit(kMsgELocal2RowGap), rowsA > 2 ? "b2 = " + ShownLength(s.b2) : " ",
         rowsB > 2 ? "a2 = " + ShownLength(s.a2) : " ", kRtfPlain);
  Row3(Msg(kMsgELocal2ReportBarCount), std::to_string(s.barsAIndex + 2), std::to_string(s.barsBIndex + 2), kRtfPlain);
  Row3(WithUnit(kMsgELocal2BarSpacing), ShownLength(s.sA), ShownLength(s.sB), kRtfPlain);
  if (pictures.scheme) pictures.scheme(pictures.context);
}

}  // namespace

int WriteELocal2Report(const ELocal2State& s, const WarningLines& warnings,
                       const ReportPictures& pictures) {
  if (!OpenRtf()) return 0;
  ReportDrawing = 1;
  BoldPar(kMsgELocal2ReportTitle, kRtfCentre);
  WriteRtfEmptyPars(1);
  BoldPar(kMsgELocal2ReportInput, kRtfLeft);
  WriteRtfEmptyPars(1);
  if (pictures.bitmap) pictures.bitmap(pictures.context, 27000);
  WriteInput(s);
  WriteLocalConcrete(s.concrete);
  if (s.hasBars) WriteBars(s, pictures);
  WriteLocalWarnings(warnings);
  WriteLocalFactors(s.slots, kLocalCheckSlotCount);
  ReportDrawing = 0;
  return CloseRtf();
}
