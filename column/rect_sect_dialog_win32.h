// The dialog "RectSect": a symmetric layout of a rectangle's bars, N per face of one
// diameter, shown on the section as it is chosen. Each mode that offers it binds it by the
// dialog's parameter, a RectSectParam. Win32 code.
#pragma once

#include <windows.h>

#include "section/bar_set.h"
#include "section/section_data.h"

struct RectSectParam {
  int barClass;                // 0..8: the diameters offered
  const SectionData* section;  // the section drawn
  BarSet* bars;                // receives the layout on OK (rect_sect_layout.h)
};

// Opened with DialogBoxParamA and a RectSectParam pointer: 1 after OK (the layout is in the
// target's face, additional and side groups), 2 after Cancel (nothing changed). The last
// diameter and count chosen are offered again next time.
INT_PTR CALLBACK DlgRectSect(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);

// Fills combo 102 of the dialog with the diameters offered for the steel class and selects
// the first.
void FillClassDiameterList(HWND dialog, int barClass);
