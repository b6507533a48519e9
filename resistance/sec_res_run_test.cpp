// The load-table run over a check that is not the library: which cases it checks, with
// which components in which order, how it keeps the maxima and what a failed case gives.
#include "resistance/sec_res_run.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

struct Seen {
  SecResForces forces;
  double share;
};

// Records what it was asked; factor k of a check is factors[k] of the fake, and the cases
// whose N is `failingN` fail.
struct FakeCheck {
  std::vector<Seen> seen;
  double factors[kSecResFactorCount] = {};
  double failingN = 1e300;
  static bool Check(void* context, const SecResForces& f, double share, double* out) {
    FakeCheck& fake = *static_cast<FakeCheck*>(context);
    fake.seen.push_back({f, share});
    if (f.N == fake.failingN) return false;
    std::memcpy(out, fake.factors, sizeof fake.factors);
    out[0] = -f.N / 1e6;  // a factor of its own per case
    return true;
  }
};

SecResLoadTable EmptyTable() {
  SecResLoadTable t;
  SetSecResLoadDefaults(&t);
  return t;
}

// The table holds N My Qz Mz Qy T, the checks take N My Qz T Mz Qy.
TEST(SecResRun, TheComponentsOfACaseReachTheCheckInItsOrder) {
  SecResLoadTable t = EmptyTable();
  t.Cases[0] = {-1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 0.25};
  FakeCheck fake;
  SecResResults r;
  RunSecResCases(t, false, FakeCheck::Check, &fake, &r);
  ASSERT_EQ(fake.seen.size(), 1u);
  const SecResForces& f = fake.seen[0].forces;
  EXPECT_EQ(f.N, -1.0);
  EXPECT_EQ(f.My, 2.0);
  EXPECT_EQ(f.Qz, 3.0);
  EXPECT_EQ(f.T, 6.0);
  EXPECT_EQ(f.Mz, 4.0);
  EXPECT_EQ(f.Qy, 5.0);
  EXPECT_EQ(fake.seen[0].share, 0.25);

  fake.seen.clear();
  RunSecResCases(t, true, FakeCheck::Check, &fake, &r);
  ASSERT_EQ(fake.seen.size(), 1u);
  EXPECT_EQ(fake.seen[0].forces.T, 0.0);
  EXPECT_EQ(fake.seen[0].forces.Mz, 0.0);
  EXPECT_EQ(fake.seen[0].forces.Qy, 0.0);
  EXPECT_EQ(fake.seen[0].forces.Qz, 3.0);
}

TEST(SecResRun, RowsOfThreeSkipACaseWithoutNMyQzAndSixRowsOnlyAnAllZeroOne) {
  const struct {
    SecResLoad load;
    bool checkedInThree, checkedInSix;
  } cases[] = {
      {{0, 0, 0, 1e3, 0, 0, 1}, false, true},  // Mz alone
      {{0, 0, 0, 0, 2e3, 0, 1}, false, true},  // Qy alone
      {{0, 0, 0, 0, 0, 5e2, 1}, false, true},  // T alone
      {{0, 0, 1.0, 0, 0, 0, 1}, true, true},
      {{0, 0, 0, 0, 0, 0, 0.3}, false, false},
  };
  for (const auto& c : cases) {
    SecResLoadTable t = EmptyTable();
    t.Cases[7] = c.load;
    for (bool three : {true, false}) {
      FakeCheck fake;
      SecResResults r;
      RunSecResCases(t, three, FakeCheck::Check, &fake, &r);
      EXPECT_EQ(fake.seen.size(), (three ? c.checkedInThree : c.checkedInSix) ? 1u : 0u)
          << three;
    }
  }
}

