// The report of the beam reinforcement mode.
#include "beam/abeam_report.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "armdll/arm_records.h"
#include "beam/abeam_calc.h"
#include "beam/abeam_messages.h"
#include "beam/beam_elevation.h"
#include "beam/beam_messages.h"
#include "beam/beam_report_blocks.h"
#include "beam/beam_results.h"
#include "beam/beam_scheme.h"
#include "frame/config.h"
#include "frame/messages.h"
#include "frame/units.h"
#include "output/report_helpers.h"
#include "output/rtf_writer.h"
#include "section/section_drawing.h"

namespace {

using namespace beam_report;

// Writes the calculated beam as an RTF report and supplies the per-zone values that pictures draw.
// WriteABeamReport opens the document, sends a copy of the record through the blocks from title to
// result pictures, and closes it. The other writing functions add to that one open document, so
// they need it opened first and their order is the order on paper. Zone results are read from
// ArmPar by byte offset, while forces and reactions come from the envelope tables passed in.
constexpr int kResultsWidth = 10000;
constexpr int kResultColumns = 19;
// A marker for "no area", not an amount. One million is exact in a float, so comparing with == is
// reliable.
constexpr float kFootnoteValue = 1e6f;

// Carries a drawing's inputs through an untyped pointer. It owns nothing, so the context, record
// and values must outlive the drawing call.
struct PartsData {
  const ReportContext* context;
  const BeamState* state;
  const double* values;
};

// Fits DrawABeamParts to the picture callback; data must point to a PartsData, as the cast is
// unchecked.
void DrawParts(Canvas* canvas, const CanvasRect& box, const void* data) {
  const PartsData& d = *static_cast<const PartsData*>(data);
  DrawABeamParts(canvas, box, *d.context, *d.state, d.values, nullptr);
}

// Types 0 and 3 have two bitmaps each, chosen by the selection switches. With resultFlag1 = 1 and
// resultFlag2 = 0, type 0 gives 23000; with both 0 it gives 23001. Types outside 1 to 3 are
// treated as type 0.
int SectionBitmap(const BeamState& s) {
  const bool sought = s.resultFlag2 == 1 || (s.resultFlag1 == 0 && s.resultFlag2 == 0);
  switch (s.section.type) {
    case 1: return 23002;
    case 2: return 23003;
    case 3: return sought ? 23005 : 23004;
    default: return sought ? 23001 : 23000;
  }
}

void WriteTitleAndScheme(const ReportContext& context, const BeamState& s,
                         const ABeamReportPictures& pictures) {
  BoldPar(kMsgABeamReportTitle, kRtfCentre);
  Par(Msg(kMsgReportCodeTitle + (GetCodeFlag() == kCodeSnip ? 1 : 0)), kRtfCentre);
  BoldPar(kMsgReportScheme, kRtfLeft);
  WriteRtfEmptyPars(1);
  SchemePicture(pictures, context, s, s.loads.cases[0], kSchemeWithoutLoads);
}

void WriteZones(const ReportContext& context, const BeamState& s) {
  WriteRtfEmptyPars(1);
  BeginRtfRow3(20, 10);
  WriteRtfCell(GetMsg(kMsgReportPartColumn), kRtfBold, kRtfCentre);
  WriteRtfCell(GetMsg(kMsgReportZoneColumn), kRtfBold, kRtfCentre);
  WriteRtfCell(Formatted(kMsgReportZoneLengthColumn, LengthUnit(context)).c_str(), kRtfBold,
               kRtfCentre);
  EndRtfRow();
  const double lengthFactor = UnitFactor(context.units.length.factor);
  for (int p = 0; p < kBeamPartCount; ++p) {
    if (!IsBeamPartPresent(s.geometry, p)) continue;
    for (int z = 0; z < UsedZoneCount(s, p); ++z) {
      BeginRtfRow3(20, 10);
      // The part's name stands only in the row of its first zone, so the rows below read as
      // belonging to it.
      WriteRtfCell(z == 0 ? PartName(p).c_str() : "", kRtfPlain, kRtfCentre);
      WriteRtfCell(std::to_string(z + 1).c_str(), kRtfPlain, kRtfCentre);
      // Stored lengths are divided by the unit's factor: with a factor of 0.01, a length of 3
      // becomes 300.
      WriteRtfCell(Shown(context, s.zoneLength[p][z] / lengthFactor, QuantityLength).c_str(),
                   kRtfPlain, kRtfCentre);
      EndRtfRow();
    }
  }
}

// A column of one envelope's mode in display units.
std::vector<double> Column(const double (*table)[kBeamCombinationModes], int mode, double factor) {
  std::vector<double> values(kBeamForceRows);
  // The mode is the table's second index, so one mode's values do not lie side by side; they are
  // copied together because the diagrams take a plain pointer to consecutive values.
  for (int r = 0; r < kBeamForceRows; ++r) values[r] = table[r][mode] / factor;
  return values;
}

// The envelope tables of one pair: moment and shear of envelope e.
void EnvelopePair(const BeamEnvelopeTables& e, int envelope,
                  const double (**moments)[kBeamCombinationModes],
                  const double (**shears)[kBeamCombinationModes]) {
  // Envelopes 0 and 1 are led by the moment, 2 and 3 by the shear; the other table of a pair holds
  // the accompanying force, not an extreme of its own. Numbers outside 0 to 2 are read as 3.
  switch (envelope) {
    case 0: *moments = e.mMax; *shears = e.qAtMMax; break;
    case 1: *moments = e.mMin; *shears = e.qAtMMin; break;
    case 2: *moments = e.mAtQMax; *shears = e.qMax; break;
    default: *moments = e.mAtQMin; *shears = e.qMin; break;
  }
}

// A value at a support row from the three nearest points on one side (step -1 or +1): the
// rows beside a support lie a point inside the parts, and the parabola through three of
// them is exact for the moment and the shear under uniform loads.
double AtSupport(const double (*table)[kBeamCombinationModes], int row, int step) {
  // Extends the parabola by one equal step: points 90, 76 and 60, nearest first, give 270 - 228 +
  // 60 = 102. Only mode 0 is read, and the three rows on the chosen side must exist in the table.
  return 3 * table[row + step][0] - 3 * table[row + 2 * step][0] + table[row + 3 * step][0];
}

// The cells of the reactions table: the label, every support, a clamp's moment at each
// fixed end.
int ReactionColumns(const BeamGeometry& g) {
  // lastSpan counts from zero, so there are lastSpan + 1 spans and one support more. With lastSpan
  // 1 and only the left end fixed, the row has 1 + 3 + 1 = 5 cells.
  return 1 + (g.lastSpan + 2) + (g.leftFixed == 1) + (g.rightFixed == 1);
}

// Writes the heading row here and leaves the four value rows to WriteABeamReactionRow. Both must
// keep the same order: label, left clamp's moment, supports, right clamp's moment.
void WriteReactions(const ReportContext& context, const BeamState& s, const BeamEnvelopeTables& e) {
  const BeamGeometry& g = s.geometry;
  WriteRtfEmptyPars(1);
  BoldPar(kMsgABeamReactions, kRtfCentre);
  WriteRtfEmptyPars(1);
  const int columns = ReactionColumns(g);
  const int spans = g.lastSpan + 1;
  BeginRtfRowEqual(columns, kTableWidth);
  WriteRtfCell("", kRtfPlain, kRtfCentre);
  if (g.leftFixed == 1)
    WriteRtfCell(Formatted(kMsgABeamClampColumn, 1, MomentUnit(context)).c_str(), kRtfBold,
                 kRtfCentre);
  for (int support = 1; support <= spans + 1; ++support)
    WriteRtfCell(Formatted(kMsgABeamSupportColumn, support, ForceUnit(context)).c_str(), kRtfBold,
                 kRtfCentre);
  if (g.rightFixed == 1)
    WriteRtfCell(Formatted(kMsgABeamClampColumn, spans + 2, MomentUnit(context)).c_str(), kRtfBold,
                 kRtfCentre);
  EndRtfRow();
  // r picks the envelope and also the row's label message, so the labels must follow the order in
  // EnvelopePair.
  for (int r = 0; r < 4; ++r) {
    const double (*moments)[kBeamCombinationModes];
    const double (*shears)[kBeamCombinationModes];
    EnvelopePair(e, r, &moments, &shears);
    WriteABeamReactionRow(context, g, columns, r, moments, shears);
  }
}

// The columns of the results table that the record's selection switches show.
bool ResultColumnShown(const BeamState& s, int column) {
  // Columns 0 to 2 and 11 to 14 show with any switches; 3 to 7 need resultFlag2 and 8 to 10 need
  // resultFlag1. With only resultFlag1 set, 3 + 7 = 10 columns remain.
  if (column >= 15) return false;
  if (column >= 8 && column <= 10 && s.resultFlag1 == 0) return false;
  if (column >= 3 && column <= 7 && s.resultFlag2 == 0) return false;
  return true;
}

float FloatAt(const ArmPar& arm, int offset) {
  float value;
  // Copied bytewise because offsets such as 50 are not multiples of four, so a float pointer there
  // could be misaligned. The offset must leave four bytes inside the record.
  std::memcpy(&value, reinterpret_cast<const unsigned char*>(&arm) + offset, sizeof value);
  return value;
}

// The status of a zone without a result; statuses and sub-codes the library does not name
// (a stored record may hold anything) read as the general one.
int StatusMessage(const ArmPar& arm) {
  // Status -1 with detail 3 gives message 9004, while detail 0 or 5 gives 9000. Status 0 also ends
  // at 9000, which serves a zone whose numbers are not finite.
  const int status = arm.status, detail = arm.failDetail;
  if (status == 2) return 9001;
  if (status == -1 && detail >= 1 && detail <= 4) return 9001 + detail;
  return 9000;
}

// A kept result from a file may hold anything: one that is not a number shows no values.
bool ResultsAreNumbers(const ArmPar& arm) {
  const int offsets[] = {170, 234, 266};
  // Covers ten floats from offset 50 and ten from 130, then the single ones. One infinity or NaN
  // rejects the whole zone, its second row included.
  for (int k = 0; k < 10; ++k)
    if (!std::isfinite(FloatAt(arm, 50 + 4 * k)) || !std::isfinite(FloatAt(arm, 130 + 4 * k))) return false;
  for (int offset : offsets)
    if (!std::isfinite(FloatAt(arm, offset))) return false;
  return true;
}

// Writes one or two rows for each used zone. Each row must get exactly as many cells as the row
// was begun with, so blank values still write an empty cell and hidden columns write none.
void WriteResultRows(const ReportContext& context, const BeamState& s, int columns,
                     bool* footnote) {
  for (int p = 0; p < kBeamPartCount; ++p) {
    if (!IsBeamPartPresent(s.geometry, p)) continue;
    for (int z = 0; z < UsedZoneCount(s, p); ++z) {
      const ArmPar& arm = s.zoneArm[p][z];
      BeginRtfRowEqual(columns, kResultsWidth);
      WriteRtfCell(z == 0 ? ("\\fs16 " + PartName(p)).c_str() : "", kRtfPlain, kRtfCentre);
      // Looks at the two values that may hold the marker, k = 4 and k = 5 in the loop below,
      // before the zone's cell is written.
      const bool marked = FloatAt(arm, 66) == kFootnoteValue || FloatAt(arm, 70) == kFootnoteValue;
      char zone[32];
      std::snprintf(zone, sizeof zone, marked ? "\\fs16 %d ##" : "\\fs16 %d", z + 1);
      WriteRtfCell(zone, kRtfPlain, kRtfCentre);
      if (arm.status != 0 || !ResultsAreNumbers(arm)) {
        WriteRtfCell(FormatSmallMsg(StatusMessage(arm)).c_str(), kRtfPlain, kRtfLeft);
        // Three cells are already written: part, zone and message. The rest are filled with
        // blanks.
        for (int c = 3; c < columns; ++c) WriteRtfCell("", kRtfPlain, kRtfCentre);
        EndRtfRow();
        continue;
      }
      WriteRtfCell(FormatSmallMsg(kMsgABeamSelected).c_str(), kRtfPlain, kRtfLeft);
      // Zero leaves the cell blank, and so does the marker, which also sets the flag that makes
      // WriteResults print the note under the table.
      auto value = [&](float v, bool withFootnote) {
        if (v == 0 || (withFootnote && v == kFootnoteValue)) {
          if (v != 0) *footnote = true;
          WriteRtfCell("", kRtfPlain, kRtfCentre);
        } else {
          WriteRtfCell(FormatSmallQuantity(context, v, QuantityOther).c_str(), kRtfPlain,
                       kRtfCentre);
        }
      };
      // k ties a column to its bytes: k = 5 is column 8, read at 50 + 20 = 70. Testing the same
      // column number as the heading keeps both aligned when columns are hidden.
      for (int k = 0; k < 9; ++k)
        if (ResultColumnShown(s, 3 + k)) value(FloatAt(arm, 50 + 4 * k), k == 4 || k == 5);
      const std::string governing = "\\fs16 " + ABeamGoverningText(context, s, p, z);
      WriteRtfCell(governing.c_str(), kRtfPlain, kRtfCentre);
      value(FloatAt(arm, 170), false);
      value(FloatAt(arm, 266), false);
      EndRtfRow();
      if (arm.hasRow2 == 0) continue;
      BeginRtfRowEqual(columns, kResultsWidth);
      WriteRtfCell("", kRtfPlain, kRtfCentre);
      WriteRtfCell("", kRtfPlain, kRtfCentre);
      WriteRtfCell(FormatSmallMsg(kMsgABeamByStrength).c_str(), kRtfPlain, kRtfLeft);
      // The second row has the same layout 80 bytes further on, so k = 5 is read at 150; the
      // marker gets no special treatment here.
      for (int k = 0; k < 9; ++k)
        if (ResultColumnShown(s, 3 + k)) value(FloatAt(arm, 130 + 4 * k), false);
      WriteRtfCell("", kRtfPlain, kRtfCentre);  // the group: the second row has none of its own
      value(FloatAt(arm, 234), false);
      WriteRtfCell("", kRtfPlain, kRtfCentre);  // the spacing column: the second row has none
      EndRtfRow();
    }
  }
}

void WriteResults(const ReportContext& context, const BeamState& s) {
  WriteRtfEmptyPars(1);
  BoldPar(kMsgABeamResultsHeading, kRtfLeft);
  WriteRtfEmptyPars(1);
  int columns = 0;
  // Counted before any row begins, because heading and value rows alike divide the width by this
  // number.
  for (int c = 0; c < kResultColumns; ++c) columns += ResultColumnShown(s, c);
  for (int header = 0; header < 2; ++header) {
    BeginRtfRowEqual(columns, kResultsWidth);
    for (int c = 0; c < kResultColumns; ++c) {
      if (!ResultColumnShown(s, c)) continue;
      // The first heading row takes 1700 + c, except column 1, and the second takes 1680 + c:
      // column 4 uses 1704 and then 1684.
      const int id = header == 0 ? (c == 1 ? 5824 : 1700 + c) : 1680 + c;
      WriteRtfCell(FormatSmallMsg(id).c_str(), header == 0 ? kRtfBold : kRtfPlain, kRtfCentre);
    }
    EndRtfRow();
  }
  bool footnote = false;
  WriteResultRows(context, s, columns, &footnote);
  if (footnote) Par(Msg(kMsgABeamNoAreaFootnote));
}

void WriteResultPictures(const ReportContext& context, const BeamState& s,
                         const ABeamReportPictures& pictures) {
  // Quantity 11, the governing force group, is no amount to draw: the table names it.
  for (int q = 0; q < 11; ++q) {
    // Quantity q is tested as table column q + 3, so q = 4 follows column 7. From q = 8 on the
    // columns are shown with any switches.
    if (!ResultColumnShown(s, q + 3)) continue;
    double values[kBeamPartCount * kBeamMaxZones];
    GetABeamResultValues(s, q, values);
    bool any = false;
    for (double v : values) any |= v != 0;
    // A quantity that is zero in every entry gets neither heading nor picture.
    if (!any) continue;
    BeginRtfPar(kRtfLeft);
    // The RTF word \keepn keeps the heading on the same page as the picture after it.
    WriteRtfFormatted((Msg(kMsgABeamFirstAreaTable + q) + "\\keepn ").c_str(), kRtfBold);
    WriteRtf("\\line\\par\\pard ");
    const PartsData data{&context, &s, values};
    Scheme(pictures, DrawParts, &data);
  }
}

}  // namespace

