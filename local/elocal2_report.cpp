#include "local/elocal2_report.h"

#include <cstdio>
#include <string>

#include "frame/messages.h"
#include "frame/number_format.h"
#include "frame/units.h"
#include "output/rtf_writer.h"

namespace {

constexpr int kLeft = 1, kCentre = 3, kBold = 1, kPlain = 0;

// Values as the user reads them, each copied out of the formatter's buffer.
std::string Force(double newtons) {
  return FormatQuantity(newtons / UnitFactor(UnitSettings.force.factor), QuantityForce);
}

std::string Unit(const char* name) { return EscapeRtfText(name); }

void Paragraph(const char* format, const std::string& value, const std::string& unit) {
  char text[512];
  std::snprintf(text, sizeof text, format, value.c_str(), unit.c_str());
  WriteRtfPar(text, 0);
}

void BoldPar(int id, int align) {
  BeginRtfPar(align);
  WriteRtfFormatted(GetMsg(id), kBold);
}

void MessagePar(int id, const char* argument) {
  char text[512];
  FormatMsg(text, sizeof text, id, argument);
  WriteRtfPar(text, kLeft);
}

std::string Msg(int id) { return GetMsg(id); }

void WriteInput(const ELocal2State& s) {
  std::string length = Unit(UnitSettings.length.name), force = Unit(UnitSettings.force.name);
  Paragraph("P = %s %s", Force(s.P), force);
  double qFactor = UnitFactor(UnitSettings.force.factor) /
                   (UnitFactor(UnitSettings.length.factor) * UnitFactor(UnitSettings.length.factor));
  char text[512];
  std::snprintf(text, sizeof text, "q = %s %s/%s\\super 2\\nosupersub ",
                FormatQuantity(s.q / qFactor, QuantityForce), force.c_str(), length.c_str());
  WriteRtfPar(text, 0);
  Paragraph("A = %s %s", ShownLength(s.A), length);
  Paragraph("a = %s %s", ShownLength(s.a), length);
  Paragraph("B = %s %s", ShownLength(s.B), length);
  Paragraph("b = %s %s", ShownLength(s.b), length);
  Paragraph(s.depthKind == 0 ? "H = %s %s" : "h = %s %s", ShownLength(s.depth), length);
}

void WriteConcrete(const ELocal2State& s) {
  WriteRtfEmptyPars(1);
  BoldPar(5521, kLeft);
  const LocalConcrete& c = s.concrete;
  MessagePar(5522, Msg(1180 + c.kind).c_str());
  MessagePar(5523, Msg(45500 + c.classIndex).c_str());
  if (c.kind == 4) {
    MessagePar(5524, Msg(1220 + c.densityGrade).c_str());
    MessagePar(5525, Msg(1200 + c.hardening).c_str());
    WriteRtfEmptyPars(1);
  }
}

void Row3(const std::string& label, const std::string& first, const std::string& second,
          int valueFormat) {
  BeginRtfRow3(33, 33);
  WriteRtfCell(label.c_str(), kPlain, kLeft);
  WriteRtfCell(first.c_str(), valueFormat, kCentre);
  WriteRtfCell(second.c_str(), valueFormat, kCentre);
  EndRtfRow();
}

std::string WithUnit(int id) {
  char text[256];
  FormatMsg(text, sizeof text, id, Unit(UnitSettings.length.name).c_str());
  return text;
}

void WriteBars(const ELocal2State& s, const ReportPictures& pictures) {
  WriteRtfEmptyPars(1);
  BoldPar(46152, kLeft);
  WriteRtfEmptyPars(1);
  if (pictures.bitmap) pictures.bitmap(pictures.context, 27001);
  MessagePar(46153, Msg(45200 + s.barClass).c_str());
  char text[256];
  FormatMsg(text, sizeof text, 46154, s.barDiameter);
  WriteRtfPar(text, kLeft);
  WriteRtfEmptyPars(2);
  int rowsA = RowCounts[s.rowsAIndex], rowsB = RowCounts[s.rowsBIndex];
  Row3(Msg(46157), "A", "B", kBold);
  Row3(Msg(46158), std::to_string(rowsA), std::to_string(rowsB), kPlain);
  Row3(WithUnit(46155), "b1 = " + ShownLength(s.b1), "a1 = " + ShownLength(s.a1), kPlain);
  if (rowsA > 2 || rowsB > 2)
    Row3(WithUnit(46156), rowsA > 2 ? "b2 = " + ShownLength(s.b2) : " ",
         rowsB > 2 ? "a2 = " + ShownLength(s.a2) : " ", kPlain);
  Row3(Msg(46159), std::to_string(s.barsAIndex + 2), std::to_string(s.barsBIndex + 2), kPlain);
  Row3(WithUnit(45300), ShownLength(s.sA), ShownLength(s.sB), kPlain);
  if (pictures.scheme) pictures.scheme(pictures.context);
}

void WriteWarnings(const WarningLines& warnings) {
  if (warnings.count <= 0) return;
  WriteRtfEmptyPars(1);
  for (int i = 0; i < warnings.count && i < kWarningLineCount; ++i)
    WriteRtfPar(EscapeRtfText(warnings.lines[i]).c_str(), kLeft);
  if (warnings.dropped > 0) {
    char text[256];
    FormatMsg(text, sizeof text, 46161, static_cast<int>(warnings.dropped));
    WriteRtfPar(text, kLeft);
  }
  WriteRtfEmptyPars(1);
}

void WriteFactors(const ELocal2State& s) {
  WriteRtfEmptyPars(1);
  BoldPar(5823, kCentre);
  WriteRtfEmptyPars(1);
  BeginRtfRow2(20);
  WriteRtfCell(GetMsg(33001), kBold, kCentre);
  WriteRtfCell(GetMsg(33000), kBold, kCentre);
  EndRtfRow();
  for (int slot = 0; slot < 5; ++slot) {
    double value = s.slots[slot];
    if (value < 1e-20) continue;
    BeginRtfRow2(20);
    WriteRtfCell(FormatReportFactor(value, QuantityMoment), value > 1.0 ? kBold : kPlain, kCentre);
    WriteRtfCell(GetMsg(45000 + slot), kPlain, kLeft);
    EndRtfRow();
  }
}

}  // namespace

int WriteELocal2Report(const ELocal2State& s, const WarningLines& warnings,
                       const ReportPictures& pictures) {
  if (!OpenRtf()) return 0;
  ReportDrawing = 1;
  BoldPar(46150, kCentre);
  WriteRtfEmptyPars(1);
  BoldPar(46151, kLeft);
  WriteRtfEmptyPars(1);
  if (pictures.bitmap) pictures.bitmap(pictures.context, 27000);
  WriteInput(s);
  WriteConcrete(s);
  if (s.hasBars) WriteBars(s, pictures);
  WriteWarnings(warnings);
  WriteFactors(s);
  ReportDrawing = 0;
  return CloseRtf();
}
