// The report of the deflection mode.
#include "beam/defl_report.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "armdll/arm_records.h"
#include "beam/beam_elevation.h"
#include "beam/beam_messages.h"
#include "beam/beam_report_blocks.h"
#include "beam/beam_scheme.h"
#include "beam/defl_calc.h"
#include "beam/defl_messages.h"
#include "frame/config.h"
#include "frame/messages.h"
#include "frame/units.h"
#include "output/report_helpers.h"
#include "output/rtf_writer.h"
#include "section/bar_set_text.h"
#include "section/section_drawing.h"

namespace {

using namespace beam_report;

constexpr int kDeflTableWidth = 8640;

double SectionFactor(const ReportContext& context) {
  // Metres in one section unit, so lengths in metres are divided by it.
  return UnitFactor(context.units.section.factor);
}
double LengthFactor(const ReportContext& context) {
  return UnitFactor(context.units.length.factor);
}

// A deflection entry (cm, negated) as shown: downward positive, in the section unit.
double ShownInSectionUnit(const ReportContext& context, double cm) {
  // Centimetres to metres to the unit: 2.5 cm gives 0.025 m and, with millimetres at 0.001, 25.
  // The sign is not touched here; the caller negates the entry.
  return cm * 0.01 / SectionFactor(context);
}

int SectionTypeBitmap(int type) {
  // A table and not a sum, because the bitmap numbers skip 23304: entry 2 is 23303 and entry 3 is
  // 23305.
  static const int kBitmaps[] = {23301, 23302, 23303, 23305, 23306};
  return kBitmaps[Index(type, 5)];
}

// The drawing callbacks take one untyped pointer, so this bundles what DrawZoneSection needs. It
// owns nothing; the record and the context must outlive the drawing.
struct ZoneSection {
  const ReportContext* context;
  const SectionData* section;
  const BarSet* bars;
};

void DrawZoneSection(Canvas* canvas, const CanvasRect& box, const void* data) {
  const ZoneSection& z = *static_cast<const ZoneSection*>(data);
  DrawSection(canvas, box, *z.context, z.section, z.bars, 0);
}

struct ZonesData {
  const ReportContext* context;
  const BeamState* state;
};

void DrawZones(Canvas* canvas, const CanvasRect& box, const void* data) {
  const ZonesData& d = *static_cast<const ZonesData*>(data);
  DrawBeamParts(canvas, box, *d.context, *d.state);
}

struct DeflectionLine {
  const ReportContext* context;
  const BeamGeometry* geometry;
  const double* values;
};

void DrawDeflectionLine(Canvas* canvas, const CanvasRect& box, const void* data) {
  const DeflectionLine& d = *static_cast<const DeflectionLine*>(data);
  // The values arrive converted and with downward positive, so the formatter is the one that only
  // chooses decimals.
  DrawBeamLine(canvas, box, *d.context, d.values, *d.geometry, kBeamPointsPerPart + 1,
               FormatShownDeflection);
}

// Decides whether the zones picture is worth drawing: a present part must have at least two zones.
// Absent parts are passed over even if their zone data is filled.
bool AnyPartWithZones(const BeamState& s) {
  for (int p = 0; p < kBeamPartCount; ++p)
    if (IsBeamPartPresent(s.geometry, p) && UsedZoneCount(s, p) > 1) return true;
  return false;
}

void WriteZoneTable(const ReportContext& context, const BeamState& s,
                    const ABeamReportPictures& pictures) {
  BoldPar(kMsgReportReinforcement, kRtfLeft);
  WriteRtfEmptyPars(1);
  BeginRtfRow5(10, 10, 10, 50);
  WriteRtfCell(GetMsg(kMsgReportPartColumn), kRtfBold, kRtfCentre);
  WriteRtfCell(GetMsg(kMsgReportZoneColumn), kRtfBold, kRtfCentre);
  WriteRtfCell(Formatted(kMsgReportZoneLengthColumn, LengthUnit(context)).c_str(), kRtfBold,
               kRtfCentre);
  WriteRtfCell(GetMsg(kMsgReportZoneBarsColumn), kRtfBold, kRtfCentre);
  WriteRtfCell(" ", kRtfBold, kRtfCentre);
  EndRtfRow();
  for (int p = 0; p < kBeamPartCount; ++p) {
    if (!IsBeamPartPresent(s.geometry, p)) continue;
    for (int z = 0; z < UsedZoneCount(s, p); ++z) {
      BeginRtfRow5(10, 10, 10, 50);
      // The part is named on its first zone only; the rows below leave that cell empty so that
      // they read as one group.
      WriteRtfCell(z == 0 ? PartName(p).c_str() : "", kRtfPlain, kRtfCentre);
      WriteRtfCell(std::to_string(z + 1).c_str(), kRtfPlain, kRtfCentre);
      const std::string length =
          Shown(context, s.zoneLength[p][z] / LengthFactor(context), QuantityLength);
      WriteRtfCell(length.c_str(), kRtfPlain, kRtfCentre);
      WriteRtfCell(FormatBarSetText(context, &s.zoneBars[p][z], 2).c_str(), kRtfPlain, kRtfCentre);
      // WriteRtfCell writes text, so the cell with the picture is built by hand. The paragraph
      // must be marked as inside the table, and the closing \\cell below completes the fifth cell
      // that the row expects.
      WriteRtf("\\intbl \\qc ");
      const ZoneSection zone{&context, &s.section, &s.zoneBars[p][z]};
      Picture(pictures, 100, 100, 1000, 1000, DrawZoneSection, &zone);
      WriteRtf("\\cell ");
      EndRtfRow();
    }
  }
}

// A small cell of the report with a deflection.
std::string DeflectionCell(const ReportContext& context, double entryCm) {
  // Font size in RTF counts half-points, so 16 is 8 pt. The space ends the control word and is not
  // printed.
  return "\\fs16 " + FormatDeflection(context, entryCm);
}

void WriteDeflectionTable(const ReportContext& context, const BeamState& s,
                          const double* deflections) {
  WriteRtfEmptyPars(1);
  BoldPar(kMsgDeflExtremesHeading, kRtfCentre);
  WriteRtfEmptyPars(1);
  BeginRtfRowEqual(5, kDeflTableWidth);
  // The row has five cells, so the message numbers from first to last must be five in a row, in
  // the order of the columns below.
  for (int id = kMsgDeflFirstColumn; id <= kMsgDeflLastColumn; ++id)
    WriteRtfCell(FormatSmallMsg(id).c_str(), kRtfBold, kRtfCentre);
  EndRtfRow();
  const std::string units[5] = {" ", SectionUnit(context), LengthUnit(context),
                                SectionUnit(context), LengthUnit(context)};
  BeginRtfRowEqual(5, kDeflTableWidth);
  for (const std::string& unit : units) WriteRtfCell(("\\fs16 " + unit).c_str(), kRtfPlain, kRtfCentre);
  EndRtfRow();
  for (int p = 0; p < kBeamPartCount; ++p) {
    if (!IsBeamPartPresent(s.geometry, p)) continue;
    const DeflPartExtremes e = GetDeflPartExtremes(s, deflections, p);
    BeginRtfRowEqual(5, kDeflTableWidth);
    WriteRtfCell(("\\fs16 " + PartName(p)).c_str(), kRtfPlain, kRtfCentre);
    const double length = LengthFactor(context);
    // The extreme is positive downward and DeflectionCell takes a table entry, so the sign is
    // turned here and turned back in FormatDeflection: 0.5 cm goes in as -0.5 and prints as 5.00
    // in millimetres.
    WriteRtfCell(DeflectionCell(context, -e.largest).c_str(), kRtfPlain, kRtfCentre);
    WriteRtfCell(FormatSmallQuantity(context, e.largestAt / length, QuantityLength).c_str(),
                 kRtfPlain, kRtfCentre);
    WriteRtfCell(DeflectionCell(context, -e.smallest).c_str(), kRtfPlain, kRtfCentre);
    WriteRtfCell(FormatSmallQuantity(context, e.smallestAt / length, QuantityLength).c_str(),
                 kRtfPlain, kRtfCentre);
    EndRtfRow();
  }
}

}  // namespace

