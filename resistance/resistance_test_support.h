// What the native tests of the section modes share: the program folder of this test
// program, with a configuration of the code SNiP 2.03.01-84* and the messages of the build.
#pragma once

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

#include "frame/rc_strings.h"
#include "frame/test_program_folder.h"
#include "resistance/sec_res_records.h"

constexpr const char* kSnipIni = "[GENERAL]\r\nCodeType=0\r\n";

// The configuration file of the program folder (made once per test program), whole.
inline void WriteResistanceIni(const std::string& ini) {
  static const std::string folder = MakeTestProgramFolder("resistance_test_app");
  std::ofstream(folder + "PELMO.INI", std::ios::binary) << ini;
}

// That configuration and the messages of the build.
inline void UseResistanceTestFolder(const std::string& ini = kSnipIni) {
  WriteResistanceIni(ini);
  UseRcStringsAsMessages(PELMO_BINARY_DIR);
}

// A short plain rectangle b x h (cm) of heavy concrete B15, planar, 1 m long: its
// slenderness stays below the bound at which the codes count the deflection.
inline BetSecResState PlainRectangle(double b, double h) {
  BetSecResState s;
  std::memset(&s, 0, sizeof s);
  SetBetSecResDefaults(&s);
  MendBetSecResAtLaunch(&s);
  s.ElementLength = 1.0;
  s.Section.type = kSectionRect;
  s.Section.b = b;
  s.Section.h = h;
  s.ConcreteKind = 0;
  s.ConcreteClass = 6;  // B15
  return s;
}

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
