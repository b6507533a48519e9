/*
 * Tests the load rules on a small beam built afresh in memory, then the message texts that go with
 * them. MakeBeam wipes a record and sets its geometry, AddLoad fills cases, and each test reads
 * both the returned check and the changed record. The tests cover single loads at the edges of
 * their parts, the order of removal, the self-weight warnings and counts larger than the arrays.
 * The last test reads the string resource file from the source tree, so it needs PELMO_SOURCE_DIR
 * to point there.
 */
#include "beam/beam_load_rules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "beam/beam_statics.h"
#include "frame/rc_strings.h"

namespace {

// Two spans of 6 and 4 m, cantilevers of 1.5 and 2 m; span 4 is absent with 3 m stored.
void MakeBeam(BeamState* state) {
  // Clears the counts as well, so a static record can be used again without loads left from the
  // row before.
  std::memset(state, 0, sizeof *state);
  // The index of the last span, counted from 0: 1 means two spans.
  state->geometry.lastSpan = 1;
  state->geometry.leftCantilever = 1;
  state->geometry.rightCantilever = 1;
  // Indexed by part: left cantilever, five spans, right cantilever. Span 4 keeps its 3 m although
  // lastSpan leaves it out, which the absent-span rows rely on.
  const double lengths[] = {1.5, 6.0, 4.0, 0.0, 3.0, 0.0, 2.0};
  for (int p = 0; p < kBeamPartCount; ++p) state->geometry.partLength[p] = lengths[p];
}

// Raises the case count to reach `c`, which leaves skipped cases present but empty. There is no
// bounds check, so callers must stay within the case and load arrays.
void AddLoad(BeamState* state, int c, BeamLoad load) {
  if (state->loads.caseCount <= c) state->loads.caseCount = c + 1;
  BeamLoadCase& lc = state->loads.cases[c];
  lc.load[lc.loadCount++] = load;
}

// Each row puts one load into case 0. Code 9 names no part and so has length 0: position 0.5 lies
// outside it, while position 0 passes and is no support either.
TEST(BeamLoadRules, OneLoadAgainstTheRules) {
  const double nan = std::nan("");
  const struct {
    const char* name;
    BeamLoad load;
    int message;  // 0: kept
  } table[] = {
      {"uniform load is never checked", {kUniformLoad, 1, 1000, -5, 0}, 0},
      {"force at the start of a span", {kConcentratedForce, 1, 1000, 0.0, 0}, 305},
      {"force at the end of a span", {kConcentratedForce, 2, 1000, 4.0, 0}, 305},
      {"force just before the end of a span", {kConcentratedForce, 1, 1000, 6.0 - 0.001, 0}, 0},
      {"force at the free end of the left cantilever", {kConcentratedForce, -1, 1000, 0.0, 0}, 0},
      {"force at the support of the left cantilever", {kConcentratedForce, -1, 1000, 1.5, 0}, 305},
      {"force at the support of the right cantilever", {kConcentratedForce, 0, 1000, 0.0, 0}, 305},
      {"force at the tip of the right cantilever", {kConcentratedForce, 0, 1000, 2.0, 0}, 0},
      {"moment at a support", {kConcentratedMoment, 1, 1000, 0.0, 0}, 0},
      {"moment before the part", {kConcentratedMoment, 1, 1000, -0.1, 0}, 300},
      {"force beyond the part", {kConcentratedForce, 1, 1000, 6.001, 0}, 300},
      {"partial load ending exactly at the end", {kPartialLoad, 1, 1000, 2.0, 4.0}, 0},
      {"partial load passing the end", {kPartialLoad, 1, 1000, 2.0, 4.001}, 300},
      {"partial load starting before the part", {kPartialLoad, 2, 1000, -0.5, 1.0}, 300},
      {"absent span: its stored length holds", {kConcentratedForce, 4, 1000, 2.5, 0}, 0},
      {"absent span: beyond its stored length", {kConcentratedForce, 4, 1000, 3.5, 0}, 300},
      {"code naming no part: length 0", {kConcentratedMoment, 9, 1000, 0.5, 0}, 300},
      {"code naming no part at 0", {kConcentratedForce, 9, 1000, 0.0, 0}, 0},
      {"position that is no number", {kConcentratedForce, 1, 1000, nan, 0}, 300},
      {"value that is no number", {kConcentratedMoment, 1, nan, 1.0, 0}, 300},
      {"length that is no number", {kPartialLoad, 1, 1000, 1.0, nan}, 300},
  };
  static BeamState state;
  for (const auto& c : table) {
    MakeBeam(&state);
    AddLoad(&state, 0, c.load);
    BeamLoadCheck check;
    const int result = CheckBeamLoadRules(&state, true, &check);
    EXPECT_EQ(result, c.message ? 1 : 0) << c.name;
    EXPECT_EQ(check.removed, result) << c.name;
    // The unary plus hands the macro a plain value instead of a reference to the record's member.
    EXPECT_EQ(+state.loads.cases[0].loadCount, c.message ? 0 : 1) << c.name;
    if (!c.message) continue;
    EXPECT_EQ(check.fault.message, c.message) << c.name;
    EXPECT_EQ(check.fault.caseIndex, 0) << c.name;
    EXPECT_EQ(check.fault.page, 1) << c.name;
    EXPECT_EQ(check.fault.item, 121) << c.name;
    EXPECT_EQ(check.fault.redrawDiagram, c.message == 305) << c.name;
    // The fault must report the stored length for the load's code, even for an absent span.
    EXPECT_EQ(check.fault.partLength, GetBeamPartLength(state.geometry, c.load.span)) << c.name;
  }
}

// Case 1 holds two offenders with a usable load behind them, so the order of visits and the shift
// of later loads both show in the results.
TEST(BeamLoadRules, RemovesOnlyTheFirstOffenderInVisitingOrder) {
  static BeamState state;
  MakeBeam(&state);
  const BeamLoad good = {kUniformLoad, 1, 500, 0, 0};
  const BeamLoad early = {kConcentratedForce, 1, 111, 0.0, 0};   // 305
  // Span 2 is 4 m long, so position 9 lies outside it.
  const BeamLoad late = {kConcentratedForce, 2, 222, 9.0, 0};    // 300
  const BeamLoad tail = {kConcentratedMoment, 2, 333, 1.0, 0};
  AddLoad(&state, 0, good);
  AddLoad(&state, 1, early);
  AddLoad(&state, 1, late);
  AddLoad(&state, 1, tail);
  BeamLoadCheck check;
  // Within a case the loads are visited from the last: `late` goes first.
  ASSERT_EQ(CheckBeamLoadRules(&state, true, &check), 1);
  EXPECT_EQ(check.fault.message, 300);
  EXPECT_EQ(check.fault.caseIndex, 1);
  // `tail` at index 2 is visited first and passes, then `late` at index 1 fails; `early` at index
  // 0 is not reached in this call.
  EXPECT_EQ(check.fault.loadIndex, 1);
  EXPECT_EQ(+check.fault.load.value, 222.0);
  EXPECT_EQ(check.fault.partLength, 4.0);
  EXPECT_EQ(check.warningCount, 0);
  const BeamLoadCase& lc = state.loads.cases[1];
  EXPECT_EQ(+lc.loadCount, 2);
  EXPECT_EQ(+lc.load[1].value, 333.0);  // moved down
  EXPECT_EQ(+lc.load[2].value, 333.0);  // the slot after the new last keeps its bytes
  // The next call removes the next offender; then the table is usable.
  ASSERT_EQ(CheckBeamLoadRules(&state, true, &check), 1);
  EXPECT_EQ(check.fault.message, 305);
  EXPECT_EQ(check.fault.loadIndex, 0);
  EXPECT_EQ(+lc.loadCount, 1);
  // After the second removal `tail` has moved down twice, from slot 2 to slot 0.
  EXPECT_EQ(+lc.load[0].value, 333.0);
  EXPECT_EQ(CheckBeamLoadRules(&state, true, &check), 0);
  // The uniform load in case 0 outlasts all three calls.
  EXPECT_EQ(+state.loads.cases[0].loadCount, 1);
}

// Kind 0 is the permanent one in these rows. Two flagged cases give 143, a flagged case of another
// kind gives 144, and when both apply 143 comes first.
TEST(BeamLoadRules, SelfWeightWarnings) {
  const struct {
    const char* name;
    std::vector<int> kinds;       // kind of each case
    std::vector<int> selfWeight;  // flag of each case
    bool warn;
    std::vector<int> expected;
  } table[] = {
      {"one permanent case", {0}, {1}, true, {}},
      {"two cases with self weight", {0, 0}, {1, 1}, true, {143}},
      {"two cases, one of them temporary", {0, 2}, {1, 1}, true, {143, 144}},
      {"one temporary case", {0, 4}, {0, 1}, true, {144}},
      {"a lone temporary case", {2}, {1}, true, {144}},
      {"deflection check: no warnings", {0, 2}, {1, 1}, false, {}},
      {"no self weight anywhere", {1, 2}, {0, 0}, true, {}},
  };
  static BeamState state;
  for (const auto& c : table) {
    MakeBeam(&state);
    state.loads.caseCount = static_cast<int32_t>(c.kinds.size());
    for (std::size_t i = 0; i < c.kinds.size(); ++i) {
      state.loads.cases[i].caseKind = c.kinds[i];
      state.loads.cases[i].selfWeight = c.selfWeight[i];
    }
    BeamLoadCheck check;
    // Warnings alone leave the result at 0; only a removed load makes it 1.
    EXPECT_EQ(CheckBeamLoadRules(&state, c.warn, &check), 0) << c.name;
    // Must stop the test on a mismatch, since the loop below indexes the warnings by the expected
    // size.
    ASSERT_EQ(check.warningCount, static_cast<int>(c.expected.size())) << c.name;
    for (std::size_t i = 0; i < c.expected.size(); ++i)
      EXPECT_EQ(check.warnings[i], c.expected[i]) << c.name;
  }
  // A removal comes first: no warnings then.
  MakeBeam(&state);
  state.loads.caseCount = 2;
  // Two flagged cases would give warning 143 if the force on the support were not found first.
  state.loads.cases[0].selfWeight = state.loads.cases[1].selfWeight = 1;
  AddLoad(&state, 1, {kConcentratedForce, 1, 1, 0.0, 0});
  BeamLoadCheck check;
  EXPECT_EQ(CheckBeamLoadRules(&state, true, &check), 1);
  EXPECT_EQ(check.warningCount, 0);
}

TEST(BeamLoadRules, CountsFromAFileAreBounded) {
  static BeamState state;
  MakeBeam(&state);
  // More cases and loads than the arrays hold. The check has to bound both counts before it
  // indexes anything.
  state.loads.caseCount = 50;
  state.loads.cases[0].loadCount = 1000;
  state.loads.cases[3].loadCount = -4;
  // The last real slot. Finding the fault at index 99 shows that the search starts there and not
  // at 999.
  state.loads.cases[0].load[99] = {kConcentratedForce, 1, 1, 0.0, 0};
  BeamLoadCheck check;
  EXPECT_EQ(CheckBeamLoadRules(&state, true, &check), 1);
  EXPECT_EQ(check.fault.loadIndex, 99);
  // The new count comes from the bounded 100, not from the stored 1000.
  EXPECT_EQ(+state.loads.cases[0].loadCount, 99);
}

// The showing half formats message 300 with the length and the unit's name.
TEST(BeamMessages, TextsFitTheirArguments) {
  const auto texts = ReadRcStrings({std::string(PELMO_SOURCE_DIR) + "/beam/strings.rc"});
  // Message 300 takes two strings, the length already formatted and the unit's name; the others
  // take none.
  const struct {
    int id;
    int strings;
  } table[] = {{300, 2}, {305, 0}, {143, 0}, {144, 0}, {307, 0}, {308, 0}};
  for (const auto& c : table) {
    ASSERT_EQ(texts.count(c.id), 1u) << c.id;
    const std::string& text = texts.at(c.id);
    int conversions = 0;
    // Steps over the two characters of a conversion. Any conversion but %s fails the check inside,
    // since the arguments are strings.
    for (std::size_t i = text.find('%'); i != std::string::npos; i = text.find('%', i + 2)) {
      EXPECT_EQ(text[i + 1], 's') << c.id;
      ++conversions;
    }
    EXPECT_EQ(conversions, c.strings) << c.id;
  }
  // Ties the two statics failures to ids 307 and 308, whose texts the table above has just
  // checked.
  EXPECT_EQ(GetBeamStaticsMessage(kBeamStaticsBadGeometry), 307);
  EXPECT_EQ(GetBeamStaticsMessage(kBeamStaticsSingular), 308);
}

}  // namespace
