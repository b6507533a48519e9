// The data files and notes that ship in the program folder: their shapes by the reader's
// rules, and their values against the material tables of the calculations.
#include <gtest/gtest.h>

#include <charconv>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "frame/test_files.h"
#include "tables/notes.h"
#include "tables/ref_table_csv.h"

namespace {

std::string DataPath(const std::string& name) {
  return std::string(PELMO_SOURCE_DIR) + "/tables/data/" + name;
}

std::vector<std::string> SplitLines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < bytes.size()) {
    std::size_t end = bytes.find('\n', start);
    if (end == std::string::npos) end = bytes.size();
    lines.push_back(bytes.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

const RefTableFormat* const kAllFormats[] = {
    &kSnip12Format, &kSnip13Format, &kT11Format,    &kT13Format,    &kAnnex4Format, &kSnip15Format,
    &kSnip16Format, &kSnip17Format, &kDef19Format, &kDef21Format, &kDef22Format,
};

// Rows of data the file really has (the rest of the grid stays empty).
int ExpectedDataLines(const RefTableFormat& f) {
  if (&f == &kT11Format) return 8;
  if (&f == &kT13Format) return 7;
  if (&f == &kSnip15Format) return 19;
  return f.grid_rows;
}

TEST(ShippedData, EveryFileHasTheShapeItsPageReads) {
  for (const RefTableFormat* f : kAllFormats) {
    SCOPED_TRACE(f->file_name);
    std::string bytes = ReadWholeFile(DataPath(f->file_name));
    ASSERT_FALSE(bytes.empty());
    std::vector<std::string> lines = SplitLines(bytes);
    ASSERT_EQ(static_cast<int>(lines.size()), 1 + ExpectedDataLines(*f));
    ASSERT_LE(static_cast<int>(lines.size()), f->lines_read);
    for (std::size_t i = 0; i < lines.size(); ++i) {
      const std::string& line = lines[i];
      SCOPED_TRACE("line " + std::to_string(i));
      // The line with its end fits the buffer: no line is read in pieces.
      EXPECT_LT(static_cast<int>(line.size()) + 1, f->line_buffer);
      ASSERT_FALSE(line.empty());
      EXPECT_EQ(line.back(), '\r');
      std::vector<std::string> fields;
      std::size_t start = 0, stop;
      while ((stop = line.find(';', start)) != std::string::npos) {
        fields.push_back(line.substr(start, stop - start));
        start = stop + 1;
      }
      std::string rest = line.substr(start);
      ASSERT_EQ(static_cast<int>(fields.size()), f->field_count);
      for (const std::string& field : fields) EXPECT_LE(static_cast<int>(field.size()), kRefFieldMax);
      if (i == 0) {
        for (const std::string& field : fields) EXPECT_FALSE(field.empty());
        // The heading line names its source after the last field, where the reader stops:
        // the code ("СНиП") and its table or annex.
        EXPECT_NE(rest.find("\xD1\xCD\xE8\xCF"), std::string::npos);
        bool names_table = rest.find("\xF2\xE0\xE1\xEB.") != std::string::npos ||
                           rest.find("\xEF\xF0\xE8\xEB.") != std::string::npos;
        EXPECT_TRUE(names_table) << rest;
        continue;
      }
      EXPECT_EQ(rest, "\r");
      if (!f->numeric) continue;
      // A number is a whole field: nothing like "21,5" whose tail the reader would drop.
      for (const std::string& field : fields) {
        if (field.empty() || field[0] < '0' || field[0] > '9') continue;
        double value = 0.0;
        auto result = std::from_chars(field.data(), field.data() + field.size(), value);
        EXPECT_EQ(result.ptr, field.data() + field.size()) << field;
      }
    }
  }
}

// The values the reader gives for one file, by (column, row).
std::map<std::pair<int, int>, std::string> ReadShipped(const RefTableFormat& format) {
  std::map<std::pair<int, int>, std::string> cells;
  auto sink = [](void* context, const RefField& field) {
    auto& c = *static_cast<std::map<std::pair<int, int>, std::string>*>(context);
    c[{field.column, field.row}] =
        field.kind == kRefNumber ? std::to_string(field.value) : std::string(field.text);
  };
  EXPECT_TRUE(ReadRefTableCsv(DataPath(format.file_name).c_str(), format, sink, &cells));
  return cells;
}

TEST(ShippedData, TheCoefficientCrossLinksPointAtTheirTables) {
  auto cells = ReadShipped(kSnip15Format);
  // Column 3 of rows 1 and 11 sends the user to the tables of the second and third pages.
  EXPECT_NE(cells.at({3, 1}).find("16"), std::string::npos);
  EXPECT_NE(cells.at({3, 11}).find("17"), std::string::npos);
}

TEST(ShippedData, TheNotesAreRichTextInCodePage1251) {
  std::vector<std::string> names;
  for (int page : {0, 2}) {
    int count = page == 0 ? kSteelNoteCount : kMeshNoteCount;
    for (int item = 0; item < count; ++item) {
      char name[64];
      MakeNoteFileName(name, sizeof name, page, item);
      names.push_back(name);
    }
  }
  for (std::string name : names) {
    // The program names the file in code page 1251; the repository keeps file names in UTF-8.
    std::size_t t = name.find('\xF2');
    if (t != std::string::npos) name.replace(t, 1, "\xD1\x82");
    SCOPED_TRACE(name);
    std::string text = ReadWholeFile(DataPath(name));
    ASSERT_GT(text.size(), 400u);
    EXPECT_EQ(text.rfind("{\\rtf1\\ansi\\ansicpg1251", 0), 0u);
    int depth = 0;
    for (char ch : text) {
      EXPECT_LT(static_cast<unsigned char>(ch), 128u);  // Cyrillic as \'xx escapes
      if (ch == '{') ++depth;
      if (ch == '}') --depth;
      EXPECT_GE(depth, 0);
    }
    EXPECT_EQ(depth, 0);
  }
}

}  // namespace
