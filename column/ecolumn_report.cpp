// The column checking report.
#include "column/ecolumn_messages.h"
#include "column/ecolumn_report.h"

#include <cstdio>
#include <string>

#include "column/column_pictures.h"
#include "column/column_report.h"
#include "frame/messages.h"
#include "frame/units.h"
#include "output/report_helpers.h"
#include "output/rtf_writer.h"
#include "section/bar_set_text.h"
#include "section/section_drawing.h"

namespace {

// Writes the report in one pass: the shared column blocks first, then the parts table, then the
// factor table, between OpenRtf and CloseRtf. The writer works on one open document, so the calls
// must keep the order in which the text is to appear, and each row must be begun, filled and ended
// before the next. Pictures go through optional hooks that receive a draw function and a pointer
// to local data, so a hook has to draw before it returns.
constexpr int kTitle = 11700;
constexpr int kPartHeading = 11596;  // "part", as the results page names it

// Does not end the paragraph itself; callers follow it with WriteRtfEmptyPars(1) before a table or
// picture, since a row must not start inside an open paragraph.
void BoldPar(int id, RtfAlign align) {
  BeginRtfPar(align);
  WriteRtfFormatted(GetMsg(id), kRtfBold);
}

struct PartsPicture {
  const ReportContext* context;
  const ColumnState* record;
};
void DrawParts(Canvas* canvas, const CanvasRect& box, const void* data) {
  const PartsPicture& p = *static_cast<const PartsPicture*>(data);
  DrawColumnParts(canvas, box, *p.context, *p.record);
}

// Holds the section and bars by value, so DrawSection gets addresses in this copy and not in the
// packed record.
struct PartPicture {
  const ReportContext* context;
  SectionData section;
  BarSet bars;
};
void DrawPartSection(Canvas* canvas, const CanvasRect& box, const void* data) {
  const PartPicture& p = *static_cast<const PartPicture*>(data);
  DrawSection(canvas, box, *p.context, &p.section, &p.bars, 0);
}

void WriteParts(const ReportContext& context, const ColumnState& r,
                const ABeamReportPictures& pictures) {
  // A column of one part needs no elevation; its bars already appear in the section picture.
  if (r.PartCount > 1) {
    BoldPar(kMsgEColumnParts, kRtfLeft);
    WriteRtfEmptyPars(1);
    const PartsPicture parts{&context, &r};
    if (pictures.picture)
      pictures.picture(pictures.context, ABeamReportPicture{200, 200, 2000, 2000, DrawParts, &parts});
  }
  BoldPar(kMsgEColumnPartBars, kRtfLeft);
  WriteRtfEmptyPars(1);
  BeginRtfRow4(10, 10, 50);
  char text[256];
  WriteRtfCell(GetMsg(kPartHeading), kRtfBold, kRtfCentre);
  // The unit name is escaped because a brace in it, as in {cm}, would otherwise be read as an RTF
  // group.
  FormatMsg(text, sizeof text, kMsgEColumnLengthHeading, EscapeRtfText(context.units.length.name).c_str());
  WriteRtfCell(text, kRtfBold, kRtfCentre);
  WriteRtfCell(GetMsg(kMsgEColumnBarsHeading), kRtfBold, kRtfCentre);
  WriteRtfCell(" ", kRtfBold, kRtfCentre);
  EndRtfRow();
  const int layout = ColumnReportLayout(r);
  for (int p = 0; p < r.PartCount; ++p) {
    BeginRtfRow4(10, 10, 50);
    std::snprintf(text, sizeof text, "%d", p + 1);
    WriteRtfCell(text, kRtfPlain, kRtfCentre);
    WriteRtfCell(ShownLength(context, r.PartLengths[p]).c_str(), kRtfPlain, kRtfCentre);
    const BarSet bars = r.PartBars[p];
    WriteRtfCell(FormatBarSetText(context, &bars, layout).c_str(), kRtfPlain, kRtfLeft);
    // The picture cell is opened and closed by hand. Both writes stay outside the hook test, so
    // the row keeps its fourth cell when there is no picture hook.
    WriteRtf("\\intbl \\qc ");
    const PartPicture picture = {&context, r.Section, bars};
    if (pictures.picture)
      pictures.picture(pictures.context,
                       ABeamReportPicture{100, 100, 1000, 1000, DrawPartSection, &picture});
    WriteRtf("\\cell ");
    EndRtfRow();
  }
}

// A factor, bold above 1.0.
void FactorCell(const ReportContext& context, double value) {
  // Boldness follows the unrounded value: 1.0 stays plain and 1.0001 is bold, even if both print
  // alike.
  const std::string text = ColumnCellNumber(context, value, QuantityCoefficient);
  WriteRtfCell(text.c_str(), value > 1.0 ? kRtfBold : kRtfPlain, kRtfCentre);
}

void WriteFactors(const ReportContext& context, const ColumnState& r, int messageLevel) {
  WriteRtfEmptyPars(1);
  BoldPar(kMsgEColumnResults, kRtfCentre);
  WriteRtfEmptyPars(1);
  BeginRtfRow3(10, 20);
  WriteRtfCell(GetMsg(kPartHeading), kRtfBold, kRtfCentre);
  WriteRtfCell(GetMsg(kMsgEColumnFactor), kRtfBold, kRtfCentre);
  WriteRtfCell(GetMsg(messageLevel == 0 ? kMsgEColumnGoverningCheck : kMsgEColumnCheck), kRtfBold, kRtfCentre);
  EndRtfRow();
  const ColumnFactorResults& f = r.ColumnPartFactors;
  char number[16];
  for (int p = 0; p < r.PartCount; ++p) {
    std::snprintf(number, sizeof number, "%d", p + 1);
    // Level 0 gives every part exactly one row, even when no check governs it; other levels give
    // one row per positive factor.
    if (messageLevel == 0) {
      BeginRtfRow3(10, 20);
      WriteRtfCell(number, kRtfPlain, kRtfCentre);
      FactorCell(context, f.Worst[p]);
      // A part that no check governs names none.
      const int check = f.CheckId[p];
      WriteRtfCell(check ? ReportCheckName(check).c_str() : " ", kRtfPlain, kRtfLeft);
      EndRtfRow();
      continue;
    }
    // The part number goes only into its first written row. With factors 0.4 at k = 3 and 1.0 at k
    // = 7, the row of check 6003 carries the number and that of 6007 a blank.
    bool first = true;
    for (int k = 0; k < kCheckFactorCount; ++k) {
      const double factor = f.Factors[p][k];
      // Zero, negative and NaN factors are skipped, so a part without a positive factor gets no
      // row at all.
      if (!(factor > 0)) continue;
      BeginRtfRow3(10, 20);
      WriteRtfCell(first ? number : " ", kRtfPlain, kRtfCentre);
      FactorCell(context, factor);
      WriteRtfCell(ReportCheckName(6000 + k).c_str(), kRtfPlain, kRtfLeft);
      EndRtfRow();
      first = false;
    }
  }
}

}  // namespace

