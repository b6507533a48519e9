// The preferences record: its defaults, the order its keys are written in, the restart
// after a change of language, the precision samples and the limits of the percentage.
#include "frame/prefs_state.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

std::string TempIni(const char* name, const char* content) {
  std::string path = ::testing::TempDir() + name;
  std::ofstream(path, std::ios::binary) << content;
  return path;
}

std::vector<std::string> KeysInOrder(const std::string& path) {
  std::ifstream in(path);
  std::vector<std::string> keys;
  for (std::string line; std::getline(in, line);) {
    auto equals = line.find('=');
    if (equals != std::string::npos) keys.push_back(line.substr(0, equals));
  }
  return keys;
}

TEST(PrecisionSample, ShowsAsManyDigitsAsThePrecision) {
  struct Case { int precision; int exponent; const char* sample; } cases[] = {
      {0, 0, "1"},          {1, 0, "1.1"},         {3, 0, "1.123"},
      {3, 1, "1.123e+000"}, {9, 0, "1.123456789"}, {9, 1, "1.123456789e+000"},
      {0, 1, "1e+000"},     {12, 0, "1.123456789"}, {-2, 0, "1"}};
  for (const Case& c : cases) {
    char text[32];
    FormatPrecisionSample(c.precision, c.exponent, text, sizeof text);
    EXPECT_STREQ(text, c.sample) << c.precision << " " << c.exponent;
  }
}

TEST(MaxPercent, AllowedFromOneToFifty) {
  struct Case { double value; bool allowed; } cases[] = {
      {0.5, false}, {0.999, false}, {1.0, true}, {10.0, true}, {50.0, true}, {50.5, false},
      {-3.0, false}};
  for (const Case& c : cases) EXPECT_EQ(IsMaxPercentAllowed(c.value), c.allowed) << c.value;
}

TEST(PrefsState, DefaultsOfAnEmptyFile) {
  std::string path = TempIni("prefs_empty.ini", "");
  PrefsRecord p;
  LoadPrefsState(&p, 2, path.c_str());
  EXPECT_EQ(p.language, 2);
  EXPECT_EQ(p.pictureFormat, 97);
  EXPECT_EQ(p.tooltips, 1);
  EXPECT_STREQ(p.rtfHeader, "header.rtf");
  EXPECT_EQ(p.precision[PrefsMoment].precision, 3);
  EXPECT_EQ(p.precision[PrefsOther].exponent, 0);
  EXPECT_DOUBLE_EQ(p.maxPercent, 10.0);
  EXPECT_EQ(p.keepLast, 0);
}

TEST(PrefsState, ReadsTheFileAndBringsOddValuesIntoRange) {
  std::string path = TempIni("prefs_odd.ini",
                             "[GENERAL]\nKeepLast=7\nLengthPoint=15\nForcePoint=-1\n"
                             "MaxPercent=4.5\nRTFHeader=my.rtf\n[General]\nToolTip=0\n");
  PrefsRecord p;
  LoadPrefsState(&p, 0, path.c_str());
  EXPECT_EQ(p.keepLast, 1);
  EXPECT_EQ(p.precision[PrefsLength].precision, 9);
  EXPECT_EQ(p.precision[PrefsForce].precision, 0);
  EXPECT_DOUBLE_EQ(p.maxPercent, 4.5);
  EXPECT_STREQ(p.rtfHeader, "my.rtf");
  EXPECT_EQ(p.tooltips, 0);
}

// The page fills its lists by "index + 1": an index that would overflow it, or point past
// every unit, is the first unit; a paper size is brought into the list.
TEST(PrefsState, HostileIndexesOfTheFileStayInTheLists) {
  std::string path = TempIni("prefs_hostile.ini",
                             "[GENERAL]\nInputLength=2147483647\nInputForce=-1\n"
                             "InputAngle=100\nInputSection=99\nSecProp=-2147483648\n"
                             "MomentForce=2147483647\nMomentLength=3\nPaperSize=2147483647\n"
                             "LengthExp=9\n");
  PrefsRecord p;
  LoadPrefsState(&p, 0, path.c_str());
  EXPECT_EQ(p.lengthUnit, 0);
  EXPECT_EQ(p.forceUnit, 0);
  EXPECT_EQ(p.angleUnit, 0);
  EXPECT_EQ(p.sectionUnit, 99);
  EXPECT_EQ(p.sectionPropertyUnit, 0);
  EXPECT_EQ(p.momentForceUnit, 0);
  EXPECT_EQ(p.momentLengthUnit, 3);
  EXPECT_EQ(p.paper, 3);
  EXPECT_EQ(p.precision[PrefsLength].exponent, 1);
}

TEST(PrefsState, WritesEveryKeyInItsOrderAndNothingElse) {
  std::string path = TempIni("prefs_order.ini", "[SORTARM]\nA12=1\n");
  PrefsRecord p;
  LoadPrefsState(&p, 0, path.c_str());
  WritePrefsState(p, path.c_str());
  std::vector<std::string> expected = {
      "A12",          "Language",     "ToolTip",     "MessageLevel", "Report",
      "RTF",          "InputLength",  "InputForce",  "InputAngle",   "InputSection",
      "SecProp",      "RTFHeader",    "LengthPoint", "ForcePoint",   "AnglePoint",
      "SectionPoint", "SecPropPoint", "MomentPoint", "CoefPoint",    "OtherPoint",
      "LengthExp",    "ForceExp",     "AngleExp",    "SectionExp",   "SecPropExp",
      "MomentExp",    "MomentForce",  "MomentLength", "CoefExp",     "OtherExp",
      "KeepLast",     "PaperSize",    "CodeType",    "MaxPercent"};
  EXPECT_EQ(KeysInOrder(path), expected);
  std::ifstream in(path);
  std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(all.find("MaxPercent=10.000000"), std::string::npos);
  EXPECT_NE(all.find("A12=1"), std::string::npos);  // the bar assortment is left as stored
}

TEST(PrefsState, AChangedLanguageAsksForTheRestart) {
  std::string path = TempIni("prefs_language.ini", "[GENERAL]\nLanguage=0\n");
  PrefsRecord p;
  LoadPrefsState(&p, 0, path.c_str());
  EXPECT_FALSE(WritePrefsState(p, path.c_str()));
  p.language = 1;
  EXPECT_TRUE(WritePrefsState(p, path.c_str()));
  EXPECT_FALSE(WritePrefsState(p, path.c_str()));  // now the file holds it
}

TEST(LanguageList, TheComboShowsTheTextBeforeTheComma) {
  struct Case { const char* entry; const char* shown; } cases[] = {
      {"English,3", "English"}, {"Русский,7", "Русский"}, {"Deutsch", "Deutsch"}, {"", ""},
      {",9", ""}};
  for (const Case& c : cases) {
    char text[40];
    LanguageDisplayText(c.entry, text, sizeof text);
    EXPECT_STREQ(text, c.shown) << c.entry;
  }
}

}  // namespace
