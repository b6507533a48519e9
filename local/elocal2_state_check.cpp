// The check of a punching-shear record restored from a state file, and its defaults.
#include <cmath>
#include <cstddef>
#include <cstring>

#include "frame/state_file.h"
#include "local/elocal2_state.h"
#include "section/material_tables.h"

int CheckELocal2Record(void* record) {
  ELocal2State* s = static_cast<ELocal2State*>(record);
  ClampStateInt(&s->rowsAIndex, 0, 4);
  ClampStateInt(&s->rowsBIndex, 0, 4);
  ClampStateInt(&s->barsAIndex, 0, 8);
  ClampStateInt(&s->barsBIndex, 0, 8);
  ClampStateInt(&s->barClass, 0, kTransverseSteelClassCount - 1);
  ClampStateInt(&s->depthKind, 0, 1);
  s->hasBars = s->hasBars ? 1 : 0;
  ClampLocalConcrete(&s->concrete);
  // The record is packed: its doubles are reached through their offsets, never a pointer.
  const std::size_t inputs[] = {
      offsetof(ELocal2State, P),  offsetof(ELocal2State, q),     offsetof(ELocal2State, a),
      offsetof(ELocal2State, b),  offsetof(ELocal2State, A),     offsetof(ELocal2State, B),
      offsetof(ELocal2State, a1), offsetof(ELocal2State, a2),    offsetof(ELocal2State, b1),
      offsetof(ELocal2State, b2), offsetof(ELocal2State, sA),    offsetof(ELocal2State, sB),
      offsetof(ELocal2State, depth), offsetof(ELocal2State, barDiameter)};
  unsigned char* bytes = static_cast<unsigned char*>(record);
  for (std::size_t offset : inputs) {
    double v;
    std::memcpy(&v, bytes + offset, sizeof v);
    if (!std::isfinite(v)) {
      v = 0;
      std::memcpy(bytes + offset, &v, sizeof v);
    }
  }
  return 0;
}

void SetELocal2Defaults(ELocal2State* state) { state->concrete.classIndex = 6; }
