// The problems of the local modes' checks: making them, sending them, their text in the
// user's units and the ranges of fields.
#include "local/local_problem.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "frame/messages.h"
#include "frame/number_format.h"
#include "frame/units.h"
#include "output/report_helpers.h"

namespace {

enum : int {
  kMsgBadValue = 1,
  kMsgOutOfRange = 46163,
  kMsgNamedRange = 46169,
  kMsgNotListed = 46170,
  kMsgNamedNumberRange = 46174,
};

// A quantity and its unit's name as the user reads them.
void ShowArgument(const LocalArgument& a, std::string* value, std::string* unit) {
  double length = UnitFactor(UnitSettings.length.factor);
  double force = UnitFactor(UnitSettings.force.factor);
  switch (a.kind) {
    case kLocalLength:
      *value = ShownLength(a.value);
      *unit = UnitSettings.length.name;
      return;
    case kLocalForce:
      *value = FormatQuantity(a.value / force, QuantityForce);
      *unit = UnitSettings.force.name;
      return;
    case kLocalLoad:
      *value = FormatQuantity(a.value / (force / (length * length)), QuantityOther);
      *unit = std::string(UnitSettings.force.name) + "/" + UnitSettings.length.name + "^2";
      return;
    case kLocalArea:
      *value = FormatQuantity(a.value / (length * length), QuantityOther);
      *unit = std::string(UnitSettings.length.name) + "^2";
      return;
    case kLocalBarSize:
      *value = FormatQuantity(a.value, QuantityOther);
      *unit = GetMsg(46166);
      return;
    case kLocalMoment:
      *value = FormatQuantity(a.value / UnitFactor(UnitSettings.moment.factor), QuantityMoment);
      *unit = UnitSettings.moment.name;
      return;
    case kLocalAngle:
      *value = FormatQuantity(a.value, QuantityOther);
      *unit = GetMsg(46167);
      return;
    case kLocalStress:
      *value = FormatQuantity(a.value, QuantityOther);
      *unit = GetMsg(46168);
      return;
    case kLocalFactor:
      *value = FormatQuantity(a.value, QuantityCoefficient);
      return;
    case kLocalCount:
      *value = std::to_string(static_cast<int>(a.value));
      return;
    case kLocalLetter:
      *value = a.letter ? a.letter : "";
      return;
    case kLocalNumber:
      *value = FormatQuantity(a.value, QuantityOther);
      return;
    case kLocalName:
      *value = GetMsg(static_cast<int>(a.value));
      return;
    case kLocalSection:
      *value = FormatQuantity(a.value * 0.01 / UnitFactor(UnitSettings.section.factor),
                              QuantitySection);
      *unit = UnitSettings.section.name;
      return;
  }
}

}  // namespace

LocalArgument LocalLength(double metres) { return {kLocalLength, metres, nullptr}; }
LocalArgument LocalCount(int n) { return {kLocalCount, static_cast<double>(n), nullptr}; }
LocalArgument LocalLetter(const char* letter) { return {kLocalLetter, 0, letter}; }
LocalArgument LocalNumber(double value) { return {kLocalNumber, value, nullptr}; }
LocalArgument LocalName(int message) { return {kLocalName, static_cast<double>(message), nullptr}; }

LocalProblem MakeLocalProblem(LocalProblemKind kind, int message,
                              std::initializer_list<LocalArgument> arguments, int field) {
  LocalProblem p = {};
  p.kind = kind;
  p.message = message;
  for (const LocalArgument& a : arguments)
    if (p.argumentCount < kLocalMaxArguments) p.arguments[p.argumentCount++] = a;
  p.page = 0;
  p.field = field;
  return p;
}

LocalAnswer SayLocalProblem(const LocalProblemSink& out, WarningLines* warnings,
                            const LocalProblem& problem) {
  if (problem.kind == kLocalWarning) {
    char text[1024];
    FormatLocalProblem(problem, text, sizeof text);
    AddWarningLine(warnings, text);
  }
  return out.report ? out.report(out.context, problem) : kLocalGoOn;
}

bool FindLocalRangeProblem(const void* record, const LocalFieldRange& range,
                           LocalProblem* problem) {
  double v;
  std::memcpy(&v, static_cast<const unsigned char*>(record) + range.offset, sizeof v);
  bool usable = std::isfinite(v) && v >= range.low && v <= range.high;
  if (usable) return false;
  LocalArgument low = {range.kind, range.low, nullptr}, high = {range.kind, range.high, nullptr};
  bool unitless = range.kind == kLocalNumber || range.kind == kLocalFactor;
  if (range.name)
    *problem = MakeLocalProblem(kLocalError, unitless ? kMsgNamedNumberRange : kMsgNamedRange,
                                {LocalName(range.name), low, high}, range.field);
  else if (!std::isfinite(v))
    *problem = MakeLocalProblem(kLocalError, kMsgBadValue, {}, range.field);
  else
    *problem = MakeLocalProblem(kLocalError, kMsgOutOfRange, {low, high}, range.field);
  return true;
}

bool FindLocalDiameterProblem(double diameter, BarListVariant variant, int field, int name,
                              LocalProblem* problem) {
  // Every diameter of the assortment that the variant's list may hold, whatever the class.
  char all[kSortarmDiameterCount + 1];
  std::memset(all, '1', kSortarmDiameterCount);
  all[kSortarmDiameterCount] = 0;
  int listed[kSortarmDiameterCount];
  int count = ListAllowedDiameters(all, variant, listed);
  for (int i = 0; i < count; ++i)
    if (diameter == listed[i]) return false;
  LocalArgument shown = std::isfinite(diameter) ? LocalNumber(diameter) : LocalLetter("?");
  *problem = MakeLocalProblem(kLocalError, kMsgNotListed,
                              {LocalName(name), shown, {kLocalBarSize, double(listed[0]), nullptr},
                               {kLocalBarSize, double(listed[count - 1]), nullptr}},
                              field);
  return true;
}

void FormatLocalProblem(const LocalProblem& problem, char* text, std::size_t size) {
  // A count may lead (it fills a %d); every other argument fills one or two %s.
  std::string kinds;
  std::vector<std::string> texts;
  int count = 0;
  for (int i = 0; i < problem.argumentCount && i < kLocalMaxArguments; ++i) {
    const LocalArgument& a = problem.arguments[i];
    if (a.kind == kLocalCount && i == 0) {
      count = static_cast<int>(a.value);
      kinds += 'd';
      continue;
    }
    std::string value, unit;
    ShowArgument(a, &value, &unit);
    texts.push_back(value);
    kinds += 's';
    if (a.kind != kLocalCount && a.kind != kLocalLetter && a.kind != kLocalFactor &&
        a.kind != kLocalNumber && a.kind != kLocalName) {
      texts.push_back(unit);
      kinds += 's';
    }
  }
  texts.resize(2 * kLocalMaxArguments);
  std::string format = GetMsg(problem.message);
  if (!FormatHasConversions(format.c_str(), kinds.c_str())) {
    std::snprintf(text, size, "%s", format.c_str());
    return;
  }
  const char* t[8];
  for (int i = 0; i < 8; ++i) t[i] = texts[static_cast<std::size_t>(i)].c_str();
  // The format was checked above: a printf call takes what its conversions name, and the
  // texts past them are not read.
  if (kinds[0] == 'd')
    FormatMsg(text, size, problem.message, count, t[0], t[1], t[2], t[3], t[4], t[5], t[6]);
  else
    FormatMsg(text, size, problem.message, t[0], t[1], t[2], t[3], t[4], t[5], t[6], t[7]);
}
