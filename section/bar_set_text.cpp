/*
 * Describes a bar arrangement for reports in two forms: one string for a table cell, and
 * paragraphs written straight into the open RTF report. Both go through the bottom face, the top
 * face, the side groups and then the transverse bars. They share the message formatting, the row
 * gap text and the builder of the transverse line, so a change to one of these shows in both
 * outputs. The order of the branches and the conditions for headings are written out separately in
 * each. Only the paragraph form knows the section type and shortens the description for a ring.
 */
#include "section/bar_set_text.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

#include "frame/messages.h"
#include "frame/units.h"
#include "output/rtf_writer.h"
#include "section/bar_set_services.h"
#include "section/section_messages.h"

namespace {

// One formatted message, as long as a message may be.
constexpr std::size_t kPieceSize = 1024;
struct Piece {
  char text[kPieceSize];
};

const char* const kParagraph = "\\par ";

// Returns the buffer by value, so `.text` of an unnamed result is valid only within the statement
// that uses it. String arguments passed as `c_str()` of a temporary likewise live until that
// statement ends.
template <typename... Args>
Piece Message(int message, Args... args) {
  Piece piece;
  FormatMsg(piece.text, sizeof piece.text, message, args...);
  return piece;
}

void AppendAdditional(std::string* text, int count, double diameter) {
  // Only 0 means no bars here; a negative count of a damaged record is still printed.
  if (count == 0) return;
  *text += Message(kMsgAddedBars, count, diameter).text;
}

void AppendSecondRow(std::string* text, int count, double diameter) {
  *text += Message(kMsgSecondRowBars, count, diameter).text;
}

// The row gap (mm) in the context's section unit. A units file without a usable factor shows
// the gap in metres rather than divide by it.
std::string RowGapText(const ReportContext& context, double gapMm) {
  // The factor is metres per unit, so the gap goes from mm to metres first. With centimetres, 35
  // mm becomes 0.035 / 0.01 = 3.5.
  const double factor = context.units.section.factor;
  double shown = gapMm * 0.001;
  if (factor > 0.0) shown /= factor;
  return Shown(context, shown, QuantitySection);
}

// The row gap as a paragraph of its own.
void AppendRowGap(std::string* text, const ReportContext& context, double gapMm) {
  *text += kParagraph;
  *text += Message(kMsgRowGap, RowGapText(context, gapMm).c_str()).text;
}

// Whether a face has first-row bars at all; counts of a damaged record may be anything.
bool HasBars(int32_t main, int32_t additional) {
  // Widened before adding, because two counts near the int32 limit would overflow in 32 bits.
  return static_cast<int64_t>(main) + additional != 0;
}

// The line of the transverse bars of direction 1 (Z, or the only one of a planar text) or
// 2 (Y); false when that direction has none. Transverse spacings are shown as typed, without
// conversion.
bool FormatTransverseLine(const ReportContext& context, const BarSet* b, int direction, int kind,
                          Piece* line) {
  double spacing = direction == 1 ? b->sTrans1 : b->sTrans2;
  int legs = direction == 1 ? b->legsTrans1 : b->legsTrans2;
  double diameter = direction == 1 ? b->dTrans1 : b->dTrans2;
  // `line` is left untouched when this returns false, so callers must test the result before using
  // it.
  if (spacing == 0.0 || legs <= 0) return false;
  const std::string spacingText = Shown(context, spacing, QuantitySection);
  if (direction == 1 && kind == kBarTextPlanar)
    *line = Message(kMsgStirrups, legs, diameter, spacingText.c_str());
  else
    *line =
        Message(kMsgStirrupsAlong, direction == 1 ? "Z" : "Y", legs, diameter, spacingText.c_str());
  return true;
}

}  // namespace

