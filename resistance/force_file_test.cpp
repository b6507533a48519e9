// The force-combination import: what a valid file gives, and that every broken file is
// refused with its message and leaves the load table as it was.
#include "resistance/force_file.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "frame/test_files.h"
#include "resistance/resistance_test_support.h"

namespace {

std::string Fixture(const char* name) {
  return std::string(PELMO_SOURCE_DIR) + "/resistance/testdata/" + name;
}

// A file of `count` in its header and `cases` records (case i: N = -1000 (i + 1), My = i,
// share 0.5), built in memory.
std::vector<unsigned char> ForceFile(int16_t count, int cases, const char* tag = "ZORVRSU") {
  // The tag area starts as zeros, so a tag of seven letters gets its zero byte from here, while
  // one of eight characters overwrites it.
  std::vector<unsigned char> bytes(8, 0);
  std::memcpy(bytes.data(), tag, std::strlen(tag) < 8 ? std::strlen(tag) : 8);
  // Written low byte first, as the parser reads it: -5 becomes FB FF. The count is not tied to
  // `cases`, so a test can let the header claim more or fewer records than follow.
  bytes.push_back(static_cast<unsigned char>(count & 0xff));
  bytes.push_back(static_cast<unsigned char>((count >> 8) & 0xff));
  for (int i = 0; i < cases; ++i) {
    const double values[7] = {-1000.0 * (i + 1), 1.0 * i, 0, 0, 0, 0, 0.5};
    const unsigned char* raw = reinterpret_cast<const unsigned char*>(values);
    bytes.insert(bytes.end(), raw, raw + sizeof values);  // the build machines are little-endian
  }
  return bytes;
}

// A table that an import must not touch when it refuses the file.
SecResLoadTable Before() {
  SecResLoadTable t;
  SetSecResLoadDefaults(&t);
  // Each row gets an N of its own, none of which ForceFile produces for the same row, so a row
  // wrongly replaced or left behind shows.
  for (int i = 0; i < kSecResCaseCount; ++i) t.Cases[i].N = -7.0 * i;
  return t;
}

TEST(ForceFile, AFileGivesItsCasesAsStoredAndShareOneInTheRowsBehind) {
  SecResLoadTable t = Before();
  const FieldProblem p = ImportForceFile(Fixture("three_cases.rsu").c_str(), &t);
  ASSERT_EQ(p.message, 0);
  const SecResLoad& c = t.Cases[0];
  // The unary plus hands the macro a copy of the value instead of a reference to the record's
  // field.
  EXPECT_EQ(+c.N, -1.0e6);
  EXPECT_EQ(+c.My, 2.0e5);
  EXPECT_EQ(+c.Qz, 3.0e4);
  EXPECT_EQ(+c.Mz, 4.0e3);
  EXPECT_EQ(+c.Qy, 5.0e2);
  EXPECT_EQ(+c.T, 6.0e1);
  EXPECT_EQ(+c.LongShare, 0.7);
  EXPECT_EQ(+t.Cases[1].My, -1.25e4);
  EXPECT_EQ(+t.Cases[1].LongShare, 0.0);  // the file's share, 0 included
  EXPECT_EQ(+t.Cases[2].N, 1.0e4);
  // These rows held -21, -28 and so on before the import, so zeros here prove that the whole table
  // was replaced and not just the first three rows.
  for (int i = 3; i < kSecResCaseCount; ++i) {
    EXPECT_EQ(+t.Cases[i].N, 0.0) << i;
    EXPECT_EQ(+t.Cases[i].LongShare, 1.0) << i;
  }
}

TEST(ForceFile, BrokenFilesAreRefusedWithTheirMessageAndTheTableStaysAsItWas) {
  const struct {
    const char* what;
    std::vector<unsigned char> bytes;
    int message;
  } cases[] = {
      {"empty", {}, kMsgForceFileShort},
      {"seven bytes of the tag", {'Z', 'O', 'R', 'V', 'R', 'S', 'U'}, kMsgForceFileShort},
      {"tag without count", {'Z', 'O', 'R', 'V', 'R', 'S', 'U', 0, 1}, kMsgForceFileShort},
      {"tag ending with a blank", ForceFile(1, 1, "ZORVRSU "), kMsgForceFileBadTag},
      {"eighth tag byte not zero", ForceFile(1, 1, "ZORVRSUX"), kMsgForceFileBadTag},
      {"other letters", ForceFile(1, 1, "ZORVRSV"), kMsgForceFileBadTag},
      {"a count above its records", ForceFile(3, 2), kMsgForceFileShort},
      {"a record cut short", [] {
         std::vector<unsigned char> b = ForceFile(2, 2);
         // Leaves 121 of the 122 bytes two records need; the first record is whole, yet it must
         // not reach the table.
         b.resize(b.size() - 1);
         return b;
       }(), kMsgForceFileShort},
  };
  for (const auto& c : cases) {
    SecResLoadTable t = Before();
    const SecResLoadTable before = t;
    const FieldProblem p = ParseForceFile(c.bytes.data(), c.bytes.size(), &t);
    EXPECT_EQ(p.message, c.message) << c.what;
    // The refusal concerns the file as a whole, so it points to no input field.
    EXPECT_EQ(p.field, -1) << c.what;
    // Compared as bytes, so a change in any field of any row counts, even one from 0 to -0 that ==
    // would miss.
    EXPECT_EQ(std::memcmp(&t, &before, sizeof t), 0) << c.what;
  }
}

TEST(ForceFile, TheFixturesOfATruncatedAndOfANotFiniteFileChangeNothing) {
  const struct {
    const char* name;
    int message;
  } cases[] = {{"truncated.rsu", kMsgForceFileShort},
               {"not_finite.rsu", kMsgForceFileNotFinite},
               {"missing.rsu", kMsgForceFileNotOpened}};
  for (const auto& c : cases) {
    SecResLoadTable t = Before();
    const SecResLoadTable before = t;
    EXPECT_EQ(ImportForceFile(Fixture(c.name).c_str(), &t).message, c.message) << c.name;
    EXPECT_EQ(std::memcmp(&t, &before, sizeof t), 0) << c.name;
  }
  // A null path takes the same way out as a file that cannot be opened.
  SecResLoadTable t = Before();
  EXPECT_EQ(ImportForceFile(nullptr, &t).message, kMsgForceFileNotOpened);
}

TEST(ForceFile, EveryValueThatIsNoFiniteNumberIsRefused) {
  const double bad[] = {std::numeric_limits<double>::quiet_NaN(),
                        std::numeric_limits<double>::infinity(),
                        -std::numeric_limits<double>::infinity()};
  for (int field = 0; field < 7; ++field) {
    for (double value : bad) {
      std::vector<unsigned char> bytes = ForceFile(3, 3);
      // Header, two whole records, then the value's place in the third: for the share 10 + 112 +
      // 48 = 170, the last eight bytes of the file. The bad value stands in the last case, so two
      // good cases have been read before the refusal and must still not show in the table.
      std::memcpy(bytes.data() + 10 + 56 * 2 + 8 * field, &value, sizeof value);
      SecResLoadTable t = Before();
      const SecResLoadTable before = t;
      EXPECT_EQ(ParseForceFile(bytes.data(), bytes.size(), &t).message, kMsgForceFileNotFinite)
          << field;
      EXPECT_EQ(std::memcmp(&t, &before, sizeof t), 0) << field;
    }
  }
}

// The table holds 100 cases: a file of more loads the first 100 and says how many it left,
// one of fewer says nothing.
TEST(ForceFile, TheCountTakesAtMostAHundredCasesAndTellsWhatItLeft) {
  UseResistanceTestFolder();
  const struct {
    // What the header claims; the rows taken follow from it alone.
    int16_t count;
    // The records really present. With 100 of 120 or 2 of 9 the surplus is ignored without a
    // warning, because only the count decides what was dropped.
    int cases;
    int rows;
  } cases[] = {{0, 0, 0}, {250, 250, 100}, {101, 101, 100}, {100, 120, 100}, {2, 9, 2}};
  for (const auto& c : cases) {
    std::vector<unsigned char> bytes = ForceFile(c.count, c.cases);
    SecResLoadTable t = Before();
    ForceFileNote note;
    ASSERT_EQ(ParseForceFile(bytes.data(), bytes.size(), &t, &note).message, 0) << c.count;
    for (int i = 0; i < kSecResCaseCount; ++i) {
      EXPECT_EQ(+t.Cases[i].N, i < c.rows ? -1000.0 * (i + 1) : 0.0) << c.count << " " << i;
      EXPECT_EQ(+t.Cases[i].LongShare, i < c.rows ? 0.5 : 1.0) << c.count << " " << i;
    }
    EXPECT_EQ(note.dropped, c.count - c.rows) << c.count;
    char text[512];
    // Message 0 stands for a file that was taken: the text is the warning of the cases left out,
    // or empty.
    FormatForceFileMessage(0, note, text, sizeof text);
    if (c.count > 100) {
      const std::string told = text;
      EXPECT_NE(told.find(std::to_string(c.count)), std::string::npos) << told;
      EXPECT_NE(told.find(std::to_string(c.count - 100)), std::string::npos) << told;
    } else {
      EXPECT_STREQ(text, "") << c.count;
    }
  }
}

// What the load grid refuses, the import refuses, naming the case; a negative count no
// longer clears the table. The user's table stays as it was.
TEST(ForceFile, AFileWithValuesTheGridRefusesOrANegativeCountChangesNothing) {
  UseResistanceTestFolder();
  auto withValue = [](int field, double value) {
    std::vector<unsigned char> bytes = ForceFile(3, 3);
    // Always the second record, so the note names case 2; cases 1 and 3 stay valid.
    std::memcpy(bytes.data() + 10 + 56 * 1 + 8 * field, &value, sizeof value);
    return bytes;
  };
  const struct {
    const char* what;
    std::vector<unsigned char> bytes;
    int message;
    // A part of the text that shows the note's value was filled in: the count, the case or the
    // value's name.
    const char* named;  // what the message text holds
  } cases[] = {
      {"count -5, no records", ForceFile(-5, 0), kMsgForceFileNegativeCount, "-5"},
      {"count -1, three records", ForceFile(-1, 3), kMsgForceFileNegativeCount, "-1"},
      {"N = 1e30 N in case 2", withValue(0, 1e30), kMsgForceFileValueTooLarge, "2"},
      {"My = -2e15 N*m", withValue(1, -2e15), kMsgForceFileValueTooLarge, "My"},
      {"T = 1.0000001e15 N*m", withValue(5, 1.0000001e15), kMsgForceFileValueTooLarge, "T"},
      {"share -1", withValue(6, -1.0), kMsgForceFileShareOutOfRange, "2"},
      {"share 5", withValue(6, 5.0), kMsgForceFileShareOutOfRange, "2"},
      {"share 1.0000001", withValue(6, 1.0000001), kMsgForceFileShareOutOfRange, "2"},
  };
  for (const auto& c : cases) {
    SecResLoadTable t = Before();
    const SecResLoadTable before = t;
    ForceFileNote note;
    const FieldProblem p = ParseForceFile(c.bytes.data(), c.bytes.size(), &t, &note);
    EXPECT_EQ(p.message, c.message) << c.what;
    EXPECT_EQ(std::memcmp(&t, &before, sizeof t), 0) << c.what;
    char text[512];
    // Uses the note just as the refusal left it, which ties the parser's record and value to the
    // words the user reads.
    FormatForceFileMessage(p.message, note, text, sizeof text);
    EXPECT_NE(std::string(text).find(c.named), std::string::npos) << c.what << ": " << text;
  }
  // The bounds themselves are taken, as the grid takes them.
  for (const auto& edge : {std::make_pair(0, -1e15), std::make_pair(4, 1e15),
                           std::make_pair(6, 0.0), std::make_pair(6, 1.0)}) {
    // Both limits are inclusive: 1e15 passes here while 1.0000001e15 is refused above, and
    // likewise a share of 1.0 against 1.0000001.
    const std::vector<unsigned char> bytes = withValue(edge.first, edge.second);
    SecResLoadTable t = Before();
    EXPECT_EQ(ParseForceFile(bytes.data(), bytes.size(), &t).message, 0) << edge.first;
  }
}

// A file longer than a hundred cases is read only as far as they go.
TEST(ForceFile, AFileOfMoreThanAHundredCasesIsImportedFromDisk) {
  const std::string path = std::string(PELMO_BINARY_DIR) + "/resistance/many_cases.rsu";
  const std::vector<unsigned char> bytes = ForceFile(300, 300);
  // Built from a range, not from a C string, so the zero bytes of the tag and the doubles are
  // kept.
  WriteWholeFile(path, std::string(bytes.begin(), bytes.end()));
  SecResLoadTable t = Before();
  ForceFileNote note;
  ASSERT_EQ(ImportForceFile(path.c_str(), &t, &note).message, 0);
  // Comes from the header's count, 300 - 100; the reader stops after 5610 of the 16810 bytes and
  // never sees the other records.
  EXPECT_EQ(note.dropped, 200);
  // The last row the table can hold, case 100: -1000 x 100.
  EXPECT_EQ(+t.Cases[99].N, -100000.0);
  EXPECT_EQ(+t.Cases[99].My, 99.0);
}

}  // namespace

