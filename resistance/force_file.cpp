// The force-combination file: parsed whole into a scratch table, committed only when valid.
#include "resistance/force_file.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

SecResProblem Refused(int message) { return {message, -1, -1}; }

}  // namespace

SecResProblem ParseForceFile(const unsigned char* bytes, std::size_t size,
                             SecResLoadTable* table) {
  if (size < sizeof kForceFileTag) return Refused(kMsgForceFileShort);
  // All eight bytes, the zero included: a ninth byte is never looked at.
  if (std::memcmp(bytes, kForceFileTag, sizeof kForceFileTag) != 0)
    return Refused(kMsgForceFileBadTag);
  if (size < kForceFileHeaderSize) return Refused(kMsgForceFileShort);
  const int16_t count = static_cast<int16_t>(bytes[8] | (bytes[9] << 8));
  const int rows = count < 0 ? 0 : count > kSecResCaseCount ? kSecResCaseCount : count;
  if (size < kForceFileHeaderSize + rows * kForceFileRecordSize)
    return Refused(kMsgForceFileShort);

  SecResLoadTable read;
  SetSecResLoadDefaults(&read);
  for (int i = 0; i < rows; ++i) {
    const unsigned char* record = bytes + kForceFileHeaderSize + i * kForceFileRecordSize;
    double values[7];
    for (int k = 0; k < 7; ++k) {
      uint64_t bits = 0;
      for (int b = 7; b >= 0; --b) bits = (bits << 8) | record[8 * k + b];
      std::memcpy(&values[k], &bits, sizeof values[k]);
      if (!std::isfinite(values[k])) return Refused(kMsgForceFileNotFinite);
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
  *table = read;
  return kSecResNoProblem;
}

SecResProblem ImportForceFile(const char* path, SecResLoadTable* table) {
  std::FILE* file = path ? std::fopen(path, "rb") : nullptr;
  if (file == nullptr) return Refused(kMsgForceFileNotOpened);
  std::vector<unsigned char> bytes(kForceFileReadLimit);
  const std::size_t size = std::fread(bytes.data(), 1, bytes.size(), file);
  const bool failed = std::ferror(file) != 0;
  std::fclose(file);
  if (failed) return Refused(kMsgForceFileNotOpened);
  return ParseForceFile(bytes.data(), size, table);
}
