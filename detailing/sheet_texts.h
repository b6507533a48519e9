// The fixed texts of the detailing sheet that are no messages: the formats of marks, sheet
// designations, bar callouts and the concrete volume, the diameter sign, and the steel class
// names of the steel table, all in code page 1251.
#pragma once

// "Км%hd": the column's mark.
constexpr const char* kColumnMarkFormat = "\xCA\xEC%hd";
// "КЖ %hd" and "КЖ %hd-%hd": the sheet's designation, one sheet or a range.
constexpr const char* kSheetDesignationFormat = "\xCA\xC6 %hd";
constexpr const char* kSheetRangeFormat = "\xCA\xC6 %hd-%hd";
// A bar callout after the diameter sign: diameter, class, standard, length in mm.
constexpr const char* kBarCalloutFormat = "%g %s %s L=%g";
// "%4.2f м3": the concrete volume.
constexpr const char* kConcreteVolumeFormat = "%4.2f \xEC" "3";
// The diameter sign in the drawing file: the control code CAD readers show as the sign (a
// device draws the sign itself).
constexpr const char* kFileDiameterSign = "%%c";

// Class names of the steel table by class code 1..9: "А-I" ... "А500С".
const char* SteelClassName(int classCode);
