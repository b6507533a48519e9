/*
 * Runs the settings functions against a real PELMO.INI on disk and compares what they return with
 * worked values. The fixture puts the program folder inside the build tree and removes the INI
 * file before each test, so a test starts with no settings and writes just the text it needs. The
 * readers then run on that file in the same process, and some tests rewrite it several times to
 * show that the present content counts. Other tests go the opposite way: they write a value
 * through the API and read it back. The last one applies the same folder rule to the debug log.
 */
#include "frame/config.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "frame/profile.h"
#include "frame/profile_native.h"

namespace {

// A program folder of its own with a PELMO.INI of the test's choosing.
class ConfigTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Ends in a slash, because the tests build each expected path by plain concatenation.
    folder_ = std::string(PELMO_BINARY_DIR) + "/config_test_app/";
    // The quotes keep a build path with blanks in one piece, and -p makes an existing folder a
    // success, so the fixture can run before each test.
    std::string make = "mkdir -p '" + folder_ + "'";
    ASSERT_EQ(std::system(make.c_str()), 0);
    // Removes what the previous test wrote. Tests that never call WriteIni rely on this to see the
    // defaults.
    std::remove((folder_ + "PELMO.INI").c_str());
    // The first call fixes the program folder for the run, so every test uses the same one.
    SetProgramFileName((folder_ + "pelmo.exe").c_str());
  }
  // Replaces the whole file. The stream is a temporary, so it is closed at the end of the
  // statement and the next reader sees the full text; binary mode keeps each "\r\n" as written.
  void WriteIni(const std::string& text) {
    std::ofstream(folder_ + "PELMO.INI", std::ios::binary) << text;
  }
  std::string folder_;
};

TEST_F(ConfigTest, MakeAppPathDropsTheFoldersOfTheName) {
  // Both kinds of slash and a drive letter are cut off; just the last part of the name is put
  // behind the program folder.
  EXPECT_EQ(MakeAppPath("C:\\other\\dir\\PELMO.INI", -1), folder_ + "PELMO.INI");
  EXPECT_EQ(MakeAppPath("d:/x/y/units.ini", -1), folder_ + "units.ini");
  EXPECT_EQ(MakeAppPath("plain.txt", -1), folder_ + "plain.txt");
}

TEST_F(ConfigTest, MakeAppPathCompletesTheNameWithTheLanguageCode) {
  // The key number is the language plus one: language 0 reads Language1 and gets 07, language 1
  // reads Language2 and gets 03. The blank before the 3 does no harm.
  WriteIni("[GENERAL]\r\nLanguage=1\r\nLanguage1=Русский,7\r\nLanguage2=English, 3\r\n");
  EXPECT_EQ(MakeAppPath("pmdlg%02d.DLL", 1), folder_ + "pmdlg03.DLL");
  EXPECT_EQ(MakeAppPath("pmdlg%02d.DLL", 0), folder_ + "pmdlg07.DLL");
  EXPECT_EQ(GetLanguage(), 1);
}

TEST_F(ConfigTest, MakeAppPathKeepsThePlaceholderWithoutALanguageKey) {
  // Language=0 selects a language, but there is no Language1 entry to take a code from, so the
  // name comes back with its placeholder.
  WriteIni("[GENERAL]\r\nLanguage=0\r\n");
  EXPECT_EQ(MakeAppPath("pmdlg%02d.DLL", 0), folder_ + "pmdlg%02d.DLL");
}

TEST_F(ConfigTest, MakeAppPathNeverFormatsWithMoreThanOneInteger) {
  // A code is available here, so an unchanged name can only come from the form of the name: a "%s"
  // or a second "%d" would consume an argument that is not passed.
  WriteIni("[GENERAL]\r\nLanguage1=x,7\r\n");
  EXPECT_EQ(MakeAppPath("a%s%d.txt", 0), folder_ + "a%s%d.txt");
  EXPECT_EQ(MakeAppPath("a%d%d.txt", 0), folder_ + "a%d%d.txt");
}

