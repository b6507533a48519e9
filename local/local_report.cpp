// Pieces that the local modes' reports share.
#include "local/local_report.h"

#include <cstdio>
#include <cstring>

#include "frame/messages.h"
#include "frame/units.h"
#include "local/local_messages.h"
#include "local/local_slots.h"
#include "output/report_helpers.h"
#include "output/rtf_writer.h"

// Writes the shared report pieces as calls to the RTF writer, so the order of the calls is the
// order in the document. Unit names and warning lines are escaped here, while message texts go to
// the writer as they are. Both public table writers end in WriteFactorRows and differ in how the
// factors reach it and in the function that turns a row's index into the text of its check.
std::string LocalReportForce(const ReportContext& context, double newtons) {
  // The factor is the newtons in one unit: 300000 N with the factor 1000 is shown as 300.
  return Shown(context, newtons / UnitFactor(context.units.force.factor), QuantityForce);
}

std::string LocalReportUnit(const char* name) { return EscapeRtfText(name); }

void WriteLocalValuePar(const char* format, const std::string& value, const std::string& unit,
                        RtfAlign alignment) {
  char text[512];
  // The format must take two strings, the value first and the unit second; a text longer than 511
  // characters is cut.
  std::snprintf(text, sizeof text, format, value.c_str(), unit.c_str());
  WriteRtfPar(text, alignment);
}

void WriteLocalBoldPar(int message, RtfAlign alignment) {
  BeginRtfPar(alignment);
  WriteRtfFormatted(GetMsg(message), kRtfBold);
}

void WriteLocalMessagePar(int message, const char* argument) {
  char text[512];
  FormatMsg(text, sizeof text, message, argument);
  WriteRtfPar(text, kRtfLeft);
}

void WriteLocalConcrete(const LocalConcrete& c) {
  WriteRtfEmptyPars(1);
  WriteLocalBoldPar(kMsgLocalConcreteTitle, kRtfLeft);
  WriteLocalMessagePar(kMsgLocalConcreteKind,
                       std::string(GetMsg(kMsgConcreteKinds + c.kind)).c_str());
  WriteLocalMessagePar(kMsgLocalConcreteClass,
                       std::string(GetMsg(kMsgLocalConcreteClassFirst + c.classIndex)).c_str());
  if (c.kind == 4) {
    WriteLocalMessagePar(kMsgLocalDensityGrade,
                         std::string(GetMsg(kMsgDensityGrades + c.densityGrade)).c_str());
    WriteLocalMessagePar(kMsgLocalHardening,
                         std::string(GetMsg(kMsgHardenings + c.hardening)).c_str());
    WriteRtfEmptyPars(1);
  }
}

void WriteLocalWarnings(const WarningLines& warnings) {
  if (warnings.count <= 0) return;
  WriteRtfEmptyPars(1);
  // The second bound keeps the loop inside the array of lines even if count is larger.
  for (int i = 0; i < warnings.count && i < kWarningLineCount; ++i)
    WriteRtfPar(EscapeRtfText(warnings.lines[i]).c_str(), kRtfLeft);
  if (warnings.dropped > 0) {
    char text[256];
    FormatMsg(text, sizeof text, kMsgWarningsDropped, static_cast<int>(warnings.dropped));
    WriteRtfPar(text, kRtfLeft);
  }
  WriteRtfEmptyPars(1);
}

namespace {

// The results heading and one row per factor of at least 1e-20: the factor (bold above 1)
// and what was checked.
void WriteFactorRows(const ReportContext& context, const double* factors, int count,
                     std::string (*check)(int index, int first), int first) {
  WriteRtfEmptyPars(1);
  WriteLocalBoldPar(kMsgLocalResultsTitle, kRtfCentre);
  WriteRtfEmptyPars(1);
  BeginRtfRow2(20);
  WriteRtfCell(GetMsg(kMsgLocalFactorColumn), kRtfBold, kRtfCentre);
  WriteRtfCell(GetMsg(kMsgLocalCheckColumn), kRtfBold, kRtfCentre);
  EndRtfRow();
  for (int i = 0; i < count; ++i) {
    double value = factors[i];
    // Written as a negation so that a NaN is skipped too; a check left at zero gets no row.
    if (!(value >= 1e-20)) continue;
    BeginRtfRow2(20);
    WriteRtfCell(FormatReportFactor(context, value, QuantityMoment).c_str(),
                 value > 1.0 ? kRtfBold : kRtfPlain, kRtfCentre);
    WriteRtfCell(check(i, first).c_str(), kRtfPlain, kRtfLeft);
    EndRtfRow();
  }
}

// The second parameter is unused; it is there to match the function pointer that WriteFactorRows
// takes.
std::string SlotCheck(int slot, int) { return GetMsg(kMsgLocalCheckNames + slot); }

// "check!clause" as "check (clause)".
std::string LabelledCheck(int index, int first) {
  std::string label = GetMsg(first + index);
  // Only the first mark splits the label, so "a!b!c" becomes "a (b!c)".
  std::size_t mark = label.find('!');
  if (mark == std::string::npos) return label;
  return label.substr(0, mark) + " (" + label.substr(mark + 1) + ")";
}

}  // namespace

void WriteLocalFactors(const ReportContext& context, const void* slots, int count) {
  // The slots lie in a packed record: read through copies, never as aligned doubles.
  double values[kLocalSlotLimit] = {};
  // A larger count is cut to the size of the local array, so the copy cannot overrun it.
  int n = count < kLocalSlotLimit ? count : kLocalSlotLimit;
  std::memcpy(values, slots, static_cast<std::size_t>(n) * sizeof(double));
  WriteFactorRows(context, values, n, SlotCheck, 0);
}

void WriteLocalLabelledFactors(const ReportContext& context, const double* factors, int count,
                               int firstLabel) {
  // These factors come as ordinary doubles, so they need no copy and the slot limit does not
  // apply.
  WriteFactorRows(context, factors, count, LabelledCheck, firstLabel);
}
