// What the beam reports' tests share: a program folder whose configuration names the report
// file, the context of the reports, the pictures counted as they are drawn, and what they read
// in a report: texts as the RTF writer writes them, the table rows and the control words.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <string>
#include <fstream>
#include <set>
#include <vector>

#include "beam/abeam_report.h"
#include "frame/profile_native.h"
#include "frame/rc_strings.h"
#include "frame/test_files.h"
#include "frame/test_program_folder.h"
#include "output/recording_canvas.h"
#include "output/report_context.h"
#include "output/rtf_writer.h"
#include "output/rtf_test_text.h"

// A fresh program folder named `name` with the report file and `general` (one more line of
// the section GENERAL) in its configuration and the messages; returns the folder with its
// separator.
inline std::string StartBeamReportFolder(const std::string& name, const std::string& general) {
  const std::string dir = MakeEmptyTestFolder(name);
  std::ofstream(dir + "PELMO.INI", std::ios::binary)
      << "[GENERAL]\r\nRTFReport=" << dir << "report\r\nRTFHeader=" << dir << "none.rtf\r\n"
      << general << "\r\n";
  SetProgramFileName((dir + "pelmo.exe").c_str());
  UseRcStringsAsMessages(PELMO_BINARY_DIR);
  return dir;
}

// The context of a report of the folder's configuration in the units m, kN, kN*m; the section
// unit is the test's own.
inline ReportContext BeamReportContext() {
  ReportContext context = CurrentReportContext(true);
  context.units.length = {"\xEC", 1.0, 3, 0};         // "м"
  context.units.force = {"\xEA\xCD", 1000.0, 3, 0};   // "кН"
  context.units.moment = {"\xEA\xCD\xB7\xEC", 1000.0, 3, 0};
  return context;
}

struct Drawn {
  std::vector<int> bitmaps;
  int pictures = 0;
  std::set<std::string> fontFaces;  // of every font the pictures wrote in
  std::vector<std::vector<std::string>> calls;  // each picture's drawing, in order
};

inline void Bitmap(void* context, int id) { static_cast<Drawn*>(context)->bitmaps.push_back(id); }
inline void Picture(void* context, const ABeamReportPicture& p) {
  Drawn* drawn = static_cast<Drawn*>(context);
  ++drawn->pictures;
  RecordingCanvas canvas;
  p.draw(&canvas, CanvasRect{0, 0, p.width, p.height}, p.data);
  drawn->calls.push_back(canvas.Take());
  // "font height weight escapement face"
  for (const std::string& call : drawn->calls.back()) {
    if (call.rfind("font ", 0) != 0) continue;
    std::size_t at = 0;
    for (int field = 0; field < 4 && at != std::string::npos; ++field) at = call.find(' ', at + 1);
    drawn->fontFaces.insert(at == std::string::npos ? "" : call.substr(at + 1));
  }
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

inline void ExpectWellFormedRows(const std::string& rtf) {
  const std::vector<std::string> rows = Rows(rtf);
  ASSERT_FALSE(rows.empty());
  for (const std::string& row : rows) EXPECT_EQ(Words(row, "\\cellx"), Words(row, "\\cell")) << row;
}

