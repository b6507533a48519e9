// The force-combination file: parsed whole into a scratch table, committed only when valid.
#include "resistance/force_file.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include "frame/messages.h"
#include "resistance/sec_load_grid.h"

namespace {

FieldProblem Refused(int message) { return SecResStop(message); }

// The names of a record's values in the file's order, as the load grid heads them.
const char* const kValueNames[7] = {"N", "My", "Qz", "Mz", "Qy", "T", ""};
// The share's place in a record. It is checked against its own range, the six values before it
// against the force limit.
constexpr int kShareValue = 6;

}  // namespace

FieldProblem ParseForceFile(const unsigned char* bytes, std::size_t size,
                             SecResLoadTable* table, ForceFileNote* note) {
  // A caller without a note gets this scratch one, so the code below writes to `n` without asking.
  ForceFileNote scratch{};
  ForceFileNote& n = note ? *note : scratch;
  n = {};
  if (size < sizeof kForceFileTag) return Refused(kMsgForceFileShort);
  // All eight bytes, the zero included: a ninth byte is never looked at.
  if (std::memcmp(bytes, kForceFileTag, sizeof kForceFileTag) != 0)
    return Refused(kMsgForceFileBadTag);
  // Asked only after the tag, so nine bytes with other letters report a bad tag, not a short file.
  if (size < kForceFileHeaderSize) return Refused(kMsgForceFileShort);
  // Low byte first, whatever the machine; the cast to 16 bits turns the bytes FF FF into -1, which
  // is then refused.
  const int16_t count = static_cast<int16_t>(bytes[8] | (bytes[9] << 8));
  n.count = count;
  if (count < 0) return Refused(kMsgForceFileNegativeCount);
  // Cut to the table before the length is asked: a count of 250 needs 10 + 100 x 56 = 5610 bytes,
  // just what ImportForceFile reads at most.
  const int rows = count > kSecResCaseCount ? kSecResCaseCount : count;
  if (size < kForceFileHeaderSize + rows * kForceFileRecordSize)
    return Refused(kMsgForceFileShort);

  SecResLoadTable read;
  SetSecResLoadDefaults(&read);
  for (int i = 0; i < rows; ++i) {
    const unsigned char* record = bytes + kForceFileHeaderSize + i * kForceFileRecordSize;
    double values[7];
    for (int k = 0; k < 7; ++k) {
      uint64_t bits = 0;
      // From the highest byte down, so the value comes out the same on a machine of either byte
      // order.
      for (int b = 7; b >= 0; --b) bits = (bits << 8) | record[8 * k + b];
      std::memcpy(&values[k], &bits, sizeof values[k]);
      // Set ahead of the checks, so that a refusal leaves the note at the value that caused it.
      n.record = i + 1;
      n.value = k;
      if (!std::isfinite(values[k])) return Refused(kMsgForceFileNotFinite);
      if (k == kShareValue ? !IsSecLoadShareValid(values[k])
                           : !(std::fabs(values[k]) <= kMaxSecLoadValue))
        return Refused(k == kShareValue ? kMsgForceFileShareOutOfRange
                                        : kMsgForceFileValueTooLarge);
    }
    SecResLoad& c = read.Cases[i];
    c.N = values[0];
    c.My = values[1];
    c.Qz = values[2];
    c.Mz = values[3];
    c.Qy = values[4];
    c.T = values[5];
    c.LongShare = values[6];
  }
  // Nothing can refuse any more: the position is cleared, and a count of 250 leaves `dropped` at
  // 150.
  n.record = n.value = 0;
  n.dropped = count - rows;
  *table = read;
  return kSecResNoProblem;
}

FieldProblem ImportForceFile(const char* path, SecResLoadTable* table, ForceFileNote* note) {
  if (note) *note = {};
  std::FILE* file = path ? std::fopen(path, "rb") : nullptr;
  if (file == nullptr) return Refused(kMsgForceFileNotOpened);
  std::vector<unsigned char> bytes(kForceFileReadLimit);
  const std::size_t size = std::fread(bytes.data(), 1, bytes.size(), file);
  // Asked before fclose, after which the stream may no longer be used.
  const bool failed = std::ferror(file) != 0;
  std::fclose(file);
  if (failed) return Refused(kMsgForceFileNotOpened);
  return ParseForceFile(bytes.data(), size, table, note);
}

void FormatForceFileMessage(int message, const ForceFileNote& note, char* text,
                            std::size_t size) {
  const int value = note.value >= 0 && note.value < 7 ? note.value : 0;
  switch (message) {
    case 0:
      if (note.dropped > 0)
        FormatMsg(text, size, kMsgForceFileCasesDropped, note.count, note.dropped);
      else if (size > 0)
        text[0] = 0;
      break;
    case kMsgForceFileNegativeCount:
      FormatMsg(text, size, message, note.count);
      break;
    case kMsgForceFileValueTooLarge:
      FormatMsg(text, size, message, note.record, kValueNames[value]);
      break;
    case kMsgForceFileShareOutOfRange:
      FormatMsg(text, size, message, note.record);
      break;
    default:
      // Goes through "%s" so that a percent sign in the text is copied, not taken as a format.
      std::snprintf(text, size, "%s", GetMsg(message));
      break;
  }
}
