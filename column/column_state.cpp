// The column records of the two modes: the instances, the steps of every start and the
// round trip through the state files (the defaults and the checks are column_state_check.cpp's).
#include "column/column_state.h"

#include "frame/state_file.h"

ColumnState AColumn;
ColumnState EColumn;

ColumnState* GetColumnModeState(ColumnMode mode) {
  return mode == kColumnReinforcementMode ? &AColumn : &EColumn;
}

const char* GetColumnStateName(ColumnMode mode) {
  return mode == kColumnReinforcementMode ? "AColumn" : "EColumn";
}

namespace {

// A record of no parts (a file of an older program, or a damaged one) would leave the parts
// page without a part to select and divide by the count: one part of the whole height.
void MendPartCount(ColumnState* state) {
  if (state->PartCount != 0) return;
  state->PartCount = 1;
  state->PartLengths[0] = state->Height;
}

// A length factor of exactly 0 means none was given.
void MendLengthFactors(ColumnState* state) {
  if (state->LengthFactor1 == 0.0) state->LengthFactor1 = 1.0;
  if (state->LengthFactor2 == 0.0) state->LengthFactor2 = 1.0;
}

}  // namespace

void StartAColumnState(ColumnState* state) {
  MendPartCount(state);
  MendLengthFactors(state);
}

void StartEColumnState(ColumnState* state) {
  MendPartCount(state);
  MendLengthFactors(state);
}

void PrepareColumnState(ColumnMode mode, bool restored) {
  ColumnState* state = GetColumnModeState(mode);
  if (mode == kColumnReinforcementMode) {
    if (!restored) SetAColumnDefaults(state);
    StartAColumnState(state);
  } else {
    if (!restored) SetEColumnDefaults(state);
    StartEColumnState(state);
  }
}

void RestoreColumnState(ColumnMode mode) {
  ColumnState* state = GetColumnModeState(mode);
  const bool restored = LoadStateFile(state, sizeof *state, GetColumnStateName(mode),
                                      CheckColumnStateRecord) == 0;
  PrepareColumnState(mode, restored);
}

void SaveColumnState(ColumnMode mode) {
  SaveStateFile(GetColumnModeState(mode), sizeof(ColumnState), GetColumnStateName(mode));
}
