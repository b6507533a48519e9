#include "section/bar_set_text.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

#include "frame/messages.h"
#include "frame/number_format.h"
#include "frame/units.h"
#include "output/rtf_writer.h"
#include "section/bar_set_services.h"
#include "section/section_messages.h"

namespace {

constexpr std::size_t kBarTextSize = 1024;
char barText[kBarTextSize];
// One formatted message before it is appended.
char piece[kBarTextSize];

const char* const kParagraph = "\\par ";

// Appends to barText, cut at its size.
void Append(const char* text) {
  std::size_t used = std::strlen(barText);
  std::snprintf(barText + used, kBarTextSize - used, "%s", text);
}

void AppendAdditional(int count, double diameter) {
  if (count == 0) return;
  FormatMsg(piece, sizeof piece, kMsgAddedBars, count, diameter);
  Append(piece);
}

void AppendSecondRow(int count, double diameter) {
  FormatMsg(piece, sizeof piece, kMsgSecondRowBars, count, diameter);
  Append(piece);
}

// The row gap (mm) in the user's section unit. A units file without a usable factor shows
// the gap in metres rather than divide by it.
const char* RowGapText(double gapMm, char* text, std::size_t size) {
  double factor = UnitSettings.section.factor;
  double shown = gapMm * 0.001;
  if (factor > 0.0) shown /= factor;
  std::snprintf(text, size, "%s", FormatQuantity(shown, QuantitySection));
  return text;
}

// The row gap as a paragraph of its own.
void AppendRowGap(double gapMm) {
  char gap[80];
  FormatMsg(piece, sizeof piece, kMsgRowGap, RowGapText(gapMm, gap, sizeof gap));
  Append(kParagraph);
  Append(piece);
}

// Whether a face has first-row bars at all; counts of a damaged record may be anything.
bool HasBars(int32_t main, int32_t additional) {
  return static_cast<int64_t>(main) + additional != 0;
}

// Transverse spacings are shown as typed, without conversion.
const char* SpacingText(double spacing, char* text, std::size_t size) {
  std::snprintf(text, size, "%s", FormatQuantity(spacing, QuantitySection));
  return text;
}

// The line of the transverse bars of direction 1 (Z, or the only one of a planar text) or
// 2 (Y) into `text`; false when that direction has none.
bool FormatTransverseLine(const BarSet* b, int direction, int kind, char* text,
                          std::size_t size) {
  double spacing = direction == 1 ? b->sTrans1 : b->sTrans2;
  int legs = direction == 1 ? b->legsTrans1 : b->legsTrans2;
  double diameter = direction == 1 ? b->dTrans1 : b->dTrans2;
  if (spacing == 0.0 || legs <= 0) return false;
  char spacingText[80];
  SpacingText(spacing, spacingText, sizeof spacingText);
  if (direction == 1 && kind == kBarTextPlanar)
    FormatMsg(text, size, kMsgStirrups, legs, diameter, spacingText);
  else
    FormatMsg(text, size, kMsgStirrupsAlong, direction == 1 ? "Z" : "Y", legs, diameter,
              spacingText);
  return true;
}

}  // namespace

const char* FormatBarSetText(const BarSet* b, int kind) {
  barText[0] = '\0';
  if (b->secondRows == 1 && b->nRow2Bottom != 0) {
    Append(kParagraph);
    FormatMsg(piece, sizeof piece, kMsgBottomBars, b->nBottom, b->dBottom);
    Append(piece);
    AppendAdditional(b->nAddBottom, b->dAddBottom);
    AppendSecondRow(b->nRow2Bottom, b->dRow2Bottom);
    AppendRowGap(b->gapBottom != 0.0 ? b->gapBottom : GetBottomRowGap(b));
  } else if (HasBars(b->nBottom, b->nAddBottom)) {
    FormatMsg(piece, sizeof piece, kMsgBottomBars, b->nBottom, b->dBottom);
    Append(piece);
    AppendAdditional(b->nAddBottom, b->dAddBottom);
  }

  if (b->nTop != 0) {
    FormatMsg(piece, sizeof piece, kMsgTopBars, b->nTop, b->dTop);
    Append(kParagraph);
    Append(piece);
  }
  AppendAdditional(b->nAddTop, b->dAddTop);
  if (b->secondRows == 1 && b->nRow2Top != 0) {
    AppendSecondRow(b->nRow2Top, b->dRow2Top);
    AppendRowGap(b->gapTop != 0.0 ? b->gapTop : GetTopRowGap(b));
  }

  if (b->nSide1 != 0) {
    FormatMsg(piece, sizeof piece, kMsgSideBars1, b->nSide1, b->dSide1);
    Append(kParagraph);
    Append(piece);
    AppendAdditional(b->nAddSide1, b->dAddSide1);
  }
  if (b->nSide2 != 0) {
    FormatMsg(piece, sizeof piece, kMsgSideBars2, b->nSide2, b->dSide2);
    Append(kParagraph);
    Append(piece);
    AppendAdditional(b->nAddSide2, b->dAddSide2);
  }

  for (int direction = 1; direction <= 2; ++direction) {
    if (direction == 2 && kind != kBarTextSpatial) break;
    if (!FormatTransverseLine(b, direction, kind, piece, sizeof piece)) continue;
    Append(kParagraph);
    Append(piece);
  }
  return barText;
}

