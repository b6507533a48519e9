// The one-step file replace of the native build: POSIX rename replaces its target atomically.
#include "frame/file_replace.h"

#include <unistd.h>

bool FlushFileToDisk(std::FILE* file) {
  return std::fflush(file) == 0 && fsync(fileno(file)) == 0;
}

bool MoveFileOver(const char* from, const char* to) { return std::rename(from, to) == 0; }
