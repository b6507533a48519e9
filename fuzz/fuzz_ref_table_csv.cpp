// Fuzz target: the reference tables' data files. The first byte picks the table's format,
// the rest is the file; every field the reader hands on must lie in the table and be what
// the format says.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "fuzz/fuzz_support.h"
#include "tables/ref_table_csv.h"

namespace {

const RefTableFormat* const kFormats[] = {
    &kSnip12Format, &kSnip13Format, &kSnip15Format, &kSnip16Format, &kSnip17Format, &kT11Format,
    &kT13Format,    &kAnnex4Format, &kDef19Format,  &kDef21Format,  &kDef22Format};

void CheckField(void* context, const RefField& field) {
  const RefTableFormat& format = *static_cast<const RefTableFormat*>(context);
  if (field.column < 1 || field.column > format.field_count || field.row < 0 ||
      field.row >= format.lines_read)
    FuzzFault("field at column %d, row %d lies outside the table %s", field.column, field.row,
              format.file_name);
  if (!field.text || std::strlen(field.text) > static_cast<std::size_t>(kRefFieldMax))
    FuzzFault("field text longer than %d", kRefFieldMax);
  if ((field.row == 0) != (field.kind == kRefHeading))
    FuzzFault("row %d handed on as kind %d", field.row, field.kind);
  if (field.kind == kRefNumber) RequireFinite(field.value, "a table number");
  double value = 0;
  if (ParseRefNumber(field.text, &value)) RequireFinite(value, "a parsed table number");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const RefTableFormat& format = *kFormats[data[0] % (sizeof kFormats / sizeof kFormats[0])];
  const std::string path = FuzzFolder() + format.file_name;
  WriteFuzzFile(path, data + 1, size - 1);
  ReadRefTableCsv(path.c_str(), format, CheckField, const_cast<RefTableFormat*>(&format));
  return 0;
}
