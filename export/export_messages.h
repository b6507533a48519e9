// The messages of the reinforcement interchange export, by what they say. Portable.
#pragma once

#include "frame/messages.h"

enum : int {
  kMsgExportFileFailed = 49000,
  kMsgExportFileFilter = 49001,
  kMsgExportFileTitle = 49002,
};
