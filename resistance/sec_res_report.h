// What the reports of the two section modes write alike: the element block, the fixed
// components of a curve, the range of a traced curve, the load-case table and the small
// table cells, and the curve on show kept aside while the report traces its own.
#pragma once

#include <string>
#include <vector>

#include "output/report_context.h"
#include "resistance/curve_draw.h"
#include "resistance/curve_trace.h"
#include "resistance/sec_res_records.h"

// What only the platform makes: a bitmap of the dialog library and the picture of the
// current curve (WriteRtfCurve), drawn under the report's context.
struct SecResReportPictures {
  void (*bitmap)(void* context, int id);
  void (*curve)(void* context, const ReportContext& report, const CurveAxes& axes, int grid);
  void* context;
  // The 200 x 200 picture of the section with its dimensions (and its bars, or none),
  // shown at 2000 x 2000 twips; may be null.
  void (*section)(void* context, const ReportContext& report, const SectionData& section,
                  const BarSet* bars);
};

// Every block below writes its values in the context's units and separator.

// The range block of the traced curve (InteractionCurve): each axis from its smallest to its
// largest value (diagram codes 0 to 6 choose the units; above 6 nothing).
void WriteSecResCurveRange(const ReportContext& context, const char* xName, const char* yName,
                           int code);
// "\fs16 " and a quantity or a message's text, for table cells.
std::string RtfSmallQuantity(const ReportContext& context, double value, int quantityType);
std::string RtfSmallMessage(int message);

// "My" written as M with a subscript y.
std::string SecResAxisRtf(const char* name);
// The message as a format with up to two texts. The texts are copied first: a text that
// GetMsg gave lives in the buffer the format is read into.
std::string SecResMsg(int message, const std::string& a = "", const std::string& b = "");
// A stored cm value in the section unit, as a section dimension.
std::string SecResSectionValue(const ReportContext& context, double cm);

// The element block: its length, the length factors, the eccentricities, the structure,
// and for the planar layout the note of one plane.
struct SecResElementFields {
  double elementLength, lengthFactor1, lengthFactor2, eccentricity1, eccentricity2;
  int structureFlag;
};
void WriteSecResElement(const ReportContext& context, const SecResElementFields& element,
                        bool planar);

// The concrete block: kind, class, grade and variant of kind 4, the factors, the hardening.
struct SecResConcreteReport {
  int kind, concreteClass, densityGrade, variant, hardening;
  double workFactor, safetyFactor, hardeningFactor;
};
void WriteSecResConcrete(const ReportContext& context, const SecResConcreteReport& concrete);
template <typename State>
SecResConcreteReport SecResConcreteOf(const State& s) {
  return {s.ConcreteKind,    s.ConcreteClass,   s.DensityGrade,   s.Kind4Variant, s.HardeningKind,
          s.ConcreteWorkFactor, s.ConcreteSafetyFactor, s.ConcreteHardeningFactor};
}

// The forces block: the divisor of the normative forces, the long-term share, the units.
void WriteSecResForces(const ReportContext& context, double normDivisor, double longShare);

// One fixed component of a curve's line: its name, value (N or N*m) and kind.
struct SecResFixedPart {
  const char* name;
  double value;
  bool moment;
};
// Message 2201 and the line of the parts, when their sizes sum above 0.
void WriteSecResFixedLine(const ReportContext& context, const std::vector<SecResFixedPart>& parts);

// The load cases that counted in the last run with their governing factors and checks; in
// the spatial layout with Mz and Qy, and T when `torsion`. Nothing when no case counted.
void WriteSecResCases(const ReportContext& context, bool planar, bool torsion);

// The curve on show, kept while a report traces its own and put back after.
std::vector<CurvePoint> KeepShownCurve();
void RestoreShownCurve(const std::vector<CurvePoint>& shown);
