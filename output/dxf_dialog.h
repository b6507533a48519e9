// The drawing file's save dialog and the "DXFfile" dialog of its text style (Windows).
#pragma once

#include <windows.h>

// The save dialog of the drawing file, starting in DXFDir of "GENERAL"; the full path in a
// static buffer, or null on Cancel. The caller keeps the folder (KeepDxfFolder) once the
// file has been created there.
const char* AskDxfFileName();

// "DXFfile": the font file (item 1600), text height, width factor and oblique angle (1601 to
// 1603) of the drawing file's text style; OK takes them when every number lies within its
// range (otherwise a message names the range and the dialog stays), Cancel and the close box
// change nothing.
INT_PTR CALLBACK DlgDXFfile(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);
