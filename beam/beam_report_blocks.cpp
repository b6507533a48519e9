// The pieces that the beam and column reports write alike.
#include "beam/beam_report_blocks.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "armdll/arm_records.h"
#include "beam/beam_arm_contract.h"
#include "beam/beam_messages.h"
#include "beam/beam_scheme.h"
#include "frame/config.h"
#include "frame/messages.h"
#include "frame/units.h"
#include "output/report_helpers.h"
#include "output/rtf_writer.h"
#include "section/design_strengths.h"
#include "section/section_drawing.h"

namespace beam_report {

namespace {

// The four unit functions below all go through here, so a unit's name is escaped for RTF before it
// is put into a message.
std::string UnitName(const char* name) { return EscapeRtfText(name); }

// The arguments of DrawScheme, carried through the untyped data pointer of a picture. It borrows
// everything it points to, so it is valid just as long as the caller's objects are.
struct SchemeData {
  const ReportContext* context;
  const BeamState* state;
  const BeamLoadCase* loadCase;
  int spanCode;
};

// The data must be a SchemeData: the cast is unchecked, so this function and that type have to be
// handed to Picture together.
void DrawScheme(Canvas* canvas, const CanvasRect& box, const void* data) {
  const SchemeData& d = *static_cast<const SchemeData*>(data);
  DrawBeamScheme(canvas, box, *d.context, *d.loadCase, *d.state, d.spanCode);
}

// The arguments of DrawDiagram, borrowed like those of the scheme. WriteLoadCaseDiagrams fills
// either the moments or the shears and leaves the other pointer null.
struct DiagramData {
  const ReportContext* context;
  const BeamGeometry* geometry;
  const double* moments;
  const double* shears;
};

void DrawDiagram(Canvas* canvas, const CanvasRect& box, const void* data) {
  const DiagramData& d = *static_cast<const DiagramData*>(data);
  DrawBeamDiagram(canvas, box, *d.context, d.moments, d.shears, *d.geometry,
                  kBeamPointsPerPart + 1);
}

// Unlike the two types above, this one holds its own copies of the section and the bars; the
// context alone is borrowed. The bars count only when withBars is set.
struct FramedSection {
  const ReportContext* context;
  SectionData section;
  BarSet bars;
  bool withBars;
};

// The dimensioned section with its bars when it has one arrangement, in a frame closed on
// all four sides (the box's right and bottom edges lie outside it, so the frame stands one
// unit inside).
void DrawFramedSection(Canvas* canvas, const CanvasRect& box, const void* data) {
  const FramedSection& p = *static_cast<const FramedSection*>(data);
  // The section is drawn first and the frame over it; the hollow brush keeps the rectangle from
  // painting over the drawing.
  DrawSection(canvas, box, *p.context, &p.section, p.withBars ? &p.bars : nullptr, 1);
  canvas->SetPen(CanvasPen{PenStyle::kSolid, 1, 0});
  canvas->SetBrush(CanvasBrush{BrushStyle::kHollow, 0});
  // For a box from 0 to 200 the frame runs from 0 to 199.
  canvas->Rectangle(CanvasRect{box.left, box.top, box.right - 1, box.bottom - 1});
}

}  // namespace

std::string LengthUnit(const ReportContext& context) { return UnitName(context.units.length.name); }
std::string ForceUnit(const ReportContext& context) { return UnitName(context.units.force.name); }
std::string MomentUnit(const ReportContext& context) { return UnitName(context.units.moment.name); }
std::string SectionUnit(const ReportContext& context) {
  return UnitName(context.units.section.name);
}

// Turns centimetres into metres and divides by the factor of the section unit. With a factor of
// 0.001, 30 cm becomes 0.3 / 0.001 = 300. The unit's name is not added; callers take it from
// SectionUnit.
std::string SectionSize(const ReportContext& context, double cm) {
  return Shown(context, cm * 0.01 / UnitFactor(context.units.section.factor), QuantitySection);
}


void BoldPar(int id, RtfAlign align) {
  BeginRtfPar(align);
  WriteRtfFormatted(GetMsg(id), kRtfBold);
}

void Par(const std::string& text, RtfAlign align) { WriteRtfPar(text.c_str(), align); }

void CaptionPar(const std::string& text) {
  BeginRtfPar(kRtfLeft);
  // \keepn holds the caption on the same page as the paragraph after it. It would carry over into
  // later paragraphs, so the closing \pard resets it.
  WriteRtf("\\keepn ");
  WriteRtfText(text.c_str());
  // The picture's paragraph keeps with nothing: a chain of kept paragraphs breaks anywhere.
  WriteRtf("\\line\\par\\pard ");
}

std::string Msg(int id) { return GetMsg(id); }

// The message is a format whose placeholders must match the arguments in number, kind and order.
// The three overloads cover one string, two strings, and a number followed by a string; the text
// is built in a buffer of 1024 characters.
std::string Formatted(int id, const std::string& a) {
  char text[1024];
  FormatMsg(text, sizeof text, id, a.c_str());
  return text;
}

std::string Formatted(int id, const std::string& a, const std::string& b) {
  char text[1024];
  FormatMsg(text, sizeof text, id, a.c_str(), b.c_str());
  return text;
}

std::string Formatted(int id, int n, const std::string& a) {
  char text[1024];
  FormatMsg(text, sizeof text, id, n, a.c_str());
  return text;
}

// The message may hold more text after a '|'; the class name is the part before it, or the whole
// message when there is no bar. The index is added to the first message's number unchecked, so
// callers limit it with Index first.
std::string ClassName(int index) {
  std::string text = GetMsg(kMsgFirstConcreteClass + index);
  const std::size_t bar = text.find('|');
  return bar == std::string::npos ? text : text.substr(0, bar);
}

// Parts 0 and 6 are the cantilevers and have names of their own; the spans between them go by
// their number.
std::string PartName(int part) {
  if (part == 0) return Msg(kMsgLeftCantilever);
  if (part == 6) return Msg(kMsgRightCantilever);
  return std::to_string(part);
}

// The result lies between 1 and kBeamMaxZones whatever the record holds: a part with a count of 0
// is treated as one zone, and a count that is too large cannot lead a loop past the zone arrays.
int UsedZoneCount(const BeamState& s, int part) {
  const int count = s.zoneCount[part];
  return count < 1 ? 1 : count > kBeamMaxZones ? kBeamMaxZones : count;
}

// Limits a stored choice to 0..count - 1, so that adding it to the first message of a list stays
// inside that list. For a count of 3, -1 gives 0 and 7 gives 2. The count must be at least 1.
int Index(int value, int count) { return value < 0 ? 0 : value >= count ? count - 1 : value; }

// Hands the drawing function and its data to the report's picture callback; without a callback the
// picture is left out. Callers pass the address of a local as data, so the drawing has to be done
// before the callback returns.
void Picture(const ABeamReportPictures& pictures, int width, int height, int goalWidth,
             int goalHeight, void (*draw)(Canvas*, const CanvasRect&, const void*),
             const void* data) {
  if (pictures.picture)
    pictures.picture(pictures.context, ABeamReportPicture{width, height, goalWidth, goalHeight, draw, data});
}

void Scheme(const ABeamReportPictures& pictures, void (*draw)(Canvas*, const CanvasRect&, const void*),
            const void* data) {
  Picture(pictures, 600, 300, 6000, 2500, draw, data);
}

void SchemePicture(const ABeamReportPictures& pictures, const ReportContext& context,
                   const BeamState& s, const BeamLoadCase& loadCase, int spanCode) {
  const SchemeData scheme{&context, &s, &loadCase, spanCode};
  Scheme(pictures, DrawScheme, &scheme);
}

// Draws the curve whose pointer is given; the values must already be in the units of the report.
// The copied geometry and the data live until Scheme returns.
void DiagramPicture(const ABeamReportPictures& pictures, const ReportContext& context,
                    const BeamState& s, const double* m, const double* q) {
  const BeamGeometry geometry = s.geometry;
  const DiagramData data{&context, &geometry, m, q};
  Scheme(pictures, DrawDiagram, &data);
}

// Takes one column out of the force table, from the first row to the last, and divides it by the
// unit's factor, which must not be 0. The diagram needs the values side by side, while in the
// table they are one to a row.
std::vector<double> Column(const BeamForceRow* forces, int column, double factor) {
  std::vector<double> values(kBeamForceRows);
  for (int r = 0; r < kBeamForceRows; ++r) values[r] = forces[r][column] / factor;
  return values;
}

void WriteSectionBlock(const ReportContext& context, const BeamState& s, int bitmap,
                       const ABeamReportPictures& pictures, ReportCovers covers) {
  BoldPar(kMsgReportSectionHeading, kRtfLeft);
  WriteRtfEmptyPars(1);
  WriteReportSectionRow(context, s.section, bitmap, pictures, covers);
}

void WriteMaterialsBlock(const ReportContext& context, const BeamState& s) {
  WriteReportMaterials(context, s.steel, s.concrete);
}

// The codes have humidity lists of different length, three entries for SNiP and four otherwise, so
// the limit changes with the list. A stored 3 shows the fourth entry of the longer list but the
// third, and last, of the SNiP one.
void WriteCrackChoices(const ConcreteAndCracks& c) {
  Par(Formatted(kMsgReportBarSurface, Msg(kMsgFirstBarSurface + Index(c.barSurface, 3))));
  const std::string humidity = GetCodeFlag() == kCodeSnip
                                   ? Msg(kMsgFirstSnipHumidity + Index(c.airHumidity, 3))
                                   : Msg(kMsgFirstSpHumidity + Index(c.airHumidity, 4));
  Par(Formatted(kMsgReportHumidity, humidity));
}

// Writes the scheme of the loads, then the moments, then the shears, each diagram under a caption
// with its unit. The load case indexes both the record's cases and the columns of the forces, and
// it is not checked here.
void WriteLoadCaseDiagrams(const ReportContext& context, const BeamState& s,
                           const BeamForceRow* forces, int loadCase,
                           const ABeamReportPictures& pictures) {
  SchemePicture(pictures, context, s, s.loads.cases[loadCase], -10);
  WriteRtfEmptyPars(2);
  CaptionPar(Formatted(kMsgReportMoments, MomentUnit(context)));
  const std::vector<double> m =
      Column(forces, loadCase, UnitFactor(context.units.moment.factor));
  DiagramPicture(pictures, context, s, m.data(), nullptr);
  CaptionPar(Formatted(kMsgReportShears, ForceUnit(context)));
  // The columns hold the moments of all cases first and the shears after them, so the shears of
  // case 1 are in column kBeamMaxCases + 1.
  const std::vector<double> q =
      Column(forces, kBeamMaxCases + loadCase, UnitFactor(context.units.force.factor));
  DiagramPicture(pictures, context, s, nullptr, q.data());
}

}  // namespace beam_report

