// Indices of the 45 check factors (label message 6000 + index); REFERENCE.md tells each.
#pragma once

enum ArmCheck {
  kCheckNormal1 = 0,          // normal section, plane 1 (N, M or My)
  kCheckNormal2 = 1,          // normal section, plane 2 (N, Mz); out of plane for planar members
  kCheckNormalBiaxial = 2,    // oblique bending
  kCheckCritical1 = 3,        // N / Ncr, plane 1
  kCheckCritical2 = 4,        // N / Ncr, plane 2
  kCheckAccidental = 5,       // compression with accidental eccentricity only
  kCheckStrip1 = 6, kCheckStrip2 = 7,
  kCheckShear1 = 8, kCheckShear2 = 9,
  kCheckShearPlain1 = 10, kCheckShearPlain2 = 11,
  kCheckInclinedMoment1 = 12, kCheckInclinedMoment2 = 13,
  kCheckTorsionStrip = 14, kCheckTorsionBending = 15, kCheckTorsionShear = 16,
  kCheckConcreteCompression = 17, kCheckConcreteTension = 18, kCheckConcreteShear = 19,
  kCheckCrackForm1 = 20, kCheckCrackForm2 = 21, kCheckCrackFormInclined = 22,
  kCheckCrackShort1 = 23, kCheckCrackLong1 = 24, kCheckCrackShort2 = 25, kCheckCrackLong2 = 26,
  kCheckCrackInclinedShort = 27, kCheckCrackInclinedLong = 28,
  kCheckMinTension = 29, kCheckMinCompressed = 30, kCheckMaxPercent = 31,
  kCheckSlender1 = 32, kCheckSlender2 = 33,
  kCheckCover = 34, kCheckClearBottom = 35, kCheckClearTop = 36, kCheckMaxSpacing = 37,
  kCheckSideBars = 38, kCheckStirrupSupport = 39, kCheckStirrupSpan = 40,
  kCheckStirrupColumn = 41, kCheckStirrupWelding = 42, kCheckBarDiameter = 43,
  kCheckMinStirrups = 44,
};