// RTF counts font sizes in half-points, so \fs16 sets 8-point text, which helps the many columns
// fit.
std::string FormatSmallMsg(int id) { return std::string("\\fs16 ") + GetMsg(id); }

std::string FormatSmallQuantity(const ReportContext& context, double value, int quantityType) {
  return FormatReportFactor(context, value, quantityType);
}

// Fills an entry for every part and zone, used or not. Quantities 0 to 7 lie four bytes apart from
// offset 50, so 3 is at 62; 8 to 11 have places of their own; 12 and 13 return to the rule at 98
// and 102. Other numbers read as quantity 0.
void GetABeamResultValues(const BeamState& state, int quantity,
                          double values[kBeamPartCount * kBeamMaxZones]) {
  int offset = 50 + 4 * quantity;
  if (quantity == 8) offset = 170;
  else if (quantity == 9) offset = 186;
  else if (quantity == 10) offset = 82;
  else if (quantity == 11) offset = 86;
  if (quantity < 0 || quantity > 13) offset = 50;
  for (int p = 0; p < kBeamPartCount; ++p) {
    for (int z = 0; z < kBeamMaxZones; ++z) {
      const ArmPar& arm = state.zoneArm[p][z];
      const float v = FloatAt(arm, offset);
      // Entries run zone by zone within a part, the layout the drawing code receives. A failed
      // zone or a number that is not finite becomes kNoZoneValue, so leftover bytes do not appear
      // as a result.
      values[p * kBeamMaxZones + z] = arm.status != 0 || !std::isfinite(v) ? kNoZoneValue : v;
    }
  }
}

