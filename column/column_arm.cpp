// The column modes' side of the library contract: the shared library records, the library
// call and the rules both column input checks share.
#include "column/column_arm.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "column/column_forces.h"
#include "frame/messages.h"
#include "frame/number_format.h"
#include "frame/units.h"
#include "section/section_arm.h"

namespace {

// The array size is taken from the field itself, so a longer code is cut to fit and always ends in
// a zero. The text must not be null.
template <std::size_t N>
void SetCode(char (&field)[N], const char* text) {
  std::snprintf(field, N, "%s", text);
}

}  // namespace

// Carries no arguments, so ColumnProblemPart gives -1 for it. A field of -1 stands for a problem
// that belongs to no single input.
FieldProblem MakeColumnProblem(int page, int field, int message) {
  FieldProblem problem = MakeFieldProblem(kProblemError, message, {}, field);
  problem.page = page;
  return problem;
}

// Takes a zero-based part and stores it one-based for the message text; ColumnProblemPart reverses
// this. Part 2 is stored as 3 and read back as 2.
FieldProblem MakeColumnPartProblem(int page, ProblemKind kind, int message, int part) {
  FieldProblem problem = MakeFieldProblem(kind, message, {ArgCount(part + 1)});
  problem.page = page;
  return problem;
}

int ColumnProblemPart(const FieldProblem& problem) {
  // Only a count in the first place is read as a part number; any other problem gives -1, meaning
  // no part.
  if (problem.argumentCount < 1 || problem.arguments[0].kind != kArgCount) return -1;
  return static_cast<int>(problem.arguments[0].value) - 1;
}

// Returns 1 whether or not there is a sink, so a check can return this call directly as its
// failure and can also run silently.
int ReportColumnProblem(const ColumnCheckSink* sink, const FieldProblem& problem) {
  if (sink && sink->problems.report) sink->problems.report(sink->problems.context, problem);
  return 1;
}

// With no sink nobody can agree, so the answer is false and the caller stops.
bool AskColumnToGoOn(const ColumnCheckSink* sink, const FieldProblem& problem) {
  return sink && sink->problems.report &&
         sink->problems.report(sink->problems.context, problem) == kProblemGoOn;
}

const char* FormatColumnProblem(const FieldProblem& problem, char* buffer, int size) {
  if (size <= 0) return buffer;
  // This message is built by hand because its second argument is an area that has to be shown in
  // the user's section unit. It is copied into `area` before the message is put together.
  if (problem.message == kMsgColumnTooMuchSteel && problem.argumentCount >= 2) {
    char area[64];
    std::snprintf(area, sizeof area, "%s",
                  FormatQuantity(problem.arguments[1].value, QuantitySection));
    FormatMsg(buffer, size, kMsgColumnTooMuchSteel, ColumnProblemPart(problem) + 1, area);
    return buffer;
  }
  FormatFieldProblem(problem, buffer, static_cast<std::size_t>(size));
  return buffer;
}

float GetColumnSectionCode(int sectionType) {
  switch (sectionType) {
    case kSectionTTop: return 2.0f;
    case kSectionI: return 3.0f;
    case kSectionRing: return 6.0f;
    // Any type not listed above goes to the library as 0.
    default: return 0.0f;
  }
}

void FillColumnArm(const ColumnState& r, int task, ArmPar* arm) {
  // Clears the whole record, so this has to run before CallMainArmEColumn adds the code flag.
  std::memset(arm, 0, sizeof *arm);
  const bool planar = UsesPlanarPacking(r);
  // The number of groups follows the packing of the forces, while the planar flag below follows
  // the column itself; they are two separate questions.
  arm->groupCount = static_cast<int16_t>(planar ? kColumnPlanarGroups : kColumnGroups);
  arm->planar = static_cast<int16_t>(r.Planar != 0 ? 1 : 0);
  arm->task = static_cast<int16_t>(task);
  arm->elementLength = static_cast<float>(r.Height);
  arm->sectionCode = GetColumnSectionCode(r.Section.type);
  SetArmSectionSizes(r.Section, arm);
}

