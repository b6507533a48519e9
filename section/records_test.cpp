// The records keep their byte layouts: stored in state files and read by the library.
#include <gtest/gtest.h>

#include <cstring>

#include "section/bar_set.h"
#include "section/section_data.h"

namespace {

template <typename Record>
Record ThroughBytes(const Record& record) {
  unsigned char bytes[sizeof(Record)];
  std::memcpy(bytes, &record, sizeof bytes);
  Record back;
  std::memset(&back, 0xCD, sizeof back);
  std::memcpy(&back, bytes, sizeof bytes);
  return back;
}

double ReadDoubleAt(const void* record, std::size_t offset) {
  double value;
  std::memcpy(&value, static_cast<const unsigned char*>(record) + offset, sizeof value);
  return value;
}

int32_t ReadIntAt(const void* record, std::size_t offset) {
  int32_t value;
  std::memcpy(&value, static_cast<const unsigned char*>(record) + offset, sizeof value);
  return value;
}

float ReadFloatAt(const void* record, std::size_t offset) {
  float value;
  std::memcpy(&value, static_cast<const unsigned char*>(record) + offset, sizeof value);
  return value;
}

TEST(RecordBytes, SectionDataFieldsSitAtTheirFileOffsets) {
  SectionData s = {kSectionI, 30.0, 60.0, 50.0, 12.0, 40.0, 10.0, 3.5, 4.5};
  EXPECT_EQ(ReadIntAt(&s, 0), 3);
  EXPECT_EQ(ReadDoubleAt(&s, 4), 30.0);
  EXPECT_EQ(ReadDoubleAt(&s, 12), 60.0);
  EXPECT_EQ(ReadDoubleAt(&s, 20), 50.0);
  EXPECT_EQ(ReadDoubleAt(&s, 28), 12.0);
  EXPECT_EQ(ReadDoubleAt(&s, 36), 40.0);
  EXPECT_EQ(ReadDoubleAt(&s, 44), 10.0);
  EXPECT_EQ(ReadDoubleAt(&s, 52), 3.5);
  EXPECT_EQ(ReadDoubleAt(&s, 60), 4.5);
  SectionData back = ThroughBytes(s);
  EXPECT_EQ(std::memcmp(&back, &s, sizeof s), 0);
}

TEST(RecordBytes, BarSetFieldsSitAtTheLibraryOffsets) {
  BarSet bars;
  std::memset(&bars, 0, sizeof bars);
  bars.secondRows = 1;
  bars.useSide = 7;
  bars.dBottom = 20.0;
  bars.nBottom = 4;
  bars.dRow2Top = 16.0;
  bars.nRow2Top = 2;
  bars.gapBottom = 25.0;
  bars.gapTop = 30.0;
  bars.sTrans2 = 15.0;
  bars.legsTrans2 = 3;
  EXPECT_EQ(ReadIntAt(&bars, 0), 1);
  EXPECT_EQ(ReadIntAt(&bars, 24), 7);
  EXPECT_EQ(ReadDoubleAt(&bars, 28), 20.0);
  EXPECT_EQ(ReadIntAt(&bars, 36), 4);
  EXPECT_EQ(ReadDoubleAt(&bars, 136), 16.0);
  EXPECT_EQ(ReadIntAt(&bars, 144), 2);
  EXPECT_EQ(ReadDoubleAt(&bars, 148), 25.0);
  EXPECT_EQ(ReadDoubleAt(&bars, 156), 30.0);
  EXPECT_EQ(ReadDoubleAt(&bars, 192), 15.0);
  EXPECT_EQ(ReadIntAt(&bars, 200), 3);
  BarSet back = ThroughBytes(bars);
  EXPECT_EQ(std::memcmp(&back, &bars, sizeof bars), 0);
}

TEST(RecordBytes, BarSetAreasFieldsSitAtTheLibraryOffsets) {
  BarSetAreas areas;
  std::memset(&areas, 0, sizeof areas);
  areas.areaBottom = 12.56;
  areas.spacingTrans2 = 20.0;
  areas.eqAreaBottom = 3.14f;
  areas.countBottom = 4;
  areas.barAreaSide2 = 1.13f;
  areas.countSide2 = 6;
  EXPECT_EQ(ReadDoubleAt(&areas, 0), 12.56);
  EXPECT_EQ(ReadDoubleAt(&areas, 56), 20.0);
  EXPECT_EQ(ReadFloatAt(&areas, 64), 3.14f);
  EXPECT_EQ(ReadIntAt(&areas, 68), 4);
  EXPECT_EQ(ReadFloatAt(&areas, 88), 1.13f);
  EXPECT_EQ(ReadIntAt(&areas, 92), 6);
  BarSetAreas back = ThroughBytes(areas);
  EXPECT_EQ(std::memcmp(&back, &areas, sizeof areas), 0);
}

}  // namespace
