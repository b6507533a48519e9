// Native stand-in: errors are counted for the tests instead of being shown.
#include "output/output_messages_native.h"

#include "output/output_messages.h"

namespace {
std::vector<int> shown;
}

void ShowOutputError(int message_id) { shown.push_back(message_id); }

std::vector<int> TakeShownOutputErrors() {
  std::vector<int> out;
  out.swap(shown);
  return out;
}
