// State files: a mode's state record kept between runs as its raw bytes in the file named
// after the record with the extension ".sav" in the program folder, while KeepLast of
// "GENERAL" is set.
#pragma once

#include <cstddef>
#include <cstdint>

// Checks a record just read from its file and mends what it can: counts and indexes that
// would make the mode read or write outside its arrays are clamped, numbers that are not
// finite replaced. Returns 0 when the record is usable now, non-zero when it is not (the
// record is then cleared and the mode starts from its defaults). A state file is raw bytes
// and Open loads any file the user picks, so every mode with counts or indexes passes one.
using StateRecordCheck = int (*)(void* record);

// 0 when the whole record was read (and passed `check`, when given); 1 otherwise, and the
// caller sets its defaults. With KeepLast 0, a short file or a refused record the record is
// cleared; with no name or no file it is left as it was.
int LoadStateFile(void* record, std::size_t size, const char* name,
                  StateRecordCheck check = nullptr);

// Writes the record under `name` (any folder in it is dropped). Nothing with no name or
// KeepLast 0. The old file is replaced only by a completely written new one.
void SaveStateFile(const void* record, std::size_t size, const char* name);

// Helpers of the record checks: each returns true when it had to change the value.
bool ClampStateInt(std::int32_t* value, std::int32_t low, std::int32_t high);
bool ClampStateDouble(double* value, double low, double high, double fallback);

// The same for a field of a packed record, reached by its address and copied, never
// referenced: an int32 field clamped, a double field that is not finite replaced.
bool ClampPackedInt(void* field, std::int32_t low, std::int32_t high);
bool MendPackedDouble(void* field, double fallback);

// The path that a file dialog gave, cut before the extension of its file name, in place;
// a "." in a folder name is not an extension.
void CutStateFileExtension(char* path);
