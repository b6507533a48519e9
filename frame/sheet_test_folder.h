// The program folder of the kit's native tests: one per test program, since the program
// folder is fixed by the first path asked for in a run.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "frame/test_files.h"
#include "frame/test_program_folder.h"

inline const std::string& KitTestFolder() {
  static const std::string folder = MakeTestProgramFolder("sheetkit_test_app");
  return folder;
}

inline void WriteKitFile(const std::string& name, const std::string& bytes) {
  std::ofstream(KitTestFolder() + name, std::ios::binary) << bytes;
}

inline std::string ReadKitFile(const std::string& name) {
  return ReadWholeFile(KitTestFolder() + name);
}

inline bool KitFileExists(const std::string& name) {
  return std::ifstream(KitTestFolder() + name).good();
}
