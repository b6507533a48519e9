// The loads page's picture and tip on the recording canvas: the tip on a simple span under
// a uniform load reads qL^2/8 and Q 0 at midspan from the tables the paint filled, and a
// beam whose statics cannot be computed shows its scheme alone and gives no tip.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "beam/beam_loads_picture.h"
#include "beam/beam_picture_layout_test_support.h"
#include "beam/beam_scheme.h"
#include "frame/units.h"
#include "output/output_test_env.h"
#include "output/recording_canvas.h"
#include "output/report_context.h"

namespace {

const CanvasRect kBox{0, 0, 600, 400};
// The tip range of the page: the item narrowed by a twentieth of its width at each side.
constexpr int kLeft = 30, kRight = 570;

class BeamLoadsPictureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetUpOutputTest("");
    context_ = CurrentReportContext(false);
    for (QuantityUnit* u : {&context_.units.length, &context_.units.force, &context_.units.moment}) {
      u->factor = 1;
      u->precision = 2;
      u->exponent = 0;
    }
    std::memset(&state_, 0, sizeof state_);
    state_.geometry.partLength[1] = 6.0;  // one span of 6 m on two hinges
    state_.loads.caseCount = 1;
    state_.loads.cases[0].loadCount = 1;
    state_.loads.cases[0].load[0] = {kUniformLoad, 1, 10000.0, 0.0, 0.0};  // 10 kN/m
  }

  BeamLoadsTables Tables() {
    return {forces_.data(), &envelopes_, moments_.data(), shears_.data(), false};
  }

  ReportContext context_;
  BeamState state_;
  std::vector<BeamForceRow> forces_ = std::vector<BeamForceRow>(kBeamForceRows);
  BeamEnvelopeTables envelopes_{};
  std::vector<double> moments_ = std::vector<double>(kBeamForceRows);
  std::vector<double> shears_ = std::vector<double>(kBeamForceRows);
};

TEST_F(BeamLoadsPictureTest, TipAtMidspanOfASimpleSpanReadsQLSquaredOverEight) {
  const BeamLoadsView views[] = {{0, 0, 1, {1, 1, 1}}, {1, 0, 1, {1, 1, 1}}};
  for (const BeamLoadsView& view : views) {
    RecordingCanvas canvas;
    BeamLoadsTables tables = Tables();
    DrawBeamLoadsView(&canvas, kBox, context_, state_, view, &tables);
    ASSERT_TRUE(tables.computed);
    std::string tip;
    ASSERT_TRUE(BeamLoadsTip(context_, state_, view, tables, kLeft, kRight, (kLeft + kRight) / 2, &tip));
    // 10 kN/m x 6 m x 6 m / 8 = 45 kN*m, no shear, 3 m from the support (worked by hand).
    EXPECT_EQ(tip, "L=3.0,M=45000.0,Q=0.0") << "choice " << view.choice;
    EXPECT_NEAR(tables.moments[kBeamPointsPerPart + 120], 45000.0, 1e-6);
    // The tip reads what the paint left: a changed record shows nothing until repainted.
    state_.loads.cases[0].load[0].value = 20000.0;
    ASSERT_TRUE(BeamLoadsTip(context_, state_, view, tables, kLeft, kRight, (kLeft + kRight) / 2, &tip));
    EXPECT_EQ(tip, "L=3.0,M=45000.0,Q=0.0");
    state_.loads.cases[0].load[0].value = 10000.0;
  }
}

