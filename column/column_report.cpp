// The column reports' input blocks, written with the beam reports' little writers.
#include "column/column_messages.h"
#include "column/column_report.h"

#include "column/column_load_rules.h"

#include <cstdio>
#include <string>
#include <vector>

#include "beam/beam_report_blocks.h"
#include "frame/config.h"
#include "frame/messages.h"
#include "frame/units.h"
#include "output/report_helpers.h"
#include "output/rtf_writer.h"

namespace {

using beam_report::BoldPar;
using beam_report::Formatted;
using beam_report::kTableWidth;
using beam_report::Msg;
using beam_report::Par;

// The picture number WriteColumnLoads hands to the bitmap hook.
constexpr int kLoadsPicture = 2460;

// The user's texts are written as they are, RTF's special characters escaped.
std::string Text(const char* text) { return EscapeRtfText(text); }

// An eccentricity of exactly 0 prints `noneMessage`, which takes no number. Other values, even
// ones that round to zero in print, go with the section unit's name into `message`.
void Eccentricity(const ReportContext& context, double value, int noneMessage, int message) {
  if (value == 0) Par(Msg(noneMessage));
  else Par(Formatted(message, ColumnSectionSize(context, value), Text(context.units.section.name)));
}


// RTF sizes are in half-points, so \fs14 is 7 point. The closing \f0 returns to the base font, so
// that the text after the number does not stay in font 2.
void ValueCell(const std::string& value) {
  char text[256];
  std::snprintf(text, sizeof text, "\\fs14 \\f2 %s \\f0 ", value.c_str());
  WriteRtfCell(text, kRtfPlain, kRtfCentre);
}
// Writes `unit` as it stands, so the caller must have escaped it already.
void UnitCell(const std::string& unit) {
  WriteRtfCell(("\\fs16 " + unit).c_str(), kRtfPlain, kRtfCentre);
}

}  // namespace

// The message goes in unescaped, so RTF codes within it take effect.
std::string ColumnCellMsg(int id) { return std::string("\\fs16 ") + GetMsg(id); }

std::string ColumnCellNumber(const ReportContext& context, double value, int type) {
  return "\\fs16 " + Shown(context, value, type);
}

// Goes through metres: 30 cm becomes 0.3, which a unit factor of 0.01 turns back into 30. The
// division is done before Shown is called, so a caller passes the stored centimetres and must not
// convert them first.
std::string ColumnSectionSize(const ReportContext& context, double cm) {
  return Shown(context, cm * 0.01 / UnitFactor(context.units.section.factor), QuantitySection);
}

// Only a Planar of exactly 1 can give 2. A ring gives 3 even when it is marked planar, so its
// report includes the second plane and the torsion.
int ColumnReportLayout(const ColumnState& r) {
  return r.Planar == 1 && !IsRing(r) ? 2 : 3;
}

// The left margin, 1134 twips or 2 cm, is set before the first paragraph.
void WriteColumnReportTitle(const ColumnState& r, int titleMessage) {
  WriteRtf("\\margl1134 ");
  BoldPar(titleMessage, kRtfCentre);
  if (ColumnReportLayout(r) == 2) BoldPar(kMsgColumnOnePlane, kRtfCentre);
  WriteRtfEmptyPars(2);
  // A code flag other than kCodeSnip prints the SP message.
  Par(Msg(GetCodeFlag() == kCodeSnip ? kMsgCodeSnip : kMsgCodeSp));
}

void WriteColumnGeneralData(const ReportContext& context, const ColumnState& r) {
  BoldPar(kMsgColumnInputData, kRtfLeft);
  WriteRtfEmptyPars(1);
  Par(Formatted(kMsgColumnHeight, ShownLength(context, r.Height), Text(context.units.length.name)));
  // In the page's order: plane zx, then plane yx.
  Par(Formatted(kMsgColumnLengthFactorZx, Shown(context, r.LengthFactor1, QuantityCoefficient)));
  Par(Formatted(kMsgColumnLengthFactorYx, Shown(context, r.LengthFactor2, QuantityCoefficient)));
  // Each call names a pair of messages: the first for a zero eccentricity, the second with places
  // for the value and its unit.
  Eccentricity(context, r.Eccentricity1, 9558, 5558);
  Eccentricity(context, r.Eccentricity2, 9559, 5559);
  Par(Msg(r.StructureFlag == 1 ? kMsgColumnIndeterminate : kMsgColumnDeterminate));
}

