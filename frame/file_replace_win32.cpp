// The one-step file replace under Windows: rename there refuses an existing target, so the
// new file is moved over the old one by the platform, written through before it returns.
#include <windows.h>

#include <io.h>

#include "frame/file_replace.h"

bool FlushFileToDisk(std::FILE* file) {
  return std::fflush(file) == 0 && _commit(_fileno(file)) == 0;
}

bool MoveFileOver(const char* from, const char* to) {
  return MoveFileExA(from, to, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}
