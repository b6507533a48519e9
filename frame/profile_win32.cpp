// The profile functions of the platform.
#include <windows.h>

#include "frame/profile.h"

int ReadProfileText(const char* section, const char* key, const char* fallback, char* buffer,
                    std::size_t size, const char* path) {
  if (size == 0) return 0;
  return static_cast<int>(GetPrivateProfileStringA(section, key, fallback ? fallback : "", buffer,
                                                   static_cast<DWORD>(size), path));
}

int ReadProfileInt(const char* section, const char* key, int fallback, const char* path) {
  return static_cast<int>(GetPrivateProfileIntA(section, key, fallback, path));
}

bool WriteProfileText(const char* section, const char* key, const char* value, const char* path) {
  return WritePrivateProfileStringA(section, key, value, path) != 0;
}

const char* GetProgramFileName() {
  static char name[MAX_PATH];
  if (!name[0]) GetModuleFileNameA(nullptr, name, sizeof name);
  return name;
}
