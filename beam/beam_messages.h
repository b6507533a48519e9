// The messages the beam modes' reports and pages share: the report blocks every beam and
// column report writes, the reports' common headings, and the names of the beam's parts.
#pragma once

#include "frame/messages.h"

enum : int {
  // Captions of the boxes.

  // The pages.
  kMsgSelfWeightCounted = 141,
  kMsgDiagramUnits = 1900,            // %s: the moment unit, %s: the force unit
  kMsgZoneGridFirstHeading = 11500,   // the zone, its length, then the bars' columns
  kMsgZoneGridFirstUnit = 11550,
  kMsgBarTableFirstHeading = 2000,
  kMsgBarTableFirstUnit = 2100,

  // The names of the check factors: factor k's is kMsgFirstCheckName + k.
  kMsgFirstCheckName = 6000,

  // The beam's parts.
  kMsgLeftCantilever = 1000,
  kMsgRightCantilever = 1001,
  kMsgSpanNumber = 1002,  // %d: the span

  // What the reports write alike.
  kMsgReportCodeTitle = 62,  // the SP title; the SNiP title follows
  kMsgReportScheme = 5501,
  kMsgReportReinforcement = 5543,
  kMsgReportLoadsAndForces = 5547,
  kMsgReportZonesHeading = 11703,
  kMsgReportPartColumn = 12101,
  kMsgReportZoneColumn = 12102,
  kMsgReportZoneLengthColumn = 12103,  // %s: the length unit
  kMsgReportZoneBarsColumn = 12104,

  // The section block.
  kMsgReportSectionHeading = 5502,
  kMsgReportSectionSizes = 5506,
  kMsgReportWidth = 5507,           // b = %s %s
  kMsgReportHeight = 5508,          // h = %s %s
  kMsgReportCover = 5509,           // a = %s %s
  kMsgReportTopCover = 5510,        // a' = %s %s
  kMsgReportFlangeWidth = 5511,     // bf = %s %s
  kMsgReportFlangeHeight = 5512,    // hf = %s %s
  kMsgReportTopFlangeWidth = 5513,  // b'f = %s %s
  kMsgReportTopFlangeHeight = 5514, // h'f = %s %s
  kMsgReportRingDiameter = 5553,    // D = %s %s
  kMsgReportRingWall = 5554,        // d = %s %s
  kMsgReportCoversToFaces = 11706,
  kMsgReportRingCoverToFaces = 11707,
  kMsgReportCoversToCentroids = 11708,
  kMsgReportRingCoverToCentroids = 11709,

  // The materials block.
  kMsgReportSteelHeading = 5516,
  kMsgReportLongSteelClass = 5517,   // %s: the class
  kMsgReportTransSteelClass = 5518,  // %s: the class
  kMsgReportLongSteelFactor = 5519,
  kMsgReportTransSteelFactor = 5520,
  kMsgReportConcreteHeading = 5521,
  kMsgReportConcreteKind = 5522,
  kMsgReportConcreteClass = 5523,
  kMsgReportDensityGrade = 5524,
  kMsgReportHardening = 5525,
  kMsgReportConcreteConditions = 5526,
  kMsgReportConcreteWorkFactor = 5527,
  kMsgReportConcreteRbFactor = 5528,
  kMsgReportLongTermList = 5515,
  kMsgReportBeta = 5542,
  kMsgFirstSteelClass = 1100,
  kMsgFirstConcreteKind = 1180,
  kMsgFirstHardening = 1190,
  kMsgFirstLightweightVariant = 1200,
  kMsgFirstDensityGrade = 1220,
  kMsgFirstConcreteClass = 1300,  // "name|digits"

  // The design strengths.
  kMsgReportDesignStrengths = 5616,  // Rs, Rsc, Rb in MPa
  kMsgReportNoDesignStrengths = 5617,

  // The crack block.
  kMsgReportCrackRequirements = 5505,
  kMsgCracksUnlimited = 1320,
  kMsgCracksLimited = 1321,
  kMsgReportCrackWidthRule = 5533,
  kMsgFirstCrackWidthRule = 1340,
  kMsgReportBarSurface = 5534,
  kMsgFirstBarSurface = 1350,
  kMsgReportHumidity = 5535,
  kMsgFirstSnipHumidity = 1360,
  kMsgFirstSpHumidity = 1380,
  kMsgReportBarDiameter = 5536,
  kMsgReportTransDiameter = 5537,
  kMsgReportBarCentroidDistance = 5538,
  kMsgReportCrackWidths = 5539,
  kMsgReportShortCrackWidth = 5540,
  kMsgReportLongCrackWidth = 5541,

  // The diagrams of a load case.
  kMsgReportMoments = 5548,  // %s: the moment unit
  kMsgReportShears = 5549,   // %s: the force unit
};
