// The column pictures on a recording canvas: the diagrams of a load case (straight and
// curved moments, end labels, the axial force with and without the self weight), the parts
// of the checking mode and the segments of the reinforcement mode, and a height or part
// count that leaves nothing to scale by.
#include "column/column_pictures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "column/column_test_column.h"
#include "frame/units.h"
#include "output/output_test_env.h"
#include "output/recording_canvas.h"
#include "output/report_context.h"

namespace {

using Calls = std::vector<std::string>;

// h = 300, t = 15 (the default screen font); for a 3 m column s = 270 / 3 = 90 per metre,
// the axis from y = 285 at the base to y = 15 at the top.
const CanvasRect kBox{0, 0, 600, 300};
const double kLengths[kColumnMaxParts] = {3.0, 0, 0, 0, 0};

class ColumnPictureTest : public testing::Test {
 protected:
  void SetUp() override {
    SetUpOutputTest("");
    context = CurrentReportContext(false);
    context.decimalSeparator = '.';
    for (QuantityUnit* u : {&context.units.length, &context.units.force, &context.units.moment,
                            &context.units.section}) {
      u->factor = 1;
      u->precision = 2;
      u->exponent = 0;
    }
    MakeTestColumn(&s);
  }
  ReportContext context;
  ColumnState s;
};

int Count(const Calls& calls, const std::string& start) {
  return static_cast<int>(std::count_if(calls.begin(), calls.end(), [&](const std::string& c) {
    return c.rfind(start, 0) == 0;
  }));
}

bool Has(const Calls& calls, const std::string& call) {
  return std::find(calls.begin(), calls.end(), call) != calls.end();
}

std::string Label(const ReportContext& context, int x, int y, double value, int type) {
  return "text " + std::to_string(x) + " " + std::to_string(y) + " \"" + Shown(context, value, type) + "\"";
}

Calls Scheme(const ReportContext& context, double M, double Q, double q, int scheme,
             double N = 0, double Nbase = 0) {
  RecordingCanvas canvas;
  DrawColumnLoadScheme(&canvas, kBox, context, M, Q, q, N, Nbase, 1, 3.0, kLengths, scheme);
  return canvas.Take();
}

// Straight moment lines below q = 0.0001, a curve of 21 points above it.
TEST_F(ColumnPictureTest, MomentLinesStraightOrCurved) {
  for (const double q : {0.0, 0.00005}) {
    const Calls calls = Scheme(context, 10, 1, q, kColumnSchemeMy);
    // k = (300 - 60) / max(10, |10 - 3|) = 24: 10 -> x 540, 7 -> x 468.
    EXPECT_TRUE(Has(calls, "polyline 300,285 540,285 468,15 300,15")) << q;
  }
  const Calls curved = Scheme(context, 10, 1, 0.001, kColumnSchemeMy);
  bool found = false;
  for (const std::string& c : curved)
    found |= c.rfind("polyline 300,285 ", 0) == 0 && std::count(c.begin(), c.end(), ',') == 23;
  EXPECT_TRUE(found);
  EXPECT_TRUE(Has(curved, "text 300 15 \"My\""));
}

// Q H = -M: the top value 2 M, both ends labelled; Q H = M: the top value 0, only the base.
TEST_F(ColumnPictureTest, EndLabels) {
  const Calls both = Scheme(context, 10, -10.0 / 3, 0, kColumnSchemeMy);
  EXPECT_TRUE(Has(both, Label(context, 420, 282, 10, QuantityMoment)));
  EXPECT_TRUE(Has(both, Label(context, 540, 30, 20, QuantityMoment)));
  const Calls base = Scheme(context, 10, 10.0 / 3, 0, kColumnSchemeMy);
  EXPECT_TRUE(Has(base, Label(context, 540, 282, 10, QuantityMoment)));
  EXPECT_EQ(Count(base, "text "), 3);  // the title, the part's length and the base
  // All zero: the title and the part's length alone, scale 1.
  EXPECT_EQ(Count(Scheme(context, 0, 0, 0, kColumnSchemeQz), "text "), 2);
  // The axial force: N at the top, Nbase at the base.
  const Calls n = Scheme(context, 0, 0, 0, kColumnSchemeN, -100, -200);
  EXPECT_TRUE(Has(n, Label(context, 60, 282, -200, QuantityForce)));
  EXPECT_TRUE(Has(n, Label(context, 180, 30, -100, QuantityForce)));
}

// The labels are in the moment unit and separator of the context, and the texts in its font
// (its height is the text height the title stands at), whatever the settings hold: 10 kN*m
// stored as 10000 N*m shows "10,0" at both ends of a constant moment.
TEST_F(ColumnPictureTest, NumbersAndTextsOfTheContext) {
  context.units.moment = {"kNm", 1000.0, 1, 0};
  context.decimalSeparator = ',';
  context.font = FontSpec{};
  context.font.height = -20;
  std::strcpy(context.font.face_name, "Context Face");
  const Calls calls = Scheme(context, 10000, 0, 0, kColumnSchemeMy);
  EXPECT_EQ(Count(calls, "text "), 4);  // the title, the part's length and the two labels
  int labels = 0;
  for (const std::string& c : calls)
    labels += c.rfind("text ", 0) == 0 && c.find(" \"10,0\"") != std::string::npos;
  EXPECT_EQ(labels, 2);
  EXPECT_TRUE(Has(calls, "font -20 0 0 Context Face"));
  EXPECT_TRUE(Has(calls, "text 300 20 \"My\""));
}

TEST_F(ColumnPictureTest, AxialForceOnlyWithTheSelfWeight) {
  auto titles = [&](const ColumnLoad& load) {
    RecordingCanvas canvas;
    DrawColumnLoadSchemes(&canvas, kBox, context, s, load);
    Calls calls = canvas.Take();
    std::string seen;
    for (const char* t : {"\"N\"", "\"My\"", "\"Qz\"", "\"Mz\"", "\"Qy\""})
      for (const std::string& c : calls)
        if (c.size() > 4 && c.compare(c.size() - std::strlen(t), std::strlen(t), t) == 0 &&
            c.rfind("text ", 0) == 0 && Count(Calls{c}, "text ") && c.find(" 15 ") != std::string::npos)
          seen += t;
    return seen;
  };
  ColumnLoad load = s.Loads[0];
  load.SelfWeight = 0;
  EXPECT_EQ(titles(load), "\"My\"\"Qz\"");
  load.SelfWeight = 1;
  EXPECT_EQ(titles(load), "\"N\"\"My\"\"Qz\"");
  s.Planar = 0;
  EXPECT_EQ(titles(load), "\"N\"\"My\"\"Qz\"\"Mz\"\"Qy\"");
}

// No height or no parts: only the white box, and nothing divides by either.
TEST_F(ColumnPictureTest, NothingToScaleDrawsTheBoxAlone) {
  for (const double h : {0.0, -3.0}) {
    s.Height = h;
    RecordingCanvas a, b, c;
    DrawColumnParts(&a, kBox, context, s);
    DrawColumnPreview(&b, kBox, context, s);
    DrawColumnLoadScheme(&c, kBox, context, 1, 1, 1, 1, 1, 1, h, kLengths, 0);
    for (RecordingCanvas* canvas : {&a, &b, &c}) {
      const Calls calls = canvas->Take();
      EXPECT_EQ(Count(calls, "rect"), 1) << h;
      EXPECT_EQ(Count(calls, "line"), 0) << h;
    }
  }
  s.Height = 3;
  s.PartCount = 0;
  RecordingCanvas canvas;
  DrawColumnParts(&canvas, kBox, context, s);
  EXPECT_EQ(Count(canvas.Take(), "line"), 0);
}

// One part fills the row height; two stack at the left with a gap of one text height;
// three alternate left and right. x of the axis 60, pictures from 120.
TEST_F(ColumnPictureTest, PartsStackOrAlternate) {
  struct Row {
    int parts;
    std::vector<std::string> boxes;
  };
  for (const Row& row : {Row{1, {"120 15 390 285"}},
                         Row{2, {"120 150 255 285", "120 0 255 135"}},
                         Row{3, {"120 195 210 285", "225 105 315 195", "120 15 210 105"}}}) {
    s.PartCount = row.parts;
    for (int k = 0; k < row.parts; ++k) s.PartLengths[k] = 3.0 / row.parts;
    RecordingCanvas canvas;
    DrawColumnParts(&canvas, kBox, context, s);
    const Calls calls = canvas.Take();
    EXPECT_EQ(Count(calls, "fillregion 192,192,192"), row.parts);
    for (const std::string& box : row.boxes)
      EXPECT_TRUE(Has(calls, "fillregion 255,255,255 +rect(" + box + ")")) << row.parts << " " << box;
  }
}

// A ring or T-form shows one picture per segment and no plane captions; a rectangle or an
// I-form two, with the captions and the line between the planes.
TEST_F(ColumnPictureTest, PreviewPicturesPerSegment) {
  struct Row {
    int type;
    int pictures;
  };
  for (const Row row : {Row{kSectionRing, 1}, Row{kSectionTBottom, 1}, Row{kSectionRect, 2},
                        Row{kSectionI, 2}}) {
    s.Section.type = row.type;
    if (row.type == kSectionRing) s.Section.h = 0;
    if (row.type != kSectionRect && row.type != kSectionRing) {
      s.Section.bf = s.Section.bf2 = 60;
      s.Section.hf = s.Section.hf2 = 10;
    }
    RecordingCanvas canvas;
    DrawColumnPreview(&canvas, kBox, context, s);
    const Calls calls = canvas.Take();
    EXPECT_EQ(Count(calls, "fillregion 255,255,255 +rect"), row.pictures) << row.type;
    EXPECT_EQ(Has(calls, "line 360 0 360 300"), row.pictures == 2) << row.type;
    // The preview writes in 0.9 of the font: t = 13.
    EXPECT_EQ(Count(calls, "text 240 13 "), row.pictures == 2 ? 1 : 0) << row.type;
  }
}

}  // namespace
