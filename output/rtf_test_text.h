// What the tests look for in a written report: a cp1251 text as the RTF writer puts it.
#pragma once

#include <cstdio>
#include <string>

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
