// The messages of the reference tables and the steel notes, by what they say.
#pragma once

enum : int {
  kMsgCoefTabTitle = 7500,  // the tabs of the coefficient tables
  kMsgCoefRepeatedTabTitle = 7501,
  kMsgCoefFreezingTabTitle = 7502,
  kMsgCoefRepeatedTableTitle = 7503,
  kMsgLimDefVerticalTabTitle = 7600,  // the tabs of the limit deflections
  kMsgLimDefCraneTabTitle = 7601,
  kMsgLimDefWindTabTitle = 7602,
  kMsgLimDefVerticalTitle = 7610,
  kMsgLimDefCraneTitle = 7611,
  kMsgLimDefWindTitle = 7612,
  kMsgLimDefVerticalNote = 7620,
  kMsgLimDefCraneNote = 7621,
  kMsgLimDefWindNote = 7622,
  kMsgTableFileMissing = 7630,
  kMsgNoteFileMissing = 7631,
  kMsgNoteTopics = 48100,  // the steel notes' topics, 48100 + topic
};
