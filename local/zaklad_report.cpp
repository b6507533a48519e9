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
#include "local/zaklad_messages.h"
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
  std::string name = GetMsg(kMsgConcreteClassCodes + classIndex);
  std::size_t bar = name.find('|');
  return bar == std::string::npos ? name : name.substr(0, bar);
}

void WriteLayout(const ZakladState& s) {
  const int na = s.naIndex + 1, nb = s.nbIndex + 1, nc = s.ncIndex + 1, nd = s.ndIndex + 1;
  if (s.noPlatePressure) WriteRtfPar(GetMsg(kMsgZakladNoPlatePressure), kRtfLeft);
  if (s.skipAnchorage) WriteRtfPar(GetMsg(kMsgZakladAnchorageSkipped), kRtfLeft);
  CountPar(s.kind == 1 ? kMsgZakladNormalAnchorsAlongY : kMsgZakladAnchorsAlongY, na);
  CountPar(kMsgZakladAnchorsAlongX + s.kind, nb);
  if (s.kind == 1) {
    CountPar(kMsgZakladInclinedAlongY, nc);
    CountPar(kMsgZakladInclinedAlongX, nd);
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
    FormatMsg(text, sizeof text, kMsgZakladEdgeDistance, d.axis, d.index,
              ShownLength(d.value).c_str(), LengthUnit().c_str());
    WriteRtfPar(text, kRtfLeft);
  }
}

void WriteConcrete(const ZakladState& s) {
  WriteRtfEmptyPars(1);
  Heading(kMsgLocalConcreteTitle, kRtfLeft, kRtfBold);
  TextPar(kMsgLocalConcreteKind, GetMsg(kMsgConcreteKinds + s.concreteKind));
  TextPar(kMsgLocalConcreteClass, ClassName(s.concreteClass));
  if (s.concreteKind == 4) {
    TextPar(kMsgLocalDensityGrade, GetMsg(kMsgDensityGrades + s.densityGrade));
    TextPar(kMsgLocalHardening, GetMsg(kMsgHardenings + s.hardening));
  }
  WriteRtfEmptyPars(1);
  TextPar(kMsgLocalConcreteCondition, GetMsg(kMsgZakladConditions + s.condition));
  WriteRtfEmptyPars(1);
}

void WriteSteel(const ZakladState& s) {
  Heading(kMsgZakladReportPlateSteel, kRtfLeft, kRtfBold);
  double stress = UnitFactor(UnitSettings.force.factor) /
                  (UnitFactor(UnitSettings.length.factor) * UnitFactor(UnitSettings.length.factor));
  char text[512];
  std::string ry = FormatQuantity(s.Ry / stress, QuantityOther);
  FormatMsg(text, sizeof text, kMsgZakladReportRy, ry.c_str(),
            EscapeRtfText(UnitSettings.force.name).c_str(), LengthUnit().c_str());
  WriteRtfPar(text, kRtfLeft);
  WriteRtfEmptyPars(1);
  Heading(s.kind == 1 ? kMsgZakladNormalAnchors : kMsgZakladAnchors, kRtfLeft, kRtfItalic);
  TextPar(kMsgReportBarClass, GetMsg(kMsgZakladSteelClasses + s.class1));
  FormatMsg(text, sizeof text, kMsgReportBarDiameter, s.d1);
  WriteRtfPar(text, kRtfLeft);
  if (s.kind == 1) {
    Heading(kMsgZakladInclinedAnchors, kRtfLeft, kRtfItalic);
    TextPar(kMsgReportBarClass, GetMsg(kMsgZakladSteelClasses + s.class2));
    FormatMsg(text, sizeof text, kMsgReportBarDiameter, s.d2);
    WriteRtfPar(text, kRtfLeft);
  }
  WriteRtfEmptyPars(1);
}

void WriteLoads(const ZakladState& s, const ReportPictures& pictures) {
  Heading(kMsgZakladReportLoads, kRtfLeft, kRtfBold);
  if (pictures.bitmap) pictures.bitmap(pictures.context, ZakladLoadPictureId(s));
  WriteRtfEmptyPars(1);
  const double force = UnitSettings.force.factor, moment = UnitSettings.moment.factor;
  const char* forceUnit = UnitSettings.force.name;
  const char* momentUnit = UnitSettings.moment.name;
  ValuePar(kMsgZakladReportQx, s.Qx, force, QuantityForce, forceUnit);
  if (s.kind == 0) ValuePar(kMsgZakladReportQy, s.Qy, force, QuantityForce, forceUnit);
  ValuePar(kMsgZakladReportN, s.N, force, QuantityForce, forceUnit);
  if (s.kind == 0) ValuePar(kMsgZakladReportMx, s.Mx, moment, QuantityMoment, momentUnit);
  ValuePar(kMsgZakladReportMy, s.My, moment, QuantityMoment, momentUnit);
  if (s.kind == 0) ValuePar(kMsgZakladReportT, s.T, moment, QuantityMoment, momentUnit);
}

}  // namespace

int ZakladLoadPictureId(const ZakladState& s) { return s.kind == 0 ? 30010 : 30011; }

int WriteZakladReport(const ZakladState& s, const ReportPictures& pictures) {
  if (!OpenRtf()) return 0;
  ReportDrawing = 1;
  Heading(kMsgZakladReportTitle, kRtfCentre, kRtfBold);
  Heading(kMsgZakladReportLayout, kRtfCentre, kRtfBold);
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
