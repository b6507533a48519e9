// The description of a bar arrangement in reports: faces, second rows with their gap,
// sides and transverse bars, as RTF text.
#pragma once

#include <string>

#include "output/report_context.h"
#include "section/bar_set.h"

// Text kinds the callers pass: 2 a planar section (one transverse direction, "Z" not
// named), 3 a spatial one (both directions named).
constexpr int kBarTextPlanar = 2;
constexpr int kBarTextSpatial = 3;

// Writes the description into the open report as paragraphs, followed by an empty one; the
// row gaps and spacings in the context's section unit. A ring (section type 4) has only its
// bottom face bars and one transverse direction.
void WriteBarSetReport(const ReportContext& context, int sectionType, const BarSet* bars, int kind);

// The description as one text for a report table cell, parts joined by "\par ".
std::string FormatBarSetText(const ReportContext& context, const BarSet* bars, int kind);
