// The reference-table data files: small semicolon-separated text files in the program folder,
// read by fixed rules (a fixed number of lines, a fixed line buffer, a fixed field count).
#pragma once

#include <cstddef>
#include <cstdio>

// Longest field kept; the rest of a longer field is dropped.
constexpr int kRefFieldMax = 255;
// Largest line buffer any table uses.
constexpr int kRefLineBufferMax = 1023;

struct RefTableFormat {
  const char* file_name;  // in the program folder
  int lines_read;         // line 0 the headings, then the data lines
  int field_count;        // fields taken from a line
  int line_buffer;        // characters read at once; a longer line is read in pieces
  int grid_rows;          // data rows the grid shows
  bool numeric;           // a data field that starts with a digit is a number
};

// The files, in the order of their pages.
extern const RefTableFormat kSnip12Format;  // "Beton1"
extern const RefTableFormat kSnip13Format;  // "Beton2"
extern const RefTableFormat kT11Format;     // "OBeton1"
extern const RefTableFormat kT13Format;     // "OBeton2"
extern const RefTableFormat kAnnex4Format;  // "Table4"
extern const RefTableFormat kSnip15Format;  // first "Coef"
extern const RefTableFormat kSnip16Format;  // second "Coef"
extern const RefTableFormat kSnip17Format;  // third "Coef"
extern const RefTableFormat kDef19Format;   // first "LimDef"
extern const RefTableFormat kDef21Format;   // second "LimDef"
extern const RefTableFormat kDef22Format;   // third "LimDef"

enum RefFieldKind { kRefHeading, kRefText, kRefNumber };

// One field as the reader found it: column k from 1, row 0 for the headings, row r for data
// line r. `text` is the field cut at kRefFieldMax characters; `value` holds the number.
struct RefField {
  int column;
  int row;
  RefFieldKind kind;
  const char* text;
  double value;
};

using RefFieldSink = void (*)(void* context, const RefField& field);

// True when `text` is a number by the files' rule: its first character is an ASCII digit.
// The number is read up to the first character that cannot continue it (so "21,5" is 21).
// A number too large to hold is no number.
bool ParseRefNumber(const char* text, double* value);

// Reads the file at `path` by `format`, handing every field to `sink`. False when the file
// cannot be opened (nothing is handed on).
bool ReadRefTableCsv(const char* path, const RefTableFormat& format, RefFieldSink sink,
                     void* context);
// The same from a file the caller opened (text mode) and closes.
void ReadRefTableFile(std::FILE* file, const RefTableFormat& format, RefFieldSink sink,
                      void* context);
