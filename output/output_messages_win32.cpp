// Errors of the report and drawing-file writers in a stop box.
#include <windows.h>

#include <string>

#include "frame/message_box.h"
#include "frame/messages.h"
#include "output/output_messages.h"

void ShowOutputError(int message_id) {
  std::string text = GetMsg(message_id);
  std::string caption = GetMsg(kMsgProgramTitle);
  // No report file could be made: over the window that asked for it. A failed write can
  // come from deep inside a drawing routine: task-modal, without an owner.
  if (message_id == 30)
    AppMessageBox(GetActiveWindow(), text.c_str(), caption.c_str(), MB_OK | MB_ICONSTOP);
  else
    AppMessageBox(nullptr, text.c_str(), caption.c_str(), MB_OK | MB_ICONSTOP | MB_TASKMODAL);
}
