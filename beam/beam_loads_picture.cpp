// The loads page's picture of a beam record and its value tip.
#include "beam/beam_loads_picture.h"

#include "beam/beam_scheme.h"

namespace {

// The series of the view at every row, in the user's units.
void FillSeries(const BeamLoadsView& view, BeamLoadsTables* t) {
  for (int row = 0; row < kBeamForceRows; ++row) {
    double m = 0, q = 0;
    GetBeamDiagramValues(t->forces, *t->envelopes, row, view.loadCase, view.choice, &m, &q);
    t->moments[row] = m / view.units.moment;
    t->shears[row] = q / view.units.force;
  }
}

}  // namespace

void DrawBeamLoadsView(Canvas* canvas, const CanvasRect& box, const ReportContext& context,
                       const BeamState& state, const BeamLoadsView& view, BeamLoadsTables* t) {
  ClearBeamPicture(canvas, box);
  BeamStaticsResult statics = CalcBeamForces(state, state.loads, t->forces, t->envelopes);
  t->computed = statics.status == kBeamStaticsDone;
  const CanvasRect upper = {box.left, box.top, box.right, box.top + (box.bottom - box.top) / 2};
  const CanvasRect lower = {box.left, upper.bottom, box.right, box.bottom};
  if (view.choice == 0) {
    int shown = view.loadCase >= 0 && view.loadCase < kBeamMaxCases ? view.loadCase : 0;
    DrawBeamScheme(canvas, upper, context, state.loads.cases[shown], state, view.partCode);
    if (!t->computed) return;
    BeamLoadsView drawn = view;
    drawn.loadCase = shown;
    FillSeries(drawn, t);
    DrawBeamDiagram(canvas, lower, context, t->moments, t->shears, state.geometry,
                    kBeamPointsPerPart + 1);
    return;
  }
  if (!t->computed || UsedCaseCount(state.loads) == 0) return;
  FillSeries(view, t);
  DrawBeamDiagram(canvas, upper, context, t->moments, nullptr, state.geometry,
                  kBeamPointsPerPart + 1);
  DrawBeamDiagram(canvas, lower, context, nullptr, t->shears, state.geometry,
                  kBeamPointsPerPart + 1);
}

bool BeamLoadsTip(const ReportContext& context, const BeamState& state, const BeamLoadsView& view,
                  const BeamLoadsTables& t, int left, int right, int x, std::string* text) {
  if (!t.computed || UsedCaseCount(state.loads) == 0) return false;
  BeamDiagramPoint point = LocateBeamDiagramPoint(state.geometry, left, right, x);
  if (!point.found) return false;
  double m = 0, q = 0;
  if (!GetBeamDiagramValues(t.forces, *t.envelopes, point.row, view.loadCase, view.choice, &m, &q))
    return false;
  *text = FormatBeamDiagramTip(context, point.distance, m, q, view.units);
  return true;
}
