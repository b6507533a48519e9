/*
 * Checks the report writer by writing real files and comparing their bytes with the expected RTF.
 * The fixture gives each test an empty folder, settings that point the writer there and a few
 * messages of its own. Most tests pass their body calls to Report, which opens and closes a report
 * and returns what stands between prologue and end. Errors the writer shows are collected, and
 * TakeShownOutputErrors returns and empties that list. The writer's state is global, so a test
 * should leave no report open for the next one.
 */
#include "output/rtf_writer.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cmath>
#include <string>
#include <vector>

#include "output/report_context.h"

#include "frame/number_format.h"
#include "frame/units.h"
#include "output/output_messages_native.h"
#include "output/output_test_env.h"

namespace {

// Must match byte for byte what OpenRtf writes before the paper string.
const char kPrologue[] =
    "{\\rtf1\\ansi\\ansicpg1251\\deff0{\\fonttbl{\\f0\\fttruetype\\fcharset204 Arial Cyr;}"
    "{\\f1\\fttruetype\\fcharset2 Symbol;}{\\f2\\fttruetype\\fcharset204 Courier;}}"
    "{\\colortbl\\red0\\green0\\blue0;}";
// The paper string for PaperSize 0, which Body expects unless told otherwise.
const char kA4[] = "\\psz9\\paperw11906\\paperh16838 ";

class RtfWriterTest : public ::testing::Test {
 protected:
  // Removing the folder also clears the directories and links that some tests put in place of
  // report files. The message texts have the form "description!reference"; 48402 has no mark, for
  // the case without a reference. In 5218 the first %s takes the factor and the second the label.
  void SetUp() override {
    dir_ = TestFilesDir() + "rtf/";
    std::string clean = "rm -rf '" + dir_ + "' && mkdir -p '" + dir_ + "'";
    ASSERT_EQ(std::system(clean.c_str()), 0);
    Configure("");
    UseTestMessages({{48400, "Прочность бетона!п. 3.31"},
                     {48401, "Ширина раскрытия трещин!п. 4.15"},
                     {48402, "Без ссылки"},
                     {5218, "Governing %s (%s)"}});
    // Drops errors left from before, so that a test sees only its own.
    TakeShownOutputErrors();
  }
  // The report goes to DIR/report*.rtf, the template is DIR/header.rtf.
  void Configure(const std::string& general) {
    // The keys stand in one [GENERAL] section and `general` is added at its end, so callers pass
    // bare "Key=value" lines.
    SetUpOutputTest("[GENERAL]\r\nRTFReport=" + dir_ + "report\r\nRTFHeader=" + dir_ +
                    "header.rtf\r\n" + general);
  }
  // The body between the prologue with its paper string and the end.
  std::string Body(const std::string& path, const std::string& paper = kA4) {
    std::string text = ReadWholeFile(path);
    std::string head = std::string(kPrologue) + paper;
    EXPECT_EQ(text.substr(0, head.size()), head);
    // The size is checked first because substr throws when it starts beyond the end of the string.
    EXPECT_EQ(text.substr(text.size() < 3 ? 0 : text.size() - 3), "\r\n}");
    // For a file shorter than prologue and end together the length below would wrap around.
    if (text.size() < head.size() + 3) return "";
    return text.substr(head.size(), text.size() - head.size() - 3);
  }
  // Writes one report whose body `write` produces and returns that body.
  template <class F> std::string Report(F write) {
    // EXPECT rather than ASSERT, since ASSERT can only be used in functions that return void.
    EXPECT_EQ(OpenRtf(), 1);
    write();
    EXPECT_EQ(CloseRtf(), 1);
    // The path is asked from the writer, because a name that cannot be created makes it go on to a
    // numbered one.
    return Body(GetRtfReportPath());
  }
  std::string dir_;
};

// Sizes outside 0 to 3 take the nearest end: 7 gives the paper of 3, and -1 that of 0.
TEST_F(RtfWriterTest, PaperStringsByPaperSize) {
  const struct { const char* value; const char* paper; } cases[] = {
      {"0", "\\psz9\\paperw11906\\paperh16838 "}, {"1", "\\psz1\\paperw12242\\paperh15842 "},
      {"2", "\\psz5\\paperw12242\\paperh20163 "}, {"3", "\\psz7\\paperw10438\\paperh15122 "},
      {"7", "\\psz7\\paperw10438\\paperh15122 "}, {"-1", "\\psz9\\paperw11906\\paperh16838 "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    Configure(std::string("PaperSize=") + c.value + "\r\n");
    ASSERT_EQ(OpenRtf(), 1);
    ASSERT_EQ(CloseRtf(), 1);
    // With no header.rtf in the folder, the end follows the paper string at once.
    EXPECT_EQ(ReadWholeFile(dir_ + "report.rtf"), std::string(kPrologue) + c.paper + "\r\n}");
  }
}

// Each font number becomes 0 and its further digits become blanks, so "\f12\fs16" turns into "\f0
// \fs16". "\fs18" and "\footer" stay, as no digit follows their f. The CR LF inside the header
// comes out as a single line feed, and WriteRtfText puts "\fs20 " before each group.
TEST_F(RtfWriterTest, HeaderAndFooterGroupsWithFontsMappedToFontZero) {
  WriteWholeFile(dir_ + "header.rtf",
                 "{\\rtf1{\\fonttbl{\\f3 Times;}}\r\n{\\header \\f3\\fs18 Top {\\f12\\fs16 x}\r\n}"
                 "{\\footer\\pard\\qc \\f1 Foot}}");
  std::string body = Report([] {});
  EXPECT_EQ(body,
            "\\fs20 {\\header \\f0\\fs18 Top {\\f0 \\fs16 x}\n}"
            "\\fs20 {\\footer\\pard\\qc \\f0 Foot}");
}

// In the first case the braces after "{\header" leave the depth at 1 when the text ends, so the
// group is dropped. A group left out must not disturb the other one or the body, here "B".
TEST_F(RtfWriterTest, BrokenTemplatesLeaveTheirGroupsOut) {
  const struct { const char* name; const char* text; const char* body; } cases[] = {
      {"unbalanced header, no footer", "{\\rtf1{\\header {\\b x}", ""},
      {"no header", "{\\rtf1{\\footer y}}", "\\fs20 {\\footer y}"},
      // An escaped brace is text: the group ended at it and left the report unbalanced.
      {"escaped braces", "{\\rtf1{\\header a \\} b \\{ c\\\\}{\\footer y}}",
       "\\fs20 {\\header a \\} b \\{ c\\\\}\\fs20 {\\footer y}"},
      {"empty", "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WriteWholeFile(dir_ + "header.rtf", c.text);
    EXPECT_EQ(Report([] { WriteRtf("B"); }), std::string(c.body) + "B");
  }
  // A missing template counts like an empty one.
  unlink((dir_ + "header.rtf").c_str());
  EXPECT_EQ(Report([] { WriteRtf("B"); }), "B");
}

TEST_F(RtfWriterTest, NameRetriesPassHeldFiles) {
  // A folder in the way cannot be created as a file, as a report held open cannot be.
  mkdir((dir_ + "report.rtf").c_str(), 0755);
  mkdir((dir_ + "report1.rtf").c_str(), 0755);
  // Attempts 0 and 1 meet the two folders, so attempt 2 creates report2.rtf.
  ASSERT_EQ(OpenRtf(), 1);
  EXPECT_EQ(std::string(GetRtfReportPath()), dir_ + "report2.rtf");
  EXPECT_EQ(CloseRtf(), 1);
  // Blocks the remaining names. The unlink matters for report2.rtf, which was just written as a
  // file; for the other names there is nothing to remove.
  for (int i = 2; i <= 11; ++i) {
    unlink((dir_ + "report" + std::to_string(i) + ".rtf").c_str());
    mkdir((dir_ + "report" + std::to_string(i) + ".rtf").c_str(), 0755);
  }
  TakeShownOutputErrors();
  EXPECT_EQ(OpenRtf(), 0);
  // One message after all twelve names have failed, not one for each name.
  EXPECT_EQ(TakeShownOutputErrors(), std::vector<int>{30});
}

TEST_F(RtfWriterTest, ParagraphsCellsAndFormats) {
  std::string body = Report([] {
    WriteRtfText("");
    WriteRtfPar("a", kRtfCentre);
    WriteRtfPar("b", static_cast<RtfAlign>(9));  // no such alignment: none written
    WriteRtfEmptyPars(2);
    WriteRtfEmptyPars(0);
    WriteRtfFormatted("c", kRtfBold);
    WriteRtfFormatted("d", static_cast<RtfFormat>(7));  // no such format: plain
    WriteRtfCell("e", kRtfSuperscript, kRtfRight);
    WriteRtfCell("f", kRtfSubscript, kRtfJustified);
    EndRtfRow();
  });
  // "\fs20 " appears twice in a paragraph because BeginRtfPar and WriteRtfText each write it, with
  // the alignment between them. The empty first text still leaves its "\fs20 ", while a count of 0
  // empty paragraphs leaves nothing.
  EXPECT_EQ(body,
            "\\fs20 "
            "\r\n\\par\\plain\\f0\\fs20 \\qc \\fs20 a"
            "\r\n\\par\\plain\\f0\\fs20 \\fs20 b"
            "\r\n\\par \r\n\\par "
            "\\f0\\fs20 \\b \\fs20 c"
            "\\f0\\fs20 \\plain \\fs20 d"
            "\\intbl \\super \\qr \\fs20 e\\cell "
            "\\intbl \\sub \\qj \\fs20 f\\cell "
            "\\row \\pard \r\n");
}

// Percent bounds are running sums of the 8640-twip line, cut to whole twips: 20 and 60 give 1728
// and 80 % = 6912, and 33 gives 2851 from 2851.2. Equal cells are cut the same way, 1000 / 7 =
// 142.86 to 142, but the last bound is always the full width. A count of 0 is treated as one cell.
TEST_F(RtfWriterTest, RowBoundaries) {
  const struct { const char* name; void (*row)(); const char* words; } cases[] = {
      {"three of 20 60", [] { BeginRtfRow3(20, 60); }, "\\cellx1728\\cellx6912\\cellx8640 "},
      {"two of 33", [] { BeginRtfRow2(33); }, "\\cellx2851\\cellx8640 "},
      {"four", [] { BeginRtfRow4(10, 15, 25); }, "\\cellx864\\cellx2160\\cellx4320\\cellx8640 "},
      {"five", [] { BeginRtfRow5(10, 10, 10, 33); },
       "\\cellx864\\cellx1728\\cellx2592\\cellx5443\\cellx8640 "},
      {"three equal", [] { BeginRtfRowEqual(3, 8640); }, "\\cellx2880\\cellx5760\\cellx8640 "},
      {"one equal", [] { BeginRtfRowEqual(1, 5000); }, "\\cellx5000 "},
      {"seven equal", [] { BeginRtfRowEqual(7, 1000); },
       "\\cellx142\\cellx285\\cellx428\\cellx571\\cellx714\\cellx857\\cellx1000 "},
      {"no cells", [] { BeginRtfRowEqual(0, 5000); }, "\\cellx5000 "},
      // Percentages whose sums leave 0 to 100 % (or an int) stay at the line's ends.
      {"sums beyond an int", [] { BeginRtfRow3(INT_MAX, INT_MAX); },
       "\\cellx8640\\cellx8640\\cellx8640 "},
      {"negative", [] { BeginRtfRow4(-50, INT_MIN, 10); },
       "\\cellx0\\cellx0\\cellx0\\cellx8640 "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // No "\par" comes before the row, because a new report starts with no paragraph open.
    EXPECT_EQ(Report(c.row), std::string("\r\n\\pard\\fs20\\trowd") + c.words);
  }
}

// Each byte becomes two hex digits, high half first. The enhanced form is wrapped in a
// "\*\shppict" group, which accounts for its second closing brace, and the bitmap words appear
// only with flag 1. With no bytes nothing is written, not even the closing paragraph.
TEST_F(RtfWriterTest, PicturesInBothForms) {
  const unsigned char bits[] = {0x01, 0xab, 0xff, 0x00};
  EXPECT_EQ(Report([&] { WriteRtfPictureData(bits, 4, 600, 300, 6000, 2500, false, 0, 0); }),
            "{\\pict\\picwgoal6000\\pichgoal2500\\picw600\\pich300\\wmetafile8\r\n01abff00} "
            "\r\n\\par ");
  EXPECT_EQ(Report([&] { WriteRtfPictureData(bits, 2, 200, 200, 2000, 2000, true, 0, 0); }),
            "{\\*\\shppict{\\pict\\picwgoal2000\\pichgoal2000\\picw200\\pich200\\emfblip\r\n01ab} }"
            "\r\n\\par ");
  EXPECT_EQ(Report([&] { WriteRtfPictureData(bits, 1, 16, 8, 320, 160, false, 1, 4); }),
            "{\\pict\\picwgoal320\\pichgoal160\\picw16\\pich8\\wmetafile8\r\n\\picbmp\\picbpp4\r\n"
            "01} \r\n\\par ");
  EXPECT_EQ(Report([&] { WriteRtfPictureData(bits, 0, 16, 8, 320, 160, true, 0, 0); }), "");
}

TEST_F(RtfWriterTest, FactorBlockByMessageLevel) {
  // The frame's coefficient format: two decimals, trailing zeros trimmed.
  UnitSettings.coefPrecision = 2;
  // The format and the separator are globals, so they are set here rather than taken as an earlier
  // test left them.
  UnitSettings.coefExponent = 0;
  DecimalSeparator = '.';
  const std::string head =
      "\r\n\\par "
      "\r\n\\par\\plain\\f0\\fs20 \\qc \\fs20 " + std::string("Коэффициенты использования по проверкам") +
      "\r\n\\par "
      "\r\n\\pard\\fs20\\trowd\\cellx1728\\cellx6912\\cellx8640 "
      "\\intbl \\plain \\qc \\fs20 Пункт норм\\cell "
      "\\intbl \\plain \\qc \\fs20 Проверка\\cell "
      "\\intbl \\plain \\qc \\fs20 Коэффициент использования\\cell \\row \\pard \r\n";
  const std::string row = "\r\n\\pard\\fs20\\trowd\\cellx1728\\cellx6912\\cellx8640 ";
  // Two blanks follow "\f0": the first ends the control word, the second is the one in message
  // 5218.
  const std::string tail =
      "\r\n\\par \r\n\\par "
      "\r\n\\par\\plain\\f0\\fs20 \\ql \\f0\\fs20 \\b \\fs20 Governing \\f2 1.5\\f0  "
      "(Ширина раскрытия трещин)";
  // 1.0 is still met and stays plain; only 1.5 is above 1 and gets bold.
  const double some[] = {1.0, 1.5, 0.25};
  const double none[] = {0.0, 0.0, 0.0};
  // The table needs level 1 and at least one factor other than 0. Without it there remain one and
  // two empty paragraphs and the governing line, which governing 0 leaves out as well.
  const struct { const char* level; const double* factors; int governing; std::string body; } cases[] = {
      {"1", some, 48401,
       head + row + "\\intbl \\plain \\ql \\fs20 п. 3.31\\cell \\intbl \\plain \\ql \\fs20 Прочность бетона\\cell "
                    "\\intbl \\plain \\ql \\fs20 \\f2 1.0 \\f0 \\cell \\row \\pard \r\n" +
           row + "\\intbl \\plain \\ql \\fs20 п. 4.15\\cell \\intbl \\plain \\ql \\fs20 Ширина раскрытия трещин\\cell "
                 "\\intbl \\b \\ql \\fs20 \\f2 1.5 \\f0 \\cell \\row \\pard \r\n" +
           row + "\\intbl \\plain \\ql \\fs20  \\cell \\intbl \\plain \\ql \\fs20 Без ссылки\\cell "
                 "\\intbl \\plain \\ql \\fs20 \\f2 0.25 \\f0 \\cell \\row \\pard \r\n" + tail},
      {"0", some, 48401, "\r\n\\par " + tail},
      {"2", some, 48401, "\r\n\\par " + tail},
      {"1", none, 48401, "\r\n\\par " + tail},
      {"0", some, 0, "\r\n\\par \r\n\\par \r\n\\par "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("level ") + c.level + " governing " + std::to_string(c.governing));
    Configure(std::string("MessageLevel=") + c.level + "\r\n");
    std::string body = Report([&] { WriteFactorTable(CurrentReportContext(true), c.factors, 3, 48400, c.governing, 1.5); });
    // The file holds the Cyrillic of the messages as \'xx of code page 1251.
    std::string expected;
    // Builds the escapes independently of the writer: the text goes to code page 1251 first, then
    // each byte from 0x80 up becomes \'xx.
    for (unsigned char ch : Cp1251(c.body)) {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\'%02x", ch);
      expected += ch < 0x80 ? std::string(1, static_cast<char>(ch)) : std::string(hex);
    }
    EXPECT_EQ(body, expected);
  }
}

// A factor that is not a finite number is reported as not computed and marked like one that
// is not met: "nan" was written plain, as a check that passed.
TEST_F(RtfWriterTest, FactorsThatAreNotNumbersAreReportedAsNotComputed) {
  UnitSettings.coefPrecision = 2;
  UnitSettings.coefExponent = 0;
  DecimalSeparator = '.';
  Configure("MessageLevel=1\r\n");
  // A NaN, an infinity and a plain number; the governing factor below is a NaN too.
  const double factors[] = {std::nan(""), HUGE_VAL, 0.5};
  const std::string body =
      Report([&] { WriteFactorTable(CurrentReportContext(true), factors, 3, 48400, 48400, std::nan("")); });
  std::string not_computed;
  for (unsigned char ch : Cp1251("не вычислен")) {
    char hex[8];
    std::snprintf(hex, sizeof hex, "\\'%02x", ch);
    not_computed += ch < 0x80 ? std::string(1, static_cast<char>(ch)) : std::string(hex);
  }
  // Bold is the mark of a factor that is not met.
  const std::string cell = "\\intbl \\b \\ql \\fs20 \\f2 " + not_computed + " \\f0 \\cell ";
  std::size_t first = body.find(cell);
  // ASSERT, because the next search starts from this position.
  ASSERT_NE(first, std::string::npos) << body;
  EXPECT_NE(body.find(cell, first + 1), std::string::npos) << body;  // the infinite one too
  EXPECT_NE(body.find("\\intbl \\plain \\ql \\fs20 \\f2 0.5 \\f0 \\cell "), std::string::npos);
  EXPECT_NE(body.find("Governing \\f2 " + not_computed + "\\f0 "), std::string::npos) << body;
  EXPECT_EQ(body.find("nan"), std::string::npos);
  EXPECT_EQ(body.find("inf"), std::string::npos);

  // A factor far beyond any check is shown in full, and the font switches back after it:
  // 1e122 went through a buffer of 128 characters that cut the switch off.
  for (double huge : {1e122, -1.7e308, 9.9e307}) {
    SCOPED_TRACE(huge);
    const double one[] = {huge};
    // The same number as the writer should show it. The searches below include the "\f0" after it,
    // so a shortened number or a lost font switch fails the test.
    const std::string text = FormatQuantity(huge, QuantityCoefficient);
    int error = 1;
    // Compared as a ratio, since an absolute tolerance means nothing at 1e308; the sign of the
    // negative value cancels out.
    EXPECT_NEAR(ParseDouble(text.c_str(), &error) / huge, 1.0, 1e-5) << text;
    EXPECT_EQ(error, 0) << text;
    const std::string huge_body = Report([&] { WriteFactorTable(CurrentReportContext(true), one, 1, 48400, 48400, huge); });
    EXPECT_NE(huge_body.find("\\f2 " + text + " \\f0 \\cell "), std::string::npos) << huge_body;
    EXPECT_NE(huge_body.find("Governing \\f2 " + text + "\\f0 "), std::string::npos) << huge_body;
  }

  // Labels stop at the largest message number rather than overflow past it: the heading
  // row and one factor's row.
  const double ones[] = {1, 1, 1};
  // For i = 0 the label is INT_MAX itself and is still allowed. For i = 1 it would exceed INT_MAX,
  // so the loop stops after one factor. Governing 0 adds nothing.
  const std::string rows = Report([&] { WriteFactorTable(CurrentReportContext(true), ones, 3, INT_MAX, 0, 1); });
  std::size_t count = 0;
  // The backslash and the blank keep "\trowd" out of the count.
  for (std::size_t at = rows.find("\\row "); at != std::string::npos; at = rows.find("\\row ", at + 1))
    ++count;
  EXPECT_EQ(count, 2u);
}

TEST_F(RtfWriterTest, CyrillicAsCodePageEscapesAndTextsEscaped) {
  EXPECT_EQ(Report([] { WriteRtf("\xc0\xff z"); }), "\\'c0\\'ff z");
  // CR LF gives one "\line", and a lone line feed gives one as well.
  EXPECT_EQ(EscapeRtfText("a\\b{c}\td\r\ne\nf"), "a\\\\b\\{c\\}\\tab d\\line e\\line f");
  EXPECT_EQ(EscapeRtfText(nullptr), "");
}

// The bars' messages write the diameter sign as the Symbol font's character C6, which
// LibreOffice shows as nothing ("3  20"): it goes out as the Unicode Ø with a fallback.
TEST_F(RtfWriterTest, TheDiameterSignIsWrittenAsUnicode) {
  const char bars[] = "3 \\f1 \\'c6\\f0 20 + 2 \\f1 \\'c6\\f0 16";
  const std::string sign = "\\f0 \\u216?";
  // The blank after the old sign's "\f0" belongs to the sign and goes with it. The new sign ends
  // in its fallback "?", so the number follows directly.
  EXPECT_EQ(Report([&] { WriteRtf(bars); }), "3 " + sign + "20 + 2 " + sign + "16");
  // The same text through a table cell, since cells reach the file by another call.
  std::string body = Report([&] {
    BeginRtfRow3(30, 60);
    WriteRtfCell(bars, kRtfPlain, kRtfLeft);
    EndRtfRow();
  });
  EXPECT_EQ(body.find("\\'c6"), std::string::npos) << body;
  EXPECT_NE(body.find("3 " + sign + "20"), std::string::npos) << body;
}

// A word processor that reads the report shows the sign: LibreOffice's own text of it.
TEST_F(RtfWriterTest, LibreOfficeShowsTheDiameterSign) {
  // Skipped, not failed, on machines without LibreOffice.
  if (std::system("command -v soffice >/dev/null 2>&1") != 0) GTEST_SKIP() << "no soffice";
  ASSERT_EQ(OpenRtf(), 1);
  WriteRtfPar("\xcd\xe8\xe6\xed\xff\xff \xe0\xf0\xec\xe0\xf2\xf3\xf0\xe0: 3 \\f1 \\'c6\\f0 20", kRtfLeft);
  ASSERT_EQ(CloseRtf(), 1);
  const std::string path = GetRtfReportPath();
  // HOME points into the test folder so that LibreOffice keeps its profile there and not in the
  // user's own. The cd makes the converted file land beside the report.
  const std::string convert = "cd '" + dir_ + "' && HOME='" + dir_ +
                              "' soffice --headless --convert-to 'txt:Text (encoded):UTF8' '" +
                              path + "' >/dev/null 2>&1";
  ASSERT_EQ(std::system(convert.c_str()), 0);
  // Removes "rtf" but keeps the dot, so report.rtf becomes report.txt.
  std::string text = ReadWholeFile(path.substr(0, path.size() - 3) + "txt");
  // The literal is split because "20" directly after \x98 would be read as more hex digits.
  EXPECT_NE(text.find("3 \xc3\x98" "20"), std::string::npos) << text;  // "3 Ø20" in UTF-8
}

TEST_F(RtfWriterTest, ShortWriteAbandonsTheReportOnce) {
  // Every write to /dev/full fails as on a full disk.
  ASSERT_EQ(symlink("/dev/full", (dir_ + "report.rtf").c_str()), 0);
  // Opening succeeds, as the device fails only when buffered bytes are really written out.
  ASSERT_EQ(OpenRtf(), 1);
  // 200000 bytes make 400000 hex digits, enough to overflow the file's buffer and fail in the
  // middle of the picture.
  std::vector<unsigned char> bits(200000, 0x5a);
  WriteRtfPictureData(bits.data(), bits.size(), 600, 300, 6000, 2500, true, 0, 0);
  WriteRtfPar("more", kRtfLeft);
  // One error for the whole report: neither the rest of the picture nor the paragraph after it
  // adds another.
  EXPECT_EQ(TakeShownOutputErrors(), std::vector<int>{406});
  EXPECT_EQ(CloseRtf(), 0);
  EXPECT_FALSE(RtfReportComplete());
  EXPECT_TRUE(TakeShownOutputErrors().empty());

  // A small report fails only when it is flushed at the close.
  ASSERT_EQ(OpenRtf(), 1);
  WriteRtfPar("short", kRtfLeft);
  EXPECT_EQ(CloseRtf(), 0);
  EXPECT_EQ(TakeShownOutputErrors(), std::vector<int>{406});
  EXPECT_FALSE(RtfReportComplete());

  // The next report is written again.
  unlink((dir_ + "report.rtf").c_str());
  // With the link gone, a normal file is created; this also shows that the abandoned state does
  // not outlast CloseRtf.
  Report([] { WriteRtf("ok"); });
  EXPECT_TRUE(RtfReportComplete());
}

// Relies on the writer being closed when the test starts. The first call finds no open report,
// shows the error and abandons; the second is silent, and CloseRtf returns 0 and sets the state
// back to closed.
TEST_F(RtfWriterTest, BodyCallWithoutReportIsAnError) {
  WriteRtfPar("lost", kRtfLeft);
  EXPECT_EQ(TakeShownOutputErrors(), std::vector<int>{406});
  WriteRtfPar("lost", kRtfLeft);
  EXPECT_EQ(CloseRtf(), 0);
  EXPECT_TRUE(TakeShownOutputErrors().empty());
}

TEST_F(RtfWriterTest, ShippedTemplateGivesHeaderAndFooter) {
  // PELMO_SOURCE_DIR comes from the build and leads to the template in the source tree.
  WriteWholeFile(dir_ + "header.rtf", ReadWholeFile(std::string(PELMO_SOURCE_DIR) + "/output/header.rtf"));
  std::string body = Report([] { WriteRtfPar("\xd2\xe5\xea\xf1\xf2", kRtfLeft); });
  // Position 0: the header group comes straight after the paper string.
  EXPECT_EQ(body.find("\\fs20 {\\header "), 0u);
  EXPECT_NE(body.find("\\fs20 {\\footer "), std::string::npos);
  // The page number field must survive the change of font numbers.
  EXPECT_NE(body.find("\\fldinst PAGE"), std::string::npos);
  EXPECT_NE(body.find("\\'d2\\'e5\\'ea\\'f1\\'f2"), std::string::npos);
}

}  // namespace