namespace {


void WriteParWith(const char* text) { WriteRtfPar(text, kRtfLeft); }

void WriteAdditional(int count, double diameter) {
  if (count == 0) return;
  FormatMsg(piece, sizeof piece, kMsgAddedBars, count, diameter);
  WriteRtfText(piece);
}

// The second row and its gap, in the face's paragraph.
void WriteSecondRow(int count, double diameter, double gapMm) {
  FormatMsg(piece, sizeof piece, kMsgSecondRowBars, count, diameter);
  WriteRtfText(piece);
  char gap[80];
  char gapMessage[kBarTextSize];
  FormatMsg(gapMessage, sizeof gapMessage, kMsgRowGap, RowGapText(gapMm, gap, sizeof gap));
  std::snprintf(piece, sizeof piece, " %s", gapMessage);
  WriteRtfText(piece);
}

}  // namespace

void WriteBarSetReport(int t, const BarSet* b, int kind) {
  const bool ring = t == 4;
  if (b->secondRows == 1 && b->nRow2Bottom != 0) {
    FormatMsg(piece, sizeof piece, kMsgBottomBars, b->nBottom, b->dBottom);
    WriteParWith(piece);
    WriteAdditional(b->nAddBottom, b->dAddBottom);
    WriteSecondRow(b->nRow2Bottom, b->dRow2Bottom,
                   b->gapBottom != 0.0 ? b->gapBottom : GetBottomRowGap(b));
  } else if (HasBars(b->nBottom, b->nAddBottom)) {
    FormatMsg(piece, sizeof piece, kMsgBottomBars, b->nBottom, b->dBottom);
    WriteParWith(piece);
    WriteAdditional(b->nAddBottom, b->dAddBottom);
  }

  if (!ring) {
    if (b->secondRows == 1 && b->nRow2Top != 0) {
      FormatMsg(piece, sizeof piece, kMsgTopBars, b->nTop, b->dTop);
      WriteParWith(piece);
      WriteAdditional(b->nAddTop, b->dAddTop);
      WriteSecondRow(b->nRow2Top, b->dRow2Top, b->gapTop != 0.0 ? b->gapTop : GetTopRowGap(b));
    } else if (HasBars(b->nTop, b->nAddTop)) {
      FormatMsg(piece, sizeof piece, kMsgTopBars, b->nTop, b->dTop);
      WriteParWith(piece);
      WriteAdditional(b->nAddTop, b->dAddTop);
    }
    if (b->nSide1 != 0) {
      FormatMsg(piece, sizeof piece, kMsgSideBars1, b->nSide1, b->dSide1);
      WriteParWith(piece);
      WriteAdditional(b->nAddSide1, b->dAddSide1);
    }
    if (b->nSide2 != 0) {
      FormatMsg(piece, sizeof piece, kMsgSideBars2, b->nSide2, b->dSide2);
      WriteParWith(piece);
      WriteAdditional(b->nAddSide2, b->dAddSide2);
    }
  }

  for (int direction = 1; direction <= 2; ++direction) {
    if (direction == 2 && (kind != kBarTextSpatial || ring)) break;
    if (FormatTransverseLine(b, direction, kind, piece, sizeof piece)) WriteParWith(piece);
  }
  WriteRtfEmptyPars(1);
}
