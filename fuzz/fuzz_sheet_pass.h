// The pass the fuzz targets of the detailing sheets draw with: the drawing file's geometry
// on a printer canvas, as the sheets' tests take it.
#pragma once

#include "detailing/sheet_pass.h"

// False when the pass has nothing to draw on.
bool PrepareFuzzSheetPass(int paper, bool cage, SheetPass* pass);
