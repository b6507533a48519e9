// The section as the strength checks see it: concrete as rectangles, steel as bars with
// areas, and the resistance of a normal section in one plane by the codes' limit forces
// (rectangular stress block of Rb over the compressed zone, bar stresses by the relative
// depth of the zone).
#pragma once

#include "armdll/arm_materials.h"
#include "section/bar_set.h"
#include "section/section_data.h"

constexpr int kMaxArmRects = 3;
constexpr int kMaxArmBars = 160;

struct ArmRect {
  double x0, x1, y0, y1;  // cm; y up from the bottom face, x from the left edge
};

struct ArmBar {
  double x, y;   // cm
  double area;   // cm2
  int face;      // BarFace: bottom, top, side group 1 (kFaceSideLow), side group 2 (kFaceSideHigh)
};

struct ArmGeometry {
  int type;  // SectionType: the section codes 0 to 3, and a ring (code 4 or 6) as kSectionRing
  double outer, inner;  // ring: diameters (h and width are the outer one)
  double b, h, bf, hf, bf2, hf2;
  ArmRect rects[kMaxArmRects];
  int rectCount;
  double width;       // overall width
  double area;        // cm2
  double xc, yc;      // centroid
  double Ix, Iy;      // cm4 about the centroid, bending in plane 1 and plane 2
};

// One bending plane and direction of compression: depths t from the compressed face.
// A ring is taken as thin slices of equal depth.
constexpr int kRingSlices = 48;
constexpr int kMaxStrips = kRingSlices;
constexpr int kMaxLayers = kMaxArmBars;

struct ArmPlane {
  double stripT0[kMaxStrips], stripT1[kMaxStrips], stripW[kMaxStrips];
  int stripCount;
  double layerT[kMaxLayers], layerA[kMaxLayers];
  int layerCount;
  double depth;     // extent of the concrete along t
  double tc;        // depth of the concrete centroid
  double xLimit;    // beyond this zone depth nothing changes any more
  // A tension force between the resultants of the bars at the two faces of this plane is
  // taken by the bars alone (SNiP 3.27a, SP 6.2.20a): rectangles in both planes, T- and
  // I-forms in plane 1, not a ring.
  bool tensionBetweenFaces;
  // The layer of the bars at the compressed face, A's (-1 none): the layer nearest to it,
  // when it holds bars of the bottom or top face, lies in the half next to it and the other
  // half holds bars too; never in a ring. As the codes take A's in bending (SNiP 3.15-3.18,
  // SP 6.2.10-6.2.14) it works at Rsc only where x >= 2 t; in a shallower zone it is left
  // out (planes with tensionBetweenFaces: the force between the faces is the clause's) or
  // keeps only the tension of its law. At x = 2 t the curve runs straight from the one
  // state to the other: the bar's stress rising from 0 to Rsc with the zone's resultant at
  // the bar, that is the moment about A's, Rs As (h0 - a'). That is the rule of bending and
  // tension; compression counts A's at Rsc at any depth (SNiP 3.20, SP 6.2.17).
  int faceLayer;
};

// Limit forces per unit: MPa and cm, so forces in MPa*cm2 (100 N), moments in MPa*cm3.
struct ArmLimitState {
  double N;  // tension positive
  double M;  // positive when it compresses the compressed face of the plane
};

// Sizes a section is accepted with, cm (the range of the program's section pages): below
// the least the checks divide by what is next to nothing (the crack moment of a width of
// 1e-37 cm), above the greatest no member is.
constexpr double kMinSectionSize = 0.1;
constexpr double kMaxSectionSize = 1e4;

// False for a geometry that does not make a section (sizes not finite or outside
// kMinSectionSize ... kMaxSectionSize). A ring takes b as its outer and h as its inner
// diameter (0: a solid circle), its wall at least kMinSectionSize thick.
bool BuildArmGeometry(int type, double b, double h, double bf, double hf, double bf2,
                      double hf2, ArmGeometry* g);

// plane 1: bending in the plane of h (t from the top when topCompressed), plane 2: in the
// plane of b (t from the right edge when topCompressed, i.e. side 2 compressed).
void BuildArmPlane(const ArmGeometry& g, const ArmBar* bars, int barCount, int plane,
                   bool topCompressed, ArmPlane* p);

// The state at depth x; the face layer's Rsc counts from x = 2 t on (see faceLayer): the
// rule of bending and tension.
ArmLimitState LimitStateAtDepth(const ArmPlane& p, const ArmMaterials& m, double x);

// The state at depth x with the face layer at Rsc at any depth: the rule of compression.
ArmLimitState CompressionStateAtDepth(const ArmPlane& p, const ArmMaterials& m, double x);

// SNiP 3.27a, SP 6.2.20a: the load multiplier of a tension N > 0 with moment M (the plane's
// sense) whose line lies between the bars nearest and farthest from the compressed face,
// no concrete counted: N e <= Rs A's (h0 - a') and N e' <= Rs As (h0 - a'). Bars between
// the faces carry up to Rs in tension as the statics asks. -1 where the clause does not
// apply (compression, the force beyond the faces, a plane without it).
double TensionBetweenFacesMultiplier(const ArmPlane& p, const ArmMaterials& m, double N,
                                     double M);

// The limit states of one plane at the depths where bar stresses change law, at the
// strips' edges and evenly over the depth: the interaction curve as sampled before a load's
// crossing is refined. It depends on the plane and the materials only, so it is taken once
// and serves every load.
constexpr int kMaxFamilySamples = 2 * kMaxLayers + 2 * kMaxArmRects + 10;

struct ArmFamily {
  // Increasing depths, the first 0, none beyond the plane's xLimit; at the face layer's
  // 2 t the depth is there twice: the state just short of it, then the state at it.
  int count;
  double x[kMaxFamilySamples];
  ArmLimitState s[kMaxFamilySamples];  // M in the plane's own sense
  // The same states under the rule of compression (the face layer at Rsc at any depth,
  // CompressionStateAtDepth), that every compressed load scans.
  ArmLimitState compressed[kMaxFamilySamples];
};

void SampleArmFamily(const ArmPlane& p, const ArmMaterials& m, ArmFamily* f);

// The resistance of one plane in bending alone (N = 0), along the moment's direction: the
// same for every moment of one sense, so that a caller checking many loads on the same
// planes keeps it. -1: not taken yet.
struct ArmBendingResistance {
  double along[2] = {-1, -1};  // [hogging, sagging]: the moment below 0, above 0
};

// The load multiplier at which (N, M) times it reaches the resistance of the plane (M in
// the plane's global sense: positive compresses the top face, or side 2 in plane 2).
// `up` and `down` are the planes compressed at the top and at the bottom, with their
// sampled families. Returns a multiplier above 0, or 0 when the section has no resistance
// in that direction. A compression (N < 0) meets the curve of CompressionStateAtDepth,
// which at x = 0 runs on straight with A's taking 0 ... Rsc (the moment about A's); bending
// and tension the curve of LimitStateAtDepth. `depths`, when given, holds the zone depths
// of the crossings in the two families of a neighbouring load (0: none) to start from, and
// receives those found. `bending`, when given and no `depths` are, holds the resistance in
// bending alone of these planes, taken on the way.
double ResistanceMultiplier(const ArmPlane& up, const ArmFamily& upFamily, const ArmPlane& down,
                            const ArmFamily& downFamily, const ArmMaterials& m, double N,
                            double M, double* depths = nullptr,
                            ArmBendingResistance* bending = nullptr);

// The same, sampling the families on the way.
double ResistanceMultiplier(const ArmPlane& up, const ArmPlane& down, const ArmMaterials& m,
                            double N, double M);