void FillColumnChars(const ColumnState& r, d9Char* chars) {
  std::memset(chars, 0, sizeof *chars);
  const ConcreteAndCracks& c = r.Concrete;
  chars->concreteClassValue = GetConcreteClassValue(c.concreteClass);
  SetConcreteKindCode(c, chars->concreteKindCode);
  chars->concreteFactors[0] = static_cast<float>(c.longTermBeta);
  chars->concreteFactors[1] = static_cast<float>(c.workFactor);
  chars->concreteFactors[2] = static_cast<float>(c.rbFactor);
  SetCode(chars->longSteelCode, GetSteelClassCode(r.Steel.longClass));
  SetCode(chars->transSteelCode, GetSteelClassCode(r.Steel.transClass));
  chars->longSteelFactor = static_cast<float>(r.Steel.longFactor);
  chars->transSteelFactor = static_cast<float>(r.Steel.transFactor);
  // Both factors must be non-zero to count; otherwise both lengths fall back to the height. With a
  // height of 4, factors 0.7 and 1 give 2.8 and 4, but 0.7 and 0 give 4 and 4.
  const bool both = r.LengthFactor1 != 0 && r.LengthFactor2 != 0;
  chars->effLength1 = static_cast<float>(both ? r.Height * r.LengthFactor1 : r.Height);
  chars->effLength2 = static_cast<float>(both ? r.Height * r.LengthFactor2 : r.Height);
  // The sense is turned round for the library: 1 in the record becomes 0, and any other value
  // becomes 1.
  chars->structureFlag = static_cast<int16_t>(r.StructureFlag != 1 ? 1 : 0);
  chars->memberValue1 = static_cast<float>(r.Eccentricity1);
  chars->memberValue2 = static_cast<float>(r.Eccentricity2);
}

void FillColumnCrackRequirements(const ColumnState& r, d10Tr* cracks) {
  std::memset(cracks, 0, sizeof *cracks);
  // For a column that is not planar the record stays all zero, without even a crack mode.
  if (r.Planar != 1) return;
  const ConcreteAndCracks& c = r.Concrete;
  cracks->crackMode = static_cast<int16_t>(c.crackCheck == 1 ? 3 : 1);
  cracks->crackWidth1 = static_cast<float>(c.crackWidth1);
  cracks->crackWidth2 = static_cast<float>(c.crackWidth2);
  cracks->barSurface = static_cast<float>(c.barSurface);
  cracks->airHumidity = static_cast<float>(c.airHumidity);
}

void CallMainArmEColumn(const ArmCallSettings& settings, const ColumnState& record, ArmPar* arm,
                        d9Char* chars, d10Tr* cracks, d11PA* present, float* forces,
                        int16_t* groupFlags, int16_t* error, BarSet* bars) {
  // The settings are written here and not by the fill functions, which clear their records. Call
  // FillColumnArm and FillColumnChars first, or these values are lost.
  chars->maxPercent = static_cast<float>(settings.maxPercent);
  // Uses the same test as groupCount in FillColumnArm, so the row kind and the number of groups
  // agree as long as both get the same record.
  chars->rowKind = static_cast<int16_t>(UsesPlanarPacking(record) ? 1 : 2);
  arm->codeFlag = static_cast<int16_t>(settings.codeFlag);
  // Zero stands for "no user value". The library gets the address of this local copy, so the
  // record, which is const, stays untouched.
  double user = record.UserValueFlag != 0 ? record.UserValue : 0.0;
  MainArm(arm, chars, cracks, present, forces, groupFlags, error, &user, bars);
}

// The same call with no bar sets: reinforcement is to be found here, not checked.
void CallMainArmAColumn(const ArmCallSettings& settings, const ColumnState& record, ArmPar* arm,
                        d9Char* chars, d10Tr* cracks, d11PA* present, float* forces,
                        int16_t* groupFlags, int16_t* error) {
  CallMainArmEColumn(settings, record, arm, chars, cracks, present, forces, groupFlags, error,
                     nullptr);
}

int CheckColumnHeight(const ColumnState& r, const ColumnCheckSink* sink) {
  // Every division by the height (part ends, stations, drawing scales) comes after this.
  if (r.Height > 0 && std::isfinite(r.Height)) return 0;
  return ReportColumnProblem(sink, MakeColumnProblem(kColumnGeneralPage, kItemColumnHeight,
                                                     kMsgInvalidValue));
}

