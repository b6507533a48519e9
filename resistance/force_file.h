// The force-combination file (extension "RSU") that the load page imports: an 8-byte tag
// "ZORVRSU" with its zero byte, a signed 16-bit count, then per case seven little-endian
// doubles N, My, Qz, Mz, Qy, T (N, N*m) and the long-term share. At most 100 cases are
// taken; what follows them is ignored.
#pragma once

#include <cstddef>

#include "resistance/sec_res_problem.h"
#include "resistance/sec_res_records.h"

enum ForceFileMessage {
  kMsgForceFileFilter = 7003,     // the open dialog's filter pairs
  kMsgForceFileTitle = 7004,      // the open dialog's title
  kMsgForceFileNotOpened = 7005,
  kMsgForceFileShort = 7006,      // shorter than its tag, count or records
  kMsgForceFileBadTag = 7007,
  kMsgForceFileNotFinite = 7008,  // a value that is no finite number
};

constexpr char kForceFileTag[8] = {'Z', 'O', 'R', 'V', 'R', 'S', 'U', 0};
constexpr std::size_t kForceFileHeaderSize = 10;
constexpr std::size_t kForceFileRecordSize = 56;
// The most a file can give: the header and 100 cases.
constexpr std::size_t kForceFileReadLimit =
    kForceFileHeaderSize + kSecResCaseCount * kForceFileRecordSize;

// Parses the bytes of a force file. The cases are read into a table of their own and only
// a whole, valid file replaces `table`: the rows read with their shares as the file gives
// them, the other rows zero with a share of 1.0. Otherwise the problem's message (7006,
// 7007 or 7008, no field) and `table` unchanged.
SecResProblem ParseForceFile(const unsigned char* bytes, std::size_t size,
                             SecResLoadTable* table);

// The same for the file at `path`; 7005 when it cannot be opened.
SecResProblem ImportForceFile(const char* path, SecResLoadTable* table);
