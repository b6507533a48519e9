// The messages the column modes' pages, pictures and shared report blocks name, by what they
// say (column_arm.h names those of the input checks). Portable.
#pragma once

#include "frame/messages.h"

enum : int {
  kMsgCodeSp = 62,                   // "Расчёт по СП 52-101-2003"
  kMsgCodeSnip = 63,                 // "Расчёт по СНиП 2.03.01-84*"
  kMsgColumnAsymmetric = 55,         // the pictures' heading of the asymmetric layout
  kMsgColumnSymmetric = 56,
  kMsgFirstLoadKind = 120,           // 120 to 124: permanent, long-term, ...
  kMsgColumnSelfWeight = 142,
  kMsgFirstSteelClass = 1100,        // 1100 to 1108: the steel classes of the lists
  kMsgFirstPartsGridHeading = 2000,  // 2000 + the grid's column
  kMsgFirstPartsGridUnit = 2100,     // 2100 + the grid's column: its unit row
  kMsgColumnInputData = 5503,
  kMsgColumnSectionHeading = 5504,
  kMsgColumnLoadsAndForces = 5547,
  kMsgColumnHeight = 5555,           // %s the height, %s its unit
  kMsgColumnLengthFactorYx = 5556,   // %s the factor
  kMsgColumnLengthFactorZx = 5557,   // %s the factor
  kMsgColumnEccentricityZ = 5558,    // 5558 z, 5559 y: %s the eccentricity, %s its unit
  kMsgColumnLoadCase = 5560,
  kMsgColumnLoadKind = 5561,
  kMsgColumnEccentricityByCodeZ = 9558,  // 9558 z, 9559 y: taken as the codes give it
  kMsgColumnOnePlane = 9560,
  kMsgColumnEccentricityZName = 11547,
  kMsgColumnEccentricityYName = 11548,
  kMsgColumnLongSteelFactorName = 11549,
  kMsgColumnPartHeading = 11596,     // "Участок"
  kMsgColumnTransSteelFactorName = 11597,
  kMsgColumnIndeterminate = 11701,   // the structure is statically indeterminate
  kMsgColumnDeterminate = 11702,
  kMsgColumnForceSign = 11710,       // N > 0 compression
  kMsgColumnPlaneZx = 11711,
  kMsgColumnPlaneYxAndTorsion = 11712,
};
