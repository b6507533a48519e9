// The report blocks both section modes write alike.
#include "resistance/sec_res_report.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "frame/config.h"
#include "frame/messages.h"
#include "frame/number_format.h"
#include "frame/units.h"
#include "output/report_helpers.h"
#include "output/report_context.h"
#include "output/rtf_writer.h"
#include "resistance/sec_res_messages.h"
#include "section/section_messages.h"

namespace {

constexpr int kTableWidth = 8640;

double ForceFactor() { return UnitFactor(UnitSettings.force.factor); }
double MomentFactor() { return UnitFactor(UnitSettings.moment.factor); }
void Par(const std::string& text) { WriteRtfPar(text.c_str(), kRtfLeft); }
std::string Esc(const char* text) { return EscapeRtfText(text); }
std::string Quantity(double v, int type) { return FormatQuantity(v, type); }

}  // namespace

const char* RtfSmallQuantity(double value, int quantityType) {
  static char text[128];
  std::snprintf(text, sizeof text, "\\fs16 %s", FormatQuantity(value, quantityType));
  return text;
}

const char* RtfSmallMessage(int message) {
  static char text[1100];
  std::snprintf(text, sizeof text, "\\fs16 %s", GetMsg(message));
  return text;
}

std::string SecResAxisRtf(const char* name) {
  std::string n = name;
  if (n.size() <= 1) return n;
  return n.substr(0, 1) + "\\sub " + n.substr(1) + "\\nosupersub ";
}

std::string SecResMsg(int message, const std::string& a, const std::string& b) {
  char text[1024];
  FormatMsg(text, sizeof text, message, a.c_str(), b.c_str());
  return text;
}

std::string SecResSectionValue(double cm) {
  return Quantity(cm * 0.01 / UnitFactor(UnitSettings.section.factor), QuantitySection);
}

void WriteSecResCurveRange(const char* xName, const char* yName, int code) {
  if (code < 0 || code > 6) return;
  const bool xMoment = code == 4;
  const bool yMoment = code == 0 || code == 2 || code == 3 || code == 4;
  const double fx = xMoment ? MomentFactor() : ForceFactor();
  const double fy = yMoment ? MomentFactor() : ForceFactor();
  const int tx = xMoment ? QuantityMoment : QuantityForce, ty = yMoment ? QuantityMoment : QuantityForce;
  Par(GetMsg(kMsgReportCurveArea));
  Par(Quantity(CurveExtents.MinX / fx, tx) + " < " + SecResAxisRtf(xName) + " < " +
      Quantity(CurveExtents.MaxX / fx, tx));
  Par(Quantity(CurveExtents.MinY / fy, ty) + " < " + SecResAxisRtf(yName) + " < " +
      Quantity(CurveExtents.MaxY / fy, ty));
  WriteRtfEmptyPars(1);
}

void WriteSecResElement(const SecResElementFields& e, bool planar) {
  WriteRtfFormatted(GetMsg(kMsgReportElement), kRtfBold);
  WriteRtfEmptyPars(1);
  const std::string length =
      Quantity(e.elementLength / UnitFactor(UnitSettings.length.factor), QuantityLength);
  Par(SecResMsg(kMsgReportLength, length.c_str(), Esc(UnitSettings.length.name).c_str()));
  Par(SecResMsg(kMsgReportLengthFactorYx, Quantity(e.lengthFactor2, QuantityCoefficient).c_str()));
  Par(SecResMsg(kMsgReportLengthFactorZx, Quantity(e.lengthFactor1, QuantityCoefficient).c_str()));
  const std::string unit = Esc(UnitSettings.section.name);
  Par(e.eccentricity1 == 0.0
          ? std::string(GetMsg(kMsgReportEccentricityZByCode))
          : SecResMsg(kMsgReportEccentricityZ, SecResSectionValue(e.eccentricity1).c_str(),
                      unit.c_str()));
  Par(e.eccentricity2 == 0.0
          ? std::string(GetMsg(kMsgReportEccentricityYByCode))
          : SecResMsg(kMsgReportEccentricityY, SecResSectionValue(e.eccentricity2).c_str(),
                      unit.c_str()));
  Par(GetMsg(e.structureFlag == 1 ? kMsgReportIndeterminate : kMsgReportDeterminate));
  if (planar) {
    WriteRtfEmptyPars(1);
    Par(GetMsg(kMsgReportOnePlane));
  }
}

