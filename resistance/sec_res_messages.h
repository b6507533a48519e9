// The numbers of the messages both section modes' pages and reports use (their own
// rules' messages stand beside their checks).
#pragma once

#include "frame/messages.h"

enum : int {
  // The general page's labels of the first two sizes: a ring's diameters, else b and h.
  kMsgLabelB = 47450,
  kMsgLabelH = 47451,
  kMsgLabelOuterDiameter = 47452,
  kMsgLabelInnerDiameter = 47453,
  kMsgHardeningFirst = 47480,  // the concrete page's hardening kinds

  // The report.
  kMsgReportSnip = 47470,  // "Расчёт по СНиП 2.03.01-84*"
  kMsgReportSp = 47471,    // "Расчёт по СП 52-101-2003"
  kMsgReportOnePlane = 47472,
  kMsgReportSection = 47485,
  kMsgReportSectionSizes = 47486,
  kMsgReportB = 47487,  // "b = %s %s", the value and the unit
  kMsgReportH = 47488,
  kMsgReportOuterDiameter = 5553,
  kMsgReportInnerDiameter = 5554,
  kMsgReportBf = 47489,
  kMsgReportHf = 47490,
  kMsgReportBf2 = 47491,
  kMsgReportHf2 = 47492,
  kMsgReportCurveArea = 52000,
  kMsgReportElement = 47484,
  kMsgReportLength = 5583,
  kMsgReportLengthFactorYx = 5556,
  kMsgReportLengthFactorZx = 5557,
  kMsgReportEccentricityZByCode = 9558,
  kMsgReportEccentricityZ = 5558,
  kMsgReportEccentricityYByCode = 9559,
  kMsgReportEccentricityY = 5559,
  kMsgReportIndeterminate = 11701,
  kMsgReportDeterminate = 11702,
  kMsgReportConcrete = 5521,
  kMsgReportConcreteKind = 5522,
  kMsgReportConcreteClass = 5523,
  kMsgReportDensityGrade = 5524,
  kMsgReportKind4Variant = 47473,
  kMsgReportFactors = 47493,
  kMsgReportWorkFactor = 47494,
  kMsgReportSafetyFactor = 47495,
  kMsgReportHardening = 5525,
  kMsgReportHardeningFactor = 47496,
  kMsgReportForces = 5580,
  kMsgReportNormDivisor = 11003,
  kMsgReportLongTermShare = 11004,
  kMsgReportUnits = 5582,
  kMsgReportFixedForces = 2201,
  kMsgReportFixedN = 47400,
  kMsgReportFixedMy = 47401,
  kMsgReportFixedQz = 47402,
  kMsgReportFixedMz = 47403,
  kMsgReportFixedQy = 47404,
  kMsgReportFixedT = 47405,
  kMsgReportCaseLongShare = 47406,
  kMsgReportNotChecked = 47418,
  kMsgReportLongShareHeading = 47306,  // the load table's column "Доля длительной"
  kMsgReportGoverningCheck = 47417,
  kMsgReportLargestFactorHeading = 47416,  // "K max"
  kMsgReportLoadCases = 47399,
  kMsgReportLargestFactor = 5219,  // the factor and the check that gave it
};
