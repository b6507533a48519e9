// The check of a tear-off record restored from a state file, and its defaults.
#include <cstddef>
#include <cstring>

#include "frame/state_file.h"
#include "local/elocal3_state.h"
#include "section/material_tables.h"

int CheckELocal3Record(void* record) {
  ELocal3State* s = static_cast<ELocal3State*>(record);
  ClampStateInt(&s->scheme, 0, kELocal3SchemeCount - 1);
  s->kind = s->kind ? 1 : 0;
  if (s->scheme == 1) s->kind = 0;
  if (s->scheme == 3) s->kind = 1;
  ClampStateInt(&s->countIndex, 0, 2);
  s->depthKind = s->depthKind ? 1 : 0;
  s->xMode = s->xMode ? 1 : 0;
  ClampStateInt(&s->hCompClass, 0, kHCompClassCount - 1);
  ClampStateInt(&s->barClass, 0, kTransverseSteelClassCount - 1);
  ClampStateInt(&s->hCompSteel, 0, kTransverseSteelClassCount - 1);
  // The record is packed: its doubles are reached through their offsets, never a pointer.
  const std::size_t inputs[] = {
      offsetof(ELocal3State, a),  offsetof(ELocal3State, b),     offsetof(ELocal3State, c),
      offsetof(ELocal3State, P),  offsetof(ELocal3State, depth), offsetof(ELocal3State, mu),
      offsetof(ELocal3State, x),  offsetof(ELocal3State, Hn),    offsetof(ELocal3State, B),
      offsetof(ELocal3State, A),  offsetof(ELocal3State, a3),    offsetof(ELocal3State, d3),
      offsetof(ELocal3State, diameter), offsetof(ELocal3State, xWork)};
  unsigned char* bytes = static_cast<unsigned char*>(record);
  for (std::size_t offset : inputs) MendPackedDouble(bytes + offset, 0);
  // Results come from a calculation of this run, never from a file: a governing id or a
  // factor the file made up would show as the sheet's result.
  s->governingId = 0;
  s->governing = 0;
  std::memset(s->slots, 0, sizeof s->slots);
  return 0;
}

void SetELocal3Defaults(ELocal3State* state) { state->hCompClass = 6; }
