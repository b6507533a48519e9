// Limit moments: for every reinforcement zone of a beam with given bars (the beam checking
// or the deflection record) the bending moment its section with its bars can just carry,
// once positive and once negative, found by asking the library for the zone's utilisation
// under trial moments; and the diagram of these moments over the beam's design envelope.
//
// Portable: the search and the drawing; the page validates, shows the wait cursor and the
// dialog.
#pragma once

#include <cstdint>

#include "beam/beam_arm_contract.h"
#include "beam/beam_state.h"
#include "beam/beam_statics.h"
#include "output/canvas.h"
#include "output/report_context.h"

// The checks whose factors follow the bending moment; the detailing checks after them do
// not, and would leave the search nothing to converge on.
constexpr int kMomentCheckCount = 29;
// The largest trial moment (N*m): beyond it no section of the pages' sizes carries anything.
constexpr double kLimitMomentTrialBound = 1e12;
// What a zone gets that carries no moment of a direction (or none the search could find).
constexpr double kNoLimitMoment = -1e20;
// A stored value of this magnitude or more means no limit moment.
constexpr double kNoLimitMomentAbove = 1e18;

// The limit moments of the last search, per part and zone, each stored negated: -c for the
// trial moment c (N*m) at which the search stopped, so a positive limit moment is a
// negative number; kNoLimitMoment where there is none.
struct BeamLimitMomentTables {
  double positive[kBeamPartCount][kBeamMaxZones];
  double negative[kBeamPartCount][kBeamMaxZones];
};
extern BeamLimitMomentTables BeamLimitMoments;
// The record whose limit moments BeamLimitMoments holds; the dialog paints from it.
extern BeamState* LimitMomentsBeam;

using LimitMomentLibraryCall = void (*)(const ArmCallSettings& settings, ArmPar* arm,
                                        d9Char* chars, d10Tr* cracks, d11PA* present,
                                        float* forces, int16_t* groupFlags, int16_t* error,
                                        BarSet* rebar);

// The utilisation of zone `zone` of part `part` under the moment `moment` (N*m): the
// largest of the moment checks' factors, at least 0; not a number when the library gave
// one. Sets the zone's secondRows flag in the record.
double CheckBeamZoneAtMoment(BeamState* record, int part, int zone, double moment,
                             const ArmCallSettings& settings,
                             LimitMomentLibraryCall library = CallMainArmLimitMoment);

// Both searches of one zone: the trial starts at +1 (then -1) and is rescaled by the
// utilisation until it is within 0.0005 of 1; when rescaling overshoots, the trial is
// taken between the last moments below and above 1. A search that does not converge in
// its trials keeps the largest moment found below 1, or stores kNoLimitMoment. Returns 1
// (leaving the directions not searched yet as they were) when a utilisation is not a
// number, else 0.
int FindLimitMoments(BeamState* record, int part, int zone, const ArmCallSettings& settings,
                     double* positive, double* negative,
                     LimitMomentLibraryCall library = CallMainArmLimitMoment);

// Every zone of every present part into `tables` (cleared first). 1 when a search stopped
// on a utilisation that is not a number (the zones after it keep 0), else 0.
int ComputeBeamLimitMoments(BeamState* record, const ArmCallSettings& settings,
                            BeamLimitMomentTables* tables,
                            LimitMomentLibraryCall library = CallMainArmLimitMoment);

// The diagram: the beam's axis, supports and part lengths, the envelope of the largest and
// smallest design moments (computed from the record into `forces` and `envelopes`) and over
// it the limit moments of both tables as a bar per zone with its value; a zone without a
// limit moment is a red line on the axis. Values and lengths in the context's units and font.
void DrawLimitMomentDiagram(Canvas* canvas, const CanvasRect& box, const ReportContext& context,
                            const BeamState& record,
                            const BeamLimitMomentTables& tables, BeamForceRow* forces,
                            BeamEnvelopeTables* envelopes);

// The two envelope curves of the largest and smallest moments (rows as in the force table)
// scaled so that the larger of their magnitude and `limit` takes a quarter of the box's
// height; returns the scale in pixels per N*m (1.0 when both are below 1e-10).
double DrawMomentEnvelope(Canvas* canvas, const CanvasRect& box, const double* largest,
                          const double* smallest, const BeamGeometry& geometry, double limit);
