// The detailing rules of a checked column (see column_detailing.h).
#include "detailing/column_detailing.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "detailing/detailing_messages.h"
#include "frame/messages.h"
#include "section/bar_set.h"
#include "section/material_tables.h"
#include "section/section_data.h"

namespace {

// Turns a column record into the numbers of its reinforcement drawing: bar spacings, lap, tie
// shapes and counts, masses, and either the list of bent shapes or the values of a welded cage.
// ComputeDetailing first runs FindConstrInputProblem and returns an empty result if that finds a
// problem. It then fills materials and part 1's bar groups, and passes one shared ColumnDetailing
// to the round or the rectangular branch. MergeShapeItems comes last, because it reads the
// finished counts, lengths and masses. The record's metres and centimetres become millimetres on
// the way in.
constexpr float kPi = 3.14159265358979f;
// Both limits are inclusive and in centimetres, the unit of the record. A spacing of 0 means "not
// given" and is not measured against them.
constexpr float kMaxTieSpacingCm = 60.0f;
constexpr float kMinTieSpacingCm = 1.0f;
// Bars of the assortment: 3 to 60 mm; a group holds at most as many bars as a section may.
constexpr double kMinBarDiameter = 3.0, kMaxBarDiameter = 60.0;
constexpr int kMaxGroupBars = kMaxBarPoints;

// Written as a negated range so that NaN, which fails both comparisons, counts as bad too.
bool BadDiameter(double d) { return !(d >= kMinBarDiameter && d <= kMaxBarDiameter); }
bool BadCount(int n) { return n < 0 || n > kMaxGroupBars; }

// The bar groups of a part as the detailing sees them: switched-off groups are absent.
struct PartBars {
  float d, da, ds;  // mm
  int n, na, ns;
  float tieDiameter, tieSpacing;  // as given (mm, cm), 0 when not given
};

// Absent groups keep count and diameter 0, so later code tests the count and never the switches.
// For a ring the added and side groups are dropped whatever their switches say. Only the bottom
// face and side 1 are read; the opposite faces of a rectangle are taken as their mirrors.
PartBars ReadPartBars(const BarSet& bars, int sectionType) {
  PartBars p = {};
  p.d = static_cast<float>(bars.dBottom);
  p.n = bars.nBottom;
  if (sectionType != kSectionRing && bars.useAddBottom == 1 && bars.nAddBottom > 0) {
    p.da = static_cast<float>(bars.dAddBottom);
    p.na = bars.nAddBottom;
  }
  if (sectionType != kSectionRing && bars.useSide == 1 && bars.nSide1 > 0) {
    p.ds = static_cast<float>(bars.dSide1);
    p.ns = bars.nSide1;
  }
  if (bars.useTransverse == 1) {
    if (bars.dTrans1 > 0.0001) p.tieDiameter = static_cast<float>(bars.dTrans1);
    if (bars.sTrans1 > 0.0001) p.tieSpacing = static_cast<float>(bars.sTrans1);
  }
  return p;
}

bool Differ(double a, double b) { return std::fabs(a - b) > 0.0001; }

// Copies up to the first '|' or size - 1 characters. The buffer is zeroed first, so the result is
// terminated and its tail is clean, and whole arrays can later be copied with memcpy. `from` must
// not be null.
void CopyCut(char* to, int size, const char* from) {
  std::memset(to, 0, size);
  int i = 0;
  for (; i < size - 1 && from[i] && from[i] != '|'; ++i) to[i] = from[i];
}

// Keeps the class inside the steel table, since the index is added to a message number and also
// picks the standard.
int ClassIndex(int steelClass) { return std::clamp(steelClass, 0, kSteelClassCount - 1); }

// Design strength of the concrete, kgf/cm2: the class list of every mode starts 3 below
// the table (B3.5 is the table's fourth class).
float ConcreteRb(const ColumnState& column) {
  return static_cast<float>(
      GetConcreteRb(column.Concrete.concreteKind, column.Concrete.concreteClass + 3, 1));
}

float Mm(double cm) { return static_cast<float>(cm * 10.0); }

// Counts ties upwards from the end distance. With lengths 1200, 1200, 600, height 3000, end 20 and
// spacings 200, 250, 300: part 1 gives trunc(1180 / 200) + 1 = 6, part 2 gives trunc(1200 / 250) =
// 4, and the last gives trunc((3000 - 20 - 2200) / 300) + 1 = 3. The last part reads the counts
// below it, so parts must be computed in ascending order.
int TieCountOfPart(int part, int parts, float end, float height, const float* lengths,
                   const float* spacings, const int* counts) {
  float s = spacings[part];
  // Also catches NaN. A part without a usable spacing gets no ties instead of a division by zero.
  if (!(s > 0)) return 0;
  double count;
  if (part == 0) {
    count = std::trunc((lengths[0] - end) / s) + 1;
  } else if (part < parts - 1) {
    count = std::trunc(lengths[part] / s);
  } else {
    double below = 0;
    for (int j = 0; j < part; ++j) below += counts[j] * static_cast<double>(spacings[j]);
    count = std::trunc((height - end - below) / s) + 1;
  }
  // A short last part after wide spacings below would count backwards.
  if (!(count > 0)) return 0;
  // The cap is applied before the cast, because converting a double beyond the range of int is
  // undefined.
  return static_cast<int>(std::min(count, 1e6));
}

// Rs and Rb must share a unit, as only their ratio counts. With Rs / Rb = 25 and d = 20 the lap is
// (16.25 + 8) x 20 = 485, rounded up to 500. It never falls below 200 mm or 20 diameters. Rb must
// be above 0, which the input check ensures.
float LapLength(float Rs, float Rb, float d) {
  float lap = (0.65f * Rs / Rb + 8.0f) * d;
  lap = std::max(lap, 200.0f);
  lap = std::max(lap, 20.0f * d);
  RoundToStep(&lap, 2, 50.0f);
  return lap;
}

// The larger of 20 mm and the bar diameter, rounded up to 5 mm: a bar of 20 gives 20, a bar of 22
// gives 25.
float EndDistance(float d) {
  float e = std::max(20.0f, d);
  RoundToStep(&e, 2, 5.0f);
  return e;
}

void Round5(float* v, int mode) { RoundToStep(v, mode, 5.0f); }

int SumTies(const ColumnDetail& c) {
  int n = 0;
  for (int count : c.tieCount) n += count;
  return n;
}

// Step 2 and after of the circle: the closed round tie or the welded ring, the lap, the
// tie counts, the volume and the masses.
void DetailRound(ColumnDetailing* out, float Rb, const ColumnState& column, int option,
                 const float* lengths, float height) {
  ColumnDetail& c = out->detail;
  DetailMaterials& m = out->materials;
  float d = c.faceDiameter, t = c.tieDiameter;
  int n = c.faceCount;
  // The tie is laid on its own circle, outside the bars, so the lap of two spacings
  // between the ends is the lap the bent ring makes.
  float Dc = RingTieDiameter(c);
  // For a circle the two spacings hold one angle, first in radians and then in degrees; in a
  // rectangle the same fields are millimetres. Eight bars give 45 degrees. The input check refuses
  // fewer than 8, so n is never 0 here.
  c.barSpacing1 = 2 * kPi / n;
  c.barSpacing2 = 360.0f / n;
  c.orientation = 0;
  c.position[kPosFace] = 1;
  // A welded cage with ties under 10 mm takes the hooked closed tie as well; from 10 mm it gets a
  // plain welded ring. The closed tie is the circumference plus two bar spacings of overlap and
  // two hooks. For 8 bars of 20 in a 500 circle with cover 40 and a 10 mm tie: 430 pi goes up to
  // 1355, then 1355 + 338.75 + 150 goes up to 1845.
  if (option == kDetailTiedBars || t < 10) {
    float C = Dc * kPi;
    Round5(&C, 2);
    float hook;
    GetHookAllowance(d, t, &hook);
    float length = C + 2 * C / n + 2 * hook;
    Round5(&length, 2);
    c.closedTieLegs[0] = C;
    c.closedTieLegs[1] = hook;
    c.closedTieLength = length;
    c.closedTiesPerLevel = 1;
    c.position[kPosClosedTie] = 2;
    // The cage's masses and its sheet read the ring length from crossTieLength, so the closed
    // tie's length is stored there too.
    if (option == kDetailWeldedCages) {
      c.crossTieLength = length;
      c.faceBarsTotal = 1;
    }
  } else {
    float ring = Dc * kPi;
    Round5(&ring, 2);
    c.crossTieLength = ring;
    c.faceBarsTotal = 1;
  }
  if (option == kDetailWeldedCages) {
    c.position[kPosCage] = 1;
    c.position[kPosCrossTie] = 2;
  }
  // Must be set before the tie counts, which start at this distance.
  c.endDistance = EndDistance(d);
  c.lapLength = LapLength(m.Rs, Rb, d);
  int parts = column.PartCount;
  for (int i = 0; i < parts; ++i)
    c.tieCount[i] = TieCountOfPart(i, parts, c.endDistance, height, lengths, c.tieSpacing, c.tieCount);
  const float D = c.width;
  c.concreteVolume = kPi / 4 * (D / 1000) * (D / 1000) * (height / 1000);
  c.barLength = height + c.lapLength;
  c.unitMass[kMassFaceBar] = BarMass(d, c.barLength);
  AddBarMass(m.mainDiameterCount, m.mainDiameters, c.mainMasses, d, n * c.barLength);
  int N = SumTies(c);
  if (option == kDetailWeldedCages) {
    c.unitMass[kMassCrossTie] = BarMass(t, c.crossTieLength);
    AddBarMass(m.tieDiameterCount, m.tieDiameters, c.tieMasses, t,
               static_cast<float>(N) * c.crossTieLength);
    // The round cage is the whole column's reinforcement: n vertical bars and one ring for each
    // counted level.
    c.cageMass = n * c.unitMass[kMassFaceBar] + N * c.unitMass[kMassCrossTie];
  } else {
    c.unitMass[kMassClosedTie] = BarMass(t, c.closedTieLength);
    AddBarMass(m.tieDiameterCount, m.tieDiameters, c.tieMasses, t,
               static_cast<float>(N) * c.closedTieLength);
  }
}

// The tied rectangle's positions and tie shapes.
void DetailTiedRectangle(ColumnDetail* c) {
  float b = c->width, h = c->depth, a = c->cover, cs = c->smallerCover, d = c->faceDiameter;
  float da = c->addDiameter, ds = c->sideDiameter, t = c->tieDiameter;
  int n = c->faceCount, na = c->addCount, ns = c->sideCount;
  // DetailRectangle stores the spacings by shorter and longer side. This undoes the swap: sb runs
  // along the width b, sh along the depth h.
  float sb = c->orientation == 0 ? c->barSpacing1 : c->barSpacing2;
  float sh = c->orientation == 0 ? c->barSpacing2 : c->barSpacing1;
  int next = 1;
  // Groups whose diameters agree in whole millimetres share a position number. With face bars of
  // 20 and both added and side bars of 16, the face is 1, the other two are 2, and the closed tie
  // becomes 3.
  c->position[kPosFace] = next;
  if (na > 0) {
    c->position[kPosAdd] = std::trunc(da) == std::trunc(d) ? c->position[kPosFace] : ++next;
  }
  if (ns > 0) {
    if (std::trunc(ds) == std::trunc(d)) c->position[kPosSide] = c->position[kPosFace];
    else if (na > 0 && std::trunc(ds) == std::trunc(da)) c->position[kPosSide] = c->position[kPosAdd];
    else c->position[kPosSide] = ++next;
  }
  // L is the tie's leg along the longer side of the section, S the one along the shorter. A square
  // goes through the first branch.
  float L, S;
  if (h >= b) {
    L = h - 2 * cs;
    S = b - 2 * a;
  } else {
    L = b - 2 * a;
    S = h - 2 * cs;
  }
  Round5(&L, 1);
  Round5(&S, 1);
  float hook;
  GetHookAllowance(d, t, &hook);
  // With no side bar or one, a single closed tie surrounds the section, and its length carries two
  // hooks. For L = 520, S = 320 and hook 75 it is 2 x (520 + 320 + 75) = 1830.
  if (ns < 2) {
    c->closedTiesPerLevel = 1;
    c->closedTieLegs[0] = L + hook;
    c->closedTieLegs[1] = S;
    c->closedTieLegs[2] = L;
    c->closedTieLength = 2 * (L + S + hook);
  } else {
    // Two overlapping ties per level, each spanning ns of the ns + 1 spaces along the side. With
    // ns = 3, sh = 130, d = 20, S = 320 and hook 75, the leg is 410, the leg with its hook 485,
    // and the length 640 + 485 + 75 + 410 = 1610.
    c->closedTiesPerLevel = 2;
    float leg = ns * sh + d;
    float longLeg = leg + hook;
    Round5(&longLeg, 2);
    c->closedTieLegs[0] = longLeg;
    c->closedTieLegs[1] = S;
    c->closedTieLegs[2] = leg;
    c->closedTieLength = 2 * S + longLeg + hook + leg;
  }
  c->position[kPosClosedTie] = ++next;
  float sideHook;
  GetHookAllowance(ds, t, &sideHook);
  // Each of the two ties spans ns spaces from its own corner, so the first and last side bars
  // already sit at a tie's leg. The ns - 2 bars between them are held by links, each of length S
  // with a hook at both ends.
  if (ns > 2) {
    c->linksPerLevel = ns - 2;
    c->linkHook = sideHook;
    c->linkLeg = S;
    c->linkLength = S + 2 * sideHook;
    c->position[kPosLink] = ++next;
  }
  int faceBars = n + na;
  // From five bars on a face, and only if there are side bars, the inner face bars get ties of
  // their own: one diamond tie for a single side bar, two inner ties for more. Exactly five bars
  // give a pointed shape with no flat part (mode 1); more give a flat one (mode 2).
  if (faceBars >= 5 && ns >= 1) {
    int mode = faceBars == 5 ? 1 : 2;
    float flat = faceBars == 5 ? 0.0f : S - 4 * sb + d;
    if (ns == 1) {
      float half = 0;
      c->diamondTiesPerLevel = 1;
      c->diamondTieLength = GetDiamondTieLength(L, S, sideHook, flat, &half, mode);
      c->diamondTieDims[0] = half + sideHook;
      c->diamondTieDims[1] = flat;
      c->diamondTieDims[2] = half;
      c->position[kPosDiamondTie] = ++next;
    } else {
      float slope = 0;
      float first = (faceBars == 5 ? c->barSpacing1 : c->barSpacing2) + d;
      c->innerTiesPerLevel = 2;
      c->innerTieLength = GetInnerTieLength(first, S, sideHook, flat, &slope, mode);
      c->innerTieSlope = slope;
      c->innerTieFlat = flat;
      c->position[kPosInnerTie] = ++next;
    }
  }
}

// The order inside matters: spacings and orientation come first because DetailTiedRectangle reads
// them, then the end distance, then the tie counts, and last the masses, which multiply those
// counts by the lengths.
void DetailRectangle(ColumnDetailing* out, float Rb, const ColumnState& column, int option,
                     const float* lengths, float height) {
  ColumnDetail& c = out->detail;
  DetailMaterials& m = out->materials;
  float b = c.width, h = c.depth, a = c.cover, cs = c.smallerCover;
  float d = c.faceDiameter, da = c.addDiameter, ds = c.sideDiameter, t = c.tieDiameter;
  int n = c.faceCount, na = c.addCount, ns = c.sideCount;
  // The distance between the axes of the outer bars divided by the number of spaces. For b = 400,
  // cover 40, bars of 20 and five bars on the face it is 300 / 4 = 75. The check for at least two
  // face bars keeps the divisor above 0.
  float alongB = (b - 2 * cs - d) / (n + na - 1);
  float alongH = (h - 2 * a - d) / (ns + 1);
  Round5(&alongB, 1);
  Round5(&alongH, 1);
  // barSpacing1 always belongs to the shorter side of the section and barSpacing2 to the longer.
  // Orientation 0 records that the width is the shorter side, or that the section is square.
  if (h >= b) {
    c.barSpacing1 = alongB;
    c.barSpacing2 = alongH;
    c.orientation = 0;
  } else {
    c.barSpacing1 = alongH;
    c.barSpacing2 = alongB;
    c.orientation = 1;
  }
  if (option == kDetailWeldedCages) {
    c.sideBarsTotal = ns;
    c.faceBarsTotal = n + na;
    int next = 1;
    c.position[kPosCage] = next;
    if (ns > 0) c.position[kPosSide] = ++next;
    if (c.sideBarsTotal > 0) c.position[kPosTransverse] = ++next;
    if (c.faceBarsTotal > 0) c.position[kPosCrossTie] = ++next;
  } else {
    DetailTiedRectangle(&c);
  }
  c.endDistance = EndDistance(d);
  c.lapLength = LapLength(m.Rs, Rb, d);
  c.concreteVolume = (b / 1000) * (h / 1000) * (height / 1000);
  int parts = column.PartCount;
  for (int i = 0; i < parts; ++i)
    c.tieCount[i] = TieCountOfPart(i, parts, c.endDistance, height, lengths, c.tieSpacing, c.tieCount);
  // Measured between the axes of the outer bars, because half a diameter is taken off at each end.
  // Rounding is downwards. The transverse bar then runs 20 mm past each axis: 400 - 80 - 20 = 300,
  // so its length is 340.
  float clear = b - 2 * cs - d;
  Round5(&clear, 0);
  c.clearFaceWidth = clear;
  float transverse = clear + 40;
  Round5(&transverse, 1);
  c.transverseLength = transverse;
  // Under 10 mm the cross tie is bent, and this length leaves out its hooks, which are added where
  // the mass is computed. From 10 mm it is a straight piece running 20 mm past the bar axes. For h
  // = 600, cover 40 and d = 20 the results are 520 and 540.
  if (t < 10) {
    float cross = h - 2 * a;
    if (h >= b) Round5(&cross, 1);
    c.crossTieLength = cross;
  } else {
    float cross = h - 2 * a - d + 40;
    Round5(&cross, 1);
    c.crossTieLength = cross;
  }
  c.barLength = height + c.lapLength;
  c.unitMass[kMassFaceBar] = BarMass(d, c.barLength);
  // An absent group has diameter 0, so its unit mass is 0 and no condition is needed.
  c.unitMass[kMassAddBar] = BarMass(da, c.barLength);
  c.unitMass[kMassSideBar] = BarMass(ds, c.barLength);
  // The top face and the second side mirror the groups of part 1.
  AddBarMass(m.mainDiameterCount, m.mainDiameters, c.mainMasses, d, 2.0f * n * c.barLength);
  AddBarMass(m.mainDiameterCount, m.mainDiameters, c.mainMasses, da, 2.0f * na * c.barLength);
  AddBarMass(m.mainDiameterCount, m.mainDiameters, c.mainMasses, ds, 2.0f * ns * c.barLength);
  float N = static_cast<float>(SumTies(c));
  auto addTies = [&](float pieces, float length) {
    AddBarMass(m.tieDiameterCount, m.tieDiameters, c.tieMasses, t, pieces * length);
  };
  if (option == kDetailWeldedCages) {
    float hook;
    GetHookAllowance(d, t, &hook);
    // The mass of a bent cross tie includes both hooks: 520 + 2 x 75 = 670 mm.
    float crossPiece = t < 10 ? c.crossTieLength + 2 * hook : c.crossTieLength;
    c.unitMass[kMassTransverse] = BarMass(t, c.transverseLength);
    c.unitMass[kMassCrossTie] = BarMass(t, crossPiece);
    // Each level takes ns + 2 transverse bars, one for each row of side bars and one for each of
    // the two faces, and a cross tie for each face bar.
    addTies(N * (ns + 2), c.transverseLength);
    addTies(N * (n + na), crossPiece);
    // Covers one flat cage: the bars of one face and one transverse bar per level. Side bars and
    // cross ties are not part of it.
    c.cageMass = n * c.unitMass[kMassFaceBar] + na * c.unitMass[kMassAddBar] +
                 N * c.unitMass[kMassTransverse];
  } else {
    // Shapes that this section does not use still have length 0 and no pieces per level, so these
    // lines add nothing for them.
    c.unitMass[kMassLink] = BarMass(t, c.linkLength);
    c.unitMass[kMassInnerTie] = BarMass(t, c.innerTieLength);
    c.unitMass[kMassClosedTie] = BarMass(t, c.closedTieLength);
    c.unitMass[kMassDiamondTie] = BarMass(t, c.diamondTieLength);
    addTies(N * c.linksPerLevel, c.linkLength);
    addTies(N * c.innerTiesPerLevel, c.innerTieLength);
    addTies(N * c.closedTiesPerLevel, c.closedTieLength);
    addTies(N * c.diamondTiesPerLevel, c.diamondTieLength);
  }
}

// Decides which pieces share a row: kind, diameter, length, the three dimensions, class and
// standard must agree exactly. Position, pieces and mass are not compared.
bool SameItem(const BarShapeItem& a, const BarShapeItem& b) {
  return a.kind == b.kind && a.diameter == b.diameter && a.developedLength == b.developedLength &&
         a.dims[0] == b.dims[0] && a.dims[1] == b.dims[1] && a.dims[2] == b.dims[2] &&
         std::strcmp(a.className, b.className) == 0 && std::strcmp(a.standard, b.standard) == 0;
}

// An equal shape adds its pieces to the existing row, which keeps its own position and mass. The
// list holds at most kMaxShapeItems rows.
void AppendItem(ColumnDetailing* out, const BarShapeItem& item) {
  for (int i = 0; i < out->shapeCount; ++i) {
    if (SameItem(out->shapes[i], item)) {
      out->shapes[i].pieces = static_cast<short>(out->shapes[i].pieces + item.pieces);
      return;
    }
  }
  if (out->shapeCount < kMaxShapeItems) out->shapes[out->shapeCount++] = item;
}

// The sheets store counts as short, so a count is held at 32767 instead of wrapping to a negative
// number.
short Pieces(int count) { return static_cast<short>(std::clamp(count, 0, 32767)); }

// Fills what the bent shapes have in common. Dimensions, hooks and radius stay 0 unless the caller
// sets them afterwards.
BarShapeItem TieItem(const ColumnDetailing& out, int kind, int position, int pieces,
                     float length, float mass) {
  BarShapeItem item = {};
  item.position = static_cast<short>(position);
  item.kind = static_cast<short>(kind);
  item.present = 1;
  item.pieces = Pieces(pieces);
  item.developedLength = length;
  item.diameter = out.detail.tieDiameter;
  item.mass = mass;
  CopyCut(item.className, sizeof item.className, out.materials.tieClassName);
  std::memcpy(item.standard, out.materials.tieStandard, sizeof item.standard);
  return item;
}

// Only copies and regroups finished values, so it must run after the counts, lengths and masses
// are known.
void FillCageSheet(ColumnDetailing* out, int sectionType) {
  const ColumnDetail& c = out->detail;
  const DetailMaterials& m = out->materials;
  CageSheetData& g = out->cage;
  g = CageSheetData{};
  g.markNumber = 1;
  g.faceCount = static_cast<short>(c.faceCount);
  g.faceDiameter = c.faceDiameter;
  CopyCut(g.mainClassName, sizeof g.mainClassName, m.mainClassName);
  std::memcpy(g.mainStandard, m.mainStandard, sizeof g.mainStandard);
  g.addCount = static_cast<short>(c.addCount);
  // For a ring the shared field carries the tie's radius instead of a diameter, rounded up to 5
  // mm: 428 / 2 = 214 becomes 215.
  if (sectionType == kSectionRing) {
    float radius = RingTieDiameter(c) / 2;
    RoundToStep(&radius, 2, 5.0f);
    g.addDiameterOrRadius = radius;
    g.angleSteps[0] = c.barSpacing1;
    g.angleSteps[1] = c.barSpacing2;
    g.transverseLength = c.crossTieLength;  // the ring, or the closed tie under 10 mm
  } else {
    g.addDiameterOrRadius = c.addDiameter;
    g.transverseLength = c.transverseLength;
  }
  g.endDistance = c.endDistance;
  g.clearFaceWidth = c.clearFaceWidth;
  g.tieDiameter = c.tieDiameter;
  CopyCut(g.tieClassName, sizeof g.tieClassName, m.tieClassName);
  std::memcpy(g.tieStandard, m.tieStandard, sizeof g.tieStandard);
  for (int i = 0; i < kColumnMaxParts; ++i) {
    g.tieCount[i] = Pieces(c.tieCount[i]);
    g.tieSpacing[i] = c.tieSpacing[i];
    int count = c.tieCount[i];
    // In a lower part the last space leads to the next part's first tie, so there are as many
    // spaces as ties; the topmost part has one fewer. Counts 6, 4, 3 at 200, 250, 300 give 1200,
    // 1000 and 600. The index test comes first so that i + 1 stays inside the array.
    bool topmost = i == kColumnMaxParts - 1 || c.tieCount[i + 1] == 0;
    if (i == kColumnMaxParts - 1 && count <= 0) continue;
    float spaced = (topmost ? count - 1 : count) * c.tieSpacing[i];
    // A part without ties would give -1 spaces when it counts as topmost; its length is held at 0.
    g.spacedLength[i] = std::max(0.0f, spaced);
  }
  g.barLength = c.barLength;
  g.cageMass = c.cageMass;
  out->cageValid = true;
}

// A welded cage fills the cage sheet and lists a bent shape only for the hooked cross ties of a
// rectangle, under 10 mm. Tied bars add one row per tie shape in use, with pieces equal to the
// summed tie levels times the pieces per level.
void MergeShapeItems(ColumnDetailing* out, int option, int sectionType) {
  const ColumnDetail& c = out->detail;
  int N = SumTies(c);
  if (option == kDetailWeldedCages) {
    FillCageSheet(out, sectionType);
    if (sectionType != kSectionRing && c.tieDiameter < 10) {
      float hook;
      GetHookAllowance(c.faceDiameter, c.tieDiameter, &hook);
      BarShapeItem item = TieItem(*out, 1, c.position[kPosCrossTie], N * (c.faceCount + c.addCount),
                                  c.crossTieLength, c.unitMass[kMassCrossTie]);
      item.hooks = 1;
      item.hookAllowance = hook;
      AppendItem(out, item);
    }
    return;
  }
  if (sectionType == kSectionRing) {
    if (c.closedTiesPerLevel > 0) {
      BarShapeItem item = TieItem(*out, 6, 2, N * c.closedTiesPerLevel, c.closedTieLength,
                                  c.unitMass[kMassClosedTie]);
      item.circleBars = c.faceCount;
      // For a circle, leg 0 is the rounded circumference and leg 1 the hook, unlike the rectangle,
      // where the legs are sides of the tie.
      item.hookAllowance = c.closedTieLegs[1];
      item.dims[0] = c.closedTieLegs[0];
      item.dims[1] = c.barSpacing1;
      item.dims[2] = c.barSpacing2;
      item.radius = RingTieDiameter(c) / 2;
      AppendItem(out, item);
    }
    return;
  }
  if (c.linksPerLevel > 0) {
    BarShapeItem item = TieItem(*out, 7, c.position[kPosLink], N * c.linksPerLevel, c.linkLength,
                                c.unitMass[kMassLink]);
    item.hooks = 1;
    item.hookAllowance = c.linkHook;
    item.dims[0] = c.linkLeg;
    AppendItem(out, item);
  }
  if (c.innerTiesPerLevel > 0) {
    BarShapeItem item = TieItem(*out, 8, c.position[kPosInnerTie], N * c.innerTiesPerLevel,
                                c.innerTieLength, c.unitMass[kMassInnerTie]);
    item.dims[0] = c.innerTieFlat;
    item.dims[1] = c.innerTieSlope;
    AppendItem(out, item);
  }
  if (c.closedTiesPerLevel > 0) {
    BarShapeItem item = TieItem(*out, 4, c.position[kPosClosedTie], N * c.closedTiesPerLevel,
                                c.closedTieLength, c.unitMass[kMassClosedTie]);
    // The order changes here: the item takes the short side first, then the long leg with its
    // hook, then the plain leg.
    item.dims[0] = c.closedTieLegs[1];
    item.dims[1] = c.closedTieLegs[0];
    item.dims[2] = c.closedTieLegs[2];
    AppendItem(out, item);
  }
  if (c.diamondTiesPerLevel > 0) {
    BarShapeItem item = TieItem(*out, 5, c.position[kPosDiamondTie], N * c.diamondTiesPerLevel,
                                c.diamondTieLength, c.unitMass[kMassDiamondTie]);
    item.dims[0] = c.diamondTieDims[1];
    item.dims[1] = c.diamondTieDims[0];
    item.dims[2] = c.diamondTieDims[2];
    AppendItem(out, item);
  }
}

bool Finite(const float* values, int count) {
  for (int i = 0; i < count; ++i)
    if (!std::isfinite(values[i])) return false;
  return true;
}

}  // namespace

