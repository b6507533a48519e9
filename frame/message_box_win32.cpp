#include "frame/message_box.h"

namespace {
MessageBoxHook box_hook = nullptr;
}

void SetMessageBoxHook(MessageBoxHook hook) { box_hook = hook; }

int AppMessageBox(HWND owner, const char* text, const char* caption, UINT type) {
  if (box_hook) return box_hook(owner, text, caption, type);
  return MessageBoxA(owner, text, caption, type);
}
