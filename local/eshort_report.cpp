// The short-cantilever report: the console's picture beside its dimensions, the input, the
// concrete and the factor table.
#include "local/eshort_report.h"

#include <cstdio>
#include <string>

#include "frame/messages.h"
#include "frame/number_format.h"
#include "frame/units.h"
#include "local/local_report.h"
#include "output/rtf_writer.h"

namespace {


std::string LengthUnit() { return EscapeRtfText(UnitSettings.length.name); }

// A message used as a format with a value and its unit's name.
void ValuePar(int id, const std::string& value, const std::string& unit) {
  char text[512];
  FormatMsg(text, sizeof text, id, value.c_str(), unit.c_str());
  WriteRtfPar(text, kRtfLeft);
}
void LengthPar(int id, double metres) { ValuePar(id, ShownLength(metres), LengthUnit()); }

std::string Force(double newtons) {
  return FormatQuantity(newtons / UnitFactor(UnitSettings.force.factor), QuantityForce);
}
std::string Moment(double newtonMetres) {
  return FormatQuantity(newtonMetres / UnitFactor(UnitSettings.moment.factor), QuantityMoment);
}

void MessagePar(int id, const char* argument) {
  char text[512];
  FormatMsg(text, sizeof text, id, argument);
  WriteRtfPar(text, kRtfLeft);
}

// The picture and the calculation's kind beside the console's dimensions.
void WriteHeadRow(const EShortState& s, const ReportPictures& pictures) {
  BeginRtfRowEqual(2, 8640);
  WriteRtf("\\intbl \\qc ");
  if (pictures.bitmap) pictures.bitmap(pictures.context, EShortPictureId(s));
  WriteRtf("\\par ");
  WriteRtfText(GetMsg(48501 + (IsEShortWelded(s) ? 1 : 0)));
  WriteRtf("\\cell \\intbl \\qc ");
  WriteRtfText(GetMsg(48503));
  struct Dimension { const char* name; double value; bool shown; } dims[] = {
      {"h", s.h, true},   {"h1", s.h1, s.kind != 0}, {"a", s.a, true},
      {"L1", s.L1, true}, {"C1", s.C1, true},        {"C2", s.C2, true}};
  for (const Dimension& d : dims) {
    if (!d.shown) continue;
    char text[256];
    std::snprintf(text, sizeof text, "%s=%s %s", d.name, ShownLength(d.value).c_str(),
                  LengthUnit().c_str());
    WriteRtf("\\par ");
    WriteRtfText(text);
  }
  WriteRtf("\\cell ");
  EndRtfRow();
}

void WriteInput(const EShortState& s) {
  const bool welded = IsEShortWelded(s);
  const std::string force = EscapeRtfText(UnitSettings.force.name);
  LengthPar(48504, s.b);
  LengthPar(48505, s.l);
  LengthPar(48506, s.c);
  LengthPar(48507, s.bs);
  if (welded) {
    LengthPar(48508, s.Hw);
    LengthPar(48509, s.aw);
  }
  ValuePar(48510, Force(s.Q), force);
  if (s.plateLoad) {
    LengthPar(48521, s.xp);
    LengthPar(48522, s.lp);
  }
  if (welded) ValuePar(48511, Moment(s.M), EscapeRtfText(UnitSettings.moment.name));
  if (s.kind == 2) ValuePar(48512, Force(s.Q2), force);
  char text[512];
  FormatMsg(text, sizeof text, 48513, std::string(GetMsg(1100 + s.class1)).c_str(), s.nmIndex + 1,
            static_cast<int>(s.d1));
  WriteRtfPar(text, kRtfLeft);
  if (s.stirrups) {
    std::string suffix = s.doubleStirrups ? GetMsg(48515) : "";
    FormatMsg(text, sizeof text, 48514, std::string(GetMsg(1100 + s.classW)).c_str(), static_cast<int>(s.dw),
              ShownLength(s.sw).c_str(), LengthUnit().c_str(), suffix.c_str());
    WriteRtfPar(text, kRtfLeft);
  }
  if (welded) {
    FormatMsg(text, sizeof text, 48516, std::string(GetMsg(1100 + s.class2)).c_str(), s.naIndex + 1,
              static_cast<int>(s.d2));
    WriteRtfPar(text, kRtfLeft);
    WriteRtfPar(GetMsg(48517), kRtfLeft);
    MessagePar(48518, FormatQuantity(s.kf, QuantityOther));
    LengthPar(48519, s.lw);
    MessagePar(48520, FormatQuantity(s.Rwf, QuantityOther));
  }
}

void WriteConcrete(const EShortState& s) {
  WriteRtfEmptyPars(1);
  BeginRtfPar(kRtfLeft);
  WriteRtfFormatted(GetMsg(5521), kRtfBold);
  const LocalConcrete& c = s.concrete;
  MessagePar(5522, std::string(GetMsg(1180 + c.kind)).c_str());
  MessagePar(5523, std::string(GetMsg(45500 + c.classIndex)).c_str());
  if (c.kind == 4) {
    MessagePar(5524, std::string(GetMsg(1220 + c.densityGrade)).c_str());
    MessagePar(5525, std::string(GetMsg(1200 + c.hardening)).c_str());
    WriteRtfEmptyPars(1);
  }
  WriteRtfPar(GetMsg(5526), kRtfLeft);
  MessagePar(5527, FormatQuantity(s.gammaB2, QuantityCoefficient));
}

}  // namespace

int EShortPictureId(const EShortState& s) {
  int kind = s.kind < 0 || s.kind > 2 ? 0 : s.kind;
  int welded = IsEShortWelded(s) ? 1 : 0, plate = kind != 2 && s.plateLoad ? 1 : 0;
  return 32000 + kind + 10 * welded + 20 * plate;
}

int WriteEShortReport(const EShortState& s, const ReportPictures& pictures) {
  if (!OpenRtf()) return 0;
  ReportDrawing = 1;
  BeginRtfPar(kRtfCentre);
  WriteRtfFormatted(GetMsg(48500), kRtfBold);
  WriteRtfEmptyPars(1);
  WriteHeadRow(s, pictures);
  WriteInput(s);
  WriteConcrete(s);
  double results[kEShortResultCount];
  for (int i = 0; i < kEShortResultCount; ++i) results[i] = s.results[i];
  // Every factor, as the other local modes list them, then the governing one.
  WriteLocalLabelledFactors(results, kEShortResultCount, kMsgEShortResultNames);
  WriteFactorTable(results, 0, kMsgEShortResultNames, s.governingId, s.governing);
  ReportDrawing = 0;
  return CloseRtf();
}