void WriteABeamEnvelopeDiagrams(const ReportContext& context, const BeamState& state,
                                const BeamEnvelopeTables& envelopes, int k,
                                const ABeamReportPictures& pictures) {
  // Numbers outside 1 to 16 write nothing, which also keeps the mode index below within 0 to 3.
  if (k < 1 || k > 16) return;
  // Four envelopes for each of four modes: k = 7 gives mode 1 and envelope 2, with captions 5606
  // and 5706.
  const int mode = (k - 1) / 4, envelope = (k - 1) % 4;
  const double (*moments)[kBeamCombinationModes];
  const double (*shears)[kBeamCombinationModes];
  EnvelopePair(envelopes, envelope, &moments, &shears);
  const std::vector<double> m = Column(moments, mode, UnitFactor(context.units.moment.factor));
  const std::vector<double> q = Column(shears, mode, UnitFactor(context.units.force.factor));
  // Each picture's caption names its own unit: moments above the M diagram, forces above Q.
  CaptionPar(Formatted(5599 + k, MomentUnit(context)));
  // The null pointer stands for the shear, so this picture gets moments only; the next call does
  // the reverse.
  DiagramPicture(pictures, context, state, m.data(), nullptr);
  CaptionPar(Formatted(5699 + k, ForceUnit(context)));
  DiagramPicture(pictures, context, state, nullptr, q.data());
}

