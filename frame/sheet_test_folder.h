// The program folder of the kit's native tests: one per test program, since the program
// folder is fixed by the first path asked for in a run.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "frame/profile_native.h"

inline const std::string& KitTestFolder() {
  static const std::string folder = [] {
    std::string f = std::string(PELMO_BINARY_DIR) + "/sheetkit_test_app/";
    std::string make = "rm -rf '" + f + "' && mkdir -p '" + f + "'";
    if (std::system(make.c_str()) != 0) std::abort();
    SetProgramFileName((f + "pelmo.exe").c_str());
    return f;
  }();
  return folder;
}

inline void WriteKitFile(const std::string& name, const std::string& bytes) {
  std::ofstream(KitTestFolder() + name, std::ios::binary) << bytes;
}

inline std::string ReadKitFile(const std::string& name) {
  std::ifstream in(KitTestFolder() + name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline bool KitFileExists(const std::string& name) {
  return std::ifstream(KitTestFolder() + name).good();
}
