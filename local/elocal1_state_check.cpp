// The check of a local-compression record restored from a state file, and its defaults.
#include <cstddef>
#include <cstring>

#include "frame/state_file.h"
#include "local/elocal1_state.h"
#include "section/material_tables.h"

int CheckELocal1Record(void* record) {
  ELocal1State* s = static_cast<ELocal1State*>(record);
  ClampStateInt(&s->scheme, 0, kELocal1SchemeCount - 1);
  s->hasMeshes = s->hasMeshes ? 1 : 0;
  s->loadDistribution = s->loadDistribution ? 1 : 0;
  s->scheme2Option = s->scheme2Option ? 1 : 0;
  s->scheme4Option = s->scheme4Option ? 1 : 0;
  s->limitC = s->limitC ? 1 : 0;
  ClampLocalConcrete(&s->concrete);
  ClampStateInt(&s->meshCountIndex, 0, 2);
  ClampStateInt(&s->meshClass, 0, kTransverseSteelClassCount - 1);
  ClampStateInt(&s->N1, 0, kELocal1MaxBars);
  ClampStateInt(&s->N2, 0, kELocal1MaxBars);
  // The record is packed: its doubles are reached through their offsets, never a pointer.
  const std::size_t inputs[] = {
      offsetof(ELocal1State, P),  offsetof(ELocal1State, a),  offsetof(ELocal1State, b),
      offsetof(ELocal1State, c),  offsetof(ELocal1State, d),  offsetof(ELocal1State, l),
      offsetof(ELocal1State, d1), offsetof(ELocal1State, d2), offsetof(ELocal1State, s1),
      offsetof(ELocal1State, s2), offsetof(ELocal1State, t),  offsetof(ELocal1State, s)};
  unsigned char* bytes = static_cast<unsigned char*>(record);
  for (std::size_t offset : inputs) MendPackedDouble(bytes + offset, 0);
  // Results come from a calculation of this run, never from a file: a governing id or a
  // factor the file made up would show as the sheet's result.
  s->governingId = 0;
  s->governing = 0;
  std::memset(s->slots, 0, sizeof s->slots);
  return 0;
}

void SetELocal1Defaults(ELocal1State* state) {
  state->concrete.classIndex = 6;
  state->hasMeshes = 0;
  state->t = 0.01;
  state->s = 0.06;
  state->N1 = state->N2 = 2;
  state->s1 = state->s2 = 0.05;
}
