// Whole files for the tests, native and under Wine.
#pragma once

#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

// The whole file as its bytes, or "" when it cannot be read.
inline std::string ReadWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

inline void WriteWholeFile(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

// The path of a test's own file `name` in the temporary folder, led by `owner` so that test
// programs running side by side keep apart.
inline std::string TempTestPath(const std::string& owner, const std::string& name) {
  return ::testing::TempDir() + owner + "_" + name;
}

// Writes such a file and returns its path.
inline std::string WriteTempTestFile(const std::string& owner, const std::string& name,
                                     const std::string& bytes) {
  std::string path = TempTestPath(owner, name);
  WriteWholeFile(path, bytes);
  return path;
}