// Mode 1 goes to the nearest step, with an exact half going down; mode 2 goes up; any other mode
// cuts towards zero. With step 5, 513 becomes 515 in mode 1 and 510 in mode 0, and 1831.25 becomes
// 1835 in mode 2. The small tolerance in mode 2 keeps float noise on an exact multiple from adding
// a whole step.
void RoundToStep(float* value, int mode, float step) {
  float n = std::trunc(*value / step);
  float f = *value / step - n;
  if (mode == 1 && f > 0.5f) n += 1;
  if (mode == 2 && f > 0.0001f) n += 1;
  *value = n * step;
}

// Allowance for one hook, growing with the bar it bends around and with the tie itself. A bar of
// 20 with a tie of 8 gives 75; a bar of 32 with a tie of 12 gives 75 + 15 + 15 = 105.
void GetHookAllowance(float d, float t, float* allowance) {
  int row = d < 28 ? 0 : d < 36 ? 1 : 2;
  *allowance = 75.0f + 15.0f * row + (t < 12 ? 0.0f : 15.0f);
}

// Leaves the value untouched for bars of 14 mm and less, so the caller must set a default first. A
// bar of 25 gives 8.
void GetTieDiameter(float d, float* diameter) {
  if (d > 32) *diameter = 10;
  else if (d > 22) *diameter = 8;
  else if (d > 20) *diameter = 6;
  else if (d > 14) *diameter = 5;
}

