// The report of the beam checking mode.
#include "beam/ebeam_report.h"

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

#include "armdll/arm_records.h"
#include "beam/beam_messages.h"
#include "beam/beam_scheme.h"
#include "beam/beam_zones_picture.h"
#include "beam/ebeam_messages.h"
#include "frame/config.h"
#include "frame/messages.h"
#include "frame/units.h"
#include "output/report_helpers.h"
#include "output/rtf_writer.h"
#include "section/bar_set_text.h"
#include "section/section_drawing.h"

namespace {

// Writes the report of a beam check as one RTF document, section by section between OpenRtf and
// CloseRtf, so the order of the calls is the order on the page. Text and table cells go straight
// to the writer. Pictures go through WriteBeamReportPicture with a draw function and an untyped
// pointer to a small struct, which that function casts back. The zone and factor tables walk the
// same parts and zones through IsBeamPartPresent and ZoneCount. Check factors are read as stored
// in the record, while the limit moments are computed here, just before their diagram.
constexpr int kNotComputed = 414;

void BoldPar(int id, RtfAlign align) {
  BeginRtfPar(align);
  WriteRtfFormatted(GetMsg(id), kRtfBold);
}

// Parts 0 and 6 are the cantilevers; a span is named by its own index, so part 2 gives "2".
std::string PartName(int part) {
  if (part == 0) return GetMsg(kMsgLeftCantilever);
  if (part == 6) return GetMsg(kMsgRightCantilever);
  return std::to_string(part);
}

// Clamps the stored count to 1..kBeamMaxZones, which keeps the loops inside the zone arrays. A
// count of 0 is treated as one zone.
int ZoneCount(const BeamState& s, int part) {
  const int count = s.zoneCount[part];
  return count < 1 ? 1 : count > kBeamMaxZones ? kBeamMaxZones : count;
}

// Borrowed pointers for both the scheme and the zone picture; the context and state must outlive
// the drawing.
struct SchemeData {
  const ReportContext* context;
  const BeamState* state;
};

// The first load case is passed even when none is in use, because this picture is drawn before the
// report looks at the number of cases.
void DrawSchemeWithoutLoads(Canvas* canvas, const CanvasRect& box, const void* data) {
  const SchemeData& d = *static_cast<const SchemeData*>(data);
  DrawBeamScheme(canvas, box, *d.context, d.state->loads.cases[0], *d.state, kSchemeWithoutLoads);
}

void DrawZones(Canvas* canvas, const CanvasRect& box, const void* data) {
  const SchemeData& d = *static_cast<const SchemeData*>(data);
  DrawBeamZones(canvas, box, *d.context, *d.state);
}

// Holds its own copies of the section and of one zone's bars; a new one is filled for each table
// row.
struct ZoneSection {
  const ReportContext* context;
  SectionData section;
  BarSet bars;
};

void DrawZoneSection(Canvas* canvas, const CanvasRect& box, const void* data) {
  const ZoneSection& z = *static_cast<const ZoneSection*>(data);
  DrawSection(canvas, box, *z.context, &z.section, &z.bars, 0);
}

// The force and envelope tables are not const because drawing the diagram recomputes them: the
// caller's tables change with this picture.
struct LimitData {
  const ReportContext* context;
  const BeamState* state;
  const BeamLimitMomentTables* limits;
  BeamForceRow* forces;
  BeamEnvelopeTables* envelopes;
};

void DrawLimits(Canvas* canvas, const CanvasRect& box, const void* data) {
  const LimitData& d = *static_cast<const LimitData*>(data);
  DrawLimitMomentDiagram(canvas, box, *d.context, *d.state, *d.limits, d.forces, d.envelopes);
}

// Gives the beam-wide pictures one common size. The compiler cannot check that `data` points to
// the struct `draw` casts to, so the two must be changed together.
void Scheme(const ABeamReportPictures& pictures, void (*draw)(Canvas*, const CanvasRect&, const void*),
            const void* data) {
  WriteBeamReportPicture(pictures, 600, 300, 6000, 2500, draw, data);
}

// Absent parts are skipped, so a zone count left in one does not bring in the zone picture.
bool HasSeveralZones(const BeamState& s) {
  for (int p = 0; p < kBeamPartCount; ++p)
    if (IsBeamPartPresent(s.geometry, p) && ZoneCount(s, p) > 1) return true;
  return false;
}

void WriteZoneTable(const ReportContext& context, const BeamState& s,
                    const ABeamReportPictures& pictures) {
  WriteRtfEmptyPars(1);
  BoldPar(kMsgReportReinforcement, kRtfLeft);
  WriteRtfEmptyPars(1);
  // A row opened here needs five cells before EndRtfRow; the fifth, with an empty heading, holds
  // the section picture.
  BeginRtfRow5(10, 10, 10, 50);
  char heading[256];
  // The unit name is escaped because a brace or backslash in it would be read as RTF control text.
  FormatMsg(heading, sizeof heading, kMsgReportZoneLengthColumn,
            EscapeRtfText(context.units.length.name).c_str());
  WriteRtfCell(GetMsg(kMsgReportPartColumn), kRtfBold, kRtfCentre);
  WriteRtfCell(GetMsg(kMsgReportZoneColumn), kRtfBold, kRtfCentre);
  WriteRtfCell(heading, kRtfBold, kRtfCentre);
  WriteRtfCell(GetMsg(kMsgReportZoneBarsColumn), kRtfBold, kRtfCentre);
  WriteRtfCell("", kRtfPlain, kRtfCentre);
  EndRtfRow();
  for (int p = 0; p < kBeamPartCount; ++p) {
    if (!IsBeamPartPresent(s.geometry, p)) continue;
    for (int z = 0; z < ZoneCount(s, p); ++z) {
      BeginRtfRow5(10, 10, 10, 50);
      // The part is named in its first row only: three zones of part 1 give "1", "" and "" here,
      // beside zones 1, 2 and 3.
      WriteRtfCell(z == 0 ? PartName(p).c_str() : "", kRtfPlain, kRtfCentre);
      WriteRtfCell(std::to_string(z + 1).c_str(), kRtfPlain, kRtfCentre);
      WriteRtfCell(ShownLength(context, s.zoneLength[p][z]).c_str(), kRtfPlain, kRtfCentre);
      WriteRtfCell(FormatBarSetText(context, &s.zoneBars[p][z], kBarTextPlanar).c_str(), kRtfPlain,
                   kRtfLeft);
      // The picture cell is written by hand: \intbl keeps the paragraph in the table and \cell
      // closes the cell. Without the latter the row would be one cell short.
      WriteRtf("\\intbl \\qc ");
      const ZoneSection section{&context, s.section, s.zoneBars[p][z]};
      WriteBeamReportPicture(pictures, 100, 100, 1000, 1000, DrawZoneSection, &section);
      WriteRtf("\\cell ");
      EndRtfRow();
    }
  }
}

// A factor as the table shows it: a value not computed is said so and counts as failing.
void FactorCell(const ReportContext& context, double factor) {
  // This test must come first: NaN > 1.0 is false, so a NaN would otherwise be set in plain type
  // like a passing factor.
  if (!std::isfinite(factor)) {
    WriteRtfCell(GetMsg(kNotComputed), kRtfBold, kRtfCentre);
    return;
  }
  // The unrounded factor decides: exactly 1.0 stays plain, 1.0004 is bold however it is displayed.
  WriteRtfCell(FormatReportFactor(context, factor, QuantityMoment).c_str(),
               factor > 1.0 ? kRtfBold : kRtfPlain, kRtfCentre);
}

void WriteFactors(const ReportContext& context, const BeamState& s) {
  WriteRtfEmptyPars(1);
  BoldPar(kMsgEBeamResultsHeading, kRtfCentre);
  WriteRtfEmptyPars(1);
  // Level 0 gives one row per zone with its largest factor and governing check; another level
  // gives a row per check.
  const bool everyCheck = GetMessageLevel() != 0;
  BeginRtfRow4(10, 10, 20);
  WriteRtfCell(GetMsg(kMsgEBeamPartColumn), kRtfBold, kRtfCentre);
  WriteRtfCell(GetMsg(kMsgEBeamZoneColumn), kRtfBold, kRtfCentre);
  WriteRtfCell(GetMsg(kMsgEBeamFactorColumn), kRtfBold, kRtfCentre);
  WriteRtfCell(GetMsg(everyCheck ? kMsgEBeamCheckColumn : kMsgEBeamGoverningColumn), kRtfBold,
               kRtfCentre);
  EndRtfRow();
  const BeamCheckResults& r = s.checkResults;
  for (int p = 0; p < kBeamPartCount; ++p) {
    if (!IsBeamPartPresent(s.geometry, p)) continue;
    bool partNamed = false;
    for (int z = 0; z < ZoneCount(s, p); ++z) {
      if (!everyCheck) {
        BeginRtfRow4(10, 10, 20);
        WriteRtfCell(z == 0 ? PartName(p).c_str() : "", kRtfPlain, kRtfCentre);
        WriteRtfCell(std::to_string(z + 1).c_str(), kRtfPlain, kRtfCentre);
        FactorCell(context, r.zoneMaxFactor[p][z]);
        const int governing = r.zoneGoverning[p][z];
        // The governing check is stored as a message number. Outside the half-open range of check
        // names, as with 0 in a cleared record, the name cell stays empty.
        const bool named = governing >= kMsgFirstCheckName &&
                           governing < kMsgFirstCheckName + kCheckFactorCount;
        const std::string name = named ? ReportCheckName(governing) : std::string();
        WriteRtfCell(name.c_str(), kRtfPlain, kRtfLeft);
        EndRtfRow();
        continue;
      }
      bool zoneNamed = false;
      for (int k = 0; k < kCheckFactorCount; ++k) {
        const double factor = r.zoneFactors[p][z][k];
        // Drops finite factors of zero or below but keeps NaN and both infinities: 0 is skipped,
        // 0.35 is written, NaN is written as not computed.
        if (!(factor > 0) && std::isfinite(factor)) continue;
        BeginRtfRow4(10, 10, 20);
        WriteRtfCell(z == 0 && !partNamed ? PartName(p).c_str() : "", kRtfPlain, kRtfCentre);
        WriteRtfCell(zoneNamed ? "" : std::to_string(z + 1).c_str(), kRtfPlain, kRtfCentre);
        partNamed = zoneNamed = true;
        FactorCell(context, factor);
        // The factor's index is also the offset of its name, so the factor array and the check
        // messages must keep the same order.
        WriteRtfCell(ReportCheckName(kMsgFirstCheckName + k).c_str(), kRtfPlain, kRtfLeft);
        EndRtfRow();
      }
    }
  }
}

}  // namespace

