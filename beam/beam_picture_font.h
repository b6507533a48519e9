// The font the beam pictures are drawn in, as the program's settings name it: the callers
// of the pictures read it and pass it on.
#pragma once

#include "frame/config.h"  // FontSpec

// "ReportFont" of the settings while a report draws, else "ScreenFont".
FontSpec BeamPictureFont();