// The result is in millimetres. The column is the first upper limit not below d, and bars over 32
// take the last one. For d = 20 and Rs under 4000 it is 400 in welded cages and 300 for tied bars.
// If Rs is not finite the caller's value stays.
void GetTieSpacing(float d, float Rs, int tied, float* spacing) {
  static const float kRows[4][9] = {
      {250, 300, 350, 400, 450, 500, 500, 500, 500},  // welded, Rs < 4000
      {150, 250, 250, 300, 350, 350, 400, 400, 400},  // welded, Rs > 4500
      {150, 250, 250, 300, 350, 350, 400, 450, 500},  // tied, Rs < 4000
      {150, 200, 200, 250, 250, 300, 350, 400, 400},  // tied, Rs > 4500
  };
  static const float kUpper[8] = {14, 16, 18, 20, 22, 25, 28, 32};
  if (!std::isfinite(Rs)) return;
  int column = 8;
  for (int i = 0; i < 8; ++i) {
    if (d <= kUpper[i]) {
      column = i;
      break;
    }
  }
  // Strengths from 4000 to 4500 (A500 is 4080) take the stricter row of the stronger steel.
  int row = (tied ? 2 : 0) + (Rs < 4000 ? 0 : 1);
  *spacing = kRows[row][column];
}

// In mode 1 the tie is a rhombus inscribed in A x B, so its four sides add up to twice the
// diagonal s. For A = 300, B = 400 and hook 75, s is 500, the length 1150 and one side 250.
// Rounding s up to an even number keeps the half in whole millimetres.
float GetDiamondTieLength(float A, float B, float hook, float f, float* half, int mode) {
  float s, length;
  if (mode == 1) {
    s = std::sqrt(A * A + B * B);
    RoundToStep(&s, 2, 2.0f);
    length = (s + hook) * 2;
  } else {
    s = std::sqrt(A * A + (B - f) * (B - f));
    RoundToStep(&s, 2, 2.0f);
    length = (2 * s + f + hook) * 2;
  }
  *half = s / 2;
  RoundToStep(&length, 2, 5.0f);
  return length;
}

