// The geometry head and the load block of the beam record. Both are parts of the state
// files of the three continuous-beam modes, so their layouts are fixed byte for byte.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr int kBeamPartCount = 7;       // 0 left cantilever, 1..5 spans, 6 right cantilever
constexpr int kBeamMaxSpans = 5;
constexpr int kBeamMaxCases = 10;
constexpr int kBeamMaxLoads = 100;

// Load types.
constexpr int kUniformLoad = 0;         // over the whole part
constexpr int kConcentratedForce = 1;
constexpr int kConcentratedMoment = 2;
constexpr int kPartialLoad = 3;

// Load-case kinds: 0 permanent, 1..4 temporary, 3 the special load.
constexpr int kPermanentKind = 0;
constexpr int kSpecialKind = 3;

#pragma pack(push, 1)

struct BeamGeometry {
  int32_t lastSpan;          // number of spans minus one, 0..4
  int32_t divisionCount;
  int32_t leftCantilever;    // 1: part 0 present
  int32_t rightCantilever;   // 1: part 6 present
  int32_t leftFixed;         // 1: the left end of span 1 is clamped, 0: hinged
  int32_t rightFixed;        // 1: the right end of the last span is clamped
  double partLength[kBeamPartCount];  // m
};

struct BeamLoad {
  int32_t loadType;
  int32_t span;              // part code: -1 left cantilever, 0 right cantilever, 1..5 span
  double value;              // N/m (types 0 and 3), N (1), N*m (2)
  double position;           // m from the left end of the part
  double length;             // m, partial load only
};

struct BeamLoadCase {
  int32_t caseKind;
  int32_t selfWeight;        // nonzero: the beam's own weight acts in this case
  double selfWeightFactor;   // 0.0 reads as 1.0
  int32_t loadCount;
  int32_t reserved;          // written as found
  double longTermShare;
  BeamLoad load[kBeamMaxLoads];
};

struct BeamLoads {
  int32_t caseCount;
  BeamLoadCase cases[kBeamMaxCases];
};

#pragma pack(pop)

static_assert(sizeof(BeamGeometry) == 80, "BeamGeometry layout");
static_assert(offsetof(BeamGeometry, lastSpan) == 0, "BeamGeometry layout");
static_assert(offsetof(BeamGeometry, divisionCount) == 4, "BeamGeometry layout");
static_assert(offsetof(BeamGeometry, leftCantilever) == 8, "BeamGeometry layout");
static_assert(offsetof(BeamGeometry, rightCantilever) == 12, "BeamGeometry layout");
static_assert(offsetof(BeamGeometry, leftFixed) == 16, "BeamGeometry layout");
static_assert(offsetof(BeamGeometry, rightFixed) == 20, "BeamGeometry layout");
static_assert(offsetof(BeamGeometry, partLength) == 24, "BeamGeometry layout");

static_assert(sizeof(BeamLoad) == 32, "BeamLoad layout");
static_assert(offsetof(BeamLoad, loadType) == 0, "BeamLoad layout");
static_assert(offsetof(BeamLoad, span) == 4, "BeamLoad layout");
static_assert(offsetof(BeamLoad, value) == 8, "BeamLoad layout");
static_assert(offsetof(BeamLoad, position) == 16, "BeamLoad layout");
static_assert(offsetof(BeamLoad, length) == 24, "BeamLoad layout");

static_assert(sizeof(BeamLoadCase) == 3232, "BeamLoadCase layout");
static_assert(offsetof(BeamLoadCase, caseKind) == 0, "BeamLoadCase layout");
static_assert(offsetof(BeamLoadCase, selfWeight) == 4, "BeamLoadCase layout");
static_assert(offsetof(BeamLoadCase, selfWeightFactor) == 8, "BeamLoadCase layout");
static_assert(offsetof(BeamLoadCase, loadCount) == 16, "BeamLoadCase layout");
static_assert(offsetof(BeamLoadCase, reserved) == 20, "BeamLoadCase layout");
static_assert(offsetof(BeamLoadCase, longTermShare) == 24, "BeamLoadCase layout");
static_assert(offsetof(BeamLoadCase, load) == 32, "BeamLoadCase layout");

static_assert(sizeof(BeamLoads) == 32324, "BeamLoads layout");
static_assert(offsetof(BeamLoads, caseCount) == 0, "BeamLoads layout");
static_assert(offsetof(BeamLoads, cases) == 4, "BeamLoads layout");

// Part index <-> part code of a load: code -1 is part 0, code 0 is part 6, codes 1..5 the
// spans. Any other code names no part (-1 from PartIndexFromCode).
int PartIndexFromCode(int code);
int PartCodeFromIndex(int part);

bool IsBeamPartPresent(const BeamGeometry& geometry, int part);
// The stored length of the part of a load's code (absent parts included), 0.0 for a code
// that names no part.
double GetBeamPartLength(const BeamGeometry& geometry, int code);

// The largest magnitude of a load's value that the loads page accepts for its type
// (section/member_ranges.h): N/m of a distributed load, N of a force, N*m of a moment.
double GetBeamLoadLimit(int loadType);

// Counts as the loops may use them: a record read from a file may hold anything.
int UsedCaseCount(const BeamLoads& loads);
int UsedLoadCount(const BeamLoadCase& loadCase);
