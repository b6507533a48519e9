#include "frame/state_file.h"

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "frame/config.h"

namespace {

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

// The new file takes the old one's name. Where renaming cannot replace a file, the old one
// goes just before; the complete new one is on disk by then.
bool ReplaceFile(const char* from, const char* to) {
  if (std::rename(from, to) == 0) return true;
  std::remove(to);
  return std::rename(from, to) == 0;
}

}  // namespace

int LoadStateFile(void* record, std::size_t size, const char* name, StateRecordCheck check) {
  if (!KeepLast()) {
    std::memset(record, 0, size);
    return 1;
  }
  char path[kPathSize];
  if (!name || !StatePath(name, path)) return 1;
  std::FILE* file = std::fopen(path, "rb");
  if (!file) return 1;
  std::size_t got = std::fread(record, 1, size, file);
  std::fclose(file);
  if (got < size || (check && check(record) != 0)) {
    std::memset(record, 0, size);
    return 1;
  }
  return 0;
}

void SaveStateFile(const void* record, std::size_t size, const char* name) {
  char path[kPathSize];
  if (!name || !KeepLast() || !StatePath(name, path)) return;
  char temporary[kPathSize];
  std::snprintf(temporary, sizeof temporary, "%s.new", path);
  std::FILE* file = std::fopen(temporary, "wb");
  if (!file) return;
  bool complete = std::fwrite(record, 1, size, file) == size;
  complete = (std::fclose(file) == 0) && complete;
  if (!complete || !ReplaceFile(temporary, path)) std::remove(temporary);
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