// Writes a table row of two cells, the bitmap with the list of sizes on the left and the drawn
// section on the right, and below it a sentence on what the covers are measured to. Null bars give
// the section without bars.
void WriteReportSectionRow(const ReportContext& context, const SectionData& d, int bitmap,
                           const ABeamReportPictures& pictures, ReportCovers covers,
                           const BarSet* bars) {
  using namespace beam_report;
  // The row is declared with two cells, so exactly two \cell marks have to follow before
  // EndRtfRow: one after the sizes, one after the drawing.
  BeginRtfRowEqual(2, kTableWidth);
  WriteRtf("\\intbl \\qc ");
  if (pictures.bitmap) pictures.bitmap(pictures.context, bitmap);
  const bool ring = d.type == kSectionRing;
  const std::string unit = SectionUnit(context);
  auto size = [&](double cm) { return SectionSize(context, cm); };
  // For a ring the same two fields mean other things: b is its diameter and h the thickness of its
  // wall.
  std::vector<std::string> lines = {
      Msg(kMsgReportSectionSizes),
      Formatted(ring ? kMsgReportRingDiameter : kMsgReportWidth, size(d.b), unit),
      Formatted(ring ? kMsgReportRingWall : kMsgReportHeight, size(d.h), unit)};
  if (d.type == kSectionTBottom || d.type == kSectionTTop || d.type == kSectionI) {
    lines.push_back(Formatted(kMsgReportFlangeWidth, size(d.bf), unit));
    lines.push_back(Formatted(kMsgReportFlangeHeight, size(d.hf), unit));
  }
  if (d.type == kSectionI) {
    lines.push_back(Formatted(kMsgReportTopFlangeWidth, size(d.bf2), unit));
    lines.push_back(Formatted(kMsgReportTopFlangeHeight, size(d.hf2), unit));
  }
  lines.push_back(Formatted(kMsgReportCover, size(d.a), unit));
  // A ring has a single cover, so the second is written for the other shapes alone.
  if (!ring) lines.push_back(Formatted(kMsgReportTopCover, size(d.a2), unit));
  for (const std::string& line : lines) {
    // \par starts a new line within the cell, so the sizes stand below the bitmap.
    WriteRtf("\\par ");
    WriteRtfText(line.c_str());
  }
  WriteRtf("\\cell \\intbl \\qc ");
  FramedSection framed;
  framed.context = &context;
  framed.section = d;
  // Cleared so that the structure holds defined values even when no bars are given; withBars then
  // keeps them from being drawn.
  std::memset(&framed.bars, 0, sizeof framed.bars);
  if (bars) framed.bars = *bars;
  framed.withBars = bars != nullptr;
  Picture(pictures, 200, 200, 2000, 2000, DrawFramedSection, &framed);
  WriteRtf("\\cell ");
  EndRtfRow();
  if (covers == kCoversToBarFaces)
    Par(Msg(ring ? kMsgReportRingCoverToFaces : kMsgReportCoversToFaces));
  else Par(Msg(ring ? kMsgReportRingCoverToCentroids : kMsgReportCoversToCentroids));
}

