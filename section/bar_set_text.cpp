#include "section/bar_set_text.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

#include "frame/messages.h"
#include "frame/number_format.h"
#include "frame/units.h"
#include "output/rtf_writer.h"
#include "section/bar_set_services.h"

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
  FormatMsg(piece, sizeof piece, 5589, count, diameter);
  Append(piece);
}

void AppendSecondRow(int count, double diameter) {
  FormatMsg(piece, sizeof piece, 5591, count, diameter);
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
  FormatMsg(piece, sizeof piece, 10050, RowGapText(gapMm, gap, sizeof gap));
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

}  // namespace

const char* FormatBarSetText(const BarSet* b, int kind) {
  barText[0] = '\0';
  if (b->secondRows == 1 && b->nRow2Bottom != 0) {
    Append(kParagraph);
    FormatMsg(piece, sizeof piece, 5588, b->nBottom, b->dBottom);
    Append(piece);
    AppendAdditional(b->nAddBottom, b->dAddBottom);
    AppendSecondRow(b->nRow2Bottom, b->dRow2Bottom);
    AppendRowGap(b->gapBottom != 0.0 ? b->gapBottom : GetBottomRowGap(b));
  } else if (HasBars(b->nBottom, b->nAddBottom)) {
    FormatMsg(piece, sizeof piece, 5588, b->nBottom, b->dBottom);
    Append(piece);
    AppendAdditional(b->nAddBottom, b->dAddBottom);
  }

  if (b->nTop != 0) {
    FormatMsg(piece, sizeof piece, 5590, b->nTop, b->dTop);
    Append(kParagraph);
    Append(piece);
  }
  AppendAdditional(b->nAddTop, b->dAddTop);
  if (b->secondRows == 1 && b->nRow2Top != 0) {
    AppendSecondRow(b->nRow2Top, b->dRow2Top);
    AppendRowGap(b->gapTop != 0.0 ? b->gapTop : GetTopRowGap(b));
  }

  if (b->nSide1 != 0) {
    FormatMsg(piece, sizeof piece, 5586, b->nSide1, b->dSide1);
    Append(kParagraph);
    Append(piece);
    AppendAdditional(b->nAddSide1, b->dAddSide1);
  }
  if (b->nSide2 != 0) {
    FormatMsg(piece, sizeof piece, 5587, b->nSide2, b->dSide2);
    Append(kParagraph);
    Append(piece);
    AppendAdditional(b->nAddSide2, b->dAddSide2);
  }

  char spacing[80];
  if (b->sTrans1 != 0.0 && b->legsTrans1 > 0) {
    SpacingText(b->sTrans1, spacing, sizeof spacing);
    if (kind == kBarTextPlanar)
      FormatMsg(piece, sizeof piece, 5585, b->legsTrans1, b->dTrans1, spacing);
    else
      FormatMsg(piece, sizeof piece, 5596, "Z", b->legsTrans1, b->dTrans1, spacing);
    Append(kParagraph);
    Append(piece);
  }
  if (b->sTrans2 != 0.0 && b->legsTrans2 > 0 && kind == kBarTextSpatial) {
    SpacingText(b->sTrans2, spacing, sizeof spacing);
    FormatMsg(piece, sizeof piece, 5596, "Y", b->legsTrans2, b->dTrans2, spacing);
    Append(kParagraph);
    Append(piece);
  }
  return barText;
}

namespace {

constexpr int kAlignLeft = 1;

void WriteParWith(const char* text) { WriteRtfPar(text, kAlignLeft); }

void WriteAdditional(int count, double diameter) {
  if (count == 0) return;
  FormatMsg(piece, sizeof piece, 5589, count, diameter);
  WriteRtfText(piece);
}

// The second row and its gap, in the face's paragraph.
void WriteSecondRow(int count, double diameter, double gapMm) {
  FormatMsg(piece, sizeof piece, 5591, count, diameter);
  WriteRtfText(piece);
  char gap[80];
  char gapMessage[kBarTextSize];
  FormatMsg(gapMessage, sizeof gapMessage, 10050, RowGapText(gapMm, gap, sizeof gap));
  std::snprintf(piece, sizeof piece, " %s", gapMessage);
  WriteRtfText(piece);
}

}  // namespace

void WriteBarSetReport(int t, const BarSet* b, int kind) {
  const bool ring = t == 4;
  if (b->secondRows == 1 && b->nRow2Bottom != 0) {
    FormatMsg(piece, sizeof piece, 5588, b->nBottom, b->dBottom);
    WriteParWith(piece);
    WriteAdditional(b->nAddBottom, b->dAddBottom);
    WriteSecondRow(b->nRow2Bottom, b->dRow2Bottom,
                   b->gapBottom != 0.0 ? b->gapBottom : GetBottomRowGap(b));
  } else if (HasBars(b->nBottom, b->nAddBottom)) {
    FormatMsg(piece, sizeof piece, 5588, b->nBottom, b->dBottom);
    WriteParWith(piece);
    WriteAdditional(b->nAddBottom, b->dAddBottom);
  }

  if (!ring) {
    if (b->secondRows == 1 && b->nRow2Top != 0) {
      FormatMsg(piece, sizeof piece, 5590, b->nTop, b->dTop);
      WriteParWith(piece);
      WriteAdditional(b->nAddTop, b->dAddTop);
      WriteSecondRow(b->nRow2Top, b->dRow2Top, b->gapTop != 0.0 ? b->gapTop : GetTopRowGap(b));
    } else if (HasBars(b->nTop, b->nAddTop)) {
      FormatMsg(piece, sizeof piece, 5590, b->nTop, b->dTop);
      WriteParWith(piece);
      WriteAdditional(b->nAddTop, b->dAddTop);
    }
    if (b->nSide1 != 0) {
      FormatMsg(piece, sizeof piece, 5586, b->nSide1, b->dSide1);
      WriteParWith(piece);
      WriteAdditional(b->nAddSide1, b->dAddSide1);
    }
    if (b->nSide2 != 0) {
      FormatMsg(piece, sizeof piece, 5587, b->nSide2, b->dSide2);
      WriteParWith(piece);
      WriteAdditional(b->nAddSide2, b->dAddSide2);
    }
  }

  char spacing[80];
  if (b->sTrans1 != 0.0 && b->legsTrans1 > 0) {
    SpacingText(b->sTrans1, spacing, sizeof spacing);
    if (kind == kBarTextPlanar)
      FormatMsg(piece, sizeof piece, 5585, b->legsTrans1, b->dTrans1, spacing);
    else
      FormatMsg(piece, sizeof piece, 5596, "Z", b->legsTrans1, b->dTrans1, spacing);
    WriteParWith(piece);
  }
  if (kind == kBarTextSpatial && !ring && b->sTrans2 != 0.0 && b->legsTrans2 > 0) {
    SpacingText(b->sTrans2, spacing, sizeof spacing);
    FormatMsg(piece, sizeof piece, 5596, "Y", b->legsTrans2, b->dTrans2, spacing);
    WriteParWith(piece);
  }
  WriteRtfEmptyPars(1);
}
