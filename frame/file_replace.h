// Replacing a file by a complete new one: the platform's one-step replace and its flush to
// the disk. Under Windows they are the platform's own (frame/file_replace_win32.cpp); the
// native build uses POSIX rename and fsync (frame/file_replace_native.cpp).
#pragma once

#include <cstdio>

// Writes what `file` holds through to the disk (its C buffer first); false on a failure.
bool FlushFileToDisk(std::FILE* file);

// Puts file `from` in the place of `to` in one step: afterwards `to` is either the old file,
// untouched, or the new one, never missing. `from` is left in place when this fails.
bool MoveFileOver(const char* from, const char* to);
