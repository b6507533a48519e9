// Fuzz target: the column checking mode's state file "EColumn" as the mode restores it (the
// record check and the steps of every start), then what the record feeds: the pictures of
// the parts' sections (rings among them) and the reinforcement export.
#include <cstdint>

#include "column/column_state.h"
#include "export/reinforcement_export_member.h"
#include "fuzz/fuzz_members.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const ColumnMode mode = kColumnCheckingMode;
  ColumnState& column = *GetColumnModeState(mode);
  const bool restored = LoadFuzzedStateFile(data, size, GetColumnStateName(mode), &column,
                                            sizeof column, CheckColumnStateRecord);
  if (!restored) return 0;
  PrepareColumnState(mode, restored);

  for (int part = 0; part < column.PartCount && part < kColumnMaxParts; ++part)
    DrawFuzzedSection(column.Section, column.PartBars[part]);
  static ExportMember member;
  GetColumnExportMember(column, &member);
  ExportFuzzedMember(member);
  return 0;
}
