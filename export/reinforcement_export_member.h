// The member that the reinforcement export writes, taken from a mode's record.
#pragma once

#include "export/reinforcement_export.h"

struct BeamState;
struct ColumnState;

// A beam: its present parts end to end (the left cantilever when set, the spans up to the
// last, the right cantilever when set) with each part's zones; lengths in cm.
void GetBeamExportMember(const BeamState& beam, int kind, ExportMember* member);
// A column: one part whose zones are the column's parts; its length is the height.
void GetColumnExportMember(const ColumnState& column, ExportMember* member);
// The member of a kind from the record of its mode: the beam checking record, the
// deflection record or the column checking record.
void GetExportMember(int kind, ExportMember* member);
