// The messages of the reference tables and the steel notes, by what they say.
#pragma once

enum : int {
  kMsgCoefRepeatedTableTitle = 7503,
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
