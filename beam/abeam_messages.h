// The beam reinforcement mode's texts: its report.
#pragma once

enum : int {
  kMsgABeamReportTitle = 5500,
  kMsgABeamReactions = 52200,
  kMsgABeamFirstEnvelopeRow = 52201,  // the rows of the largest and smallest forces follow
  kMsgABeamSupportColumn = 52209,     // %d: the support, %s: the force unit
  kMsgABeamClampColumn = 52210,       // %d: the clamped end, %s: the moment unit
  kMsgABeamSelected = 1650,
  kMsgABeamByStrength = 1651,
  kMsgABeamResultsHeading = 5544,
  kMsgABeamNoAreaFootnote = 5545,
  kMsgABeamFirstAreaTable = 2440,     // the bottom face's area; the other tables follow
  kMsgABeamLoadCase = 5546,           // %d: the case, %s: its kind
  kMsgABeamFirstCaseKind = 120,
  kMsgABeamEnvelopes = 5550,
  kMsgABeamEnvelopesNote = 5551,
};
