// The column calculations' messages on the sheet: the problems of the input checks on their
// pages and fields, and what stopped a calculation in a stop box.
#pragma once

#include <windows.h>

#include "column/column_arm.h"

// The sink the column pages hand the calculations: a problem selects its page (unless it
// is the active one) and is shown on the current page, on its item when it has one; the
// section and layout rules show themselves as on every page; a warning asks with the go-on
// box captioned with message 2.
const ColumnCheckSink* GetColumnSheetSink();

// A stopped calculation's message in a stop box over the active window, captioned with
// message 0.
void ShowColumnCalcStop(const ColumnCalcResult& result);
