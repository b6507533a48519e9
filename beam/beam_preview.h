// The beam preview "PreviewBeam": the elevation of a beam record with the section of every
// zone and its bars, as the zone pages of the checking and deflection modes open it.
#pragma once

#include <windows.h>

// The dialog procedure; the dialog's parameter is the BeamState to show. Ends with 0.
INT_PTR CALLBACK DlgPreviewBeam(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);
// The same dialog maximised with the elevation of the reinforcement mode: every zone's
// section with the areas the selection kept.
INT_PTR CALLBACK DlgABeamPreview(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);
