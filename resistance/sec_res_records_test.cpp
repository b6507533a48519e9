// The section modes' records: the bytes of the defaults, the mending of raw state files,
// the curve buffer's point count and the plotted pair of each mode.
#include "resistance/sec_res_records.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "resistance/resistance_test_support.h"

namespace {

// A NaN is unequal to everything, itself included, so a field that still holds one fails the
// equality checks below.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Non-zero bytes of a record, by offset, as little-endian hex.
struct GoldenField {
  // Counted from the start of the record, so the expectations fix the layout as well as the
  // values.
  std::size_t offset;
  const char* hex;
};

// Writes two digits per byte in memory order, high half first: the bytes f0 and 3f give "f03f".
std::string Hex(const unsigned char* bytes, std::size_t size) {
  static const char digits[] = "0123456789abcdef";
  std::string text;
  for (std::size_t i = 0; i < size; ++i) {
    text += digits[bytes[i] >> 4];
    text += digits[bytes[i] & 15];
  }
  return text;
}

// Every golden field holds its bytes and every other byte is zero.
void ExpectGolden(const void* record, std::size_t size, const std::vector<GoldenField>& golden) {
  const unsigned char* bytes = static_cast<const unsigned char*>(record);
  // Marks the bytes that a golden field accounts for. Offset plus length must stay within size,
  // since neither this vector nor the read above it checks the bound.
  std::vector<bool> covered(size, false);
  for (const GoldenField& g : golden) {
    // Two hex digits make one byte, so "01000000" covers four bytes and kOne covers eight.
    const std::size_t length = std::strlen(g.hex) / 2;
    EXPECT_EQ(Hex(bytes + g.offset, length), g.hex) << "offset " << g.offset;
    for (std::size_t i = 0; i < length; ++i) covered[g.offset + i] = true;
  }
  // A default added to the record without a golden entry shows up here as an unexpected non-zero
  // byte.
  for (std::size_t i = 0; i < size; ++i)
    if (!covered[i]) {
      EXPECT_EQ(bytes[i], 0) << "offset " << i;
    }
}

// The IEEE 754 double 1.0 is 3ff0000000000000, and little-endian order puts its sign and exponent
// bytes last.
const char* const kOne = "000000000000f03f";     // 1.0
const char* const kTen = "0000000000002440";     // 10.0
// 1.1 has no exact binary form; these are the bytes of the nearest double, 3ff199999999999a.
const char* const kOnePointOne = "9a9999999999f13f";

TEST(SecResRecords, DefaultsOfAFreshConcreteSectionRecordAreTheseBytes) {
  BetSecResState s;
  // Clears the whole record first, because the comparison also reads the bytes that no golden
  // field lists.
  std::memset(&s, 0, sizeof s);
  SetBetSecResDefaults(&s);
  MendBetSecResAtLaunch(&s);
  // The first four bytes and the next four each hold a 1, bytes 8 to 11 must be zero, and the
  // double 1.1 starts at 12. As 12 is no multiple of 8, inserting alignment padding would break
  // the expected layout.
  ExpectGolden(&s, sizeof s,
               {{0, "01000000"}, {4, "01000000"}, {12, kOnePointOne}, {20, kOne},
                {28, "03000000"}, {44, "01000000"}, {116, kOne}, {124, kOne}, {148, kOne},
                {156, kOne}, {164, kOne}, {176, "06000000"}, {664, kTen}, {672, "01000000"}});
}

TEST(SecResRecords, DefaultsOfAFreshReinforcedSectionRecordAreTheseBytes) {
  ASecResState s;
  std::memset(&s, 0, sizeof s);
  SetASecResDefaults(&s);
  MendASecResAtLaunch(&s);
  // The sums split an offset into a base and a distance from it: 44 + 52 is byte 96 and 372 + 20
  // is byte 392. The bytes at 260 and 268 are the doubles 0.4 and 0.3.
  ExpectGolden(&s, sizeof s,
               {{0, "01000000"}, {4, "01000000"}, {8, kOnePointOne}, {16, kOne},
                {24, "03000000"}, {40, "01000000"}, {44 + 52, kOne}, {44 + 60, kOne},
                {112, kOne}, {120, kOne}, {144, kOne}, {152, kOne}, {160, "02000000"},
                {168, kOne}, {176, kOne}, {184, kOne}, {196, "06000000"},
                {260, "9a9999999999d93f"}, {268, "333333333333d33f"}, {372 + 20, "01000000"},
                {1048, kTen}, {1056, "01000000"}});
}

TEST(SecResRecords, ALoadTableThatNoFileGaveHoldsZeroRowsWithShareOne) {
  SecResLoadTable t;
  // The fill is deliberately not zero: a byte that SetSecResLoadDefaults left alone would still
  // read 0x7f and fail the comparison.
  std::memset(&t, 0x7f, sizeof t);
  SetSecResLoadDefaults(&t);
  std::vector<GoldenField> golden;
  // A row takes 56 bytes with its share in the last eight, so the shares lie at 48, 104, 160 and
  // so on. The unsigned 56u matters: a signed result would be a narrowing error in the braces that
  // fill a std::size_t.
  for (int i = 0; i < kSecResCaseCount; ++i) golden.push_back({56u * i + 48, kOne});
  ExpectGolden(&t, sizeof t, golden);
}

TEST(SecResRecords, ALaunchMakesOnlyALengthFactorOfZeroOne) {
  BetSecResState s{};
  // A factor other than zero must survive the launch, so 0.5 stays while the 0.0 below becomes
  // 1.0.
  s.LengthFactor1 = 0.5;
  s.LengthFactor2 = 0.0;
  MendBetSecResAtLaunch(&s);
  // The unary plus passes a copied value, so the reference parameter of EXPECT_EQ binds to a
  // temporary and not to a double that may lie unaligned inside the record.
  EXPECT_EQ(+s.LengthFactor1, 0.5);
  EXPECT_EQ(+s.LengthFactor2, 1.0);
}

// A valid record passes the check byte for byte.
TEST(SecResRecords, TheChecksLeaveAValidRecordAsItIs) {
  BetSecResState s{};
  SetBetSecResDefaults(&s);
  s.Section.type = kSectionI;
  s.Section.b = 30;
  // The indexes from here on sit at the upper end of their ranges, where a limit set one too low
  // would change them.
  s.ConcreteKind = 4;
  s.DensityGrade = 12;
  s.Kind4Variant = 3;
  s.Plane = 3;
  // Factor ids run from 6000, so 6044 belongs to index 44, the same last factor that is filled
  // below.
  s.CheckId = 6044;
  // A negative force is an ordinary value; only numbers that are not finite get replaced.
  s.FixedN = -1e6;
  s.Factors[44] = 0.7;
  // The copy is taken before the check, which works on the record in place.
  BetSecResState before = s;
  EXPECT_EQ(CheckBetSecResRecord(&s), 0);
  EXPECT_EQ(std::memcmp(&s, &before, sizeof s), 0);

  ASecResState a{};
  SetASecResDefaults(&a);
  a.BarClass = 8;
  a.CrackChoice3 = 3;
  a.TieDiameterIndex = 22;
  ASecResState aBefore = a;
  EXPECT_EQ(CheckASecResRecord(&a), 0);
  EXPECT_EQ(std::memcmp(&a, &aBefore, sizeof a), 0);
}

// What a raw file may hold, and what the record check makes of it.
TEST(SecResRecords, TheConcreteRecordCheckClampsIndexesAndMendsNumbers) {
  // One row spoils one field and tests that field. The lambdas capture nothing, which is what lets
  // them convert to plain function pointers.
  struct Case {
    const char* what;
    void (*spoil)(BetSecResState&);
    bool (*mended)(const BetSecResState&);
  };
  // Three rules show in the rows. An index out of range moves to the nearest end, so grade 99
  // becomes 12 and -3 becomes 0. A check id that belongs to no factor becomes 0. A number that is
  // not finite takes its field's fallback, such as 1.1, 1.0, 10.0 or 0.0; the divisor does so for
  // zero and negative values too.
  const Case cases[] = {
      {"grade beyond the class mask", [](BetSecResState& s) { s.DensityGrade = 99; },
       [](const BetSecResState& s) { return s.DensityGrade == 12; }},
      {"negative grade", [](BetSecResState& s) { s.DensityGrade = -3; },
       [](const BetSecResState& s) { return s.DensityGrade == 0; }},
      {"class 16", [](BetSecResState& s) { s.ConcreteClass = 16; },
       [](const BetSecResState& s) { return s.ConcreteClass == 15; }},
      {"kind 5", [](BetSecResState& s) { s.ConcreteKind = 5; },
       [](const BetSecResState& s) { return s.ConcreteKind == 4; }},
      {"variant 4", [](BetSecResState& s) { s.Kind4Variant = 4; },
       [](const BetSecResState& s) { return s.Kind4Variant == 3; }},
      {"hardening 3", [](BetSecResState& s) { s.HardeningKind = 3; },
       [](const BetSecResState& s) { return s.HardeningKind == 2; }},
      {"plane 7", [](BetSecResState& s) { s.Plane = 7; },
       [](const BetSecResState& s) { return s.Plane == 3; }},
      {"section type 9", [](BetSecResState& s) { s.Section.type = 9; },
       [](const BetSecResState& s) { return s.Section.type == kSectionRing; }},
      {"check id of no factor", [](BetSecResState& s) { s.CheckId = 6045; },
       [](const BetSecResState& s) { return s.CheckId == 0; }},
      {"divisor 0", [](BetSecResState& s) { s.NormDivisor = 0; },
       [](const BetSecResState& s) { return s.NormDivisor == 1.1; }},
      {"divisor -2", [](BetSecResState& s) { s.NormDivisor = -2; },
       [](const BetSecResState& s) { return s.NormDivisor == 1.1; }},
      {"divisor NaN", [](BetSecResState& s) { s.NormDivisor = kNaN; },
       [](const BetSecResState& s) { return s.NormDivisor == 1.1; }},
      {"share infinite", [](BetSecResState& s) { s.LongShare = kInf; },
       [](const BetSecResState& s) { return s.LongShare == 1.0; }},
      {"length NaN", [](BetSecResState& s) { s.ElementLength = kNaN; },
       [](const BetSecResState& s) { return s.ElementLength == 0.0; }},
      {"length factor NaN", [](BetSecResState& s) { s.LengthFactor2 = kNaN; },
       [](const BetSecResState& s) { return s.LengthFactor2 == 1.0; }},
      {"concrete factor NaN", [](BetSecResState& s) { s.ConcreteHardeningFactor = -kInf; },
       [](const BetSecResState& s) { return s.ConcreteHardeningFactor == 1.0; }},
      {"fixed component NaN", [](BetSecResState& s) { s.FixedQy = kNaN; },
       [](const BetSecResState& s) { return s.FixedQy == 0.0; }},
      {"section size NaN", [](BetSecResState& s) { s.Section.h = kNaN; },
       [](const BetSecResState& s) { return s.Section.h == 0.0; }},
      {"factor NaN", [](BetSecResState& s) { s.Factors[17] = kNaN; },
       [](const BetSecResState& s) { return s.Factors[17] == 0.0; }},
      {"largest NaN", [](BetSecResState& s) { s.LargestFactor = kNaN; },
       [](const BetSecResState& s) { return s.LargestFactor == 0.0; }},
      {"user value NaN", [](BetSecResState& s) { s.UserValue = kNaN; },
       [](const BetSecResState& s) { return s.UserValue == 10.0; }},
  };
  for (const Case& c : cases) {
    // A fresh record per row keeps one row's spoiling from reaching the next.
    BetSecResState s{};
    SetBetSecResDefaults(&s);
    c.spoil(s);
    // The return value is 0 even though something was mended, so a caller cannot tell from it
    // whether the record changed.
    EXPECT_EQ(CheckBetSecResRecord(&s), 0);
    EXPECT_TRUE(c.mended(s)) << c.what;
  }
}

TEST(SecResRecords, TheReinforcedRecordCheckMendsItsOwnFieldsToo) {
  ASecResState s{};
  SetASecResDefaults(&s);
  // The fields are spoiled together, which shows that mending one does not end the check before
  // the others.
  s.NormDivisor = -1;
  s.DensityGrade = 13;
  s.BarClass = 9;
  s.TieClass = -1;
  // The upper limits differ between the choices: 2 for CrackChoice1 and 3 for CrackChoice3.
  s.CrackChoice1 = 3;
  s.CrackChoice3 = 4;
  s.BarDiameterIndex = 23;
  s.CrackWidth1 = kNaN;
  s.Areas.areaTop = kInf;
  s.Bars.dBottom = kNaN;
  s.FixedT = kNaN;
  EXPECT_EQ(CheckASecResRecord(&s), 0);
  EXPECT_EQ(+s.NormDivisor, 1.1);
  EXPECT_EQ(+s.DensityGrade, 12);
  EXPECT_EQ(+s.BarClass, 8);
  EXPECT_EQ(+s.TieClass, 0);
  EXPECT_EQ(+s.CrackChoice1, 2);
  EXPECT_EQ(+s.CrackChoice3, 3);
  EXPECT_EQ(+s.BarDiameterIndex, 22);
  // The fallback here is the default width 0.4, whereas the areas, the bar distances and the fixed
  // forces fall back to 0.
  EXPECT_EQ(+s.CrackWidth1, 0.4);
  EXPECT_EQ(+s.Areas.areaTop, 0.0);
  EXPECT_EQ(+s.Bars.dBottom, 0.0);
  EXPECT_EQ(+s.FixedT, 0.0);
}

TEST(SecResRecords, TheLoadTableCheckMakesForcesThatAreNoNumbersZeroAndSharesOne) {
  SecResLoadTable t;
  SetSecResLoadDefaults(&t);
  t.Cases[3].N = -5e5;
  t.Cases[3].My = kNaN;
  t.Cases[3].LongShare = 0.0;
  // Row 99 is spoiled as well as row 3, so a check that stopped after the first bad row would
  // fail.
  t.Cases[99].T = kInf;
  t.Cases[99].LongShare = kNaN;
  EXPECT_EQ(CheckSecResLoadRecord(&t), 0);
  EXPECT_EQ(+t.Cases[3].N, -5e5);
  EXPECT_EQ(+t.Cases[3].My, 0.0);
  EXPECT_EQ(+t.Cases[3].LongShare, 0.0);  // a share of 0 is a share
  EXPECT_EQ(+t.Cases[99].T, 0.0);
  EXPECT_EQ(+t.Cases[99].LongShare, 1.0);
}

TEST(SecResRecords, TheCurveHasBetween301And3600Points) {
  const struct {
    // The value is 64 bits wide and has to be clamped before it is narrowed. The low 32 bits of
    // 1LL << 62 are zero, so cutting it down first would give 301 instead of 3600.
    long long configured;
    std::size_t points;
  } cases[] = {{100, 301}, {301, 301}, {1000, 1000}, {3600, 3600}, {3601, 3600},
               {-5, 301},  {0, 301},   {2147483647LL, 3600},       {1LL << 62, 3600}};
  for (const auto& c : cases)
    EXPECT_EQ(ClampCurvePointCount(c.configured), c.points) << c.configured;
}

TEST(SecResRecords, TheCurveBufferIsZeroFilledAndClearedWhole) {
  // ASSERT ends the test if there is no buffer, before the loops write through its pointer.
  ASSERT_TRUE(AllocateInteractionCurve(1000));
  ASSERT_EQ(InteractionCurve.CurvePointCount, 1000u);
  for (std::size_t j = 0; j < 1000; ++j) {
    EXPECT_EQ(InteractionCurve.CurvePoints[j].x, 0.0);
    // At index 0 the x written is 0 again, so the check after clearing reads y, which was -1 at
    // every point.
    InteractionCurve.CurvePoints[j] = {1.0 * j, -1.0};
  }
  ClearInteractionCurve();
  for (std::size_t j = 0; j < 1000; ++j) EXPECT_EQ(InteractionCurve.CurvePoints[j].y, 0.0);
  FreeInteractionCurve();
  // Pointer and count are reset together; a count left at 1000 would invite reads through a null
  // pointer.
  EXPECT_EQ(InteractionCurve.CurvePoints, nullptr);
  EXPECT_EQ(InteractionCurve.CurvePointCount, 0u);
  ClearInteractionCurve();  // no buffer: nothing to clear
}

TEST(SecResRecords, APlanarSectionThatIsNoRingPlotsItsPlanarPairs) {
  BetSecResState b{};
  ASecResState a{};
  const struct {
    // With planar 1 and no ring, the concrete pair is 0 and the reinforced one is the choice
    // itself. With planar 0, or a ring, the concrete pair is the choice and the reinforced one is
    // the choice plus 2, so 3 gives 3 and 5. With planar 2, the reinforced result is 0 even for
    // choice 7.
    int32_t planar, type, choice, concrete, reinforced;
  } cases[] = {
      {1, kSectionRect, 2, 0, 2},  {1, kSectionRect, 1, 0, 1},  {1, kSectionRing, 2, 2, 4},
      {0, kSectionRect, 3, 3, 5},  {0, kSectionTTop, 4, 4, 6},  {0, kSectionRect, 0, 0, 2},
      {0, kSectionRect, 1, 1, 3},  {2, kSectionRect, 7, 7, 0},
  };
  for (const auto& c : cases) {
    b.Planar = a.Planar = c.planar;
    b.Section.type = a.Section.type = c.type;
    b.Plane = a.DiagramChoice = c.choice;
    EXPECT_EQ(GetBetSecResPlane(b), c.concrete) << c.planar << " " << c.type << " " << c.choice;
    EXPECT_EQ(GetASecResDiagram(a), c.reinforced) << c.planar << " " << c.type << " " << c.choice;
  }
}

}  // namespace

