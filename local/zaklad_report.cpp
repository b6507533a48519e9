// The embedded-part report: the anchors' layout, their counts, lengths and distances, the
// concrete, the plate steel, the anchor steel, the loads and the factor table.
#include "local/zaklad_report.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "frame/messages.h"
#include "frame/units.h"
#include "local/local_report.h"
#include "local/zaklad_messages.h"
#include "output/rtf_writer.h"

namespace {


std::string LengthUnit(const ReportContext& context) {
  return EscapeRtfText(context.units.length.name);
}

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
void LengthPar(const ReportContext& context, const char* label, double metres) {
  char text[512];
  std::snprintf(text, sizeof text, "%s=%s %s", label, ShownLength(context, metres).c_str(),
                LengthUnit(context).c_str());
  WriteRtfPar(text, kRtfLeft);
}

// A force or a moment in the unit `unit` of the context.
void ValuePar(const ReportContext& context, int id, double value, const QuantityUnit& unit,
              int type) {
  char text[512];
  std::string shown = Shown(context, value / UnitFactor(unit.factor), type);
  FormatMsg(text, sizeof text, id, shown.c_str(), EscapeRtfText(unit.name).c_str());
  WriteRtfPar(text, kRtfLeft);
}

std::string ClassName(int classIndex) {
  std::string name = GetMsg(kMsgConcreteClassCodes + classIndex);
  std::size_t bar = name.find('|');
  return bar == std::string::npos ? name : name.substr(0, bar);
}

void WriteLayout(const ReportContext& context, const ZakladState& s) {
  const int na = s.naIndex + 1, nb = s.nbIndex + 1, nc = s.ncIndex + 1, nd = s.ndIndex + 1;
  if (s.noPlatePressure) WriteRtfPar(GetMsg(kMsgZakladNoPlatePressure), kRtfLeft);
  if (s.skipAnchorage) WriteRtfPar(GetMsg(kMsgZakladAnchorageSkipped), kRtfLeft);
  CountPar(s.kind == 1 ? kMsgZakladNormalAnchorsAlongY : kMsgZakladAnchorsAlongY, na);
  CountPar(kMsgZakladAnchorsAlongX + s.kind, nb);
  if (s.kind == 1) {
    CountPar(kMsgZakladInclinedAlongY, nc);
    CountPar(kMsgZakladInclinedAlongX, nd);
  }
  LengthPar(context, "\\f1 D\\f0 ", s.t);
  LengthPar(context, "L\\sub a\\nosupersub ", s.La);
  if (s.kind == 1) LengthPar(context, "L\\sub an\\nosupersub ", s.Lan);
  if (s.kind != 0) {
    char text[128];
    std::snprintf(text, sizeof text, "\\f1 g\\f0 =%s\xB0",
                  Shown(context, s.gamma, QuantityOther).c_str());
    WriteRtfPar(text, kRtfLeft);
  }
  if (nb > 1) LengthPar(context, "A\\sub x\\nosupersub ", s.Ax);
  LengthPar(context, "B\\sub x\\nosupersub ", s.Bx);
  if (na > 1) LengthPar(context, "A\\sub y\\nosupersub ", s.Ay);
  LengthPar(context, "B\\sub y\\nosupersub ", s.By);
  if (s.kind == 1) {
    if (nd > 1) LengthPar(context, "A\\sub xn\\nosupersub ", s.Axn);
    LengthPar(context, "B\\sub xn\\nosupersub ", s.Bxn);
    if (nc > 1) LengthPar(context, "A\\sub yn\\nosupersub ", s.Ayn);
    LengthPar(context, "B\\sub yn\\nosupersub ", s.Byn);
  }
  struct Distance { bool given; const char* axis; const char* index; double value; } distances[] = {
      {s.cXGiven != 0, "X", "x", s.cX}, {s.cYGiven != 0, "Y", "y", s.cY},
      {s.cZGiven != 0, "Z", "z", s.cZ}};
  for (const Distance& d : distances) {
    if (!d.given) continue;
    char text[512];
    FormatMsg(text, sizeof text, kMsgZakladEdgeDistance, d.axis, d.index,
              ShownLength(context, d.value).c_str(), LengthUnit(context).c_str());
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

void WriteSteel(const ReportContext& context, const ZakladState& s) {
  const UnitSettingsRecord& units = context.units;
  Heading(kMsgZakladReportPlateSteel, kRtfLeft, kRtfBold);
  double stress = UnitFactor(units.force.factor) /
                  (UnitFactor(units.length.factor) * UnitFactor(units.length.factor));
  char text[512];
  std::string ry = Shown(context, s.Ry / stress, QuantityOther);
  FormatMsg(text, sizeof text, kMsgZakladReportRy, ry.c_str(),
            EscapeRtfText(units.force.name).c_str(), LengthUnit(context).c_str());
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

void WriteLoads(const ReportContext& context, const ZakladState& s,
                const ReportPictures& pictures) {
  Heading(kMsgZakladReportLoads, kRtfLeft, kRtfBold);
  if (pictures.bitmap) pictures.bitmap(pictures.context, ZakladLoadPictureId(s));
  WriteRtfEmptyPars(1);
  const QuantityUnit& force = context.units.force;
  const QuantityUnit& moment = context.units.moment;
  ValuePar(context, kMsgZakladReportQx, s.Qx, force, QuantityForce);
  if (s.kind == 0) ValuePar(context, kMsgZakladReportQy, s.Qy, force, QuantityForce);
  ValuePar(context, kMsgZakladReportN, s.N, force, QuantityForce);
  if (s.kind == 0) ValuePar(context, kMsgZakladReportMx, s.Mx, moment, QuantityMoment);
  ValuePar(context, kMsgZakladReportMy, s.My, moment, QuantityMoment);
  if (s.kind == 0) ValuePar(context, kMsgZakladReportT, s.T, moment, QuantityMoment);
}

}  // namespace

int ZakladLoadPictureId(const ZakladState& s) { return s.kind == 0 ? 30010 : 30011; }

int WriteZakladReport(const ReportContext& context, const ZakladState& s,
                      const ReportPictures& pictures) {
  if (!OpenRtf()) return 0;
  Heading(kMsgZakladReportTitle, kRtfCentre, kRtfBold);
  Heading(kMsgZakladReportLayout, kRtfCentre, kRtfBold);
  BeginRtfPar(kRtfCentre);
  if (pictures.scheme) pictures.scheme(pictures.context);  // the anchors as counted
  WriteRtfEmptyPars(1);
  WriteLayout(context, s);
  WriteConcrete(s);
  WriteSteel(context, s);
  WriteLoads(context, s, pictures);
  double results[kZakladResultCount];
  std::memcpy(results, s.results, sizeof results);
  // Every factor, as the other local modes list them, then the governing one.
  WriteLocalLabelledFactors(context, results, kZakladResultCount, kMsgZakladResultNames);
  WriteFactorTable(context, results, 0, kMsgZakladResultNames, s.governingId, s.governing);
  return CloseRtf();
}
