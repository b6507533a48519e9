// The report blocks both section modes write alike.
#include "resistance/sec_res_report.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "frame/messages.h"
#include "frame/units.h"
#include "output/report_context.h"
#include "output/report_helpers.h"
#include "output/report_context.h"
#include "output/rtf_writer.h"
#include "resistance/sec_res_messages.h"
#include "section/section_messages.h"

namespace {

// The head, unit and case rows share this width and the same column count, which keeps their cells
// in line.
constexpr int kTableWidth = 8640;

// A divisor: a stored force divided by it is the number in the unit the report shows.
double ForceFactor(const ReportContext& context) { return UnitFactor(context.units.force.factor); }
double MomentFactor(const ReportContext& context) {
  return UnitFactor(context.units.moment.factor);
}
// The text is passed on as RTF, so control words in it take effect. Names that may hold braces or
// backslashes have to go through Esc first.
void Par(const std::string& text) { WriteRtfPar(text.c_str(), kRtfLeft); }
std::string Esc(const char* text) { return EscapeRtfText(text); }

}  // namespace

// RTF counts font sizes in half points, so \fs16 is 8 point. The space ends the control word;
// without it, the digits that follow would be read as part of the size.
std::string RtfSmallQuantity(const ReportContext& context, double value, int quantityType) {
  return "\\fs16 " + Shown(context, value, quantityType);
}

std::string RtfSmallMessage(int message) { return std::string("\\fs16 ") + GetMsg(message); }

// Sets what follows the first character as a subscript: "Qy" becomes "Q\sub y\nosupersub ", while
// "N" comes back unchanged. The space at the end closes the control word and is not printed.
std::string SecResAxisRtf(const char* name) {
  std::string n = name;
  if (n.size() <= 1) return n;
  return n.substr(0, 1) + "\\sub " + n.substr(1) + "\\nosupersub ";
}

std::string SecResMsg(int message, const std::string& a, const std::string& b) {
  // The formatted text, with its terminating zero, has to fit this buffer, so long names and
  // values count against the 1024 bytes.
  char text[1024];
  FormatMsg(text, sizeof text, message, a.c_str(), b.c_str());
  return text;
}

// The factor 0.01 takes centimetres to metres before the display unit is applied. With a unit
// factor of 0.001, 30 cm gives 0.3 / 0.001 = 300.
std::string SecResSectionValue(const ReportContext& context, double cm) {
  return Shown(context, cm * 0.01 / UnitFactor(context.units.section.factor), QuantitySection);
}

void WriteSecResCurveRange(const ReportContext& context, const char* xName, const char* yName,
                           int code) {
  // A code outside 0 to 6 writes nothing, not even the heading.
  if (code < 0 || code > 6) return;
  // Code 4 has moments on both axes. Codes 0, 2 and 3 plot a force against a moment, and codes 1,
  // 5 and 6 have forces on both. A new code has to be added to these two lines as well as to the
  // range above.
  const bool xMoment = code == 4;
  const bool yMoment = code == 0 || code == 2 || code == 3 || code == 4;
  const double fx = xMoment ? MomentFactor(context) : ForceFactor(context);
  const double fy = yMoment ? MomentFactor(context) : ForceFactor(context);
  // The quantity type follows the same flag as the divisor; if they disagreed, a moment would be
  // formatted as a force.
  const int tx = xMoment ? QuantityMoment : QuantityForce, ty = yMoment ? QuantityMoment : QuantityForce;
  // The range of the traced curve itself, whether or not its picture could be drawn.
  const CurveExtentsRecord e = GetCurveExtents();
  Par(GetMsg(kMsgReportCurveArea));
  Par(Shown(context, e.MinX / fx, tx) + " < " + SecResAxisRtf(xName) + " < " +
      Shown(context, e.MaxX / fx, tx));
  Par(Shown(context, e.MinY / fy, ty) + " < " + SecResAxisRtf(yName) + " < " +
      Shown(context, e.MaxY / fy, ty));
  WriteRtfEmptyPars(1);
}

