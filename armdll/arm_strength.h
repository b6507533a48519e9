// Strength of normal sections: the factor of one force row in one plane, with the
// accidental eccentricity and the effect of slenderness for compressed members.
#pragma once

#include "armdll/arm_input.h"
#include "armdll/arm_oblique.h"

// Factors stop here: a section without any resistance in a direction.
constexpr double kFactorCap = 1e6;

struct ArmPlanes {
  ArmPlane up[2], down[2];  // [plane 1, plane 2]
  // The interaction curve of each plane, sampled when a load first asks for it (a planar
  // member's second plane often is never asked); with the materials of BuildArmPlanes.
  mutable ArmFamily upFamily[2], downFamily[2];
  mutable bool sampled[2];
  // Each plane's resistance in bending alone, taken when a load first asks for it.
  mutable ArmBendingResistance bending[2];
  ArmMaterials materials;
  // The oblique check's grid of zone angles for these bars, taken when first asked for.
  mutable ObliqueAngles obliqueAngles;
  // The zone angle of the latest compressed oblique load on these bars and the direction of
  // that load (N and the two moments over their length): where the search for a load of
  // nearly that direction starts (the next group, a column's next station). Empty: theta 0;
  // BuildArmPlanes empties it, and so does a caller whose results must not depend on the
  // loads checked before.
  mutable ObliqueHint lastHint;
  mutable double lastDirection[3];
};

void BuildArmPlanes(const ArmInput& in, const ArmBar* bars, int barCount, ArmPlanes* p);

// The resistance multiplier of (N, M) in one plane (0 or 1), as ResistanceMultiplier.
double PlaneMultiplier(const ArmPlanes& planes, int plane, double N, double M,
                       double* depths = nullptr);

struct NormalResult {
  double factor;    // inverse of the load multiplier at which the section reaches resistance
  double critical;  // |N| / Ncr when slenderness counts, else 0
};

// plane 0 or 1; `design` the design row, `longTerm` its long-term part (for phi_l).
// `bars` are those `planes` were built from.
// Oblique bending with N: both moments together (0 when one of them is 0, and for a ring,
// which takes the resultant in NormalSectionFactor).
NormalResult ObliqueSectionFactor(const ArmInput& in, const ArmPlanes& planes,
                                  const ArmBar* bars, int barCount, double N, double M1,
                                  double M2, double Nl, double Ml1, double Ml2);

// The accidental eccentricity of a plane (cm): the caller's, or that of the code.
double AccidentalEccentricity(const ArmInput& in, int plane);

// A compressed member's eccentricity in one plane (cm, with the accidental one as the code
// adds it), the sense of its moment (+1 compresses the top face, or side 2; `sense` when M
// is 0) and its critical force (MPa*cm2, 0 when it is not slender). N below 0.
struct PlaneCompression {
  double e0, s, Ncr;
};
PlaneCompression CompressionOf(const ArmInput& in, const ArmPlanes& planes, int plane,
                               double N, double M, double Nl, double Ml, double sense);

NormalResult NormalSectionFactor(const ArmInput& in, const ArmPlanes& planes, int plane,
                                 double N, double M, double Nl, double Ml);

// Whether the factor of NormalSectionFactor (ObliqueSectionFactor) is at most `limit`, found
// without the factor itself where slenderness asks for a search: the choice of bars asks
// this of every trial.
bool NormalSectionHolds(const ArmInput& in, const ArmPlanes& planes, int plane, double N,
                        double M, double Nl, double Ml, double limit);
bool ObliqueSectionHolds(const ArmInput& in, const ArmPlanes& planes, const ArmBar* bars,
                         int barCount, double N, double M1, double M2, double Nl, double Ml1,
                         double Ml2, double limit);
