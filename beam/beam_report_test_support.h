// What the beam reports' tests share: the report's bytes as the RTF writer writes them,
// its table rows and its control words.
#pragma once

#include <cctype>
#include <cstdio>
#include <string>
#include <vector>

// The RTF writer writes every byte above 127 as \'xx.
inline std::string RtfOf(const std::string& cp1251) {
  std::string out;
  char hex[8];
  for (unsigned char c : cp1251) {
    if (c > 127) {
      std::snprintf(hex, sizeof hex, "\\'%02x", c);
      out += hex;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

// Every table row: from \trowd to \row.
inline std::vector<std::string> Rows(const std::string& rtf) {
  std::vector<std::string> rows;
  std::size_t at = 0;
  while ((at = rtf.find("\\trowd", at)) != std::string::npos) {
    const std::size_t end = rtf.find("\\row ", at);
    rows.push_back(rtf.substr(at, end - at));
    at = end;
  }
  return rows;
}

// Occurrences of the control word `word` (not followed by a letter: \cell is not \cellx).
inline int Words(const std::string& text, const std::string& word) {
  int count = 0;
  for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
    const std::size_t next = at + word.size();
    count += next >= text.size() || !std::isalpha(static_cast<unsigned char>(text[next]));
  }
  return count;
}

