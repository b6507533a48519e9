#include "tables/ref_table_csv.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>

const RefTableFormat kSnip12Format = {"snip12.csv", 11, 21, 511, 10, true};
const RefTableFormat kSnip13Format = {"snip13.csv", 11, 21, 511, 10, true};
const RefTableFormat kT11Format = {"t11.csv", 11, 19, 511, 9, true};
const RefTableFormat kT13Format = {"t13.csv", 11, 19, 511, 10, true};
const RefTableFormat kAnnex4Format = {"annex4.csv", 24, 17, 1023, 23, true};
const RefTableFormat kSnip15Format = {"snip15.csv", 26, 3, 1023, 24, false};
const RefTableFormat kSnip16Format = {"snip16.csv", 6, 9, 511, 5, false};
const RefTableFormat kSnip17Format = {"snip17.csv", 8, 4, 511, 7, false};
const RefTableFormat kDef19Format = {"Def19.csv", 24, 4, 1023, 23, false};
const RefTableFormat kDef21Format = {"Def21.csv", 4, 4, 511, 3, false};
const RefTableFormat kDef22Format = {"Def22.csv", 9, 3, 511, 8, false};

bool ParseRefNumber(const char* text, double* value) {
  // An explicit range test: a byte above 127 is negative as a plain char.
  if (text[0] < '0' || text[0] > '9') return false;
  double parsed = 0.0;
  const char* end = text + std::strlen(text);
  auto result = std::from_chars(text, end, parsed);
  if (result.ec != std::errc() || !std::isfinite(parsed)) return false;
  *value = parsed;
  return true;
}

bool ReadRefTableCsv(const char* path, const RefTableFormat& format, RefFieldSink sink,
                     void* context) {
  std::FILE* file = std::fopen(path, "r");
  if (!file) return false;
  ReadRefTableFile(file, format, sink, context);
  std::fclose(file);
  return true;
}

void ReadRefTableFile(std::FILE* file, const RefTableFormat& format, RefFieldSink sink,
                      void* context) {
  int buffer_size = format.line_buffer;
  if (buffer_size < 1) buffer_size = 1;
  if (buffer_size > kRefLineBufferMax) buffer_size = kRefLineBufferMax;

  char line[kRefLineBufferMax + 1];
  char field[kRefFieldMax + 1];
  for (int row = 0; row < format.lines_read; ++row) {
    // A missing line adds nothing but still counts.
    if (!std::fgets(line, buffer_size + 1, file)) break;
    const char* start = line;
    for (int column = 1; column <= format.field_count; ++column) {
      const char* stop = std::strchr(start, ';');
      if (!stop) break;
      std::size_t length = static_cast<std::size_t>(stop - start);
      if (length > kRefFieldMax) length = kRefFieldMax;
      std::memcpy(field, start, length);
      field[length] = '\0';
      start = stop + 1;

      RefField found = {column, row, kRefText, field, 0.0};
      if (row == 0) {
        found.kind = kRefHeading;
      } else if (format.numeric && ParseRefNumber(field, &found.value)) {
        found.kind = kRefNumber;
      }
      sink(context, found);
    }
  }
}
