// The input pages that the continuous-beam modes share: the general page (one body for the
// templates "BeamGen" of beam reinforcement and "DefGen" of beam checking and deflections),
// the loads page "BLoads" and the zone page "BeamParts", each bound to a mode's record.
//
// A launcher lists them in its page table with the mode's binding as the parameter:
//
//   extern const BeamInputBinding kEBeamInput;
//   const SheetPageTemplate kEBeamPages[] = {
//       {"DefGen", DlgBeamGen, reinterpret_cast<LPARAM>(&kEBeamInput), 0},
//       {"BLoads", DlgBeamLoads, reinterpret_cast<LPARAM>(&kEBeamInput), 0},
//       {"BeamBet", DlgBeamBet, reinterpret_cast<LPARAM>(&kEBeamMaterials), 0},
//       {"BeamTr", DlgBeamTr, reinterpret_cast<LPARAM>(&kEBeamMaterials), 11632},
//       {"BeamParts", DlgBeamParts, reinterpret_cast<LPARAM>(&kEBeamInput), 0}};
//   const BeamInputBinding kEBeamInput = {&kEBeamSheet, &EBeam, kBeamCheckingMode, 2002,
//                                         CalculateEBeam, ShowEBeamLimitMoments, ExportEBeam};
//
// Beam reinforcement lists "BeamGen" first and has no zone page; the pages stand at the
// sheet indexes kBeamGeneralPageIndex, kBeamLoadsPageIndex and kBeamPartsPageIndex.
#pragma once

#include <windows.h>

#include "beam/beam_load_rules.h"
#include "beam/beam_state.h"
#include "frame/sheet_kit.h"

constexpr int kBeamGeneralPageIndex = 0;
constexpr int kBeamLoadsPageIndex = 1;
constexpr int kBeamPartsPageIndex = 4;

struct BeamInputBinding {
  const ModeSheet* mode;     // the sheet: its command leaves the sheet menu, Open restarts it
  BeamState* record;
  BeamMode kind;             // reinforcement: zones on the general page; deflections: no loads page
  DWORD helpContext;
  void (*calculate)(HWND page);     // Calculate after a good read; null: nothing to start
  void (*limitMoments)(HWND page);  // the zone page's limit-moment diagram; null hides its button
  void (*exportBars)(HWND page);    // the zone page's interchange file; null hides its button
};

// The page procedures; the template's parameter (SheetPageTemplate::param) is the mode's
// BeamInputBinding. A template without one stays empty.
INT_PTR CALLBACK DlgBeamGen(HWND page, UINT message, WPARAM wparam, LPARAM lparam);
INT_PTR CALLBACK DlgBeamLoads(HWND page, UINT message, WPARAM wparam, LPARAM lparam);
INT_PTR CALLBACK DlgBeamParts(HWND page, UINT message, WPARAM wparam, LPARAM lparam);

// A load that the load rules removed, shown as the loads page shows it: the sheet switched
// to the loads page, the load's case shown there and the message on the position field.
// A calculation's check calls it with the fault its rules returned.
void ShowBeamLoadFault(HWND page, const BeamLoadFault& fault);
// The self-weight warnings of the load rules, each in its box.
void ShowBeamLoadWarnings(HWND page, const BeamLoadCheck& check);
