// The warnings a mode's calculation showed, kept for its report.
#pragma once

#include <cstdint>

constexpr int kWarningLineCount = 20;
constexpr int kWarningLineSize = 256;

// In memory only, beside each mode's record; never saved.
struct WarningLines {
  char lines[kWarningLineCount][kWarningLineSize];
  int32_t count;
  // Warnings shown after the block was full: the report says how many it could not hold.
  int32_t dropped;
};

void ClearWarningLines(WarningLines* warnings);
// Keeps the first 20 (each cut at 255 characters) and counts the rest.
void AddWarningLine(WarningLines* warnings, const char* text);
