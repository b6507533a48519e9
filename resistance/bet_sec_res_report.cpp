// The concrete section's report.
#include "resistance/bet_sec_res_report.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "frame/config.h"
#include "frame/messages.h"
#include "frame/number_format.h"
#include "frame/units.h"
#include "output/report_helpers.h"
#include "output/rtf_writer.h"
#include "resistance/bet_sec_res_curve.h"
#include "resistance/sec_res_axes.h"
#include "resistance/sec_res_records.h"

namespace {

constexpr int kTableWidth = 8640;
constexpr int kMsgFirstHardening = 47480;  // the hardening kinds, 0 to 2

double ForceFactor() { return UnitFactor(UnitSettings.force.factor); }
double MomentFactor() { return UnitFactor(UnitSettings.moment.factor); }
double SectionShown(double cm) { return cm * 0.01 / UnitFactor(UnitSettings.section.factor); }

void Par(const std::string& text) { WriteRtfPar(text.c_str(), 1); }
void Bold(int message) { WriteRtfFormatted(GetMsg(message), 1); }

std::string Msg(int message, const char* a = "", const char* b = "") {
  char text[1024];
  FormatMsg(text, sizeof text, message, a, b);
  return text;
}
std::string Esc(const char* text) { return EscapeRtfText(text); }
std::string Quantity(double v, int type) { return FormatQuantity(v, type); }
std::string SectionValue(double cm) { return Quantity(SectionShown(cm), QuantitySection); }

// A class message "name|kinds" cut at '|'.
std::string ClassName(int index) {
  std::string m = GetMsg(1300 + index);
  return m.substr(0, m.find('|'));
}

// "My" written as M with a subscript y.
std::string AxisRtf(const char* name) {
  std::string n = name;
  if (n.size() <= 1) return n;
  return n.substr(0, 1) + "\\sub " + n.substr(1) + "\\nosupersub ";
}

void WriteElement(const BetSecResState& s, bool planar) {
  Bold(47484);
  WriteRtfEmptyPars(1);
  const std::string length = Quantity(s.ElementLength / UnitFactor(UnitSettings.length.factor), QuantityLength);
  Par(Msg(5583, length.c_str(), Esc(UnitSettings.length.name).c_str()));
  Par(Msg(5556, Quantity(s.LengthFactor2, QuantityCoefficient).c_str()));
  Par(Msg(5557, Quantity(s.LengthFactor1, QuantityCoefficient).c_str()));
  const std::string unit = Esc(UnitSettings.section.name);
  Par(s.Eccentricity1 == 0.0 ? std::string(GetMsg(9558))
                             : Msg(5558, SectionValue(s.Eccentricity1).c_str(), unit.c_str()));
  Par(s.Eccentricity2 == 0.0 ? std::string(GetMsg(9559))
                             : Msg(5559, SectionValue(s.Eccentricity2).c_str(), unit.c_str()));
  Par(GetMsg(s.StructureFlag == 1 ? 11701 : 11702));
  if (planar) {
    WriteRtfEmptyPars(1);
    Par(GetMsg(47472));
  }
}

void WriteSection(const BetSecResState& s, const SecResReportPictures& pictures) {
  Bold(47485);
  WriteRtfEmptyPars(1);
  const SectionData& d = s.Section;
  const bool ring = d.type == kSectionRing;
  const std::string unit = Esc(UnitSettings.section.name);
  if (pictures.bitmap && d.type >= 0 && d.type <= 4) pictures.bitmap(pictures.context, 32500 + d.type);
  Par(GetMsg(47486));
  Par(Msg(ring ? 5553 : 47487, SectionValue(d.b).c_str(), unit.c_str()));
  Par(Msg(ring ? 5554 : 47488, SectionValue(d.h).c_str(), unit.c_str()));
  if (d.type >= 1 && d.type <= 3) {
    Par(Msg(47489, SectionValue(d.bf).c_str(), unit.c_str()));
    Par(Msg(47490, SectionValue(d.hf).c_str(), unit.c_str()));
  }
  if (d.type == 3) {
    Par(Msg(47491, SectionValue(d.bf2).c_str(), unit.c_str()));
    Par(Msg(47492, SectionValue(d.hf2).c_str(), unit.c_str()));
  }
  WriteRtfEmptyPars(1);
}

void WriteConcrete(const BetSecResState& s) {
  Bold(5521);
  Par(Msg(5522, GetMsg(1180 + s.ConcreteKind)));
  Par(Msg(5523, ClassName(s.ConcreteClass).c_str()));
  if (s.ConcreteKind == 4) {
    const std::string grade = GetMsg(1220 + s.DensityGrade);
    Par(Msg(5524, grade.c_str()));
    Par(Msg(47473, GetMsg(1200 + s.Kind4Variant)));
  }
  WriteRtfEmptyPars(1);
  Par(GetMsg(47493));
  Par(Msg(47494, Quantity(s.ConcreteFactor1, QuantityCoefficient).c_str()));
  Par(Msg(47495, Quantity(s.ConcreteFactor2, QuantitySectionProperty).c_str()));
  Par(Msg(5525, GetMsg(kMsgFirstHardening + s.HardeningKind)));
  Par(Msg(47496, Quantity(s.ConcreteFactor3, QuantityOther).c_str()));
}

// The line of the fixed components of a curve, with its condition: the components named
// are summed in size and the line is written only above 0.
void WriteFixedLine(const BetSecResState& s, int plane, bool planar) {
  struct Part { const char* name; double value; bool moment; };
  const Part qz = {"Qz", s.FixedQz, false}, qy = {"Qy", s.FixedQy, false};
  const Part my = {"My", s.FixedMy, true}, mz = {"Mz", s.FixedMz, true};
  const Part byPlane[4][3] = {{qz, qy, mz}, {qz, qy, my}, {qy, my, mz}, {qz, my, mz}};
  const Part planarParts[1] = {{"Q", s.FixedQz, false}};
  const Part* first = planar ? planarParts : byPlane[plane >= 0 && plane <= 3 ? plane : 0];
  const std::size_t count = planar ? 1 : 3;
  const std::vector<Part> parts(first, first + count);
  double sum = 0;
  for (const Part& p : parts) sum += std::fabs(p.value);
  if (!(sum > 0)) return;
  std::string line;
  for (const Part& p : parts) {
    if (!line.empty()) line += ", ";
    line += AxisRtf(p.name) + " = " +
            Quantity(p.value / (p.moment ? MomentFactor() : ForceFactor()),
                     p.moment ? QuantityMoment : QuantityForce) +
            " " + Esc(p.moment ? UnitSettings.moment.name : UnitSettings.force.name);
  }
  Par(GetMsg(2201));
  Par(line);
}

void WriteCurves(const SecResReportPictures& pictures, CurveCancelPoll poll, void* context) {
  const bool planar = SecResRowsOfThree(BetSecRes.Planar, BetSecRes.Section);
  const int planes = planar ? 1 : 4;
  const int rangeCodes[4] = {planar ? 0 : 2, 3, 5, 5};
  for (int plane = 0; plane < planes; ++plane) {
    BetSecRes.Plane = plane;
    BuildBetSecResCurve(poll, context, nullptr);
    WriteFixedLine(BetSecRes, plane, planar);
    char x[64], y[64];
    CurveAxes axes = {x, y, QuantityForce, QuantityMoment, 1.0, 1.0};
    GetBetSecResAxisNames(x, y, sizeof x);
    GetBetSecResAxisUnits(&axes.xType, &axes.yType);
    GetBetSecResAxisFactors(&axes.xFactor, &axes.yFactor);
    if (pictures.curve) pictures.curve(pictures.context, axes, BetSecRes.CurveGrid);
    if (BetSecRes.CurveGrid == 1) WriteSecResCurveRange(x, y, rangeCodes[plane]);
  }
}

void WriteCaseBlocks(const std::vector<int>& counted, bool planar);
void WriteCaseTable(const std::vector<int>& counted, bool planar);

void WriteCases(bool planar) {
  const SecResResults& r = SecResResult;
  std::vector<int> counted;
  for (int i = 0; i < kSecResCaseCount; ++i)
    if (r.CaseLargest[i] != 0.0) counted.push_back(i);
  if (counted.empty()) return;
  Bold(47399);
  WriteRtfEmptyPars(1);
  if (GetMessageLevel() != 0)
    WriteCaseBlocks(counted, planar);
  else
    WriteCaseTable(counted, planar);
  if (counted.size() > 1 && r.OverallCheckId != 0) {
    WriteRtfEmptyPars(2);
    const std::string value =
        std::string("\\f2 ") + Quantity(r.OverallLargest, QuantityCoefficient) + "\\f0 ";
    std::string check = GetMsg(r.OverallCheckId);
    check = check.substr(0, check.find('!'));
    WriteRtfFormatted(Msg(5219, value.c_str(), check.c_str()).c_str(), 1);
  }
}

// The detailed level: each counted case's forces, then its factors with their labels.
void WriteCaseBlocks(const std::vector<int>& counted, bool planar) {
  const SecResResults& r = SecResResult;
  const std::string f = Esc(UnitSettings.force.name), m = Esc(UnitSettings.moment.name);
  for (int i : counted) {
    const SecResLoad& c = SecResLoads.Cases[i];
    WriteRtfEmptyPars(1);
    Par(Msg(47400, Quantity(c.N / ForceFactor(), QuantityForce).c_str(), f.c_str()));
    Par(Msg(47401, Quantity(c.My / MomentFactor(), QuantityMoment).c_str(), m.c_str()));
    Par(Msg(47402, Quantity(c.Qz / ForceFactor(), QuantityForce).c_str(), f.c_str()));
    if (!planar) {
      Par(Msg(47403, Quantity(c.Mz / MomentFactor(), QuantityMoment).c_str(), m.c_str()));
      Par(Msg(47404, Quantity(c.Qy / ForceFactor(), QuantityForce).c_str(), f.c_str()));
    }
    Par(Msg(47406, Quantity(c.LongShare, QuantityCoefficient).c_str()));
    // A case the library could not check is no pass: it says so, with no factors.
    if (r.CaseNotChecked[i])
      Par(GetMsg(47418));
    else
      WriteFactorTable(r.CaseFactors[i], kSecResFactorCount, 6000,
                       static_cast<int>(r.CaseCheckId[i]), r.CaseLargest[i]);
  }
}

// The brief level: one table, a row per counted case.
void WriteCaseTable(const std::vector<int>& counted, bool planar) {
  const SecResResults& r = SecResResult;
  const int columns = planar ? 6 : 8;
  BeginRtfRowEqual(columns, kTableWidth);
  const int heads[] = {47410, 47411, 47412, 47413, 47414};
  for (int k = 0; k < (planar ? 3 : 5); ++k) WriteRtfCell(GetMsg(heads[k]), 1, 3);
  WriteRtfCell(RtfSmallMessage(47306), 1, 3);
  WriteRtfCell(GetMsg(47416), 1, 3);
  WriteRtfCell(RtfSmallMessage(47417), 1, 3);
  EndRtfRow();
  BeginRtfRowEqual(columns, kTableWidth);
  const std::string f = Esc(UnitSettings.force.name), m = Esc(UnitSettings.moment.name);
  const std::string units[] = {f, m, f, m, f};
  for (int k = 0; k < (planar ? 3 : 5); ++k) WriteRtfCell(units[k].c_str(), 0, 3);
  for (int k = 0; k < 3; ++k) WriteRtfCell(" ", 0, 3);
  EndRtfRow();
  for (int i : counted) {
    const SecResLoad& c = SecResLoads.Cases[i];
    BeginRtfRowEqual(columns, kTableWidth);
    WriteRtfCell(RtfSmallQuantity(c.N / ForceFactor(), QuantityForce), 0, 3);
    WriteRtfCell(RtfSmallQuantity(c.My / MomentFactor(), QuantityMoment), 0, 3);
    WriteRtfCell(RtfSmallQuantity(c.Qz / ForceFactor(), QuantityForce), 0, 3);
    if (!planar) {
      WriteRtfCell(RtfSmallQuantity(c.Mz / MomentFactor(), QuantityMoment), 0, 3);
      WriteRtfCell(RtfSmallQuantity(c.Qy / ForceFactor(), QuantityForce), 0, 3);
    }
    WriteRtfCell(RtfSmallQuantity(c.LongShare, QuantityCoefficient), 0, 3);
    // A case the library could not check is no pass: it says so, with no factor.
    if (r.CaseNotChecked[i]) {
      WriteRtfCell(" ", 0, 3);
      WriteRtfCell(RtfSmallMessage(47418), 0, 3);
    } else {
      WriteRtfCell(RtfSmallQuantity(r.CaseLargest[i], QuantityCoefficient), 0, 3);
      WriteRtfCell(r.CaseCheckId[i] > 0 ? RtfSmallMessage(static_cast<int>(r.CaseCheckId[i])) : " ", 0, 3);
    }
    EndRtfRow();
  }
}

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

void WriteSecResCurveRange(const char* xName, const char* yName, int code) {
  if (code < 0 || code > 6) return;
  const bool xMoment = code == 4;
  const bool yMoment = code == 0 || code == 2 || code == 3 || code == 4;
  const double fx = xMoment ? MomentFactor() : ForceFactor();
  const double fy = yMoment ? MomentFactor() : ForceFactor();
  const int tx = xMoment ? QuantityMoment : QuantityForce, ty = yMoment ? QuantityMoment : QuantityForce;
  Par(GetMsg(52000));
  Par(Quantity(CurveExtents.MinX / fx, tx) + " < " + AxisRtf(xName) + " < " +
      Quantity(CurveExtents.MaxX / fx, tx));
  Par(Quantity(CurveExtents.MinY / fy, ty) + " < " + AxisRtf(yName) + " < " +
      Quantity(CurveExtents.MaxY / fy, ty));
  WriteRtfEmptyPars(1);
}

int WriteBetSecResReport(const SecResReportPictures& pictures, CurveCancelPoll poll,
                         void* pollContext) {
  if (!OpenRtf()) return 0;
  ReportDrawing = 1;
  const BetSecResState& s = BetSecRes;
  const bool planar = SecResRowsOfThree(s.Planar, s.Section);
  WriteRtfFormatted(GetMsg(54100), 1);
  Par(GetMsg(GetCodeFlag() == 1 ? 47470 : 47471));
  WriteRtfEmptyPars(1);
  WriteElement(s, planar);
  if (pictures.bitmap) pictures.bitmap(pictures.context, planar ? 25003 : 25007);
  WriteRtfEmptyPars(1);
  WriteSection(s, pictures);
  WriteConcrete(s);
  if (s.Planar == 1) {
    WriteRtfEmptyPars(1);
    Bold(47497);
    Par(Msg(47498, "1"));
  }
  WriteRtfEmptyPars(1);
  Bold(5580);
  WriteRtfEmptyPars(1);
  Par(Msg(11003, Quantity(s.NormDivisor, QuantitySectionProperty).c_str()));
  Par(Msg(11004, Quantity(s.LongShare, QuantitySectionProperty).c_str()));
  WriteRtfEmptyPars(1);
  Par(Msg(5582, Esc(UnitSettings.force.name).c_str(), Esc(UnitSettings.moment.name).c_str()));

  // The curves are traced afresh; the curve on show and its plane come back after, copied
  // rather than traced once more.
  const int32_t plane = BetSecRes.Plane;
  const double largest = BetSecRes.LargestFactor;
  const int32_t checkId = BetSecRes.CheckId;
  const CurvePoint* points = InteractionCurve.CurvePoints;
  std::vector<CurvePoint> shown(points ? InteractionCurve.CurvePointCount : 0);
  if (!shown.empty()) std::memcpy(shown.data(), points, shown.size() * sizeof(CurvePoint));
  WriteCurves(pictures, poll, pollContext);
  BetSecRes.Plane = plane;
  BetSecRes.LargestFactor = largest;
  BetSecRes.CheckId = checkId;
  if (!shown.empty() && InteractionCurve.CurvePoints && shown.size() == InteractionCurve.CurvePointCount)
    std::memcpy(InteractionCurve.CurvePoints, shown.data(), shown.size() * sizeof(CurvePoint));

  WriteCases(planar);
  ReportDrawing = 0;
  return CloseRtf();
}