// Two slopes across the full depth A, each over half the width, with a hook at both ends; mode 2
// adds the flat f between them. For A = 400, B = 700, f = 100 and hook 75, each slope is 500 and
// the length 1000 + 100 + 150 = 1250. Here `slope` returns the whole slope, not half of it.
float GetInnerTieLength(float A, float B, float hook, float f, float* slope, int mode) {
  float s, length;
  if (mode == 1) {
    s = std::sqrt(A * A + B * B / 4);
    RoundToStep(&s, 2, 2.0f);
    length = (s + hook) * 2;
  } else {
    s = std::sqrt(A * A + (B - f) * (B - f) / 4);
    RoundToStep(&s, 2, 2.0f);
    length = 2 * s + f + 2 * hook;
  }
  *slope = s;
  RoundToStep(&length, 2, 5.0f);
  return length;
}

float BarCentreInset(float cover, float barDiameter) { return cover + barDiameter / 2; }

// Diameter of the tie's centre line, lying against the outside of the bars. Width 500, cover 40
// and bars of 20 put the bar axes on a circle of 400; a tie of 8 then runs on 428.
float RingTieDiameter(const ColumnDetail& c) {
  const float barCircle = c.width - 2 * BarCentreInset(c.cover, c.faceDiameter);
  return barCircle + c.faceDiameter + c.tieDiameter;
}

