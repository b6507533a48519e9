// The forces picture of every section type in both layouts, and the rectangle's for a type
// a damaged record may hold.
#include <gtest/gtest.h>

#include "section/forces_picture.h"
#include "section/section_data.h"

namespace {

TEST(ForcesPictureTest, EachTypeHasItsPictureInEachLayout) {
  struct Case {
    int type;
    bool planar;
    int bitmap;
  };
  const Case cases[] = {
      {kSectionRect, true, 25002},    {kSectionRect, false, 25006},
      {kSectionTBottom, true, 25011}, {kSectionTBottom, false, 25014},
      {kSectionTTop, true, 25012},    {kSectionTTop, false, 25015},
      {kSectionI, true, 25013},       {kSectionI, false, 25016},
      {kSectionRing, true, 25017},    {kSectionRing, false, 25017},
      {-1, true, 25002},              {5, false, 25006},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ForcesPictureOf(c.type, c.planar), c.bitmap)
        << "type " << c.type << (c.planar ? " planar" : " spatial");
}

}  // namespace
