/*
 * Checks the title for a file name and a grab flag: an empty name leaves out the first separator,
 * and malformed UTF-8 becomes U+FFFD.
 */
#include "host/sdl/window_title.h"

#include <gtest/gtest.h>

namespace zorva::sdl {
namespace {

TEST(WindowTitleTest, TheFileThenTheProgramThenTheGrab) {
  struct Case {
    const char* name;
    bool grabbed;
    const char* title;
  } cases[] = {
      {"", false, "zorva"},
      {"", true, "zorva - keyboard grabbed, Scroll Lock frees it"},
      {"BALL.SPR", false, "BALL.SPR - zorva"},
      {"/home/me/walk.s01", true,
       "/home/me/walk.s01 - zorva - keyboard grabbed, Scroll Lock frees it"},
      {"b\xC3\xA4r.spr", false, "b\xC3\xA4r.spr - zorva"},
      {"b\xE4r.spr", false, "b\xEF\xBF\xBDr.spr - zorva"},
      {"cut\xC3", false, "cut\xEF\xBF\xBD - zorva"},
  };
  // Streaming the name shows which case failed, since one loop runs them all.
  for (const Case& c : cases) EXPECT_EQ(WindowTitle(c.name, c.grabbed), c.title) << c.name;
}

}  // namespace
}  // namespace zorva::sdl