float BarMass(float diameter, float length) {
  return 2.4661505e-5f * (diameter / 2) * (diameter / 2) * length;
}

// Diameters are matched by their whole millimetres. The first match takes the mass, so two groups
// of equal diameter gather in one slot. A diameter missing from the list, such as the 0 of an
// absent group, adds nothing.
void AddBarMass(short count, const short* diameters, float* masses, float diameter,
                float totalLength) {
  short whole = static_cast<short>(std::trunc(diameter));
  for (int i = 0; i < count; ++i) {
    if (diameters[i] == whole) {
      masses[i] += BarMass(diameter, totalLength);
      return;
    }
  }
}

const char* BarStandard(int steelClass) {
  if (steelClass == 6) return "\xC3\xCE\xD1\xD2 6727-80*";            // "ГОСТ 6727-80*"
  if (steelClass == 7 || steelClass == 8) return "\xD1\xD2\xCE \xC0\xD1\xD7\xCC 7-93";  // "СТО АСЧМ 7-93"
  return "\xC3\xCE\xD1\xD2 5781-82*";                                  // "ГОСТ 5781-82*"
}

namespace {

// An error of the check before the sheet opens, shown over the page in use.
FieldProblem ConstrProblem(int message, int part) {
  // The part number becomes an argument only when a part is to blame; ConstrProblemPart reads it
  // back and returns 0 otherwise.
  FieldProblem problem = part > 0 ? MakeFieldProblem(kProblemError, message, {ArgCount(part)})
                                  : MakeFieldProblem(kProblemError, message, {});
  problem.page = -1;
  return problem;
}

}  // namespace

