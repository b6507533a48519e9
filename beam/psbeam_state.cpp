// The single-span beam's record: the instance, its concrete and crack fields as the shared
// pages hold them, and its used bar rows.
#include "beam/psbeam_state.h"

#include <cstring>

PSBeamState PSBeam;

namespace {

constexpr std::size_t kConcreteHead = offsetof(ConcreteAndCracks, barDiameterIndex);

}  // namespace

ConcreteAndCracks PSBeamConcreteOf(const PSBeamState& state) {
  ConcreteAndCracks c;
  std::memset(&c, 0, sizeof c);
  std::memcpy(&c, &state.concreteFactor104, kConcreteHead);
  c.crackWidth1 = state.crackWidth1;
  c.crackWidth2 = state.crackWidth2;
  return c;
}

void SetPSBeamConcrete(PSBeamState* state, const ConcreteAndCracks& concrete) {
  std::memcpy(&state->concreteFactor104, &concrete, kConcreteHead);
  state->crackWidth1 = concrete.crackWidth1;
  state->crackWidth2 = concrete.crackWidth2;
}

int UsedPSBeamRows(const PSBeamBarRow* rows) {
  int used = 0;
  while (used < kPSBeamRowsPerGroup &&
         (rows[used].secondCount != 0 || rows[used].mainCount != 0))
    ++used;
  return used;
}