namespace {

// Whatever a raw file holds, a checked record has its indexes in range, finite numbers
// and a divisor above 0.
TEST(SecResRecords, RandomStateFilesComeOutUsable) {
  // The fixed seed yields the same bytes in each run, so a failing round can be repeated.
  std::mt19937 random(27);
  for (int round = 0; round < 500; ++round) {
    // Left uninitialised because the loop below overwrites the whole of both records.
    BetSecResState b;
    ASecResState a;
    unsigned char* bytes[] = {reinterpret_cast<unsigned char*>(&b),
                              reinterpret_cast<unsigned char*>(&a)};
    const std::size_t sizes[] = {sizeof b, sizeof a};
    for (int r = 0; r < 2; ++r)
      for (std::size_t i = 0; i < sizes[r]; ++i) bytes[r][i] = static_cast<unsigned char>(random());
    CheckBetSecResRecord(&b);
    CheckASecResRecord(&a);
    // The comparison is false for NaN as well, so this also rules out a divisor that is no number.
    EXPECT_GT(+b.NormDivisor, 0.0);
    EXPECT_GT(+a.NormDivisor, 0.0);
    EXPECT_TRUE(b.DensityGrade >= 0 && b.DensityGrade <= 12);
    EXPECT_TRUE(a.DensityGrade >= 0 && a.DensityGrade <= 12);
    EXPECT_TRUE(b.ConcreteClass >= 0 && b.ConcreteClass <= 15);
    EXPECT_TRUE(b.Plane >= 0 && b.Plane <= 3);
    EXPECT_TRUE(a.BarClass >= 0 && a.BarClass <= 8);
    EXPECT_TRUE(b.CheckId == 0 || (b.CheckId >= 6000 && b.CheckId < 6045));
    // Copying the fields into an array of doubles lets one loop test them without referring into
    // the records.
    const double numbers[] = {b.LongShare, b.ElementLength, b.LengthFactor1, b.Eccentricity2,
                              b.ConcreteHardeningFactor, b.FixedQy, b.UserValue, b.LargestFactor,
                              b.Factors[44], b.Section.hf2, a.CrackWidth2, a.Areas.spacingTrans2,
                              a.Bars.sTrans2, a.FixedT, a.Factors[0]};
    for (double v : numbers) EXPECT_TRUE(std::isfinite(v)) << round;
  }
}

}  // namespace

namespace {

TEST(SecResRecords, TheConfiguredPointCountIsKeptWithinItsRange) {
  const struct {
    // A null value leaves the key out of the file; like the text "abc", it must end at the lower
    // limit of 301.
    const char* value;
    std::size_t points;
  } cases[] = {{"100", 301}, {"1000", 1000}, {"99999999999", 3600}, {"-40", 301},
               {"abc", 301}, {nullptr, 301}};
  for (const auto& c : cases) {
    std::string ini = "[GENERAL]\r\n";
    if (c.value) ini += std::string("nCurvePoint=") + c.value + "\r\n";
    // The folder has to be set up before the read below, which takes the count from the ini text
    // of this row.
    UseResistanceTestFolder(ini);
    EXPECT_EQ(ReadCurvePointCount(), c.points) << (c.value ? c.value : "none");
  }
  // Goes back to the helper's default setup, so the last row's ini text does not remain for later
  // tests.
  UseResistanceTestFolder();
}

}  // namespace
