// What the section pictures share: local-to-device points, the section as a stack of centred
// rectangles, its filled and outlined shape, the ring and the ring's leader with its shelf,
// and the text style. DrawSection (with bars and dimensions) and DrawSectionResult (with the
// required areas) draw through these.
#pragma once

#include <cstdint>

#include "frame/config.h"  // FontSpec
#include "output/canvas.h"
#include "output/report_context.h"
#include "section/section_data.h"

// What the texts of a section picture take: the values in the context's units and
// separator, its font, and that font turned by 90 degrees for vertical texts.
struct SectionTextStyle {
  const ReportContext* context;
  FontSpec plain;
  FontSpec turned;
};
// The style of the context's font; a caller that wants another height sets it in the
// context it hands in.
SectionTextStyle MakeSectionTextStyle(const ReportContext& context);

// Device point of local (x, y): x to the right of the vertical axis, y down from the top
// edge (types 0 to 3) or from the ring's centre; k is device units per cm.
struct SectionLocal {
  int ox, oy;
  double k;
  int X(double x) const { return ox + DeviceUnits(x * k); }
  int Y(double y) const { return oy + DeviceUnits(y * k); }
};

// One part of a section of types 0 to 3: a rectangle centred on the axis, between the local
// heights yTop and yBottom (cm from the top edge).
struct SectionPart {
  double halfWidth, yTop, yBottom;
};

const int kMaxSectionParts = 3;

// The parts from the top edge down (rectangle 1; T-forms web and flange; I-form top flange,
// web, bottom flange); 0 for a ring or an unknown type.
int GetSectionParts(const SectionData* section, SectionPart parts[kMaxSectionParts]);

// The widest part's width and the height the picture is scaled by (the ring: its diameter
// both ways). False when either is not a positive number: such a section cannot be scaled.
bool GetSectionExtent(const SectionData* section, double* across, double* down);

// Fills the stacked parts with `fill` and outlines them with the 2-unit dark-blue pen.
void FillAndOutlineParts(Canvas* canvas, const SectionLocal& at, const SectionPart* parts,
                         int count, std::uint32_t fill);
// Fills the parts' shape inset by `inset` device units on every outer edge.
void FillPartsInset(Canvas* canvas, const SectionLocal& at, const SectionPart* parts, int count,
                    int inset, std::uint32_t fill);

// The ring (outer diameter b, inner h; a disc when h is 0) about the origin: filled with
// `fill`, both circles outlined with the 2-unit dark-blue pen.
void FillAndOutlineRing(Canvas* canvas, const SectionLocal& at, const SectionData* section,
                        std::uint32_t fill);

// A leader at 45 degrees toward the upper left of the centre, from `innerRadius` to
// `outerRadius` device units, a shelf to the left as long as `text` and the text centred on
// the shelf, 0.3 th above it. Drawn with the pen and font in force.
void DrawRingLeader(Canvas* canvas, const SectionLocal& at, double innerRadius,
                    double outerRadius, const char* text, int th);

void SetSectionOutlinePen(Canvas* canvas);
void SetSectionThinPen(Canvas* canvas);

// Width of `text` with the font in force.
int SectionTextWidth(Canvas* canvas, const char* text);
void WriteSectionText(Canvas* canvas, int x, int y, int align, const char* text);

const std::uint32_t kSectionWhite = 0xFFFFFF;
const std::uint32_t kSectionBlack = 0x000000;
const std::uint32_t kSectionSilver = 0xC0C0C0;
const std::uint32_t kSectionOutline = 0x800000;  // RGB(0, 0, 128)
const std::uint32_t kSectionRed = 0x0000FF;      // RGB(255, 0, 0)
