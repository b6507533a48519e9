// The axes of each mode's plotted pair, by its code, and the outputs left alone for a code
// outside the tables.
#include "resistance/sec_res_axes.h"

#include <gtest/gtest.h>

#include <string>

#include "frame/units.h"
#include "output/report_context.h"
#include "resistance/sec_res_records.h"

namespace {

struct Axes {
  std::string x, y;
  int xType, yType;
  double xFactor, yFactor;
};

Axes Unchanged() { return {"?", "?", -1, -1, -1, -1}; }

template <typename Names, typename Units, typename Factors>
Axes Read(const ReportContext& context, Names names, Units units, Factors factors) {
  char x[16] = "?", y[16] = "?";
  Axes a = Unchanged();
  names(x, y, sizeof x);
  units(&a.xType, &a.yType);
  factors(context, &a.xFactor, &a.yFactor);
  a.x = x;
  a.y = y;
  return a;
}

Axes Concrete(const ReportContext& context) {
  return Read(context, GetBetSecResAxisNames, GetBetSecResAxisUnits, GetBetSecResAxisFactors);
}
Axes Reinforced(const ReportContext& context) {
  return Read(context, GetASecResAxisNames, GetASecResAxisUnits, GetASecResAxisFactors);
}

void ExpectAxes(const Axes& a, const Axes& e, int code) {
  EXPECT_EQ(a.x, e.x) << code;
  EXPECT_EQ(a.y, e.y) << code;
  EXPECT_EQ(a.xType, e.xType) << code;
  EXPECT_EQ(a.yType, e.yType) << code;
  EXPECT_EQ(a.xFactor, e.xFactor) << code;
  EXPECT_EQ(a.yFactor, e.yFactor) << code;
}

TEST(SecResAxes, EachPairNamesItsAxesWithTheirTypesAndUnitFactors) {
  ReportContext context = {};
  context.units.force.factor = 1000;  // kN
  context.units.moment.factor = 1e6;  // distinct from the force factor
  const Axes nMy{"N", "My", 2, 6, 1000, 1e6}, nMz{"N", "Mz", 2, 6, 1000, 1e6},
      nQz{"N", "Qz", 2, 2, 1000, 1000}, nQy{"N", "Qy", 2, 2, 1000, 1000},
      myMz{"My", "Mz", 6, 6, 1e6, 1e6};
  BetSecRes.Planar = 0;
  BetSecRes.Section.type = kSectionRect;
  const Axes concrete[] = {nMy, nMz, nQz, nQy, Unchanged()};
  for (int plane = 0; plane < 5; ++plane) {
    BetSecRes.Plane = plane;
    ExpectAxes(Concrete(context), concrete[plane], plane);
  }
  // Spatial diagram choices 0..4 give the codes 2..6; a sixth choice gives code 0.
  ASecRes.Planar = 0;
  ASecRes.Section.type = kSectionRect;
  const Axes reinforced[] = {nMy, nMz, myMz, nQz, nQy, nMy};
  for (int choice = 0; choice < 6; ++choice) {
    ASecRes.DiagramChoice = choice;
    ExpectAxes(Reinforced(context), reinforced[choice], choice);
  }
  ASecRes.Planar = 1;  // planar codes 0 N-My and 1 N-Qz; another choice is no code
  const Axes planar[] = {nMy, nQz, nMy, nMz, myMz, nQz, nQy, Unchanged()};
  for (int choice = 0; choice < 8; ++choice) {
    ASecRes.DiagramChoice = choice;
    ExpectAxes(Reinforced(context), planar[choice], choice);
  }
}

}  // namespace
