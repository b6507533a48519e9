#include "frame/messages.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace {

constexpr std::size_t kMessageBufferSize = 2048;
// Several buffers in turn, so that a call such as a message box's, which takes a text and
// a caption from two lookups, still has both texts when it runs.
constexpr int kMessageBufferCount = 8;
char message_buffers[kMessageBufferCount][kMessageBufferSize];
int next_message_buffer = 0;
MessageLookup lookup_message = nullptr;
MessageFailureReport report_failure = nullptr;

}  // namespace

void SetMessageLookup(MessageLookup lookup, MessageFailureReport report) {
  lookup_message = lookup;
  report_failure = report;
}

const char* GetMsg(int id) {
  char* message_buffer = message_buffers[next_message_buffer];
  next_message_buffer = (next_message_buffer + 1) % kMessageBufferCount;
  if (lookup_message && lookup_message(id, message_buffer, kMessageBufferSize) &&
      message_buffer[0] != '\0')
    return message_buffer;
  std::snprintf(message_buffer, kMessageBufferSize, "GetMsg(%d) Failed", id);
  if (report_failure) report_failure(message_buffer);
  return message_buffer;
}

int FormatMsg(char* buffer, std::size_t size, int id, ...) {
  if (size == 0) return 0;
  va_list args;
  va_start(args, id);
  int written = std::vsnprintf(buffer, size, GetMsg(id), args);
  va_end(args);
  if (written < 0) {
    buffer[0] = '\0';
    return 0;
  }
  return written < static_cast<int>(size) ? written : static_cast<int>(size) - 1;
}

bool FormatHasConversions(const char* format, const char* kinds) {
  const char* kind = kinds;
  for (const char* p = format; *p; ++p) {
    if (*p != '%') continue;
    ++p;
    if (*p == '%') continue;
    while (*p && std::strchr("-+ #0", *p)) ++p;
    while (*p >= '0' && *p <= '9') ++p;
    if (*p == '.') {
      ++p;
      while (*p >= '0' && *p <= '9') ++p;
    }
    while (*p == 'l' || *p == 'h' || *p == 'L') ++p;
    char expected = 0;
    if (*p == 's') expected = 's';
    else if (*p && std::strchr("diuxXc", *p)) expected = 'd';
    else if (*p && std::strchr("feEgG", *p)) expected = 'f';
    else return false;  // '*' widths, %n, %p and anything unknown are never accepted
    if (*kind != expected) return false;
    ++kind;
  }
  return *kind == '\0';
}
