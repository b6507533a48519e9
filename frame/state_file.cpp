#include "frame/state_file.h"

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstring>

#include <map>
#include <string>
#include <vector>

#include "frame/config.h"
#include "frame/file_replace.h"
#include "frame/messages.h"

namespace {

enum : int {
  kMsgStateFileOtherMode = 7010,
  kMsgStateFileBadData = 7011,
  kMsgStateFileUnreadable = 7012,
  kMsgStateFileUnwritable = 7013,
  kMsgStateFileNotReplaced = 7014,
};

constexpr std::size_t kPathSize = 260;

bool KeepLast() { return ReadIniInt("GENERAL", "KeepLast", 0, IniPath()) != 0; }

// name + ".sav" in the program folder; false when the path would not fit whole.
bool StatePath(const char* name, char* path) {
  char file[kPathSize];
  if (std::snprintf(file, sizeof file, "%s.sav", name) >= static_cast<int>(sizeof file))
    return false;
  const char* full = MakeAppPath(file, -1);
  if (std::strlen(full) + 5 >= kPathSize) return false;  // room for the temporary name too
  std::snprintf(path, kPathSize, "%s", full);
  return true;
}

// The file the user chose: `chosen` (a full path without extension) + ".sav"; false when it
// would not fit whole.
bool ChosenStatePath(const char* chosen, char* path) {
  if (!chosen || !chosen[0]) return false;
  const int length = std::snprintf(path, kPathSize, "%s.sav", chosen);
  return length > 0 && length + 4 < static_cast<int>(kPathSize);  // room for ".new" too
}

StateFileReport state_report = nullptr;

void Report(int messageId, const char* text) {
  if (state_report) state_report(messageId, text);
}

enum class ReadOutcome { Missing, Unreadable, Loaded, WrongSize, Refused };

// Reads file `path` into `record` through CheckStateBytes; `length` gets the file's length.
// A folder of that name, say, opens but does not read.
ReadOutcome ReadStateRecord(const char* path, void* record, std::size_t size,
                            StateRecordCheck check, long* length) {
  std::FILE* file = std::fopen(path, "rb");
  if (!file) return ReadOutcome::Missing;
  std::vector<unsigned char> bytes(size + 1);  // one byte more tells a longer file
  const std::size_t got = std::fread(bytes.data(), 1, bytes.size(), file);
  const bool failed = std::ferror(file) != 0;
  const long end = !failed && std::fseek(file, 0, SEEK_END) == 0 ? std::ftell(file) : -1;
  std::fclose(file);
  if (failed) return ReadOutcome::Unreadable;
  *length = end >= 0 ? end : static_cast<long>(got);
  switch (CheckStateBytes(record, size, bytes.data(), got, check)) {
    case StateBytesLoaded: return ReadOutcome::Loaded;
    case StateBytesWrongSize: return ReadOutcome::WrongSize;
    default: return ReadOutcome::Refused;
  }
}

}  // namespace

void SetStateFileReport(StateFileReport report) { state_report = report; }

int CheckStateBytes(void* record, std::size_t size, const unsigned char* bytes,
                    std::size_t length, StateRecordCheck check) {
  if (length != size) {
    std::memset(record, 0, size);
    return StateBytesWrongSize;
  }
  if (size > 0) std::memcpy(record, bytes, size);
  if (check && check(record) != 0) {
    std::memset(record, 0, size);
    return StateBytesRefused;
  }
  return StateBytesLoaded;
}

namespace {

// Handed records by the target's name; a run hands over one at a time, so a map is plenty.
std::map<std::string, std::vector<unsigned char>>& HandedRecords() {
  static std::map<std::string, std::vector<unsigned char>> handed;
  return handed;
}

// Reads the file at `path` (kPathSize characters, rewritten when the new file beside it is
// read instead). A missing file is reported only when the user chose it.
int LoadStatePath(void* record, std::size_t size, char* path, StateRecordCheck check,
                  bool chosen) {
  long length = 0;
  ReadOutcome outcome = ReadStateRecord(path, record, size, check, &length);
  if (outcome == ReadOutcome::Missing || outcome == ReadOutcome::Unreadable) {
    // A save that stopped before its replace leaves the complete new file beside the name.
    char temporary[kPathSize];
    std::snprintf(temporary, sizeof temporary, "%s.new", path);
    ReadOutcome fallback = ReadStateRecord(temporary, record, size, check, &length);
    if (fallback != ReadOutcome::Missing) {
      outcome = fallback;
      std::snprintf(path, kPathSize, "%s", temporary);
    }
  }
  char text[1024];
  switch (outcome) {
    case ReadOutcome::Loaded:
      return 0;
    case ReadOutcome::Missing:
      if (!chosen) return 1;
      FormatMsg(text, sizeof text, kMsgStateFileUnreadable, path);
      Report(kMsgStateFileUnreadable, text);
      return 1;
    case ReadOutcome::Unreadable:
      std::memset(record, 0, size);
      FormatMsg(text, sizeof text, kMsgStateFileUnreadable, path);
      Report(kMsgStateFileUnreadable, text);
      return 1;
    case ReadOutcome::WrongSize:
      FormatMsg(text, sizeof text, kMsgStateFileOtherMode, path, length, static_cast<long>(size));
      Report(kMsgStateFileOtherMode, text);
      return 1;
    case ReadOutcome::Refused:
      FormatMsg(text, sizeof text, kMsgStateFileBadData, path);
      Report(kMsgStateFileBadData, text);
      return 1;
  }
  return 1;
}

bool SaveStatePath(const void* record, std::size_t size, const char* path) {
  char temporary[kPathSize];
  std::snprintf(temporary, sizeof temporary, "%s.new", path);
  char text[1024];
  std::FILE* file = std::fopen(temporary, "wb");
  bool complete = file && std::fwrite(record, 1, size, file) == size;
  complete = file && FlushFileToDisk(file) && complete;
  complete = file && std::fclose(file) == 0 && complete;
  if (!complete) {
    // The old file has not been touched: only the broken new one goes.
    if (file) std::remove(temporary);
    FormatMsg(text, sizeof text, kMsgStateFileUnwritable, path);
    Report(kMsgStateFileUnwritable, text);
    return false;
  }
  if (!MoveFileOver(temporary, path)) {
    // The new file stays: it may be the only complete copy, and the loader falls back on it.
    FormatMsg(text, sizeof text, kMsgStateFileNotReplaced, path, temporary);
    Report(kMsgStateFileNotReplaced, text);
    return false;
  }
  return true;
}

}  // namespace

