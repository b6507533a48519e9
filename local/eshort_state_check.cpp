// The check of a short-cantilever record restored from a state file.
#include <cmath>
#include <cstddef>
#include <cstring>
#include <initializer_list>

#include "frame/state_file.h"
#include "local/eshort_state.h"
#include "section/material_tables.h"

bool IsEShortWelded(const EShortState& s) { return s.variant == 1 && s.kind != 2; }

int CheckEShortRecord(void* record) {
  EShortState* s = static_cast<EShortState*>(record);
  ClampStateInt(&s->kind, 0, 2);
  ClampStateInt(&s->variant, 0, 1);
  for (int32_t* flag : {&s->doubleStirrups, &s->plateLoad, &s->stirrups}) *flag = *flag ? 1 : 0;
  if (s->kind == 2) s->variant = s->plateLoad = 0;
  for (int32_t* steel : {&s->class1, &s->class2, &s->classW})
    ClampStateInt(steel, 0, kSteelClassCount - 1);
  ClampStateInt(&s->nmIndex, 0, kEShortBarCounts - 1);
  ClampStateInt(&s->naIndex, 0, kEShortBarCounts - 1);
  if (s->nmIndex < 2) s->doubleStirrups = 0;
  ClampLocalConcrete(&s->concrete);
  // The record is packed: its doubles are reached through their offsets, never a pointer.
  unsigned char* bytes = static_cast<unsigned char*>(record);
  std::size_t doubles[] = {offsetof(EShortState, d1), offsetof(EShortState, d2),
                           offsetof(EShortState, dw), offsetof(EShortState, gammaB2),
                           offsetof(EShortState, h0), offsetof(EShortState, governing)};
  auto mend = [&](std::size_t offset) {
    double v;
    std::memcpy(&v, bytes + offset, sizeof v);
    if (!std::isfinite(v)) {
      v = 0;
      std::memcpy(bytes + offset, &v, sizeof v);
    }
  };
  for (std::size_t offset : doubles) mend(offset);
  for (std::size_t offset = offsetof(EShortState, h); offset <= offsetof(EShortState, M);
       offset += sizeof(double))
    mend(offset);
  for (int i = 0; i < kEShortResultCount; ++i)
    mend(offsetof(EShortState, results) + i * sizeof(double));
  return 0;
}
