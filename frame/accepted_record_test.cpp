// The record a sheet saves is the last one the mode accepted: a value refused at Calculate
// never reaches the state file, and neither is a good value lost for it.
#include "frame/accepted_record.h"

#include <gtest/gtest.h>

namespace {

struct Record {
  double b;
  int count;
};

TEST(AcceptedRecord, ARefusedValueGivesWayToTheLastAcceptedRecord) {
  Record record = {0.47, 1};
  BeginAcceptedRecord(&record, sizeof record);
  record.b = -0.4;  // read from the field, then refused by the check
  NoteRecordOutcome(false);
  const Record* saved = static_cast<const Record*>(AcceptedRecordToSave());
  ASSERT_EQ(saved, &record);
  EXPECT_DOUBLE_EQ(saved->b, 0.47);
  EndAcceptedRecord();
  EXPECT_EQ(AcceptedRecordToSave(), nullptr);
}

TEST(AcceptedRecord, TheLastOutcomeDecides) {
  struct Step { double b; bool accepted; };
  struct Case { Step steps[3]; double saved; } cases[] = {
      {{{0.5, true}, {-1.0, false}, {0.6, true}}, 0.6},    // mended and accepted
      {{{0.5, true}, {0.6, true}, {1e9, false}}, 0.6},     // refused last
      {{{-1.0, false}, {-2.0, false}, {-3.0, false}}, 0.47},  // never accepted: as opened
  };
  for (const Case& c : cases) {
    Record record = {0.47, 1};
    BeginAcceptedRecord(&record, sizeof record);
    for (const Step& s : c.steps) {
      record.b = s.b;
      NoteRecordOutcome(s.accepted);
    }
    EXPECT_DOUBLE_EQ(static_cast<const Record*>(AcceptedRecordToSave())->b, c.saved)
        << c.steps[2].b;
    EndAcceptedRecord();
  }
}

TEST(AcceptedRecord, EditsAfterTheLastReadAreKeptWhenNothingWasRefused) {
  Record record = {0.47, 1};
  BeginAcceptedRecord(&record, sizeof record);
  record.count = 2;  // a row added by a page's own button
  EXPECT_EQ(static_cast<const Record*>(AcceptedRecordToSave())->count, 2);
  EndAcceptedRecord();
  NoteRecordOutcome(false);  // no sheet open: nothing to note
  EXPECT_EQ(AcceptedRecordToSave(), nullptr);
}

}  // namespace
