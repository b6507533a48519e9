// The embedded-part report: the anchors' layout, their counts, lengths and distances, the
// concrete, the plate steel, the anchor steel, the loads and the factor table.
#include "local/zaklad_report.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "frame/messages.h"
#include "frame/number_format.h"
#include "frame/units.h"
#include "local/local_report.h"
#include "output/rtf_writer.h"

namespace {


std::string LengthUnit() { return EscapeRtfText(UnitSettings.length.name); }

void Heading(int id, RtfAlign align, RtfFormat format) {
  BeginRtfPar(align);
  WriteRtfFormatted(GetMsg(id), format);
}

void CountPar(int id, int count) {
  char text[512];
  FormatMsg(text, sizeof text, id, count);
  WriteRtfPar(text, kRtfLeft);
}

void TextPar(int id, const std::string& argument) {
  char text[512];
  FormatMsg(text, sizeof text, id, argument.c_str());
  WriteRtfPar(text, kRtfLeft);
}

// A fixed label ("L\sub a\nosupersub ") with a length in the user's unit.
void LengthPar(const char* label, double metres) {
  char text[512];
  std::snprintf(text, sizeof text, "%s=%s %s", label, ShownLength(metres).c_str(),
                LengthUnit().c_str());
  WriteRtfPar(text, kRtfLeft);
}

void ValuePar(int id, double value, double factor, int type, const char* unit) {
  char text[512];
  std::string shown = FormatQuantity(value / UnitFactor(factor), type);
  FormatMsg(text, sizeof text, id, shown.c_str(), EscapeRtfText(unit).c_str());
  WriteRtfPar(text, kRtfLeft);
}

std::string ClassName(int classIndex) {
  std::string name = GetMsg(1300 + classIndex);
  std::size_t bar = name.find('|');
  return bar == std::string::npos ? name : name.substr(0, bar);
}

void WriteLayout(const ZakladState& s) {
  const int na = s.naIndex + 1, nb = s.nbIndex + 1, nc = s.ncIndex + 1, nd = s.ndIndex + 1;
  if (s.noPlatePressure) WriteRtfPar(GetMsg(15403), kRtfLeft);
  if (s.skipAnchorage) WriteRtfPar(GetMsg(15404), kRtfLeft);
  CountPar(s.kind == 1 ? 15406 : 15405, na);
  CountPar(15407 + s.kind, nb);
  if (s.kind == 1) {
    CountPar(15410, nc);
    CountPar(15411, nd);
  }
  LengthPar("\\f1 D\\f0 ", s.t);
  LengthPar("L\\sub a\\nosupersub ", s.La);
  if (s.kind == 1) LengthPar("L\\sub an\\nosupersub ", s.Lan);
  if (s.kind != 0) {
    char text[128];
    std::snprintf(text, sizeof text, "\\f1 g\\f0 =%s\xB0", FormatQuantity(s.gamma, QuantityOther));
    WriteRtfPar(text, kRtfLeft);
  }
  if (nb > 1) LengthPar("A\\sub x\\nosupersub ", s.Ax);
  LengthPar("B\\sub x\\nosupersub ", s.Bx);
  if (na > 1) LengthPar("A\\sub y\\nosupersub ", s.Ay);
  LengthPar("B\\sub y\\nosupersub ", s.By);
  if (s.kind == 1) {
    if (nd > 1) LengthPar("A\\sub xn\\nosupersub ", s.Axn);
    LengthPar("B\\sub xn\\nosupersub ", s.Bxn);
    if (nc > 1) LengthPar("A\\sub yn\\nosupersub ", s.Ayn);
    LengthPar("B\\sub yn\\nosupersub ", s.Byn);
  }
  struct Distance { bool given; const char* axis; const char* index; double value; } distances[] = {
      {s.cXGiven != 0, "X", "x", s.cX}, {s.cYGiven != 0, "Y", "y", s.cY},
      {s.cZGiven != 0, "Z", "z", s.cZ}};
  for (const Distance& d : distances) {
    if (!d.given) continue;
    char text[512];
    FormatMsg(text, sizeof text, 15412, d.axis, d.index, ShownLength(d.value).c_str(),
              LengthUnit().c_str());
    WriteRtfPar(text, kRtfLeft);
  }
}

void WriteConcrete(const ZakladState& s) {
  WriteRtfEmptyPars(1);
  Heading(5521, kRtfLeft, kRtfBold);
  TextPar(5522, GetMsg(1180 + s.concreteKind));
  TextPar(5523, ClassName(s.concreteClass));
  if (s.concreteKind == 4) {
    TextPar(5524, GetMsg(1220 + s.densityGrade));
    TextPar(5525, GetMsg(1200 + s.hardening));
  }
  WriteRtfEmptyPars(1);
  TextPar(5529, GetMsg(15305 + s.condition));
  WriteRtfEmptyPars(1);
}

void WriteSteel(const ZakladState& s) {
  Heading(15510, kRtfLeft, kRtfBold);
  double stress = UnitFactor(UnitSettings.force.factor) /
                  (UnitFactor(UnitSettings.length.factor) * UnitFactor(UnitSettings.length.factor));
  char text[512];
  std::string ry = FormatQuantity(s.Ry / stress, QuantityOther);
  FormatMsg(text, sizeof text, 15511, ry.c_str(), EscapeRtfText(UnitSettings.force.name).c_str(),
            LengthUnit().c_str());
  WriteRtfPar(text, kRtfLeft);
  WriteRtfEmptyPars(1);
  Heading(s.kind == 1 ? 15003 : 15002, kRtfLeft, kRtfItalic);
  TextPar(46153, GetMsg(15200 + s.class1));
  FormatMsg(text, sizeof text, 46154, s.d1);
  WriteRtfPar(text, kRtfLeft);
  if (s.kind == 1) {
    Heading(15402, kRtfLeft, kRtfItalic);
    TextPar(46153, GetMsg(15200 + s.class2));
    FormatMsg(text, sizeof text, 46154, s.d2);
    WriteRtfPar(text, kRtfLeft);
  }
  WriteRtfEmptyPars(1);
}

void WriteLoads(const ZakladState& s, const ReportPictures& pictures) {
  Heading(15501, kRtfLeft, kRtfBold);
  if (pictures.bitmap) pictures.bitmap(pictures.context, ZakladLoadPictureId(s));
  WriteRtfEmptyPars(1);
  const double force = UnitSettings.force.factor, moment = UnitSettings.moment.factor;
  const char* forceUnit = UnitSettings.force.name;
  const char* momentUnit = UnitSettings.moment.name;
  ValuePar(15502, s.Qx, force, QuantityForce, forceUnit);
  if (s.kind == 0) ValuePar(15503, s.Qy, force, QuantityForce, forceUnit);
  ValuePar(15504, s.N, force, QuantityForce, forceUnit);
  if (s.kind == 0) ValuePar(15505, s.Mx, moment, QuantityMoment, momentUnit);
  ValuePar(15506, s.My, moment, QuantityMoment, momentUnit);
  if (s.kind == 0) ValuePar(15507, s.T, moment, QuantityMoment, momentUnit);
}

}  // namespace

int ZakladLoadPictureId(const ZakladState& s) { return s.kind == 0 ? 30010 : 30011; }

int WriteZakladReport(const ZakladState& s, const ReportPictures& pictures) {
  if (!OpenRtf()) return 0;
  ReportDrawing = 1;
  Heading(15001, kRtfCentre, kRtfBold);
  Heading(15500, kRtfCentre, kRtfBold);
  BeginRtfPar(kRtfCentre);
  if (pictures.scheme) pictures.scheme(pictures.context);  // the anchors as counted
  WriteRtfEmptyPars(1);
  WriteLayout(s);
  WriteConcrete(s);
  WriteSteel(s);
  WriteLoads(s, pictures);
  double results[kZakladResultCount];
  std::memcpy(results, s.results, sizeof results);
  // Every factor, as the other local modes list them, then the governing one.
  WriteLocalLabelledFactors(results, kZakladResultCount, kMsgZakladResultNames);
  WriteFactorTable(results, 0, kMsgZakladResultNames, s.governingId, s.governing);
  ReportDrawing = 0;
  return CloseRtf();
}