TEST_F(ConfigTest, ReadIniDoubleTakesTheDefaultUnlessThereIsANumber) {
  WriteIni("[GENERAL]\r\nEmpty=\r\nLetters=abc\r\nSci=2.5e3\r\nPlain=12.5\r\n");
  // The default -1 equals none of the numbers in the file, so a returned -1 shows that the text
  // was refused.
  struct Case { const char* key; double expected; } cases[] = {
      {"Empty", -1.0}, {"Letters", -1.0}, {"Missing", -1.0}, {"Sci", 2500.0}, {"Plain", 12.5}};
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(ReadIniDouble("GENERAL", c.key, -1.0, IniPath()), c.expected) << c.key;
}

TEST_F(ConfigTest, ReadIniColorNeedsAllThreeNumbers) {
  // Each number is cut to its low byte: 256 gives 0, 257 gives 1 and -1 gives 255. Red is the
  // lowest byte of the result, which makes 0xFF0100.
  WriteIni("[C]\r\nRed=255,0,0\r\nPart=1,2\r\nBig=256,257,-1\r\n");
  EXPECT_EQ(ReadIniColor("C", "Red", 7, IniPath()), 0x0000FFu);
  EXPECT_EQ(ReadIniColor("C", "Part", 7, IniPath()), 7u);
  EXPECT_EQ(ReadIniColor("C", "Missing", 7, IniPath()), 7u);
  EXPECT_EQ(ReadIniColor("C", "Big", 7, IniPath()), 0xFF0100u);
}

TEST_F(ConfigTest, FontRoundTripsWithBlanksInTheFaceName) {
  FontSpec font{-13, 0, 0, 0, 700, 1, 0, 0, 204, 3, 2, 1, 34, "Times New Roman"};
  WriteIniFont("FONT", "Screen", font, IniPath());
  // Zeroed, so the values compared below must have come from the file.
  FontSpec back{};
  ReadIniFont("FONT", "Screen", &back, IniPath());
  EXPECT_STREQ(back.face_name, "Times New Roman");
  EXPECT_EQ(back.height, -13);
  EXPECT_EQ(back.weight, 700);
  EXPECT_EQ(back.char_set, 204);
  // The face name stands last, behind thirteen numbers, so its blanks cannot be mistaken for a
  // separator.
  EXPECT_STREQ(FormatFontString(back), "-13,0,0,0,700,1,0,0,204,3,2,1,34,Times New Roman");
}

TEST_F(ConfigTest, MissingFontGivesTheDefaultArial) {
  FontSpec font{};
  ReadIniFont("FONT", "Nothing", &font, IniPath());
  EXPECT_STREQ(font.face_name, "Arial");
  EXPECT_EQ(font.height, -15);
  EXPECT_EQ(font.char_set, 204);
}

TEST_F(ConfigTest, SettingsReadersGiveTheirDefaultsWithoutAFile) {
  EXPECT_EQ(GetMessageLevel(), 0);
  EXPECT_EQ(GetPaperSize(), 0);
  // The flag is the reverse of CodeType: 0 or a missing key gives 1, while 1 and 2 give 0.
  EXPECT_EQ(GetCodeFlag(), 1);
  EXPECT_DOUBLE_EQ(GetMaxPercent(), 10.0);
}

TEST_F(ConfigTest, SettingsReadersSeeEveryChangeOfTheFile) {
  struct Case { const char* ini; int code_flag; double max_percent; } cases[] = {
      {"[GENERAL]\r\nCodeType=1\r\nMaxPercent=12.5\r\n", 0, 12.5},
      {"[GENERAL]\r\nCodeType=2\r\nMaxPercent=abc\r\n", 0, 10.0},
      {"[GENERAL]\r\nCodeType=0\r\n", 1, 10.0},
  };
  for (const Case& c : cases) {
    // Rewritten within one run: a reader that kept its first value would fail in the second or
    // third round. The last text has no MaxPercent, so 12.5 must not linger either.
    WriteIni(c.ini);
    EXPECT_EQ(GetCodeFlag(), c.code_flag) << c.ini;
    EXPECT_DOUBLE_EQ(GetMaxPercent(), c.max_percent) << c.ini;
  }
}

