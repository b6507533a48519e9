// The messages of the embedded-part mode, by what they say.
#pragma once

#include "local/local_messages.h"

enum : int {
  kMsgZakladReportTitle = 15001,
  kMsgZakladAnchors = 15002,  // "anchors"; 15003 "normal anchors" where inclined ones are beside them
  kMsgZakladNormalAnchors = 15003,
  kMsgZakladThinPlate = 15004,
  kMsgZakladThickerPlate = 15005,
  kMsgZakladSpacing = 15006,
  kMsgZakladEdgeNear = 15007,
  kMsgZakladEdgeSum = 15008,
  kMsgZakladSpacingWide = 15009,
  kMsgZakladEdgeFar = 15010,
  kMsgZakladTooLong = 15011,
  kMsgZakladTooShort = 15012,
  kMsgZakladAngle45 = 15013,
  kMsgZakladInclinedSpacing = 15014,
  kMsgZakladInclinedReach = 15015,
  kMsgZakladSpacing2 = 15016,
  kMsgZakladEdgeNear2 = 15017,
  kMsgZakladEdgeSum2 = 15018,
  kMsgZakladSpacingWide2 = 15019,
  kMsgZakladEdgeFar2 = 15020,
  kMsgZakladAngle30 = 15021,
  kMsgZakladInclinedTooLong = 15022,
  kMsgZakladInclinedTooShort = 15023,
  kMsgZakladMomentOneColumn = 15026,
  kMsgZakladMomentOneRow = 15027,
  kMsgZakladOneAnchor = 15028,
  kMsgZakladMomentOneRowInclined = 15029,
  kMsgZakladMomentSingleRows = 15030,
  kMsgZakladEdgeSum2X = 15031,
  kMsgZakladEdgeSumInclined = 15032,
  kMsgZakladNoDiameter = 15033,
  kMsgZakladNoConcrete = 15034,
  kMsgZakladNoSteel = 15035,
  kMsgZakladNoFactor = 15036,
  kMsgZakladNoLoad = 15150,
  kMsgZakladSteelClasses = 15200,  // the anchors' steel classes, 15200 + item
  kMsgZakladPlateStrengths = 15300,  // the offered plate strengths, 15300 + item
  kMsgZakladConditions = 15305,  // the concrete conditions, 15305 + item
  kMsgZakladEndAnchors = 15400,  // 15401: normal anchors with end plates
  kMsgZakladNormalEndAnchors = 15401,
  kMsgZakladInclinedAnchors = 15402,
  kMsgZakladNoPlatePressure = 15403,
  kMsgZakladAnchorageSkipped = 15404,
  kMsgZakladAnchorsAlongY = 15405,
  kMsgZakladNormalAnchorsAlongY = 15406,
  kMsgZakladAnchorsAlongX = 15407,  // 15407 + kind
  kMsgZakladInclinedAlongY = 15410,
  kMsgZakladInclinedAlongX = 15411,
  kMsgZakladEdgeDistance = 15412,
  kMsgZakladReportLayout = 15500,
  kMsgZakladReportLoads = 15501,
  kMsgZakladReportQx = 15502,
  kMsgZakladReportQy = 15503,
  kMsgZakladReportN = 15504,
  kMsgZakladReportMx = 15505,
  kMsgZakladReportMy = 15506,
  kMsgZakladReportT = 15507,
  kMsgZakladReportPlateSteel = 15510,
  kMsgZakladReportRy = 15511,
  kMsgZakladD1Name = 15527,  // the diameter fields' names
  kMsgZakladD2Name = 15528,
};