void WriteSecResConcrete(const SecResConcreteReport& c) {
  WriteRtfFormatted(GetMsg(kMsgReportConcrete), kRtfBold);
  Par(SecResMsg(kMsgReportConcreteKind, GetMsg(kMsgConcreteKindFirst + c.kind)));
  std::string name = GetMsg(kMsgConcreteClassFirst + c.concreteClass);
  Par(SecResMsg(kMsgReportConcreteClass, name.substr(0, name.find('|'))));
  if (c.kind == 4) {
    Par(SecResMsg(kMsgReportDensityGrade, GetMsg(kMsgDensityGradeFirst + c.densityGrade)));
    Par(SecResMsg(kMsgReportKind4Variant, GetMsg(kMsgKind4VariantFirst + c.variant)));
  }
  WriteRtfEmptyPars(1);
  Par(GetMsg(kMsgReportFactors));
  Par(SecResMsg(kMsgReportWorkFactor, Quantity(c.workFactor, QuantityCoefficient)));
  Par(SecResMsg(kMsgReportSafetyFactor, Quantity(c.safetyFactor, QuantitySectionProperty)));
  Par(SecResMsg(kMsgReportHardening, GetMsg(kMsgHardeningFirst + c.hardening)));
  Par(SecResMsg(kMsgReportHardeningFactor, Quantity(c.hardeningFactor, QuantityOther)));
}

void WriteSecResForces(double normDivisor, double longShare) {
  WriteRtfEmptyPars(1);
  WriteRtfFormatted(GetMsg(kMsgReportForces), kRtfBold);
  WriteRtfEmptyPars(1);
  Par(SecResMsg(kMsgReportNormDivisor, Quantity(normDivisor, QuantitySectionProperty)));
  Par(SecResMsg(kMsgReportLongTermShare, Quantity(longShare, QuantitySectionProperty)));
  WriteRtfEmptyPars(1);
  Par(SecResMsg(kMsgReportUnits, Esc(UnitSettings.force.name), Esc(UnitSettings.moment.name)));
}

void WriteSecResFixedLine(const std::vector<SecResFixedPart>& parts) {
  double sum = 0;
  for (const SecResFixedPart& p : parts) sum += std::fabs(p.value);
  if (!(sum > 0)) return;
  std::string line;
  for (const SecResFixedPart& p : parts) {
    if (!line.empty()) line += ", ";
    line += SecResAxisRtf(p.name) + " = " +
            Quantity(p.value / (p.moment ? MomentFactor() : ForceFactor()),
                     p.moment ? QuantityMoment : QuantityForce) +
            " " + Esc(p.moment ? UnitSettings.moment.name : UnitSettings.force.name);
  }
  Par(GetMsg(kMsgReportFixedForces));
  Par(line);
}