int EColumnReportSectionBitmap(int sectionType, int rebarSwitch) {
  // The column pictures with bars have no T-form with its flange at the top of their own:
  // the beam's serves.
  static const int kSections[] = {23001, 23002, 23003, 23005, 23006};
  static const int kWithBars[] = {23311, 23311, 23303, 23315, 23316};
  // A type outside 0..4 falls back to 0, so type 9 without bars gives 23001 and the tables are
  // never read out of range.
  const int type = sectionType < 0 || sectionType > 4 ? 0 : sectionType;
  return rebarSwitch ? kWithBars[type] : kSections[type];
}

int WriteEColumnReport(const ReportContext& context, const ColumnState& r,
                       const ABeamReportPictures& pictures, int messageLevel, int rebarSwitch) {
  if (!OpenRtf()) return 0;
  WriteColumnReportTitle(r, kTitle);
  WriteColumnGeneralData(context, r);
  WriteColumnSection(context, r, EColumnReportSectionBitmap(r.Section.type, rebarSwitch), pictures);
  // Layout 2 is not the same as the Planar flag: a ring with Planar set still gets picture 25007
  // and no planar note, yet keeps its crack block.
  const bool planar = ColumnReportLayout(r) == 2;
  if (planar) WriteRtfPar(GetMsg(kMsgEColumnPlanarNote), kRtfLeft);
  // The force sets of the section modes' reports.
  if (pictures.bitmap) pictures.bitmap(pictures.context, planar ? 25003 : 25007);
  WriteColumnMaterials(context, r);
  WriteColumnCracks(context, r, 11631, false);
  WriteColumnLoads(context, r, pictures);
  WriteParts(context, r, pictures);
  WriteFactors(context, r, messageLevel);
  return CloseRtf();
}