TEST_F(BeamLoadsPictureTest, StaticsThatCannotBeComputedShowTheSchemeAloneAndNoTip) {
  state_.loads.cases[0].load[0].value = 1e300;  // forces beyond what the tables hold
  RecordingCanvas shown, schemeAlone;
  BeamLoadsTables tables = Tables();
  DrawBeamLoadsView(&shown, kBox, context_, state_, {0, 0, 1, {1, 1, 1}}, &tables);
  EXPECT_FALSE(tables.computed);
  ClearBeamPicture(&schemeAlone, kBox);
  DrawBeamScheme(&schemeAlone, {0, 0, 600, 200}, context_, state_.loads.cases[0], state_, 1);
  EXPECT_FALSE(schemeAlone.Calls().empty());
  EXPECT_EQ(shown.Calls(), schemeAlone.Calls());
  std::string tip;
  EXPECT_FALSE(BeamLoadsTip(context_, state_, {0, 0, 1, {1, 1, 1}}, tables, kLeft, kRight, 300, &tip));
}

// The page's whole picture, about 700 by 200 pixels, in kN: the scheme's and the diagrams'
// texts stay inside it, clear of each other and of the lines. On a simple span of 6 m
// under 10 kN/m and 20 kN at 3 m the shear just left of the right support is
// -(10 * 6 / 2 + 20 / 2) + 10 * 6 / 240 = -39.75 kN (by hand); its label would end past
// the right edge, and stands left of the support instead.
TEST_F(BeamLoadsPictureTest, ThePageSizedPictureKeepsEveryTextInsideAndClear) {
  context_.units.force.factor = context_.units.moment.factor = 1000;
  const struct {
    const char* name;
    CanvasRect box;
    double span, cantilever;  // m; a right cantilever where positive
    std::vector<BeamLoad> loads;
    const char* endLabel;  // a label that must be shown
  } cases[] = {
      {"a force at midspan", {0, 0, 700, 204}, 6, 0,
       {{kUniformLoad, 1, 10000, 0, 0}, {kConcentratedForce, 1, 20000, 3, 0}}, "-39.75"},
      {"a cantilever's negative support moment", {0, 0, 700, 204}, 6, 2,
       {{kUniformLoad, 1, 10000, 0, 0}, {kUniformLoad, 0, 10000, 0, 0}}, "-20.0"},
      {"a short beam in a small box", {0, 0, 220, 160}, 1.5, 0,
       {{kUniformLoad, 1, 10000, 0, 0}, {kConcentratedForce, 1, 20000, 0.3, 0}}, nullptr},
  };
  for (const auto& c : cases) {
    state_.geometry.partLength[1] = c.span;
    state_.geometry.rightCantilever = c.cantilever > 0;
    state_.geometry.partLength[6] = c.cantilever;
    BeamLoadCase& loadCase = state_.loads.cases[0];
    loadCase.loadCount = 0;
    for (const BeamLoad& l : c.loads) loadCase.load[loadCase.loadCount++] = l;
    RecordingCanvas canvas;
    BeamLoadsTables tables = Tables();
    DrawBeamLoadsView(&canvas, c.box, context_, state_, {0, 0, 1, {1000, 1, 1000}}, &tables);
    ASSERT_TRUE(tables.computed) << c.name;
    const DrawnLayout layout = ReadDrawnLayout(canvas.Calls());
    EXPECT_EQ(DrawnLayoutFaults(layout, c.box), "") << c.name;
    if (!c.endLabel) continue;
    EXPECT_TRUE(std::any_of(layout.texts.begin(), layout.texts.end(),
                            [&](const DrawnText& t) { return t.text == c.endLabel; }))
        << c.name << "\n" << ::testing::PrintToString(canvas.Calls());
  }
}

TEST_F(BeamLoadsPictureTest, EnvelopesOfNoCaseDrawNothingAndGiveNoTip) {
  state_.loads.caseCount = 0;
  RecordingCanvas canvas;
  BeamLoadsTables tables = Tables();
  DrawBeamLoadsView(&canvas, kBox, context_, state_, {5, 0, 1, {1, 1, 1}}, &tables);
  std::string tip;
  EXPECT_FALSE(BeamLoadsTip(context_, state_, {5, 0, 1, {1, 1, 1}}, tables, kLeft, kRight, 300, &tip));
}

}  // namespace
