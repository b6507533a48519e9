// The column modes' side of the library contract: the library records both column
// calculations fill from a column record, the library call, what their input checks report
// and how a page shows it.
#pragma once

#include <cstdint>

#include "armdll/arm_records.h"
#include "beam/beam_arm_contract.h"
#include "column/column_state.h"
#include "frame/messages.h"
#include "output/field_problem.h"
#include "section/layout_input.h"
#include "section/section_input.h"

// Pages of the two column sheets and the items the checks focus.
constexpr int kColumnGeneralPage = 0;
constexpr int kColumnConcretePage = 2;
constexpr int kColumnCrackPage = 3;   // reinforcement mode
constexpr int kColumnPartsPage = 3;   // checking mode
constexpr int kItemColumnHeight = 11101;
constexpr int kItemColumnLengthFactor1 = 11103;
constexpr int kItemColumnLengthFactor2 = 11105;
constexpr int kItemColumnEccentricity1 = 11106;
constexpr int kItemColumnEccentricity2 = 11107;
constexpr int kItemColumnLongFactor = 6103;
constexpr int kItemColumnTransFactor = 6104;
constexpr int kItemColumnWorkFactor = 104;
constexpr int kItemColumnLongTermBeta = 105;
constexpr int kItemColumnRbFactor = 106;
constexpr int kItemColumnCrackDistance = 104;  // on the crack page
constexpr int kItemColumnDensity = 854;

enum ColumnMessage {
  kMsgColumnNoMemory = 36,
  kMsgColumnForcesNotFinite = 5841,     // a force beyond what can be calculated
  kMsgColumnNoSelection = 8000,
  kMsgColumnLibraryError = 8050,
  kMsgColumnCoverOverCrackDistance = 8051,
  kMsgColumnLengths = 5822,             // the part or segment lengths miss the height
  kMsgColumnNoLoads = 5840,
  kMsgColumnWideTransSpacing = 11581,   // %d: the part; a warning
  kMsgColumnTooMuchSteel = 11583,       // %d: the part, %s: half the concrete area
  kMsgColumnNoFaceBars = 11585,         // %d: the part
  kMsgColumnTooManyBars = 11586,        // %d: the part
  kMsgColumnHeavyDensityLow = 14530,
  kMsgColumnHeavyDensityHigh = 14531,
  kMsgColumnLightDensityLow = 14532,
  kMsgColumnLightDensityHigh = 14533,
};

// What a column check finds is a field problem (output/field_problem.h): the page to select,
// the field to focus (-1 none), the message and its arguments: the part's number (1-based, a
// leading kArgCount) when the message names one and, for kMsgColumnTooMuchSteel, half the
// concrete area in cm2 (kArgNumber). A bad number (kMsgInvalidValue) is shown naming its
// field and range. The warning kMsgColumnWideTransSpacing is a question: kProblemGoOn when
// the user chose to go on.
//
// How a column check shows what it finds. A null report shows nothing and declines the
// question; null section and layout sinks check quietly.
struct ColumnCheckSink {
  FieldProblemSink problems;
  const SectionCheckSink* section;
  const LayoutCheckSink* layout;
};

// Shows `problem` through `sink` and returns 1.
int ReportColumnProblem(const ColumnCheckSink* sink, const FieldProblem& problem);
// Asks `problem` (a question) through `sink`: true when the user chose to go on.
bool AskColumnToGoOn(const ColumnCheckSink* sink, const FieldProblem& problem);
// An error on `page` and `field` (-1 none), without arguments.
FieldProblem MakeColumnProblem(int page, int field, int message);
// The same of a part (0-based), named by its number.
FieldProblem MakeColumnPartProblem(int page, ProblemKind kind, int message, int part);
// The part (0-based) a problem names, -1 when it names none.
int ColumnProblemPart(const FieldProblem& problem);

// The section code the library knows a section type by: 0 for types 0 and 1, 2, 3, 6 for a
// ring.
float GetColumnSectionCode(int sectionType);

// The records as both calculations fill them, zeroed first: the section and height into
// `arm` with `task`; the materials, effective lengths and eccentricities into `chars`
// (the covers and row layout are the calculation's).
void FillColumnArm(const ColumnState& record, int task, ArmPar* arm);
void FillColumnChars(const ColumnState& record, d9Char* chars);
// The crack requirements of a planar column (zeroed first; nothing more for a spatial one).
void FillColumnCrackRequirements(const ColumnState& record, d10Tr* cracks);

// maxPercent and codeFlag from `settings`, the row layout (1 for the planar packing, else
// 2), the user value when the record switches it on; then MainArm with `bars` (null when
// choosing reinforcement).
void CallMainArmEColumn(const ArmCallSettings& settings, const ColumnState& record, ArmPar* arm,
                        d9Char* chars, d10Tr* cracks, d11PA* present, float* forces,
                        int16_t* groupFlags, int16_t* error, BarSet* bars);
void CallMainArmAColumn(const ArmCallSettings& settings, const ColumnState& record, ArmPar* arm,
                        d9Char* chars, d10Tr* cracks, d11PA* present, float* forces,
                        int16_t* groupFlags, int16_t* error);

using ColumnLibraryCall = void (*)(const ArmCallSettings& settings, const ColumnState& record,
                                   ArmPar* arm, d9Char* chars, d10Tr* cracks, d11PA* present,
                                   float* forces, int16_t* groupFlags, int16_t* error,
                                   BarSet* bars);

enum ColumnCalcStatus {
  kColumnCalcDone,     // every station or segment done: the page adds the results page
  kColumnCalcRefused,  // the check has shown its message; nothing computed
  kColumnCalcStopped,  // `message` to show in a stop box (caption message 0)
};

struct ColumnCalcResult {
  ColumnCalcStatus status;
  int message;
  int where;  // the station or segment the library refused, else -1
};

// A height that is no positive number, refused on its item before anything divides by it.
int CheckColumnHeight(const ColumnState& record, const ColumnCheckSink* sink);
// The rules both input checks share, in their order: the height,
// the steel factors, the concrete factors of items 106 and 105; 1 after the first broken
// rule has been shown.
int CheckColumnFirstRules(const ColumnState& record, const ColumnCheckSink* sink);
// The four length rules (effective-length factors, eccentricities) after the section.
int CheckColumnLengthRules(const ColumnState& record, const ColumnCheckSink* sink);
// The concrete factor of item 104 (every kind) and, when a case carries the self weight,
// the density of concrete kinds 0 to 3.
int CheckColumnConcreteRules(const ColumnState& record, const ColumnCheckSink* sink);
// The first PartCount lengths against the height: more than 1 % apart, or a length that is
// no number or negative, reports message 5822 on `page`.
int CheckColumnLengthSum(const ColumnState& record, int page, const ColumnCheckSink* sink);

// The text of a problem as its page shows it: the message with its part number (and half
// the concrete area for kMsgColumnTooMuchSteel, in the section's number format); `buffer` of
// `size` bytes.
const char* FormatColumnProblem(const FieldProblem& problem, char* buffer, int size);
