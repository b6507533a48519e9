#include "frame/units.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "frame/test_program_folder.h"

namespace {

std::string Cp1251(const char* utf8) {
  // The few Cyrillic letters of the unit names, as code page 1251 stores them.
  std::string out;
  for (const unsigned char* p = reinterpret_cast<const unsigned char*>(utf8); *p;) {
    if (*p == 0xD0 || *p == 0xD1) {
      unsigned code = ((p[0] & 0x1F) << 6) | (p[1] & 0x3F);
      out += static_cast<char>(code - 0x410 + 0xC0);
      p += 2;
    } else {
      out += static_cast<char>(*p++);
    }
  }
  return out;
}

class UnitsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    KitTestFolder();
    std::ifstream shipped(std::string(PELMO_SOURCE_DIR) + "/data/units07.INI", std::ios::binary);
    std::string units((std::istreambuf_iterator<char>(shipped)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(units.empty());
    WriteKitFile("units07.INI", units);
  }
  void WriteGeneral(const std::string& keys) {
    WriteKitFile("PELMO.INI", "[GENERAL]\r\nLanguage=0\r\nLanguage1=Russian,7\r\n" + keys);
  }
};

TEST_F(UnitsTest, ShippedFileGivesTheUnitsOfTheChosenIndexes) {
  WriteGeneral("InputLength=2\r\nInputForce=1\r\nInputAngle=0\r\nInputSection=1\r\nSecProp=2\r\n"
               "MomentForce=2\r\nMomentLength=0\r\n");
  LoadUnits();
  const UnitSettingsRecord& u = UnitSettings;
  EXPECT_EQ(u.length.name, Cp1251("мм"));
  EXPECT_DOUBLE_EQ(u.length.factor, 0.001);
  EXPECT_EQ(u.force.name, Cp1251("кН"));
  EXPECT_DOUBLE_EQ(u.force.factor, 1000);
  EXPECT_EQ(u.angle.name, Cp1251("град"));
  EXPECT_NEAR(u.angle.factor, 3.14159265358979 / 180, 1e-15);
  EXPECT_EQ(u.section.name, Cp1251("см"));
  EXPECT_DOUBLE_EQ(u.section.factor, 0.01);
  EXPECT_EQ(u.sectionProperty.name, Cp1251("мм"));
  EXPECT_EQ(u.moment.name, Cp1251("тс*м"));
  EXPECT_DOUBLE_EQ(u.moment.factor, 9806.65);
}

TEST_F(UnitsTest, ShippedFileHasEveryUnitAnEngineerExpects) {
  struct Case { const char* key; const char* section; int index; const char* name; double factor; }
  cases[] = {
      {"InputLength", "LENGTH", 0, "м", 1},      {"InputLength", "LENGTH", 1, "см", 0.01},
      {"InputForce", "FORCE", 0, "Н", 1},        {"InputForce", "FORCE", 2, "тс", 9806.65},
      {"InputForce", "FORCE", 3, "кгс", 9.80665}, {"InputAngle", "ANGLE", 1, "рад", 1},
      {"InputSection", "SECTION", 0, "м", 1},    {"InputSection", "SECTION", 2, "мм", 0.001},
  };
  for (const Case& c : cases) {
    WriteGeneral(std::string(c.key) + "=" + std::to_string(c.index) + "\r\n");
    LoadUnits();
    const UnitSettingsRecord& u = UnitSettings;
    const QuantityUnit& unit = std::string(c.section) == "LENGTH"  ? u.length
                               : std::string(c.section) == "FORCE" ? u.force
                               : std::string(c.section) == "ANGLE" ? u.angle
                                                                   : u.section;
    EXPECT_EQ(unit.name, Cp1251(c.name)) << c.key << c.index;
    EXPECT_DOUBLE_EQ(unit.factor, c.factor) << c.key << c.index;
  }
}

TEST_F(UnitsTest, MissingEntriesAndKeysGiveTheDefaults) {
  WriteGeneral("InputLength=7\r\nLengthPoint=5\r\nForceExp=1\r\nCoefPoint=2\r\nOtherExp=1\r\n");
  LoadUnits();
  const UnitSettingsRecord& u = UnitSettings;
  EXPECT_STREQ(u.length.name, "");  // beyond the list
  EXPECT_DOUBLE_EQ(u.length.factor, 1.0);
  EXPECT_EQ(u.length.precision, 5);
  EXPECT_EQ(u.force.precision, 3);
  EXPECT_EQ(u.force.exponent, 1);
  EXPECT_EQ(u.coefPrecision, 2);
  EXPECT_EQ(u.coefExponent, 0);
  EXPECT_EQ(u.otherPrecision, 3);
  EXPECT_EQ(u.otherExponent, 1);

  std::remove((KitTestFolder() + "units07.INI").c_str());
  WriteGeneral("");
  LoadUnits();
  EXPECT_STREQ(UnitSettings.force.name, "");
  EXPECT_STREQ(UnitSettings.moment.name, "*");
  EXPECT_DOUBLE_EQ(UnitSettings.moment.factor, 1.0);
}

TEST_F(UnitsTest, FactorsThatPagesCannotDivideByCountAsMissing) {
  WriteKitFile("units07.INI",
               "[LENGTH]\r\nName1=a\r\nFactor1=0\r\n[FORCE]\r\nName1=b\r\nFactor1=-2\r\n"
               "[SECTION]\r\nName1=c\r\nFactor1=1e999\r\n[ANGLE]\r\nName1=d\r\nFactor1=x\r\n");
  WriteGeneral("LengthPoint=40\r\nForcePoint=-3\r\n");
  LoadUnits();
  const UnitSettingsRecord& u = UnitSettings;
  EXPECT_DOUBLE_EQ(u.length.factor, 1.0);
  EXPECT_DOUBLE_EQ(u.force.factor, 1.0);
  EXPECT_DOUBLE_EQ(u.section.factor, 1.0);
  EXPECT_DOUBLE_EQ(u.angle.factor, 1.0);
  EXPECT_DOUBLE_EQ(u.moment.factor, 1.0);
  EXPECT_EQ(u.length.precision, 9);
  EXPECT_EQ(u.force.precision, 0);
}

// Indexes that would overflow "index + 1" or point past every entry give the first unit, as
// a missing index does.
TEST_F(UnitsTest, HostileIndexesGiveTheFirstUnit) {
  const char* const values[] = {"2147483647", "-2147483648", "-1", "100", "99999999999"};
  for (const char* v : values) {
    std::string n = v;
    WriteGeneral("InputLength=" + n + "\r\nInputForce=" + n + "\r\nInputAngle=" + n +
                 "\r\nInputSection=" + n + "\r\nSecProp=" + n + "\r\nMomentForce=" + n +
                 "\r\nMomentLength=" + n + "\r\n");
    LoadUnits();
    const UnitSettingsRecord& u = UnitSettings;
    EXPECT_EQ(u.length.name, Cp1251("м")) << v;
    EXPECT_DOUBLE_EQ(u.length.factor, 1.0) << v;
    EXPECT_DOUBLE_EQ(u.force.factor, 1.0) << v;
    EXPECT_DOUBLE_EQ(u.section.factor, 1.0) << v;
    EXPECT_DOUBLE_EQ(u.sectionProperty.factor, 1.0) << v;
    EXPECT_NEAR(u.angle.factor, 3.14159265358979 / 180, 1e-15) << v;
    EXPECT_DOUBLE_EQ(u.moment.factor, 1.0) << v;
  }
}

// A factor that would divide a value to infinity or multiply it there counts as missing;
// the shipped units (0.001 to about 1e4) and their moments stay.
TEST_F(UnitsTest, FactorsFarFromAnyUnitCountAsMissing) {
  struct Case { const char* factor; double used; } cases[] = {
      {"1e-320", 1.0}, {"4.9e-324", 1.0}, {"1e308", 1.0}, {"1e-7", 1.0}, {"2e6", 1.0},
      {"inf", 1.0},    {"nan", 1.0},      {"0.001", 0.001}, {"9806.65", 9806.65}};
  for (const Case& c : cases) {
    WriteKitFile("units07.INI", std::string("[LENGTH]\r\nName1=a\r\nFactor1=") + c.factor +
                                    "\r\n[FORCE]\r\nName1=b\r\nFactor1=" + c.factor + "\r\n");
    WriteGeneral("");
    LoadUnits();
    EXPECT_DOUBLE_EQ(UnitSettings.length.factor, c.used) << c.factor;
    EXPECT_DOUBLE_EQ(UnitSettings.moment.factor, c.used * c.used) << c.factor;
  }
}

TEST_F(UnitsTest, AnExponentFlagIsZeroOrOne) {
  WriteGeneral("LengthExp=2147483647\r\nForceExp=-5\r\nCoefExp=0\r\n");
  LoadUnits();
  EXPECT_EQ(UnitSettings.length.exponent, 1);
  EXPECT_EQ(UnitSettings.force.exponent, 1);
  EXPECT_EQ(UnitSettings.coefExponent, 0);
}

TEST_F(UnitsTest, LongMomentNameIsCutAt19Characters) {
  WriteKitFile("units07.INI",
               "[LENGTH]\r\nName1=0123456789\r\n[FORCE]\r\nName1=abcdefghijklmnopqrs\r\n");
  WriteGeneral("");
  LoadUnits();
  EXPECT_STREQ(UnitSettings.force.name, "abcdefghijklmnopqrs");
  EXPECT_STREQ(UnitSettings.moment.name, "abcdefghijklmnopqrs");
}

}  // namespace