// Writes the steel, the concrete and its working conditions. Choices from lists go through Index,
// so a value outside its list shows the nearest entry instead of an unrelated message.
void WriteReportMaterials(const ReportContext& context, const SteelChoice& steel,
                          const ConcreteAndCracks& c) {
  using namespace beam_report;
  WriteRtfEmptyPars(1);
  BoldPar(kMsgReportSteelHeading, kRtfLeft);
  Par(Formatted(kMsgReportLongSteelClass, Msg(kMsgFirstSteelClass + Index(steel.longClass, 9))));
  Par(Formatted(kMsgReportTransSteelClass, Msg(kMsgFirstSteelClass + Index(steel.transClass, 9))));
  Par(Formatted(kMsgReportLongSteelFactor,
                Shown(context, steel.longFactor, QuantitySectionProperty)));
  Par(Formatted(kMsgReportTransSteelFactor,
                Shown(context, steel.transFactor, QuantitySectionProperty)));
  WriteRtfEmptyPars(1);
  BoldPar(kMsgReportConcreteHeading, kRtfLeft);
  Par(Formatted(kMsgReportConcreteKind, Msg(kMsgFirstConcreteKind + Index(c.concreteKind, 5))));
  Par(Formatted(kMsgReportConcreteClass, ClassName(Index(c.concreteClass, 16))));
  // The density grade and the hardening variant are written for concrete kind 4 alone.
  if (c.concreteKind == 4) {
    Par(Formatted(kMsgReportDensityGrade, Msg(kMsgFirstDensityGrade + Index(c.densityGrade, 13))));
    Par(Formatted(kMsgReportHardening,
                  Msg(kMsgFirstLightweightVariant + Index(c.lightweightVariant, 4))));
  }
  WriteRtfEmptyPars(1);
  Par(Msg(kMsgReportConcreteConditions));
  Par(Formatted(kMsgReportConcreteWorkFactor, Shown(context, c.workFactor, QuantityCoefficient)));
  Par(Formatted(kMsgReportConcreteRbFactor, Shown(context, c.rbFactor, QuantitySectionProperty)));
  Par(Formatted(kMsgReportLongTermList, Msg(kMsgFirstHardening + Index(c.hardeningKind, 3))));
  Par(Formatted(kMsgReportBeta, Shown(context, c.longTermBeta, QuantityOther)));
}

