// The report of the plate mode.
#include "local/eplate_report.h"

#include <cstdio>
#include <string>

#include "frame/messages.h"
#include "frame/units.h"
#include "local/eplate_calc.h"
#include "local/eplate_messages.h"
#include "output/report_helpers.h"
#include "output/rtf_writer.h"

namespace {

const char* const kEdgeLetters[] = {"A", "B", "C", "D"};
const char* const kEdgeSets[] = {"Fa", "Fb", "Fc", "Fd"};

std::string Msg(int id) { return GetMsg(id); }
std::string Unit(const char* name) { return EscapeRtfText(name); }
// A length in cm in the section unit; a span in m in the length unit; a load in N/m2.
double InSection(const UnitSettingsRecord& units, double cm) {
  return cm * 0.01 / UnitFactor(units.section.factor);
}
double InLength(const UnitSettingsRecord& units, double m) {
  return m / UnitFactor(units.length.factor);
}
double InLoad(const UnitSettingsRecord& units, double newtonsPerSquareMetre) {
  double length = UnitFactor(units.length.factor);
  return newtonsPerSquareMetre / UnitFactor(units.force.factor) * length * length;
}

void Par(int id, const std::string& a, const std::string& b = std::string()) {
  char text[512];
  FormatMsg(text, sizeof text, id, a.c_str(), b.c_str());
  WriteRtfPar(text, kRtfLeft);
}

void Heading(int id, RtfAlign align = kRtfLeft) {
  BeginRtfPar(align);
  WriteRtfFormatted(GetMsg(id), kRtfBold);
}

void Cells(std::initializer_list<std::string> cells, RtfFormat format,
           std::initializer_list<RtfAlign> aligns) {
  auto align = aligns.begin();
  for (const std::string& c : cells) {
    WriteRtfCell(c.c_str(), format, *align);
    if (align + 1 != aligns.end()) ++align;
  }
  EndRtfRow();
}

bool StripWithFreeEnd(const EPlateState& s) {
  return s.type == kPlateStrip &&
         (s.edges[0].state == kEdgeFree || s.edges[1].state == kEdgeFree);
}

void WriteSupports(const EPlateState& s) {
  Heading(kMsgEPlateReportSupports);
  WriteRtfEmptyPars(1);
  if (s.type == kPlateStrip) {
    BeginRtfRow2(20);
    Cells({Msg(kMsgEPlateReportEdge), Msg(kMsgEPlateReportSupportKind)}, kRtfBold, {kRtfCentre});
    for (int e = 0; e < 2; ++e) {
      BeginRtfRow2(20);
      Cells({kEdgeLetters[e], Msg(kMsgEPlateEdgeStates + s.edges[e].state)}, kRtfPlain,
            {kRtfCentre, kRtfLeft});
    }
  } else {
    BeginRtfRow3(20, 20);
    Cells({Msg(kMsgEPlateReportEdge), Msg(kMsgEPlateReportSupportKind),
           Msg(kMsgEPlateReportMomentLimit)},
          kRtfBold, {kRtfCentre});
    for (int e = 0; e < kPlateEdgeCount; ++e) {
      BeginRtfRow3(20, 20);
      Cells({kEdgeLetters[e], Msg(kMsgEPlateEdgeStates + s.edges[e].state),
             s.edges[e].secondFlag == 1 ? "+" : " "},
            kRtfPlain, {kRtfCentre, kRtfLeft, kRtfCentre});
    }
  }
  WriteRtfEmptyPars(1);
}

void WriteBarTable(const ReportContext& context, const EPlateState& s) {
  auto mm = [&context](double v) { return Shown(context, v, QuantityOther); };
  if (s.type == kPlateStrip) {
    BeginRtfRow4(25, 25, 25);
    Cells({Msg(kMsgEPlateBarsColumn), Msg(kMsgEPlateClassColumn), Msg(kMsgEPlateDiameterColumn),
           Msg(kMsgEPlateSpacingColumn)},
          kRtfBold, {kRtfCentre});
    BeginRtfRow4(25, 25, 25);
    Cells({Msg(kMsgEPlateBarsUnit), Msg(kMsgEPlateClassUnit), Msg(kMsgEPlateDiameterUnit),
           Msg(kMsgEPlateSpacingUnit)},
          kRtfPlain, {kRtfCentre});
    BeginRtfRow4(25, 25, 25);
    Cells({"F", Msg(kMsgEPlateSteelClasses + s.Fx.steelClass), mm(s.Fx.d), mm(s.Fx.s)}, kRtfPlain,
          {kRtfCentre});
    if (!StripWithFreeEnd(s)) {
      const PlateEdge& a = s.edges[0];
      BeginRtfRow4(25, 25, 25);
      Cells({"Fa", Msg(kMsgEPlateSteelClasses + a.steelClass), mm(a.d), mm(a.s)}, kRtfPlain,
            {kRtfCentre});
    }
  } else {
    BeginRtfRow5(20, 20, 20, 20);
    Cells({Msg(kMsgEPlateBarsColumn), Msg(kMsgEPlateClassColumn), Msg(kMsgEPlateDiameterColumn),
           Msg(kMsgEPlateSpacingColumn), Msg(kMsgEPlateSecondDiameterColumn)},
          kRtfBold, {kRtfCentre});
    BeginRtfRow5(20, 20, 20, 20);
    Cells({Msg(kMsgEPlateBarsUnit), Msg(kMsgEPlateClassUnit), Msg(kMsgEPlateDiameterUnit),
           Msg(kMsgEPlateSpacingUnit), Msg(kMsgEPlateSecondDiameterUnit)},
          kRtfPlain, {kRtfCentre});
    const PlateBarSet* sets[] = {&s.Fx, &s.Fy};
    const char* labels[] = {"Fx", "Fy"};
    for (int i = 0; i < 2; ++i) {
      BeginRtfRow5(20, 20, 20, 20);
      Cells({labels[i], Msg(kMsgEPlateSteelClasses + sets[i]->steelClass), mm(sets[i]->d),
             mm(sets[i]->s), " "},
            kRtfPlain, {kRtfCentre});
    }
    for (int e = 0; e < kPlateEdgeCount; ++e) {
      const PlateEdge& edge = s.edges[e];
      if (edge.state == kEdgeFree) continue;
      BeginRtfRow5(20, 20, 20, 20);
      Cells({kEdgeSets[e], Msg(kMsgEPlateSteelClasses + edge.steelClass), mm(edge.d), mm(edge.s),
             edge.secondFlag == 1 ? mm(edge.d2) : std::string(" ")},
            kRtfPlain, {kRtfCentre});
    }
  }
  WriteRtfEmptyPars(1);
}

void WriteReinforcement(const ReportContext& context, const EPlateState& s,
                        const EPlateReportPictures& pictures) {
  Heading(kMsgEPlateReportBars);
  WriteRtfPar(GetMsg(StripWithFreeEnd(s) ? kMsgEPlateCantileverBars : kMsgEPlateBarsBottomTop),
              kRtfLeft);
  WriteRtfEmptyPars(1);
  if (pictures.scheme) pictures.scheme(pictures.context, 1);
  WriteRtfPar(GetMsg(kMsgEPlateReportTopBars), kRtfLeft);
  WriteRtfEmptyPars(1);
  if (pictures.scheme) pictures.scheme(pictures.context, 2);
  WriteRtfEmptyPars(1);
  Par(kMsgEPlateReportGammaS, Shown(context, s.gammaS, QuantitySectionProperty));
  WriteRtfPar(GetMsg(kMsgEPlateCoversToFaces), kRtfLeft);
  std::string section = Unit(context.units.section.name);
  auto cover = [&context](double cm) {
    return Shown(context, InSection(context.units, cm), QuantitySection);
  };
  // A free-ended strip has no top bars: only its bottom cover is named.
  if (!StripWithFreeEnd(s)) Par(kMsgEPlateReportTopCover, cover(s.topCover), section);
  Par(kMsgEPlateReportBottomCover, cover(s.bottomCover), section);
  WriteRtfEmptyPars(1);
  WriteBarTable(context, s);
}

void WriteConcrete(const ReportContext& context, const EPlateState& s) {
  Heading(kMsgLocalConcreteTitle);
  Par(kMsgLocalConcreteKind, Msg(kMsgEPlateConcreteKinds + s.kind));
  Par(kMsgLocalConcreteClass, Msg(kMsgEPlateConcreteClasses + s.classIndex));
  if (s.kind == 3)
    Par(kMsgLocalDensityGrade, Msg(kMsgEPlateDensityGrades + s.densityGrade));
  else
    Par(kMsgEPlateReportDensity, Shown(context, s.density, QuantityCoefficient));
  WriteRtfEmptyPars(1);
  Par(kMsgEPlateReportGammaB2, Shown(context, s.gammaB2, QuantitySectionProperty));
  Par(kMsgEPlateReportGammaSecond, Shown(context, s.gammaSecond, QuantitySectionProperty));
  WriteRtfEmptyPars(1);
}

void WriteCracks(const ReportContext& context, const EPlateState& s) {
  Heading(kMsgEPlateCracksTitle);
  Par(kMsgEPlateCrackRequirement,
      Msg(kMsgEPlateLimitedCracks));  // the plate always limits its crack width
  Par(kMsgEPlateCrackWidthRule, Msg(kMsgEPlateCrackWidthRules + s.crackWidthRule));
  Par(kMsgEPlateBarKind, Msg(kMsgEPlateBarKinds + s.crackOption));
  Par(kMsgEPlateHumidity, Msg(kMsgEPlateHumidities + s.humidity));
  WriteRtfEmptyPars(1);
  Par(kMsgEPlateReportCrackLimit, Shown(context, s.crackLimit, QuantitySection));
  WriteRtfEmptyPars(1);
}

void WriteLoads(const ReportContext& context, const EPlateState& s) {
  const UnitSettingsRecord& units = context.units;
  auto load = [&context](double newtonsPerSquareMetre) {
    return Shown(context, InLoad(context.units, newtonsPerSquareMetre), QuantityCoefficient);
  };
  Heading(kMsgEPlateLoadsTitle);
  WriteRtfEmptyPars(1);
  char unit[128];
  std::snprintf(unit, sizeof unit, "%s/%s\\super 2\\nosupersub ",
                Unit(units.force.name).c_str(), Unit(units.length.name).c_str());
  BeginRtfRow4(25, 25, 25);
  Cells({Msg(kMsgEPlateLoadNumber), Msg(kMsgEPlateLoadKind),
         Msg(kMsgEPlateLoadNormative) + "(" + unit + ")", Msg(kMsgEPlateLoadFactor)},
        kRtfBold, {kRtfCentre});
  if (s.selfWeight == 1) {
    BeginRtfRow4(25, 25, 25);
    Cells({Msg(kMsgEPlateSelfWeight), " ",
           load(0.01 * s.t * s.density * 9.80665), "1.1"},
          kRtfPlain, {kRtfLeft, kRtfLeft, kRtfCentre, kRtfCentre});
  }
  int n = s.loadCount < 0 ? 0 : s.loadCount > kPlateLoadRows ? kPlateLoadRows : s.loadCount;
  for (int i = 0; i < n; ++i) {
    int kind = s.loadKind[i] < 0 || s.loadKind[i] > 2 ? 0 : s.loadKind[i];
    BeginRtfRow4(25, 25, 25);
    Cells({std::to_string(i + 1), Msg(kMsgEPlateLoadKinds + kind),
           load(s.load[i]), Shown(context, s.loadFactor[i], QuantityCoefficient)},
          kRtfPlain, {kRtfLeft, kRtfLeft, kRtfCentre, kRtfCentre});
  }
  char text[512];
  FormatMsg(text, sizeof text, kMsgEPlateDesignLoad,
            load(CalcPlateDesignLoad(s)).c_str());
  WriteRtfPar((std::string(text) + " " + unit).c_str(), kRtfLeft);
  WriteRtfEmptyPars(5);
  Par(kMsgEPlateReportLimitDeflection,
      Shown(context, InSection(units, s.fLim), QuantityLength), Unit(units.section.name));
  WriteRtfEmptyPars(1);
}

void WriteResults(const ReportContext& context, const EPlateState& s) {
  Heading(kMsgLocalResultsTitle, kRtfCentre);
  WriteRtfEmptyPars(1);
  if (s.results[kPlateBending] > 1.0 || s.results[kPlateShear] > 1.0) {
    WriteRtfPar(GetMsg(kMsgEPlateStrengthFailsReport), kRtfLeft);
    WriteRtfEmptyPars(1);
  }
  BeginRtfRow2(20);
  Cells({Msg(kMsgLocalFactorColumn), Msg(kMsgLocalCheckColumn)}, kRtfBold, {kRtfCentre});
  for (int i = 0; i < kPlateResultCount; ++i) {
    double value = s.results[i];
    if (!(value >= 1e-20)) continue;
    BeginRtfRow2(20);
    WriteRtfCell(FormatReportFactor(context, value, QuantityMoment).c_str(),
                 value > 1.0 ? kRtfBold : kRtfPlain, kRtfCentre);
    WriteRtfCell(GetMsg(kPlateFirstLabel + i), kRtfPlain, kRtfLeft);
    EndRtfRow();
  }
}

}  // namespace

int WriteEPlateReport(const ReportContext& context, const EPlateState& s,
                      const EPlateReportPictures& pictures) {
  if (!OpenRtf()) return 0;
  const UnitSettingsRecord& units = context.units;
  Heading(s.type == kPlateStrip ? kMsgEPlateStripTitle : kMsgEPlateContourTitle, kRtfCentre);
  WriteRtfEmptyPars(1);
  if (pictures.scheme) pictures.scheme(pictures.context, 0);
  std::string section = Unit(units.section.name), length = Unit(units.length.name);
  Par(kMsgEPlateReportThickness, Shown(context, InSection(units, s.t), QuantityLength), section);
  Par(kMsgEPlateReportLx, Shown(context, InLength(units, s.Lx), QuantityLength), length);
  Par(kMsgEPlateReportLy, Shown(context, InLength(units, s.Ly), QuantityLength), length);
  WriteRtfEmptyPars(1);
  WriteSupports(s);
  WriteReinforcement(context, s, pictures);
  WriteConcrete(context, s);
  WriteCracks(context, s);
  WriteLoads(context, s);
  WriteResults(context, s);
  return CloseRtf();
}
