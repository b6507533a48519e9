// The concrete page "BeamBet" and the crack page "BeamTr" that the beam modes share: one
// body each, bound to a mode's record by the page template's parameter.
#pragma once

#include <windows.h>

#include "beam/beam_state.h"
#include "frame/sheet_kit.h"
#include "section/member_materials.h"
#include "section/section_data.h"

struct BeamMaterialBinding {
  const ModeSheet* mode;
  BeamState* record;
  bool reinforcement;       // the bar diameters and the centroid distance are edited
  DWORD helpContext;
  void (*calculate)(HWND page);  // Calculate after a good read; null: nothing to start
  // A record other than a beam's (the column modes) names its fields here and leaves
  // `record` null; its crack page is the sheet's page `crackPage` (0: the fourth page).
  ConcreteAndCracks* concrete;
  const SteelChoice* steel;
  const SectionData* section;
  int crackPage;
  // For a mode whose record keeps these fields elsewhere: `record` is a working copy that
  // sync(false) fills from the mode's record before the page shows it and sync(true)
  // writes back after every command and notification. Null: `record` is the mode's own.
  void (*sync)(bool toRecord) = nullptr;
};

// The page procedures; the template's parameter (SheetPageTemplate::param) is the mode's
// BeamMaterialBinding. The concrete page is the sheet's third page, the crack page its fourth
// unless the binding names another.
INT_PTR CALLBACK DlgBeamBet(HWND page, UINT message, WPARAM wparam, LPARAM lparam);
INT_PTR CALLBACK DlgBeamTr(HWND page, UINT message, WPARAM wparam, LPARAM lparam);

// The crack widths of the width rule and the record's longitudinal steel; shown on `page`
// when it is given (the general pages call it without one when the steel changes).
void SetDefaultCrackWidthsOf(BeamState* record, HWND crackPage);
