// What the two section modes hand the reinforcement library alike: the records of one
// check filled once for a run of checks, the class number and kind code of the concrete,
// the four force rows in tonne-force, and the scan of the 45 returned factors.
#pragma once

#include <cstdint>

#include "armdll/arm_records.h"
#include "resistance/sec_res_run.h"
#include "section/bar_set.h"
#include "section/section_arm.h"

// The library records of the section, filled once for a run of checks; each check copies
// them and adds its forces.
struct SecResCall {
  ArmPar arm;
  d9Char chars;
  d10Tr cracks;
  d11PA present;
  bool rowsOfThree;
  double longShare;    // of the record, the share of the next check
  double normDivisor;
  BarSet bars;         // the reinforced section's Rebar; the concrete section passes none
};

// The class number of message 1300 + class, read from its second character up to '|'; 0
// (which the library refuses) for a class of no message.
float SecResConcreteClassNumber(int32_t concreteClass);
// The kind code of d9Char+6: "0", the Cyrillic A, BE or VE, or for kind 4 the variant's
// and the density grade's codes; empty for any other kind.
void SetSecResKindCode(int32_t kind, int32_t variant, int32_t grade, char code[5]);

// Zeroes `call` and fills what both modes' records give alike: ArmPar's section and task,
// the concrete, the effective lengths, the structure flag and the eccentricities.
template <typename State>
void PrepareSecResCommon(const State& s, SecResCall* call);

// The four force rows (design, design long-term, normative, normative long-term) in tf and
// tf*m: N, My, Qz each for rows of three, else N, T, My, Qz, Mz, Qy. False, with nothing
// for the library, when a value does not fit a float.
bool PackSecResForces(const SecResCall& call, const SecResForces& f, float forces[24]);

// The 45 factors of a checked ArmPar with the largest (strictly greater replaces, from 0)
// and its check (0 when none exceeds 0). False when a factor is no number: it would
// compare as a pass.
bool ScanSecResFactors(const ArmPar& arm, double factors[], double* largest, int32_t* checkId);

// ---- template body ------------------------------------------------------------------

void PrepareSecResCallBase(const SectionData& section, int32_t planar, double elementLength,
                           SecResCall* call);

template <typename State>
void PrepareSecResCommon(const State& s, SecResCall* call) {
  PrepareSecResCallBase(s.Section, s.Planar, s.ElementLength, call);
  call->longShare = s.LongShare;
  call->normDivisor = s.NormDivisor;
  d9Char& c = call->chars;
  c.concreteClassValue = SecResConcreteClassNumber(s.ConcreteClass);
  SetSecResKindCode(s.ConcreteKind, s.Kind4Variant, s.DensityGrade, c.concreteKindCode);
  c.concreteFactors[0] = static_cast<float>(s.ConcreteHardeningFactor);
  c.concreteFactors[1] = static_cast<float>(s.ConcreteWorkFactor);
  c.concreteFactors[2] = static_cast<float>(s.ConcreteSafetyFactor);
  // A length factor of 0 means none: both effective lengths are the element's.
  const bool noFactors = s.LengthFactor1 == 0.0 || s.LengthFactor2 == 0.0;
  const double length = s.ElementLength;
  c.effLength1 = static_cast<float>(noFactors ? length : length * s.LengthFactor1);
  c.effLength2 = static_cast<float>(noFactors ? length : length * s.LengthFactor2);
  c.structureFlag = s.StructureFlag == 1 ? 0 : 1;
  c.memberValue1 = static_cast<float>(s.Eccentricity1);
  c.memberValue2 = static_cast<float>(s.Eccentricity2);
}
