#include "frame/field_range.h"

#include <cmath>
#include <cstring>

#include "frame/messages.h"
#include "frame/number_format.h"

namespace {

enum : int { kMsgFieldRange = 7016, kMsgRange = 7017 };

std::string Bound(double stored, const FieldRange& range) {
  const double shown = range.factor != 0 && std::isfinite(range.factor) ? stored / range.factor
                                                                        : stored;
  std::string text = FormatQuantity(shown, range.quantity);
  if (range.unit && range.unit[0]) text += std::string(" ") + range.unit;
  return text;
}

}  // namespace

std::string FieldNameFromLabel(const char* label) {
  std::string name;
  for (const char* p = label ? label : ""; *p; ++p) {
    if (*p == '&' && p[1] == '&') name += *++p;
    else if (*p != '&') name += *p;
  }
  while (!name.empty() && std::strchr(" :=\t\r\n", name.back())) name.pop_back();
  std::size_t start = name.find_first_not_of(" \t");
  return start == std::string::npos ? "" : name.substr(start);
}

std::string FieldRangeMessage(const char* field, const FieldRange& range) {
  const std::string low = Bound(range.low, range), high = Bound(range.high, range);
  char text[1024];
  if (field && field[0])
    FormatMsg(text, sizeof text, kMsgFieldRange, field, low.c_str(), high.c_str());
  else
    FormatMsg(text, sizeof text, kMsgRange, low.c_str(), high.c_str());
  return text;
}
