// The ranges that the member modes (beams and columns) accept for their fields: the page
// validators refuse a value outside them and the record checks of the state files bring a
// stored value back into them, so that no calculation meets a size or a load it would
// overflow on.
#pragma once


struct ValueRange {
  double low, high;
};

constexpr ValueRange kMemberLengthRange = {0.01, 100.0};   // m: spans, cantilevers, heights, zones
constexpr ValueRange kLoadPositionRange = {0.0, 100.0};    // m from the left end of a part
constexpr double kMaxForce = 1e9;                          // N, either sign
constexpr double kMaxMoment = 1e9;                         // N*m, either sign
constexpr double kMaxDistributedLoad = 1e8;                // N/m, either sign
constexpr ValueRange kLoadFactorRange = {0.0, 10.0};       // the self weight's factor of a case
constexpr ValueRange kCaseFactorRange = {0.0, 10.0};       // a load case's factor in a combination
constexpr ValueRange kLongTermShareRange = {0.0, 1.0};
constexpr ValueRange kLengthFactorRange = {0.0, 10.0};     // effective length factors
constexpr ValueRange kEccentricityRange = {0.0, 10000.0};  // cm, accidental eccentricities
constexpr ValueRange kSteelFactorRange = {0.01, 10.0};     // items 6103, 6104
constexpr ValueRange kConcreteFactorRange = {0.01, 10.0};  // items 104, 106
constexpr ValueRange kLongTermBetaRange = {0.0, 2.0};      // item 105
constexpr ValueRange kDensityRange = {100.0, 5000.0};      // kg/m3
constexpr ValueRange kBarDiameterRange = {1.0, 100.0};     // mm
constexpr ValueRange kBarCentroidRange = {0.0, 10000.0};   // cm
constexpr ValueRange kCrackWidthRange = {0.0, 1.0};        // mm; 0: cracks not allowed
constexpr ValueRange kUserSpacingRange = {0.0, 10000.0};   // cm, the user's stirrup spacing
constexpr ValueRange kRowGapRange = {0.0, 10000.0};        // mm, the gap of a face's second row; 0: the default

// The record checks' helpers for a double field of a packed record: a value that is not
// finite becomes `fallback`, any other is brought into the range.
bool ClampPackedValue(void* field, ValueRange range, double fallback);
// The same for a field whose 0 means "not given" (a length of an absent part, a size the
// section type does not use, a factor the library reads as 1): 0 and below become 0.
bool ClampPackedPositive(void* field, ValueRange range, double fallback);

// The sizes and covers of a member's section keep the section page's ranges
// (section/section_input.h), brought back by MendStoredSection (section/stored_records.h).