int ConstrProblemPart(const FieldProblem& problem) {
  if (problem.argumentCount < 1 || problem.arguments[0].kind != kArgCount) return 0;
  return static_cast<int>(problem.arguments[0].value);
}

// Returns the first problem found, or message 0 when the column can be detailed. ComputeDetailing
// relies on it: the divisors used later, such as the number of spaces, the bars of a circle and
// Rb, are not tested again.
FieldProblem FindConstrInputProblem(const ColumnState& column) {
  const int type = column.Section.type;
  const BarSet& bars = column.PartBars[0];
  const PartBars p = ReadPartBars(bars, type);
  if (type != kSectionRect && type != kSectionRing) return ConstrProblem(kMsgDetailSectionType, 0);
  // The groups the sheet draws: counts and diameters of the assortment.
  if (BadCount(bars.nBottom) || (bars.useAddBottom == 1 && BadCount(bars.nAddBottom)) ||
      (bars.useSide == 1 && BadCount(bars.nSide1)) || BadCount(bars.nTop) ||
      BadCount(bars.nSide2) || BadCount(bars.nAddTop))
    return ConstrProblem(kMsgDetailBarCount, 1);
  // A diameter matters only for a group that has bars, so an unused group may hold any value.
  if ((p.n > 0 && BadDiameter(p.d)) || (p.na > 0 && BadDiameter(p.da)) ||
      (p.ns > 0 && BadDiameter(p.ds)))
    return ConstrProblem(kMsgDetailDiameter, 1);
  if (type == kSectionRect) {
    // The detailing draws the top face and the second side as mirrors of the first.
    if (bars.nTop != bars.nBottom || (bars.nTop > 0 && Differ(bars.dTop, bars.dBottom)))
      return ConstrProblem(kMsgDetailNoFaceMirror, 0);
    if (bars.useSide == 1 && bars.nSide2 > 0 &&
        (bars.nSide2 != bars.nSide1 || Differ(bars.dSide2, bars.dSide1)))
      return ConstrProblem(kMsgDetailNoFaceMirror, 0);
    bool addBottom = bars.useAddBottom == 1 && bars.nAddBottom > 0;
    bool addTop = bars.useAddTop == 1 && bars.nAddTop > 0;
    if (addBottom != addTop ||
        (addTop && (bars.nAddTop != bars.nAddBottom || Differ(bars.dAddTop, bars.dAddBottom))))
      return ConstrProblem(kMsgDetailNoAddMirror, 0);
    if (p.n < 2) return ConstrProblem(kMsgDetailTooFewBars, 0);
    // The outer bars must keep a positive distance between their axes in both directions,
    // otherwise the spacings would be zero or negative.
    float cs = Mm(std::min(column.Section.a, column.Section.a2));
    if (Mm(column.Section.b) - 2 * cs - p.d <= 0 || Mm(column.Section.h) - 2 * Mm(column.Section.a) - p.d <= 0)
      return ConstrProblem(kMsgDetailBarsDoNotFit, 0);
  } else if (type == kSectionRing) {
    if (bars.useAddBottom == 1 && bars.nAddBottom > 0) return ConstrProblem(kMsgDetailRingAddBars, 0);
    if (p.n < 8) return ConstrProblem(kMsgDetailTooFewBars, 0);
    if (Mm(column.Section.b) - 2 * Mm(column.Section.a) - p.d <= 0) return ConstrProblem(kMsgDetailBarsDoNotFit, 0);
  }
  int parts = std::clamp(column.PartCount, 1, kColumnMaxParts);
  for (int i = 0; i < parts; ++i) {
    PartBars part = ReadPartBars(column.PartBars[i], type);
    // A spacing of 0 passes, since ComputeDetailing then takes one from the table. Parts are
    // reported counting from 1.
    if (part.tieSpacing > 0 && (part.tieSpacing < kMinTieSpacingCm || part.tieSpacing > kMaxTieSpacingCm))
      return ConstrProblem(kMsgDetailTieSpacing, i + 1);
    if (part.tieDiameter > 0 && BadDiameter(part.tieDiameter)) return ConstrProblem(kMsgDetailDiameter, i + 1);
  }
  if (!(ConcreteRb(column) > 0)) return ConstrProblem(kMsgDetailNoConcreteStrength, 0);
  return ConstrProblem(0, 0);
}

