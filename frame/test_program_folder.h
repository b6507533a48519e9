// Folders of the native test programs. Each test program has folders of its own, since
// test programs run in parallel and the program folder is fixed by the first path asked
// for in a run.
#pragma once

#include <cstdlib>
#include <fstream>
#include <string>

#include "frame/profile_native.h"
#include "frame/test_files.h"

// An empty folder `name` in the build folder; its path ends with '/'.
inline std::string MakeEmptyTestFolder(const std::string& name) {
  std::string folder = std::string(PELMO_BINARY_DIR) + "/" + name + "/";
  std::string make = "rm -rf '" + folder + "' && mkdir -p '" + folder + "'";
  if (std::system(make.c_str()) != 0) std::abort();
  return folder;
}

// The same, made the program folder of this run (the folder of PELMO.INI and the state files).
inline std::string MakeTestProgramFolder(const std::string& name) {
  std::string folder = MakeEmptyTestFolder(name);
  SetProgramFileName((folder + "pelmo.exe").c_str());
  return folder;
}

// PELMO.INI of the program folder with only the state files' switch.
inline void WriteKeepLastIni(const std::string& folder, int keep) {
  std::ofstream(folder + "PELMO.INI", std::ios::binary)
      << "[GENERAL]\r\nKeepLast=" << keep << "\r\n";
}

// The name of the running test program, so that programs running side by side that share
// a fixture never share its folder.
inline std::string TestProgramName() {
  std::ifstream comm("/proc/self/comm");
  std::string name;
  std::getline(comm, name);
  return name.empty() ? std::string("tests") : name;
}

// The program folder of the tests that keep state files (units, state files, hand-overs):
// one per test program.
inline const std::string& KitTestFolder() {
  static const std::string folder = MakeTestProgramFolder("kit_folder_" + TestProgramName());
  return folder;
}

inline void WriteKitFile(const std::string& name, const std::string& bytes) {
  WriteWholeFile(KitTestFolder() + name, bytes);
}

inline std::string ReadKitFile(const std::string& name) {
  return ReadWholeFile(KitTestFolder() + name);
}

inline bool KitFileExists(const std::string& name) {
  return std::ifstream(KitTestFolder() + name).good();
}