std::string FormatBarSetText(const ReportContext& context, const BarSet* b, int kind) {
  std::string text;
  // This branch begins with a paragraph mark even when nothing precedes it; the branch for a first
  // row alone does not. The heading is written here even if the first row has no bars.
  if (b->secondRows == 1 && b->nRow2Bottom != 0) {
    text += kParagraph;
    text += Message(kMsgBottomBars, b->nBottom, b->dBottom).text;
    AppendAdditional(&text, b->nAddBottom, b->dAddBottom);
    AppendSecondRow(&text, b->nRow2Bottom, b->dRow2Bottom);
    // A gap field of 0 means that none was given, and the default from the first-row diameters is
    // shown instead.
    AppendRowGap(&text, context, b->gapBottom != 0.0 ? b->gapBottom : GetBottomRowGap(b));
  } else if (HasBars(b->nBottom, b->nAddBottom)) {
    text += Message(kMsgBottomBars, b->nBottom, b->dBottom).text;
    AppendAdditional(&text, b->nAddBottom, b->dAddBottom);
  }

  if (b->nTop != 0) {
    text += kParagraph;
    text += Message(kMsgTopBars, b->nTop, b->dTop).text;
  }
  AppendAdditional(&text, b->nAddTop, b->dAddTop);
  if (b->secondRows == 1 && b->nRow2Top != 0) {
    AppendSecondRow(&text, b->nRow2Top, b->dRow2Top);
    AppendRowGap(&text, context, b->gapTop != 0.0 ? b->gapTop : GetTopRowGap(b));
  }

  if (b->nSide1 != 0) {
    text += kParagraph;
    text += Message(kMsgSideBars1, b->nSide1, b->dSide1).text;
    AppendAdditional(&text, b->nAddSide1, b->dAddSide1);
  }
  if (b->nSide2 != 0) {
    text += kParagraph;
    text += Message(kMsgSideBars2, b->nSide2, b->dSide2).text;
    AppendAdditional(&text, b->nAddSide2, b->dAddSide2);
  }

  for (int direction = 1; direction <= 2; ++direction) {
    // Stops before direction 2 for a planar text, even if its fields are filled.
    if (direction == 2 && kind != kBarTextSpatial) break;
    Piece line;
    // Goes on to the next direction, so bars along Y are shown even when there are none along Z.
    if (!FormatTransverseLine(context, b, direction, kind, &line)) continue;
    text += kParagraph;
    text += line.text;
  }
  return text;
}

namespace {

void WriteParWith(const Piece& piece) { WriteRtfPar(piece.text, kRtfLeft); }

void WriteAdditional(int count, double diameter) {
  if (count == 0) return;
  WriteRtfText(Message(kMsgAddedBars, count, diameter).text);
}

// The second row and its gap, in the face's paragraph.
void WriteSecondRow(const ReportContext& context, int count, double diameter, double gapMm) {
  WriteRtfText(Message(kMsgSecondRowBars, count, diameter).text);
  const Piece gap = Message(kMsgRowGap, RowGapText(context, gapMm).c_str());
  Piece line;
  // The leading space separates the gap from the row text, as both stand in one paragraph here.
  // Text that does not fit is cut at the buffer's end.
  std::snprintf(line.text, sizeof line.text, " %s", gap.text);
  WriteRtfText(line.text);
}

}  // namespace

void WriteBarSetReport(const ReportContext& context, int t, const BarSet* b, int kind) {
  const bool ring = t == 4;
  if (b->secondRows == 1 && b->nRow2Bottom != 0) {
    WriteParWith(Message(kMsgBottomBars, b->nBottom, b->dBottom));
    WriteAdditional(b->nAddBottom, b->dAddBottom);
    WriteSecondRow(context, b->nRow2Bottom, b->dRow2Bottom,
                   b->gapBottom != 0.0 ? b->gapBottom : GetBottomRowGap(b));
  } else if (HasBars(b->nBottom, b->nAddBottom)) {
    WriteParWith(Message(kMsgBottomBars, b->nBottom, b->dBottom));
    WriteAdditional(b->nAddBottom, b->dAddBottom);
  }

  // For a ring the top and side fields are passed over even when they are filled.
  if (!ring) {
    if (b->secondRows == 1 && b->nRow2Top != 0) {
      WriteParWith(Message(kMsgTopBars, b->nTop, b->dTop));
      WriteAdditional(b->nAddTop, b->dAddTop);
      WriteSecondRow(context, b->nRow2Top, b->dRow2Top,
                     b->gapTop != 0.0 ? b->gapTop : GetTopRowGap(b));
    } else if (HasBars(b->nTop, b->nAddTop)) {
      // A face with additional bars alone still gets its heading, with the main bars shown by
      // their zero count.
      WriteParWith(Message(kMsgTopBars, b->nTop, b->dTop));
      WriteAdditional(b->nAddTop, b->dAddTop);
    }
    if (b->nSide1 != 0) {
      WriteParWith(Message(kMsgSideBars1, b->nSide1, b->dSide1));
      WriteAdditional(b->nAddSide1, b->dAddSide1);
    }
    if (b->nSide2 != 0) {
      WriteParWith(Message(kMsgSideBars2, b->nSide2, b->dSide2));
      WriteAdditional(b->nAddSide2, b->dAddSide2);
    }
  }

  for (int direction = 1; direction <= 2; ++direction) {
    if (direction == 2 && (kind != kBarTextSpatial || ring)) break;
    Piece line;
    if (FormatTransverseLine(context, b, direction, kind, &line)) WriteParWith(line);
  }
  // Written even when the arrangement gave no text, so the caller can count on one empty paragraph
  // at the end.
  WriteRtfEmptyPars(1);
}