// Writes the strengths that follow from the chosen classes and factors, or one sentence saying
// there are none. The bar diameter is an argument because it is not among the steel and concrete
// choices passed in.
void WriteReportDesignStrengths(const ReportContext& context, const SteelChoice& steel,
                                const ConcreteAndCracks& c, double barDiameter) {
  using namespace beam_report;
  // The values are matched to the fields by position, so a change in the order of
  // DesignStrengthInput has to be repeated here.
  const DesignStrengthInput in{GetCodeFlag(),    c.concreteKind,   GetConcreteClassValue(c.concreteClass),
                               steel.longClass,  barDiameter,      c.workFactor,
                               c.rbFactor,       steel.longFactor};
  DesignStrengths r;
  // The results are looked at only after the calculation has succeeded. An infinite or undefined
  // strength counts as a failure, so it is never printed.
  if (!GetDesignStrengths(in, &r) || !std::isfinite(r.Rs) || !std::isfinite(r.Rsc) ||
      !std::isfinite(r.Rb)) {
    Par(Msg(kMsgReportNoDesignStrengths));
    return;
  }
  // Shows four significant digits without trailing zeros and with the report's decimal separator:
  // 434.783 becomes 434.8, or 434,8 with a comma. From 10000 on, %.4g would switch to exponent
  // form.
  const auto mpa = [&context](double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.4g", value);
    std::string shown(text);
    for (char& ch : shown)
      if (ch == '.') ch = context.decimalSeparator;
    return shown;
  };
  char text[1024];
  // Three strings are more than the Formatted overloads take, hence the direct call. The temporary
  // strings live until the end of this statement, so the pointers stay valid during it.
  FormatMsg(text, sizeof text, kMsgReportDesignStrengths, mpa(r.Rs).c_str(), mpa(r.Rsc).c_str(),
            mpa(r.Rb).c_str());
  Par(text);
}

