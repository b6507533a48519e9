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
#include "output/rtf_test_text.h"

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

// A hundred load cases of a growing compression, N = -20 kN x (i + 1), with moments and
// shears cycling through their rows; the last, N = -2 MN with e0 = 0.7 cm, governs.
inline void SetHundredLoadCases(SecResLoadTable* table) {
  SetSecResLoadDefaults(table);
  for (int i = 0; i < kSecResCaseCount; ++i) {
    table->Cases[i].N = -2e4 * (i + 1);
    table->Cases[i].My = 1e3 * (i % 17);
    table->Cases[i].Qz = 5e2 * (i % 5);
  }
}

