#include "output/output_test_env.h"

#include <errno.h>  // program_invocation_short_name

#include <dirent.h>
#include <iconv.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <vector>

#include "frame/messages.h"
#include "frame/profile_native.h"
#include "frame/rc_strings.h"

namespace {

std::map<int, std::string> messages;

bool Lookup(int id, char* buffer, std::size_t size) {
  auto it = messages.find(id);
  if (it == messages.end()) return false;
  std::snprintf(buffer, size, "%s", it->second.c_str());
  return true;
}

void Missing(const char*) {}

// A program folder for each test program: tests of several programs run at once.
std::string ProgramFolder() {
  return std::string(PELMO_BINARY_DIR) + "/" + program_invocation_short_name + "_app/";
}

}  // namespace

void SetUpOutputTest(const std::string& ini) {
  std::string make = "mkdir -p '" + ProgramFolder() + "'";
  if (std::system(make.c_str()) != 0) std::abort();
  SetProgramFileName((ProgramFolder() + "pelmo.exe").c_str());
  WriteWholeFile(ProgramFolder() + "PELMO.INI", ini);
}

std::string TestFilesDir() {
  std::string dir = std::string(PELMO_BINARY_DIR) + "/output_test_files/";
  std::string make = "mkdir -p '" + dir + "'";
  if (std::system(make.c_str()) != 0) std::abort();
  return dir;
}

void UseTestMessages(const std::map<int, std::string>& extra) {
  std::vector<std::string> paths;
  std::string dir = std::string(PELMO_BINARY_DIR) + "/lang/cp1251";
  if (DIR* d = opendir(dir.c_str())) {
    while (dirent* e = readdir(d)) {
      if (std::strstr(e->d_name, ".rc")) paths.push_back(dir + "/" + e->d_name);
    }
    closedir(d);
  }
  messages = ReadRcStrings(paths);
  for (const auto& entry : extra) messages[entry.first] = Cp1251(entry.second);
  SetMessageLookup(Lookup, Missing);
}

std::string Cp1251(const std::string& utf8) {
  iconv_t convert = iconv_open("CP1251", "UTF-8");
  std::string out(utf8.size() + 1, '\0');
  char* in = const_cast<char*>(utf8.data());
  std::size_t in_left = utf8.size(), out_left = out.size();
  char* to = &out[0];
  iconv(convert, &in, &in_left, &to, &out_left);
  iconv_close(convert);
  out.resize(out.size() - out_left);
  return out;
}