void HandStateOver(const char* name, const void* record, std::size_t size) {
  if (!name || !record) return;
  const unsigned char* bytes = static_cast<const unsigned char*>(record);
  HandedRecords()[name].assign(bytes, bytes + size);
  SaveStateFile(record, size, name);
}

bool IsStateHandedOver(const char* name) {
  return name && HandedRecords().count(name) != 0;
}

int LoadStateFile(void* record, std::size_t size, const char* name, StateRecordCheck check) {
  if (name) {
    auto handed = HandedRecords().find(name);
    if (handed != HandedRecords().end()) {
      std::vector<unsigned char> bytes = std::move(handed->second);
      HandedRecords().erase(handed);
      if (CheckStateBytes(record, size, bytes.data(), bytes.size(), check) == StateBytesLoaded)
        return 0;
      return 1;
    }
  }
  if (!KeepLast()) {
    std::memset(record, 0, size);
    return 1;
  }
  char path[kPathSize];
  if (!name || !StatePath(name, path)) return 1;
  return LoadStatePath(record, size, path, check, false);
}

int LoadChosenStateFile(void* record, std::size_t size, const char* chosen,
                        StateRecordCheck check) {
  char path[kPathSize];
  char text[1024];
  if (!ChosenStatePath(chosen, path)) {
    FormatMsg(text, sizeof text, kMsgStateFileUnreadable, chosen ? chosen : "");
    Report(kMsgStateFileUnreadable, text);
    return 1;
  }
  return LoadStatePath(record, size, path, check, true);
}

bool SaveStateFile(const void* record, std::size_t size, const char* name) {
  char path[kPathSize];
  if (!name || !KeepLast() || !StatePath(name, path)) return false;
  return SaveStatePath(record, size, path);
}

bool SaveChosenStateFile(const void* record, std::size_t size, const char* chosen) {
  char path[kPathSize];
  if (!ChosenStatePath(chosen, path)) {
    char text[1024];
    FormatMsg(text, sizeof text, kMsgStateFileUnwritable, chosen ? chosen : "");
    Report(kMsgStateFileUnwritable, text);
    return false;
  }
  return SaveStatePath(record, size, path);
}

bool ClampStateInt(std::int32_t* value, std::int32_t low, std::int32_t high) {
  std::int32_t mended = *value < low ? low : (*value > high ? high : *value);
  bool changed = mended != *value;
  *value = mended;
  return changed;
}

bool ClampStateDouble(double* value, double low, double high, double fallback) {
  double mended = *value;
  if (!std::isfinite(mended))
    mended = fallback;
  else if (mended < low)
    mended = low;
  else if (mended > high)
    mended = high;
  bool changed = std::memcmp(&mended, value, sizeof mended) != 0;
  *value = mended;
  return changed;
}

bool ClampPackedInt(void* field, std::int32_t low, std::int32_t high) {
  std::int32_t value;
  std::memcpy(&value, field, sizeof value);
  const bool changed = ClampStateInt(&value, low, high);
  std::memcpy(field, &value, sizeof value);
  return changed;
}

bool MendPackedDouble(void* field, double fallback) {
  double value;
  std::memcpy(&value, field, sizeof value);
  const bool changed = ClampStateDouble(&value, -DBL_MAX, DBL_MAX, fallback);
  std::memcpy(field, &value, sizeof value);
  return changed;
}

void CutStateFileExtension(char* path) {
  std::size_t length = std::strlen(path);
  for (std::size_t i = length; i-- > 1;) {
    if (path[i] == '\\' || path[i] == '/' || path[i] == ':') return;
    if (path[i] == '.') {
      path[i] = '\0';
      return;
    }
  }
}
