#include "frame/rc_strings.h"

#include <cstring>
#include <dirent.h>
#include <fstream>

#include "frame/messages.h"

namespace {

std::string Unescape(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
      out += '"';
      ++i;
    } else if (c == '\\' && i + 1 < text.size()) {
      char n = text[++i];
      switch (n) {
        case 'n': out += '\n'; break;
        case 't': out += '\t'; break;
        case 'r': out += '\r'; break;
        case '\\': out += '\\'; break;
        case '"': out += '"'; break;
        default: out += '\\'; out += n; break;
      }
    } else {
      out += c;
    }
  }
  return out;
}

// One entry line: number, optional comma, quoted text.
bool ParseEntry(const std::string& line, int* id, std::string* text) {
  std::size_t i = line.find_first_not_of(" \t");
  if (i == std::string::npos || line[i] < '0' || line[i] > '9') return false;
  std::size_t end = i;
  while (end < line.size() && line[end] >= '0' && line[end] <= '9') ++end;
  *id = std::stoi(line.substr(i, end - i));
  std::size_t open = line.find('"', end);
  std::size_t close = line.find_last_of('"');
  if (open == std::string::npos || close <= open) return false;
  *text = Unescape(line.substr(open + 1, close - open - 1));
  return true;
}

std::map<int, std::string> loaded;
int missing_count = 0;

bool LookupLoaded(int id, char* buffer, std::size_t size) {
  auto it = loaded.find(id);
  if (it == loaded.end()) return false;
  std::snprintf(buffer, size, "%s", it->second.c_str());
  return true;
}

void CountMissing(const char*) { ++missing_count; }

}  // namespace

std::map<int, std::string> ReadRcStrings(const std::vector<std::string>& paths) {
  std::map<int, std::string> strings;
  for (const std::string& path : paths) {
    std::ifstream in(path, std::ios::binary);
    std::string line;
    bool in_table = false;
    while (std::getline(in, line)) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (line.rfind("STRINGTABLE", 0) == 0) {
        in_table = true;
        continue;
      }
      if (!in_table) continue;
      std::size_t first = line.find_first_not_of(" \t");
      if (first != std::string::npos &&
          (line.compare(first, 3, "END") == 0 || line[first] == '}')) {
        in_table = false;
        continue;
      }
      int id = 0;
      std::string text;
      if (ParseEntry(line, &id, &text)) strings[id] = text;
    }
  }
  return strings;
}

void UseRcStringsAsMessages(const std::string& build_dir) {
  std::vector<std::string> paths;
  std::string dir = build_dir + "/lang/cp1251";
  if (DIR* d = opendir(dir.c_str())) {
    while (dirent* e = readdir(d)) {
      std::string name = e->d_name;
      if (name.size() > 3 && name.compare(name.size() - 3, 3, ".rc") == 0)
        paths.push_back(dir + "/" + name);
    }
    closedir(d);
  }
  loaded = ReadRcStrings(paths);
  missing_count = 0;
  SetMessageLookup(LookupLoaded, CountMissing);
}

int MissingMessageCount() { return missing_count; }
