/*
 * Checks the window's starting scale against a table of desktop sizes, where a screen pixel row
 * counts as 240 / 200 of a pixel unless square pixels are asked for.
 */
#include "host/sdl/window_size.h"

#include <gtest/gtest.h>

namespace zorva::sdl {
namespace {

TEST(InitialWindowScaleTest, TheLargestScaleWithinThreeQuartersOfTheDesktop) {
  struct Case {
    const char* what;
    int width, height;
    // Chooses 320x200 per scale step instead of 320x240: three quarters of 2127 rows is 1595,
    // which fits 6 * 240 = 1440 or 7 * 200 = 1400.
    bool square;
    int scale;
  } cases[] = {
      {"4K, panel at the top", 3840, 2127, false, 6},
      {"4K, square pixels", 3840, 2127, true, 7},
      {"8K", 7680, 4320, false, 13},
      {"1440p", 2560, 1400, false, 4},
      {"1080p", 1920, 1050, false, 3},
      {"1080p, square pixels: 4 would be 800 rows of 787", 1920, 1050, true, 3},
      {"laptop", 1366, 740, false, 2},
      {"the test server", 1024, 768, false, 2},
      {"portrait: the width decides", 1080, 1890, false, 2},
      {"smaller than three quarters of 320x240", 400, 300, false, 1},
      {"smaller than the picture itself", 200, 100, false, 1},
      {"unknown", 0, 0, false, 2},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(InitialWindowScale(c.width, c.height, c.square), c.scale) << c.what;
  }
}

}  // namespace
}  // namespace zorva::sdl
