// What the fuzz targets share (fuzz/fuzz_support.h).
#include "fuzz/fuzz_support.h"

#include <unistd.h>

#include <cctype>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <vector>

#include "frame/config.h"
#include "frame/profile.h"
#include "frame/profile_native.h"
#include "frame/rc_strings.h"
#include "output/rtf_writer.h"

namespace {

std::string folder;

void RemoveFolder() {
  if (folder.empty()) return;
  std::string command = "rm -rf '" + folder + "'";
  if (std::system(command.c_str()) != 0) std::fprintf(stderr, "fuzz: %s stays\n", folder.c_str());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  const char ini[] = "[GENERAL]\r\nKeepLast=1\r\nMessageLevel=1\r\n";
  const char* base = std::getenv("TMPDIR");
  std::string pattern = std::string(base && *base ? base : "/tmp") + "/pelmo-fuzz-XXXXXX";
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  if (!mkdtemp(name.data())) FuzzFault("no program folder %s", pattern.c_str());
  folder = std::string(name.data()) + "/";
  std::atexit(RemoveFolder);
  SetProgramFileName((folder + "pelmo.exe").c_str());
  WriteFuzzFile(folder + "PELMO.INI", ini, std::strlen(ini));
  // Reports go into the folder, never into the folder the fuzzer runs in.
  WriteProfileText("GENERAL", "RTFReport", (folder + "report").c_str(), IniPath());
  UseRcStringsAsMessages(PELMO_BINARY_DIR);
  return 0;
}

const std::string& FuzzFolder() { return folder; }

void WriteFuzzFile(const std::string& path, const void* data, std::size_t size) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) FuzzFault("cannot write %s", path.c_str());
  if (size && std::fwrite(data, 1, size, file) != size) FuzzFault("cannot write %s", path.c_str());
  std::fclose(file);
}

std::string ReadFuzzFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void FuzzFault(const char* format, ...) {
  std::fprintf(stderr, "\nFUZZ FAULT: ");
  va_list args;
  va_start(args, format);
  std::vfprintf(stderr, format, args);
  va_end(args);
  std::fprintf(stderr, "\n");
  std::fflush(stderr);
  std::abort();
}

void RequireFinite(double value, const char* what) {
  if (!std::isfinite(value)) FuzzFault("%s is %g, reported as a result", what, value);
}

void RequireFiniteTable(const double* values, std::size_t count, const char* what) {
  // Tables of the packed records need not lie on a double's alignment.
  for (std::size_t i = 0; i < count; ++i) {
    double value;
    std::memcpy(&value, values + i, sizeof value);
    if (!std::isfinite(value))
      FuzzFault("%s holds %g at %zu after the calculation reported as done", what, value, i);
  }
}

bool LoadFuzzedStateFile(const std::uint8_t* data, std::size_t size, const char* name,
                         void* record, std::size_t recordSize, StateRecordCheck check) {
  WriteFuzzFile(folder + name + ".sav", data, size);
  std::memset(record, 0, recordSize);
  if (LoadStateFile(record, recordSize, name, check) != 0) return false;
  if (size != recordSize)
    FuzzFault("a state file of %zu bytes was taken as the %zu-byte record %s", size, recordSize,
              name);
  std::vector<unsigned char> once(recordSize);
  std::memcpy(once.data(), record, recordSize);
  if (check(once.data()) != 0) FuzzFault("the record check of %s refuses what it passed", name);
  if (std::memcmp(once.data(), record, recordSize) != 0) {
    std::size_t at = 0;
    while (static_cast<const unsigned char*>(record)[at] == once[at]) ++at;
    FuzzFault("the record check of %s changes its own result again, at byte %zu", name, at);
  }
  return true;
}

std::size_t FindNonFiniteWord(const std::string& text) {
  auto letter = [&](std::size_t i) {
    return i < text.size() && std::isalnum(static_cast<unsigned char>(text[i]));
  };
  for (std::size_t i = 0; i + 3 <= text.size(); ++i) {
    std::string word;
    for (std::size_t k = 0; k < 3; ++k)
      word += static_cast<char>(std::tolower(static_cast<unsigned char>(text[i + k])));
    if (word != "nan" && word != "inf") continue;
    if (i > 0 && letter(i - 1)) continue;
    std::size_t end = i + 3;
    if (word == "inf" && text.size() >= end + 5) {
      std::string rest;
      for (std::size_t k = 0; k < 5; ++k)
        rest += static_cast<char>(std::tolower(static_cast<unsigned char>(text[end + k])));
      if (rest == "inity") end += 5;
    }
    if (!letter(end)) return i;
  }
  return std::string::npos;
}

void RequireShownFinite(const std::string& text, const char* what) {
  std::size_t at = FindNonFiniteWord(text);
  if (at != std::string::npos)
    FuzzFault("%s shows a number that is not finite: ...%s", what, text.substr(at, 40).c_str());
}

void RequireReportFinite(const char* what) { RequireShownFinite(ReadFuzzFile(GetRtfReportPath()), what); }

void FuzzInput::Bytes(void* out, std::size_t count) {
  std::size_t take = count < Left() ? count : Left();
  if (take) std::memcpy(out, data_ + used_, take);
  std::memset(static_cast<unsigned char*>(out) + take, 0, count - take);
  used_ += take;
}

std::uint8_t FuzzInput::Byte() {
  std::uint8_t v;
  Bytes(&v, sizeof v);
  return v;
}

std::int16_t FuzzInput::Int16() {
  std::int16_t v;
  Bytes(&v, sizeof v);
  return v;
}

std::int32_t FuzzInput::Int32() {
  std::int32_t v;
  Bytes(&v, sizeof v);
  return v;
}

double FuzzInput::Double() {
  double v;
  Bytes(&v, sizeof v);
  return v;
}

std::string FuzzInput::UntilNul() {
  const void* nul = Left() ? std::memchr(data_ + used_, 0, Left()) : nullptr;
  std::size_t length = nul ? static_cast<const std::uint8_t*>(nul) - (data_ + used_) : Left();
  std::string text(reinterpret_cast<const char*>(data_ + used_), length);
  used_ += nul ? length + 1 : length;
  return text;
}

std::string FuzzInput::ShortText(std::size_t limit) {
  std::size_t length = Byte() % (limit + 1);
  if (length > Left()) length = Left();
  std::string text(reinterpret_cast<const char*>(data_ + used_), length);
  used_ += length;
  // A text of the program is a C string: it ends at its first NUL.
  return std::string(text.c_str());
}
