// What the report tests of the local modes share: a program folder whose configuration
// names the report file, the context of the reports, and the report's bytes as RTF writes them.
#pragma once

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "frame/profile_native.h"
#include "frame/rc_strings.h"
#include "frame/test_files.h"
#include "frame/test_program_folder.h"
#include "frame/units.h"
#include "output/report_context.h"
#include "output/rtf_test_text.h"

// A fresh folder with a configuration that writes "report.rtf" there and lists the factors.
// The program folder is fixed by the first path a run asks for: every report test of the
// folder's test program uses the one the punching-shear tests use.
inline std::string PrepareReportFolder() {
  std::string dir = MakeEmptyTestFolder("local_report_test");
  std::ofstream(dir + "PELMO.INI", std::ios::binary)
      << "[GENERAL]\r\nMessageLevel=1\r\nRTFReport=" << dir << "report\r\nRTFHeader=" << dir
      << "none.rtf\r\n";
  SetProgramFileName((dir + "pelmo.exe").c_str());
  UseRcStringsAsMessages(PELMO_BINARY_DIR);
  return dir;
}

// A report's context in metres, kilonewtons and kilonewton-metres, the rest as the settings
// and the configuration of the prepared folder give it.
inline ReportContext LocalReportContext() {
  ReportContext context = CurrentReportContext(true);
  context.units.length = {"\xEC", 1.0, 3, 0};          // "м" in code page 1251
  context.units.force = {"\xEA\xCD", 1000.0, 2, 0};    // "кН"
  context.units.moment = {"\xEA\xCD\xB7\xEC", 1000.0, 3, 0};  // "кН·м"
  return context;
}

inline void CountReportPicture(void* context, int id) {
  static_cast<std::vector<int>*>(context)->push_back(id);
}
