// Field problems: making them, sending them, and their text in the user's units.
#include "output/field_problem.h"

#include <cstdio>
#include <string>
#include <vector>

#include "frame/messages.h"
#include "frame/number_format.h"
#include "frame/units.h"
#include "output/report_helpers.h"

namespace {

// The units of the arguments that are no unit of the user's settings.
enum : int { kMsgMillimetres = 46166, kMsgDegrees = 46167, kMsgMegapascals = 46168 };

// A quantity and its unit's name as the user reads them.
void ShowArgument(const ProblemArgument& a, std::string* value, std::string* unit) {
  // The factors are the sizes of the user's units in SI units, so dividing an SI value by them
  // gives the shown number.
  double length = UnitFactor(UnitSettings.length.factor);
  double force = UnitFactor(UnitSettings.force.factor);
  switch (a.kind) {
    case kArgLength:
      *value = ShownLength(a.value);
      *unit = UnitSettings.length.name;
      return;
    case kArgForce:
      *value = FormatQuantity(a.value / force, QuantityForce);
      *unit = UnitSettings.force.name;
      return;
    // The unit's size is force over length squared: with factors 1000 and 0.01, 5000 N/m2 becomes
    // 5000 / (1000 / 0.0001) = 0.0005.
    case kArgLoad:
      *value = FormatQuantity(a.value / (force / (length * length)), QuantityOther);
      *unit = std::string(UnitSettings.force.name) + "/" + UnitSettings.length.name + "^2";
      return;
    case kArgArea:
      *value = FormatQuantity(a.value / (length * length), QuantityOther);
      *unit = std::string(UnitSettings.length.name) + "^2";
      return;
    case kArgBarSize:
      *value = FormatQuantity(a.value, QuantityOther);
      *unit = GetMsg(kMsgMillimetres);
      return;
    case kArgMoment:
      *value = FormatQuantity(a.value / UnitFactor(UnitSettings.moment.factor), QuantityMoment);
      *unit = UnitSettings.moment.name;
      return;
    case kArgAngle:
      *value = FormatQuantity(a.value, QuantityOther);
      *unit = GetMsg(kMsgDegrees);
      return;
    case kArgStress:
      *value = FormatQuantity(a.value, QuantityOther);
      *unit = GetMsg(kMsgMegapascals);
      return;
    // The unit stays the caller's empty string.
    case kArgFactor:
      *value = FormatQuantity(a.value, QuantityCoefficient);
      return;
    case kArgCount:
      *value = std::to_string(static_cast<int>(a.value));
      return;
    case kArgLetter:
      *value = a.letter ? a.letter : "";
      return;
    case kArgNumber:
      *value = FormatQuantity(a.value, QuantityOther);
      return;
    case kArgName:
      *value = GetMsg(static_cast<int>(a.value));
      return;
    // The value is in cm, so 0.01 brings it to metres before the unit's factor divides: 25 cm with
    // a factor of 0.001 shows 250.
    case kArgSection:
      *value = FormatQuantity(a.value * 0.01 / UnitFactor(UnitSettings.section.factor),
                              QuantitySection);
      *unit = UnitSettings.section.name;
      return;
  }
}

}  // namespace

ProblemArgument ArgLength(double metres) { return {kArgLength, metres, nullptr}; }
ProblemArgument ArgCount(int n) { return {kArgCount, static_cast<double>(n), nullptr}; }
ProblemArgument ArgLetter(const char* letter) { return {kArgLetter, 0, letter}; }
ProblemArgument ArgNumber(double value) { return {kArgNumber, value, nullptr}; }
ProblemArgument ArgName(int message) { return {kArgName, static_cast<double>(message), nullptr}; }

FieldProblem MakeFieldProblem(ProblemKind kind, int message,
                              std::initializer_list<ProblemArgument> arguments, int field) {
  FieldProblem p = {};
  p.kind = kind;
  p.message = message;
  for (const ProblemArgument& a : arguments)
    if (p.argumentCount < kMaxProblemArguments) p.arguments[p.argumentCount++] = a;
  p.page = 0;
  p.field = field;
  return p;
}

ProblemAnswer SayFieldProblem(const FieldProblemSink& out, WarningLines* warnings,
                            const FieldProblem& problem) {
  // The line is kept before the sink is asked, so it stays even when the user answers stop.
  if (problem.kind == kProblemWarning) {
    char text[1024];
    FormatFieldProblem(problem, text, sizeof text);
    AddWarningLine(warnings, text);
  }
  return out.report ? out.report(out.context, problem) : kProblemGoOn;
}

void FormatFieldProblem(const FieldProblem& problem, char* text, std::size_t size) {
  // A count may lead (it fills a %d); every other argument fills one or two %s.
  std::string kinds;
  // Grows side by side with kinds, which names the conversions the message must have, while texts
  // holds what the %s ones take. A leading count followed by a length gives "dss" and two texts.
  std::vector<std::string> texts;
  int count = 0;
  for (int i = 0; i < problem.argumentCount && i < kMaxProblemArguments; ++i) {
    const ProblemArgument& a = problem.arguments[i];
    // Only in first place does a count go to printf as an int; later it is turned into text and
    // takes a %s.
    if (a.kind == kArgCount && i == 0) {
      count = static_cast<int>(a.value);
      kinds += 'd';
      continue;
    }
    std::string value, unit;
    ShowArgument(a, &value, &unit);
    texts.push_back(value);
    kinds += 's';
    // This list must match the kinds for which ShowArgument sets no unit. A kind missing here
    // would add a %s for an empty unit, and a message with one conversion would no longer match.
    if (a.kind != kArgCount && a.kind != kArgLetter && a.kind != kArgFactor &&
        a.kind != kArgNumber && a.kind != kArgName) {
      texts.push_back(unit);
      kinds += 's';
    }
  }
  // Padded with empty strings to 8, the most that four arguments can fill, so that the loop below
  // finds a string at each index.
  texts.resize(2 * kMaxProblemArguments);
  std::string format = GetMsg(problem.message);
  // A message whose conversions differ from kinds is copied as plain text, rather than given to
  // printf with the wrong arguments.
  if (!FormatHasConversions(format.c_str(), kinds.c_str())) {
    std::snprintf(text, size, "%s", format.c_str());
    return;
  }
  // The pointers hold because texts is not changed after the resize. With a leading count three
  // arguments are left, which fill at most six places, so t[7] is not needed.
  const char* t[8];
  for (int i = 0; i < 8; ++i) t[i] = texts[static_cast<std::size_t>(i)].c_str();
  // The format was checked above: a printf call takes what its conversions name, and the
  // texts past them are not read.
  if (kinds[0] == 'd')
    FormatMsg(text, size, problem.message, count, t[0], t[1], t[2], t[3], t[4], t[5], t[6]);
  else
    FormatMsg(text, size, problem.message, t[0], t[1], t[2], t[3], t[4], t[5], t[6], t[7]);
}
