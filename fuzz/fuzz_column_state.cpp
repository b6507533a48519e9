// Fuzz target: the column checking mode's state file "EColumn" as the mode restores it (the
// record check and the steps of every start), then what the record feeds: the pictures of
// the parts' sections (rings among them) and the reinforcement export.
#include <cstdint>

#include "export/reinforcement_export_member.h"
#include "fuzz/fuzz_calculations.h"
#include "fuzz/fuzz_members.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  ColumnState* restored = RestoreFuzzedColumn(data, size, kColumnCheckingMode);
  if (!restored) return 0;
  ColumnState& column = *restored;

  for (int part = 0; part < column.PartCount && part < kColumnMaxParts; ++part)
    DrawFuzzedSection(column.Section, column.PartBars[part]);
  static ExportMember member;
  GetColumnExportMember(column, &member);
  ExportFuzzedMember(member);
  return 0;
}
