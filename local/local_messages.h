// The messages that the local modes share, by what they say: captions, the ranges of
// fields, the lists of steel and concrete classes and the blocks of every mode's report.
#pragma once

#include "frame/messages.h"

enum : int {
  kMsgSteelClasses = 1100,  // the steel classes, 1100 + class
  kMsgGammaB2Name = 1150,  // "working factor": the field's label and name
  kMsgGammaB2Note = 1151,
  kMsgConcreteKinds = 1180,  // the concrete kinds, 1180 + kind
  kMsgHardenings = 1200,  // the hardening conditions, 1200 + item
  kMsgDensityGrades = 1220,  // the density grades, 1220 + grade
  kMsgConcreteClassCodes = 1300,  // the concrete classes with their codes, "name|code", 1300 + class
  kMsgLocalConcreteTitle = 5521,
  kMsgLocalConcreteKind = 5522,
  kMsgLocalConcreteClass = 5523,
  kMsgLocalDensityGrade = 5524,
  kMsgLocalHardening = 5525,
  kMsgLocalWorkingConditions = 5526,
  kMsgLocalWorkingFactor = 5527,
  kMsgLocalConcreteCondition = 5529,
  kMsgLocalResultsTitle = 5823,
  kMsgLocalCheckColumn = 33000,
  kMsgLocalFactorColumn = 33001,
  kMsgLocalBarClassFirst = 45200,  // the bar classes, 45200 + class
  kMsgLocalConcreteClassFirst = 45500,  // the concrete classes, 45500 + class index
  kMsgReportBarClass = 46153,  // "bar class: %s"
  kMsgReportBarDiameter = 46154,  // "bar diameter: %g mm"
  kMsgNoBarArea = 46160,  // a diameter the assortment has no area for
  kMsgWarningsDropped = 46161,
  kMsgNoRbt = 46162,  // a concrete whose tensile strength is not known
  kMsgOutOfRange = 46163,  // a value outside the range, without the field's name
  kMsgNoFactor = 46165,  // a factor that is not a finite number
  kMsgMillimetres = 46166,
  kMsgNamedRange = 46169,  // a field's name and its range in the user's unit
  kMsgNotListed = 46170,  // a diameter no list offers
  kMsgNamedNumberRange = 46174,  // a field's name and the range of a number without a unit
  kMsgTransverseSteelTip = 48005,  // the tip of a transverse steel class combo
  kMsgCoverToAxisTip = 48011,  // the tip of a cover measured from the concrete face to the bar axis
};