ColumnDetailing ComputeDetailing(const ColumnState& column, int option) {
  ColumnDetailing out = {};
  if (FindConstrInputProblem(column).message != 0) return out;
  ColumnDetail& c = out.detail;
  DetailMaterials& m = out.materials;
  const int type = column.Section.type;
  const bool ring = type == kSectionRing;
  const int parts = std::clamp(column.PartCount, 1, kColumnMaxParts);
  const float height = static_cast<float>(column.Height * 1000.0);
  float lengths[kColumnMaxParts] = {};
  for (int i = 0; i < parts; ++i) lengths[i] = static_cast<float>(column.PartLengths[i] * 1000.0);

  // Geometry and materials.
  c.width = Mm(column.Section.b);
  // A circle has a single size, so its depth repeats the diameter.
  c.depth = ring ? c.width : Mm(column.Section.h);
  c.columnHeight = static_cast<float>(column.Height);
  c.cover = Mm(column.Section.a);
  c.smallerCover = Mm(std::min(column.Section.a, column.Section.a2));
  c.mainClass = static_cast<short>(ClassIndex(column.Steel.longClass));
  c.tieClass = static_cast<short>(ClassIndex(column.Steel.transClass));
  c.markNumber = 1;
  CopyCut(m.mainClassName, sizeof m.mainClassName, GetMsg(kMsgFirstSteelClassName + c.mainClass));
  CopyCut(m.tieClassName, sizeof m.tieClassName, GetMsg(kMsgFirstSteelClassName + c.tieClass));
  CopyCut(m.concreteClassName, sizeof m.concreteClassName, GetMsg(kMsgFirstConcreteClassName + column.Concrete.concreteClass));
  const float Rb = ConcreteRb(column);
  const PartBars first = ReadPartBars(column.PartBars[0], type);
  m.Rs = static_cast<float>(GetRebarRs(c.mainClass, first.d, 1));
  m.valid = 1;
  m.mainClassCode = static_cast<short>(c.mainClass + 1);
  m.tieClassCode = static_cast<short>(c.tieClass + 1);
  CopyCut(m.mainStandard, sizeof m.mainStandard, BarStandard(c.mainClass));
  CopyCut(m.tieStandard, sizeof m.tieStandard, BarStandard(c.tieClass));
  // Absent groups have diameter 0 and are skipped. Equal diameters may appear twice; AddBarMass
  // then fills the first slot and leaves the second at 0.
  for (float dia : {first.ds, first.da, first.d})
    if (dia > 0) m.mainDiameters[m.mainDiameterCount++] = static_cast<short>(std::trunc(dia));

  // Bar groups of part 1, tie spacings of every part, the tie diameter.
  c.faceDiameter = first.d;
  c.faceCount = first.n;
  c.addDiameter = first.da;
  c.addCount = first.na;
  c.sideDiameter = first.ds;
  c.sideCount = first.ns;
  // The table spacing follows the thinner of the face and added bars, because thinner bars need
  // closer ties. Side bars are not considered.
  float dmin = first.na > 0 ? std::min(first.d, first.da) : first.d;
  for (int i = 0; i < parts; ++i) {
    PartBars part = ReadPartBars(column.PartBars[i], type);
    // Given spacings are centimetres and become millimetres; the table already answers in
    // millimetres.
    if (part.tieSpacing > 0) c.tieSpacing[i] = part.tieSpacing * 10;
    else GetTieSpacing(dmin, m.Rs, option, &c.tieSpacing[i]);
  }
  if (first.tieDiameter > 0) {
    c.tieDiameter = first.tieDiameter;
  } else {
    // Bars of 14 mm and less need no more than the table's smallest tie (at least d / 4).
    c.tieDiameter = 5;
    GetTieDiameter(first.d, &c.tieDiameter);
  }
  m.tieDiameters[0] = static_cast<short>(std::trunc(c.tieDiameter));
  m.tieDiameterCount = 1;

  if (ring) DetailRound(&out, Rb, column, option, lengths, height);
  else DetailRectangle(&out, Rb, column, option, lengths, height);
  c.valid = 1;
  MergeShapeItems(&out, option, type);

  // A number that is not finite is never drawn: the detailing is then refused.
  const float checked[] = {c.barLength, c.lapLength, c.barSpacing1, c.barSpacing2,
                           c.crossTieLength, c.closedTieLength, c.cageMass, c.concreteVolume};
  if (!Finite(checked, 8) || !Finite(c.unitMass, 10) || !Finite(c.mainMasses, 25) ||
      !Finite(c.tieMasses, 25) || !Finite(c.tieSpacing, 5)) {
    // The whole result is reset, not just its valid flag, so the shape rows and cage values
    // already filled in go with it.
    out = ColumnDetailing{};
  }
  return out;
}