TEST(SecResRun, TiesKeepTheLowerCheckAndTheEarlierCase) {
  SecResLoadTable t = EmptyTable();
  t.Cases[2].N = -0.5e6;  // factor 0 of the fake: 0.5
  t.Cases[5].N = -0.5e6;
  t.Cases[9].N = -0.2e6;
  FakeCheck fake;
  fake.factors[3] = 0.5;  // equal to factor 0 of cases 2 and 5
  fake.factors[40] = 0.3;
  SecResResults r;
  EXPECT_EQ(RunSecResCases(t, true, FakeCheck::Check, &fake, &r).message, 0);
  EXPECT_EQ(r.CaseLargest[2], 0.5);
  EXPECT_EQ(r.CaseCheckId[2], 6000.0);
  EXPECT_EQ(r.CaseLargest[9], 0.5);     // factor 3
  EXPECT_EQ(r.CaseCheckId[9], 6003.0);
  EXPECT_EQ(r.OverallLargest, 0.5);
  EXPECT_EQ(r.OverallCheckId, 6000);    // case 2, first of the ties
  EXPECT_EQ(r.CheckLargest[0], 0.5);
  EXPECT_EQ(r.CheckLargest[3], 0.5);
  EXPECT_EQ(r.CheckLargest[40], 0.3);
  EXPECT_EQ(r.CaseFactors[9][0], 0.2);
  EXPECT_EQ(r.CaseLargest[0], 0.0);     // skipped
  EXPECT_EQ(r.NotCheckedCount, 0);
}

TEST(SecResRun, FactorsThatAreAllZeroNameNoCheckAndAnEmptyTableLeavesAllZero) {
  SecResLoadTable t = EmptyTable();
  t.Cases[0].N = 1e-300;  // tension so small that every factor is 0
  FakeCheck fake;
  SecResResults r;
  std::memset(&r, 0x55, sizeof r);
  RunSecResCases(t, true, FakeCheck::Check, &fake, &r);
  EXPECT_EQ(r.CaseCheckId[0], 0.0);
  EXPECT_EQ(r.OverallCheckId, 0);

  const SecResLoadTable empty = EmptyTable();
  std::memset(&r, 0x55, sizeof r);
  RunSecResCases(empty, false, FakeCheck::Check, &fake, &r);
  SecResResults zero;
  std::memset(&zero, 0, sizeof zero);
  EXPECT_EQ(std::memcmp(&r, &zero, sizeof r), 0);
}

// Nothing to check is said so, never shown as a factor of 0: an empty table, and a planar
// table whose only forces are in the columns a planar section does not take.
TEST(SecResRun, ATableWithoutACaseToCheckIsToldAndChecksNothing) {
  SecResLoadTable outOfPlane = EmptyTable();
  outOfPlane.Cases[3].Mz = 5e4;
  outOfPlane.Cases[7].T = 1e3;
  const struct {
    const char* what;
    SecResLoadTable table;
    bool rowsOfThree;
    int message;
  } cases[] = {{"empty, spatial", EmptyTable(), false, kMsgNoLoadCase},
               {"empty, planar", EmptyTable(), true, kMsgNoLoadCase},
               {"Mz and T only, planar", outOfPlane, true, kMsgNoLoadCase},
               {"Mz and T only, spatial", outOfPlane, false, 0}};
  for (const auto& c : cases) {
    FakeCheck fake;
    SecResResults r;
    EXPECT_EQ(RunSecResCases(c.table, c.rowsOfThree, FakeCheck::Check, &fake, &r).message,
              c.message)
        << c.what;
    EXPECT_EQ(fake.seen.size(), c.message ? 0u : 2u) << c.what;
  }
}

// A case the library cannot check is no pass: it is marked, counts in no maximum, and the
// run reports the error once however many cases it struck.
TEST(SecResRun, CasesTheLibraryCouldNotCheckAreMarkedAndReportedOnce) {
  SecResLoadTable t = EmptyTable();
  for (int i : {1, 4, 8}) t.Cases[i].N = -3e6;  // these fail
  t.Cases[6].N = -0.4e6;
  FakeCheck fake;
  fake.failingN = -3e6;
  SecResResults r;
  const FieldProblem p = RunSecResCases(t, true, FakeCheck::Check, &fake, &r);
  EXPECT_EQ(p.message, kMsgLibraryError);
  EXPECT_EQ(p.field, -1);
  EXPECT_EQ(r.NotCheckedCount, 3);
  for (int i : {1, 4, 8}) {
    EXPECT_EQ(r.CaseNotChecked[i], 1);
    EXPECT_EQ(r.CaseLargest[i], -1.0);
    EXPECT_EQ(r.CaseCheckId[i], 0.0);
    EXPECT_EQ(r.CaseFactors[i][0], 0.0);
  }
  EXPECT_EQ(r.CaseNotChecked[6], 0);
  EXPECT_EQ(fake.seen.size(), 4u);  // the run went on after each failure
  EXPECT_DOUBLE_EQ(r.OverallLargest, 0.4);
  EXPECT_DOUBLE_EQ(r.CheckLargest[0], 0.4);
}

}  // namespace
