// The single-span beam's pictures of the loads page: the scheme of one load case, the M
// and Q curves of a case or of an envelope, and the value tip under the mouse. They draw on
// any canvas in the context's units and font and change none of their inputs.
#pragma once

#include <string>

#include "beam/beam_statics.h"
#include "beam/psbeam_state.h"
#include "output/canvas.h"
#include "output/report_context.h"

constexpr int kPSBeamPoints = kBeamPointsPerPart + 1;  // 241
constexpr int kPSBeamDiagramChoices = 17;              // 0 the case, 1..16 the envelopes

// Sorts loads by type, ascending; the order within a type is not kept.
void SortLoadsByType(BeamLoad* loads, int count);

// The case's loads over the span in the box: the beam, the summed uniform load with the
// self weight, the forces and moments (coincident ones merged), the partial loads and the
// chain of their positions. Nothing but the box's white on a span that is no positive number.
void DrawPSBeamScheme(Canvas* canvas, const CanvasRect& box, const ReportContext& context,
                      const BeamLoadCase& loadCase, double spanLength, const PSBeamState& state);

// The M curve (blue) and the Q curve (red) of `count` values each in the box, positive
// values below the axis, their extremes labelled; a null array is left out.
void DrawForceCurves(Canvas* canvas, const CanvasRect& box, const ReportContext& context,
                     const double* moments, const double* shears, int count);

// M and Q of point `index` (0..240) for a diagram choice: 0 the columns of `loadCase` in
// the force table (0 and 0 for no case), 4 g + e + 1 envelope e (Mmax, Mmin, Qmax, Qmin
// with its companion) of combination mode g.
void GetPSBeamDiagramValues(double* m, double* q, int index, int loadCase, int choice,
                            const BeamForceRow* forces, const BeamEnvelopeTables& envelopes);

// The whole diagram item: with choice 0 the case's scheme in the upper half and its curves
// in the lower; otherwise the chosen envelope's M in the upper half and Q in the lower
// (white with no case). The tables must hold the statics of `state`.
void DrawPSBeamDiagram(Canvas* canvas, const CanvasRect& box, const ReportContext& context,
                       const PSBeamState& state, int choice, int loadCase,
                       const BeamForceRow* forces, const BeamEnvelopeTables& envelopes);

// The tip at x of the range left..right: "L=...,M=...,Q=..." in the context's units; the
// point's index is clamped to 0..240 and an empty range reads as its left end.
std::string FormatPSBeamDiagramTip(const ReportContext& context, int left, int right, int x,
                                   const PSBeamState& state, int choice, int loadCase,
                                   const BeamForceRow* forces, const BeamEnvelopeTables& envelopes);
