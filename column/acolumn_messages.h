// The messages the column reinforcement mode's pages, results and report name, by what they
// say. Portable.
#pragma once

enum : int {
  kMsgAColumnDesigned = 1650,         // the results' row of the designed areas
  kMsgAColumnByStrength = 1651,       // the results' row of the areas the strength needs
  kMsgAColumnReinforcement = 1702,    // the results table's heading
  kMsgAColumnFirstAreaTitle = 2440,   // 2440 + the quantity: its diagram's title
  kMsgAColumnResults = 5544,
  kMsgAColumnAreaUndetermined = 5545, // the footnote of "##"
  kMsgAColumnTitle = 5552,
  kMsgAColumnSegment = 12101,         // the segment grid's heading
};
