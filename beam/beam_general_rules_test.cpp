// The general pages' rules: the part lists of every cantilever and span set, the fixed
// ends, the controls, the result flags and the zone lengths in metres and in percent.
#include "beam/beam_general_rules.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

BeamGeometry Geometry(int lastSpan, int left, int right) {
  BeamGeometry g{};
  g.lastSpan = lastSpan;
  g.leftCantilever = left;
  g.rightCantilever = right;
  return g;
}

std::vector<int> Listed(const BeamGeometry& g) {
  int parts[kBeamPartCount];
  int count = ListedBeamParts(g, parts);
  return std::vector<int>(parts, parts + count);
}

TEST(BeamGeneralRules, PartListsOfEveryCantileverAndSpanSet) {
  for (int lastSpan = 0; lastSpan < kBeamMaxSpans; ++lastSpan)
    for (int left = 0; left <= 1; ++left)
      for (int right = 0; right <= 1; ++right) {
        BeamGeometry g = Geometry(lastSpan, left, right);
        std::vector<int> expected;
        if (left) expected.push_back(0);
        for (int span = 1; span <= lastSpan + 1; ++span) expected.push_back(span);
        if (right) expected.push_back(6);
        EXPECT_EQ(Listed(g), expected) << lastSpan << left << right;
        for (int entry = 0; entry < static_cast<int>(expected.size()); ++entry)
          EXPECT_EQ(BeamPartOfEntry(g, entry), expected[entry]);
        EXPECT_EQ(BeamPartOfEntry(g, -1), expected[0]);  // no entry chosen
        EXPECT_EQ(BeamPartOfEntry(g, 9), expected[0]);
      }
  // A span count outside its range lists what the beam can hold.
  EXPECT_EQ(Listed(Geometry(-3, 0, 0)), std::vector<int>{1});
  EXPECT_EQ(Listed(Geometry(40, 0, 0)).size(), 5u);
}

TEST(BeamGeneralRules, FixedEndsAndTheControlsTheyLeave) {
  static BeamState s;
  std::memset(&s, 0, sizeof s);
  s.geometry = Geometry(2, 1, 1);
  s.geometry.partLength[0] = 1.5;
  s.geometry.leftFixed = 1;
  ApplyFixedEnds(&s.geometry);
  EXPECT_EQ(s.geometry.leftCantilever, 0);
  EXPECT_EQ(s.geometry.rightCantilever, 1);
  EXPECT_DOUBLE_EQ(s.geometry.partLength[0], 1.5);  // kept in the record
  GeneralControlStates on = GeneralControlsFor(s);
  EXPECT_FALSE(on.leftCantileverBox);
  EXPECT_TRUE(on.rightCantileverBox);
  const bool lengths[kBeamPartCount] = {false, true, true, true, false, false, true};
  for (int part = 0; part < kBeamPartCount; ++part) EXPECT_EQ(on.partLength[part], lengths[part]);
  const struct { int type; bool flanges, second; int flag1; } types[] = {
      {0, false, false, 1}, {1, true, false, 0}, {2, true, false, 0}, {3, true, true, 1}};
  for (const auto& t : types) {
    s.section.type = t.type;
    on = GeneralControlsFor(s);
    EXPECT_EQ(on.flanges, t.flanges) << t.type;
    EXPECT_EQ(on.secondFlanges, t.second) << t.type;
    SetResultFlagsForSection(&s);
    EXPECT_EQ(s.resultFlag1, t.flag1) << t.type;
    EXPECT_EQ(s.resultFlag2, 1);
  }
}

TEST(BeamGeneralRules, OneZonePartsTakeThePartLength) {
  static BeamState s;
  std::memset(&s, 0, sizeof s);
  s.geometry.partLength[1] = 6.0;
  s.geometry.partLength[2] = 4.0;
  s.zoneCount[2] = 2;
  s.zoneLength[2][0] = 1.0;
  SyncOneZoneParts(&s);
  EXPECT_EQ(s.zoneCount[0], 1);
  EXPECT_DOUBLE_EQ(s.zoneLength[1][0], 6.0);
  EXPECT_DOUBLE_EQ(s.zoneLength[2][0], 1.0);  // two zones: as typed
}

TEST(BeamGeneralRules, ZoneLengthsInMetresAndPercent) {
  // Zones of 2 and 4 m of a 6 m span shown in percent, then 50 and 50 typed.
  double shown = 0;
  ASSERT_TRUE(ShownZoneValue(2.0, 6.0, true, 1.0, &shown));
  EXPECT_NEAR(shown, 100.0 / 3, 1e-12);
  ASSERT_TRUE(ShownZoneValue(4.0, 6.0, true, 1.0, &shown));
  EXPECT_NEAR(shown, 200.0 / 3, 1e-12);
  EXPECT_DOUBLE_EQ(StoredZoneLength(50, 6.0, true, 1.0), 3.0);
  // Centimetres as the length unit, both ways.
  ASSERT_TRUE(ShownZoneValue(2.0, 6.0, false, 0.01, &shown));
  EXPECT_NEAR(shown, 200.0, 1e-9);
  EXPECT_NEAR(StoredZoneLength(shown, 6.0, false, 0.01), 2.0, 1e-12);
  // A part of length 0 from a state file: "0" in percent, never a division by it.
  EXPECT_FALSE(ShownZoneValue(2.0, 0.0, true, 1.0, &shown));
  EXPECT_EQ(shown, 0.0);
  EXPECT_DOUBLE_EQ(StoredZoneLength(50, 0.0, true, 1.0), 0.0);
  // A part switch stores into the part shown: each part converts with its own length.
  EXPECT_DOUBLE_EQ(StoredZoneLength(25, 8.0, true, 1.0), 2.0);
  EXPECT_DOUBLE_EQ(StoredZoneLength(25, 4.0, true, 1.0), 1.0);
}

}  // namespace
