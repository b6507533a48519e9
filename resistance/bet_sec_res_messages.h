// The numbers of the concrete section's own messages as its sheet and report use them.
#pragma once

enum : int {
  kMsgBetSecResReportTitle = 54100,  // "Прочность бетонного сечения"
};
