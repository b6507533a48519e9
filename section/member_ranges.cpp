// The record checks' clamps to the ranges of the member modes.
#include "section/member_ranges.h"

#include <cmath>
#include <cstring>

#include "frame/state_file.h"

bool ClampPackedValue(void* field, ValueRange range, double fallback) {
  double value;
  std::memcpy(&value, field, sizeof value);
  const bool changed = ClampStateDouble(&value, range.low, range.high, fallback);
  std::memcpy(field, &value, sizeof value);
  return changed;
}

bool ClampPackedPositive(void* field, ValueRange range, double fallback) {
  double value;
  std::memcpy(&value, field, sizeof value);
  if (std::isfinite(value) && value <= 0.0) {
    const double zero = 0.0;
    const bool changed = std::memcmp(&value, &zero, sizeof value) != 0;
    std::memcpy(field, &zero, sizeof zero);
    return changed;
  }
  return ClampPackedValue(field, range, fallback);
}
