// Shows a field problem on its page: the Win32 side of output/field_problem.h.
#pragma once

#include <windows.h>

#include "output/field_problem.h"

// A field problem as the pages show it: a warning in a box with the caption's
// message; an error or notice on its page (the sheet switched to it unless the page is
// negative, which means the page in use) with its field focused; a question with Yes and
// No (No the default). Returns what the user answered.
ProblemAnswer ShowFieldProblem(HWND page, const FieldProblem& problem, int warningCaption);
