// Profile files as the platform treats them: sections in brackets, key=value lines, names
// compared without regard to case, blanks around values removed.
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "frame/profile.h"
#include "frame/profile_native.h"

namespace {

std::string program_file = "/tmp/pelmo/pelmo.exe";

std::string Trim(const std::string& s) {
  std::size_t a = s.find_first_not_of(" \t\r\n");
  if (a == std::string::npos) return "";
  std::size_t b = s.find_last_not_of(" \t\r\n");
  return s.substr(a, b - a + 1);
}

bool SameName(const std::string& a, const char* b) {
  std::string bs = b;
  if (a.size() != bs.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(bs[i])))
      return false;
  return true;
}

std::vector<std::string> ReadLines(const char* path) {
  std::vector<std::string> lines;
  std::ifstream in(path, std::ios::binary);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

bool FindValue(const char* section, const char* key, const char* path, std::string* value) {
  bool in_section = false;
  for (const std::string& raw : ReadLines(path)) {
    std::string line = Trim(raw);
    if (!line.empty() && line[0] == '[') {
      std::size_t close = line.find(']');
      in_section = SameName(Trim(line.substr(1, close == std::string::npos ? std::string::npos
                                                                          : close - 1)),
                            section);
      continue;
    }
    if (!in_section) continue;
    std::size_t eq = line.find('=');
    if (eq == std::string::npos) continue;
    if (SameName(Trim(line.substr(0, eq)), key)) {
      *value = Trim(line.substr(eq + 1));
      return true;
    }
  }
  return false;
}

}  // namespace

void SetProgramFileName(const char* path) { program_file = path; }
const char* GetProgramFileName() { return program_file.c_str(); }

int ReadProfileText(const char* section, const char* key, const char* fallback, char* buffer,
                    std::size_t size, const char* path) {
  std::string value;
  if (!FindValue(section, key, path, &value)) value = fallback ? fallback : "";
  // As the platform does: one pair of matching quotes around a value is taken off.
  else if (value.size() >= 2 && (value[0] == '"' || value[0] == '\'') &&
           value.back() == value[0])
    value = value.substr(1, value.size() - 2);
  if (size == 0) return 0;
  int n = std::snprintf(buffer, size, "%s", value.c_str());
  return n < static_cast<int>(size) ? n : static_cast<int>(size) - 1;
}

int ReadProfileInt(const char* section, const char* key, int fallback, const char* path) {
  std::string value;
  if (!FindValue(section, key, path, &value)) return fallback;
  return static_cast<int>(std::strtol(value.c_str(), nullptr, 10));
}

bool WriteProfileText(const char* section, const char* key, const char* value, const char* path) {
  std::vector<std::string> lines = ReadLines(path);
  std::string entry = std::string(key) + "=" + value;
  bool in_section = false, done = false;
  std::size_t section_end = lines.size();
  bool section_found = false;
  for (std::size_t i = 0; i < lines.size() && !done; ++i) {
    std::string line = Trim(lines[i]);
    if (!line.empty() && line[0] == '[') {
      if (in_section) section_end = i;
      std::size_t close = line.find(']');
      in_section = SameName(Trim(line.substr(1, close == std::string::npos ? std::string::npos
                                                                          : close - 1)),
                            section);
      if (in_section) {
        section_found = true;
        section_end = lines.size();
      }
      continue;
    }
    std::size_t eq = line.find('=');
    if (in_section && eq != std::string::npos && SameName(Trim(line.substr(0, eq)), key)) {
      lines[i] = entry;
      done = true;
    }
  }
  if (!done) {
    if (section_found) {
      std::size_t at = section_end;
      while (at > 0 && Trim(lines[at - 1]).empty()) --at;
      lines.insert(lines.begin() + static_cast<long>(at), entry);
    } else {
      lines.push_back(std::string("[") + section + "]");
      lines.push_back(entry);
    }
  }
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) return false;
  for (const std::string& line : lines) out << line << "\r\n";
  return static_cast<bool>(out);
}
