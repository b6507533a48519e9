// The messages of the reinforcement interchange export, by what they say. Portable.
#pragma once

enum : int {
  kMsgInputErrorBoxCaption = 151,
  kMsgExportFileFailed = 49000,
  kMsgExportFileFilter = 49001,
  kMsgExportFileTitle = 49002,
};
