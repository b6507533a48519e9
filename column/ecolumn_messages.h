// The messages the column checking mode's report names, by what they say. Portable.
#pragma once

enum : int {
  kMsgEColumnPlanarNote = 51,          // the forces act in one plane
  kMsgEColumnResults = 5823,
  kMsgEColumnFactor = 5825,
  kMsgEColumnGoverningCheck = 5826,
  kMsgEColumnCheck = 11601,
  kMsgEColumnParts = 11704,
  kMsgEColumnPartBars = 11705,
  kMsgEColumnLengthHeading = 12105,    // %s the length unit
  kMsgEColumnBarsHeading = 12106,
};
