// The numbers of the concrete section's own messages as its report uses them.
#pragma once

enum : int {
  kMsgBetSecResReportTitle = 54100,  // "Прочность бетонного сечения"
};
