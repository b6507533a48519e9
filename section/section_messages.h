// The numbers of the cross-section's messages as its code and the modes that share its lists
// use them: the material lists, the bar texts of the reports and the bar layout's places.
#pragma once

enum : int {
  // The lists: the first entry's message, the others follow it by their index.
  kMsgSteelClassFirst = 1100,     // "А-I", the steel classes
  kMsgConcreteKindFirst = 1180,   // "Тяжёлый", the kinds of concrete
  kMsgKind4VariantFirst = 1200,   // the aggregate and hardening of kind 4
  kMsgDensityGradeFirst = 1220,   // "D800", the density grades
  kMsgConcreteClassFirst = 1300,  // "В2.5|4", the concrete classes with their local names
  kMsgNoCrackLimit = 1320,  // "Без ограничения ширины раскрытия трещин"
  kMsgCrackLimit = 1321,    // the third category, its widths limited
  kMsgCrackWidthRuleFirst = 1340,  // the rules of the allowed crack width
  kMsgBarSurfaceFirst = 1350,      // the kinds of bar surface
  kMsgHumiditySnipFirst = 1360,    // the service conditions of SNiP 2.03.01-84*
  kMsgHumiditySpFirst = 1380,      // the service conditions of SP 52-101-2003

  // The bar texts: %d bars of %g mm.
  kMsgBottomBars = 5588,
  kMsgTopBars = 5590,
  kMsgSideBars1 = 5586,
  kMsgSideBars2 = 5587,
  kMsgAddedBars = 5589,      // " + %d ..." the additional bars of a face
  kMsgSecondRowBars = 5591,  // ", второй ряд: ..."
  kMsgRowGap = 10050,        // "(расстояние между рядами %s)"
  kMsgStirrups = 5585,       // legs, diameter and spacing
  kMsgStirrupsAlong = 5596,  // the same along Z or Y

  // Where a bar layout warning stands.
  kMsgLeftCantilever = 1000,
  kMsgRightCantilever = 1001,
  kMsgSpanNumber = 1002,   // "Пролёт %d"
  kMsgZoneNumber = 5820,   // " Участок %d."
  kMsgPartAndZone = 5821,  // " %s, участок %d."
};
