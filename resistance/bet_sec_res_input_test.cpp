// The concrete section's input check: every field's range on its page and item, and the
// scan of the spatial layout's load cases.
#include "resistance/bet_sec_res_input.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <limits>

#include "resistance/resistance_ids.h"
#include "resistance/resistance_test_support.h"

namespace {

// Checks the two halves of the input check against a known good start: before each test the global
// record becomes a 40 by 60 rectangle. The range test spoils one field at a time in a copy and
// expects the problem to carry that field's page and item. The scan test works on the global
// record itself, since the scan overwrites it while checking cases and has to put it back.
class BetSecResInput : public ::testing::Test {
 protected:
  void SetUp() override {
    UseResistanceTestFolder();
    BetSecRes = PlainRectangle(40, 60);
  }
};

TEST_F(BetSecResInput, AFieldOutsideItsRangeIsNamedWithItsPageAndItem) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const struct {
    std::size_t offset;
    double value;
    int page, item;
  } cases[] = {
      {offsetof(BetSecResState, ConcreteSafetyFactor), 0.0, kBetSRBetPage, IDC_BETSR_FACTOR2},
      {offsetof(BetSecResState, ConcreteWorkFactor), -1.0, kBetSRBetPage, IDC_BETSR_FACTOR1},
      {offsetof(BetSecResState, ConcreteHardeningFactor), 2.01, kBetSRBetPage, IDC_BETSR_FACTOR3},
      {offsetof(BetSecResState, ConcreteHardeningFactor), nan, kBetSRBetPage, IDC_BETSR_FACTOR3},
      {offsetof(BetSecResState, Eccentricity1), -0.1, kBetSRGenPage, IDC_BETSR_ECC1},
      {offsetof(BetSecResState, Eccentricity2), -0.1, kBetSRGenPage, IDC_BETSR_ECC2},
      {offsetof(BetSecResState, ElementLength), 0.0, kBetSRGenPage, IDC_BETSR_LENGTH},
      {offsetof(BetSecResState, LengthFactor2), 0.0, kBetSRGenPage, IDC_BETSR_LFACTOR2},
      {offsetof(BetSecResState, NormDivisor), 0.0, kBetSRGenPage, IDC_BETSR_DIVISOR},
      {offsetof(BetSecResState, LongShare), 1.5, kBetSRGenPage, IDC_BETSR_SHARE},
      {offsetof(BetSecResState, FixedQz), 2e15, kBetSRResPage, IDC_RES_FIXED_QZ},
  };
  FieldProblem problem{};
  // The untouched record has to pass first: the search stops at the first field out of range, so a
  // fault already there could hide the one planted below.
  EXPECT_FALSE(FindBetSecResFieldProblem(BetSecRes, &problem));
  for (const auto& c : cases) {
    BetSecResState s = BetSecRes;
    // The value is copied in by byte offset because the record is packed and its doubles may be
    // unaligned.
    std::memcpy(reinterpret_cast<unsigned char*>(&s) + c.offset, &c.value, sizeof c.value);
    ASSERT_TRUE(FindBetSecResFieldProblem(s, &problem)) << c.item;
    EXPECT_EQ(problem.message, 1);
    EXPECT_EQ(problem.page, c.page);
    EXPECT_EQ(problem.field, c.item);
  }
  // The bounds themselves are in range: a factor 3 of 0 and a share of 1.
  BetSecResState s = BetSecRes;
  s.ConcreteHardeningFactor = 0;
  s.LongShare = 1;
  EXPECT_FALSE(FindBetSecResFieldProblem(s, &problem));
}

TEST_F(BetSecResInput, TheSpatialScanWarnsOfACaseWithoutNAndKeepsTheRecordsResults) {
  BetSecRes.Planar = 0;
  // Marker values: case 3 is checked by the library before case 7 ends the scan, so they survive
  // only if the scan restores the record.
  BetSecRes.LargestFactor = 0.25;
  BetSecRes.CheckId = 6003;
  SecResLoadTable table;
  SetSecResLoadDefaults(&table);
  table.Cases[3] = {-1e5, 1e3, 0, 0, 0, 0, 1};
  table.Cases[7] = {0, 1e3, 0, 2e3, 0, 0, 1};
  BetSecResScan scan = ScanBetSecResCases(BetSecRes, table);
  EXPECT_TRUE(scan.warnZeroN);
  EXPECT_EQ(scan.libraryErrors, 0);
  const double largest = BetSecRes.LargestFactor;
  const int checkId = BetSecRes.CheckId;
  EXPECT_EQ(largest, 0.25);
  EXPECT_EQ(checkId, 6003);
  // Only N and My of the case: no warning; the planar layout scans nothing.
  table.Cases[7].Mz = 0;
  EXPECT_FALSE(ScanBetSecResCases(BetSecRes, table).warnZeroN);
  // Mz is nonzero again, so the missing warning below can come only from the planar layout.
  table.Cases[7].Mz = 2e3;
  BetSecRes.Planar = 1;
  EXPECT_FALSE(ScanBetSecResCases(BetSecRes, table).warnZeroN);
}

}  // namespace