// The numbers skip 23304, so they cannot be had by adding the type to a base. Type 0 and unknown
// types get 23301.
int GetEBeamSectionBitmap(int type) {
  switch (type) {
    case 1: return 23302;
    case 2: return 23303;
    case 3: return 23305;
    case 4: return 23306;
    default: return 23301;
  }
}

int WriteEBeamReport(const ReportContext& context, const BeamState& record,
                     const ArmCallSettings& settings,
                     BeamForceRow* forces, BeamEnvelopeTables* envelopes,
                     BeamLimitMomentTables* limits, const ABeamReportPictures& pictures,
                     LimitMomentLibraryCall library) {
  // A record from a file may hold any span count: the report walks a copy with one it can
  // index by; the limit-moment search marks the copy's bars.
  const std::unique_ptr<BeamState> copy(new BeamState(record));
  // lastSpan is an index: kBeamMaxSpans - 1 is kept, while kBeamMaxSpans or a negative value
  // becomes 0, a single span.
  if (copy->geometry.lastSpan < 0 || copy->geometry.lastSpan >= kBeamMaxSpans)
    copy->geometry.lastSpan = 0;
  BeamState& state = *copy;
  // Leaves before the limit search and the diagram, so the caller's tables are untouched.
  if (!OpenRtf()) return 0;
  WriteRtf("\\margl1134 ");
  BoldPar(kMsgEBeamReportTitle, kRtfCentre);
  // The SNiP title is the message right after the other code's title.
  WriteRtfPar(GetMsg(kMsgReportCodeTitle + (GetCodeFlag() == kCodeSnip ? 1 : 0)), kRtfCentre);
  BoldPar(kMsgReportScheme, kRtfLeft);
  WriteRtfEmptyPars(1);
  const SchemeData scheme{&context, &state};
  Scheme(pictures, DrawSchemeWithoutLoads, &scheme);
  WriteRtfEmptyPars(1);
  WriteBeamSectionBlock(context, state, GetEBeamSectionBitmap(state.section.type), pictures,
                        kCoversToBarFaces);
  WriteReportMaterials(context, state.steel, state.concrete);
  WriteReportCracks(context, state.concrete, 11631, false);
  // These sections read the forces of the last calculation, so they must come before the limit
  // diagram, which overwrites them.
  if (UsedCaseCount(state.loads) > 0) {
    WriteABeamLoadsSection(context, state, forces, *envelopes, pictures);
    WriteBeamReactionsTable(context, state, *envelopes);
  }
  if (HasSeveralZones(state)) {
    WriteRtfEmptyPars(1);
    BoldPar(kMsgReportZonesHeading, kRtfLeft);
    WriteRtfEmptyPars(1);
    Scheme(pictures, DrawZones, &scheme);
  }
  WriteZoneTable(context, state, pictures);
  WriteFactors(context, state);
  WriteRtfEmptyPars(1);
  BoldPar(kMsgEBeamLimitMoments, kRtfCentre);
  WriteRtfEmptyPars(1);
  // Runs after the zone table, which needs the bars before the search marks them, and before the
  // diagram, which reads `limits`.
  ComputeBeamLimitMoments(&state, settings, limits, library);
  const LimitData limitData{&context, &state, limits, forces, envelopes};
  Scheme(pictures, DrawLimits, &limitData);
  return CloseRtf();
}
