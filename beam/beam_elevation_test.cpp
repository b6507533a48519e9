// The beam elevations on the recording canvas: the grids of zone sections, the zone bars of
// a result, the supports, and beams without a length to draw.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "beam/beam_elevation.h"
#include "frame/messages.h"
#include "frame/rc_strings.h"
#include "frame/units.h"
#include "output/output_test_env.h"
#include "output/recording_canvas.h"
#include "output/report_context.h"

namespace {

using Calls = std::vector<std::string>;
const CanvasRect kBox{0, 0, 600, 300};

int Count(const Calls& calls, const std::string& start) {
  return static_cast<int>(std::count_if(calls.begin(), calls.end(), [&](const std::string& c) {
    return c.rfind(start, 0) == 0;
  }));
}

bool Has(const Calls& calls, const std::string& call) {
  return std::find(calls.begin(), calls.end(), call) != calls.end();
}

// The white boxes the section pictures start with.
Calls SectionBoxes(const Calls& calls) {
  Calls boxes;
  for (const std::string& c : calls)
    if (c.rfind("fillregion 255,255,255 +rect(", 0) == 0) boxes.push_back(c.substr(24));
  return boxes;
}

class BeamElevationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetUpOutputTest("");
    UseRcStringsAsMessages(PELMO_BINARY_DIR);
    context_ = CurrentReportContext(false);
    context_.units.length.factor = 1;
    context_.units.length.precision = 2;
    context_.units.length.exponent = 0;
    state_.reset(new BeamState);
    std::memset(state_.get(), 0, sizeof *state_);
    BeamState& s = *state_;
    s.geometry.partLength[1] = 6;
    s.section.type = 0;
    s.section.b = 20;
    s.section.h = 50;
    s.section.a = s.section.a2 = 3;
    for (int p = 0; p < kBeamPartCount; ++p) s.zoneCount[p] = 1;
    for (double& v : values_) v = kNoZoneValue;
  }

  Calls Parts() {
    RecordingCanvas canvas;
    DrawBeamParts(&canvas, kBox, context_, *state_);
    return canvas.Take();
  }
  Calls Bars(const char* title = nullptr) {
    RecordingCanvas canvas;
    DrawABeamParts(&canvas, kBox, context_, *state_, values_, title);
    return canvas.Take();
  }
  Calls Elevation() {
    RecordingCanvas canvas;
    DrawABeamElevation(&canvas, kBox, context_, *state_);
    return canvas.Take();
  }

  ReportContext context_;
  std::unique_ptr<BeamState> state_;
  double values_[kBeamPartCount * kBeamMaxZones];
};

TEST_F(BeamElevationTest, OneSpanHasOneColumnOfSectionsAndTwoHinges) {
  state_->zoneCount[1] = 2;
  state_->zoneCount[3] = 5;  // an absent span: no zones
  Calls calls = Parts();
  // Axis at 30; x0 = 30, D = 540; one column 540 wide, two rows of trunc(217.5) / 2 = 108.
  EXPECT_TRUE(Has(calls, "line 30 30 570 30"));
  EXPECT_EQ(Count(calls, "polygon 30,30 25,45 35,45"), 1);
  EXPECT_EQ(Count(calls, "polygon 570,30 565,45 575,45"), 1);
  EXPECT_EQ(SectionBoxes(calls), (Calls{"rect(30 82 138 190)", "rect(30 190 138 298)"}));
  // The span's length centred at ya + 2.3h over the dimension line at ya + 2.5h.
  EXPECT_TRUE(Has(calls, "line 30 67 570 67"));
  EXPECT_TRUE(Has(calls, "text 300 64 \"" + Shown(context_, 6, QuantityLength) + "\""));
}

TEST_F(BeamElevationTest, FixedRightEndOfThreeSpansSitsAtTheLastSpanOnly) {
  BeamState& s = *state_;
  s.geometry.lastSpan = 2;
  s.geometry.partLength[2] = s.geometry.partLength[3] = 6;
  s.geometry.rightFixed = 1;
  s.geometry.rightCantilever = 1;  // its tip gets nothing
  s.geometry.partLength[6] = 2;
  Calls calls = Parts();
  // 20 m: 27 px per metre; supports at 30, 192, 354; the clamp at 516.
  EXPECT_EQ(Count(calls, "polygon"), 3);
  EXPECT_TRUE(Has(calls, "polygon 354,30 349,45 359,45"));
  EXPECT_TRUE(Has(calls, "line 516 15 516 45"));
  EXPECT_TRUE(Has(calls, "line 517 15 517 45"));
  EXPECT_EQ(SectionBoxes(calls).size(), 4u);  // a column per present part
}

