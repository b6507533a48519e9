// The zone page's rules: the part switches with their columns and what switching one off
// clears, the combo lists that take a stored value they lack, and the area table's rows.
#include "beam/beam_zone_rules.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "section/bar_set_services.h"

namespace {

std::vector<int> Shown(const BarSet& zone0, int type) {
  bool shown[kZoneGridColumns];
  ZoneColumnsShown(zone0, type, shown);
  std::vector<int> columns;
  for (int c = 0; c < kZoneGridColumns; ++c)
    if (shown[c]) columns.push_back(c + 1);
  return columns;
}

TEST(BeamZoneRules, SwitchesShowTheirColumns) {
  BarSet zone{};
  EXPECT_EQ(Shown(zone, 0), (std::vector<int>{1, 2, 3, 4, 7, 8}));
  zone.useSide = 1;
  EXPECT_EQ(Shown(zone, 0), (std::vector<int>{1, 2, 3, 4, 7, 8, 11, 12}));  // a rectangle
  EXPECT_EQ(Shown(zone, 1), (std::vector<int>{1, 2, 3, 4, 7, 8, 11, 12, 13, 14}));
  zone = BarSet{};
  zone.useTransverse = zone.useRow2Bottom = zone.useRow2Top = zone.useAddBottom = zone.useAddTop = 1;
  EXPECT_EQ(Shown(zone, 3),
            (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 15, 16, 17, 18, 19, 20, 21}));
}

TEST(BeamZoneRules, SwitchingOffClearsCountsAndKeepsDiameters) {
  BarSet zones[kBeamMaxZones] = {};
  for (BarSet& z : zones) {
    z.dAddBottom = 16;
    z.nAddBottom = 2;
    z.nSide1 = z.nSide2 = z.nAddSide1 = z.nAddSide2 = 2;
    z.sTrans1 = 150;
    z.nRow2Bottom = 3;
    z.gapBottom = 25;
  }
  SetZoneSwitch(zones, kZoneAddBottom, true);
  SetZoneSwitch(zones, kZoneAddBottom, false);
  SetZoneSwitch(zones, kZoneAddBottom, true);
  SetZoneSwitch(zones, kZoneSideBars, false);
  SetZoneSwitch(zones, kZoneTransverse, false);
  SetZoneSwitch(zones, kZoneRow2Bottom, false);
  for (const BarSet& z : zones) {
    EXPECT_EQ(+z.useAddBottom, 1);
    EXPECT_EQ(+z.dAddBottom, 16.0);  // the diameter comes back
    EXPECT_EQ(+z.nAddBottom, 0);   // the count does not
    EXPECT_EQ(+z.nSide1 + z.nSide2 + z.nAddSide1 + z.nAddSide2, 0);
    EXPECT_EQ(+z.sTrans1, 0.0);
    EXPECT_EQ(+z.nRow2Bottom, 0);
    EXPECT_EQ(+z.gapBottom, 0.0);
    EXPECT_EQ(+z.secondRows, 0);
  }
  SetZoneSwitch(zones, kZoneRow2Top, true);
  for (const BarSet& z : zones) EXPECT_EQ(+z.secondRows, 1);
  EXPECT_TRUE(ZoneSwitchOn(zones[0], kZoneRow2Top));
  EXPECT_FALSE(ZoneSwitchOn(zones[0], kZoneSideBars));
}

TEST(BeamZoneRules, ACellListTakesTheStoredValueItLacks) {
  const int diameters[] = {10, 12, 16, 20};
  int entries[5];
  int count = EntriesWithStored(diameters, 4, 14, entries);
  EXPECT_EQ(std::vector<int>(entries, entries + count), (std::vector<int>{10, 12, 14, 16, 20}));
  count = EntriesWithStored(diameters, 4, 40, entries);
  EXPECT_EQ(std::vector<int>(entries, entries + count), (std::vector<int>{10, 12, 16, 20, 40}));
  count = EntriesWithStored(diameters, 4, 12, entries);  // offered: nothing added
  EXPECT_EQ(count, 4);
  count = EntriesWithStored(diameters, 4, 0, entries);  // nothing stored
  EXPECT_EQ(count, 4);
  int counts[42];
  for (int i = 0; i <= 40; ++i) counts[i] = i;
  int withStored[43];
  count = EntriesWithStored(counts, 41, 55, withStored);  // a file's count above 40
  EXPECT_EQ(count, 42);
  EXPECT_EQ(withStored[41], 55);
}

TEST(BeamZoneRules, AreaRowsOfThePresentParts) {
  static BeamState s;
  std::memset(&s, 0, sizeof s);
  s.geometry.lastSpan = 1;
  s.geometry.rightCantilever = 1;
  s.zoneCount[1] = 2;
  s.zoneCount[2] = 1;
  s.zoneCount[6] = 1;
  s.zoneCount[0] = 3;  // no left cantilever: not listed
  BarSet& bars = s.zoneBars[1][1];
  bars.dBottom = 20;
  bars.nBottom = 2;
  bars.useSide = 1;
  bars.dSide1 = 12;
  bars.nSide1 = 1;
  ZoneAreaRow rows[kMaxZoneAreaRows];
  int count = ZoneAreaRows(s, rows);
  ASSERT_EQ(count, 4);
  const int parts[] = {1, 1, 2, 6}, zones[] = {0, 1, 0, 0};
  for (int i = 0; i < count; ++i) {
    EXPECT_EQ(rows[i].part, parts[i]);
    EXPECT_EQ(rows[i].zone, zones[i]);
  }
  BarSetAreas areas{};
  double equivalent = 0, trans = 0;
  SumBarSetAreas(0, &bars, &areas, &equivalent, &trans);
  EXPECT_DOUBLE_EQ(rows[1].bottom, areas.areaBottom);
  EXPECT_GT(rows[1].bottom, 6.0);
  EXPECT_DOUBLE_EQ(rows[1].side1, 2.0 * areas.areaSide1);  // a rectangle: both sides
  EXPECT_FALSE(ZoneAreaSide2Shown(0));
  s.section.type = 1;
  count = ZoneAreaRows(s, rows);
  SumBarSetAreas(1, &bars, &areas, &equivalent, &trans);
  EXPECT_DOUBLE_EQ(rows[1].side1, areas.areaSide1);  // a T-form: each side singly
  EXPECT_TRUE(ZoneAreaSide2Shown(1));
}

}  // namespace