void WriteColumnSection(const ReportContext& context, const ColumnState& r, int typeBitmap,
                        const ABeamReportPictures& pictures) {
  BoldPar(kMsgColumnSectionHeading, kRtfLeft);
  WriteRtfEmptyPars(1);
  const SectionData section = r.Section;
  // A column of one part has one arrangement, which the section shows; the parts' own
  // pictures follow for more.
  const BarSet bars = r.PartBars[0];
  // The bars are passed as a pointer to a local copy, valid only during this call. With any part
  // count other than 1 the pointer is null and the section is written without bars.
  WriteReportSectionRow(context, section, typeBitmap, pictures, kCoversToBarFaces,
                        r.PartCount == 1 ? &bars : nullptr);
}

void WriteColumnMaterials(const ReportContext& context, const ColumnState& r) {
  const SteelChoice steel = r.Steel;
  const ConcreteAndCracks concrete = r.Concrete;
  WriteReportMaterials(context, steel, concrete);
}

void WriteColumnCracks(const ReportContext& context, const ColumnState& r, int headingMessage,
                       bool withBars) {
  // Tests Planar alone, not ColumnReportLayout, so a ring marked planar gets this block although
  // its layout is 3.
  if (r.Planar == 1) WriteReportCracks(context, r.Concrete, headingMessage, withBars);
}

void WriteColumnLoads(const ReportContext& context, const ColumnState& r,
                      const ABeamReportPictures& pictures) {
  BoldPar(kMsgColumnLoadsAndForces, kRtfLeft);
  // The hook may be null; the report then goes on without the picture.
  if (pictures.bitmap) pictures.bitmap(pictures.context, kLoadsPicture);
  WriteColumnLoadTables(context, r, ColumnReportLayout(r) == 3);
}

