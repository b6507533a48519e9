// The report of the column reinforcement mode.
#include "column/acolumn_messages.h"
#include "column/acolumn_report.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "column/acolumn_calc.h"
#include "column/acolumn_results.h"
#include "column/column_load_rules.h"
#include "column/column_messages.h"
#include "column/column_report.h"
#include "frame/config.h"
#include "frame/messages.h"
#include "frame/units.h"
#include "output/report_helpers.h"
#include "output/rtf_writer.h"

namespace {

// Writes the report as one RTF document, from the general data through section, segments,
// materials and loads to the results table and the area diagrams. The helpers write to the
// document WriteAColumnReport has opened, so they must run between OpenRtf and CloseRtf. The
// record is only read; units and number formats come from the context. Pictures go through
// callbacks that may be absent, in which case the text is still written. A layout of 2 (one plane)
// or 3 (spatial) picks the notes, the force picture and the load tables.
constexpr int kResultsWidth = 10000;
constexpr int kMsgPlanarNote = 51;
constexpr int kMsgColumnGeneral = 5503;  // the beam report's 5501 and 5502 name the beam
constexpr int kMsgColumnSection = 5504;

// Backslashes and braces are control characters in RTF, so a unit name is escaped before it goes
// into a paragraph.
std::string Unit(const char* name) { return EscapeRtfText(name); }

// Values arrive as finished strings, so the caller settles units and rounding; b stays empty for a
// message with one value.
std::string Formatted(int id, const std::string& a, const std::string& b = std::string()) {
  char text[1024];
  FormatMsg(text, sizeof text, id, a.c_str(), b.c_str());
  return text;
}

void Par(const std::string& text, RtfAlign align = kRtfLeft) { WriteRtfPar(text.c_str(), align); }

void Heading(int id, RtfAlign align = kRtfLeft) {
  BeginRtfPar(align);
  WriteRtfFormatted(GetMsg(id), kRtfBold);
}

// RTF counts font size in half-points, so 16 is 8 pt. The space ends the control word and is not
// printed.
std::string Small(const std::string& text) { return "\\fs16 " + text; }
std::string SmallMsg(int id) { return Small(GetMsg(id)); }

int Segments(const ColumnState& r) {
  // The clamp also protects WriteDiagrams, whose array holds kColumnMaxParts values.
  return r.PartCount < 1 ? 1 : r.PartCount > kColumnMaxParts ? kColumnMaxParts : r.PartCount;
}

int SectionBitmap(const ColumnState& r) {
  const bool sought = r.ResultSet2 == 1 || (r.ResultSet1 == 0 && r.ResultSet2 == 0);
  switch (r.Section.type) {
    case kSectionTTop: return 23003;
    case kSectionI: return sought ? 23005 : 23004;
    case kSectionRing: return 23006;
    default: return sought ? 23001 : 23000;
  }
}

void Bitmap(const ABeamReportPictures& pictures, int id) {
  if (pictures.bitmap) pictures.bitmap(pictures.context, id);
}

void WriteGeneral(const ReportContext& context, const ColumnState& r) {
  Heading(kMsgColumnGeneral);
  WriteRtfEmptyPars(1);
  const std::string lengthUnit = Unit(context.units.length.name);
  const std::string sectionUnit = Unit(context.units.section.name);
  Par(Formatted(kMsgColumnHeight, ShownLength(context, r.Height), lengthUnit));
  // In the page's order: plane zx, then plane yx.
  Par(Formatted(kMsgColumnLengthFactorZx, Shown(context, r.LengthFactor1, QuantityCoefficient)));
  Par(Formatted(kMsgColumnLengthFactorYx, Shown(context, r.LengthFactor2, QuantityCoefficient)));
  const double eccentricities[2] = {r.Eccentricity1, r.Eccentricity2};
  for (int k = 0; k < 2; ++k) {
    // An exact 0 means the eccentricity follows the code, so a sentence without a number is
    // written. Adding k needs the two planes' messages to have neighbouring numbers in both pairs.
    if (eccentricities[k] == 0) Par(GetMsg(kMsgColumnEccentricityByCodeZ + k));
    else Par(Formatted(kMsgColumnEccentricityZ + k, ColumnSectionSize(context, eccentricities[k]), sectionUnit));
  }
  // StructureFlag 1 is a statically indeterminate column (the general page's check box).
  Par(GetMsg(r.StructureFlag == 1 ? kMsgColumnIndeterminate : kMsgColumnDeterminate));
}

void WriteSegments(const ReportContext& context, const ColumnState& r, int layout,
                   const ABeamReportPictures& pictures) {
  WriteRtfEmptyPars(1);
  BeginRtfRow2(20);
  WriteRtfCell(SmallMsg(kMsgColumnPartHeading).c_str(), kRtfBold, kRtfCentre);
  WriteRtfCell(Formatted(5595, Unit(context.units.length.name)).c_str(), kRtfBold, kRtfCentre);
  EndRtfRow();
  for (int i = 0; i < Segments(r); ++i) {
    BeginRtfRow2(20);
    WriteRtfCell(std::to_string(i + 1).c_str(), kRtfPlain, kRtfCentre);
    WriteRtfCell(ShownLength(context, r.PartLengths[i]).c_str(), kRtfPlain, kRtfCentre);
    EndRtfRow();
  }
  if (layout == 2) Par(GetMsg(kMsgPlanarNote));
  // The forces of the section modes' reports: in one plane, and all six components.
  Bitmap(pictures, layout == 2 ? 25003 : 25007);
}

void WriteLoads(const ReportContext& context, const ColumnState& r, int layout,
                const ABeamReportPictures& pictures) {
  WriteRtfEmptyPars(1);
  Heading(kMsgColumnLoadsAndForces);
  Bitmap(pictures, 11041);
  WriteColumnLoadTables(context, r, layout == 3);
}

void WriteResults(const ReportContext& context, const ColumnState& r) {
  WriteRtfEmptyPars(1);
  Heading(kMsgAColumnResults);
  WriteRtfEmptyPars(1);
  const ResultsTable table = BuildAColumnReportTable(context, r);
  const int columns = static_cast<int>(table.headings.size());
  // The segment and the result («Участок», «Армирование», «Подобрано») kept whole, the
  // quantities sharing the rest of the line.
  std::vector<int> widths(columns, 0);
  constexpr int kSegmentWidth = 800, kResultWidth = 1200;
  // Six columns leave 10000 - 800 - 1200 = 8000 for four quantities, 2000 each. The max keeps the
  // divisor at 1 or more when there are no quantity columns.
  for (int c = 0; c < columns; ++c)
    widths[c] = c == 0 ? kSegmentWidth
                : c == 1 ? kResultWidth
                         : (kResultsWidth - kSegmentWidth - kResultWidth) / std::max(1, columns - 2);
  // Headings and units are two rows of the same widths; comparing the row's address makes just the
  // headings bold.
  for (const std::vector<std::string>* row : {&table.headings, &table.units}) {
    BeginRtfRowWidths(widths.data(), columns);
    for (const std::string& cell : *row)
      WriteRtfCell(Small(cell).c_str(), row == &table.headings ? kRtfBold : kRtfPlain, kRtfCentre);
    EndRtfRow();
  }
  for (const std::vector<std::string>& row : table.rows) {
    BeginRtfRowWidths(widths.data(), columns);
    // Counts by the headings, so each row must have at least as many cells as there are headings.
    for (int c = 0; c < columns; ++c)
      WriteRtfCell(row[c].empty() ? "" : Small(row[c]).c_str(), kRtfPlain, c < 2 ? kRtfCentre : kRtfCentre);
    EndRtfRow();
  }
  if (table.footnote) Par(GetMsg(kMsgAColumnAreaUndetermined));
}

// Holds pointers to the caller's data, including a local array of WriteDiagrams, so the picture
// callback must finish drawing before it returns.
struct DiagramData {
  const ReportContext* context;
  const ColumnState* record;
  const double* values;
};

void DrawDiagram(Canvas* canvas, const CanvasRect& box, const void* data) {
  const DiagramData& d = *static_cast<const DiagramData*>(data);
  DrawAColumnAreaDiagram(canvas, box, *d.context, *d.record, d.values, d.record->PartLengths,
                         nullptr);
}

void WriteDiagrams(const ReportContext& context, const ColumnState& r,
                   const ABeamReportPictures& pictures) {
  for (int q = 0; q < kResultQuantityCount; ++q) {
    double values[kColumnMaxParts] = {};
    GetAColumnQuantity(r, Segments(r), q, values);
    // A quantity that is 0 in every segment gets neither title nor diagram; one nonzero value,
    // even a negative one, is enough to keep it.
    bool any = false;
    for (int i = 0; i < Segments(r); ++i) any |= values[i] != 0;
    if (!any) continue;
    BeginRtfPar(kRtfLeft);
    // The titles follow the quantities' order, so q = 2 takes message 2442. The \keepn keeps the
    // title on the same page as the paragraph after it.
    WriteRtfFormatted((std::string(GetMsg(kMsgAColumnFirstAreaTitle + q)) + "\\keepn ").c_str(), kRtfBold);
    WriteRtf("\r\n\\par\\keepn ");
    const DiagramData data{&context, &r, values};
    if (pictures.picture)
      pictures.picture(pictures.context, ABeamReportPicture{900, 450, 9000, 3750, DrawDiagram, &data});
  }
}

}  // namespace

