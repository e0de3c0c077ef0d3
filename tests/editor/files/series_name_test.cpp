/*
 * Checks how a file name splits into a series number and the text around it, and how it is put
 * back together with another number: the number has at least two digits and stands at the very end
 * or right before a .png ending, in any case.
 */
#include "editor/files/series_name.h"

#include <gtest/gtest.h>

namespace zorva {
namespace {

TEST(SeriesName, NumberAtTheEndOrBeforeThePngEnding) {
  struct Case {
    const char* name;
    bool series;
    const char* next;  // WithNumber(number + 1)
    const char* first;
  };
  const Case cases[] = {
      {"WALK.S09", true, "WALK.S10", "WALK.S00"},
      {"SHIP99", true, "SHIP100", "SHIP00"},
      {"12", true, "13", "00"},
      {"walk07.png", true, "walk08.png", "walk00.png"},
      {"GFX/WALK41.PnG", true, "GFX/WALK42.PnG", "GFX/WALK00.PnG"},
      {"WALK.P01", true, "WALK.P02", "WALK.P00"},
      {"walk.png", false, "", ""},
      {"walk7.png", false, "", ""},
      {"07.png.bak", false, "", ""},
      {"WALK", false, "", ""},
      {"7", false, "", ""},
      {".png", false, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<SeriesName> s = SplitSeriesName(c.name);
    ASSERT_EQ(s.has_value(), c.series);
    // A name outside any series has nothing to rebuild, so its empty next and first are not
    // compared.
    if (!s) continue;
    EXPECT_EQ(s->WithNumber(s->number + 1), c.next);
    EXPECT_EQ(s->WithNumber(0), c.first);
  }
}

}  // namespace
}  // namespace zorva
