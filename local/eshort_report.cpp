// The short-cantilever report: the console's picture beside its dimensions, the input, the
// concrete and the factor table.
#include "local/eshort_report.h"

#include <cstdio>
#include <string>

#include "frame/messages.h"
#include "frame/units.h"
#include "local/eshort_messages.h"
#include "local/local_report.h"
#include "output/rtf_writer.h"

namespace {


std::string LengthUnit(const ReportContext& context) {
  return EscapeRtfText(context.units.length.name);
}

// A message used as a format with a value and its unit's name.
void ValuePar(int id, const std::string& value, const std::string& unit) {
  char text[512];
  FormatMsg(text, sizeof text, id, value.c_str(), unit.c_str());
  WriteRtfPar(text, kRtfLeft);
}
void LengthPar(const ReportContext& context, int id, double metres) {
  ValuePar(id, ShownLength(context, metres), LengthUnit(context));
}

std::string Moment(const ReportContext& context, double newtonMetres) {
  return Shown(context, newtonMetres / UnitFactor(context.units.moment.factor), QuantityMoment);
}

void MessagePar(int id, const char* argument) {
  char text[512];
  FormatMsg(text, sizeof text, id, argument);
  WriteRtfPar(text, kRtfLeft);
}

// The picture and the calculation's kind beside the console's dimensions.
void WriteHeadRow(const ReportContext& context, const EShortState& s,
                  const ReportPictures& pictures) {
  BeginRtfRowEqual(2, 8640);
  WriteRtf("\\intbl \\qc ");
  if (pictures.bitmap) pictures.bitmap(pictures.context, EShortPictureId(s));
  WriteRtf("\\par ");
  WriteRtfText(GetMsg(kMsgEShortWithoutPart + (IsEShortWelded(s) ? 1 : 0)));
  WriteRtf("\\cell \\intbl \\qc ");
  WriteRtfText(GetMsg(kMsgEShortReportSizes));
  struct Dimension { const char* name; double value; bool shown; } dims[] = {
      {"h", s.h, true},   {"h1", s.h1, s.kind != 0}, {"a", s.a, true},
      {"L1", s.L1, true}, {"C1", s.C1, true},        {"C2", s.C2, true}};
  for (const Dimension& d : dims) {
    if (!d.shown) continue;
    char text[256];
    std::snprintf(text, sizeof text, "%s=%s %s", d.name, ShownLength(context, d.value).c_str(),
                  LengthUnit(context).c_str());
    WriteRtf("\\par ");
    WriteRtfText(text);
  }
  WriteRtf("\\cell ");
  EndRtfRow();
}

void WriteInput(const ReportContext& context, const EShortState& s) {
  const bool welded = IsEShortWelded(s);
  const std::string force = EscapeRtfText(context.units.force.name);
  LengthPar(context, kMsgEShortReportWidth, s.b);
  LengthPar(context, kMsgEShortReportBearingLength, s.l);
  LengthPar(context, kMsgEShortReportCover, s.c);
  LengthPar(context, kMsgEShortReportBearingWidth, s.bs);
  if (welded) {
    LengthPar(context, kMsgEShortReportHw, s.Hw);
    LengthPar(context, kMsgEShortReportAw, s.aw);
  }
  ValuePar(kMsgEShortReportForce, LocalReportForce(context, s.Q), force);
  if (s.plateLoad) {
    LengthPar(context, kMsgEShortReportPlatePosition, s.xp);
    LengthPar(context, kMsgEShortReportPlateLength, s.lp);
  }
  if (welded)
    ValuePar(kMsgEShortReportMoment, Moment(context, s.M),
             EscapeRtfText(context.units.moment.name));
  if (s.kind == 2) ValuePar(kMsgEShortReportQ2, LocalReportForce(context, s.Q2), force);
  char text[512];
  FormatMsg(text, sizeof text, kMsgEShortReportMainBars,
            std::string(GetMsg(kMsgSteelClasses + s.class1)).c_str(), s.nmIndex + 1,
            static_cast<int>(s.d1));
  WriteRtfPar(text, kRtfLeft);
  if (s.stirrups) {
    std::string suffix = s.doubleStirrups ? GetMsg(kMsgEShortReportFourLegs) : "";
    FormatMsg(text, sizeof text, kMsgEShortReportStirrups,
              std::string(GetMsg(kMsgSteelClasses + s.classW)).c_str(), static_cast<int>(s.dw),
              ShownLength(context, s.sw).c_str(), LengthUnit(context).c_str(), suffix.c_str());
    WriteRtfPar(text, kRtfLeft);
  }
  if (welded) {
    FormatMsg(text, sizeof text, kMsgEShortReportAnchors,
              std::string(GetMsg(kMsgSteelClasses + s.class2)).c_str(), s.naIndex + 1,
              static_cast<int>(s.d2));
    WriteRtfPar(text, kRtfLeft);
    WriteRtfPar(GetMsg(kMsgEShortReportWelds), kRtfLeft);
    MessagePar(kMsgEShortReportWeldLeg, Shown(context, s.kf, QuantityOther).c_str());
    LengthPar(context, kMsgEShortReportWeldLength, s.lw);
    MessagePar(kMsgEShortReportWeldStrength, Shown(context, s.Rwf, QuantityOther).c_str());
  }
}

void WriteConcrete(const ReportContext& context, const EShortState& s) {
  WriteRtfEmptyPars(1);
  BeginRtfPar(kRtfLeft);
  WriteRtfFormatted(GetMsg(kMsgLocalConcreteTitle), kRtfBold);
  const LocalConcrete& c = s.concrete;
  MessagePar(kMsgLocalConcreteKind, std::string(GetMsg(kMsgConcreteKinds + c.kind)).c_str());
  MessagePar(kMsgLocalConcreteClass,
             std::string(GetMsg(kMsgLocalConcreteClassFirst + c.classIndex)).c_str());
  if (c.kind == 4) {
    MessagePar(kMsgLocalDensityGrade,
               std::string(GetMsg(kMsgDensityGrades + c.densityGrade)).c_str());
    MessagePar(kMsgLocalHardening, std::string(GetMsg(kMsgHardenings + c.hardening)).c_str());
    WriteRtfEmptyPars(1);
  }
  WriteRtfPar(GetMsg(kMsgLocalWorkingConditions), kRtfLeft);
  MessagePar(kMsgLocalWorkingFactor, Shown(context, s.gammaB2, QuantityCoefficient).c_str());
}

}  // namespace

int EShortPictureId(const EShortState& s) {
  int kind = s.kind < 0 || s.kind > 2 ? 0 : s.kind;
  int welded = IsEShortWelded(s) ? 1 : 0, plate = kind != 2 && s.plateLoad ? 1 : 0;
  return 32000 + kind + 10 * welded + 20 * plate;
}

int WriteEShortReport(const ReportContext& context, const EShortState& s,
                      const ReportPictures& pictures) {
  if (!OpenRtf()) return 0;
  BeginRtfPar(kRtfCentre);
  WriteRtfFormatted(GetMsg(kMsgEShortReportTitle), kRtfBold);
  WriteRtfEmptyPars(1);
  WriteHeadRow(context, s, pictures);
  WriteInput(context, s);
  WriteConcrete(context, s);
  double results[kEShortResultCount];
  for (int i = 0; i < kEShortResultCount; ++i) results[i] = s.results[i];
  // Every factor, as the other local modes list them, then the governing one.
  WriteLocalLabelledFactors(context, results, kEShortResultCount, kMsgEShortResultNames);
  WriteFactorTable(context, results, 0, kMsgEShortResultNames, s.governingId, s.governing);
  return CloseRtf();
}
