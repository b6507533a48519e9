// What the fuzz targets share: a program folder of their own, the messages of the resource
// sources, the faults a target stops on, the loading of a state file as the modes load it,
// and the checks of written numbers.
//
// A target takes what the code reports as an error as a normal answer. It stops (abort, so
// that libFuzzer keeps the input) only on a real fault: a sanitizer finding, a result
// reported as valid that is not finite, a record check that leaves a record it would change
// again, a written file with a number that is no number or not the one asked for.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "frame/state_file.h"

// Every target's LLVMFuzzerInitialize (fuzz_support.cpp) makes an empty program folder for
// the process (fuzzers run side by side), makes it the folder of PELMO.INI and the state
// files, writes a PELMO.INI with KeepLast and MessageLevel 1 and RTFReport in the folder,
// and installs the messages of the resource sources. Targets that read PELMO.INI write
// their own over it.
// The program folder, ending with '/'.
const std::string& FuzzFolder();

void WriteFuzzFile(const std::string& path, const void* data, std::size_t size);
std::string ReadFuzzFile(const std::string& path);

// Reports a fault with printf arguments and aborts.
[[noreturn]] void FuzzFault(const char* format, ...);

// A finite value, or a fault naming `what`.
void RequireFinite(double value, const char* what);
// Every value of a table a calculation reported as done finite, or a fault naming `what`;
// the table may lie unaligned in a packed record.
void RequireFiniteTable(const double* values, std::size_t count, const char* what);

// The fuzzer's bytes as a state file `name` of the program folder, loaded by LoadStateFile
// with the mode's record check into `record`. True when the mode would start from it. A
// fault when a file of another size is taken as the record, or when the record check,
// applied again, still changes the record.
bool LoadFuzzedStateFile(const std::uint8_t* data, std::size_t size, const char* name,
                         void* record, std::size_t recordSize, StateRecordCheck check);

// A fault when `text` shows a number that is not finite ("nan" or "inf" as a word), naming
// `what` and quoting the place.
void RequireShownFinite(const std::string& text, const char* what);
// The same for the report file the last report wrote (the RTF report of the folder).
void RequireReportFinite(const char* what);

// Where `text` holds "nan" or "inf" as a word of its own (a number that is not finite as
// printf writes it), the position; std::string::npos when nowhere.
std::size_t FindNonFiniteWord(const std::string& text);

// Reads a fuzzer's input in order; what is missing reads as zeros.
class FuzzInput {
 public:
  FuzzInput(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  std::size_t Left() const { return size_ - used_; }
  void Bytes(void* out, std::size_t count);
  std::uint8_t Byte();
  std::int16_t Int16();
  std::int32_t Int32();
  double Double();
  // Up to the next NUL byte (taken off) or the end.
  std::string UntilNul();
  // A text of at most `limit` bytes, its length from one byte.
  std::string ShortText(std::size_t limit);

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t used_ = 0;
};
