// The box in which a page reports a bad value: the message in rich text, the field focused
// and its text selected. Declared here so that the frame's own pages reach it without
// including the output layer; output/rtf_message_box_win32.cpp answers it. Win32 code.
#pragma once

#include <windows.h>

#include "frame/field_range.h"

// Message `message` (-1: message 1) with the caption of message 151; `control` is focused.
int ShowRtfMessage(HWND dialog, int control, int message);

// A refused number (empty, not a number or outside its range): the message names the field
// and its range in the user's units (frame/field_range.h); `control` is focused and its text
// selected. `field` null: the field is named by its label, the nearest text before the
// control on the dialog.
int ShowFieldRangeMessage(HWND dialog, int control, const char* field, const FieldRange& range);

// How many boxes that refuse a value (ShowRtfMessage and the stop boxes of
// output/rtf_message_box.h) have been shown: the sheet kit tells by it whether a
// calculation accepted the record (frame/accepted_record.h).
extern int RefusalBoxesShown;
