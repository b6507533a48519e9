#include "tables/reference_tables.h"

#include <cmath>
#include <cstdio>

#include "frame/config.h"
#include "frame/messages.h"
#include "tables/tables_messages.h"

double BetonTable[kStressColumns][kStressRows];
double OBetonTable[kStressColumns][kStressRows];

const char* const ConcreteClassGradeTable[kConcreteGradeRows][2] = {
    {"B3,5", "M50"}, {"B5", "M75"},    {"B7,5", "M100"}, {"B10", "M150"}, {"B12,5", "M150"},
    {"B15", "M200"}, {"B20", "M250"},  {"B25", "M350"},  {"B30", "M400"}, {"B35", "M450"},
    {"B40", "M550"}, {"B45", "M600"},  {"B50", "M700"},  {"B55", "M700"}, {"B60", "M800"},
};

namespace {

struct StressReading {
  double (*table)[kStressRows];
  RefFieldSink sink;
  void* context;
};

// Values far beyond any stress could overflow when scaled and shown; they count as text.
constexpr double kLargestStressMpa = 1e12;

void TakeStressField(void* context, const RefField& field) {
  auto* reading = static_cast<StressReading*>(context);
  RefField shown = field;
  bool in_table = field.row >= 1 && field.row <= kStressRows && field.column >= 1 &&
                  field.column <= kStressColumns;
  if (field.kind != kRefHeading && in_table) {
    double& element = reading->table[field.column - 1][field.row - 1];
    element = -1.0;
    if (field.kind == kRefNumber && std::fabs(field.value) <= kLargestStressMpa) {
      element = field.value * 1e6;
      shown.value = element;
    } else {
      shown.kind = kRefText;
    }
  }
  if (reading->sink) reading->sink(reading->context, shown);
}

}  // namespace

bool ReadStressTable(const char* path, const RefTableFormat& format,
                     double (*table)[kStressRows], RefFieldSink sink, void* context) {
  std::FILE* file = std::fopen(path, "r");
  ReadStressTableFile(file, format, table, sink, context);
  if (!file) return false;
  std::fclose(file);
  return true;
}

void ReadStressTableFile(std::FILE* file, const RefTableFormat& format,
                         double (*table)[kStressRows], RefFieldSink sink, void* context) {
  for (int c = 0; c < kStressColumns; ++c)
    for (int r = 0; r < kStressRows; ++r) table[c][r] = 0.0;
  if (!file) return;
  StressReading reading = {table, sink, context};
  ReadRefTableFile(file, format, TakeStressField, &reading);
}

double StressDisplayDivisor(bool user_units, double force_factor, double section_factor) {
  // Floating-point faults end the program, so a factor out of any sane range is refused
  // before it is divided by.
  auto sane = [](double factor) { return factor >= 1e-12 && factor <= 1e12; };
  if (!user_units || !sane(force_factor) || !sane(section_factor)) return 1e6;
  return force_factor / (section_factor * section_factor);
}

void FormatStressUnitLabel(char* buffer, std::size_t size, bool user_units,
                           const char* force_unit, const char* section_unit) {
  if (size == 0) return;
  if (!user_units) {
    std::snprintf(buffer, size, "%s", "\xCC\xCF\xE0");  // "МПа"
    return;
  }
  std::snprintf(buffer, size, "%s/%s^2", force_unit ? force_unit : "",
                section_unit ? section_unit : "");
}

bool IsBetonCellSelectable(int column, int row) {
  if (column <= 5 || row == 3 || row >= 9) return false;
  if (column > kStressColumns || row < 1) return false;
  return BetonTable[column - 1][row - 1] >= 0.0;
}

void StoreBetonChoice(int column, int row, const char* ini_path) {
  WriteIniInt("Beton", "Class", column - 2, ini_path);
  WriteIniInt("Beton", "Type", row, ini_path);
}

int CoefCrossLinkPage(int column, int row) {
  if (column != 3) return -1;
  if (row == 1) return 1;
  if (row == 11) return 2;
  return -1;
}

int GridShareWidth(int available, int share) {
  if (available <= 0 || share <= 0) return 0;
  return static_cast<int>(static_cast<long long>(available) * share / 20);
}

void FormatMissingTableFile(char* buffer, std::size_t size, const char* file_name) {
  FormatMsg(buffer, size, kMsgTableFileMissing, file_name);
}