namespace {

// Bytes of any kind: a file is either taken whole with finite values or changes nothing.
TEST(ForceFile, RandomBytesAreTakenWholeOrChangeNothing) {
  // A fixed seed gives the same files in every run, so the round printed with a failure finds its
  // bytes again.
  std::mt19937 random(27);
  for (int round = 0; round < 2000; ++round) {
    // Counts 0 to 7 need up to 10 + 7 x 56 = 402 bytes, and the tail has 0 to 599, so files both
    // long enough and too short come up.
    std::vector<unsigned char> bytes = ForceFile(static_cast<int16_t>(random() % 8), 0);
    const std::size_t tail = random() % 600;
    for (std::size_t i = 0; i < tail; ++i) bytes.push_back(static_cast<unsigned char>(random()));
    if (round % 7 == 0) bytes[random() % bytes.size()] ^= 0xff;  // now and then a bad tag
    // Cuts to any length from nothing to the whole file; the + 1 is what lets the full length
    // occur.
    bytes.resize(random() % (bytes.size() + 1));
    SecResLoadTable t = Before();
    const SecResLoadTable before = t;
    if (ParseForceFile(bytes.data(), bytes.size(), &t).message != 0) {
      EXPECT_EQ(std::memcmp(&t, &before, sizeof t), 0) << round;
      continue;
    }
    // Goes over all rows, those filled with defaults included, since a taken file replaces the
    // table as a whole.
    for (const SecResLoad& c : t.Cases) {
      const double values[7] = {c.N, c.My, c.Qz, c.Mz, c.Qy, c.T, c.LongShare};
      for (double v : values) EXPECT_TRUE(std::isfinite(v)) << round;
    }
  }
}

}  // namespace