// Takes a raw table entry, in centimetres and negative downward, and leaves the choice of decimals
// to FormatShownDeflection. An entry of -1.25 in millimetres becomes 12.5.
std::string FormatDeflection(const ReportContext& context, double entryCm) {
  return FormatShownDeflection(context, -entryCm * 0.01 / SectionFactor(context));
}

std::string FormatShownDeflection(const ReportContext& context, double shown) {
  const double unitMetres = SectionFactor(context);
  // An infinite or undefined value gives an empty text, which also keeps it out of the logarithms
  // below.
  if (!std::isfinite(shown)) return "";
  // A tenth of a millimetre in the unit, and three figures of the value itself.
  int decimals = static_cast<int>(std::ceil(std::log10(unitMetres / 1e-4) - 1e-9));
  // With millimetres the unit asks for log10(0.001 / 0.0001) = 1 decimal. A value of 0.0123 has
  // its first figure at power -2, so 2 + 2 = 4 decimals win and it prints as 0.0123. Zero has no
  // logarithm and keeps the decimals of the unit.
  if (shown != 0)
    decimals = std::max(decimals, 2 - static_cast<int>(std::floor(std::log10(std::fabs(shown)))));
  decimals = std::min(std::max(decimals, 0), 12);
  char text[64];
  // Negating a zero entry gives minus zero, which would print with a sign; it is replaced by plain
  // 0.0.
  std::snprintf(text, sizeof text, "%.*f", decimals, shown == 0 ? 0.0 : shown);
  // With no decimals there is no point in the text and nothing to replace.
  if (char* point = std::strchr(text, '.')) *point = context.decimalSeparator;
  return text;
}

