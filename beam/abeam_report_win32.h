// The pictures of the beam reinforcement report as the platform makes them.
#pragma once

#include "beam/abeam_report.h"

// Metafile pictures drawn through a GDI canvas, bitmaps of the dialog library.
ABeamReportPictures ABeamReportPicturesOfThePlatform();