void WriteSecResElement(const ReportContext& context, const SecResElementFields& e, bool planar) {
  WriteRtfFormatted(GetMsg(kMsgReportElement), kRtfBold);
  WriteRtfEmptyPars(1);
  // The length has a unit of its own, separate from the section unit used for the eccentricities
  // below.
  const std::string length =
      Shown(context, e.elementLength / UnitFactor(context.units.length.factor), QuantityLength);
  Par(SecResMsg(kMsgReportLength, length.c_str(), Esc(context.units.length.name).c_str()));
  // The numbering crosses over here: the yx line takes lengthFactor2 and the zx line
  // lengthFactor1, while among the eccentricities number 1 belongs to the z line.
  Par(SecResMsg(kMsgReportLengthFactorYx,
                Shown(context, e.lengthFactor2, QuantityCoefficient).c_str()));
  Par(SecResMsg(kMsgReportLengthFactorZx,
                Shown(context, e.lengthFactor1, QuantityCoefficient).c_str()));
  const std::string unit = Esc(context.units.section.name);
  // Exactly 0.0 selects the sentence without a number. Other values, however small, are printed in
  // the section unit.
  Par(e.eccentricity1 == 0.0
          ? std::string(GetMsg(kMsgReportEccentricityZByCode))
          : SecResMsg(kMsgReportEccentricityZ, SecResSectionValue(context, e.eccentricity1).c_str(),
                      unit.c_str()));
  Par(e.eccentricity2 == 0.0
          ? std::string(GetMsg(kMsgReportEccentricityYByCode))
          : SecResMsg(kMsgReportEccentricityY, SecResSectionValue(context, e.eccentricity2).c_str(),
                      unit.c_str()));
  // Only the flag value 1 picks the indeterminate text; other values fall to the determinate one.
  Par(GetMsg(e.structureFlag == 1 ? kMsgReportIndeterminate : kMsgReportDeterminate));
  if (planar) {
    WriteRtfEmptyPars(1);
    Par(GetMsg(kMsgReportOnePlane));
  }
}

void WriteSecResConcrete(const ReportContext& context, const SecResConcreteReport& c) {
  WriteRtfFormatted(GetMsg(kMsgReportConcrete), kRtfBold);
  // The message id is a base plus the index, so an index out of range would fetch some unrelated
  // message. The same holds for the class, grade, variant and hardening below.
  Par(SecResMsg(kMsgReportConcreteKind, GetMsg(kMsgConcreteKindFirst + c.kind)));
  std::string name = GetMsg(kMsgConcreteClassFirst + c.concreteClass);
  // Keeps the part of the name before the first '|'. If there is none, find returns npos and the
  // whole name stays.
  Par(SecResMsg(kMsgReportConcreteClass, name.substr(0, name.find('|'))));
  // Grade and variant are reported for kind 4 alone; for other kinds their values are left out.
  if (c.kind == 4) {
    Par(SecResMsg(kMsgReportDensityGrade, GetMsg(kMsgDensityGradeFirst + c.densityGrade)));
    Par(SecResMsg(kMsgReportKind4Variant, GetMsg(kMsgKind4VariantFirst + c.variant)));
  }
  WriteRtfEmptyPars(1);
  Par(GetMsg(kMsgReportFactors));
  Par(SecResMsg(kMsgReportWorkFactor, Shown(context, c.workFactor, QuantityCoefficient)));
  Par(SecResMsg(kMsgReportSafetyFactor, Shown(context, c.safetyFactor, QuantitySectionProperty)));
  Par(SecResMsg(kMsgReportHardening, GetMsg(kMsgHardeningFirst + c.hardening)));
  Par(SecResMsg(kMsgReportHardeningFactor, Shown(context, c.hardeningFactor, QuantityOther)));
}

void WriteSecResForces(const ReportContext& context, double normDivisor, double longShare) {
  WriteRtfEmptyPars(1);
  WriteRtfFormatted(GetMsg(kMsgReportForces), kRtfBold);
  WriteRtfEmptyPars(1);
  Par(SecResMsg(kMsgReportNormDivisor, Shown(context, normDivisor, QuantitySectionProperty)));
  Par(SecResMsg(kMsgReportLongTermShare, Shown(context, longShare, QuantitySectionProperty)));
  WriteRtfEmptyPars(1);
  // The unit names stand here once because the brief and detailed case lists may follow with many
  // numbers in them.
  Par(SecResMsg(kMsgReportUnits, Esc(context.units.force.name), Esc(context.units.moment.name)));
}