int WriteAColumnReport(const ReportContext& context, const ColumnState& record,
                       const ABeamReportPictures& pictures) {
  // Returns 0 with nothing written when the document cannot be opened; otherwise the result is
  // that of CloseRtf.
  if (!OpenRtf()) return 0;
  const ColumnState& r = record;
  // A ring is reported as spatial even when Planar is 1.
  const int layout = r.Planar == 1 && r.Section.type != kSectionRing ? 2 : 3;
  // The left margin is in twips, 1440 to the inch, so 1134 is about 20 mm.
  WriteRtf("\\margl1134 ");
  Heading(kMsgAColumnTitle, kRtfCentre);
  if (layout == 2) Heading(kMsgColumnOnePlane, kRtfCentre);
  WriteRtfEmptyPars(2);
  Par(GetMsg(GetCodeFlag() == kCodeSnip ? kMsgCodeSnip : kMsgCodeSp));
  WriteGeneral(context, r);
  WriteRtfEmptyPars(1);
  Heading(kMsgColumnSection);
  WriteRtfEmptyPars(1);
  WriteReportSectionRow(context, r.Section, SectionBitmap(r), pictures, kCoversToBarCentroids);
  WriteSegments(context, r, layout, pictures);
  WriteReportMaterials(context, r.Steel, r.Concrete);
  WriteReportDesignStrengths(context, r.Steel, r.Concrete, AColumnStrengthBarDiameter(r));
  // Goes by Planar alone, not by layout, so a planar ring gets the crack data too.
  if (r.Planar == 1) WriteReportCracks(context, r.Concrete);
  WriteLoads(context, r, layout, pictures);
  WriteResults(context, r);
  WriteDiagrams(context, r, pictures);
  return CloseRtf();
}