namespace {

// The detailed level: each counted case's forces, then its factors with their labels.
void WriteSecResCaseBlocks(const std::vector<int>& counted, bool planar, bool torsion) {
  const SecResResults& r = SecResResult;
  const std::string f = Esc(UnitSettings.force.name), m = Esc(UnitSettings.moment.name);
  for (int i : counted) {
    const SecResLoad& c = SecResLoads.Cases[i];
    WriteRtfEmptyPars(1);
    Par(SecResMsg(kMsgReportFixedN, Quantity(c.N / ForceFactor(), QuantityForce), f));
    Par(SecResMsg(kMsgReportFixedMy, Quantity(c.My / MomentFactor(), QuantityMoment), m));
    Par(SecResMsg(kMsgReportFixedQz, Quantity(c.Qz / ForceFactor(), QuantityForce), f));
    if (!planar) {
      Par(SecResMsg(kMsgReportFixedMz, Quantity(c.Mz / MomentFactor(), QuantityMoment), m));
      Par(SecResMsg(kMsgReportFixedQy, Quantity(c.Qy / ForceFactor(), QuantityForce), f));
      if (torsion)
        Par(SecResMsg(kMsgReportFixedT, Quantity(c.T / MomentFactor(), QuantityMoment), m));
    }
    Par(SecResMsg(kMsgReportCaseLongShare, Quantity(c.LongShare, QuantityCoefficient)));
    // A case the library could not check is no pass: it says so, with no factors.
    if (r.CaseNotChecked[i])
      Par(GetMsg(kMsgReportNotChecked));
    else
      WriteFactorTable(CurrentReportContext(true), r.CaseFactors[i], kSecResFactorCount, 6000,
                       static_cast<int>(r.CaseCheckId[i]), r.CaseLargest[i]);
  }
}

// The brief level: one table, a row per counted case.
void WriteSecResCaseTable(const std::vector<int>& counted, bool planar, bool torsion) {
  const SecResResults& r = SecResResult;
  const int forceColumns = planar ? 3 : torsion ? 6 : 5;
  const int columns = forceColumns + 3;
  BeginRtfRowEqual(columns, kTableWidth);
  const int heads[] = {47410, 47411, 47412, 47413, 47414, 47415};
  for (int k = 0; k < forceColumns; ++k) WriteRtfCell(GetMsg(heads[k]), kRtfBold, kRtfCentre);
  WriteRtfCell(RtfSmallMessage(kMsgReportLongShareHeading), kRtfBold, kRtfCentre);
  WriteRtfCell(GetMsg(kMsgReportLargestFactorHeading), kRtfBold, kRtfCentre);
  WriteRtfCell(RtfSmallMessage(kMsgReportGoverningCheck), kRtfBold, kRtfCentre);
  EndRtfRow();
  BeginRtfRowEqual(columns, kTableWidth);
  const std::string f = Esc(UnitSettings.force.name), m = Esc(UnitSettings.moment.name);
  const std::string units[] = {f, m, f, m, f, m};
  for (int k = 0; k < forceColumns; ++k) WriteRtfCell(units[k].c_str(), kRtfPlain, kRtfCentre);
  for (int k = 0; k < 3; ++k) WriteRtfCell(" ", kRtfPlain, kRtfCentre);
  EndRtfRow();
  for (int i : counted) {
    const SecResLoad& c = SecResLoads.Cases[i];
    BeginRtfRowEqual(columns, kTableWidth);
    WriteRtfCell(RtfSmallQuantity(c.N / ForceFactor(), QuantityForce), kRtfPlain, kRtfCentre);
    WriteRtfCell(RtfSmallQuantity(c.My / MomentFactor(), QuantityMoment), kRtfPlain, kRtfCentre);
    WriteRtfCell(RtfSmallQuantity(c.Qz / ForceFactor(), QuantityForce), kRtfPlain, kRtfCentre);
    if (!planar) {
      WriteRtfCell(RtfSmallQuantity(c.Mz / MomentFactor(), QuantityMoment), kRtfPlain, kRtfCentre);
      WriteRtfCell(RtfSmallQuantity(c.Qy / ForceFactor(), QuantityForce), kRtfPlain, kRtfCentre);
      if (torsion) WriteRtfCell(RtfSmallQuantity(c.T / MomentFactor(), QuantityMoment), kRtfPlain, kRtfCentre);
    }
    WriteRtfCell(RtfSmallQuantity(c.LongShare, QuantityCoefficient), kRtfPlain, kRtfCentre);
    // A case the library could not check is no pass: it says so, with no factor.
    if (r.CaseNotChecked[i]) {
      WriteRtfCell(" ", kRtfPlain, kRtfCentre);
      WriteRtfCell(RtfSmallMessage(kMsgReportNotChecked), kRtfPlain, kRtfCentre);
    } else {
      WriteRtfCell(RtfSmallQuantity(r.CaseLargest[i], QuantityCoefficient), kRtfPlain, kRtfCentre);
      const std::string check =
          r.CaseCheckId[i] > 0 ? "\\fs16 " + ReportCheckName(static_cast<int>(r.CaseCheckId[i])) : " ";
      WriteRtfCell(check.c_str(), kRtfPlain, kRtfCentre);
    }
    EndRtfRow();
  }
}

}  // namespace

void WriteSecResCases(bool planar, bool torsion) {
  const SecResResults& r = SecResResult;
  std::vector<int> counted;
  for (int i = 0; i < kSecResCaseCount; ++i)
    if (r.CaseLargest[i] != 0.0) counted.push_back(i);
  if (counted.empty()) return;
  WriteRtfFormatted(GetMsg(kMsgReportLoadCases), kRtfBold);
  WriteRtfEmptyPars(1);
  if (GetMessageLevel() != 0)
    WriteSecResCaseBlocks(counted, planar, torsion);
  else
    WriteSecResCaseTable(counted, planar, torsion);
  if (counted.size() > 1 && r.OverallCheckId != 0) {
    WriteRtfEmptyPars(2);
    const std::string value =
        std::string("\\f2 ") + Quantity(r.OverallLargest, QuantityCoefficient) + "\\f0 ";
    std::string check = GetMsg(r.OverallCheckId);
    check = check.substr(0, check.find('!'));
    WriteRtfFormatted(SecResMsg(kMsgReportLargestFactor, value.c_str(), check.c_str()).c_str(),
                      kRtfBold);
  }
}

std::vector<CurvePoint> KeepShownCurve() {
  const CurvePoint* points = InteractionCurve.CurvePoints;
  std::vector<CurvePoint> shown(points ? InteractionCurve.CurvePointCount : 0);
  if (!shown.empty()) std::memcpy(shown.data(), points, shown.size() * sizeof(CurvePoint));
  return shown;
}

void RestoreShownCurve(const std::vector<CurvePoint>& shown) {
  if (!shown.empty() && InteractionCurve.CurvePoints && shown.size() == InteractionCurve.CurvePointCount)
    std::memcpy(InteractionCurve.CurvePoints, shown.data(), shown.size() * sizeof(CurvePoint));
}
