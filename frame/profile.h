// The profile (INI file) functions that the portable code reads its settings with. Under
// Windows they are the platform's own profile functions (frame/profile_win32.cpp); the
// native tests link a plain file implementation with the same rules (frame/profile_native.cpp).
#pragma once

#include <cstddef>

// Copies the value of `key` in `section` of file `path` into `buffer` (at most size - 1
// characters, blanks around it removed), or `fallback` when the key or file is missing.
// Returns the length copied.
int ReadProfileText(const char* section, const char* key, const char* fallback, char* buffer,
                    std::size_t size, const char* path);

// The integer at the start of the value (decimal, optional sign), `fallback` when the key is
// missing, 0 when the value does not start with a number.
int ReadProfileInt(const char* section, const char* key, int fallback, const char* path);

// Writes `value` as the text of `key` in `section`, creating file, section or key as needed.
// False when the file cannot be written.
bool WriteProfileText(const char* section, const char* key, const char* value, const char* path);

// The full file name of the running program (the folder that MakeAppPath puts files in).
const char* GetProgramFileName();
