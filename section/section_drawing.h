// The section picture: a SectionData, and its bars when a BarSet is given, fitted into a box
// of any canvas (the preview dialog, the zone pictures of the beam pages, report pictures).
// The section is filled grey with a dark-blue outline, optionally dimensioned; every placed
// bar is a black dot, transverse bars are legs (a circle on a ring).
#pragma once

#include "output/canvas.h"
#include "output/report_context.h"
#include "section/bar_set.h"
#include "section/section_data.h"
#include "section/section_outline.h"

// The bar positions of the section drawn last; each DrawSection call fills it anew.
extern BarPoint DrawBarPoints[kMaxBarPoints];

// Dimension flag 1 draws dimensions, other values do not. The texts are in the context's font
// and section unit. A type outside 0 to 4, or a section without a positive size to scale by,
// draws only the white box.
void DrawSection(Canvas* canvas, const CanvasRect& box, const ReportContext& context,
                 const SectionData* section, const BarSet* bars, int dimensionFlag);

// The type drawers. The origin is the device point of the vertical axis at the top edge
// (types 0 to 3) or the ring's centre; local x runs right from the axis, local y down from
// the top edge; k is device units per cm, th the text height; the texts take `style`.
void DrawSectionRect(Canvas* canvas, const SectionTextStyle& style, const SectionData* section,
                     double k, int originX, int originY, int th, const BarSet* bars,
                     int dimensionFlag, int count, const BarPoint* points);
void DrawSectionTBottom(Canvas* canvas, const SectionTextStyle& style, const SectionData* section,
                        double k, int originX, int originY, int th, const BarSet* bars,
                        int dimensionFlag, int count, const BarPoint* points);
void DrawSectionTTop(Canvas* canvas, const SectionTextStyle& style, const SectionData* section,
                     double k, int originX, int originY, int th, const BarSet* bars,
                     int dimensionFlag, int count, const BarPoint* points);
void DrawSectionI(Canvas* canvas, const SectionTextStyle& style, const SectionData* section,
                  double k, int originX, int originY, int th, const BarSet* bars, int dimensionFlag,
                  int count, const BarPoint* points);
void DrawSectionRing(Canvas* canvas, const SectionTextStyle& style, const SectionData* section,
                     double k, int originX, int originY, int th, const BarSet* bars,
                     int dimensionFlag, int count, const BarPoint* points);

// A vertical dimension of `length` cm from local (x, y) downwards, its line `offset` device
// units to the right of x (placement 1) or to the left (2). Returns 1, drawing nothing, when
// the text of `value` (cm) does not fit between the arrowheads; else 0. The texts use the
// style's fonts (the turned one for vertical texts), the plain one after.
int DrawSectionDimV(Canvas* canvas, const SectionTextStyle& style, int originX, int originY,
                    double k, double x, double y, double length, int offset, double value,
                    int placement, int th);
// Horizontal twin: from local (x, y) to the right, the line above y (1) or below (2).
int DrawSectionDimH(Canvas* canvas, const SectionTextStyle& style, int originX, int originY,
                    double k, double x, double y, double length, int offset, double value,
                    int placement, int th);
// The same dimensions with arrowheads from outside and the text beside the line, always drawn.
// Vertical (line to the left of x): 1 text above the upper end, 2 and 4 below the lower end,
// 3 left of the middle. Horizontal (line above y): 1 text right of the right end, 2 left of
// the left end, 3 above the middle, 4 below it.
void DrawSectionDimVAside(Canvas* canvas, const SectionTextStyle& style, int originX, int originY,
                          double k, double x, double y, double length, int offset, double value,
                          int placement, int th);
void DrawSectionDimHAside(Canvas* canvas, const SectionTextStyle& style, int originX, int originY,
                          double k, double x, double y, double length, int offset, double value,
                          int placement, int th);
