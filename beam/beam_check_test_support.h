// The tests of the beam modes' checks: a load the load rules removed reaches the check's
// sink as the load rules tell it, and nothing else is shown.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "beam/beam_load_rules.h"
#include "output/field_problem.h"

inline void ExpectOnlyRemovedLoad(const std::vector<FieldProblem>& problems,
                                  const std::vector<BeamLoadFault>& removed, int page, int item,
                                  int message, const char* what) {
  ASSERT_TRUE(problems.empty()) << what;
  ASSERT_EQ(removed.size(), 1u) << what;
  EXPECT_EQ(removed[0].page, page) << what;
  EXPECT_EQ(removed[0].item, item) << what;
  EXPECT_EQ(removed[0].message, message) << what;
}
