// Fuzz target: the state files of the section resistance modes ("BetSecRes", "ASecRes" and
// the load table "BetSRLoad") as the modes restore them: the record checks, then what every
// launch mends. The first byte picks the record, the rest is the file.
#include <cmath>
#include <cstdint>

#include "fuzz/fuzz_support.h"
#include "resistance/sec_res_records.h"

namespace {

void RequireIndex(std::int32_t value, int low, int high, const char* what) {
  if (value < low || value > high)
    FuzzFault("%s is %d after the record check, outside %d..%d", what, value, low, high);
}

// What both modes' checks promise of the fields they share.
template <class State> void RequireCommon(const State& s) {
  if (!(s.NormDivisor > 0) || !std::isfinite(s.NormDivisor))
    FuzzFault("the normative divisor is %g after the record check", s.NormDivisor);
  for (double v : {s.LongShare, s.ElementLength, s.LengthFactor1, s.LengthFactor2,
                   s.Eccentricity1, s.Eccentricity2, s.FixedMy, s.FixedN, s.FixedQz, s.FixedT,
                   s.FixedMz, s.FixedQy, s.UserValue, s.LargestFactor})
    RequireFinite(v, "a field of the section resistance record");
  if (s.LengthFactor1 == 0 || s.LengthFactor2 == 0)
    FuzzFault("a length factor of 0 is left after the launch");
  RequireIndex(s.ConcreteKind, 0, 4, "the concrete kind");
  RequireIndex(s.ConcreteClass, 0, 15, "the concrete class");
  RequireIndex(s.DensityGrade, 0, 12, "the density grade");
  RequireIndex(s.Kind4Variant, 0, 3, "the kind-4 variant");
  RequireIndex(s.HardeningKind, 0, 2, "the hardening kind");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::uint8_t pick = data[0] % 3;
  ++data;
  --size;
  if (pick == 0) {
    if (!LoadFuzzedStateFile(data, size, "BetSecRes", &BetSecRes, sizeof BetSecRes,
                             CheckBetSecResRecord))
      return 0;
    MendBetSecResAtLaunch(&BetSecRes);
    RequireCommon(BetSecRes);
    RequireIndex(BetSecRes.Plane, 0, 3, "the plotted pair");
    RequireIndex(GetBetSecResPlane(BetSecRes), 0, 3, "the plane of the curve");
  } else if (pick == 1) {
    if (!LoadFuzzedStateFile(data, size, "ASecRes", &ASecRes, sizeof ASecRes,
                             CheckASecResRecord))
      return 0;
    MendASecResAtLaunch(&ASecRes);
    const ASecResState& s = ASecRes;
    RequireCommon(s);
    for (double v : {s.Factor1, s.Factor2, s.BarDiameter, s.TieDiameter, s.CrackBarDistance,
                     s.CrackWidth1, s.CrackWidth2, s.Areas.areaBottom, s.Areas.areaTop,
                     s.Areas.areaSide1, s.Areas.areaSide2, s.Areas.areaTrans1,
                     s.Areas.spacingTrans1, s.Areas.areaTrans2, s.Areas.spacingTrans2})
      RequireFinite(v, "a field of the reinforced section record");
    RequireIndex(s.BarClass, 0, 8, "the bar class");
    RequireIndex(s.TieClass, 0, 8, "the tie class");
    RequireIndex(s.CrackChoice1, 0, 2, "crack choice 1");
    RequireIndex(s.CrackChoice2, 0, 2, "crack choice 2");
    RequireIndex(s.CrackChoice3, 0, 3, "crack choice 3");
    RequireIndex(s.BarDiameterIndex, 0, 22, "the bar diameter index");
    RequireIndex(s.TieDiameterIndex, 0, 22, "the tie diameter index");
    GetASecResDiagram(s);
  } else {
    if (!LoadFuzzedStateFile(data, size, "BetSRLoad", &SecResLoads, sizeof SecResLoads,
                             CheckSecResLoadRecord))
      return 0;
    for (const SecResLoad& c : SecResLoads.Cases)
      for (double v : {c.N, c.My, c.Qz, c.Mz, c.Qy, c.T, c.LongShare})
        RequireFinite(v, "a force of the load table");
  }
  return 0;
}