// Hostile values of the typed settings: each reader gives its default or the nearer end of
// its range, never a value that would overflow an index or a later product.
TEST_F(ConfigTest, HostileSettingsStayInTheirRanges) {
  // The settings differ in what they do out of range. Language (up to 99) and MessageLevel (up to
  // 1) fall back to 0, PaperSize goes to the nearer of 0 and 3, and MaxPercent to the nearer of 1
  // and 50, except that nan, inf and an overflowing 1e999 give the default 10.
  struct Case { const char* ini; int language, message, paper; double percent; } cases[] = {
      {"Language=2147483647\r\nMessageLevel=2147483647\r\nPaperSize=2147483647\r\n"
       "MaxPercent=1e308\r\n", 0, 0, 3, 50.0},
      {"Language=-2147483648\r\nMessageLevel=-1\r\nPaperSize=-2147483648\r\n"
       "MaxPercent=-1e308\r\n", 0, 0, 0, 1.0},
      {"Language=100\r\nMessageLevel=2\r\nPaperSize=4\r\nMaxPercent=1e-320\r\n", 0, 0,
       3, 1.0},
      {"Language=99\r\nMessageLevel=1\r\nPaperSize=2\r\nMaxPercent=1e999\r\n", 99, 1, 2,
       10.0},
      {"MaxPercent=nan\r\n", 0, 0, 0, 10.0},
      {"MaxPercent=inf\r\n", 0, 0, 0, 10.0},
      {"MaxPercent=25\r\n", 0, 0, 0, 25.0},
  };
  for (const Case& c : cases) {
    WriteIni(std::string("[GENERAL]\r\n") + c.ini);
    EXPECT_EQ(GetLanguage(), c.language) << c.ini;
    EXPECT_EQ(GetMessageLevel(), c.message) << c.ini;
    EXPECT_EQ(GetPaperSize(), c.paper) << c.ini;
    EXPECT_DOUBLE_EQ(GetMaxPercent(), c.percent) << c.ini;
  }
  // A language number that is no language names the files of language 0.
  WriteIni("[GENERAL]\r\nLanguage1=x,7\r\n");
  // Only Language1 exists, so 07 proves the fall back to language 0.
  EXPECT_EQ(MakeAppPath("pm%02d.hlp", 2147483647), folder_ + "pm07.hlp");
  EXPECT_EQ(MakeAppPath("pm%02d.hlp", -5), folder_ + "pm07.hlp");
}

TEST_F(ConfigTest, NumbersTooLargeToHoldAreNoSetting) {
  WriteIni("[C]\r\nHuge=1e999\r\nTiny=1e-999\r\nColor=99999999999999999999,1,2\r\n");
  EXPECT_DOUBLE_EQ(ReadIniDouble("C", "Huge", -1.0, IniPath()), -1.0);
  // Too small is not treated like too large: 1e-999 becomes 0 and counts as a number.
  EXPECT_DOUBLE_EQ(ReadIniDouble("C", "Tiny", -1.0, IniPath()), 0.0);
  // The mask leaves out red, whose text no int can hold; green 1 and blue 2 must still arrive as
  // 0x020100.
  EXPECT_EQ(ReadIniColor("C", "Color", 7, IniPath()) & 0xFFFF00u, 0x020100u);
  // The default 2.5 differs from both ends of the range, so clamping 1e999 to 10 would be noticed.
  EXPECT_DOUBLE_EQ(ReadIniDoubleInRange("C", "Huge", 2.5, 1.0, 10.0, IniPath()), 2.5);
  EXPECT_EQ(ReadIniIntInRange("C", "Missing", 3, 0, 9, IniPath()), 3);
}