void WriteSecResFixedLine(const ReportContext& context, const std::vector<SecResFixedPart>& parts) {
  double sum = 0;
  // Absolute values are summed so that opposite parts cannot cancel: -5 and 5 give 10, not 0.
  for (const SecResFixedPart& p : parts) sum += std::fabs(p.value);
  // Written as a negation so that a NaN sum returns too, as does an empty list. Once one part is
  // non-zero, the zero parts are printed along with it.
  if (!(sum > 0)) return;
  std::string line;
  for (const SecResFixedPart& p : parts) {
    // The separator goes in front of a part, so the first has none and the line does not end in a
    // comma.
    if (!line.empty()) line += ", ";
    line += SecResAxisRtf(p.name) + " = " +
            Shown(context, p.value / (p.moment ? MomentFactor(context) : ForceFactor(context)),
                  p.moment ? QuantityMoment : QuantityForce) +
            " " + Esc(p.moment ? context.units.moment.name : context.units.force.name);
  }
  Par(GetMsg(kMsgReportFixedForces));
  Par(line);
}

namespace {

// The detailed level: each counted case's forces, then its factors with their labels.
void WriteSecResCaseBlocks(const ReportContext& context, const std::vector<int>& counted,
                           bool planar, bool torsion) {
  // Loads and results are parallel tables: the indexes in counted address the same case in both.
  const SecResResults& r = SecResResult;
  const std::string f = Esc(context.units.force.name), m = Esc(context.units.moment.name);
  const double fx = ForceFactor(context), mx = MomentFactor(context);
  // Each of the two lambdas ties a divisor, a quantity type and a unit name together, so a line
  // cannot mix force and moment units.
  auto force = [&](int message, double value) {
    Par(SecResMsg(message, Shown(context, value / fx, QuantityForce), f));
  };
  auto moment = [&](int message, double value) {
    Par(SecResMsg(message, Shown(context, value / mx, QuantityMoment), m));
  };
  for (int i : counted) {
    const SecResLoad& c = SecResLoads.Cases[i];
    WriteRtfEmptyPars(1);
    force(kMsgReportFixedN, c.N);
    moment(kMsgReportFixedMy, c.My);
    force(kMsgReportFixedQz, c.Qz);
    if (!planar) {
      moment(kMsgReportFixedMz, c.Mz);
      force(kMsgReportFixedQy, c.Qy);
      // Torsion sits inside the spatial branch, so a planar section shows no T even when the
      // torsion flag is set.
      if (torsion) moment(kMsgReportFixedT, c.T);
    }
    Par(SecResMsg(kMsgReportCaseLongShare, Shown(context, c.LongShare, QuantityCoefficient)));
    // A case the library could not check is no pass: it says so, with no factors.
    if (r.CaseNotChecked[i])
      Par(GetMsg(kMsgReportNotChecked));
    else
      WriteFactorTable(context, r.CaseFactors[i], kSecResFactorCount, 6000,
                       static_cast<int>(r.CaseCheckId[i]), r.CaseLargest[i]);
  }
}

// The brief level: one table, a row per counted case.
void WriteSecResCaseTable(const ReportContext& context, const std::vector<int>& counted,
                          bool planar, bool torsion) {
  const SecResResults& r = SecResResult;
  // N, My and Qz make 3 columns, Mz and Qy bring them to 5, and T to 6. With share, largest factor
  // and governing check, the table has 6, 8 or 9 columns.
  const int forceColumns = planar ? 3 : torsion ? 6 : 5;
  const int columns = forceColumns + 3;
  BeginRtfRowEqual(columns, kTableWidth);
  // The order N, My, Qz, Mz, Qy, T must match the units below and the cells of the case rows,
  // since forceColumns simply cuts the list short.
  const int heads[] = {47410, 47411, 47412, 47413, 47414, 47415};
  for (int k = 0; k < forceColumns; ++k) WriteRtfCell(GetMsg(heads[k]), kRtfBold, kRtfCentre);
  WriteRtfCell(RtfSmallMessage(kMsgReportLongShareHeading).c_str(), kRtfBold, kRtfCentre);
  WriteRtfCell(GetMsg(kMsgReportLargestFactorHeading), kRtfBold, kRtfCentre);
  WriteRtfCell(RtfSmallMessage(kMsgReportGoverningCheck).c_str(), kRtfBold, kRtfCentre);
  EndRtfRow();
  BeginRtfRowEqual(columns, kTableWidth);
  const std::string f = Esc(context.units.force.name), m = Esc(context.units.moment.name);
  const std::string units[] = {f, m, f, m, f, m};
  for (int k = 0; k < forceColumns; ++k) WriteRtfCell(units[k].c_str(), kRtfPlain, kRtfCentre);
  // The last three columns have no unit, but the row still needs its full number of cells.
  for (int k = 0; k < 3; ++k) WriteRtfCell(" ", kRtfPlain, kRtfCentre);
  EndRtfRow();
  const double fx = ForceFactor(context), mx = MomentFactor(context);
  auto cell = [&](double value, int quantityType) {
    WriteRtfCell(RtfSmallQuantity(context, value, quantityType).c_str(), kRtfPlain, kRtfCentre);
  };
  for (int i : counted) {
    const SecResLoad& c = SecResLoads.Cases[i];
    BeginRtfRowEqual(columns, kTableWidth);
    cell(c.N / fx, QuantityForce);
    cell(c.My / mx, QuantityMoment);
    cell(c.Qz / fx, QuantityForce);
    if (!planar) {
      cell(c.Mz / mx, QuantityMoment);
      cell(c.Qy / fx, QuantityForce);
      if (torsion) cell(c.T / mx, QuantityMoment);
    }
    cell(c.LongShare, QuantityCoefficient);
    // A case the library could not check is no pass: it says so, with no factor.
    if (r.CaseNotChecked[i]) {
      // The blank fills the factor column, so this branch writes two cells just like the other
      // one.
      WriteRtfCell(" ", kRtfPlain, kRtfCentre);
      WriteRtfCell(RtfSmallMessage(kMsgReportNotChecked).c_str(), kRtfPlain, kRtfCentre);
    } else {
      cell(r.CaseLargest[i], QuantityCoefficient);
      // An id of 0 means that no check governs; the cell is then blank and no name is looked up.
      const std::string check =
          r.CaseCheckId[i] > 0 ? "\\fs16 " + ReportCheckName(static_cast<int>(r.CaseCheckId[i])) : " ";
      WriteRtfCell(check.c_str(), kRtfPlain, kRtfCentre);
    }
    EndRtfRow();
  }
}

}  // namespace