// One loop writes both tables from two column lists of six entries each, so a change in the row
// code affects both planes. The first table fills the line exactly: 950 + 1350 + 6 * 940 + 700 =
// 8640 twips; the second lacks the self weight and takes 7940.
void WriteColumnLoadTables(const ReportContext& context, const ColumnState& r, bool spatial) {
  // Widths in twips that hold a kind's name ("Кратковременная") and a signed force of seven
  // digits in newtons ("-1500000.0" in 7-point Courier) without breaking them; the second
  // plane of a spatial column in a table of its own below the first, as the 8640 twips of
  // the line could not hold both.
  constexpr int kNumberWidth = 950, kKindWidth = 1350, kValueWidth = 940, kSelfWeightWidth = 700;
  const UnitSettingsRecord& units = context.units;
  // The unit names are escaped once here. The column lists below keep pointers to these strings,
  // which must outlive the loop.
  const std::string force = Text(units.force.name), moment = Text(units.moment.name);
  const std::string load = force + "/" + Text(units.length.name);
  // `value` is a member pointer, so the row loop can pick each column's number from a load case
  // without naming the field.
  struct Column {
    const char* heading;
    const std::string* unit;
    double ColumnLoadFields::*value;
    int type;
  };
  const Column first[] = {{"N", &force, &ColumnLoadFields::N, QuantityForce},
                          {"M\\sub y1\\nosupersub ", &moment, &ColumnLoadFields::My1, QuantityMoment},
                          {"Q\\sub z1\\nosupersub ", &force, &ColumnLoadFields::Qz1, QuantityForce},
                          {"M\\sub y2\\nosupersub ", &moment, &ColumnLoadFields::My2, QuantityMoment},
                          {"Q\\sub z2\\nosupersub ", &force, &ColumnLoadFields::Qz2, QuantityForce},
                          {"q\\sub z\\nosupersub ", &load, &ColumnLoadFields::qz, QuantityOther}};
  const Column second[] = {{"M\\sub kr\\nosupersub ", &moment, &ColumnLoadFields::Mkr, QuantityMoment},
                           {"M\\sub z1\\nosupersub ", &moment, &ColumnLoadFields::Mz1, QuantityMoment},
                           {"Q\\sub y1\\nosupersub ", &force, &ColumnLoadFields::Qy1, QuantityForce},
                           {"M\\sub z2\\nosupersub ", &moment, &ColumnLoadFields::Mz2, QuantityMoment},
                           {"Q\\sub y2\\nosupersub ", &force, &ColumnLoadFields::Qy2, QuantityForce},
                           {"q\\sub y\\nosupersub ", &load, &ColumnLoadFields::qy, QuantityOther}};
  // Keeps the row loop inside Loads: -1 gives 0 rows and 12 gives 10. With no cases the heading
  // and unit rows are still written.
  const int loads = r.LoadCount < 0 ? 0 : r.LoadCount > kColumnMaxLoads ? kColumnMaxLoads : r.LoadCount;
  const ColumnLoadUnits loadUnits = GetColumnLoadUnits(units);
  for (int plane = 0; plane < (spatial ? 2 : 1); ++plane) {
    const Column* columns = plane == 0 ? first : second;
    // The self weight belongs to the case, not to a plane, so it appears in the first table only.
    const bool selfWeight = plane == 0;
    if (spatial) {
      Par(Msg(plane == 0 ? kMsgColumnPlaneZx : kMsgColumnPlaneYxAndTorsion));
      WriteRtfEmptyPars(1);  // the caption's own paragraph, not the table's first cell
    }
    // Nine is the most a row needs: number, kind, six values and the self weight. A further column
    // needs a larger array.
    int widths[9] = {kNumberWidth, kKindWidth};
    int count = 2;
    for (int c = 0; c < 6; ++c) widths[count++] = kValueWidth;
    if (selfWeight) widths[count++] = kSelfWeightWidth;
    BeginRtfRowWidths(widths, count);
    WriteRtfCell(ColumnCellMsg(kMsgColumnLoadCase).c_str(), kRtfPlain, kRtfCentre);
    WriteRtfCell(ColumnCellMsg(kMsgColumnLoadKind).c_str(), kRtfPlain, kRtfCentre);
    for (int c = 0; c < 6; ++c) WriteRtfCell((std::string("\\fs16 ") + columns[c].heading).c_str(), kRtfPlain, kRtfCentre);
    if (selfWeight) WriteRtfCell(ColumnCellMsg(kMsgColumnSelfWeight).c_str(), kRtfPlain, kRtfCentre);
    EndRtfRow();
    // The unit row. Columns without a unit get a blank cell, so that the row has as many cells as
    // widths were announced.
    BeginRtfRowWidths(widths, count);
    WriteRtfCell(" ", kRtfPlain, kRtfCentre);
    WriteRtfCell(" ", kRtfPlain, kRtfCentre);
    for (int c = 0; c < 6; ++c) UnitCell(*columns[c].unit);
    if (selfWeight) WriteRtfCell(" ", kRtfPlain, kRtfCentre);
    EndRtfRow();
    for (int k = 0; k < loads; ++k) {
      // The values as the loads page shows them, N > 0 compression.
      const ColumnLoadFields shown = ShowColumnLoadFields(r.Loads[k], loadUnits, true);
      // A kind outside 0..4 is shown as kind 0, which keeps the message id below within the five
      // kind names.
      const int kind = r.Loads[k].Kind < 0 || r.Loads[k].Kind > 4 ? 0 : r.Loads[k].Kind;
      BeginRtfRowWidths(widths, count);
      char number[16];
      // Cases count from 1 in print: index 0 is case 1.
      std::snprintf(number, sizeof number, "\\fs16 %d", k + 1);
      WriteRtfCell(number, kRtfPlain, kRtfCentre);
      WriteRtfCell(ColumnCellMsg(kMsgFirstLoadKind + kind).c_str(), kRtfPlain, kRtfCentre);
      for (int c = 0; c < 6; ++c) ValueCell(Shown(context, shown.*columns[c].value, columns[c].type));
      if (selfWeight) WriteRtfCell(r.Loads[k].SelfWeight == 1 ? "+" : " ", kRtfPlain, kRtfCentre);
      EndRtfRow();
    }
  }
  // Stands after the loop, so the sign note appears once, below the last table.
  Par(Msg(kMsgColumnForceSign));
}
