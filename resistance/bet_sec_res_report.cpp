// The concrete section's report.
#include "resistance/bet_sec_res_report.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "frame/messages.h"
#include "frame/units.h"
#include "output/report_context.h"
#include "output/report_helpers.h"
#include "output/rtf_writer.h"
#include "resistance/bet_sec_res_curve.h"
#include "resistance/bet_sec_res_messages.h"
#include "resistance/sec_res_axes.h"
#include "resistance/sec_res_messages.h"
#include "resistance/sec_res_records.h"

namespace {

void Par(const std::string& text) { WriteRtfPar(text.c_str(), kRtfLeft); }
void Bold(int message) { WriteRtfFormatted(GetMsg(message), kRtfBold); }

std::string Msg(int message, const std::string& a = "", const std::string& b = "") {
  return SecResMsg(message, a, b);
}
std::string Esc(const char* text) { return EscapeRtfText(text); }

void WriteElement(const ReportContext& context, const BetSecResState& s, bool planar) {
  WriteSecResElement(context,
                     {s.ElementLength, s.LengthFactor1, s.LengthFactor2, s.Eccentricity1,
                      s.Eccentricity2, s.StructureFlag},
                     planar);
}

void WriteSection(const ReportContext& context, const BetSecResState& s,
                  const SecResReportPictures& pictures) {
  auto value = [&](double cm) { return SecResSectionValue(context, cm); };
  Bold(kMsgReportSection);
  WriteRtfEmptyPars(1);
  const SectionData& d = s.Section;
  const bool ring = d.type == kSectionRing;
  const std::string unit = Esc(context.units.section.name);
  if (pictures.bitmap && d.type >= 0 && d.type <= 4) pictures.bitmap(pictures.context, 32500 + d.type);
  Par(GetMsg(kMsgReportSectionSizes));
  Par(Msg(ring ? kMsgReportOuterDiameter : kMsgReportB, value(d.b).c_str(), unit.c_str()));
  Par(Msg(ring ? kMsgReportInnerDiameter : kMsgReportH, value(d.h).c_str(), unit.c_str()));
  if (d.type >= 1 && d.type <= 3) {
    Par(Msg(kMsgReportBf, value(d.bf).c_str(), unit.c_str()));
    Par(Msg(kMsgReportHf, value(d.hf).c_str(), unit.c_str()));
  }
  if (d.type == 3) {
    Par(Msg(kMsgReportBf2, value(d.bf2).c_str(), unit.c_str()));
    Par(Msg(kMsgReportHf2, value(d.hf2).c_str(), unit.c_str()));
  }
  WriteRtfEmptyPars(1);
}

void WriteConcrete(const ReportContext& context, const BetSecResState& s) {
  WriteSecResConcrete(context, SecResConcreteOf(s));
}

// The line of the fixed components of a curve: the components named are summed in size
// and the line is written only above 0.
void WriteFixedLine(const ReportContext& context, const BetSecResState& s, int plane, bool planar) {
  const SecResFixedPart qz = {"Qz", s.FixedQz, false}, qy = {"Qy", s.FixedQy, false};
  const SecResFixedPart my = {"My", s.FixedMy, true}, mz = {"Mz", s.FixedMz, true};
  const std::vector<SecResFixedPart> byPlane[4] = {{qz, qy, mz}, {qz, qy, my}, {qy, my, mz}, {qz, my, mz}};
  if (planar)
    WriteSecResFixedLine(context, {{"Q", s.FixedQz, false}});
  else
    WriteSecResFixedLine(context, byPlane[plane >= 0 && plane <= 3 ? plane : 0]);
}

void WriteCurves(const ReportContext& report, const SecResReportPictures& pictures,
                 CurveCancelPoll poll, void* context) {
  const bool planar = SecResRowsOfThree(BetSecRes.Planar, BetSecRes.Section);
  const int planes = planar ? 1 : 4;
  const int rangeCodes[4] = {planar ? 0 : 2, 3, 5, 5};
  for (int plane = 0; plane < planes; ++plane) {
    BetSecRes.Plane = plane;
    WriteFixedLine(report, BetSecRes, plane, planar);
    // Where the page refuses the curve, the report says why instead of drawing a point.
    int libraryMessage = 0;
    const FieldProblem refused = CheckBetSecResFixedPoint(&libraryMessage);
    if (refused.message) {
      WriteRtfEmptyPars(1);
      Par(GetMsg(refused.message));
      continue;
    }
    BuildBetSecResCurve(poll, context, nullptr);
    char x[64], y[64];
    CurveAxes axes = {x, y, QuantityForce, QuantityMoment, 1.0, 1.0};
    GetBetSecResAxisNames(x, y, sizeof x);
    GetBetSecResAxisUnits(&axes.xType, &axes.yType);
    GetBetSecResAxisFactors(report, &axes.xFactor, &axes.yFactor);
    if (pictures.curve) pictures.curve(pictures.context, report, axes, BetSecRes.CurveGrid);
    if (BetSecRes.CurveGrid == 1) WriteSecResCurveRange(report, x, y, rangeCodes[plane]);
  }
}

}  // namespace

int WriteBetSecResReport(const ReportContext& context, const SecResReportPictures& pictures,
                         CurveCancelPoll poll, void* pollContext) {
  if (!OpenRtf()) return 0;
  const BetSecResState& s = BetSecRes;
  const bool planar = SecResRowsOfThree(s.Planar, s.Section);
  WriteRtfFormatted(GetMsg(kMsgBetSecResReportTitle), kRtfBold);
  Par(GetMsg(GetCodeFlag() == kCodeSnip ? kMsgReportSnip : kMsgReportSp));
  WriteRtfEmptyPars(1);
  WriteElement(context, s, planar);
  if (pictures.bitmap) pictures.bitmap(pictures.context, planar ? 25003 : 25007);
  WriteRtfEmptyPars(1);
  WriteSection(context, s, pictures);
  WriteConcrete(context, s);
  WriteSecResForces(context, s.NormDivisor, s.LongShare);

  // The curves are traced afresh; the curve on show and its plane come back after, copied
  // rather than traced once more.
  const int32_t plane = BetSecRes.Plane;
  const double largest = BetSecRes.LargestFactor;
  const int32_t checkId = BetSecRes.CheckId;
  const std::vector<CurvePoint> shown = KeepShownCurve();
  WriteCurves(context, pictures, poll, pollContext);
  BetSecRes.Plane = plane;
  BetSecRes.LargestFactor = largest;
  BetSecRes.CheckId = checkId;
  RestoreShownCurve(shown);

  WriteSecResCases(context, planar, false);
  return CloseRtf();
}
