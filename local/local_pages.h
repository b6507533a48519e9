// What the pages of the local modes share: their pictures, the report's bitmaps and how a
// problem of a check is shown. Win32 code.
#pragma once

#include <windows.h>

#include "local/local_problem.h"

// Loads the bitmap of ResourceModule onto the static, sized to it; the handle goes into
// *kept, whose former bitmap is deleted.
void ShowLocalPagePicture(HWND page, int control, int bitmap, HBITMAP* kept);

// The report's bitmap of ResourceModule (ReportPictures.bitmap).
void WriteLocalReportBitmap(void* context, int id);

// A problem of a check as the local modes show it: a warning in a box with the caption's
// message; an error or notice on its page (the sheet switched to it unless the page is
// negative, which means the page in use) with its field focused; a question with Yes and
// No (No the default). Returns what the user answered.
LocalAnswer ShowLocalProblem(HWND page, const LocalProblem& problem, int warningCaption);

// Draws item `item` of an owner-drawn picture combo: the bitmap (deleted again) into the
// item's rectangle and a frame, black when the item is selected.
void DrawLocalPictureItem(const DRAWITEMSTRUCT* item, int bitmap);
