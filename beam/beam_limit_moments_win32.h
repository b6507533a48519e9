// The limit-moment command of the zone pages: the search with the wait cursor and the
// dialog "PreviewBeam" that draws the diagram. Win32 code.
#pragma once

#include <windows.h>

#include "beam/beam_state.h"

// Validates the record with `validate` when `interactive` is set (it shows its own message
// and returns 1 to stop), searches every zone's limit moments into BeamLimitMoments and,
// when `interactive` is set, shows the diagram over `owner`. A search that stops on a
// utilisation that is not a number says so and opens no dialog.
void ShowLimitMoments(HWND owner, BeamState* record, int (*validate)(HWND owner), int interactive);

// The dialog procedure of "PreviewBeam" as the limit moments open it; ends with 0 (or 2 when
// closed from its system menu).
INT_PTR CALLBACK DlgPreviewBeamLimits(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);
