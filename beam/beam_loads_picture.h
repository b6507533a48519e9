// The loads page's picture of a beam record: the static scheme of the shown case with its
// M and Q diagrams, or one of the sixteen envelopes, computed afresh on every paint; and
// the value tip read from the tables of the last paint, so that a tip never recomputes.
#pragma once

#include <string>

#include "beam/beam_load_page_rules.h"
#include "beam/beam_state.h"
#include "beam/beam_statics.h"
#include "output/canvas.h"
#include "output/report_context.h"

struct BeamLoadsView {
  int choice;    // 0 the shown case, 1..16 an envelope (beam_load_page_rules.h)
  int loadCase;  // the case of choice 0
  int partCode;  // the part the scheme marks
  LoadUnitFactors units;
};

// The tables a paint fills and the tip reads.
struct BeamLoadsTables {
  BeamForceRow* forces;           // kBeamForceRows rows
  BeamEnvelopeTables* envelopes;
  double* moments;                // kBeamForceRows values as drawn (user's units)
  double* shears;
  bool computed;                  // the statics of the last paint were done
};

// Computes the statics of the record and draws the view into the box: choice 0 the scheme
// in the upper half and its diagrams in the lower half, choices 1..16 the series' M in the
// upper and its Q in the lower half (nothing with no case). When the statics cannot be
// computed the scheme is drawn alone. The record is not changed; the texts are in the
// context's font and formats.
void DrawBeamLoadsView(Canvas* canvas, const CanvasRect& box, const ReportContext& context,
                       const BeamState& state, const BeamLoadsView& view, BeamLoadsTables* tables);

// The tip's text at pixel x of a drawing of the present parts between left and right, from
// the tables of the last paint; false (no tip) when there is nothing to read there.
bool BeamLoadsTip(const ReportContext& context, const BeamState& state, const BeamLoadsView& view,
                  const BeamLoadsTables& tables, int left, int right, int x, std::string* text);
