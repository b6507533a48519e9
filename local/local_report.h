// Pieces of the local modes' reports: a value with its unit, headings, the concrete block,
// the warning lines and the table of factors.
#pragma once

#include <string>

#include "output/report_context.h"
#include "output/rtf_writer.h"
#include "output/warning_lines.h"
#include "section/concrete_classes.h"

// A force in the context's force unit, as the user reads it.
std::string LocalReportForce(const ReportContext& context, double newtons);
// A unit's name, escaped for the report.
std::string LocalReportUnit(const char* name);

// A paragraph (alignment as the writer takes it) of a format with a value and its unit,
// such as "a = %s %s".
void WriteLocalValuePar(const char* format, const std::string& value, const std::string& unit,
                        RtfAlign alignment = kRtfNoAlign);
// A bold paragraph of a message.
void WriteLocalBoldPar(int message, RtfAlign alignment);
// A left paragraph of a message formatted with one text.
void WriteLocalMessagePar(int message, const char* argument);

// The concrete: kind, class and, for light concrete, density grade and hardening.
void WriteLocalConcrete(const LocalConcrete& concrete);
// The warnings of the calculation, the first twenty and how many more there were.
void WriteLocalWarnings(const WarningLines& warnings);
// The results heading (the slots as a packed record holds them) and one row per slot of at least 1e-20: the factor (bold above 1)
// and the check's name, message 45000 + slot.
void WriteLocalFactors(const ReportContext& context, const void* slots, int count);
constexpr int kLocalSlotLimit = 16;  // the most slots WriteLocalFactors reads
// The same table for factors whose checks are labels firstLabel + i, "check!clause", as the
// short cantilever and the embedded part name them: every factor whatever the message level.
void WriteLocalLabelledFactors(const ReportContext& context, const double* factors, int count,
                               int firstLabel);