void WriteABeamLoadsSection(const ReportContext& context, const BeamState& s,
                            const BeamForceRow* forces, const BeamEnvelopeTables& envelopes,
                            const ABeamReportPictures& pictures) {
  WriteRtfEmptyPars(1);
  BoldPar(kMsgReportLoadsAndForces, kRtfLeft);
  for (int i = 0; i < UsedCaseCount(s.loads); ++i) {
    const BeamLoadCase& loadCase = s.loads.cases[i];
    const std::string kind = Msg(kMsgABeamFirstCaseKind + Index(loadCase.caseKind, 5));
    CaptionPar(Formatted(kMsgABeamLoadCase, i + 1, kind));
    WriteLoadCaseDiagrams(context, s, forces, i, pictures);
  }
  // At message level 0 the section ends after the load cases, leaving out the envelope diagrams.
  if (GetMessageLevel() == 0) return;
  BoldPar(kMsgABeamEnvelopes, kRtfLeft);
  Par(Msg(kMsgABeamEnvelopesNote));
  WriteRtfEmptyPars(1);
  for (int k = 1; k <= 16; ++k) WriteABeamEnvelopeDiagrams(context, s, envelopes, k, pictures);
}

// Collects the cells first and writes them afterwards. The reaction at a support is the shear just
// right of it minus the shear just left of it: 35 and -40 give 75.
void WriteABeamReactionRow(const ReportContext& context, const BeamGeometry& g, int columns,
                           int r, const double (*moments)[kBeamCombinationModes],
                           const double (*shears)[kBeamCombinationModes]) {
  const int spans = g.lastSpan + 1;
  const double forceFactor = UnitFactor(context.units.force.factor);
  const double momentFactor = UnitFactor(context.units.moment.factor);
  std::vector<std::string> cells = {Msg(kMsgABeamFirstEnvelopeRow + r)};
  auto force = [&](double v) { cells.push_back(Shown(context, v / forceFactor, QuantityForce)); };
  auto moment = [&](double v) {
    cells.push_back(Shown(context, v / momentFactor, QuantityMoment));
  };
  for (int support = 1; support <= spans + 1; ++support) {
    // lastSpan must be at least 0; then there are two supports or more, and no support is both
    // first and last.
    const int row = support * kBeamPointsPerPart;
    const bool first = support == 1, last = support == spans + 1;
    if (first && g.leftFixed == 1) {
      // Moment before force, since the clamp's column stands left of support 1 in the heading.
      moment(AtSupport(moments, row, 1));
      force(AtSupport(shears, row, 1));
    } else if (last && g.rightFixed == 1) {
      // Nothing lies beyond the clamp, so the right-hand shear is 0. Subtracting from 0 also gives
      // a plain zero for zero shear, where negation would give -0.
      force(0 - AtSupport(shears, row, -1));
      moment(moments[row][0]);  // the statics keep the clamp's moment in the end row
    } else {
      // At the last span's end the right-hand side is the right cantilever, if any.
      const int right = last && g.rightCantilever == 1 ? 6 * kBeamPointsPerPart : row;
      force(AtSupport(shears, right, 1) - AtSupport(shears, row, -1));
    }
  }
  BeginRtfRowEqual(columns, kTableWidth);
  // Writes exactly the number of cells the row was begun with, blank where the list is shorter.
  for (int c = 0; c < columns; ++c)
    WriteRtfCell(c < static_cast<int>(cells.size()) ? cells[c].c_str() : "", c == 0 ? kRtfBold : kRtfPlain,
                 kRtfCentre);
  EndRtfRow();
}

