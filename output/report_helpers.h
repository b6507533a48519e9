// Pieces that the reports and pages of every mode share: the unit factors, lengths and
// factors as the user reads them, and the pictures only the platform can make.
#pragma once

#include <string>

struct ReportContext;

// A unit's factor as the pages and reports divide by it: 1 where the units file gave none.
double UnitFactor(double factor);
// A length in metres as the user reads it, in the length format (without the unit's name):
// in the context's units, or, for a page's message, in the settings of the moment.
std::string ShownLength(const ReportContext& context, double metres);
std::string ShownLength(double metres);

// "\fs16 " and the value in the format of its quantity type under the context's units.
std::string FormatReportFactor(const ReportContext& context, double value, int quantityType);

// A check's name as a report writes it whole: its description, then its clauses after "; "
// (the message holds them after a '!').
std::string ReportCheckName(int message);

// Pictures of a report that only the platform can make: a bitmap of the dialog library, and
// a scheme drawn on a report canvas of 600 x 300 pixels shown at 6000 x 2500 twips.
struct ReportPictures {
  void (*bitmap)(void* context, int id);
  void (*scheme)(void* context);
  void* context;
};
