// The concrete page "BeamBet" and the crack page "BeamTr" of the column modes: the beam
// modes' pages (beam/beam_material_pages.h) bound to a column record. Win32 code.
#pragma once

#include "beam/beam_material_pages.h"
#include "column/column_state.h"

// The binding of the two pages for `record`; the checking mode's crack page has no bar
// diameters and no centroid distance (`reinforcement` false). `crackPage` is the crack
// page's index in the sheet.
BeamMaterialBinding MakeColumnMaterialBinding(const ModeSheet* mode, ColumnState* record,
                                              bool reinforcement, DWORD helpContext,
                                              void (*calculate)(HWND page), int crackPage);
