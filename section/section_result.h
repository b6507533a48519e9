// The section with the reinforcement areas a selection asked for, written at its faces and
// sides: the result previews of the beam and column reinforcement modes. No bars, no
// dimensions; a failed selection shows the section filled red.
#pragma once

#include "armdll/arm_records.h"
#include "output/canvas.h"
#include "section/section_data.h"
#include "section/section_outline.h"

// Areas (cm2) read from the result's first row: 0 bottom face, 1 top face, 2 sides of the
// part that meets the bottom face, 3 sides of the part that meets the top face, 5 and 6 the
// bottom and top faces of the second view, the symmetric choice, which has no side bars (5
// also the ring's value); a nonzero status, or one of
// these areas not a finite number, is a selection without a result.
//
// Fitted into `box` less th on every side, with no margin. The view flag matters for the
// rectangle and the I-form: 0 shows elements 0 to 3, 1 the second view. The texts are in the
// context's font (and that font turned for the sides) and separator. A type outside 0 to 4,
// or a section without a positive size to scale by, draws only the white box.
void DrawSectionResult(Canvas* canvas, const CanvasRect& box, const ReportContext& context,
                       const SectionData* section, const ArmPar* result, int th, int viewFlag);
// The same picture for the beam elevation preview's end sections.
void DrawBeamSectionResult(Canvas* canvas, const CanvasRect& box, const ReportContext& context,
                           const SectionData* section, const ArmPar* result, int th, int viewFlag);

// The type drawers, with the origin convention of the DrawSection drawers.
void DrawResultRect(Canvas* canvas, const SectionTextStyle& style, const SectionData* section,
                    double k, int originX, int originY, int th, const ArmPar* result, int viewFlag);
void DrawResultTBottom(Canvas* canvas, const SectionTextStyle& style, const SectionData* section,
                       double k, int originX, int originY, int th, const ArmPar* result);
void DrawResultTTop(Canvas* canvas, const SectionTextStyle& style, const SectionData* section,
                    double k, int originX, int originY, int th, const ArmPar* result);
void DrawResultI(Canvas* canvas, const SectionTextStyle& style, const SectionData* section,
                 double k, int originX, int originY, int th, const ArmPar* result, int viewFlag);
void DrawResultRing(Canvas* canvas, const SectionTextStyle& style, const SectionData* section,
                    double k, int originX, int originY, int th, const ArmPar* result);
