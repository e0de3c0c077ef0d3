/*
 * Pins the file names of screenshots: the date and time to the second, plus a counter when that
 * name is already taken.
 */
#include "host/sdl/screenshot_name.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace zorva::sdl {
namespace {

std::tm Moment() {
  std::tm t{};
  t.tm_year = 2024 - 1900;
  t.tm_mon = 2;  // March
  t.tm_mday = 7;
  t.tm_hour = 9;
  t.tm_min = 5;
  t.tm_sec = 3;
  return t;
}

TEST(ScreenshotNameTest, DateAndTimeWithZeroPadding) {
  EXPECT_EQ(ScreenshotName(Moment(), 1), "zorva-20240307-090503.png");
  EXPECT_EQ(ScreenshotName(Moment(), 3), "zorva-20240307-090503-3.png");
}

TEST(ScreenshotNameTest, ScreenshotsWithinOneSecondNeverOverwriteEachOther) {
  std::set<std::string> taken;
  for (int i = 0; i < 4; ++i) {
    const std::string name =
        FreeScreenshotName(Moment(), [&](const std::string& n) { return taken.count(n) > 0; });
    // The set stands in for the directory, so each round must pass over the names before it and
    // the fourth ends in -4.
    EXPECT_TRUE(taken.insert(name).second) << name;
  }
  EXPECT_TRUE(taken.count("zorva-20240307-090503-4.png"));
}

}  // namespace
}  // namespace zorva::sdl
