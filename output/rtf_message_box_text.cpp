#include "output/rtf_message_box_text.h"

#include <cstdio>
#include <cstring>

const char kRtfBoxPrologue[] =
    "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fttruetype Arial;}{\\f1\\fttruetype Symbol;}}"
    "{\\colortbl\\red0\\green0\\blue0;}{\\fs20 ";
static_assert(sizeof kRtfBoxPrologue - 1 == 111, "the prologue the box's texts are sized for");
static_assert(sizeof kRtfBoxPrologue - 1 + kRtfBoxMessageMax + 2 < kRtfBoxTextSize,
              "prologue, longest message and closing braces fit the buffer");

namespace {

constexpr int kMostClosedGroups = 8;

struct RtfScan {
  int openGroups;   // braces opened and not closed; escaped ones count not
  bool loneEscape;  // the text ends in a backslash that escapes nothing yet
};

RtfScan ScanRtf(const char* text, std::size_t length) {
  RtfScan scan = {0, false};
  for (std::size_t i = 0; i < length; ++i) {
    char c = text[i];
    if (scan.loneEscape) {
      scan.loneEscape = false;
    } else if (c == '\\') {
      scan.loneEscape = true;
    } else if (c == '{') {
      ++scan.openGroups;
    } else if (c == '}' && scan.openGroups > 0) {
      --scan.openGroups;
    }
  }
  if (scan.openGroups > kMostClosedGroups) scan.openGroups = kMostClosedGroups;
  return scan;
}

}  // namespace

void BuildRtfBoxText(const char* message, char* text, std::size_t size) {
  char body[kRtfBoxMessageMax + 1];
  std::snprintf(body, sizeof body, "%s", message ? message : "");
  std::size_t length = std::strlen(body);
  // Groups the message left open are closed within its share of the buffer, at the cost of
  // its last characters; then the prologue's groups end where they should.
  RtfScan scan = ScanRtf(body, length);
  while (length + scan.openGroups > kRtfBoxMessageMax) {
    length = kRtfBoxMessageMax - scan.openGroups;
    scan = ScanRtf(body, length);
  }
  // A backslash left alone by the cut would escape the first closing brace.
  if (scan.loneEscape) --length;
  body[length] = '\0';
  std::snprintf(text, size, "%s%s%.*s}}", kRtfBoxPrologue, body, scan.openGroups, "}}}}}}}}");
}