// Counts and sizes drive loops and fonts: the largest int or a negative number must not.
TEST_F(ConfigTest, CountsAndSizesAreBroughtIntoTheirRange) {
  WriteIni("[C]\r\nHuge=2147483647\r\nNegative=-2147483648\r\nFine=7\r\n");
  // Here a value outside goes to the nearer end, and the default 5 is for a missing key alone.
  const struct { const char* key; int expected; } cases[] = {
      {"Huge", 100}, {"Negative", 0}, {"Fine", 7}, {"Missing", 5}};
  for (const auto& c : cases)
    EXPECT_EQ(ReadIniIntClamped("C", c.key, 5, 0, 100, IniPath()), c.expected) << c.key;
}

// Files that settings name never depend on the working folder.
TEST_F(ConfigTest, ASettingsFileIsInTheProgramFolderUnlessItsPathIsFull) {
  // Unlike MakeAppPath, a relative name keeps its subfolder. A drive letter, a double backslash
  // and a leading slash each mark a full path.
  const struct { const char* name; std::string path; } cases[] = {
      {"header.rtf", folder_ + "header.rtf"},
      {"reports\\pelmo", folder_ + "reports\\pelmo"},
      {"C:\\out\\header.rtf", "C:\\out\\header.rtf"},
      {"\\\\server\\share\\h.rtf", "\\\\server\\share\\h.rtf"},
      {"/tmp/h.rtf", "/tmp/h.rtf"},
  };
  for (const auto& c : cases) EXPECT_EQ(ProgramFilePath(c.name), c.path) << c.name;
}

// "%lf" of a large value has hundreds of digits: a text cut short would store another number.
TEST_F(ConfigTest, ANumberWrittenReadsBackWhole) {
  // The largest double takes 317 characters in this form: a sign, 309 digits, the point and six
  // decimals.
  for (double v : {10.0, 1e300, -1.7976931348623157e308, 0.5}) {
    WriteIniDouble("C", "Value", v, IniPath());
    EXPECT_DOUBLE_EQ(ReadIniDouble("C", "Value", 0.0, IniPath()), v) << v;
  }
}

TEST_F(ConfigTest, FontSizesAndAnglesStayWithinAFont) {
  FontSpec font{};
  // The first number does not even fit an int, yet it must end at the lower limit and not wrap
  // round to some other size.
  ASSERT_TRUE(ParseFontString("-99999999999,2147483647,99999,-99999,5000,1,0,0,204,3,2,1,34,"
                              "Arial", &font));
  EXPECT_EQ(font.height, -1000);
  EXPECT_EQ(font.width, 1000);
  EXPECT_EQ(font.escapement, 3600);
  EXPECT_EQ(font.orientation, -3600);
  EXPECT_EQ(font.weight, 1000);
}

TEST_F(ConfigTest, WriteIniIntKeepsTheOtherKeys) {
  WriteIni("[Window]\r\nPosX=1\r\n[GENERAL]\r\nDebug=1\r\n");
  // PosY is new in an existing section and PosX replaces a value; neither may disturb the section
  // that follows.
  WriteIniInt("Window", "PosY", -5000, IniPath());
  WriteIniInt("Window", "PosX", 12, IniPath());
  EXPECT_EQ(ReadIniInt("Window", "PosX", 0, IniPath()), 12);
  EXPECT_EQ(ReadIniInt("Window", "PosY", 0, IniPath()), -5000);
  EXPECT_EQ(ReadIniInt("GENERAL", "Debug", 0, IniPath()), 1);
}

// In the program folder, wherever the working folder is.
TEST_F(ConfigTest, DebugLogSecondCallAppendsToTheFileOfTheFirst) {
  const std::string path = MakeAppPath("debug.txt", -1);
  // The log is appended to, so text left by an earlier run would spoil the comparison.
  std::remove(path.c_str());
  DebugLog("one %d\n", 1);
  DebugLog("two %s\n", "2");
  // A null format adds nothing to the file.
  DebugLog(nullptr);
  std::ifstream in(path);
  std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(all, "one 1\ntwo 2\n");
}

}  // namespace
