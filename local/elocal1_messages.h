// The messages of the local-compression mode, by what they say.
#pragma once

#include "local/local_messages.h"

enum : int {
  kMsgELocal1RatioAB = 45102,
  kMsgELocal1RatioBA = 45103,
  kMsgELocal1ShortL2 = 45104,
  kMsgELocal1COverB = 45105,
  kMsgELocal1RatioAC = 45106,
  kMsgELocal1ShortL4 = 45107,
  kMsgELocal1DOverC = 45108,
  kMsgELocal1MeshBesideLoad = 45109,
  kMsgELocal1BarSpacing = 45110,
  kMsgELocal1MeshDistance = 45111,
  kMsgELocal1MeshSpacing = 45112,
  kMsgELocal1Unbalanced = 45113,
  kMsgELocal1MeshTooSmall = 45114,
  kMsgELocal1MeshTooLarge = 45115,
  kMsgELocal1MeshTooShallow = 45116,
  kMsgELocal1CPlusD = 45117,
  kMsgELocal1RatioCD = 45118,
  kMsgELocal1TooFewBars = 45119,
  kMsgELocal1NoDiameter = 45120,
  kMsgELocal1TooManyBars = 45121,
  kMsgELocal1NoRb = 45122,
  kMsgELocal1NoRs = 45123,
  kMsgELocal1ReportTitle = 45150,
  kMsgELocal1ReportLoadScheme = 45151,
  kMsgELocal1ReportDesignScheme = 45152,
  kMsgELocal1Scheme4Unlimited = 45153,  // 45154: limited by the length l
  kMsgELocal1Scheme4Limited = 45154,
  kMsgELocal1Scheme2Unlimited = 45155,  // 45156: limited by the length l
  kMsgELocal1Scheme2Limited = 45156,
  kMsgELocal1SideCLimited = 45157,
  kMsgELocal1ReportLoad = 45158,
  kMsgELocal1LoadUniform = 45159,
  kMsgELocal1LoadUneven = 45160,
  kMsgELocal1ReportMeshes = 45161,
  kMsgELocal1ReportMeshLayout = 45162,
  kMsgELocal1ReportMesh = 45163,
  kMsgELocal1ReportFirstMesh = 45164,
  kMsgELocal1ReportMeshSpacing = 45165,
  kMsgELocal1ReportMeshCount = 45166,
  kMsgELocal1ReportMeshClass = 45167,
  kMsgELocal1ReportFirstBars = 45168,
  kMsgELocal1ReportSecondBars = 45169,
  kMsgELocal1ReportDiameter = 45170,
  kMsgELocal1ReportSpacing1 = 45171,
  kMsgELocal1ReportSpacing2 = 45172,
  kMsgELocal1ReportBarCount = 45173,
  kMsgELocal1SchemeNames = 45350,  // the schemes' names, 45350 + scheme
  kMsgELocal1FirstBarCountName = 45370,
  kMsgELocal1SecondBarCountName = 45371,
  kMsgELocal1D1Name = 46172,  // the mesh diameters' field names
  kMsgELocal1D2Name = 46173,
};
