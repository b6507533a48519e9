// The rules of the beam modes' loads pages on the record: the part a new load goes on, the
// units of a load's value, a new load checked against its part, load cases added and
// deleted, the envelope series of the diagram choice and the point under the value tip.
// The pages only show, read and hand over.
#pragma once

#include <string>

#include "beam/beam_loads.h"
#include "beam/beam_statics.h"
#include "output/field_problem.h"
#include "output/report_context.h"
#include "section/member_ranges.h"

// The part code of entry `entry` of a part list (left cantilever, spans, right cantilever
// as present); the first listed part when the entry is outside.
int LoadPartCodeOfEntry(const BeamGeometry& geometry, int entry);

// The unit factors a page converts with: stored value = shown value x the factor.
struct LoadUnitFactors {
  double force;
  double length;
  double moment;
};
// The factor of a load's value for its type: force / length for distributed loads, force
// for a force, moment for a moment.
double LoadValueFactor(int loadType, const LoadUnitFactors& units);

// A load's value beyond what the statics accept for its type (GetBeamLoadLimit).
constexpr int kMsgLoadValueOutsideRange = 306;

// What is wrong with a load the user describes: the message (0 none, 1 a field that is no
// number, 300 outside its part, kMsgLoadValueOutsideRange a value beyond its type's limit),
// the field it concerns (kNewLoad*Field) and, for messages 1 and kMsgLoadValueOutsideRange,
// the range the field takes in stored units (N, N*m or N/m for the value, m for the position
// and length; a length must also be above 0) as its two arguments, which NewLoadRange reads.
constexpr int kNewLoadValueField = 120;
constexpr int kNewLoadPositionField = 121;
constexpr int kNewLoadLengthField = 14211;
ValueRange NewLoadRange(const FieldProblem& problem);
// The fields as read: `has*` false when a field holds no number. Values are in the
// user's units; the load (stored units) is filled when there is no problem.
struct NewLoadFields {
  int loadType;  // 0..3
  int partCode;
  bool hasValue, hasPosition, hasLength;
  double value, position, length;
};
FieldProblem MakeNewLoad(const NewLoadFields& fields, double partLength,
                         const LoadUnitFactors& units, BeamLoad* load);

// Appends the load to the case; false when the case already holds the most loads it can.
bool AppendBeamLoad(BeamLoadCase* loadCase, const BeamLoad& load);
// Sets the case's self-weight flag; true when it was set already (the page warns).
bool AddSelfWeight(BeamLoadCase* loadCase);

// A new last case with no loads and no self weight; its index, or -1 at ten cases.
int AddBeamLoadCase(BeamLoads* loads);
// Deletes case `index` (the later cases move down; no case left clears all ten); returns
// the case to show next (the one before, 0 for the first, -1 when none is left).
int DeleteBeamLoadCase(BeamLoads* loads, int index);

// The diagram choice: 0 the shown case, 4 g + e + 1 the extreme e (0 largest M, 1 smallest
// M, 2 largest Q, 3 smallest Q) of combination mode g.
constexpr int kBeamDiagramChoices = 17;
// M and Q of the choice at `row` (row 0..kBeamForceRows-1, loadCase 0..9 for choice 0);
// false for a choice, row or case outside.
bool GetBeamDiagramValues(const BeamForceRow* forces, const BeamEnvelopeTables& envelopes,
                          int row, int loadCase, int choice, double* m, double* q);

// The point of the beam under pixel `x` of a drawing of all present parts between `left`
// and `right`: its row and its distance from the start of its part (m). Not found when the
// point lies outside, the beam has no length or the part under it has length 0.
struct BeamDiagramPoint {
  bool found;
  int row;
  double distance;
};
BeamDiagramPoint LocateBeamDiagramPoint(const BeamGeometry& geometry, int left, int right, int x);

// "L=...,M=...,Q=..." of a point: the distance, M and Q divided by the unit factors and
// written in the formats of the context's units.
std::string FormatBeamDiagramTip(const ReportContext& context, double distance, double m,
                                 double q, const LoadUnitFactors& units);
