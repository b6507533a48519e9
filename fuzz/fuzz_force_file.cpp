// Fuzz target: the force-combination file that the section resistance modes' load page
// imports (ParseForceFile), and the load table it gives as the load state file keeps it.
#include <cmath>
#include <cstdint>
#include <cstring>

#include "fuzz/fuzz_support.h"
#include "resistance/force_file.h"
#include "resistance/sec_load_grid.h"
#include "resistance/sec_res_records.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // A table the user had: what a refused file must leave as it was.
  static SecResLoadTable table, before;
  SetSecResLoadDefaults(&table);
  table.Cases[0].N = -123e3;
  table.Cases[kSecResCaseCount - 1].LongShare = 0.25;
  before = table;

  const FieldProblem problem = ParseForceFile(data, size, &table);
  if (problem.message != 0) {
    if (problem.message != kMsgForceFileShort && problem.message != kMsgForceFileBadTag &&
        problem.message != kMsgForceFileNotFinite &&
        problem.message != kMsgForceFileNegativeCount &&
        problem.message != kMsgForceFileValueTooLarge &&
        problem.message != kMsgForceFileShareOutOfRange)
      FuzzFault("the force file is refused with message %d", problem.message);
    if (std::memcmp(&table, &before, sizeof table) != 0)
      FuzzFault("a refused force file changed the load table");
    return 0;
  }
  // Accepted: the tag and count are there, the cases are finite, the rows after them are
  // empty with a share of 1, and the load state file's check keeps the table as it is.
  if (size < kForceFileHeaderSize || std::memcmp(data, kForceFileTag, sizeof kForceFileTag) != 0)
    FuzzFault("a force file of %zu bytes without its header was accepted", size);
  const std::int16_t count = static_cast<std::int16_t>(data[8] | (data[9] << 8));
  const int rows = count < 0 ? 0 : count > kSecResCaseCount ? kSecResCaseCount : count;
  for (int i = 0; i < kSecResCaseCount; ++i) {
    const SecResLoad& c = table.Cases[i];
    for (double v : {c.N, c.My, c.Qz, c.Mz, c.Qy, c.T, c.LongShare})
      RequireFinite(v, "an imported force");
    for (double v : {c.N, c.My, c.Qz, c.Mz, c.Qy, c.T})
      if (!(std::fabs(v) <= kMaxSecLoadValue)) FuzzFault("case %d takes a force the grid refuses", i);
    if (!IsSecLoadShareValid(c.LongShare)) FuzzFault("case %d takes a share outside 0 to 1", i);
    if (i >= rows && (c.N != 0 || c.My != 0 || c.Qz != 0 || c.Mz != 0 || c.Qy != 0 ||
                      c.T != 0 || c.LongShare != 1.0))
      FuzzFault("row %d after the file's %d cases is not empty", i, rows);
  }
  SecResLoadTable checked = table;
  CheckSecResLoadRecord(&checked);
  if (std::memcmp(&checked, &table, sizeof table) != 0)
    FuzzFault("the load state file's check changes an imported table");
  return 0;
}
