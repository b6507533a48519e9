// The rich text of the message box: a fixed prologue (Arial as font 0, Symbol as font 1,
// black, 10 points), the message, and the closing braces, in one buffer of 1024 bytes.
#pragma once

#include <cstddef>

constexpr std::size_t kRtfBoxTextSize = 1024;
constexpr std::size_t kRtfBoxMessageMax = 910;
extern const char kRtfBoxPrologue[];

// Builds the box's text from `message` (rich text itself), cut at kRtfBoxMessageMax
// characters. A cut never leaves a lone backslash before the closing braces, and groups the
// cut left open are closed, so the prologue's groups end where they should.
void BuildRtfBoxText(const char* message, char* text, std::size_t size);
