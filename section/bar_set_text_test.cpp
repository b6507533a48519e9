// The report text of bar arrangements.
#include <gtest/gtest.h>

#include <iconv.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "frame/number_format.h"
#include "frame/rc_strings.h"
#include "frame/units.h"
#include "output/report_context.h"
#include "section/bar_set_text.h"

namespace {

// UTF-8 source text in the code page of the built messages.
std::string Cp1251(const std::string& utf8) {
  iconv_t cd = iconv_open("CP1251", "UTF-8");
  // Each character takes one byte in CP1251 and at least one in UTF-8, so a buffer of the input's
  // length is always large enough.
  std::string in(utf8), out(in.size(), '\0');
  char* src = &in[0];
  char* dst = &out[0];
  std::size_t left = in.size(), room = out.size();
  iconv(cd, &src, &left, &dst, &room);
  iconv_close(cd);
  // `iconv` lowers `room` by the bytes it wrote, so what is left of it is the unused tail to cut
  // off.
  out.resize(out.size() - room);
  return out;
}

// n bars of d mm as the messages write them.
std::string Bars(const std::string& n, const std::string& d) {
  // The diameter sign is an RTF hex escape in font 1; the text returns to font 0 before the
  // number.
  return n + " \\f1 \\'c6\\f0 " + d;
}

// All counts and switches start at 0, which by itself must give an empty text; each case adds only
// what it describes.
BarSet NoBars() {
  BarSet b;
  std::memset(&b, 0, sizeof b);
  return b;
}

// One arrangement, the text kind and the whole expected string, which is converted to the code
// page just before the comparison.
struct TextCase {
  const char* what;
  std::function<void(BarSet&)> fill;
  int kind;
  std::string expected;  // UTF-8
};

class BarSetText : public ::testing::Test {
 protected:
  void SetUp() override {
    UseRcStringsAsMessages(PELMO_BINARY_DIR);
    context = {};  // the text takes only the section unit and the separator
    context.report = true;
    // With 0.001 metres per unit, a gap in mm is shown with its own number: 25 mm is 0.025 / 0.001
    // = 25.
    QuantityUnit mm = {"мм", 0.001, 0, 0};
    context.units.section = mm;
    context.decimalSeparator = ',';
  }
  // Runs after every test of the fixture, so a test whose text is right still fails if the count
  // of missing messages is not 0.
  void TearDown() override { EXPECT_EQ(MissingMessageCount(), 0); }
  ReportContext context;
};

// Compares whole strings, so the paragraph marks count too: a bottom face without a second row
// starts with none, the other parts start with one. The last case has legs without spacing in one
// direction and spacing without legs in the other, and neither may give a line.
TEST_F(BarSetText, DescribesFacesRowsSidesAndTransverseBars) {
  const std::string par = "\\par ";
  const std::vector<TextCase> cases = {
      {"empty", [](BarSet&) {}, 2, ""},
      {"bottom and top", [](BarSet& b) { b.nBottom = 4; b.dBottom = 20; b.nTop = 2; b.dTop = 12; }, 2,
       "Нижняя арматура: " + Bars("4", "20") + par + "Верхняя арматура: " + Bars("2", "12")},
      {"only additional bottom bars", [](BarSet& b) { b.nAddBottom = 2; b.dAddBottom = 16; }, 2,
       "Нижняя арматура: " + Bars("0", "0") + " + " + Bars("2", "16")},
      {"bottom second row with the default gap",
       [](BarSet& b) {
         // No gap is set, so the default is expected: the larger of 25 and 20 mm, which is 25.
         b.secondRows = 1; b.nBottom = 4; b.dBottom = 25; b.nAddBottom = 1; b.dAddBottom = 20;
         b.nRow2Bottom = 2; b.dRow2Bottom = 16;
       },
       2,
       par + "Нижняя арматура: " + Bars("4", "25") + " + " + Bars("1", "20") +
           ", второй ряд: " + Bars("2", "16") + par + "(расстояние между рядами 25)"},
      {"second rows switched off",
       [](BarSet& b) { b.nBottom = 4; b.dBottom = 25; b.nRow2Bottom = 2; b.dRow2Bottom = 16; }, 2,
       "Нижняя арматура: " + Bars("4", "25")},
      {"top second row with its own gap",
       [](BarSet& b) {
         // The gap field of 30 must win over the default, which for 18 mm bars would be the 20 mm
         // minimum.
         b.secondRows = 1; b.nTop = 3; b.dTop = 18; b.nRow2Top = 2; b.dRow2Top = 18; b.gapTop = 30;
       },
       2,
       par + "Верхняя арматура: " + Bars("3", "18") + ", второй ряд: " + Bars("2", "18") + par +
           "(расстояние между рядами 30)"},
      {"sides with additional bars",
       [](BarSet& b) {
         b.nSide1 = 2; b.dSide1 = 12; b.nAddSide1 = 1; b.dAddSide1 = 10;
         b.nSide2 = 3; b.dSide2 = 10;
       },
       2,
       par + "Боковая арматура (группа 1): " + Bars("2", "12") + " + " + Bars("1", "10") + par +
           "Боковая арматура (группа 2): " + Bars("3", "10")},
      {"planar transverse bars",
       [](BarSet& b) {
         // Direction 2 is filled on purpose, although a planar text must not show it.
         b.dTrans1 = 8; b.legsTrans1 = 2; b.sTrans1 = 150;
         b.dTrans2 = 6; b.legsTrans2 = 4; b.sTrans2 = 200;
       },
       2, par + "Поперечная арматура: " + Bars("2", "8") + " с шагом 150"},
      {"spatial transverse bars in both directions",
       [](BarSet& b) {
         // Spacings appear as typed, 150 and 200, and do not go through the section unit as the
         // row gap does.
         b.dTrans1 = 8; b.legsTrans1 = 2; b.sTrans1 = 150;
         b.dTrans2 = 6; b.legsTrans2 = 4; b.sTrans2 = 200;
       },
       3,
       par + "Поперечная арматура в направлении Z: " + Bars("2", "8") + " с шагом 150" + par +
           "Поперечная арматура в направлении Y: " + Bars("4", "6") + " с шагом 200"},
      {"transverse bars without spacing or legs",
       [](BarSet& b) { b.dTrans1 = 8; b.legsTrans1 = 2; b.dTrans2 = 6; b.sTrans2 = 200; }, 3, ""},
  };
  for (const TextCase& c : cases) {
    BarSet b = NoBars();
    c.fill(b);
    EXPECT_EQ(FormatBarSetText(context, &b, c.kind), Cp1251(c.expected)) << c.what;
  }
}

TEST_F(BarSetText, ShowsTheRowGapInTheUsersSectionUnit) {
  QuantityUnit cm = {"см", 0.01, 1, 0};
  context.units.section = cm;
  BarSet b = NoBars();
  b.secondRows = 1;
  b.nBottom = 2;
  b.dBottom = 20;
  b.nRow2Bottom = 2;
  b.dRow2Bottom = 20;
  // In metres this is 0.035, so the text must show 3,5 with the centimetre factor and 0,035 once
  // the factor is 0.
  b.gapBottom = 35;
  std::string text = FormatBarSetText(context, &b, 2);
  EXPECT_NE(text.find(Cp1251("(расстояние между рядами 3,5)")), std::string::npos) << text;

  // A units file without a usable factor must not divide by it.
  QuantityUnit broken = {"?", 0.0, 3, 0};
  context.units.section = broken;
  text = FormatBarSetText(context, &b, 2);
  EXPECT_NE(text.find(Cp1251("(расстояние между рядами 0,035)")), std::string::npos) << text;
}

// Fills every group with extreme values so that all parts of the spatial text are written.
// Negative counts are included because only 0 suppresses a group.
TEST_F(BarSetText, StaysWithinItsBuffer) {
  BarSet b = NoBars();
  b.secondRows = 1;
  b.nBottom = b.nAddBottom = b.nRow2Bottom = b.nTop = b.nAddTop = b.nRow2Top = -2000000000;
  b.nSide1 = b.nAddSide1 = b.nSide2 = b.nAddSide2 = 2000000000;
  // Written out in plain digits, one such value takes about 300 characters, and a few of them
  // would pass the 1024 checked below. The text must therefore use a short notation for them.
  b.dBottom = b.dAddBottom = b.dRow2Bottom = b.dTop = b.dAddTop = b.dRow2Top = -1.2345678e300;
  b.dSide1 = b.dAddSide1 = b.dSide2 = b.dAddSide2 = 1.2345678e-300;
  b.dTrans1 = b.dTrans2 = 1e300;
  b.sTrans1 = b.sTrans2 = 1e300;
  b.legsTrans1 = b.legsTrans2 = 2000000000;
  b.gapBottom = b.gapTop = 1e300;
  EXPECT_LT(FormatBarSetText(context, &b, 3).size(), 1024u);
}

}  // namespace
