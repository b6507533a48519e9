// The concrete-class combo box of the concrete pages: the classes offered for a kind and
// density grade, the stored class selected. Win32 code.
#pragma once

#include <windows.h>

// Fills `combo` of `page` with the names of the classes offered for the kind and grade and
// selects the stored class (the first when it is no longer offered); then sends the page
// CBN_SELENDOK for the combo, so that its handler stores what is selected now.
void FillConcreteClassCombo(HWND page, int combo, int kind, int densityGrade, int classIndex);