void WriteDeflLoadsSection(const ReportContext& context, const BeamState& state,
                           const BeamForceRow* forces, const ABeamReportPictures& pictures) {
  WriteRtfEmptyPars(1);
  BoldPar(kMsgReportLoadsAndForces, kRtfLeft);
  // The 0 picks the mode's one load case.
  WriteLoadCaseDiagrams(context, state, forces, 0, pictures);
}

void WriteDeflDiagram(const ReportContext& context, const BeamState& state,
                      const double* deflections, const ABeamReportPictures& pictures) {
  std::vector<double> values(kBeamForceRows);
  // The entry is negated before the conversion, so the curve has the same sign as the numbers in
  // the table.
  for (int r = 0; r < kBeamForceRows; ++r) values[r] = ShownInSectionUnit(context, -deflections[r]);
  const BeamGeometry geometry = state.geometry;
  // line holds pointers to the local values and geometry, so both have to stay alive until the
  // picture is written.
  const DeflectionLine line{&context, &geometry, values.data()};
  Scheme(pictures, DrawDeflectionLine, &line);
  WriteRtfEmptyPars(1);
}

int WriteDeflReport(const ReportContext& context, const BeamState& record,
                    const BeamForceRow* forces, const double* deflections,
                    const ABeamReportPictures& pictures) {
  // A record from a file may hold any span count: the report walks a copy with one it can
  // index by.
  const std::unique_ptr<BeamState> copy(new BeamState(record));
  if (copy->geometry.lastSpan < 0 || copy->geometry.lastSpan >= kBeamMaxSpans)
    copy->geometry.lastSpan = 0;
  const BeamState& s = *copy;
  // A 0 tells the caller that there is no report to show; nothing has been written yet.
  if (!OpenRtf()) return 0;
  WriteRtf("\\margl1134 ");
  BoldPar(kMsgDeflReportTitle, kRtfCentre);
  // The title for the SNIP code is the message right after the one for the other case.
  Par(Msg(kMsgReportCodeTitle + (GetCodeFlag() == kCodeSnip ? 1 : 0)), kRtfCentre);
  BoldPar(kMsgReportScheme, kRtfLeft);
  WriteRtfEmptyPars(1);
  SchemePicture(pictures, context, s, s.loads.cases[0], -100);
  WriteRtfEmptyPars(1);
  WriteSectionBlock(context, s, SectionTypeBitmap(s.section.type), pictures, kCoversToBarFaces);
  WriteRtfEmptyPars(2);
  WriteMaterialsBlock(context, s);
  WriteRtfEmptyPars(1);
  BoldPar(kMsgDeflCracksHeading, kRtfLeft);
  WriteCrackChoices(s.concrete);
  if (UsedCaseCount(s.loads) > 0) WriteDeflLoadsSection(context, s, forces, pictures);
  WriteRtfEmptyPars(1);
  // The picture is left out when no part is divided, while the table below is always written,
  // because it also lists the bars of undivided parts.
  if (AnyPartWithZones(s)) {
    BoldPar(kMsgReportZonesHeading, kRtfLeft);
    WriteRtfEmptyPars(1);
    const ZonesData zones{&context, &s};
    Scheme(pictures, DrawZones, &zones);
  }
  WriteZoneTable(context, s, pictures);
  WriteDeflectionTable(context, s, deflections);
  WriteRtfEmptyPars(1);
  BeginRtfPar(kRtfCentre);
  WriteRtfFormatted(Formatted(kMsgDeflLine, SectionUnit(context)).c_str(), kRtfBold);
  WriteDeflDiagram(context, s, deflections, pictures);
  const std::string largest = DeflectionCell(context, -GetLargestDeflection(deflections));
  BeginRtfPar(kRtfLeft);
  WriteRtfFormatted(Formatted(kMsgDeflLargest, largest, SectionUnit(context)).c_str(), kRtfBold);
  // The result of closing the file becomes the result of the whole report, so a failure at the end
  // also keeps the report from being shown.
  return CloseRtf();
}
