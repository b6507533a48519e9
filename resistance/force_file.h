// The force-combination file (extension "RSU") that the load page imports: an 8-byte tag
// "ZORVRSU" with its zero byte, a signed 16-bit count, then per case seven little-endian
// doubles N, My, Qz, Mz, Qy, T (N, N*m) and the long-term share. At most 100 cases are
// taken; the import says how many more the file held.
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
  kMsgForceFileCasesDropped = 47310,   // a warning: the file's count, the cases not taken
  kMsgForceFileNegativeCount = 47311,  // the count
  kMsgForceFileValueTooLarge = 47312,  // the case and the value's name
  kMsgForceFileShareOutOfRange = 47313,  // the case and the share
};

// What the import's messages name: the file's count, the cases beyond the table's 100 (then
// the file was taken with message 47310's warning), the case (from 1) and the value (0 to 6:
// N, My, Qz, Mz, Qy, T, the share) that was refused.
struct ForceFileNote {
  int count;
  int dropped;
  int record;
  int value;
};

constexpr char kForceFileTag[8] = {'Z', 'O', 'R', 'V', 'R', 'S', 'U', 0};
constexpr std::size_t kForceFileHeaderSize = 10;
constexpr std::size_t kForceFileRecordSize = 56;
// The most a file can give: the header and 100 cases.
constexpr std::size_t kForceFileReadLimit =
    kForceFileHeaderSize + kSecResCaseCount * kForceFileRecordSize;

// Parses the bytes of a force file. The cases are read into a table of their own and only
// a whole, valid file replaces `table`: the rows read with their shares as the file gives
// them, the other rows zero with a share of 1.0. A file refuses what the load grid refuses:
// a negative count (47311), a force or moment beyond kMaxSecLoadValue (47312), a share
// outside 0 to 1 (47313). Otherwise the problem's message (7006, 7007, 7008 or one of
// those, no field) and `table` unchanged. `note` (may be null) gets what the message names.
FieldProblem ParseForceFile(const unsigned char* bytes, std::size_t size,
                             SecResLoadTable* table, ForceFileNote* note = nullptr);

// The same for the file at `path`; 7005 when it cannot be opened.
FieldProblem ImportForceFile(const char* path, SecResLoadTable* table,
                              ForceFileNote* note = nullptr);

// The text of a refusal `message` with what `note` names, or with 0 the warning of the
// cases not taken (empty when none were dropped).
void FormatForceFileMessage(int message, const ForceFileNote& note, char* text,
                            std::size_t size);