void WriteSecResCases(const ReportContext& context, bool planar, bool torsion) {
  const SecResResults& r = SecResResult;
  std::vector<int> counted;
  // A largest factor of exactly 0 leaves the case out of the report. A case marked as not checked
  // therefore appears only if its CaseLargest is non-zero too.
  for (int i = 0; i < kSecResCaseCount; ++i)
    if (r.CaseLargest[i] != 0.0) counted.push_back(i);
  if (counted.empty()) return;
  WriteRtfFormatted(GetMsg(kMsgReportLoadCases), kRtfBold);
  WriteRtfEmptyPars(1);
  // Message level 0 gives the brief table, other levels the detailed blocks.
  if (GetMessageLevel() != 0)
    WriteSecResCaseBlocks(context, counted, planar, torsion);
  else
    WriteSecResCaseTable(context, counted, planar, torsion);
  // With a single counted case this line would only repeat that case's own result.
  if (counted.size() > 1 && r.OverallCheckId != 0) {
    WriteRtfEmptyPars(2);
    // Switches to font 2 for the number and back to font 0 for the rest of the sentence.
    const std::string value =
        std::string("\\f2 ") + Shown(context, r.OverallLargest, QuantityCoefficient) + "\\f0 ";
    std::string check = GetMsg(r.OverallCheckId);
    // Drops the text from the first '!' on; a message without one is kept whole.
    check = check.substr(0, check.find('!'));
    WriteRtfFormatted(SecResMsg(kMsgReportLargestFactor, value.c_str(), check.c_str()).c_str(),
                      kRtfBold);
  }
}

// Takes a copy of the points, to be handed to RestoreShownCurve after the shared buffer has been
// used for another curve. Without a buffer the copy is empty.
std::vector<CurvePoint> KeepShownCurve() {
  const CurvePoint* points = InteractionCurve.CurvePoints;
  std::vector<CurvePoint> shown(points ? InteractionCurve.CurvePointCount : 0);
  // The test skips memcpy for an empty copy, where the source pointer may be null.
  if (!shown.empty()) std::memcpy(shown.data(), points, shown.size() * sizeof(CurvePoint));
  return shown;
}

void RestoreShownCurve(const std::vector<CurvePoint>& shown) {
  // The buffer may have been freed or allocated anew since the copy was taken. Equal counts keep
  // the memcpy within both arrays; with 1000 points kept and 3600 in the buffer, nothing is
  // restored and the buffer stays as it is.
  if (!shown.empty() && InteractionCurve.CurvePoints && shown.size() == InteractionCurve.CurvePointCount)
    std::memcpy(InteractionCurve.CurvePoints, shown.data(), shown.size() * sizeof(CurvePoint));
}
