// Fuzz target: the reinforcement library's entry MainArm. The input is the records as the
// program passes them (ArmPar, d9Char, d10Tr, d11PA), the user's spacing, which of the
// optional records are given, the bars record, then the force rows and group flags of as
// many groups as the record says. An answer is an error that left every record as it was,
// or finite results; the input records are never written.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "armdll/arm_records.h"
#include "fuzz/fuzz_support.h"

namespace {

constexpr int kMostGroups = 64;  // more than any mode sends

struct Records {
  ArmPar arm;
  d9Char chars;
  d10Tr cracks;
  d11PA present;
  double user;
  Rebar rebar;
};

// The output fields of ArmPar, which the library may write; listed here on their own, not
// taken from the library, so that the check of what it writes stays independent of it.
void ClearOutputs(ArmPar* a) {
  std::memset(a->row1, 0, sizeof a->row1);
  std::memset(a->row2, 0, sizeof a->row2);
  std::memset(a->altRow1, 0, sizeof a->altRow1);
  std::memset(a->altRow2, 0, sizeof a->altRow2);
  a->swArea1 = a->swArea2 = a->swArea1Row2 = a->swArea2Row2 = 0;
  a->swSpacing1 = a->swSpacing2 = 0;
  a->curvature1 = a->curvature2 = 0;
  a->hasRow2 = a->failDetail = a->status = 0;
  std::memset(a->CheckFactors, 0, sizeof a->CheckFactors);
}

// `count` floats of a packed record, copied out: their address may be unaligned.
void RequireFiniteFloats(const void* field, int count, const char* what) {
  for (int i = 0; i < count; ++i) {
    float value;
    std::memcpy(&value, static_cast<const unsigned char*>(field) + i * sizeof value, sizeof value);
    if (!std::isfinite(value)) FuzzFault("%s[%d] is %g with error 0", what, i, value);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzInput input(data, size);
  Records r;
  input.Bytes(&r.arm, sizeof r.arm);
  input.Bytes(&r.chars, sizeof r.chars);
  input.Bytes(&r.cracks, sizeof r.cracks);
  input.Bytes(&r.present, sizeof r.present);
  input.Bytes(&r.user, sizeof r.user);
  const std::uint8_t given = input.Byte();
  input.Bytes(&r.rebar, sizeof r.rebar);
  const int groups = r.arm.groupCount;
  if (groups > kMostGroups) return 0;
  const int rowLength = r.chars.rowKind == 1 ? 3 : 6;
  // Exactly as long as the record says, so that the sanitizer sees any read beyond.
  std::vector<float> forces(groups > 0 ? static_cast<std::size_t>(groups) * 4 * rowLength : 0);
  std::vector<std::int16_t> flags(groups > 0 ? groups : 0);
  if (!forces.empty()) input.Bytes(forces.data(), forces.size() * sizeof(float));
  if (!flags.empty()) input.Bytes(flags.data(), flags.size() * sizeof(std::int16_t));

  const Records before = r;
  const std::vector<float> forcesBefore = forces;
  const std::vector<std::int16_t> flagsBefore = flags;
  std::int16_t error = -1;
  MainArm(&r.arm, &r.chars, &r.cracks, &r.present, forces.empty() ? nullptr : forces.data(),
          flags.empty() ? nullptr : flags.data(), &error, (given & 1) ? &r.user : nullptr,
          (given & 2) ? &r.rebar : nullptr);

  const struct { const void* now; const void* was; std::size_t size; const char* name; } kept[] = {
      {&r.chars, &before.chars, sizeof r.chars, "d9Char"},
      {&r.cracks, &before.cracks, sizeof r.cracks, "d10Tr"},
      {&r.present, &before.present, sizeof r.present, "d11PA"},
      {&r.user, &before.user, sizeof r.user, "user"},
      {&r.rebar, &before.rebar, sizeof r.rebar, "Rebar"},
      {forces.data(), forcesBefore.data(), forces.size() * sizeof(float), "forces"},
      {flags.data(), flagsBefore.data(), flags.size() * sizeof(std::int16_t), "groupFlags"}};
  for (const auto& k : kept)
    if (k.size && std::memcmp(k.now, k.was, k.size) != 0)
      FuzzFault("MainArm wrote into its input %s (error %d)", k.name, error);
  ArmPar inputsAfter = r.arm, inputsBefore = before.arm;
  ClearOutputs(&inputsAfter);
  ClearOutputs(&inputsBefore);
  if (std::memcmp(&inputsAfter, &inputsBefore, sizeof inputsAfter) != 0)
    FuzzFault("MainArm wrote into an input field of ArmPar (error %d)", error);
  if (error == -1) FuzzFault("MainArm left the error word unset");
  if (error != 0) {
    if (std::memcmp(&r.arm, &before.arm, sizeof r.arm) != 0)
      FuzzFault("MainArm refused the records (error %d) but wrote results", error);
    return 0;
  }
  for (int k = 0; k < kCheckFactorCount; ++k) {
    const double f = r.arm.CheckFactors[k];
    if (!std::isfinite(f) || f < 0) FuzzFault("check factor %d is %g with error 0", k, f);
  }
  RequireFiniteFloats(r.arm.row1, 10, "row1");
  RequireFiniteFloats(r.arm.altRow1, 10, "altRow1");
  if (r.arm.hasRow2) {
    RequireFiniteFloats(r.arm.row2, 10, "row2");
    RequireFiniteFloats(r.arm.altRow2, 10, "altRow2");
  }
  const float transverse[8] = {r.arm.swArea1,    r.arm.swArea2,    r.arm.swArea1Row2,
                               r.arm.swArea2Row2, r.arm.swSpacing1, r.arm.swSpacing2,
                               r.arm.curvature1,  r.arm.curvature2};
  RequireFiniteFloats(transverse, 8, "the transverse results and curvatures");
  return 0;
}
