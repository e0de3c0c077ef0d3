/*
 * Checks which SDL video drivers are refused at start-up: RefuseVideoDriver gives a reason, or an
 * empty string to accept the driver, judged by its name together with the environment.
 */
#include "host/sdl/display_check.h"

#include <gtest/gtest.h>

#include <vector>

namespace zorva::sdl {
namespace {

TEST(RefuseVideoDriverTest, OnlyRealDisplaysUnlessTheUserChose) {
  struct Case {
    const char* driver;
    // The first flag stands for a driver the user chose, which accepts even dummy; the second for
    // DISPLAY being set, which does not rescue offscreen.
    DisplayEnvironment env;
    bool refused;
  };
  for (const Case& c : std::vector<Case>{
           {"x11", {false, true, false}, false},
           {"wayland", {false, false, true}, false},
           {"offscreen", {false, false, false}, true},
           {"dummy", {false, false, false}, true},
           {"kmsdrm", {false, false, false}, true},
           {"offscreen", {false, true, false}, true},  // DISPLAY set but unreachable
           {"dummy", {true, false, false}, false},     // SDL_VIDEODRIVER=dummy on purpose
           {"offscreen", {true, false, false}, false},
           {"", {false, false, false}, true},
       }) {
    SCOPED_TRACE(c.driver);
    EXPECT_EQ(!RefuseVideoDriver(c.driver, c.env).empty(), c.refused);
  }
}

TEST(RefuseVideoDriverTest, TheReasonSaysWhatIsMissing) {
  // With nothing set the reason names DISPLAY; with DISPLAY set it names the driver instead.
  EXPECT_NE(RefuseVideoDriver("offscreen", {}).find("DISPLAY"), std::string::npos);
  EXPECT_NE(RefuseVideoDriver("offscreen", {false, true, false}).find("\"offscreen\""),
            std::string::npos);
}

}  // namespace
}  // namespace zorva::sdl