TEST_F(BeamElevationTest, AllValuesMissingDrawRedLinesAlongTheAxis) {
  BeamState& s = *state_;
  s.geometry.leftCantilever = 1;
  s.geometry.partLength[0] = 1.5;
  s.zoneLength[0][0] = 1.5;
  s.zoneLength[1][0] = 6;
  Calls calls = Bars();
  // Axis in the middle (150); 7.5 m at 72 px per metre from x0 = 30.
  EXPECT_TRUE(Has(calls, "pen solid 2 255,0,0"));
  EXPECT_TRUE(Has(calls, "line 30 150 138 150"));
  EXPECT_TRUE(Has(calls, "line 138 150 570 150"));
  EXPECT_EQ(Count(calls, "polyline"), 0);
  EXPECT_EQ(Count(calls, "font -15 400 900"), 1);
}

TEST_F(BeamElevationTest, ZoneBarsFollowTheZonesAndScaleToTheLargestValue) {
  BeamState& s = *state_;
  s.zoneCount[1] = 3;
  s.zoneLength[1][0] = 1.5;
  s.zoneLength[1][1] = 3;
  s.zoneLength[1][2] = 1;  // the last of several ends at the part end
  values_[5] = 2;
  values_[6] = -4;
  values_[7] = 1;
  Calls calls = Bars("As");
  // 90 px per metre from 30; vs = 75 / 4.
  EXPECT_TRUE(Has(calls, "polyline 30,150 30,113 165,113 165,150"));
  EXPECT_TRUE(Has(calls, "polyline 165,150 165,225 435,225 435,150"));
  EXPECT_TRUE(Has(calls, "polyline 435,150 435,132 570,132 570,150"));
  EXPECT_TRUE(Has(calls, "textcolor 0,128,128"));
  EXPECT_TRUE(Has(calls, "text 15 15 \"As\""));
  // The negative value's text ends above its bar's end (right-aligned, turned).
  EXPECT_TRUE(Has(calls, "text 307 232 \"" + Shown(context_, -4, QuantityOther) + "\""));
}

TEST_F(BeamElevationTest, APartWithOneZoneEndsItsBarAtTheZoneLength) {
  state_->zoneLength[1][0] = 4;
  values_[5] = 1;
  Calls calls = Bars();
  EXPECT_TRUE(Has(calls, "polyline 30,150 30,75 390,75 390,150"));
}

TEST_F(BeamElevationTest, ElevationShowsBothPlanesOfARectangle) {
  BeamState& s = *state_;
  s.geometry.lastSpan = 1;
  s.geometry.partLength[2] = 6;
  s.zoneCount[2] = 2;
  Calls calls = Elevation();
  // h = 13: sub-columns of 135, rows of trunc(300 - 30 - 45.5) / 2 = 112; the pictures
  // 112 - 26 wide, h inside their cell.
  EXPECT_EQ(SectionBoxes(calls), (Calls{"rect(43 88 129 174)", "rect(178 88 264 174)",
                                        "rect(313 88 399 174)", "rect(448 88 534 174)",
                                        "rect(313 200 399 286)", "rect(448 200 534 286)"}));
  EXPECT_EQ(Count(calls, "text 97 81 \"" + std::string(GetMsg(kMsgFirstPlane)) + "\""), 1);
  EXPECT_EQ(Count(calls, "text 232 81 \"" + std::string(GetMsg(kMsgSecondPlane)) + "\""), 1);
  EXPECT_TRUE(Has(calls, "line 165 75 165 287"));  // dotted between the planes
  EXPECT_TRUE(Has(calls, "line 300 75 300 287"));  // solid between the parts
  // A T-form shows one plane.
  s.section.type = 1;
  s.section.bf = 60;
  s.section.hf = 10;
  EXPECT_EQ(SectionBoxes(Elevation()).size(), 3u);
}

TEST_F(BeamElevationTest, BeamsWithoutALengthOrRoomDrawOnlyTheWhiteBox) {
  const Calls white = {"pen null 1 255,255,255", "brush solid 255,255,255", "rect 0 0 600 300"};
  for (double length : {0.0, -1.0, std::nan("")}) {
    state_->geometry.partLength[1] = length;
    EXPECT_EQ(Parts(), white);
    EXPECT_EQ(Bars(), white);
    EXPECT_EQ(Elevation(), white);
  }
  // A box too low for sections: the elevation, no section.
  state_->geometry.partLength[1] = 6;
  RecordingCanvas canvas;
  DrawBeamParts(&canvas, CanvasRect{0, 0, 600, 40}, context_, *state_);
  EXPECT_TRUE(SectionBoxes(canvas.Calls()).empty());
  DrawABeamElevation(&canvas, CanvasRect{0, 0, 600, 60}, context_, *state_);
  EXPECT_TRUE(SectionBoxes(canvas.Calls()).empty());
}

}  // namespace
