// What a report or a picture takes of the program's settings, handed in by its caller: the
// user's units and decimal separator, whether it is drawn into a report or onto the screen,
// and the font and fills the pictures use there. Portable reports and pictures read these
// from the context and never from the settings, so that a test, a second window or a report
// written while another is shown hands in its own.
#pragma once

#include <cstdint>
#include <string>

#include "frame/config.h"  // FontSpec
#include "frame/units.h"   // UnitSettingsRecord

struct ReportContext {
  UnitSettingsRecord units;  // the user's units of measure
  char decimalSeparator;     // the locale's
  bool report;               // true: drawn into a report; false: onto the screen
  FontSpec font;             // the pictures' text: "ReportFont" in a report, else "ScreenFont"
  // Filled regions: always on the screen; in a report only where its pictures are enhanced
  // metafiles (setting "RTF" 97), since the older metafiles of RTF 95 lose them.
  bool fillsRegions;
  std::uint32_t curveFill;   // the fill of an interaction curve (setting "CurveFill")
};

// The fill of an interaction curve when the settings give none: red 128, green 255, blue 128.
constexpr std::uint32_t kDefaultCurveFill = 0x80FF80;

// The settings of the moment: UnitSettings, DecimalSeparator and section "GENERAL" of the
// configuration, read at each call. The one place reports and pictures get them from.
ReportContext CurrentReportContext(bool report);

// `value` in the format of its quantity type under the context's units and separator.
std::string Shown(const ReportContext& context, double value, int quantityType);
