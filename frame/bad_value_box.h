// The box in which a page reports a bad value: the message in rich text, the field focused
// and its text selected. Declared here so that the frame's own pages reach it without
// including the output layer; output/rtf_message_box.cpp answers it. Win32 code.
#pragma once

#include <windows.h>

// Message `message` (-1: message 1) with the caption of message 151; `control` is focused.
int ShowRtfMessage(HWND dialog, int control, int message);

// How many boxes that refuse a value (ShowRtfMessage and the stop boxes of
// output/rtf_message_box.h) have been shown: the sheet kit tells by it whether a
// calculation accepted the record (frame/accepted_record.h).
extern int RefusalBoxesShown;
