// The messages of the tear-off mode, by what they say.
#pragma once

#include "local/local_messages.h"

enum : int {
  kMsgELocal3BarKindLabel = 45400,  // 45400 + kind: stirrups or bent bars
  kMsgELocal3BarCountLabel = 45402,  // 45402 + kind
  kMsgELocal3NoDiameter = 45410,
  kMsgELocal3HCompClassFirst = 45501,  // the concrete classes of the compressed zone, from B3,5
  kMsgELocal3HnTooDeep = 47102,
  kMsgELocal3MuTooSmall = 47103,
  kMsgELocal3MuTooLarge = 47104,
  kMsgELocal3XTooDeep = 47105,
  kMsgELocal3XTooShallow = 47106,
  kMsgELocal3APlusHn = 47107,
  kMsgELocal3A3 = 47108,
  kMsgELocal3FirstStirrupNear = 47109,
  kMsgELocal3StirrupsDense = 47110,
  kMsgELocal3StirrupsSparse = 47111,
  kMsgELocal3D3 = 47112,
  kMsgELocal3BentTooNear = 47113,
  kMsgELocal3BentTooShort = 47114,
  kMsgELocal3FirstStirrupBeyond = 47115,
  kMsgELocal3StirrupBeyond = 47116,
  kMsgELocal3BentTooFar = 47117,
  kMsgELocal3BendAngle = 47118,
  kMsgELocal3NoHs = 47119,
  kMsgELocal3AskX = 47120,
  kMsgELocal3NoRsw = 47121,
  kMsgELocal3ReportTitle = 47150,
  kMsgELocal3ReportScheme = 47151,
  kMsgELocal3ReportBarClass = 47153,
  kMsgELocal3ReportDiameter = 47154,
  kMsgELocal3ReportSection = 47155,
  kMsgELocal3ReportLoadingMember = 47156,
  kMsgELocal3ReportForce = 47157,
  kMsgELocal3ReportBars = 47158,  // 47158 + kind: stirrups or bent bars
  kMsgELocal3ReportX = 47160,
  kMsgELocal3ReportBarCount = 47161,  // 47161 + kind
  kMsgELocal3DiameterName = 47181,  // the diameter field's name
  kMsgELocal3MuName = 47182,  // the reinforcement ratio field's name
};
