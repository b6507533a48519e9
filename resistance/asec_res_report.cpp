// The reinforced section's report.
#include "resistance/asec_res_report.h"

#include <string>
#include <vector>

#include "frame/config.h"
#include "frame/messages.h"
#include "frame/units.h"
#include "output/report_context.h"
#include "output/report_helpers.h"
#include "output/rtf_writer.h"
#include "resistance/asec_res_calc.h"
#include "resistance/asec_res_curve.h"
#include "resistance/asec_res_input.h"
#include "resistance/asec_res_messages.h"
#include "resistance/sec_res_axes.h"
#include "resistance/sec_res_messages.h"
#include "resistance/sec_res_records.h"
#include "section/bar_set_services.h"
#include "section/bar_set_text.h"
#include "section/section_messages.h"

namespace {

// Indexed by section type, 0 to 4. The numbers skip 23004, so they are listed rather than
// computed. WriteSection adds 310 for detailed bars, so type 0 gives 23001 with typed areas and
// 23311 with detailed bars.
const int kTypeBitmaps[5] = {23001, 23002, 23003, 23005, 23006};

void Par(const std::string& text) { WriteRtfPar(text.c_str(), kRtfLeft); }
void Bold(int message) { WriteRtfFormatted(GetMsg(message), kRtfBold); }
std::string Esc(const char* text) { return EscapeRtfText(text); }
std::string Msg(int message, const std::string& a = "", const std::string& b = "") {
  return SecResMsg(message, a, b);
}


// Decides from the areas even when the bars are detailed, so the areas must already have been
// derived from the bars when the report starts. Zero means not given. A ring is judged by
// areaBottom alone, because its bars are kept in the bottom fields.
bool HasAreas(const ASecResState& s) {
  const BarSetAreas& A = s.Areas;
  if (s.Section.type == kSectionRing) return A.areaBottom != 0.0;
  const double first[6] = {A.areaBottom, A.areaTop, A.areaSide1, A.areaSide2, A.areaTrans1,
                           A.spacingTrans1};
  for (double v : first)
    if (v != 0.0) return true;
  return false;
}

// The bars of a ring, all at its one face: the main and the additional ones and a second
// row with its clear distance, in one paragraph.
void WriteRingBars(const ReportContext& context, const BarSet& b) {
  // The flag and the count must both be set: a count left in nRow2Bottom while secondRows is not 1
  // is ignored.
  const bool row2 = b.secondRows == 1 && b.nRow2Bottom != 0;
  if (b.nBottom == 0 && b.nAddBottom == 0 && !row2) return;
  char text[1024];
  FormatMsg(text, sizeof text, kMsgRingBars, b.nBottom, b.dBottom);
  std::string line = text;
  if (b.nAddBottom != 0) {
    FormatMsg(text, sizeof text, kMsgAddedBars, b.nAddBottom, b.dAddBottom);
    line += text;
  }
  if (row2) {
    FormatMsg(text, sizeof text, kMsgSecondRowBars, b.nRow2Bottom, b.dRow2Bottom);
    line += text;
    // A gap of zero means none was typed, and GetBottomRowGap supplies it instead. The gap is in
    // millimetres while SecResSectionValue takes centimetres, hence the 0.1 below: 50 mm is passed
    // as 5.
    const double gapMm = b.gapBottom != 0.0 ? b.gapBottom : GetBottomRowGap(&b);
    const std::string gap =
        SecResSectionValue(context, 0.1 * gapMm) + " " + Esc(context.units.section.name);
    FormatMsg(text, sizeof text, kMsgRowGap, gap.c_str());
    line += std::string(" ") + text;
  }
  WriteRtfPar(line.c_str(), kRtfNoAlign);
}

// The stirrups of the grids, each direction the page shows that has legs and a spacing.
void WriteStirrups(const ReportContext& context, const ASecResState& s, bool planar) {
  const BarSet& b = s.Bars;
  // A planar layout and a ring have one stirrup direction, so the loop below runs once for them
  // and twice for the rest.
  const bool second = !planar && s.Section.type != kSectionRing;
  const std::string unit = Esc(context.units.section.name);
  for (int direction = 1; direction <= (second ? 2 : 1); ++direction) {
    const double spacing = direction == 1 ? b.sTrans1 : b.sTrans2;
    const int legs = direction == 1 ? b.legsTrans1 : b.legsTrans2;
    const double diameter = direction == 1 ? b.dTrans1 : b.dTrans2;
    // Spacing and legs are both needed to describe stirrups. A direction lacking either is skipped
    // without ending the loop, so the second can still be written when the first is absent.
    if (spacing == 0.0 || legs <= 0) continue;
    const std::string spacingText = SecResSectionValue(context, spacing) + " " + unit;
    char text[1024];
    // In a plane there is no axis to tell apart, so the wording names none; otherwise direction 1
    // is given as Z and direction 2 as Y.
    if (direction == 1 && planar)
      FormatMsg(text, sizeof text, kMsgStirrups, legs, diameter, spacingText.c_str());
    else
      FormatMsg(text, sizeof text, kMsgStirrupsAlong, direction == 1 ? "Z" : "Y", legs, diameter,
                spacingText.c_str());
    WriteRtfPar(text, kRtfNoAlign);  // left, as the bar lines before it
  }
}

void WriteBars(const ReportContext& context, const ASecResState& s, bool detailed, bool planar) {
  if (!HasAreas(s)) return;
  WriteRtfEmptyPars(1);
  Par(GetMsg(kMsgReportReinforcement));
  WriteRtfEmptyPars(1);
  if (detailed) {
    // The stirrups are written here, their spacing in the page's unit and named so; a
    // ring's bars by the name the page gives them.
    BarSet bars = s.Bars;
    // Cleared in the copy, so that the stirrups are not described twice. WriteStirrups below still
    // reads the untouched legs in s.Bars.
    bars.legsTrans1 = bars.legsTrans2 = 0;
    if (s.Section.type == kSectionRing) {
      WriteRingBars(context, bars);
      // These counts may be cleared only after WriteRingBars has read them. Left in place, they
      // would reach WriteBarSetReport and the ring's bars would be named again as bottom bars.
      bars.nBottom = bars.nAddBottom = bars.nRow2Bottom = 0;
    }
    WriteBarSetReport(context, s.Section.type, &bars, planar ? kBarTextPlanar : kBarTextSpatial);
    WriteStirrups(context, s, planar);
    return;
  }
  Par(GetMsg(kMsgReportAreas));
  const BarSetAreas& A = s.Areas;
  // The order is tied to the messages: k picks the value, its name and its unit alike. For example
  // areaTrans1 is k = 4 and takes the fifth name and the fifth unit. Reordering this list means
  // reordering both message runs.
  const double values[8] = {A.areaBottom, A.areaTop,       A.areaSide1, A.areaSide2,
                            A.areaTrans1, A.spacingTrans1, A.areaTrans2, A.spacingTrans2};
  const int count = s.Section.type == kSectionRing ? 1 : 8;
  for (int k = 0; k < count; ++k) {
    if (values[k] == 0.0) continue;
    std::string line = std::string(GetMsg(kMsgReportAreaNameFirst + k)) + " = " +
                       Shown(context, values[k], QuantitySection);
    line += std::string(" ") + GetMsg(kMsgReportAreaUnitFirst + k);
    Par(line);
  }
}

void WriteSection(const ReportContext& context, const ASecResState& s, bool detailed, bool planar,
                  const SecResReportPictures& pictures) {
  Bold(kMsgReportSection);
  WriteRtfEmptyPars(1);
  const SectionData& d = s.Section;
  const bool ring = d.type == kSectionRing;
  const std::string unit = Esc(context.units.section.name);
  // One row of two cells: the type picture and sizes on the left, the section drawing and
  // reinforcement on the right. Each cell must be ended by its own \cell before EndRtfRow, or the
  // table breaks.
  BeginRtfRowEqual(2, 8640);
  WriteRtf("\\pard \\intbl \\qc ");
  // The picture callbacks are optional, and the type is checked against the table's bounds before
  // it is used as an index.
  if (pictures.bitmap && d.type >= 0 && d.type <= 4)
    pictures.bitmap(pictures.context, kTypeBitmaps[d.type] + (detailed ? 310 : 0));
  auto line = [](const std::string& text) { WriteRtfPar(text.c_str(), kRtfCentre); };
  line(GetMsg(kMsgReportSectionSizes));
  // For a ring, b holds the outer diameter and h the inner one, so the same two fields are written
  // under other names.
  line(Msg(ring ? kMsgReportOuterDiameter : kMsgReportB, SecResSectionValue(context, d.b).c_str(),
           unit.c_str()));
  line(Msg(ring ? kMsgReportInnerDiameter : kMsgReportH, SecResSectionValue(context, d.h).c_str(),
           unit.c_str()));
  if (d.type >= 1 && d.type <= 3) {
    line(Msg(kMsgReportBf, SecResSectionValue(context, d.bf).c_str(), unit.c_str()));
    line(Msg(kMsgReportHf, SecResSectionValue(context, d.hf).c_str(), unit.c_str()));
  }
  if (d.type == 3) {
    line(Msg(kMsgReportBf2, SecResSectionValue(context, d.bf2).c_str(), unit.c_str()));
    line(Msg(kMsgReportHf2, SecResSectionValue(context, d.hf2).c_str(), unit.c_str()));
  }
  line(Msg(kMsgReportCoverBottom, SecResSectionValue(context, d.a).c_str(), unit.c_str()));
  if (!ring) line(Msg(kMsgReportCoverTop, SecResSectionValue(context, d.a2).c_str(), unit.c_str()));
  WriteRtf("\\cell \\pard \\intbl \\qc ");
  if (pictures.section)
    pictures.section(pictures.context, context, d, detailed ? &s.Bars : nullptr);
  WriteBars(context, s, detailed, planar);
  WriteRtf("\\cell ");
  EndRtfRow();
  WriteRtfEmptyPars(1);
}

void WriteSteel(const ReportContext& context, const ASecResState& s) {
  Bold(kMsgReportBars);
  // The class is an offset from the first class message, so the stored numbers and the message
  // order must stay in step. Bars and ties share one list.
  Par(Msg(kMsgReportBarClass, GetMsg(kMsgSteelClassFirst + s.BarClass)));
  Par(Msg(kMsgReportTieClass, GetMsg(kMsgSteelClassFirst + s.TieClass)));
  Par(Msg(kMsgReportBarFactor, Shown(context, s.Factor1, QuantitySectionProperty).c_str()));
  Par(Msg(kMsgReportTieFactor, Shown(context, s.Factor2, QuantitySectionProperty).c_str()));
  WriteRtfEmptyPars(1);
}

void WriteConcrete(const ReportContext& context, const ASecResState& s) {
  WriteSecResConcrete(context, SecResConcreteOf(s));
}

void WriteCracks(const ReportContext& context, const ASecResState& s, bool detailed) {
  WriteRtfEmptyPars(1);
  Bold(kMsgReportCracks);
  // The crack page's own words: without a limit on crack widths, or the third category.
  Par(GetMsg(s.CrackCheck != 0 ? kMsgCrackLimit : kMsgNoCrackLimit));
  if (s.CrackCheck == 0) return;
  const int code = GetCodeFlag();
  Par(Msg(kMsgReportCrackWidthRule, GetMsg(kMsgCrackWidthRuleFirst + s.CrackChoice1)));
  Par(Msg(kMsgReportBarSurface, GetMsg(kMsgBarSurfaceFirst + s.CrackChoice2)));
  // The wording depends on the design code, and so does the choice within it. The same code value
  // must pick both the first message and the converted choice, or the offset would land in the
  // wrong list.
  Par(Msg(kMsgReportServiceConditions,
          GetMsg((code == kCodeSnip ? kMsgHumiditySnipFirst : kMsgHumiditySpFirst) +
                 ASecResCrackChoice3(s, code))));
  // With detailed input the bars are already described in the section block, so these values are
  // written for typed areas alone.
  if (!detailed) {
    Par(Msg(kMsgReportBarDiameter, Shown(context, s.BarDiameter, QuantitySection).c_str()));
    Par(Msg(kMsgReportTieDiameter, Shown(context, s.TieDiameter, QuantitySection).c_str()));
    Par(Msg(kMsgReportCentroidDistance, SecResSectionValue(context, s.CrackBarDistance).c_str(),
            Esc(context.units.section.name).c_str()));
  }
  WriteRtfEmptyPars(1);
  Par(GetMsg(kMsgReportCrackWidths));
  Par(Msg(kMsgReportShortWidth, Shown(context, s.CrackWidth1, QuantitySection).c_str()));
  Par(Msg(kMsgReportLongWidth, Shown(context, s.CrackWidth2, QuantitySection).c_str()));
}

// The fixed components written with each diagram: those it does not plot.
std::vector<SecResFixedPart> FixedParts(const ASecResState& s, int code) {
  const SecResFixedPart n = {"N", s.FixedN, false};
  const SecResFixedPart qz = {"Qz", s.FixedQz, false}, qy = {"Qy", s.FixedQy, false};
  const SecResFixedPart my = {"My", s.FixedMy, true}, mz = {"Mz", s.FixedMz, true};
  const SecResFixedPart t = {"M\xEA\xF0", s.FixedT, true};  // M with the subscript of torsion
  // Each case leaves out the two components on the axes. Code 3 omits N and Mz, so it is the N-Mz
  // diagram; the default omits N and My. Codes 0 and 1 belong to the planar layout, where the one
  // remaining component is named without an axis.
  switch (code) {
    case 0: return {{"Q", s.FixedQz, false}};
    case 1: return {{"M", s.FixedMy, true}};
    case 3: return {qz, qy, my, t};
    case 4: return {n, qz, qy, t};
    case 5: return {qy, my, mz, t};
    case 6: return {qz, my, mz, t};
    default: return {qz, qy, mz, t};
  }
}

void WriteCurves(const ReportContext& report, bool detailed, const SecResReportPictures& pictures,
                 CurveCancelPoll poll, void* context) {
  // Deliberately the shared record, not a copy: the check, the trace and the axis calls below take
  // no record and follow the DiagramChoice set here. The caller saves and restores what this
  // changes.
  ASecResState& s = ASecRes;
  const bool planar = SecResRowsOfThree(s.Planar, s.Section);
  std::vector<int> choices;
  if (planar) {
    choices.push_back(0);
    // Without stirrup area the shear diagram is left out, and a planar section gets one curve
    // instead of two.
    if (s.Areas.areaTrans1 != 0.0) choices.push_back(1);
  } else {
    choices = {0, 1, 2, 3, 4};
  }
  for (int choice : choices) {
    s.DiagramChoice = choice;
    // Must follow the assignment above, since the code is derived from the choice and the layout.
    const int code = GetASecResDiagram(s);
    WriteSecResFixedLine(report, FixedParts(s, code));
    // Where the page refuses the curve, the report says why instead of drawing a point.
    int libraryMessage = 0;
    // Tested for each diagram separately: a refusal writes its reason under the fixed values and
    // moves on to the next diagram, so one reason may appear several times.
    const FieldProblem refused = CheckASecResFixedPoint(detailed, &libraryMessage);
    if (refused.message) {
      WriteRtfEmptyPars(1);
      Par(GetMsg(refused.message));
      continue;
    }
    BuildASecResCurve(detailed, poll, context, nullptr);
    char x[64], y[64];
    // The axes point at the two buffers, which are filled just below and must live until the
    // picture callback returns. The quantities and factors here are starting values that the next
    // calls replace.
    CurveAxes axes = {x, y, QuantityForce, QuantityMoment, 1.0, 1.0};
    GetASecResAxisNames(x, y, sizeof x);
    GetASecResAxisUnits(&axes.xType, &axes.yType);
    GetASecResAxisFactors(report, &axes.xFactor, &axes.yFactor);
    if (pictures.curve) pictures.curve(pictures.context, report, axes, s.CurveGrid);
    if (s.CurveGrid == 1) WriteSecResCurveRange(report, x, y, code);
  }
}

}  // namespace

