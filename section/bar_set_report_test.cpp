// The bar arrangement paragraphs of a report.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "frame/number_format.h"
#include "frame/units.h"
#include "output/output_test_env.h"
#include "output/report_context.h"
#include "output/rtf_writer.h"
#include "section/bar_set_text.h"

namespace {

BarSet NoBars() {
  BarSet b;
  std::memset(&b, 0, sizeof b);
  return b;
}

// n bars of d mm as the messages write them, in the program's code page.
std::string Bars(const std::string& n, const std::string& d) {
  return n + " \\f1 \\'c6\\f0 " + d;
}

// One paragraph as the report should hold it: its pieces, in UTF-8.
using Paragraph = std::vector<std::string>;

struct ReportCase {
  const char* what;
  int sectionType;
  std::function<void(BarSet&)> fill;
  int kind;
  std::vector<Paragraph> paragraphs;
};

class BarSetReport : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = TestFilesDir() + "bar_set_report/";
    ASSERT_EQ(std::system(("mkdir -p '" + dir_ + "'").c_str()), 0);
    SetUpOutputTest("[GENERAL]\r\nRTFReport=" + dir_ + "report\r\nRTFHeader=" + dir_ +
                    "none.rtf\r\n");
    UseTestMessages({});
    context_ = CurrentReportContext(true);
    QuantityUnit mm = {"мм", 0.001, 0, 0};
    context_.units.section = mm;
    context_.decimalSeparator = ',';
  }
  // The whole report file that `write` produces.
  std::string Report(const std::function<void()>& write) {
    EXPECT_EQ(OpenRtf(), 1);
    write();
    EXPECT_EQ(CloseRtf(), 1);
    return ReadWholeFile(GetRtfReportPath());
  }
  std::string dir_;
  ReportContext context_;
};

TEST_F(BarSetReport, WritesOneParagraphPerGroupAndAnEmptyOne) {
  const std::vector<ReportCase> cases = {
      {"no bars", 0, [](BarSet&) {}, 2, {}},
      {"only additional bottom bars", 0, [](BarSet& b) { b.nAddBottom = 2; b.dAddBottom = 16; }, 2,
       {{"Нижняя арматура: " + Bars("0", "0"), " + " + Bars("2", "16")}}},
      {"bottom second row with its default gap", 0,
       [](BarSet& b) {
         b.secondRows = 1; b.nBottom = 4; b.dBottom = 20; b.nRow2Bottom = 2; b.dRow2Bottom = 16;
       },
       2,
       {{"Нижняя арматура: " + Bars("4", "20"), ", второй ряд: " + Bars("2", "16"),
         " (расстояние между рядами 20)"}}},
      {"rectangle, spatial", 0,
       [](BarSet& b) {
         b.nBottom = 4; b.dBottom = 20;
         b.secondRows = 1; b.nTop = 2; b.dTop = 12; b.nAddTop = 1; b.dAddTop = 10;
         b.nRow2Top = 2; b.dRow2Top = 12; b.gapTop = 40;
         b.nSide1 = 2; b.dSide1 = 10; b.nAddSide1 = 1; b.dAddSide1 = 8;
         b.dTrans1 = 8; b.legsTrans1 = 2; b.sTrans1 = 150;
         b.dTrans2 = 6; b.legsTrans2 = 3; b.sTrans2 = 200;
       },
       3,
       {{"Нижняя арматура: " + Bars("4", "20")},
        {"Верхняя арматура: " + Bars("2", "12"), " + " + Bars("1", "10"),
         ", второй ряд: " + Bars("2", "12"), " (расстояние между рядами 40)"},
        {"Боковая арматура (группа 1): " + Bars("2", "10"), " + " + Bars("1", "8")},
        {"Поперечная арматура в направлении Z: " + Bars("2", "8") + " с шагом 150"},
        {"Поперечная арматура в направлении Y: " + Bars("3", "6") + " с шагом 200"}}},
      {"T-form, planar: one transverse direction", 1,
       [](BarSet& b) {
         b.nBottom = 3; b.dBottom = 16; b.nSide2 = 2; b.dSide2 = 12;
         b.dTrans1 = 8; b.legsTrans1 = 2; b.sTrans1 = 150;
         b.dTrans2 = 6; b.legsTrans2 = 3; b.sTrans2 = 200;
       },
       2,
       {{"Нижняя арматура: " + Bars("3", "16")},
        {"Боковая арматура (группа 2): " + Bars("2", "12")},
        {"Поперечная арматура: " + Bars("2", "8") + " с шагом 150"}}},
      {"ring: bottom bars and the first direction only", 4,
       [](BarSet& b) {
         b.nBottom = 8; b.dBottom = 20; b.nTop = 4; b.dTop = 12; b.nSide1 = 2; b.dSide1 = 10;
         b.dTrans1 = 8; b.legsTrans1 = 1; b.sTrans1 = 200;
         b.dTrans2 = 6; b.legsTrans2 = 3; b.sTrans2 = 200;
       },
       3,
       {{"Нижняя арматура: " + Bars("8", "20")},
        {"Поперечная арматура в направлении Z: " + Bars("1", "8") + " с шагом 200"}}},
      {"transverse bars without spacing", 0,
       [](BarSet& b) { b.dTrans1 = 8; b.legsTrans1 = 2; }, 2, {}},
  };
  for (const ReportCase& c : cases) {
    BarSet b = NoBars();
    c.fill(b);
    std::string written = Report([&] { WriteBarSetReport(context_, c.sectionType, &b, c.kind); });
    std::string expected = Report([&] {
      for (const Paragraph& p : c.paragraphs) {
        WriteRtfPar(Cp1251(p[0]).c_str(), kRtfLeft);
        for (std::size_t i = 1; i < p.size(); ++i) WriteRtfText(Cp1251(p[i]).c_str());
      }
      WriteRtfEmptyPars(1);
    });
    EXPECT_EQ(written, expected) << c.what;
  }
}

}  // namespace
