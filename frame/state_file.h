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

// Tells the user why a state file was not read or not written: the message's number and its
// text. The program shows it in a message box; without one nothing is shown.
using StateFileReport = void (*)(int messageId, const char* text);
void SetStateFileReport(StateFileReport report);

// What CheckStateBytes made of a file's bytes.
enum StateBytesResult { StateBytesLoaded = 0, StateBytesWrongSize = 1, StateBytesRefused = 2 };

// The bytes of a state file as the record: refused when there are not exactly `size` of them
// (a short file, or another mode's) or when `check` refuses them; the record is then
// cleared.
int CheckStateBytes(void* record, std::size_t size, const unsigned char* bytes,
                    std::size_t length, StateRecordCheck check);

// 0 when the whole record was read (and passed `check`, when given); 1 otherwise, and the
// caller sets its defaults. When the file is missing or cannot be read, the new file that an
// interrupted save left ("<name>.sav.new") is read in its place. With KeepLast 0 the record
// is cleared; a file of another size, a refused record or an unreadable file clear it too,
// and the report says why. With no name or no file it is left as it was.
int LoadStateFile(void* record, std::size_t size, const char* name,
                  StateRecordCheck check = nullptr);

// Writes the record under `name` (any folder in it is dropped); true when the file now holds
// it. Nothing with no name or KeepLast 0. The new file is written whole and flushed to the
// disk beside the old one, then takes its place in one step; when that fails the old file is
// left untouched, the new one stays beside it and the report says so.
bool SaveStateFile(const void* record, std::size_t size, const char* name);
// The state file the user chose in the Open or Save dialog: `chosen` is its full path without
// the extension ".sav", kept with its folder, and KeepLast does not matter. Read and written
// as above; a file that is missing, unreadable, refused or not written is reported.
int LoadChosenStateFile(void* record, std::size_t size, const char* chosen,
                        StateRecordCheck check = nullptr);
bool SaveChosenStateFile(const void* record, std::size_t size, const char* chosen);

// A record one mode hands to another (a design passed on for checking): kept in memory for
// the target's next LoadStateFile under `name`, which takes it whatever KeepLast says, once.
// With KeepLast set the target's file is written too, so the hand-over also survives a
// restart. A record of another size than the target reads is dropped there.
void HandStateOver(const char* name, const void* record, std::size_t size);
// True while a handed record waits for `name`.
bool IsStateHandedOver(const char* name);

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