int WriteASecResReport(const ReportContext& context, bool detailed,
                       const SecResReportPictures& pictures, CurveCancelPoll poll,
                       void* pollContext) {
  // Nothing in the shared record has been touched yet, so a failed opening needs no restoring.
  if (!OpenRtf()) return 0;
  const ASecResState& s = ASecRes;
  const bool planar = SecResRowsOfThree(s.Planar, s.Section);
  WriteRtfFormatted(GetMsg(kMsgReportTitle), kRtfBold);
  Par(GetMsg(GetCodeFlag() == kCodeSnip ? kMsgReportSnip : kMsgReportSp));
  WriteRtfEmptyPars(1);
  WriteSecResElement(context,
                     {s.ElementLength, s.LengthFactor1, s.LengthFactor2, s.Eccentricity1,
                      s.Eccentricity2, s.StructureFlag},
                     planar);
  if (pictures.bitmap) pictures.bitmap(pictures.context, planar ? 25003 : 25007);
  WriteRtfEmptyPars(1);
  WriteSection(context, s, detailed, planar, pictures);
  WriteSteel(context, s);
  WriteConcrete(context, s);
  if (s.Planar == 1) WriteCracks(context, s, detailed);
  WriteSecResForces(context, s.NormDivisor, s.LongShare);

  // The curves are traced afresh; the curve on show and its diagram come back after, copied
  // rather than traced once more.
  const int32_t choice = ASecRes.DiagramChoice;
  // Saved along with the choice before WriteCurves runs, because these belong to the last
  // calculation and not to the curves traced for the report.
  const double largest = ASecRes.LargestFactor;
  const int32_t checkId = ASecRes.CheckId;
  // Must be taken before WriteCurves, whose traces refill the shared curve that the page shows.
  const std::vector<CurvePoint> shown = KeepShownCurve();
  WriteCurves(context, detailed, pictures, poll, pollContext);
  ASecRes.DiagramChoice = choice;
  ASecRes.LargestFactor = largest;
  ASecRes.CheckId = checkId;
  RestoreShownCurve(shown);

  WriteSecResCases(context, planar, true);
  // The individual writes are not tested along the way, so success is whatever closing the file
  // reports.
  return CloseRtf();
}
