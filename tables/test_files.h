// Small data files written by the tests of the reference tables.
#pragma once

#include <fstream>
#include <string>

#include <gtest/gtest.h>

// Writes `bytes` as the file `name` in the test's own folder and returns its path.
inline std::string WriteTestFile(const std::string& name, const std::string& bytes) {
  std::string path = ::testing::TempDir() + "tables_" + name;
  std::ofstream(path, std::ios::binary) << bytes;
  return path;
}

inline std::string MissingTestFile() { return ::testing::TempDir() + "tables_no_such_file.csv"; }