int WriteABeamReport(const ReportContext& context, const BeamState& record,
                     const BeamForceRow* forces, const BeamEnvelopeTables& envelopes,
                     const ABeamReportPictures& pictures) {
  // A record from a file may hold any span count: the report walks a copy with one it can
  // index by.
  const std::unique_ptr<BeamState> copy(new BeamState(record));
  // An unusable count becomes 0, meaning one span, so the support rows stay inside the tables. The
  // caller's record is not changed.
  if (copy->geometry.lastSpan < 0 || copy->geometry.lastSpan >= kBeamMaxSpans)
    copy->geometry.lastSpan = 0;
  const BeamState& state = *copy;
  // Returns before anything is written, so no close is needed on this path.
  if (!OpenRtf()) return 0;
  // RTF margins are in twips, 1440 to the inch, so 1134 makes a left margin of 20 mm.
  WriteRtf("\\margl1134 ");
  WriteTitleAndScheme(context, state, pictures);
  WriteRtfEmptyPars(1);
  WriteSectionBlock(context, state, SectionBitmap(state), pictures, kCoversToBarCentroids);
  WriteZones(context, state);
  WriteMaterialsBlock(context, state);
  WriteReportDesignStrengths(context, state.steel, state.concrete,
                             ABeamStrengthBarDiameter(state.concrete));
  WriteReportCracks(context, state.concrete);
  // Without load cases the forces and envelopes are not read at all; the results that follow are
  // written in either case.
  if (UsedCaseCount(state.loads) > 0) {
    WriteABeamLoadsSection(context, state, forces, envelopes, pictures);
    WriteReactions(context, state, envelopes);
  }
  WriteResults(context, state);
  WriteResultPictures(context, state, pictures);
  // The result of closing is the report's own result, and the caller opens the report only if it
  // is not zero.
  return CloseRtf();
}

void WriteBeamSectionBlock(const ReportContext& context, const BeamState& state, int bitmap,
                           const ABeamReportPictures& pictures, ReportCovers covers) {
  WriteSectionBlock(context, state, bitmap, pictures, covers);
}

// Gives other source files access to WriteReactions, which is local to this one. The span count is
// not corrected on this path, so lastSpan must already lie between 0 and kBeamMaxSpans - 1.
void WriteBeamReactionsTable(const ReportContext& context, const BeamState& state,
                             const BeamEnvelopeTables& envelopes) {
  WriteReactions(context, state, envelopes);
}

// Passes data through to draw untouched, so the caller must pair the callback with the type it
// expects.
void WriteBeamReportPicture(const ABeamReportPictures& pictures, int width, int height,
                            int goalWidth, int goalHeight,
                            void (*draw)(Canvas*, const CanvasRect&, const void*), const void* data) {
  Picture(pictures, width, height, goalWidth, goalHeight, draw, data);
}