// Stops at the first broken rule, so at most one problem is reported. The height comes first
// because later checks divide by it.
int CheckColumnFirstRules(const ColumnState& r, const ColumnCheckSink* sink) {
  if (CheckColumnHeight(r, sink)) return 1;
  // Written as a negated comparison so that NaN is refused along with zero and negative values;
  // the rules below do the same.
  if (!(r.Steel.longFactor > 0))
    return ReportColumnProblem(sink, MakeColumnProblem(kColumnGeneralPage, kItemColumnLongFactor,
                                                       kMsgInvalidValue));
  if (!(r.Steel.transFactor > 0))
    return ReportColumnProblem(
        sink, MakeColumnProblem(kColumnGeneralPage, kItemColumnTransFactor, kMsgInvalidValue));
  if (!(r.Concrete.rbFactor > 0))
    return ReportColumnProblem(
        sink, MakeColumnProblem(kColumnConcretePage, kItemColumnRbFactor, kMsgInvalidValue));
  // Both ends are allowed: 0 and 2 pass, 2.1 does not.
  if (!(r.Concrete.longTermBeta >= 0 && r.Concrete.longTermBeta <= 2))
    return ReportColumnProblem(
        sink, MakeColumnProblem(kColumnConcretePage, kItemColumnLongTermBeta, kMsgInvalidValue));
  return 0;
}

int CheckColumnLengthRules(const ColumnState& r, const ColumnCheckSink* sink) {
  // The order of the table is the order of reporting: if both length factors are wrong, the second
  // one is named. Zero is accepted, and FillColumnChars then uses the plain height.
  const struct {
    double value;
    int item;
  } rules[] = {{r.LengthFactor2, kItemColumnLengthFactor2},
               {r.LengthFactor1, kItemColumnLengthFactor1},
               {r.Eccentricity1, kItemColumnEccentricity1},
               {r.Eccentricity2, kItemColumnEccentricity2}};
  for (const auto& rule : rules)
    if (!(rule.value >= 0) || !std::isfinite(rule.value))
      return ReportColumnProblem(sink,
                                 MakeColumnProblem(kColumnGeneralPage, rule.item, kMsgInvalidValue));
  return 0;
}

int CheckColumnConcreteRules(const ColumnState& r, const ColumnCheckSink* sink) {
  const ConcreteAndCracks& c = r.Concrete;
  // The factor goes to the library for every kind of concrete, lightweight included.
  if (!(c.workFactor > 0))
    return ReportColumnProblem(
        sink, MakeColumnProblem(kColumnConcretePage, kItemColumnWorkFactor, kMsgInvalidValue));
  // Kind 4 has no density limits here, but its work factor has already been checked above.
  if (c.concreteKind == 4) return 0;
  bool selfWeight = false;
  // The stored count is held between 0 and the size of the array, so a damaged record cannot lead
  // the loop outside it.
  const int count = std::min(std::max(static_cast<int>(r.LoadCount), 0), kColumnMaxLoads);
  for (int i = 0; i < count; ++i) selfWeight |= r.Loads[i].SelfWeight != 0;
  // The density matters only when at least one load includes the self-weight; otherwise any value
  // is let through.
  if (!selfWeight) return 0;
  const bool heavy = c.concreteKind == 0;
  // Limits are inclusive. A density of 2300 is accepted for kind 0 but is too high for the other
  // kinds, which end at 2200.
  const double low = heavy ? 2200 : 1800, high = heavy ? 2500 : 2200;
  int message = 0;
  // The negated form sends NaN to the "too low" message instead of letting it pass both
  // comparisons.
  if (!(c.density >= low)) message = heavy ? kMsgColumnHeavyDensityLow : kMsgColumnLightDensityLow;
  else if (c.density > high) message = heavy ? kMsgColumnHeavyDensityHigh : kMsgColumnLightDensityHigh;
  if (message == 0) return 0;
  return ReportColumnProblem(sink,
                             MakeColumnProblem(kColumnConcretePage, kItemColumnDensity, message));
}

// Divides by the height, so CheckColumnHeight must have passed before this is called.
int CheckColumnLengthSum(const ColumnState& r, int page, const ColumnCheckSink* sink) {
  // A count of 0 is treated as one part, and a count beyond the array is cut to kColumnMaxParts.
  const int count = std::min(std::max(static_cast<int>(r.PartCount), 1), kColumnMaxParts);
  double sum = 0;
  bool usable = true;
  for (int k = 0; k < count; ++k) {
    usable &= std::isfinite(r.PartLengths[k]) && r.PartLengths[k] >= 0;
    sum += r.PartLengths[k];
  }
  // The sum may differ from the height by one percent. For a height of 4, a sum of 4.03 is off by
  // 0.0075 and passes, while 4.05 is off by 0.0125 and is refused. A negative or non-finite length
  // fails whatever the sum.
  if (usable && std::fabs(sum - r.Height) / r.Height <= 0.01) return 0;
  return ReportColumnProblem(sink, MakeColumnProblem(page, -1, kMsgColumnLengths));
}