// Writes the crack requirements under the given heading message. The selection flag adds the bar
// diameters and the centroid distance.
void WriteReportCracks(const ReportContext& context, const ConcreteAndCracks& c, int heading,
                       bool selection) {
  using namespace beam_report;
  WriteRtfEmptyPars(1);
  BoldPar(heading, kRtfLeft);
  Par(Formatted(kMsgReportCrackRequirements,
                Msg(c.crackCheck == 1 ? kMsgCracksLimited : kMsgCracksUnlimited)));
  // Without the crack check the rest of the block has no meaning, so it ends after the line that
  // says so.
  if (c.crackCheck != 1) return;
  Par(Formatted(kMsgReportCrackWidthRule,
                Msg(kMsgFirstCrackWidthRule + Index(c.crackWidthRule, 3))));
  WriteCrackChoices(c);
  if (selection) {
    Par(Formatted(kMsgReportBarDiameter, Shown(context, c.barDiameter, QuantitySection)));
    Par(Formatted(kMsgReportTransDiameter, Shown(context, c.transDiameter, QuantitySection)));
    // The distance is stored in centimetres and converted to the section unit, so that unit is
    // named; the diameters above are shown as stored.
    Par(Formatted(kMsgReportBarCentroidDistance, SectionSize(context, c.barCentroidDistance),
                  SectionUnit(context)));
  }
  WriteRtfEmptyPars(1);
  Par(Msg(kMsgReportCrackWidths));
  Par(Formatted(kMsgReportShortCrackWidth, Shown(context, c.crackWidth1, QuantitySection)));
  Par(Formatted(kMsgReportLongCrackWidth, Shown(context, c.crackWidth2, QuantitySection)));
}

