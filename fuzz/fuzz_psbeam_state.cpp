// Fuzz target: the single-span beam's state file "PSBeam" as its launcher restores it
// (the record check, then the defaults when refused).
#include <cmath>
#include <cstdint>

#include "beam/psbeam_state.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  PSBeamState& beam = PSBeam;
  const bool restored = LoadFuzzedStateFile(data, size, kPSBeamStateName, &beam, sizeof beam,
                                            CheckPSBeamRecord);
  if (!restored) return 0;

  (void)beam;
  return 0;
}
