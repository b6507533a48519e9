// Message texts by number. Every text the user sees lives in the string library; the
// portable code asks for it here and the platform decides where it comes from (the string
// library under Windows, the resource sources in the native tests).
#pragma once

#include <cstddef>

// Looks message `id` up into `buffer` (at most size - 1 characters); false when it is missing.
using MessageLookup = bool (*)(int id, char* buffer, std::size_t size);
// Tells the user that a message is missing; `text` is the failure text shown in its place.
using MessageFailureReport = void (*)(const char* text);

void SetMessageLookup(MessageLookup lookup, MessageFailureReport report);

// The text of message `id` in a static buffer. The buffers are taken in turn, so the
// results of the last eight calls stay valid together (a box's text and caption from two
// calls in one expression); keep a text longer than that in a buffer of your own. A
// missing message gives "GetMsg(<id>) Failed" after the failure report.
const char* GetMsg(int id);

// The messages every layer shows: the program's name (the caption of questions and stops),
// a field that holds no usable number (and the caption of an error), the caption of a
// warning, the caption of the box that refuses a value (output/box_strings.rc).
enum : int {
  kMsgProgramTitle = 0,
  kMsgInvalidValue = 1,
  kMsgWarningTitle = 2,
  kMsgInputErrorTitle = 151,
};

// Formats message `id`, used as a printf format, into `buffer`, cut at `size`. Returns the
// length written.
int FormatMsg(char* buffer, std::size_t size, int id, ...);

// True when `format` has exactly the conversions `kinds` names, in order: 's' a text,
// 'd' an integer (d, i, u, x, X, c), 'f' a double (f, e, g, E, G); "%%" is no conversion.
// Messages that are copied out and used as formats later are checked with it first.
bool FormatHasConversions(const char* format, const char* kinds);
