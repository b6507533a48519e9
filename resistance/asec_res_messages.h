// The numbers of the reinforced section's own messages as its pages, grids and report use
// them (the rules' messages stand in asec_res_input.h).
#pragma once

enum : int {
  // The bar grids of "SRGenD": headings and labels.
  kMsgBarDiameterLabel = 10000,  // "d, мм"
  kMsgBarCountLabel = 10001,     // "n, шт."
  kMsgStirrupsHeading = 10002,
  kMsgBottomFaceHeading = 10003,
  kMsgTopFaceHeading = 10004,
  kMsgSideFacesHeading = 10005,
  kMsgFlangeSidesHeading = 10006,
  kMsgSpacingWord = 10007,  // "шаг"
  kMsgBottomGapHeading = 10008,
  kMsgTopGapHeading = 10009,
  kMsgGapUnitLabel = 10010,
  kMsgStirrupsZHeading = 10020,
  kMsgStirrupsYHeading = 10021,

  // The rows of bars ("MultLine").
  kMsgRowHeading = 49200,
  kMsgFirstRowDistanceTip = 49206,
  kMsgRowDistanceTip = 10051,
  kMsgBottomRowGapBeforeBars = 49252,  // %d the empty row
  kMsgTopRowGapBeforeBars = 49253,
  kMsgBottomFirstRowDistance = 49250,
  kMsgTopFirstRowDistance = 49251,

  // The areas of bars ("SqTableSR"): column c's heading and label follow these by c.
  kMsgSqTableHeadingBase = 2001,
  kMsgSqTableLabelBase = 2101,

  // The report.
  kMsgReportTitle = 5562,
  kMsgReportReinforcement = 5543,
  kMsgReportAreas = 5584,
  kMsgReportAreaNameFirst = 5563,  // the eight values' names, then their units
  kMsgReportAreaUnitFirst = 5571,
  kMsgReportBars = 5516,
  kMsgReportBarClass = 5517,
  kMsgReportTieClass = 5518,
  kMsgReportBarFactor = 5519,
  kMsgReportTieFactor = 5520,
  kMsgReportCoverBottom = 5509,  // "a = %s %s"
  kMsgReportCoverTop = 5510,
  kMsgReportCracks = 5531,
  kMsgReportCrackWidthRule = 5533,
  kMsgReportBarSurface = 5534,
  kMsgReportServiceConditions = 5535,
  kMsgReportBarDiameter = 5536,
  kMsgReportTieDiameter = 5537,
  kMsgReportCentroidDistance = 5538,
  kMsgReportCrackWidths = 5539,
  kMsgReportShortWidth = 5540,
  kMsgReportLongWidth = 5541,
};
