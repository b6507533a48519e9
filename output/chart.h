// The check-factor chart: a modal dialog listing a calculation's utilisation factors, a bar
// per factor, red above 1 and green otherwise, with a line at 1. Win32 code.
#pragma once

#include <windows.h>

#include "grid/spread.h"

// The factors above 0 of `factors` (count of them), labelled by messages firstLabel + index.
// They are copied byte by byte, so that they may lie anywhere in a packed record.
void ShowChart(const double* factors, int count, int firstLabel);

INT_PTR CALLBACK DlgChart(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);

// Paints the bar of chart row cell->Row into the owner-drawn cell.
void DrawChartBarCell(const SS_DRAWCELL* cell);

constexpr int kChartGridId = 104;
